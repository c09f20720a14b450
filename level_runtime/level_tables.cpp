#include "level_runtime/level_tables.h"

namespace level_runtime {

Condition flagIs(std::string name, bool value) {
    return [name = std::move(name), value](const LevelState& s) { return s.flag(name) == value; };
}

Condition allOf(std::vector<Condition> conditions) {
    return [conditions = std::move(conditions)](const LevelState& s) {
        for (const auto& c : conditions)
            if (!holds(c, s)) return false;
        return true;
    };
}

bool holds(const Condition& c, const LevelState& state) {
    return !c || c(state);
}

ScreenRow room(std::string label, std::string name) {
    ScreenRow r;
    r.label = std::move(label);
    r.kind = ScreenKind::Room;
    r.roomName = std::move(name);
    return r;
}

ScreenRow zoom(std::string label, std::string back) {
    ScreenRow r;
    r.label = std::move(label);
    r.kind = ScreenKind::Zoom;
    r.backFrame = std::move(back);
    return r;
}

ScreenRow inner(std::string label) {
    ScreenRow r;
    r.label = std::move(label);
    r.kind = ScreenKind::Inner;
    return r;
}

ScreenRow plain(std::string label) {
    ScreenRow r;
    r.label = std::move(label);
    r.kind = ScreenKind::Plain;
    return r;
}

TargetState onFrame(int frame) {
    return [frame](const engine::Clip& target) { return target.currentFrame() == frame; };
}

TargetState anyState() {
    return [](const engine::Clip&) { return true; };
}

DropEffect playFrom(int frame) {
    return [frame](LevelBoard&, engine::Clip& target) { target.gotoAndPlay(frame); };
}

DropEffect jumpTo(int frame) {
    return [frame](LevelBoard&, engine::Clip& target) { target.gotoAndStop(frame); };
}

DropEffect showMarker(std::string child) {
    return [child = std::move(child)](LevelBoard&, engine::Clip& target) {
        if (engine::DisplayObject* marker = target.find(child)) marker->setAlpha(1);
    };
}

DropEffect sceneEffect(SceneEffect kind, int frame, const std::string& marker) {
    switch (kind) {
        case SceneEffect::PlayFrom:
            return playFrom(frame);
        case SceneEffect::GoTo:
            return jumpTo(frame);
        case SceneEffect::Marker:
            return showMarker(marker);
        case SceneEffect::None:
            break;
    }
    return [](LevelBoard&, engine::Clip&) {};
}

}  // namespace level_runtime
