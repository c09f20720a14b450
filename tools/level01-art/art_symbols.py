"""Level 1's symbols: the board GameMc_1 with its 64 frames, the controls and every widget, with
the instance names the level's code finds them by."""
import os
import sys

from art_kit import pic, sym, text, hit, BRASS, PARCH, WHITE, NIGHT
from art_widgets import LAMP_SPOTS, CLICK_RING, KNOCK_SHAPES
from art_screens import SPOTS

# The twenty languages, their own names and "continue" are the shell's; the rest is the level's.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shell-art"))
from captions import LANGUAGES, ENDONYMS, CAPTIONS as SHELL_CAPTIONS  # noqa: E402
from level_kit import caption  # noqa: E402,F401

CAPTIONS = {
    "saved_game": ["Do you want to go on with the saved game?", "هل تريد مواصلة اللعبة المحفوظة؟",
                   "Vil du fortsætte det gemte spil?", "Voulez-vous reprendre la partie enregistrée ?",
                   "Möchtest du das gespeicherte Spiel weiterspielen?",
                   "Θέλετε να συνεχίσετε το αποθηκευμένο παιχνίδι;",
                   "Vuoi riprendere la partita salvata?", "保存したゲームの続きから遊びますか？",
                   "저장한 게임을 이어서 할까요?", "Mahu sambung permainan yang disimpan?",
                   "Czy chcesz wrócić do zapisanej gry?", "Quer retomar o jogo guardado?",
                   "Хотите вернуться к сохранённой игре?", "¿Quieres seguir con la partida guardada?",
                   "Vill du fortsätta med det sparade spelet?", "Kaydedilen oyuna dönmek ister misin?",
                   "Bạn có muốn chơi tiếp ván đã lưu?", "要接着玩保存的游戏吗？", "要接著玩儲存的遊戲嗎？",
                   "Wil je verder met het opgeslagen spel?"],
    "continue": SHELL_CAPTIONS["continue"],
    "new_game": ["Start again", "ابدأ من جديد", "Start forfra", "Recommencer", "Von vorn",
                 "Από την αρχή", "Ricomincia", "最初から", "처음부터", "Mula semula", "Od nowa",
                 "Recomeçar", "Заново", "Empezar de nuevo", "Börja om", "Baştan başla",
                 "Chơi lại từ đầu", "重新开始", "重新開始", "Opnieuw"],
    "language": ENDONYMS,
    "rate": ["Rate us", "قيّمنا", "Bedøm os", "Notez-nous", "Bewerte uns", "Αξιολογήστε μας",
             "Valutaci", "評価する", "평가하기", "Nilaikan kami", "Oceń nas", "Avalie-nos",
             "Оцените нас", "Califícanos", "Betygsätt oss", "Bizi değerlendir", "Đánh giá",
             "给我们评分", "給我們評分", "Beoordeel ons"],
}

START, INST, GAME, MAIN, CONG = 1, 10, 21, 22, 64
FLOORS = ["main"] + [f"zoom{i}" for i in range(1, 9)]
INNERS = {f"iner{k}": 52 + k for k in range(1, 7)}  # iner4 on 56
LAST_SCREEN = 58


def frame_of(label):
    if label == "main":
        return MAIN
    if label.startswith("zoom"):
        return int(label[4:]) + 22
    return INNERS[label]


def button(picture, scale=1.0):
    return {"button": True, "children": [pic(picture, scale=scale)]}


def item_symbol(kind, scale=1.0):
    return {"children": [pic(f"item{kind}", scale=scale)]}


# Where the close-up hotspots stand on their floors.
HOTSPOTS = {
    "main": [("zoom9", 40, 250), ("zoom10", 190, 230), ("zoom11", 470, 200), ("zoom12", 570, 300)],
    "zoom1": [("zoom13", 230, 150)],
    "zoom2": [("zoom14", 40, 260), ("zoom15", 560, 220), ("zoom16", 200, 60), ("zoom17", 470, 70)],
    "zoom3": [("zoom18", 60, 280), ("zoom19", 260, 280), ("zoom20", 500, 270)],
    "zoom4": [("zoom21", 90, 200), ("zoom22", 480, 220)],
    "zoom5": [("zoom23", 100, 220), ("zoom24", 460, 230)],
    "zoom6": [("zoom25", 60, 260), ("zoom26", 500, 220)],
    "zoom7": [("zoom27", 70, 280), ("zoom28", 500, 230)],
    "zoom8": [("zoom29", 110, 230), ("zoom30", 500, 240)],
}

# What stands on each close-up and inner view: (instance, symbol, x, y).
VIEWS = {
    "zoom9": [("drawer", "Symbol119copy_53", 200, 260)],
    "zoom10": [("knock", "Symbol136copy_334", 150, 150), ("pice1", "Symbol87copy2_197", 580, 400),
               ("pice2", "Symbol91_230", 70, 410)],
    "zoom11": [("cupboard", "Symbol119_43", 230, 100), ("bone1", "Symbol6copy3_278", 540, 400),
               ("bone2", "Symbol5copy4_261", 80, 400)],
    "zoom12": [("dials", "Symbol52copy2_57", 120, 120), ("hint4", "Hint4_1", 56, 64)],
    "zoom13": [("treeanim", "Symbol1copy4_164", 160, 40), ("hint5", "Hint5_1", 56, 64)],
    "zoom14": [("counters", "Symbol2copy10_180", 130, 100), ("hint13", "Hint13_1", 56, 64)],
    "zoom15": [("grid", "Symbol40copy_342", 200, 90), ("hint6", "Hint6_1", 56, 64)],
    "zoom16": [("hookanimation", "Symbol79_194", 250, 40), ("hint1", "Hint1_1", 56, 64)],
    "zoom17": [("ropeanim", "Symbol78_192", 100, 30)],
    "zoom18": [("potrope", "_123321401_40", 210, 190), ("pice3", "Symbol90copy_321", 570, 400),
               ("bone3", "Symbol4copy8_231", 70, 400)],
    "zoom19": [("slider", "Symbol61copy3_345", 120, 70), ("hint7", "Hint7_1", 56, 64)],
    "zoom20": [("flowerpot", "Symbol98_221", 200, 150), ("hint8", "Hint8_1", 56, 64)],
    "zoom21": [(None, "LampPainting_1", 110, 90)],
    "zoom22": [("box", "Symbol85_238", 120, 90), ("hint10", "Hint10_1", 56, 64)],
    "zoom23": [("grid2", "Symbol40copy2_198", 200, 90), ("pice4", "Symbol89copy_277", 570, 400),
               ("bone4", "Symbol3copy8_203", 60, 400)],
    "zoom24": [("lightanimation", "Symbol20_270", 110, 70), ("hint2", "Hint2_1", 56, 64)],
    "zoom25": [("lampanim", "Symbol42copy_283", 50, 70)],
    "zoom26": [("tapanim", "hjhgfctcopy_298", 100, 50), ("hint9", "Hint9_1", 56, 64)],
    "zoom27": [("slider2", "Symbol61copy2_206", 120, 70), ("pice5", "Symbol92_280", 590, 400),
               ("bone5", "Symbol2copy12_176", 50, 400)],
    "zoom28": [("clickorder", "Symbol98copy_311", 140, 70), ("hint10", "Hint101_1", 56, 64)],
    "zoom29": [("pice6", "Symbol88copy_331", 290, 300), ("bone6", "Symbol1copy6_60", 390, 290)],
    "zoom30": [("toggles", "Symbol98copy_322", 190, 80), ("hint11", "Hint11_1", 56, 64)],
    "iner1": [("bones", "Symbol137_362", 140, 100)],
    "iner2": [("shoeMc", "Symbol103_364", 240, 110)],
    "iner3": [("matchopener", "Symbol44_366", 190, 160)],
    "iner4": [("skluanimhook", "sprite1063copy_369", 240, 120), ("hint3", "Hint3_1", 120, 84)],
    "iner5": [(None, "CluePaper_1", 120, 90)],
    "iner6": [("potopener", "Symbol21copy_379", 200, 90)],
}


def board():
    play = [GAME, LAST_SCREEN]
    c = [
        pic("bg_start", frames=START),
        sym(None, "_1114_103", 372, 20, START),
        sym(None, "_124141copy6_143", 120, 400, START),
        sym(None, "_6rthngftrg_21", 620, 400, START),
        {"name": "levelNo", "x": 320, "y": 150, "frames": START,
         "text": {"text": "1", "size": 84, "color": PARCH, "align": "center", "bold": True,
                  "width": 160, "height": 100}},
        # Play and continue stand on the middle line, continue under play.
        sym("playbtn", "PlayButton_1", 363.6, 280, START, scale=1.4),
        sym("continuebtn", "ContinueButton_1", 363.6, 360, START, scale=1.4),
        sym("langbtn", "Symbol13copy4_23", 20, 20, START),
        sym("walkbtn", "Symbol1copy38_152", 20, 90, START),
        sym("infopanel", "Symbol7copy14_131", 20, 160, START),
        sym("sharedPopup", "Symbol124copy2_27", 200, 110, START),
        pic("bg_inst", frames=INST),
        sym("backbtn", "PlayButton_1", 364, 380, INST, scale=1.4),
    ]
    for i, label in enumerate(FLOORS):
        f = frame_of(label)
        c.append(pic(f"floor{i}", frames=f))
        for spot, x, y in HOTSPOTS[label]:
            c.append(sym(spot, "Symbol102copy_114" if spot == "zoom21" else "Spot_" + spot, x, y, f))
        if i > 0:
            c.append(sym(FLOORS[i - 1], "StairsDown_1", 50, 390, f))
        if i < 8:
            c.append(sym(FLOORS[i + 1], "StairsUp_1", 560, 390, f))
        if label == "main":
            c.append(sym("exitframe", "sprite90_62", 260, 150, f))
            c.append(sym("exitdoor", "sprite89_67", 280, 170, f))
    for k in range(9, 31):
        label = f"zoom{k}"
        f = frame_of(label)
        c.append(pic(f"view{k}", frames=f))
        for name, symbol, x, y in VIEWS[label]:
            c.append(sym(name, symbol, x, y, f))
    for label in INNERS:
        f = frame_of(label)
        c.append(pic("inner_bg", frames=f))
        for name, symbol, x, y in VIEWS[label]:
            c.append(sym(name, symbol, x, y, f))
        c.append(sym("closeBtn", "CloseButton_1", 570, 62, f))
    c.append(sym("downbtn", "DownButton_1", 324, 420, [frame_of("zoom9"), frame_of("zoom30")]))
    c += [
        pic("topbar", frames=play),
        # The floor's name and the knock messages, under the bar (an advert banner may cover it).
        pic("name_plate", 200, 52, play),
        text("txtObject", 200, 54, 300, 28, play, size=20, color=PARCH, bold=True),
        text("timeText", 14, 10, 90, 30, play, size=22, color=WHITE, align="left"),
        text("txtCoins", 146, 10, 70, 30, play, size=22, color=BRASS, align="left"),
        sym("btnMute", "Mute_1", 584, 0, play, scale=0.9),
        sym("pausebut", "PauseButton_1", 636, 0, play, scale=0.9),
        pic("column", 700, 0, play),
        sym("mcScrollbar", "ScrollBar_1", 786, 62, play),
        sym("mcContent", "McContent_1", 650, 62, play),
        sym("pauseMc", "Symbol130copy_159", 0, 0, play),
        pic("bg_cong", frames=CONG),
        text("score", 290, 228, 220, 44, CONG, size=34, color=BRASS, bold=True),
        sym("playagnbtn", "RetryButton_1", 318, 296, CONG, scale=1.4),
        sym("MainMeneumc", "HomeButton_1", 410, 296, CONG, scale=1.4),
    ]
    labels = {"start": START, "inst": INST, "game": GAME, "cong": CONG}
    for label in FLOORS + [f"zoom{k}" for k in range(9, 31)] + list(INNERS):
        labels[label] = frame_of(label)
    return {"frames": CONG, "labels": labels, "children": c}


def hint_symbol(n):
    return {"frames": 2, "stops": [1, 2],
            "children": [pic("btn_hint"), pic(f"hint_card{n}", 56, -8, frames=2)]}


def keyed(picture, frames, x, y, keys, **extra):
    p = pic(picture, x, y, frames, **extra)
    p["keys"] = keys
    return p


def widgets():
    s = {}
    # Loose pickups and the items widgets offer.
    pickups = ["Symbol87copy2_197", "Symbol91_230", "Symbol90copy_321", "Symbol89copy_277",
               "Symbol92_280", "Symbol88copy_331", "Symbol6copy3_278", "Symbol5copy4_261",
               "Symbol4copy8_231", "Symbol3copy8_203", "Symbol2copy12_176", "Symbol1copy6_60"]
    for kind, cls in enumerate(pickups, 1):
        s[cls] = item_symbol(kind, 0.9)
    for kind in range(13, 36):
        s[f"Item{kind}_1"] = item_symbol(kind)
    s["Item27_1"] = item_symbol(27)
    # Picture box.
    socket = lambda k: (30 + ((k - 1) % 3) * 124, 30 + ((k - 1) // 3) * 124)
    box = [pic("box_frame", frames=[1, 2]), hit("hits", 30, 30, 360, 236, [1, 2])]
    box += [dict(pic(f"box_piece{k}", *socket(k), [1, 2]), name=f"i{k}") for k in range(1, 7)]
    box += [dict(pic(f"box_mark{k}", *socket(k), [1, 2]), name=f"n{k}") for k in range(1, 7)]
    box += [pic("box_solved", 20, 20, 2), dict(pic("box_light", 0, 0, [1, 2]), name="lightMc"),
            sym("switchMc", "Switch_1", 430, 100, [1, 2]), dict(pic("box_magnifier", 300, 170, [1, 2]), name="magnifierMc")]
    s["Symbol85_238"] = {"frames": 2, "children": box}
    s["Switch_1"] = {"frames": 2, "stops": [1, 2], "children": [pic("switch_off", frames=1), pic("switch_on", frames=2)]}
    # Click order: stone n<p> shows p pips, placed around the ring out of order.
    import math
    ring = [pic("ring_plate", frames=[1, 32]),
            keyed("ring_open", [2, 32], 0, 0, [{"frame": 32, "alpha": 1}], alpha=0)]
    for spot, p in enumerate(CLICK_RING):
        a = -math.pi / 2 + spot * math.pi / 6
        ring.append(sym(f"n{p}", f"RingStone{p}_1", 180 + 135 * math.cos(a), 140 + 135 * math.sin(a), [1, 32]))
        s[f"RingStone{p}_1"] = {"frames": 2, "stops": [1, 2],
                                "children": [pic(f"ring_stone{p}_0", frames=1), pic(f"ring_stone{p}_1", frames=2)]}
    s["Symbol98copy_311"] = {"frames": 32, "children": ring}
    # Counters.
    # The feedback flash stands under its counter, so that taps reach the counter.
    cnt = [pic("counter_body", frames=[1, 31])]
    cnt += [sym("mc", "Symbol11copy6_186", 30 + (j - 1) * 100 - 10, 30, j) for j in range(1, 5)]
    for j in range(1, 5):
        x = 30 + (j - 1) * 100
        cnt.append(sym(f"n{j}", f"CounterBtn{j}_1", x, 40, [1, 31]))
        cnt.append(text(f"t{j}", x, 130, 80, 44, [1, 31], size=34, color=WHITE, bold=True))
        s[f"CounterBtn{j}_1"] = {"children": [pic(f"counter_btn{j}")]}
    cnt += [keyed("counter_lid", [5, 31], 120, 200, [{"frame": 19, "y": 280}, {"frame": 20, "y": 280}, {"frame": 31, "y": 200}]),
            sym("mc", "Item27_1", 188, 206, [19, 31])]
    s["Symbol2copy10_180"] = {"frames": 31, "children": cnt}
    s["Symbol11copy6_186"] = {"frames": 10, "children": [
        keyed("counter_flash", [1, 10], 0, 0, [{"frame": 2, "alpha": 1}, {"frame": 10, "alpha": 0}], alpha=0)]}
    # Toggle grids.
    for cls in ("Symbol40copy_342", "Symbol40copy2_198"):
        g = [pic("grid_body", frames=[1, 2])]
        g += [sym(f"n{i + 1}", "GridCell_1", 22 + (i % 4) * 66, 22 + (i // 4) * 66, [1, 2]) for i in range(16)]
        g += [pic("grid_open", frames=2), sym("mc", "Item19_1", 60, 110, 2), sym("mc1", "Item31_1", 170, 110, 2)]
        s[cls] = {"frames": 2, "children": g}
    s["GridCell_1"] = {"children": [pic("grid_cell")]}
    # Slider box and its copy.
    sl = [pic("slider_body", frames=[1, 14])]
    zones = ["Middle", "Bottum", "Bottum", "Middle", "Bottum", "Middle"]
    for k in range(1, 7):
        x = 30 + (k - 1) * 68
        sl.append(sym(f"n{k}", f"SliderKnob{zones[k - 1]}_1", x, 20, [1, 13]))
        sl.append(dict(pic("rail_tick", x + 46, 20 + 162 - 8, [1, 13]), name=f"mid{k}"))
        sl.append(dict(pic("rail_tick", x + 46, 20 + 261 - 8, [1, 13]), name=f"low{k}"))
    sl += [keyed("slider_lid_open", [2, 14], 0, 0, [{"frame": 13, "alpha": 1}], alpha=0)]
    offers = [("mc", 20), ("mc1", 21), ("mc2", 13), ("mc3", 14), ("mc4", 15), ("mc5", 16)]
    sl += [sym(n, f"Item{k}_1", 50 + i * 62, 150, 14) for i, (n, k) in enumerate(offers)]
    s["Symbol61copy3_345"] = {"frames": 14, "children": sl}
    s["Symbol61copy2_206"] = {"frames": 14, "children": [pic("slider_body", frames=[1, 14]), pic("slider_lid_open", frames=[2, 14])]
                              + [sym(n, f"Item{k}_1", 50 + i * 62, 150, 14) for i, (n, k) in enumerate(offers)]}
    for z in ("Middle", "Bottum"):
        s[f"SliderKnob{z}_1"] = {"frames": 20, "stops": list(range(1, 21)),
                                 "children": [pic("knob_rail", 0, 20), sym("mc", "KnobHandle_1", -2, 40)]}
    s["KnobHandle_1"] = {"children": [pic("knob_handle")]}
    # Six dials and nine toggles.
    d = [pic("dials_body", frames=[1, 2])]
    d += [sym(f"n{k}", "Dial_1", 30 + (k - 1) * 68, 100, 1) for k in range(1, 7)]
    d += [pic("dials_open", frames=2), sym("mc", "Item28_1", 200, 110, 2)]
    s["Symbol52copy2_57"] = {"frames": 2, "children": d}
    s["Dial_1"] = {"frames": 6, "stops": list(range(1, 7)), "children": [pic(f"dial{f}", frames=f) for f in range(1, 7)]}
    t = [pic("toggles_body", frames=[1, 27])]
    t += [sym(f"n{i + 1}", "Toggle_1", 26 + (i % 3) * 92, 26 + (i // 3) * 92, [1, 26]) for i in range(9)]
    t += [keyed("toggles_door", [2, 26], 16, 16, [{"frame": 20, "alpha": 1}], alpha=0),
          pic("grid_open", 10, 10, 27), sym("mc", "Item25_1", 128, 128, 27)]
    s["Symbol98copy_322"] = {"frames": 27, "children": t}
    s["Toggle_1"] = {"frames": 2, "stops": [1, 2], "children": [pic("toggle_down", frames=1), pic("toggle_up", frames=2)]}
    # Knock puzzle: three panels with their signs above them.
    kn = []
    for k in range(1, 4):
        kn.append(sym(f"n{k}", "Symbol11copy5_181", (k - 1) * 150, 40))
        kn.append(pic(f"knock_sign{k}", (k - 1) * 150 + 30, -30))
    s["Symbol136copy_334"] = {"children": kn}
    s["Symbol11copy5_181"] = {"frames": 10, "children": [
        keyed("knock_panel", [1, 10], 0, 0, [{"frame": 3, "x": 5}, {"frame": 5, "x": -5}, {"frame": 7, "x": 0}]),
        keyed("knock_ripple", [2, 10], 0, 0, [{"frame": 8, "alpha": 0}])]}
    # Openers.
    s["Symbol119_43"] = {"frames": 3, "children": [pic("cupboard_shut", frames=1), pic("cupboard_open", frames=[2, 3]),
                                                    sym("mc", "Item24_1", 90, 84, 2)]}
    s["Symbol119copy_53"] = {"frames": 3, "children": [pic("desk_drawer_shut", frames=1), sym("mc", "Symbol62_54", 0, 0, 1),
                                                        pic("desk_drawer_open", frames=[2, 3]), sym("mc", "Item23_1", 118, 60, 2)]}
    s["Symbol62_54"] = {"frames": 13, "children": [keyed("desk_drawer_front", [1, 13], 0, 0, [{"frame": 2, "y": 0}, {"frame": 13, "y": 40, "scale": 1.04}])]}
    s["Symbol123_295"] = {"frames": 7, "children": [pic("cabinet_drawer_in", 0, -10, [2, 7]),
                                                     keyed("cabinet_drawer", [1, 7], 0, 0, [{"frame": 2, "y": 0}, {"frame": 7, "y": 70}]),
                                                     sym("mc", "Item17_1", 68, 0, 7)]}
    s["Symbol1copy4_164"] = {"frames": 30, "children": [
        pic("tree", frames=[1, 30]), dict(pic("tree_hole", 140, 80, [1, 30]), name="ball"),
        sym("anim", "Symbol55_165", 250, 150, [1, 30]),
        keyed("item18", [2, 10], 60, 380, [{"frame": 10, "x": 150, "y": 80, "scale": 0.6}]),
        keyed("item22", [11, 29], 160, 100, [{"frame": 29, "x": 170, "y": 320}]),
        sym("mc1", "Item22_1", 170, 320, 30)]}
    s["Symbol55_165"] = {"frames": 10, "children": [pic("branch_peg", 10, 0, 1), pic("hung_hook", 0, 0, [2, 10]),
                                                     sym("mc", "Item32_1", 0, 50, 10)]}
    s["Symbol21copy_379"] = {"frames": 14, "children": [
        pic("bigpot_body", frames=[1, 14]), sym("mc", "Item18_1", 118, 20, 14),
        keyed("bigpot_lid", [1, 14], 50, 40, [{"frame": 2, "y": 40}, {"frame": 14, "x": 160, "y": -40, "rotation": 25}])]}
    s["Symbol44_366"] = {"frames": 19, "children": [
        pic("matchbox_tray", 10, 10, [1, 19]), sym("mc", "Item26_1", 120, 30, 19),
        keyed("matchbox_sleeve", [1, 19], 0, 0, [{"frame": 2, "x": 0}, {"frame": 19, "x": 240}])]}
    s["_123321401_40"] = {"frames": 2, "children": [pic("chest_shut", frames=1), pic("chest_open", frames=2),
                                                     sym("mc", "Item29_1", 60, 50, 2), sym("mc1", "Item30_1", 160, 50, 2)]}
    s["Symbol103_364"] = {"frames": 16, "children": [
        pic("boot_big", frames=[1, 15]), keyed("item32", [2, 8], 60, -60, [{"frame": 8, "y": 20}]),
        keyed("sprout_big", [8, 15], 40, -60, [{"frame": 15, "scale": 1}], scale=0.2),
        sym("mc", "BootWithSeed_1", 0, 0, 16)]}
    s["BootWithSeed_1"] = {"children": [pic("boot_big"), pic("sprout_big", 40, -60)]}
    s["sprite1063copy_369"] = {"frames": 23, "children": [
        pic("skull_big", frames=[1, 22]), keyed("screw_hook", [2, 22], 70, -120, [{"frame": 22, "y": -60}]),
        sym("mc", "SkullWithHook_1", 0, 0, 23)]}
    s["SkullWithHook_1"] = {"children": [pic("skull_big"), pic("screw_hook", 70, -60)]}
    # Flower pot: frames 2 to 31 dig, 31 to 151 lift the boot out.
    fp = [pic("flowerpot_pot", frames=[1, 151]),
          keyed("flowerpot_sand", [1, 151], 20, 44, [{"frame": 5, "y": 60}, {"frame": 10, "y": 76}, {"frame": 16, "y": 92},
                                                     {"frame": 20, "y": 108}, {"frame": 24, "y": 124}, {"frame": 31, "y": 150}]),
          keyed("item20", [2, 31], 200, 0, [{"frame": 4, "y": 30, "rotation": 30}, {"frame": 5, "y": 0, "rotation": 0},
                                           {"frame": 8, "y": 50, "rotation": 30}, {"frame": 10, "y": 10},
                                           {"frame": 14, "y": 70, "rotation": 30}, {"frame": 16, "y": 20},
                                           {"frame": 19, "y": 90, "rotation": 30}, {"frame": 20, "y": 40},
                                           {"frame": 23, "y": 100, "rotation": 30}, {"frame": 24, "y": 50},
                                           {"frame": 31, "x": 300, "y": -40}]),
          keyed("item33", [32, 150], 110, 150, [{"frame": 150, "y": -50}], scale=1.2),
          dict(pic("mark_boot", 40, -30, 1), name="i1"), dict(pic("mark_trowel", 190, -30, 1), name="i2"),
          sym("mc", "Item33_1", 110, -50, 151)]
    s["Symbol98_221"] = {"frames": 151, "children": fp}
    s["Item33_1"] = item_symbol(33, 1.2)
    # Light panel and torch.
    lp = [pic("light_panel", frames=[1, 11]), keyed("light_glow", [2, 11], 150, 30, [{"frame": 11, "alpha": 1}], alpha=0)]
    lp += [dict(pic(f"item{12 + k}", 38 + (k - 1) * 110, 238, [1, 11]), name=f"i{k}") for k in range(1, 5)]
    lp += [sym("i5", "Symbol127_272", 400, 40, [1, 11])]
    s["Symbol20_270"] = {"frames": 11, "children": lp}
    s["Symbol127_272"] = {"frames": 21, "children": [pic("torch_socket", 0, 0, [1, 21]), pic("item17", -2, 0, [1, 21]),
                                                      keyed("lamp_flame", [2, 21], 10, -30, [{"frame": 21, "scale": 1}], scale=0.1)]}
    # Tap: 222 frames of water; the wet wall shows the dials' faces.
    s["hjhgfctcopy_298"] = {"frames": 222, "children": [
        pic("tap_pipe", frames=[1, 222]),
        keyed("wet_wall", [2, 222], 0, 196, [{"frame": 222, "alpha": 1}], alpha=0),
        keyed("tap_water", [2, 222], 160, 178, [{"frame": 12, "alpha": 1}, {"frame": 200, "alpha": 1}, {"frame": 222, "alpha": 0}], alpha=0),
        dict(pic("boot_seed_mark", 330, 226, [1, 222]), name="i1"),
        dict(pic("valve_mark", 208, 28, [1, 222]), name="i2")]}
    # Rope, hanging skull, lamps and their cabinet.
    s["Symbol78_192"] = {"frames": 18, "children": [pic("beam", frames=[1, 18]),
                                                     keyed("rope_hang", [2, 18], 240, 40, [{"frame": 18, "scaleY": 1}], scaleY=0.05)]}
    s["Symbol79_194"] = {"frames": 10, "children": [pic("beam", 0, 0, [1, 10]), pic("beam_hook", 210, 40, [1, 10]),
                                                     keyed("skull_hang", [2, 10], 190, -80, [{"frame": 10, "y": 110}])]}
    lamps = ["sprite1155copy_284", "sprite1155copy2_289", "sprite1155copy5_292",
             "sprite1155copy4_291", "sprite1155copy3_290", "sprite1155copy6_293"]
    for k, cls in enumerate(lamps, 1):
        s[cls] = {"frames": 11, "children": [pic(f"lamp_glass{k}", frames=[1, 11]),
                                             keyed("lamp_flame", [2, 11], 15, 14, [{"frame": 11, "scale": 1}], scale=0.1)]}
    cab = [pic("cabinet")]
    cab += [sym(f"n{k}", lamps[k - 1], LAMP_SPOTS[k - 1][0] + 30, LAMP_SPOTS[k - 1][1] + 10) for k in range(1, 7)]
    cab += [sym("butn", "CabinetButton_1", 100, 220), sym("drawer", "Symbol123_295", 200, 200)]
    s["Symbol42copy_283"] = {"children": cab}
    s["CabinetButton_1"] = {"children": [pic("cabinet_button")]}
    # Bones display, exit door and its frame.
    bd = [pic("bones_outline", frames=1)]
    bd += [dict(pic(f"bones_bone{k}", 24 + (k - 1) * 66, 40, 1), name=f"i{k}") for k in range(1, 7)]
    bd += [pic("bones_complete", frames=2)]
    s["Symbol137_362"] = {"frames": 2, "children": bd}
    s["sprite89_67"] = {"frames": 59, "children": [pic("door_way", frames=[1, 59]),
                                                    keyed("door_leaf", [1, 59], 0, 0, [{"frame": 2, "scaleX": 1}, {"frame": 58, "scaleX": 0.05}])]}
    s["sprite90_62"] = {"frames": 9, "children": [pic("door_frame", frames=[1, 9]),
                                                   keyed("door_bolt", [1, 9], 60, 124, [{"frame": 2, "y": 124}, {"frame": 9, "y": 24}])]}
    s["LampPainting_1"] = {"children": [pic("lamp_painting")]}
    s["CluePaper_1"] = {"children": [pic("clue_paper_big")]}
    return s


def controls():
    s = {
        "Game1": {"children": [sym("gameMc", "GameMc_1")]},
        "GameMc_1": board(),
        "PlayButton_1": button("btn_play"), "ContinueButton_1": button("btn_continue"),
        "DownButton_1": button("btn_down"), "CloseButton_1": button("btn_close"),
        "PauseButton_1": button("btn_pause"), "RetryButton_1": button("btn_retry"),
        "HomeButton_1": button("btn_home"), "StairsUp_1": button("stairs_up"),
        "StairsDown_1": button("stairs_down"),
        "Mute_1": {"frames": 2, "stops": [1, 2], "children": [pic("btn_sound_on", frames=1), pic("btn_sound_off", frames=2)]},
        "Symbol124copy2_27": {"children": [pic("veil", -200, -110), pic("popup"),
                                           sym("lang1", "SavedCaption_1", 40, 40),
                                           sym("btnContinue", "ContinueCaption_1", 40, 170),
                                           sym("btnPlay", "NewGameCaption_1", 210, 170)]},
        "SavedCaption_1": caption("saved_game", None, 320, 100, 26, NIGHT),
        "ContinueCaption_1": caption("continue", "plate_wide_teal", 150, 32, 20, WHITE),
        "NewGameCaption_1": caption("new_game", "plate_wide_brass", 150, 32, 20, WHITE),
        "Symbol130copy_159": {"frames": 2, "stops": [1, 2], "children": [
            pic("veil", frames=2), pic("pause_panel", 250, 90, 2),
            sym("MC", "PlayButton_1", 364, 238, 2, scale=1.4),
            sym("menu", "Symbol5_155", 290, 130, 2), sym("lang", "Symbol13copy4_23", 372, 130, 2),
            sym("walk", "Symbol1copy38_152", 454, 130, 2),
            # Made when the overlay opens, so they show the language the visit has.
            sym("langname", "Symbol1_31", 300, 196, 2), sym("ratebtn", "Symbol8copy33_267", 325, 334, 2)]},
        "Symbol13copy4_23": {"children": [sym("lan_btn", "LangPlate_1")]},
        "LangPlate_1": {"children": [pic("btn_lang")]},
        "Symbol1_31": caption("language", None, 200, 32, 22, PARCH),
        "Symbol1copy38_152": {"children": [sym("mcc", "WalkPlate_1")]},
        "WalkPlate_1": {"children": [pic("btn_walk")]},
        "Symbol5_155": {"children": [sym("MainMeneumc", "HomeButton_1")]},
        "Symbol7copy14_131": {"frames": 2, "children": [
            sym("infrm_btn", "InfoPlate_1", 0, 0, 1), pic("info_panel", 0, 0, 2),
            sym("cl_btn", "CloseButton_1", 296, 12, 2), pic("emblem", 150, 40, 2),
            sym("photo", "Symbol6copy2_382", 60, 150, 2), sym("blog", "Symbol6copy6_385", 150, 150, 2),
            sym("social", "web06_22", 240, 150, 2)]},
        "InfoPlate_1": {"children": [pic("btn_info")]},
        "Symbol8copy33_267": caption("rate", "plate_wide_teal", 150, 32, 20, WHITE),
        "Symbol6copy2_382": {"children": [pic("btn_photo")]},
        "Symbol6copy6_385": {"children": [pic("btn_blog")]},
        "web06_22": {"children": [pic("btn_social")]},
        "_1114_103": {"children": [pic("emblem")]},
        "_124141copy6_143": {"children": [pic("emblem", scale=0.8)]},
        "_6rthngftrg_21": {"children": [pic("emblem", scale=0.8)]},
        "ScrollBar_1": {"children": [{"name": "track", "picture": "track"}, sym("thumb", "Thumb_1")]},
        "Thumb_1": {"children": [pic("thumb")]},
        "McContent_1": {"clip": {"x": 60, "y": 0, "width": 90, "height": 416},
                        "children": [sym("mcContainer", "McContainer_1")]},
        "McContainer_1": {"children": [sym(f"i{k}", "Slot_1", 66, (k - 1) * 52 + 2) for k in range(1, 67)]},
        "Slot_1": {"frames": 35, "stops": list(range(1, 36)),
                   "children": [pic(f"item{k}", frames=k, scale=0.75) for k in range(1, 36)]},
        "tweenMc_1": {"frames": 35, "stops": list(range(1, 36)),
                      "children": [pic(f"item{k}", frames=k) for k in range(1, 36)]},
    }
    for label in SPOTS:
        cls = "Symbol102copy_114" if label == "zoom21" else "Spot_" + label
        s[cls] = {"button": cls != "Symbol102copy_114", "children": [pic("spot_" + label)]}
    for n in (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 101, 11, 13):
        s[f"Hint{n}_1"] = hint_symbol(n)
    return s


def symbols():
    s = controls()
    s.update(widgets())
    return s
