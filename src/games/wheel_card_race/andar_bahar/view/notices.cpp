/*
 * Builds everything that is told over the table and hangs it under the root node. Signs stand
 * still until they are hidden, while banners run through their frames once announce starts them.
 * The helpers set place, size and timing, and Notices binds a reference to each result for the
 * game to use. The win banner comes in two steps, first the celebration and then the amount, and
 * the balance box waits for a press.
 */
#include "games/wheel_card_race/andar_bahar/view/notices.h"

#include "games/wheel_card_race/andar_bahar/view/layout.h"
#include "net/numbers.h"
#include "ui/paint.h"
#include "ui/windows.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {
namespace {

using layout::middle_notice;
using layout::upper_notice;

constexpr QSizeF slim{480, 50};
constexpr QSizeF broad{500, 92};
constexpr QRectF win_card = stage::centred(380, 138);
constexpr QRectF win_digits{-170, -12, 340, 70};
constexpr ui::PopFrames balance_frames{.entered = 10, .last = 15, .waits = true};

// A banner has entered by frame 6 and starts to leave 5 frames before its end. With 24 it stands
// from 6 to 19, so `last` must be above 11 for it to stand at all.
constexpr ui::PopFrames ending_on(int last)
{
    return {.entered = 6, .leaves = last - 5, .last = last, .rests_on_first = false};
}

/// The game says when a banner is seen: one of them is restarted while it is hidden.
stage::Clip& never_showing_itself(ui::Pop& pop)
{
    // The empty script replaces the one on frame 2, so playing past that frame does not make the
    // pop visible. Its caller has to show it, as announce does.
    pop.set_script(2, {});
    return pop;
}

stage::Clip& add_banner(stage::Node& root, const QString& name, QPointF centre,
                        const ui::BannerDesign& design)
{
    return never_showing_itself(root.add<ui::Banner>(name, centre, design));
}

// The calls share one spot and would overlap if two ran together. `last` sets how long each one
// runs.
stage::Clip& add_call(stage::Node& root, const QString& name, const QString& text, const QColor& colour,
                      int last)
{
    return add_banner(
        root, name, middle_notice,
        {.text = text, .size = broad, .colour = ui::darkened(colour, 0.45), .frames = ending_on(last)});
}

/// A ribbon that stands until it is hidden.
stage::Node& add_sign(stage::Node& root, const QString& name, QPointF centre, QSizeF size,
                      const QString& text)
{
    auto& sign = root.add<stage::Clip>(name, centre);
    sign.set_art(ui::ribbon_art(size));
    sign.decorate(ui::label_art(stage::centred(size.width() * 0.76, size.height()), text,
                                ui::title_style(size.height() * 0.46)));
    // Clicks pass through the sign to the positions beneath it.
    sign.set_pointer_transparent(true);
    sign.hide();
    return sign;
}

/// Lights up the words on both sides of the house card, and leaves the card itself clear.
stage::Clip& add_house_card_banner(stage::Node& root)
{
    // Each ribbon is 184 wide and centred 140 from the middle, so it begins at 48. Half the house
    // card is 41.5 wide, which leaves 6.5 points clear.
    auto& pop = root.add<ui::Pop>("ab_hsecard", middle_notice, ending_on(30), QPointF());
    for (const int way : {-1, 1}) {
        stage::Node& wing = pop.body().decorate(ui::ribbon_art({184, 60}), {way * 140.0, 0});
        wing.decorate(
            ui::label_art(stage::centred(150, 50), way < 0 ? "House" : "Card", ui::title_style(34)));
    }
    return never_showing_itself(pop);
}

ui::Pop& add_balance_box(stage::Node& root)
{
    auto& pop = root.add<ui::Pop>("insufficient_balance", middle_notice, balance_frames, QPointF(0, 40));
    pop.set_pointer_transparent(false);
    stage::Node& insuf = pop.body().add("insuf", {}, ui::notice_art(ui::notice::insufficient_balance()));
    // Small enough to leave every position within reach.
    insuf.set_scale(0.72);
    // The pop waits on the frame where it has entered. A press moves it one frame beyond, to 11,
    // and it plays out to its last, 15.
    insuf.on_press = [&pop] { pop.goto_and_play(balance_frames.entered + 1); };
    return pop;
}

stage::Art gold_sheet_art()
{
    return {win_digits, [](QPainter& painter) {
                painter.fillRect(win_digits, ui::vertical_brush(Qt::white, QColor(0xe0a020)));
            }};
}

} // namespace

// Goes back to frame 1 even if the banner is still running, so a second call restarts it.
void announce(stage::Clip& banner)
{
    banner.show();
    banner.goto_and_play(1);
}

// youwin_txt_ must be declared before txt_, which is added to it. Members are built in the order
// of their declaration.
WinBanner::WinBanner()
    : Pop(ending_on(101), {0, -30}), youwin_txt_(body().add("ab_youwin_txt")),
      txt_(ui::add_text(youwin_txt_, "txt", win_digits, ui::value_style(54))),
      coins_(add<ui::CoinShower>({}, {0, 210}, QSizeF(480, 540)))
{
    body().set_art(ui::panel_art(win_card));
    body().decorate(ui::label_art({-170, -60, 340, 46}, "You Win", ui::title_style(34)));
    // The mask lets the sheet show only within the digits, so setting the text is enough to change
    // the golden amount.
    youwin_txt_.add("gn", {}, gold_sheet_art()).set_mask(txt_);
    // The coins fall behind the amount.
    body().bring_to_front();
}

void WinBanner::celebrate()
{
    // Takes away the amount of an earlier win, which would otherwise show until show_amount is
    // called.
    txt_.clear();
    announce(*this);
    coins_.goto_and_play(2);
}

// Only sets the digits. It neither shows the banner nor restarts it.
void WinBanner::show_amount(double amount)
{
    txt_.set_text(net::two_decimals(amount));
}

Notices::Notices(stage::Node& root)
    : initial_hide(add_sign(root, "ab_initial_hide", middle_notice, broad, "Please Wait")),
      nxtgame(add_sign(root, "ab_nxtgame", upper_notice, slim, "Wait for the Next Game")),
      letsplay(add_sign(root, "ab_letsplay_ab", upper_notice, slim, "Let's Play")),
      hsecard(add_house_card_banner(root)),
      notification(add_banner(root, "ab_ab_notification", upper_notice,
                              {.text = "Andar or Bahar?", .size = slim, .frames = ending_on(34)})),
      placechips(add_call(root, "ab_placechips", "Place Your Chips", ui::palette::green, 42)),
      lastchance(add_call(root, "ab_lastchance", "Last Chance", ui::palette::dark_gold, 24)),
      nomore(add_call(root, "ab_nomore", "No More Bets", ui::palette::red, 54)),
      youwin(root.add<WinBanner>("ab_youwin", {layout::axis, 154})),
      insufficient_balance(add_balance_box(root))
{
    // Signs are made hidden, so this is the one sign on view at the start, until the game hides
    // it.
    initial_hide.show();
}

// Can be const because the members are references: the node changes, not the reference.
void Notices::show_insufficient_balance() const
{
    insufficient_balance.goto_and_play(2);
    insufficient_balance.show();
}

} // namespace quelmarin::games::wheel_card_race::andar_bahar
