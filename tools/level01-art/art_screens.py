"""Level 1's screens (nine floors, twenty-two close-ups, six inner views, start, help and end),
its controls, the thirteen hint cards and the sounds."""
from art_kit import *
from art_items import ITEMS
from art_widgets import (mark_shape, grid_cells, toggle_cells, knob_rail, dial_face, LAMP_GLASS,
                         KNOCK_SHAPES, DIAL_TARGETS, GRID_PATTERN, TOGGLE_PATTERN, SLIDER_ZONES,
                         COUNTS, MARK_COLOURS)

FLOOR_BANNERS = [BRASS, TEAL, FLAME2, LEAF, WATER, PARCH, BRASS2, LEAF2, FLAME]
SPOTS = {  # close-up label: (picture it shows in small, scale)
    "zoom9": ("desk_drawer_shut", 0.45), "zoom10": ("knock_panel", 0.55), "zoom11": ("cupboard_shut", 0.45),
    "zoom12": ("dials_body", 0.28), "zoom13": ("tree", 0.55), "zoom14": ("counter_body", 0.3),
    "zoom15": ("grid_body", 0.33), "zoom16": ("beam_hook", 1.2), "zoom17": ("beam", 0.3),
    "zoom18": ("chest_shut", 0.45), "zoom19": ("slider_body", 0.28), "zoom20": ("flowerpot_pot", 0.38),
    "zoom21": ("lamp_painting", 0.28), "zoom22": ("box_frame", 0.3), "zoom23": ("grid_body", 0.3),
    "zoom24": ("light_panel", 0.28), "zoom25": ("cabinet", 0.25), "zoom26": ("tap_pipe", 0.25),
    "zoom27": ("slider_body", 0.28), "zoom28": ("ring_plate", 0.3), "zoom29": ("alcove", 0.5),
    "zoom30": ("toggles_body", 0.33),
}


def floor_wall(i, w=700, h=480):
    banner = FLOOR_BANNERS[i]
    return (stones(w, h, 0, 40, STONE2, STONE3)
            + f'<rect width="{w}" height="{h}" fill="{INK}" opacity="{0.05 * (8 - i) / 8 + 0.1:.2f}"/>'
            + rect(0, 400, w, 80, WOOD2, 0, None) + "".join(path(f"M{x},400 L{x - 30},480", "none", INK, 2) for x in range(40, w + 40, 70))
            + rect(0, 392, w, 12, WOOD, 0, INK, 2)
            + path(f"M300,60 L400,60 L400,180 C400,120 300,120 300,180 Z", "none", None)
            + rect(312, 60, 76, 110, NIGHT, 38, STONE3, 4) + path("M350,64 L350,170 M314,118 L386,118", "none", STONE3, 3)
            + path(f"M20,50 L70,50 L70,150 L45,135 L20,150 Z", banner, INK, 2)
            + path(f"M630,50 L680,50 L680,150 L655,135 L630,150 Z", banner, INK, 2))


def plaque(i):
    """The floor's number as pips on a brass plaque above the window (the ground floor: a door)."""
    body = rect(290, 180, 120, 40, BRASS, 8, INK, 2)
    if i == 0:
        body += rect(342, 186, 16, 28, WOOD2, 2, INK, 1.5)
    else:
        body += "".join(circle(350 + (k - (i - 1) / 2) * 12, 200, 4, INK, None) for k in range(i))
    return body


def screen_pictures(art):
    art.svg("alcove", 240, 300, rect(0, 0, 240, 300, STONE3, 120, STONE, 6) + rect(20, 220, 200, 20, STONE, 4, sw=2))
    for i in range(9):
        extra = ""
        if i == 2:
            extra = f'<g transform="translate(190,240)">{art.bodies["tally_clue"][2]}</g>'
        if i == 7:
            extra = f'<g transform="translate(250,232) scale(0.42)">{art.bodies["ladder_clue"][2]}</g>'
        art.svg(f"floor{i}", 700, 480, floor_wall(i) + plaque(i) + extra)
    for label, (source, scale) in SPOTS.items():
        art.scaled("spot_" + label, source, scale)
    # Close-ups: the wall of their floor, nearer, and a ledge or table for the subject.
    floor_of = {9: 0, 10: 0, 11: 0, 12: 0, 13: 1, 14: 2, 15: 2, 16: 2, 17: 2, 18: 3, 19: 3, 20: 3, 21: 4, 22: 4,
                23: 5, 24: 5, 25: 6, 26: 6, 27: 7, 28: 7, 29: 8, 30: 8}
    for k, f in floor_of.items():
        body = stones(700, 480, 0, 64, STONE2, STONE3) + rect(0, 410, 700, 70, WOOD2, 0, None) + rect(0, 402, 700, 12, WOOD, 0, INK, 2)
        body += path("M0,0 L40,0 L40,480 L0,480 Z", FLOOR_BANNERS[f], INK, 2) + path("M660,0 L700,0 L700,480 L660,480 Z", FLOOR_BANNERS[f], INK, 2)
        if k == 9:
            body += rect(150, 220, 400, 30, WOOD, 6) + rect(170, 250, 360, 160, WOOD2, 4)
        if k == 13:
            body += rect(140, 420, 420, 30, STONE, 8)
        if k == 16 or k == 17:
            body += rect(40, 30, 620, 36, WOOD, 4)
        if k == 29:
            body += f'<g transform="translate(230,90)">{art.bodies["alcove"][2]}</g>'
        art.svg(f"view{k}", 700, 480, body)
    art.svg("inner_bg", 700, 480, f'<rect width="700" height="480" fill="{INK}" opacity="0.85"/>'
            + f'<g transform="translate(90,60)">{panel(520, 380, NIGHT2)}</g>')
    # Start, help and end.
    tower = (rect(300, 80, 200, 330, STONE2, 6) + "".join(rect(300, 80 + r * 36, 200, 36, "none", STONE3, 2) for r in range(9))
             + "".join(rect(380, 92 + r * 36, 40, 20, FLAME if r % 3 == 0 else NIGHT, 8, INK, 2) for r in range(9))
             + path("M290,80 L400,20 L510,80 Z", FLAME2) + rect(370, 370, 60, 40, WOOD, 20))
    art.svg("bg_start", 800, 480, f'<rect width="800" height="480" fill="url(#sky)"/>' + tower
            + rect(0, 410, 800, 70, LEAF2, 0, None), grad("sky", NIGHT, NIGHT2))
    well = lambda x, y: rect(x, y, 76, 76, NIGHT2, 10, INK, 2)
    tap = circle(0, 0, 16, "none", TEAL, 4) + circle(0, 0, 27, "none", TEAL, 3, 'opacity="0.5"') + circle(0, 0, 7, TEAL, INK, 2)
    art.svg("bg_inst", 800, 480, f'<rect width="800" height="480" fill="url(#sky)"/>'
            + f'<g transform="translate(110,40)">{panel(580, 320)}</g>'
            + f'<g transform="translate(190,82)">{ITEMS[22]()}</g><g transform="translate(236,130)">{tap}</g>'
            + line("M320,114 L390,114 M378,102 L390,114 L378,126", 5) + well(440, 76)
            + f'<g transform="translate(446,82)">{ITEMS[22]()}</g>' + well(190, 220)
            + f'<g transform="translate(196,226)">{ITEMS[29]()}</g>'
            + line("M290,250 C340,200 420,200 470,240", 5) + f'<g transform="translate(480,190) scale(0.4)">{art.bodies["bigpot_body"][2]}</g>',
            grad("sky", NIGHT, NIGHT2))
    art.svg("bg_cong", 800, 480, f'<rect width="800" height="480" fill="url(#sky)"/>'
            + f'<g transform="translate(230,40)">{panel(340, 370)}</g>'
            + path(star_path(400, 130, 62, 26), BRASS) + path(star_path(305, 150, 26, 11), TEAL, INK, 2)
            + path(star_path(495, 150, 26, 11), TEAL, INK, 2) + rect(290, 220, 220, 56, NIGHT, 10), grad("sky", NIGHT, NIGHT2))


def control_pictures(art):
    art.svg("column", 100, 480, rect(0, 0, 100, 480, NIGHT, 0, None) + rect(0, 0, 4, 480, BRASS2, 0, None)
            + "".join(rect(12, 60 + k * 52, 56, 50, NIGHT2, 8, INK, 1.5) for k in range(8)))
    art.svg("topbar", 700, 50, rect(0, 0, 700, 50, NIGHT, 0, None) + rect(0, 46, 700, 4, BRASS2, 0, None)
            + circle(128, 25, 11, BRASS, INK, 2))
    btn = lambda name, fill, icon: art.svg(name, 52, 52, plate_round(fill) + icon)
    btn("btn_play", TEAL, path("M20,14 L38,26 L20,38 Z", WHITE, INK, 2.5))
    btn("btn_continue", BRASS, line("M16,16 L26,26 L16,36 M27,16 L37,26 L27,36", 4))
    btn("btn_down", NIGHT2, line("M16,20 L26,31 L36,20", 5))
    btn("btn_close", FLAME2, line("M18,18 L34,34 M34,18 L18,34", 5))
    btn("btn_pause", NIGHT2, line("M21,17 L21,35 M31,17 L31,35", 5))
    btn("btn_sound_on", NIGHT2, path("M13,22 L20,22 L28,14 L28,38 L20,30 L13,30 Z", WHITE, INK, 2) + line("M33,20 C37,24 37,28 33,32", 3))
    btn("btn_sound_off", NIGHT2, path("M13,22 L20,22 L28,14 L28,38 L20,30 L13,30 Z", WHITE, INK, 2) + line("M33,21 L41,31 M41,21 L33,31", 3))
    btn("btn_retry", TEAL, line("M35,20 A11,11 0 1 0 37,30 M35,12 L35,21 L26,21", 4))
    btn("btn_home", BRASS, line("M14,27 L26,16 L38,27 M18,25 L18,37 L34,37 L34,25", 4))
    btn("btn_hint", TEAL, path("M26,12 C35,12 39,19 37,26 C36,30 32,32 31,36 L21,36 C20,32 16,30 15,26 C13,19 17,12 26,12 Z", PARCH, INK, 2.5))
    btn("btn_lang", NIGHT2, circle(26, 26, 11, "none", WHITE, 3) + line("M15,26 L37,26 M26,15 C20,20 20,32 26,37 M26,15 C32,20 32,32 26,37", 2))
    btn("btn_walk", BRASS, line("M17,36 L23,16 L29,30 L35,16", 4))
    btn("btn_info", NIGHT2, line("M26,24 L26,36", 5) + circle(26, 16, 3, WHITE, INK, 1.5))
    btn("btn_photo", NIGHT2, rect(14, 18, 24, 18, WHITE, 3, INK, 2) + circle(26, 27, 5, NIGHT, INK, 1.5))
    btn("btn_blog", NIGHT2, line("M16,18 L36,18 M16,26 L36,26 M16,34 L30,34", 3))
    btn("btn_social", TEAL, line("M20,34 L20,22 C20,16 28,16 30,18 M16,26 L28,26", 4))
    art.svg("stairs_up", 90, 90, plate_round(STONE, 40, 45, 45) + line("M24,60 L36,60 L36,48 L48,48 L48,36 L60,36 L60,24 L68,24", 4)
            + line("M56,62 L68,50 M62,62 L68,62 L68,56", 3))
    art.svg("stairs_down", 90, 90, plate_round(STONE, 40, 45, 45) + line("M22,24 L30,24 L30,36 L42,36 L42,48 L54,48 L54,60 L66,60", 4)
            + line("M26,52 L26,62 L36,62", 3))
    art.svg("thumb", 8, 40, rect(0, 0, 8, 40, BRASS, 4, INK, 1.5))
    art.svg("track", 8, 416, rect(0, 0, 8, 416, INK, 4, NIGHT2, 1.5))
    art.svg("popup", 400, 260, panel(400, 260))
    art.svg("info_panel", 360, 250, panel(360, 250, NIGHT2))
    art.svg("plate_wide_teal", 150, 52, rect(2, 6, 146, 46, INK, 12, None, 'opacity="0.5"') + rect(2, 2, 146, 44, TEAL, 12))
    art.svg("plate_wide_brass", 150, 52, rect(2, 6, 146, 46, INK, 12, None, 'opacity="0.5"') + rect(2, 2, 146, 44, BRASS2, 12))
    art.svg("name_plate", 300, 32, rect(1, 1, 298, 30, NIGHT, 15, INK, 2, 'fill-opacity="0.8"'))
    art.svg("veil", 800, 480, f'<rect width="800" height="480" fill="{INK}" opacity="0.7"/>')
    art.svg("pause_panel", 300, 330, panel(300, 330, NIGHT2))
    art.svg("emblem", 60, 60, circle(30, 30, 26, BRASS2) + rect(22, 14, 16, 32, STONE, 3, INK, 2))


def card(art, n, body):
    art.svg(f"hint_card{n}", 300, 170, panel(300, 170) + body)


def icon(kind, x, y, s=0.75):
    return f'<g transform="translate({x},{y}) scale({s})">{ITEMS[kind]()}</g>'


def arrow(x, y):
    return line(f"M{x},{y} L{x + 40},{y} M{x + 30},{y - 10} L{x + 40},{y} L{x + 30},{y + 10}", 4, BRASS2)


def hint_pictures(art):
    card(art, 1, icon(35, 40, 55) + arrow(110, 80) + f'<g transform="translate(170,30) scale(1.3)">{art.bodies["beam_hook"][2]}</g>')
    card(art, 2, "".join(icon(13 + i, 24 + i * 40, 40, 0.6) for i in range(4)) + icon(17, 184, 40, 0.6)
         + arrow(120, 120) + f'<g transform="translate(180,100) scale(0.12)">{art.bodies["light_panel"][2]}</g>')
    card(art, 3, icon(24, 50, 55) + arrow(120, 85) + icon(25, 180, 50))
    card(art, 4, f'<g transform="translate(30,40) scale(0.2)">{art.bodies["tap_pipe"][2]}</g>' + arrow(140, 85)
         + "".join(pips(196 + (i % 3) * 30, 70 + (i // 3) * 34, t, 2.2, INK, 6) for i, t in enumerate(DIAL_TARGETS)))
    card(art, 5, icon(18, 50, 55) + arrow(120, 85) + f'<g transform="translate(180,30) scale(0.28)">{art.bodies["tree"][2]}</g>')
    card(art, 6, f'<g transform="translate(30,40) scale(0.2)">{art.bodies["light_panel"][2]}</g>' + arrow(140, 85)
         + grid_cells(GRID_PATTERN, 196, 36, 24, FLAME, NIGHT))
    card(art, 7, "".join(f'<g transform="translate({30 + i * 20},40) scale(0.35)">{knob_rail(20, 0, z)}</g>' for i, z in enumerate(SLIDER_ZONES))
         + arrow(150, 85) + icon(9, 210, 55))
    card(art, 8, icon(21, 30, 50) + icon(20, 90, 50) + arrow(150, 85) + f'<g transform="translate(200,40) scale(0.28)">{art.bodies["flowerpot_pot"][2]}</g>')
    card(art, 9, icon(34, 30, 50) + icon(19, 90, 50) + arrow(150, 85) + f'<g transform="translate(200,40) scale(0.18)">{art.bodies["tap_pipe"][2]}</g>')
    card(art, 10, "".join(icon(1 + i, 24 + i * 28, 44, 0.45) for i in range(6)) + icon(27, 200, 40, 0.6)
         + f'<g transform="translate(250,40) scale(0.45)">{art.bodies["switch_on"][2]}</g>' + arrow(120, 120))
    card(art, 101, "".join(pips(34 + i * 21, 110 - i * 4, i + 1, 1.8, INK, 5) for i in range(12)) + line("M30,130 L280,70", 3, BRASS2))
    card(art, 11, f'<g transform="translate(30,40) scale(0.24)">{art.bodies["box_frame"][2]}</g>' + arrow(140, 85)
         + toggle_cells(TOGGLE_PATTERN, 200, 34, 32))
    card(art, 13, f'<g transform="translate(10,30) scale(0.55)">{art.bodies["tally_clue"][2]}</g>' + arrow(190, 85)
         + "".join(circle(250 + (i % 2) * 26, 62 + (i // 2) * 30, 11, c) for i, c in enumerate(MARK_COLOURS)))


SOUNDS = {"arrowsnd_1": ([660], 0.08, False), "itemcollect_1": ([880, 1320], 0.1, False),
          "buro_1": ([330, 392, 523], 0.1, False), "dooropen": ([180, 140], 0.18, True),
          "switchon_1": ([1400], 0.05, True)}


def sounds(art):
    for name, (notes, length, noise) in SOUNDS.items():
        art.wav(name, notes, length, noise)
    return list(SOUNDS)
