"""The sorter's templates: a block and a hole of each kind, paired by their tag."""

for kind in "round square triangle star heart hexagon diamond flower cross".split():
    def common(part):
        return f"""tag: {kind}
SpriteRenderer: {{}}
ToddlerApp.Spriteloader: {{TextureAsset: games/puzzle/toddler/{part}_{kind}, PixeltoPlinths: 74}}
"""

    write(f"kinds/hole_{kind}.yaml", common("hole") + "DetectionScript: {}\n")
    write(f"kinds/block_{kind}.yaml", common("block") + """ShapeMoverScript: {}
BoxCollider: {size: [6.4, 6.4, .1]}
AudioSource: {clip: sounds/right}
ParticleSystem: {sprite: particles/star, loop: false, playOnWake: false, burst: 14, radius: 1.5, speed: [4, 10], drag: 2,
                 size: [.7, 1.4], spin: [-200, 200], order: 2}
""")
