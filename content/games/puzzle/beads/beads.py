"""The bead atlas, and from each motif's one drawing its pegboard picture, its pattern file and its menu button."""
from _motifs import COLOURS, MOTIFS, pegs

HEIGHT = 600  # The board picture's height in world units; pegs are placed in units of it.
WIDTH = HEIGHT * 1.772
SPACING = 56
OFFSET = (0, 40)  # The board sits a little above the middle, over the row of colours.
BUTTON = (330, 186)
BOARD = "silver+"


def centres(drawing, spacing):
    """Each peg's centre beside the board's middle, y up, and its letter."""
    found, width, height = pegs(drawing)
    return [((x - (width - 1) / 2) * spacing, ((height - 1) / 2 - y) * spacing, letter) for x, y, letter in found]


def points(places, size):
    return " ".join(f"{x:.1f},{-y:.1f}" for x, y in places) + f" {size}"


def pattern(drawing):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', f'<Pattern HasGuide="True" Offset="{OFFSET[0]} {OFFSET[1]} 0">']
    for x, y, letter in centres(drawing, SPACING):
        u, v = (x + WIDTH / 2) / HEIGHT, (y + HEIGHT / 2) / HEIGHT  # v counts up from the board's bottom.
        lines.append(f'  <Peg Uv="{u:.5f} {v:.5f}" Color="{COLOURS[letter][0]}"/>')
    lines.append("</Pattern>")
    return "\n".join(lines) + "\n"


def board_picture(drawing):
    pegs_at = [(x, y) for x, y, _ in centres(drawing, SPACING)]
    return (f"rect 0,6 {WIDTH - 8:.0f}x{HEIGHT - 8} r=46 ink/15; rect {WIDTH - 16:.0f}x{HEIGHT - 16} r=40 {BOARD}; "
            f"rect {WIDTH - 52:.0f}x{HEIGHT - 52} r=28 {BOARD}+; circle {points(pegs_at, 22)} {BOARD}-; "
            f"circle {points([(x, y + 3) for x, y in pegs_at], 12)} {BOARD}--")


def button_picture(drawing, size=BUTTON):
    scale = size[1] * .8 / HEIGHT
    beads = centres(drawing, SPACING * scale)
    drawn = [f"rect {size[0]}x{size[1]} r=26 {BOARD}; rect {size[0] - 16}x{size[1] - 16} r=20 {BOARD}+"]
    for letter, (_, colour) in COLOURS.items():
        places = [(x, y) for x, y, mine in beads if mine == letter]
        if places:
            drawn.append(f"circle {points(places, round(SPACING * scale * .92))} {colour}")
    return "; ".join(drawn) + "; circle " + points([(x, y) for x, y, _ in beads], round(SPACING * scale * .3)) + \
        f" {BOARD}+"


names = list(MOTIFS)
bead_looks = []
for name, colour in COLOURS.values():
    bead_looks += [
        f"bead_{name}_outline 104: circle 86 none stroke={colour} w=10 a=.7; circle 22 {colour} a=.45",
        f"bead_{name}_normal 104: circle 0,5 100 ink/20; circle 100 {colour}; circle -4,-4 80 {colour}+ a=.5; "
        f"oval -22,-24 30x18 white/60; erase circle 32",
        f"bead_{name}_filled 116: rect 112 r=34 {colour}-; rect 106 r=30 {colour}; oval -24,-28 34x16 white/45; "
        f"erase circle 16",
        f"bead_{name}_filled_small 58: bead_{name}_filled",
        f"beadbtn_{name} 124: button {colour}; bead_{name}_normal 0,-2 78",
    ]

art("@atlas BeadsAtlas lazy\n" + "\n".join(bead_looks) + "\n" +
    "\n".join(f"btn_0{index + 1} {BUTTON[0]}x{BUTTON[1]}: {button_picture(MOTIFS[name])}"
              for index, name in enumerate(names)) + "\n" + """
bead_iron 300x210:
  rect 0,40 286x120 r=44 ink/18; poly -140,70 120,70 150,-6 60,-40 -140,-40 r=30 blue
  poly -124,56 110,56 134,-2 56,-26 -124,-26 r=22 blue+; rect -10,80 290x22 r=11 silver; rect -10,76 270x10 r=5 white
  line -60,-40 -40,-88 50,-88 70,-40 w=26 blue-; oval -100,6 28x14 white/70
bead_guide 124: button purple; circle -18,-2 30 none stroke=white w=6; circle 20,-2 30 white
bead_gallery 124: button green; rect 0,-2 70x56 r=8 white; rect 0,-2 56x42 r=4 sky; hill -10,10 26,12 40x22 grass; \
sun-with-face 18,-14 20
bead_single 124: button teal; circle -6,8 44 white; backhand-index-pointing-up 16,-4 62 outline=white,3
bead_brush 124: button orange; paintbrush -4,-4 78
bead_brush_tip 40: circle 30 white
bead_frame 520x316: rect 0,6 520x300 r=26 ink/20; rect 516x300 r=26 wood; rect 476x262 r=12 cream
""")

art("@pictures\n" + "\n".join(f"board_{name} {WIDTH:.0f}x{HEIGHT}: {board_picture(MOTIFS[name])}"
                               for name in names) + "\n" + f"""
bead_paper {WIDTH + 60:.0f}x{HEIGHT + 60}: rect r=30 cream/45; rect {WIDTH + 20:.0f}x{HEIGHT + 20} r=24 white/20
bead_wall 1366x768 jpg: rect lilac+; rect 0,330 1366x110 lilac; rect 0,-380 1366x40 lilac
/icons/garage_beads 240:
  rect pink+; {button_picture(MOTIFS["heart"], (200, 180))}
  keep icon_window; icon_frame purple
""")

for index, name in enumerate(names):
    write(f"patterns/{name}.xml", pattern(MOTIFS[name]))
