#!/usr/bin/env python3
"""Writes level 29's art into assets/level29/: library.json, the SVG pictures and the WAV
sounds. Change this file and run it again; never edit the output by hand.

    python3 levels/level29/make_art.py

The palette and the drawing rules are the shell's (assets/shell/README.md). Where each lock's
code is drawn is told in levels/level29/CLUES.md."""
import json
import math
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "level29"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "shell-art"))
from captions import CAPTIONS as SHELL_CAPTIONS, LANGUAGES  # noqa: E402
from level_kit import (BRASS, BRASS2, INK, LEVEL_CAPTIONS, NIGHT, NIGHT2, PARCH, TEAL, WHITE,  # noqa: E402
                       grad, hit, line, pic, star_path, sym, wav as kit_wav, write_svg)


CAPTIONS = {
    "saved_game": LEVEL_CAPTIONS["saved_game"],
    "continue": SHELL_CAPTIONS["continue"],
    "new_game": LEVEL_CAPTIONS["new_game"],
    "language": ["English", "العربية", "Dansk", "Français", "Deutsch", "Ελληνικά", "Italiano",
                 "日本語", "한국어", "Bahasa Melayu", "Polski", "Português", "Русский", "Español",
                 "Svenska", "Türkçe", "Tiếng Việt", "简体中文", "繁體中文", "Nederlands"],
    "rate": ["Rate us", "قيّمنا", "Bedøm os", "Notez-nous", "Bewerten", "Βαθμολογήστε μας",
             "Valutaci", "評価する", "평가하기", "Nilai kami", "Oceń nas", "Avalie-nos",
             "Оцените нас", "Califícanos", "Betygsätt oss", "Bizi değerlendirin", "Đánh giá",
             "给我们评分", "給我們評分", "Beoordeel ons"],
}

# The item kinds and the names the hover label shows.
ITEM_NAMES = ["Key 1", "Key 2", "Key 3", "Key 4", "Key 5", "Toy duck", "Toy car", "Spinning top",
              "Cat figure", "Book", "Circle", "Ball", "Statue 1", "Statue 2", "Statue 3",
              "Star symbol", "Mug", "Fish", "Box"]

# Each lock's code and the emblem that ties it to its clue.
CODES = {1: [4, 5, 6, 2], 2: [5, 4, 3, 2, 1], 3: [4, 1, 2, 1], 4: [6, 3, 9, 5], 5: [6, 5, 4, 3],
         6: [4, 3, 2, 1]}
EMBLEM = {1: "star", 2: "square", 3: "triangle", 4: "circle", 5: "diamond", 6: "moon"}

pictures = {}


# ---------------------------------------------------------------- drawing helpers
def svg(name, w, h, body, defs=""):
    pictures[name] = (w, h)
    write_svg(os.path.join(OUT, "pictures"), name, w, h, body, defs)


def g(body, x=0, y=0, s=1.0):
    return f'<g transform="translate({x:.1f},{y:.1f}) scale({s:.3f})">{body}</g>'


def box(x, y, w, h, fill, rx=6, sw=3, stroke=INK, extra=""):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}" {extra}/>')


def shadow(x, y, w, h, rx=6):
    return f'<rect x="{x + 3}" y="{y + 5}" width="{w}" height="{h}" rx="{rx}" fill="{INK}" opacity="0.5"/>'


def plate(x, y, w, h, fill, rx=8):
    return (shadow(x, y, w, h, rx) + box(x, y, w, h, fill, rx) +
            f'<rect x="{x + 4}" y="{y + 4}" width="{w - 8}" height="{h / 2 - 4:.1f}" rx="{rx / 2}" '
            f'fill="{WHITE}" opacity="0.14"/>')


def emblem(kind, cx, cy, s, fill=BRASS):
    st = f'stroke="{INK}" stroke-width="{max(2, s / 8):.1f}" stroke-linejoin="round"'
    if kind == "star":
        return f'<path d="{star_path(cx, cy, s, s * 0.45)}" fill="{fill}" {st}/>'
    if kind == "square":
        return f'<rect x="{cx - s * 0.75}" y="{cy - s * 0.75}" width="{s * 1.5}" height="{s * 1.5}" fill="{fill}" {st}/>'
    if kind == "triangle":
        return f'<path d="M{cx},{cy - s} L{cx + s},{cy + s * 0.8} L{cx - s},{cy + s * 0.8} Z" fill="{fill}" {st}/>'
    if kind == "circle":
        return f'<circle cx="{cx}" cy="{cy}" r="{s * 0.85}" fill="{fill}" {st}/>'
    if kind == "diamond":
        return f'<path d="M{cx},{cy - s} L{cx + s * 0.75},{cy} L{cx},{cy + s} L{cx - s * 0.75},{cy} Z" fill="{fill}" {st}/>'
    # moon: the outer arc round the left, a wider arc back
    return (f'<path d="M{cx},{cy - s} A{s},{s} 0 1 0 {cx},{cy + s} '
            f'A{s * 1.2:.1f},{s * 1.2:.1f} 0 0 1 {cx},{cy - s} Z" fill="{fill}" {st}/>')


# Seven-segment digits: the dials and the clues show numbers without text.
SEGMENTS = {0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc",
            7: "abc", 8: "abcdefg", 9: "abcdfg"}


def digit(n, x, y, h, color=WHITE, back=None):
    """Digit n in a box h high and h/2 wide whose top left is (x, y)."""
    w = h / 2
    t = h / 9
    segs = {
        "a": (x + t, y, w - 2 * t, t), "g": (x + t, y + h / 2 - t / 2, w - 2 * t, t),
        "d": (x + t, y + h - t, w - 2 * t, t),
        "f": (x, y + t, t, h / 2 - 1.5 * t), "b": (x + w - t, y + t, t, h / 2 - 1.5 * t),
        "e": (x, y + h / 2 + t / 2, t, h / 2 - 1.5 * t),
        "c": (x + w - t, y + h / 2 + t / 2, t, h / 2 - 1.5 * t),
    }
    out = ""
    for name, (sx, sy, sw, sh) in segs.items():
        on = name in SEGMENTS[n]
        if not on and back is None:
            continue
        out += (f'<rect x="{sx:.1f}" y="{sy:.1f}" width="{sw:.1f}" height="{sh:.1f}" '
                f'rx="{t / 2:.1f}" fill="{color if on else back}" '
                f'stroke="{INK}" stroke-width="{1.5 if on else 0}" opacity="{1 if on else 0.35}"/>')
    return out


def number_row(digits, x, y, h, color=INK, gap=None):
    gap = h * 0.75 if gap is None else gap
    return "".join(digit(d, x + i * gap, y, h, color) for i, d in enumerate(digits))


def note(digits, kind, w=260, h=150):
    """A parchment note: the lock's emblem and its code."""
    body = plate(0, 0, w, h, PARCH, 10) + emblem(kind, 40, h / 2, 22)
    size = min(70, (w - 90) / (len(digits) * 0.78))
    body += number_row(digits, 78, h / 2 - size / 2, size, INK, size * 0.78)
    return body


# ---------------------------------------------------------------- the six lock objects
# Each lock is a thing of its own: a wall safe, a chest, a table cabinet, a chest of drawers, a
# panel in the wall and a mantel clock. Its body is w x 300, its door (the part that swings
# open) w - 40 x 200 at (20, 80), with one window per dial at (28 + 80 i, 44).
LOOK = {1: "safe", 2: "chest", 3: "cabinet", 4: "drawers", 5: "panel", 6: "clock"}


def rivets(points, r=4):
    return "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{BRASS}" stroke="{INK}" stroke-width="1.5"/>'
                   for x, y in points)


def grain(x, y, w, h, step=22):
    return "".join(f'<path d="M{x + 6},{yy} C{x + w * 0.3:.0f},{yy - 4} {x + w * 0.6:.0f},{yy + 5} {x + w - 6},{yy}" '
                   f'fill="none" stroke="{INK}" stroke-width="1.5" opacity="0.25"/>'
                   for yy in range(int(y + step / 2), int(y + h), step))


def lock_body(n):
    kind, look = EMBLEM[n], LOOK[n]
    w = 100 + len(CODES[n]) * 80
    cx = w / 2
    if look == "safe":  # steel, riveted, a brass medallion over the door
        return (plate(0, 0, w, 300, NIGHT2, 14) + box(10, 70, w - 20, 220, INK, 8, 2, NIGHT)
                + rivets([(18, 18), (w - 18, 18), (18, 282), (w - 18, 282)], 5)
                + f'<circle cx="{cx}" cy="38" r="30" fill="{BRASS2}" stroke="{INK}" stroke-width="3"/>'
                + emblem(kind, cx, 38, 20))
    if look == "chest":  # a domed lid with brass bands, the front drops open
        lid = f'M4,92 L4,50 C4,14 {w - 4},14 {w - 4},50 L{w - 4},92 Z'
        return (f'<path d="{lid}" fill="{BRASS2}" stroke="{INK}" stroke-width="3"/>' + grain(10, 30, w - 20, 60, 18)
                + shadow(0, 86, w, 210, 6) + box(0, 86, w, 210, BRASS2, 6) + grain(0, 90, w, 200, 26)
                + box(4, 80, w - 8, 14, BRASS, 3, 2)
                + "".join(f'<path d="M{x},{28 if x < cx else 28} L{x},292" stroke="{INK}" stroke-width="18"/>'
                          f'<path d="M{x},{28} L{x},292" stroke="{BRASS}" stroke-width="13"/>' for x in (12, w - 12))
                + box(cx - 30, 8, 60, 64, BRASS, 8, 3) + emblem(kind, cx, 40, 20, PARCH)
                + rivets([(12, 110), (12, 270), (w - 12, 110), (w - 12, 270)], 3))
    if look == "cabinet":  # a small teal cabinet with a cornice and turned feet
        return (shadow(6, 20, w - 12, 266, 6) + box(6, 20, w - 12, 266, PARCH, 6)
                + box(0, 4, w, 26, BRASS, 5) + box(cx - 36, 28, 72, 50, BRASS2, 6, 2)
                + emblem(kind, cx, 54, 20, PARCH)
                + "".join(f'<path d="M{x - 14},286 L{x + 14},286 L{x + 8},299 L{x - 8},299 Z" fill="{BRASS2}" '
                          f'stroke="{INK}" stroke-width="2.5"/>' for x in (34, w - 34)))
    if look == "drawers":  # a chest of drawers: a little drawer above, the locked one below
        return (box(0, 0, w, 20, BRASS, 4) + shadow(8, 16, w - 16, 272, 4) + box(8, 16, w - 16, 272, BRASS2, 4)
                + box(20, 24, w - 40, 50, BRASS, 4, 2) + grain(20, 24, w - 40, 50, 16)
                + "".join(f'<circle cx="{x}" cy="49" r="7" fill="{NIGHT}" stroke="{INK}" stroke-width="2"/>'
                          for x in (70, w - 70))
                + f'<circle cx="{cx}" cy="49" r="24" fill="{NIGHT}" stroke="{INK}" stroke-width="2.5"/>'
                + emblem(kind, cx, 49, 22) + box(14, 286, w - 28, 12, NIGHT, 3, 2))
    if look == "panel":  # a panel set in the wall: a moulded frame and a fanlight with the emblem
        arch = f'M10,86 L10,60 C10,10 {w - 10},10 {w - 10},60 L{w - 10},86 Z'
        return (box(0, 24, w, 276, BRASS2, 4) + f'<path d="M0,90 L0,60 C0,0 {w},0 {w},60 L{w},90 Z" fill="{BRASS2}" stroke="{INK}" stroke-width="3"/>'
                + f'<path d="{arch}" fill="{NIGHT}" stroke="{INK}" stroke-width="2.5"/>'
                + "".join(f'<path d="M{cx},78 L{cx + (w / 2 - 14) * math.cos(a):.1f},{78 - 58 * math.sin(a):.1f}" '
                          f'stroke="{BRASS}" stroke-width="3"/>' for a in (0.5, 1.1, 2.0, 2.6))
                + f'<circle cx="{cx}" cy="50" r="22" fill="{TEAL}" stroke="{INK}" stroke-width="3"/>'
                + emblem(kind, cx, 50, 15, BRASS) + box(10, 284, w - 20, 12, BRASS, 2, 2))
    # clock: a mantel clock, its arched hood a night-sky face with the moon
    hood = f'M14,96 L14,70 C14,6 {w - 14},6 {w - 14},70 L{w - 14},96 Z'
    return (shadow(0, 70, w, 226, 8) + box(0, 70, w, 226, NIGHT2, 8)
            + f'<path d="{hood}" fill="{BRASS2}" stroke="{INK}" stroke-width="3"/>'
            + f'<circle cx="{cx}" cy="50" r="38" fill="{NIGHT}" stroke="{BRASS}" stroke-width="4"/>'
            + "".join(f'<circle cx="{cx + 26 * math.cos(a):.1f}" cy="{50 + 26 * math.sin(a):.1f}" r="2.5" fill="{WHITE}"/>'
                      for a in (0.2, 1.0, 2.4, 3.3, 4.2, 5.4))
            + emblem(kind, cx, 50, 20, PARCH)
            + box(0, 70, 18, 226, BRASS2, 4, 2) + box(w - 18, 70, 18, 226, BRASS2, 4, 2)
            + box(0, 286, w, 12, BRASS, 3, 2))


def lock_door(n):
    look, dials = LOOK[n], len(CODES[n])
    w = 100 + len(CODES[n]) * 80
    dw = w - 40
    wells = "".join(box(28 + i * 80 - 4, 40, 72, 108, INK, 8, 2, BRASS2) for i in range(dials))
    if look == "safe":
        hub = dw - 22
        face = (box(0, 0, dw, 200, NIGHT, 10, 3, BRASS) + box(2, 30, 12, 36, BRASS2, 3, 2) + box(2, 134, 12, 36, BRASS2, 3, 2)
                + "".join(f'<path d="M{hub},{100} L{hub + 16 * math.cos(a):.1f},{100 + 16 * math.sin(a):.1f}" stroke="{BRASS}" stroke-width="4" stroke-linecap="round"/>'
                          for a in (0.0, 2.1, 4.2))
                + f'<circle cx="{hub}" cy="100" r="6" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>'
                + f'<rect x="14" y="164" width="{dw - 60}" height="6" rx="3" fill="{WHITE}" opacity="0.08"/>')
    elif look == "chest":
        face = (box(0, 0, dw, 200, BRASS2, 4, 3) + grain(0, 0, dw, 200, 24)
                + "".join(f'<path d="M{x},{y} l{dx},0 l0,{dy} Z" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>'
                          for x, y, dx, dy in ((0, 0, 26, 26), (dw, 0, -26, 26), (0, 200, 26, -26), (dw, 200, -26, -26)))
                + box(dw / 2 - 14, 160, 28, 34, BRASS, 4, 2) + f'<circle cx="{dw / 2}" cy="174" r="4" fill="{INK}"/>')
    elif look == "cabinet":
        face = (box(0, 0, dw, 200, PARCH, 6, 3) + box(8, 8, dw - 16, 184, PARCH, 4, 2, BRASS2)
                + f'<rect x="12" y="12" width="{dw - 24}" height="20" rx="3" fill="{WHITE}" opacity="0.12"/>'
                + f'<circle cx="{dw - 14}" cy="100" r="6" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>')
    elif look == "drawers":
        face = (box(0, 0, dw, 200, BRASS, 4, 3) + grain(0, 0, dw, 200, 20)
                + box(dw / 2 - 50, 166, 100, 16, NIGHT2, 8, 2.5)
                + f'<circle cx="{dw / 2 - 44}" cy="174" r="5" fill="{BRASS2}"/><circle cx="{dw / 2 + 44}" cy="174" r="5" fill="{BRASS2}"/>')
    elif look == "panel":
        face = (box(0, 0, dw, 200, TEAL, 4, 3) + box(2, 20, 10, 30, BRASS, 3, 2) + box(2, 150, 10, 30, BRASS, 3, 2)
                + box(16, 160, dw - 60, 30, TEAL, 3, 2) + f'<circle cx="{dw - 18}" cy="100" r="8" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>')
    else:  # clock
        face = (box(0, 0, dw, 200, NIGHT, 8, 3, BRASS)
                + f'<path d="M{dw / 2},150 L{dw / 2},180" stroke="{BRASS}" stroke-width="3"/>'
                + f'<circle cx="{dw / 2}" cy="184" r="10" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>')
    return face + wells


def lock_far(n, digits=None):
    """Lock n as the room shows it: body, shut door and dials (all at 1), w x 300."""
    w = 100 + len(CODES[n]) * 80
    digits = digits or [1] * len(CODES[n])
    dials = "".join(box(48 + i * 80, 124, 64, 100, NIGHT, 8, 3, BRASS) + digit(d, 62 + i * 80, 140, 68, WHITE)
                    for i, d in enumerate(digits))
    return lock_body(n) + g(lock_door(n), 20, 80) + dials


def f_lock(n):
    """Lock n in the 200 x 160 furniture box, standing on its bottom edge."""
    w = 100 + len(CODES[n]) * 80
    s = min(196 / w, 156 / 300)
    return g(lock_far(n), (200 - w * s) / 2, 160 - 300 * s, s)


# ---------------------------------------------------------------- items (64 x 64)
def key_body(n, bow):
    colours = {1: BRASS, 2: PARCH, 3: TEAL, 4: BRASS2, 5: WHITE}
    return (f'<path d="M30,29 L60,29 L60,37 L56,37 L56,46 L50,46 L50,37 L46,37 L46,43 L40,43 L40,37 L30,37 Z" '
            f'fill="{BRASS}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            + emblem(bow, 20, 33, 16, colours[n])
            + digit(n, 15, 24, 18, INK))


def toy_duck():
    return (f'<ellipse cx="34" cy="42" rx="22" ry="14" fill="{TEAL}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="22" cy="24" r="11" fill="{TEAL}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M10,24 L2,27 L10,30 Z" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="19" cy="21" r="2.5" fill="{INK}"/>'
            f'<path d="M30,38 C38,34 46,36 50,42" fill="none" stroke="{WHITE}" stroke-width="2" opacity="0.6"/>')


def toy_car():
    return (f'<path d="M6,40 L10,28 L22,20 L42,20 L52,30 L60,32 L60,44 L6,44 Z" fill="{BRASS}" '
            f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M20,28 L26,24 L40,24 L46,30 Z" fill="{NIGHT2}" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="18" cy="46" r="7" fill="{NIGHT}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="48" cy="46" r="7" fill="{NIGHT}" stroke="{INK}" stroke-width="3"/>')


def toy_top():
    return (f'<path d="M32,58 L10,30 C14,18 50,18 54,30 Z" fill="{PARCH}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M13,30 C20,36 44,36 51,30" fill="none" stroke="{TEAL}" stroke-width="5"/>'
            f'<rect x="29" y="6" width="6" height="16" rx="2" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>')


def cat_body(fill=PARCH):
    return (f'<path d="M16,58 C12,40 18,30 26,28 L22,12 L30,20 L38,20 L46,12 L42,28 C50,30 54,42 50,58 Z" '
            f'fill="{fill}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="29" cy="30" r="2.5" fill="{INK}"/><circle cx="39" cy="30" r="2.5" fill="{INK}"/>'
            f'<path d="M50,52 C60,50 60,40 56,36" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')


def book_body():
    return (f'<rect x="12" y="10" width="40" height="46" rx="3" fill="{TEAL}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="12" y="10" width="8" height="46" fill="{NIGHT2}" stroke="{INK}" stroke-width="2"/>'
            + emblem("circle", 36, 30, 8, BRASS))


def circle_body():
    return (f'<circle cx="32" cy="32" r="24" fill="{TEAL}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="32" cy="32" r="14" fill="{NIGHT}" stroke="{BRASS}" stroke-width="4"/>'
            f'<circle cx="32" cy="32" r="5" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>')


def ball_body():
    return (f'<circle cx="32" cy="32" r="24" fill="{PARCH}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M10,26 C24,34 40,34 54,26 M10,38 C24,46 40,46 54,38" fill="none" stroke="{TEAL}" stroke-width="6"/>'
            f'<path d="M18,16 A20,20 0 0 1 36,10" fill="none" stroke="{WHITE}" stroke-width="3" opacity="0.6"/>')


def statue_body(n):
    fill = {1: BRASS, 2: TEAL, 3: PARCH}[n]
    heads = {1: '<circle cx="32" cy="16" r="9" fill="{f}" stroke="{k}" stroke-width="3"/>',
             2: '<rect x="23" y="7" width="18" height="18" rx="3" fill="{f}" stroke="{k}" stroke-width="3"/>',
             3: '<path d="M32,5 L42,24 L22,24 Z" fill="{f}" stroke="{k}" stroke-width="3" stroke-linejoin="round"/>'}
    return (f'<rect x="14" y="50" width="36" height="10" rx="2" fill="{BRASS2}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M22,50 L24,28 L40,28 L42,50 Z" fill="{fill}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            + heads[n].format(f=fill, k=INK) + digit(n, 28, 33, 12, INK))


def symbol_body():
    return (f'<circle cx="32" cy="32" r="26" fill="{BRASS2}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="{star_path(32, 32, 19, 8, 6)}" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>')


def mug_body():
    return (f'<path d="M46,24 C58,24 58,44 46,44" fill="none" stroke="{INK}" stroke-width="8"/>'
            f'<path d="M46,24 C58,24 58,44 46,44" fill="none" stroke="{WHITE}" stroke-width="4"/>'
            f'<rect x="12" y="16" width="36" height="40" rx="5" fill="{WHITE}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="12" y="26" width="36" height="8" fill="{TEAL}"/>')


def fish_body():
    return (f'<path d="M8,32 C18,16 42,16 50,32 C42,48 18,48 8,32 Z" fill="{TEAL}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M50,32 L60,20 L60,44 Z" fill="{TEAL}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="20" cy="29" r="3" fill="{INK}"/>'
            f'<path d="M28,24 C32,30 32,34 28,40" fill="none" stroke="{WHITE}" stroke-width="2" opacity="0.6"/>')


def box_body():
    return (f'<rect x="10" y="22" width="44" height="34" rx="3" fill="{BRASS2}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="6" y="14" width="52" height="12" rx="3" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="28" y="14" width="8" height="42" fill="{TEAL}" stroke="{INK}" stroke-width="2"/>'
            + emblem("square", 32, 40, 5, PARCH))


ITEMS = [lambda: key_body(1, "circle"), lambda: key_body(2, "square"), lambda: key_body(3, "triangle"),
         lambda: key_body(4, "star"), lambda: key_body(5, "diamond"), toy_duck, toy_car, toy_top,
         cat_body, book_body, circle_body, ball_body, lambda: statue_body(1), lambda: statue_body(2),
         lambda: statue_body(3), symbol_body, mug_body, fish_body, box_body]


def item_pictures():
    for k, body in enumerate(ITEMS, start=1):
        svg(f"item{k}", 64, 64, body())


# ---------------------------------------------------------------- rooms and close-ups
WALLS = {"main1": (NIGHT2, NIGHT), "main2": (TEAL, NIGHT2), "main3": (BRASS2, NIGHT)}


def wall(room, w=700, h=480):
    top, bottom = WALLS[room]
    return (f'<rect width="{w}" height="{h}" fill="url(#wall)"/>'
            f'<rect y="{h - 110}" width="{w}" height="110" fill="{INK}" opacity="0.45"/>'
            f'<rect y="{h - 116}" width="{w}" height="8" fill="{BRASS2}" stroke="{INK}" stroke-width="2"/>'
            + "".join(f'<path d="M{x},{h - 108} L{x * 1.25 - 90},{h}" stroke="{INK}" stroke-width="2" opacity="0.5"/>'
                      for x in range(50, w, 80))), grad("wall", top, bottom)


# Furniture, each drawn in a 200 x 160 box: the room shows it small, its close-up large.
def f_painting(kind="star"):
    return (plate(20, 10, 160, 120, BRASS, 4) + box(34, 24, 132, 92, NIGHT2, 2, 2)
            + emblem(kind, 100, 70, 26, PARCH))


def f_door():
    return (plate(50, 0, 100, 160, BRASS2, 4) + box(62, 12, 76, 60, BRASS2, 3, 2)
            + box(62, 84, 76, 64, BRASS2, 3, 2) + '<circle cx="128" cy="80" r="6" fill="#D9A441" stroke="#0B0F1A" stroke-width="2"/>')


def f_shelf():
    return (plate(10, 10, 180, 140, BRASS2, 4) + box(20, 54, 160, 8, BRASS, 2, 2)
            + box(20, 104, 160, 8, BRASS, 2, 2)
            + "".join(box(28 + i * 22, 20 + (i % 2) * 4, 16, 34 - (i % 2) * 4, [TEAL, PARCH, NIGHT2][i % 3], 2, 2)
                      for i in range(7)))


# Parts that a close-up shows large and its room small.
def switch_plate():
    return (plate(0, 0, 160, 200, NIGHT2, 14) + box(72, 30, 16, 140, INK, 8, 2)
            + rivets([(18, 18), (142, 18), (18, 182), (142, 182)], 4))


def switch_handle():
    return box(12, 0, 16, 90, BRASS2, 6, 2) + f'<circle cx="20" cy="92" r="16" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>'


def slot_well():
    return (box(0, 0, 120, 120, NIGHT, 12, 3, BRASS)
            + f'<circle cx="60" cy="60" r="30" fill="none" stroke="{BRASS2}" stroke-width="3" stroke-dasharray="6 6"/>')


def shelf_board():
    return (plate(0, 0, 460, 200, BRASS2, 12) + grain(0, 140, 460, 60, 14) + box(10, 160, 440, 14, BRASS, 4, 2))


def shelf_door():
    return box(0, 0, 440, 140, NIGHT2, 10, 3, BRASS) + emblem("star", 220, 70, 26, BRASS)


def pedestal_body():
    return box(50, 50, 120, 160, PARCH, 6) + box(30, 30, 160, 26, BRASS, 6) + box(30, 196, 160, 22, BRASS, 6)


def f_lever():
    return g(switch_plate() + g(switch_handle(), 60, 36), 40, 5, 0.75)


def f_slot_shelf():
    """The shelf with three wells, its drop-front still shut."""
    s = 190 / 460
    return g(shelf_board() + "".join(g(slot_well(), 30 + i * 145, 20) for i in range(3))
             + f'<g transform="translate(10,150) scale(1,0.35)">{shelf_door()}</g>', 5, 160 - 200 * s - 20, s)


def f_lock_and_pedestal(n):
    """A twin lock with a pedestal beside it, as their close-up shows them."""
    w = 100 + len(CODES[n]) * 80
    s = 132 / w
    return (g(lock_far(n), 0, 160 - 300 * s, s)
            + g(pedestal_body() + pic_hole(), 140, 160 - 218 * 0.27, 0.27))


def pic_hole():
    return f'<ellipse cx="110" cy="36" rx="56" ry="24" fill="{INK}" stroke="{BRASS}" stroke-width="4"/>'


def f_cupboard():
    return (plate(30, 10, 140, 140, BRASS2, 6) + box(42, 22, 56, 116, BRASS, 4, 2)
            + box(102, 22, 56, 116, BRASS, 4, 2)
            + '<circle cx="92" cy="80" r="5" fill="#0B0F1A"/><circle cx="108" cy="80" r="5" fill="#0B0F1A"/>')


def f_pedestal(top=TEAL):
    return (box(60, 60, 80, 90, PARCH, 4) + box(48, 48, 104, 16, BRASS, 4)
            + box(48, 140, 104, 14, BRASS, 4) + f'<circle cx="100" cy="38" r="12" fill="{top}" stroke="{INK}" stroke-width="3"/>')


def f_bed():
    return (f'<ellipse cx="100" cy="120" rx="86" ry="34" fill="{PARCH}" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="100" cy="112" rx="62" ry="20" fill="{TEAL}" stroke="{INK}" stroke-width="2"/>')


def f_basket():
    return (f'<path d="M30,70 L170,70 L156,150 L44,150 Z" fill="{BRASS}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            + "".join(f'<path d="M{40 + i * 20},74 L{50 + i * 18},148" stroke="{BRASS2}" stroke-width="3"/>' for i in range(7))
            + f'<path d="M40,70 C60,20 140,20 160,70" fill="none" stroke="{INK}" stroke-width="6"/>')


def f_crate():
    return (plate(30, 40, 140, 110, BRASS2, 4) + f'<path d="M34,44 L166,146 M166,44 L34,146" stroke="{BRASS}" stroke-width="8"/>'
            + box(86, 80, 28, 30, NIGHT, 4, 2, BRASS))


def f_poster(kind):
    return (plate(30, 0, 140, 150, PARCH, 2) + emblem(kind, 100, 50, 24, TEAL)
            + "".join(f'<rect x="50" y="{90 + i * 14}" width="100" height="6" rx="3" fill="{NIGHT2}" opacity="0.4"/>' for i in range(3)))


def f_bowl():
    return (f'<ellipse cx="100" cy="130" rx="70" ry="20" fill="{INK}" opacity="0.4"/>'
            f'<path d="M36,100 L164,100 C160,140 40,140 36,100 Z" fill="{TEAL}" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="100" cy="100" rx="64" ry="12" fill="{NIGHT}" stroke="{INK}" stroke-width="3"/>')


FURNITURE = {
    # main1
    "zoom1": f_painting("star"), "zoom2": f_lock(1), "zoom15": f_shelf(), "zoom16": f_lock(4),
    "zoom17": f_lever(), "zoom21": f_pedestal(BRASS), "zoom23": f_lock(6),
    "zoom24": f_lock_and_pedestal(4), "zoom25": f_lock(6),
    # main2
    "zoom3": f_basket(), "zoom5": f_lever(), "zoom6": f_cupboard(), "zoom7": f_bowl(),
    "zoom8": f_lock(2), "zoom14": f_bed(), "zoom18": f_slot_shelf(), "zoom26": f_slot_shelf(),
    "zoom29": f_lock(2), "zoom31": f_cupboard(),
    # main3
    "zoom10": f_lock(5), "zoom11": f_poster("triangle"), "zoom12": f_lock(3),
    "zoom13": f_lock_and_pedestal(3), "zoom19": f_pedestal(TEAL), "zoom20": f_lock(5), "zoom27": f_pedestal(PARCH),
    "zoom28": f_slot_shelf(), "zoom30": f_lock(5), "zoom32": f_crate(), "zoom33": f_door(),
}

# Close-ups whose furniture is their background; the others show their widget on a panel.
FURNISHED_VIEWS = {"zoom1", "zoom3", "zoom11", "zoom15"}

# Where each hotspot stands in its room (its furniture drawn there at 0.55).
SPOTS = {
    "main1": {"zoom1": (30, 60), "zoom2": (140, 60), "zoom15": (470, 60), "zoom24": (580, 60),
              "zoom16": (30, 190), "zoom17": (140, 190), "zoom21": (470, 190), "zoom25": (580, 190),
              "zoom23": (140, 310)},
    "main2": {"zoom5": (30, 60), "zoom6": (140, 60), "zoom8": (470, 60), "zoom31": (580, 60),
              "zoom7": (140, 190), "zoom18": (470, 190), "zoom26": (580, 190), "zoom3": (30, 310),
              "zoom14": (140, 310), "zoom29": (580, 310)},
    "main3": {"zoom10": (30, 60), "zoom11": (140, 60), "zoom20": (580, 60),
              "zoom12": (30, 190), "zoom13": (140, 190), "zoom27": (470, 190), "zoom28": (580, 190),
              "zoom30": (30, 310), "zoom32": (470, 310), "zoom19": (580, 310), "zoom33": (300, 290)},
}
SPOT_SCALE = 0.55
DOOR_AT = {"main1": (280, 100), "main2": (280, 100), "main3": (280, 100)}


def room_dressing(room):
    """Wallpaper stripes, a picture rail, the lamp over the door and the rug before it."""
    stripes = "".join(f'<rect x="{x}" y="50" width="18" height="320" fill="{WHITE}" opacity="0.04"/>'
                      for x in range(0, 700, 44))
    rail = f'<rect y="52" width="700" height="6" fill="{INK}" opacity="0.35"/>'
    lamp = (f'<path d="M350,50 L350,66" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M326,84 L374,84 L362,66 L338,66 Z" fill="{BRASS}" stroke="{INK}" stroke-width="2.5"/>'
            f'<ellipse cx="350" cy="90" rx="70" ry="10" fill="{WHITE}" opacity="0.12"/>')
    rug = {"main1": TEAL, "main2": BRASS2, "main3": NIGHT2}[room]
    return (stripes + rail + lamp +
            f'<ellipse cx="350" cy="430" rx="150" ry="26" fill="{rug}" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="350" cy="430" rx="120" ry="18" fill="none" stroke="{PARCH}" stroke-width="2" opacity="0.5"/>')


# What each thing in a room stands on: the top row hangs on the wall, the middle row stands on
# side tables, the bottom row on the floor; a few sit on a wall shelf or hang lower.
def support(view):
    if view in ("zoom8", "zoom24"):
        return "shelf"
    if view in ("zoom17", "zoom18", "zoom26", "zoom28", "zoom33"):
        return "hang"
    room = ROOM_OF[view]
    return {60: "hang", 190: "table", 310: "floor"}[SPOTS[room][view][1]]


# The close-ups show the same support under the thing, at this height (default 390); the
# levers' close-ups also show the floor, where statue 3 and the symbol lie.
CLOSE_BASE = {"zoom5": ("floor", 386), "zoom17": ("floor", 384), "zoom7": ("table", 372),
              "zoom14": ("floor", 350), "zoom19": ("floor", 420), "zoom21": ("table", 418),
              "zoom27": ("table", 418), "zoom32": ("floor", 362), "zoom13": ("table", 404),
              "zoom24": ("shelf", 404), "zoom31": ("table", 392), "zoom33": ("door", 452)}


def room_support(kind, x, y):
    """The support under a thing drawn at (x, y) in a room, 110 x 88."""
    w, bottom = 110, y + 88
    if kind == "shelf":
        return (box(x - 6, bottom - 2, w + 12, 9, BRASS, 2, 2)
                + "".join(f'<path d="M{bx},{bottom + 7} L{bx + 14},{bottom + 7} L{bx},{bottom + 22} Z" '
                          f'fill="{BRASS2}" stroke="{INK}" stroke-width="2"/>' for bx in (x + 6, x + w - 20)))
    if kind == "table":
        return (f'<ellipse cx="{x + w / 2}" cy="374" rx="66" ry="7" fill="{INK}" opacity="0.4"/>'
                + box(x + 4, bottom + 8, 8, 372 - bottom - 8, BRASS2, 2, 2)
                + box(x + w - 12, bottom + 8, 8, 372 - bottom - 8, BRASS2, 2, 2)
                + box(x - 2, bottom + 6, w + 4, 14, BRASS2, 2, 2) + box(x - 8, bottom - 2, w + 16, 10, BRASS, 3, 2))
    if kind == "floor":
        return f'<ellipse cx="{x + w / 2}" cy="{bottom - 2}" rx="{w / 2 + 4}" ry="8" fill="{INK}" opacity="0.45"/>'
    return ""


def hanging(view, x, y):
    """Paintings and posters hang from the picture rail on a cord."""
    if view not in ("zoom1", "zoom11"):
        return ""
    cx = x + 55
    return (f'<path d="M{cx - 30},{y + 8} L{cx},{58} L{cx + 30},{y + 8}" fill="none" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="{cx}" cy="58" r="3" fill="{BRASS}" stroke="{INK}" stroke-width="1.5"/>')


def closeup_wall(room, kind, base):
    """A close-up's background: the room's wall seen nearer and the support at height base."""
    top, bottom = WALLS[room]
    body = (f'<rect width="700" height="480" fill="url(#wall)"/>'
            + "".join(f'<rect x="{x}" y="0" width="40" height="480" fill="{WHITE}" opacity="0.04"/>'
                      for x in range(10, 700, 100)))
    door = ""
    if kind == "door":  # the exit's lock is set in the door: its wood fills the view
        door = (shadow(150, -10, 400, 464, 6) + box(150, -10, 400, 464, BRASS2, 6) + grain(150, 0, 400, 450, 30)
                + box(176, 20, 348, 150, BRASS2, 6, 2) + box(176, 200, 348, 230, BRASS2, 6, 2))
        kind = "hang"
    if kind == "hang":
        kind, base = "floor", 452
    if kind == "floor":
        body += (f'<rect y="{base - 12}" width="700" height="{492 - base}" fill="{INK}" opacity="0.45"/>'
                 f'<rect y="{base - 22}" width="700" height="12" fill="{BRASS2}" stroke="{INK}" stroke-width="2"/>'
                 + "".join(f'<path d="M{x},{base - 10} L{x * 1.4 - 140:.0f},480" stroke="{INK}" stroke-width="2" opacity="0.5"/>'
                           for x in range(40, 700, 120)))
    elif kind == "table":
        body += (f'<rect y="{base + 24}" width="700" height="{456 - base}" fill="{INK}" opacity="0.35"/>'
                 + box(20, base + 20, 660, 40, BRASS2, 3, 2) + box(-10, base - 4, 720, 26, BRASS, 6, 3)
                 + grain(0, base - 2, 700, 22, 10))
    else:  # a wall shelf on two brackets
        body += (box(10, base - 2, 680, 18, BRASS, 4, 3)
                 + "".join(f'<path d="M{bx},{base + 16} L{bx + 40},{base + 16} L{bx},{base + 70} Z" '
                           f'fill="{BRASS2}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                           for bx in (60, 600)))
    return body + door, grad("wall", top, bottom)


def rooms():
    for room, spots in SPOTS.items():
        body, defs = wall(room)
        body += room_dressing(room)
        for view, (x, y) in spots.items():
            if view == "zoom33":
                continue  # the exit's lock is part of the door
            body += room_support(support(view), x, y) + hanging(view, x, y)
            body += g(FURNITURE[view], x, y, SPOT_SCALE)
        svg("bg_" + room, 700, 480, body, defs)
    for room, spots in SPOTS.items():
        for view in spots:
            if view in FURNISHED_VIEWS:
                body, defs = wall(room)
                body += g(FURNITURE[view], 50, 0, 3.0)
            else:  # the view's own widget is the thing, standing on what it stands on in the room
                kind, base = CLOSE_BASE.get(view, (support(view), 390))
                body, defs = closeup_wall(room, kind, base)
            svg("bg_" + view, 700, 480, body + f'<rect width="700" height="480" fill="{INK}" opacity="0.12"/>', defs)
    body, defs = wall("main1")
    svg("bg_zoom4", 700, 480, body, defs)
    body, defs = wall("main2")
    svg("bg_zoom9", 700, 480, body, defs)
    body, defs = wall("main1")
    svg("bg_zoom22", 700, 480, body + g(f_poster("moon"), 150, 20, 2.0), defs)
    frame = (f'<rect width="700" height="480" fill="{NIGHT}"/>'
             f'<rect x="60" y="40" width="580" height="400" rx="20" fill="{NIGHT2}" stroke="{BRASS}" stroke-width="4"/>')
    # The box seen from above with its lid open, the book open at its page, the mug's inside.
    svg("bg_iner1", 700, 480, frame + box(150, 110, 400, 280, BRASS2, 8) + box(170, 130, 360, 240, INK, 4, 2, BRASS)
        + box(150, 60, 400, 50, BRASS, 8) + box(330, 60, 40, 330, TEAL, 2, 2, INK, 'opacity="0.5"'))
    svg("bg_iner2", 700, 480, frame + box(110, 90, 480, 320, TEAL, 10)
        + box(124, 100, 224, 300, PARCH, 6, 2) + box(352, 100, 224, 300, PARCH, 6, 2)
        + "".join(f'<rect x="140" y="{130 + i * 30}" width="190" height="6" rx="3" fill="{NIGHT2}" opacity="0.35"/>' for i in range(8)))
    svg("bg_iner3", 700, 480, frame + f'<ellipse cx="350" cy="240" rx="230" ry="170" fill="{WHITE}" stroke="{INK}" stroke-width="4"/>'
        + f'<ellipse cx="350" cy="250" rx="190" ry="130" fill="{NIGHT2}" stroke="{INK}" stroke-width="3"/>'
        + f'<path d="M580,200 C660,200 660,300 580,300" fill="none" stroke="{INK}" stroke-width="26"/>'
        + f'<path d="M580,200 C660,200 660,300 580,300" fill="none" stroke="{WHITE}" stroke-width="18"/>')


# ---------------------------------------------------------------- start, inst, cong, controls
def screens():
    body, defs = wall("main1", 800, 480)
    svg("bg_start", 800, 480, body + g(f_door(), 240, 80, 1.6)
        + emblem("star", 150, 140, 40) + emblem("moon", 650, 140, 40, TEAL), defs)
    tap = (f'<circle r="16" fill="none" stroke="{TEAL}" stroke-width="4"/>'
           f'<circle r="27" fill="none" stroke="{TEAL}" stroke-width="3" opacity="0.5"/>'
           f'<circle r="7" fill="{TEAL}" stroke="{INK}" stroke-width="2"/>')
    svg("bg_inst", 800, 480, body + plate(110, 40, 580, 320, PARCH, 14)
        + g(ITEMS[10](), 180, 80) + g(tap, 226, 126) + line("M300,110 L380,110 M368,98 L380,110 L368,122")
        + box(420, 76, 76, 76, NIGHT2, 10, 2) + g(ITEMS[10](), 426, 82)
        + box(180, 220, 76, 76, NIGHT2, 10, 2) + g(ITEMS[0](), 186, 226)
        + line("M290,250 C340,200 420,200 470,240", 5)
        + g(f_lock(1), 470, 190, 0.7), defs)
    svg("bg_cong", 800, 480, body + plate(230, 40, 340, 370, PARCH, 14)
        + f'<path d="{star_path(400, 130, 62, 26)}" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>'
        + box(290, 220, 220, 56, NIGHT, 10), defs)


def plate_round(fill, r=24, cx=26, cy=26):
    return (f'<circle cx="{cx}" cy="{cy + 3}" r="{r}" fill="{INK}" opacity="0.5"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M{cx - r + 4},{cy} A{r - 4},{r - 4} 0 0 1 {cx + r - 4},{cy} Z" fill="{WHITE}" opacity="0.14"/>')


def controls():
    svg("column", 100, 480, f'<rect width="100" height="480" fill="{NIGHT}"/><rect width="4" height="480" fill="{BRASS2}"/>'
        + "".join(box(14, 60 + k * 82, 76, 76, NIGHT2, 10, 2) for k in range(5)))
    svg("topbar", 700, 50, f'<rect width="700" height="50" fill="{NIGHT}"/><rect y="46" width="700" height="4" fill="{BRASS2}"/>')
    svg("btn_play", 52, 52, plate_round(TEAL) + f'<path d="M20,14 L38,26 L20,38 Z" fill="{WHITE}" stroke="{INK}" stroke-width="2.5"/>')
    svg("btn_continue", 52, 52, plate_round(BRASS) + line("M16,16 L26,26 L16,36 M27,16 L37,26 L27,36", 4))
    svg("btn_down", 52, 52, plate_round(NIGHT2) + line("M16,20 L26,31 L36,20", 5))
    svg("btn_close", 52, 52, plate_round(NIGHT2) + line("M18,18 L34,34 M34,18 L18,34", 5))
    svg("btn_pause", 52, 52, plate_round(NIGHT2) + line("M21,17 L21,35 M31,17 L31,35", 5))
    svg("btn_menu", 52, 52, plate_round(BRASS) + line("M14,27 L26,16 L38,27 M18,25 L18,37 L34,37 L34,25", 4))
    svg("btn_walk", 52, 52, plate_round(TEAL) + box(16, 14, 20, 24, PARCH, 2, 2) + line("M20,22 L32,22 M20,30 L30,30", 2))
    svg("btn_retry", 52, 52, plate_round(TEAL) + line("M35,20 A11,11 0 1 0 37,30 M35,12 L35,21 L26,21", 4))
    svg("btn_sound_on", 52, 52, plate_round(NIGHT2) + f'<path d="M13,22 L20,22 L28,14 L28,38 L20,30 L13,30 Z" fill="{WHITE}" stroke="{INK}" stroke-width="2"/>'
        + line("M33,20 C37,24 37,28 33,32 M37,16 C43,22 43,30 37,36", 3))
    svg("btn_sound_off", 52, 52, plate_round(NIGHT2) + f'<path d="M13,22 L20,22 L28,14 L28,38 L20,30 L13,30 Z" fill="{WHITE}" stroke="{INK}" stroke-width="2"/>'
        + line("M33,21 L41,31 M41,21 L33,31", 3))
    svg("btn_hint", 52, 52, plate_round(TEAL) + f'<path d="M26,12 C35,12 39,19 37,26 C36,30 32,32 31,36 L21,36 C20,32 16,30 15,26 C13,19 17,12 26,12 Z" fill="{PARCH}" stroke="{INK}" stroke-width="2.5"/>')
    for name, d in (("arrow_left", "M34,14 L20,26 L34,38"), ("arrow_right", "M18,14 L32,26 L18,38")):
        svg(name, 52, 52, plate_round(BRASS) + line(d, 5))
    svg("thumb", 8, 40, box(0, 0, 8, 40, BRASS, 4, 1.5))
    svg("track", 8, 410, box(0, 0, 8, 410, INK, 4, 1.5, NIGHT2))
    svg("popup", 400, 260, plate(4, 4, 392, 248, PARCH, 14))
    svg("plate_wide_teal", 150, 52, plate(2, 2, 146, 44, TEAL, 12))
    svg("plate_wide_brass", 150, 52, plate(2, 2, 146, 44, BRASS2, 12))
    svg("veil", 800, 480, f'<rect width="800" height="480" fill="{INK}" opacity="0.7"/>')
    svg("pause_panel", 260, 240, plate(4, 4, 252, 230, NIGHT2, 14) + line("M112,50 L112,100 M148,50 L148,100", 10))
    svg("btn_globe", 52, 52, plate_round(TEAL) + f'<circle cx="26" cy="26" r="13" fill="none" stroke="{WHITE}" stroke-width="3"/>'
        + f'<ellipse cx="26" cy="26" rx="6" ry="13" fill="none" stroke="{WHITE}" stroke-width="2.5"/>'
        + f'<path d="M13,26 L39,26" stroke="{WHITE}" stroke-width="2.5"/>')
    svg("btn_info", 52, 52, plate_round(NIGHT2) + f'<circle cx="26" cy="16" r="3.5" fill="{WHITE}"/>' + line("M26,24 L26,37", 5))
    # How to play, in pictures: tap what you can take; drag an item onto what it opens; the
    # emblem on a note belongs to the lock with the same emblem.
    svg("info_card", 520, 300, plate(4, 4, 512, 292, PARCH, 14)
        + g(ITEMS[10](), 40, 40) + f'<circle cx="72" cy="72" r="22" fill="none" stroke="{TEAL}" stroke-width="4"/>'
        + line("M130,72 L200,72 M188,60 L200,72 L188,84", 5, TEAL) + box(220, 34, 76, 76, NIGHT2, 10, 2) + g(ITEMS[10](), 226, 40)
        + box(40, 150, 76, 76, NIGHT2, 10, 2) + g(ITEMS[0](), 46, 156)
        + line("M130,188 L200,188 M188,176 L200,188 L188,200", 5, TEAL) + g(f_lock(1), 210, 120, 0.6)
        + g(note([4, 5, 6, 2], "star", 150, 90), 350, 140))
    svg("label_plate", 220, 40, plate(2, 2, 216, 34, NIGHT, 10))
    svg("hint_card", 320, 150, plate(4, 4, 312, 140, PARCH, 12))
    svg("hint_arrow", 60, 40, line("M6,20 L50,20 M38,8 L50,20 L38,32", 5, TEAL))
    svg("cursor_ring", 40, 40, f'<circle cx="20" cy="20" r="12" fill="none" stroke="{WHITE}" stroke-width="3" opacity="0.5"/>')


# ---------------------------------------------------------------- widget pictures
def widget_pictures():
    for n, kind in EMBLEM.items():
        dials = len(CODES[n])
        w = 100 + dials * 80
        svg(f"lock{n}_body", w, 300, lock_body(n))
        svg(f"lock{n}_door", w - 40, 200, lock_door(n))
        svg(f"clue{n}", 300, 170, note(CODES[n], kind, 300, 170))
    svg("lock_inside", 300, 200, box(0, 0, 300, 200, INK, 10, 3, BRASS2)
        + box(20, 150, 260, 10, BRASS2, 2, 2))
    for d in range(1, 10):
        svg(f"dial{d}", 64, 100, box(0, 0, 64, 100, NIGHT, 8, 3, BRASS) + digit(d, 14, 16, 68, WHITE, NIGHT2))
    # switches: a lever that swings down
    svg("switch_plate", 160, 200, switch_plate())
    svg("switch_handle", 40, 110, switch_handle())
    # doors
    svg("door_frame", 180, 300, box(0, 0, 180, 300, BRASS2, 6) + box(14, 14, 152, 286, INK, 2, 2))
    svg("door_panel", 152, 286, box(0, 0, 152, 286, BRASS2, 2) + box(16, 16, 120, 110, BRASS2, 4, 2)
        + box(16, 144, 120, 124, BRASS2, 4, 2) + f'<circle cx="132" cy="140" r="8" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>')
    svg("door_light", 152, 286, f'<rect width="152" height="286" fill="url(#light)"/>',
        f'<radialGradient id="light" cx="50%" cy="60%" r="70%"><stop offset="0%" stop-color="{WHITE}"/>'
        f'<stop offset="100%" stop-color="{TEAL}"/></radialGradient>')
    svg("lock_plate", 260, 300, plate(0, 0, 260, 300, BRASS2, 14) + box(40, 40, 180, 220, BRASS, 10, 3))
    svg("keyhole", 80, 120, f'<circle cx="40" cy="40" r="30" fill="{INK}" stroke="{BRASS}" stroke-width="4"/>'
        f'<path d="M28,60 L52,60 L60,118 L20,118 Z" fill="{INK}" stroke="{BRASS}" stroke-width="4"/>')
    svg("bolt", 200, 40, box(0, 0, 200, 40, WHITE, 10, 3))
    # reveal parts
    svg("cupboard_inside", 260, 260, box(0, 0, 260, 260, INK, 8, 3, BRASS2) + box(10, 180, 240, 10, BRASS2, 2, 2))
    svg("cupboard_door", 130, 260, box(0, 0, 130, 260, BRASS, 6, 3) + box(14, 14, 102, 232, BRASS2, 4, 2)
        + f'<circle cx="110" cy="130" r="8" fill="{INK}"/>')
    svg("slot_well", 120, 120, slot_well())
    svg("shelf_board", 460, 200, shelf_board())
    svg("shelf_door", 440, 140, shelf_door())
    svg("bed", 400, 140, f'<ellipse cx="200" cy="80" rx="196" ry="56" fill="{PARCH}" stroke="{INK}" stroke-width="3"/>'
        f'<ellipse cx="200" cy="70" rx="150" ry="36" fill="{TEAL}" stroke="{INK}" stroke-width="3"/>')
    svg("pedestal", 220, 220, pedestal_body())
    svg("pedestal_hole", 120, 60, f'<ellipse cx="60" cy="30" rx="56" ry="24" fill="{INK}" stroke="{BRASS}" stroke-width="4"/>')
    svg("crate_lid", 300, 60, plate(0, 0, 300, 60, BRASS, 8))
    svg("crate_inside", 260, 120, box(0, 0, 260, 120, INK, 8, 3, BRASS2))
    svg("crate", 300, 200, plate(0, 0, 300, 200, BRASS2, 8) + f'<path d="M6,6 L294,194 M294,6 L6,194" stroke="{BRASS}" stroke-width="10"/>'
        + box(120, 70, 60, 60, NIGHT, 8, 3, BRASS))
    svg("bowl", 260, 120, f'<path d="M6,30 L254,30 C246,110 14,110 6,30 Z" fill="{TEAL}" stroke="{INK}" stroke-width="3"/>'
        f'<ellipse cx="130" cy="30" rx="124" ry="22" fill="{NIGHT}" stroke="{INK}" stroke-width="3"/>')
    svg("cat_big", 64, 64, cat_body(BRASS))
    svg("dog", 160, 120, f'<ellipse cx="80" cy="80" rx="56" ry="28" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>'
        f'<circle cx="32" cy="54" r="22" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>'
        f'<path d="M16,40 L10,64 L24,58 Z" fill="{BRASS2}" stroke="{INK}" stroke-width="2"/>'
        f'<circle cx="26" cy="50" r="3" fill="{INK}"/><circle cx="14" cy="60" r="4" fill="{INK}"/>'
        + "".join(f'<rect x="{x}" y="96" width="12" height="22" rx="4" fill="{BRASS2}" stroke="{INK}" stroke-width="2"/>' for x in (48, 72, 100, 120)))
    svg("dog_tail", 40, 20, box(0, 4, 40, 12, BRASS2, 6, 2))
    svg("glow", 120, 120, f'<circle cx="60" cy="60" r="56" fill="{WHITE}" opacity="0.35"/>')


# ---------------------------------------------------------------- sounds
def wav(name, notes, length=0.12, noise=False):
    kit_wav(os.path.join(OUT, "sounds"), name, notes, length, 0.5 if noise else 0.0)


SOUNDS = {
    "button": ([660], 0.08, False), "itemcollect_29": ([880, 1320], 0.1, False),
    "click": ([1400], 0.04, False), "door": ([140, 110, 90], 0.18, True),
    "slide_29": ([300, 260, 220], 0.1, True), "cboard_29": ([523, 659, 784], 0.12, False),
}


# ---------------------------------------------------------------- symbols
def text(name, x, y, w, h, frames, value="", size=20, color=WHITE, align="center", bold=True):
    return {"name": name, "x": x, "y": y, "frames": frames,
            "text": {"text": value, "size": size, "color": color, "align": align, "bold": bold,
                     "width": w, "height": h}}


def button(picture, scale=1.0):
    return {"button": True, "children": [pic(picture, scale=scale)]}


def caption(row, plate_name, w, h, size, color):
    c = {"caption": {"table": "captions", "row": row, "x": 0, "y": 8 if plate_name else 0,
                     "text": {"size": size, "color": color, "align": "center", "bold": True,
                              "width": w, "height": h, "wrap": not plate_name}},
         "stops": list(range(1, 21))}
    c["children"] = [pic(plate_name)] if plate_name else []
    return c


START, INST, GAME, MAIN1, MAIN2, MAIN3 = 1, 11, 22, 23, 24, 25
ZOOM = {k: 27 + k for k in range(1, 32)}
ZOOM[32], ZOOM[33] = 59, 60
INER = {1: 61, 2: 62, 3: 63}
CONG = 76
LAST_PLAY = 63
SCREEN_FRAME = {"main1": MAIN1, "main2": MAIN2, "main3": MAIN3}
SCREEN_FRAME.update({f"zoom{k}": f for k, f in ZOOM.items()})
SCREEN_FRAME.update({f"iner{k}": f for k, f in INER.items()})
ROOM_OF = {v: r for r, spots in SPOTS.items() for v in spots}
ROOM_OF["zoom4"], ROOM_OF["zoom9"], ROOM_OF["zoom22"] = "main1", "main2", "main1"

LOCK_CLASSES = {1: ["Symbol15copy3_467"], 2: ["Symbol47copy5_395", "Symbol47copy9_687"],
                3: ["Symbol27copy4_596", "Symbol27copy5_748"], 4: ["Symbol33copy7_488", "Symbol33copy_763"],
                5: ["Symbol6copy22_740", "Symbol6copy2_387", "Symbol6copy43_796"],
                6: ["Symbol42copy2_502", "Symbol42copy5_811"]}
LOCK_END = {1: 12, 2: 14, 3: 13, 4: 12, 5: 25, 6: 22}
LOCK_REWARD = {1: 1, 2: 3, 3: 9, 4: 6, 5: 12, 6: 13}


def lock_width(n):
    return 100 + len(CODES[n]) * 80


def lock_symbol(n):
    end = LOCK_END[n]
    w = lock_width(n)
    ch = [pic(f"lock{n}_body"), pic("lock_inside", 20, 80, [2, end], scaleX=(w - 40) / 300),
          sym("mc", f"Item{LOCK_REWARD[n]}_29", w / 2 - 48, 130, end, scale=1.5),
          {"picture": f"lock{n}_door", "x": 20, "y": 80, "frames": [1, end],
           "keys": [{"frame": 2, "scaleX": 1}, {"frame": max(3, end - 1), "scaleX": 0.04}]}]
    ch += [sym(f"n{i + 1}", "Dial_29", 20 + 28 + i * 80, 124, 1) for i in range(len(CODES[n]))]
    return {"frames": end, "labels": {"end": end}, "children": ch}


def switch_symbol():
    return {"frames": 14, "labels": {"end": 14}, "children": [
        pic("switch_plate"),
        {"picture": "switch_handle", "x": 60, "y": 36, "frames": [1, 14],
         "keys": [{"frame": 2, "rotation": 0}, {"frame": 13, "rotation": -150, "x": 100, "y": 70}]}]}


def slot_symbol(picture, end):
    return {"frames": end, "children": [
        pic("slot_well"),
        {"picture": picture, "x": 28, "y": -60, "frames": [2, end], "alpha": 0,
         "keys": [{"frame": max(3, end - 1), "y": 28, "alpha": 1}]}]}


def slots_widget(slot_classes, slot_pictures, end, reward):
    ch = [pic("shelf_board"),
          sym("mc", f"Item{reward}_29", 196, 150, end, scale=1.0)]
    ch.append({"picture": "shelf_door", "x": 10, "y": 150, "frames": [1, end], "scaleY": 0.35,
               "keys": [{"frame": 2}, {"frame": max(3, end - 1), "y": 196, "alpha": 0.2}]})
    for i, cls in enumerate(slot_classes):
        ch.append(sym(f"a{i + 1}", cls, 30 + i * 145, 20))
    return {"frames": end, "children": ch}


def cupboard_reveal(end, reward):
    return {"frames": end, "children": [
        pic("cupboard_inside"), sym("mc", f"Item{reward}_29", 98, 110, [2, end], scale=1.0),
        {"picture": "cupboard_door", "x": 0, "y": 0, "frames": [1, end],
         "keys": [{"frame": 2, "scaleX": 1}, {"frame": max(3, end - 2), "scaleX": 0.1}]},
        {"picture": "cupboard_door", "x": 130, "y": 0, "frames": [1, end],
         "keys": [{"frame": 2, "x": 130, "scaleX": 1}, {"frame": max(3, end - 2), "x": 247, "scaleX": 0.1}]},
        pic("keyhole", 112, 120, [1, 1], scale=0.4)]}


def bowl_scene(end, children=(), box_reward=False):
    ch = [pic("bowl"),
          {"picture": "item18", "x": 98, "y": -60, "frames": [2, end], "alpha": 0,
           "keys": [{"frame": max(3, end // 2), "y": 4, "alpha": 1}]},
          {"picture": "cat_big", "x": 280, "y": -20, "frames": [2, end], "alpha": 0, "scale": 1.5,
           "keys": [{"frame": max(3, end // 2), "alpha": 1}, {"frame": max(4, end - 1), "x": 190}]}]
    if box_reward:
        ch.append(sym("mc", "Item19_29", 20, -30, end, scale=1.2))
    ch += list(children)
    return {"frames": end, "children": ch}


def pedestal_scene(end, item, extra):
    return {"frames": end, "children": [
        pic("pedestal"), pic("pedestal_hole", 50, 6),
        {"picture": f"item{item}", "x": 78, "y": -120, "frames": [2, end], "alpha": 0,
         "keys": [{"frame": max(3, end // 3), "y": -10, "alpha": 1}]},
        pic("glow", 50, -60, [max(3, end // 2), end])] + list(extra)}


def key_lock(end, key_kind):
    return {"frames": end, "children": [
        pic("lock_plate"), pic("keyhole", 90, 60),
        {"picture": f"item{key_kind}", "x": 140, "y": 90, "frames": [2, end], "alpha": 0,
         "keys": [{"frame": max(3, end // 2), "x": 98, "alpha": 1, "rotation": 0},
                  {"frame": end, "rotation": 90}]},
        {"picture": "bolt", "x": 30, "y": 230, "frames": [1, end], "scaleX": 1,
         "keys": [{"frame": 2}, {"frame": end, "x": 200, "scaleX": 0.2}]},
        hit("A1", 90, 60, 80, 120)]}


def door_symbol(end, sound_frame, children):
    ch = [pic("door_frame"), pic("door_light", 14, 14),
          {"picture": "door_panel", "x": 14, "y": 14, "frames": [1, end],
           "keys": [{"frame": 2, "scaleX": 1}, {"frame": end, "scaleX": 0.08}]}]
    for name in children:
        if name.startswith("main"):
            ch.append(dict(sym(name, "Doorway_29", 30, 30, end)))
        else:
            ch.append(sym(name, "KeyholeButton_29", 110, 130, 1))
    return {"frames": end, "children": ch}


HINT_CARDS = {
    1: [("item", 11), ("arrow",), ("furn", "zoom19")],
    2: [("furn", "zoom1"), ("arrow",), ("emblem", "star")],
    3: [("item", 18), ("arrow",), ("furn", "zoom7")],
    4: [("item", 19), ("arrow",), ("emblem", "square")],
    5: [("furn", "zoom11"), ("arrow",), ("emblem", "triangle")],
    6: [("item", 9), ("arrow",), ("furn", "zoom14")],
    8: [("item", 10), ("arrow",), ("emblem", "circle")],
    9: [("item", 6), ("item", 7), ("item", 8), ("arrow",), ("furn", "zoom18")],
    10: [("furn", "zoom19"), ("arrow",), ("emblem", "diamond")],
    11: [("item", 12), ("arrow",), ("furn", "zoom21")],
    12: [("furn", "zoom22"), ("arrow",), ("emblem", "moon")],
    13: [("item", 13), ("item", 14), ("item", 15), ("arrow",), ("furn", "zoom28")],
}


def hint_pictures():
    for n, parts in HINT_CARDS.items():
        body = plate(4, 4, 312, 140, PARCH, 12)
        x = 14
        many = sum(1 for p in parts if p[0] == "item") > 1
        for part in parts:
            if part[0] == "item":
                body += g(ITEMS[part[1] - 1](), x, 48 if many else 44, 0.72 if many else 0.9)
                x += 48 if many else 60
            elif part[0] == "arrow":
                body += line(f"M{x + 4},74 L{x + 44},74 M{x + 32},62 L{x + 44},74 L{x + 32},86", 5, TEAL)
                x += 60
            elif part[0] == "furn":
                furn = f_poster("moon") if part[1] == "zoom22" else FURNITURE[part[1]]
                body += g(furn, x, 36, 0.45)
                x += 96
            else:
                body += emblem(part[1], x + 40, 74, 30)
                x += 90
        svg(f"hint{n}_card", 320, 150, body)


PLAY = [GAME, LAST_PLAY]

# Widgets and other board instances, by screen: (instance, class, x, y, extra placement keys).
WIDGETS = {
    "main1": [("door", "Symbol43copy3_338", 260, 90, {}),
              ("main2A", "RoomButtonMain2_29", 330, 414, {}), ("main3A", "RoomButtonMain3_29", 396, 414, {})],
    "main2": [("door", "cszszszszc_565", 260, 90, {}), ("slap", "Symbol22copy8_568", 300, 400, {"scale": 0.55}),
              ("key2", "Tween10copy4_567", 460, 420, {}), ("main1A", "RoomButton1_29", 20, 414, {})],
    "main3": [("door", "Symbol43copy17_608", 260, 90, {}), ("dog", "Symbol1copy106_602", 120, 400, {"scale": 0.5}),
              ("main1B", "RoomButton1_29", 500, 414, {}), ("main2B", "RoomButton2_29", 566, 414, {})],
    "zoom1": [("clue1", "Clue1_29", 200, 290, {})],
    "zoom2": [("lock1", "Symbol15copy3_467", 140, 90, {})],
    "zoom3": [("toy3", "Symbol8copy20_745", 300, 250, {"scale": 1.6})],
    "zoom4": [("doorface", "Symbol43copy18_762", 20, 60, {"scale": 1.2}), ("A", "Symbol43copy12_650", 300, 80, {})],
    "zoom5": [("switch1", "Symbol4copy20_838", 200, 120, {}), ("statue3", "Symbol14copy15_817", 470, 300, {"scale": 1.4})],
    "zoom6": [("A", "asffcopy2_653", 220, 110, {})],
    "zoom7": [("foodscene", "Symbol22copy16_659", 220, 280, {})],
    "zoom8": [("lock2", "Symbol47copy9_687", 100, 90, {})],
    "zoom9": [("doorface", "cszszszszccopy3_345", 20, 60, {"scale": 1.2}), ("A", "cszszszszccopy_698", 300, 80, {})],
    "zoom10": [("lock5b", "Symbol6copy22_740", 140, 90, {})],
    "zoom11": [("clue3", "Clue3_29", 380, 290, {})],
    "zoom12": [("lock3", "Symbol27copy5_748", 140, 90, {})],
    "zoom13": [("lock3b", "Symbol27copy4_596", 40, 164, {"scale": 0.8}), ("circle2", "Symbol20copy10_632", 470, 230, {"scale": 0.8})],
    "zoom14": [("A", "Symbol26copy_460", 150, 220, {})],
    "zoom15": [("book", "Symbol29copy7_486", 320, 200, {"scale": 1.4})],
    "zoom16": [("lock4", "Symbol33copy_763", 140, 90, {})],
    "zoom17": [("switch2", "Symbol29copy4_840", 200, 120, {}), ("symbol", "Symbol2copy37_818", 470, 300, {"scale": 1.4})],
    "zoom18": [("A", "Symbol37copy6_770", 120, 110, {})],
    "zoom19": [("A", "Symbol20copy7_788", 240, 200, {})],
    "zoom20": [("lock5", "Symbol6copy43_796", 140, 90, {})],
    "zoom21": [("A", "Symbol15copy8_802", 240, 200, {})],
    "zoom22": [("clue6", "Clue6_29", 380, 300, {})],
    "zoom23": [("lock6", "Symbol42copy5_811", 140, 90, {})],
    "zoom24": [("lock4b", "Symbol33copy7_488", 40, 164, {"scale": 0.8}), ("ball2", "Symbol15copy5_496", 470, 230, {"scale": 0.8})],
    "zoom25": [("lock6b", "Symbol42copy2_502", 140, 90, {})],
    "zoom26": [("toyslots2", "Symbol37copy2_339", 120, 110, {})],
    "zoom27": [("A", "Symbol31copy_390", 240, 200, {})],
    "zoom28": [("A", "Squrriel_Leaver_Puzzle_603", 120, 110, {})],
    "zoom29": [("lock2b", "Symbol47copy5_395", 100, 90, {})],
    "zoom30": [("lock5c", "Symbol6copy2_387", 140, 90, {})],
    "zoom31": [("food2", "asff_404", 60, 110, {"scale": 0.8}), ("foodscene2", "Symbol22copy2_444", 330, 330, {"scale": 0.7}),
               ("box", "Symbol4copy21_458", 560, 326, {"scale": 1.2})],
    "zoom32": [("A", "Symbol6copy5_413", 200, 160, {}), ("main3A", "RoomButton3_29", 20, 414, {})],
    "zoom33": [("A", "Symbol43copy13_826", 220, 80, {}), ("main3A", "RoomButton3_29", 20, 414, {})],
    "iner1": [("clue2", "Clue2_29", 200, 150, {})],
    "iner2": [("clue4", "Clue4_29", 200, 150, {})],
    "iner3": [("key5", "Symbol30copy20_842", 250, 140, {})],
}
HINT_VIEWS = {1: "zoom19", 2: "zoom2", 3: "zoom7", 4: "zoom8", 5: "zoom12", 6: "zoom14", 8: "zoom16",
              9: "zoom18", 10: "zoom20", 11: "zoom21", 12: "zoom23", 13: "zoom28"}


def board():
    ch = [pic("bg_start", frames=START),
          # Play and continue stand on the middle line, the number below the advert banner.
          sym("playbtn", "PlayButton_29", 363.6, 250, START, scale=1.4),
          sym("continuebtn", "ContinueButton_29", 363.6, 330, START, scale=1.4),
          text("levelNo", 320, 70, 160, 100, START, "29", 84, BRASS),
          sym("cursor", "Symbol3copy4_593", 380, 420, START),
          sym("language", "LanguageButton_29", 20, 414, START),
          sym("languageName", "LanguageCaption_29", 80, 424, START),
          sym("rate", "RateButton_29", 620, 420, START),
          sym("info", "InfoPanel_29", 730, 14, START),
          sym("sharedPopup", "Symbol124copy_167", 200, 110, START),
          pic("bg_inst", frames=INST),
          sym("backbtn", "PlayButton_29", 364, 390, INST, scale=1.4),
          pic("bg_main1", frames=GAME)]
    for screen, frame in SCREEN_FRAME.items():
        bg = "bg_" + screen
        ch.append(pic(bg, frames=frame))
        if screen in SPOTS:
            for view, (x, y) in SPOTS[screen].items():
                if view != "zoom33":
                    ch.append(sym(view, "Hotspot_29", x, y, frame, scale=SPOT_SCALE))
        for inst, cls, x, y, extra in WIDGETS.get(screen, []):
            ch.append(sym(inst, cls, x, y, frame, **extra))
        if screen == "main3":  # the exit's lock, over the door
            ch.append(sym("zoom33", "Hotspot_29", 360, 220, frame, scaleX=0.3, scaleY=0.5))
    for n, view in HINT_VIEWS.items():
        ch.append(sym(f"hint{n}", f"Hint{n}_29", 20, 60, SCREEN_FRAME[view]))
    ch.append(sym("downbtn", "DownButton_29", 324, 422, [ZOOM[1], ZOOM[31]]))
    ch.append(sym("closeBtn", "CloseButton_29", 630, 60, [INER[1], INER[3]]))
    ch += [pic("topbar", frames=PLAY),
           text("timeText", 14, 10, 90, 30, PLAY, "", 22, WHITE, "left"),
           text("txtCoins", 110, 10, 70, 30, PLAY, "", 22, BRASS, "left"),
           pic("column", 700, 0, PLAY),
           # The four controls stand right of the advert banner (x 240-560), over the column's top.
           sym("walk", "Walkthrough_29", 570, 0, PLAY, scale=0.9),
           sym("menu", "MenuPanel_29", 627, 0, PLAY, scale=0.9),
           sym("btnMute", "Mute_29", 684, 0, PLAY, scale=0.9),
           sym("pausebut", "PauseButton_29", 741, 0, PLAY, scale=0.9),
           sym("mcScrollbar", "ScrollBar_29", 703, 60, PLAY),
           sym("mcContent", "McContent_29", 716, 62, PLAY),
           sym("text_mc", "TextLabel_29", 200, 6, PLAY),
           sym("pauseMc", "PauseOverlay_29", 0, 0, PLAY),
           pic("bg_cong", frames=CONG),
           text("score", 290, 228, 220, 44, CONG, "", 34, BRASS),
           sym("playagnbtn", "RetryButton_29", 318, 296, CONG, scale=1.4),
           sym("MainMeneumc", "HomeButton_29", 410, 296, CONG, scale=1.4)]
    labels = {"start": START, "inst": INST, "game": GAME, "cong": CONG}
    labels.update(SCREEN_FRAME)
    return {"frames": CONG, "labels": labels, "children": ch}


def symbols():
    s = {
        "Game29": {"children": [sym("gameMc", "GameMc_29")]},
        "GameMc_29": board(),
        "PlayButton_29": button("btn_play"), "ContinueButton_29": button("btn_continue"),
        "DownButton_29": button("btn_down"), "CloseButton_29": button("btn_close"),
        "PauseButton_29": button("btn_pause"), "RetryButton_29": button("btn_retry"),
        "HomeButton_29": button("btn_menu"),
        "Walkthrough_29": {"children": [sym("mcc", "WalkButton_29")]},
        "WalkButton_29": button("btn_walk"),
        "MenuPanel_29": {"children": [sym("MainMeneumc", "HomeButton_29")]},
        "Hotspot_29": {"button": True, "children": [hit("area", 0, 0, 200, 160),
                                                    sym("hand", "Symbol3copy4_593", 80, 60)]},
        "Symbol3copy4_593": {"children": [pic("cursor_ring")]},
        "KeyholeButton_29": {"button": True, "children": [pic("keyhole", 0, 0, scale=0.5), hit("area", -10, -10, 60, 80)]},
        "Doorway_29": {"button": True, "children": [hit("area", 0, 0, 120, 260)]},
        "HatchButton_29": {"button": True, "children": [pic("glow"), pic("arrow_right", 34, 34)]},
        "Mute_29": {"frames": 2, "stops": [1, 2],
                    "children": [pic("btn_sound_on", frames=1), pic("btn_sound_off", frames=2)]},
        "Symbol124copy_167": {"children": [pic("veil", -200, -110), pic("popup"),
                                           sym("lang1", "SavedCaption_29", 40, 40),
                                           sym("btnContinue", "ContinueCaption_29", 40, 170),
                                           sym("btnPlay", "NewGameCaption_29", 210, 170)]},
        "SavedCaption_29": caption("saved_game", None, 320, 100, 26, NIGHT),
        "ContinueCaption_29": caption("continue", "plate_wide_teal", 150, 32, 20, WHITE),
        "NewGameCaption_29": caption("new_game", "plate_wide_brass", 150, 32, 20, WHITE),
        "PauseOverlay_29": {"frames": 2, "stops": [1, 2],
                            "children": [pic("veil", frames=2), pic("pause_panel", 270, 100, frames=2),
                                         sym("MC", "PlayButton_29", 364, 232, 2, scale=1.4)]},
        "ScrollBar_29": {"children": [{"name": "track", "picture": "track"}, sym("thumb", "Thumb_29")]},
        "Thumb_29": {"children": [pic("thumb")]},
        "McContent_29": {"clip": {"x": 0, "y": 0, "width": 80, "height": 410},
                         "children": [sym("mcContainer", "McContainer_29")]},
        "McContainer_29": {"children": [sym(f"i{k}", "containermc_29", 4, (k - 1) * 82 + 4) for k in range(1, 67)]},
        "containermc_29": {"frames": 19, "stops": list(range(1, 20)),
                           "children": [pic(f"item{k}", frames=k) for k in range(1, 20)]},
        "tweenMc_29": {"frames": 19, "stops": list(range(1, 20)),
                       "children": [pic(f"item{k}", frames=k) for k in range(1, 20)]},
        "TextLabel_29": {"children": [pic("label_plate"), sym("e", "ItemNames_29", 0, 8)]},
        "ItemNames_29": {"frames": 19, "stops": list(range(1, 20)),
                         "children": [text("name", 0, 0, 220, 26, k, ITEM_NAMES[k - 1], 18, PARCH)
                                      for k in range(1, 20)]},
        "Dial_29": {"frames": 9, "stops": list(range(1, 10)),
                    "children": [pic(f"dial{d}", frames=d) for d in range(1, 10)]},
        "LanguageButton_29": {"children": [sym("lan_btn", "GlobeButton_29")]},
        "GlobeButton_29": button("btn_globe"),
        "LanguageCaption_29": caption("language", None, 180, 30, 20, PARCH),
        "RateButton_29": caption("rate", "plate_wide_teal", 150, 32, 20, WHITE),
        "InfoPanel_29": {"frames": 2, "stops": [1, 2], "children": [
            sym("infrm_btn", "InfoButton_29", 0, 0, 1),
            pic("veil", -730, -14, 2), pic("info_card", -530, 60, 2),
            sym("cl_btn", "CloseButton_29", -150, 74, 2)]},
        "InfoButton_29": button("btn_info"),
        "RoomButton1_29": button("room1"), "RoomButton2_29": button("room2"), "RoomButton3_29": button("room3"),
        "RoomButtonMain2_29": button("room2"), "RoomButtonMain3_29": button("room3"),
    }
    for k in range(1, 20):
        s[f"Item{k}_29"] = {"children": [pic(f"item{k}")]}
    for n in HINT_CARDS:
        s[f"Hint{n}_29"] = {"frames": 2, "stops": [1, 2],
                            "children": [pic("btn_hint"), pic(f"hint{n}_card", 60, -14, frames=2)]}
    for n in (1, 2, 3, 4, 6):
        s[f"Clue{n}_29"] = {"children": [pic(f"clue{n}")]}
    for n, classes in LOCK_CLASSES.items():
        for cls in classes:
            s[cls] = lock_symbol(n)
    s["Symbol4copy20_838"] = switch_symbol()
    s["Symbol29copy4_840"] = switch_symbol()
    # Loose items.
    for cls, kind in (("Tween10copy4_567", 2), ("Symbol8copy20_745", 8), ("Symbol29copy7_486", 10),
                      ("Symbol14copy15_817", 15), ("Symbol2copy37_818", 16), ("Symbol4copy21_458", 19)):
        s[cls] = {"children": [pic(f"item{kind}")]}
    s["Symbol30copy20_842"] = {"children": [sym("mc", "Item5_29", 0, 0, scale=1.5)]}
    # Slot widgets and their slot clips.
    for cls, picture, end in (("Symbol46copy_607", "item13", 14), ("Symbol14copy8_606", "item14", 17),
                              ("Symbol14copy9_605", "item15", 26), ("Symbol8copy13_341", "item6", 18),
                              ("Symbol8copy17_343", "item7", 18), ("Symbol8copy18_344", "item8", 18)):
        s[cls] = slot_symbol(picture, end)
    s["Squrriel_Leaver_Puzzle_603"] = slots_widget(
        ["Symbol46copy_607", "Symbol14copy8_606", "Symbol14copy9_605"], None, 18, 4)
    for cls in ("Symbol37copy6_770", "Symbol37copy2_339"):
        s[cls] = slots_widget(["Symbol8copy13_341", "Symbol8copy17_343", "Symbol8copy18_344"], None, 21, 11)
    # Reveals.
    s["Symbol26copy_460"] = {"frames": 27, "children": [
        pic("bed"), {"picture": "cat_big", "x": 168, "y": -30, "frames": [2, 27], "alpha": 0, "scale": 1.2,
                     "keys": [{"frame": 12, "y": 10, "alpha": 1}]},
        sym("mc", "Item7_29", 60, 20, 27, scale=1.2)]}
    s["Symbol31copy_390"] = pedestal_scene(24, 16, [sym("mc", "Item14_29", 78, -90, 24, scale=1.0)])
    s["Symbol6copy5_413"] = {"frames": 68, "children": [
        pic("crate"), pic("crate_inside", 20, -10, [2, 68]), sym("mc", "Item17_29", 118, 10, 68, scale=1.2),
        {"picture": "crate_lid", "x": 0, "y": -30, "frames": [1, 68],
         "keys": [{"frame": 2}, {"frame": 60, "y": -120, "alpha": 0.0}]}]}
    for cls in ("asffcopy2_653", "asff_404"):
        s[cls] = cupboard_reveal(34, 18)
    s["Symbol22copy8_568"] = bowl_scene(65, [hit("A1", 0, 0, 260, 110, 1)], box_reward=True)
    s["Symbol22copy16_659"] = bowl_scene(72, [hit("A1", 0, 0, 260, 110, 1)])
    s["Symbol22copy2_444"] = bowl_scene(61, [hit("A1", 0, 0, 260, 110, 1)])
    # Scenes.
    for cls in ("Symbol15copy8_802", "Symbol15copy5_496"):
        s[cls] = pedestal_scene(40, 12, [sym("zoom22", "HatchButton_29", 160, 120, 40)])
    s["Symbol20copy7_788"] = pedestal_scene(60, 11, [pic("clue5", -10, -148, 60, scale=0.8), hit("A1", 50, 6, 120, 60, 1)])
    s["Symbol20copy10_632"] = pedestal_scene(60, 11, [pic("clue5", -10, -148, 60, scale=0.8)])
    # Locks of the doors, doors, exit and dog.
    s["Symbol43copy12_650"] = key_lock(18, 1)
    s["cszszszszccopy_698"] = key_lock(23, 3)
    s["Symbol43copy13_826"] = key_lock(19, 5)
    s["Symbol43copy3_338"] = door_symbol(22, 10, ["main2", "zoom4"])
    s["Symbol43copy18_762"] = door_symbol(22, 10, [])
    s["cszszszszc_565"] = door_symbol(21, 2, ["main3", "zoom9"])
    s["cszszszszccopy3_345"] = door_symbol(21, 2, ["main3"])
    s["Symbol43copy17_608"] = door_symbol(79, 2, [])
    s["Symbol43copy17_608"]["children"].append(pic("keyhole", 112, 140, [1, 1], scale=0.4))
    s["Symbol1copy106_602"] = {"frames": 12, "children": [
        {"picture": "dog_tail", "x": 130, "y": 60, "frames": [1, 12],
         "keys": [{"frame": 6, "rotation": -30}, {"frame": 12, "rotation": 0}]}, pic("dog")]}
    return s


def library():
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    os.makedirs(os.path.join(OUT, "pictures"))
    os.makedirs(os.path.join(OUT, "sounds"))
    item_pictures()
    rooms()
    screens()
    controls()
    widget_pictures()
    hint_pictures()
    svg("clue5", 300, 170, note(CODES[5], EMBLEM[5], 300, 170))
    for n in (1, 2, 3):
        svg(f"room{n}", 52, 52, plate_round(BRASS) + digit(n, 19, 12, 28, WHITE))
    for name, (notes, length, noise) in SOUNDS.items():
        wav(name, notes, length, noise)
    lib = {
        "pictures": {n: {"file": f"pictures/{n}.svg", "width": w, "height": h}
                     for n, (w, h) in sorted(pictures.items())},
        "sounds": {n: f"sounds/{n}.wav" for n in sorted(SOUNDS)},
        "tables": {"captions": {"columns": LANGUAGES, "rows": CAPTIONS}},
        "symbols": symbols(),
    }
    with open(os.path.join(OUT, "library.json"), "w", encoding="utf-8") as f:
        json.dump(lib, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    library()
    print("wrote", OUT)
