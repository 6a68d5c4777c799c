#!/usr/bin/env python3
"""Draws the program's pictures as SVG files in assets/.

    python3 tools/draw_pictures.py            # writes into assets/ beside this folder
    python3 tools/draw_pictures.py OUT_DIR

The two chalkboard scenes (the sign-in background and the splash picture) come
from one drawing at two sizes. Wood grain and chalk dust use a seeded random
generator, so a run always writes the same files.

Qt's SVG renderer reads SVG Tiny: no filters, masks or clip paths. Soft effects
are therefore radial gradients that fade to transparent, and every grain line
is kept inside its piece of wood by computing its ends.
"""

import math
import os
import random
import sys


def fmt(value):
    text = f"{value:.3f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def points(pairs):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pairs)


def smooth_path(pairs):
    """A path through the points, corners rounded with quadratic curves."""
    if len(pairs) < 3:
        return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pairs)
    d = [f"M{fmt(pairs[0][0])},{fmt(pairs[0][1])}"]
    for (x0, y0), (x1, y1) in zip(pairs[1:-1], pairs[2:]):
        d.append(f"Q{fmt(x0)},{fmt(y0)} {fmt((x0 + x1) / 2)},{fmt((y0 + y1) / 2)}")
    d.append(f"L{fmt(pairs[-1][0])},{fmt(pairs[-1][1])}")
    return " ".join(d)


def tag(name, **attributes):
    """One SVG element; attribute names use _ for -, numbers are written short."""
    parts = [name]
    for key, value in attributes.items():
        text = fmt(value) if isinstance(value, (int, float)) else value
        parts.append(f'{key.rstrip("_").replace("_", "-")}="{text}"')
    return "<" + " ".join(parts) + "/>"


def linear_gradient(gid, x1, y1, x2, y2, stops):
    """stops: (offset, colour) or (offset, colour, opacity); coordinates in user space."""
    rows = [f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}">']
    rows += [stop_element(s) for s in stops]
    rows.append("</linearGradient>")
    return "\n".join(rows)


def radial_gradient(gid, cx, cy, r, stops, transform=None):
    extra = f' gradientTransform="{transform}"' if transform else ""
    rows = [f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fx="{fmt(cx)}" fy="{fmt(cy)}"{extra}>']
    rows += [stop_element(s) for s in stops]
    rows.append("</radialGradient>")
    return "\n".join(rows)


def stop_element(stop):
    offset, colour = stop[0], stop[1]
    opacity = stop[2] if len(stop) > 2 else 1
    return f'<stop offset="{fmt(offset)}" stop-color="{colour}" stop-opacity="{fmt(opacity)}"/>'


def svg_document(width, height, defs, body):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
            f"<defs>\n" + "\n".join(defs) + "\n</defs>\n" + "\n".join(body) + "\n</svg>\n")


# --- The chalkboard scene ---------------------------------------------------------

WOOD_LIGHT = "#c98d52"
WOOD_MID = "#a5672f"
WOOD_DARK = "#6e3d17"
WOOD_DEEP = "#4a2710"
GRAIN_DARK = "#5a2e0e"
GRAIN_LIGHT = "#e7b47a"


class Scene:
    def __init__(self, width, height, frame, ledge, seed):
        self.w, self.h = width, height
        self.f = frame                      # width of the top and side rails
        self.ledge = ledge                  # height of the ledge along the bottom
        self.ledge_top = round(ledge * 0.36)  # its lit upper surface
        self.s = width / 640                # scale of the small objects
        self.rand = random.Random(seed)
        self.defs = []
        self.body = []

    def add(self, name, **attributes):
        self.body.append(tag(name, **attributes))

    def soft_spot(self, gid, cx, cy, rx, ry, stops, angle=0):
        """An ellipse filled with a radial gradient that fades out at its rim."""
        self.defs.append(radial_gradient(gid, 0, 0, 1, stops))
        self.add("ellipse", cx=0, cy=0, rx=1, ry=1, fill=f"url(#{gid})",
                 transform=f"translate({fmt(cx)},{fmt(cy)}) rotate({fmt(angle)}) scale({fmt(rx)},{fmt(ry)})")

    def fade(self, gid, x, y, width, height, start, end, colour, opacity):
        """A rectangle whose colour fades from `opacity` at `start` to nothing at `end`."""
        self.defs.append(linear_gradient(gid, *start, *end, [(0, colour, opacity), (1, colour, 0)]))
        self.add("rect", x=x, y=y, width=width, height=height, fill=f"url(#{gid})")

    # Board ------------------------------------------------------------------
    def board(self):
        w, h, f, s = self.w, self.h, self.f, self.s
        bottom = h - self.ledge
        bw, bh = w - 2 * f, bottom - f
        cx, cy = w * 0.46, h * 0.38
        self.defs.append(radial_gradient(
            "board", cx, cy, w * 0.62,
            [(0, "#068784"), (0.55, "#028180"), (0.85, "#00716f"), (1, "#00615f")],
            transform=f"translate({fmt(cx)},{fmt(cy)}) scale(1,{fmt(h / w * 1.25)}) "
                      f"translate({fmt(-cx)},{fmt(-cy)})"))
        self.add("rect", x=f, y=f, width=bw, height=bh, fill="url(#board)")
        self.chalk_smudges(f, f, bw, bh)
        # Chalk dust settles along the foot of the board.
        self.fade("dust", f, bottom - 14 * s, bw, 14 * s, (0, bottom), (0, bottom - 14 * s), "#ffffff", 0.13)
        # The frame throws a soft shadow onto the board along its top and sides.
        shade = 7 * s
        self.fade("shadeTop", f, f, bw, shade, (0, f), (0, f + shade), "#000000", 0.38)
        self.fade("shadeLeft", f, f, shade, bh, (f, 0), (f + shade, 0), "#000000", 0.30)
        self.fade("shadeRight", w - f - shade * 0.6, f, shade * 0.6, bh,
                  (w - f, 0), (w - f - shade * 0.6, 0), "#000000", 0.18)

    def chalk_smudges(self, x, y, bw, bh):
        """A few faint wiped patches and eraser swirls; the board stays calm for text."""
        r = self.rand
        for i in range(6):
            cx = x + bw * r.uniform(0.08, 0.92)
            cy = y + bh * r.uniform(0.12, 0.88)
            rx = bw * r.uniform(0.10, 0.22)
            ry = rx * r.uniform(0.30, 0.55)
            angle = r.uniform(-18, 18)
            self.soft_spot(f"smudge{i}", cx, cy, rx, ry, [
                (0, "#ffffff", r.uniform(0.028, 0.045)), (0.6, "#ffffff", 0.015), (1, "#ffffff", 0)], angle)
        # Broad eraser strokes, barely there.
        for _ in range(3):
            y0 = y + bh * r.uniform(0.2, 0.8)
            x0 = x + bw * r.uniform(0.05, 0.35)
            x1 = x0 + bw * r.uniform(0.3, 0.5)
            bend = bh * r.uniform(-0.12, 0.12)
            swipe = f"M{fmt(x0)},{fmt(y0)} Q{fmt((x0 + x1) / 2)},{fmt(y0 + bend)} {fmt(x1)},{fmt(y0 + bend * 0.3)}"
            # Nested strokes, each narrower, so the swipe has no hard edge.
            for k in range(5):
                self.add("path", d=swipe, fill="none", stroke="#ffffff", stroke_opacity=0.007,
                         stroke_width=bh * 0.14 * (1 - k * 0.18), stroke_linecap="round")

    # Frame ------------------------------------------------------------------
    def frame(self):
        w, h, f = self.w, self.h, self.f
        bottom = h - self.ledge
        # Each rail is shaded across its width like a rounded moulding.
        moulding = [(0, WOOD_DARK), (0.18, WOOD_LIGHT), (0.5, WOOD_MID), (0.85, WOOD_DARK), (1, WOOD_DEEP)]
        rails = [
            ("railTop", (0, 0, 0, f), [(0, 0), (w, 0), (w - f, f), (f, f)]),
            ("railLeft", (0, 0, f, 0), [(0, 0), (f, f), (f, bottom), (0, bottom)]),
            ("railRight", (w, 0, w - f, 0), [(w, 0), (w - f, f), (w - f, bottom), (w, bottom)]),
        ]
        for gid, ends, corners in rails:
            self.defs.append(linear_gradient(gid, *ends, moulding))
            self.add("polygon", points=points(corners), fill=f"url(#{gid})")
        # Grain runs along each rail and stops short of the mitred corners.
        self.grain_lines(f, lambda a, **line: self.grain_line(a, a + 1, w - a - 1, vertical=False, **line))
        self.grain_lines(f, lambda a, **line: self.grain_line(a, a + 1, bottom, vertical=True, **line))
        self.grain_lines(f, lambda a, **line: self.grain_line(w - a, a + 1, bottom, vertical=True, **line))
        # Mitre joints at the top corners, the line where board meets frame, the outer edge.
        for x0, x1 in ((0, f), (w, w - f)):
            self.add("line", x1=x0, y1=0, x2=x1, y2=f, stroke=WOOD_DEEP, stroke_opacity=0.7, stroke_width=0.8)
        self.add("rect", x=f - 0.5, y=f - 0.5, width=w - 2 * f + 1, height=bottom - f + 1,
                 fill="none", stroke="#2b1608", stroke_opacity=0.8)
        self.add("rect", x=0.5, y=0.5, width=w - 1, height=h - 1, fill="none", stroke="#3a1f0b", stroke_opacity=0.8)

    def grain_line(self, across, start, end, vertical, wobble, colour, opacity, width):
        step = 18 * self.s
        count = max(2, int((end - start) / step))
        phase = self.rand.uniform(0, math.tau)
        wave = self.rand.uniform(40, 110) * self.s
        pairs = []
        for i in range(count + 1):
            t = start + (end - start) * i / count
            offset = across + wobble * math.sin(t / wave + phase)
            pairs.append((offset, t) if vertical else (t, offset))
        self.add("path", d=smooth_path(pairs), fill="none", stroke=colour, stroke_opacity=opacity,
                 stroke_width=width, stroke_linecap="round")

    def grain_lines(self, depth, make_line):
        """Random grain lines across a piece of wood `depth` thick; make_line(across, **look)."""
        r = self.rand
        for _ in range(int(depth * 0.9)):
            across = r.uniform(1.6, depth - 1.6)
            wobble = min(across - 1, depth - 1 - across, r.uniform(0.3, 1.4))
            dark = r.random() < 0.72
            make_line(across, wobble=max(wobble, 0),
                      colour=GRAIN_DARK if dark else GRAIN_LIGHT,
                      opacity=r.uniform(0.14, 0.34) if dark else r.uniform(0.10, 0.22),
                      width=r.uniform(0.4, 1.1))

    # Ledge ------------------------------------------------------------------
    def ledge_piece(self):
        w, h = self.w, self.h
        top = h - self.ledge
        front = top + self.ledge_top
        self.defs.append(linear_gradient("ledgeTop", 0, top, 0, front,
                                         [(0, "#8a5222"), (0.35, "#c48a50"), (1, "#dca56a")]))
        self.defs.append(linear_gradient("ledgeFront", 0, front, 0, h,
                                         [(0, "#b87a3f"), (0.25, WOOD_MID), (0.8, "#84491d"), (1, WOOD_DEEP)]))
        self.add("rect", x=0, y=top, width=w, height=self.ledge_top, fill="url(#ledgeTop)")
        self.add("rect", x=0, y=front, width=w, height=h - front, fill="url(#ledgeFront)")
        # Grain on the front face and a little on the top.
        depth = h - front

        def front_line(a, wobble, **look):
            self.grain_line(front + a, 1, w - 1, False, wobble * 0.8, **look)
        self.grain_lines(depth, front_line)
        for _ in range(3):
            y = top + self.rand.uniform(2, self.ledge_top - 1.5)
            self.grain_line(y, 1, w - 1, False, wobble=0.4, colour=GRAIN_DARK, opacity=0.15, width=0.6)
        self.knot(w * 0.72, front + depth * 0.55, 7 * self.s, 2.2 * self.s)
        # Edges: the lit nose of the ledge, the crease against the board, the dark foot.
        for y, colour, opacity in ((front + 0.5, "#f0c48e", 0.75), (top + 0.5, "#2b1608", 0.85),
                                   (h - 0.5, "#2b1608", 0.9)):
            self.add("line", x1=0, y1=y, x2=w, y2=y, stroke=colour, stroke_opacity=opacity)

    def knot(self, cx, cy, rx, ry):
        self.soft_spot("knot", cx, cy, rx, ry, [(0, "#4a240c", 0.55), (0.5, "#6e3d17", 0.3), (1, "#6e3d17", 0)])
        for k in (1.5, 2.3):
            self.add("ellipse", cx=cx, cy=cy, rx=rx * k, ry=ry * k * 0.8, fill="none",
                     stroke=GRAIN_DARK, stroke_opacity=0.22, stroke_width=0.6)

    # Things on the ledge ------------------------------------------------------
    def resting_line(self):
        """Where the things on the ledge stand: a little in front of the board."""
        return self.h - self.ledge + self.ledge_top * 0.78

    def shadow(self, gid, cx, cy, rx, ry, strength=0.45):
        self.soft_spot(gid, cx, cy, rx, ry, [(0, "#1e0e03", strength), (0.6, "#1e0e03", strength * 0.5),
                                             (1, "#1e0e03", 0)])

    def chalk(self, gid, x, length, angle, light, mid, dark, end_colour):
        s = self.s
        d = 9.0 * s                      # thickness of the stick
        base = self.resting_line()
        top = base - d
        self.shadow(gid + "Shadow", x + length / 2, base - 0.5, length * 0.55, 2.6 * s)
        self.defs.append(linear_gradient(gid, 0, top, 0, base,
                                         [(0, mid), (0.22, light), (0.45, light), (1, dark)]))
        self.body.append(f'<g transform="rotate({fmt(angle)},{fmt(x + length / 2)},{fmt(base)})">')
        self.add("rect", x=x, y=top, width=length, height=d, rx=d * 0.42, ry=d * 0.42, fill=f"url(#{gid})",
                 stroke=dark, stroke_opacity=0.6, stroke_width=0.5)
        # The worn end, and a few nicks along the stick.
        self.add("ellipse", cx=x + length - d * 0.3, cy=top + d / 2, rx=d * 0.26, ry=d * 0.44, fill=end_colour,
                 stroke=dark, stroke_opacity=0.5, stroke_width=0.4)
        for k in (0.3, 0.62):
            nx = x + length * k
            self.add("line", x1=nx, y1=top + 1.2 * s, x2=nx + 0.6 * s, y2=top + d * 0.55,
                     stroke=dark, stroke_opacity=0.35, stroke_width=0.5)
        self.body.append("</g>")
        self.dust(x - 4 * s, x + length + 6 * s, 10, end_colour)

    def eraser(self, x, length):
        s = self.s
        base = self.resting_line()
        felt = 6.5 * s
        block = 9.5 * s
        lid = 3.2 * s                    # the top face, seen from a little above
        felt_top = base - felt
        block_top = felt_top - block
        lid_top = block_top - lid
        self.shadow("eraserShadow", x + length / 2, base - 0.3, length * 0.6, 3.2 * s, 0.55)
        # Felt pad, grey and dusty, with its fibres.
        self.defs.append(linear_gradient("felt", 0, felt_top, 0, base,
                                         [(0, "#d9d6cf"), (0.4, "#bdb8ae"), (1, "#8f897f")]))
        self.add("rect", x=x + 1 * s, y=felt_top, width=length - 2 * s, height=felt, rx=1.5 * s,
                 fill="url(#felt)", stroke="#6d675e", stroke_width=0.6)
        for i in range(int(length / (3 * s))):
            fx = x + 2.5 * s + i * 3 * s + self.rand.uniform(-0.6, 0.6)
            self.add("line", x1=fx, y1=felt_top + 1.2 * s, x2=fx + 0.3, y2=base - 1 * s,
                     stroke="#7b756b", stroke_opacity=0.35, stroke_width=0.5)
        # Wooden-backed block, painted deep blue, with its lit top face.
        self.defs.append(linear_gradient("eraserBlock", 0, block_top, 0, felt_top,
                                         [(0, "#3d5a86"), (0.5, "#2a4268"), (1, "#1b2c48")]))
        self.defs.append(linear_gradient("eraserLid", 0, lid_top, 0, block_top,
                                         [(0, "#6f8fbd"), (1, "#4a6a99")]))
        inset = 2.2 * s
        lid_corners = [(x + inset, lid_top), (x + length - inset, lid_top), (x + length, block_top), (x, block_top)]
        self.add("polygon", points=points(lid_corners), fill="url(#eraserLid)", stroke="#16243b",
                 stroke_width=0.6, stroke_linejoin="round")
        self.add("rect", x=x, y=block_top, width=length, height=block, fill="url(#eraserBlock)",
                 stroke="#16243b", stroke_width=0.6)
        # A groove for the fingers: a dark cut with a lit lower lip.
        groove = block_top + block * 0.42
        for y, colour, opacity, width in ((groove, "#101b2e", 0.55, 1.1 * s),
                                          (groove + 1.1 * s, "#8fa9cf", 0.45, 0.6 * s)):
            self.add("line", x1=x + 5 * s, y1=y, x2=x + length - 5 * s, y2=y, stroke=colour,
                     stroke_opacity=opacity, stroke_width=width, stroke_linecap="round")
        self.fade("feltDust", x + 3 * s, felt_top + 1 * s, length * 0.55, felt - 1.5 * s,
                  (0, base), (0, felt_top), "#ffffff", 0.35)
        self.dust(x - 10 * s, x + length + 10 * s, 18, "#ffffff")

    def dust(self, x0, x1, count, colour):
        r = self.rand
        top = self.h - self.ledge + 1.5
        bottom = self.h - self.ledge + self.ledge_top - 0.8
        for _ in range(count):
            self.add("circle", cx=r.uniform(x0, x1), cy=r.uniform(top + (bottom - top) * 0.35, bottom),
                     r=r.uniform(0.35, 0.95) * self.s, fill=colour, fill_opacity=r.uniform(0.35, 0.8))

    def draw(self):
        s = self.s
        self.board()
        self.frame()
        self.ledge_piece()
        self.dust(self.f, self.w - self.f, int(26 * s), "#ffffff")
        self.chalk("whiteChalk", 88 * s, 44 * s, 0, "#ffffff", "#f1f0ea", "#bdbbb2", "#e6e4dc")
        self.chalk("yellowChalk", 146 * s, 36 * s, -4, "#fff6a6", "#ffe23d", "#c9a513", "#f3d43a")
        self.eraser(462 * s, 78 * s)
        return svg_document(self.w, self.h, self.defs, self.body)


# --- Check mark and window icon ---------------------------------------------------

def check_mark():
    tick = "M6,17.5 L13,24.5 L26.5,8"
    round_ends = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    defs = [linear_gradient("tick", 8, 8, 24, 26, [(0, "#7dff6e"), (0.5, "#2ad62a"), (1, "#12a51c")])]
    body = [
        # Soft drop shadow, dark green outline, bright green body, then two glints.
        tag("path", d=tick, transform="translate(0.8,1.4)", stroke="#000000", stroke_opacity=0.35,
            stroke_width=8.5, **round_ends),
        tag("path", d=tick, stroke="#0a5a12", stroke_width=8.5, **round_ends),
        tag("path", d=tick, stroke="url(#tick)", stroke_width=5.3, **round_ends),
        tag("path", d="M7.2,16.4 L12.9,22.1", stroke="#d8ffd0", stroke_opacity=0.7, stroke_width=1.1, **round_ends),
        tag("path", d="M13.6,21.9 L25.2,8.1", stroke="#d8ffd0", stroke_opacity=0.45, stroke_width=1, **round_ends),
    ]
    return svg_document(32, 32, defs, body)


def window_icon():
    """Three books lying on one another. Every edge sits on an even coordinate, so the
    icon stays crisp at 16 pixels, where each book is four pixel rows high."""
    books = [  # left, top, width, cover colour (bottom book first)
        (2, 22, 28, "#c8342c"),
        (4, 14, 24, "#2f66cc"),
        (2, 6, 24, "#2c9c48"),
    ]
    defs, body = [], []
    for i, (x, y, width, cover) in enumerate(books):
        gid = f"cover{i}"
        defs.append(linear_gradient(gid, 0, y, 0, y + 8, [(0, lighten(cover, 0.45)), (0.3, lighten(cover, 0.12)),
                                                         (0.7, cover), (1, darken(cover, 0.25))]))
        right = x + width
        body += [
            # Cover with a dark rim, then the page block at the right end.
            tag("rect", x=x, y=y, width=width, height=8, rx=2, ry=2, fill=darken(cover, 0.55)),
            tag("rect", x=x + 1, y=y + 1, width=width - 2, height=6, rx=1.2, ry=1.2, fill=f"url(#{gid})"),
            tag("rect", x=right - 6, y=y + 2, width=4, height=4, fill="#fbf3dc"),
            tag("rect", x=right - 6, y=y + 4, width=4, height=2, fill="#d9ccaa"),
            # Gold bands across the spine and a title block between them.
            tag("rect", x=x + 4, y=y + 1, width=2, height=6, fill="#ffd84a"),
            tag("rect", x=right - 10, y=y + 1, width=2, height=6, fill="#ffd84a"),
            tag("rect", x=x + 8, y=y + 3, width=width - 20, height=2, fill="#ffe890"),
        ]
    return svg_document(32, 32, defs, body)


def shade(colour, towards, amount):
    rgb = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    mixed = [round(c + (towards - c) * amount) for c in rgb]
    return "#" + "".join(f"{c:02x}" for c in mixed)


def lighten(colour, amount):
    return shade(colour, 255, amount)


def darken(colour, amount):
    return shade(colour, 0, amount)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    pictures = {
        "sign_in_background.svg": Scene(640, 339, frame=16, ledge=28, seed=7).draw(),
        "splash_picture.svg": Scene(536, 284, frame=14, ledge=24, seed=7).draw(),
        "check_mark.svg": check_mark(),
        "window_icon.svg": window_icon(),
    }
    for name, text in pictures.items():
        with open(os.path.join(out, name), "w", encoding="utf-8") as file:
            file.write(text)
        print(f"wrote {name} ({len(text)} bytes)")


if __name__ == "__main__":
    main()
