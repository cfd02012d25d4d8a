#pragma once

#include "session/global.h"
#include "ui/indicators.h"
#include "ui/table.h"

/// What the table tells of the running round and of those before it.
namespace quelmarin::games::double_chance {

/// The seconds left, on a dial and on a slider. Their colours tell how near the cut-off is.
class RoundTime : public stage::Node {
public:
    RoundTime();

    void mark_open();
    void show_time(int seconds_left);

private:
    ui::CountdownDial& dial_;
    stage::Clip& timslid_;
    stage::TextField& min_txt_;
    stage::Node& bars_;
    stage::Node& yellowMc_;
    stage::Node& greenMc_;
};

/// The bottom bar's message. It only ever tells of a round's end, so a sign covers it before the first
/// message and when betting opens.
class InfoLine {
public:
    explicit InfoLine(ui::BottomBar& bar);

    void tell(const QString& text);
    void mark_open();
    void mark_closed() { sign_.hide(); }

private:
    stage::TextField& info_txt_;
    stage::Node& sign_;
};

/// The last ten results, and their two digits.
class HistoryStrip : public stage::Node {
public:
    HistoryStrip();

    /// A slot for which the server has no result stays as it is.
    void show_results(const session::global& record);

private:
    using Row = std::vector<stage::TextField*>;

    Row add_row(int index, const QString& prefix, const QString& caption, const QColor& colour);

    Row bahar_;
    Row andar_;
    Row doubles_;
};

} // namespace quelmarin::games::double_chance
