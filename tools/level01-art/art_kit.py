"""The drawing kit of level 1's art: palette, SVG writing, plates, panels and placements. The
palette is the shell's, with the tower's stone, wood, leaf and flame added."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shell-art"))
from level_kit import (BRASS, BRASS2, INK, NIGHT, NIGHT2, PARCH, TEAL, WHITE,  # noqa: E402,F401
                       circle, grad, hit, line, pic, plate_round, rect, star_path,
                       wav as kit_wav, write_svg)

STONE, STONE2, STONE3 = "#6B7487", "#4A5266", "#343B4D"
WOOD, WOOD2 = "#8A5A32", "#5E3B20"
LEAF, LEAF2 = "#5C9A4E", "#3B6B36"
FLAME, FLAME2 = "#F2B33D", "#D9572E"
SAND = "#C9A56A"
WATER = "#5BB8D6"
BONE = "#E6DCC3"

# The colours of the knock panels and the counters, used where their clues are drawn.
MARK_COLOURS = [FLAME2, TEAL, BRASS, LEAF]


class Art:
    def __init__(self, out):
        self.out = out
        self.pictures = {}
        self.bodies = {}
        os.makedirs(os.path.join(out, "pictures"), exist_ok=True)
        os.makedirs(os.path.join(out, "sounds"), exist_ok=True)

    def svg(self, name, w, h, body, defs=""):
        self.pictures[name] = (w, h)
        self.bodies[name] = (w, h, body, defs)
        write_svg(os.path.join(self.out, "pictures"), name, w, h, body, defs)
        return name

    def scaled(self, name, source, scale, extra=""):
        """A smaller copy of a picture already drawn (the hotspot of a close-up)."""
        w, h, body, defs = self.bodies[source]
        return self.svg(name, int(w * scale) + 2, int(h * scale) + 2,
                        f'<g transform="translate(1,1) scale({scale})">{body}</g>{extra}', defs)

    def wav(self, name, notes, length=0.12, noise=False):
        kit_wav(os.path.join(self.out, "sounds"), name, notes, length, 0.6 if noise else 0.0, seed=12345)


def path(d, fill, stroke=INK, sw=3, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s} {extra}/>'


def shadow(x, y, w, h, rx=8):
    return f'<rect x="{x + 3}" y="{y + 5}" width="{w}" height="{h}" rx="{rx}" fill="{INK}" opacity="0.45"/>'


def panel(w, h, fill=PARCH):
    studs = "".join(circle(x, y, 5, BRASS, sw=2)
                    for x, y in ((12, 12), (w - 12, 12), (12, h - 12), (w - 12, h - 12)))
    return (f'<rect x="4" y="8" width="{w - 8}" height="{h - 10}" rx="14" fill="{INK}" opacity="0.5"/>'
            + rect(3, 3, w - 6, h - 10, BRASS, 14)
            + rect(13, 13, w - 26, h - 30, fill, 8, sw=2) + studs)


def stones(w, h, y0=0, step=40, fill=STONE2, colour=STONE3):
    """A wall of stone courses, offset by half a block on every other course."""
    out = [f'<rect x="0" y="{y0}" width="{w}" height="{h}" fill="{fill}"/>']
    row = 0
    for y in range(y0, y0 + h, step):
        off = (step if row % 2 else 0)
        out.append(f'<path d="M0,{y} L{w},{y}" stroke="{colour}" stroke-width="3"/>')
        for x in range(-off, w, step * 2):
            out.append(f'<path d="M{x},{y} L{x},{y + step}" stroke="{colour}" stroke-width="3"/>')
        row += 1
    return "".join(out)


def flame(cx, cy, s=1.0):
    return (path(f"M{cx},{cy - 26 * s} C{cx + 14 * s},{cy - 8 * s} {cx + 12 * s},{cy + 6 * s} {cx},{cy + 8 * s} "
                 f"C{cx - 12 * s},{cy + 6 * s} {cx - 14 * s},{cy - 8 * s} {cx},{cy - 26 * s} Z", FLAME2, sw=2)
            + path(f"M{cx},{cy - 14 * s} C{cx + 7 * s},{cy - 4 * s} {cx + 6 * s},{cy + 4 * s} {cx},{cy + 5 * s} "
                   f"C{cx - 6 * s},{cy + 4 * s} {cx - 7 * s},{cy - 4 * s} {cx},{cy - 14 * s} Z", FLAME, None))


def pips(cx, cy, count, r=4, colour=INK, spacing=11):
    """count dots in rows of three, centred on (cx, cy)."""
    rows = (count + 2) // 3
    out = []
    for i in range(count):
        row, col = divmod(i, 3)
        in_row = min(3, count - row * 3)
        x = cx + (col - (in_row - 1) / 2) * spacing
        y = cy + (row - (rows - 1) / 2) * spacing
        out.append(circle(x, y, r, colour, None))
    return "".join(out)


# ---- Placements.
def sym(name, symbol, x=0, y=0, frames=None, **extra):
    p = {"symbol": symbol, "x": x, "y": y}
    if name:
        p["name"] = name
    if frames is not None:
        p["frames"] = frames
    p.update(extra)
    return p


def text(name, x, y, w, h, frames=None, size=20, color=WHITE, align="center", bold=False, value=""):
    t = {"name": name, "x": x, "y": y,
         "text": {"text": value, "size": size, "color": color, "align": align, "bold": bold,
                  "width": w, "height": h}}
    if frames is not None:
        t["frames"] = frames
    return t

