/*
 * Starts, replaces, cancels and advances timed changes of a display object's position, scale and
 * alpha. to() records start and end values and takes the same properties away from older tweens of
 * the target, and update() later writes the eased values back. A tween ends by having done set,
 * and each method that sets it also erases such entries from the shared list before it returns or
 * runs callbacks. Times come in from the caller as now, so to() and update() need the same clock.
 */
#include "engine/time/tweens.h"

#include <algorithm>

namespace engine {

namespace {

double read(const DisplayObject& o, int prop) {
    switch (prop) {
        case 0:
            return o.x();
        case 1:
            return o.y();
        case 2:
            return o.scaleX();
        case 3:
            return o.scaleY();
        default:
            return o.alpha();
    }
}

void write(DisplayObject& o, int prop, double v) {
    switch (prop) {
        case 0:
            o.setX(v);
            break;
        case 1:
            o.setY(v);
            break;
        case 2:
            o.setScaleX(v);
            break;
        case 3:
            o.setScaleY(v);
            break;
        default:
            o.setAlpha(v);
            break;
    }
}

}  // namespace

TweenId Tweens::to(std::int64_t now, const DisplayObjectPtr& target, std::int64_t durationMs,
                   const TweenTo& end, Ease ease, Callback onComplete) {
    auto t = std::make_shared<Tween>();
    t->id = nextId_++;
    t->target = target;
    t->rawTarget = target.get();
    t->start = now;
    // A negative duration becomes 0, which update() treats as complete on its first pass.
    t->duration = std::max<std::int64_t>(0, durationMs);
    t->ease = ease;
    t->onComplete = std::move(onComplete);
    const std::optional<double>* ends[kProps] = {&end.x, &end.y, &end.scaleX, &end.scaleY,
                                                 &end.alpha};
    for (int p = 0; p < kProps; ++p) {
        t->active[p] = ends[p]->has_value();
        // Read at the call, so a tween that takes over midway goes on from where the older one
        // last put the property.
        t->from[p] = target ? read(*target, p) : 0;
        t->to[p] = ends[p]->value_or(0);
    }
    // The newest tween owns a property: older tweens of the target let go of it, and an older
    // tween left with nothing to move ends without calling back.
    for (auto& old : tweens_) {
        if (old->rawTarget != t->rawTarget || old->done) continue;
        bool any = false;
        for (int p = 0; p < kProps; ++p) {
            if (t->active[p]) old->active[p] = false;
            any = any || old->active[p];
        }
        if (!any) old->done = true;
    }
    std::erase_if(tweens_, [](const auto& old) { return old->done; });
    tweens_.push_back(t);
    return t->id;
}

bool Tweens::cancel(TweenId id) {
    for (auto& t : tweens_) {
        if (t->id == id && !t->done) {
            t->done = true;
            std::erase_if(tweens_, [](const auto& old) { return old->done; });
            return true;
        }
    }
    return false;
}

void Tweens::cancelAll(const DisplayObject* target) {
    for (auto& t : tweens_)
        if (t->rawTarget == target) t->done = true;
    std::erase_if(tweens_, [](const auto& old) { return old->done; });
}

void Tweens::update(std::int64_t now) {
    std::vector<std::shared_ptr<Tween>> running = tweens_;
    std::vector<std::shared_ptr<Tween>> finished;
    for (auto& t : running) {
        if (t->done) continue;
        auto target = t->target.lock();
        if (!target || !target->onStage()) {
            t->done = true;  // never touched again, and its callback is dropped
            continue;
        }
        // Testing for 0 first avoids a division by zero. With start 1000, duration 400 and now
        // 1100 progress is 0.25; an eased value of 0.25 moves a property from 10 to 50 as far as
        // 20.
        const double progress =
            t->duration == 0 ? 1.0 : std::min(1.0, double(now - t->start) / double(t->duration));
        const double eased = applyEase(t->ease, progress);
        for (int p = 0; p < kProps; ++p)
            if (t->active[p]) write(*target, p, t->from[p] + (t->to[p] - t->from[p]) * eased);
        if (progress >= 1.0) {
            t->done = true;
            finished.push_back(t);
        }
    }
    std::erase_if(tweens_, [](const auto& old) { return old->done; });
    // This walks a local list, so a callback may call to() or cancelAll() and change tweens_
    // without disturbing the loop.
    for (auto& t : finished) {
        // A target an earlier callback of this tick took off the stage gets no completion; one
        // the callback itself removes is held until the call returns.
        auto target = t->target.lock();
        if (target && target->onStage() && t->onComplete) t->onComplete();
    }
}

}  // namespace engine
