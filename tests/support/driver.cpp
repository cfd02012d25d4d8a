/*
 * Turns a line of JSON into an action on the rig and the result back into a line of JSON.
 * Arguments checks the entries, carry_out either describes a node or acts and lets the rig settle,
 * and answer adds the screen and the events gathered so far. Whatever is wrong with a command is
 * thrown as Misuse and ends in answer_line as an ordinary answer, so the rig lives on and the next
 * line can follow.
 */
#include "support/driver.h"

#include "stage/clip.h"
#include "stage/text.h"

#include <limits>

namespace quelmarin::support {

namespace {

constexpr int largest_number = std::numeric_limits<int>::max();
// Bounds each side of a picture, so a mistyped size is refused before the rig is asked for the
// image.
constexpr int largest_shot = 8192;

// Names must match exactly, capitals included; an unlisted one such as "F1" is a Misuse.
platform::Key key_named(const QString& name)
{
    using platform::Key;
    static const std::map<QString, Key> keys{{"Escape", Key::escape},
                                             {"Back", Key::back},
                                             {"Enter", Key::enter},
                                             {"Tab", Key::tab},
                                             {"Backspace", Key::backspace}};
    const auto found = keys.find(name);
    if (found == keys.end())
        throw Misuse(QString("there is no key '%1'").arg(name));
    return found->second;
}

// Visitor for an Event. std::visit needs a call operator for every kind of event, so a new kind
// does not compile until it has its JSON here.
struct EventAsJson {
    QJsonObject operator()(const Posted& posted) const
    {
        QJsonObject headers;
        // A JSON object holds a name once, so if a header is repeated, its last value is the one
        // reported.
        for (const auto& [name, value] : posted.request.headers)
            headers[name] = value;
        return {{"http", posted.id},
                {"url", posted.request.url},
                {"headers", headers},
                {"body", QString::fromUtf8(posted.request.body)}};
    }
    QJsonObject operator()(const Connecting& connecting) const
    {
        return {{"connect", connecting.id}, {"host", connecting.host}, {"port", connecting.port}};
    }
    QJsonObject operator()(const Sent& sent) const
    {
        // Through a view, which unlike the array itself is not cut at the first NUL.
        return {{"sent", sent.id}, {"bytes", QString::fromUtf8(QByteArrayView(sent.bytes))}};
    }
    QJsonObject operator()(const Closed& closed) const { return {{"closed", closed.id}}; }
    QJsonObject operator()(const Sounded& sounded) const { return {{"sound", sounded.symbol}}; }
    QJsonObject operator()(const Browsed& browsed) const { return {{"browser", browsed.url}}; }
    QJsonObject operator()(const Exited&) const { return {{"exit", true}}; }
};

} // namespace

/// A command line. The verb is at index 0.
class Driver::Arguments {
public:
    explicit Arguments(const QByteArray& line)
    {
        // A line that does not parse and JSON that is no array both end here. An empty array
        // passes and is refused when the verb at index 0 is read.
        const auto list = net::Json::parse(line).list();
        if (!list)
            throw Misuse("a command is a JSON array");
        values_ = *list;
    }

    // Lets a command have optional entries; the accessors below throw for a missing one.
    bool has(std::size_t index) const { return index < values_.size(); }
    QString text(std::size_t index) const { return needed(at(index).text(), index, "a text"); }
    // The default lower bound of 0 fits ids, counts and status codes; a caller that cannot use 0
    // has to pass its own.
    int integer(std::size_t index, int low = 0, int high = largest_number) const
    {
        return needed(at(index).integer(low, high), index, "a whole number in range");
    }

    stage::Duration milliseconds(std::size_t index) const
    {
        const double count = needed(at(index).amount(), index, "a time in milliseconds");
        // The count may have a fraction, so the product is a floating-point duration, and rounding
        // avoids losing a tick where the product lies just below a whole one.
        return std::chrono::round<stage::Duration>(count * 1.0ms);
    }

    /// A text as it stands, and anything else as its JSON.
    QByteArray bytes(std::size_t index) const
    {
        // Lets a script write a reply body as nested JSON, and still send one that is no JSON at
        // all by giving it as a text.
        const QJsonValue& value = at(index).raw();
        return (value.isString() ? value.toString() : net::json_text(value)).toUtf8();
    }

    // A list is a point on the stage and anything else has to be the name of a node. The size is
    // tested first, because front and back need an entry: [] and [1] are refused without reading a
    // second number.
    Target target(std::size_t index) const
    {
        const auto pair = at(index).list();
        if (!pair)
            return text(index);
        if (pair->size() != 2 || !pair->front().number() || !pair->back().number())
            throw Misuse("a point is [x, y]");
        return {*pair->front().number(), *pair->back().number()};
    }

private:
    // The reference points into values_ and is good only as long as these arguments live.
    const net::Json& at(std::size_t index) const
    {
        if (!has(index))
            throw Misuse(QString("entry %1 of the command is missing").arg(index));
        return values_[index];
    }

    // Turns an empty optional into a Misuse that names the entry, counting the verb as entry 0.
    template <class Value>
    static Value needed(const std::optional<Value>& value, std::size_t index, const char* kind)
    {
        if (!value)
            throw Misuse(QString("entry %1 of the command must be %2").arg(index).arg(kind));
        return *value;
    }

    std::vector<net::Json> values_;
};

QByteArray Driver::answer_line(const QByteArray& line)
{
    // Only Misuse is answered; any other exception leaves the driver. A command that fails halfway
    // still reports the events it caused, since both paths go through answer.
    try {
        return answer(with(carry_out(Arguments(line)), {{"ok", true}}));
    } catch (const Misuse& misuse) {
        return answer({{"ok", false}, {"error", misuse.what()}});
    }
}

QByteArray Driver::answer(QJsonObject outcome)
{
    QJsonArray events;
    // The events are copied before forget drops them, so each one is reported in exactly one
    // answer.
    for (const Event& event : rig_.events())
        events.append(std::visit(EventAsJson{}, event));
    rig_.forget();
    outcome["screen"] = rig_.screen();
    outcome["events"] = events;
    return net::json_text(outcome).toUtf8();
}

QJsonObject Driver::carry_out(const Arguments& command)
{
    const QString verb = command.text(0);
    // Reading a node sets nothing off, so it returns before the rig settles. For every other verb
    // the settling comes before the answer is built, so that what follows from the command is
    // reported with it.
    if (verb == "get")
        return describe(command.text(1));
    act(verb, command);
    rig_.settle();
    return {};
}

void Driver::act(const QString& verb, const Arguments& command)
{
    FakeTcp& tcp = rig_.ports().tcp;
    // Entries are read before the rig or the socket is called, so a missing or malformed one
    // leaves both as they were. In the chain below, the shot with a size has to be tested before
    // the plain one, which would match it too; a width without a height is refused as a missing
    // entry.
    if (verb == "hover")
        rig_.hover(command.target(1));
    else if (verb == "press")
        rig_.press(command.target(1));
    else if (verb == "release")
        rig_.release(command.target(1));
    else if (verb == "click")
        rig_.click(command.target(1));
    else if (verb == "rpress")
        rig_.right_press(command.target(1));
    else if (verb == "type")
        rig_.type(command.text(1));
    else if (verb == "key")
        rig_.key(key_named(command.text(1)));
    else if (verb == "wait")
        rig_.wait(command.milliseconds(1));
    else if (verb == "frames")
        rig_.frames(command.integer(1));
    else if (verb == "shot" && command.has(2))
        rig_.shot(command.text(1),
                  {command.integer(2, 1, largest_shot), command.integer(3, 1, largest_shot)});
    else if (verb == "shot")
        rig_.shot(command.text(1));
    else if (verb == "reply")
        rig_.finish(command.integer(1), platform::HttpResponse{command.integer(2), command.bytes(3)});
    else if (verb == "fail")
        rig_.finish(command.integer(1), NetError::io);
    else if (verb == "accept")
        tcp.accept(command.integer(1));
    else if (verb == "push")
        tcp.push(command.integer(1), command.bytes(2));
    else if (verb == "drop")
        tcp.drop(command.integer(1));
    else if (verb == "load")
        rig_.load(command.text(1));
    else
        throw Misuse(QString("there is no command '%1'").arg(verb));
}

QJsonObject Driver::describe(const QString& path)
{
    const stage::Node& node = rig_.node(path);
    // Every node gets the same set of keys. One that is no clip counts as standing still on frame
    // 1, and one that is no text field has a null text, which differs from an empty field.
    const auto* clip = dynamic_cast<const stage::Clip*>(&node);
    const auto* field = dynamic_cast<const stage::TextField*>(&node);
    // There may be no point, as for a node inside a hidden window; it is then null. Otherwise it
    // has the form that the pointer commands take, so a script can pass it straight back.
    const auto point = rig_.point(path);
    return {{"visible", node.shown()},
            {"frame", clip ? clip->frame() : 1},
            {"playing", clip && clip->playing()},
            {"text", field ? QJsonValue(field->text()) : QJsonValue()},
            {"x", node.x()},
            {"y", node.y()},
            {"rotation", node.rotation()},
            {"children", static_cast<int>(node.children().size())},
            {"point", point ? QJsonValue(QJsonArray{point->x(), point->y()}) : QJsonValue()}};
}

} // namespace quelmarin::support
