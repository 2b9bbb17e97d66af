#!/usr/bin/env python3
"""Draws the pictures of the title flow and writes their clip classes.

The loading animation, the title, instruction and final pages, their buttons and the two fade
covers all come from here, so the pictures and the text fields laid over them share one set of
coordinates. Run from the repository root:

    python3 tools/art/title_flow.py

It rewrites assets/pictures/title/*.svg, the covers and buttons in assets/pictures/common and
assets/library/title_flow.json; edit this script, not its output.
"""

import math
import random

from palette import (AMBER, BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, DEEP, FONT_BODY, FONT_LABEL, FONT_TITLE,
                     LETTER_MIDDLE, NIGHT, RED, SKY_HIGH, SKY_LOW, SOOT, STAGE_H, STAGE_W, TILE_BLUE,
                     TILE_GREEN, Gradients, circle, ellipse, lamp_glow, line, line_map, mix, num,
                     path, picture, polygon, rect, star, station_clock, station_wall, text_field, tiles,
                     wall_lamp, write_library, write_svg)


def plaque_outline(cx, cy, w, h, slant):
    """A long hexagon, pointed at both ends: the shape of the station's enamel plaque."""
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    return [(x0, cy), (x0 + slant, y0), (x1 - slant, y0), (x1, cy), (x1 - slant, y1), (x0 + slant, y1)]


def emblem(g, cx, cy, w, h, board_w, board_h):
    """The station's own sign: a brass-rimmed green enamel plaque, a signal lamp in each point,
    and the deep blue name board in front of it. The name is a text field laid over the board
    (see emblem_name)."""
    slant = h * 0.36
    rim = max(4.0, h * 0.07)
    inset = rim * 1.9

    def hexagon(d):
        # Shrinking the height by d on each side keeps the edges parallel when the points move
        # in by d / sin of the edge's angle, which for this slant is about 1.9 d.
        return plaque_outline(cx, cy, w - 2 * d * 1.9, h - 2 * d, slant * (h - 2 * d) / h)

    out = [polygon([(x + 4, y + 5) for x, y in hexagon(0)], SOOT, opacity=0.4),
           polygon(hexagon(0), g.linear(0, cy - h / 2, 0, cy + h / 2, [(0, BRASS_LIGHT, 1), (1, BRASS_DARK, 1)])),
           polygon(hexagon(rim), TILE_GREEN),
           polygon(hexagon(inset), "none", stroke=CREAM, stroke_width=max(1.5, h * 0.012), opacity=0.8)]
    # Rivets at the rim's corners.
    for x, y in hexagon(rim / 2):
        out.append(circle(x, y, rim * 0.32, BRASS_DARK))
    board_x = cx - board_w / 2
    lamp_r = h * 0.075
    bezel = lamp_r + rim * 0.45
    for side in (-1, 1):
        lx = cx + side * (board_w / 2 + rim * 0.5 + bezel)
        out += [circle(lx, cy, bezel, BRASS, stroke=BRASS_DARK, stroke_width=1.5),
                circle(lx, cy, lamp_r, AMBER),
                circle(lx - lamp_r * 0.3, cy - lamp_r * 0.3, lamp_r * 0.35, CREAM, opacity=0.9)]
    out += [rect(board_x + 4, cy - board_h / 2 + 5, board_w, board_h, SOOT, opacity=0.4),
            rect(board_x, cy - board_h / 2, board_w, board_h, DEEP, stroke=BRASS, stroke_width=3, rx=4)]
    return out


def emblem_name(cx, cy, board_w, size):
    return text_field(FONT_TITLE, size, CREAM, cx - board_w / 2, cy - LETTER_MIDDLE * size, board_w,
                      math.ceil(size * 1.3), "Quarvel Station", align="center")


# --- loading animation ----------------------------------------------------------------------

LOADER_FRAMES = 250
VANISH = (400, 300)         # where the rails meet, deep in the tunnel
PORTAL_FLOOR = 420          # the tunnel floor at its mouth
TRAIN_FAR = 0.125           # the train's size, far down the tunnel, against its size at the mouth
BAR_X, BAR_Y, BAR_W, BAR_H = 200, 452, 400, 14
LAMP_Y = -70                # the train's headlights, above its wheels


def train_scale(frame):
    """The train runs in and brakes to a stop at the tunnel mouth on the last frame; its size
    goes with the inverse of its distance."""
    t = (frame - 2) / (LOADER_FRAMES - 2)
    distance = 1 / TRAIN_FAR - (1 / TRAIN_FAR - 1) * (1 - (1 - t) ** 2)
    return 1 / distance


def portal_arch(s, w=400, spring=150):
    """The tunnel's cross-section at depth s (1 at the mouth), drawn towards the vanishing point."""
    vx, vy = VANISH
    half = w / 2 * s
    floor = vy + (PORTAL_FLOOR - vy) * s
    spring_y = vy + (PORTAL_FLOOR - spring - vy) * s
    return (f"M{num(vx - half)} {num(floor)}V{num(spring_y)}"
            f"A{num(half)} {num(half)} 0 0 1 {num(vx + half)} {num(spring_y)}V{num(floor)}Z")


def draw_loader_tunnel():
    g = Gradients()
    vx, vy = VANISH
    body = station_wall(g, frieze=300, dado_end=PORTAL_FLOOR)
    # Brass-edged portal, then the lining rings fading into the dark.
    body.append(path(portal_arch(1.08), CREAM))
    body.append(path(portal_arch(1.045), BRASS_DARK))
    for k, s in enumerate([1, 0.8, 0.63, 0.5, 0.39, 0.3, 0.22]):
        body.append(path(portal_arch(s), mix(DEEP, SOOT, min(1.0, 0.2 + k * 0.14)),
                         stroke=mix(TILE_BLUE, SOOT, 0.4 + k * 0.08), stroke_width=2))
    body.append(path(portal_arch(0.16), SOOT))
    # Track bed in front of the mouth.
    body.append(rect(0, PORTAL_FLOOR, STAGE_W, STAGE_H - PORTAL_FLOOR,
                     g.linear(0, PORTAL_FLOOR, 0, STAGE_H, [(0, NIGHT, 1), (1, SOOT, 1)])))
    body.append(rect(0, PORTAL_FLOOR, STAGE_W, 3, BRASS_DARK, opacity=0.6))
    # Sleepers, spaced as they would be on the ground, then the two rails.
    s = 1.5
    while s > 0.17:
        y = vy + (PORTAL_FLOOR - vy) * s
        half = 130 * s
        body.append(rect(vx - half, y - 4 * s, 2 * half, 7 * s, mix(NIGHT, TILE_BLUE, 0.35)))
        s /= 1.18
    for side in (-1, 1):
        near = vx + side * 90 * 1.5
        body.append(polygon([(vx + side * 2, vy + 8), (near - 5, STAGE_H), (near + 5, STAGE_H)], BRASS_LIGHT,
                            opacity=0.8))
    # Lamps either side of the mouth, the clock and the map above them.
    body += wall_lamp(g, 100, 236) + wall_lamp(g, 700, 236)
    body += station_clock(100, 118, 36, 11, 52)
    body += line_map(652, 70)
    write_svg("title/loader_tunnel", (0, 0, STAGE_W, STAGE_H), body, g)


def draw_train_front():
    """Head-on, origin between the wheels; at scale 1 it fills the tunnel mouth."""
    g = Gradients()
    shell = "M-140 0V-190Q-140 -288 0 -294Q140 -288 140 -190V0Z"
    body = [
        path(shell, g.linear(-140, 0, 140, 0, [(0, mix(TILE_BLUE, SOOT, 0.35), 1),
                                                 (0.5, TILE_BLUE, 1), (1, mix(TILE_BLUE, SOOT, 0.35), 1)]),
             stroke=SOOT, stroke_width=4),
        rect(-140, -124, 280, 14, CREAM),
        rect(-140, -44, 280, 44, RED),
        rect(-140, -44, 280, 4, mix(RED, SOOT, 0.4)),
        # windscreen in two halves, catching the station lamps
        path("M-112 -236H-8V-146H-118Z", NIGHT, stroke=SOOT, stroke_width=4),
        path("M8 -236H112L118 -146H8Z", NIGHT, stroke=SOOT, stroke_width=4),
        polygon([(-84, -236), (-62, -236), (-92, -146), (-114, -146)], CREAM, opacity=0.12),
        polygon([(34, -236), (48, -236), (26, -146), (12, -146)], CREAM, opacity=0.1),
        rect(-56, -276, 112, 26, AMBER, rx=3, stroke=SOOT, stroke_width=3),
        rect(-44, -268, 88, 10, BRASS, opacity=0.6),
        rect(-20, -30, 40, 22, BRASS, stroke=BRASS_DARK, stroke_width=2),
        rect(-150, -4, 300, 4, SOOT),
    ]
    for side in (-1, 1):
        body += [circle(side * 92, LAMP_Y, 19, SOOT),
                 circle(side * 92, LAMP_Y, 15, AMBER),
                 circle(side * 92, LAMP_Y, 8, CREAM)]
    write_svg("title/train_front", (-150, -300, 300, 300), body, g)


def draw_headlight_glow():
    """The light thrown ahead of the train, origin between its two lamps."""
    g = Gradients()
    body = [circle(0, 20, 220, g.radial(0, 20, 220, [(0, AMBER, 0.2), (0.6, AMBER, 0.06), (1, AMBER, 0)]))]
    for side in (-1, 1):
        body.append(circle(side * 92, 0, 90, g.radial(side * 92, 0, 90, [(0, CREAM, 1), (0.15, AMBER, 0.9),
                                                                          (0.5, AMBER, 0.3), (1, AMBER, 0)])))
    write_svg("title/headlight_glow", (-240, -200, 480, 440), body, g)


def draw_progress_bar():
    track = [rect(0, 0, BAR_W, BAR_H, SOOT, rx=BAR_H / 2, stroke=BRASS, stroke_width=2)]
    write_svg("title/progress_track", (0, 0, BAR_W, BAR_H), track)
    g = Gradients()
    inner_w, inner_h = BAR_W - 8, BAR_H - 8
    fill = [rect(0, 0, inner_w, inner_h, g.linear(0, 0, 0, inner_h, [(0, AMBER, 1), (1, BRASS, 1)]),
                 rx=inner_h / 2)]
    write_svg("title/progress_fill", (0, 0, inner_w, inner_h), fill, g)


ARRIVAL_SIGN_Y = 118
ARRIVAL_BAR_W = 270


def draw_loader_arrival():
    """Frame 1: the station's street entrance at night, stairs going down into the light."""
    g = Gradients()
    rng = random.Random(7)
    body = [rect(0, 0, STAGE_W, 360, g.linear(0, 0, 0, 360, [(0, SOOT, 1), (0.6, NIGHT, 1), (1, DEEP, 1)]))]
    for _ in range(40):
        body.append(circle(rng.uniform(0, STAGE_W), rng.uniform(0, 200), rng.choice([0.8, 1.0, 1.4]),
                           CREAM, opacity=round(rng.uniform(0.3, 0.8), 2)))
    # Rooftops across the street, a few windows still lit.
    x = -10
    while x < STAGE_W:
        w = rng.randint(60, 130)
        top = rng.randint(170, 260)
        body.append(rect(x, top, w, 360 - top, mix(NIGHT, SOOT, 0.5)))
        for wy in range(top + 14, 330, 26):
            for wx in range(x + 10, x + w - 14, 22):
                if rng.random() < 0.12:
                    body.append(rect(wx, wy, 10, 12, AMBER, opacity=0.8))
        x += w + rng.randint(0, 12)
    # The entrance: a tiled pavilion with a lit archway.
    body.append(rect(210, 190, 380, 180, SOOT, opacity=0.5))
    body += tiles(216, 196, 368, 170, TILE_GREEN, tw=28, th=14, seed=9)
    body.append(rect(206, 184, 388, 16, CREAM))
    body.append(rect(206, 196, 388, 4, BRASS))
    door = "M300 366V276A100 100 0 0 1 500 276V366Z"
    body.append(path(door, CREAM))
    inner = "M310 366V278A90 90 0 0 1 490 278V366Z"
    body.append(path(inner, g.linear(0, 190, 0, 366, [(0, AMBER, 1), (0.55, BRASS, 1), (1, BRASS_DARK, 1)])))
    # Steps going down and away: the nearest at the bottom, each further one thinner.
    y, h = 366, 16.0
    while h > 2.5:
        body.append(rect(310, y - h, 180, h * 0.45, mix(BRASS_DARK, SOOT, 0.35)))
        y -= h
        h *= 0.8
    body.append(line(318, 366, 340, 290, BRASS_LIGHT, 3))
    body.append(line(482, 366, 460, 290, BRASS_LIGHT, 3))
    body.append(path(door, "none", stroke=BRASS_DARK, stroke_width=3))
    body += wall_lamp(g, 258, 262) + wall_lamp(g, 542, 262)
    # Pavement.
    body.append(rect(0, 360, STAGE_W, 120, g.linear(0, 360, 0, STAGE_H, [(0, DEEP, 1), (1, SOOT, 1)])))
    body.append(rect(0, 360, STAGE_W, 6, mix(DEEP, CREAM, 0.2)))
    body.append(ellipse(400, 372, 190, 10, AMBER, opacity=0.25))
    # The sign on top of the pavilion.
    body.append(rect(396, 150, 8, 40, BRASS_DARK))
    body += emblem(g, 400, ARRIVAL_SIGN_Y, 350, 96, ARRIVAL_BAR_W, 36)
    write_svg("title/loader_arrival", (0, 0, STAGE_W, STAGE_H), body, g)


def loader_class():
    children = [
        picture("title/loader_arrival", **{"from": 1, "to": 1}),
        emblem_name(400, ARRIVAL_SIGN_Y, ARRIVAL_BAR_W, 28) | {"from": 1, "to": 1},
        picture("title/loader_tunnel", **{"from": 2, "to": LOADER_FRAMES}),
    ]
    # Key every few frames so the straight tweens between keys follow the braking curve.
    key_frames = list(range(2, LOADER_FRAMES, 12)) + [LOADER_FRAMES]
    vx, vy = VANISH

    def moving(pic, lift, alpha_of):
        keys = []
        for f in key_frames:
            s = train_scale(f)
            key = {"frame": f, "x": vx, "y": round(vy + (PORTAL_FLOOR - vy) * s + lift * s, 2),
                   "scaleX": round(s, 4), "scaleY": round(s, 4)}
            if alpha_of:
                key["alpha"] = round(alpha_of(s), 3)
            if f != LOADER_FRAMES:
                key["tween"] = True
            keys.append(key)
        return {"picture": pic, "from": 2, "to": LOADER_FRAMES, "keys": keys}

    children.append(moving("title/train_front", 0, None))
    children.append(moving("title/headlight_glow", LAMP_Y,
                           lambda s: 0.6 + 0.4 * (s - TRAIN_FAR) / (1 - TRAIN_FAR)))
    children.append(picture("title/progress_track", BAR_X, BAR_Y))
    children.append({"name": "bar", "picture": "title/progress_fill", "x": BAR_X + 4, "y": BAR_Y + 4,
                     "from": 2, "to": LOADER_FRAMES,
                     # A sliver rather than zero width, so the first tweened frame still has a size.
                     "keys": [{"frame": 2, "x": BAR_X + 4, "y": BAR_Y + 4, "scaleX": 0.005, "tween": True},
                              {"frame": LOADER_FRAMES, "scaleX": 1}]})
    children.append(text_field(FONT_BODY, 18, CREAM, BAR_X, BAR_Y - 28, BAR_W, 24, "Loading…",
                               align="center", name="label"))
    return {"frames": LOADER_FRAMES, "children": children}


# --- covers ------------------------------------------------------------------------------------

def draw_black():
    write_svg("common/black", (0, 0, STAGE_W, STAGE_H), [rect(0, 0, STAGE_W, STAGE_H, SOOT)])


def cover_class(frames, keys):
    # The covers only hide the screen; the input lock is what holds taps off meanwhile. A tap on
    # a picture belongs to the clip holding it, so the black sits in a sheet that takes no input:
    # faded out but still shown, a cover must let every tap through to the view.
    return {"frames": frames,
            "children": [{"name": "cover", "clip": "CoverSheet", "mouseEnabled": False, "mouseChildren": False,
                          "keys": keys}]}


# --- buttons ---------------------------------------------------------------------------------

BUTTON_W, BUTTON_H = 200, 60
RATE_R = 28


def draw_plate(name, enamel):
    """An enamel sign on a brass plate, centred on its origin."""
    g = Gradients()
    w, h = BUTTON_W - 6, BUTTON_H - 6
    x, y = -BUTTON_W / 2, -BUTTON_H / 2
    body = [
        rect(x + 4, y + 5, w, h, SOOT, rx=10, opacity=0.55),
        rect(x + 1, y + 1, w, h, g.linear(0, y, 0, y + h, [(0, BRASS_LIGHT, 1), (1, BRASS_DARK, 1)]), rx=10),
        rect(x + 6, y + 6, w - 10, h - 10, enamel, rx=6),
        rect(x + 10, y + 10, w - 18, h - 18, "none", rx=4, stroke=CREAM, stroke_width=1.5, opacity=0.7),
        rect(x + 6, y + 6, w - 10, (h - 10) / 2, CREAM, rx=6, opacity=0.08),
    ]
    write_svg(name, (x, y, BUTTON_W, BUTTON_H), body, g)


def draw_rate_button():
    g = Gradients()
    r = RATE_R
    body = [
        circle(2, 3, r - 1, SOOT, opacity=0.55),
        circle(0, 0, r - 2, g.linear(0, -r, 0, r, [(0, BRASS_LIGHT, 1), (1, BRASS_DARK, 1)])),
        circle(0, 0, r - 7, DEEP),
        path(star(0, 1, r * 0.58, r * 0.25), AMBER, stroke=BRASS_DARK, stroke_width=1.5, stroke_linejoin="round"),
    ]
    write_svg("common/button_rate", (-r, -r, 2 * r, 2 * r), body, g)


LABEL_SIZE = 26


def button_class(plate, label):
    return {"frames": 1, "children": [
        picture(plate),
        text_field(FONT_LABEL, LABEL_SIZE, CREAM, -BUTTON_W / 2, -LETTER_MIDDLE * LABEL_SIZE, BUTTON_W,
                   math.ceil(LABEL_SIZE * 1.3), label, align="center", name="label"),
    ]}


# --- title page ------------------------------------------------------------------------------

TITLE_SIGN = (400, 150)
TITLE_BAR_W = 500
TITLE_SIZE = 52


# The street outside the station, one picture for each hour of a snowy night: the title page
# shows them in turn under falling snow. The sign and the buttons lie over the middle, so the
# pavilion's lit archway shows round them and the lamps and houses fill the sides.
STREETS = [
    # name, sky top, sky at the rooftops, lit windows, stars, haze over the houses, seed
    ("title/street_evening", mix(TILE_BLUE, NIGHT, 0.35), mix(TILE_BLUE, AMBER, 0.4), 0.45, 0, 0.1, 21),
    ("title/street_night", SOOT, mix(NIGHT, TILE_BLUE, 0.5), 0.18, 50, 0.0, 22),
    ("title/street_small_hours", mix(TILE_BLUE, SOOT, 0.2), mix(TILE_BLUE, CREAM, 0.45), 0.06, 0, 0.35, 23),
]
STREET_SNOW = mix(CREAM, SKY_HIGH, 0.5)
PAVILION = (150, 238, 500, 176)     # x, y, w, h of the entrance pavilion's tiled front
KERB_Y = 414


def street_lamp(g, cx, top, night):
    glow = 0.55 if night else 0.4
    return [lamp_glow(g, cx, top + 14, 120, glow),
            rect(cx - 3, top + 26, 6, KERB_Y + 10 - top - 26, SOOT),
            rect(cx - 8, KERB_Y + 2, 16, 10, SOOT),
            path(f"M{cx - 14} {top + 26}L{cx - 10} {top}H{cx + 10}L{cx + 14} {top + 26}Z", AMBER,
                 stroke=SOOT, stroke_width=3),
            path(f"M{cx - 16} {top}L{cx} {top - 12}L{cx + 16} {top}Z", SOOT),
            path(f"M{cx - 17} {top + 1}L{cx} {top - 13}L{cx + 17} {top + 1}", "none", stroke=STREET_SNOW,
                 stroke_width=2.5, stroke_linecap="round")]


def draw_street(name, sky_top, sky_low, lit, stars, haze, seed):
    g = Gradients()
    rng = random.Random(seed)
    night = stars > 0
    # An opaque ground under everything: where two bands meet between pixel rows, as they do at
    # most window sizes, the row they share still comes out opaque, and the picture is drawn as
    # a plain copy instead of being blended.
    body = [rect(0, 0, STAGE_W, STAGE_H, NIGHT),
            rect(0, 0, STAGE_W, 340, g.linear(0, 0, 0, 340, [(0, sky_top, 1), (1, sky_low, 1)]))]
    for _ in range(stars):
        body.append(circle(rng.uniform(0, STAGE_W), rng.uniform(0, 180), rng.choice([0.8, 1.0, 1.4]), CREAM,
                           opacity=round(rng.uniform(0.3, 0.8), 2)))
    if night:
        body += [circle(258, 30, 16, CREAM, opacity=0.9), circle(264, 26, 14, sky_top)]
    # The houses across the street, snow on their roofs.
    house = mix(NIGHT, sky_low, haze)
    x = -20
    while x < STAGE_W:
        w = rng.randint(70, 140)
        roof = rng.randint(150, 250)
        body.append(rect(x, roof, w, 340 - roof, house))
        body.append(rect(x - 2, roof - 4, w + 4, 6, STREET_SNOW, rx=3, opacity=0.9))
        for wy in range(roof + 16, 320, 28):
            for wx in range(x + 12, x + w - 16, 24):
                if rng.random() < lit:
                    body.append(rect(wx, wy, 11, 14, AMBER, opacity=0.85))
                else:
                    body.append(rect(wx, wy, 11, 14, mix(house, SOOT, 0.4)))
        x += w + rng.randint(2, 14)
    # The road, with the snow thrown to its sides, then the pavement under snow.
    body.append(rect(0, 330, STAGE_W, KERB_Y - 330, g.linear(0, 330, 0, KERB_Y, [(0, DEEP, 1), (1, NIGHT, 1)])))
    body.append(path("M0 336Q200 330 400 338T800 334V344H0Z", STREET_SNOW, opacity=0.55))
    snow_low = mix(STREET_SNOW, DEEP, 0.5 if night else 0.3)
    body.append(rect(0, KERB_Y, STAGE_W, STAGE_H - KERB_Y,
                     g.linear(0, KERB_Y, 0, STAGE_H, [(0, STREET_SNOW, 1), (1, snow_low, 1)])))
    body.append(rect(0, KERB_Y, STAGE_W, 4, mix(STREET_SNOW, DEEP, 0.4)))
    for k in range(7):
        fx = 90 + k * 110 + rng.randint(-20, 20)
        body.append(ellipse(fx, 452 + rng.randint(-10, 14), 7, 3, snow_low, opacity=0.7))
    # The entrance pavilion: tiles, a cornice under snow and the archway lit from the stairs.
    px, py, pw, ph = PAVILION
    body.append(rect(px - 6, py + 8, pw + 12, ph, SOOT, opacity=0.45))
    body += tiles(px, py, pw, ph, TILE_GREEN, tw=28, th=14, seed=9)
    body.append(rect(px - 8, py - 8, pw + 16, 14, CREAM))
    body.append(rect(px - 8, py + 4, pw + 16, 4, BRASS))
    body.append(rect(px - 12, py - 16, pw + 24, 10, STREET_SNOW, rx=5))
    arch = f"M290 {py + ph}V318A110 110 0 0 1 510 318V{py + ph}Z"
    inner = f"M302 {py + ph}V320A98 98 0 0 1 498 320V{py + ph}Z"
    body.append(path(arch, CREAM))
    body.append(path(inner, g.linear(0, 220, 0, py + ph, [(0, AMBER, 1), (0.55, BRASS, 1), (1, BRASS_DARK, 1)])))
    y, h = py + ph, 18.0
    while h > 2.5:
        body.append(rect(302, y - h, 196, h * 0.45, mix(BRASS_DARK, SOOT, 0.35)))
        y -= h
        h *= 0.8
    body.append(path(arch, "none", stroke=BRASS_DARK, stroke_width=3))
    body.append(ellipse(400, KERB_Y + 8, 170, 9, AMBER, opacity=0.3))
    body += wall_lamp(g, 232, 296) + wall_lamp(g, 568, 296)
    body += street_lamp(g, 80, 190, night) + street_lamp(g, 720, 190, night)
    write_svg(name, (0, 0, STAGE_W, STAGE_H), body, g)


def draw_title_sign():
    """The station's sign and the strip for the subtitle, over the street and its snow."""
    g = Gradients()
    cx, cy = TITLE_SIGN
    body = emblem(g, cx, cy, 640, 190, TITLE_BAR_W, 70)
    body.append(rect(270 + 3, 272 + 4, 260, 34, SOOT, opacity=0.4))
    body.append(rect(270, 272, 260, 34, CREAM, rx=3, stroke=BRASS, stroke_width=2))
    write_svg("title/sign", (0, 0, STAGE_W, STAGE_H), body, g)


def title_backdrop_class():
    cx, cy = TITLE_SIGN
    return {"frames": 1, "children": [
        picture(STREETS[0][0]),
        # The snow, with the street pictures changing under it; the code fills it in.
        {"name": "snow", "clip": "TitleSnow", "mouseEnabled": False, "mouseChildren": False},
        picture("title/sign"),
        emblem_name(cx, cy, TITLE_BAR_W, TITLE_SIZE),
        text_field(FONT_LABEL, 22, NIGHT, 270, 289 - LETTER_MIDDLE * 22, 260, 30, "Find the way out",
                   align="center"),
    ]}


# --- instruction page ------------------------------------------------------------------------

BOARD = (90, 22, 620, 378)          # x, y, w, h of the notice board frame
PAPER = (104, 36, 592, 350)
HOW_TO_PLAY = [
    ("door", "You are locked in Quarvel Station. Find the way out."),
    ("lens", "Tap places to look closer. Tap items to pick them up."),
    ("bar", "Tap an item in the bar to select it, then tap where it belongs."),
    ("clue", "Read the clues: every code you need is drawn somewhere in the station."),
    ("clock", "The clock runs while you play: the faster you escape, the higher your score."),
]
RULE_TOP = 104
RULE_LINES = [1, 1, 2, 2, 2]         # lines each rule takes at the width below
RULE_LINE_H = 24
RULE_GAP = 18
RULE_X, RULE_W = 160, 520
RULE_SIZE = 18


def rule_tops():
    y, tops = RULE_TOP, []
    for n in RULE_LINES:
        tops.append(y)
        y += n * RULE_LINE_H + RULE_GAP
    return tops


def rule_icon(kind, cx, cy):
    """Small pictures beside the rules, in the board's ink colours."""
    ink = dict(fill="none", stroke=DEEP, stroke_width=2.5, stroke_linecap="round", stroke_linejoin="round")
    if kind == "door":
        return [path(f"M{cx - 9} {cy + 11}V{cy - 4}A9 9 0 0 1 {cx + 9} {cy - 4}V{cy + 11}Z", TILE_GREEN,
                     stroke=DEEP, stroke_width=2.5, stroke_linejoin="round"),
                circle(cx + 4, cy + 3, 1.8, BRASS)]
    if kind == "lens":
        return [circle(cx - 3, cy - 3, 8, CREAM, stroke=DEEP, stroke_width=2.5),
                path(f"M{cx + 3} {cy + 3}L{cx + 11} {cy + 11}", **ink)]
    if kind == "bar":
        return [rect(cx - 13, cy - 7, 26, 14, TILE_BLUE, rx=2, stroke=DEEP, stroke_width=2),
                rect(cx - 10, cy - 4, 6, 8, AMBER), rect(cx - 3, cy - 4, 6, 8, CREAM),
                rect(cx + 4, cy - 4, 6, 8, CREAM)]
    if kind == "clue":
        return [rect(cx - 9, cy - 12, 18, 24, CREAM, stroke=DEEP, stroke_width=2),
                path(f"M{cx - 5} {cy - 6}H{cx + 5}M{cx - 5} {cy}H{cx + 5}M{cx - 5} {cy + 6}H{cx + 1}",
                     "none", stroke=RED, stroke_width=2, stroke_linecap="round")]
    return station_clock(cx, cy, 10, 10, 10)


def draw_instructions():
    g = Gradients()
    body = station_wall(g)
    body.append(rect(0, 380, STAGE_W, 100, g.linear(0, 380, 0, STAGE_H, [(0, DEEP, 1), (1, NIGHT, 1)])))
    body.append(rect(0, 380, STAGE_W, 6, AMBER, opacity=0.85))
    body.append(lamp_glow(g, 400, 0, 360, 0.3))
    x, y, w, h = BOARD
    body.append(rect(x + 5, y + 6, w, h, SOOT, rx=8, opacity=0.5))
    body.append(rect(x, y, w, h, g.linear(0, y, 0, y + h, [(0, BRASS_LIGHT, 1), (1, BRASS_DARK, 1)]), rx=8))
    body.append(rect(x + 8, y + 8, w - 16, h - 16, mix(TILE_GREEN, SOOT, 0.45), rx=4))
    px, py, pw, ph = PAPER
    body.append(rect(px + 3, py + 4, pw, ph, SOOT, opacity=0.35))
    body.append(rect(px, py, pw, ph, CREAM))
    body.append(rect(px + 16, 88, pw - 32, 2, RED))
    for cx in (px + 12, px + pw - 12):
        for cy in (py + 12, py + ph - 12):
            body += [circle(cx + 1, cy + 2, 5, SOOT, opacity=0.3), circle(cx, cy, 5, RED),
                     circle(cx - 1.5, cy - 1.5, 1.6, CREAM)]
    for (kind, _), top in zip(HOW_TO_PLAY, rule_tops()):
        body += rule_icon(kind, 136, top + RULE_LINE_H / 2)
    write_svg("title/instructions", (0, 0, STAGE_W, STAGE_H), body, g)


def instruction_backdrop_class():
    children = [picture("title/instructions"),
                text_field(FONT_TITLE, 28, DEEP, PAPER[0], 50, PAPER[2], 36, "How to play", align="center")]
    for (_, rule), top, lines in zip(HOW_TO_PLAY, rule_tops(), RULE_LINES):
        children.append(text_field(FONT_BODY, RULE_SIZE, NIGHT, RULE_X, top + (RULE_LINE_H - RULE_SIZE * 1.17) / 2,
                                   RULE_W, lines * RULE_LINE_H + 4, rule, wrap=True))
    return {"frames": 1, "children": children}


# --- final page --------------------------------------------------------------------------------

OPENING_TOP = 210                   # where the stairs meet the street
SCORE_PANEL = (280, 226, 240, 128)


def draw_final():
    """Looking up the last flight of stairs into the morning."""
    g = Gradients()
    top = OPENING_TOP
    body = [rect(0, 0, STAGE_W, top, g.linear(0, 0, 0, top, [(0, SKY_HIGH, 1), (0.7, CREAM, 1), (1, SKY_LOW, 1)]))]
    body.append(circle(600, 96, 150, g.radial(600, 96, 150, [(0, CREAM, 1), (0.2, CREAM, 0.9), (1, AMBER, 0)])))
    # The street beyond: the houses opposite, pale in the haze, and the railings of the stairwell.
    haze = mix(SKY_HIGH, TILE_GREEN, 0.35)
    for x, roof, w in [(110, 124, 90), (196, 100, 70), (262, 136, 120), (520, 114, 80), (596, 144, 100)]:
        body.append(rect(x, roof, w, top - roof, haze))
        for wy in range(roof + 12, top - 30, 22):
            for wx in range(x + 10, x + w - 12, 20):
                body.append(rect(wx, wy, 8, 10, mix(haze, CREAM, 0.5)))
    body.append(rect(110, 182, 580, top - 182, mix(SKY_LOW, TILE_GREEN, 0.35)))
    body.append(path("".join(f"M{x} 168V{top}" for x in range(118, 690, 16)) + "M110 170H690",
                     "none", stroke=DEEP, stroke_width=3))
    # The stairwell walls, tiles running up towards the street, lit from above.
    vp = (400, 40)
    for side in (-1, 1):
        outer = 0 if side < 0 else STAGE_W
        top_x = 110 if side < 0 else 690
        foot_x = 30 if side < 0 else 770
        wall = [(outer, 0), (top_x, 0), (top_x, top), (foot_x, STAGE_H), (outer, STAGE_H)]
        body.append(polygon(wall, mix(TILE_GREEN, CREAM, 0.25)))

        def inner_x(y):
            return top_x if y <= top else top_x + (foot_x - top_x) * (y - top) / (STAGE_H - top)

        grout = []
        for y0 in range(-160, 1100, 46):
            # walk the grout line from the outer edge towards the vanishing point until it meets the stairs
            lo, hi = 0.0, 1.0
            for _ in range(30):
                t = (lo + hi) / 2
                x = outer + (vp[0] - outer) * t
                y = y0 + (vp[1] - y0) * t
                lo, hi = (t, hi) if (x - inner_x(y)) * side > 0 else (lo, t)
            ex, ey = outer + (vp[0] - outer) * lo, y0 + (vp[1] - y0) * lo
            if -10 < ey < STAGE_H + 200:
                grout.append(f"M{outer} {y0}L{num(ex)} {num(ey)}")
        for x in (12, 36, 58, 78, 96):
            x = x if side < 0 else STAGE_W - x
            grout.append(f"M{x} 0V{STAGE_H}")
        body.append(path("".join(grout), "none", stroke=mix(TILE_GREEN, SOOT, 0.3), stroke_width=1.5))
        body.append(polygon(wall, g.linear(0, 0, 0, STAGE_H, [(0, SOOT, 0), (0.4, SOOT, 0.15), (1, SOOT, 0.65)])))
        body.append(line(top_x - side * 6, top - 30, foot_x - side * 36, STAGE_H - 110, BRASS, 7,
                         stroke_linecap="round"))
        for k in (0.2, 0.6):
            bx = top_x - side * 6 + (foot_x - top_x - side * 30) * k
            by = top - 30 + (STAGE_H - 110 - top + 30) * k
            body.append(line(bx, by, bx - side * 8, by, BRASS_DARK, 4))
    # The steps: from the foot, the risers face us and the treads show as thin edges; the
    # higher a step, the smaller, and the more daylight on it.
    def half_at(yy):
        return 370 - 80 * (STAGE_H - yy) / (STAGE_H - top)

    def band(y1, y2, fill):
        return polygon([(400 - half_at(y1), y1), (400 + half_at(y1), y1),
                        (400 + half_at(y2), y2), (400 - half_at(y2), y2)], fill)

    y, h = STAGE_H, 40.0
    while y > top + 1:
        nxt = max(top, y - h)
        light = (STAGE_H - y) / (STAGE_H - top)
        nosing = y - (y - nxt) * 0.75
        body.append(band(y, nosing, mix(CREAM, DEEP, 0.85 - 0.55 * light)))
        body.append(band(nosing, nxt, mix(CREAM, DEEP, 0.6 - 0.5 * light)))
        body.append(line(400 - half_at(nosing), nosing, 400 + half_at(nosing), nosing, BRASS, 3 - 1.5 * light))
        y = nxt
        h *= 0.88
    # Sunlight falling down the steps.
    body.append(polygon([(300, top), (620, top), (720, STAGE_H), (360, STAGE_H)], CREAM, opacity=0.14))
    x, y, w, h = SCORE_PANEL
    body.append(rect(x + 4, y + 5, w, h, SOOT, rx=8, opacity=0.5))
    body.append(rect(x, y, w, h, g.linear(0, y, 0, y + h, [(0, BRASS_LIGHT, 1), (1, BRASS_DARK, 1)]), rx=8))
    body.append(rect(x + 7, y + 7, w - 14, h - 14, DEEP, rx=4))
    write_svg("title/final", (0, 0, STAGE_W, STAGE_H), body, g)


def final_backdrop_class():
    x, y, w, _ = SCORE_PANEL
    return {"frames": 1, "children": [
        picture("title/final"),
        text_field(FONT_TITLE, 54, NIGHT, 100, 48, 600, 66, "You escaped!", align="center"),
        text_field(FONT_LABEL, 22, BRASS_LIGHT, x, y + 14, w, 28, "Score", align="center"),
    ]}


def main():
    for draw in (draw_loader_arrival, draw_loader_tunnel, draw_train_front, draw_headlight_glow,
                 draw_progress_bar, draw_black, draw_rate_button, draw_title_sign, draw_instructions,
                 draw_final):
        draw()
    for street in STREETS:
        draw_street(*street)
    draw_plate("common/button_red", RED)
    draw_plate("common/button_blue", TILE_BLUE)

    classes = {
        "Symbol1copy173_1": loader_class(),
        "waedsads_53": cover_class(11, [{"frame": 1, "alpha": 0},
                                        {"frame": 2, "alpha": 0, "tween": True},
                                        {"frame": 5, "alpha": 1, "tween": True},
                                        {"frame": 11, "alpha": 0}]),
        # Opaque on frame 2 too: the next view is first seen from black, then uncovered.
        "BlackTweenCover": cover_class(8, [{"frame": 1, "alpha": 1},
                                           {"frame": 2, "alpha": 1, "tween": True},
                                           {"frame": 8, "alpha": 0}]),
        "CoverSheet": {"frames": 1, "children": [picture("common/black")]},
        "TitleBackdrop": title_backdrop_class(),
        "TitleSnow": {"frames": 1, "children": []},
        "PlayButton": button_class("common/button_red", "Play"),
        "ContinueButton": button_class("common/button_blue", "Continue"),
        "NextButton": button_class("common/button_red", "Next"),
        "AgainButton": button_class("common/button_red", "Play again"),
        "RateButton": {"frames": 1, "children": [picture("common/button_rate")]},
        "InstructionBackdrop": instruction_backdrop_class(),
        "FinalBackdrop": final_backdrop_class(),
    }
    write_library("title_flow", classes)


if __name__ == "__main__":
    main()