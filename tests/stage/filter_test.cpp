#include "stage/filter.h"

#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
    const double outer = side / 2.0 - 4;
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
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.drawEllipse(QPointF(), outer / 2, outer / 2);
    painter.end();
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

int largest_difference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

struct Case {
    const char* name;
    const QImage& pixels;
    QTransform transform;
    QImage::Format target;
    QRect clip;
    bool cut_to_ring;
};

TEST(Filter, DrawsAsQtsSmoothTransformDoesWithinTheClipAndTheRing)
{
    const QImage ring_pixels = spoked_ring(160);
    const QImage opaque_pixels = gradient({90, 70});
    const Ring ring{36 - 3, 76 + 3};
    const QRect everywhere(0, 0, 400, 300);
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
            painter.setClipRect(test.clip);
            painter.setWorldTransform(test.transform);
            if (cut) {
                QPainterPath path;
                path.addEllipse({}, ring.outer, ring.outer);
                path.addEllipse({}, ring.inner, ring.inner);
                painter.setClipPath(path, Qt::IntersectClip);
            }
            painter.drawImage(pixels.offset(), pixels);
        }
        const QImage before = striped_target(test.target);
        QImage drawn = before;
        ASSERT_TRUE(draw_filtered(drawn, pixels, test.transform, test.clip, cut));

        // Rounding differs a little: a few levels in 255, which no eye tells apart.
        EXPECT_LE(largest_difference(drawn, expected), 12);
        const QTransform back = test.transform.inverted();
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QPointF at = back.map(QPointF(x + 0.5, y + 0.5));
                const double radius = std::hypot(at.x(), at.y());
                const bool outside = !test.clip.contains(x, y) ||
                                     (cut && (radius > ring.outer + 1 || radius < ring.inner - 1));
                if (outside) {
                    ASSERT_EQ(drawn.pixel(x, y), before.pixel(x, y)) << x << "," << y;
                }
            }
    }
}

TEST(Filter, LeavesToQtWhatItCannotDraw)
{
    QImage target = striped_target(QImage::Format_RGB32);
    const QImage before = target;
    const QImage pixels = spoked_ring(64);
    QTransform perspective;
    perspective.setMatrix(1, 0, 0.001, 0, 1, 0, 100, 100, 1);
    EXPECT_FALSE(draw_filtered(target, pixels.convertToFormat(QImage::Format_ARGB32), QTransform(),
                               target.rect(), std::nullopt));
    EXPECT_FALSE(draw_filtered(target, pixels, perspective, target.rect(), std::nullopt));
    EXPECT_FALSE(draw_filtered(target, pixels, QTransform::fromScale(0, 1), target.rect(), std::nullopt));
    EXPECT_FALSE(
        draw_filtered(target, pixels, QTransform::fromScale(1e-4, 1e-4), target.rect(), std::nullopt))
        << "shrunk to a speck, its steps would overflow";
    QImage wide(32000, 2, QImage::Format_RGB32);
    wide.fill(Qt::gray);
    EXPECT_FALSE(
        draw_filtered(target, wide, QTransform::fromScale(1 / 8191.999996, 1), target.rect(), std::nullopt))
        << "its step rounds up to the most that four steps may hold";
    QImage indexed = target.convertToFormat(QImage::Format_Indexed8);
    EXPECT_FALSE(draw_filtered(indexed, pixels, QTransform(), target.rect(), std::nullopt));
    EXPECT_EQ(target, before);
}

} // namespace
} // namespace quelmarin::stage
