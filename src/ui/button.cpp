/*
 * Builds a button from its design and repaints it as its state changes. The design's looks become
 * the clip's frames, one each. Frame changes, pointer events and the two setters all lead to
 * restyle(), which settles on one look, one touch and one icon and has body_art() paint them.
 * Scripts on the last frame keep a pulse going or end a flash.
 */
#include "ui/button.h"

#include "ui/effects.h"
#include "ui/paint.h"

namespace quelmarin::ui {
namespace {

constexpr int pulse_length = 30;
constexpr int flash_length = 6;
constexpr double shadow_blur = 3;

enum class Touch { none, hovered, pressed };

struct Layout {
    QRectF icon;
    QRectF caption;
};

QRectF box_of(const ButtonDesign& design)
{
    return stage::centred(design.size.width(), design.size.height());
}

stage::TextStyle caption_style_of(const ButtonDesign& design)
{
    return {.size = design.text_size, .face = stage::Face::bold, .spacing = design.text_size * 0.05};
}

// Lays out icon and caption about the button's centre. Without a caption the icon takes 56% of the
// shorter side, but at least 20: 26.88 on a 48 by 48 button, 20 on a 28 by 28 one.
Layout layout_of(const ButtonDesign& design)
{
    const QRectF inside = box_of(design).adjusted(8, 2, -8, -2);
    if (design.caption.isEmpty()) {
        const double side = std::max(20.0, 0.56 * std::min(design.size.width(), design.size.height()));
        return {stage::centred(side, side), inside};
    }
    if (!design.icon)
        return {{}, inside};

    constexpr double side = 22;
    constexpr double gap = 8;
    // The default 112 by 54 is wider than 1.6 * 54 = 86.4, so its icon goes beside the caption.
    // When stacked, the caption's box starts right under the icon and has room for one gap above
    // the letters and one below.
    if (design.size.width() < 1.6 * design.size.height()) {
        const double top = -(side + gap + design.text_size * 0.75) / 2;
        return {{-side / 2, top, side, side},
                {inside.left() - 3, top + side, inside.width() + 6, 2 * gap + design.text_size * 0.75}};
    }
    // A long caption gives way to the icon: a width of 112 leaves it at most 96 - 22 - 8 = 66.
    const double text = std::min(stage::text_width(design.caption, caption_style_of(design)) + 2,
                                 inside.width() - side - gap);
    const double left = -(side + gap + text) / 2;
    return {{left, -side / 2, side, side}, {left + side + gap, inside.top(), text, inside.height()}};
}

void draw_body(QPainter& painter, const QRectF& box, double radius, const QColor& colour, bool lit,
               Touch touch)
{
    QColor top = lit ? QColor(0xffe6a0) : lightened(colour, 0.04);
    QColor bottom = lit ? QColor(0xc8942f) : darkened(colour, 0.42);
    if (touch == Touch::hovered) {
        top = lightened(top, lit ? 0.3 : 0.08);
        bottom = lightened(bottom, lit ? 0.16 : 0.06);
    }
    // Pressed, the body loses its shadow and is darkest at the top. That top is mixed from the
    // bottom, which must have its final colour by now.
    if (touch == Touch::pressed)
        top = darkened(bottom, 0.16);
    else
        draw_shadow(painter, box, radius, shadow_blur);

    fill_box(painter, box, radius, vertical_brush(top, bottom));
    if (lit)
        outline_box(painter, box, radius, vertical_brush(palette::pale_gold, palette::gold));
    else if (touch == Touch::none)
        outline_box(painter, box, radius, vertical_brush(lightened(colour, 0.22), lightened(colour, 0.07)));
    else
        outline_box(painter, box, radius, faded(palette::gold, 0.85), 1.25);
}

QColor ink_of(const ButtonDesign& design, bool lit)
{
    return lit ? palette::on_gold : ink_on(design.colour);
}

// The ink is not part of the key because it follows from `lit` and the colour, which are. Anything
// new that changes the picture must go into the key, or restyle() will not notice it.
stage::Art body_art(const ButtonDesign& design, Icon icon, bool lit, Touch touch)
{
    const QRectF box = box_of(design);
    const QRectF icon_box = icon ? layout_of(design).icon : QRectF();
    return {
        grown(box, shadow_reach(shadow_blur)),
        [=, radius = design.radius, colour = design.colour, ink = ink_of(design, lit)](QPainter& painter) {
            draw_body(painter, box, radius, colour, lit, touch);
            draw_icon(painter, icon, icon_box, ink);
        },
        art_key("button", box.width(), box.height(), design.radius, design.colour.rgba(), int{lit},
                static_cast<int>(touch), QString(icon.name), icon_box.x(), icon_box.y())};
}

// A length of 6 makes 8 frames: 1 is idle, 2 to 7 are seen lit, and 8 jumps away.
ButtonFrames lit_after_first(Look idle, int length, ButtonFrames::Play play)
{
    // One frame more than is seen: the last only sends the clip on.
    ButtonFrames made{std::vector(length + 2, Look::lit), play};
    made.looks.front() = idle;
    return made;
}

} // namespace

ButtonFrames frames::pulsing(Look idle)
{
    return lit_after_first(idle, pulse_length, ButtonFrames::Play::pulse);
}

ButtonFrames frames::flashing(Look idle)
{
    return lit_after_first(idle, flash_length, ButtonFrames::Play::flash);
}

ButtonDesign icon_button(Icon icon, ButtonFrames frames)
{
    return {.icon = icon, .size = icon_button_size, .frames = std::move(frames)};
}

ButtonDesign check_box()
{
    return {.size = {28, 28}, .frames = frames::off_on(), .second_icon = icon::check, .radius = 7};
}

// The base counts the looks before the design is moved from; the other members read `design_`, so
// it must stay declared ahead of them. The caption is a child of the body and moves with it.
Button::Button(ButtonDesign design)
    : Clip(static_cast<int>(design.frames.looks.size())), design_(std::move(design)),
      glow_(decorate(glow_art(box_of(design_), design_.radius))), body_(decorate({})),
      caption_(body_.add<stage::TextField>(design_.caption_name, {}, layout_of(design_).caption,
                                           caption_style_of(design_), design_.caption))
{
    set_hit_area(box_of(design_).united(stage::centred(touch_size, touch_size)));
    set_pose([this](int) { restyle(); });
    if (design_.frames.play == ButtonFrames::Play::pulse)
        set_script(frame_count(), [this] { goto_and_play(2); });
    if (design_.frames.play == ButtonFrames::Play::flash)
        set_script(frame_count(), [this] { goto_and_stop(1); });
}

void Button::set_dimmed(bool dimmed)
{
    dimmed_ = dimmed;
    restyle();
}

void Button::set_lit(bool lit)
{
    lit_ = lit;
    restyle();
}

void Button::react(stage::PointerEvent& event)
{
    using enum stage::PointerEvent::Kind;
    if (event.kind == over || event.kind == out)
        hovered_ = event.kind == over;
    // Leaving also ends the press, so coming back with the pointer still down shows hover only.
    if (event.kind == press || event.kind == release || event.kind == out)
        pressed_ = event.kind == press;
    restyle();
}

void Button::restyle()
{
    // Dimmed beats lit, and lit beats the frame. Frames count from 1, looks from 0.
    const Look of_frame = lit_ ? Look::lit : design_.frames.looks[frame() - 1];
    const Look look = dimmed_ ? Look::dimmed : of_frame;
    const bool lit = look == Look::lit;
    const Touch felt = pressed_ ? Touch::pressed : hovered_ ? Touch::hovered : Touch::none;
    // The flags are kept up while dimmed, so a touch shows as soon as the dimming ends.
    const Touch touch = look == Look::dimmed ? Touch::none : felt;
    const Icon icon = frame() == 2 && design_.second_icon ? design_.second_icon : design_.icon;

    if (stage::Art art = body_art(design_, icon, lit, touch); art.key != body_.art().key) {
        body_.set_art(std::move(art));
        caption_.set_colour(ink_of(design_, lit));
    }
    body_.set_y(touch == Touch::pressed ? 1 : 0);
    body_.set_opacity(look == Look::dimmed ? dimmed_opacity : 1);

    // A plain button that set_lit() turns gold gets no glow. Frame 2 is step 0 of the pulse.
    glow_.set_visible(lit && frame() > 1 && design_.frames.play != ButtonFrames::Play::plain);
    glow_.set_opacity(pulse(frame() - 2, pulse_length));
}

} // namespace quelmarin::ui
