/*
 * Joins the node tree to the device: pointer input goes to `Pointer`, keys and text to the focused
 * field, and painting to `Renderer`. Focus is held in one reference, which `set_focus` alone
 * changes. A field that is no longer shown loses it before a key or text is handled, and after a
 * key or a pointer release.
 */
#include "stage/stage.h"

#include "stage/input_field.h"
#include "stage/pointer.h"
#include "stage/renderer.h"

#include <algorithm>

namespace quelmarin::stage {

namespace {

// Parents come before their children, so tab follows the order of the tree. A hidden node leaves
// out all beneath it.
void collect_fields(Node& node, std::vector<InputField*>& fields)
{
    if (!node.visible())
        return;
    if (auto* field = dynamic_cast<InputField*>(&node))
        fields.push_back(field);
    for (const auto& child : node.children())
        collect_fields(*child, fields);
}

InputField* field_around(Node& hit)
{
    for (Node* node = &hit; node; node = node->parent())
        if (auto* field = dynamic_cast<InputField*>(node))
            return field;
    return nullptr;
}

} // namespace

Stage::Stage(Clock& clock, platform::Device& device)
    : clock_(clock), device_(device), pointer_(std::make_unique<Pointer>(*this)),
      renderer_(std::make_unique<Renderer>(root_))
{
    root_.enter(*this);
}

Stage::~Stage() = default;

Node& Stage::node_at(QPointF point)
{
    Node* hit = root_.hit_test(point);
    return hit ? *hit : root_;
}

QPointF Stage::pointer_position() const
{
    return pointer_->position();
}

InputField* Stage::focus() const
{
    // The cast holds because `set_focus` takes nothing but input fields.
    return static_cast<InputField*>(focus_.get());
}

void Stage::set_focus(InputField* field)
{
    InputField* before = focus();
    focus_ = field;
    // Also for the same field: the player may have put the on-screen keyboard away.
    device_.show_keyboard(field ? field->keyboard() : platform::Device::Keyboard::hidden);
    if (before == field)
        return;
    if (before)
        before->set_focused(false);
    // Telling the old field may have moved the focus again; this field is then no longer the one
    // to tell.
    if (field && focus() == field)
        field->set_focused(true);
}

void Stage::drop_hidden_focus()
{
    if (focus() && !focus()->shown())
        clock_.run([this] { set_focus(nullptr); });
}

void Stage::focus_next()
{
    std::vector<InputField*> fields;
    collect_fields(root_, fields);
    if (fields.empty())
        return;
    // Without a focused field in the list the first is taken, and after the last it starts over:
    // of three fields, the third leads to the first.
    auto next = std::ranges::find(fields, focus());
    if (next == fields.end() || ++next == fields.end())
        next = fields.begin();
    set_focus(*next);
}

QImage Stage::snapshot(const QRectF& part)
{
    // Before the first `render` there is no image size yet, so one pixel per stage unit is used.
    if (renderer_->image().isNull())
        renderer_->resize(platform::stage_size);
    renderer_->update();
    // The changes are not taken here, so the next `render` still reports what this update painted.
    // In an image twice the stage's size, a part at (10, 20) is copied from (20, 40).
    const QImage& image = renderer_->image();
    return image.copy(
        QTransform::fromScale(image.width() / width, image.height() / height).mapRect(part).toRect());
}

void Stage::paint_ahead(Node& node)
{
    renderer_->paint_ahead(node);
}

void Stage::paint_ahead(Node& node, QSizeF zoomed_scale)
{
    renderer_->paint_ahead(node, node, zoomed_scale);
}

void Stage::pointer_move(QPointF position)
{
    pointer_->move(position);
    device_.show_hand_pointer(pointer_->over_control());
}

void Stage::pointer_leave()
{
    pointer_->leave();
}

void Stage::pointer_press()
{
    // Focus moves before the press is passed on. A press outside any field gives null, which takes
    // the focus away.
    clock_.run([this] { set_focus(field_around(node_at(pointer_position()))); });
    pointer_->press();
}

void Stage::pointer_release()
{
    pointer_->release();
    drop_hidden_focus();
}

void Stage::pointer_right_press()
{
    pointer_->right_press();
}

void Stage::pointer_wheel(double notches)
{
    pointer_->wheel(notches);
}

bool Stage::key_press(Key key)
{
    drop_hidden_focus();
    KeyEvent event{key};
    clock_.run([&] {
        // Runs first, so that cancelling keeps the key from both tab and the field. The focus is
        // read afterwards, so a field focused by a handler gets this key.
        on_key(event);
        if (event.cancelled)
            return;
        if (key == Key::tab)
            focus_next();
        else if (InputField* field = focus())
            field->press_key(key);
    });
    drop_hidden_focus();
    return !event.cancelled;
}

void Stage::type(const QString& text)
{
    drop_hidden_focus();
    if (InputField* field = focus())
        clock_.run([&] { field->insert(text); });
}

bool Stage::needs_painting() const
{
    return renderer_->out_of_date();
}

platform::Frame Stage::render(QSize pixels)
{
    renderer_->resize(pixels);
    renderer_->update();
    return {renderer_->image(), renderer_->take_changes()};
}

} // namespace quelmarin::stage
