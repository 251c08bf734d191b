"""Draws the bugs with their flapping wings, and the four meadows, of the bug game."""

FLAPS = (1, 0.62, 0.25)  # The wings' width in each frame.

BUGS = {
    # Body, and wings given their width share w.
    "butterfly": (
        "oval 0,4 18x76 ink; circle 0,-38 14 ink; line -4,-46 -22,-70 ink w=4; line 4,-46 22,-70 ink w=4",
        lambda w: f"oval {-6 - 36 * w:.0f},-16 {72 * w:.0f}x66 orange; oval {6 + 36 * w:.0f},-16 {72 * w:.0f}x66 orange;"
        f" oval {-6 - 28 * w:.0f},28 {56 * w:.0f}x46 yellow; oval {6 + 28 * w:.0f},28 {56 * w:.0f}x46 yellow;"
        f" circle {-6 - 40 * w:.0f},-20 {6 + 30 * w:.0f},-20 {max(4, 12 * w):.0f} white",
    ),
    "ladybug": (
        "circle 0,-36 36 ink; circle 0,6 84 red; line 0,-34 0,46 ink w=4; circle -20,-8 18,-6 -16,24 20,26 16 ink; line -8,-50 -18,-66 ink w=4; line 8,-50 18,-66 ink w=4",
        lambda w: f"oval {-14 - 32 * w:.0f},-14 {64 * w:.0f}x44 mist/80; oval {14 + 32 * w:.0f},-14 {64 * w:.0f}x44 mist/80",
    ),
    "bee": (
        "oval 0,10 56x76 yellow; rect 0,0 56x12 ink; rect 0,24 52x12 ink; circle 0,-32 18 ink; poly -6,46 6,46 0,60 ink",
        lambda w: f"oval {-12 - 30 * w:.0f},-18 {60 * w:.0f}x40 sky+/85; oval {12 + 30 * w:.0f},-18 {60 * w:.0f}x40 sky+/85",
    ),
}

lines = ["@atlas /games/arcade/bugs/Game2 160 lazy"]
for name, (body, wings) in BUGS.items():
    lines.append(f"bug_{name}: {body}; oval 0,64 60x10 ink/0")
    for frame, share in enumerate(FLAPS, start=1):
        lines.append(f"wings_{name}_{frame}: {wings(share)}")
    lines.append(f"@anim wings_{name}.flap .06 pingpong: " + " ".join(f"wings_{name}_{i}" for i in range(1, 4)))
lines += [
    "jar_glow 150: circle 70 yellow/25; circle 52 yellow/35; set:jar 0,4 96; circle -14,12 12,-2 4,24 7 yellow+",
    "net_pole 40x300: rect 0,20 16x270 r=8 bark; rect 0,120 22x70 r=11 red",
    "net_head 180: oval 0,0 150x120 white/45; oval 0,0 150x120 none stroke=white w=10;"
    " line -40,-52 -40,52 white/70 w=4; line 0,-60 0,60 white/70 w=4; line 40,-52 40,52 white/70 w=4;"
    " line -70,-20 70,-20 white/70 w=4; line -70,20 70,20 white/70 w=4",
    "meter_frame 90x480: rect r=45 white; rect 70x460 r=35 ink/15",
    "meter_jar 90: circle 44 white; set:jar 0,2 66",
    "score_bug 80: set:butterfly 70",
]
art("\n".join(lines) + "\n")

MEADOWS = [
    "land -700,-60 -300,-110 100,-70 700,-120 mint; tree -520,-110 240; apple_tree 480,-130 220; poplar -260,-90 150\n"
    "  land -700,0 0,-20 700,10 grass+; land -700,90 0,70 700,100 grass\n"
    "  flower -560,190 -420,260 -180,200 120,260 380,190 560,250 90; tulip -300,300 200,320 520,320 70; daisy -80,320 340,300 40",
    "land -700,-80 -200,-60 300,-100 700,-70 leaf+; fir -600,-110 -450,-100 520,-120 200; oval 180,120 520x120 sea\n"
    "  land -700,20 -300,10 0,40 700,0 grass+; oval 180,124 500x100 sea; ripple 100,120 260,140 60\n"
    "  sunflower -520,230 -420,260 120; sunflower 560,250 110; tuft -200,300 40,330 300,320 40 leaf",
    "land -700,-60 0,-100 700,-60 lilac+; bush -560,-60 -200,-70 300,-80 580,-60 200\n"
    "  land -700,30 0,10 700,30 grass+; land -700,120 0,100 700,130 grass\n"
    "  cherry-blossom -520,200 -260,280 60,220 330,290 560,210 70; flower -400,320 -100,330 200,330 480,320 80 lilac",
    "land -700,-90 -350,-50 0,-110 350,-60 700,-100 grass; barn 420,-120 190; fence -400,-20 -140,-20 220\n"
    "  land -700,40 0,20 700,40 grass+; land -700,140 0,120 700,150 leaf+\n"
    "  tulip -560,260 -300,320 -60,260 220,320 480,270 80; daisy -420,200 60,210 360,220 44",
]
art(
    "@pictures 1366x768 density=1 clip\n"
    + "".join(f"meadow{i}:\n  {picture}\n" for i, picture in enumerate(MEADOWS, start=1))
    + "@pictures\n"
    "bug_sky 1366x768 density=1 jpg repeat: rect sky>mist; cloud -440,-300 190; cloud 380,-280 220; cloud_long -40,-230 230 a=.9\n"
    "/icons/bugs 240: rect sky; land -120,40 0,20 120,40 grass; set:tulip -70,70 60; set:butterfly 30,-30 110;"
    " net_head -50,-40 80; keep icon_window; icon_frame orange\n"
)
