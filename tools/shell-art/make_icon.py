"""The game's icon for the desktop's menus: the lit door of the title under the night sky, on a
round-cornered night plate with a brass rim, drawn from the shell's palette.

Run it from anywhere; it writes app/desktop/quorvel-escape.svg. Never edit that file by hand.
"""
import os

from make_pictures import (BRASS, BRASS_DARK, INK, NIGHT, NIGHT_LIGHT, PARCHMENT, TEXT,
                           arched_door, keyhole, rgrad, stars, svg, vgrad)

SIZE = 256


def icon():
    s = SIZE
    body = (
        # The plate: shadow, night body, brass rim, inner rim line.
        f'<rect x="10" y="16" width="{s - 20}" height="{s - 20}" rx="44" fill="{INK}" '
        f'fill-opacity="0.5"/>'
        f'<rect x="10" y="8" width="{s - 20}" height="{s - 20}" rx="44" fill="url(#sky)" '
        f'stroke="{INK}" stroke-width="6"/>'
        f'<rect x="20" y="18" width="{s - 40}" height="{s - 40}" rx="36" fill="none" '
        f'stroke="{BRASS}" stroke-width="5"/>'
        + f'<g transform="translate(30,24)">{stars(11, 22, s - 60, s, 110)}</g>'
        # The moon and its glow.
        + f'<circle cx="182" cy="66" r="40" fill="url(#moonglow)"/>'
          f'<circle cx="182" cy="66" r="20" fill="{PARCHMENT}"/>'
          f'<circle cx="176" cy="61" r="4" fill="{BRASS}" fill-opacity="0.3"/>'
        # The hill the door stands in, and the door's warm light on it.
        + f'<path d="M22,196 Q80,168 128,186 Q180,166 234,192 L234,214 Q234,238 210,238 '
          f'L46,238 Q22,238 22,214 Z" fill="{NIGHT_LIGHT}"/>'
          f'<circle cx="128" cy="170" r="84" fill="url(#doorglow)"/>'
        + arched_door(86, 92, 84, 128, BRASS, knob=False, light=True, frame=BRASS_DARK)
        + keyhole(128, 152, 9, INK)
        + f'<path d="M96,220 L160,220 L176,238 L80,238 Z" fill="{BRASS_DARK}" '
          f'fill-opacity="0.45"/>'
        # A sheen on the upper half of the plate, as on the shell's plates.
        + f'<rect x="24" y="22" width="{s - 48}" height="{(s - 48) / 2}" rx="32" fill="{TEXT}" '
          f'fill-opacity="0.06"/>')
    defs = (vgrad("sky", INK, NIGHT) + rgrad("moonglow", PARCHMENT, PARCHMENT, 0.4, 0)
            + rgrad("doorglow", BRASS, BRASS, 0.5, 0) + vgrad("doorlight", TEXT, BRASS, 0.55, 0))
    return svg(s, s, body, defs)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "..", "app", "desktop", "quorvel-escape.svg")
    with open(out, "w") as f:
        f.write(icon())


if __name__ == "__main__":
    main()
