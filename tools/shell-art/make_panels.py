"""The shell's panels and popups: earn coins with the gift box, puzzle skip, follow-us, the
update notice, the more-games overlay and the link buttons, with their places on ShellMc.

make_library.py calls add_symbols() and lays the placements of the functions below on ShellMc.
"""
from make_pictures import INK
from symbol_kit import button_symbol, caption_symbol, place, round_button, style, text

SCREEN = {"width": 800, "height": 480}
GIFT_OPENING_FRAMES = 153
GIFT_AMOUNTS = [100, 110, 120, 130, 140, 145, 150]  # the frames of coinNo, in draw-table order
EARN_PANEL_AT, EARN_PANEL_SIZE = (80, 50), (640, 380)  # the earn-coins panel on the screen
OFFER_TILE_XS, OFFER_TILE_Y = [118 + k * 145 for k in range(4)], 188  # its four offers
GIFT_TILE_AT = (OFFER_TILE_XS[0], OFFER_TILE_Y)  # the gift box is the first
PROMO_CLASSES = ["Symbol4_296", "Symbol4copy2_298", "Symbol4copy3_289", "Symbol4copy4_291",
                 "Symbol4copy5_292", "Symbol4copy7_293", "Symbol4copy_299", "Symbol8copy12_331",
                 "Symbol8copy6_326", "Symbol8copy7_330", "Symbol8copy8_336"]
FOLLOW_US = [("facebook_btn", "Symbol9copy15_321", "plate_round_night", "icon_facebook"),
             ("google_btn", "Symbol8copy33_317", "plate_round_brass", "icon_google"),
             ("twitter_btn", "Symbol10copy17_319", "plate_round_teal", "icon_twitter")]


def veil(alpha, x=0, y=0):
    """The whole screen dimmed, from a holder whose origin stands at (-x, -y) on it."""
    return place("rect", dict(SCREEN, color=INK, alpha=alpha), name="dim", x=x, y=y)


def centred(symbols, name, picture, w, h):
    """A holder whose origin is the centre of its picture, so keys turn and grow it in place."""
    symbols[name] = {"children": [place("picture", picture, x=-w / 2, y=-h / 2)]}


def reward(amount_text, x, y):
    """A price plate with a number beside its coin."""
    return [place("picture", "price_plate", x=x, y=y),
            place("text", text(amount_text, 22, 62, 30), x=x + 38, y=y + 5)]


# --- the earn-coins panel's offers ----------------------------------------------------------

def offer_symbols(symbols):
    big = 1.4  # the offers' round plates, as large as the pause popup's
    symbols["WatchVideoOffer"] = button_symbol(
        [place("picture", "offer_tile"),
         place("picture", "plate_round_teal", x=28.6, y=28, scale=big),
         place("picture", "icon_video", x=28.6, y=28, scale=big)] + reward("+10", 10, 116),
        (65, 87))
    symbols["PromoCodeOffer"] = button_symbol(
        [place("picture", "offer_tile"),
         place("picture", "plate_round_brass", x=28.6, y=48, scale=big),
         place("picture", "icon_ticket", x=28.6, y=48, scale=big)], (65, 87))
    symbols["ShareOfferButton"] = button_symbol(
        [place("picture", "offer_tile"),
         place("picture", "plate_round_teal", x=28.6, y=28, scale=big),
         place("picture", "icon_share", x=28.6, y=28, scale=big)] + reward("+50", 10, 116),
        (65, 87))
    # 1 available, 2 used: the button stays, under a veil and the done mark.
    symbols["ShareOffer"] = {"frames": 2, "stops": [1, 2], "children": [
        place("symbol", "ShareOfferButton", name="btnFBShare"),
        place("picture", "offer_veil", frames=2),
        place("picture", "mark_done", frames=2, x=43, y=60)]}


def gift_symbols(symbols):
    centred(symbols, "GiftRays", "gift_rays", 320, 320)
    centred(symbols, "GiftGlow", "gift_glow", 200, 200)
    centred(symbols, "GiftSparkle", "sparkle", 28, 28)
    centred(symbols, "GiftCoin", "coin_big", 52, 54)
    # The base turns about the middle of its foot, the lid about the middle of its band.
    symbols["GiftBaseArt"] = {"children": [place("picture", "gift_base_open", x=-50, y=-70)]}
    symbols["GiftLidArt"] = {"children": [place("picture", "gift_lid", x=-56, y=-38)]}
    # coinNo: one pile and number per amount of the draw.
    amounts = []
    # The amount stands on the dark plate of the other offers' rewards, at the top of the tile,
    # the pile under it: both inside the tile and legible over the rays.
    for n, amount in enumerate(GIFT_AMOUNTS, 1):
        amounts += [place("picture", f"coin_pile_{n}", frames=n, x=-68, y=-14),
                    place("picture", "price_plate", frames=n, x=-55, y=-52),
                    place("text", text(f"+{amount}", 22, 62, 30), frames=n, x=-17, y=-47)]
    symbols["GiftCoinAmount"] = {"frames": len(GIFT_AMOUNTS),
                                 "stops": list(range(1, len(GIFT_AMOUNTS) + 1)),
                                 "children": amounts}
    symbols["tfvgdchgcopy_220"] = gift_opening()
    closed = [place("picture", "offer_tile", frames=1),
              place("symbol", "GiftGlow", frames=1, x=65, y=104, alpha=0.8),
              place("picture", "gift_base", frames=1, x=15, y=88),
              place("picture", "gift_lid", frames=1, x=9, y=68)]
    empty = [place("picture", "offer_tile", frames=2),
             place("picture", "gift_lid", frames=2, x=4, y=96, rotation=-28, scale=0.75),
             place("picture", "gift_base_open", frames=2, x=15, y=88),
             place("picture", "offer_veil", frames=2, alpha=0.7),
             place("picture", "plate_round_night", frames=2, x=39, y=24),
             place("picture", "icon_moon", frames=2, x=39, y=24)]
    opening = [place("picture", "offer_tile", frames=3),
               place("symbol", "tfvgdchgcopy_220", frames=3, name="mcGiftBox")]
    symbols["GiftBox"] = {"frames": 3, "stops": [1, 2, 3], "children": closed + empty + opening}


def jiggle(first, last, dx, x):
    """Keys that shake a placement at x sideways by dx every four frames."""
    return [{"frame": f, "x": x + (dx if k % 2 == 0 else -dx)}
            for k, f in enumerate(range(first, last, 4))] + [{"frame": last, "x": x}]


def gift_opening():
    """The gift opening (in the offer tile's units): the box shakes, squats, the lid flies off,
    coins burst out; on frame 72 the amount rises out of the box and stays to frame 153."""
    end = GIFT_OPENING_FRAMES
    c = []
    c.append(place("symbol", "GiftRays", name="rays", x=65, y=100, alpha=0, scale=0.3,
                   keys=[{"frame": 44}, {"frame": 72, "alpha": 1, "scale": 1},
                         {"frame": end, "rotation": 120}]))
    c.append(place("symbol", "GiftGlow", name="glow", x=65, y=104, alpha=0.8,
                   keys=[{"frame": 36, "alpha": 1, "scale": 1.2}, {"frame": 60, "scale": 1.6},
                         {"frame": 72, "scale": 1.3}, {"frame": end, "scale": 1.5}]))
    base_keys = jiggle(4, 36, 3, 65) + [
        {"frame": 40, "scaleX": 1.08, "scaleY": 0.88}, {"frame": 46, "scaleX": 1, "scaleY": 1}]
    c.append(place("symbol", "GiftBaseArt", name="base", x=65, y=158, keys=base_keys))
    lid_keys = jiggle(4, 36, 3, 65) + [
        {"frame": 40, "y": 114}, {"frame": 46, "x": 58, "y": 60, "rotation": -12},
        {"frame": 56, "x": 30, "y": 10, "rotation": -28}, {"frame": 66, "x": 14, "y": -6,
                                                          "rotation": -40, "alpha": 0}]
    c.append(place("symbol", "GiftLidArt", name="lid", frames=[1, 66], x=65, y=106,
                   keys=lid_keys))
    for k, (tx, ty) in enumerate([(10, 20), (65, -10), (122, 24)]):
        start = 46 + 3 * k
        c.append(place("symbol", "GiftCoin", name=f"burst{k + 1}", frames=[start, 76], x=65,
                       y=112, scale=0.5, keys=[
                           {"frame": start + 12, "x": tx, "y": ty, "scale": 0.8, "rotation": 90},
                           {"frame": 76, "x": tx + (tx - 65) * 0.2, "y": ty + 28, "alpha": 0,
                            "rotation": 180}]))
    c.append(place("symbol", "GiftCoinAmount", name="coinNo", x=65, y=100, alpha=0, scale=0.4,
                   keys=[{"frame": 71}, {"frame": 72, "alpha": 1, "scale": 0.5},
                         {"frame": 84, "y": 62, "scale": 1.1},
                         {"frame": 92, "y": 60, "scale": 1}]))
    for k, (x, y) in enumerate([(4, 30), (124, 40), (20, 120), (112, 128)]):
        first = 74 + 6 * k
        twinkle = [{"frame": f, "alpha": a, "scale": s} for f, a, s in
                   ((first + 8, 1, 1), (first + 20, 0.2, 0.5), (first + 32, 1, 1.1),
                    (first + 44, 0.3, 0.6), (first + 56, 1, 1))]
        c.append(place("symbol", "GiftSparkle", name=f"sparkle{k + 1}", frames=[first, end],
                       x=x, y=y, alpha=0, scale=0.4, keys=twinkle))
    # Nothing of the opening shows past the inner edge of the earn-coins panel's frame.
    px, py = EARN_PANEL_AT
    tx, ty = GIFT_TILE_AT
    rim, foot = 14, 20  # the frame's width, and its height at the foot
    inside = {"x": px + rim - tx, "y": py + rim - ty, "width": EARN_PANEL_SIZE[0] - 2 * rim,
              "height": EARN_PANEL_SIZE[1] - rim - foot}
    return {"frames": end, "stops": [end], "clip": inside, "children": c}


# --- the earn-coins panel and its popups ---------------------------------------------------

def earn_symbols(symbols):
    offer_symbols(symbols)
    gift_symbols(symbols)
    symbols["EarnCoinsCaption"] = caption_symbol("earn_coins", 0, 0, style(30, 600, 42, INK))
    symbols["GiftNotReadyCaption"] = caption_symbol("gift_not_ready", 0, 0,
                                                    style(22, 340, 90, INK, wrap=True))
    symbols["NoConnectionCaption"] = caption_symbol("no_connection", 0, 0,
                                                    style(28, 400, 40, INK))
    symbols["ServerUnreachableCaption"] = caption_symbol("server_unreachable", 0, 0,
                                                         style(20, 380, 84, INK, wrap=True))
    symbols["ReconnectButton"] = caption_symbol("reconnect", 10, 14, style(22, 220, 34),
                                                [place("picture", "plate_wide_teal")])
    symbols["Symbol69copy4_270"] = {"children": [
        veil(0.45),
        place("picture", "panel_gift_note", x=200, y=125),
        place("picture", "plate_round_night", x=374, y=146),
        place("picture", "icon_moon", x=374, y=146),
        place("symbol", "GiftNotReadyCaption", name="txt", x=230, y=208),
        place("symbol", "CloseButton", name="btnClose", x=558, y=111)]}
    symbols["mcSeverNotConnectcopy8_274"] = {"children": [
        veil(0.45),
        place("picture", "panel_server", x=180, y=100),
        place("symbol", "NoConnectionCaption", name="txt", x=200, y=126),
        place("symbol", "ServerUnreachableCaption", name="dtxt1", x=210, y=172),
        place("symbol", "ReconnectButton", name="reconnectBtn", x=280, y=270),
        place("symbol", "CloseButton", name="btnClose", x=578, y=86)]}
    symbols["mcEarnCoinscopy4_147"] = {"children": [
        veil(0.55),
        place("picture", "panel_earn", x=EARN_PANEL_AT[0], y=EARN_PANEL_AT[1]),
        place("symbol", "EarnCoinsCaption", name="dtxt", x=100, y=76),
        place("picture", "coin_plate", x=325, y=128),
        place("text", text("0", 22, 104, 30), name="txtCoins", x=365, y=131),
        place("symbol", "ShareOffer", name="mcFBShare", x=OFFER_TILE_XS[1],
              y=OFFER_TILE_Y),
        place("symbol", "WatchVideoOffer", name="mcWatchVideo", x=OFFER_TILE_XS[2],
              y=OFFER_TILE_Y),
        place("symbol", "PromoCodeOffer", name="btnGetPromoCode", x=OFFER_TILE_XS[3],
              y=OFFER_TILE_Y),
        # the box last of the offers: its opening bursts over its neighbours
        place("symbol", "GiftBox", name="mcGiftBox", x=GIFT_TILE_AT[0], y=GIFT_TILE_AT[1]),
        place("symbol", "CloseButton", name="btnClose", x=678, y=36),
        place("symbol", "Symbol69copy4_270", name="mcGiftNotFound", visible=False),
        place("symbol", "mcSeverNotConnectcopy8_274", name="mcSeverNotConnect",
              visible=False)]}


# --- the puzzle-skip panel -------------------------------------------------------------------

def skip_symbols(symbols):
    symbols["PopupCloseButton"] = round_button("plate_round_night", "icon_close", 1.4)
    symbols["SkipConfirmButton"] = round_button("plate_round_teal", "icon_check", 1.4)
    symbols["SkipEarnButton"] = round_button("plate_round_teal", "icon_plus", 1.4)
    # Frame 1: the skip costs 25 and the total covers it; frame 2: it does not, and the
    # confirm button leads to the earn-coins panel. No words: the price and total say it.
    symbols["SkipPuzzlePanel"] = {"frames": 2, "stops": [1, 2], "children": [
        place("picture", "panel_skip"),
        place("picture", "plate_round_brass", x=70, y=40, scale=1.6),
        place("picture", "icon_skip", x=70, y=40, scale=1.6),
        place("picture", "price_plate", x=196, y=52, scale=1.4),
        place("text", text("25", 34, 80, 44), name="price", x=249, y=59),
        place("picture", "plate_round_night", frames=2, x=338, y=30, scale=0.9),
        place("picture", "icon_lock", frames=2, x=338, y=30, scale=0.9),
        place("picture", "coin_plate", x=135, y=146),
        place("text", text("0", 22, 104, 30), name="txtCoins", x=175, y=149),
        place("symbol", "SkipConfirmButton", frames=1, name="btnConfirm", x=130, y=202),
        place("symbol", "SkipEarnButton", frames=2, name="btnConfirm", x=130, y=202),
        place("symbol", "PopupCloseButton", name="btnClose", x=217, y=202)]}
    # Two frames, each with its own mcSkipPuzzle: the panel is looked up on every showing.
    symbols["SkipPuzzleContainer"] = {"frames": 2, "stops": [1, 2], "children": [
        veil(0.55),
        place("symbol", "SkipPuzzlePanel", frames=1, name="mcSkipPuzzle", x=190, y=88),
        place("symbol", "SkipPuzzlePanel", frames=2, name="mcSkipPuzzle", x=190, y=88)]}


# --- follow-us, link buttons, update notice, more games ------------------------------------

def link_symbols(symbols):
    # Link buttons are one-frame clips: their code gives them the click (and some the cursor).
    for _, cls, plate, icon in FOLLOW_US:
        symbols[cls] = {"children": [place("picture", plate, scale=1.4),
                                     place("picture", icon, scale=1.4)]}
    symbols["Symbol287copy3_12"] = {"children": [place("picture", "link_own_store")]}
    for n, cls in enumerate(PROMO_CLASSES, 1):
        symbols[cls] = {"children": [place("picture", f"link_game_{n}")]}
    # The popup stands at (200, 140) on the screen; its veil covers the whole screen.
    popup = [veil(0.55, x=-200, y=-140),
             place("picture", "panel_social"),
             place("picture", "plate_round_brass", x=174, y=24),
             place("picture", "icon_heart", x=174, y=24)]
    for k, (name, cls, _, _) in enumerate(FOLLOW_US):
        popup.append(place("symbol", cls, name=name, x=60 + k * 104, y=88))
    popup.append(place("symbol", "CloseButton", name="mcClose", x=358, y=-14))
    symbols["Symbol1copy17_315"] = {"frames": 2, "stops": [1, 2], "children": popup}


def notice_symbols(symbols):
    symbols["UpdateAvailableCaption"] = caption_symbol("update_available", 0, 0,
                                                       style(26, 440, 38, INK))
    symbols["UpdateFromStoreCaption"] = caption_symbol("update_from_store", 0, 0,
                                                       style(22, 420, 60, INK, wrap=True))
    symbols["StoreButton"] = round_button("plate_round_teal", "icon_download", 1.4)
    symbols["Symbol14copy2_19"] = {"children": [
        veil(0.6),
        place("picture", "panel_update", x=160, y=100),
        place("symbol", "UpdateAvailableCaption", name="txt1", x=180, y=138),
        place("symbol", "UpdateFromStoreCaption", name="txt2", x=190, y=188),
        place("symbol", "StoreButton", name="goStoreBtn", x=290, y=266),
        place("symbol", "PopupCloseButton", name="closeBtn", x=437, y=266)]}
    symbols["MoreGames"] = {"children": [place("picture", "more_games")]}


def add_symbols(symbols):
    earn_symbols(symbols)
    skip_symbols(symbols)
    link_symbols(symbols)
    notice_symbols(symbols)


# --- places on ShellMc -----------------------------------------------------------------------

def series_links(frame):
    """The own store button and the eleven other games, a row under the series doors."""
    row = [place("symbol", "Symbol287copy3_12", frames=frame, name="ownStoreBtn", x=22, y=406)]
    for n, cls in enumerate(PROMO_CLASSES, 1):
        row.append(place("symbol", cls, frames=frame, name=f"moreGame{n}", x=40 + n * 62,
                         y=406))
    return row


def overlays(title, series, last, gamepage):
    """The panels that lie over the screens (and over a hosted level), bottom first; they go
    between the level host and the pause popup. Each starts hidden: the code shows it."""
    return [
        place("symbol", "Symbol14copy2_19", frames=title, name="updateNotice", visible=False),
        place("symbol", "Symbol1copy17_315", frames=gamepage, name="socialPopUps", x=200, y=140,
              visible=False),
        place("symbol", "SkipPuzzleContainer", frames=[series, last],
              name="mcSkipPuzzleContainer", visible=False),
        place("symbol", "mcEarnCoinscopy4_147", frames=[series, last], name="mcEarnCoins",
              visible=False),
        place("symbol", "Symbol1copy35_310", frames=gamepage, name="languagePanel", x=70, y=12,
              visible=False),
        place("symbol", "LanguageContinueButton", frames=gamepage, name="Titlecontinue5",
              x=280, y=404, visible=False)]
