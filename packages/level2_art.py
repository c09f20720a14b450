#!/usr/bin/env python3
"""Writes the sample cloud level 2 into packages/level2/: library.json, level.json, the SVG
pictures and the WAV sounds. Change this file and run it again; never edit the output by hand.

    python3 packages/level2_art.py

The palette and rules are the shell's (assets/shell/README.md)."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "shell-art"))
from captions import CAPTIONS as SHELL_CAPTIONS, LANGUAGES  # noqa: E402
from level_kit import (BRASS, BRASS2, INK, LEVEL_CAPTIONS, NIGHT, NIGHT2, PARCH, TEAL, WHITE,  # noqa: E402
                       board_controls, caption, grad, line as icon_line, pic, plate_round,
                       star_path, sym, text, wav as kit_wav, write_svg)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "level2")


CAPTIONS = {
    "saved_game": LEVEL_CAPTIONS["saved_game"],
    "continue": SHELL_CAPTIONS["continue"],
    "language": ["English", "العربية", "Dansk", "Français", "Deutsch", "Ελληνικά", "Italiano",
                 "日本語", "한국어", "Melayu", "Polski", "Português", "Русский", "Español",
                 "Svenska", "Türkçe", "Tiếng Việt", "简体中文", "繁體中文", "Nederlands"],
    "rate": ["Rate us", "قيّمنا", "Bedøm os", "Notez-nous", "Bewerten", "Βαθμολογήστε",
             "Valutaci", "評価する", "평가하기", "Nilai kami", "Oceń nas", "Avalie-nos",
             "Оцените нас", "Valóranos", "Betygsätt", "Puan ver", "Đánh giá", "给我们评分",
             "給我們評分", "Beoordeel ons"],
    "new_game": LEVEL_CAPTIONS["new_game"],
}

pictures = {}


def svg(name, w, h, body, defs=""):
    pictures[name] = (w, h)
    write_svg(os.path.join(OUT, "pictures"), name, w, h, body, defs)


def panel(w, h, fill=PARCH):
    studs = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>'
                    for x, y in ((12, 12), (w - 12, 12), (12, h - 12), (w - 12, h - 12)))
    return (f'<rect x="4" y="8" width="{w - 8}" height="{h - 10}" rx="14" fill="{INK}" opacity="0.5"/>'
            f'<rect x="3" y="3" width="{w - 6}" height="{h - 10}" rx="14" fill="{BRASS}" '
            f'stroke="{INK}" stroke-width="3"/>'
            f'<rect x="13" y="13" width="{w - 26}" height="{h - 30}" rx="8" fill="{fill}" '
            f'stroke="{INK}" stroke-width="2"/>' + studs)


def shape(kind, cx, cy, s):
    """The four dial shapes, in the colours the painting uses."""
    stroke = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"'
    if kind == "square":
        return f'<rect x="{cx - s * 0.7}" y="{cy - s * 0.7}" width="{s * 1.4}" height="{s * 1.4}" fill="{WHITE}" {stroke}/>'
    if kind == "circle":
        return f'<circle cx="{cx}" cy="{cy}" r="{s * 0.85}" fill="{TEAL}" {stroke}/>'
    if kind == "triangle":
        return (f'<path d="M{cx},{cy - s} L{cx + s * 0.95},{cy + s * 0.75} L{cx - s * 0.95},{cy + s * 0.75} Z" '
                f'fill="{PARCH}" {stroke}/>')
    return f'<path d="{star_path(cx, cy, s * 1.05, s * 0.45)}" fill="{BRASS}" {stroke}/>'


# ---- Items (kind 1 key, 2 coin, 3 gem), drawn at 64 × 64.
def key_body():
    return (f'<circle cx="20" cy="32" r="13" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="20" cy="32" r="5" fill="{NIGHT}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M33,28 L58,28 L58,36 L54,36 L54,44 L48,44 L48,36 L44,36 L44,42 L38,42 L38,36 L33,36 Z" '
            f'fill="{BRASS}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M10,26 A13,13 0 0 1 30,24" fill="none" stroke="{WHITE}" stroke-width="2" opacity="0.5"/>')


def counter_coin_body():
    """The bright coin of the coin counter in the top bar."""
    return (f'<circle cx="32" cy="34" r="24" fill="{BRASS2}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="32" cy="31" r="24" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="32" cy="31" r="17" fill="none" stroke="{BRASS2}" stroke-width="3"/>'
            f'<path d="{star_path(32, 31, 10, 4.5)}" fill="{BRASS2}"/>'
            f'<path d="M15,22 A19,19 0 0 1 40,12" fill="none" stroke="{WHITE}" stroke-width="3" opacity="0.5"/>')


def coin_body():
    """An old coin of the study, worn dark and green with age, with a square hole: a thing of
    the room, not the bright coin of the coin counter."""
    marks = "".join(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="1" fill="{INK}" opacity="0.45"/>'
                    for x, y, w, h in ((29, 13, 6, 7), (29, 43, 6, 7), (13, 29, 7, 6), (44, 29, 7, 6)))
    return (f'<ellipse cx="32" cy="58" rx="22" ry="4" fill="{INK}" opacity="0.45"/>'
            f'<circle cx="32" cy="32" r="24" fill="{BRASS2}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="32" cy="32" r="19" fill="none" stroke="{INK}" stroke-width="1.5" opacity="0.5"/>'
            f'<path d="M14,42 Q20,50 30,53 Q22,44 24,38 Z M46,16 Q52,22 53,30 Q46,26 40,24 Z" '
            f'fill="{TEAL}" opacity="0.55"/>'
            f'<rect x="25" y="25" width="14" height="14" fill="{NIGHT}" stroke="{INK}" stroke-width="2.5"/>'
            + marks
            + f'<path d="M15,24 A19,19 0 0 1 26,13" fill="none" stroke="{PARCH}" stroke-width="2" opacity="0.4"/>')


def gem_body():
    """A pendant: the stone set in a brass mount with its loop and a piece of chain, a
    keepsake of the drawer rather than a gem to count."""
    chain = "".join(f'<ellipse cx="{x}" cy="{y}" rx="3" ry="2" fill="none" stroke="{BRASS}" '
                    f'stroke-width="1.5"/>' for x, y in ((20, 8), (25, 5), (39, 5), (44, 8)))
    return (chain
            + f'<circle cx="32" cy="9" r="4" fill="none" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="32" cy="9" r="4" fill="none" stroke="{BRASS}" stroke-width="2"/>'
            f'<ellipse cx="32" cy="35" rx="19" ry="23" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="32" cy="35" rx="15" ry="19" fill="{BRASS2}" stroke="{INK}" stroke-width="1.5"/>'
            f'<path d="M32,19 L44,33 L32,52 L20,33 Z" fill="{TEAL}" stroke="{INK}" stroke-width="2.5" '
            f'stroke-linejoin="round"/>'
            f'<path d="M20,33 L44,33 M32,19 L28,33 L32,52 L36,33 Z" fill="none" stroke="{INK}" '
            f'stroke-width="1.2" stroke-linejoin="round" opacity="0.6"/>'
            f'<path d="M32,19 L28,33 L20,33 Z" fill="{WHITE}" opacity="0.45"/>')


ITEMS = [("key", key_body), ("coin", coin_body), ("gem", gem_body)]


def item_pictures():
    for name, body in ITEMS:
        svg("item_" + name, 64, 64, body())


# ---- Screens.
def backgrounds():
    defs = grad("wall", NIGHT2, NIGHT) + grad("floor", NIGHT, INK)
    planks = "".join(f'<path d="M{x},372 L{x * 1.3 - 105},480" stroke="{INK}" stroke-width="2" opacity="0.6"/>'
                     for x in range(40, 700, 70))
    svg("bg_main", 700, 480,
        f'<rect width="700" height="480" fill="url(#wall)"/>'
        f'<rect y="372" width="700" height="108" fill="url(#floor)"/>{planks}'
        f'<rect y="362" width="700" height="12" fill="{BRASS2}" stroke="{INK}" stroke-width="2"/>'
        f'<rect x="0" y="50" width="700" height="8" fill="{INK}" opacity="0.4"/>'
        # the door frame in the back wall
        f'<rect x="262" y="98" width="176" height="276" rx="6" fill="{BRASS2}" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="275" y="110" width="150" height="260" fill="{INK}"/>'
        # the safe's recess
        f'<rect x="492" y="102" width="146" height="136" rx="6" fill="{INK}" opacity="0.6"/>'
        # a window of night sky
        f'<rect x="80" y="230" width="1" height="1" fill="{NIGHT}"/>', defs)
    svg("painting", 170, 120,
        f'<rect x="4" y="8" width="166" height="112" fill="{INK}" opacity="0.5"/>'
        f'<rect x="2" y="2" width="162" height="110" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="14" y="14" width="138" height="86" fill="{NIGHT2}" stroke="{INK}" stroke-width="2"/>'
        + shape("star", 42, 57, 17) + shape("circle", 83, 57, 17) + shape("triangle", 124, 59, 17))
    svg("desk", 210, 150,
        f'<rect x="6" y="142" width="200" height="8" rx="4" fill="{INK}" opacity="0.5"/>'
        f'<rect x="2" y="10" width="204" height="22" rx="4" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="14" y="32" width="180" height="110" fill="{BRASS2}" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="30" y="48" width="148" height="40" rx="4" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>'
        f'<rect x="90" y="62" width="28" height="10" rx="5" fill="{NIGHT}" stroke="{INK}" stroke-width="2"/>'
        f'<rect x="30" y="96" width="148" height="36" rx="4" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>'
        # a candle on the desk
        f'<rect x="160" y="-2" width="1" height="1" fill="{BRASS}"/>')
    svg("safe_small", 130, 120,
        f'<rect x="2" y="2" width="126" height="116" rx="8" fill="{NIGHT2}" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="12" y="12" width="106" height="96" rx="6" fill="{NIGHT}" stroke="{BRASS}" stroke-width="3"/>'
        + "".join(f'<circle cx="{x}" cy="50" r="11" fill="{NIGHT2}" stroke="{BRASS}" stroke-width="3"/>'
                  for x in (38, 65, 92))
        + f'<rect x="50" y="78" width="30" height="10" rx="5" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>')
    svg("bg_desk", 700, 480,
        f'<rect width="700" height="480" fill="url(#wall)"/>'
        f'<rect x="60" y="120" width="580" height="40" rx="8" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="90" y="160" width="520" height="290" fill="{BRASS2}" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="208" y="228" width="284" height="134" rx="6" fill="{INK}" opacity="0.55"/>'
        f'<rect x="60" y="450" width="580" height="30" fill="{INK}" opacity="0.4"/>'
        # an ink pot and a candle on the desk top
        f'<rect x="120" y="84" width="44" height="40" rx="8" fill="{NIGHT}" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="132" y="76" width="20" height="10" fill="{NIGHT2}" stroke="{INK}" stroke-width="2"/>'
        f'<rect x="540" y="40" width="24" height="84" fill="{PARCH}" stroke="{INK}" stroke-width="3"/>'
        f'<path d="M552,14 C562,28 560,36 552,40 C544,36 542,28 552,14 Z" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>',
        grad("wall", NIGHT2, NIGHT))
    svg("bg_safe", 700, 480,
        f'<rect width="700" height="480" fill="url(#wall)"/>'
        f'<rect x="180" y="52" width="340" height="360" rx="10" fill="{INK}" opacity="0.6"/>'
        f'<rect x="170" y="44" width="360" height="376" rx="12" fill="none" stroke="{BRASS2}" stroke-width="8"/>',
        grad("wall", NIGHT2, NIGHT))
    svg("bg_start", 800, 480,
        f'<rect width="800" height="480" fill="url(#wall)"/>'
        f'<rect x="300" y="60" width="200" height="200" rx="100" fill="{INK}" opacity="0.4"/>'
        f'<circle cx="400" cy="160" r="92" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>'
        f'<circle cx="400" cy="160" r="80" fill="{NIGHT}" stroke="{BRASS2}" stroke-width="3"/>'
        f'<rect x="0" y="420" width="800" height="60" fill="{INK}" opacity="0.4"/>',
        grad("wall", NIGHT2, NIGHT))
    # How to play, in pictures: tap a thing to take it into the strip; drag an item from the
    # strip onto what it opens.
    well = (lambda x, y: f'<rect x="{x}" y="{y}" width="76" height="76" rx="10" fill="{NIGHT2}" '
            f'stroke="{INK}" stroke-width="2"/>')
    tap = (f'<circle cx="0" cy="0" r="16" fill="none" stroke="{TEAL}" stroke-width="4"/>'
           f'<circle cx="0" cy="0" r="27" fill="none" stroke="{TEAL}" stroke-width="3" opacity="0.5"/>'
           f'<circle cx="0" cy="0" r="7" fill="{TEAL}" stroke="{INK}" stroke-width="2"/>')
    arrow = icon_line("M0,20 L70,20 M58,8 L70,20 L58,32", 5)
    svg("bg_inst", 800, 480,
        f'<rect width="800" height="480" fill="url(#wall)"/>'
        f'<g transform="translate(110,40)">{panel(580, 320)}</g>'
        f'<g transform="translate(190,82)">{coin_body()}</g>'
        f'<g transform="translate(236,130)">{tap}</g>'
        f'<g transform="translate(320,94)">{arrow}</g>'
        + well(440, 76) + f'<g transform="translate(446,82)">{coin_body()}</g>'
        + well(190, 220) + f'<g transform="translate(196,226)">{key_body()}</g>'
        + f'<path d="M290,250 C340,200 420,200 470,240" fill="none" stroke="{INK}" stroke-width="8" '
          f'stroke-linecap="round" stroke-dasharray="2 14"/>'
        + f'<path d="M290,250 C340,200 420,200 470,240" fill="none" stroke="{WHITE}" stroke-width="5" '
          f'stroke-linecap="round" stroke-dasharray="2 14"/>'
        + icon_line("M452,244 L472,242 L466,224", 5)
        + f'<rect x="500" y="196" width="80" height="130" rx="4" fill="{BRASS2}" stroke="{INK}" stroke-width="3"/>'
        + f'<circle cx="562" cy="262" r="7" fill="{INK}"/><rect x="559" y="262" width="6" height="16" fill="{INK}"/>',
        grad("wall", NIGHT2, NIGHT))
    svg("bg_cong", 800, 480,
        f'<rect width="800" height="480" fill="url(#wall)"/>'
        f'<g transform="translate(230,40)">{panel(340, 370)}</g>'
        f'<path d="{star_path(400, 130, 62, 26)}" fill="{BRASS}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        f'<path d="{star_path(305, 150, 26, 11)}" fill="{TEAL}" stroke="{INK}" stroke-width="2"/>'
        f'<path d="{star_path(495, 150, 26, 11)}" fill="{TEAL}" stroke="{INK}" stroke-width="2"/>'
        f'<rect x="290" y="220" width="220" height="56" rx="10" fill="{NIGHT}" stroke="{INK}" stroke-width="3"/>',
        grad("wall", NIGHT2, NIGHT))


def controls():
    svg("column", 100, 480,
        f'<rect width="100" height="480" fill="{NIGHT}"/>'
        f'<rect x="0" y="0" width="4" height="480" fill="{BRASS2}"/>'
        + "".join(f'<rect x="14" y="{60 + k * 82}" width="76" height="76" rx="10" fill="{NIGHT2}" '
                  f'stroke="{INK}" stroke-width="2"/>' for k in range(5)))
    svg("topbar", 700, 50,
        f'<rect width="700" height="50" fill="{NIGHT}"/><rect y="46" width="700" height="4" fill="{BRASS2}"/>'
        f'<g transform="translate(112,9) scale(0.5)">{counter_coin_body()}</g>')
    svg("btn_play", 52, 52, plate_round(TEAL) + '<path d="M20,14 L38,26 L20,38 Z" fill="#F4EFE3" '
        'stroke="#0B0F1A" stroke-width="2.5" stroke-linejoin="round"/>')
    svg("btn_continue", 52, 52, plate_round(BRASS) + icon_line("M16,16 L26,26 L16,36 M27,16 L37,26 L27,36", 4))
    svg("btn_down", 52, 52, plate_round(NIGHT2) + icon_line("M16,20 L26,31 L36,20", 5))
    svg("btn_pause", 52, 52, plate_round(NIGHT2) + icon_line("M21,17 L21,35 M31,17 L31,35", 5))
    svg("btn_sound_on", 52, 52, plate_round(NIGHT2) +
        f'<path d="M13,22 L20,22 L28,14 L28,38 L20,30 L13,30 Z" fill="{WHITE}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
        + icon_line("M33,20 C37,24 37,28 33,32 M37,16 C43,22 43,30 37,36", 3))
    svg("btn_sound_off", 52, 52, plate_round(NIGHT2) +
        f'<path d="M13,22 L20,22 L28,14 L28,38 L20,30 L13,30 Z" fill="{WHITE}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
        + icon_line("M33,21 L41,31 M41,21 L33,31", 3))
    svg("btn_retry", 52, 52, plate_round(TEAL) + icon_line("M35,20 A11,11 0 1 0 37,30 M35,12 L35,21 L26,21", 4))
    svg("btn_home", 52, 52, plate_round(BRASS) + icon_line("M14,27 L26,16 L38,27 M18,25 L18,37 L34,37 L34,25", 4))
    svg("btn_hint", 52, 52, plate_round(TEAL) +
        f'<path d="M26,12 C35,12 39,19 37,26 C36,30 32,32 31,36 L21,36 C20,32 16,30 15,26 C13,19 17,12 26,12 Z" '
        f'fill="{PARCH}" stroke="{INK}" stroke-width="2.5"/>'
        f'<rect x="21" y="37" width="10" height="5" rx="2" fill="{WHITE}" stroke="{INK}" stroke-width="2"/>')
    # The hint: the painting's order belongs on the dials.
    svg("hint_card", 300, 150, panel(300, 150) +
        f'<rect x="26" y="34" width="96" height="72" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>'
        f'<rect x="33" y="41" width="82" height="58" fill="{NIGHT2}"/>'
        + shape("star", 48, 70, 10) + shape("circle", 74, 70, 10) + shape("triangle", 100, 71, 10)
        + icon_line("M132,70 L160,70 M150,60 L160,70 L150,80", 4)
        + "".join(f'<circle cx="{x}" cy="70" r="19" fill="{NIGHT2}" stroke="{BRASS}" stroke-width="3"/>'
                  for x in (188, 232, 276))
        + shape("star", 188, 70, 10) + shape("circle", 232, 70, 10) + shape("triangle", 276, 71, 10))
    svg("thumb", 8, 40, f'<rect width="8" height="40" rx="4" fill="{BRASS}" stroke="{INK}" stroke-width="1.5"/>')
    svg("track", 8, 410, f'<rect width="8" height="410" rx="4" fill="{INK}" stroke="{NIGHT2}" stroke-width="1.5"/>')
    svg("popup", 400, 260, panel(400, 260))
    svg("plate_wide_teal", 150, 52,
        f'<rect x="2" y="6" width="146" height="46" rx="12" fill="{INK}" opacity="0.5"/>'
        f'<rect x="2" y="2" width="146" height="44" rx="12" fill="{TEAL}" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="6" y="6" width="138" height="18" rx="8" fill="{WHITE}" opacity="0.14"/>')
    svg("plate_wide_brass", 150, 52,
        f'<rect x="2" y="6" width="146" height="46" rx="12" fill="{INK}" opacity="0.5"/>'
        f'<rect x="2" y="2" width="146" height="44" rx="12" fill="{BRASS2}" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="6" y="6" width="138" height="18" rx="8" fill="{WHITE}" opacity="0.14"/>')
    svg("veil", 800, 480, f'<rect width="800" height="480" fill="{INK}" opacity="0.7"/>')
    # The level's own controls: language, walkthrough, info and its close button, their dock.
    svg("btn_language", 52, 52, plate_round(NIGHT2) +
        icon_line("M26,13 A13,13 0 1 0 26.01,13 M13,26 L39,26 M26,13 C19,19 19,33 26,39 "
                  "M26,13 C33,19 33,33 26,39", 3))
    svg("btn_walkthrough", 52, 52, plate_round(TEAL) +
        f'<path d="M12,17 C18,14 23,15 26,18 C29,15 34,14 40,17 L40,37 C34,34 29,35 26,38 '
        f'C23,35 18,34 12,37 Z" fill="{PARCH}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
        f'<path d="M26,18 L26,38" stroke="{INK}" stroke-width="2"/>'
        + "".join(f'<path d="M{a},{y} L{b},{y}" stroke="{BRASS2}" stroke-width="2"/>'
                  for a, b in ((16, 22), (30, 36)) for y in (22, 27, 32)))
    svg("btn_info", 52, 52, plate_round(NIGHT2) +
        f'<circle cx="26" cy="16" r="4" fill="{WHITE}" stroke="{INK}" stroke-width="2"/>'
        f'<rect x="22" y="23" width="8" height="16" rx="3" fill="{WHITE}" stroke="{INK}" stroke-width="2"/>')
    svg("dock", 230, 52,
        f'<rect x="2" y="6" width="226" height="46" rx="23" fill="{INK}" opacity="0.5"/>'
        f'<rect x="2" y="2" width="226" height="46" rx="23" fill="{NIGHT}" stroke="{BRASS2}" stroke-width="3"/>')
    svg("btn_close", 52, 52, plate_round(BRASS2) + icon_line("M18,18 L34,34 M34,18 L18,34", 5))
    # How to play, without words: tap to look closer; drag an item onto the scene.
    hand = (f'<path d="M0,0 L0,-26 C0,-31 7,-31 7,-26 L7,-12 L9,-14 C11,-18 17,-17 16,-12 '
            f'C18,-15 24,-14 23,-9 C26,-11 31,-9 30,-4 L30,8 C30,18 22,24 14,24 L8,24 '
            f'C3,24 -2,20 -5,15 L-12,4 C-14,0 -9,-4 -5,-1 Z" fill="{WHITE}" stroke="{INK}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>')
    svg("info_card", 360, 250, panel(360, 250) +
        f'<g transform="translate(70,92)">{hand}</g>'
        + icon_line("M110,70 L150,70 M140,60 L150,70 L140,80", 4)
        + f'<circle cx="200" cy="66" r="22" fill="{NIGHT2}" stroke="{INK}" stroke-width="3"/>'
        f'<circle cx="200" cy="66" r="14" fill="{TEAL}" opacity="0.6"/>'
        f'<path d="M216,82 L236,102" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
        f'<path d="M216,82 L236,102" stroke="{BRASS}" stroke-width="6" stroke-linecap="round"/>'
        f'<rect x="34" y="134" width="64" height="64" rx="10" fill="{NIGHT2}" stroke="{INK}" stroke-width="2"/>'
        f'<g transform="translate(40,140) scale(0.8)">{key_body()}</g>'
        + icon_line("M110,166 C130,150 140,150 158,166 M148,160 L158,166 L150,176", 4)
        + f'<rect x="180" y="130" width="56" height="76" fill="{BRASS2}" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="222" y="166" width="8" height="12" rx="2" fill="{BRASS}" stroke="{INK}" stroke-width="1.5"/>'
        f'<path d="M260,118 L300,118 M260,158 L312,158 M260,198 L292,198" stroke="{BRASS2}" '
        f'stroke-width="5" stroke-linecap="round" opacity="0.5"/>')
    svg("pause_panel", 260, 240, panel(260, 240, NIGHT2) + icon_line("M112,50 L112,100 M148,50 L148,100", 10))


def widgets():
    # The drawer of the desk close-up: its front slides down to show what lies inside.
    svg("drawer_inside", 240, 110,
        f'<rect x="2" y="2" width="236" height="106" rx="4" fill="{INK}" stroke="{BRASS2}" stroke-width="3"/>'
        f'<rect x="12" y="12" width="216" height="86" fill="{NIGHT}"/>')
    svg("drawer_front", 240, 90,
        f'<rect x="2" y="6" width="236" height="84" rx="6" fill="{INK}" opacity="0.5"/>'
        f'<rect x="2" y="2" width="236" height="84" rx="6" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="14" y="14" width="212" height="60" rx="4" fill="none" stroke="{BRASS2}" stroke-width="3"/>'
        f'<rect x="90" y="36" width="60" height="16" rx="8" fill="{NIGHT}" stroke="{INK}" stroke-width="2"/>')
    # The safe: a door with three dials; open, a key on its shelf.
    svg("safe_body", 300, 320,
        f'<rect x="4" y="8" width="296" height="312" rx="12" fill="{INK}" opacity="0.5"/>'
        f'<rect x="2" y="2" width="296" height="312" rx="12" fill="{NIGHT2}" stroke="{INK}" stroke-width="3"/>')
    svg("safe_inside", 260, 280,
        f'<rect width="260" height="280" rx="6" fill="{INK}"/>'
        f'<rect x="10" y="180" width="240" height="10" fill="{BRASS2}" stroke="{INK}" stroke-width="2"/>')
    svg("safe_door", 260, 280,
        f'<rect x="2" y="2" width="256" height="276" rx="8" fill="{NIGHT}" stroke="{BRASS}" stroke-width="4"/>'
        f'<rect x="16" y="16" width="228" height="248" rx="6" fill="none" stroke="{NIGHT2}" stroke-width="3"/>'
        f'<rect x="95" y="200" width="70" height="18" rx="9" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{BRASS2}" stroke="{INK}" stroke-width="1.5"/>'
                  for x in (24, 236) for y in (24, 256)))
    svg("dial_plate", 64, 64,
        f'<circle cx="32" cy="35" r="29" fill="{INK}" opacity="0.5"/>'
        f'<circle cx="32" cy="32" r="29" fill="{NIGHT2}" stroke="{BRASS}" stroke-width="4"/>')
    for kind in ("square", "circle", "triangle", "star"):
        svg("dial_" + kind, 64, 64, shape(kind, 32, 32, 15))
    # The exit door: its panel swings open on a bright doorway.
    svg("doorway", 150, 260,
        f'<rect width="150" height="260" fill="url(#light)"/>',
        f'<radialGradient id="light" cx="50%" cy="60%" r="70%"><stop offset="0%" stop-color="{WHITE}"/>'
        f'<stop offset="100%" stop-color="{TEAL}"/></radialGradient>')
    svg("door_panel", 150, 260,
        f'<rect x="1.5" y="1.5" width="147" height="257" fill="{BRASS2}" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="16" y="16" width="118" height="100" rx="4" fill="none" stroke="{INK}" stroke-width="2"/>'
        f'<rect x="16" y="134" width="118" height="108" rx="4" fill="none" stroke="{INK}" stroke-width="2"/>'
        f'<circle cx="122" cy="130" r="8" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>'
        f'<rect x="114" y="146" width="18" height="26" rx="4" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>'
        f'<circle cx="123" cy="155" r="3.5" fill="{INK}"/><rect x="121.5" y="155" width="3" height="10" fill="{INK}"/>')


def wav(name, notes, length=0.12):
    kit_wav(os.path.join(OUT, "sounds"), name, notes, length)


# ---- Symbols.
def button(picture):
    return {"button": True, "children": [pic(picture)]}


START, INST, GAME, MAIN, ZOOM1, ZOOM2, CONG = range(1, 8)


def board():
    play = [GAME, ZOOM2]
    children = [
        pic("bg_start", frames=START),
        sym("playbtn", "PlayButton_2", 363.6, 268, START, scale=1.4),
        sym("continuebtn", "ContinueButton_2", 363.6, 350, START, scale=1.4),
        {"name": "levelNo", "x": 320, "y": 112, "frames": START,
         "text": {"text": "2", "size": 84, "color": "#D9A441", "align": "center", "bold": True,
                  "width": 160, "height": 100}},
        sym("rateBtn", "RateButton_2", 626, 420, START),
        sym("infoPanel", "InfoPanel_2", 24, 412, START),
        sym("sharedPopup", "Popup_2", 200, 110, START),
        pic("bg_inst", frames=INST),
        sym("backbtn", "PlayButton_2", 363.6, 380, INST, scale=1.4),
        pic("bg_main", frames=[GAME, MAIN]),
        pic("painting", 80, 110, MAIN),
        sym("zoom1", "DeskSpot_2", 40, 236, MAIN),
        sym("zoom2", "SafeSpot_2", 500, 110, MAIN),
        sym("exitdoor", "ExitDoor_2", 275, 110, MAIN),
        sym("coin", "Coin_2", 520, 396, MAIN),
        pic("bg_desk", frames=ZOOM1),
        sym("drawer", "Drawer_2", 230, 250, ZOOM1),
        pic("bg_safe", frames=ZOOM2),
        sym("safe", "Safe_2", 200, 70, ZOOM2),
        sym("hint1", "Hint_2", 40, 64, ZOOM2),
        sym("downbtn", "DownButton_2", 324, 422, [ZOOM1, ZOOM2]),
    ]
    controls = board_controls("_2", play, CONG, PARCH, BRASS)
    # The level's own controls sit in a dock in the lower left, clear of the advert banner and
    # under the pause overlay.
    under_pause = next(i for i, c in enumerate(controls) if c.get("name") == "pauseMc")
    controls[under_pause:under_pause] = [
        pic("dock", 4, 424, play),
        sym("menuPanel", "MenuPanel_2", 10, 428, play, scale=0.85),
        sym("languageBtn", "LanguageButton_2", 58, 428, play, scale=0.85),
        # One caption per screen: each entry makes it anew, in the language chosen by then.
        *[sym("languageName", "LanguageCaption_2", 104, 441, f) for f in range(GAME, ZOOM2 + 1)],
        sym("walkthroughBtn", "WalkthroughButton_2", 180, 428, play, scale=0.85),
    ]
    children += controls
    return {"frames": CONG,
            "labels": {"start": START, "inst": INST, "game": GAME, "main": MAIN,
                       "zoom1": ZOOM1, "zoom2": ZOOM2, "cong": CONG},
            "children": children}


def symbols():
    s = {
        "Game2": {"children": [sym("gameMc", "GameMc_2")]},
        "GameMc_2": board(),
        "PlayButton_2": button("btn_play"),
        "ContinueButton_2": button("btn_continue"),
        "DownButton_2": button("btn_down"),
        "PauseButton_2": button("btn_pause"),
        "RetryButton_2": button("btn_retry"),
        "HomeButton_2": button("btn_home"),
        "DeskSpot_2": {"button": True, "children": [pic("desk")]},
        "SafeSpot_2": {"button": True, "children": [pic("safe_small")]},
        "Mute_2": {"frames": 2, "stops": [1, 2],
                   "children": [pic("btn_sound_on", frames=1), pic("btn_sound_off", frames=2)]},
        "Hint_2": {"frames": 2, "stops": [1, 2],
                   "children": [pic("btn_hint"), pic("hint_card", 60, -14, frames=2)]},
        "Popup_2": {"children": [pic("veil", -200, -110), pic("popup"),
                                 sym("lang1", "SavedCaption_2", 40, 40),
                                 sym("btnContinue", "ContinueCaption_2", 40, 170),
                                 sym("btnPlay", "NewGameCaption_2", 210, 170)]},
        "SavedCaption_2": caption("saved_game", None, 320, 100, 26, NIGHT),
        "ContinueCaption_2": caption("continue", "plate_wide_teal", 150, 32, 20, WHITE),
        "NewGameCaption_2": caption("new_game", "plate_wide_brass", 150, 32, 20, WHITE),
        "LanguageButton_2": {"children": [sym("lan_btn", "GlobeButton_2")]},
        "GlobeButton_2": button("btn_language"),
        "LanguageCaption_2": caption("language", None, 70, 22, 13, PARCH),
        "WalkthroughButton_2": {"children": [sym("mcc", "BookButton_2")]},
        "BookButton_2": button("btn_walkthrough"),
        "MenuPanel_2": {"children": [sym("MainMeneumc", "HomeButton_2")]},
        "InfoPanel_2": {"frames": 2, "stops": [1, 2], "children": [
            sym("infrm_btn", "InfoButton_2", 0, 0, 1),
            pic("info_card", 0, -262, 2),
            sym("cl_btn", "CloseButton_2", 316, -280, 2)]},
        "InfoButton_2": button("btn_info"),
        "CloseButton_2": button("btn_close"),
        "RateButton_2": caption("rate", "plate_wide_brass", 150, 32, 20, WHITE),
        "PauseOverlay_2": {"frames": 2, "stops": [1, 2],
                           "children": [pic("veil", frames=2), pic("pause_panel", 270, 100, frames=2),
                                        sym("MC", "PlayButton_2", 364, 232, 2, scale=1.4)]},
        "ScrollBar_2": {"children": [{"name": "track", "picture": "track"}, sym("thumb", "Thumb_2")]},
        "Thumb_2": {"children": [pic("thumb")]},
        "McContent_2": {"clip": {"x": 0, "y": 0, "width": 80, "height": 410},
                        "children": [sym("mcContainer", "McContainer_2")]},
        "McContainer_2": {"children": [sym(f"i{k}", "Slot_2", 4, (k - 1) * 82 + 4)
                                       for k in range(1, 67)]},
        "Slot_2": {"frames": 3, "stops": [1, 2, 3],
                   "children": [pic("item_" + n, frames=i + 1) for i, (n, _) in enumerate(ITEMS)]},
        "tweenMc_2": {"frames": 3, "stops": [1, 2, 3],
                      "children": [pic("item_" + n, frames=i + 1) for i, (n, _) in enumerate(ITEMS)]},
        "Coin_2": {"children": [pic("item_coin", scale=0.75)]},
        "GemItem_2": {"children": [pic("item_gem")]},
        "KeyItem_2": {"children": [pic("item_key", scale=1.3)]},
        "Drawer_2": {"frames": 6, "children": [
            pic("drawer_inside", 0, -30, [2, 6]),
            {"picture": "drawer_front", "frames": [1, 6], "x": 0, "y": 0,
             "keys": [{"frame": 2, "y": 0}, {"frame": 6, "y": 76, "scale": 1.04}]},
            sym("mc", "GemItem_2", 88, -22, 6)]},
        "Dial_2": {"frames": 4, "stops": [1, 2, 3, 4],
                   "children": [pic("dial_plate")] + [pic("dial_" + k, frames=i + 1) for i, k in
                                                       enumerate(("square", "circle", "triangle", "star"))]},
        "Safe_2": {"frames": 6, "children": [
            pic("safe_body"),
            pic("safe_inside", 20, 20, [2, 6]),
            {"picture": "safe_door", "frames": [1, 6], "x": 20, "y": 20,
             "keys": [{"frame": 2, "scaleX": 1}, {"frame": 6, "scaleX": 0.12}]},
            sym("n1", "Dial_2", 48, 100, 1), sym("n2", "Dial_2", 118, 100, 1),
            sym("n3", "Dial_2", 188, 100, 1),
            sym("mc", "KeyItem_2", 108, 142, 6)]},
        "ExitDoor_2": {"frames": 10, "children": [
            pic("doorway", frames=[1, 10]),
            {"picture": "door_panel", "frames": [1, 10], "x": 0, "y": 0,
             "keys": [{"frame": 2, "scaleX": 1}, {"frame": 10, "scaleX": 0.08}]},
            {"name": "keyhole", "frames": 1, "x": 104, "y": 136,
             "rect": {"width": 36, "height": 46, "alpha": 0}}]},
    }
    return s


def library():
    os.makedirs(os.path.join(OUT, "pictures"), exist_ok=True)
    item_pictures()
    backgrounds()
    controls()
    widgets()
    wav("arrowsnd_2", [660])
    wav("itemcollect_2", [880, 1320])
    wav("click_2", [1200], 0.05)
    wav("drawer_2", [220, 180], 0.1)
    wav("unlock_2", [523, 659, 784])
    lib = {
        "pictures": {n: {"file": f"pictures/{n}.svg", "width": w, "height": h}
                     for n, (w, h) in sorted(pictures.items())},
        "sounds": {n: f"sounds/{n}.wav" for n in
                   ("arrowsnd_2", "itemcollect_2", "click_2", "drawer_2", "unlock_2")},
        "tables": {"captions": {"columns": LANGUAGES, "rows": CAPTIONS}},
        "symbols": symbols(),
    }
    with open(os.path.join(OUT, "library.json"), "w", encoding="utf-8") as f:
        json.dump(lib, f, ensure_ascii=False, indent=1)
        f.write("\n")


LEVEL = {
    "format": 2,
    "number": 2,
    "classes": {"root": "Game2", "board": "GameMc_2", "slot": "Slot_2", "flying": "tweenMc_2",
                "scrollBar": "ScrollBar_2", "popup": "Popup_2", "pauseOverlay": "PauseOverlay_2"},
    "firstRoom": "main",
    "puzzleCount": 1,
    "flags": ["keytaken", "cointaken", "gemtaken", "draweropen", "keyhit"],
    "items": ["", "Key", "Coin", "Gem"],
    "sounds": {"navigation": "arrowsnd_2", "item": "itemcollect_2", "partClick": "click_2"},
    "firstFloorName": "Study",
    "screens": [
        {"label": "main", "kind": "room", "name": "Study", "saved": False},
        {"label": "zoom1", "kind": "zoom", "back": "main"},
        {"label": "zoom2", "kind": "zoom", "back": "main", "hints": [{"number": 1}]},
    ],
    "hints": [{"number": 1, "hiddenWhen": [{"flag": "puzzlesolved1", "is": True}]}],
    "pickups": [{"symbol": "Coin_2", "kind": 2, "flag": "cointaken"}],
    "reveals": [{"symbol": "Drawer_2", "openFlags": ["draweropen"], "endFrame": 6,
                 "offers": [{"child": "mc", "kind": 3, "flag": "gemtaken"}],
                 "opensOnClick": True, "ownFlag": "draweropen", "openSound": "drawer_2",
                 "lockFrame": 2}],
    "dials": [{"symbol": "Safe_2", "parts": ["n1", "n2", "n3"], "targets": [4, 2, 3],
               "solvedFlag": "puzzlesolved1", "endFrame": 6,
               "rewards": [{"child": "mc", "kind": 1, "flag": "keytaken"}],
               "successSound": "unlock_2", "hint": 1}],
    "dropRules": [{"item": "i1", "screen": "main", "when": [{"flag": "keyhit", "is": False}],
                   "target": "exitdoor", "hit": "keyhole", "useFlag": "keyhit",
                   "effect": "playFrom", "frame": 2}],
    "exitDoor": {"symbol": "ExitDoor_2", "openFlags": ["keyhit"], "endFrame": 10,
                 "lockFrames": [2]},
    # On every play screen unless a row names its screens; the title screen carries the rest.
    "levelUi": {
        "menuPanel": {"symbol": "MenuPanel_2"},
        "languageButton": {"symbol": "LanguageButton_2"},
        "languageCaption": {"symbol": "LanguageCaption_2"},
        "walkthroughButton": {"symbol": "WalkthroughButton_2"},
        "infoPanel": {"symbol": "InfoPanel_2", "screens": ["start"]},
        "rateButton": {"symbol": "RateButton_2", "screens": ["start"]},
    },
}


if __name__ == "__main__":
    library()
    with open(os.path.join(OUT, "level.json"), "w", encoding="utf-8") as f:
        json.dump(LEVEL, f, indent=1)
        f.write("\n")
    print("wrote", OUT)
