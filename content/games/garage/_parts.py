"""The drawings of every car part. A car faces right and stands on y = 0; y points down, as in all pictures.

Variation n of all slots together makes a car with a theme of its own, and any mix of them fits.
"""

from dataclasses import dataclass


def group(*lines, at=""):
    return f"group {at}\n" + "\n".join("  " + row for line in lines for row in line.split("\n"))


def stack(*lines):
    return "\n".join(line for line in lines if line)


def cut(outline, colour, *decor):
    """A shape with patterns that stay inside it."""
    return group(f'path "{outline}" {colour}', *decor, f'keep path "{outline}"')


def eye(x, y, size=84, lashes=False):
    lash = 'path "M-24 -34l-16 -18M0 -42l-4 -22M22 -36l10 -20" ink w=9' if lashes else ""
    pupil = "circle 84 white; circle 10,2 48 ink; circle 18,-8 17 white"
    return group(stack(lash, pupil), at=f"{x},{y} scale={size / 84:.2f}")


@dataclass
class Chassis:
    """What all variations of one car agree on."""

    wheel: int  # Its diameter.
    axle: int  # The wheels' distance from the middle.
    top: int
    bottom: int
    driver: str

    def panel(self, outline, colour, *decor):
        hubs = f"{self.axle},{-self.wheel // 2}"
        belly = f"rect 0,{self.bottom} 1600x76 ink/14"
        arches = f"circle {hubs} {self.wheel + 66} {colour}-- mirror; circle {hubs} {self.wheel + 26} ink mirror"
        return cut(outline, colour, *decor, belly, arches)

    def door(self, colour, emblem, *decor):
        middle = (self.top + self.bottom) // 2
        height = self.bottom - self.top
        return stack(
            self.panel(f"M-152 {self.top}H152V{self.bottom}H-152Z", colour, *decor),
            f"rect 0,{middle} 280x{height - 24} r=34 none stroke={colour}-- w=9",
            f"circle 14,{middle + 2} 152 white; {emblem.replace('@', f'14,{middle + 2}')}",
            f"rect -98,{self.top + 52} 50x20 r=10 white",
        )

    def cabin(self, outline, window, colour, *decor, glass="sky+"):
        seat = f"rect -84,{self.top - 40} 44x150 r=20 ink/30"
        wheel = f"line 112,{self.top - 70} 132,{self.top - 10} ink w=16"
        driver = f"{self.driver} 10,{self.top - 76} 150"
        glint = f"line -190,{self.top - 20} -100,{self.top - 200} white/40 w=26"
        return stack(cut(outline, colour, *decor), cut(window, glass, glint, seat, driver, wheel))

    def tyre(self, *hub, tread=0, colour="ink"):
        size = self.wheel
        knobs = f"rect 0,{14 - size // 2} 40x28 r=9 {colour} spin={tread}" if tread else ""
        rubber = f"circle {size - 20 if tread else size} {colour}; circle {size - 48} {colour}+"
        return stack(knobs, rubber, *hub)


def brolf():
    """A bear's truck on big wheels: pick-up, digger, dinosaur and breakdown lorry."""
    car = Chassis(wheel=250, axle=340, top=-350, bottom=-140, driver="bear")
    bonnet = "M150 -350H450Q540 -350 540 -260V-140H150Z"
    bed = "M-150 -350H-515Q-540 -350 -540 -325V-140H-150Z"
    bumper = "rect 528,-158 84x54 r=27 silver; line 512,-168 544,-168 white w=10"
    grin = 'path "M476 -232Q504 -202 536 -214" ink w=11'
    tail = "rect -534,-290 26x60 r=12 yellow; rect -530,-158 70x50 r=25 silver"
    square = "M-190 -346V-480Q-190 -520 -150 -520H90Q125 -520 142 -488L215 -346Z"
    square_window = "M-156 -358V-468Q-156 -488 -136 -488H84Q104 -488 114 -468L172 -358Z"
    return car, {
        "Front": [
            stack(car.panel(bonnet, "red", "rect 340,-300 420x22 white"), eye(462, -296), grin, bumper),
            stack(
                "rect 250,-390 30x110 r=10 slate; rect 250,-440 48x26 r=12 ink",
                car.panel(bonnet, "yellow", "line 200,-320 200,-280 ink w=14 repeat=3,34"),
                eye(450, -296),
                "line 500,-200 600,-150 slate w=36; circle 500,-200 20 silver",
                'path "M570 -300H622Q600 -140 690 -50Q694 -30 670 -30H600Q540 -120 570 -300Z" orange',
                'path "M584 -270Q570 -140 616 -62" orange+ w=12',
            ),
            stack(
                "circle 400,-356 130 green; circle 580,-322 56 green",
                car.panel(
                    "M150 -350H430Q470 -324 570 -324Q640 -324 640 -250Q640 -140 560 -140H150Z",
                    "green",
                    "circle 200,-310 270,-322 34 lime; circle 236,-276 24 lime",
                    'path "M488 -246Q560 -226 644 -240V-196Q520 -180 488 -246Z" ink',
                    "poly 512,-242 548,-236 530,-206 r=4 white repeat=3,40",
                ),
                eye(404, -356, 92),
                "circle 586,-316 18 pine--",
            ),
            stack(
                "rect 300,-372 150x60 r=14 silver; rect 256,-416 30x60 r=10 stone repeat=3,44",
                car.panel(
                    bonnet,
                    "blue",
                    'path "M440 -250Q330 -350 250 -326Q290 -316 296 -302Q230 -316 176 -290Q240 -280 250 -240Z" yellow',
                ),
                eye(470, -296),
                grin,
                bumper,
            ),
        ],
        "Side": [
            stack(
                "circle -470,-380 -370,-380 -270,-380 -420,-462 -320,-462 100 bark",
                "circle -470,-380 -370,-380 -270,-380 -420,-462 -320,-462 74 wood",
                "circle -470,-380 -370,-380 -270,-380 -420,-462 -320,-462 32 none stroke=wood-- w=9",
                car.panel(bed, "red", "rect -340,-300 420x22 white"),
                "rect -366,-350 364x28 r=14 red--",
                tail,
            ),
            stack(
                'path "M-560 -430Q-470 -470 -430 -520Q-380 -560 -330 -510Q-290 -460 -220 -430Z" sand-',
                "circle -420,-480 -350,-470 -380,-510 16 earth",
                car.panel("M-150 -350H-204V-300H-540V-140H-150Z", "yellow"),
                "poly -600,-450 -200,-450 -200,-296 -530,-296 r=18 orange; rect -400,-444 420x32 r=16 orange-",
                "line -480,-400 -470,-326 orange- w=18 repeat=4,76",
            ),
            stack(
                "poly -260,-340 -230,-420 -190,-340 r=10 orange repeat=3,-90",
                "poly -540,-350 -530,-432 -470,-340 r=10 orange; poly -620,-400 -590,-470 -560,-360 r=10 orange",
                car.panel(
                    "M-150 -350H-450Q-590 -350 -660 -460Q-690 -480 -686 -440Q-660 -170 -500 -140H-150Z",
                    "green",
                    "circle -210,-300 -540,-290 -440,-312 40 lime; circle -600,-340 -280,-322 26 lime",
                ),
            ),
            stack(
                'line -610,-540 -610,-430 slate w=10; path "M-610 -430V-410A28 28 0 1 1 -640 -380" stone w=18',
                "line -400,-350 -450,-450 silver w=26; line -270,-350 -600,-550 yellow w=50",
                "circle -600,-550 -270,-360 70 orange; circle -600,-550 -270,-360 26 cream",
                car.panel(bed, "blue", "rect -500,-318 36 white repeat=5,72; rect -464,-282 36 white repeat=5,72"),
                tail,
            ),
        ],
        "Door": [
            car.door("red", "paw-prints @ 104 bark"),
            car.door("yellow", "hammer @ 108", "line -170,-130 -110,-210 ink w=26 cap=butt repeat=6,66"),
            car.door("green", "bone @ 112", "circle -96,-210 116,-300 34 lime"),
            car.door("blue", "high-voltage @ 120"),
        ],
        "Roof": [
            car.cabin(square, square_window, "red"),
            stack(
                car.cabin(
                    "M-180 -346V-510H160L180 -346Z",
                    "M-146 -358V-466Q-146 -484 -128 -484H112Q128 -484 130 -466L144 -358Z",
                    "yellow",
                ),
                "rect 0,-508 420x32 r=16 orange",
            ),
            car.cabin(
                "M-215 -346Q-215 -524 -20 -524H20Q215 -524 215 -346Z",
                "M-150 -358Q-150 -492 0 -492Q176 -492 178 -358Z",
                "green",
                "circle -184,-390 -150,-466 30 lime",
            ),
            stack(
                "rect -200,-440 28x190 r=12 silver; line -200,-530 -224,-556 silver w=28",
                car.cabin(square, square_window, "blue"),
                "poly 60,-522 190,-500 186,-478 60,-490 r=10 white",
            ),
        ],
        "Body5": [
            stack(
                "rect -20,-526 280x22 r=11 slate; rect -110,-546 18x30 slate repeat=3,90",
                "circle -110,-584 84 slate repeat=3,90; circle -110,-584 62 yellow+ repeat=3,90",
                "circle -120,-596 18 white repeat=3,90",
            ),
            stack(
                "line -100,-600 -130,-614 yellow w=14; line 60,-600 90,-614 yellow w=14",
                "rect -20,-574 110x116 r=50 orange; line -46,-596 -46,-566 white/60 w=14; rect -20,-530 150x34 r=14 slate",
            ),
            "duck -20,-584 150 flip",
            "rect -50,-528 20x34 slate repeat=2,70; trumpet -10,-574 170 rot=45",
        ],
        "Wheels": [
            car.tyre("circle 136 silver; circle 56 red; circle 0,-46 18 slate spin=6", tread=12),
            car.tyre("circle 150 yellow; circle 0,-46 32 orange- spin=5; circle 36 ink", tread=8),
            car.tyre("circle 156 lime; paw-prints 0,0 104 pine-", tread=10, colour="pine--"),
            car.tyre("circle 164 white; circle 140 blue; burst 0,0 124 r=6 yellow"),
        ],
    }


def wimsa():
    """A cat's round runabout: blossom, ladybird, unicorn and duckling."""
    car = Chassis(wheel=210, axle=310, top=-320, bottom=-100, driver="cat-face")
    nose = "M150 -320H260Q520 -320 520 -150Q520 -100 470 -100H150Z"
    rump = "M-150 -320H-290Q-510 -320 -510 -150Q-510 -100 -460 -100H-150Z"
    smile = 'path "M456 -176Q480 -150 512 -166" ink w=10'
    dome = "M-290 -316Q-260 -524 -10 -524Q220 -524 262 -316Z"
    window = "M-190 -330Q-180 -490 -10 -490Q186 -490 222 -330Z"
    rainbow = [f"rect 0,{-290 + 24 * i} 1400x25 {c}" for i, c in enumerate(["pink", "yellow", "teal+"])]
    return car, {
        "Front": [
            stack(
                car.panel(nose, "pink", "daisy 210,-270 60"),
                eye(410, -262, 88, True),
                smile,
                "rect 506,-116 76x40 r=20 white",
            ),
            stack(
                'path "M380 -290Q390 -390 440 -410M420 -270Q470 -350 520 -350" ink w=12; circle 440,-410 520,-350 40 ink',
                car.panel(nose, "red", "circle 210,-270 56 ink; circle 520,-230 330 ink"),
                eye(432, -236, 80, True),
                'path "M462 -164Q486 -144 510 -160" white w=10',
            ),
            stack(
                cut("M400 -300L540 -450L470 -250Z", "gold", "line 420,-350 500,-310 cream w=14 repeat=3,26,-38"),
                "poly 290,-310 310,-400 370,-296 r=14 lilac; poly 310,-310 318,-368 348,-300 r=8 pink",
                car.panel(nose, "lilac", *rainbow, "circle 470,-230 300 lilac"),
                eye(410, -246, 84, True),
                smile,
            ),
            stack(
                "oval 540,-196 150x56 orange-; oval 550,-228 180x60 orange",
                'path "M370 -380Q350 -430 320 -430M390 -380Q396 -430 380 -446" yellow w=18',
                car.panel("M150 -320H270Q300 -394 390 -394Q520 -394 520 -230Q520 -100 440 -100H150Z", "yellow"),
                eye(424, -304, 84, True),
                "oval 470,-236 46x30 pink/60",
            ),
        ],
        "Side": [
            stack(
                car.panel(rump, "pink", "daisy -220,-270 -420,-256 60; daisy -320,-284 40"),
                "heart -496,-200 56 red; rect -496,-116 76x40 r=20 white",
            ),
            car.panel(
                "M-150 -320H-270Q-300 -370 -370 -360Q-540 -330 -540 -150Q-540 -100 -490 -100H-150Z",
                "red",
                "circle -220,-276 -370,-306 -480,-230 66 ink; circle -496,-140 40 ink",
            ),
            stack(
                'path "M-460 -260C-560 -380 -650 -300 -610 -170" pink w=44',
                'path "M-470 -230C-540 -320 -600 -260 -574 -140" yellow w=36',
                'path "M-480 -200C-520 -260 -556 -220 -540 -130" teal+ w=28',
                car.panel(rump, "lilac", *rainbow),
                'path "M-290 -280Q-300 -450 -480 -470Q-490 -420 -456 -400Q-480 -360 -436 -344Q-440 -280 -290 -280Z" white',
                'path "M-330 -320Q-370 -380 -430 -400M-350 -306Q-380 -334 -416 -340" lilac w=10',
            ),
            stack(
                car.panel(
                    "M-150 -320H-380Q-480 -320 -550 -410Q-580 -420 -576 -380Q-570 -100 -440 -100H-150Z", "yellow"
                ),
                'path "M-210 -290H-470Q-460 -246 -400 -252Q-300 -280 -210 -236Q-180 -270 -210 -290Z" gold',
            ),
        ],
        "Door": [
            car.door("pink", "heart @ 108"),
            car.door("red", "lady-beetle @ 116", "circle -100,-170 116,-280 44 ink"),
            car.door("lilac", "rainbow @ 100", *rainbow),
            car.door("yellow", "strawberry @ 116"),
        ],
        "Roof": [
            car.cabin(dome, window, "pink", "daisy -232,-364 50"),
            car.cabin(dome, window, "red", "circle -240,-360 -190,-456 50 ink; circle 150,-490 -70,-520 40 ink"),
            stack(
                car.cabin("M-230 -316V-490H210V-316Z", "M-200 -330V-480H180V-330Z", "lilac"),
                "circle -220,-478 72 purple repeat=4,140; circle -150,-478 72 white repeat=3,140",
                'path "M-256 -478Q-240 -528 -10 -528Q220 -528 236 -478Z" purple',
            ),
            car.cabin(
                dome,
                "M-130 -330Q-170 -490 0 -490Q186 -490 222 -330Z",
                "yellow",
                "circle -210,-380 76 white; circle -210,-380 54 sky",
            ),
        ],
        "Body5": [
            "ribbon -10,-578 150",
            stack(
                "flower -76,-590 -10,-600 56,-590 120 pink; daisy -10,-625 70 yellow",
                "poly -120,-566 100,-566 84,-512 -104,-512 r=12 teal; rect -10,-562 236x22 r=11 teal+",
            ),
            "crown -10,-580 170",
            "cupcake -10,-586 150",
        ],
        "Wheels": [
            car.tyre("circle 164 pink+; daisy 0,0 150"),
            "circle 210 pine; circle 184 mint; circle 164 red; oval 0,-48 16x28 ink spin=7; circle 30 red+",
            stack(
                "circle 210 purple; circle 180 white",
                'path "M0 0Q50 -30 20 -86L62 -64Q70 -10 0 0Z" pink spin=4',
                'path "M0 0Q56 14 75 -47L89 -1Q56 42 0 0Z" teal+ spin=4; circle 36 yellow',
            ),
            stack(
                "circle 210 earth; burst 0,0 190 n=9 inner=.86 r=18 rose; circle 70 earth; circle 44 ink",
                "line 0,-66 14,-56 white w=10 spin=5; line 34,-44 44,-54 blue w=10 spin=5",
            ),
        ],
    }


def kosmo():
    """A frog's space racer: rocket, shark, robot and flying saucer."""
    car = Chassis(wheel=200, axle=300, top=-330, bottom=-110, driver="frog")
    cone = "M150 -330H300Q500 -330 610 -220Q500 -110 300 -110H150Z"
    dome = "M-214 -326Q-214 -526 0 -526Q214 -526 214 -326Z"
    bubble = "M-196 -346Q-186 -508 0 -508Q186 -508 196 -346Z"
    bolts = "circle -480,-304 16 cream repeat=17,60"
    lamps = "circle -500,-262 34 yellow+ repeat=11,100"

    def flame(x, y, scale=1):
        outer = 'path "M0 -56Q-90 -70 -170 0Q-90 70 0 56Z" orange; path "M0 -32Q-56 -40 -104 0Q-56 40 0 32Z" yellow'
        return group(outer, at=f"{x},{y} scale={scale}")

    return car, {
        "Front": [
            stack(
                car.panel(cone, "snow", "rect 0,-290 1400x24 red; circle 660,-220 340 red"),
                eye(430, -256, 76),
                'path "M504 -196Q530 -176 560 -196" white w=10',
            ),
            stack(
                car.panel(
                    "M150 -330H320Q540 -330 620 -250Q560 -110 380 -110H150Z",
                    "blue",
                    "oval 520,-130 300x170 mist",
                    'path "M196 -300q-14 24 0 48" blue-- w=10 repeat=3,28',
                    'path "M450 -226Q520 -206 610 -222L570 -160Q480 -150 450 -226Z" ink',
                    "poly 472,-222 504,-214 486,-188 r=3 white repeat=4,32",
                ),
                eye(450, -274, 68),
            ),
            stack(
                cut("M490 -310L680 -220L490 -130Z", "silver", "line 510,-120 550,-320 stone w=18 repeat=4,44"),
                car.panel("M150 -330H470Q500 -330 500 -300V-140Q500 -110 470 -110H150Z", "orange", bolts),
                "rect 496,-220 30x200 r=14 slate; rect 424,-262 96x54 r=24 ink; rect 408,-262 18x32 r=9 teal+ repeat=2,34",
            ),
            stack(
                "line 380,-300 400,-390 lime w=20; line 440,-290 490,-360 lime w=20",
                eye(402, -404, 70),
                eye(498, -372, 62),
                car.panel("M150 -330Q600 -320 600 -220Q600 -120 150 -110Z", "purple", lamps),
                'path "M480 -206Q516 -176 556 -206" white w=11',
            ),
        ],
        "Side": [
            stack(
                flame(-510, -220),
                "poly -290,-320 -450,-460 -540,-460 -460,-290 r=18 red; poly -470,-270 -526,-294 -526,-146 -470,-170 r=8 slate",
                car.panel("M-150 -330H-320Q-420 -330 -484 -290V-150Q-420 -110 -320 -110H-150Z", "snow", "rect 0,-290 1400x24 red"),
            ),
            stack(
                'path "M-500 -250Q-540 -380 -650 -420Q-630 -300 -596 -240Q-620 -190 -630 -120Q-540 -140 -500 -210Z" blue-',
                car.panel("M-150 -330Q-400 -330 -540 -256V-206Q-420 -110 -300 -110H-150Z", "blue", "oval -400,-110 400x130 mist"),
            ),
            stack(
                "line -490,-230 -580,-230 gold w=28; circle -600,-276 -600,-184 76 none stroke=gold w=26",
                "gear -350,-340 150; gear -450,-340 90 rot=20",
                car.panel("M-150 -330H-470Q-500 -330 -500 -300V-140Q-500 -110 -470 -110H-150Z", "orange", bolts),
            ),
            stack(
                flame(-480, -384, 0.7),
                "rect -370,-330 60x60 slate; poly -470,-460 -390,-384 -470,-320 r=10 pink; oval -360,-384 250x104 lime",
                "rect -474,-384 26x76 r=10 slate; circle -330,-384 52 white; circle -330,-384 34 sky",
                car.panel("M-150 -330Q-590 -320 -590 -220Q-590 -120 -150 -110Z", "purple", lamps),
            ),
        ],
        "Door": [
            car.door("snow", "rocket @ 112", "rect 0,-290 1400x24 red"),
            car.door("blue", "anchor @ 112"),
            car.door("orange", "robot @ 104"),
            car.door("purple", "alien @ 108"),
        ],
        "Roof": [
            stack(car.cabin(dome, bubble, "white"), "rect 0,-336 450x30 r=15 red"),
            car.cabin(
                "M-330 -326Q-190 -526 0 -526Q170 -526 260 -326Z",
                "M-150 -340Q-160 -494 0 -494Q150 -494 214 -340Z",
                "blue",
                "circle -210,-372 44 mist",
            ),
            car.cabin(
                "M-200 -326V-496Q-200 -526 -170 -526H170Q200 -526 200 -496V-326Z",
                "M-160 -340V-466Q-160 -486 -140 -486H140Q160 -486 160 -466V-340Z",
                "orange",
                "circle -150,-506 16 cream repeat=6,60",
            ),
            stack(
                car.cabin(dome, bubble, "lime", glass="lilac+"),
                "rect 0,-336 500x34 r=17 purple-; circle -200,-336 20 yellow+ repeat=6,80",
            ),
        ],
        "Body5": [
            "satellite-antenna 0,-588 144",
            'path "M-100 -516Q-60 -570 -90 -650Q50 -630 90 -516Z" blue-; path "M-40 -610Q20 -590 44 -546" blue+ w=12',
            stack(
                "line 0,-530 0,-610 slate w=16; oval 70,-614 130x38 red mirror; circle 0,-614 36 yellow",
                'path "M-60 -516A60 50 0 0 1 60 -516Z" teal',
            ),
            "line 0,-524 0,-570 silver w=14; rect 0,-526 70x22 r=11 silver; ringed-planet 0,-598 130 rot=24",
        ],
        "Wheels": [
            car.tyre("circle 140 white; circle 116 red; burst 0,0 96 r=5 white"),
            'circle 200 red; path "M-36 -93A100 100 0 0 1 36 -93L0 0Z" white spin=4; circle 104 navy; circle 60 sky',
            car.tyre("circle 140 orange; gear 0,0 112", tread=10, colour="slate"),
            car.tyre("circle 156 lime; circle 132 night; crescent-moon -4,4 88; sparkle 24,-24 34", colour="purple--"),
        ],
    }


CARS = {"brolf": brolf(), "wimsa": wimsa(), "kosmo": kosmo()}
