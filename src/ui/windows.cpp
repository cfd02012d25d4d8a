#include "ui/windows.h"

#include "stage/stage.h"
#include "ui/paint.h"

namespace quelmarin::ui {
namespace {

constexpr double title_height = 72;
constexpr double padding = 28;
constexpr double window_radius = 18;

stage::Art window_art(const QRectF& box, const QString& title)
{
    stage::Art art = panel_art(box, window_radius);
    art.draw = [=, draw_frame = art.draw](QPainter& painter) {
        draw_frame(painter);
        stage::draw_text(painter, {box.left() + 76, box.top() + 2, box.width() - 152, title_height}, title,
                         title_style(30));
        draw_gold_rule(painter, {box.left() + 2, box.top() + title_height, box.width() - 4, 1});
    };
    return art;
}

stage::Art input_frame_art(const QRectF& box, Icon icon, bool focused)
{
    constexpr double glow = 6;
    return {grown(box, glow), [=](QPainter& painter) {
                if (focused)
                    draw_glow(painter, box, corner_radius, glow, faded(palette::gold, 0.6));
                draw_well(painter, box);
                if (focused)
                    outline_box(painter, box, corner_radius, palette::gold, 2);
                draw_icon(painter, icon, {box.left() + 15, box.center().y() - 11, 22, 22},
                          focused ? palette::gold : palette::caption);
            }};
}

/// The frame is a node behind the field, so that typing repaints only the text.
class FramedInput final : public stage::InputField {
public:
    FramedInput(stage::Node& frame, const QRectF& box, Icon icon, double text_size)
        : InputField(box.adjusted(icon ? 50 : 16, 0, -16, 0), message_style(text_size, align_left)),
          frame_(&frame), frame_box_(box), icon_(icon)
    {
        set_hit_area(box);
    }

private:
    void focus_changed() override
    {
        if (stage::Node* frame = frame_.get())
            frame->set_art(input_frame_art(frame_box_, icon_, focused()));
    }

    stage::NodeRef frame_;
    QRectF frame_box_;
    Icon icon_;
};

} // namespace

stage::Art scrim_art(double opacity)
{
    return {stage::area, [opacity](QPainter& painter) {
                painter.fillRect(grown(stage::area, 1), faded(palette::well, opacity));
            }};
}

Window::Window(const QString& title, QSizeF size, int frame_count)
    : Clip(frame_count), box_(stage::centred(size.width(), size.height()).translated(stage::area.center())),
      tabs_end_(box_.left() + padding)
{
    hide();
    set_art(scrim_art());
    decorate(window_art(box_, title));
}

QRectF Window::content_box() const
{
    return box_.adjusted(padding, title_height + 18, -padding, -22);
}

Button& Window::add_close(const QString& name, ButtonFrames frames)
{
    return add<Button>(name, box_.topRight() + QPointF(-38, title_height / 2 + 1),
                       icon_button(icon::close, std::move(frames)));
}

Button& Window::add_tab(const QString& name, const QString& caption, double width)
{
    const QPointF centre{tabs_end_ + width / 2, box_.top() + title_height / 2 + 1};
    tabs_end_ += width + 10;
    return add<Button>(
        name, centre,
        ButtonDesign{.caption = caption, .size = {width, 46}, .frames = frames::off_on(), .text_size = 16});
}

Notice notice::game_unavailable()
{
    return {icon::warning, "Game Unavailable", "This game cannot be played right now."};
}

Notice notice::network_error()
{
    return {icon::network, "Network Error", "The game's server could not be reached."};
}

Notice notice::insufficient_balance()
{
    return {icon::coins, "Insufficient Balance", "You do not have enough points for this bet.",
            "TAP TO CONTINUE"};
}

stage::Art notice_art(const Notice& notice)
{
    stage::Art art = panel_art(stage::centred(560, 330), window_radius);
    art.draw = [notice, draw_card = art.draw](QPainter& painter) {
        draw_card(painter);
        const auto row = [](double y) { return stage::centred(500, 52).translated(0, y); };
        const QRectF badge = disc(42).translated(0, -90);
        draw_glow(painter, badge, 42, 20, faded(palette::gold, 0.25));
        fill_box(painter, badge, 42, palette::well);
        draw_gold_frame(painter, badge, 42);
        draw_icon(painter, notice.icon, grown(badge, -19), gold_ink());
        stage::draw_text(painter, row(-4), notice.heading, title_style(38));
        stage::draw_text(painter, row(46), notice.line, message_style(19));
        draw_gold_rule(painter, {-220, 90, 440, 1});
        stage::TextStyle action = caption_style(14);
        action.ink = palette::gold;
        stage::draw_text(painter, row(126), notice.action, action);
    };
    return art;
}

Overlay::Overlay(const Notice& notice)
{
    hide();
    set_art(scrim_art());
    decorate(notice_art(notice), stage::area.center());
}

stage::InputField& add_input(stage::Node& parent, const QString& name, const QRectF& box, Icon icon,
                             double text_size)
{
    const QRectF own({}, box.size());
    stage::Node& frame = parent.decorate(input_frame_art(own, icon, false), box.topLeft());
    return parent.add<FramedInput>(name, box.topLeft(), frame, own, icon, text_size);
}

} // namespace quelmarin::ui
