#include "stage/filter.h"

#include <QDebug>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#if (defined(__x86_64__) || defined(__i386__)) && !defined(QUELMARIN_NO_VECTOR_FILTER)
#define QUELMARIN_HAS_VECTOR_FILTER 1
#include <tmmintrin.h>
#endif

namespace quelmarin::stage {

namespace {

// Positions are fixed-point, in 1/65536ths of a pixel. Weights are the top seven bits of a position's
// fraction: a 128th of a pixel is finer than the eye can follow, and seven bits let four pixels be worked
// out in one go with byte multiplies.
constexpr int fixed_shift = 16;
constexpr int fixed_one = 1 << fixed_shift;
constexpr int weight_shift = fixed_shift - 7;
constexpr int weight_one = 1 << 7;
// Offsets into the picture are worked out in 16-bit halves.
constexpr int largest_side = 32000;
// Shrunk further, in picture pixels to one of the target's, the steps would overflow: Qt draws the speck.
constexpr std::int64_t largest_step = std::int64_t{1} << (13 + fixed_shift);
// The vector code works out this many pixels at once, and steps over them in one go.
constexpr int lanes = 4;

// A row's positions stay within a pixel or two of the picture, and its steps below the largest, so
// neither they, four steps at once, nor the offset of a pixel leave an int.
constexpr std::int64_t largest_int = std::numeric_limits<int>::max();
static_assert(std::int64_t{largest_side + 4} * fixed_one <= largest_int);
static_assert(lanes * (largest_step - 1) <= largest_int);
static_assert(largest_side <= std::numeric_limits<std::int16_t>::max());
static_assert(std::int64_t{largest_side} * largest_side + largest_side <= largest_int);

// Turned, a row of the target crosses the picture's rows, so that the pixels that the next rows need
// are far apart in memory and come late: they are asked for this many rows ahead.
constexpr int rows_ahead = 4;

struct Source {
    const std::uint32_t* bits;
    qsizetype stride; ///< In pixels.
    int width;
    int height;
    std::int64_t ahead_x = 0; ///< From a sample to the same one `rows_ahead` rows of the target further down.
    std::int64_t ahead_y = 0;
};

int weight_of(int fixed)
{
    return (fixed >> weight_shift) & (weight_one - 1);
}

/// One channel of four pixels, top left to bottom right, as the vector code has it: across with seven-bit
/// weights first, then down, with one rounding at the end.
std::uint32_t filter_channel(std::uint32_t tl, std::uint32_t tr, std::uint32_t bl, std::uint32_t br, int wx,
                             int wy)
{
    const int top = static_cast<int>(tl) * (weight_one - wx) + static_cast<int>(tr) * wx;
    const int bottom = static_cast<int>(bl) * (weight_one - wx) + static_cast<int>(br) * wx;
    const int down = ((bottom - top) * (wy << 8) + (1 << 14)) >> 15;
    return static_cast<std::uint32_t>(std::clamp((top + down + weight_one / 2) >> 7, 0, 255));
}

/// Each channel of premultiplied `source` over `below`, saturating where rounding tips one over.
std::uint32_t over(std::uint32_t source, std::uint32_t below)
{
    const std::uint32_t keep = 255 - (source >> 24);
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t kept = ((below >> shift) & 0xff) * keep;
        const std::uint32_t channel = ((source >> shift) & 0xff) + ((kept + (kept >> 8) + 0x80) >> 8);
        result |= std::min(channel, 255U) << shift;
    }
    return result;
}

/// One pixel anywhere: drawn only where its centre falls on the picture, from the nearest pixels of it.
void draw_pixel(std::uint32_t& out, const Source& source, int fx, int fy)
{
    // (fx, fy) is the centre less half a pixel.
    constexpr int half = fixed_one / 2;
    if (fx < -half || fy < -half || fx >= source.width * fixed_one - half ||
        fy >= source.height * fixed_one - half)
        return;
    const int x = fx >> fixed_shift;
    const int y = fy >> fixed_shift;
    const int left = std::max(x, 0);
    const int right = std::min(x + 1, source.width - 1);
    const std::uint32_t* top = source.bits + std::max(y, 0) * source.stride;
    const std::uint32_t* bottom = source.bits + std::min(y + 1, source.height - 1) * source.stride;
    std::uint32_t sample = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [&](const std::uint32_t* row, int column) {
            return (row[column] >> shift) & 0xff;
        };
        sample |= filter_channel(channel(top, left), channel(top, right), channel(bottom, left),
                                 channel(bottom, right), weight_of(fx), weight_of(fy))
                  << shift;
    }
    if (sample >> 24 != 0)
        out = over(sample, out);
}

/// The steps k, as a range, at which `start` + k `step` lies in [0, limit).
void steps_within(std::int64_t start, std::int64_t step, std::int64_t limit, std::int64_t& from,
                  std::int64_t& to)
{
    const auto floor_div = [](std::int64_t a, std::int64_t b) {
        return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
    };
    const auto ceil_div = [&](std::int64_t a, std::int64_t b) { return -floor_div(-a, b); };
    if (step == 0) {
        if (start < 0 || start >= limit)
            to = from - 1;
        return;
    }
    if (step > 0) {
        from = std::max(from, ceil_div(-start, step));
        to = std::min(to, floor_div(limit - 1 - start, step));
    } else {
        from = std::max(from, ceil_div(limit - 1 - start, step));
        to = std::min(to, floor_div(-start, step));
    }
}

#ifdef QUELMARIN_HAS_VECTOR_FILTER

// The vector code needs byte shuffles and multiplies, which most x86-64 chips have, but not all, nor
// the baseline that the rest is built for.
#define QUELMARIN_SSSE3 __attribute__((target("ssse3")))

/// Two pixels' left and right neighbours, at `a` and `b`, channel by channel as the byte multiply pairs
/// them, and signed for it: each result is then 128 x 128 too low.
QUELMARIN_SSSE3 __m128i neighbours(const std::uint32_t* a, const std::uint32_t* b)
{
    const __m128i pair_channels = _mm_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
    const __m128d low = _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)));
    const __m128i both = _mm_castpd_si128(_mm_loadh_pd(low, reinterpret_cast<const double*>(b)));
    return _mm_xor_si128(_mm_shuffle_epi8(both, pair_channels), _mm_set1_epi8(static_cast<char>(0x80)));
}

/// The channels of two filtered pixels, whose top left neighbours lie at `a` and `b`, in 16-bit lanes.
QUELMARIN_SSSE3 __m128i filter2(const std::uint32_t* a, const std::uint32_t* b, qsizetype stride,
                                __m128i across, __m128i down)
{
    const __m128i top = _mm_maddubs_epi16(across, neighbours(a, b));
    const __m128i bottom = _mm_maddubs_epi16(across, neighbours(a + stride, b + stride));
    const __m128i mixed = _mm_add_epi16(top, _mm_mulhrs_epi16(_mm_sub_epi16(bottom, top), down));
    return _mm_srli_epi16(_mm_add_epi16(mixed, _mm_set1_epi16(weight_one * weight_one + weight_one / 2)), 7);
}

/// Four pixels at positions whose neighbours all lie on the picture.
QUELMARIN_SSSE3 __m128i filter4(const Source& source, __m128i xs, __m128i ys)
{
    // A 16-bit value of each of the first two, or last two, pixels, into all four of its channels.
    const __m128i first_two = _mm_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5);
    const __m128i last_two = _mm_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13);

    // Column plus row times stride, from the halves of the positions' whole pixels.
    const __m128i whole =
        _mm_or_si128(_mm_srli_epi32(xs, fixed_shift), _mm_slli_epi32(_mm_srli_epi32(ys, fixed_shift), 16));
    const __m128i at = _mm_madd_epi16(whole, _mm_set1_epi32(static_cast<int>((source.stride << 16) | 1)));
    const std::uint32_t* bits = source.bits;

    // Across, the weights of the left and right neighbours as byte pairs; down, the lower row's, shifted
    // for the rounding multiply.
    const __m128i wx = _mm_and_si128(_mm_srli_epi32(xs, weight_shift), _mm_set1_epi32(weight_one - 1));
    const __m128i across = _mm_or_si128(_mm_sub_epi32(_mm_set1_epi32(weight_one), wx), _mm_slli_epi32(wx, 8));
    const __m128i down =
        _mm_and_si128(_mm_srli_epi32(ys, weight_shift - 8), _mm_set1_epi32((weight_one - 1) << 8));

    const __m128i first =
        filter2(bits + _mm_cvtsi128_si32(at), bits + _mm_cvtsi128_si32(_mm_shuffle_epi32(at, 1)),
                source.stride, _mm_shuffle_epi8(across, first_two), _mm_shuffle_epi8(down, first_two));
    const __m128i last = filter2(bits + _mm_cvtsi128_si32(_mm_shuffle_epi32(at, 2)),
                                 bits + _mm_cvtsi128_si32(_mm_shuffle_epi32(at, 3)), source.stride,
                                 _mm_shuffle_epi8(across, last_two), _mm_shuffle_epi8(down, last_two));
    return _mm_packus_epi16(first, last);
}

/// Each channel of four pixels times the 16-bit lanes of `keep`, over 255 and rounded, in the high bytes.
QUELMARIN_SSSE3 __m128i times_keep(__m128i channels, __m128i keep)
{
    const __m128i product = _mm_mullo_epi16(channels, keep);
    return _mm_add_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), _mm_set1_epi16(0x80));
}

/// From `done` on, four pixels at a time while they all lie within the stretch that ends before `end`,
/// where all four pixels that each sample reads lie on the picture: the first not drawn.
QUELMARIN_SSSE3 int draw_inside(std::uint32_t* out, int done, int end, int fx, int fy, int step_x, int step_y,
                                const Source& source)
{
    // Set up only where it runs, for the lanes of a shorter stretch could lie far off the picture.
    if (end - done >= lanes) {
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000U));
        const __m128i low = _mm_set1_epi32(0x00ff00ff);
        __m128i xs = _mm_add_epi32(_mm_set1_epi32(fx + done * step_x),
                                   _mm_setr_epi32(0, step_x, 2 * step_x, 3 * step_x));
        __m128i ys = _mm_add_epi32(_mm_set1_epi32(fy + done * step_y),
                                   _mm_setr_epi32(0, step_y, 2 * step_y, 3 * step_y));
        const __m128i steps_x = _mm_set1_epi32(lanes * step_x);
        const __m128i steps_y = _mm_set1_epi32(lanes * step_y);
        for (; done + lanes <= end;
             done += lanes, xs = _mm_add_epi32(xs, steps_x), ys = _mm_add_epi32(ys, steps_y)) {
            // The two rows of the picture that the same sample `rows_ahead` rows further down reads.
            const std::int64_t ahead_x = (fx + done * step_x + source.ahead_x) >> fixed_shift;
            const std::int64_t ahead_y = (fy + done * step_y + source.ahead_y) >> fixed_shift;
            if (ahead_x >= 0 && ahead_x < source.width && ahead_y >= 0 && ahead_y < source.height - 1) {
                const std::uint32_t* top = source.bits + ahead_y * source.stride + ahead_x;
                _mm_prefetch(reinterpret_cast<const char*>(top), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(top + source.stride), _MM_HINT_T0);
            }
            const __m128i sample = filter4(source, xs, ys);
            auto* target = reinterpret_cast<__m128i*>(out + done);
            const __m128i alpha = _mm_and_si128(sample, opaque);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xffff) {
                _mm_storeu_si128(target, sample);
                continue;
            }
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xffff)
                continue;
            // What shows through: each channel below times (255 - alpha) / 255, rounded.
            __m128i keep = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(sample, 24));
            keep = _mm_or_si128(keep, _mm_slli_epi32(keep, 16));
            const __m128i pixels = _mm_loadu_si128(target);
            const __m128i rb = _mm_srli_epi16(times_keep(_mm_and_si128(pixels, low), keep), 8);
            const __m128i ag = _mm_andnot_si128(low, times_keep(_mm_srli_epi16(pixels, 8), keep));
            _mm_storeu_si128(target, _mm_adds_epu8(sample, _mm_or_si128(rb, ag)));
        }
    }
    return done;
}

#endif

/// `count` pixels of a row, the first sampled at (fx, fy), each next one a step further on.
void draw_run(std::uint32_t* out, int count, int fx, int fy, int step_x, int step_y, const Source& source,
              FilterPath path)
{
    // Where all four pixels that each sample reads lie on the picture, the vector code runs unchecked.
    std::int64_t from = 0;
    std::int64_t to = count - 1;
    steps_within(fx, step_x, std::int64_t{source.width - 1} << fixed_shift, from, to);
    steps_within(fy, step_y, std::int64_t{source.height - 1} << fixed_shift, from, to);
    if (from > to)
        from = to = count;
    int done = 0;
    for (; done < from; ++done)
        draw_pixel(out[done], source, fx + done * step_x, fy + done * step_y);
#ifdef QUELMARIN_HAS_VECTOR_FILTER
    if (path == FilterPath::vector)
        done = draw_inside(out, done, static_cast<int>(to + 1), fx, fy, step_x, step_y, source);
#else
    (void)path;
#endif
    // Inside the picture a pixel's sums are the vector code's, lane for lane.
    for (; done < count; ++done)
        draw_pixel(out[done], source, fx + done * step_x, fy + done * step_y);
}

FilterPath path_from_environment()
{
    const FilterPath best = can_filter_with(FilterPath::vector) ? FilterPath::vector : FilterPath::scalar;
    const QString name = qEnvironmentVariable("QUELMARIN_FILTER");
    if (name.isEmpty())
        return best;
    const std::pair<const char*, FilterPath> names[] = {
        {"vector", FilterPath::vector}, {"scalar", FilterPath::scalar}, {"qt", FilterPath::qt}};
    for (const auto& [word, path] : names)
        if (name == QLatin1String(word) && can_filter_with(path))
            return path;
    qWarning() << "QUELMARIN_FILTER names no filter that this machine has:" << name;
    return best;
}

std::optional<FilterPath> forced_path;

/// Narrows [from, to] to where `start` + `step` x lies within [low, high].
void narrow(double& from, double& to, double step, double start, double low, double high)
{
    if (step == 0) {
        if (start < low || start > high)
            to = from - 1;
        return;
    }
    const double first = (low - start) / step;
    const double last = (high - start) / step;
    from = std::max(from, std::min(first, last));
    to = std::min(to, std::max(first, last));
}

/// Where `start` + `step` x lies within `radius` of the origin: false if nowhere.
bool within_radius(double& from, double& to, QPointF step, QPointF start, double radius)
{
    const double a = QPointF::dotProduct(step, step);
    const double b = 2 * QPointF::dotProduct(step, start);
    const double c = QPointF::dotProduct(start, start) - radius * radius;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return false;
    const double root = std::sqrt(discriminant);
    from = (-b - root) / (2 * a);
    to = (-b + root) / (2 * a);
    return true;
}

} // namespace

bool can_filter_with(FilterPath path)
{
    if (path != FilterPath::vector)
        return true;
#ifdef QUELMARIN_HAS_VECTOR_FILTER
    return __builtin_cpu_supports("ssse3");
#else
    return false;
#endif
}

FilterPath filter_path()
{
    static const FilterPath from_environment = path_from_environment();
    const FilterPath path = forced_path.value_or(from_environment);
    return can_filter_with(path) ? path : FilterPath::scalar;
}

void force_filter_path(std::optional<FilterPath> path)
{
    forced_path = path;
}

bool draw_filtered(QImage& target, const QImage& pixels, const QTransform& transform, const QRect& clip,
                   const std::optional<Ring>& ring)
{
    const bool target_known =
        target.format() == QImage::Format_RGB32 || target.format() == QImage::Format_ARGB32_Premultiplied;
    const qsizetype stride = pixels.bytesPerLine() / 4;
    // Opaque pixels are premultiplied ones too, whose alpha is always full.
    const bool pixels_known =
        pixels.format() == QImage::Format_ARGB32_Premultiplied || pixels.format() == QImage::Format_RGB32;
    const FilterPath path = filter_path();
    if (path == FilterPath::qt || !target_known || !pixels_known || pixels.isNull() ||
        pixels.width() > largest_side || pixels.height() > largest_side || stride > largest_side ||
        transform.type() == QTransform::TxProject)
        return false;
    bool invertible = false;
    const QTransform back = transform.inverted(&invertible);
    // Checked as it will be used, rounded: a step just short of the largest rounds up to it.
    const auto fits = [](double step) { return std::abs(std::round(step * fixed_one)) < largest_step; };
    if (!invertible || !fits(back.m11()) || !fits(back.m12()))
        return false;

    const QPointF offset = pixels.offset();
    QRectF reach(offset, pixels.size());
    if (ring)
        reach &= QRectF(-ring->outer, -ring->outer, 2 * ring->outer, 2 * ring->outer);
    // Cut before rounding, as a picture grown far past the target reaches further than an integer.
    const QRectF reached = transform.mapRect(reach).adjusted(-1, -1, 1, 1) & QRectF(clip & target.rect());
    const QRect area = reached.isEmpty() ? QRect() : reached.toAlignedRect() & clip & target.rect();
    if (area.isEmpty())
        return true;

    // A sample further ahead than the largest picture is off the picture from anywhere on it, so it
    // is cut to that: a row sheared far along would add past what 64 bits hold.
    const auto ahead = [](double step) {
        constexpr double farthest = double{largest_side + 4} * fixed_one;
        return std::llround(std::clamp(step * fixed_one * rows_ahead, -farthest, farthest));
    };
    const Source source{reinterpret_cast<const std::uint32_t*>(pixels.constBits()),
                        stride,
                        pixels.width(),
                        pixels.height(),
                        ahead(back.m21()),
                        ahead(back.m22())};
    // A target column's centre x maps to start + step x in the picture.
    const QPointF step(back.m11(), back.m12());
    const int step_x = static_cast<int>(std::lround(step.x() * fixed_one));
    const int step_y = static_cast<int>(std::lround(step.y() * fixed_one));
    uchar* const bits = target.bits();
    const auto draw_between = [&](std::uint32_t* row, QPointF start, double from, double to) {
        const int first = std::max(area.left(), static_cast<int>(std::ceil(from - 0.5)));
        const int last = std::min(area.right(), static_cast<int>(std::floor(to - 0.5)));
        if (first > last)
            return;
        const QPointF at = start + step * (first + 0.5) - offset - QPointF(0.5, 0.5);
        draw_run(row + first, last - first + 1, static_cast<int>(std::lround(at.x() * fixed_one)),
                 static_cast<int>(std::lround(at.y() * fixed_one)), step_x, step_y, source, path);
    };

    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QPointF start = back.map(QPointF(0, y + 0.5));
        // Centres a pixel past the picture's edges too: draw_pixel decides those exactly.
        double from = area.left();
        double to = area.right() + 1.0;
        narrow(from, to, step.x(), start.x(), offset.x() - 1, offset.x() + pixels.width() + 1);
        narrow(from, to, step.y(), start.y(), offset.y() - 1, offset.y() + pixels.height() + 1);
        double outer_from = 0;
        double outer_to = 0;
        if (ring) {
            if (!within_radius(outer_from, outer_to, step, start, ring->outer))
                continue;
            from = std::max(from, outer_from);
            to = std::min(to, outer_to);
        }
        if (from > to)
            continue;
        auto* row = reinterpret_cast<std::uint32_t*>(bits + y * target.bytesPerLine());
        double hole_from = 0;
        double hole_to = 0;
        if (ring && ring->inner > 0 && within_radius(hole_from, hole_to, step, start, ring->inner)) {
            draw_between(row, start, from, std::min(to, hole_from));
            draw_between(row, start, std::max(from, hole_to), to);
        } else {
            draw_between(row, start, from, to);
        }
    }
    return true;
}

} // namespace quelmarin::stage
