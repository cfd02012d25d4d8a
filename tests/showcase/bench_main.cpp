/*
 * Measures what the games cost to draw and how much memory they hold, using the same simulated rig
 * as the tests. One benchmark plays a whole round of each scene at two picture sizes and times
 * every frame; the other goes through the games again and again and records the memory in use.
 * Display takes the place of a window, so painting and copying are part of each measured frame.
 */
#include "showcase/scenes.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <numeric>
#include <unistd.h>

namespace quelmarin::showcase {
namespace {

using support::Rig;

constexpr QSize phone_size{2400, 1080};
/// A game's busiest animation is the costliest stretch of this many frames in a whole round.
constexpr std::size_t stretch = std::size_t{2} * stage::frame_rate;

/// Of the whole process, so that what Qt hands to other threads counts too.
double cpu_ms(const std::function<void()>& work)
{
    const std::clock_t before = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
}

// Real time, which also counts waiting that uses no processor time; cpu_ms would miss that.
double wall_ms(const std::function<void()>& work)
{
    const auto before = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
}

double resident_megabytes()
{
    QFile statm("/proc/self/statm");
    statm.open(QFile::ReadOnly);
    // The second field of statm counts resident pages: 25000 pages of 4096 bytes give 102.4 MB.
    return statm.readAll().split(' ').value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// Does what the real window does: has the stage painted, and copies what changed.
class Display {
public:
    explicit Display(QSize pixels) : shown_(pixels, QImage::Format_RGB32) { shown_.fill(Qt::black); }

    /// False if there was nothing to paint.
    bool present(Rig& rig)
    {
        if (!rig.stage().needs_painting())
            return false;
        const platform::Frame frame = rig.stage().render(shown_.size());
        QPainter painter(&shown_);
        for (const QRect& rect : frame.changed)
            painter.drawImage(rect, frame.image, rect);
        return !frame.changed.isEmpty();
    }

    double frame_copy_ms() const
    {
        // A single copy is too short for the coarse process clock, so many are timed and averaged.
        constexpr int copies = 200;
        QImage copy = shown_.copy();
        const auto copy_often = [&] {
            for (int done = 0; done < copies; ++done) {
                std::memcpy(copy.bits(), shown_.constBits(), shown_.sizeInBytes());
                // Makes the compiler treat the copied bytes as used; otherwise it could drop the
                // repeated copies.
                benchmark::ClobberMemory();
            }
        };
        return cpu_ms(copy_often) / copies;
    }

private:
    QImage shown_;
};

double busiest_mean(std::span<const double> frames)
{
    double most = 0;
    // Slides a window of fixed length on by one frame at a time and keeps the highest mean. Fewer
    // frames than one window give 0.
    for (; frames.size() >= stretch; frames = frames.subspan(1))
        most = std::max(most, std::reduce(frames.begin(), frames.begin() + stretch) / stretch);
    return most;
}

void play_round(benchmark::State& state, const Scene& scene, QSize pixels)
{
    for ([[maybe_unused]] auto iteration : state) {
        Display display(pixels);
        Rig rig({.stand_in = true});
        rig.log_in();
        // Paints the lobby now, so that its cost is not charged to entering the game. The stakes
        // are painted ahead of the round for the same reason.
        display.present(rig);
        state.counters["entry_ms"] = wall_ms([&] {
            rig.enter_game(scene.game_code);
            display.present(rig);
        });
        place_stakes(rig, scene);
        display.present(rig);

        std::vector<double> all;
        std::vector<double> painted;
        for (auto left = whole_round; left > 0s; left -= stage::frame_length) {
            bool changed = false;
            all.push_back(cpu_ms([&] {
                rig.frames(1);
                changed = display.present(rig);
            }));
            // Frames that changed nothing stay out of the percentiles but remain in the list for
            // the busiest stretch, where idle frames count.
            if (changed)
                painted.push_back(all.back());
        }
        // The percentile and the worst frame are read by position and need this order. The other
        // list must stay in order of time, or its stretches would mean nothing.
        std::ranges::sort(painted);

        const double frame = busiest_mean(all);
        const double copy = display.frame_copy_ms();
        // Takes seconds, hence the division. The time reported is therefore the mean frame of the
        // busiest stretch, not the length of the run.
        state.SetIterationTime(frame / 1000);
        state.counters["copy_ms"] = copy;
        state.counters["frame_copies"] = frame / copy;
        // With 300 painted frames this is index 297, the third highest.
        state.counters["p99_ms"] = painted[painted.size() * 99 / 100];
        state.counters["worst_ms"] = painted.back();
    }
}

/// Each game in turn, for its first seconds.
void visit_games(benchmark::State& state)
{
    constexpr std::size_t visits = 1000;
    for ([[maybe_unused]] auto iteration : state) {
        Display display(platform::stage_size);
        Rig rig({.stand_in = true});
        rig.log_in();
        for (std::size_t visit = 1; visit <= visits; ++visit) {
            // Starts at the second scene and reaches the first when visit equals the number of
            // scenes, so by then each has been entered once.
            const Scene& scene = scenes()[visit % scenes().size()];
            display.present(rig);
            rig.enter_game(scene.game_code);
            display.present(rig);
            rig.wait(3s);
            display.present(rig);
            // The way out may not be clickable yet after three seconds, so the click has to wait
            // for it.
            rig.wait_until([&] { return rig.point(scene.way_out).has_value(); });
            rig.click(scene.way_out);
            rig.forget();
            // The first reading comes after every game has loaded once. Growth between the later
            // two therefore points to memory that is not given back, not to first use.
            if (visit == scenes().size() || visit == visits / 2 || visit == visits)
                state.counters["MB_after_" + std::to_string(visit)] = resident_megabytes();
        }
    }
}

void register_benchmarks()
{
    // First, so that the large pictures of the other benchmarks have not yet grown the heap.
    benchmark::RegisterBenchmark("memory", visit_games)->Iterations(1)->Unit(benchmark::kSecond);
    for (const QSize pixels : {platform::stage_size, phone_size}) {
        for (const Scene& scene : scenes()) {
            const QString name =
                QString("frame/%1x%2/%3").arg(pixels.width()).arg(pixels.height()).arg(scene.name);
            // One iteration is enough, as play_round goes through a whole round itself and reports
            // its own time.
            benchmark::RegisterBenchmark(qPrintable(name), play_round, scene, pixels)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
}

} // namespace
} // namespace quelmarin::showcase

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Must be set before the application object is made, which chooses its platform then;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    quelmarin::showcase::register_benchmarks();
    benchmark::RunSpecifiedBenchmarks();
}
