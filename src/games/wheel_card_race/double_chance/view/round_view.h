#pragma once

#include "session/global.h"
#include "ui/indicators.h"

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
