#pragma once

#include "stage/text.h"

#include <QColor>

namespace quelmarin::ui {

namespace palette {

inline constexpr QColor gold{0xe6, 0xc3, 0x6a};
inline constexpr QColor pale_gold{0xff, 0xf1, 0xbd};
inline constexpr QColor dark_gold{0x9a, 0x6c, 0x1e};
inline constexpr QColor on_gold{0x2a, 0x1c, 0x05}; ///< Ink on a gold ground.
inline constexpr QColor ivory{0xf6, 0xef, 0xdc};
inline constexpr QColor caption{0x98, 0xa2, 0xb3};
inline constexpr QColor win{0x7b, 0xe3, 0x8f};
inline constexpr QColor warning{0xff, 0x6b, 0x5e};

inline constexpr QColor red{0xb3, 0x20, 0x2c};
inline constexpr QColor black{0x15, 0x17, 0x1c};
inline constexpr QColor green{0x12, 0x83, 0x4a};

inline constexpr QColor slate{0x1a, 0x20, 0x29}; ///< The top of bars and panels.
inline constexpr QColor night{0x09, 0x0c, 0x11}; ///< Their bottom.
inline constexpr QColor well{0x05, 0x07, 0x0a};
inline constexpr QColor edge{0x3a, 0x43, 0x52};

} // namespace palette

QColor faded(QColor colour, double opacity);
/// `from`, moved by `share` of the way towards `to`.
QColor mixed(const QColor& from, const QColor& to, double share);
inline QColor lightened(const QColor& colour, double share)
{
    return mixed(colour, Qt::white, share);
}
inline QColor darkened(const QColor& colour, double share)
{
    return mixed(colour, Qt::black, share);
}
/// Ivory or near black, whichever reads better on `ground`.
QColor ink_on(const QColor& ground);

// These brushes span whatever shape or text they paint.

/// Polished metal, for rims and frames.
QBrush gold_brush();
/// A brighter gold that keeps letters readable.
QBrush gold_ink();
QBrush vertical_brush(const QColor& top, const QColor& bottom);

stage::TextStyle title_style(double size = 28, Qt::Alignment align = Qt::AlignCenter);
/// Small, spaced and grey: for text in capitals.
stage::TextStyle caption_style(double size = 11, Qt::Alignment align = Qt::AlignCenter);
/// Bold, for numbers and names.
stage::TextStyle value_style(double size = 21, const QBrush& ink = palette::ivory,
                             Qt::Alignment align = Qt::AlignCenter);
stage::TextStyle message_style(double size = 22, Qt::Alignment align = Qt::AlignCenter);
/// Wrapped, from the top left.
stage::TextStyle paragraph_style(double size = 17);

inline constexpr Qt::Alignment align_left = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment align_right = Qt::AlignRight | Qt::AlignVCenter;

} // namespace quelmarin::ui
