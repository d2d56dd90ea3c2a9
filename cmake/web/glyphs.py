#!/usr/bin/env python3
"""Prints every character the game can draw, for cutting the page's fonts down to them: the
printable ASCII range, and every character in the designer data (the language files, the
settings with their number separators and level names, the themes) and in the sources (the
texts the game writes itself, such as "12×12").

    glyphs.py ROOT OUTPUT"""
import pathlib
import sys
import unicodedata


def main():
    root, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for folder in ("assets", "src"):
        for path in sorted((root / folder).rglob("*")):
            if not path.is_file():
                continue
            try:
                chars |= set(path.read_text(encoding="utf-8"))
            except UnicodeDecodeError:
                sys.exit(f"glyphs.py: {path} is not UTF-8 text")
    # Spaces count (the no-break ones separate digit groups); control characters draw nothing.
    text = "".join(sorted(c for c in chars if c.isprintable() or unicodedata.category(c) == "Zs"))
    output.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
