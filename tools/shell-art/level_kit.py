"""The building blocks of the levels' art generators: the shell's palette, SVG shapes, placements
of pictures, symbols and text fields, caption symbols, the star shape and the sounds. Shared by
packages/level2_art.py, tools/level01-art and the generators in levels/."""
import math
import os
import struct
import wave

NIGHT, NIGHT2 = "#141B2D", "#26344F"
BRASS, BRASS2 = "#D9A441", "#9E6B26"
PARCH = "#EAD9B0"
TEAL = "#2E9C9A"
WHITE = "#F4EFE3"
INK = "#0B0F1A"


# The saved-game popup's rows, word for word the same in every level that shows it.
LEVEL_CAPTIONS = {
    "saved_game": ["Continue your saved game?", "هل تريد متابعة اللعبة المحفوظة؟",
                   "Fortsæt dit gemte spil?", "Reprendre la partie sauvegardée ?",
                   "Gespeichertes Spiel fortsetzen?", "Συνέχεια αποθηκευμένου παιχνιδιού;",
                   "Continuare la partita salvata?", "セーブしたゲームを続けますか？",
                   "저장된 게임을 계속할까요?", "Teruskan permainan yang disimpan?",
                   "Kontynuować zapisaną grę?", "Continuar o jogo salvo?",
                   "Продолжить сохранённую игру?", "¿Continuar la partida guardada?",
                   "Fortsätta det sparade spelet?", "Kayıtlı oyuna devam edilsin mi?",
                   "Tiếp tục trò chơi đã lưu?", "继续已保存的游戏？", "繼續已儲存的遊戲？",
                   "Opgeslagen spel voortzetten?"],
    "new_game": ["New game", "لعبة جديدة", "Nyt spil", "Nouvelle partie", "Neues Spiel",
                 "Νέο παιχνίδι", "Nuova partita", "はじめから", "새 게임", "Permainan baru",
                 "Nowa gra", "Novo jogo", "Новая игра", "Nueva partida", "Nytt spel",
                 "Yeni oyun", "Trò chơi mới", "新游戏", "新遊戲", "Nieuw spel"],
}


def grad(gid, top, bottom, horizontal=False):
    x2, y2 = ("100%", "0%") if horizontal else ("0%", "100%")
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">'
            f'<stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/>'
            f'</linearGradient>')


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=3, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{s} {extra}/>'


def circle(cx, cy, r, fill, stroke=INK, sw=3, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{s} {extra}/>'


def line(d, width=5, color=WHITE):
    """A stroke of the given colour with an ink outline, the way the shell draws its icons."""
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width + 3}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def plate_round(fill, r=24, cx=26, cy=26):
    return (f'<circle cx="{cx}" cy="{cy + 3}" r="{r}" fill="{INK}" opacity="0.5"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 4}" fill="none" stroke="{WHITE}" '
            f'stroke-width="1.5" opacity="0.35"/>'
            f'<path d="M{cx - r + 4},{cy} A{r - 4},{r - 4} 0 0 1 {cx + r - 4},{cy} Z" '
            f'fill="{WHITE}" opacity="0.14"/>')


def star_path(cx, cy, r_out, r_in, points=5, turn=0.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + turn + i * math.pi / points
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def write_svg(folder, name, w, h, body, defs=""):
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def wav(folder, name, notes, length=0.12, noise=0.0, seed=1):
    """A short tone per note, fading out: the levels' own sounds. noise is the share of a fixed
    pseudo-random hiss mixed into the tone (for doors and slides), seed where that hiss starts."""
    os.makedirs(folder, exist_ok=True)
    rate = 22050
    frames = bytearray()
    for freq in notes:
        n = int(rate * length)
        for i in range(n):
            env = min(1.0, i / 200) * (1 - i / n)
            if noise:
                seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
                v = (seed / 0x7FFFFFFF * 2 - 1) * noise + (1 - noise) * math.sin(2 * math.pi * freq * i / rate)
            else:
                v = math.sin(2 * math.pi * freq * i / rate)
            frames += struct.pack("<h", int(9000 * env * v))
    with wave.open(os.path.join(folder, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def pic(name, x=0, y=0, frames=None, **extra):
    p = {"picture": name, "x": x, "y": y}
    if frames is not None:
        p["frames"] = frames
    p.update(extra)
    return p


def sym(name, symbol, x=0, y=0, frames=None, **extra):
    p = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None:
        p["frames"] = frames
    p.update(extra)
    return p


def hit(name, x, y, w, h, frames=None):
    p = {"name": name, "x": x, "y": y, "rect": {"width": w, "height": h, "alpha": 0}}
    if frames is not None:
        p["frames"] = frames
    return p


def text(name, x, y, w, h, frames, size=20, color=WHITE, align="center", bold=False):
    return {"name": name, "x": x, "y": y, "frames": frames,
            "text": {"text": "", "size": size, "color": color, "align": align, "bold": bold,
                     "width": w, "height": h}}


def caption(row, plate, w, h, size, color):
    """A caption of the table "captions" over a plate picture (or wrapped, without one)."""
    c = {"caption": {"table": "captions", "row": row, "x": 0, "y": 8 if plate else 0,
                     "text": {"size": size, "color": color, "align": "center", "bold": True,
                              "width": w, "height": h, "wrap": not plate}}}
    c["children"] = [pic(plate)] if plate else []
    return c


def board_controls(suffix, play, cong, name_color, coin_color):
    """The board's controls over every play frame (top bar, texts, mute and pause, the strip and
    its scroll bar, the pause overlay) and the end screen's, with the level's class suffix."""
    return [
        pic("topbar", frames=play),
        text("txtObject", 200, 10, 300, 30, play, size=22, color=name_color, bold=True),
        text("timeText", 14, 10, 90, 30, play, size=22, color=WHITE, align="left"),
        text("txtCoins", 146, 10, 70, 30, play, size=22, color=coin_color, align="left"),
        sym("btnMute", "Mute" + suffix, 584, 0, play, scale=0.9),
        sym("pausebut", "PauseButton" + suffix, 636, 0, play, scale=0.9),
        pic("column", 700, 0, play),
        sym("mcScrollbar", "ScrollBar" + suffix, 703, 60, play),
        sym("mcContent", "McContent" + suffix, 716, 62, play),
        sym("pauseMc", "PauseOverlay" + suffix, 0, 0, play),
        pic("bg_cong", frames=cong),
        text("score", 290, 228, 220, 44, cong, size=34, color=coin_color, bold=True),
        sym("playagnbtn", "RetryButton" + suffix, 318, 296, cong, scale=1.4),
        sym("MainMeneumc", "HomeButton" + suffix, 410, 296, cong, scale=1.4),
    ]
