#include "session/login/hinted_field.h"

namespace quelmarin::session {
namespace {

constexpr QColor selectColor{0xff, 0xff, 0xff};
constexpr QColor defaultColor{0x66, 0x66, 0x66};

} // namespace

HintedField::HintedField(stage::InputField& field, QString hint, Content content)
    : field_(field), hint_(std::move(hint)), content_(content)
{
    field_.set_secret(content_ == Content::secret);
    fnOnAssignDefaultText();
    field_.on_focus_in = [this] { onFocusIn(); };
    field_.on_focus_out = [this] { onFocusOut(); };
    field_.on_change = [this] { onTextChange(); };
}

void HintedField::fill(const QString& text)
{
    show_as_entered();
    field_.set_text(text);
}

void HintedField::fnOnAssignDefaultText()
{
    field_.set_text(hint_);
    field_.set_colour(defaultColor);
    field_.set_masked(false);
}

void HintedField::onFocusIn()
{
    if (blank())
        field_.clear();
}

void HintedField::onFocusOut()
{
    if (blank())
        fnOnAssignDefaultText();
}

void HintedField::onTextChange()
{
    edited_ = true;
    show_as_entered();
}

void HintedField::show_as_entered()
{
    field_.set_colour(selectColor);
    field_.set_masked(content_ == Content::secret);
}

} // namespace quelmarin::session
