"""The shell's pictures: every SVG in pictures/ is drawn here from one palette.

Run make_library.py (it imports this file); never edit the SVG files by hand.
"""
import math
import random

# The palette. Every fill and stroke is one of these, sometimes under a white or ink veil.
NIGHT = "#141B2D"  # deep night blue: backgrounds
NIGHT_LIGHT = "#26344F"  # the same blue, one step lighter: panels on the night
BRASS = "#D9A441"  # warm brass: rims, titles, coins
BRASS_DARK = "#9E6B26"  # brass in shadow
PARCHMENT = "#EAD9B0"  # panels and plates
TEAL = "#2E9C9A"  # accent: positive buttons, the highlighted choice
TEXT = "#F4EFE3"  # off-white: words and icons on dark plates
INK = "#0B0F1A"  # outlines and shadows

OUTLINE = 3  # outline width of plates and panels


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def vgrad(gid, top, bottom, top_opacity=1, bottom_opacity=1):
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0" stop-color="{top}" stop-opacity="{top_opacity}"/>'
            f'<stop offset="1" stop-color="{bottom}" stop-opacity="{bottom_opacity}"/>'
            f'</linearGradient>')


def rgrad(gid, inner, outer, inner_opacity=1, outer_opacity=0):
    return (f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%">'
            f'<stop offset="0" stop-color="{inner}" stop-opacity="{inner_opacity}"/>'
            f'<stop offset="1" stop-color="{outer}" stop-opacity="{outer_opacity}"/>'
            f'</radialGradient>')


def plate(x, y, w, h, r, fill, rim, shadow=4):
    """A raised plate: drop shadow, outlined body, inner rim line and a top sheen."""
    return (f'<rect x="{x}" y="{y + shadow}" width="{w}" height="{h}" rx="{r}" fill="{INK}" '
            f'fill-opacity="0.5"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" '
            f'stroke="{INK}" stroke-width="{OUTLINE}"/>'
            f'<rect x="{x + 4}" y="{y + 4}" width="{w - 8}" height="{h - 8}" rx="{max(r - 4, 1)}" '
            f'fill="none" stroke="{rim}" stroke-width="2"/>'
            f'<rect x="{x + 6}" y="{y + 6}" width="{w - 12}" height="{(h - 12) / 2}" '
            f'rx="{max(r - 6, 1)}" fill="{TEXT}" fill-opacity="0.14"/>')


def round_plate(size, fill, rim):
    c = size / 2
    r = c - 4
    return svg(size, size + 4,
               f'<circle cx="{c}" cy="{c + 4}" r="{r}" fill="{INK}" fill-opacity="0.5"/>'
               f'<circle cx="{c}" cy="{c}" r="{r}" fill="{fill}" stroke="{INK}" '
               f'stroke-width="{OUTLINE}"/>'
               f'<circle cx="{c}" cy="{c}" r="{r - 4}" fill="none" stroke="{rim}" '
               f'stroke-width="2"/>'
               f'<ellipse cx="{c}" cy="{c - r / 2.6}" rx="{r * 0.62}" ry="{r * 0.36}" '
               f'fill="{TEXT}" fill-opacity="0.16"/>')


def stroke_icon(path, width=6):
    """An icon drawn as a line: ink underneath, off-white on top, so it reads on any plate."""
    return (f'<path d="{path}" fill="none" stroke="{INK}" stroke-width="{width + 4}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{path}" fill="none" stroke="{TEXT}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def filled_icon(path):
    return (f'<path d="{path}" fill="{TEXT}" stroke="{INK}" stroke-width="2.5" '
            f'stroke-linejoin="round"/>')


# --- icons, 52 x 52, centred on (26, 26) -------------------------------------------------

SPEAKER = "M12,21 L19,21 L27,13 L27,39 L19,31 L12,31 Z"

ICONS = {
    "icon_sound_on": filled_icon(SPEAKER) + stroke_icon("M32,20 Q36,26 32,32", 3.5)
    + stroke_icon("M36,15 Q44,26 36,37", 3.5),
    "icon_sound_off": filled_icon(SPEAKER) + stroke_icon("M33,20 L43,32 M43,20 L33,32", 4),
    "icon_help": stroke_icon("M19,19 Q19,12 26,12 Q33,12 33,19 Q33,24 26,27 L26,31", 5.5)
    + f'<circle cx="26" cy="39" r="4.5" fill="{TEXT}" stroke="{INK}" stroke-width="2"/>',
    "icon_plus": stroke_icon("M26,15 L26,37 M15,26 L37,26", 6),
    "icon_close": stroke_icon("M17,17 L35,35 M35,17 L17,35", 6),
    "icon_home": filled_icon("M26,11 L41,25 L37,25 L37,40 L29,40 L29,31 L23,31 L23,40 "
                             "L15,40 L15,25 L11,25 Z"),
    "icon_play": filled_icon("M19,13 L40,26 L19,39 Z"),
    "icon_exit": filled_icon("M13,11 L30,11 L30,41 L13,41 Z")
    + f'<circle cx="25" cy="27" r="2" fill="{INK}"/>'
    + stroke_icon("M30,26 L42,26 M37,20 L43,26 L37,32", 4.5),
    "icon_retry": stroke_icon("M37,33 A12,12 0 1 1 36,18", 5.5)
    + filled_icon("M30,12 L42,12 L41,24 Z"),
    "icon_arrow_left": stroke_icon("M30,14 L18,26 L30,38", 7),
    "icon_arrow_right": stroke_icon("M22,14 L34,26 L22,38", 7),
}


def coin(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy + 2}" r="{r}" fill="{INK}" fill-opacity="0.5"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{BRASS}" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.7}" fill="none" stroke="{BRASS_DARK}" '
            f'stroke-width="2"/>'
            f'<circle cx="{cx}" cy="{cy - r * 0.18}" r="{r * 0.2}" fill="{BRASS_DARK}"/>'
            f'<path d="M{cx - r * 0.12},{cy - r * 0.1} L{cx + r * 0.12},{cy - r * 0.1} '
            f'L{cx + r * 0.2},{cy + r * 0.4} L{cx - r * 0.2},{cy + r * 0.4} Z" fill="{BRASS_DARK}"/>')


def keyhole(cx, cy, s, color):
    return (f'<circle cx="{cx}" cy="{cy}" r="{s}" fill="{color}"/>'
            f'<path d="M{cx - s * 0.55},{cy + s * 0.4} L{cx + s * 0.55},{cy + s * 0.4} '
            f'L{cx + s},{cy + s * 2.6} L{cx - s},{cy + s * 2.6} Z" fill="{color}"/>')


def stars(seed, count, w, h, max_y):
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        x, y = rnd.uniform(0, w), rnd.uniform(0, max_y)
        r = rnd.choice([0.8, 1.1, 1.5, 2.0])
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{TEXT}" '
                   f'fill-opacity="{rnd.uniform(0.35, 0.9):.2f}"/>')
    return "".join(out)


def arched_door(x, y, w, h, fill, knob=True, light=False, frame=BRASS_DARK):
    """A door whose top is a half circle; (x, y) is the top-left of its bounding box."""
    r = w / 2
    body = (f'M{x},{y + h} L{x},{y + r} A{r},{r} 0 0 1 {x + w},{y + r} L{x + w},{y + h} Z')
    out = (f'<path d="{body}" fill="{frame}" stroke="{INK}" stroke-width="{OUTLINE}"/>')
    i = max(w * 0.09, 3)
    inner = (f'M{x + i},{y + h} L{x + i},{y + r} A{r - i},{r - i} 0 0 1 {x + w - i},{y + r} '
             f'L{x + w - i},{y + h} Z')
    out += f'<path d="{inner}" fill="{fill}" stroke="{INK}" stroke-width="2"/>'
    if light:
        out += f'<path d="{inner}" fill="url(#doorlight)"/>'
    # planks
    for k in (1, 2):
        px = x + i + (w - 2 * i) * k / 3
        out += (f'<path d="M{px},{y + r * 0.55} L{px},{y + h}" stroke="{INK}" '
                f'stroke-opacity="0.35" stroke-width="2"/>')
    if knob:
        out += (f'<circle cx="{x + w - i - w * 0.14}" cy="{y + h * 0.62}" r="{max(w * 0.05, 2)}" '
                f'fill="{BRASS}" stroke="{INK}" stroke-width="1.5"/>')
    return out


# --- level vignettes, 124 x 78, transparent: eight rooms that the 89 level pictures vary ---

def vignette_door():
    return (f'<rect x="0" y="62" width="124" height="16" fill="{INK}" fill-opacity="0.45"/>'
            + arched_door(44, 10, 36, 54, TEAL)
            + f'<rect x="22" y="24" width="12" height="16" rx="2" fill="{BRASS}" '
              f'stroke="{INK}" stroke-width="2"/>'
            + f'<rect x="90" y="24" width="12" height="16" rx="2" fill="{BRASS}" '
              f'stroke="{INK}" stroke-width="2"/>')


def vignette_window():
    return (f'<path d="M40,66 L40,28 A22,22 0 0 1 84,28 L84,66 Z" fill="{NIGHT}" '
            f'stroke="{BRASS_DARK}" stroke-width="5"/>'
            f'<circle cx="70" cy="28" r="8" fill="{PARCHMENT}"/>'
            f'<circle cx="73" cy="26" r="7" fill="{NIGHT}"/>'
            f'<path d="M62,6 L62,66 M40,40 L84,40" stroke="{BRASS_DARK}" stroke-width="3"/>'
            f'<rect x="34" y="64" width="56" height="7" rx="2" fill="{PARCHMENT}" '
            f'stroke="{INK}" stroke-width="2"/>'
            f'<path d="M40,28 A22,22 0 0 1 84,28" fill="none" stroke="{INK}" stroke-width="2"/>')


def vignette_clock():
    return (f'<rect x="0" y="66" width="124" height="12" fill="{INK}" fill-opacity="0.45"/>'
            f'<rect x="50" y="6" width="24" height="66" rx="3" fill="{BRASS_DARK}" '
            f'stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="62" cy="20" r="9" fill="{PARCHMENT}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M62,20 L62,14 M62,20 L66,22" stroke="{INK}" stroke-width="2" '
            f'stroke-linecap="round"/>'
            f'<rect x="56" y="34" width="12" height="30" rx="2" fill="{NIGHT}" '
            f'stroke="{INK}" stroke-width="1.5"/>'
            f'<path d="M62,36 L62,54" stroke="{BRASS}" stroke-width="1.5"/>'
            f'<circle cx="62" cy="56" r="4" fill="{BRASS}"/>')


def vignette_chest():
    return (f'<rect x="0" y="64" width="124" height="14" fill="{INK}" fill-opacity="0.45"/>'
            f'<path d="M34,40 L34,32 Q62,14 90,32 L90,40 Z" fill="{BRASS_DARK}" '
            f'stroke="{INK}" stroke-width="2.5"/>'
            f'<rect x="34" y="40" width="56" height="28" fill="{BRASS_DARK}" '
            f'stroke="{INK}" stroke-width="2.5"/>'
            f'<path d="M46,25 L46,68 M78,25 L78,68" stroke="{BRASS}" stroke-width="4"/>'
            f'<rect x="56" y="36" width="12" height="14" rx="2" fill="{BRASS}" '
            f'stroke="{INK}" stroke-width="2"/>'
            + keyhole(62, 41, 2, INK))


def vignette_books():
    out = (f'<rect x="24" y="6" width="76" height="66" fill="{BRASS_DARK}" stroke="{INK}" '
           f'stroke-width="2.5"/>')
    colours = [TEAL, PARCHMENT, NIGHT_LIGHT, BRASS, TEAL, PARCHMENT, NIGHT_LIGHT]
    for shelf, top in enumerate((10, 40)):
        x = 28
        for k in range(7):
            w = 8 + (k * 3 + shelf) % 4
            h = 22 + (k * 5 + shelf * 3) % 6
            if x + w > 96:
                break
            out += (f'<rect x="{x}" y="{top + 28 - h}" width="{w}" height="{h}" '
                    f'fill="{colours[(k + shelf * 2) % 7]}" stroke="{INK}" stroke-width="1.5"/>')
            x += w + 1
        out += (f'<rect x="24" y="{top + 28}" width="76" height="4" fill="{INK}" '
                f'fill-opacity="0.6"/>')
    return out


def vignette_stairs():
    out = f'<rect x="0" y="66" width="124" height="12" fill="{INK}" fill-opacity="0.45"/>'
    for k in range(5):
        out += (f'<rect x="{20 + k * 14}" y="{58 - k * 10}" width="{92 - k * 14}" height="10" '
                f'fill="{PARCHMENT if k % 2 == 0 else BRASS}" stroke="{INK}" stroke-width="2"/>')
    out += arched_door(86, 2, 22, 20, TEAL, knob=False)
    return out


def vignette_candle():
    return (f'<circle cx="62" cy="24" r="22" fill="url(#glow)"/>'
            f'<path d="M62,12 Q68,22 62,28 Q56,22 62,12 Z" fill="{BRASS}" stroke="{INK}" '
            f'stroke-width="1.5"/>'
            f'<rect x="57" y="28" width="10" height="28" fill="{PARCHMENT}" stroke="{INK}" '
            f'stroke-width="2"/>'
            f'<path d="M44,56 L80,56 L74,64 L50,64 Z" fill="{BRASS_DARK}" stroke="{INK}" '
            f'stroke-width="2"/>'
            f'<rect x="40" y="64" width="44" height="6" rx="2" fill="{BRASS}" stroke="{INK}" '
            f'stroke-width="2"/>')


def vignette_safe():
    return (f'<rect x="0" y="68" width="124" height="10" fill="{INK}" fill-opacity="0.45"/>'
            f'<rect x="36" y="12" width="52" height="56" rx="4" fill="{NIGHT_LIGHT}" '
            f'stroke="{INK}" stroke-width="2.5"/>'
            f'<rect x="41" y="17" width="42" height="46" rx="3" fill="none" stroke="{BRASS_DARK}" '
            f'stroke-width="2"/>'
            f'<circle cx="62" cy="40" r="12" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="62" cy="40" r="4" fill="{BRASS_DARK}"/>'
            + "".join(f'<path d="M{62 + 9 * math.cos(a):.1f},{40 + 9 * math.sin(a):.1f} '
                      f'L{62 + 12 * math.cos(a):.1f},{40 + 12 * math.sin(a):.1f}" '
                      f'stroke="{INK}" stroke-width="1.5"/>'
                      for a in [k * math.pi / 4 for k in range(8)])
            + f'<rect x="80" y="32" width="4" height="16" fill="{BRASS}"/>')


VIGNETTES = [vignette_door, vignette_window, vignette_clock, vignette_chest, vignette_books,
             vignette_stairs, vignette_candle, vignette_safe]

# Backdrops behind the vignettes: one wall colour each, so neighbouring levels differ.
BACKDROPS = [(NIGHT_LIGHT, NIGHT), (TEAL, NIGHT), (BRASS_DARK, NIGHT), (PARCHMENT, BRASS_DARK),
             (NIGHT, INK)]


def backdrop(top, bottom):
    return svg(124, 78, f'<rect width="124" height="78" fill="url(#wall)"/>'
               f'<rect width="124" height="78" fill="{INK}" fill-opacity="0.25"/>'
               f'<path d="M0,58 L124,58" stroke="{INK}" stroke-opacity="0.4" stroke-width="2"/>',
               vgrad("wall", top, bottom))


# --- backgrounds, 800 x 480 --------------------------------------------------------------

def bg_title():
    towers = ""
    for tx in (200, 560):
        towers += (f'<rect x="{tx}" y="150" width="40" height="270" fill="{INK}"/>'
                   f'<path d="M{tx - 8},150 L{tx + 20},96 L{tx + 48},150 Z" fill="{INK}"/>'
                   f'<rect x="{tx + 13}" y="190" width="14" height="24" rx="7" fill="{BRASS}" '
                   f'fill-opacity="0.85"/>')
    windows = "".join(
        f'<rect x="{x}" y="{y}" width="22" height="30" rx="11" fill="{BRASS}" '
        f'fill-opacity="{o}"/>'
        for x, y, o in [(268, 240, 0.8), (310, 240, 0.35), (468, 240, 0.8), (510, 240, 0.5),
                        (268, 320, 0.5), (510, 320, 0.8)])
    body = (f'<rect width="800" height="480" fill="url(#sky)"/>'
            + stars(7, 90, 800, 480, 330)
            + f'<circle cx="712" cy="178" r="64" fill="url(#moonglow)"/>'
              f'<circle cx="712" cy="178" r="36" fill="{PARCHMENT}"/>'
              f'<circle cx="701" cy="170" r="6" fill="{BRASS}" fill-opacity="0.25"/>'
              f'<circle cx="723" cy="190" r="4.5" fill="{BRASS}" fill-opacity="0.25"/>'
              f'<path d="M0,380 Q120,330 260,372 Q400,320 540,366 Q680,326 800,372 L800,480 '
              f'L0,480 Z" fill="{NIGHT_LIGHT}"/>'
            + towers
            + f'<rect x="240" y="200" width="320" height="220" fill="{INK}"/>'
              f'<path d="M226,204 L400,120 L574,204 Z" fill="{INK}"/>'
            + windows
            + f'<circle cx="400" cy="360" r="110" fill="url(#doorglow)"/>'
            + arched_door(362, 300, 76, 120, BRASS, light=True)
            + f'<rect x="0" y="416" width="800" height="64" fill="{INK}"/>'
              f'<path d="M330,416 L470,416 L500,480 L300,480 Z" fill="{BRASS_DARK}" '
              f'fill-opacity="0.35"/>')
    defs = (vgrad("sky", INK, NIGHT_LIGHT) + rgrad("moonglow", PARCHMENT, PARCHMENT, 0.35, 0)
            + rgrad("doorglow", BRASS, BRASS, 0.45, 0) + vgrad("doorlight", TEXT, BRASS, 0.5, 0))
    return svg(800, 480, body, defs)


def wallpaper(seed_colour, spacing=48):
    out = []
    for row in range(0, 480 // spacing + 2):
        for col in range(0, 800 // spacing + 2):
            x = col * spacing + (spacing / 2 if row % 2 else 0)
            y = row * spacing
            out.append(f'<path d="M{x},{y - 10} L{x + 7},{y} L{x},{y + 10} L{x - 7},{y} Z" '
                       f'fill="{seed_colour}" fill-opacity="0.5"/>')
    return "".join(out)


def bg_room(accent, with_floor):
    body = (f'<rect width="800" height="480" fill="url(#wall)"/>' + wallpaper(accent))
    if with_floor:
        body += (f'<rect x="0" y="392" width="800" height="88" fill="{INK}" fill-opacity="0.55"/>'
                 f'<rect x="0" y="388" width="800" height="6" fill="{BRASS_DARK}"/>'
                 + "".join(f'<path d="M{x},394 L{x * 1.3 - 120},480" stroke="{NIGHT_LIGHT}" '
                           f'stroke-width="2"/>' for x in range(40, 800, 80)))
    body += f'<rect width="800" height="480" fill="url(#vignette)"/>'
    defs = (vgrad("wall", NIGHT_LIGHT, NIGHT)
            + f'<radialGradient id="vignette" cx="50%" cy="45%" r="75%">'
              f'<stop offset="0.55" stop-color="{INK}" stop-opacity="0"/>'
              f'<stop offset="1" stop-color="{INK}" stop-opacity="0.75"/></radialGradient>')
    return svg(800, 480, body, defs)


def bg_grid():
    body = f'<rect width="800" height="480" fill="url(#wall)"/>'
    for row in range(6):
        for col in range(10):
            x, y = 40 + col * 80 + (40 if row % 2 else 0), 40 + row * 80
            body += keyhole(x, y, 5, NIGHT_LIGHT)
    body += f'<rect width="800" height="480" fill="url(#vignette)"/>'
    defs = (vgrad("wall", NIGHT, INK)
            + f'<radialGradient id="vignette" cx="50%" cy="50%" r="75%">'
              f'<stop offset="0.6" stop-color="{INK}" stop-opacity="0"/>'
              f'<stop offset="1" stop-color="{INK}" stop-opacity="0.7"/></radialGradient>')
    return svg(800, 480, body, defs)


def bg_loading():
    body = (f'<rect width="800" height="480" fill="url(#wall)"/>' + stars(11, 50, 800, 480, 480)
            + f'<circle cx="400" cy="170" r="190" fill="url(#halo)"/>')
    defs = vgrad("wall", NIGHT, INK) + rgrad("halo", TEAL, TEAL, 0.25, 0)
    return svg(800, 480, body, defs)


# --- panels and plates -------------------------------------------------------------------

def framed_panel_body(w, h, fill=PARCHMENT):
    """A parchment panel in a brass frame with four corner studs."""
    body = (f'<rect x="0" y="6" width="{w}" height="{h - 6}" rx="18" fill="{INK}" '
            f'fill-opacity="0.55"/>'
            f'<rect x="2" y="2" width="{w - 4}" height="{h - 10}" rx="18" fill="{BRASS}" '
            f'stroke="{INK}" stroke-width="{OUTLINE}"/>'
            f'<rect x="14" y="14" width="{w - 28}" height="{h - 34}" rx="10" fill="{fill}" '
            f'stroke="{BRASS_DARK}" stroke-width="3"/>'
            f'<rect x="14" y="14" width="{w - 28}" height="{h - 34}" rx="10" '
            f'fill="url(#paper)"/>')
    for cx, cy in [(9, 9), (w - 9, 9), (9, h - 17), (w - 9, h - 17)]:
        body += (f'<circle cx="{cx}" cy="{cy}" r="5" fill="{BRASS_DARK}" stroke="{INK}" '
                 f'stroke-width="1.5"/>')
    return body


def framed_panel(w, h, fill=PARCHMENT):
    return svg(w, h, framed_panel_body(w, h, fill), vgrad("paper", TEXT, BRASS_DARK, 0.18, 0.22))


def title_ornament():
    # A long key lying under the title: bow, shaft and bit.
    body = (f'<path d="M40,30 L196,30" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="M40,30 L196,30" stroke="{BRASS}" stroke-width="6" stroke-linecap="round"/>'
            f'<circle cx="26" cy="30" r="17" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="26" cy="30" r="7" fill="{NIGHT}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M176,30 L176,48 L186,48 L186,40 L194,40 L194,30" fill="{BRASS}" '
            f'stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<circle cx="110" cy="30" r="5" fill="{TEAL}" stroke="{INK}" stroke-width="2"/>')
    return svg(220, 56, body)


def lantern():
    body = (f'<path d="M14,8 L26,8 L30,16 L10,16 Z" fill="{BRASS_DARK}" stroke="{INK}" '
            f'stroke-width="2"/>'
            f'<rect x="10" y="16" width="20" height="30" fill="{NIGHT}" fill-opacity="0.35" '
            f'stroke="{INK}" stroke-width="2.5"/>'
            f'<path d="M20,16 L20,46" stroke="{BRASS_DARK}" stroke-width="1.5"/>'
            f'<path d="M8,46 L32,46 L28,54 L12,54 Z" fill="{BRASS_DARK}" stroke="{INK}" '
            f'stroke-width="2"/>'
            f'<circle cx="20" cy="5" r="3.5" fill="none" stroke="{INK}" stroke-width="2"/>')
    return svg(40, 60, body)


def flame():
    body = (f'<ellipse cx="20" cy="20" rx="20" ry="20" fill="url(#glow)"/>'
            f'<path d="M20,8 Q28,20 20,30 Q12,20 20,8 Z" fill="{BRASS}" stroke="{INK}" '
            f'stroke-width="1"/>'
            f'<path d="M20,16 Q24,22 20,28 Q16,22 20,16 Z" fill="{TEXT}"/>')
    return svg(40, 40, body, rgrad("glow", BRASS, BRASS, 0.7, 0))


def topbar_strip():
    body = (f'<rect x="0" y="0" width="800" height="60" fill="url(#bar)"/>'
            f'<rect x="0" y="54" width="800" height="4" fill="{BRASS}"/>'
            f'<rect x="0" y="58" width="800" height="2" fill="{INK}"/>'
            + "".join(f'<circle cx="{x}" cy="56" r="3" fill="{BRASS_DARK}" stroke="{INK}" '
                      f'stroke-width="1"/>' for x in range(20, 800, 60)))
    return svg(800, 60, body, vgrad("bar", NIGHT_LIGHT, INK, 0.95, 0.95))


def coin_plate():
    body = (f'<rect x="2" y="4" width="146" height="36" rx="18" fill="{INK}" fill-opacity="0.5"/>'
            f'<rect x="2" y="2" width="146" height="34" rx="17" fill="{NIGHT}" stroke="{BRASS}" '
            f'stroke-width="2.5"/>' + coin(20, 19, 15))
    return svg(150, 42, body)


def wide_plate(w, h, fill, rim):
    return svg(w, h + 4, plate(2, 2, w - 4, h - 4, (h - 4) / 2, fill, rim))


def language_plate(highlighted):
    if highlighted:
        body = (f'<rect x="0" y="0" width="148" height="52" rx="14" fill="url(#glow)"/>'
                + plate(4, 4, 140, 40, 10, TEAL, BRASS))
        defs = rgrad("glow", BRASS, BRASS, 0.6, 0)
    else:
        body = plate(4, 4, 140, 40, 10, PARCHMENT, BRASS_DARK)
        defs = ""
    return svg(148, 52, body, defs)


def series_door(fill, light):
    # A door-shaped button: brass arch, coloured door leaf, medallion for the numeral, plate
    # at the foot for the number of levels.
    body = (f'<path d="M4,254 L4,94 A86,86 0 0 1 176,94 L176,254 Z" fill="{INK}" '
            f'fill-opacity="0.5"/>'
            + arched_door(2, 2, 176, 246, fill, frame=BRASS)
            + f'<path d="M18,246 L18,94 A72,72 0 0 1 162,94 L162,246 Z" fill="url(#sheen)"/>'
              f'<circle cx="90" cy="86" r="36" fill="{PARCHMENT}" stroke="{INK}" '
              f'stroke-width="3"/>'
              f'<circle cx="90" cy="86" r="30" fill="none" stroke="{light}" stroke-width="3"/>'
              f'<rect x="34" y="180" width="112" height="40" rx="12" fill="{NIGHT}" '
              f'stroke="{BRASS}" stroke-width="2.5"/>'
            + arched_door(46, 187, 18, 26, TEAL, knob=False))
    return svg(180, 258, body, vgrad("sheen", TEXT, TEXT, 0.2, 0))


def level_plate():
    body = (plate(2, 2, 136, 114, 12, BRASS, BRASS_DARK)
            + f'<rect x="8" y="8" width="124" height="78" rx="4" fill="{INK}"/>'
              f'<rect x="14" y="88" width="112" height="24" rx="8" fill="{NIGHT}" '
              f'stroke="{INK}" stroke-width="2"/>')
    return svg(140, 120, body)


def level_window_rim():
    return svg(140, 120, f'<rect x="8" y="8" width="124" height="78" rx="4" fill="none" '
                         f'stroke="{INK}" stroke-width="3"/>'
                         f'<rect x="10" y="10" width="120" height="20" rx="3" fill="{TEXT}" '
                         f'fill-opacity="0.08"/>')


def done_mark():
    star = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = 20 if k % 2 == 0 else 9
        star.append(f'{22 + r * math.cos(a):.1f},{22 + r * math.sin(a):.1f}')
    body = (f'<circle cx="22" cy="25" r="20" fill="{INK}" fill-opacity="0.5"/>'
            f'<circle cx="22" cy="22" r="20" fill="{TEAL}" stroke="{INK}" stroke-width="3"/>'
            f'<polygon points="{" ".join(star)}" fill="{BRASS}" fill-opacity="0.35"/>'
            + stroke_icon("M13,22 L20,29 L32,15", 5))
    return svg(44, 48, body)


def grid_board():
    body = (f'<rect x="0" y="4" width="672" height="292" rx="20" fill="{INK}" fill-opacity="0.5"/>'
            f'<rect x="0" y="0" width="672" height="292" rx="20" fill="{NIGHT_LIGHT}" '
            f'fill-opacity="0.7" stroke="{BRASS_DARK}" stroke-width="3"/>'
            f'<rect x="8" y="8" width="656" height="276" rx="14" fill="none" stroke="{INK}" '
            f'stroke-opacity="0.6" stroke-width="2"/>')
    return svg(672, 296, body)


def plaque():
    body = (f'<path d="M0,12 L30,12 L30,52 L0,52 L12,32 Z" fill="{BRASS_DARK}" stroke="{INK}" '
            f'stroke-width="2.5"/>'
            f'<path d="M400,12 L370,12 L370,52 L400,52 L388,32 Z" fill="{BRASS_DARK}" '
            f'stroke="{INK}" stroke-width="2.5"/>'
            + plate(22, 2, 356, 50, 12, BRASS, BRASS_DARK))
    return svg(400, 58, body)


def pause_panel():
    return framed_panel(380, 250, PARCHMENT)


def help_panel():
    body = ""
    # step 1: a series door; step 2: a grid of level tiles; step 3: an open door with light
    cells = [(30, 64), (190, 64), (350, 64)]
    for x, y in cells:
        body += (f'<rect x="{x}" y="{y}" width="140" height="150" rx="10" fill="{NIGHT}" '
                 f'stroke="{BRASS_DARK}" stroke-width="3"/>')
    body += arched_door(75, 84, 50, 110, TEAL)
    for k in range(4):
        tx, ty = 205 + (k % 2) * 58, 90 + (k // 2) * 60
        body += (f'<rect x="{tx}" y="{ty}" width="52" height="50" rx="6" fill="{BRASS}" '
                 f'stroke="{INK}" stroke-width="2"/>'
                 f'<rect x="{tx + 5}" y="{ty + 5}" width="42" height="26" rx="3" '
                 f'fill="{NIGHT_LIGHT}"/>')
    body += (f'<circle cx="420" cy="150" r="60" fill="url(#light)"/>'
             + arched_door(395, 84, 50, 110, TEXT, knob=False)
             + f'<path d="M395,194 L395,104 L374,96 L374,202 Z" fill="{BRASS_DARK}" '
               f'stroke="{INK}" stroke-width="2"/>')
    for x in (176, 336):
        body += (f'<path d="M{x},128 L{x + 12},139 L{x},150" fill="none" stroke="{BRASS_DARK}" '
                 f'stroke-width="4" stroke-linecap="round"/>')
    # step markers: one, two and three dots
    for n, (x, _) in enumerate(cells, start=1):
        for d in range(n):
            cx = x + 70 + (d - (n - 1) / 2) * 16
            body += (f'<circle cx="{cx}" cy="236" r="5" fill="{TEAL}" stroke="{INK}" '
                     f'stroke-width="1.5"/>')
    inner = framed_panel_body(520, 290)
    defs = vgrad("paper", TEXT, BRASS_DARK, 0.18, 0.22) + rgrad("light", BRASS, BRASS, 0.8, 0)
    return svg(520, 290, inner + body, defs)


def pointing_hand():
    body = (f'<path d="M14,4 Q20,4 20,10 L20,26 L34,28 Q44,30 42,40 L40,54 Q38,62 30,62 '
            f'L18,62 Q10,62 8,54 L4,40 Q2,34 8,34 L8,10 Q8,4 14,4 Z" fill="{TEXT}" '
            f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M20,30 L20,40 M28,30 L28,40 M35,32 L35,40" stroke="{INK}" '
            f'stroke-width="2" stroke-linecap="round"/>'
            f'<rect x="10" y="58" width="28" height="8" rx="3" fill="{TEAL}" stroke="{INK}" '
            f'stroke-width="2"/>')
    return svg(48, 70, body)


def gear():
    teeth, outer, inner = 10, 40, 31
    points = []
    for k in range(teeth * 4):
        a = 2 * math.pi * k / (teeth * 4)
        r = outer if k % 4 in (1, 2) else inner
        points.append(f'{44 + r * math.cos(a):.1f},{44 + r * math.sin(a):.1f}')
    body = (f'<polygon points="{" ".join(points)}" fill="{BRASS}" stroke="{INK}" '
            f'stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="44" cy="44" r="22" fill="{BRASS_DARK}" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="44" cy="44" r="16" fill="{PARCHMENT}" stroke="{INK}" stroke-width="2"/>'
            + keyhole(44, 40, 4.5, INK))
    return svg(88, 88, body)


def bar_track():
    body = (f'<rect x="0" y="4" width="420" height="30" rx="15" fill="{INK}" fill-opacity="0.5"/>'
            f'<rect x="2" y="2" width="416" height="28" rx="14" fill="{NIGHT}" stroke="{BRASS}" '
            f'stroke-width="3"/>')
    return svg(420, 34, body)


def bar_fill():
    body = (f'<rect x="0" y="0" width="404" height="16" rx="8" fill="url(#fill)"/>'
            f'<rect x="4" y="2" width="396" height="5" rx="2.5" fill="{TEXT}" fill-opacity="0.3"/>')
    return svg(404, 16, body, vgrad("fill", BRASS, BRASS_DARK))


def keyhole_door():
    body = (f'<circle cx="80" cy="110" r="90" fill="url(#halo)"/>'
            + arched_door(30, 20, 100, 170, NIGHT_LIGHT)
            + f'<circle cx="80" cy="118" r="20" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>'
            + keyhole(80, 112, 6, INK))
    return svg(160, 200, body, rgrad("halo", BRASS, BRASS, 0.35, 0))


def picture_svgs():
    """Every picture of the shell: name -> (width, height, svg text)."""
    p = {}

    def add(name, text):
        w = int(text.split('width="')[1].split('"')[0])
        h = int(text.split('height="')[1].split('"')[0])
        p[name] = (w, h, text)

    add("bg_title", bg_title())
    add("bg_language", bg_room(NIGHT_LIGHT, with_floor=False))
    add("bg_series", bg_room(NIGHT_LIGHT, with_floor=True))
    add("bg_grid", bg_grid())
    add("bg_loading", bg_loading())
    add("title_key_ornament", title_ornament())
    add("lantern", lantern())
    add("lantern_flame", flame())
    add("panel_language", framed_panel(660, 384))
    add("panel_pause", pause_panel())
    add("panel_help", help_panel())
    add("help_hand", pointing_hand())
    add("plaque_heading", plaque())
    add("topbar_strip", topbar_strip())
    add("coin_plate", coin_plate())
    add("plate_round_teal", round_plate(52, TEAL, BRASS))
    add("plate_round_brass", round_plate(52, BRASS, BRASS_DARK))
    add("plate_round_night", round_plate(52, NIGHT_LIGHT, BRASS))
    add("plate_wide_brass", wide_plate(240, 60, BRASS, BRASS_DARK))
    add("plate_wide_teal", wide_plate(240, 60, TEAL, BRASS))
    add("plate_language", language_plate(False))
    add("plate_language_on", language_plate(True))
    for n, (fill, light) in enumerate([(TEAL, BRASS), (BRASS_DARK, TEAL), (NIGHT_LIGHT, BRASS)], 1):
        add(f"series_door_{n}", series_door(fill, light))
    add("level_plate", level_plate())
    add("level_window_rim", level_window_rim())
    for k, draw in enumerate(VIGNETTES, 1):
        add(f"level_vignette_{k}", svg(124, 78, draw(),
                                      rgrad("glow", BRASS, BRASS, 0.6, 0)))
    for k, (top, bottom) in enumerate(BACKDROPS, 1):
        add(f"level_backdrop_{k}", backdrop(top, bottom))
    add("mark_done", done_mark())
    add("grid_board", grid_board())
    add("busy_gear", gear())
    add("bar_track", bar_track())
    add("bar_fill", bar_fill())
    add("keyhole_door", keyhole_door())
    for name, body in ICONS.items():
        add(name, svg(52, 52, body))
    return p
