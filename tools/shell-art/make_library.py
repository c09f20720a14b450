"""Writes the shell's clip library: library.json and every SVG in pictures/.

    python3 tools/shell-art/make_library.py

The screens, the instance names the shell's code finds and the pictures all come from here
(the words from captions.py, the panels from make_panels.py), so the 89 level pictures, the
twenty language buttons and the caption clips stay one idea each. Edit these files (or the
picture files make_pictures.py and make_panel_pictures.py), rerun it, never the output.
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the package folder free of caches
import make_pictures as art  # noqa: E402
import make_panel_pictures as panel_art  # noqa: E402
import make_panels as panels  # noqa: E402
from captions import CAPTIONS, ENDONYMS, LANGUAGES  # noqa: E402
from make_pictures import BRASS, INK, TEXT  # noqa: E402
from symbol_kit import (button_symbol, caption_symbol, place, round_button, style,  # noqa: E402
                        text)

# Writes into assets/shell/ of the repository this tool stands in.
HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "shell")

# The three grids: screen label, grid clip class, first and last level, pages of eight.
GRIDS = [("g2", 6, "Symbol99xxxcopy9_286", 1, 28),
         ("g3", 7, "Symbol99xxxcopy10_294", 50, 89),
         ("g4", 8, "Symbol99xxxcopy11_295", 29, 49)]
LEVELS = 89
SCREENS = {"lang": 2, "levelselect": 4, "g2": 6, "g3": 7, "g4": 8, "gamepage": 10}
SHELL_FRAMES = 10
EVERY_SCREEN = [1, SHELL_FRAMES]
TOP_BAR_SCREENS = [4, 8]  # the series screen and the three grids

# Where the eight level buttons of a page stand (top-left corners, on the shell's stage).
LEVEL_SLOTS = [(90 + col * 160, 146 + row * 136) for row in range(2) for col in range(4)]

pictures = {}
symbols = {}


# --- every screen: pause popup, busy animation, level host --------------------------------

def every_screen_symbols():
    symbols["LevelHost"] = {}
    symbols["PausedCaption"] = caption_symbol("game_paused", 0, 0, style(30, 340, 44, INK))
    symbols["ResumeButton"] = round_button("plate_round_teal", "icon_play", 1.4)
    symbols["QuitButton"] = round_button("plate_round_night", "icon_exit", 1.4)
    symbols["PausePopup"] = {"children": [
        place("rect", {"width": 800, "height": 480, "color": art.NIGHT, "alpha": 0.7},
              name="dim"),
        place("picture", "panel_pause", x=210, y=110),
        place("symbol", "PausedCaption", name="lanMc", x=230, y=148),
        place("symbol", "ResumeButton", name="continu", x=290, y=222),
        place("symbol", "QuitButton", name="quit", x=437, y=222)]}

    symbols["PleaseWaitCaption"] = caption_symbol("please_wait", 0, 0, style(24, 400, 36))
    symbols["BusyGear"] = {"children": [place("picture", "busy_gear", x=-44, y=-44)]}
    symbols["BusySpinner"] = {"frames": 36, "children": [
        place("symbol", "BusyGear", name="gear", keys=[{"frame": 36, "rotation": 350}])]}
    symbols["BusyAnimation"] = {"children": [
        place("rect", {"width": 800, "height": 480, "color": INK, "alpha": 0.55}, name="dim"),
        place("symbol", "BusySpinner", name="Mc", x=400, y=210),
        place("symbol", "PleaseWaitCaption", name="txt", x=200, y=272)]}


# --- title screen (frame 1) -----------------------------------------------------------------

def title_symbols():
    symbols["Symbol1copy22_18"] = {"children": [place("picture", "title_key_ornament")]}
    flicker = [{"frame": f, "alpha": a} for f, a in
               ((5, 0.55), (9, 0.95), (13, 0.7), (17, 1.0), (21, 0.6), (24, 0.85))]
    symbols["sdfledf__290"] = {"frames": 24, "children": [
        place("picture", "lantern"),
        place("picture", "lantern_flame", name="flame", y=11, alpha=0.85, keys=flicker)]}
    symbols["TapToStartCaption"] = caption_symbol("tap_to_start", 0, 0, style(26, 240, 36))
    symbols["TitleStartButton"] = button_symbol(
        [place("picture", "plate_wide_teal", x=280, y=404),
         place("symbol", "TapToStartCaption", name="prompt", x=280, y=414)],
        (400, 434),
        static=[place("rect", {"width": 800, "height": 480, "alpha": 0}, name="hitArea")])


# --- language screen (frame 2) ------------------------------------------------------------

def language_symbols():
    for n, endonym in enumerate(ENDONYMS, 1):
        size_ = 20 if len(endonym) <= 10 else 17
        symbols[f"LanguageButton{n:02d}"] = {"frames": 2, "stops": [1, 2], "children": [
            place("picture", "plate_language", frames=1),
            place("picture", "plate_language_on", frames=2),
            place("text", text(endonym, size_, 140, 30, INK), frames=1, name="label", x=4, y=10),
            place("text", text(endonym, size_, 140, 30, TEXT), frames=2, name="label", x=4,
                  y=10)]}
    symbols["CloseButton"] = round_button("plate_round_night", "icon_close")
    symbols["SelectLanguageCaption"] = caption_symbol("select_language", 0, 0,
                                                      style(28, 620, 40, INK))
    panel = [place("picture", "panel_language"),
             place("symbol", "SelectLanguageCaption", name="lang_btn", x=20, y=26)]
    for n in range(1, len(LANGUAGES) + 1):
        row, col = divmod(n - 1, 4)
        panel.append(place("symbol", f"LanguageButton{n:02d}", name=f"l{n}",
                           x=20 + col * 155, y=76 + row * 56))
    panel.append(place("symbol", "CloseButton", name="mcClose", x=618, y=-14))
    symbols["Symbol1copy4_27"] = {"children": panel}
    # The same panel inside a level: a veil over the level first, so it reads on any room.
    veil = place("rect", {"width": 800, "height": 480, "color": INK, "alpha": 0.6}, name="dim",
                 x=-70, y=-12)
    symbols["Symbol1copy35_310"] = {"children": [veil] + panel}
    symbols["LanguageContinueButton"] = caption_symbol(
        "continue", 0, 12, style(26, 240, 36, INK), [place("picture", "plate_wide_brass")])


# --- level-series screen (frame 4) and the top bar it shares with the grids ---------------

def series_symbols():
    for n, (first, last) in enumerate([(1, 28), (29, 49), (50, 89)], 1):
        symbols[f"SeriesButton{n}"] = button_symbol(
            [place("picture", f"series_door_{n}"),
             place("text", text(str(n), 40, 72, 52, INK), name="numeral", x=54, y=58),
             place("text", text(str(last - first + 1), 24, 74, 32), name="levelCount",
                   x=68, y=184)],
            (90, 128))
    symbols["GameSelectPlaque"] = {"children": [place("picture", "plaque_heading")]}
    symbols["Symbol2copy5_51"] = {"frames": 2178, "stops": [1, 2178], "children": [
        place("symbol", "GameSelectPlaque", name="mcgameSelect")]}
    symbols["GFSNcopy2_109"] = caption_symbol("select_level", 0, 7, style(26, 356, 38, INK))

    symbols["Symbol8copy34_26"] = {"children": [place("picture", "topbar_strip")]}
    symbols["SoundButton"] = {"frames": 2, "stops": [1, 2], "children": [
        place("picture", "plate_round_teal", frames=1),
        place("picture", "icon_sound_on", frames=1),
        place("picture", "plate_round_night", frames=2),
        place("picture", "icon_sound_off", frames=2)]}
    symbols["HelpButton"] = round_button("plate_round_brass", "icon_help")
    symbols["EarnButton"] = round_button("plate_round_teal", "icon_plus")
    symbols["SkipHelpButton"] = round_button("plate_round_night", "icon_close")
    # The help: frame 1 shows the three steps at rest; from frame 2 a hand taps through them.
    # The panel stands under the heading (which ends at y 120), never half over it.
    panel_y = 124
    cells = [(240, panel_y + 139), (400, panel_y + 139), (560, panel_y + 139)]
    hand = lambda cell: {"x": cells[cell][0] - 14, "y": cells[cell][1] - 4}
    keys = [dict(frame=2, x=cells[0][0] - 14, y=420), dict(frame=16, **hand(0)),
            dict(frame=20, scale=0.85), dict(frame=25, scale=1),
            dict(frame=40, **hand(1)), dict(frame=44, scale=0.85), dict(frame=49, scale=1),
            dict(frame=64, **hand(2)), dict(frame=68, scale=0.85), dict(frame=73, scale=1),
            dict(frame=90)]
    symbols["HelpAnimation"] = {"frames": 90, "stops": [1], "children": [
        place("rect", {"width": 800, "height": 480, "color": INK, "alpha": 0.55}, name="dim"),
        place("picture", "panel_help", x=140, y=panel_y),
        place("picture", "help_hand", name="hand", keys=keys, **hand(2))]}


# --- level grids (frames 6, 7, 8) -----------------------------------------------------------

def level_picture(n):
    """Frame n of the level button: one of eight rooms on one of five walls, some mirrored."""
    k = n - 1
    vignette = k % len(art.VIGNETTES) + 1
    round_ = k // len(art.VIGNETTES)
    backdrop = (k + 2 * round_) % len(art.BACKDROPS) + 1
    mirrored = round_ % 2 == 1
    room = place("picture", f"level_vignette_{vignette}", frames=n, x=8, y=8)
    if mirrored:
        room["x"] = 8 + 124
        room["scaleX"] = -1
    return [place("picture", f"level_backdrop_{backdrop}", frames=n, x=8, y=8), room]


def grid_symbols():
    symbols["CompletedMark"] = {"frames": 2, "stops": [1, 2], "children": [
        place("picture", "mark_done", frames=2)]}
    children = [place("picture", "level_plate")]
    for n in range(1, LEVELS + 1):
        children += level_picture(n)
    children += [place("picture", "level_window_rim"),
                 place("text", text("", 22, 112, 28), name="Txt", x=14, y=87),
                 place("symbol", "CompletedMark", name="Mc", x=104, y=-10)]
    symbols["LevelButton"] = {"frames": LEVELS, "stops": list(range(1, LEVELS + 1)),
                              "children": children}
    for _, _, cls, first, last in GRIDS:
        levels = list(range(first, last + 1))
        pages = [levels[i:i + 8] for i in range(0, len(levels), 8)]
        grid = [place("picture", "grid_board", x=64, y=128)]
        for page, numbers in enumerate(pages, 1):
            for slot, n in enumerate(numbers):
                x, y = LEVEL_SLOTS[slot]
                grid.append(place("symbol", "LevelButton", frames=page, name=f"L{n}", x=x, y=y))
        symbols[cls] = {"frames": len(pages), "stops": list(range(1, len(pages) + 1)),
                        "children": grid}
    symbols["PagePrevButton"] = round_button("plate_round_teal", "icon_arrow_left")
    symbols["PageNextButton"] = round_button("plate_round_teal", "icon_arrow_right")
    symbols["MainMenuButton"] = round_button("plate_round_brass", "icon_home")
    symbols["Symbol7copy6_283"] = {"children": [
        place("symbol", "MainMenuButton", name="MainMeneumc")]}


# --- loading page (frame 10) ---------------------------------------------------------------

def loading_symbols():
    symbols["Symbol1copy_2"] = {"children": [place("picture", "keyhole_door")]}
    symbols["LoadingCaption"] = caption_symbol("loading", 0, 0, style(28, 400, 40))
    symbols["LoadErrorCaption"] = caption_symbol("load_error", 0, 0,
                                                 style(20, 500, 64, wrap=True))
    symbols["RetryButton"] = round_button("plate_round_teal", "icon_retry")
    # The percentage bar: frame K shows K per cent (the fill grows linearly from 1/100).
    symbols["vnbvcopy_304"] = {"frames": 100, "stops": [1, 100], "children": [
        place("picture", "bar_track"),
        place("picture", "bar_fill", name="fill", x=8, y=7, scaleX=0.01,
              keys=[{"frame": 100, "scaleX": 1}])]}
    # The timed bar: it fills most of the way to frame 110 (where the load starts), then ends.
    symbols["vnbvcopy2_309"] = {"frames": 130, "stops": [1, 130], "children": [
        place("picture", "bar_track"),
        place("picture", "bar_fill", name="fill", x=8, y=7, scaleX=0.01,
              keys=[{"frame": 110, "scaleX": 0.85}, {"frame": 130, "scaleX": 1}])]}


# --- the shell's controller clip ----------------------------------------------------------

def shell_mc():
    c = [place("picture", "bg_title", frames=1, name="titleBackground"),
         place("picture", "bg_language", frames=[2, 3], name="languageBackground"),
         place("picture", "bg_series", frames=[4, 5], name="seriesBackground"),
         place("picture", "bg_grid", frames=[6, 9], name="gridBackground"),
         place("picture", "bg_loading", frames=10, name="loadingBackground"),
         # title screen
         place("symbol", "sdfledf__290", frames=1, name="lanternLeft", x=312, y=322),
         place("symbol", "sdfledf__290", frames=1, name="lanternRight", x=448, y=322),
         place("text", text("Quorvel Escape", 64, 800, 84, INK), frames=1, name="titleShadow",
               x=3, y=40),
         place("text", text("Quorvel Escape", 64, 800, 84, BRASS), frames=1, name="titleText",
               y=36),
         place("symbol", "Symbol1copy22_18", frames=1, name="titleOrnament", x=290, y=122),
         place("symbol", "TitleStartButton", frames=1, name="Titlecontinue34"),
         # language screen
         place("symbol", "Symbol1copy4_27", frames=2, name="languagePanel", x=70, y=12),
         place("symbol", "LanguageContinueButton", frames=2, name="Titlecontinue", x=280, y=404),
         # series screen and the grids' shared heading and top bar
         place("symbol", "Symbol8copy34_26", frames=TOP_BAR_SCREENS, name="topBar"),
         place("symbol", "Symbol2copy5_51", frames=TOP_BAR_SCREENS, name="headingPlaque",
               x=200, y=62),
         place("symbol", "GFSNcopy2_109", frames=TOP_BAR_SCREENS, name="selectLevelCaption",
               x=222, y=64),
         place("symbol", "SeriesButton1", frames=4, name="b1", x=100, y=134),
         place("symbol", "SeriesButton2", frames=4, name="b2", x=310, y=134),
         place("symbol", "SeriesButton3", frames=4, name="b3", x=520, y=134),
         place("symbol", "SoundButton", frames=TOP_BAR_SCREENS, name="btnMute", x=10, y=2),
         place("symbol", "HelpButton", frames=TOP_BAR_SCREENS, name="playbtn", x=68, y=2),
         place("picture", "coin_plate", frames=TOP_BAR_SCREENS, name="coinPlate", x=572, y=8),
         place("text", text("0", 22, 104, 30), frames=TOP_BAR_SCREENS, name="coinTxt",
               x=612, y=11),
         place("symbol", "EarnButton", frames=TOP_BAR_SCREENS, name="earnbtn", x=732, y=2)]
    c += panels.series_links(SCREENS["levelselect"])
    # grids: each its own grid clip, paging buttons and way back
    for label, frame, cls, _, _ in GRIDS:
        c += [place("symbol", cls, frames=frame, name="TotalLevel"),
              place("symbol", "PagePrevButton", frames=frame, name="prevBtn", x=6, y=250),
              place("symbol", "PageNextButton", frames=frame, name="nextBtn", x=742, y=250),
              place("symbol", "Symbol7copy6_283", frames=frame, name="mainMenu", x=6, y=420)]
    # loading page
    c += [place("symbol", "Symbol1copy_2", frames=10, name="loadingDoor", x=320, y=36),
          place("symbol", "LoadingCaption", frames=10, name="loadTxt", x=200, y=262),
          place("symbol", "LoadErrorCaption", frames=10, name="txtInfo1", x=150, y=250,
                visible=False),
          place("symbol", "vnbvcopy_304", frames=10, name="LoaderBar", x=190, y=318),
          place("symbol", "vnbvcopy2_309", frames=10, name="LoaderBar1", x=190, y=318,
                visible=False),
          place("symbol", "RetryButton", frames=10, name="refresBtn", x=374, y=372,
                visible=False)]
    # the help over the series screen and the grids
    c += [place("symbol", "HelpAnimation", frames=TOP_BAR_SCREENS, name="playpanel",
                visible=False),
          place("symbol", "SkipHelpButton", frames=TOP_BAR_SCREENS, name="skipbtn", x=634,
                y=104, visible=False)]
    # on every screen: the level host, the panels over it, then the popup and busy animation
    c.append(place("symbol", "LevelHost", frames=EVERY_SCREEN, name="MC"))
    c += panels.overlays(1, SCREENS["levelselect"], SHELL_FRAMES, SCREENS["gamepage"])
    c += [place("symbol", "PausePopup", frames=EVERY_SCREEN, name="popupMc", visible=False),
          place("symbol", "BusyAnimation", frames=EVERY_SCREEN, name="LoaderAnim",
                visible=False)]
    symbols["ShellMc"] = {"frames": SHELL_FRAMES, "labels": SCREENS,
                          "stops": list(range(1, SHELL_FRAMES + 1)), "children": c}


# --- output ---------------------------------------------------------------------------------

def dump(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def write_library(path):
    out = ['{', '  "pictures": {']
    names = sorted(pictures)
    for i, name in enumerate(names):
        w, h, _ = pictures[name]
        entry = {"file": f"pictures/{name}.svg", "width": w, "height": h}
        out.append(f'    {dump(name)}: {dump(entry)}' + ("," if i < len(names) - 1 else ""))
    out += ['  },', '  "tables": {', '    "captions": {',
            f'      "columns": {dump(LANGUAGES)},', '      "rows": {']
    rows = list(CAPTIONS.items())
    for i, (row, texts) in enumerate(rows):
        out.append(f'        {dump(row)}: {dump(texts)}' + ("," if i < len(rows) - 1 else ""))
    out += ['      }', '    }', '  },', '  "symbols": {']
    items = list(symbols.items())
    for i, (name, sym) in enumerate(items):
        head = {k: v for k, v in sym.items() if k != "children"}
        kids = sym.get("children", [])
        if not kids:
            out.append(f'    {dump(name)}: {dump(head)}' + ("," if i < len(items) - 1 else ""))
            continue
        out.append(f'    {dump(name)}: {{')
        for k, v in head.items():
            out.append(f'      {dump(k)}: {dump(v)},')
        out.append('      "children": [')
        for j, kid in enumerate(kids):
            out.append(f'        {dump(kid)}' + ("," if j < len(kids) - 1 else ""))
        out.append('      ]')
        out.append('    }' + ("," if i < len(items) - 1 else ""))
    out += ['  }', '}']
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main():
    for row, texts in CAPTIONS.items():
        assert len(texts) == len(LANGUAGES), row
    assert len(ENDONYMS) == len(LANGUAGES)
    pictures.update(art.picture_svgs())
    more = panel_art.picture_svgs()
    assert not set(more) & set(pictures), set(more) & set(pictures)
    pictures.update(more)
    folder = os.path.join(HERE, "pictures")
    os.makedirs(folder, exist_ok=True)
    for name, (_, _, svg_text) in pictures.items():
        with open(os.path.join(folder, f"{name}.svg"), "w", encoding="utf-8") as f:
            f.write(svg_text)
    # The symbols, grouped by screen in the order the player meets them.
    shell_mc()
    title_symbols()
    language_symbols()
    series_symbols()
    grid_symbols()
    loading_symbols()
    every_screen_symbols()
    panels.add_symbols(symbols)
    write_library(os.path.join(HERE, "library.json"))


if __name__ == "__main__":
    main()
