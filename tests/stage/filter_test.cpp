/*
 * Holds draw_filtered to three rules: it looks as QPainter's smooth transform does, its vector
 * code matches its scalar code exactly, and it refuses what it cannot draw with the target
 * untouched. The helpers paint pictures whose offset puts their centre at the origin, and a
 * striped target to blend onto. A ForcedPath picks the code that draw_filtered takes for as long
 * as the object lives, so each test opens one in the scope of its draw.
 */
#include "stage/filter.h"

#include "support/pixels.h"

#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace quelmarin::stage {
namespace {

/// A ring of coloured spokes whose outer edge fades out, about the picture's centre.
QImage spoked_ring(int side)
{
    QImage pixels(side, side, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(side / 2.0, side / 2.0);
    painter.setPen(Qt::NoPen);
    // Leaves four clear pixels around the ring: at a side of 160 the paint ends at radius 76, and
    // the hole below has half that, 38.
    const double outer = side / 2.0 - 4;
    // 24 spokes of 15 degrees close the circle, and the same steps go once round the hues.
    for (int spoke = 0; spoke < 24; ++spoke) {
        QRadialGradient fade({}, outer);
        const QColor colour = QColor::fromHsv(spoke * 15, 200, 230);
        fade.setColorAt(0.8, colour);
        fade.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 40));
        painter.setBrush(fade);
        QPainterPath wedge;
        wedge.moveTo(0, 0);
        wedge.arcTo(QRectF(-outer, -outer, 2 * outer, 2 * outer), spoke * 15, 15);
        wedge.closeSubpath();
        painter.drawPath(wedge);
    }
    // Clear mode erases whatever colour the brush holds, so the hole becomes transparent.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.drawEllipse(QPointF(), outer / 2, outer / 2);
    painter.end();
    // Drawn at this offset, the picture has its centre on the origin, and transforms turn and
    // scale it about its middle.
    pixels.setOffset({-side / 2, -side / 2});
    return pixels;
}

/// Opaque to its edges, as a stretched picture is.
QImage gradient(QSize size)
{
    QImage pixels(size, QImage::Format_RGB32);
    QPainter painter(&pixels);
    QLinearGradient across(0, 0, size.width(), size.height());
    across.setColorAt(0, QColor(250, 40, 30));
    across.setColorAt(0.5, QColor(20, 200, 90));
    across.setColorAt(1, QColor(30, 50, 240));
    painter.fillRect(pixels.rect(), across);
    // A hard-edged bar, x 30 to 32 at a width of 90, shows a blur or shift that the smooth
    // gradient would hide.
    painter.fillRect(QRect(QPoint(size.width() / 3, 0), QSize(3, size.height())), Qt::white);
    painter.end();
    pixels.setOffset({-size.width() / 2, -size.height() / 2});
    return pixels;
}

QImage striped_target(QImage::Format format)
{
    QImage target(400, 300, format);
    target.fill(QColor(20, 60, 40));
    QPainter painter(&target);
    for (int y = 0; y < target.height(); y += 9)
        painter.fillRect(0, y, target.width(), 3, QColor(200, 180, 90, 160));
    return target;
}

/// Each path of the stage's own that this machine can take.
std::vector<FilterPath> own_paths()
{
    // `qt` is left out, since under it draw_filtered declines to draw.
    std::vector<FilterPath> paths{FilterPath::scalar};
    if (can_filter_with(FilterPath::vector))
        paths.push_back(FilterPath::vector);
    return paths;
}

const char* name_of(FilterPath path)
{
    return path == FilterPath::vector ? "vector" : path == FilterPath::scalar ? "scalar" : "qt";
}

/// Forces a path for as long as it lives.
class ForcedPath {
public:
    // The destructor lifts the force altogether and does not bring back an earlier one, so two of
    // these must not overlap.
    explicit ForcedPath(FilterPath path) { force_filter_path(path); }
    ForcedPath(const ForcedPath&) = delete;
    ForcedPath& operator=(const ForcedPath&) = delete;
    ~ForcedPath() { force_filter_path(std::nullopt); }
};

struct Case {
    const char* name;
    const QImage& pixels;
    QTransform transform;
    QImage::Format target;
    QRect clip;
    bool cut_to_ring;
};

// QPainter draws each case first, then each path draws it onto the same stripes. Inside, small
// differences pass; outside the clip or the ring, the stripes must be unchanged to the bit.
TEST(Filter, DrawsAsQtsSmoothTransformDoesWithinTheClipAndTheRing)
{
    const QImage ring_pixels = spoked_ring(160);
    const QImage opaque_pixels = gradient({90, 70});
    // In the picture's own pixels. Its paint lies between radii 38 and 76, so cuts at 33 and 79
    // run through clear pixels, and how each side treats the edge of a cut stays out of the
    // comparison.
    const Ring ring{36 - 3, 76 + 3};
    const QRect everywhere(0, 0, 400, 300);
    // The fractions make samples fall between the picture's pixels, where the filter has to mix
    // them.
    const QTransform centre = QTransform::fromTranslate(200.3, 150.6);
    const Case cases[] = {
        {"turned and shrunk", ring_pixels, QTransform().rotate(33).scale(0.8, 0.8) * centre,
         QImage::Format_RGB32, everywhere, true},
        {"stretched upright", ring_pixels, QTransform::fromScale(1.7, 1.3) * centre,
         QImage::Format_ARGB32_Premultiplied, everywhere, false},
        {"a quarter turn", ring_pixels, QTransform().rotate(90) * QTransform::fromTranslate(200, 150),
         QImage::Format_RGB32, everywhere, true},
        {"grown past the edges, partly clipped", ring_pixels,
         QTransform().rotate(200).scale(2.6, 2.6) * centre, QImage::Format_ARGB32_Premultiplied,
         QRect(40, 30, 250, 190), true},
        {"mirrored", ring_pixels, QTransform().rotate(-12).scale(-1.1, 1.1) * centre, QImage::Format_RGB32,
         everywhere, false},
        {"opaque to its edges, stretched", opaque_pixels, QTransform::fromScale(2.3, 1.6) * centre,
         QImage::Format_RGB32, everywhere, false},
        {"opaque to its edges, shrunk", opaque_pixels, QTransform::fromScale(0.7, 0.45) * centre,
         QImage::Format_ARGB32_Premultiplied, everywhere, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QImage& pixels = test.pixels;
        const std::optional<Ring> cut = test.cut_to_ring ? std::optional(ring) : std::nullopt;
        QImage expected = striped_target(test.target);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // Set before the transform, this clip is in target pixels; the ring's path, set after
            // it, turns and scales with the picture.
            painter.setClipRect(test.clip);
            painter.setWorldTransform(test.transform);
            if (cut) {
                // Under the default odd-even filling, an ellipse within a larger one leaves the
                // band between them.
                QPainterPath path;
                path.addEllipse({}, ring.outer, ring.outer);
                path.addEllipse({}, ring.inner, ring.inner);
                painter.setClipPath(path, Qt::IntersectClip);
            }
            painter.drawImage(pixels.offset(), pixels);
        }
        const QImage before = striped_target(test.target);
        for (const FilterPath path : own_paths()) {
            SCOPED_TRACE(name_of(path));
            const ForcedPath forced(path);
            QImage drawn = before;
            ASSERT_TRUE(draw_filtered(drawn, pixels, test.transform, test.clip, cut));

            // Rounding differs a little: a few levels in 255, which no eye tells apart.
            EXPECT_LE(support::largest_difference(drawn, expected), 12);
            const QTransform back = test.transform.inverted();
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x) {
                    // The target pixel's centre taken back into the picture, where the ring's
                    // radii are measured from the origin.
                    const QPointF at = back.map(QPointF(x + 0.5, y + 0.5));
                    const double radius = std::hypot(at.x(), at.y());
                    // One picture pixel of slack: beyond 80 or within 32 counts as outside, and
                    // what lies nearer the edges is left to the tolerance above.
                    const bool outside = !test.clip.contains(x, y) ||
                                         (cut && (radius > ring.outer + 1 || radius < ring.inner - 1));
                    if (outside) {
                        ASSERT_EQ(drawn.pixel(x, y), before.pixel(x, y)) << x << "," << y;
                    }
                }
        }
    }
}

// Here no difference is allowed, unlike the 12 levels against Qt, so which of the two paths a
// machine takes cannot show in the picture.
TEST(Filter, TheVectorCodeDrawsBitForBitAsTheScalarCode)
{
    if (!can_filter_with(FilterPath::vector))
        GTEST_SKIP() << "this machine has no vector code";
    // Noise, premultiplied as a picture's pixels are, with clear and opaque patches, so that every way
    // that four pixels can blend comes up.
    std::mt19937 random(5);
    QImage noise(83, 61, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            // Patches of 9 by 7 take turns: along the top, x 0 to 8 is clear, 9 to 17 opaque, and
            // 18 to 26 has random alpha.
            const int alpha = (x / 9 + y / 7) % 3 == 0 ? 0 : (x / 9 + y / 7) % 3 == 1 ? 255 : random() % 256;
            // setPixel stores the value as given in this format, so the colour must be multiplied
            // by its alpha beforehand.
            noise.setPixel(x, y, qPremultiply(qRgba(random() % 256, random() % 256, random() % 256, alpha)));
        }
    noise.setOffset({-41, -30});
    const QImage pictures[] = {noise, noise.convertToFormat(QImage::Format_RGB32), spoked_ring(160),
                               gradient({90, 70})};
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    // The remainders of the round pick the mix. Round 10 takes the third picture, upright (10 % 5
    // = 0), mirrored (10 % 7 = 3), onto RGB32, within the smaller clip and with no ring.
    for (int round = 0; round < 120; ++round) {
        const QImage& pixels = pictures[round % std::size(pictures)];
        const QTransform transform =
            QTransform()
                .rotate(round % 5 == 0 ? 0 : uniform(0, 360))
                .scale(uniform(0.2, 4) * (round % 7 == 3 ? -1 : 1), uniform(0.2, 4)) *
            QTransform::fromTranslate(uniform(-50, 450), uniform(-50, 350));
        const QImage::Format format =
            round % 2 == 0 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
        const QRect clip = round % 3 == 0 ? QRect(0, 0, 400, 300) : QRect(40, 25, 310, 240);
        const std::optional<Ring> ring = round % 4 == 1 ? std::optional(Ring{20, 60}) : std::nullopt;
        SCOPED_TRACE(round);
        QImage scalar = striped_target(format);
        QImage vector = scalar;
        {
            const ForcedPath forced(FilterPath::scalar);
            ASSERT_TRUE(draw_filtered(scalar, pixels, transform, clip, ring));
        }
        {
            const ForcedPath forced(FilterPath::vector);
            ASSERT_TRUE(draw_filtered(vector, pixels, transform, clip, ring));
        }
        ASSERT_EQ(support::largest_difference(scalar, vector), 0);
    }
}

TEST(Filter, ARowFarFromTheNextDrawsAsAnyOther)
{
    // Each row of the target lies nearly 2^45 picture pixels along from the one above: a sample that
    // many rows further down lies further still, past what 64 bits hold in fixed point.
    constexpr double apart = 35184372088768; // 2^45 - 2^6.
    // Maps target to picture. At pixel centres the halves of `apart` cancel in row 0, which
    // samples x + 0.5, straight on the picture; row 1 samples 2^45 - 64 further along, far off it.
    // So row 0 turns gray and row 1 stays black.
    const QTransform back(1, 0, apart, 1, -apart / 2, 0);
    QImage pixels(400, 4, QImage::Format_RGB32);
    pixels.fill(Qt::gray);
    for (const FilterPath path : own_paths()) {
        SCOPED_TRACE(name_of(path));
        const ForcedPath forced(path);
        QImage target(400, 4, QImage::Format_RGB32);
        target.fill(Qt::black);
        ASSERT_TRUE(draw_filtered(target, pixels, back.inverted(), target.rect(), std::nullopt));
        for (int x = 0; x < target.width(); ++x) {
            ASSERT_EQ(target.pixel(x, 0), QColor(Qt::gray).rgb()) << x;
            ASSERT_EQ(target.pixel(x, 1), QColor(Qt::black).rgb()) << x;
        }
    }
}

TEST(Filter, LeavesToQtWhatItCannotDraw)
{
    QImage target = striped_target(QImage::Format_RGB32);
    const QImage before = target;
    const QImage pixels = spoked_ring(64);
    QTransform perspective;
    // The 0.001 in the third column makes the mapping a perspective one, whose steps along a row
    // are not constant.
    perspective.setMatrix(1, 0, 0.001, 0, 1, 0, 100, 100, 1);
    QImage wide(32000, 2, QImage::Format_RGB32);
    wide.fill(Qt::gray);
    for (const FilterPath path : own_paths()) {
        SCOPED_TRACE(name_of(path));
        const ForcedPath forced(path);
        EXPECT_FALSE(draw_filtered(target, pixels.convertToFormat(QImage::Format_ARGB32), QTransform(),
                                   target.rect(), std::nullopt));
        EXPECT_FALSE(draw_filtered(target, pixels, perspective, target.rect(), std::nullopt));
        // Scaled to no width, the transform has no inverse to sample by.
        EXPECT_FALSE(draw_filtered(target, pixels, QTransform::fromScale(0, 1), target.rect(), std::nullopt));
        EXPECT_FALSE(
            draw_filtered(target, pixels, QTransform::fromScale(1e-4, 1e-4), target.rect(), std::nullopt))
            << "shrunk to a speck, its steps would overflow";
        // The step along the picture is the inverse of the scale. 8191.999996 rounds up to 8192,
        // and four of those make 32768; the 8191.99 accepted below makes 32767.96.
        EXPECT_FALSE(draw_filtered(target, wide, QTransform::fromScale(1 / 8191.999996, 1), target.rect(),
                                   std::nullopt))
            << "its step rounds up to the most that four steps may hold";
        QImage indexed = target.convertToFormat(QImage::Format_Indexed8);
        EXPECT_FALSE(draw_filtered(indexed, pixels, QTransform(), target.rect(), std::nullopt));
        // Refusing has to come before the first pixel is written, or Qt would draw over a
        // half-drawn target.
        EXPECT_EQ(target, before);

        // The largest step that it takes, where four steps come closest to overflowing.
        EXPECT_TRUE(
            draw_filtered(target, wide, QTransform::fromScale(1 / 8191.99, 1), target.rect(), std::nullopt));
        // The accepted draw changed the target, and the next path must start from the stripes
        // again.
        target = before;
    }

    // What follows is a plain shift of a premultiplied picture, so the forced `qt` is what refuses
    // it.
    const ForcedPath forced(FilterPath::qt);
    EXPECT_FALSE(
        draw_filtered(target, pixels, QTransform::fromTranslate(200, 150), target.rect(), std::nullopt));
    EXPECT_EQ(target, before);
}

} // namespace
} // namespace quelmarin::stage
