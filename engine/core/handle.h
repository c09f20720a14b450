// Handle: a weak reference to a shared object (a display object, mostly). Timers, tweens and
// stored callbacks hold these, so an object that has gone is skipped instead of touched.
#pragma once

#include <memory>

namespace engine {

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(const std::shared_ptr<T>& target) : target_(target) {}
    template <typename U>
    Handle(const std::shared_ptr<U>& target) : target_(std::static_pointer_cast<T>(target)) {}

    std::shared_ptr<T> lock() const { return target_.lock(); }
    bool expired() const { return target_.expired(); }
    void reset() { target_.reset(); }

private:
    std::weak_ptr<T> target_;
};

}  // namespace engine
