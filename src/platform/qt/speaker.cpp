/*
 * Plays sounds by posting each request to a stream object on a thread of its own, where a mixer
 * blends the voices into one audio sink. The first sound opens the device and starts a timer,
 * whose ticks top up the sink until nothing has sounded for the linger time; then the device is
 * let go. Once the thread runs, mixer, sink and timer are used there alone, so they need no lock.
 */
#include "platform/qt/speaker.h"

#include "platform/mixer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>

namespace quelmarin::platform::qt {
namespace {

using namespace std::chrono_literals;

// Spans more than five feed intervals, so one late tick does not run the sink dry.
constexpr std::chrono::microseconds buffer_length = 80ms;
constexpr std::chrono::milliseconds feed_interval = 15ms;
/// The device stays open this long after the last sound, to play out its tail and await the next.
constexpr std::chrono::milliseconds linger = 2s;

QAudioFormat sample_format()
{
    QAudioFormat format;
    format.setSampleRate(Samples::rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

/// Holds the device only while there is something to hear, so that silence costs nothing.
class Speaker::Stream final : public QObject {
public:
    Stream()
    {
        connect(&feeder_, &QTimer::timeout, this, [this] { feed(); });
    }

    void play(Voice voice, Samples samples, int times)
    {
        if (!sink_ && !open())
            return;
        mixer_.play(voice, samples, times);
        feed();
    }

    void stop(Voice voice) { mixer_.stop(voice); }

private:
    bool open()
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        const QAudioFormat format = sample_format();
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->setBufferSize(format.bytesForDuration(buffer_length.count()));
        input_ = sink_->start();
        feeder_.start(feed_interval);
        return true;
    }

    void close()
    {
        feeder_.stop();
        sink_.reset();
        // Voices cut off here must not resume when a later sound reopens the device.
        mixer_.stop_all();
    }

    void feed()
    {
        // Has to come before the expiry check: after a long pause the old time would close the
        // device that `play` has just opened.
        if (!mixer_.silent())
            since_sound_.start();
        if (!input_ || sink_->state() == QAudio::StoppedState || since_sound_.hasExpired(linger.count())) {
            close();
            return;
        }
        // Counts samples, not bytes: 640 free bytes make a block of 320.
        block_.resize(sink_->bytesFree() / sizeof(std::int16_t));
        if (block_.empty())
            return;
        mixer_.mix(block_);
        input_->write(reinterpret_cast<const char*>(block_.data()), block_.size() * sizeof(std::int16_t));
    }

    Mixer mixer_;
    std::vector<std::int16_t> block_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* input_ = nullptr; ///< The sink's.
    // Being a child, it moves to the speaker's thread along with the stream.
    QTimer feeder_{this};
    QElapsedTimer since_sound_;
};

Speaker::Speaker() : stream_(new Stream)
{
    stream_->moveToThread(&thread_);
    // Deferred deletion still runs as the thread finishes, so the stream is gone once `wait`
    // returns.
    QObject::connect(&thread_, &QThread::finished, stream_, &QObject::deleteLater);
    thread_.start();
}

Speaker::~Speaker()
{
    thread_.quit();
    thread_.wait();
}

SoundOutput::Voice Speaker::play(const QString&, Samples samples, int times)
{
    const Voice voice = ++last_voice_;
    QMetaObject::invokeMethod(stream_, [=, this] { stream_->play(voice, samples, times); });
    return voice;
}

void Speaker::stop(Voice voice)
{
    // Queued behind the voice's own `play`, so it cannot overtake it.
    QMetaObject::invokeMethod(stream_, [=, this] { stream_->stop(voice); });
}

} // namespace quelmarin::platform::qt
