/*
 * Draws the tiles of the boards and switches them between their looks. A `Cell` builds its empty,
 * staked and result faces once as children and then makes one of them visible, while a `Key` has
 * two frames and gets new art whenever its pose is set.
 */
#include "games/coupon_wheels/digits/cell.h"

#include "net/numbers.h"
#include "ui/paint.h"

namespace quelmarin::games::coupon_wheels::digits {

namespace {

namespace palette = ui::palette;

constexpr double radius = 4;
constexpr QColor key_colour{0x2b, 0x33, 0x40};

QRectF box_of(QSizeF size)
{
    return stage::centred(size.width(), size.height());
}

stage::Art plate_art(QSizeF size, const QColor& colour, bool framed = false)
{
    const QRectF box = ui::grown(box_of(size), -0.75);
    return {box_of(size),
            [=](QPainter& painter) {
                ui::draw_tile(painter, box, colour, radius);
                if (framed)
                    ui::outline_box(painter, box, radius, Qt::white, 2);
            },
            ui::art_key("digit plate", size.width(), size.height(), colour.rgba(), int{framed})};
}

stage::Art arrow_key_art(QSizeF size, int degrees, bool lit)
{
    stage::Art art = plate_art(size, lit ? palette::gold : key_colour);
    // The plate's colour already tells lit from unlit in the key, so the angle is all that has to
    // be added.
    art.key += ui::art_key("arrow", degrees);
    art.draw = [plate = art.draw, degrees, lit](QPainter& painter) {
        plate(painter);
        // The plate is centred on the origin, so the arrow turns in place: 90 degrees takes its
        // tip from (0, -5) to (5, 0), pointing right.
        painter.rotate(degrees);
        painter.setBrush(lit ? palette::on_gold : palette::gold);
        painter.drawPolygon(QPolygonF{{0, -5}, {6, 4}, {-6, 4}});
    };
    return art;
}

} // namespace

Cell::Cell(QSizeF size, const QColor& colour) : Clip(drawn_frame)
{
    const QRectF box = ui::grown(box_of(size), -2);
    const double label_size = size.width() * 0.42;
    // This plate is the cell's own art and not a child, so `show_only` leaves it in place behind
    // whichever face is visible.
    set_art(plate_art(size, colour));
    no_txt_ = &ui::add_text(*this, "no_txt", box, ui::value_style(label_size));

    frm2_ = &add("frm2", {}, plate_art(size, palette::gold));
    // In a box 30 high the number gets the upper 13.2 and the stake the lower 16.8.
    const double split = box.height() * 0.44;
    staked_no_txt_ = &ui::add_text(*frm2_, "no_txt", {box.topLeft(), QSizeF(box.width(), split)},
                                   ui::value_style(size.height() * 0.32, ui::darkened(palette::red, 0.35)));
    value_txt_ = &ui::add_text(*frm2_, "value_txt", box.adjusted(0, split, 0, 0),
                               ui::value_style(size.height() * 0.42, palette::on_gold));

    frm3_ = &add("frm3", {}, plate_art(size, QColor(0x16a85a), true));
    result_no_txt_ = &ui::add_text(*frm3_, "no_txt", box, ui::value_style(label_size, QColor(Qt::white)));
    show_only(*no_txt_);
}

void Cell::show_stake(const QString& label, double stake)
{
    // Both faces get the label, because the same cell stands for another number once the page
    // turns.
    no_txt_->set_text(label);
    staked_no_txt_->set_text(label);
    value_txt_->set_text(net::plain(stake));
    show_only(stake > 0 ? *frm2_ : *no_txt_);
}

void Cell::show_result(const QString& label)
{
    result_no_txt_->set_text(label);
    show_only(*frm3_);
}

void Cell::show_only(const stage::Node& state)
{
    // Looks at direct children alone, so `state` has to be one of them: a text inside `frm2_`
    // would leave the cell blank. A child added to the cell later is hidden here too, unless it is
    // the state asked for.
    for (const auto& child : children())
        child->set_visible(child.get() == &state);
}

Key::Key(QSizeF size, const QString& label) : Clip(2)
{
    auto& no_txt = ui::add_text(*this, "no_txt", ui::grown(box_of(size), -2), ui::value_style(11.5), label);
    // The whole look follows from the frame, so `set_lit` has just to change the frame. The text
    // field is a child of the key, which lets the pose hold a reference to it.
    set_pose([this, size, &no_txt](int frame) {
        set_art(plate_art(size, frame == 2 ? palette::gold : key_colour, frame == 2));
        no_txt.set_colour(frame == 2 ? palette::on_gold : palette::gold);
    });
}

Key::Key(QSizeF size, int arrow_degrees) : Clip(2)
{
    // Unlike a labelled key, a lit arrow gets no white outline; its colours alone change.
    set_pose([=, this](int frame) { set_art(arrow_key_art(size, arrow_degrees, frame == 2)); });
}

} // namespace quelmarin::games::coupon_wheels::digits
