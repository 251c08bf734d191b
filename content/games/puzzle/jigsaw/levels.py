"""The jigsaws' boards, pieces, outlines and places, cut from the pictures of _pictures.art. Each hub's jigsaw has
pictures of its own: the picture corner's, the movie corner's, the toy room's, and the toddlers', which have the fewest
pieces."""

import random

from _cutter import cut

PICTURES = ["castle", "ocean", "farm", "space", "town", "savanna", "winter", "forest", "dinosaurs"]
MOVIE_PICTURES = ["circus", "pirates", "band", "sports", "party", "fair", "night", "beach", "cinema"]
TOY_PICTURES = ["playroom", "trains", "robots", "dolls", "kites", "cars", "painting", "castle_blocks", "garden_toys"]
TODDLER_PICTURES = ["tot_cat", "tot_dog", "tot_duck", "tot_cow", "tot_fish", "tot_bear", "tot_frog", "tot_lion"]
TODDLER_PICTURES += ["tot_elephant"]
WIDTH, HEIGHT = 720, 540
LOOSE_PIECES = 6
TRAY_WIDTH = 960  # Within the tray's rim. Its slots share it evenly, so that fewer pieces, which are larger, lie apart.


def draw_piece(name, outline_name, picture, piece, size):
    """A piece, and the pale hollow that it leaves in the board."""
    edge = piece.path(piece.x, piece.y)
    part = f"{picture} {-piece.x},{-piece.y}"
    art(f"{name} {size}: {part}; {edge} none stroke=ink/30 w=5; keep {edge} white")
    art(f"{outline_name} {size}: {part}; rect cream/80; {edge} none stroke=earth w=7; keep {edge} white")


def level(picture, background, pieces):
    """The level's record and its parent of places."""
    names = ", ".join(f"{picture}_{i}" for i in range(len(pieces)))
    places = ", ".join(f"at: [{piece.x}, {-piece.y}]" for piece in pieces)
    return (
        f"    - {{Background: {background}, Pieces: [{names}], PiecePositions: {picture}}}\n",
        f"      - {{name: {picture}, children: [{places}]}}\n",
    )


def write_levels(name, game, levels, piece_scale=1, pieces=LOOSE_PIECES):
    records, places = ("".join(lines) for lines in zip(*levels))
    step = TRAY_WIDTH // pieces
    write(
        name,
        f"use: games/puzzle/jigsaw/layout\nwith: {{pieceScale: {piece_scale}, pieces: {pieces}, "
        f"firstSlot: {-step * (pieces - 1) // 2}, slotStep: {step}}}\n"
        f"{game}:\n  Levels:\n{records}change:\n  places:\n    children:\n{places}",
    )


def half_laid(picture):
    """Twelve pieces, of which six are missing. All images have the same size."""
    pieces = cut(WIDTH, HEIGHT, 4, 3, knob=44)
    seams = "; ".join(f"{piece.path()} none stroke=ink/16 w=3" for piece in pieces)
    art(f"boards/{picture}_board {WIDTH}x{HEIGHT} jpg: {picture}; {seams}")
    loose = random.sample(pieces, LOOSE_PIECES)
    for i, piece in enumerate(loose):
        draw_piece(f"small/{picture}_{i}", f"small/{picture}_{i}_outline", picture, piece, 250)
    return level(picture, f"{picture}_board", loose)


def all_loose(picture, columns=3, rows=2):
    """Large pieces, six unless told otherwise, each image as large as its piece."""
    pieces = random.sample(cut(WIDTH, HEIGHT, columns, rows, knob=56), columns * rows)
    for i, piece in enumerate(pieces):
        size = f"{piece.width + 4}x{piece.height + 4}"
        draw_piece(f"large/{picture}_{i}", f"large/template_{picture}_{i}", picture, piece, size)
    return level(picture, "empty", pieces)


def draw_icon(name, picture, colour):
    """Four pieces, one of them on its way in."""
    *laid, loose = cut(214, 214, 2, 2, knob=26)
    art(f"_{name}_loose 214: {picture}; keep {loose.path()} white")
    seams = "; ".join(f"{piece.path()} none stroke=white w=4" for piece in laid)
    art(
        f"_{name} 240: rect cream; {picture}; {seams}; {loose.path()} cream; keep icon_window; icon_frame {colour};"
        f" _{name}_loose 14,4 rot=10 scale=.84 outline=white,4 shadow"
    )
    art(f"/icons/{name} 240: _{name}")


art("@use _pictures.art")
art(f"boards/empty {WIDTH}x{HEIGHT} density=1 jpg: rect earth")
write_levels("half_laid.yaml", "PuzzleGame", [half_laid(picture) for picture in PICTURES])
# This game gives a piece a unit for each pixel, and pictures are baked with two.
write_levels("all_loose.yaml", "PuzzleMenu", [all_loose(picture) for picture in MOVIE_PICTURES], piece_scale=0.5)
write_levels("toy_loose.yaml", "PuzzleMenu", [all_loose(picture) for picture in TOY_PICTURES], piece_scale=0.5)
write_levels(
    "toddler_loose.yaml",
    "PuzzleMenu",
    [all_loose(picture, 2, 2) for picture in TODDLER_PICTURES],
    piece_scale=0.5,
    pieces=4,
)
draw_icon("jigsaw", "space 4,30 370", "green")
draw_icon("jigsaw_movies", "circus 0,40 330", "purple")
draw_icon("jigsaw_toys", "playroom 30,10 330", "blue")
draw_icon("jigsaw_toddlers", "tot_duck 0,20 300", "orange")
art("title 400: _jigsaw")
