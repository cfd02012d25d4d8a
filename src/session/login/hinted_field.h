#pragma once

#include "stage/input_field.h"

namespace quelmarin::session {

/// Keeps a grey hint in a login field while the player has nothing in it. The hint is the field's
/// text, so an untouched field sends it.
class HintedField {
public:
    enum class Content { plain, secret };

    HintedField(stage::InputField& field, QString hint, Content content);
    HintedField(const HintedField&) = delete;
    HintedField& operator=(const HintedField&) = delete;

    const QString& text() const { return field_.text(); }
    /// Shows `text` as if the player had entered it.
    void fill(const QString& text);
    /// Whether the player has typed in it.
    bool edited() const { return edited_; }

private:
    void fnOnAssignDefaultText();
    void onFocusIn();
    void onFocusOut();
    void onTextChange();
    void show_as_entered();
    bool blank() const { return text().isEmpty() || text() == hint_; }

    stage::InputField& field_;
    QString hint_;
    Content content_;
    bool edited_ = false;
};

} // namespace quelmarin::session
