"""The art of each area of the game; tools/build_art.py puts it together."""
