/*
 * Answers sound, storage, secret and device calls before they return. Time comes from the stage
 * clock, so sounds end and the date moves only as far as that clock does.
 */
#include "support/fake_ports.h"

#include "platform/qt/file_stores.h"

namespace quelmarin::support {

platform::SoundOutput::Voice FakeSound::play(const QString& symbol, platform::Samples samples, int times)
{
    std::erase_if(voices_, [this](const auto& voice) { return voice.second.end <= clock_.now(); });
    // Widened before multiplying, so that many repeats do not overflow a narrower count.
    const auto count = static_cast<std::int64_t>(samples.count) * times;
    // Multiplies before dividing, to keep fractions of a second: half as many samples as the rate,
    // played 3 times, last 1.5 s.
    voices_[++voices_made_] = {symbol, clock_.now() + stage::Duration{1s} * count / platform::Samples::rate};
    journal_.record(Sounded{symbol});
    return voices_made_;
}

QStringList FakeSound::audible() const
{
    QStringList symbols;
    for (const auto& [voice, playing] : voices_) {
        // Ended voices stay in the map until the next play, so they are passed over here.
        if (playing.end > clock_.now())
            symbols << playing.symbol;
    }
    return symbols;
}

platform::LocalStores::Store FakeStores::read(const QString& name)
{
    return folder_.isEmpty() ? memory_[name] : platform::qt::FileStores(folder_).read(name);
}

void FakeStores::write(const QString& name, const Store& store)
{
    if (folder_.isEmpty())
        memory_[name] = store;
    else
        platform::qt::FileStores(folder_).write(name, store);
}

void FakeSecrets::read(const QString& key, std::function<void(std::optional<QString>)> done)
{
    const auto found = items.find(key);
    done(found == items.end() ? std::nullopt : std::optional(found->second));
}

QDateTime FakeDevice::now() const
{
    // Rounds down to whole milliseconds: 1.9 ms on the clock is 1 ms after the start.
    return start_.addMSecs(std::chrono::floor<std::chrono::milliseconds>(clock_.now()).count());
}

void FakeDevice::exit()
{
    exited = true;
    journal_.record(Exited{});
}

} // namespace quelmarin::support
