"""Draws the racehorses and their riders: gallop.py FOLDER

Writes horse_V_P.svg and rider_V_P.svg for each colour variant V and pose P. Pose 0 stands in the
stalls; poses 1 to 12 are one stride. All share one view box, so a rider lies over his horse.

Lengths are centimetres, forwards and upwards from the ground below the girth. Angles are degrees.
"""

import math
import sys
from pathlib import Path
from typing import NamedTuple

STRIDE_POSES = 12
VIEW_BOX = "-185 -235 380 250"
INK = "#1b100b"


class Variant(NamedTuple):
    coat: tuple  # Lit, plain and shaded.
    points: str  # The lower legs and the muzzle.
    hair: str
    silks: str
    trim: str


VARIANTS = [
    Variant(("#c47a40", "#8f4a22", "#4f2410"), "#231611", "#1c1210", "#e0283a", "#ffffff"),
    Variant(("#ffffff", "#d3d6dc", "#858b98"), "#565a66", "#6b6f7b", "#1f6fe5", "#bfe3ff"),
    Variant(("#6a6470", "#37323b", "#17141a"), "#131115", "#0e0c10", "#ffd21f", "#ff8a1f"),
    Variant(("#f0a860", "#c46f2c", "#7c3c14"), "#f1e8d8", "#f3d9a4", "#9b3fe0", "#ffc4f0"),
]


class Limb(NamedTuple):
    root: complex
    bones: tuple
    widths: tuple  # For each bone: (share of its length, half width in front, half width behind).
    standing: tuple  # The bones' angles, forwards from straight down.
    stride: tuple  # The same at eight even steps from the hoof's landing; it lifts at the third.


CANNON = ((0.04, 5.6, 5.4), (0.3, 3.5, 3.9), (0.72, 3.2, 3.7), (0.98, 4.2, 5.2))
PASTERN = ((0.45, 3.4, 3.4), (0.7, 4.2, 4.2))
FORE = Limb(
    root=64 + 126j,
    bones=(34, 46, 31, 20),
    widths=(((0, 13, 20), (0.55, 14, 15)), ((0.16, 10.5, 10.5), (0.5, 7.4, 7), (0.84, 4.8, 4.6)), CANNON, PASTERN),
    standing=(-26, 2, 0, 22),
    stride=((-5, 32, 32, 40), (-35, -2, -2, 45), (-48, -34, -34, -20), (-60, -42, -72, -125),
            (-48, 5, -100, -160), (-20, 60, -55, -120), (8, 86, 20, -25), (14, 66, 64, 55)),
)
HIND = Limb(
    root=-56 + 138j,
    bones=(39, 54, 39, 20),
    widths=(((0, 22, 25), (0.5, 21, 27)), ((0.3, 14, 16), (0.56, 8.6, 9.5), (0.8, 5.2, 5.6), (0.95, 5.6, 8.4)),
            CANNON[1:], PASTERN),
    standing=(20, -36, 2, 22),
    stride=((52, -2, 34, 50), (28, -38, 2, 45), (-8, -50, -30, -15), (-22, -64, -56, -100),
            (-8, -78, -55, -130), (28, -80, -5, -95), (60, -55, 45, -30), (68, -15, 60, 45)),
)
# When each hoof lands, as a share of the stride. After the last has lifted, the horse flies.
FAR_HIND, NEAR_HIND, FAR_FORE, NEAR_FORE = 0, 0.12, 0.32, 0.48

SADDLE = -8 + 138j
HEAD = (-5 + 1j, 9 + 4j, 23 + 3j, 40 + 0j, 53 - 1.5j, 60 - 6j, 61 - 12j, 57 - 16.5j, 50 - 17.5j, 44 - 16j,
        36 - 17.5j, 27 - 22j, 16 - 27j, 5 - 24j, -4 - 14j)


# Points are complex numbers, so that turning one is a multiplication.

def turn(degrees):
    return complex(math.cos(math.radians(degrees)), math.sin(math.radians(degrees)))


def xy(point):
    return f"{point.real:.1f} {-point.imag:.1f}"


def curve(points, closed):
    """A smooth line through the points."""
    count = len(points)

    def at(i):
        return points[i % count if closed else min(max(i, 0), count - 1)]

    def handle(i, towards):
        tangent = at(i + 1) - at(i - 1)
        return at(i) + (towards - i) * tangent / (abs(tangent) or 1) * abs(at(towards) - at(i)) / 3

    steps = (f"C{xy(handle(i, i + 1))} {xy(handle(i + 1, i))} {xy(at(i + 1))}"
             for i in range(count if closed else count - 1))
    return f"M{xy(points[0])}{''.join(steps)}{'Z' if closed else ''}"


def shape(points, fill, edge=0.0, opacity=1.0):
    stroke = f' stroke="{INK}" stroke-width="{edge}"' if edge else ""
    return f'<path d="{curve(points, True)}" fill="{fill}" opacity="{opacity}"{stroke}/>'


def polygon(points, fill):
    return f'<path d="M{"L".join(map(xy, points))}Z" fill="{fill}" stroke="{INK}" stroke-width="1.1"/>'


def line(points, ink, width, opacity=1.0):
    return f'<path d="{curve(points, False)}" fill="none" stroke="{ink}" stroke-width="{width}" opacity="{opacity}"/>'


def oval(centre, length, breadth, angle, fill, edge=0.0):
    return shape([centre + complex(length * turn(a).real, breadth * turn(a).imag) * turn(angle)
                  for a in range(0, 360, 45)], fill, edge)


def taper(start, end, first, last):
    """The outline of a round-ended limb with those half widths."""
    along = (end - start) / abs(end - start)
    return ([start + along * turn(a) * first for a in (90, 135, 180, 225, 270)] +
            [end + along * turn(a) * last for a in (-90, -45, 0, 45, 90)])


def between_keys(keys, share):
    """The values of a cycle of even keys, on a Catmull-Rom spline."""
    index, t = divmod(share % 1 * len(keys), 1)
    rows = (keys[(int(index) + step) % len(keys)] for step in (-1, 0, 1, 2))
    return [b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
            for a, b, c, d in zip(*rows)]


class Pose:
    """Where the trunk, the neck and the head are at one moment."""

    def __init__(self, number):
        self.running = number > 0
        self.time = (number - 1) / STRIDE_POSES
        # The game moves the saddle cloth by the same rise.
        self.rise = -7 + 4 * self.wave(0.88) if self.running else 0
        self.pitch = 4 * self.wave(0.05)
        neck = 29 + 5 * self.wave(0.05) if self.running else 46
        self.neck = turn(neck + self.pitch)
        self.poll = self.trunk(56 + 141j) + self.neck * (80 - 3 * self.wave(0.05))
        self.face = turn(-36 - 3 * self.wave(0.05) if self.running else -44)

    def wave(self, peak):
        return math.cos(2 * math.pi * (self.time - peak)) if self.running else 0

    def trunk(self, point):
        return SADDLE + (point - SADDLE) * turn(self.pitch) + self.rise * 1j

    def head(self, point):
        return self.poll + (point + 7j) * self.face

    def crest(self, share):
        """Along the top of the neck, from the withers to the poll."""
        withers, poll = self.trunk(36 + 163j), self.head(-4 + 1j)
        return withers + (poll - withers) * (share + 0.05j * math.sin(math.pi * share ** 1.6))


class Leg:
    def __init__(self, pose, limb, lands, far):
        angles = between_keys(limb.stride, pose.time - lands) if pose.running else limb.standing
        if far and not pose.running:
            angles = [angle + math.copysign(7, limb.root.real) for angle in angles]
        self.ways = [turn(angle - 90) for angle in angles]
        self.joints = [pose.trunk(limb.root)]
        self.front, self.back = [], []
        for way, length, widths in zip(self.ways, limb.bones, limb.widths):
            for share, front, back in widths:
                middle = self.joints[-1] + way * length * share
                self.front.append(middle + way * 1j * front)
                self.back.append(middle - way * 1j * back)
            self.joints.append(self.joints[-1] + way * length)

    def outline(self):
        return [self.joints[0] - self.ways[0] * 15] + self.front + self.back[::-1]

    def foot(self, variant):
        stocking = self.front[-6:] + self.back[:-7:-1]
        hoof = [self.joints[-1] + self.ways[-1] * point for point in (-8 + 4.4j, 1 + 7j, -1 - 5j, -7 - 4.4j)]
        return shape(stocking, variant.points) + polygon(hoof, "#3a322e")


def trunk_outline(pose):
    back = (-84 + 128j, -78 + 149j, -54 + 161j, -24 + 156j, 4 + 153j, 24 + 158j)
    belly = (84 + 134j, 83 + 116j, 70 + 99j, 44 + 89j, 16 + 89j, -12 + 97j, -36 + 109j, -64 + 108j)
    throat, breast = pose.head(2 - 22j), pose.trunk(belly[0])
    gullet = [throat + (breast - throat) * (share - 0.05j) for share in (0.22, 0.6)]
    return ([pose.trunk(point) for point in back] + [pose.crest(step / 4) for step in range(5)] +
            [throat] + gullet + [pose.trunk(point) for point in belly])


def tail(pose, variant):
    def lock(fan, length, width):
        spine = [pose.trunk(-74 + 151j)]
        for step in range(6):
            flying = 166 + 6 * step + 15 * pose.wave(0.2 + 0.16 * step) * (0.4 + step / 5)
            hanging = (205, 245, 262, 268, 270, 268)[step]
            angle = flying + fan * step / 3 if pose.running else hanging + fan * step / 9
            spine.append(spine[-1] + turn(angle) * length / 6)
        sides = [(after - point) / abs(after - point) * 1j * width * swell
                 for point, after, swell in zip(spine, spine[1:], (0.45, 0.55, 0.85, 1, 0.85, 0.5))]
        return ([p + s for p, s in zip(spine, sides)] + [spine[-1]] * 2 +
                [p - s for p, s in zip(spine, sides)][::-1]), spine

    locks = [lock(*each) for each in ((-13, 84, 5), (20, 74, 5), (9, 92, 6), (-2, 100, 7))]
    return ("".join(shape(outline, variant.hair, 0.8) for outline, _ in locks) +
            "".join(line(spine[1:6], variant.coat[0], 0.9, 0.45) for _, spine in locks))


def mane(pose, variant):
    tufts = []
    for step in range(11):
        share = 0.16 + 0.082 * step
        root = pose.crest(share) - pose.neck * 2.5j
        length = 15 + 11 * math.sin(math.pi * share) + 3 * (step % 2)
        way = pose.neck * turn(132 + 14 * pose.wave(-0.9 * share) if pose.running else 212)
        tip = root + way * length * turn(10)
        tufts.append(shape([root - way * 4.5j, root + way * (length / 2 - 4.5j), tip, tip,
                            root + way * (length / 2 + 2j), root + way * 4j], variant.hair, 0.5))
    return "".join(tufts)


def muscles(pose, variant, fore, hind):
    def crease(points, opacity=0.55):
        return line(points, variant.coat[2], 1.6, opacity)

    at = pose.trunk
    return "".join([
        oval(at(-55 + 142j), 27, 18, pose.pitch + 10, "url(#sheen)"),
        oval(at(56 + 132j), 27, 15, pose.pitch - 58, "url(#sheen)"),
        oval(at(4 + 122j), 36, 15, pose.pitch, "url(#sheen)"),
        oval(pose.crest(0.52) - pose.neck * 13j, 32, 8, math.degrees(math.atan2(pose.neck.imag, pose.neck.real)) - 6,
             "url(#sheen)"),
        crease([at(-30 + 140j), (at(-24 + 122j) + hind.front[1]) / 2, hind.front[2]], 0.4),
        crease([at(-68 + 138j), (hind.back[1] + hind.joints[1]) / 2, (hind.back[2] * 2 + hind.front[2]) / 3], 0.35),
        crease([at(36 + 140j), at(38 + 120j), fore.back[2]]),
        crease([at(52 + 156j), at(68 + 142j), at(77 + 124j)], 0.35),
        crease([at(78 + 138j), (at(78 + 138j) + pose.head(-2 - 15j)) / 2 + 3j, pose.head(-2 - 15j)], 0.3),
    ])


def face(pose, variant):
    def on_head(*points):
        return [pose.head(point) for point in points]

    return "".join([
        shape(on_head(45 - 1.5j, 53 - 2j, 59.5 - 6j, 60.5 - 12j, 56.5 - 16j, 47 - 16.5j), variant.coat[2], opacity=0.8),
        shape(on_head(12 + 3.4j, 24 + 2.4j, 51 - 1.6j, 50 - 3.6j, 30 - 1.2j, 18 - 1j), "#fbf6ec"),
        line(on_head(24 - 11j, 25 - 19j, 16 - 26j, 6 - 22j, 3 - 14j), variant.coat[2], 1.4, 0.7),
        shape(on_head(5 + 1j, -3 + 8j, -13 + 11j, -13 + 11j, -9 + 2j, -2 - 3j), variant.coat[1], 1.1),
        oval(pose.head(19 - 5.5j), 3.1, 2.3, -25, INK),
        oval(pose.head(19.4 - 4.6j), 0.8, 0.8, 0, "#ffffff"),
        oval(pose.head(54.5 - 6.5j), 2.8, 1.7, -70, INK),
        line(on_head(59 - 14j, 49 - 13j), INK, 1),
        line(on_head(3 + 2j, 9 - 10j, 47 - 12.5j), "#3b2212", 1.8),
        line(on_head(39 - 0.2j, 38 - 17j), "#fff8e6", 4.4),
    ])


def horse(pose, variant):
    far = [Leg(pose, HIND, FAR_HIND, True), Leg(pose, FORE, FAR_FORE, True)]
    hind, fore = Leg(pose, HIND, NEAR_HIND, False), Leg(pose, FORE, NEAR_FORE, False)
    body = [trunk_outline(pose), [pose.head(point) for point in HEAD], hind.outline(), fore.outline()]
    lit, plain, shaded = variant.coat
    return "".join([
        '<defs><linearGradient id="coat" gradientUnits="userSpaceOnUse" x1="0" y1="-190" x2="0" y2="-30">'
        f'<stop offset="0" stop-color="{lit}"/><stop offset="0.36" stop-color="{plain}"/>'
        f'<stop offset="1" stop-color="{shaded}"/></linearGradient>'
        f'<radialGradient id="sheen" cx="0.5" cy="0.5" r="0.5">'
        f'<stop offset="0" stop-color="{lit}" stop-opacity="0.85"/>'
        f'<stop offset="1" stop-color="{lit}" stop-opacity="0"/></radialGradient></defs>',
        *(shape(leg.outline(), shaded, 1.3) + leg.foot(variant) for leg in far),
        tail(pose, variant),
        # All the edges first, so that none shows where two parts of the body overlap.
        *(shape(part, INK, 2.6) for part in body),
        *(shape(part, "url(#coat)") for part in body),
        hind.foot(variant), fore.foot(variant),
        muscles(pose, variant, fore, hind),
        mane(pose, variant),
        face(pose, variant),
        line([pose.trunk(point) for point in (18 + 152j, 24 + 122j, 26 + 90j)], "#efe7d4", 4.5),
        shape([pose.trunk(point) for point in (-22 + 158j, 2 + 157j, 27 + 162j, 27 + 148j, 0 + 146j, -19 + 150j)],
              "#33200f", 1),
    ])


def rider(pose, variant):
    # His knees take up the stride, so that his back stays almost level.
    sway = complex(4 * pose.wave(0.1), -7 + 1.5 * pose.wave(0.9))
    hip, shoulder = (5 + 193j + sway, 50 + 200j + sway) if pose.running else (4 + 172j, 36 + 202j)
    ankle, knee = pose.trunk(23 + 143j), pose.trunk(42 + 169j) + sway.real / 2
    hand = pose.crest(0.5 if pose.running else 0.33) + 1 - 3j
    elbow = (shoulder + hand) / 2 + (hand - shoulder) * -0.36j
    head = shoulder + (16 + 8j if pose.running else 11 + 15j)
    back = shoulder - hip
    boot_top = knee + (ankle - knee) * 0.25

    def on_head(*points):
        return [head + point for point in points]

    bit = pose.head(47 - 12.5j)
    return "".join([
        line([hand, (hand + bit) / 2 - 3j, bit], "#3b2212", 1.7),
        line([hand, hand + 44 * turn(158 + 14 * pose.wave(0.3))], INK, 1.4),
        shape(taper(knee, ankle, 6.4, 4), "#f7f4ee", 1.2),
        shape(taper(boot_top, ankle, 5.8, 4), "#17151a", 1),
        shape(taper(ankle - 1j, ankle + 12 - 3j, 4, 2.6), "#17151a", 1),
        line([boot_top - 4 + 3j, boot_top + 4.5 - 3j], "#b5773a", 3.4),
        shape(taper(hip, knee, 11.5, 6.6), "#f7f4ee", 1.2),
        shape([hip + back * point for point in (0.1 + 0.25j, 0.55 + 0.31j, 1 + 0.22j, 1.17 + 0j, 0.98 - 0.22j,
                                                0.55 - 0.2j, 0.22 - 0.15j)], variant.silks, 1.2),
        line([hip + back * point for point in (0.48 + 0.24j, 0.53 + 0.04j, 0.52 - 0.13j)], variant.trim, 6),
        oval(head - 1j, 8.6, 9.4, 0, "#e8b48a", 1.1),
        shape(on_head(-10.5 - 2j, -8 + 7.5j, 1 + 11j, 9 + 6.5j, 10.5 + 1.5j, 0 + 0.5j), variant.silks, 1.2),
        line(on_head(-5 + 3j, -2 + 8j), variant.trim, 3),
        polygon(on_head(7 + 4j, 18 + 2j, 8 + 0.5j), variant.trim),
        line(on_head(3 - 2.4j, 8 - 2.2j), "#1d2b3a", 3.6),
        shape(taper(elbow, hand, 4.4, 3.2), variant.trim, 1.1),
        shape(taper(shoulder - 2 - 1j, elbow, 6.2, 4.6), variant.silks, 1.1),
        oval(hand, 4, 3.6, 0, "#f7f4ee", 1),
    ])


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for index, variant in enumerate(VARIANTS):
        for number in range(STRIDE_POSES + 1):
            for figure in (horse, rider):
                (folder / f"{figure.__name__}_{index}_{number}.svg").write_text(
                    f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{VIEW_BOX}" stroke-linejoin="round" '
                    f'stroke-linecap="round">{figure(Pose(number), variant)}</svg>\n')


if __name__ == "__main__":
    main(Path(sys.argv[1]))
