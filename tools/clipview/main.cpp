// clipview LIBRARY SYMBOL [--frame N|--label L] [--play] [--snapshot FILE]
// A maker's viewer: one symbol of a library on the stage, still or playing.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/game_loop.h"
#include "app/lifecycle.h"
#include "engine/library/loader.h"
#include "engine/render/snapshot.h"
#include "engine/render/window.h"

namespace {

// What the command line asked for. An empty label or snapshot counts as not given, and an empty
// frame lets seek fall back to frame 1, so parse can tell a missing --frame from an explicit
// "--frame 1".
struct Options {
    std::string library, symbol, snapshot, label;
    std::optional<int> frame;
    bool play = false;
};

const char* const kUsage =
    "usage: clipview LIBRARY SYMBOL [--frame N|--label L] [--play] [--snapshot FILE]\n"
    "  LIBRARY   a library.json file\n"
    "  SYMBOL    the class name of the symbol to show\n"
    "  --frame N, --label L   the frame to show (default 1)\n"
    "  --play    play the timeline from there\n"
    "  --snapshot FILE        draw into a PNG and exit instead of opening a window\n";

// Walks the arguments once; an option with a value moves the index past that value, so it is not
// read again as a positional. On failure the result is empty and error holds the reason, which
// main prints above the usage text.
std::optional<Options> parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Tested before the value branches below, which read args[++i] without a bounds check of
        // their own.
        const bool hasValue = i + 1 < args.size();
        if (a == "--play") {
            o.play = true;
        } else if ((a == "--frame" || a == "--label" || a == "--snapshot") && !hasValue) {
            error = a + " needs a value";
            return std::nullopt;
        } else if (a == "--frame") {
            char* end = nullptr;
            const long n = std::strtol(args[++i].c_str(), &end, 10);
            // "12x" stops at the x and is refused by the first test; "abc", "0" and an empty value
            // give 0 and are refused by the second.
            if (*end != '\0' || n < 1) {
                error = "--frame needs a frame number from 1";
                return std::nullopt;
            }
            o.frame = static_cast<int>(n);
        } else if (a == "--label") {
            o.label = args[++i];
        } else if (a == "--snapshot") {
            o.snapshot = args[++i];
        } else if (a.starts_with("--")) {
            error = "unknown option: " + a;
            return std::nullopt;
        } else {
            positional.push_back(a);
        }
    }
    // Arguments that don't start with two dashes land here, in order and wherever they stand among
    // the options, so "-x" counts as a positional too.
    if (positional.size() != 2) {
        error = "expected LIBRARY and SYMBOL";
        return std::nullopt;
    }
    if (o.frame && !o.label.empty()) {
        error = "--frame and --label exclude each other";
        return std::nullopt;
    }
    o.library = positional[0];
    o.symbol = positional[1];
    return o;
}

// Puts the clip at the asked frame; false (with the reason) when there is no such frame.
bool seek(engine::Clip& clip, const Options& o, std::string& error) {
    const int frame = o.label.empty() ? o.frame.value_or(1) : clip.frameOf(o.label);
    // One range check serves both ways of asking: with a label, a number outside the timeline is
    // reported as an unknown label. For example, --frame 12 on a clip of 10 frames gives "frame 12
    // is outside 1..10".
    if (frame < 1 || frame > clip.totalFrames()) {
        error = o.label.empty() ? "frame " + std::to_string(frame) + " is outside 1.." +
                                      std::to_string(clip.totalFrames())
                                : "no label '" + o.label + "'";
        return false;
    }
    if (o.play)
        clip.gotoAndPlay(frame);
    else
        clip.gotoAndStop(frame);
    return true;
}

// Returns the exit status for main to pass on: 1 when the work fails, while a bad command line
// ends with 2.
int fail(const std::string& message) {
    std::fprintf(stderr, "clipview: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = parse({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "clipview: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    engine::LibraryLoad load = engine::loadLibraryFile(options->library);
    if (!load.data) return fail(load.error);
    const engine::Library library(std::move(*load.data));
    engine::PictureFiles pictures;
    pictures.addLibrary(library.data());
    engine::RenderSettings render;
    render.pictures = pictures.resolver();
    if (const auto missing = render.fonts.missing()) return fail(*missing);

    const auto stage = engine::Stage::create();
    engine::Scheduler scheduler;
    engine::PointerInput input(*stage);
    const auto clip = library.create(options->symbol);
    if (!clip) return fail("no symbol '" + options->symbol + "' in " + options->library);
    stage->addChild(clip);
    if (!seek(*clip, *options, error)) return fail(error);

    // This path returns before a window is opened or the loop runs, so with --play the picture
    // still shows the clip as seek left it.
    if (!options->snapshot.empty()) {
        if (!engine::writeSnapshot(*stage, options->snapshot, render, error)) return fail(error);
        return 0;
    }
    auto window = engine::Window::open({"clipview: " + options->symbol}, render, error);
    if (!window) return fail(error);
    app::Lifecycle lifecycle(scheduler.queue());
    // The callback after the first frame and the loop counters are left at their defaults, as the
    // viewer needs neither.
    app::runGameLoop({*window, *stage, scheduler, input, lifecycle});
    return 0;
}
