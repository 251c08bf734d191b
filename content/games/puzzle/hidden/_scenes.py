"""The four scenes, each three pictures of 1366 x 768 side by side. y points down; the ground begins near y = 100.
The star bar and the buttons at the top of the view sweep the sky above y = -160 as the view turns: a sun stands low.

Each hidden one is (picture, character, x, y, size, cover): the cover is drawn after it, so that it hides a part."""

SCENES = {
    "farm": {
        "pictures": [
            """sky; sunshine -600,-75 190; cloud 150,-270 220; cloud_long 480,-180 240 a=.8
               land -700,40 -300,10 100,50 700,20 grass+; land -700,140 -200,120 300,150 700,130 grass
               barn -240,-20 420 red+; fence 140,120 420,120 260; tree 520,0 330; flower -560,300 -420,330 80
               bush 600,300 200; daisy -300,320 -20,340 180,330 40; tuft 80,260 -620,250 60""",
            """sky; cloud -400,-250 200; cloud 380,-280 170; birds 40,-220 90
               land -700,30 -200,60 300,20 700,50 grass+; land -700,150 -200,130 300,160 700,140 grass
               apple_tree -380,-10 380; tractor 250,150 240; bush -80,250 180; sunflower 560,200 600,210 120
               fence -620,200 -420,200 220; flower 120,330 300,320 80; tuft -240,330 420,300 60""",
            """sky; sunshine 420,-75 190; cloud_long -200,-230 260
               land -700,20 -300,50 100,20 700,40 grass+; land -700,140 -200,160 300,130 700,150 grass
               cottage -330,30 300; poplar 100,-10 300; fence -650,160 -420,160 240; bush 480,220 200; pond 300,290 260
               flower -100,320 60,330 90; bush 620,150 160; daisy -600,320 -200,300 40""",
        ],
        "hidden": [
            (0, "cat", -120, 150, 120, "bush -90,210 170"),
            (0, "pig", 300, 200, 150, "fence 300,220 210"),
            (0, "rooster", -400, 170, 120, "bush -440,220 160"),
            (1, "rabbit", -30, 220, 110, "bush -60,270 170"),
            (1, "duck", 560, 240, 110, "sunflower 600,250 130"),
            (1, "mouse", -560, 250, 90, "flower -520,290 110"),
            (2, "dog", -470, 200, 130, "fence -500,220 230"),
            (2, "baby-chick", 420, 240, 90, "bush 460,260 170"),
        ],
        "frame": "grass",
        "portrait": "sand",
    },
    "forest": {
        "pictures": [
            """rect mint+>cream>mint; fir -560,-20 -180,0 200,-30 560,-10 360 pine
               land -700,100 -300,130 100,110 700,120 grass; land -700,220 -250,200 300,230 700,210 grass-
               tree -330,20 380; toadstool 120,250 90; toadstool 160,270 60
               bush 600,300 220; bush -560,290 200; flower 300,330 -150,330 80; tuft -420,250 0,300 60""",
            """rect mint+>cream>mint; fir -500,-10 -100,-30 300,0 620,-20 340 leaf
               land -700,110 -200,100 300,130 700,100 grass; land -700,230 -200,210 300,240 700,220 grass-
               tree 150,10 400; bush -420,220 220; boulder 460,260 180 stone
               toadstool -150,300 80; flower 300,320 -620,320 80; tuft 0,290 620,300 60""",
            """rect mint+>cream>mint; fir -600,-30 -250,0 150,-10 520,-30 360 pine
               land -700,120 -300,100 100,130 700,110 grass; land -700,220 -300,240 100,210 700,230 grass-
               apple_tree -100,0 360; bush 380,230 220; pond -450,290 280
               toadstool 150,290 90; bush -200,260 180; flower 580,320 60,330 80; tuft -620,220 60""",
        ],
        "hidden": [
            (0, "owl", -330, -70, 100, "circle -300,-40 140 leaf"),
            (0, "fox", 380, 200, 130, "bush 410,250 180"),
            (0, "hedgehog", -40, 260, 90, "toadstool -10,280 90"),
            (1, "bear", -420, 170, 140, "bush -400,240 190"),
            (1, "chipmunk", 150, 210, 90, "boulder 180,260 120 stone"),
            (1, "snail", 470, 270, 80, "tuft 500,290 90"),
            (2, "deer", 380, 160, 140, "bush 350,240 200"),
            (2, "frog", -450, 270, 90, "tuft -420,300 110"),
        ],
        "frame": "pine",
        "portrait": "mint",
    },
    "seaside": {
        "pictures": [
            """sky; sunshine 380,-75 190; cloud -300,-270 210; rect 0,120 1366x300 sea+>sea>teal++
               land -700,130 -300,160 100,140 700,170 sand; sailboat -120,40 120; palm -520,60 380
               spiral-shell -150,300 50; boulder 560,320 150 sand-; burst 0,340 50 inner=.45 r=6 orange+""",
            """sky; cloud 300,-270 200; birds -250,-220 90; rect 0,120 1366x300 sea+>sea>teal++
               land -700,170 -300,140 100,170 700,150 sand; parasol 100,150 260 red+; boulder -420,300 200 silver
               spiral-shell 320,320 50; boulder 560,300 130 sand-; sailboat -100,50 100""",
            """sky; sunshine -560,-75 190; cloud_long 200,-230 260; rect 0,120 1366x300 sea+>sea>teal++
               lighthouse 470,-60 200; land -700,150 -300,170 100,140 700,160 sand; palm -260,80 360 flip
               boulder 250,310 150 sand-; spiral-shell 600,320 50; burst -600,330 50 inner=.45 r=6 pink+""",
        ],
        "hidden": [
            (0, "crab", 300, 270, 100, "spiral-shell 330,300 90"),
            (0, "tropical-fish", 200, 60, 100, "waves 220,90 160"),
            (0, "turtle", -400, 280, 110, "boulder -380,320 130 sand-"),
            (1, "seal", -420, 230, 130, "boulder -420,300 190 silver"),
            (1, "octopus", 480, 80, 110, "waves 500,110 180"),
            (1, "penguin", 100, 250, 110, "parasol 130,230 160 red+"),
            (2, "dolphin", 20, 50, 120, "waves 50,80 200"),
            (2, "lobster", -480, 280, 100, "boulder -450,320 140 sand-"),
        ],
        "frame": "sea",
        "portrait": "sky+",
    },
    "town": {
        "pictures": [
            """sky; sunshine 170,-75 190; cloud -300,-270 210
               townhouse -420,-30 360 pink+; townhouse -80,-10 320 sky+; land -700,130 -200,120 300,140 700,120 grass+
               road 0,290 1366x150; tree 420,20 320
               bush -250,180 160; flower 80,180 100,190 70""",
            """sky; cloud 200,-270 220; birds -300,-230 80
               townhouse 300,-20 380 yellow+; cottage -330,40 300; land -700,130 -200,140 300,120 700,130 grass+
               road 0,290 1366x150; bush -40,180 200
               potted-plant 120,170 90; bush 560,200 150; flower 380,190 70""",
            """sky; sunshine -590,-75 190; cloud_long 250,-230 250
               townhouse -200,-30 360 lilac; townhouse 200,-10 320 orange+; land -700,130 -200,120 300,140 700,130 grass+
               road 0,290 1366x150; poplar 560,0 320; bus -480,230 260
               bush 300,190 170; potted-plant -130,175 90; flower 440,190 70""",
        ],
        "hidden": [
            (0, "raccoon", 250, 170, 110, "bush 280,220 160"),
            (0, "parrot", 420, -90, 90, "circle 450,-60 130 leaf"),
            (0, "hamster", -560, 190, 80, "potted-plant -530,210 110"),
            (1, "otter", -40, 130, 110, "bush -20,190 170"),
            (1, "butterfly", 520, 120, 80, "flower 540,170 110"),
            (1, "badger", -560, 200, 110, "bush -540,250 160"),
            (2, "honeybee", 560, -70, 70, "circle 580,-40 110 leaf"),
            (2, "beaver", 40, 190, 110, "bush 60,240 170"),
        ],
        "frame": "road",
        "portrait": "cream",
    },
}

ORDER = ["farm", "forest", "seaside", "town"]  # Scenes 1, 2, 4 and 5.
