#pragma once

#include <QByteArray>
#include <QString>

namespace quelmarin::assets {

/// A file built into the program, such as "drawings/home.svg"; empty if there is none. The bytes are
/// not copied and stay valid for the whole run.
QByteArray file(const QString& path);

} // namespace quelmarin::assets
