// bench-scene [SCENE_FOLDER]: the busy scene in a window of BENCH_WINDOW (default 1280x768),
// reported as key=value lines (see the benchmark's README for the environment variables and keys).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/tick_pacer.h"
#include "busy_scene.h"
#include "engine/render/pointer_forwarder.h"
#include "engine/render/window.h"

namespace {

// The first 60 frames are left out as warm-up; the 300 after them are measured.
constexpr int kFirstMeasured = 61, kLastMeasured = 360;

// Wall-clock time, which can be compared with a start time handed in through the environment.
// Durations inside the loop use monoUs(), which clock adjustments don't disturb.
std::int64_t epochMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t monoUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// CPU time of all threads of the process together, so it can grow faster than real time.
std::int64_t processCpuUs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000 + ts.tv_nsec / 1000;
}

std::vector<std::string> statFields() {
    std::ifstream in("/proc/self/stat");
    std::string line;
    std::getline(in, line);
    // The command name may hold spaces: fields start after its closing parenthesis.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    // Two placeholders stand for the fields cut off above and keep the indices in step with the
    // numbering of proc(5).
    std::vector<std::string> fields{"pid", "comm"};
    for (std::string f; rest >> f;) fields.push_back(f);
    return fields;  // fields[k] is field k+1 of proc(5)
}

long cpuTicks() {
    const auto f = statFields();
    return std::stol(f.at(13)) + std::stol(f.at(14));  // utime + stime
}

// When the process was launched: now minus its age (uptime less its start after boot).
std::int64_t processStartEpochMs() {
    std::ifstream in("/proc/uptime");
    double uptime = 0;
    in >> uptime;
    // Field 22 is the start time in clock ticks after boot. At 100 ticks a second, 5000 means 50
    // s; with an uptime of 62.5 s the process is 12.5 s old.
    const double start = std::stod(statFields().at(21)) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return epochMs() - static_cast<std::int64_t>((uptime - start) * 1000);
}

std::int64_t envMs(const char* name, std::int64_t fallback) {
    const char* v = std::getenv(name);
    // An unset or empty variable gives the fallback, but text that isn't a number gives 0.
    return v && *v ? std::atoll(v) : fallback;
}

// BENCH_WINDOW=WxH, 1280x768 when unset or malformed.
std::pair<int, int> windowSize() {
    int w = 0, h = 0;
    const char* v = std::getenv("BENCH_WINDOW");
    // Both numbers must be read: "1920x1080" passes, while "1920" fills just one and gets the
    // default size.
    if (v && std::sscanf(v, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 16384 && h <= 16384)
        return {w, h};
    return {1280, 768};
}

std::string join(const std::vector<std::int64_t>& values) {
    std::ostringstream out;
    for (std::size_t i = 0; i < values.size(); ++i) out << (i ? "," : "") << values[i];
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    const std::int64_t scriptStart = epochMs();
    const std::int64_t t0 = envMs("BENCH_T0_MS", processStartEpochMs());
    // The default end counts from the launch, so loading the scene and opening the window use up
    // part of the ten seconds.
    const std::int64_t endMs = envMs("BENCH_END_MS", t0 + 10'000);
    const std::int64_t minFrames = envMs("BENCH_MIN_FRAMES", 0);
    const std::int64_t fpsCap = envMs("BENCH_FPS_CAP", 0);
    const char* out = std::getenv("BENCH_OUT");
    const std::string folder = argc > 1 ? argv[1] : QE_BENCH_SCENE_DIR;

    const auto stage = engine::Stage::create();
    // Declared outside the try block because the loop needs its motions and the window its render
    // settings.
    bench::BusyScene scene;
    try {
        scene = bench::buildBusyScene(folder, *stage);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench-scene: %s\n", e.what());
        return 1;
    }
    std::string error;
    const auto [winW, winH] = windowSize();
    auto window = engine::Window::open({"bench-scene", winW, winH, false, true}, scene.render,
                                       error, stage.get());
    if (!window) {
        std::fprintf(stderr, "bench-scene: %s\n", error.c_str());
        return 1;
    }
    const std::int64_t ready = epochMs();

    engine::PointerInput input(*stage);
    engine::PointerForwarder events(*window, input);
    // The pacer works in milliseconds and ticks 30 times a second, which has to match the 1/30 s
    // step passed to advanceMotions.
    app::TickPacer pacer(monoUs() / 1000, 30);
    std::uint64_t tick = 0;
    std::int64_t frames = 0, firstFrame = 0, lastPresentUs = monoUs();
    long cpuAtStart = 0, cpuAtEnd = 0;
    std::vector<std::int64_t> updateUs, drawUs, cpuUs, paintUs;
    std::size_t cacheBytes = 0;
    std::int64_t cpuBefore = processCpuUs();
    while (!events.closed()) {
        window->pollEvents(events);
        // Several ticks may be due after a slow frame. They are all played before one drawing, so
        // the motion keeps to the clock and not to the frame rate.
        for (int n = pacer.due(monoUs() / 1000); n > 0; --n) {
            bench::advanceMotions(scene, ++tick, 1.0 / 30);
        }
        const std::int64_t drawStart = monoUs();
        if (!window->drawIfChanged(*stage)) {
            // Nothing moved since the last frame: wait for the next tick (or an event).
            const auto wait = static_cast<int>(pacer.untilNext(monoUs() / 1000));
            // The wait ends early on an event. The pass then starts over without counting a frame
            // or checking for the end of the run.
            if (wait > 0) window->pollEvents(events, wait);
            continue;
        }
        const std::int64_t presented = monoUs();
        ++frames;
        if (frames == 1) firstFrame = epochMs();
        // Read once frame 60 is done, so that the difference covers the work from frame 61 on.
        if (frames == kFirstMeasured - 1) cpuAtStart = cpuTicks();
        if (frames >= kFirstMeasured && frames <= kLastMeasured) {
            // Spans everything since the bookkeeping of the previous frame: events, ticks, waits
            // for the next tick and the sleep of the frame cap.
            updateUs.push_back(drawStart - lastPresentUs);
            drawUs.push_back(presented - drawStart);
            const std::int64_t cpuNow = processCpuUs();
            cpuUs.push_back(cpuNow - cpuBefore);
            paintUs.push_back(window->paintFigures().paintUs);
        }
        // Refreshed up to the last measured frame, so a run that stops earlier still has an end
        // value.
        if (frames <= kLastMeasured) cpuAtEnd = cpuTicks();
        cacheBytes = std::max(cacheBytes, window->paintFigures().cacheBytes);
        // Both marks are taken after the figures above were gathered, which keeps the cost of
        // measuring out of the next frame's numbers.
        cpuBefore = processCpuUs();
        lastPresentUs = monoUs();
        // Both conditions must hold: a slow run goes on past its end time until it has the minimum
        // number of frames.
        if (epochMs() >= endMs && frames >= minFrames) break;
        if (fpsCap > 0) {
            // Counted from the moment of presenting, so the bookkeeping uses up part of the pause.
            // A cap of 50 allows one frame every 20000 microseconds.
            const std::int64_t next = presented + 1'000'000 / fpsCap;
            if (next > monoUs())
                std::this_thread::sleep_for(std::chrono::microseconds(next - monoUs()));
        }
    }

    std::ostringstream report;
    report << "engine=quorvel-engine (" << engine::Window::libraryVersions() << ")\n"
           << "renderer=SDL " << window->rendererName() << "\n"
           << "t_script_ms=" << scriptStart - t0 << "\n"
           << "t_ready_ms=" << ready - t0 << "\n"
           << "t_first_ms=" << (frames ? firstFrame - t0 : -1) << "\n"
           << "frames=" << frames << "\n"
           << "window_cpu_ticks=" << (frames >= kFirstMeasured ? cpuAtEnd - cpuAtStart : 0) << "\n"
           << "update_us=" << join(updateUs) << "\n"
           << "draw_us=" << join(drawUs) << "\n"
           << "cpu_us=" << join(cpuUs) << "\n"
           << "paint_us=" << join(paintUs) << "\n"
           << "cache_bytes_max=" << cacheBytes << "\n"
           << "window=" << winW << "x" << winH << "\n";
    // With BENCH_OUT set and not empty the report goes to that file, replacing its contents, and
    // nothing goes to standard output.
    if (out && *out) {
        std::ofstream(out) << report.str();
    } else {
        std::fputs(report.str().c_str(), stdout);
    }
    return 0;
}
