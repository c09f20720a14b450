// Tweens of x, y, scaleX, scaleY and alpha over a duration with an easing and a completion
// callback. A newer tween of a property takes that property over from older ones; a tween whose
// target has gone or left the stage is dropped with its callback.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/display/display_object.h"
#include "engine/time/easing.h"

namespace engine {

using TweenId = std::uint64_t;

struct TweenTo {
    std::optional<double> x = {}, y = {}, scaleX = {}, scaleY = {}, alpha = {};
};

class Tweens {
public:
    using Callback = std::function<void()>;

    TweenId to(std::int64_t now, const DisplayObjectPtr& target, std::int64_t durationMs,
               const TweenTo& end, Ease ease = Ease::Linear, Callback onComplete = {});
    bool cancel(TweenId id);
    void cancelAll(const DisplayObject* target);
    std::size_t count() const { return tweens_.size(); }

    // Moves every tween to its state at now; finished ones call back after they are removed.
    void update(std::int64_t now);

private:
    enum Prop { kX, kY, kScaleX, kScaleY, kAlpha, kProps };
    struct Tween {
        TweenId id;
        Handle<DisplayObject> target;
        const DisplayObject* rawTarget;  // for identity only, never dereferenced
        std::int64_t start, duration;
        Ease ease;
        bool active[kProps];
        double from[kProps], to[kProps];
        Callback onComplete;
        bool done = false;
    };

    std::vector<std::shared_ptr<Tween>> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace engine
