"""The search's pictures, and from the same placing the portraits, the characters' world positions and the template."""
import json

from _scenes import ORDER, SCENES

UNIT = .01  # World units for each unit of the pictures.
WIDTH, HEIGHT = 1366, 768
DEPTH = 4  # The markers lie just in front of the pictures.


def world(picture, x, y):
    return [round((picture - 1) * WIDTH * UNIT + x * UNIT, 3), round(-y * UNIT, 3), DEPTH]


def drawing(scene, picture):
    lines = [line.strip() for line in SCENES[scene]["pictures"][picture].strip().splitlines()]
    for where, name, x, y, size, cover in SCENES[scene]["hidden"]:
        if where == picture:
            lines += [f"{name} {x},{y} {size}", cover]
    return "\n".join("  " + line for line in lines)


pictures = []
for scene in ORDER:
    for picture in range(3):
        pictures.append(f"hidden_{scene}_{picture} {WIDTH}x{HEIGHT} jpg:\n{drawing(scene, picture)}")
    for index, (_, name, *_) in enumerate(SCENES[scene]["hidden"]):
        pictures.append(f"portrait_{scene}_{index} 220: circle 0,6 210 ink/20; circle 210 white; "
                        f"circle 186 {SCENES[scene]['portrait']}; {name} 0,4 140")

art("@pictures\n" + "\n".join(pictures) + """
hidden_frame 1366x768 jpg: rect night
hidden_ring 160: circle 148 none stroke=white w=18; circle 148 none stroke=yellow w=10
hidden_star 120: star 112 gold outline=white,6
hidden_star_slot 120: star 104 solid=ink a=.3
hidden_stars 640x140: rect 0,4 630x126 r=60 ink/20; rect 630x126 r=60 white/80
hidden_check 260: circle 0,8 240 ink/20; circle 240 white; circle 214 green; icon_yes 0,-2 170 white
hidden_help 160: button yellow; magnifying-glass-tilted-left 0,-4 96
hidden_back 180: btn_back 160
hidden_quit 160: btn_back
hidden_day 360: circle 0,10 340 ink/20; circle 340 white; circle 310 sky+; sun-with-face 0,-10 200; hill 0,110 300x80 grass
hidden_night 360: circle 0,10 340 ink/20; circle 340 white; circle 310 night; crescent-moon 0,-10 180; star -90,-90 70,-110 40
hidden_menu 1366x768 jpg:
  sky; cloud -420,-260 220; cloud 380,-290 180; land -700,160 -300,130 200,170 700,140 grass+
  tree -555,20 280; owl -555,-73 84
  bush -520,250 260; fox -470,210 150; bush -470,270 200; bush 520,250 260; rabbit 560,200 130; bush 500,280 210
  magnifying-glass-tilted-left 180,-200 150
hidden_torch 180: flashlight 170 rot=-45
hidden_glow 400: circle 380 yellow/22@yellow/0
hidden_cover 1300 density=.3: rect black/88; erase circle 210 blur=36
hidden_veil 32: rect white
hidden_trophy 400: circle 380 yellow/0@gold/40; trophy 0,10 300
/icons/garage_hidden 240:
  rect grass+; rect 0,-60 240x120 sky+; bush -60,40 150; fox -30,10 80; bush -40,60 110; bush 70,50 130
  magnifying-glass-tilted-left 50,-40 110
  keep icon_window; icon_frame yellow
""")


def objects(paths):
    return [f"games/puzzle/hidden/{path}" for path in paths]


fields = {"DarkBG": "field/dark", "MainCamera": "camera", "StarCheck": "camera/stars", "Portriat": "camera/portrait",
          "DarkLigth": "camera/light", "KeyPoint": "camera/lamp", "MainMenu": "menu", "CheckBox": "camera/check",
          "Ett": "field/ett", "Tva": "field/tva", "Tre": "field/tre", "HelpButton": "camera/help",
          "BackButton": "camera/back", "ApplauseSound": "sounds/applause", "ButtonSound": "sounds/click",
          "CatchSound": "sounds/catch", "foundParticles": "found",
          "PositionList2": [f"markers/marker{n}" for n in range(1, 9)]}
for level, scene in zip((1, 2, 4, 5), ORDER):
    fields[f"Level{level}BGSPrites"] = objects(f"hidden_{scene}_{p}" for p in range(3))
    fields[f"SearchListLevel{level}"] = objects(f"portrait_{scene}_{i}" for i in range(8))
    fields[f"PositionListLevel{level}"] = [world(*place[0:1], *place[2:4]) for place in SCENES[scene]["hidden"]]

template = f"""# path: Games/HiddenObject
# World units are small: a picture is {WIDTH * UNIT:g} wide. The camera shows 6.4 of height; the field is
# {3 * WIDTH * UNIT:g} by {HEIGHT * UNIT:g}, centred on the origin. Everything lies beyond the camera's z of -3.
name: hidden
layer: Extra2
hiddenCharacterGame: {json.dumps(fields)}
children:
""" + read("_rig.yaml").decode()
write("/Games/HiddenObject.yaml", template)
