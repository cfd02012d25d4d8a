#include "support/fake_ports.h"

#include "net/json.h"

#include <QDir>
#include <QSaveFile>

namespace quelmarin::support {

platform::SoundOutput::Voice FakeSound::play(const QString& symbol, platform::Samples samples, int times)
{
    std::erase_if(voices_, [this](const auto& voice) { return voice.second.end <= clock_.now(); });
    const auto count = static_cast<std::int64_t>(samples.count) * times;
    voices_[++voices_made_] = {symbol, clock_.now() + stage::Duration{1s} * count / platform::Samples::rate};
    journal_.record(Sounded{symbol});
    return voices_made_;
}

QStringList FakeSound::audible() const
{
    QStringList symbols;
    for (const auto& [voice, playing] : voices_) {
        if (playing.end > clock_.now())
            symbols << playing.symbol;
    }
    return symbols;
}

platform::LocalStores::Store FakeStores::read(const QString& name)
{
    if (folder_.isEmpty())
        return memory_[name];

    QFile file(path_of(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Store store;
    const QJsonObject entries = net::Json::parse(file.readAll()).raw().toObject();
    for (const QString& key : entries.keys())
        store[key] = entries[key].toString();
    return store;
}

void FakeStores::write(const QString& name, const Store& store)
{
    if (folder_.isEmpty()) {
        memory_[name] = store;
        return;
    }

    QJsonObject entries;
    for (const auto& [key, value] : store)
        entries[key] = value;
    QSaveFile file(path_of(name));
    if (QDir().mkpath(folder_) && file.open(QIODevice::WriteOnly)) {
        file.write(net::json_text(entries).toUtf8());
        file.commit();
    }
}

void FakeSecrets::read(const QString& key, std::function<void(std::optional<QString>)> done)
{
    const auto found = items.find(key);
    done(found == items.end() ? std::nullopt : std::optional(found->second));
}

QDateTime FakeDevice::now() const
{
    return start_.addMSecs(std::chrono::floor<std::chrono::milliseconds>(clock_.now()).count());
}

void FakeDevice::exit()
{
    exited = true;
    journal_.record(Exited{});
}

} // namespace quelmarin::support
