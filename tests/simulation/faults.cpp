/*
 * Spoils a JSON text in one chosen way at a random spot. mangled parses the text, lets
 * replaced_within swap one value for a marker or remove it, writes the result out, and only then
 * puts the faulty bytes in the marker's place, since a QJsonValue could not carry broken UTF-8 or
 * a number like 1e999. Every choice is drawn from the caller's Random, so changing the number or
 * order of draws changes what a seed gives.
 */
#include "simulation/faults.h"

#include "net/json.h"

namespace quelmarin::simulation {

namespace {

/// Holds the place of bytes that no JSON writer would produce.
constexpr auto marker = "<fault>";

constexpr std::array other_types{"null",    "true",     "false",      "0",          "7",        "\"\"",
                                 "[]",      "[null,1]", "{}",         "{\"a\":[]}", "\"text\"", "\"3\"",
                                 "\"nan\"", "\"inf\"",  "\"OnHold\"", "\"expired\""};
// Several lie just past a type's range: 2147483648 is one more than a 32-bit int holds, 4294967297
// becomes 1 when cut to 32 bits, and 1e999 is too large for a double.
constexpr std::array huge_numbers{"100",  "99999", "2147483647", "2147483648", "4294967297",
                                  "1e15", "1e19",  "1e308",      "1e999",      "\"1e15\""};
constexpr std::array negative_numbers{"-1", "-2", "-0.0", "-61", "-2147483648", "-1e15", "-1e308"};
constexpr std::array fractions{"0.5", "0.999", "1e-9", "5e-324", "2.5", "10.5", "59.99"};
constexpr std::array broken_texts{"\"\xff\xfe\"", "\"\xc3(\"",   "\"\xed\xa0\x80\"",
                                  "\"\xf0\x9f\"", "\"\\ud800\"", "\"\\u0000\""};
/// The parser gives up at about a thousand.
constexpr std::array depths{2, 50, 900, 20000};
constexpr int long_length = 3000;

/// Replaces `value`, or more likely something within it. An undefined replacement removes it.
QJsonValue replaced_within(const QJsonValue& value, const QJsonValue& replacement, Random& random)
{
    // Each level stops with even odds: in {"a":{"b":1}} half the draws replace all of a, the rest
    // go on to b. A plain value or an empty container is replaced either way.
    const auto replace = [&](const QJsonValue& inner) {
        return random.one_in(2) ? replacement : replaced_within(inner, replacement, random);
    };
    if (QJsonObject object = value.toObject(); !object.isEmpty()) {
        const QString key = any_of(object.keys(), random);
        // Qt removes the key when the inserted value is undefined.
        object.insert(key, replace(object.value(key)));
        return object;
    }
    if (QJsonArray list = value.toArray(); !list.isEmpty()) {
        const int index = random.below(static_cast<int>(list.size()));
        // takeAt has already shortened the list, so skipping the insert is the removal.
        if (const QJsonValue entry = replace(list.takeAt(index)); !entry.isUndefined())
            list.insert(index, entry);
        return list;
    }
    return replacement;
}

QByteArray huge_value(Random& random)
{
    if (random.one_in(10))
        return '"' + QByteArray(long_length, 'W') + '"';
    // Reached in nine cases of ten, so about 9 in 100 values are this list of 3001 ones and 81 in
    // 100 are numbers.
    if (random.one_in(10))
        return '[' + QByteArray("1,").repeated(long_length) + "1]";
    return any_of(huge_numbers, random);
}

QByteArray faulty_value(Fault fault, Random& random)
{
    switch (fault) {
    case Fault::huge:
        return huge_value(random);
    case Fault::negative:
        return any_of(negative_numbers, random);
    case Fault::fractional:
        return any_of(fractions, random);
    case Fault::broken_utf8:
        return any_of(broken_texts, random);
    case Fault::deep_nesting: {
        const int depth = any_of(depths, random);
        return QByteArray(depth, '[') + QByteArray(depth, ']');
    }
    default:
        return any_of(other_types, random);
    }
}

} // namespace

QByteArray mangled(const QByteArray& text, Fault fault, Random& random)
{
    if (fault == Fault::not_json)
        return random.one_in(2) ? "<html>Bad Gateway</html>" : text.left(text.size() / 2);

    const QJsonValue replacement = fault == Fault::key_missing ? QJsonValue(QJsonValue::Undefined) : marker;
    const QJsonValue changed = replaced_within(net::Json::parse(text).raw(), replacement, random);
    // For key_missing there is no marker to find and the text stays as it is, though faulty_value
    // still makes a draw.
    return net::json_text(changed).toUtf8().replace('"' + QByteArray(marker) + '"',
                                                    faulty_value(fault, random));
}

} // namespace quelmarin::simulation
