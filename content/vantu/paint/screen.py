"""The paint screen. Its swatches and its brush colours come from the one list below."""

import re

COLOURS = """
    #ffffff #f8ecd0 #f7e5c3 #fecacd #ffa1b7 #e203ab #c834b1 #e08488 #ff656c #fa1106 #c10b02 #9f0336
    #840425 #f4550f #c04400 #fff5b0 #fef897 #fff553 #f5db00 #e79e03 #fdc02e #fc9b11 #fec392 #ff9769
    #ff7709 #d3fdb4 #cfee85 #5ff59f #abbc82 #31b204 #134003 #3e4440 #608055 #4dd292 #4bedcd #b0d8f7
    #9ff6f5 #26a4ec #0059c7 #100a91 #01295a #606596 #878dca #b0b4d9 #d9caf5 #c0a2f5 #7e38cc #53017d
    #eaedef #d9d7da #989898 #4e4e4e #e0ca94 #cc930b #aa6939 #9d7d75 #ac3f03 #792a0e #59392d #000000
""".split()

FOLDER = "Vantu/Paint View"
PITCH = 1.5          # From one element of a carousel to the next.
ELEMENT_SCALE = 0.84
START = -3.405421    # Where a carousel's elements rest.
WINDOW = 6.81        # How much of the row shows.


def carousel(name, pictures):
    """Its elements are called name$1 and up, and each shows a (picture, tint)."""
    end = START - max(len(pictures) * PITCH * ELEMENT_SCALE - WINDOW, 0)
    text = f"""
  - use: {FOLDER}/Carousel
    name: {name}_Scroll
    with: {{end: {end:.3f}}}
    VantuScrollView: {{EventDelegate: "..#2", UICamera: camera}}
    change:
      MainParent/AllElements:
        children:"""
    for i, (picture, tint) in enumerate(pictures):
        text += f"""
          - use: VantuData/Button
            name: {name}${i + 1}
            at: [{(i + 0.5) * PITCH}, 0]
            with: {{picture: {FOLDER}/{picture}}}
            ButtonX: {{CallFunctionByIndex: true, scrollViewAssigned: {name}_Scroll}}
            change: {{_AnimationChild: {{SpriteRenderer: {{color: "{tint}"}}}}}}"""
    return text


def numbered(stem, count, tint="#ffffff"):
    return [(f"{stem}_{i + 1}", tint) for i in range(count)]


template = read("_screen.yaml").decode().replace("COLOURS", str(COLOURS))
template = re.sub(r"\$([a-z]+)", lambda name: f'"{colour(name[1])}"', template)
swatches = [("eraser", "#ffffff"), ("rainbow_swatch", "#ffffff")] + [("swatch", code) for code in COLOURS]
write("VantuPaintView.yaml",
      template
      + carousel("BrushColor", swatches)
      + carousel("BrushShape", numbered("shape", 8, colour("navy")))
      + carousel("ClipArt_1", numbered("animal", 10))
      + carousel("ClipArt_2", numbered("thing", 10)) + "\n")
