// EventOutlet: how a device service hands its events to the game. Events wait in the game's
// EventQueue; one listener (with its owner's LifeToken) receives them, unless it or the service has
// gone.
#pragma once

#include <memory>
#include <tuple>
#include <utility>

#include "engine/core/event_queue.h"

namespace engine {

template <typename Events>
class EventOutlet {
public:
    // A null queue makes an outlet that never delivers (for unsupported services).
    explicit EventOutlet(EventQueue* queue) : queue_(queue), state_(std::make_shared<State>()) {}

    void listen(const LifeToken& owner, Events events) {
        state_->owner = owner.watch();
        state_->events = std::move(events);
    }
    void stopListening() { *state_ = State{}; }

    // Queues a call of one member of Events; it runs at the next drain if someone still listens.
    template <typename Member, typename... Args>
    void post(Member member, Args... args) {
        if (!queue_) return;
        queue_->post(
            [weak = std::weak_ptr<State>(state_), member, args = std::make_tuple(args...)] {
                const auto state = weak.lock();
                if (!state) return;
                const auto alive = state->owner.lock();
                const auto& handler = state->events.*member;
                if (alive && *alive && handler) std::apply(handler, args);
            });
    }

private:
    struct State {
        std::weak_ptr<bool> owner;
        Events events;
    };
    EventQueue* queue_;
    std::shared_ptr<State> state_;
};

}  // namespace engine
