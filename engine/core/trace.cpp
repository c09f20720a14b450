/*
 * Passes debug lines to one replaceable, process-wide function, which writes to standard error
 * until another is set. A capture swaps in its own sink and puts the earlier one back when
 * destroyed, so nested captures must end in reverse order.
 */
#include "engine/core/trace.h"

#include <cstdio>

namespace engine {

namespace {

TraceSink& sink() {
    static TraceSink current = [](std::string_view line) {
        // A string_view need not end in a null character, so its length is passed explicitly.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    };
    return current;
}

}  // namespace

void trace(std::string_view line) {
    // An empty sink turns tracing off, since calling an empty std::function would throw.
    if (sink()) sink()(line);
}

TraceSink setTraceSink(TraceSink next) {
    TraceSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

ScopedTraceCapture::ScopedTraceCapture()
    : previous_(setTraceSink([this](std::string_view line) { lines_.emplace_back(line); })) {}

ScopedTraceCapture::~ScopedTraceCapture() {
    setTraceSink(std::move(previous_));
}

bool ScopedTraceCapture::contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
