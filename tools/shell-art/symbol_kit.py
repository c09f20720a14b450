"""The building blocks of the shell's symbols: placements, text styles, captions and buttons.

Shared by make_library.py and make_panels.py so every clip is written the same way.
"""
from captions import LANGUAGES
from make_pictures import TEXT


def text(value, size_, width, height, color=TEXT, align="center", bold=True, wrap=False):
    t = {"text": value, "size": size_, "color": color, "align": align, "width": width,
         "height": height}
    if bold:
        t["bold"] = True
    if wrap:
        t["wrap"] = True
    return t


def style(size_, width, height, color=TEXT, align="center", wrap=False):
    t = text("", size_, width, height, color, align, True, wrap)
    del t["text"]
    return t


def place(kind, value, frames=None, name=None, x=0, y=0, **more):
    p = {}
    if name:
        p["name"] = name
    p[kind] = value
    if frames is not None:
        p["frames"] = frames
    if x:
        p["x"] = x
    if y:
        p["y"] = y
    p.update(more)
    return p


def caption_symbol(row, x, y, text_style, children=(), **more):
    """A caption: one frame per language, labelled with its name, resting where it is sent."""
    s = {"caption": {"table": "captions", "row": row, "x": x, "y": y, "text": text_style},
         "stops": list(range(1, len(LANGUAGES) + 1))}
    if children:
        s["children"] = list(children)
    s.update(more)
    return s


def button_symbol(layers, centre, static=()):
    """A plain button: frames up, over (a little larger) and down (smaller, pressed in).

    layers are placements that follow the state; static ones (hit areas) stay put.
    """
    cx, cy = centre
    children = list(static)
    for frame, grow, sink in ((1, 1.0, 0), (2, 1.05, 0), (3, 0.95, 2)):
        for layer in layers:
            p = dict(layer)
            p["frames"] = frame
            if grow != 1.0:
                p["x"] = round(cx + grow * (layer.get("x", 0) - cx), 2)
                p["y"] = round(cy + grow * (layer.get("y", 0) - cy) + sink, 2)
                p["scale"] = round(layer.get("scale", 1) * grow, 4)
            children.append(p)
    return {"frames": 3, "button": True, "labels": {"up": 1, "over": 2, "down": 3},
            "children": children}


def round_button(plate, icon, scale=1.0):
    return button_symbol([place("picture", plate, scale=scale),
                          place("picture", icon, scale=scale)], (26 * scale, 26 * scale))
