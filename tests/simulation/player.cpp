/*
 * Plays the stage with random pointer and key input. play() goes on with a held press, uses the
 * keys, touches any point or takes a control from choose(), and returns the wait until the next
 * gesture. Input reaches the stage inside act(), which hands it to the witness and then compares
 * screens. The kind in last_kind_ ties a gesture to what it caused, so it must be set before act()
 * runs; 0 stands for no chosen control. choose() in turn draws on the kinds learnt in staking_ and
 * leaving_.
 */
#include "simulation/player.h"

#include "simulation/digest.h"
#include "stage/input_field.h"
#include "stage/scroll_pane.h"

#include <algorithm>

namespace quelmarin::simulation {

namespace {

using platform::Key;
using stage::Duration;
using stage::Node;

constexpr std::array words{"5", "12", "250", "0", "99999999999", "-3", "2.5", "demo", "&a=%41+", "Ünï😀", " "};
constexpr std::array keys{Key::escape, Key::back, Key::enter, Key::tab,  Key::backspace,
                          Key::del,    Key::left, Key::right, Key::home, Key::end};
constexpr int tries_per_aim = 3;
/// How much rarer than any other control a known way out is tried.
constexpr int reluctance_to_leave = 200;

bool is_control(const Node& node)
{
    return node.on_press || node.on_click || node.on_release || node.on_right_press ||
           dynamic_cast<const stage::InputField*>(&node) || dynamic_cast<const stage::ScrollPane*>(&node);
}

// A hit on a child counts for its ancestor, so a label on top of a button does not make the button
// unreachable.
bool lies_in(const Node* node, const Node& ancestor)
{
    return node && (node == &ancestor || lies_in(node->parent(), ancestor));
}

// Leaving digits out makes one kind of numbered siblings: "spot_7" and "spot_12" both add "spot_".
void add_letters(Digest& digest, const QString& name)
{
    for (const QChar character : QStringView(name)) {
        if (!character.isDigit())
            digest.add(character.unicode());
    }
}

std::vector<Node*> shown_nodes(Node& root)
{
    std::vector<Node*> nodes{&root};
    // Goes by index because push_back may move the vector's storage while the loop runs. A hidden
    // child is not added, so nothing below it is found either.
    for (std::size_t next = 0; next < nodes.size(); ++next) {
        for (const auto& child : nodes[next]->children()) {
            if (child->visible())
                nodes.push_back(child.get());
        }
    }
    return nodes;
}

} // namespace

Player::Player(support::Rig& rig, Random random, Witness witness)
    : rig_(rig), random_(random), witness_(std::move(witness))
{
}

Duration Player::play()
{
    // While the button is down, the next gesture can only be a slide or a release.
    if (holding_)
        return go_on_holding();
    // With a field in focus every second turn goes to the keys, otherwise one in fifty.
    if (random_.one_in(rig_.stage().focus() ? 2 : 50)) {
        use_keys();
        return pause();
    }
    if (random_.one_in(25)) {
        // Keeps a screen change caused by this touch from being blamed on the control chosen
        // before it.
        last_kind_ = 0;
        return touch({"anywhere", point_in(stage::area)});
    }
    const auto aim = choose();
    return aim ? touch(*aim) : pause();
}

bool Player::tap(Node& node)
{
    // Letting go may be the click that ends the node's screen.
    const stage::NodeRef target(&node);
    let_go();
    // The reference is asked first, since `node` must not be touched if the release has destroyed
    // it.
    const auto aim = target.get() && node.shown() ? aim_at(node) : std::nullopt;
    if (!aim)
        return false;
    last_kind_ = 0;
    press(*aim);
    let_go();
    return true;
}

void Player::fill(const QString& field, const QString& text)
{
    if (!rig_.has(field) || !tap(rig_.node(field)) || !rig_.stage().focus())
        return;
    // Emptying and typing are one move for the witness. The caret goes to the end first, so that
    // one backspace for each character clears the field: a text of four takes four.
    act("fill", [&] {
        rig_.key(Key::end);
        for (auto left = rig_.text(field).size(); left > 0; --left)
            rig_.stage().key_press(Key::backspace);
        rig_.stage().type(text);
    });
}

void Player::let_go()
{
    // The flag falls before the input runs, so a second call does nothing.
    if (std::exchange(holding_, false))
        act("release", [this] { rig_.stage().pointer_release(); });
}

// Choosing

std::map<Player::Kind, std::vector<Node*>> Player::controls()
{
    std::map<Kind, std::vector<Node*>> found;
    for (Node* node : shown_nodes(rig_.stage().root())) {
        // The roots listen everywhere, which does not make them controls.
        if (!is_control(*node) || !node->parent() || !node->parent()->parent())
            continue;
        // The screen is part of the kind, so a button that leaves one screen is not shunned on
        // another where it bears the same name.
        Digest kind;
        kind.add(static_cast<std::uint64_t>(rig_.screen()));
        add_letters(kind, node->parent()->name());
        add_letters(kind, node->name());
        found[kind.value()].push_back(node);
    }
    return found;
}

/// By kind, or the hundreds of spots of a board would crowd out its few buttons.
std::optional<Player::Aim> Player::choose()
{
    auto by_kind = controls();
    std::vector<Kind> kinds;
    for (const auto& [kind, nodes] : by_kind) {
        if (!leaving_.contains(kind) || random_.one_in(reluctance_to_leave))
            kinds.push_back(kind);
    }
    random_.shuffle(kinds);
    // Half the time the staking kinds come first; the partition is stable, so both groups keep
    // their shuffled order.
    if (random_.one_in(2))
        std::stable_partition(kinds.begin(), kinds.end(),
                              [this](Kind kind) { return staking_.contains(kind); });

    for (const Kind kind : kinds) {
        // One node is drawn for each kind. If it cannot be hit, the next kind has its turn, and
        // last_kind_ stays as it was until an aim succeeds.
        if (auto aim = aim_at(*any_of(by_kind[kind], random_))) {
            last_kind_ = kind;
            return aim;
        }
    }
    return std::nullopt;
}

std::optional<Player::Aim> Player::aim_at(Node& node)
{
    const QRectF own = node.hit_bounds().isEmpty() ? node.extent() : node.hit_bounds();
    // Cut to the stage, so a control that lies wholly outside leaves an empty area and gets no
    // tries.
    const QRectF area = node.stage_transform().mapRect(own) & stage::area;
    for (int tries = 0; tries < tries_per_aim && !area.isEmpty(); ++tries) {
        // The second try takes the centre, the first and third a random point.
        const QPointF point = tries == 1 ? area.center() : point_in(area);
        if (lies_in(&rig_.stage().node_at(point), node))
            return Aim{node.name(), point};
    }
    return std::nullopt;
}

QPointF Player::point_in(const QRectF& area)
{
    return {area.left() + area.width() * random_.fraction(), area.top() + area.height() * random_.fraction()};
}

// Gestures

Duration Player::touch(const Aim& aim)
{
    stage::Stage& stage = rig_.stage();
    // Of twenty draws, 0 is the wheel, 1 a right press, 2 to 5 a press that stays down, 6 and 7 a
    // double click, and the other twelve a single click.
    const int gesture = random_.below(20);
    if (gesture < 2) {
        // press() is not used here, so the target has to be named for the witness.
        target_ = aim.name;
        act(gesture == 0 ? "wheel" : "right press", [&] {
            stage.pointer_move(aim.point);
            gesture == 0 ? stage.pointer_wheel(random_.between(-9, 9)) : stage.pointer_right_press();
        });
        return pause();
    }

    press(aim);
    // Returns with holding_ still set, which sends the next play() to go_on_holding().
    if (gesture < 6)
        return random_.between(1, random_.one_in(10) ? 8000 : 700) * 1ms;
    let_go();
    if (gesture < 8) {
        press(aim);
        let_go();
    }
    return pause();
}

Duration Player::go_on_holding()
{
    if (random_.one_in(3)) {
        // To a neighbour, or right across the stage and off it.
        const double reach = random_.one_in(2) ? 60 : stage::width;
        const QPointF to = rig_.stage().pointer_position() + point_in(stage::centred(2 * reach, 2 * reach));
        act("slide", [&] {
            rig_.stage().pointer_move(to);
            if (!stage::area.contains(to))
                rig_.stage().pointer_leave();
        });
        return random_.between(1, 400) * 1ms;
    }
    let_go();
    return pause();
}

void Player::use_keys()
{
    last_kind_ = 0;
    target_.clear();
    act("keys", [this] {
        rig_.stage().type(any_of(words, random_));
        rig_.stage().key_press(random_.one_in(2) ? Key::enter : any_of(keys, random_));
    });
}

void Player::press(const Aim& aim)
{
    holding_ = true;
    target_ = aim.name;
    act("press", [&] {
        rig_.stage().pointer_move(aim.point);
        rig_.stage().pointer_press();
    });
}

void Player::act(const QString& what, const stage::Action& input)
{
    // The comparison works because the witness must run the input before it returns.
    const int screen = rig_.screen();
    witness_(what, target_, input);
    if (rig_.screen() != screen)
        leaving_.insert(last_kind_);
}

Duration Player::pause()
{
    // One pause in twenty may last up to 30 seconds, the others 1.2 at most.
    return random_.between(20, random_.one_in(20) ? 30000 : 1200) * 1ms;
}

} // namespace quelmarin::simulation
