#!/usr/bin/env python3
"""Writes level 50 (the tailor's shop: the mannequin and the candles) into assets/level50/:
library.json, the SVG pictures and the WAV sounds. Change this file and run it again; never edit
the output by hand.

    python3 levels/level50/make_art.py

The palette and rules are the shell's (assets/shell/README.md); the screens, their frames and
the instances on them follow the placement table of levels/level50/level50_content.cpp."""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "assets", "level50")
sys.path.insert(0, os.path.join(ROOT, "tools", "shell-art"))
from captions import CAPTIONS as SHELL_CAPTIONS, ENDONYMS, LANGUAGES  # noqa: E402
from level_kit import (BRASS, BRASS2, INK, NIGHT, NIGHT2, PARCH, TEAL, WHITE,  # noqa: E402
                       board_controls, caption, circle, grad, line as icon_line, pic, rect,
                       star_path, sym, text, wav as kit_wav, write_svg)

PLUM, PLUM2 = "#5B2A4A", "#3A1B33"
ROSE = "#C8566B"
WOOD, WOOD2 = "#8A5A32", "#5E3B20"
FLAME, FLAME2 = "#FFB02E", "#FF6A1F"
SKY = "#7FB8D8"
GREEN = "#5E9A4B"

CAPTIONS = {
    "saved_game": ["Resume the game you saved?", "هل تستأنف اللعبة التي حفظتها؟",
                   "Genoptag det spil, du gemte?", "Reprendre la partie enregistrée ?",
                   "Gespeichertes Spiel wieder aufnehmen?", "Συνέχιση του αποθηκευμένου παιχνιδιού;",
                   "Riprendere la partita salvata?", "保存したゲームを再開しますか？",
                   "저장한 게임을 다시 시작할까요?", "Sambung permainan yang disimpan?",
                   "Wznowić zapisaną grę?", "Retomar o jogo guardado?",
                   "Возобновить сохранённую игру?", "¿Reanudar la partida guardada?",
                   "Återuppta det sparade spelet?", "Kaydettiğin oyuna devam edilsin mi?",
                   "Tiếp tục ván đã lưu?", "继续你保存的游戏吗？", "繼續你儲存的遊戲嗎？",
                   "Het opgeslagen spel hervatten?"],
    "continue": SHELL_CAPTIONS["continue"],
    "new_game": ["Start again", "ابدأ من جديد", "Start forfra", "Recommencer", "Neu beginnen",
                 "Από την αρχή", "Ricomincia", "最初から", "처음부터", "Mula semula",
                 "Od nowa", "Recomeçar", "Сначала", "Empezar de nuevo", "Börja om",
                 "Baştan başla", "Chơi lại từ đầu", "重新开始", "重新開始", "Opnieuw beginnen"],
    "more_games": ["More games", "المزيد من الألعاب", "Flere spil", "Plus de jeux",
                   "Mehr Spiele", "Περισσότερα παιχνίδια", "Altri giochi", "ほかのゲーム",
                   "더 많은 게임", "Lebih banyak permainan", "Więcej gier", "Mais jogos",
                   "Другие игры", "Más juegos", "Fler spel", "Daha fazla oyun", "Thêm trò chơi",
                   "更多游戏", "更多遊戲", "Meer spellen"],
    "game_paused": SHELL_CAPTIONS["game_paused"],
    "language_name": ENDONYMS,
    "rate": ["Rate us", "قيّمنا", "Bedøm os", "Notez-nous", "Bewerte uns", "Βαθμολογήστε μας",
             "Valutaci", "評価する", "평가하기", "Nilai kami", "Oceń nas", "Avalie-nos",
             "Оцените нас", "Valóranos", "Betygsätt oss", "Bizi değerlendir", "Đánh giá",
             "给我们评分", "給我們評分", "Beoordeel ons"],
}

pictures = {}


def svg(name, w, h, body, defs=""):
    pictures[name] = (w, h)
    write_svg(os.path.join(OUT, "pictures"), name, w, h, body, defs)


def path(d, fill, stroke=INK, sw=3, extra=""):
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" '
            f'stroke-linejoin="round" stroke-linecap="round" {extra}/>')


def shadow(x, y, w, h, rx=8):
    return f'<rect x="{x + 4}" y="{y + 6}" width="{w}" height="{h}" rx="{rx}" fill="{INK}" opacity="0.45"/>'


def g(body, x=0, y=0, s=1.0):
    return f'<g transform="translate({x},{y}) scale({s})">{body}</g>'


# ---- Digits drawn as seven segments: the codes are drawn, never written.
SEGMENTS = {"a": (0, 0, 1, 0), "b": (1, 0, 1, 1), "c": (1, 1, 1, 2), "d": (0, 2, 1, 2),
            "e": (0, 1, 0, 2), "f": (0, 0, 0, 1), "g": (0, 1, 1, 1)}
DIGIT_SEGMENTS = {0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd",
                  6: "afgedc", 7: "abc", 8: "abcdefg", 9: "abcdfg"}


def digit(n, x, y, w=20, h=34, color=WHITE, width=5):
    d = ""
    for s in DIGIT_SEGMENTS[n]:
        x1, y1, x2, y2 = SEGMENTS[s]
        d += f"M{x + x1 * w},{y + y1 * h / 2} L{x + x2 * w},{y + y2 * h / 2} "
    return icon_line(d, width, color)


def digits(code, x, y, w=20, h=34, gap=14, color=WHITE, width=5):
    return "".join(digit(n, x + i * (w + gap), y, w, h, color, width) for i, n in enumerate(code))


def arrow(x1, y1, x2, y2, color=WHITE):
    a = math.atan2(y2 - y1, x2 - x1)
    hx1, hy1 = x2 - 12 * math.cos(a - 0.5), y2 - 12 * math.sin(a - 0.5)
    hx2, hy2 = x2 - 12 * math.cos(a + 0.5), y2 - 12 * math.sin(a + 0.5)
    return icon_line(f"M{x1},{y1} L{x2},{y2} M{hx1:.1f},{hy1:.1f} L{x2},{y2} L{hx2:.1f},{hy2:.1f}",
                     5, color)


# ---- Items, 64 × 64, in ItemKind order.
def crowbar():
    return (path("M14,54 L46,14 C50,8 58,10 56,18", "none", INK, 11) +
            path("M14,54 L46,14 C50,8 58,10 56,18", "none", ROSE, 6) +
            path("M10,50 L18,58", "none", INK, 9) + path("M10,50 L18,58", "none", ROSE, 5))


def mannequin_body(s=1.0):
    return (path("M32,58 L32,46", "none", INK, 6) + rect(20, 56, 24, 6, WOOD, 3, INK, 2) +
            path("M20,14 C20,8 44,8 44,14 L42,30 C40,36 42,42 44,46 L20,46 C22,42 24,36 22,30 Z",
                 PARCH))


def head():
    return circle(32, 30, 16, PARCH) + path("M26,46 L38,46 L36,54 L28,54 Z", PARCH)


def arm(flip):
    d = "M18,10 C28,12 34,22 36,34 C38,44 42,50 48,54" if not flip else \
        "M46,10 C36,12 30,22 28,34 C26,44 22,50 16,54"
    return path(d, "none", INK, 13) + path(d, "none", PARCH, 8)


def legs():
    return (path("M20,8 L44,8 L42,56 L34,56 L32,24 L30,56 L22,56 Z", PARCH) +
            path("M20,8 L44,8", "none", WOOD2, 3))


def coat():
    return (path("M18,10 L28,6 L32,14 L36,6 L46,10 L56,50 L44,52 L42,58 L22,58 L20,52 L8,50 Z",
                 TEAL) + path("M32,14 L32,58", "none", INK, 2) +
            "".join(circle(36, y, 2.5, BRASS, INK, 1.5) for y in (24, 34, 44)))


def crown():
    return (path("M10,46 L8,18 L22,32 L32,12 L42,32 L56,18 L54,46 Z", BRASS) +
            rect(10, 44, 44, 10, BRASS2, 2) + circle(32, 49, 3, ROSE, INK, 1.5) +
            "".join(circle(x, y, 3.5, ROSE, INK, 1.5) for x, y in ((8, 18), (32, 12), (56, 18))))


def hat():
    return (path("M6,46 C6,40 58,40 58,46 C58,52 6,52 6,46 Z", NIGHT2) +
            path("M18,44 L20,14 C20,10 44,10 44,14 L46,44 Z", NIGHT2) +
            rect(19, 34, 26, 6, ROSE, 0, INK, 2))


def cloth():
    return (path("M8,14 C20,8 44,20 56,12 L52,30 C40,38 24,26 12,34 Z", ROSE) +
            path("M12,34 L10,56 L18,52 L20,32", ROSE) +
            path("M16,20 C26,18 38,26 50,20", "none", WHITE, 2, 'opacity="0.6"'))


def glove(flip):
    body = path("M20,58 L20,34 L14,24 C12,20 16,18 18,20 L22,26 L22,10 C22,6 27,6 27,10 L28,24 "
                "L29,6 C29,2 34,2 34,6 L35,24 L36,8 C36,4 41,4 41,8 L41,26 L42,12 C42,8 47,8 47,12 "
                "L46,40 L44,58 Z", WHITE)
    cuff = rect(19, 50, 26, 8, PLUM, 2, INK, 2)
    if flip:
        return f'<g transform="translate(64,0) scale(-1,1)">{body}{cuff}</g>'
    return body + cuff


STAR_COLOURS = {13: "#E8C547", 15: "#F08A4B", 17: "#6FC2B0", 20: "#B888E0", 21: "#EF6F8F",
                22: "#7FB8D8"}


def star_piece(colour):
    return path("M32,4 L42,36 L32,60 L22,36 Z", colour) + path("M32,4 L32,60", "none", INK, 1.5,
                                                               'opacity="0.5"')


def monkey():
    return (circle(32, 34, 18, WOOD) + circle(14, 26, 7, WOOD) + circle(50, 26, 7, WOOD) +
            path("M22,36 C22,28 42,28 42,36 C42,48 22,48 22,36 Z", PARCH) +
            circle(26, 30, 2.5, INK, INK, 1) + circle(38, 30, 2.5, INK, INK, 1) +
            path("M28,42 C30,44 34,44 36,42", "none", INK, 2) +
            path("M48,46 C58,50 58,60 50,60", "none", INK, 4))


def pips(n, x, y, s, colour=INK):
    spots = {1: [(1, 1)], 2: [(0, 0), (2, 2)], 3: [(0, 0), (1, 1), (2, 2)],
             4: [(0, 0), (2, 0), (0, 2), (2, 2)], 5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)],
             6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)],
             8: [(0, 0), (1, 0), (2, 0), (0, 1), (2, 1), (0, 2), (1, 2), (2, 2)]}[n]
    step = s / 4
    return "".join(f'<circle cx="{x + step * (1 + cx)}" cy="{y + step * (1 + cy)}" r="{s / 11}" '
                   f'fill="{colour}"/>' for cx, cy in spots)


def dice():
    return (rect(2, 18, 28, 28, WHITE, 5) + pips(2, 2, 18, 28) +
            rect(34, 18, 28, 28, ROSE, 5) + pips(8, 34, 18, 28, WHITE))


def coin():
    return (circle(32, 34, 22, BRASS2) + circle(32, 31, 22, BRASS) +
            f'<path d="{star_path(32, 31, 10, 4.5)}" fill="{BRASS2}"/>')


def clue_paper():
    return (path("M12,8 L46,8 L54,16 L54,58 L12,58 Z", PARCH) + path("M46,8 L46,16 L54,16", "none", INK, 2) +
            "".join(f'<path d="M18,{y} L48,{y}" stroke="{WOOD2}" stroke-width="3"/>' for y in (24, 34, 44)))


def key():
    return (circle(18, 32, 12, BRASS) + circle(18, 32, 4, NIGHT, INK, 2) +
            path("M30,28 L58,28 L58,36 L54,36 L54,44 L48,44 L48,36 L44,36 L44,42 L38,42 L38,36 L30,36 Z", BRASS))


def match_box():
    return rect(8, 20, 48, 28, ROSE, 4) + rect(14, 26, 36, 16, WHITE, 2, INK, 2) + \
        f'<path d="{star_path(32, 34, 7, 3)}" fill="{FLAME2}"/>'


def match_stick():
    return (path("M12,54 L46,16", "none", INK, 8) + path("M12,54 L46,16", "none", WOOD, 4) +
            circle(48, 14, 6, ROSE, INK, 2.5))


ITEMS = {1: crowbar, 2: mannequin_body, 3: head, 4: lambda: arm(False), 5: lambda: arm(True),
         6: legs, 7: coat, 8: crown, 9: hat, 10: cloth, 11: lambda: glove(False),
         12: lambda: glove(True), 14: monkey, 16: dice, 18: coin, 19: clue_paper, 23: key,
         24: match_box, 25: match_stick}
for _k, _c in STAR_COLOURS.items():
    ITEMS[_k] = (lambda c: lambda: star_piece(c))(_c)


def item_pictures():
    for kind in range(1, 26):
        svg(f"item{kind}", 64, 64, ITEMS[kind]())


# ---- Screens: the room, the cabinet wall and the close-ups.
def wall(fill_top, fill_bottom, floor=True):
    body = f'<rect width="700" height="480" fill="url(#wall)"/>'
    if floor:
        body += (f'<rect y="400" width="700" height="80" fill="{WOOD2}"/>' +
                 "".join(f'<path d="M{x},400 L{x * 1.2 - 70},480" stroke="{INK}" stroke-width="2" '
                         f'opacity="0.5"/>' for x in range(40, 700, 80)) +
                 f'<rect y="394" width="700" height="10" fill="{WOOD}" stroke="{INK}" stroke-width="2"/>')
    return body, grad("wall", fill_top, fill_bottom)


def room(floor_y=400, wainscot=True):
    """A close-up of the room itself: its plum wall, wainscot and floorboards, nearer than from the
    middle of the room."""
    body = (f'<rect width="700" height="480" fill="url(#wall)"/>' +
            "".join(f'<path d="M{x},0 L{x},{floor_y}" stroke="{PLUM2}" stroke-width="10" opacity="0.5"/>'
                    for x in range(60, 700, 120)))
    if wainscot:
        body += (rect(-4, floor_y - 110, 708, 110, PLUM2, 0, INK, 3) +
                 "".join(rect(20 + i * 140, floor_y - 92, 110, 74, "none", 6, PLUM, 3) for i in range(5)) +
                 rect(-4, floor_y - 116, 708, 10, WOOD, 0, INK, 2))
    body += (f'<rect y="{floor_y}" width="700" height="{480 - floor_y}" fill="{WOOD2}"/>' +
             "".join(f'<path d="M{350 + (x - 350) * 0.7},{floor_y} L{350 + (x - 350) * 1.6},480" '
                     f'stroke="{INK}" stroke-width="2" opacity="0.5"/>' for x in range(-250, 1000, 100)) +
             f'<path d="M0,{floor_y + (480 - floor_y) * 0.5} L700,{floor_y + (480 - floor_y) * 0.5}" '
             f'stroke="{INK}" stroke-width="2" opacity="0.3"/>' +
             rect(-4, floor_y - 6, 708, 12, WOOD, 0, INK, 2))
    return body, grad("wall", PLUM, PLUM2)


# Where each compartment stands in the cabinet wall (column, row), as bg_zoom1 draws them.
CABINET = {5: (0, 0), 6: (1, 0), 7: (2, 0), 10: (3, 0), 11: (4, 0), 13: (5, 0),
           14: (0, 1), 15: (1, 1), 17: (2, 1), 18: (3, 1), 19: (4, 1), 20: (5, 1),
           21: (0, 2), 22: (1, 2), 24: (2, 2), 26: (3, 2), 27: (4, 2)}


def compartment(k, floor_y=350):
    """A close-up of one compartment of the cabinet wall: its dark inside in depth, its shelf board,
    the wooden frame around it and a brass plate marking which compartment of the wall it is."""
    back = (150, 90, 550, floor_y)
    x0, y0, x1, y1 = back
    body = (f'<rect width="700" height="480" fill="{WOOD2}"/>' +
            path(f"M40,50 L660,50 L{x1},{y0} L{x0},{y0} Z", "#0E1422", INK, 2) +
            path(f"M40,50 L{x0},{y0} L{x0},{y1} L40,452 Z", "#1A2438", INK, 2) +
            path(f"M660,50 L{x1},{y0} L{x1},{y1} L660,452 Z", "#1A2438", INK, 2) +
            f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="url(#wall)" stroke="{INK}" stroke-width="2"/>' +
            "".join(f'<path d="M{x0},{y} L{x1},{y}" stroke="{INK}" stroke-width="2" opacity="0.35"/>'
                    for y in range(y0 + 40, y1, 44)) +
            path(f"M40,452 L{x0},{y1} L{x1},{y1} L660,452 Z", WOOD, INK, 3) +
            "".join(f'<path d="M{x0 + (x1 - x0) * t:.0f},{y1} L{40 + 620 * t:.0f},452" stroke="{WOOD2}" '
                    f'stroke-width="2" opacity="0.6"/>' for t in (0.25, 0.5, 0.75)) +
            rect(0, 452, 700, 28, WOOD2, 0, INK, 3) + rect(0, 36, 700, 16, WOOD, 0, INK, 3) +
            f'<path d="M40,50 L40,452 M660,50 L660,452" stroke="{INK}" stroke-width="3"/>')
    c, r = CABINET[k]
    plate = rect(584, 60, 108, 56, BRASS, 6, INK, 2) + "".join(
        rect(592 + cc * 15.5, 67 + rr * 14.5, 13, 12, INK if (cc, rr) != (c, r) else FLAME, 2, INK, 1)
        for cc in range(6) for rr in range(3))
    return body + plate, grad("wall", NIGHT2, NIGHT)


def room_backgrounds():
    """Each close-up of the room, drawn as the piece of furniture or wall it shows."""
    def put(k, body, defs):
        svg(f"bg_zoom{k}", 700, 480, body, defs)

    # The tile wall: the tiles set in a plaster surround, the loose tile beside them.
    body, defs = room()
    put(2, body + rect(70, 70, 560, 300, "#7A3E64", 10, INK, 3) +
        "".join(rect(78 + i * 34, 78, 30, 10, PLUM2, 2, INK, 1) for i in range(16)) +
        rect(430, 100, 190, 260, PLUM2, 8, INK, 2), defs)
    # Boxes 1 and 2 on the floor, on a rug.
    body, defs = room(336)
    rug = (f'<ellipse cx="350" cy="380" rx="260" ry="52" fill="{ROSE}" stroke="{INK}" stroke-width="3"/>'
           f'<ellipse cx="350" cy="380" rx="220" ry="38" fill="none" stroke="{BRASS}" stroke-width="3" '
           f'stroke-dasharray="10 8"/>')
    put(3, body + rug, defs)
    put(4, body + rug.replace(ROSE, TEAL), defs)
    # The sampler hangs from a nail; the wall shelf beside it holds the monkey.
    body, defs = room()
    put(8, body + path("M350,40 L230,102 M350,40 L470,102", "none", WOOD2, 4) + circle(350, 40, 7, BRASS) +
        shelf(490, 396, 180), defs)
    # The coat stand.
    body, defs = room()
    put(9, body + coat_stand(350), defs)
    # The hat shelf on the wall.
    body, defs = room()
    put(12, body + shelf(170, 322, 360), defs)
    # The monkey's bookcase, its middle shelf empty for the monkey.
    body, defs = room()
    put(16, body + bookcase(), defs)
    # The TV on its sideboard, the switch on the wall beside it.
    body, defs = room()
    put(23, body + shelf(250, 338, 380) + rect(110, 190, 100, 140, "#7A3E64", 8, INK, 2), defs)
    # The plum safe standing on the floor.
    body, defs = room(460)
    put(25, body + rect(60, 74, 580, 372, "#2A1426", 10, INK, 3) +
        rect(84, 96, 532, 330, PLUM2, 18, BRASS, 5) + rect(100, 112, 500, 298, PLUM, 12, INK, 2) +
        "".join(rect(600, y, 18, 40, BRASS, 4, INK, 2) for y in (140, 340)) +
        circle(560, 390, 10, BRASS2, INK, 2), defs)
    # The star panel mounted on the wall, its candles on it.
    body, defs = room(440)
    put(28, body + rect(70, 72, 560, 378, WOOD2, 14, INK, 3) +
        "".join(circle(x, y, 6, BRASS, INK, 2) for x in (86, 614) for y in (88, 434)), defs)
    # The chest of drawers under the panel, its top drawer pulled out.
    body, defs = room(420)
    put(29, body + drawer(), defs)
    # The exit door in its frame, a mat before it.
    body, defs = room(430)
    put(30, body + rect(214, 70, 272, 374, WOOD, 8, INK, 3) + rect(228, 84, 244, 352, WOOD2, 4, INK, 2) +
        path("M190,480 L230,434 L470,434 L510,480 Z", GREEN, INK, 3) +
        path("M214,454 L486,454", "none", BRASS, 3, 'stroke-dasharray="8 8"'), defs)


def main_furniture():
    """What the room's hot spots stand on, as their close-ups draw it."""
    return (rect(30, 74, 160, 160, "#7A3E64", 8, INK, 2) +                       # the tile wall
            path("M260,72 L214,98 M260,72 L306,98", "none", WOOD2, 3) + circle(260, 72, 4, BRASS, INK, 2) +
            "".join(path(f"M{bx},212 L{bx},232 L{bx + 14 * d},212 Z", WOOD2, INK, 2)  # the hat shelf
                    for bx, d in ((356, 1), (424, -1))) +
            shelf(482, 172, 84) +                                                 # the TV shelf
            rect(560, 102, 130, 116, "#2A1426", 8, INK, 2) +                      # the safe's recess
            path("M78,390 L98,360 L118,390 M98,360 L98,392", "none", WOOD2, 5) +  # the coat stand's feet
            f'<ellipse cx="198" cy="386" rx="58" ry="10" fill="{ROSE}" stroke="{INK}" stroke-width="2"/>'
            f'<ellipse cx="308" cy="386" rx="58" ry="10" fill="{TEAL}" stroke="{INK}" stroke-width="2"/>' +
            rect(360, 252, 112, 148, WOOD, 6, INK, 2) + rect(368, 260, 96, 132, WOOD2, 3, INK, 1.5) +  # bookcase
            "".join(rect(372 + i * 12, 266 + (i % 3) * 3, 10, 26 - (i % 3) * 3, c, 2, INK, 1.5)
                    for i, c in enumerate((TEAL, ROSE, BRASS, GREEN, SKY, PLUM, TEAL))) +
            rect(368, 292, 96, 6, WOOD, 1, INK, 1.5) +
            rect(462, 242, 120, 84, WOOD2, 8, INK, 2) +                           # the panel's frame
            rect(464, 324, 122, 80, WOOD, 6, INK, 2) +                            # the chest of drawers
            path("M580,400 L594,388 L696,388 L700,400 Z", GREEN, INK, 2))         # the mat at the door


def cabinet_backgrounds():
    floors = {5: 336, 6: 336, 7: 336, 14: 350, 15: 346, 17: 346, 19: 346, 18: 390, 20: 410,
              21: 350, 22: 392, 24: 350, 26: 360, 27: 350, 10: 392, 11: 392, 13: 392}
    for k, floor_y in floors.items():
        body, defs = compartment(k, floor_y)
        body += {
            10: hanging_rail(),
            11: cushion(), 13: cushion(),
            22: "".join(circle(x, y, 6, BRASS, INK, 2) for x in (160, 540) for y in (120, 372)),
            # The locks hang on backboards screwed into the compartment.
            14: mount(160, 140, 360), 18: mount(240, 190, 168) + shelf(270, 176, 180, dark=True), 21: mount(230, 150, 296),
            24: mount(120, 150, 488), 27: mount(230, 150, 296),
            # What each small box stands on tells the three compartments apart.
            15: floor_cloth(BOX_CLOTHS[15]), 17: floor_cloth(BOX_CLOTHS[17]), 19: floor_cloth(BOX_CLOTHS[19]),
        }.get(k, "")
        svg(f"bg_zoom{k}", 700, 480, body, defs)


BOX_CLOTHS = {15: TEAL, 17: BRASS2, 19: GREEN}


def mount(x, y, w, h=200):
    """The backboard behind a lock of x, y, w, h, a screw at each corner."""
    return (rect(x - 18, y - 18, w + 36, h + 36, WOOD, 8, INK, 3) +
            "".join(circle(cx, cy, 5, BRASS, INK, 2) for cx in (x - 8, x + w + 8) for cy in (y - 8, y + h + 8)))


def floor_cloth(colour):
    return (f'<ellipse cx="350" cy="356" rx="150" ry="24" fill="{colour}" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="350" cy="356" rx="124" ry="15" fill="none" stroke="{PARCH}" stroke-width="2" '
            f'stroke-dasharray="8 6" opacity="0.7"/>')


def shelf(x, y, w, dark=False):
    """A wall shelf whose top is at y, on two brackets."""
    board = rect(x, y, w, 16, WOOD if not dark else WOOD2, 3, INK, 3)
    brackets = "".join(path(f"M{bx},{y + 16} L{bx},{y + 56} L{bx + 28 * d},{y + 16} Z", WOOD2, INK, 2)
                       for bx, d in ((x + 24, 1), (x + w - 24, -1)))
    return brackets + board


def coat_stand(x):
    return (rect(x - 8, 80, 16, 320, WOOD, 6, INK, 3) +
            path(f"M{x},104 C{x - 60},100 {x - 80},120 {x - 84},140 M{x},104 C{x + 60},100 {x + 80},120 "
                 f"{x + 84},140", "none", INK, 11) +
            path(f"M{x},104 C{x - 60},100 {x - 80},120 {x - 84},140 M{x},104 C{x + 60},100 {x + 80},120 "
                 f"{x + 84},140", "none", WOOD, 6) +
            circle(x, 74, 14, BRASS) +
            path(f"M{x},380 L{x - 90},420 M{x},380 L{x + 90},420 M{x},380 L{x},424", "none", INK, 13) +
            path(f"M{x},380 L{x - 90},420 M{x},380 L{x + 90},420 M{x},380 L{x},424", "none", WOOD, 8))


def bookcase():
    books = ""
    colours = [TEAL, ROSE, BRASS, GREEN, SKY, PLUM]
    for row, y in enumerate((96, 380)):
        x = 176
        for i in range(12):
            w = 18 + (i * 7 + row * 3) % 12
            h = 50 - (i * 5 + row) % 16
            books += rect(x, y + 58 - h, w, h, colours[(i + row) % 6], 3, INK, 2)
            x += w + 3
    return (rect(150, 40, 400, 440, WOOD, 10, INK, 3) + rect(166, 56, 368, 424, WOOD2, 4, INK, 2) +
            rect(166, 150, 368, 12, WOOD, 2, INK, 2) + rect(166, 436, 368, 12, WOOD, 2, INK, 2) + books)


def drawer():
    """The top drawer of the chest pulled out toward the player, seen from above."""
    return (rect(90, 60, 520, 120, WOOD, 8, INK, 3) + rect(110, 80, 480, 80, WOOD2, 4, INK, 2) +
            circle(350, 120, 9, BRASS) +
            path("M140,170 L560,170 L610,350 L90,350 Z", "#2A1A10", INK, 3) +
            path("M90,350 L610,350 L610,440 L90,440 Z", WOOD, INK, 3) +
            rect(300, 380, 100, 22, BRASS, 8, INK, 2) +
            path("M140,170 L90,350 M560,170 L610,350", "none", WOOD2, 10))


def hanging_rail():
    return (rect(150, 150, 400, 12, BRASS, 6, INK, 2) +
            "".join(rect(x, 90, 10, 64, BRASS2, 3, INK, 2) for x in (170, 520)))


def cushion():
    return (path("M210,392 C210,330 490,330 490,392 Z", PLUM, INK, 3) +
            path("M230,380 C260,350 440,350 470,380", "none", ROSE, 3, 'stroke-dasharray="8 6"'))


def inner_background():
    """What the player examines lies on the cutting table: a green mat ruled in squares, a tape
    measure along its edge."""
    body = (f'<rect width="700" height="480" fill="{WOOD2}"/>' +
            rect(40, 56, 620, 416, WOOD, 14, INK, 3) + rect(64, 76, 572, 376, "#2F5A3A", 10, INK, 2) +
            "".join(f'<path d="M{x},76 L{x},452" stroke="{PARCH}" stroke-width="1.5" opacity="0.25"/>'
                    for x in range(96, 636, 32)) +
            "".join(f'<path d="M64,{y} L636,{y}" stroke="{PARCH}" stroke-width="1.5" opacity="0.25"/>'
                    for y in range(108, 452, 32)) +
            rect(64, 440, 572, 22, BRASS, 3, INK, 2) +
            "".join(f'<path d="M{x},440 L{x},{448 if (x // 20) % 2 else 454}" stroke="{INK}" stroke-width="2"/>'
                    for x in range(80, 636, 20)))
    svg("bg_inner", 700, 480, body)
    # The mannequin's corner: a tall mirror, a folding screen and the round podium it stands on.
    body, defs = room(420)
    body += (f'<ellipse cx="130" cy="236" rx="70" ry="150" fill="{WOOD}" stroke="{INK}" stroke-width="3"/>'
             f'<ellipse cx="130" cy="236" rx="56" ry="136" fill="{SKY}" stroke="{INK}" stroke-width="2"/>' +
             path("M98,150 L150,110 M96,200 L162,148", "none", WHITE, 6, 'opacity="0.6"') +
             rect(110, 384, 40, 44, WOOD2, 4, INK, 2) +
             "".join(path(f"M{x},{y0} L{x + 44},{y0 + d} L{x + 44},{428 + d} L{x},428 Z", c, INK, 3)
                     for x, y0, d, c in ((520, 120, -10, TEAL), (564, 110, 10, ROSE), (608, 120, -10, TEAL))) +
             f'<ellipse cx="350" cy="440" rx="150" ry="26" fill="{WOOD2}" stroke="{INK}" stroke-width="3"/>'
             f'<ellipse cx="350" cy="434" rx="150" ry="26" fill="{BRASS2}" stroke="{INK}" stroke-width="3"/>')
    svg("bg_fitting", 700, 480, body, defs)


def backgrounds():
    body, defs = room()
    svg("bg_main", 700, 480, body + main_furniture(), defs)
    body, defs = wall(NIGHT2, NIGHT)
    svg("bg_zoom1", 700, 480, body + rect(8, 56, 684, 420, WOOD2, 10) +
        "".join(rect(15 + c * 113, 62 + r * 137, 107, 130, NIGHT, 6, INK, 2)
                for c in range(6) for r in range(3)), defs)
    room_backgrounds()
    cabinet_backgrounds()
    inner_background()
    body, defs = wall(PLUM, PLUM2, floor=False)
    svg("bg_start", 800, 480, body.replace('width="700"', 'width="800"') +
        g(mannequin_body(), 330, 90, 2.2) +
        "".join(g(candle_body(True), x, 250, 0.7) for x in (150, 230, 540, 620)), defs)
    svg("bg_inst", 800, 480, body.replace('width="700"', 'width="800"') +
        rect(110, 40, 580, 320, PARCH, 14) +
        g(coin(), 170, 90) + arrow(250, 122, 330, 122, INK) + rect(350, 80, 80, 80, NIGHT2, 10) +
        g(coin(), 358, 88) + g(key(), 170, 220) + path("M250,250 C320,200 400,200 470,240", "none", INK, 5,
                                                         'stroke-dasharray="2 12"') +
        rect(490, 200, 80, 130, WOOD, 4), defs)
    svg("bg_cong", 800, 480, body.replace('width="700"', 'width="800"') +
        rect(230, 40, 340, 370, PARCH, 14) +
        f'<path d="{star_path(400, 130, 62, 26)}" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>' +
        rect(290, 220, 220, 56, NIGHT, 10), defs)


def candle_body(lit):
    flame = (path("M30,4 C42,20 40,30 30,34 C20,30 18,20 30,4 Z", FLAME) +
             path("M30,16 C36,24 35,29 30,31 C25,29 24,24 30,16 Z", FLAME2, FLAME2, 1)) if lit else ""
    return flame + rect(18, 34, 24, 80, WHITE, 3) + rect(10, 110, 40, 10, BRASS, 4)


def controls():
    svg("column", 100, 480, f'<rect width="100" height="480" fill="{NIGHT}"/>'
        f'<rect width="4" height="480" fill="{BRASS2}"/>')
    svg("slot_well", 76, 76, rect(1, 1, 74, 74, NIGHT2, 10, INK, 2))
    svg("topbar", 700, 50, f'<rect width="700" height="50" fill="{NIGHT}"/>'
        f'<rect y="46" width="700" height="4" fill="{BRASS2}"/>' + g(coin(), 112, 9, 0.5))
    plate = (lambda fill: circle(26, 29, 24, INK, INK, 0, 'opacity="0.5"') + circle(26, 26, 24, fill))
    svg("btn_play", 52, 52, plate(TEAL) + path("M20,14 L38,26 L20,38 Z", WHITE, INK, 2.5))
    svg("btn_continue", 52, 52, plate(BRASS) + icon_line("M16,16 L26,26 L16,36 M27,16 L37,26 L27,36", 4))
    svg("btn_down", 52, 52, plate(NIGHT2) + icon_line("M16,20 L26,31 L36,20", 5))
    svg("btn_left", 52, 52, plate(ROSE) + icon_line("M31,15 L20,26 L31,37", 5))
    svg("btn_right", 52, 52, plate(ROSE) + icon_line("M21,15 L32,26 L21,37", 5))
    svg("btn_close", 52, 52, plate(ROSE) + icon_line("M18,18 L34,34 M34,18 L18,34", 5))
    svg("btn_pause", 52, 52, plate(NIGHT2) + icon_line("M21,17 L21,35 M31,17 L31,35", 5))
    speaker = path("M13,22 L20,22 L28,14 L28,38 L20,30 L13,30 Z", WHITE, INK, 2)
    svg("btn_sound_on", 52, 52, plate(NIGHT2) + speaker + icon_line("M33,20 C37,24 37,28 33,32", 3))
    svg("btn_sound_off", 52, 52, plate(NIGHT2) + speaker + icon_line("M33,21 L41,31 M41,21 L33,31", 3))
    svg("btn_retry", 52, 52, plate(TEAL) + icon_line("M35,20 A11,11 0 1 0 37,30 M35,12 L35,21 L26,21", 4))
    svg("btn_home", 52, 52, plate(BRASS) + icon_line("M14,27 L26,16 L38,27 M18,25 L18,37 L34,37 L34,25", 4))
    svg("btn_hint", 52, 52, plate(TEAL) +
        path("M26,12 C35,12 39,19 37,26 C36,30 32,32 31,36 L21,36 C20,32 16,30 15,26 C13,19 17,12 26,12 Z",
             PARCH, INK, 2.5))
    svg("btn_lang", 52, 52, plate(TEAL) + circle(26, 26, 13, "none", WHITE, 3) +
        icon_line("M13,26 L39,26 M26,13 C18,20 18,32 26,39 M26,13 C34,20 34,32 26,39", 2))
    svg("btn_walk", 52, 52, plate(BRASS) + path("M12,16 L25,19 L25,38 L12,35 Z", WHITE, INK, 2) +
        path("M40,16 L27,19 L27,38 L40,35 Z", WHITE, INK, 2))
    svg("btn_info", 52, 52, plate(NIGHT2) + circle(26, 16, 3.5, WHITE, INK, 1.5) +
        icon_line("M26,23 L26,37", 5))
    svg("info_card", 500, 300, rect(3, 3, 494, 290, PARCH, 14, BRASS, 4) +
        g(coin(), 50, 60) + arrow(130, 92, 200, 92, INK) + rect(220, 50, 80, 80, NIGHT2, 10) +
        g(coin(), 228, 58) + g(key(), 50, 180) +
        path("M130,210 C200,160 280,160 350,200", "none", INK, 5, 'stroke-dasharray="2 12"') +
        rect(370, 150, 80, 120, WOOD, 4))
    svg("rate_plate", 150, 40, rect(2, 2, 146, 34, ROSE, 12) +
        f'<path d="{star_path(20, 19, 10, 4.5)}" fill="{BRASS}" stroke="{INK}" stroke-width="1.5"/>')
    svg("btn_more", 52, 52, plate(PLUM) + "".join(circle(x, 26, 4, WHITE, INK, 2) for x in (15, 26, 37)))
    svg("thumb", 8, 40, rect(0, 0, 8, 40, BRASS, 4, INK, 1.5))
    svg("track", 8, 410, rect(0, 0, 8, 410, INK, 4, NIGHT2, 1.5))
    svg("popup", 400, 260, rect(3, 3, 394, 250, BRASS, 14) + rect(13, 13, 374, 230, PARCH, 8, INK, 2))
    svg("plate_wide", 150, 52, rect(2, 2, 146, 44, TEAL, 12))
    svg("plate_wide_rose", 150, 52, rect(2, 2, 146, 44, ROSE, 12))
    svg("veil", 800, 480, f'<rect width="800" height="480" fill="{INK}" opacity="0.7"/>')
    svg("pause_panel", 260, 240, rect(3, 3, 254, 230, NIGHT2, 14, BRASS, 4))
    svg("hit", 10, 10, f'<rect width="10" height="10" fill="{WHITE}" opacity="0"/>')


# ---- Widgets.
def tiles():
    faces = [rect(2, 2, 56, 56, NIGHT2, 8),
             rect(2, 2, 56, 56, NIGHT2, 8) + path("M36,14 A16,16 0 1 0 38,44 A12,12 0 1 1 36,14 Z", SKY, INK, 2),
             rect(2, 2, 56, 56, NIGHT2, 8) + f'<path d="{star_path(30, 31, 17, 7)}" fill="{WHITE}" stroke="{INK}" stroke-width="2"/>',
             rect(2, 2, 56, 56, PLUM, 8) + circle(30, 30, 11, FLAME, INK, 2) +
             icon_line(" ".join(f"M{30 + 15 * math.cos(a * math.pi / 4):.1f},{30 + 15 * math.sin(a * math.pi / 4):.1f} "
                                f"L{30 + 22 * math.cos(a * math.pi / 4):.1f},{30 + 22 * math.sin(a * math.pi / 4):.1f}"
                                for a in range(8)), 3, FLAME)]
    for i, f in enumerate(faces):
        svg(f"tile{i + 1}", 60, 60, f)
    svg("tile_frame", 280, 280, rect(2, 2, 276, 276, WOOD2, 14))
    svg("sampler", 260, 260, rect(2, 2, 256, 256, BRASS, 10) + rect(14, 14, 232, 232, PARCH, 4, INK, 2) +
        "".join(g(faces[3], 22 + c * 56, 22 + r * 56, 0.9) for c in range(4) for r in range(4)))


def boxes():
    svg("box_body", 240, 170, shadow(0, 40, 236, 126) + rect(2, 40, 236, 126, WOOD, 6) +
        rect(14, 52, 212, 102, WOOD2, 4, INK, 2))
    svg("box_lid", 240, 60, rect(2, 2, 236, 50, WOOD, 8) + rect(108, 40, 24, 18, BRASS, 3, INK, 2))
    svg("box_inside", 220, 100, rect(0, 0, 220, 100, INK, 4, INK, 0))
    svg("box_small", 200, 150, shadow(0, 30, 196, 116) + rect(2, 30, 196, 116, ROSE, 10) +
        rect(90, 70, 20, 26, BRASS, 4, INK, 2))
    svg("box_small_lid", 200, 40, rect(2, 2, 196, 34, ROSE, 10))
    svg("door_tile", 150, 220, rect(2, 2, 146, 216, WOOD, 6) + rect(16, 16, 118, 188, WOOD2, 4, INK, 2) +
        circle(120, 110, 8, BRASS))
    svg("door_hole", 150, 220, rect(2, 2, 146, 216, INK, 6, WOOD2, 4))
    svg("monkey_shelf", 220, 230, shadow(0, 150, 216, 70) + rect(2, 150, 216, 70, WOOD, 6) +
        path("M60,150 C60,100 160,100 160,150 Z", NIGHT2) + g(monkey(), 80, 88, 1.0).replace(WOOD, NIGHT) +
        rect(90, 180, 40, 24, BRASS2, 4, INK, 2))
    svg("machine", 200, 290, shadow(0, 0, 196, 286, 14) + rect(2, 2, 196, 286, ROSE, 14) +
        rect(24, 24, 152, 120, SKY, 8) + rect(88, 170, 24, 40, NIGHT, 4) +
        rect(40, 230, 120, 40, NIGHT2, 6))
    svg("machine_coin", 60, 60, g(coin(), 0, 0, 0.9))
    svg("lever", 70, 120, rect(28, 30, 14, 90, NIGHT2, 6) + circle(35, 24, 18, TEAL) +
        icon_line("M26,24 L44,24 M36,16 L44,24 L36,32", 3))
    svg("lever_down", 70, 120, rect(28, 30, 14, 90, NIGHT2, 6) + circle(35, 100, 18, BRASS))
    svg("match_box_big", 240, 160, rect(2, 30, 236, 126, ROSE, 10) + rect(20, 50, 200, 86, WHITE, 6, INK, 2) +
        f'<path d="{star_path(120, 93, 30, 12)}" fill="{FLAME2}" stroke="{INK}" stroke-width="2"/>')
    svg("match_tray", 220, 110, rect(2, 2, 216, 100, PARCH, 6) +
        "".join(path(f"M{30 + i * 30},90 L{40 + i * 30},20", "none", WOOD, 5) +
                circle(40 + i * 30, 18, 6, ROSE, INK, 2) for i in range(5)))


def locks():
    for n in range(1, 9):
        svg(f"dial{n}", 56, 70, rect(2, 2, 52, 66, NIGHT, 10, BRASS, 3) + digit(n, 18, 18, 20, 34))
    for count in (2, 4, 5, 7):
        w = 40 + count * 64
        svg(f"lock{count}", w, 200, shadow(0, 0, w - 4, 196, 16) + rect(2, 2, w - 4, 196, NIGHT2, 16, BRASS, 4) +
            rect(w / 2 - 30, 130, 60, 40, BRASS2, 8))
        svg(f"lock{count}_open", w, 200, shadow(0, 0, w - 4, 196, 16) + rect(2, 2, w - 4, 196, INK, 16, BRASS, 4) +
            rect(14, 14, w - 28, 172, NIGHT, 10, BRASS2, 2))
    svg("lock7b", 488, 200, shadow(0, 0, 484, 196, 16) + rect(2, 2, 484, 196, PLUM, 16, BRASS, 4) +
        rect(214, 130, 60, 40, ROSE, 8))
    svg("tv", 300, 210, shadow(0, 0, 296, 196, 16) + rect(2, 2, 296, 196, NIGHT2, 16) +
        rect(20, 20, 260, 150, INK, 8, BRASS2, 3) + rect(120, 196, 60, 12, NIGHT2, 2))
    svg("tv_code", 260, 150, rect(0, 0, 260, 150, TEAL, 8, INK, 0) + digits([7, 6, 2, 2, 4, 5, 8], 18, 54, 18, 36, 16, WHITE, 4))
    svg("tv_glow", 260, 150, rect(0, 0, 260, 150, SKY, 8, INK, 0))
    svg("switch_off", 80, 120, rect(2, 2, 76, 116, PARCH, 10) + rect(26, 20, 28, 80, NIGHT2, 8) +
        rect(28, 60, 24, 36, ROSE, 6, INK, 2))
    svg("switch_on", 80, 120, rect(2, 2, 76, 116, PARCH, 10) + rect(26, 20, 28, 80, NIGHT2, 8) +
        rect(28, 24, 24, 36, TEAL, 6, INK, 2))
    svg("poster_1to7", 420, 280, rect(2, 2, 416, 276, PARCH, 10) +
        "".join(rect(30 + i * 54, 200 - i * 22 - 20, 36, i * 22 + 20, TEAL, 4, INK, 2) for i in range(7)) +
        digits([1, 2, 3, 4, 5, 6, 7], 38, 214, 18, 34, 36, INK, 4))
    svg("slate_4135", 420, 240, rect(2, 2, 416, 236, WOOD, 12) + rect(20, 20, 380, 200, "#1F2A24", 8, INK, 2) +
        digits([4, 1, 3, 5], 90, 70, 40, 90, 40, WHITE, 7))
    svg("clue_sheet", 420, 300, path("M12,10 L380,10 L408,38 L408,290 L12,290 Z", PARCH) +
        digits([2, 3, 6, 1], 70, 90, 44, 110, 40, WOOD2, 8))
    svg("dice_big", 400, 360, g(dice(), 0, -60, 6.2))
    svg("dice_cup", 120, 120, path("M20,20 L100,20 L88,110 L32,110 Z", WOOD) + g(dice(), 24, -20, 1.2))


def panel_pictures():
    svg("panel", 520, 340, shadow(0, 0, 516, 336, 20) + rect(2, 2, 516, 336, PLUM2, 20, BRASS, 4) +
        f'<path d="{star_path(260, 62, 56, 22, 6)}" fill="none" stroke="{BRASS2}" stroke-width="3" '
        f'stroke-dasharray="6 6"/>')
    for k, c in STAR_COLOURS.items():
        svg(f"star_place{k}", 40, 60, star_piece(c).replace('stroke-width="3"', 'stroke-width="2"'))
    svg("star_socket", 40, 60, path("M20,4 L30,30 L20,56 L10,30 Z", "none", BRASS2, 2, 'stroke-dasharray="4 4"'))
    svg("candle_cold", 60, 130, g(candle_body(False), 0, 0).replace(WHITE, "#8C8576"))
    svg("candle_ready", 60, 130, g(candle_body(False), 0, 0))
    svg("flame", 60, 40, path("M30,4 C42,20 40,30 30,34 C20,30 18,20 30,4 Z", FLAME) +
        path("M30,16 C36,24 35,29 30,31 C25,29 24,24 30,16 Z", FLAME2, FLAME2, 1))
    svg("keybox", 120, 80, rect(2, 10, 116, 66, BRASS2, 8) + rect(52, 36, 16, 20, INK, 3, INK, 1))
    svg("keybox_lid", 120, 30, rect(2, 2, 116, 24, BRASS, 6))
    svg("keybox_inside", 110, 60, rect(0, 0, 110, 60, INK, 6, INK, 0))


def mannequin_pictures():
    svg("stand", 260, 380, rect(110, 250, 40, 110, WOOD, 4) + rect(60, 352, 140, 20, WOOD2, 8))
    svg("torso", 260, 380, path("M70,90 C70,70 190,70 190,90 L182,170 C176,200 180,230 190,260 L70,260 "
                                 "C80,230 84,200 78,170 Z", PARCH))
    svg("m_head", 260, 380, circle(130, 46, 34, PARCH) + rect(116, 76, 28, 16, PARCH, 4))
    svg("m_arms", 260, 380, path("M72,96 C44,130 40,190 36,240", "none", INK, 22) +
        path("M72,96 C44,130 40,190 36,240", "none", PARCH, 15) +
        path("M188,96 C216,130 220,190 224,240", "none", INK, 22) +
        path("M188,96 C216,130 220,190 224,240", "none", PARCH, 15))
    svg("m_arm_left", 260, 380, path("M72,96 C44,130 40,190 36,240", "none", INK, 22) +
        path("M72,96 C44,130 40,190 36,240", "none", PARCH, 15))
    svg("m_legs", 260, 380, path("M78,258 L182,258 L176,366 L146,366 L132,300 L118,366 L88,366 Z", PARCH))
    svg("c_coat", 260, 380, path("M66,92 L110,78 L130,110 L150,78 L194,92 L204,250 L56,250 Z", TEAL) +
        path("M130,110 L130,250", "none", INK, 3) +
        "".join(circle(142, y, 5, BRASS, INK, 2) for y in (140, 180, 220)))
    svg("c_crown", 260, 380, g(crown(), 96, -14, 1.1))
    svg("c_hat", 260, 380, g(hat(), 86, -36, 1.4))
    svg("c_cloth", 260, 380, path("M84,96 C110,120 150,120 176,96 L172,122 C150,138 110,138 88,122 Z", ROSE) +
        path("M150,126 L160,190 L146,186 L140,128", ROSE))
    svg("c_place", 260, 380, '<rect width="10" height="10" fill="#F4EFE3" opacity="0"/>')
    svg("c_glove_l", 60, 60, g(glove(False), 0, 0, 0.9))
    svg("c_glove_r", 60, 60, g(glove(True), 0, 0, 0.9))
    svg("c_tag", 200, 70, path("M10,10 L170,10 L194,35 L170,60 L10,60 Z", WHITE) +
        circle(176, 35, 5, INK, INK, 1) + digits([5, 1, 3, 4, 2], 20, 18, 16, 32, 14, INK, 4))
    svg("exit_frame", 220, 330, rect(2, 2, 216, 326, WOOD2, 8))
    svg("exit_light", 180, 300, f'<rect width="180" height="300" fill="url(#light)"/>',
        f'<radialGradient id="light" cx="50%" cy="60%" r="70%"><stop offset="0%" stop-color="{WHITE}"/>'
        f'<stop offset="100%" stop-color="{TEAL}"/></radialGradient>')
    svg("exit_panel", 180, 300, rect(2, 2, 176, 296, PLUM, 4) + rect(18, 18, 144, 120, "none", 4, INK, 2) +
        rect(18, 156, 144, 126, "none", 4, INK, 2) + rect(140, 140, 20, 30, BRASS, 4, INK, 2) +
        circle(150, 150, 4, INK, INK, 1))


def thumbnails():
    """What each hot spot of the room and the cabinet wall shows of its close-up."""
    svg("th_sampler", 100, 100, g(open(os.path.join(OUT, "pictures", "sampler.svg")).read().split("</defs>")[1]
                                   .replace("</svg>", ""), 0, 0, 100 / 260))
    svg("th_coat", 100, 140, rect(46, 10, 8, 124, WOOD2, 2) + g(coat(), 10, 20, 1.25))
    svg("th_hat", 100, 100, rect(4, 70, 92, 10, WOOD, 2) + g(hat(), 18, 16, 1.0))
    svg("th_monkey", 100, 100, rect(4, 70, 92, 20, WOOD, 4) + g(monkey(), 18, 8, 1.0).replace(WOOD, NIGHT))
    svg("th_switch", 110, 100, rect(38, 2, 70, 60, NIGHT2, 6) + rect(46, 10, 54, 44, INK, 4, BRASS2, 1) +
        rect(4, 30, 24, 40, PARCH, 4))
    svg("th_safe", 110, 100, rect(2, 10, 106, 80, NIGHT2, 8, BRASS, 3) +
        "".join(rect(10 + i * 14, 30, 11, 20, NIGHT, 3, BRASS, 1) for i in range(7)))
    svg("th_drawer", 110, 80, rect(2, 2, 106, 70, WOOD, 6) + rect(40, 28, 30, 12, BRASS, 4, INK, 2))
    svg("th_door", 110, 190, rect(2, 2, 106, 186, WOOD2, 6) + rect(10, 10, 90, 176, PLUM, 4) +
        rect(84, 90, 10, 16, BRASS, 2, INK, 1.5))
    svg("th_rail", 100, 100, rect(8, 30, 84, 6, BRASS, 3, INK, 2) + rect(14, 10, 5, 22, BRASS2, 2, INK, 1.5) +
        rect(81, 10, 5, 22, BRASS2, 2, INK, 1.5) + rect(4, 86, 92, 8, WOOD, 2, INK, 2))
    svg("th_cushion", 100, 100, path("M16,88 C16,62 84,62 84,88 Z", PLUM, INK, 2) +
        path("M24,82 C36,72 64,72 76,82", "none", ROSE, 2, 'stroke-dasharray="5 4"') +
        rect(4, 86, 92, 8, WOOD, 2, INK, 2))
    # Each small box on the cloth its close-up shows under it.
    for k, colour in BOX_CLOTHS.items():
        svg(f"th_box{k}", 100, 100, rect(4, 70, 92, 10, WOOD, 2) +
            f'<ellipse cx="50" cy="71" rx="40" ry="7" fill="{colour}" stroke="{INK}" stroke-width="2"/>' +
            rect(22, 34, 56, 36, ROSE, 6) + rect(22, 30, 56, 10, ROSE, 4) + rect(45, 44, 10, 12, BRASS, 2, INK, 1.5))
    svg("th_lock4", 100, 100, lock_thumb(4, 2, 30, 96))
    svg("th_machine", 80, 110, g(open(os.path.join(OUT, "pictures", "machine.svg")).read().split("</defs>")[1]
                                  .replace("</svg>", ""), 0, 0, 0.38))
    svg("th_poster", 100, 70, g(open(os.path.join(OUT, "pictures", "poster_1to7.svg")).read().split("</defs>")[1]
                                 .replace("</svg>", ""), 0, 0, 100 / 420))
    svg("th_slate", 100, 60, g(open(os.path.join(OUT, "pictures", "slate_4135.svg")).read().split("</defs>")[1]
                                .replace("</svg>", ""), 0, 0, 100 / 420))


HINTS = {
    1: lambda: g(monkey(), 40, 40, 1.2) + arrow(130, 75, 180, 75) + g(open_pic("monkey_shelf"), 190, 20, 0.45),
    2: lambda: g(open_pic("poster_1to7"), 20, 30, 0.3) + arrow(160, 75, 190, 75) + lock_thumb(7, 192, 48),
    3: lambda: g(open_pic("tv_code"), 20, 30, 0.5) + arrow(160, 75, 190, 75) + lock_thumb(7, 192, 48),
    13: lambda: "".join(g(ITEMS[k](), 16 + i * 34, 30, 0.5) for i, k in enumerate((3, 4, 5, 6, 7, 8, 9, 10))) +
    arrow(150, 100, 190, 100) + g(mannequin_body(), 210, 50, 1.3),
    9: lambda: g(open_pic("c_tag"), 20, 50, 0.6) + arrow(150, 75, 180, 75) + lock_thumb(5, 188, 48),
    10: lambda: g(dice(), 30, 30, 1.4) + arrow(150, 75, 180, 75) + lock_thumb(2, 196, 48, 70),
    11: lambda: g(coin(), 40, 40, 1.2) + arrow(130, 75, 180, 75) + g(open_pic("machine"), 196, 20, 0.35),
    12: lambda: g(clue_paper(), 36, 30, 1.4) + arrow(150, 75, 180, 75) + lock_thumb(4, 188, 48),
    14: lambda: "".join(g(star_piece(c), 20 + i * 22, 40, 0.6) for i, c in enumerate(STAR_COLOURS.values())) +
    g(match_stick(), 40, 80, 0.7) + arrow(160, 75, 190, 75) + g(open_pic("panel"), 196, 40, 0.18).replace(PLUM2, PLUM),
    15: lambda: g(open_pic("slate_4135"), 16, 40, 0.32) + arrow(160, 75, 190, 75) + lock_thumb(4, 192, 48),
    16: lambda: g(open_pic("slate_4135"), 60, 30, 0.45) + icon_line("M240,60 C260,40 280,60 260,80 L256,96", 5) +
    circle(256, 110, 4, WHITE),
}
for _n in range(4, 9):
    HINTS[_n] = (lambda: g(crowbar(), 40, 40, 1.2) + arrow(130, 75, 180, 75) + g(open_pic("box_body"), 190, 30, 0.4))


def lock_thumb(dials, x, y, w=100):
    """A lock as the hint cards show it: its dials on a plate."""
    step = (w - 10) / dials
    return (rect(x, y, w, 56, PLUM, 8, BRASS, 3) +
            "".join(rect(x + 6 + i * step, y + 10, step - 4, 24, NIGHT, 3, BRASS, 1.5)
                    for i in range(dials)) + rect(x + w / 2 - 10, y + 38, 20, 12, BRASS2, 3, INK, 1.5))


def open_pic(name):
    return open(os.path.join(OUT, "pictures", name + ".svg")).read().split("</defs>")[1].replace("</svg>", "")


def hint_pictures():
    for n in range(1, 17):
        svg(f"hint_card{n}", 300, 150, rect(3, 3, 294, 140, NIGHT2, 14, BRASS, 4) + HINTS[n]())


# ---- Sounds.
def wav(name, notes, length=0.12):
    kit_wav(os.path.join(OUT, "sounds"), name, notes, length)


# ---- Symbols.
def button(*children):
    return {"button": True, "children": list(children)}


START, INST, GAME, MAIN = 1, 11, 21, 22
ZOOM = {k: 22 + k for k in range(1, 31)}
INER = {k: 52 + k for k in range(1, 5)}
CONG = 57


def cell(c, r):
    return 15 + c * 113, 62 + r * 137


# Each screen's own children: (frame, [placements]).
def screens():
    out = {}
    spot = lambda name, x, y, sx, sy: sym(name, "HitSpot_54", x, y, scaleX=sx / 10, scaleY=sy / 10)
    thumb = lambda name, picture, x, y: sym(name, "Spot_" + picture + "_54", x, y)
    out[MAIN] = [
        pic("tile_frame", 40, 84, scale=0.5), sym("tiles", "ghg_60", 50, 94, scale=0.48),
        spot("zoom2", 40, 84, 140, 140),
        thumb("zoom8", "th_sampler", 210, 96),
        thumb("zoom12", "th_hat", 340, 132),
        thumb("zoom23", "th_switch", 450, 110),
        thumb("zoom25", "th_safe", 570, 110),
        thumb("zoom9", "th_coat", 40, 250),
        sym("box1", "xcvgx_139", 150, 312, scale=0.4), spot("zoom3", 150, 312, 96, 70),
        sym("box2", "jrdjrdjhnr_144", 260, 312, scale=0.4), spot("zoom4", 260, 312, 96, 70),
        thumb("zoom16", "th_monkey", 366, 290),
        sym("panel", "dfxcds_82", 470, 250, scale=0.2), spot("zoom28", 470, 250, 104, 68),
        thumb("zoom29", "th_drawer", 470, 330),
        thumb("zoom30", "th_door", 590, 200),
        sym("btnzoom1", "ArrowRight_54", 640, 410),
    ]
    z1 = []
    layout = {5: (0, 0), 6: (1, 0), 7: (2, 0), 10: (3, 0), 11: (4, 0), 13: (5, 0),
              14: (0, 1), 15: (1, 1), 17: (2, 1), 18: (3, 1), 19: (4, 1), 20: (5, 1),
              21: (0, 2), 22: (1, 2), 24: (2, 2), 26: (3, 2), 27: (4, 2)}
    twins = {5: "fvscvsacssc_255", 6: "gvfasvascs_256", 7: "cvsacaxca_257", 14: "cg_245",
             18: "cxf_227", 21: None, 24: "Symbol18_262", 27: "cvxgf_220"}
    pictured = {10: "th_rail", 11: "th_cushion", 13: "th_cushion", 15: "th_box15",
                17: "th_box17", 19: "th_box19", 20: "th_machine", 22: "th_poster", 26: "th_slate",
                21: "th_lock4"}
    for k, (c, r) in layout.items():
        x, y = cell(c, r)
        if twins.get(k):
            scale = {5: 0.42, 6: 0.42, 7: 0.42, 14: 0.28, 18: 0.5, 24: 0.21, 27: 0.33}[k]
            z1.append(sym(f"twin{k}", twins[k], x + 6, y + 40, scale=scale))
            z1.append(spot(f"zoom{k}", x, y, 107, 130))
        else:
            z1.append(sym(f"zoom{k}", "Spot_" + pictured[k] + "_54", x + 3, y + 14))
    x, y = cell(5, 2)
    z1.append(sym("btnmain", "ArrowLeft_54", x + 28, y + 40))
    out[ZOOM[1]] = z1
    out[ZOOM[2]] = [pic("tile_frame", 90, 90)] + [
        sym(f"n{i + 1}", "Tile_54", 100 + (i % 4) * 64, 100 + (i // 4) * 64) for i in range(16)] + [
        sym("door", "chgg_77", 450, 120), sym("btnzoom3", "ArrowRight_54", 620, 240),
        sym("bzoom4", "ArrowLeft_54", 20, 240)]
    for k, cls in ((3, "xcvgxcopy3_275"), (4, "jrdjrdjhnrcopy2_282"), (5, "fvscvsacssccopy_284"),
                   (6, "gvfasvascscopy_286"), (7, "cvsacaxcacopy3_288")):
        out[ZOOM[k]] = [sym("canim", cls, 230, 170)]
    out[ZOOM[3]] += [sym("bzoom2", "ArrowLeft_54", 20, 240), sym("btnzoom4", "ArrowRight_54", 620, 240)]
    out[ZOOM[4]] += [sym("bzoom3", "ArrowLeft_54", 20, 240), sym("btnzoom2", "ArrowRight_54", 620, 240)]
    out[ZOOM[5]] += [sym("btnzoom6", "ArrowRight_54", 620, 240)]
    out[ZOOM[6]] += [sym("btnzoom5", "ArrowLeft_54", 20, 240)]
    out[ZOOM[8]] = [pic("sampler", 220, 100), sym("monkey", "bvdvsvsacv_261", 500, 246)]
    # Each pickup on the furniture its background draws for it.
    out[ZOOM[9]] = [sym("coat", "hbdbdsbv_151", 270, 89)]
    out[ZOOM[12]] = [sym("hat", "vdvvdv_258", 270, 192)]
    out[ZOOM[10]] = [sym("cloth", "vfsavsavcsa_259", 270, 130)]
    out[ZOOM[11]] = [sym("glove1", "vdsvsdvsa_152", 270, 205)]
    out[ZOOM[13]] = [sym("glove2", "hbsdbdsbd_260", 270, 205)]
    out[ZOOM[29]] = [sym("matchbox", "vgdsvascvs_145", 270, 175)]
    out[ZOOM[14]] = [sym("lock", "cgcopy2_289", 160, 140)]
    out[ZOOM[15]] = [sym("crownbox", "vxgvf_53", 250, 200)]
    out[ZOOM[16]] = [sym("manim", "dfvxgffg_121", 240, 150), sym("bzoom1", "ArrowLeft_54", 20, 240)]
    out[ZOOM[17]] = [sym("coinbox", "cvff_223", 250, 200)]
    out[ZOOM[18]] = [sym("lock", "cxfcopy_292", 240, 190), sym("dicecup", "cxvf_346", 300, 60)]
    out[ZOOM[19]] = [sym("dicebox", "vcbc_232", 250, 200)]
    out[ZOOM[20]] = [sym("canim", "gfgf_234", 90, 120), sym("returner", "cxdcf_240", 310, 250),
                     sym("cluebox", "cxgvf_243", 420, 220)]
    out[ZOOM[21]] = [sym("lock", "cghg_253", 230, 150)]
    out[ZOOM[22]] = [pic("poster_1to7", 140, 110)]
    out[ZOOM[23]] = [sym("swt", "vcxgvf_56", 120, 200), sym("tv", "vcxgvf_56_tv", 290, 130)]
    out[ZOOM[24]] = [sym("lock", "Symbol19copy2_298", 120, 150)]
    out[ZOOM[25]] = [sym("lock", "fgnh_47", 120, 150)]
    out[ZOOM[26]] = [pic("slate_4135", 140, 120)]
    out[ZOOM[27]] = [sym("lock", "cvxgfcopy_316", 230, 150)]
    out[ZOOM[28]] = [sym("panim", "dfxcdscopy2_318", 90, 90)]
    out[ZOOM[30]] = [pic("exit_frame", 240, 96), sym("kanim", "xdsvcxgf_321", 260, 110)]
    out[INER[1]] = [sym("manim", "nmcfdgf_325", 220, 70)]
    out[INER[2]] = [pic("dice_big", 120, 120)]
    out[INER[3]] = [pic("clue_sheet", 140, 100)]
    out[INER[4]] = [sym("matchbox", "xvgxgfxgfx_348", 230, 180)]
    return out


HINT_PLACES = {1: 16, 2: 24, 3: 25, 4: 3, 5: 4, 6: 5, 7: 6, 8: 7, 9: 14, 10: 18, 11: 20, 12: 21,
               14: 28, 15: 27, 16: 26}


def board():
    play = [GAME, INER[4]]
    ch = [
        pic("bg_start", frames=START),
        # The number, play and continue stand on the middle line under the bust, clear of the
        # advert banner, between the candles.
        sym("playbtn", "PlayButton_54", 363.6, 300, START, scale=1.4),
        sym("continuebtn", "ContinueButton_54", 363.6, 378, START, scale=1.4),
        {"name": "levelNo", "x": 320, "y": 222, "frames": START,
         "text": {"text": "50", "size": 64, "color": BRASS, "align": "center", "bold": True,
                  "width": 160, "height": 80}},
        sym("sharedPopup", "Symbol124copy3_40", 200, 110, START),
        pic("bg_inst", frames=INST),
        sym("backbtn", "PlayButton_54", 364, 390, INST, scale=1.4),
        sym("moregames", "Symbol1_188", 680, 390, INST),
        pic("bg_main", frames=[GAME, MAIN]),
        pic("bg_zoom1", frames=ZOOM[1]),
    ]
    for k in range(2, 31):
        ch.append(pic(f"bg_zoom{k}", frames=ZOOM[k]))
    ch.append(pic("bg_fitting", frames=INER[1]))
    ch.append(pic("bg_inner", frames=[INER[2], INER[4]]))
    for frame, children in sorted(screens().items()):
        for c in children:
            c = dict(c)
            c["frames"] = frame
            ch.append(c)
    for n, k in HINT_PLACES.items():
        ch.append(sym(f"hint{n}", f"Hint{n}_54", 14, 60, ZOOM[k]))
    ch.append(sym("hint13", "Hint13_54", 14, 60, INER[1]))
    ch.append(sym("downbtn", "DownButton_54", 324, 424, [ZOOM[1], ZOOM[30]]))
    ch.append(sym("closeBtn", "CloseButton_54", 620, 64, [INER[1], INER[4]]))
    ch += board_controls("_54", play, CONG, PARCH, BRASS)
    labels = {"start": START, "inst": INST, "game": GAME, "main": MAIN, "cong": CONG}
    labels.update({f"zoom{k}": f for k, f in ZOOM.items()})
    labels.update({f"iner{k}": f for k, f in INER.items()})
    return {"frames": CONG, "labels": labels, "children": ch}


def opening(picture, frames, first, last, keys, x=0, y=0, name=None):
    """A picture placed over a frame range that moves between key frames."""
    p = {"picture": picture, "frames": [first, last], "x": x, "y": y, "keys": keys}
    if name:
        p["name"] = name
    return p


def crowbar_box(piece):
    return {"frames": 25, "labels": {"end": 25}, "children": [
        pic("box_body"),
        pic("box_inside", 10, 52, [2, 25]),
        opening("box_lid", 25, 1, 25, [{"frame": 2, "y": 0}, {"frame": 24, "y": -4, "scaleY": -0.6}], 0, 44),
        sym("mc", f"Piece{piece}_54", 86, 60, 25)]}


def click_box(reward, offer):
    return {"frames": offer, "labels": {"end": offer}, "children": [
        pic("box_small"),
        opening("box_small_lid", offer, 1, offer, [{"frame": 2, "y": 0}, {"frame": offer, "y": -40}]) if offer > 2
        else pic("box_small_lid", 0, -40, [2, 2]),
        pic("box_small_lid", 0, 0, 1) if offer == 2 else {"rect": {"width": 1, "height": 1, "alpha": 0}, "frames": 1},
        sym("mc", f"Piece{reward}_54", 68, 50, offer)]}


def lock(count, end, reward=None, body=None):
    w = 40 + count * 64
    body = body or f"lock{count}"
    ch = [pic(body, frames=[1, end - 1]) if end > 2 else pic(body, frames=1),
          pic(f"lock{count}_open", frames=[2, end])]
    ch += [sym(f"n{i + 1}", "Dial_54", 24 + i * 64, 40, 1) for i in range(count)]
    if reward:
        ch.append(sym("mc", f"Piece{reward}_54", w / 2 - 32, 60, end))
    return {"frames": end, "labels": {"end": end}, "children": ch}


def symbols():
    s = {
        "Game50": {"children": [sym("gameMc", "GameMc_54")]},
        "GameMc_54": board(),
        "PlayButton_54": button(pic("btn_play")),
        "ContinueButton_54": button(pic("btn_continue")),
        "DownButton_54": button(pic("btn_down")),
        "CloseButton_54": button(pic("btn_close")),
        "ArrowLeft_54": button(pic("btn_left")),
        "ArrowRight_54": button(pic("btn_right")),
        "PauseButton_54": button(pic("btn_pause")),
        "RetryButton_54": button(pic("btn_retry")),
        "HomeButton_54": button(pic("btn_home")),
        "HitSpot_54": button(pic("hit")),
        "Mute_54": {"frames": 2, "stops": [1, 2],
                    "children": [pic("btn_sound_on", frames=1), pic("btn_sound_off", frames=2)]},
        "Symbol124copy3_40": {"children": [pic("veil", -200, -110), pic("popup"),
                                           sym("lang1", "SavedCaption_54", 40, 40),
                                           sym("btnContinue", "ContinueCaption_54", 40, 170),
                                           sym("btnPlay", "NewGameCaption_54", 210, 170)]},
        "SavedCaption_54": caption("saved_game", None, 320, 100, 26, NIGHT),
        "ContinueCaption_54": caption("continue", "plate_wide", 150, 32, 20, WHITE),
        "NewGameCaption_54": caption("new_game", "plate_wide_rose", 150, 32, 20, WHITE),
        "Symbol1_188": {"children": [pic("btn_more"), sym("caption", "MoreCaption_54", -50, 54)]},
        "MoreCaption_54": caption("more_games", None, 150, 40, 14, WHITE),
        "PauseOverlay_54": {"frames": 2, "stops": [1, 2], "children": [
            pic("veil", frames=2), pic("pause_panel", 270, 100, frames=2),
            sym("pausedCaption", "PausedCaption_54", 270, 112, 2),
            sym("MC", "PlayButton_54", 369, 150, 2, scale=1.2),
            sym("language", "LanguageButton_54", 290, 226, 2),
            sym("walkthrough", "Walkthrough_54", 350, 226, 2),
            sym("menu", "MenuPanel_54", 410, 226, 2),
            sym("rate", "RateButton_54", 325, 296, 2),
            # Last, so that its open card covers the rest.
            sym("info", "InfoPanel_54", 470, 226, 2)]},
        "PausedCaption_54": caption("game_paused", None, 260, 40, 22, WHITE),
        "LanguageButton_54": {"children": [sym("lan_btn", "LangButton_54"),
                                           sym("caption", "LanguageName_54", -24, 52)]},
        "LangButton_54": button(pic("btn_lang")),
        "LanguageName_54": caption("language_name", None, 100, 20, 12, WHITE),
        "Walkthrough_54": {"children": [sym("mcc", "WalkButton_54")]},
        "WalkButton_54": button(pic("btn_walk")),
        "MenuPanel_54": {"children": [sym("MainMeneumc", "HomeButton_54")]},
        "InfoPanel_54": {"frames": 2, "stops": [1, 2], "children": [
            sym("infrm_btn", "InfoButton_54", 0, 0, 1),
            pic("info_card", -290, -180, 2), sym("cl_btn", "CloseButton_54", 150, -174, 2)]},
        "InfoButton_54": button(pic("btn_info")),
        "RateButton_54": dict(caption("rate", "rate_plate", 150, 24, 16, WHITE), button=False),
        "ScrollBar_54": {"children": [{"name": "track", "picture": "track"}, sym("thumb", "Thumb_54")]},
        "Thumb_54": {"children": [pic("thumb")]},
        "McContent_54": {"clip": {"x": 0, "y": 0, "width": 80, "height": 410},
                         "children": [sym("mcContainer", "McContainer_54")]},
        # The strip's height is that of all 66 wells, so the scroll bar reaches the last one
        # whichever slots show.
        "McContainer_54": {"children": [{"name": "bg", "rect": {"width": 72, "height": 66 * 82,
                                                                "alpha": 0}}] +
                           [sym(f"i{k}", "containermc_54", 4, (k - 1) * 82 + 4) for k in range(1, 67)]},
        "containermc_54": {"frames": 25, "stops": list(range(1, 26)),
                           "children": [pic(f"item{k}", frames=k) for k in range(1, 26)]},
        "tweenMc_54": {"frames": 25, "stops": list(range(1, 26)),
                       "children": [pic(f"item{k}", frames=k) for k in range(1, 26)]},
        "Tile_54": {"frames": 4, "stops": [1, 2, 3, 4],
                    "children": [pic(f"tile{k}", frames=k) for k in range(1, 5)]},
        "ghg_60": {"children": [sym(f"n{i + 1}", "Tile_54", (i % 4) * 64, (i // 4) * 64) for i in range(16)]},
        "chgg_77": {"frames": 10, "labels": {"end": 10}, "children": [
            pic("door_hole"), sym("mc", "Piece1_54", 40, 80, 10),
            opening("door_tile", 10, 1, 10, [{"frame": 2, "x": 0}, {"frame": 10, "x": 0, "scaleX": 0.06}])]},
        "Dial_54": {"frames": 8, "stops": list(range(1, 9)),
                    "children": [pic(f"dial{k}", frames=k) for k in range(1, 9)]},
        "Symbol18_262": {"children": [sym(f"n{i + 1}", "Dial_54", 24 + i * 64, 40) for i in range(7)] +
                         [pic("hit", 0, 0, scaleX=48, scaleY=20)]},
        "dfvxgffg_121": {"frames": 55, "labels": {"end": 55}, "children": [
            pic("monkey_shelf"),
            {"symbol": "Piece14_54", "frames": [2, 54], "x": 80, "y": 30,
             "keys": [{"frame": 30, "y": 90}]},
            {"symbol": "Piece14_54", "frames": 55, "x": 80, "y": 90},
            sym("mc", "Piece15_54", 140, 20, 55)]},
        "gfgf_234": {"frames": 2, "children": [
            pic("machine"), pic("machine_coin", 70, 54, 2),
            sym("roll", "cxvfgv_235", 70, 40, [1, 2])]},
        "cxvfgv_235": {"frames": 54, "children": [
            {"picture": "machine_coin", "frames": [2, 53], "x": 0, "y": 0,
             "keys": [{"frame": 20, "y": 70}, {"frame": 53, "y": 70, "alpha": 0}]}]},
        "cxdcf_240": {"frames": 10, "children": [pic("lever", frames=1),
                                                 pic("lever_down", frames=[2, 10])]},
        "vcxgvf_56": {"frames": 10, "labels": {"end": 10}, "children": [
            pic("switch_off", frames=[1, 1]), pic("switch_on", frames=[2, 10])]},
        "vcxgvf_56_tv": {"frames": 10, "labels": {"end": 10}, "children": [
            pic("tv"), opening("tv_glow", 10, 2, 9, [{"frame": 9, "alpha": 0.2}], 20, 20),
            pic("tv_code", 20, 20, 10)]},
        "cxvf_346": {"frames": 11, "children": [
            {"picture": "dice_cup", "frames": [1, 11], "rotation": -8,
             "keys": [{"frame": 4, "rotation": 10}, {"frame": 8, "rotation": -10}, {"frame": 11, "rotation": 0}]}]},
        "dfdfdd_114": {"frames": 36, "labels": {"end": 36}, "children": [
            pic("keybox_inside", 5, 14, [2, 36]), pic("keybox"),
            opening("keybox_lid", 36, 1, 36, [{"frame": 2, "y": 0}, {"frame": 36, "y": -30}]),
            sym("mc", "Piece23_54", 28, 6, 36, scale=0.9)]},
        "xdsvcxgf_321": {"frames": 86, "labels": {"end": 86}, "children": [
            pic("exit_light"),
            opening("exit_panel", 86, 1, 86, [{"frame": 2, "scaleX": 1}, {"frame": 86, "scaleX": 0.06}])]},
        "nmcfdgf_325": mannequin(),
        "xvgxgfxgfx_348": {"frames": 15, "labels": {"end": 15}, "children": [
            pic("match_tray", 10, 20, [2, 15]),
            opening("match_box_big", 15, 1, 15, [{"frame": 2, "x": 0}, {"frame": 15, "x": 200, "alpha": 0.4}]),
            sym("mc", "Piece25_54", 90, 30, 15)]},
    }
    # Star places differ by the piece they show.
    for i, k in enumerate((21, 17, 15, 20, 22, 13)):
        s[f"StarPlace{i + 1}_54"] = {"frames": 5, "stops": [1, 5], "labels": {"end": 5}, "children": [
            pic("star_socket", frames=[1, 4]),
            {"picture": f"star_place{k}", "frames": [2, 5], "alpha": 0, "keys": [{"frame": 5, "alpha": 1}]}]}
    for k in range(1, 26):
        s[f"Piece{k}_54"] = {"children": [pic(f"item{k}")]}
    for n in range(1, 17):
        s[f"Hint{n}_54"] = {"frames": 2, "stops": [1, 2],
                            "children": [pic("btn_hint"), pic(f"hint_card{n}", 60, 0, frames=2)]}
    for name in ("th_sampler", "th_coat", "th_hat", "th_monkey", "th_switch", "th_safe", "th_drawer",
                 "th_door", "th_rail", "th_cushion", "th_box15", "th_box17", "th_box19", "th_lock4", "th_machine", "th_poster",
                 "th_slate"):
        s[f"Spot_{name}_54"] = button(pic(name))
    for k, (cls, twin) in enumerate((("xcvgx_139", "xcvgxcopy3_275"), ("jrdjrdjhnr_144", "jrdjrdjhnrcopy2_282"),
                                     ("fvscvsacssc_255", "fvscvsacssccopy_284"),
                                     ("gvfasvascs_256", "gvfasvascscopy_286"),
                                     ("cvsacaxca_257", "cvsacaxcacopy3_288"))):
        s[cls] = crowbar_box(k + 2)
        s[twin] = crowbar_box(k + 2)
    s["cvff_223"] = click_box(18, 5)
    s["vxgvf_53"] = click_box(8, 5)
    s["vcbc_232"] = click_box(16, 2)
    s["cxgvf_243"] = click_box(19, 5)
    for cls, kind in (("bvdvsvsacv_261", 14), ("hbdbdsbv_151", 7), ("vdvvdv_258", 9),
                      ("vfsavsavcsa_259", 10), ("vdsvsdvsa_152", 11), ("hbsdbdsbd_260", 12),
                      ("vgdsvascvs_145", 24)):
        s[cls] = {"children": [pic(f"item{kind}", scale=2.5)]}
    s["Symbol19copy2_298"] = lock(7, 3)
    s["cg_245"] = lock(5, 2, 13)
    s["cgcopy2_289"] = lock(5, 2, 13)
    s["cghg_253"] = lock(4, 2, 20)
    s["cvxgf_220"] = lock(4, 2, 22)
    s["cvxgfcopy_316"] = lock(4, 2, 22)
    s["cxf_227"] = lock(2, 2, 17)
    s["cxfcopy_292"] = lock(2, 2, 17)
    s["fgnh_47"] = lock(7, 10, 21, body="lock7b")
    for cls in ("dfbjh_107", "vsvssvsdadsv_105", "vsvssvsavsa_103", "bdbsddvds_109", "bdbdsbbd_86"):
        s[cls] = {"frames": 15, "labels": {"end": 15}, "children": [
            {"picture": "flame", "frames": [2, 15], "x": 15, "y": 20, "scale": 0.5, "alpha": 0.2,
             "keys": [{"frame": 14, "x": 0, "y": 0, "scale": 1, "alpha": 1}]}]}
    return s


FLAMES = ("dfbjh_107", "vsvssvsdadsv_105", "vsvssvsavsa_103", "bdbsddvds_109", "bdbdsbbd_86")


def holders(s):
    for i, cls in enumerate(FLAMES):
        base = "dfxdsds_104" if i == 1 else f"CandleHolder{i + 1}_54"
        s[base] = {"frames": 2, "stops": [1, 2], "children": [
            pic("candle_cold", 0, 40, 1), pic("candle_ready", 0, 40, 2),
            sym(f"can{i + 1}", cls, 0, 12, [1, 2])]}


def mannequin():
    ch = [pic("stand"), pic("torso"), pic("m_head", frames=[2, 5]), pic("m_arm_left", frames=[3, 3]),
          pic("m_arms", frames=[4, 5]), pic("m_legs", frames=5)]
    for i, cls in enumerate(CLOTHES):
        ch.append(sym(f"man{i + 1}", cls, 0, 0, [1, 5]))
    ch.append(sym("man5", "nmvcvc_338", 0, 0, [1, 5]))
    return {"frames": 5, "children": ch}


CLOTHES = ("nmcvxvgf_326", "nmcfdf_329", "nmcdzfd_332", "nmdff_335")


def clothes(s):
    for cls, picture in zip(CLOTHES, ("c_coat", "c_crown", "c_hat", "c_cloth")):
        s[cls] = {"frames": 5, "labels": {"end": 2, "end1": 5}, "children": [
            {"picture": "c_place", "frames": [1, 5], "scaleX": 26, "scaleY": 38, "alpha": 0},
            {"picture": picture, "frames": [3, 4], "alpha": 0.3, "keys": [{"frame": 4, "alpha": 1}]},
            pic(picture, frames=5)]}
    s["nmvcvc_338"] = {"frames": 5, "labels": {"end": 2, "end1": 5}, "children": [
        {"name": "i1", "picture": "c_glove_l", "x": 16, "y": 230, "frames": [1, 5]},
        {"name": "i2", "picture": "c_glove_r", "x": 190, "y": 230, "frames": [1, 5]},
        {"picture": "c_tag", "x": 30, "y": 280, "frames": [3, 5], "alpha": 0, "keys": [{"frame": 4, "alpha": 1}]}]}


def library():
    for d in ("pictures", "sounds"):
        os.makedirs(os.path.join(OUT, d), exist_ok=True)
    item_pictures()
    backgrounds()
    controls()
    tiles()
    boxes()
    locks()
    panel_pictures()
    mannequin_pictures()
    thumbnails()
    hint_pictures()
    wav("arrowsnd_54", [660])
    wav("itemcollect_54", [880, 1320])
    s = symbols()
    holders(s)
    clothes(s)
    s["dfxcds_82"] = star_panel()
    s["dfxcdscopy2_318"] = star_panel()
    lib = {
        "pictures": {n: {"file": f"pictures/{n}.svg", "width": w, "height": h}
                     for n, (w, h) in sorted(pictures.items())},
        "sounds": {n: f"sounds/{n}.wav" for n in ("arrowsnd_54", "itemcollect_54")},
        "tables": {"captions": {"columns": LANGUAGES, "rows": CAPTIONS}},
        "symbols": dict(sorted(s.items())),
    }
    with open(os.path.join(OUT, "library.json"), "w", encoding="utf-8") as f:
        json.dump(lib, f, ensure_ascii=False, indent=1)
        f.write("\n")


def star_panel():
    ch = [pic("panel")]
    ch += [sym(f"i{i + 1}", f"StarPlace{i + 1}_54", 60 + i * 70, 30, [1, 2]) for i in range(6)]
    for i in range(5):
        cls = "dfxdsds_104" if i == 1 else f"CandleHolder{i + 1}_54"
        ch.append(sym(f"c{i + 1}", cls, 30 + i * 78, 110, [1, 2]))
    ch.append(sym("mc", "dfdfdd_114", 400, 240, [1, 2]))
    return {"frames": 2, "children": ch}


if __name__ == "__main__":
    library()
    print("wrote", OUT)
