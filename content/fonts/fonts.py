for name, face in {"andika": "Regular", "andika_bold": "Bold"}.items():
    write(f"{name}.ttf", read(f"/usr/share/fonts/truetype/andika/Andika-{face}.ttf"))
