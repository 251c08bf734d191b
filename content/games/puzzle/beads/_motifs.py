"""The six boards, each one small drawing: a letter is a bead of that colour, a dot is no peg. Rows run downwards."""

COLOURS = {  # Letter: the colour's name in the list, and its palette colour.
    "r": ("red", "red"), "o": ("orange", "orange"), "y": ("yellow", "yellow"), "g": ("green", "green"),
    "b": ("blue", "blue"), "p": ("purple", "purple"), "k": ("pink", "pink"), "n": ("brown", "brown"),
}

MOTIFS = {
    "heart": """
        .rrr...rrr.
        rrkrr.rrrrr
        rkrrrrrrrrr
        rrrrrrrrrrr
        .rrrrrrrrr.
        ..rrrrrrr..
        ...rrrrr...
        ....rrr....
        .....r.....
    """,
    "flower": """
        ..kk.kk..
        .kkkkkkk.
        kkkyyykkk
        .kkyyykk.
        kkkyyykkk
        .kkkkkkk.
        ..kkgkk..
        .gg.g....
        ..ggg.gg.
        ....ggg..
    """,
    "fish": """
        .....oooo......
        ...oooyyooo..oo
        .oooooyyoooooo.
        oonoooyyooooo..
        .oooooyyoooooo.
        ...oooyyooo..oo
        .....oooo......
    """,
    "car": """
        ....bbbbbb.....
        ...bbybbybb....
        ..bbyybbyybb...
        .bbbbbbbbbbbbb.
        bbbbbbbbbbbbbyy
        bbbbbbbbbbbbbbb
        ..nnn.....nnn..
        ..nnn.....nnn..
    """,
    "house": """
        .....r.......
        ....rrr..nn..
        ...rrrrr.nn..
        ..rrrrrrrrr..
        .rrrrrrrrrrr.
        ..yyyyyyyyy..
        ..ybbyyynny..
        ..ybbyyynny..
        ..yyyyyynny..
        gggggggggggggg
    """,
    "rainbow": """
        ....rrrrrrr....
        ..rrooooooorr..
        .rooyyyyyyyoor.
        roygggggggggyor
        roygbbbbbbbgyor
        roygbpppppbgyor
        roygbp...pbgyor
    """,
}


def pegs(drawing):
    """(column, row, letter) of each peg, and the drawing's width and height."""
    rows = [line.strip() for line in drawing.strip().splitlines()]
    width = max(len(row) for row in rows)
    found = [(x, y, letter) for y, row in enumerate(rows) for x, letter in enumerate(row) if letter != "."]
    return found, width, len(rows)
