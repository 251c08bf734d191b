"""The twelve chases: each level's template, timeline files, authoring template and board icon, from one list of
markers along its timeline.

A level's root lies 460 below the screen's middle. The police car drives at 164.8 on three lanes 150 apart; items are
released at the top and come down at 385 units a second, as the writer counts: a marker 385 units further up comes
one second later. Obstacles never close all three lanes, and a row of them comes only when the car has had time to
reach the row's free lane."""
import random
import struct

art("@use /app/level_board.art /games/arcade/topdown/chase.art")

NAMES = ["Level84TopDown 1", "Level100TopDownWinter", "Level115TopDownMount", "Level130TopDownGarvel",
         "Level157TopDown", "Level163TopDownMount", "Level187TopDownWinter", "Level199TopDownGarvel",
         "Level193TopDownWinter", "Level531TopDown", "Level583TopDownGarvel", "Level717TopDownMount"]
LANES = [-150, 0, 150]
SPEED = 385  # Units a second, of the road and of the writer's markers.
ITEM = 60  # The world scale of an item: its picture has 120 pixels a unit, and shows at half its pixels.
SPAWNER = 7.746  # An item has its spawner's scale, under its spawner: 7.746 x 7.746 is 60.
ITEM_HEIGHT = 256 / 120
DRIVE = 164.8307
GOAL_TIME = 30.5


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def text(number):
    return "0" if number == 0 else f"{number:.7g}"


def theme_of(name):
    for theme in ("Winter", "Mount", "Garvel"):
        if theme in name:
            return theme.lower()
    return "plain"


class Chase:
    def __init__(self, index):
        self.index, self.number, self.name = index, index + 1, NAMES[index]
        self.theme = theme_of(self.name)
        self.winter = self.theme == "winter"
        self.need = 1 + index // 4  # Big stars that the goal asks for.
        self.dice = random.Random(self.name)
        self.markers = self.lay_out()

    def lay_out(self):
        """Markers as (name, lane, time): rows of obstacles with a free lane, and stars in the free lanes between."""
        markers, t = [], 2.4
        gap = (2.8 if self.winter else 2.1) - .04 * self.index
        free = 1
        kinds = ["rock"] + (["traffik"] if self.number >= 3 else []) + (["bomb_detonator"] if self.number >= 5 else [])
        big_times = [4.0 + i * (GOAL_TIME - 8) / (self.need + 1) for i in range(self.need + 1)]
        while t < GOAL_TIME - 1.5:
            if any(abs(t - b) < 1.8 for b in big_times):  # Room to fetch a big star in any lane.
                t += .6
                continue
            step = self.dice.choice([-1, 0, 1]) if not self.winter else self.dice.choice([-1, 0, 0, 1])
            free = min(2, max(0, free + step))
            blocked = [lane for lane in range(3) if lane != free]
            if self.number < 4 or self.dice.random() < (.7 if self.winter else .4):
                blocked = [self.dice.choice(blocked)]
            for lane in blocked:
                markers.append((self.dice.choice(kinds), lane, t))
            if self.need < 3 and self.dice.random() < .6:  # With three big stars, a small one would make a fourth.
                markers.append(("star", free, t + gap / 2))
            t += gap
        for i, b in enumerate(big_times):
            markers.append(("big_star", (i + 1) % 3, b))
        markers.append(("life", 2, 8.2))
        markers.append(("invic", 0, 17.4))
        return sorted(markers, key=lambda m: m[2])

    def marker_name(self, kind, lane):
        group = ["", "2", "3"][lane]
        return f"{kind}{group}"

    def heights(self):
        """Each marker's height above the writer, in whole units."""
        return [(self.marker_name(kind, lane), round(t * SPEED)) for kind, lane, t in self.markers]

    def files(self):
        """What the writer makes of the markers, in single precision."""
        files = {f"{kind}List{g}": [] for kind in ("Rock", "Invi", "Bomb", "Traffik", "Life", "BStar") for g in (1, 2, 3)}
        files.update({f"StarList{g}": [] for g in range(1, 9)})
        for name, height in self.heights():
            group = 2 if "2" in name else 3 if "3" in name else 1
            if "rock" in name:
                key = f"RockList{group}"
            elif "star" in name:
                key = f"BStarList{group}" if "big" in name else f"StarList{ {1: 1, 2: 4, 3: 8}[group] }"
            elif "life" in name:
                key = f"LifeList{group}"
            elif "invic" in name:
                key = f"InviList{group}"
            elif "detonator" in name:
                key = f"BombList{group}"
            else:
                key = f"TraffikList{group}"
            files[key].append(f32(f32(height) / f32(SPEED)))
        return files


def timelines(chase):
    for name, times in chase.files().items():
        write(f"timelines/{chase.name}/{name}.txt", "".join(text(t) + "\n" for t in times))


def authoring(chase):
    lines = [f"name: {chase.name}", "children:", "  - {name: writer, TDEditorScript: {}}"]
    lines += [f"  - {{name: {name}, at: [0, {height}]}}" for name, height in chase.heights()]
    write(f"authoring/{chase.name}.yaml", "\n".join(lines) + "\n")


def assets(name, frames=4):
    return "[" + ", ".join(f"TopdownCarGame/{name}_{i}" for i in range(1, frames + 1)) + "]"


def spawner(name, kind, lane, picture, box, extra="", times=None):
    """A spawner of items of that picture. The box is the half size that hits, in world units over 60."""
    first = f"TopdownCarGame/{picture}_1"
    lists = ", ".join(f"SpriteAssetList{n}: [TopdownCarGame/{picture}_{i}]" for i, n in ((2, 2), (3, 3), (4, 4)))
    timeline = f", TimmerList: [{', '.join(text(t) for t in times)}]" if times is not None else ""
    return (f"  - name: {name}\n"
            f"    at: [{LANES[lane]}, -197, 0]\n"
            f"    scale: [{SPAWNER}, {SPAWNER}, 1]\n"
            f"    SpriteRenderer: {{height: {ITEM_HEIGHT:.4f}}}\n"
            f"    Spriteloader: {{TextureAsset: {first}, width: {512 if 'hole' in picture else 256}, higth: 256, PixeltoPlinths: 120}}\n"
            f"    ObstacleScript: {{CurrentType: {kind}, BoxCollisionSize: [{box[0] * SPAWNER:.3f}, {box[1] * SPAWNER:.3f}, 0], TDGameScript: /game,\n"
            f"                     SpriteAssetList: [{first}], {lists}, AniTime: .15{extra}{timeline}}}\n")


def spawners(chase):
    out = []
    rock = "hole" if chase.theme == "garvel" else "rock"
    hole = ", Hole: true" if rock == "hole" else ""
    for lane in range(3):
        out.append(spawner(f"rock{lane + 1}", "RealOb", lane, rock, (.9, .8), hole))
        out.append(spawner(f"traffik{lane + 1}", "RealOb", lane, f"traffic", (.6, 1), ", AnimatedHit: true, Left: " + ("true" if lane < 2 else "false")))
        out.append(spawner(f"bomb{lane + 1}", "Bomb", lane, "bomb", (.7, .7),
                           ", AnimatedBomb: true, ExplotionList: [" + ", ".join(f"TopdownCarGame/explosion_{i}" for i in range(1, 9)) + "]"))
        out.append(spawner(f"life{lane + 1}", "Life", lane, "life", (.8, .8), ", AnimatedBomb: true"))
        out.append(spawner(f"invi{lane + 1}", "SpeedBoost", lane, "boost", (.8, .8), ", AnimatedBomb: true"))
        out.append(spawner(f"bigstar{lane + 1}", "BigPoint", lane, "bigstar", (.8, .8), ", AnimatedBomb: true"))
    for group in range(8):
        lane = {0: 0, 3: 1, 7: 2}.get(group, 1)
        out.append(spawner(f"star{group + 1}", "Point", lane, "star", (.7, .7), ", AnimatedBomb: true"))
    jumps = [t for t in (12.2, 24.6) if chase.number >= 2]
    out.append(spawner("jump", "Jump", 1, "jump", (.7, .7), times=[t + .01 for t in jumps]))
    detonations = [t for kind, lane, t in chase.markers if kind == "bomb_detonator"][:1]
    out.append(spawner("detonator", "BombDetonator", 1, "detonator", (.7, .7), ", AnimatedBomb: true",
                       times=[t + 1.1 for t in detonations]))
    out.append(f"  - name: goal\n"
               f"    at: [0, -197, 0]\n"
               f"    scale: [{ITEM}, {ITEM}, 1]\n"
               f"    SpriteRenderer: {{height: .8333}}\n"
               f"    Spriteloader: {{TextureAsset: TopdownCarGame/goal, width: 960, higth: 200, PixeltoPlinths: 120}}\n"
               f"    ObstacleScript: {{CurrentType: Goal, BoxCollisionSize: [4.5, .6, 0], TDGameScript: /game,"
               f" TimmerList: [{GOAL_TIME}]}}\n")
    return "".join(out)


def template(chase):
    t = chase.theme
    groups = lambda kind, n: "\n      ".join(f"{kind}obj{g}: /spawners/{n}{g}" for g in (1, 2, 3))
    extras = ("[/lanes/past_left, /lanes/past_middle_r, /lanes/past_middle_l, /lanes/past_right]"
              if chase.winter else "[]")
    things = "\n".join(f"      - {{name: thing{i}, at: [{x}, {y}], SpriteRenderer: TopdownCarGame/thing_{t}}}"
                       for i, (x, y) in enumerate([(-320, 100), (330, 420), (-300, 760), (300, 1100), (-300, 1300)]))
    text_ = f"""# Made by levels.py.
name: {chase.name}
TextureResourceManager: {{}}
children:
  - name: game
    TopDownGame:
      obsticaleList: /spawners/*
      Car: /car
      Star: TopdownCarGame/sounds/star
      crash: TopdownCarGame/sounds/crash
      SuperStarSound: TopdownCarGame/sounds/special
      EngineSound: TopdownCarGame/sounds/engine
      SpeedAcelaration: 300
      MaxFalSpeed: 700
      FalSpeed: {SPEED}
      TimmerExtraSpeed: 1
      LevelScoreCLear: {chase.need}
      SmalScoreCount: 6
      ThiefAnimaton: /getaway
      StartTimmer: 1.6
      thiefStart: .6
      PIcon: /left_panel/bar/police
      TIcon: /left_panel/bar/thief
      UV1: /road
      UV2: /verge
      BankTransform: /bank
      BankLigth: /bank/light
      ThiefTransform: /thief_holder/thief
      RigthUI: /right_panel
      LeftUI: /left_panel
      LifeList: /right_panel/lives/life*
      StarList: /right_panel/stars/star*
      Aura: /car/glow
      BlackMat: TopdownCarGame/black_mat
      SuperStar: TopdownCarGame/superstar
      SuperPowerAudio: TopdownCarGame/sounds/superpower
    TDEditorLoad:
      Folder: "TopdownCarGame/timelines/{chase.name}"
      StarList: [/spawners/star1, /spawners/star2, /spawners/star3, /spawners/star4, /spawners/star5, /spawners/star6, /spawners/star7, /spawners/star8]
      {groups("Rock", "rock")}
      {groups("Bomb", "bomb")}
      {groups("Life", "life")}
      {groups("BigStar", "bigstar")}
      {groups("Traffik", "traffik")}
      {groups("Inv", "invi")}
  - name: road
    at: [0, 480, 50]
    scale: [480, 900, 1]
    MeshRenderer: {{mesh: meshes/quad, material: {{texture: TopdownCarGame/road_{t}, shader: shaders/opaque, scale: [.76, 1]}}}}
    UvScrollScript: {{enabled: false, Vertical: true, ScrollSpeedMultiply: 270.2, ChildBGTransform: /things/*}}
  - name: verge
    at: [0, 480, 60]
    scale: [1400, 900, 1]
    MeshRenderer: {{mesh: meshes/quad, material: {{texture: TopdownCarGame/verge_{t}, shader: shaders/opaque, scale: [.76, 1]}}}}
    UvScrollScript: {{enabled: false, Vertical: true, ScrollSpeedMultiply: 788}}
  - name: things
    at: [0, 0, 40]
    children:
{things}
  - name: bank
    at: [330, 198.8755, -10]
    SpriteRenderer: TopdownCarGame/bank
    AudioSource: {{clip: TopdownCarGame/sounds/alarm, loop: true, playOnAwake: true, volume: .5}}
    children: [{{name: light, at: [0, -100, -1], SpriteRenderer: {{height: 40}}}}]
  - {{name: getaway, at: [330, 230, -8], SpriteRenderer: TopdownCarGame/thief, Animation: {{clip: TopdownCarGame/getaway, playAutomatically: false}}}}
  - name: thief_holder
    at: [207, 350, -70]
    children: [{{name: thief, at: [-207, 700, 64], SpriteRenderer: TopdownCarGame/thief}}]
  - name: lanes
    children:
      - {{name: left, at: [-150, {DRIVE}, -5]}}
      - {{name: middle, at: [0, {DRIVE}, -5]}}
      - {{name: right, at: [150, {DRIVE}, -5]}}
      - {{name: past_left, at: [-200, {DRIVE}, -5]}}
      - {{name: past_middle_r, at: [-50, {DRIVE}, -5]}}
      - {{name: past_middle_l, at: [50, {DRIVE}, -5]}}
      - {{name: past_right, at: [200, {DRIVE}, -5]}}
  - name: car
    at: [0, -100, -5]
    scale: [{ITEM}, {ITEM}, 1]
    SpriteRenderer: {{height: 2.6667}}
    Spriteloader: {{TextureAsset: TopdownCarGame/police, width: 192, higth: 320, PixeltoPlinths: 120}}
    CarScript:
      PositionList: [/lanes/left, /lanes/middle, /lanes/right]
      Speed: {2.6 if chase.winter else 3.5}
      DGame: /game
      LLigth: ./siren_left
      RLigth: ./siren_right
      switchTimmer: .3
      LeftCollider: /pads/left
      RigthCollider: /pads/right
      StartAudioClip: TopdownCarGame/sounds/start
      SirenAudioClip: TopdownCarGame/sounds/siren
      TierList: ./tyre*
      Winter: {str(chase.winter).lower()}
      ExtraTransforms: {extras}
    children:
      - {{name: glow, active: false, at: [0, 0, 1], SpriteRenderer: {{height: .4}}}}
      - {{name: siren_left, at: [-.2, .1, -1], SpriteRenderer: {{height: .35}}, Spriteloader: {{TextureAsset: TopdownCarGame/siren_red, width: 48, higth: 48, PixeltoPlinths: 120}}}}
      - {{name: siren_right, at: [.2, .1, -1], SpriteRenderer: {{sprite: TopdownCarGame/siren_blue, height: .35}}}}
"""
    for i, (x, y) in enumerate([(-.78, .8), (.78, .8), (-.78, -.8), (.78, -.8)], 1):
        text_ += (f"      - {{name: tyre{i}, at: [{x}, {y}, .5], SpriteRenderer: {{height: .5}}, SpriteAnimatedBytes: "
                  f"{{IsSprite: true, TAssetList: [TopdownCarGame/tyre_1, TopdownCarGame/tyre_2], SwitchTime: .06, "
                  f"PixelToUnits: 120, Width: 40, Hiegth: 64}}}}\n")
    text_ += f"""  - name: left_panel
    at: [-18, 500, -20]
    SpriteRenderer: TopdownCarGame/panel_{t}
    children:
      - name: bar
        at: [190, 60, -1]
        scale: [50, 50, 1]
        SpriteRenderer: {{sprite: TopdownCarGame/bar, height: 10.5}}
        children:
          - {{name: police, at: [0, -4.79, -1], SpriteRenderer: {{sprite: TopdownCarGame/bar_police, height: 1}}}}
          - {{name: thief, at: [0, -4.79, -2], SpriteRenderer: {{sprite: TopdownCarGame/bar_thief, height: 1}}}}
  - name: right_panel
    at: [18, 500, -20]
    SpriteRenderer: {{sprite: TopdownCarGame/panel_{t}, flipX: true}}
    children:
      - name: lives
        at: [-200, 280, -1]
        children: [{{repeat: 7, name: life<n>, step: [0, -52], SpriteRenderer: TopdownCarGame/life}}]
      - name: stars
        at: [-140, 280, -1]
        children: [{{repeat: 3, name: star<n>, active: false, step: [0, -64], SpriteRenderer: TopdownCarGame/bigstar_icon}}]
  - name: pads
    children:
      - {{name: left, at: [-400, 190, -30], BoxCollider: {{size: [190, 190, 20]}}, SpriteRenderer: TopdownCarGame/pad_left}}
      - {{name: right, at: [400, 190, -30], BoxCollider: {{size: [190, 190, 20]}}, SpriteRenderer: TopdownCarGame/pad_right}}
  - {{name: black, at: [0, 500, -60], scale: [2000, 1000, 1], MeshRenderer: {{mesh: meshes/quad, material: TopdownCarGame/black_mat}}}}
  - name: spawners
    children:
{indent(spawners(chase))}
"""
    write(f"{chase.name}.yaml", text_)


def indent(block):
    return "\n".join("    " + line if line else line for line in block.rstrip("\n").split("\n"))


def icon(chase):
    ground = {"plain": "grass", "winter": "snow", "mount": "stone", "garvel": "sand"}[chase.theme]
    road = {"plain": "road", "winter": "silver", "mount": "slate", "garvel": "earth"}[chase.theme]
    extra = "; traffic_2 -56,-40 44x44" if chase.number >= 3 else ""
    extra += "; bomb_1 56,40 44" if chase.number >= 5 else ""
    write(f"icons/{chase.name}.import", "density=2\n")
    write(f"icons/{chase.name}.png", picture(f"""232x196:
  rect {ground}; rect 0,0 120x196 {road}; rect 0,-60 6x30 white repeat=3,0,60
  bank 70,-60 70x60{extra}
  police 0,34 50x84 outline=white,3; bigstar_icon -70,60 40
  keep level_window; level_frame {["blue", "green", "orange", "purple"][chase.index % 4]}
"""))


for index in range(12):
    chase = Chase(index)
    template(chase)
    timelines(chase)
    authoring(chase)
    icon(chase)
