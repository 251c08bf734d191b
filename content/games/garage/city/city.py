"""The city builder: a picture and a template for each of the 83 tile kinds in the order of their stored numbers, the
four vehicles, the carousel of every piece and vehicle, and the whole city as one template."""

CELL = 96  # Picture units a cell: 192 pixels, sharp at the board camera's closest view.
HALF = CELL // 2
HERE = "CityBuilding"

# Each network's band: (edge colour, edge width, fill colour, fill width, markings on a straight piece along x).
NETWORKS = {
    "A": ("silver", 66, "slate", 56, ["line -48,0 48,0 w=4 white dash=12,12"]),
    "G": ("earth", 64, "sand", 54, ["circle -30,-10 -6,12 22,-14 34,8 5 earth"]),
    "W": ("sand", 74, "sea", 56, ["line -40,-8 -20,-8 w=3 mist", "line 10,9 32,9 w=3 mist"]),
    "R": ("stone", 52, "stone", 44, []),
}


def straight(net):
    edge, ew, fill, fw, marks = NETWORKS[net]
    out = [f"rect 0,0 {CELL}x{ew} {edge}", f"rect 0,0 {CELL}x{fw} {fill}"]
    if net == "R":
        out += [f"rect {x},0 9x44 wood" for x in range(-40, 48, 16)]
        out += ["line -48,-12 48,-12 w=5 slate", "line -48,12 48,12 w=5 slate"]
    return out + marks


def curve(net):
    """Joins the left side to the bottom one (y points down in pictures)."""
    edge, ew, fill, fw, _ = NETWORKS[net]
    arc = f'"M-{HALF} 0A{HALF} {HALF} 0 0 1 0 {HALF}"'
    out = [f"path {arc} w={ew} {edge} cap=butt", f"path {arc} w={fw} {fill} cap=butt"]
    if net == "R":
        out += [f'path {arc} w=44 wood cap=butt dash=9,7']
        out += [f'path "M-{HALF} -12A60 60 0 0 1 12 {HALF}" w=5 slate cap=butt',
                f'path "M-{HALF} 12A36 36 0 0 1 -12 {HALF}" w=5 slate cap=butt']
    elif net == "A":
        out += [f"path {arc} w=4 white dash=12,12"]
    return out


def crossing(net):
    edge, ew, fill, fw, _ = NETWORKS[net]
    out = [f"rect 0,0 {CELL}x{ew} {edge}", f"rect 0,0 {ew}x{CELL} {edge}",
           f"rect 0,0 {CELL}x{fw} {fill}", f"rect 0,0 {fw}x{CELL} {fill}"]
    if net == "R":
        out += straight("R") + [f"group rot=90\n      " + "\n      ".join(straight("R"))]
    return out


def turned(rotation, lines):
    """Statements turned clockwise about the picture's middle."""
    if not rotation:
        return lines
    return [f"group rot={rotation}\n      " + "\n      ".join(lines)]


# The curves, named by the sides they join, as turns of the left-and-down one.
CURVES = {"LD": 0, "LU": 90, "RU": 180, "RD": 270}
GRASS = ["rect grass", "circle -30,-34 34,30 -36,36 5 leaf/50"]


def network_piece(net, shape):
    if shape == "Cross":
        lines = crossing(net)
    elif shape in ("LR", "UD"):
        lines = turned(0 if shape == "LR" else 90, straight(net))
    else:
        lines = turned(CURVES[shape], curve(net))
    return GRASS + lines


def bridge(over, under, along):
    """A piece of `over` crossing a channel of `under`, running `along` (LR or UD)."""
    deck = [f"rect 0,0 {CELL}x70 bark", f"rect 0,-33 {CELL}x6 wood", f"rect 0,33 {CELL}x6 wood"]
    return GRASS + turned(0 if along == "UD" else 90, straight(under)) + turned(
        0 if along == "LR" else 90, deck + straight(over)[1:])


def beach(rotation):
    """Sand along the bottom, the sea above it."""
    return ["rect sea"] + turned(rotation, [f"rect 0,{HALF // 2 + 4} {CELL}x{HALF - 8} sand",
                                            "blob -48,8 -20,2 10,10 48,4 48,48 -48,48 sand",
                                            "line -44,-20 -20,-20 w=3 mist", "line 8,-30 34,-30 w=3 mist"])


def beach_corner(rotation):
    """Sand over three quarters, the sea in the top left corner."""
    return ["rect sand", "circle 20,26 -24,30 4 earth/40"] + turned(rotation, [
        "circle -48,-48 110 sea", "line -40,-34 -20,-34 w=3 mist"])


def signal(light):
    return GRASS + turned(90, straight("R")) + [
        "rect 26,10 8x64 ink", f"rect 26,-26 26x44 r=8 ink", f"circle 26,-36 14 {light}",
        f"circle 26,-16 14 {'red-' if light != 'red' else 'slate'}"]


def plot(w, h, colour):
    """The ground that a building stands on."""
    return [f"rect 0,0 {w * CELL}x{h * CELL} grass", f"rect 0,0 {w * CELL - 10}x{h * CELL - 10} r=18 {colour}",
            f"rect 0,0 {w * CELL - 22}x{h * CELL - 22} r=14 {colour}+"]


# The tile kinds in the order of their stored numbers: name, footprint (x, y), turn about z, and the picture's lines.
# A turned piece's picture is drawn turned back, so that it stands upright on the board.
def kinds():
    k = []
    for net in "AG":
        k.append((f"{net}CrossRoad", 1, 1, 0, network_piece(net, "Cross")))
        k.append((f"{net}straitRoadLR", 1, 1, 0, network_piece(net, "LR")))
        k.append((f"{net}straitRoadUD", 1, 1, 0, network_piece(net, "UD")))
        for side in ("LD", "LU", "RD", "RU"):
            k.append((f"{net}RoadCurv{side}", 1, 1, 0, network_piece(net, side)))
        if net == "A":
            k.append(("AstraitRoadBUD", 1, 1, 0, bridge("A", "W", "UD")))
    k.append(("WCrossRoad", 1, 1, 0, network_piece("W", "Cross")))
    k.append(("WstraitRoadLR", 1, 1, 0, network_piece("W", "LR")))
    k.append(("WstraitRoadUD", 1, 1, 0, network_piece("W", "UD")))
    for side in ("LD", "LU", "RD", "RU"):
        k.append((f"WRoadCurv{side}", 1, 1, 0, network_piece("W", side)))
    k.append(("WBeach", 1, 1, 0, beach(0)))
    k.append(("WBeach2", 1, 1, 0, beach(180)))
    k.append(("Water", 1, 1, 0, ["rect sea", "line -40,-20 -14,-20 w=3 mist", "line 6,14 34,14 w=3 mist"]))
    k.append(("Bridge", 1, 1, 0, GRASS + straight("W") + [
        "rect 0,0 44x96 bark", "rect 0,0 34x96 wood", "line -8,-48 -8,48 w=2 bark", "line 8,-48 8,48 w=2 bark"]))
    for side, rotation in (("LD", 270), ("LU", 0), ("RD", 180), ("RU", 90)):
        k.append((f"WBeachCurv{side}", 1, 1, 0, beach_corner(rotation)))
    k.append(("RCrossRailway", 1, 1, 0, network_piece("R", "Cross")))
    k.append(("RstraitRailwayLR", 1, 1, 0, network_piece("R", "LR")))
    k.append(("RstraitRailwayUD", 1, 1, 0, network_piece("R", "UD")))
    for side in ("LD", "LU", "RD", "RU"):
        k.append((f"RRailwayCurv{side}", 1, 1, 0, network_piece("R", side)))
    k.append(("RCrossRoadX2", 3, 3, 0, level_crossing(road_up=True)))
    k.append(("RailwayLight1", 1, 1, 0, signal("red")))
    k.append(("RailwayLight2", 1, 1, 0, signal("lime")))
    k.append(("RRailwayBLR", 1, 1, 0, bridge("R", "W", "LR")))
    k.append(("RRailwayBUD", 1, 1, 0, bridge("R", "W", "UD")))
    k.append(("Rock", 1, 1, 0, GRASS + ["rock 0,4 80"]))
    for n, tree in enumerate(("deciduous-tree", "evergreen-tree", "palm-tree", "christmas-tree", "cactus"), 1):
        k.append((f"Tree{n}", 1, 1, 0, GRASS + ["oval 0,34 60x16 ink/15", f"{tree} 0,0 84"]))
    k += [
        ("Tunel", 2, 2, 0, ["rect grass", "mountain 0,-8 190", "oval 0,50 80x70 ink", "rect 0,80 80x40 slate"]),
        ("WaterPark", 3, 3, 0, plot(3, 3, "sky") + ["rect 0,0 200x160 r=40 sea", "water-wave 0,0 120",
                                                    "beach-with-umbrella 90,90 80", "ferris-wheel -90,-90 90"]),
        ("BeachHouse", 2, 2, 0, plot(2, 2, "sand") + ["hut 0,-6 150", "beach-with-umbrella 56,56 50"]),
        ("FireStation", 2, 2, 0, plot(2, 2, "stone") + ["office-building 0,-20 140", "fire-engine 40,50 70"]),
        ("IceCream", 2, 2, 0, plot(2, 2, "pink") + ["convenience-store 0,-10 140", "soft-ice-cream 52,48 60"]),
        ("MayorBuilding", 2, 3, 90, plot(2, 3, "cream") + ["group rot=90\n      classical-building 0,0 180"]),
        ("PoliceStation", 2, 2, 0, plot(2, 2, "stone") + ["school 0,-16 140", "police-car 44,52 64"]),
        ("TrianStation", 2, 3, 90, plot(2, 3, "stone") + ["group rot=90\n      station 0,0 180\n      "
                                                          "light-rail 60,70 60"]),
        ("WindMill", 2, 2, 0, plot(2, 2, "grass") + [
            "rect 0,30 50x90 r=8 cream", "poly -30,-10 30,-10 0,-40 red", "rect 0,-26 16x120 r=6 wood spin=4",
            "circle 0,-26 16 bark"]),
        ("Fladder", 2, 2, 0, plot(2, 2, "lilac") + ["carousel-horse 0,0 150"]),
        ("Church", 2, 3, 90, plot(2, 3, "cream") + ["group rot=90\n      church 0,0 180"]),
        ("Bakery", 2, 2, 0, plot(2, 2, "peach") + ["house 0,-10 140", "bread 48,50 56"]),
        ("Construction", 2, 2, 0, plot(2, 2, "earth") + ["building-construction 0,0 150"]),
        ("Factory", 3, 3, 0, plot(3, 3, "stone") + ["factory 0,0 230"]),
        ("Farm", 4, 4, 0, plot(4, 4, "lime") + ["house-with-garden -80,-80 180", "tractor 90,90 120",
                                                 "cow 100,-90 100", "pig -90,100 80", "sheaf-of-rice -10,10 70"]),
        ("Stadium", 4, 4, 0, plot(4, 4, "stone") + ["stadium 0,0 320"]),
        ("GasStation", 2, 2, 0, plot(2, 2, "silver") + ["fuel-pump -30,0 100", "fuel-pump 40,0 100"]),
        ("Docks", 2, 2, 0, ["rect sea", "rect 0,40 192x110 wood", "rect 0,40 192x4 bark repeat=5,0,-20",
                            "ship 20,-44 90", "anchor -60,40 50"]),
        ("LigthHouse", 2, 2, 0, plot(2, 2, "sand") + [
            "poly -24,70 24,70 14,-50 -14,-50 white", "rect 0,34 44x16 red", "rect 0,-6 36x16 red",
            "rect 0,-60 40x24 r=6 yellow", "poly -26,-70 26,-70 0,-92 red"]),
        ("FishPole", 2, 2, 0, ["rect sea", "rect -40,40 110x110 wood", "fishing-pole 20,-10 100",
                               "fish 60,50 44"]),
        ("PinkHouse", 2, 2, 0, plot(2, 2, "rose") + ["house 0,0 150 swap=#f8312f,pink"]),
        ("Zoo", 3, 3, 0, plot(3, 3, "lime") + ["zebra -70,-60 100", "lion 70,-60 100", "elephant 0,70 120"]),
        ("AstraitRoadBLR", 1, 1, 0, bridge("A", "W", "LR")),
        ("Field", 2, 2, 0, ["rect earth", "line -96,-70 96,-70 w=16 wheat repeat=6,0,28".replace("wheat", "gold"),
                            "sheaf-of-rice 40,20 70"]),
        ("Forest", 2, 2, 0, GRASS + ["evergreen-tree -50,-50 90", "deciduous-tree 50,-40 90",
                                     "evergreen-tree -40,50 90", "deciduous-tree 50,56 80"]),
        ("WCrossRoad2", 1, 1, 0, ["rect sand"] + crossing("W")[2:]),
        ("WBeach3", 1, 1, 0, beach(90)),
        ("Wbeach4", 1, 1, 0, beach(270)),
        ("StoneFlore", 1, 1, 0, ["rect stone", "rect -24,-24 24,-24 -24,24 24,24 44 r=4 silver"]),
        ("Fonten", 2, 2, 0, plot(2, 2, "stone") + ["fountain 0,0 150"]),
        ("RecycelStation", 2, 2, 0, plot(2, 2, "mint") + ["recycling-symbol -30,-30 90", "wastebasket 50,40 70"]),
        ("Rocks", 2, 2, 0, GRASS + ["rock -40,-30 90", "rock 40,30 100", "rock 50,-50 50"]),
        ("RedFlowers", 1, 1, 0, GRASS + ["rose -20,-16 44", "rose 22,-6 40", "hibiscus -4,24 44"]),
        ("YelowFlowers", 1, 1, 0, GRASS + ["sunflower -20,-16 44", "sunflower 22,-4 40", "blossom -2,24 40"]),
        ("CrossRoadsX3", 3, 3, 0, level_crossing(road_up=False)),
    ]
    return k


def level_crossing(road_up):
    """Three by three: a road up the middle column and a rail along the middle row, or the reverse."""
    width = 3 * CELL
    road = [f"rect 0,0 {width}x66 silver", f"rect 0,0 {width}x56 slate",
            f"line -{width // 2},0 {width // 2},0 w=4 white dash=12,12"]
    rail = [f"rect 0,0 {width}x52 stone"] + [f"rect {x},0 9x44 wood" for x in range(-140, 148, 16)] + [
        f"line -{width // 2},-12 {width // 2},-12 w=5 slate", f"line -{width // 2},12 {width // 2},12 w=5 slate"]
    stripes = ["rect -60,-60 60,-60 -60,60 60,60 30x8 white"]
    first, second = (turned(90, road), rail) if road_up else (turned(90, rail), road)
    return ["rect grass", "circle -100,-100 100,-100 -100,100 100,100 40 leaf/40"] + first + second + stripes


KINDS = kinds()
assert len(KINDS) == 83, len(KINDS)

# The carousel's groups, in order; each shortcut turns to the item just before its group.
GROUPS = [
    ("roads", [n for n, *_ in KINDS[0:15] + [KINDS[70], KINDS[76]]]),
    ("water", [n for n, *_ in KINDS[15:30] + [KINDS[73], KINDS[74], KINDS[75]]]),
    ("rail", [n for n, *_ in KINDS[30:42] + [KINDS[82]]]),
    ("nature", [n for n, *_ in KINDS[42:49] + [KINDS[k] for k in (71, 72, 79, 80, 81)]]),
    ("buildings", [n for n, *_ in KINDS[49:70] + [KINDS[k] for k in (77, 78)]]),
    ("vehicles", ["CarRed", "CarBlue", "Boat", "Train"]),
]
placed = sorted(n for _, names in GROUPS[:-1] for n in names)
assert placed == sorted(n for n, *_ in KINDS), "every kind has one item"

VEHICLES = [
    ("CarRed", ["rect 0,0 46x80 r=16 red", "rect 0,-14 36x20 r=6 sky", "rect 0,20 36x14 r=5 sky",
                "rect -25,-22 6x14 r=2 ink mirror", "rect -25,22 6x14 r=2 ink mirror", "circle -14,-38 14,-38 5 yellow"]),
    ("CarBlue", ["rect 0,0 46x80 r=16 blue", "rect 0,-14 36x20 r=6 mist", "rect 0,20 36x14 r=5 mist",
                 "rect -25,-22 6x14 r=2 ink mirror", "rect -25,22 6x14 r=2 ink mirror", "circle -14,-38 14,-38 5 yellow"]),
    ("Boat", ["poly 0,-46 24,-10 22,42 -22,42 -24,-10 r=8 white", "poly 0,-38 16,-8 14,34 -14,34 -16,-8 r=6 orange",
              "rect 0,10 20x24 r=4 white", "line -10,46 10,46 w=4 mist"]),
    ("Train", ["rect 0,6 44x80 r=10 green", "rect 0,-30 38x16 r=6 ink", "rect 0,20 34x36 r=6 lime",
               "circle 0,-40 6 yellow", "rect -24,6 6x70 r=2 slate mirror"]),
]


def block(lines):
    return "\n  " + "\n  ".join(lines)


# The pictures, kept as image files that the board decodes when it needs them.
for name, w, h, rotation, lines in KINDS:
    write(f"tile_pictures/{name}.bytes", picture(f"{w * CELL}x{h * CELL}:{block(lines)}"))
    # A turned piece's icon shows it as it lies on the board.
    upright = f" rot={-rotation}" if rotation else ""
    art(f"icon_{name} 96:\n  group scale={96 / (max(w, h) * CELL):.4f}{upright}\n    " + "\n    ".join(lines)
        + "\n  keep rect 0,0 96x96 r=26")
# A car keeps to the right of its way, small enough for its lane, so that two that meet pass side by side.
CARS = ("CarRed", "CarBlue")
CAR_SCALE = 0.64  # 29 picture units wide, on a lane of 28 with a kerb on its outer side.
CAR_BODY = (46, 80)  # The car's own outline in its picture, before the scale, mirrors aside.
LANE = 16  # From the road's middle to a car's, in picture units.
for name, lines in VEHICLES:
    drawn = [f"group scale={CAR_SCALE}", *(f"  {line}" for line in lines)] if name in CARS else lines
    write(f"vehicle_pictures/{name}.bytes", picture(f"{CELL}x{CELL}:{block(drawn)}"))
    art(f"icon_{name} 96:\n  group scale=.9\n    " + "\n    ".join(lines))
art("zoom_in 64: button sky; magnifying-glass-tilted-left 0,2 44; rect 8,-6 16x4 white; rect 8,-6 4x16 white")
art("zoom_out 64: button sky; magnifying-glass-tilted-left 0,2 44; rect 8,-6 16x4 white")
write("zoom_in_face.bytes", picture("64: button sky; magnifying-glass-tilted-left -4,0 44; rect 12,-12 18x6 white; "
                                    "rect 12,-12 6x18 white"))
write("zoom_out_face.bytes", picture("64: button sky; magnifying-glass-tilted-left -4,0 44; rect 12,-12 18x6 white"))


def tile_template(name, w, h, rotation):
    turn = f"\nrotation: {rotation}" if rotation else ""
    return (f"name: {name}\nscale: [{w}, {h}, 1]{turn}\n"
            f"MeshRenderer: {{mesh: meshes/quad, material: {{shader: shaders/blended}}}}\n"
            f"SplashLoader: {{TextureAsset: {HERE}/tile_pictures/{name}}}\n")


for name, w, h, rotation, _ in KINDS:
    write(f"tiles/{name}.yaml", tile_template(name, w, h, rotation))
for index, (name, _) in enumerate(VEHICLES):
    # The body stands a little nearer the camera than the pieces, so that it shows over every piece it drives onto,
    # whichever was made first.
    # The root turns with the way it drives, so a body moved to its right keeps to the right of that way.
    lane = round(LANE / CELL, 4) if name in CARS else 0
    # An unseen box over the car in its picture, which the tools that play the app know as a car by its name.
    w, h = (round(side * CAR_SCALE / CELL, 4) for side in CAR_BODY)
    outline = (f"\n    children:\n      - {{name: car, scale: [{w}, {h}, 1], MeshRenderer: {{mesh: meshes/quad, "
               f"enabled: false}}}}") if name in CARS else ""
    write(f"vehicles/{name}.yaml", f"""name: {name}
children:
  - name: body
    at: [{lane}, 0, -0.1]
    CarAI: {{vehicule: {index}}}
    MeshRenderer: {{mesh: meshes/quad, material: {{shader: shaders/blended}}}}
    SplashLoader: {{TextureAsset: {HERE}/vehicle_pictures/{name}}}{outline}
""")

# The carousel: every piece and vehicle as an item, in group order.
SIZES = {name: (w, h, r) for name, w, h, r, _ in KINDS}
items = []
for group, names in GROUPS:
    for name in names:
        if group == "vehicles":
            flags = f"CarPice: true, CarID: {[v for v, _ in VEHICLES].index(name)}"
        else:
            w, h, r = SIZES[name]
            # The footprint along the board's x and y: a turned piece lies across its template's scale.
            sx, sy = (h, w) if r else (w, h)
            flags = f"ButtonID: {[n for n, *_ in KINDS].index(name)}, SizeX: {sx}, SizeY: {sy}"
        items.append(f"""              - name: item_{name}
                at: [0, -20, -8.5]
                SpriteRenderer: {{sprite: {HERE}/plate, height: 1.15, pivot: [0.5, 0]}}
                BoxCollider: {{size: [1.15, 1.15, 0.1], center: [0, 0.575, 0]}}
                CityButton: {{{flags}, IsMenu: true, CityObject: board, MenuObject: controls/carousel, ScaleTImmer: 1.3}}
                DragScript: {{MenuObject: controls/carousel, CityObject: board, GUICamera: control_camera}}
                children:
                  - {{name: icon, at: [0, 0.575, -0.01], scale: [0.82, 0.82, 1], MeshRenderer: {{mesh: meshes/quad, material: {{asset: Material, shader: {HERE}/item, texture: {HERE}/icon_{name}, numbers: {{_Alpha: 1}}}}}}}}
""")
targets = []
for g in range(len(GROUPS)):
    before = GROUPS[g - 1][1][-1]
    targets.append(f"items/item_{before}")

shortcuts = []
panel_buttons = [(group, f"ShortCut: true, ShortCutID: {g}") for g, (group, _) in enumerate(GROUPS)]
for slot, (group, flags) in enumerate(panel_buttons):
    column, row = slot % 2, slot // 2
    shortcuts.append(f"""              - {{name: shortcut_{group}, at: [{-0.5 + column:.1f}, {2.1 - row * 1.05:.2f}, -0.1], SpriteRenderer: {{sprite: {HERE}/shortcut_{group}, height: 0.75}}, BoxCollider: {{size: [0.75, 0.75, 0.1]}}, CityButton: {{{flags}, CityObject: board, MenuObject: controls/carousel, ScaleTImmer: 1.3}}, children: [{{at: [0, 0, -0.01], SpriteRenderer: {{sprite: {HERE}/icon_{GROUPS[slot][1][1] if group != 'vehicles' else 'CarRed'}, height: 0.6}}}}]}}
""")

prefabs = ", ".join(f'"@{HERE}/tiles/{name}"' for name, *_ in KINDS)
vehicles = ", ".join(f'"@{HERE}/vehicles/{name}"' for name, _ in VEHICLES)
decoded = ", ".join(f'"@{HERE}/tiles/{name}"' for name, *_ in KINDS)
vehicle_bodies = ", ".join(f'"@{HERE}/vehicles/{name}:body"' for name, _ in VEHICLES)

write("CityBuilding.yaml", f"""# The city builder: a board of 30 by 20 cells under the board camera, and the controls under a camera of their own
# that stands far to the side, where nothing of the board lies in its sight.
name: CityBuilding
children:
  - name: board_camera
    at: [15, 6.5, -20]
    Camera: {{size: 6, depth: 5, far: 100, background: $grass}}
  - name: control_camera
    at: [1000, 5, -10]
    Camera: {{size: 5, depth: 6, far: 40, clear: depth}}
  - name: ear
    AudioListener: {{}}
  - name: meadow
    at: [14.5, 9.5, 0.5]
    scale: [30, 20, 1]
    layer: Default
    BoxCollider: {{size: [1, 1, 0.01]}}
    MeshRenderer: {{mesh: meshes/quad, material: {{asset: Material, shader: shaders/opaque, texture: {HERE}/meadow, scale: [6, 4]}}}}
  # Round the meadow, as far as any view of the board reaches: zoomed out over a wide screen it is wider than the
  # board, and panned to an edge it shows past it.
  - name: field
    at: [14.5, 9.5, 0.6]
    scale: [90, 50, 1]
    layer: Default
    MeshRenderer: {{mesh: meshes/quad, material: {{asset: Material, shader: shaders/opaque, texture: {HERE}/field, scale: [18, 10]}}}}
  - name: board
    CityBuildScript:
      PrefabArray: [{prefabs}]
      CarTESTList: [{vehicles}]
      XSize: 29
      YSize: 21
      DestoryWhenDOneList: [{decoded}, {vehicle_bodies}]
      ClickSound: {HERE}/click
      ButtonSound: {HERE}/accepted
      WrongSOund: {HERE}/refused
      PaperScrap: {HERE}/paper_scrap
      MainCamera: board_camera
      UICamera: control_camera
      PawnObje: controls/pawn
      VisualQuad: visual_quad
      UISelectObject: controls/select_ghost
      ColoredQuad: outline
      TrashAura: controls/bin_glow
      Recycle: controls/bin
      BackButton: controls/back
      ZoomButton: controls/zoom
      RigthSideSlide: controls/panel
      MenuButton: controls/carousel
  - name: visual_quad
    at: [-800, -800, -1]
    MeshRenderer: {{mesh: meshes/quad, enabled: false, color: [1, 1, 1, 0.6]}}
  - name: outline
    at: [-800, -800, 0.2]
    MeshRenderer: {{mesh: meshes/quad, material: {{asset: Material, shader: {HERE}/colored_quad, colors: {{_LineColor: [0, 1, 0, 1], _GridColor: [0, 0.4, 0, 0.4]}}}}}}
  - name: controls
    at: [0, 0, 0]
    children:
      - name: carousel
        at: [1000, 0, -8.5]
        CityBuilder.MenuScript:
          ItemList2Test: ./items/*
          ShortCutList: [{", ".join(targets)}]
          BarObj: bar
          GameObj: board
          GUICamera: control_camera
        children:
          - name: bar
            at: [0, 1.05, 0.2]
            SpriteRenderer: {{sprite: {HERE}/bar, size: [10.24, 2.1]}}
            BoxCollider: {{size: [10.24, 2.1, 0.1]}}
            DragScript: {{MenuObject: .., CityObject: board, GUICamera: control_camera, SlideBar: true}}
          - name: items
            children:
{"".join(items)}
      - name: select_ghost
        at: [-800, -800, -8]
        MeshRenderer: {{mesh: meshes/quad, color: [1, 1, 1, 0.9]}}
      # The kit's back button, at its size on every other screen: 104 of 768 pixels of height. It keeps that size,
      # without the other buttons' resting scale.
      - name: back
        at: [1000, 9, -8]
        SpriteRenderer: {{sprite: {HERE}/back, height: 1.354}}
        BoxCollider: {{size: [1.354, 1.354, 0.1]}}
        CityButton: {{End: true, CityObject: board}}
        CityLeaveButton: {{}}
      - name: zoom
        at: [1000, 9, -8]
        SpriteRenderer: {{sprite: {HERE}/zoom_out, height: 0.85}}
        BoxCollider: {{size: [0.85, 0.85, 0.1]}}
        CityButton: {{ZoomIn: true, CityObject: board, InAsset: {HERE}/zoom_in_face, OutAsset: {HERE}/zoom_out_face, ScaleTImmer: 1.3}}
      - name: bin
        at: [1000, 1, -8.7]
        layer: GameGui
        SpriteRenderer: {{sprite: {HERE}/bin, height: 1.3}}
        BoxCollider: {{size: [1.3, 1.3, 0.1]}}
      - name: bin_glow
        at: [1000, 1, -8.6]
        active: false
        SpriteRenderer: {{sprite: {HERE}/bin_glow, height: 1.7}}
      - name: pawn
        at: [1000, 9, -8]
        active: false
        SpriteRenderer: {{sprite: {HERE}/pawn, height: 1.2}}
        BoxCollider: {{size: [1.2, 1.2, 0.1]}}
      - name: panel
        at: [1000, 5, -7]
        BoxCollider: {{size: [0.8, 2.2, 0.1], center: [-0.4, 0, 0]}}
        SliderScrip: {{GUICamera: control_camera, MenuObject: controls/carousel, CityObject: board}}
        children:
          - name: column
            at: [1.1, 0, -0.1]
            SpriteRenderer: {{sprite: {HERE}/column, height: 5.6}}
            BoxCollider: {{size: [2.2, 5.6, 0.1]}}
            children:
{"".join(shortcuts)}              - {{name: save, at: [-0.5, -1.05, -0.1], SpriteRenderer: {{sprite: {HERE}/save, height: 0.75}}, BoxCollider: {{size: [0.75, 0.75, 0.1]}}, CityButton: {{Save: true, CityObject: board, ScaleTImmer: 1.3}}}}
              - {{name: pawn_button, at: [0.5, -1.05, -0.1], SpriteRenderer: {{sprite: {HERE}/pawn, height: 0.75}}, BoxCollider: {{size: [0.75, 0.75, 0.1]}}, CityButton: {{Pawn: true, CityObject: board, ScaleTImmer: 1.3}}}}
              - {{name: reset, at: [0, -2.1, -0.1], SpriteRenderer: {{sprite: {HERE}/reset, height: 0.75}}, BoxCollider: {{size: [0.75, 0.75, 0.1]}}, CityButton: {{ClearAll: true, CityObject: board, AskWindow: controls/dialog, MainText: controls/dialog/question, YesText: controls/dialog/yes/text, NoText: controls/dialog/no/text, ScaleTImmer: 1.3}}}}
          - {{name: tab, at: [-0.45, 0, 0.05], SpriteRenderer: {{sprite: {HERE}/tab, height: 2.2}}}}
      - name: dialog
        at: [1000, 5, -9]
        active: false
        SpriteRenderer: {{sprite: {HERE}/dialog, height: 3.6}}
        BoxCollider: {{size: [6.4, 3.6, 0.1]}}
        children:
          - {{name: question, at: [0, 0.7, -0.1], TextMesh: {{fontSize: 56, characterSize: 0.01, bold: true, color: $ink}}}}
          - name: yes
            at: [-1.4, -0.8, -0.1]
            SpriteRenderer: {{sprite: {HERE}/answer_yes, height: 1.1}}
            BoxCollider: {{size: [2, 1.1, 0.1]}}
            CityButton: {{Yes: true, CityObject: board}}
            children: [{{name: text, at: [0, 0, -0.1], TextMesh: {{fontSize: 52, characterSize: 0.01, bold: true, color: $white}}}}]
          - name: no
            at: [1.4, -0.8, -0.1]
            SpriteRenderer: {{sprite: {HERE}/answer_no, height: 1.1}}
            BoxCollider: {{size: [2, 1.1, 0.1]}}
            CityButton: {{No: true, CityObject: board}}
            children: [{{name: text, at: [0, 0, -0.1], TextMesh: {{fontSize: 52, characterSize: 0.01, bold: true, color: $white}}}}]
""")
