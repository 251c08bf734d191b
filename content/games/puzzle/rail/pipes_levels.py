"""The twelve icons of the pipe game's level board, each showing the grid of its level."""


def side(level):
    """The grid side of a level index, as the game lays it."""
    return 3 if level <= 0 else 4 if level == 1 else min(level // 2 + 4, 9)


def icon(level):
    n = side(level)
    cell = 150 / n
    corner = -75 + cell / 2
    cells = " ".join(f"{corner + x * cell:.1f},{corner + y * cell + 6:.1f}" for y in range(n) for x in range(n))
    start, goal = f"{corner - cell:.1f},{corner + 6:.1f}", f"{-corner + cell:.1f},{-corner + 6:.1f}"
    return f"""/games/puzzle/rail/levels/pipes_level_{level + 1:02} 232x196:
  rect sky+++; rect 0,6 {n * cell + 12:.0f} r=10 bark; rect {cells} {cell - 5:.1f} r={cell / 5:.1f} earth
  circle {start} {cell * 1.1:.1f} silver; droplet {start} {cell * .8:.1f}; fire {goal} {cell * 1.1:.1f}
  keep level_window; level_frame blue
"""


art("@use /app/level_board.art")
for level in range(12):
    art(icon(level))
