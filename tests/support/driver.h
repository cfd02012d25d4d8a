#pragma once

#include "support/rig.h"

namespace quelmarin::support {

/// Plays a rig by lines of JSON: a command such as ["click", "login_btn"] goes in, and its outcome,
/// the screen and the events since the last answer come back.
class Driver {
public:
    explicit Driver(RigOptions options) : rig_(std::move(options)) {}

    QByteArray answer_launch() { return answer({{"ok", true}}); }
    QByteArray answer_line(const QByteArray& line);

private:
    class Arguments;

    QByteArray answer(QJsonObject outcome);
    QJsonObject carry_out(const Arguments& command);
    void act(const QString& verb, const Arguments& command);
    QJsonObject describe(const QString& path);

    Rig rig_;
};

} // namespace quelmarin::support
