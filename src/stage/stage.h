#pragma once

#include "platform/ports.h"
#include "platform/program.h"
#include "stage/clock.h"
#include "stage/library.h"
#include "stage/node.h"

namespace quelmarin::stage {

class InputField;
class Pointer;
class Renderer;

inline constexpr double width = platform::stage_size.width();
inline constexpr double height = platform::stage_size.height();
inline constexpr QRectF area{0, 0, width, height};

/// The tree of nodes, with the input that reaches it and the picture that it makes.
class Stage final : public platform::Surface {
public:
    Stage(Clock& clock, platform::Device& device);
    ~Stage() override;

    Clock& clock() { return clock_; }
    Node& root() { return root_; }
    Library& library() { return library_; }

    /// The frontmost node at a stage point; the root where there is no other.
    Node& node_at(QPointF point);
    QPointF pointer_position() const;

    InputField* focus() const;
    /// Null gives the focus to the stage as a whole.
    void set_focus(InputField* field);

    /// A part of the stage as it looks now, as sharp as the display.
    QImage snapshot(const QRectF& part);

    /// Draws the pictures of a node and its descendants, hidden or not, a few with each of the coming
    /// frames, so that showing them all at once later does not stutter. They keep their pixels from then on.
    void paint_ahead(Node& node);
    /// Draws the pictures of a node and its descendants as they will be once the node is scaled to
    /// `zoomed_scale`, in frames that paint little, so that a zoom to it need not draw them all at once.
    void paint_ahead(Node& node, QSizeF zoomed_scale);

    /// Hears every key first.
    Handler<KeyEvent> on_key;

    void pointer_move(QPointF position) override;
    void pointer_leave() override;
    void pointer_press() override;
    void pointer_release() override;
    void pointer_right_press() override;
    void pointer_wheel(double notches) override;
    bool key_press(Key key) override;
    void type(const QString& text) override;
    bool needs_painting() const override;
    platform::Frame render(QSize pixels) override;

private:
    void drop_hidden_focus();
    void focus_next();

    Clock& clock_;
    platform::Device& device_;
    Library library_;
    Node root_;
    NodeRef focus_;
    std::unique_ptr<Pointer> pointer_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace quelmarin::stage
