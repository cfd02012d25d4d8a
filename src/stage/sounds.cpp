/*
 * Unpacks embedded files into 16-bit samples and plays them, each under a channel number of its
 * own. The end of a sound comes from an alarm set for its computed length, not from the output.
 * That alarm and `stop` both remove the channel's entry, so whichever comes first settles it.
 */
#include "stage/sounds.h"

#include "assets/embed.h"

#include <QtEndian>

#include <algorithm>

namespace quelmarin::stage {

platform::Samples samples_of(Sound sound)
{
    // Copied on first use, because a packed file may begin at an odd address.
    static std::map<QString, std::vector<std::int16_t>> unpacked;
    // Map entries stay where they are when others are added, so samples handed out earlier remain
    // valid.
    const auto [entry, is_new] = unpacked.try_emplace(sound.symbol);
    std::vector<std::int16_t>& samples = entry->second;
    if (is_new) {
        const QByteArray bytes = assets::file("sounds/" + entry->first);
        samples.resize(static_cast<std::size_t>(bytes.size()) / sizeof(std::int16_t));
        qFromLittleEndian<std::int16_t>(bytes.constData(), std::ssize(samples), samples.data());
    }
    return {samples.data(), samples.size()};
}

Duration length_of(Sound sound)
{
    return Duration{1s} * static_cast<std::int64_t>(samples_of(sound).count) / platform::Samples::rate;
}

Sounds::Channel Sounds::play(Sound sound, Action on_end)
{
    return loop(sound, 1, std::move(on_end));
}

Sounds::Channel Sounds::loop(Sound sound, int times, Action on_end)
{
    times = std::max(times, 1);
    const Channel channel{++channels_made_};
    const auto end = [this, channel, on_end = std::move(on_end)] {
        // Removed before `on_end` runs, so a `stop` of this channel from there does nothing.
        playing_.erase(channel);
        if (on_end)
            on_end();
    };
    playing_[channel] = {output_.play(sound.symbol, samples_of(sound), times),
                         clock_.set_alarm(length_of(sound) * times, end)};
    return channel;
}

void Sounds::stop(Channel channel)
{
    if (const auto stopped = playing_.extract(channel)) {
        output_.stop(stopped.mapped().voice);
        clock_.cancel(stopped.mapped().end);
    }
}

void Sounds::stop_all()
{
    // Starts from the first entry each time, because `stop` removes the one it is given.
    while (!playing_.empty())
        stop(playing_.begin()->first);
}

} // namespace quelmarin::stage
