#!/usr/bin/env python3
"""Writes level 1's art into assets/level01/: library.json, the SVG pictures and the WAV sounds.
Change these files (art_kit.py, art_items.py, art_widgets.py, art_screens.py) and run it again;
never edit the output by hand.

    python3 tools/level01-art/make_library.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from art_kit import Art  # noqa: E402
from art_items import item_pictures  # noqa: E402
from art_widgets import widget_pictures  # noqa: E402
from art_screens import screen_pictures, control_pictures, hint_pictures, sounds  # noqa: E402
from art_symbols import symbols, LANGUAGES, CAPTIONS  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "assets", "level01")


def main():
    art = Art(os.path.normpath(OUT))
    item_pictures(art)
    widget_pictures(art)
    screen_pictures(art)
    control_pictures(art)
    hint_pictures(art)
    names = sounds(art)
    lib = {
        "pictures": {n: {"file": f"pictures/{n}.svg", "width": w, "height": h}
                     for n, (w, h) in sorted(art.pictures.items())},
        "sounds": {n: f"sounds/{n}.wav" for n in names},
        "tables": {"captions": {"columns": LANGUAGES, "rows": CAPTIONS}},
        "symbols": symbols(),
    }
    with open(os.path.join(art.out, "library.json"), "w", encoding="utf-8") as f:
        json.dump(lib, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", art.out, len(art.pictures), "pictures")


if __name__ == "__main__":
    main()
