// The debug output: short lines for developers, never shown to the player.
// One sink for the whole process; tests capture it with ScopedTraceCapture.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using TraceSink = std::function<void(std::string_view line)>;

void trace(std::string_view line);

// Replaces the sink (standard error by default) and returns the previous one.
TraceSink setTraceSink(TraceSink sink);

// Collects every traced line while it lives; restores the previous sink afterwards.
class ScopedTraceCapture {
public:
    ScopedTraceCapture();
    ~ScopedTraceCapture();
    ScopedTraceCapture(const ScopedTraceCapture&) = delete;
    ScopedTraceCapture& operator=(const ScopedTraceCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    TraceSink previous_;
};

}  // namespace engine
