"""Level 1's 35 item pictures, drawn at 64 x 64: the slot's frame K and the flying clip's
frame K show item kind K."""
import math

from art_kit import *


def wall_piece(k):
    tints = [BRASS, TEAL, FLAME2, LEAF, PARCH, WATER]
    shapes = ["M10,14 L40,8 L54,22 L50,52 L18,56 L8,34 Z", "M8,10 L52,12 L56,44 L30,56 L10,46 Z",
              "M14,8 L50,10 L56,34 L46,56 L12,52 L8,26 Z", "M8,18 L28,8 L56,16 L54,50 L20,56 Z",
              "M12,10 L54,8 L50,30 L56,54 L10,54 Z", "M10,8 L46,12 L56,40 L36,56 L8,50 Z"]
    return (path(shapes[k - 1], STONE, sw=3)
            + path("M16,20 L28,16", "none", STONE3, 2) + path("M36,44 L46,40", "none", STONE3, 2)
            + circle(32, 32, 9, tints[k - 1], sw=2) + pips(32, 32, k, 1.8, INK, 5))


def bone(k):
    a = [-30, 20, -60, 45, 0, 70][k - 1]
    long = 20 + k * 2
    return (f'<g transform="rotate({a} 32 32)">'
            + rect(32 - long, 28, long * 2, 8, BONE, 3, sw=2.5)
            + circle(32 - long, 27, 6, BONE, sw=2.5) + circle(32 - long, 37, 6, BONE, sw=2.5)
            + circle(32 + long, 27, 6, BONE, sw=2.5) + circle(32 + long, 37, 6, BONE, sw=2.5)
            + rect(32 - long + 2, 29, long * 2 - 4, 6, BONE, 2, None) + '</g>')


def shield(k):
    colour = MARK_COLOURS[k - 1]
    emblem = [star_path(32, 32, 11, 5), "M32,20 L44,40 L20,40 Z", "M22,22 L42,22 L42,42 L22,42 Z",
              "M32,19 C44,26 44,38 32,45 C20,38 20,26 32,19 Z"][k - 1]
    return (circle(32, 34, 26, INK, None, extra='opacity="0.45"') + circle(32, 32, 26, colour)
            + circle(32, 32, 19, "none", BRASS, 4) + path(emblem, WHITE, INK, 2))


def torch(lit=False):
    body = (path("M29,60 L26,28 L38,28 L35,60 Z", WOOD, sw=2.5)
            + rect(23, 18, 18, 14, SAND, 4, sw=2.5) + path("M24,24 L40,24", "none", WOOD2, 2))
    return body + (flame(32, 16, 0.6) if lit else "")


def ball():
    return (circle(32, 35, 22, INK, None, extra='opacity="0.45"') + circle(32, 32, 22, FLAME2)
            + path("M12,28 C24,36 40,36 52,28", "none", WHITE, 4) + path("M18,14 C26,22 38,22 46,14", "none", WHITE, 3))


def valve():
    spokes = "".join(path(f"M32,32 L{32 + 20 * math.cos(a):.1f},{32 + 20 * math.sin(a):.1f}", "none", INK, 5)
                     for a in (0.3, 0.3 + 2.09, 0.3 + 4.19))
    return (circle(32, 32, 23, "none", INK, 9) + circle(32, 32, 23, "none", FLAME2, 5) + spokes
            + circle(32, 32, 7, BRASS, sw=2.5))


def trowel():
    return (path("M14,12 L40,22 L44,40 L26,44 L10,30 Z", STONE, sw=3)
            + path("M40,40 L54,56", "none", INK, 9) + path("M40,40 L54,56", "none", WOOD, 5))


def boot(fill=None, sprout=False):
    b = path("M18,8 L36,8 L36,38 L56,44 L56,56 L14,56 L14,36 Z", WOOD, sw=3)
    b += path("M14,48 L56,48", "none", INK, 2) + rect(16, 8, 22, 6, WOOD2, 2, sw=2)
    if fill:
        b += path("M19,10 L35,10 L34,20 L20,20 Z", SAND, INK, 2)
        b += pips(27, 15, 3, 1.2, WOOD2, 4)
    if sprout:
        b += path("M27,12 C27,4 27,2 27,0", "none", LEAF2, 3)
        b += path("M27,4 C20,0 16,2 14,6 C20,8 24,8 27,4 Z", LEAF, sw=2)
        b += path("M27,2 C34,-2 38,0 40,4 C34,6 30,6 27,2 Z", LEAF, sw=2)
    return b


def key():
    return (circle(18, 32, 12, BRASS) + circle(18, 32, 4, NIGHT, sw=2)
            + path("M30,28 L58,28 L58,36 L54,36 L54,44 L48,44 L48,36 L44,36 L44,42 L38,42 L38,36 L30,36 Z", BRASS))


def match_box():
    return (rect(8, 18, 48, 30, BRASS2, 4) + rect(14, 24, 36, 18, FLAME2, 3, sw=2)
            + rect(8, 44, 48, 6, STONE3, 2, sw=2))


def hook(plate=False):
    h = path("M32,10 L32,36 C32,52 14,52 14,40", "none", INK, 9) + path("M32,10 L32,36 C32,52 14,52 14,40", "none", STONE, 5)
    if plate:
        h = rect(20, 4, 24, 12, WOOD, 3, sw=2.5) + circle(26, 10, 2, INK, None) + circle(38, 10, 2, INK, None) + h
    else:
        h = circle(32, 8, 6, "none", INK, 6) + circle(32, 8, 6, "none", STONE, 3) + h
    return h


def skull(with_hook=False):
    s = (path("M12,30 C12,12 52,12 52,30 C52,40 46,42 46,48 L18,48 C18,42 12,40 12,30 Z", BONE, sw=3)
         + circle(23, 31, 6, INK, None) + circle(41, 31, 6, INK, None) + path("M32,36 L29,42 L35,42 Z", INK, None)
         + path("M22,48 L22,56 L42,56 L42,48", BONE, sw=3) + path("M28,50 L28,56 M32,50 L32,56 M36,50 L36,56", "none", INK, 2))
    if with_hook:
        s += path("M32,16 L32,2", "none", INK, 7) + path("M32,16 L32,2", "none", STONE, 4)
        s += path("M32,4 C32,-6 44,-6 44,4", "none", INK, 7) + path("M32,4 C32,-6 44,-6 44,4", "none", STONE, 4)
    return s


def fire_stick():
    return (path("M12,54 L48,12", "none", INK, 9) + path("M12,54 L48,12", "none", SAND, 5)
            + circle(49, 11, 6, FLAME2, sw=2.5))


def magnifier():
    return (path("M40,40 L56,56", "none", INK, 11) + path("M40,40 L56,56", "none", WOOD, 7)
            + circle(28, 28, 18, WATER, sw=4) + circle(28, 28, 18, "none", BRASS, 3)
            + path("M18,22 C20,16 26,14 30,14", "none", WHITE, 3))


def clue_paper():
    return (path("M10,14 L50,10 L54,52 L14,56 Z", PARCH, sw=3)
            + path("M18,24 L44,22 M18,32 L46,30 M18,40 L40,38", "none", BRASS2, 3))


def pot():
    return (path("M18,14 L46,14 L44,22 C58,30 56,52 42,56 L22,56 C8,52 6,30 20,22 Z", FLAME2, sw=3)
            + rect(16, 10, 32, 6, WOOD2, 3, sw=2.5) + path("M14,38 L50,38", "none", BRASS, 3))


def rope():
    return ("".join(circle(32, 32, r, "none", INK, 7) + circle(32, 32, r, "none", SAND, 4) for r in (22, 15, 8))
            + path("M54,32 L60,52", "none", INK, 7) + path("M54,32 L60,52", "none", SAND, 4))


def seed():
    return (path("M32,10 C48,18 48,46 32,54 C16,46 16,18 32,10 Z", WOOD, sw=3)
            + path("M32,16 C38,26 38,40 32,48", "none", SAND, 3))


ITEMS = [None] + [lambda k=k: wall_piece(k) for k in range(1, 7)] \
    + [lambda k=k: bone(k) for k in range(1, 7)] \
    + [lambda k=k: shield(k) for k in range(1, 5)] \
    + [torch, ball, valve, trowel, boot, key, match_box, lambda: hook(False), skull, fire_stick,
       magnifier, clue_paper, pot, rope, lambda: hook(True), seed, lambda: boot(True),
       lambda: boot(True, True), lambda: skull(True)]


def item_pictures(art):
    for kind in range(1, 36):
        art.svg(f"item{kind}", 64, 64, ITEMS[kind]())
