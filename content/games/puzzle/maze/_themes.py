"""The twelve mazes, easiest first. Pictures are statements of a picture list, without place and size."""
from dataclasses import dataclass


@dataclass
class Theme:
    name: str
    grid: tuple       # Columns and rows.
    corridor: int     # The floor's width.
    length: int       # Cells from the start to the goal.
    objectives: tuple  # How many, and how many of them lie down side ways.
    landmarks: dict   # Cells that are left out of the maze, and what stands there.
    colours: str      # Ground, rim, floor, and the ball and icon frame.
    hero: str
    treat: str
    goal: str
    large: str        # Scenery, with commas between.
    small: str
    specks: str       # On the floor.
    paving: str = ""  # Drawn over the floor; {path} is the corridors' middle line.


THEMES = [
    Theme("lake", (4, 3), 136, 8, (2, 0), {(3, 2): "tree", (2, 0): "apple_tree"}, "grass sand sea blue",
          "duck flip", "lotus", "nest-with-eggs", "tree, poplar, bush, swan, fir, turtle, rabbit",
          "tuft, daisy, flower, toadstool, tuft, boulder", "ripple a=.55"),
    Theme("farm", (4, 3), 130, 9, (3, 0), {(2, 2): "cow"}, "lime+ earth sand red",
          "pig-face", "carrot", "barn", "apple_tree, tractor, ewe, goat, horse, fence, rooster",
          "sunflower, tuft, sheaf-of-rice, daisy, front-facing-baby-chick", "boulder earth a=.3"),
    Theme("zoo", (5, 3), 122, 10, (3, 0), {(2, 1): "giraffe"}, "yellow+ bark cream orange",
          "monkey-face", "banana", "palm", "elephant, palm, zebra, tiger, flamingo, rhinoceros, bush",
          "tuft, boulder earth, hibiscus, tuft pine, bush", "paw-prints earth a=.3"),
    Theme("construction", (5, 3), 118, 11, (4, 1), {(3, 0): "building-construction"}, "wood yellow road yellow",
          "delivery-truck flip", "brick", "house", "set:construction, townhouse, tractor, articulated-lorry, toolbox, wood",
          "boulder, hammer, wrench, boulder earth, nut-and-bolt", "",
          'path "{path}" white/70 w=7 dash=20,26'),
    Theme("gasko", (5, 4), 112, 13, (4, 1), {(2, 2): "tree orange", (4, 3): "deer"}, "leaf bark peach+ orange",
          "hedgehog flip", "red-apple", "hut", "tree orange, tree gold, fir, rabbit, chipmunk, tree red+, owl",
          "toadstool, maple-leaf, chestnut, fallen-leaf, tuft pine", "fallen-leaf orange a=.3"),
    Theme("train", (5, 4), 108, 14, (4, 1), {(3, 1): "cottage"}, "mint stone silver+ teal",
          "locomotive flip", "wrapped-gift", "station", "fir, peak, cottage blue, tree, ewe, poplar, cow",
          "tuft, daisy, flower yellow, fir, boulder", "",
          'path "{path}" wood w=66 dash=11,19 cap=butt\n  group\n    path "{path}" slate w=46\n'
          '    erase path "{path}" white w=32'),
    Theme("rondik", (6, 4), 102, 15, (5, 1), {(2, 1): "snowman-without-snow", (4, 3): "snow_fir"},
          "snow blue++ sky navy", "penguin", "shrimp", "cottage", "snow_fir, snow_fir pine+, deer, seal, sled",
          "snowflake, snow_fir, boulder sky++, snowflake", "sparkle a=.6"),
    Theme("sky", (6, 4), 100, 17, (5, 2), {(3, 2): "sunshine"}, "blue+ sky white pink",
          "small-airplane", "balloon", "rainbow_arc", "air_balloon, cloud, kite, air_balloon teal, cloud, helicopter",
          "cloud sky+, birds, sparkle yellow+, cloud_long sky+", "cloud mist"),
    Theme("lumbo", (7, 4), 94, 19, (5, 2), {(2, 2): "shortcake", (5, 0): "doughnut"}, "rose brown cream purple",
          "teddy-bear", "candy", "birthday-cake", "lollipop, soft-ice-cream, cupcake, doughnut, ice-cream",
          "heart pink, cherries, strawberry, confetti, cookie", "confetti a=.4"),
    Theme("sea", (7, 5), 90, 21, (6, 2), {(3, 2): "octopus", (6, 4): "coral", (5, 0): "blowfish"},
          "blue- teal+ sand+ orange", "tropical-fish flip", "gem-stone", "castle",
          "seaweed, coral, dolphin, seaweed green+, whale, jellyfish, crab",
          "bubble, fish, burst orange+ inner=.45 r=3, seaweed, bubble", "ripple earth a=.3"),
    Theme("garden", (7, 5), 88, 24, (6, 3), {(4, 2): "fountain"}, "pine lime cream green",
          "honeybee flip", "strawberry", "honey-pot", "apple_tree grass, sunflower, bush grass, tulip, butterfly, snail",
          "flower, daisy, tulip, lady-beetle, daisy pink, flower yellow", "boulder sand"),
    Theme("fladder", (8, 5), 84, 27, (7, 3), {(3, 1): "owl", (7, 0): "moonshine"}, "night dusk lilac+ yellow",
          "bat", "star", "castle", "fir dusk, tree dusk, ghost, jack-o-lantern, fir pine, ringed-planet",
          "sparkle yellow+, toadstool, sparkle, glow yellow", "sparkle a=.6"),
]
