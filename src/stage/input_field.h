#pragma once

#include "platform/ports.h"
#include "stage/clock.h"
#include "stage/text.h"

namespace quelmarin::stage {

/// One line of text that the player can edit. A press gives it the focus; a press elsewhere takes it.
class InputField : public TextField {
public:
    InputField(const QRectF& box, TextStyle style);

    bool masked() const { return masked_; }
    void set_masked(bool masked);
    void set_max_length(int characters) { max_length_ = characters; }
    void set_digits_only(bool digits_only) { digits_only_ = digits_only; }
    /// Asks the on-screen keyboard not to learn or suggest, also while the text is not masked.
    void set_secret(bool secret) { secret_ = secret; }

    void take_focus();
    bool focused() const { return focused_; }

    Action on_focus_in, on_focus_out;
    Action on_change; ///< Only for the player's edits.
    Action on_enter;

protected:
    void paint(QPainter& painter) const override;
    void text_replaced() override { caret_ = text().size(); }
    /// For a field that draws a frame around itself.
    virtual void focus_changed() {}

private:
    friend class Stage;

    void set_focused(bool focused);
    platform::Device::Keyboard keyboard() const;
    void insert(const QString& typed);
    void press_key(Key key);
    void replace(qsizetype from, qsizetype to, const QString& with);
    void move_caret(qsizetype to);
    qsizetype step_from_caret(int direction) const;
    QString displayed() const;
    double text_left() const;

    bool masked_ = false;
    bool secret_ = false;
    bool digits_only_ = false;
    bool focused_ = false;
    int max_length_ = 256;
    qsizetype caret_ = 0;
};

} // namespace quelmarin::stage
