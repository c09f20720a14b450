// The busy scene of the shared benchmark as display objects of our engine, and its motions
// (tweens, orbits, bounces) advanced in fixed ticks.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/display/stage.h"
#include "engine/render/render_settings.h"

namespace bench {

struct Motion {
    std::string kind, prop;  // tween | orbit | bounce; tween: position | scale | rotation
    engine::DisplayObject* node = nullptr;
    double from[2] = {0, 0}, to[2] = {0, 0}, dur = 1;
    double cx = 0, cy = 0, r = 0, w = 0, spin = 0;
    double vx = 0, vy = 0, minx = 0, maxx = 0, miny = 0, maxy = 0;
};

struct BusyScene {
    std::vector<Motion> motions;
    engine::RenderSettings render;
    std::map<std::string, std::shared_ptr<engine::PictureDef>> pictures;  // file -> def
};

// Reads assets/scene.json of the folder and fills the stage; throws on a malformed scene.
BusyScene buildBusyScene(const std::filesystem::path& folder, engine::Stage& stage);
// One logic tick of 1/30 s at tick number k (motions are functions of time or per-tick steps).
void advanceMotions(BusyScene& scene, std::uint64_t tick, double dt);

}  // namespace bench
