"""The shoe boutique's trays, and the three buttons that choose between them."""

from art.kit.catalogue import asset, centred
from art.kit.motifs import bow, flower, heart
from art.kit.palette import CREAM, GOLD, LILAC, MINT, PINK, SHADOW, SKY, WHITE
from art.kit.svg import circle, group, line, linear, path, place, shadowed
from art.kit.widgets import gold_edge, panel, pearls, round_button
from art.shoes.models import party_pump
from art.shoes.pictures import PANEL_SCALE, whole, whole_belt


def _valance(tones):
    """Swags of satin and pearls that fill the tray below its tiles."""
    swag = (path("M-78 0Q0 84 78 0Z", linear(tones.mid, tones.pale, tones.light, tones.mid), tones.dark, 1.5)
            + line("M-66 2Q0 34 66 2M-70 3Q0 58 70 3", tones.dark, 1.4, opacity=0.4)
            + pearls([(-78, 4), (-42, 37), (0, 48), (42, 37), (78, 4)], 21, 4.6))
    swags = group(place(swag, x, 100) for x in range(-314, 400, 155))
    bows = group(place(bow(CREAM, 22), x, 105) for x in range(-392, 400, 155))
    return shadowed(swags + gold_edge("M-400 99L400 100", 4) + bows, SHADOW, 2, (0, 3))


def _tray(tones, trim):
    """It runs off the sides and the bottom of the screen."""
    return centred(place(panel(880, 340, tones), 0, 58) + _valance(trim), 780, 333, PANEL_SCALE)


@asset("P5_DownPanel1.png")
def shoe_tray():
    return _tray(LILAC, PINK)


@asset("P5_DownPanel.png")
def trimmings_tray():
    return _tray(PINK, LILAC)


@asset("P5_Btn_Side_Panel.png")
def side_panel():
    """It runs off the left of the screen, and has a heart between each two buttons."""
    hearts = group(place(heart(GOLD, 12), -8, y) for y in (-107, 123))
    return centred(place(panel(170, 640, LILAC, 48), -28, 8) + hearts, 120, 660, 1)


@asset("P5_Btn_{}.png", range(1, 4))
def side_button(number):
    tones, item = ((PINK, place(whole(party_pump()), -1, -1, 0.2, 10)), (SKY, flower(PINK, 29)),
                   (MINT, place(whole_belt(3), 1, 0, 0.5)))[number - 1]
    plate = circle(0, 0, 35, linear(WHITE, tones.pale), tones.dark, 1.2)
    return centred(round_button(tones, plate + item, 51), 102, 106)
