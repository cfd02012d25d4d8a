/*
 * Paints casino chips and builds three kinds of node from them: a stake that shows an amount, a
 * chip to choose, and a rack of such chips. Colours come from one ascending table, in which an
 * amount takes the entry of the largest value it reaches. The nodes keep their state in their
 * frame: a stake's frame picks its denomination, a chip button's tells whether it is selected. A
 * rack sets those frames and attaches handlers, but does not select a chip by itself when one is
 * chosen.
 */
#include "ui/chips.h"

#include "ui/button.h"
#include "ui/paint.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <numeric>

namespace quelmarin::ui {
namespace {

struct Denomination {
    int value;
    QRgb colour;
};

constexpr std::array<Denomination, 11> denominations{{{1, 0x9a6a44},
                                                      {2, 0x8a93a3},
                                                      {5, 0xcc2936},
                                                      {10, 0x2166cf},
                                                      {25, 0xdb4f9b},
                                                      {50, 0x1a9555},
                                                      {100, 0x262a32},
                                                      {500, 0x7b3fc0},
                                                      {1000, 0xe08a1a},
                                                      {3000, 0x139aa5},
                                                      {5000, 0x7d1535}}};

// As shares of the radius.

constexpr double blur = 0.14;
constexpr double selected_growth = 1.1;
constexpr double selected_ring = 1.3;

/// The index of the last of the ascending `values` that `amount` reaches; 0 if it reaches none.
std::size_t reached(const std::vector<int>& values, double amount)
{
    // Since the values ascend, those within the amount come first, and their count gives the
    // index: 60 reaches 1, 2, 5, 10, 25 and 50, so the index is 5. An amount of 0.5 reaches none
    // and gets 0.
    const auto count = std::ranges::count_if(values, [amount](int value) { return value <= amount; });
    return count > 0 ? static_cast<std::size_t>(count - 1) : 0;
}

/// A chip on a board gives more of itself to the amount, which can be long.
bool is_small(double radius)
{
    return radius < 24;
}

// A radius of 20 gives 13.6, one of 29 gives 17.69. The label's box and the dashes of the edge are
// measured from this too, so they follow a change here.
double inlay_radius(double radius)
{
    return radius * (is_small(radius) ? 0.68 : 0.61);
}

QRectF label_box(double radius)
{
    return stage::centred(2 * inlay_radius(radius) * 0.9, radius);
}

stage::TextStyle label_style(double radius)
{
    stage::TextStyle style = value_style(radius * (is_small(radius) ? 0.7 : 0.6), palette::black);
    style.spacing = -0.06 * style.size;
    return style;
}

void draw_edge(QPainter& painter, double radius)
{
    constexpr int insert_count = 8;
    constexpr int insert_degrees = 17;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::ivory, radius * 0.2, Qt::SolidLine, Qt::FlatCap));
    // Qt counts arcs in sixteenths of a degree. Half of 17 degrees is 17 * 8 units, so each insert
    // is centred on a multiple of 45 degrees. The flat caps keep the ends at those angles.
    for (int i = 0; i < insert_count; ++i)
        painter.drawArc(disc(radius * 0.89), (i * 360 / insert_count) * 16 - insert_degrees * 8,
                        insert_degrees * 16);

    constexpr int dash_count = 16;
    painter.setPen(QPen(faded(palette::ivory, 0.8), radius * 0.035, Qt::SolidLine, Qt::FlatCap));
    // Each dash has 22.5 degrees, or 360 units, to itself: 80 empty, 200 drawn, 80 empty. They run
    // midway between the inlay and 0.8 of the radius.
    for (int i = 0; i < dash_count; ++i)
        painter.drawArc(disc(std::midpoint(inlay_radius(radius), radius * 0.8)),
                        i * 360 * 16 / dash_count + 80, 200);
}

// The colour follows from the value, so the key needs only the value. The label is in the key to
// keep a blank chip apart from a numbered one.
stage::Art any_chip_art(int value, double radius, const QString& label)
{
    return {grown(disc(radius), shadow_reach(radius * blur)),
            [=](QPainter& painter) { draw_chip(painter, radius, chip_colour(value), label); },
            art_key("chip", value, radius, label)};
}

stage::Art selected_chip_art(int value, double radius, const QString& label)
{
    // With a radius of 29 the dark disc reaches 37.7 and the chip grows to 31.9, which leaves a
    // dark band between chip and gold ring. The ring is drawn last, over the chip's shadow.
    const double ring = radius * selected_ring;
    constexpr double glow = 7;
    return {grown(disc(ring), glow),
            [=](QPainter& painter) {
                draw_glow(painter, disc(ring), ring, glow, faded(palette::gold, 0.5));
                fill_disc(painter, ring, palette::night);
                draw_chip(painter, radius * selected_growth, chip_colour(value), label);
                draw_ring(painter, ring - 1, gold_ink(), radius * 0.1);
            },
            art_key("selected chip", value, radius, label)};
}

} // namespace

const std::vector<int>& chip_denominations()
{
    // Built once, in the table's order, so an index into these values is also an index into
    // `denominations`. chip_colour() relies on that.
    static const std::vector<int> values = [] {
        std::vector<int> all;
        for (const Denomination& denomination : denominations)
            all.push_back(denomination.value);
        return all;
    }();
    return values;
}

QColor chip_colour(double amount)
{
    return denominations[reached(chip_denominations(), amount)].colour;
}

void draw_chip(QPainter& painter, double radius, const QColor& colour, const QString& label)
{
    // The order matters. The darker disc shows below the face as the chip's thickness, the radial
    // light lies over face and inserts alike, and the inlay comes after it to stay evenly bright
    // for the label. draw_edge() changes pen and brush, hence the save and restore.
    painter.save();
    draw_shadow(painter, disc(radius), radius, radius * blur);
    fill_disc(painter, radius, darkened(colour, 0.5), {0, radius * 0.06});
    fill_disc(painter, radius, colour);
    draw_edge(painter, radius);
    fill_disc(
        painter, radius,
        radial_brush({-0.35 * radius, -0.5 * radius}, 1.65 * radius,
                     {{0, faded(Qt::white, 0.3)}, {0.5, faded(Qt::white, 0)}, {1, faded(Qt::black, 0.26)}}));
    draw_ring(painter, radius - 0.4, vertical_brush(faded(Qt::white, 0.35), faded(Qt::black, 0.25)), 0.8);
    fill_disc(painter, inlay_radius(radius) + radius * 0.025, darkened(colour, 0.35));
    fill_disc(painter, inlay_radius(radius),
              vertical_brush(lightened(palette::ivory, 0.6), darkened(palette::ivory, 0.07)));
    stage::draw_text(painter, label_box(radius), label, label_style(radius));
    painter.restore();
}

stage::Art chip_art(int value, double radius)
{
    return any_chip_art(value, radius, QString::number(value));
}

stage::Art blank_chip_art(int value, double radius)
{
    return any_chip_art(value, radius, {});
}

// The base takes the number of frames before the list is moved. The art is blank because the
// amount stands in the text field, so amounts within one denomination share a picture.
StakeChip::StakeChip(double radius, const QString& text_name, std::vector<int> denominations)
    : Clip(static_cast<int>(denominations.size())), denominations_(std::move(denominations)),
      text_(add<stage::TextField>(text_name, {}, label_box(radius), label_style(radius)))
{
    set_pointer_transparent(true);
    set_pose([this, radius](int frame) { set_art(blank_chip_art(denominations_[frame - 1], radius)); });
}

void StakeChip::set_amount(double amount)
{
    // The 'f' format avoids exponents, and the shortest precision drops needless zeros: 2.5 gives
    // "2.5" and 1000000 gives "1000000".
    text_.set_text(QString::number(amount, 'f', QLocale::FloatingPointShortest));
    goto_and_stop(static_cast<int>(reached(denominations_, amount)) + 1);
}

ChipButton::ChipButton(int value, double radius, const QString& label_name)
    : Clip(2), value_(value), radius_(radius), labelled_(!label_name.isEmpty()), body_(decorate({}))
{
    if (labelled_)
        body_.add<stage::TextField>(label_name, {}, label_box(radius), label_style(radius),
                                    QString::number(value));
    // The area belongs to the button, not to its body, so it stays put when the chip rises. A
    // radius of 29 is hit within 32, and a small chip within 22.
    set_hit_area(disc(std::max(radius + 3, touch_size / 2)));
    set_pose([this](int) { restyle(); });
}

void ChipButton::react(stage::PointerEvent& event)
{
    using enum stage::PointerEvent::Kind;
    if (event.kind != over && event.kind != out)
        return;
    // A chip without handlers does not rise. This is looked up as the pointer enters, so arming a
    // chip already under the pointer shows at the next entry.
    hovered_ = event.kind == over && (on_click || on_press || on_release);
    restyle();
}

void ChipButton::restyle()
{
    const bool selected = frame() == 2;
    const QString label = labelled_ ? QString() : QString::number(value_);
    body_.set_art(selected ? selected_chip_art(value_, radius_, label)
                           : any_chip_art(value_, radius_, label));
    body_.set_y(selected ? -5 : hovered_ ? -3 : 0);
}

ChipRack::ChipRack(const RackDesign& design)
{
    const int count = static_cast<int>(design.values.size());
    // An empty rack still gets one column, so the divisions below never divide by zero.
    const int columns = design.columns > 0 ? design.columns : std::max(count, 1);
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int value = design.values[i];
        const int row = i / columns;
        // A short last row is centred by its own count. With 7 chips in 3 columns, the last is
        // alone in row 2: x is 0 and y is (2 - 1) * 72 = 72 at the default pitch.
        const int in_row = std::min(columns, count - row * columns);
        const QPointF position{(i % columns - (in_row - 1) / 2.0) * design.pitch.width(),
                               (row - (rows - 1) / 2.0) * design.pitch.height()};
        chips_.push_back(&add<ChipButton>(design.prefix + QString::number(design.named_by_index ? i : value),
                                          position, value, design.radius, design.label_name));
    }
}

void ChipRack::select(int value)
{
    // Chips that share the value are all selected.
    for (ChipButton* chip : chips_)
        chip->goto_and_stop(chip->value() == value ? 2 : 1);
}

void ChipRack::arm(Trigger trigger, const std::function<void(int)>& on_choice)
{
    // Clears the other triggers first, so that arming again with another one does not leave two
    // that report.
    disarm();
    for (ChipButton* chip : chips_) {
        stage::PointerHandler& handler = trigger == Trigger::click   ? chip->on_click
                                         : trigger == Trigger::press ? chip->on_press
                                                                     : chip->on_release;
        handler = [on_choice, value = chip->value()] { on_choice(value); };
    }
}

void ChipRack::disarm()
{
    for (ChipButton* chip : chips_)
        chip->on_click = chip->on_press = chip->on_release = nullptr;
}

void ChipRack::set_dimmed(bool dimmed)
{
    // The handlers stay attached; disarm() is what stops choices.
    set_opacity(dimmed ? dimmed_opacity : 1);
}

} // namespace quelmarin::ui
