"""Scenes that are other names for a hub."""

write("IndaiScene.yaml", read("BoardGameScene.yaml").decode())
