"""The pictures of the shell's panels and popups: coins, the gift box, offers, link tiles.

Drawn from the palette of make_pictures.py; make_library.py writes them beside the others.
"""
import math

from make_pictures import (BRASS, BRASS_DARK, INK, NIGHT, NIGHT_LIGHT, OUTLINE, PARCHMENT, TEAL,
                           TEXT, arched_door, coin, filled_icon, framed_panel, keyhole, plate,
                           rgrad, stroke_icon, svg, vgrad)


def star_points(cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    pts = []
    for k in range(points * 2):
        a = turn + k * math.pi / points
        r = outer if k % 2 == 0 else inner
        pts.append(f'{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}')
    return " ".join(pts)


# --- icons, 52 x 52, centred on (26, 26) -------------------------------------------------

def share_icon():
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="5.5" fill="{TEXT}" stroke="{INK}" '
                   f'stroke-width="2.5"/>' for x, y in ((36, 14), (16, 26), (36, 38)))
    return stroke_icon("M36,14 L16,26 L36,38", 3.5) + dots


def bird_icon():
    # Drawn a little smaller than the other icons: its beak and tail would reach past the plate.
    bird = filled_icon("M9,33 Q17,37 24,32 Q16,31 14,25 Q17,26 20,25 Q12,21 12,14 Q20,22 28,23 "
                       "Q27,13 36,12 Q40,12 42,15 L47,13 L44,18 L47,18 Q44,21 42,23 "
                       "Q42,36 31,40 Q19,44 9,33 Z")
    return '<g transform="translate(26,27) scale(0.8) translate(-28,-28)">' + bird + '</g>'


ICONS = {
    "icon_check": stroke_icon("M14,27 L22,35 L38,17", 6),
    "icon_share": share_icon(),
    "icon_video": filled_icon("M9,14 L43,14 L43,38 L9,38 Z")
    + f'<path d="M22,20 L32,26 L22,32 Z" fill="{INK}"/>'
    + f'<path d="M18,44 L34,44" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>',
    "icon_ticket": filled_icon("M8,16 L44,16 L44,22 Q39,26 44,30 L44,36 L8,36 L8,30 "
                               "Q13,26 8,22 Z")
    + f'<path d="M31,18 L31,34" stroke="{INK}" stroke-width="2" stroke-dasharray="3 3"/>'
    + f'<polygon points="{star_points(19, 26, 5.5, 2.4)}" fill="{INK}"/>',
    "icon_download": stroke_icon("M26,11 L26,31 M18,24 L26,32 L34,24 M14,40 L38,40", 5.5),
    "icon_skip": filled_icon("M11,16 L24,26 L11,36 Z M24,16 L37,26 L24,36 Z")
    + stroke_icon("M40,17 L40,35", 4),
    "icon_lock": stroke_icon("M18,24 L18,18 Q18,10 26,10 Q34,10 34,18 L34,24", 4.5)
    + filled_icon("M12,24 L40,24 L40,43 L12,43 Z")
    + keyhole(26, 30, 3, INK),
    "icon_moon": filled_icon("M31,10 A16,16 0 1 0 42,34 A13,13 0 1 1 31,10 Z"),
    "icon_facebook": stroke_icon("M32,12 Q24,12 24,20 L24,42 M17,26 L32,26", 6),
    "icon_google": stroke_icon("M25.1,18.9 A10,10 0 1 0 28,26 L20,26", 4.5)
    + stroke_icon("M39,20 L39,32 M33,26 L45,26", 4),
    "icon_twitter": bird_icon(),
    "icon_heart": filled_icon("M26,41 L12,27 Q7,21 11,15 Q17,9 23,14 L26,17 L29,14 "
                              "Q35,9 41,15 Q45,21 40,27 Z"),
}


# --- panels, tiles and coins -------------------------------------------------------------

PANELS = {"panel_earn": (640, 380), "panel_server": (440, 280), "panel_gift_note": (400, 230),
          "panel_skip": (420, 300), "panel_social": (400, 200), "panel_update": (480, 280)}


def offer_tile(fill=NIGHT_LIGHT):
    return svg(130, 174, plate(2, 2, 126, 166, 16, fill, BRASS))


def offer_veil():
    return svg(130, 174, f'<rect x="2" y="2" width="126" height="166" rx="16" fill="{INK}" '
                         f'fill-opacity="0.55"/>')


def coin_picture(r):
    size = 2 * r + 4
    return svg(size, size + 2, coin(size / 2, size / 2, r))


# The rows of each pile, bottom first: the larger the amount, the taller the pile.
PILE_ROWS = {3: [2, 1], 4: [3, 1], 5: [3, 2], 6: [3, 2, 1], 7: [4, 3], 8: [4, 3, 1], 9: [4, 3, 2]}


def coin_pile(count):
    spots = [(68 + (k - (n - 1) / 2) * 28, 66 - row * 22)
             for row, n in enumerate(PILE_ROWS[count]) for k in range(n)]
    return svg(136, 84, "".join(coin(x, y, 14) for x, y in spots))


def price_plate():
    # The dark plate that carries a price or a reward: a coin at its left, a number beside it.
    body = (f'<rect x="2" y="4" width="106" height="38" rx="19" fill="{INK}" fill-opacity="0.5"/>'
            f'<rect x="2" y="2" width="106" height="36" rx="18" fill="{NIGHT}" stroke="{BRASS}" '
            f'stroke-width="2.5"/>' + coin(21, 20, 14))
    return svg(110, 44, body)


# --- the gift box ------------------------------------------------------------------------

def gift_base(open_=False):
    """The box without its lid, 100 x 70; the opening shows at the top when the lid is off."""
    body = (f'<rect x="4" y="18" width="92" height="50" rx="6" fill="{INK}" fill-opacity="0.5"/>'
            f'<rect x="4" y="12" width="92" height="54" rx="6" fill="{TEAL}" stroke="{INK}" '
            f'stroke-width="{OUTLINE}"/>'
            f'<rect x="9" y="17" width="82" height="44" rx="3" fill="none" stroke="{BRASS}" '
            f'stroke-opacity="0.6" stroke-width="2"/>'
            f'<rect x="42" y="12" width="16" height="54" fill="{BRASS}" stroke="{INK}" '
            f'stroke-width="2"/>'
            f'<rect x="8" y="40" width="84" height="24" fill="{INK}" fill-opacity="0.15"/>')
    if open_:
        body += (f'<path d="M4,14 L96,14 L90,24 L10,24 Z" fill="{INK}" stroke="{INK}" '
                 f'stroke-width="2"/>'
                 f'<path d="M12,16 L88,16 L84,22 L16,22 Z" fill="{NIGHT}"/>')
    return svg(100, 70, body)


def gift_lid():
    """The lid with its bow, 112 x 50; the lid's band sits at the bottom."""
    bow = (f'<path d="M56,26 Q34,4 28,16 Q26,28 56,26 Z" fill="{BRASS}" stroke="{INK}" '
           f'stroke-width="2.5" stroke-linejoin="round"/>'
           f'<path d="M56,26 Q78,4 84,16 Q86,28 56,26 Z" fill="{BRASS}" stroke="{INK}" '
           f'stroke-width="2.5" stroke-linejoin="round"/>'
           f'<circle cx="56" cy="25" r="6" fill="{BRASS_DARK}" stroke="{INK}" stroke-width="2"/>')
    body = (bow
            + f'<rect x="2" y="28" width="108" height="20" rx="5" fill="{TEAL}" stroke="{INK}" '
              f'stroke-width="{OUTLINE}"/>'
              f'<rect x="6" y="31" width="100" height="7" rx="3" fill="{TEXT}" fill-opacity="0.2"/>'
              f'<rect x="47" y="28" width="18" height="20" fill="{BRASS}" stroke="{INK}" '
              f'stroke-width="2"/>')
    return svg(112, 50, body)


def gift_rays():
    wedges = []
    for k in range(12):
        a = k * math.pi / 6
        b = a + math.pi / 14
        wedges.append(f'<path d="M160,160 L{160 + 160 * math.cos(a):.1f},'
                      f'{160 + 160 * math.sin(a):.1f} L{160 + 160 * math.cos(b):.1f},'
                      f'{160 + 160 * math.sin(b):.1f} Z" fill="{BRASS}" fill-opacity="0.3"/>')
    body = "".join(wedges) + f'<circle cx="160" cy="160" r="160" fill="url(#fade)"/>'
    return svg(320, 320, body, rgrad("fade", BRASS, BRASS, 0.45, 0))


def glow(size, colour, opacity):
    c = size / 2
    return svg(size, size, f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#g)"/>',
               rgrad("g", colour, colour, opacity, 0))


def sparkle():
    return svg(28, 28, f'<polygon points="{star_points(14, 14, 13, 3.5, 4)}" fill="{TEXT}" '
                       f'stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>')


# --- more games, link tiles ----------------------------------------------------------------

def more_games():
    body = (f'<rect x="2" y="6" width="236" height="104" rx="16" fill="{INK}" fill-opacity="0.5"/>'
            f'<rect x="2" y="2" width="236" height="104" rx="16" fill="{BRASS}" stroke="{INK}" '
            f'stroke-width="{OUTLINE}"/>'
            f'<rect x="10" y="10" width="220" height="88" rx="10" fill="{NIGHT}" '
            f'stroke="{BRASS_DARK}" stroke-width="2.5"/>')
    for k, (fill, x) in enumerate([(TEAL, 22), (BRASS_DARK, 82), (NIGHT_LIGHT, 142)]):
        body += (f'<rect x="{x}" y="20" width="52" height="68" rx="6" fill="{PARCHMENT}" '
                 f'fill-opacity="0.16" stroke="{BRASS_DARK}" stroke-width="2"/>'
                 + arched_door(x + 12, 28, 28, 52, fill, knob=k != 1))
    body += (f'<circle cx="210" cy="54" r="16" fill="{TEAL}" stroke="{INK}" stroke-width="2.5"/>'
             + stroke_icon("M210,45 L210,63 M201,54 L219,54", 4))
    return svg(240, 112, body)


def emblem(n):
    """The picture on cross-promotion tile n (1 to 11), drawn in the 44 x 44 window at (8, 8)."""
    c = 30
    if n == 1:
        return (filled_icon("M33,12 A15,15 0 1 0 44,36 A12,12 0 1 1 33,12 Z")
                + f'<polygon points="{star_points(43, 16, 4, 1.6)}" fill="{BRASS}"/>')
    if n == 2:
        return (f'<path d="M22,38 L42,18" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
                f'<path d="M22,38 L42,18" stroke="{BRASS}" stroke-width="4" '
                f'stroke-linecap="round"/>'
                f'<circle cx="19" cy="41" r="8" fill="{BRASS}" stroke="{INK}" stroke-width="2.5"/>'
                f'<circle cx="19" cy="41" r="3" fill="{NIGHT}"/>'
                f'<path d="M36,24 L41,29 M40,20 L45,25" stroke="{INK}" stroke-width="3"/>')
    if n == 3:
        return (f'<circle cx="{c}" cy="{c}" r="18" fill="url(#shine)"/>'
                f'<path d="M24,14 L36,14 L39,20 L21,20 Z" fill="{BRASS_DARK}" stroke="{INK}" '
                f'stroke-width="2"/>'
                f'<rect x="21" y="20" width="18" height="22" fill="{BRASS}" fill-opacity="0.6" '
                f'stroke="{INK}" stroke-width="2.5"/>'
                f'<path d="M30,25 Q34,31 30,37 Q26,31 30,25 Z" fill="{TEXT}"/>'
                f'<path d="M19,42 L41,42 L38,47 L22,47 Z" fill="{BRASS_DARK}" stroke="{INK}" '
                f'stroke-width="2"/>')
    if n == 4:
        teeth = []
        for k in range(32):
            a = 2 * math.pi * k / 32
            r = 17 if k % 4 in (1, 2) else 13
            teeth.append(f'{c + r * math.cos(a):.1f},{c + r * math.sin(a):.1f}')
        return (f'<polygon points="{" ".join(teeth)}" fill="{BRASS}" stroke="{INK}" '
                f'stroke-width="2.5"/>'
                f'<circle cx="{c}" cy="{c}" r="6" fill="{NIGHT}" stroke="{INK}" stroke-width="2"/>')
    if n == 5:
        return arched_door(17, 11, 26, 38, TEAL)
    if n == 6:
        return (f'<path d="M14,30 L14,24 Q30,12 46,24 L46,30 Z" fill="{BRASS_DARK}" '
                f'stroke="{INK}" stroke-width="2.5"/>'
                f'<rect x="14" y="30" width="32" height="17" fill="{BRASS_DARK}" stroke="{INK}" '
                f'stroke-width="2.5"/>'
                f'<rect x="26" y="27" width="8" height="10" rx="2" fill="{BRASS}" stroke="{INK}" '
                f'stroke-width="1.5"/>')
    if n == 7:
        return (f'<circle cx="{c}" cy="{c}" r="16" fill="{PARCHMENT}" stroke="{INK}" '
                f'stroke-width="2.5"/>'
                f'<circle cx="{c}" cy="{c}" r="12" fill="none" stroke="{BRASS_DARK}" '
                f'stroke-width="2"/>'
                f'<path d="M30,30 L30,20 M30,30 L37,34" stroke="{INK}" stroke-width="3" '
                f'stroke-linecap="round"/>')
    if n == 8:
        return (f'<circle cx="{c}" cy="20" r="12" fill="url(#shine)"/>'
                f'<path d="M30,11 Q35,18 30,24 Q25,18 30,11 Z" fill="{BRASS}" stroke="{INK}" '
                f'stroke-width="1.5"/>'
                f'<rect x="25" y="24" width="10" height="20" fill="{PARCHMENT}" stroke="{INK}" '
                f'stroke-width="2"/>'
                f'<rect x="18" y="44" width="24" height="5" rx="2" fill="{BRASS}" stroke="{INK}" '
                f'stroke-width="1.5"/>')
    if n == 9:
        return (f'<rect x="13" y="13" width="34" height="34" rx="4" fill="{NIGHT}" '
                f'stroke="{INK}" stroke-width="2.5"/>'
                f'<circle cx="{c}" cy="{c}" r="10" fill="{BRASS}" stroke="{INK}" '
                f'stroke-width="2"/>'
                f'<circle cx="{c}" cy="{c}" r="3.5" fill="{BRASS_DARK}"/>'
                f'<rect x="42" y="24" width="4" height="12" fill="{BRASS}"/>')
    if n == 10:
        return (f'<path d="M17,48 L17,26 A13,13 0 0 1 43,26 L43,48 Z" fill="{NIGHT}" '
                f'stroke="{BRASS_DARK}" stroke-width="4"/>'
                f'<circle cx="35" cy="24" r="5" fill="{PARCHMENT}"/>'
                f'<path d="M30,14 L30,48 M17,34 L43,34" stroke="{BRASS_DARK}" stroke-width="2.5"/>')
    return (f'<rect x="20" y="20" width="20" height="29" fill="{INK}"/>'
            f'<path d="M16,21 L30,8 L44,21 Z" fill="{INK}"/>'
            f'<rect x="26" y="27" width="8" height="12" rx="4" fill="{BRASS}"/>'
            + "".join(f'<circle cx="{x:.1f}" cy="{y}" r="1.2" fill="{TEXT}"/>'
                      for x, y in ((12, 14), (47, 12), (44, 30), (13, 33))))


# Window colours of the cross-promotion tiles, so that neighbouring tiles differ.
PROMO_WALLS = [NIGHT_LIGHT, TEAL, BRASS_DARK, NIGHT, TEAL, PARCHMENT, NIGHT_LIGHT, NIGHT,
               PARCHMENT, TEAL, BRASS_DARK]


def link_tile(wall, picture, fill=NIGHT_LIGHT, rim=BRASS):
    body = (plate(2, 2, 56, 56, 12, fill, rim)
            + f'<rect x="8" y="8" width="44" height="44" rx="7" fill="{wall}" stroke="{INK}" '
              f'stroke-width="2"/>'
              f'<rect x="8" y="8" width="44" height="44" rx="7" fill="url(#wall)"/>'
            + picture
            + f'<rect x="8" y="8" width="44" height="44" rx="7" fill="none" stroke="{INK}" '
              f'stroke-width="2"/>')
    defs = vgrad("wall", TEXT, INK, 0.12, 0.3) + rgrad("shine", BRASS, BRASS, 0.6, 0)
    return svg(60, 64, body, defs)


def own_store_tile():
    picture = (arched_door(19, 12, 22, 34, NIGHT_LIGHT)
               + keyhole(30, 30, 3, BRASS)
               + f'<polygon points="{star_points(44, 15, 7, 3)}" fill="{TEXT}" stroke="{INK}" '
                 f'stroke-width="1.5" stroke-linejoin="round"/>')
    return link_tile(TEAL, picture, BRASS, BRASS_DARK)


def picture_svgs():
    """Every picture of the panels: name -> (width, height, svg text)."""
    p = {}

    def add(name, text):
        w = int(text.split('width="')[1].split('"')[0])
        h = int(text.split('height="')[1].split('"')[0])
        p[name] = (w, h, text)

    for name, (w, h) in PANELS.items():
        add(name, framed_panel(w, h))
    add("offer_tile", offer_tile())
    add("offer_veil", offer_veil())
    add("coin_big", coin_picture(24))
    add("price_plate", price_plate())
    for k in range(1, 8):
        add(f"coin_pile_{k}", coin_pile(k + 2))
    add("gift_base", gift_base())
    add("gift_base_open", gift_base(open_=True))
    add("gift_lid", gift_lid())
    add("gift_rays", gift_rays())
    add("gift_glow", glow(200, BRASS, 0.6))
    add("sparkle", sparkle())
    add("more_games", more_games())
    add("link_own_store", own_store_tile())
    for n, wall in enumerate(PROMO_WALLS, 1):
        add(f"link_game_{n}", link_tile(wall, emblem(n)))
    for name, body in ICONS.items():
        add(name, svg(52, 52, body))
    return p
