"""Turns the text sources under content/ into the app's resources. The manual is docs/content.md."""
