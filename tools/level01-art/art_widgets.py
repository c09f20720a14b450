"""Level 1's widget symbols and their pictures: puzzles, openers, animations, the exit door."""
from art_kit import *

# Lamp glass colours in lighting order (lamp n1 first); the cabinet stands them shuffled.
LAMP_GLASS = [FLAME2, TEAL, BRASS, LEAF, WATER, PARCH]
LAMP_SPOTS = [(230, 40), (40, 40), (420, 40), (135, 40), (325, 40), (515, 40)]  # n1..n6
KNOCK_SHAPES = ["circle", "triangle", "square"]  # n1, n2, n3
DIAL_TARGETS = [5, 1, 5, 2, 4, 3]
GRID_PATTERN = [1, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0]
TOGGLE_PATTERN = [1, 2, 1, 2, 2, 2, 1, 2, 1]
SLIDER_ZONES = ["middle", "bottum", "bottum", "middle", "bottum", "middle"]
COUNTS = [5, 2, 3, 4]
CLICK_RING = [7, 2, 11, 5, 9, 1, 12, 4, 8, 3, 10, 6]  # the pip count drawn at ring spot s


def mark_shape(kind, cx, cy, s, fill=None):
    colour = fill or {"circle": FLAME2, "triangle": TEAL, "square": BRASS}[kind]
    if kind == "circle":
        return circle(cx, cy, s, colour)
    if kind == "triangle":
        return path(f"M{cx},{cy - s} L{cx + s},{cy + s * 0.8} L{cx - s},{cy + s * 0.8} Z", colour)
    return rect(cx - s * 0.85, cy - s * 0.85, s * 1.7, s * 1.7, colour, 2)


def dial_face(frame):
    return circle(30, 30, 26, NIGHT2, BRASS, 4) + pips(30, 30, frame, 4.5, WHITE, 12)


def grid_cells(pattern, x0, y0, cell, lit=WATER, off=NIGHT):
    out = []
    for i, v in enumerate(pattern):
        r, c = divmod(i, 4)
        out.append(rect(x0 + c * cell, y0 + r * cell, cell - 4, cell - 4, lit if v else off, 3, sw=2))
    return "".join(out)


def toggle_cells(pattern, x0, y0, cell):
    out = []
    for i, v in enumerate(pattern):
        r, c = divmod(i, 3)
        out.append(rect(x0 + c * cell, y0 + r * cell, cell - 6, cell - 6, FLAME if v == 2 else NIGHT2, 4, sw=2))
    return "".join(out)


def knob_rail(x, y, zone):
    """A slider rail with its knob drawn at the zone's place (the bones picture's clue)."""
    ky = y + (110 if zone == "middle" else 205)
    return (rect(x - 5, y, 10, 240, INK, 5, None) + rect(x - 3, y + 2, 6, 236, STONE2, 3, None)
            + rect(x - 16, ky - 8, 32, 16, BRASS, 5, sw=2.5))


def widget_pictures(art):
    # ---- Picture box (zoom22): a frame of six sockets; lit and magnified, the pieces show
    # the marks that, complete, make the picture of the nine toggles.
    art.svg("box_frame", 420, 300,
            shadow(0, 0, 420, 300, 14) + rect(2, 2, 416, 296, WOOD, 14) + rect(20, 20, 380, 260, STONE3, 6, sw=2)
            + "".join(rect(30 + c * 124, 30 + r * 124, 112, 112, NIGHT, 6, STONE2, 2, 'stroke-dasharray="6 6"')
                      for r in range(2) for c in range(3)))
    for k in range(1, 7):
        art.svg(f"box_piece{k}", 112, 112,
                rect(2, 2, 108, 108, STONE, 6) + path("M14,30 L40,22 M70,86 L96,80", "none", STONE3, 3)
                + circle(56, 56, 20, ["", BRASS, TEAL, FLAME2, LEAF, PARCH, WATER][k], sw=2) + pips(56, 56, k, 3, INK, 9))
        art.svg(f"box_mark{k}", 112, 112,
                toggle_cells(TOGGLE_PATTERN, 20, 20, 24))
    art.svg("box_solved", 380, 260,
            rect(0, 0, 380, 260, NIGHT, 6) + panel(380, 260, NIGHT2)
            + toggle_cells(TOGGLE_PATTERN, 110, 50, 56))
    art.svg("box_light", 420, 300,
            f'<rect width="420" height="300" rx="14" fill="{PARCH}" opacity="0.18"/>'
            + path("M170,0 L250,0 L330,300 L90,300 Z", FLAME, None, extra='opacity="0.18"'))
    art.svg("switch_off", 60, 90, rect(2, 2, 56, 86, STONE2, 8) + rect(20, 40, 20, 40, WHITE, 6, sw=2.5))
    art.svg("switch_on", 60, 90, rect(2, 2, 56, 86, STONE2, 8) + rect(20, 10, 20, 40, FLAME, 6, sw=2.5))
    art.svg("box_magnifier", 110, 110,
            path("M72,72 L104,104", "none", INK, 14) + path("M72,72 L104,104", "none", WOOD, 9)
            + circle(46, 46, 36, WATER, sw=4, extra='fill-opacity="0.45"') + circle(46, 46, 36, "none", BRASS, 4))

    # ---- Click order (zoom28): twelve stones in a ring, each with its pips.
    art.svg("ring_plate", 420, 340, shadow(0, 0, 420, 340, 170) + circle(210, 170, 166, WOOD) + circle(210, 170, 140, STONE3, sw=2)
            + circle(210, 170, 40, BRASS2))
    for p in range(1, 13):
        for pressed in (0, 1):
            art.svg(f"ring_stone{p}_{pressed}", 60, 60,
                    circle(30, 30 + (2 if pressed else 0), 26, TEAL if pressed else STONE) + pips(30, 30 + (2 if pressed else 0), p, 3.2, INK if not pressed else WHITE, 9))
    art.svg("ring_open", 420, 340, circle(210, 170, 40, NIGHT, BRASS, 4) + circle(210, 170, 28, INK, None))

    # ---- Counters (zoom14): four coloured buttons with their counts.
    art.svg("counter_body", 440, 300, shadow(0, 0, 440, 300, 16) + rect(2, 2, 436, 296, STONE2, 16)
            + rect(20, 190, 400, 90, NIGHT, 10, sw=2))
    for j, colour in enumerate(MARK_COLOURS, 1):
        art.svg(f"counter_btn{j}", 80, 80, plate_round(colour, 36, 40, 40))
    art.svg("counter_lid", 200, 80, rect(2, 2, 196, 76, STONE, 8) + line("M60,40 L140,40", 5))
    art.svg("counter_flash", 100, 100, circle(50, 50, 48, WHITE, None, extra='opacity="0.6"'))

    # ---- Toggle grid (zoom15 and zoom23): sixteen sockets and the lit cells over them.
    art.svg("grid_body", 300, 300, shadow(0, 0, 300, 300, 14) + rect(2, 2, 296, 296, BRASS2, 14)
            + grid_cells([0] * 16, 22, 22, 66, off=NIGHT))
    art.svg("grid_cell", 62, 62, rect(0, 0, 62, 62, WATER, 3, sw=2) + rect(8, 8, 46, 20, WHITE, 4, None, 'opacity="0.35"'))
    art.svg("grid_open", 300, 300, rect(22, 22, 256, 256, INK, 8, None, 'opacity="0.55"'))

    # ---- Slider box (zoom19 and zoom27).
    art.svg("slider_body", 460, 340, shadow(0, 0, 460, 340, 16) + rect(2, 2, 456, 336, WOOD, 16) + rect(18, 18, 424, 304, WOOD2, 8, sw=2))
    art.svg("slider_lid_open", 460, 340, rect(18, 18, 424, 304, INK, 8, sw=2))
    art.svg("knob_rail", 40, 280, rect(14, 0, 12, 280, INK, 6, None) + rect(16, 2, 8, 276, STONE2, 4, None)
            + "".join(path(f"M4,{y} L36,{y}", "none", STONE, 2) for y in range(30, 280, 22)))
    art.svg("knob_handle", 44, 24, rect(2, 2, 40, 20, BRASS, 6, sw=2.5) + path("M12,12 L32,12", "none", BRASS2, 3))
    art.svg("rail_tick", 16, 16, path("M2,8 L14,2 L14,14 Z", STONE, INK, 2))

    # ---- Six dials (zoom12).
    art.svg("dials_body", 460, 260, shadow(0, 0, 460, 260, 14) + rect(2, 2, 456, 256, NIGHT2, 14) + rect(16, 16, 428, 228, STONE3, 8, sw=2))
    for f in range(1, 7):
        art.svg(f"dial{f}", 60, 60, dial_face(f))
    art.svg("dials_open", 460, 260, rect(16, 16, 428, 228, INK, 8, sw=2) + rect(40, 180, 380, 14, BRASS2, 3, sw=2))

    # ---- Nine toggles (zoom30).
    art.svg("toggles_body", 320, 320, shadow(0, 0, 320, 320, 16) + rect(2, 2, 316, 316, STONE2, 16) + rect(16, 16, 288, 288, STONE3, 8, sw=2))
    art.svg("toggle_down", 80, 80, rect(2, 2, 76, 76, NIGHT2, 8) + rect(30, 40, 20, 30, WHITE, 6, sw=2.5))
    art.svg("toggle_up", 80, 80, rect(2, 2, 76, 76, FLAME, 8) + rect(30, 10, 20, 30, WHITE, 6, sw=2.5))
    art.svg("toggles_door", 288, 288, rect(0, 0, 288, 288, STONE, 8) + line("M130,144 L158,144", 5))

    # ---- Knock puzzle (zoom10): three panels with their signs.
    art.svg("knock_panel", 120, 200, shadow(0, 0, 120, 200, 10) + rect(2, 2, 116, 196, WOOD, 10)
            + rect(16, 16, 88, 168, WOOD2, 6, sw=2) + circle(60, 100, 12, BRASS2, INK, 2))
    for k, shape in enumerate(KNOCK_SHAPES, 1):
        art.svg(f"knock_sign{k}", 60, 60, rect(2, 2, 56, 56, PARCH, 8, INK, 2) + mark_shape(shape, 30, 30, 18))
    art.svg("knock_ripple", 120, 200, rect(6, 6, 108, 188, "none", WHITE, 6, 'opacity="0.6"'))

    # ---- Openers and drawers.
    art.svg("cupboard_shut", 240, 280, shadow(0, 0, 240, 280, 10) + rect(2, 2, 236, 276, WOOD, 10)
            + rect(16, 16, 100, 248, WOOD2, 6, sw=2) + rect(124, 16, 100, 248, WOOD2, 6, sw=2)
            + circle(108, 140, 7, BRASS, sw=2) + circle(132, 140, 7, BRASS, sw=2))
    art.svg("cupboard_open", 240, 280, shadow(0, 0, 240, 280, 10) + rect(2, 2, 236, 276, WOOD, 10)
            + rect(16, 16, 208, 248, INK, 6, sw=2) + rect(24, 150, 192, 10, WOOD2, 2, sw=2)
            + path("M16,16 L-30,30 L-30,250 L16,264 Z", WOOD2) + path("M224,16 L270,30 L270,250 L224,264 Z", WOOD2))
    art.svg("desk_drawer_shut", 300, 120, rect(2, 2, 296, 116, WOOD2, 8) + rect(120, 50, 60, 14, BRASS, 7, sw=2)
            + circle(150, 57, 4, INK, None))
    art.svg("desk_drawer_front", 300, 120, rect(2, 2, 296, 116, WOOD, 8) + rect(120, 50, 60, 14, BRASS, 7, sw=2)
            + circle(150, 57, 3, INK, None) + rect(146, 57, 8, 12, INK, 2, None))
    art.svg("desk_drawer_open", 300, 160, rect(2, 2, 296, 156, INK, 8, sw=2) + rect(2, 120, 296, 38, WOOD, 6))
    art.svg("cabinet_drawer", 200, 90, rect(2, 2, 196, 86, WOOD, 6) + rect(70, 36, 60, 14, BRASS, 7, sw=2))
    art.svg("cabinet_drawer_in", 200, 110, rect(2, 2, 196, 106, INK, 6, sw=2))
    art.svg("chest_shut", 280, 200, shadow(0, 0, 280, 200, 12) + rect(2, 60, 276, 138, WOOD, 10)
            + path("M2,70 C2,10 278,10 278,70 Z", WOOD2) + rect(124, 70, 32, 36, BRASS, 4, sw=2))
    art.svg("chest_open", 280, 200, shadow(0, 0, 280, 200, 12) + path("M10,62 L40,-40 L240,-40 L270,62 Z", WOOD2)
            + rect(2, 60, 276, 138, WOOD, 10) + rect(16, 66, 248, 40, INK, 6, None))
    art.svg("bigpot_body", 300, 300, path("M70,60 L230,60 L220,90 C300,130 290,270 210,290 L90,290 C10,270 0,130 80,90 Z", FLAME2)
            + path("M40,190 L260,190", "none", BRASS, 5))
    art.svg("bigpot_lid", 200, 60, rect(2, 20, 196, 30, WOOD2, 10) + circle(100, 16, 12, BRASS, sw=2.5))
    art.svg("bigbox_body", 360, 200, rect(2, 2, 356, 196, BRASS2, 12) + rect(20, 20, 320, 160, FLAME2, 8, sw=2))
    art.svg("bigbox_tray", 330, 150, rect(2, 2, 326, 146, PARCH, 8) + rect(20, 20, 290, 110, WOOD, 6, sw=2))

    # ---- The tree on the first floor (zoom13).
    art.svg("tree", 380, 400, rect(150, 230, 80, 170, WOOD, 8) + path("M190,260 L120,170 M190,250 L270,160", "none", WOOD, 16)
            + circle(190, 130, 110, LEAF) + circle(110, 170, 70, LEAF2) + circle(280, 170, 70, LEAF2)
            + circle(190, 100, 60, LEAF, None, extra='opacity="0.7"')
            + rect(120, 370, 140, 30, STONE, 6))
    art.svg("tree_hole", 70, 60, path("M6,30 C6,6 64,6 64,30 C64,54 6,54 6,30 Z", INK, WOOD2, 4))
    art.svg("branch_peg", 40, 40, circle(20, 20, 8, "none", WHITE, 2, 'stroke-dasharray="4 4"'))
    art.svg("hung_hook", 60, 80, rect(16, 0, 28, 14, WOOD, 3, sw=2.5)
            + path("M30,14 L30,48 C30,70 8,70 8,54", "none", INK, 9) + path("M30,14 L30,48 C30,70 8,70 8,54", "none", STONE, 5))
    art.svg("pod", 40, 50, path("M20,4 C36,14 36,40 20,48 C4,40 4,14 20,4 Z", WOOD, sw=3))

    # ---- Boot view, skull view, match box and pot openers (inner views).
    art.svg("boot_big", 220, 240, f'<g transform="scale(3.4)">{__import__("art_items").boot(True)}</g>')
    art.svg("sprout_big", 120, 140, path("M60,140 C60,80 60,60 60,40", "none", LEAF2, 8)
            + path("M60,70 C30,50 14,58 8,72 C30,82 48,82 60,70 Z", LEAF, sw=3)
            + path("M60,50 C90,30 106,38 112,52 C90,62 72,62 60,50 Z", LEAF, sw=3))
    art.svg("skull_big", 220, 220, f'<g transform="scale(3.4)">{__import__("art_items").skull(False)}</g>')
    art.svg("screw_hook", 80, 120, path("M40,120 L40,50 C40,10 74,10 74,40", "none", INK, 12) + path("M40,120 L40,50 C40,10 74,10 74,40", "none", STONE, 7))
    art.svg("matchbox_tray", 300, 120, rect(2, 2, 296, 116, PARCH, 6) + "".join(
        path(f"M{30 + i * 40},20 L{30 + i * 40},100", "none", SAND, 8) + circle(30 + i * 40, 18, 7, FLAME2, sw=2) for i in range(7)))
    art.svg("matchbox_sleeve", 320, 140, rect(2, 2, 316, 136, FLAME2, 8) + rect(20, 20, 280, 100, BRASS, 6, sw=2)
            + path("M60,70 L260,70", "none", FLAME2, 6))

    # ---- Flower pot (zoom20).
    art.svg("flowerpot_pot", 300, 260, path("M20,40 L280,40 L250,250 L50,250 Z", FLAME2) + rect(10, 20, 280, 34, BRASS2, 8))
    art.svg("flowerpot_sand", 260, 40, path("M0,20 C60,0 200,0 260,20 L260,40 L0,40 Z", SAND, INK, 2))
    art.svg("flowerpot_hole", 120, 50, path("M0,25 C0,0 120,0 120,25 C120,50 0,50 0,25 Z", WOOD2, INK, 2))
    art.svg("mark_boot", 64, 64, f'<g opacity="0.9">{__import__("art_items").boot()}</g>')
    art.svg("mark_trowel", 64, 64, __import__("art_items").trowel())

    # ---- Light panel (zoom24): four shield sockets and the torch; lit, it shows the grid's cells.
    art.svg("light_panel", 480, 330, shadow(0, 0, 480, 330, 16) + rect(2, 2, 476, 326, STONE2, 16)
            + "".join(circle(70 + i * 110, 270, 36, NIGHT, STONE3, 3, 'stroke-dasharray="6 5"') for i in range(4))
            + rect(150, 30, 180, 180, NIGHT, 10, sw=2))
    art.svg("light_glow", 180, 180, rect(0, 0, 180, 180, FLAME, 10, None, 'opacity="0.35"') + grid_cells(GRID_PATTERN, 14, 14, 40, FLAME, NIGHT))
    art.svg("torch_socket", 60, 120, rect(20, 60, 20, 60, STONE3, 4, sw=2))

    # ---- Tap (zoom26): pipe and basin; the water washes the wall and shows the dials' faces.
    art.svg("tap_pipe", 500, 360, rect(220, 0, 40, 120, BRASS2, 6) + path("M220,110 L220,150 L150,150 L150,180 L200,180 L200,170 L260,170 L260,110 Z", BRASS)
            + rect(100, 290, 300, 60, STONE, 10) + circle(240, 60, 30, NIGHT2, BRASS, 3, 'stroke-dasharray="5 5"'))
    art.svg("tap_water", 40, 150, rect(8, 0, 24, 150, WATER, 8, None, 'opacity="0.8"'))
    art.svg("wet_wall", 500, 90, rect(0, 0, 500, 90, WATER, 10, None, 'opacity="0.25"')
            + "".join(f'<g transform="translate({22 + i * 78},14)">' + dial_face(t) + '</g>' for i, t in enumerate(DIAL_TARGETS)))
    art.svg("boot_seed_mark", 64, 64, __import__("art_items").boot(True, True))
    art.svg("valve_mark", 64, 64, __import__("art_items").valve())

    # ---- Rope and hanging skull (zoom17, zoom16).
    art.svg("beam", 500, 50, rect(0, 0, 500, 50, WOOD, 6) + rect(0, 38, 500, 12, WOOD2, 0, None))
    art.svg("rope_hang", 30, 300, rect(8, 0, 14, 300, SAND, 6, sw=2.5) + "".join(path(f"M8,{y} L22,{y + 8}", "none", BRASS2, 2) for y in range(10, 300, 18)))
    art.svg("beam_hook", 60, 80, __import__("art_items").hook(True).replace("<path", '<path transform="scale(1.2)"'))
    art.svg("skull_hang", 100, 120, f'<g transform="translate(0,20) scale(1.5)">{__import__("art_items").skull(True)}</g>')

    # ---- Lamps and cabinet (zoom25).
    for k, colour in enumerate(LAMP_GLASS, 1):
        art.svg(f"lamp_glass{k}", 70, 110, rect(28, 80, 14, 30, BRASS2, 3, sw=2) + path("M10,80 L60,80 L50,20 L20,20 Z", colour)
                + rect(16, 10, 38, 12, BRASS, 4, sw=2))
    art.svg("lamp_flame", 40, 50, flame(20, 34, 1.0))
    art.svg("cabinet", 600, 330, shadow(0, 0, 600, 330, 12) + rect(2, 2, 596, 326, WOOD, 12) + rect(16, 16, 568, 150, WOOD2, 6, sw=2)
            + rect(200, 190, 200, 110, INK, 6, sw=2))
    art.svg("cabinet_button", 60, 60, plate_round(FLAME2, 26, 30, 30))

    # ---- Bones display (iner1): the skeleton and, complete, the six rails as the bones lie.
    art.svg("bones_outline", 420, 300, rect(0, 0, 420, 300, NIGHT2, 10, sw=2)
            + "".join(rect(24 + i * 66, 40, 56, 150, "none", STONE, 2, 'stroke-dasharray="6 6"') for i in range(6)))
    art.svg("bones_complete", 420, 300, rect(0, 0, 420, 300, NIGHT2, 10, sw=2)
            + "".join(knob_rail(52 + i * 66, 24, z) for i, z in enumerate(SLIDER_ZONES)))
    for k in range(1, 7):
        art.svg(f"bones_bone{k}", 56, 150, f'<g transform="translate(-4,43) rotate(90 32 32)">{__import__("art_items").bone(5)}</g>')

    # ---- Exit door and its frame (main).
    art.svg("door_way", 140, 230, rect(0, 0, 140, 230, "url(#out)", 0, None), f'<radialGradient id="out" cx="50%" cy="60%" r="70%"><stop offset="0%" stop-color="{WHITE}"/><stop offset="100%" stop-color="{TEAL}"/></radialGradient>')
    art.svg("door_leaf", 140, 230, rect(1.5, 1.5, 137, 227, WOOD, 0) + rect(16, 16, 108, 90, "none", INK, 2) + rect(16, 124, 108, 90, "none", INK, 2)
            + circle(118, 120, 8, BRASS, sw=2))
    art.svg("door_frame", 180, 260, rect(0, 0, 180, 260, STONE3, 8) + rect(20, 20, 140, 240, INK, 0, None)
            + "".join(rect(x, 30, 12, 12, BRASS, 3, sw=2) for x in (4, 164)))
    art.svg("door_bolt", 60, 20, rect(2, 2, 56, 16, BRASS, 6, sw=2.5))

    # ---- One-shot ripple and the knock puzzle's board, the clue paper and lamp-order painting.
    art.svg("clue_paper_big", 460, 300, panel(460, 300)
            + "".join(mark_shape(KNOCK_SHAPES[int(s[1]) - 1], 60 + i * 57, 140, 20) for i, s in enumerate(["n2", "n1", "n3", "n1", "n3", "n2", "n2"]))
            + "".join(line(f"M{78 + i * 57},140 L{96 + i * 57},140", 3, BRASS2) for i in range(6))
            + "".join(pips(60 + i * 57, 196, i + 1, 3, BRASS2, 8) for i in range(7)))
    art.svg("lamp_painting", 480, 300, panel(480, 300, NIGHT2)
            + "".join(f'<g transform="translate({38 + i * 70},50)">' + rect(28, 80, 14, 30, BRASS2, 3, sw=2)
                      + path("M10,80 L60,80 L50,20 L20,20 Z", c) + flame(35, 16, 0.6) + '</g>' + pips(73 + i * 70, 200, i + 1, 3.5, BRASS, 9)
                      for i, c in enumerate(LAMP_GLASS)))
    art.svg("ladder_clue", 480, 260, panel(480, 260, NIGHT2)
            + "".join(pips(50 + i * 34, 200 - i * 12, i + 1, 2.5, WHITE, 7) for i in range(12))
            + line("M40,220 L450,80", 3, BRASS))
    art.svg("tally_clue", 320, 130, panel(320, 130, NIGHT2)
            + "".join("".join(path(f"M{30 + j * 74 + t * 9},40 L{30 + j * 74 + t * 9},84", "none", MARK_COLOURS[j], 5) for t in range(min(c, 4)))
                      + (path(f"M{24 + j * 74},78 L{66 + j * 74},46", "none", MARK_COLOURS[j], 5) if c == 5 else "")
                      for j, c in enumerate(COUNTS)))
