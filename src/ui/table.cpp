#include "ui/table.h"

#include "ui/paint.h"

namespace quelmarin::ui {
namespace {

constexpr double margin = 16;
constexpr double text_margin = 24;
constexpr double gap = 10;
constexpr double rule_width = 2;
constexpr double top_middle = (top_bar_height - rule_width) / 2;
constexpr double note_width = 290;

void draw_lattice(QPainter& painter, const QRectF& box)
{
    constexpr double pitch = 44;
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    // Hairlines are drawn many times faster than lines with a width.
    painter.setPen(QPen(faded(Qt::white, 0.035), 0));
    for (double x = box.left() - box.height(); x < box.right(); x += pitch) {
        painter.drawLine(QLineF(x, box.top(), x + box.height(), box.bottom()));
        painter.drawLine(QLineF(x, box.bottom(), x + box.height(), box.top()));
    }
    painter.restore();
}

stage::Art bar_art(const QRectF& box, double rule_top)
{
    return {.bounds = box,
            .draw =
                [=](QPainter& painter) {
                    // Past the bounds, so that the outermost pixels are covered in full.
                    painter.fillRect(grown(box, 1), vertical_brush(palette::slate, palette::night));
                    QLinearGradient gold(box.topLeft(), box.topRight());
                    gold.setStops({{0, QColor(0xc79c45)}, {0.5, QColor(0xf7df9b)}, {1, QColor(0xc79c45)}});
                    painter.fillRect(QRectF(box.left() - 1, rule_top, box.width() + 2, rule_width), gold);
                },
            .opaque = true};
}

/// Takes `width` off the free room that ends at `right`.
QRectF take_from_right(double& right, double middle, QSizeF size)
{
    const QRectF box({right - size.width(), middle - size.height() / 2}, size);
    right = box.left() - gap;
    return box;
}

} // namespace

void draw_table(QPainter& painter, const QRectF& box, const QColor& colour)
{
    QRadialGradient light({0.5, 0.47}, 0.74);
    light.setCoordinateMode(QGradient::ObjectMode);
    light.setStops({{0, colour}, {0.5, darkened(colour, 0.22)}, {1, darkened(colour, 0.66)}});
    painter.fillRect(box, light);
    draw_lattice(painter, box);
}

stage::Art table_art(const QColor& colour, const QRectF& box)
{
    return {.bounds = box,
            .draw = [=](QPainter& painter) { draw_table(painter, grown(box, 1), colour); },
            .opaque = true};
}

stage::TextField& add_readout(stage::Node& parent, const QString& name, const QRectF& box,
                              const QString& caption, const QColor& ink)
{
    const QRectF inside = box.adjusted(13, 4, -13, -3);
    const QRectF caption_box(inside.topLeft(), QSizeF(inside.width(), 16));
    parent.decorate({box, [=](QPainter& painter) {
                         draw_well(painter, box, 10);
                         stage::draw_text(painter, caption_box, caption, caption_style(11, align_left));
                     }});
    const QRectF value_box = inside.adjusted(0, 14, 0, 0);
    return add_text(parent, name, value_box,
                    value_style(std::clamp(value_box.height() * 0.76, 14.0, 30.0), ink, align_right));
}

TopBar::TopBar(const QString& title)
    : Node(bar_art({0, 0, stage::width, top_bar_height}, top_bar_height - rule_width)), title_(title),
      title_node_(decorate({})), left_(text_margin), right_(stage::width - margin)
{
    fit_title();
}

Button& TopBar::add_home(const QString& name, ButtonFrames frames)
{
    left_ = margin + icon_button_size.width() + 18;
    fit_title();
    return add<Button>(name, {margin + icon_button_size.width() / 2, top_middle},
                       icon_button(icon::home, std::move(frames)));
}

stage::TextField& TopBar::add_readout(const QString& name, const QString& caption, double width,
                                      const QColor& ink)
{
    return ui::add_readout(*this, name, reserve(width), caption, ink);
}

Button& TopBar::add_button(const QString& name, ButtonDesign design)
{
    design.size.setHeight(icon_button_size.height());
    const QPointF centre = reserve(design.size.width()).center();
    return add<Button>(name, centre, std::move(design));
}

QRectF TopBar::reserve(double width)
{
    const QRectF box = take_from_right(right_, top_middle, {width, 49});
    fit_title();
    return box;
}

void TopBar::fit_title()
{
    const stage::TextStyle style = title_style(29, align_left);
    const double width = std::clamp(right_ - left_, 0.0, stage::text_width(title_, style) + 4);
    title_node_.set_art(label_art({left_, top_middle - 24, width, 48}, title_, style));
}

BottomBar::BottomBar(double height, bool with_note)
    : Node(bar_art({0, stage::height - height, stage::width, height}, stage::height - height)),
      middle_(stage::height - (height - rule_width) / 2), with_note_(with_note),
      left_(with_note ? text_margin + note_width : margin), right_(stage::width - margin)
{
    if (with_note)
        decorate(label_art({text_margin, middle_ + 9, note_width, 20}, amusement_note,
                           caption_style(11.5, align_left)));
}

stage::TextField& BottomBar::add_message(const QString& name, double width)
{
    left_ = std::max(left_, text_margin + width);
    const double top = with_note_ ? middle_ - 30 : middle_ - 18;
    return add_text(*this, name, {text_margin, top, width, 36}, message_style(22, align_left));
}

Button& BottomBar::add_button(const QString& name, ButtonDesign design)
{
    const QPointF centre = reserve(design.size.width()).center();
    return add<Button>(name, centre, std::move(design));
}

QRectF BottomBar::reserve(double width)
{
    return take_from_right(right_, middle_, {width, 54});
}

} // namespace quelmarin::ui
