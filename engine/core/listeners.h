// ListenerSet: handlers keyed by (event, handler name). Registering the same name for the same
// event twice has no effect, and removal is by that name, like the handler identity of
// timeline runtimes where a bound method is the same listener each time it is added.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <typename... Args>
class ListenerSet {
public:
    using Handler = std::function<void(Args...)>;

    // Returns false (and keeps the first handler) when the pair is already registered.
    bool add(std::string_view event, std::string_view name, Handler handler) {
        if (find(event, name) != entries_.end()) return false;
        entries_.push_back(std::make_shared<Entry>(
            Entry{std::string(event), std::string(name), std::move(handler), false}));
        return true;
    }

    bool remove(std::string_view event, std::string_view name) {
        auto it = find(event, name);
        if (it == entries_.end()) return false;
        (*it)->removed = true;
        entries_.erase(it);
        return true;
    }

    void removeAll() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    bool has(std::string_view event, std::string_view name) const {
        return find(event, name) != entries_.end();
    }

    bool hasAny(std::string_view event) const {
        for (const auto& e : entries_)
            if (e->event == event) return true;
        return false;
    }

    std::size_t count() const { return entries_.size(); }

    // Calls the handlers of event in registration order. A handler removed by an earlier one
    // in the same dispatch is not called; one added during the dispatch waits for the next.
    void dispatch(std::string_view event, Args... args) const {
        std::vector<std::shared_ptr<Entry>> due;
        for (const auto& e : entries_)
            if (e->event == event) due.push_back(e);
        for (const auto& e : due)
            if (!e->removed) e->handler(args...);
    }

private:
    struct Entry {
        std::string event;
        std::string name;
        Handler handler;
        bool removed;
    };

    auto find(std::string_view event, std::string_view name) const {
        auto it = entries_.begin();
        for (; it != entries_.end(); ++it)
            if ((*it)->event == event && (*it)->name == name) break;
        return it;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
