/*
 * Stands in for everything outside the client, joined in one struct that hands it over as a set of
 * ports. The fakes share one journal, which puts requests, connections, sounds, browsing and the
 * exit into a single order, and the sound and the device also share the stage clock. Stores,
 * secrets and the device's switches leave no event; their state is read directly.
 */
#pragma once

#include "stage/clock.h"
#include "standin/random.h"
#include "standin/settings.h"
#include "support/fake_network.h"

#include <QStringList>

namespace quelmarin::support {

class FakeSound final : public platform::SoundOutput {
public:
    FakeSound(const stage::Clock& clock, Journal& journal) : clock_(clock), journal_(journal) {}

    Voice play(const QString& symbol, platform::Samples samples, int times) override;
    // Stopping a voice that has ended or never was does nothing.
    void stop(Voice voice) override { voices_.erase(voice); }

    /// The symbols that have neither ended nor been stopped.
    QStringList audible() const;

private:
    struct Playing {
        QString symbol;
        // A moment on the stage clock, not a length.
        stage::Duration end;
    };

    const stage::Clock& clock_;
    Journal& journal_;
    std::map<Voice, Playing> voices_;
    // Counts up from 1 and is never reused, so an old voice cannot stop a newer sound.
    Voice voices_made_ = 0;
};

/// The client's own files in `folder`; without a folder, memory.
class FakeStores final : public platform::LocalStores {
public:
    explicit FakeStores(QString folder = {}) : folder_(std::move(folder)) {}

    // In memory, a name that was never written reads as a default store and is entered under that
    // name.
    Store read(const QString& name) override;
    void write(const QString& name, const Store& store) override;

private:
    QString folder_;
    std::map<QString, Store> memory_;
};

class FakeSecrets final : public platform::ProtectedStore {
public:
    void read(const QString& key, std::function<void(std::optional<QString>)> done) override;
    void write(const QString& key, const QString& secret) override
    {
        items[key] = secret;
        ++changes;
    }
    void forget(const QString& key) override
    {
        items.erase(key);
        ++changes;
    }

    // May be filled directly to prepare a test, which does not count towards `changes`.
    std::map<QString, QString> items;
    /// Writes and deletions, whether they changed anything or not.
    int changes = 0;
};

class FakeDevice final : public platform::Device {
public:
    FakeDevice(const stage::Clock& clock, Journal& journal, QDateTime start, std::uint64_t seed)
        : clock_(clock), journal_(journal), start_(std::move(start)), seeds_(seed, "device")
    {
    }

    QDateTime now() const override;
    // Drawn from the generator that was built from the given seed, not from the system.
    std::uint64_t random_seed() override { return seeds_.bits(); }
    void show_full_screen() override { full_screen = true; }
    void keep_awake() override { kept_awake = true; }
    void show_hand_pointer(bool hand) override { hand_pointer = hand; }
    void show_keyboard(Keyboard wanted) override { keyboard = wanted; }
    void open_in_browser(const QString& url) override { journal_.record(Browsed{url}); }
    void exit() override;

    // Once set, this, `kept_awake` and `exited` are not reset by any later call; the pointer and
    // the keyboard follow the latest one.
    bool full_screen = false;
    bool kept_awake = false;
    bool hand_pointer = false;
    bool exited = false;
    Keyboard keyboard = Keyboard::hidden;

private:
    const stage::Clock& clock_;
    Journal& journal_;
    QDateTime start_;
    standin::Random seeds_;
};

/// The outside world of a client under test. Nothing happens in it unless it is told to.
struct FakePorts {
    struct Options {
        std::uint64_t seed = 1;
        QDateTime start = standin::Settings{}.start; ///< The wall clock at the stage clock's zero.
        QString data_folder;
    };

    // Delegates instead of using a default argument, because the member initialisers of a nested
    // struct cannot be used there until the enclosing class is complete.
    explicit FakePorts(const stage::Clock& clock) : FakePorts(clock, Options{}) {}
    FakePorts(const stage::Clock& clock, const Options& options)
        : sound(clock, journal), stores(options.data_folder),
          device(clock, journal, options.start, options.seed)
    {
    }
    // A copy's ports would still refer to the journal of the original.
    FakePorts(const FakePorts&) = delete;
    FakePorts& operator=(const FakePorts&) = delete;

    // Must stay above the ports: members are built in the order of declaration, and the ports take
    // a reference to it.
    Journal journal;
    FakeHttp http{journal};
    FakeTcp tcp{journal};
    FakeSound sound;
    FakeStores stores;
    FakeSecrets secrets;
    FakeDevice device;
    // Must stay last, as it is put together from the ports above.
    const platform::Ports all{http, tcp, sound, stores, secrets, device};
};

} // namespace quelmarin::support
