/*
 * Turns a JSON scene into a tree of display objects and moves them tick by tick. Nodes are built
 * first and recorded by name, then the motions look their targets up in that record, so this order
 * must stay. Motions keep raw pointers to nodes that the tree owns, so the nodes must outlive
 * them. Tweens and orbit paths are computed from the tick number, but spins and bounces add to the
 * last state, so each tick has to be played once and in order.
 */
#include "busy_scene.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/display/picture.h"
#include "engine/display/text_field.h"

namespace bench {

namespace {

using nlohmann::json;

constexpr double kDegrees = 180.0 / M_PI;

// Width and height from a PNG's header, for centring pictures on their position.
std::pair<double, double> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    // A PNG starts with an 8-byte signature, then the length and type of its header chunk, which
    // puts the width at byte 16 and the height at 20. A shorter file fails the read and throws
    // below.
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    const auto be32 = [&](int at) {
        // Most significant byte first: 0, 0, 3, 32 gives 3 * 256 + 32 = 800.
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {be32(16), be32(20)};
}

struct Builder {
    std::filesystem::path assets;
    BusyScene& scene;
    std::map<std::string, engine::DisplayObject*> byName;

    // Nodes that show the same file share one definition, so its size is read from disk once. The
    // map belongs to the scene, not to the builder.
    std::shared_ptr<engine::PictureDef> picture(const std::string& file) {
        auto& def = scene.pictures[file];
        if (!def) {
            def = std::make_shared<engine::PictureDef>();
            def->name = def->file = file;
            std::tie(def->width, def->height) = pngSize(assets / file);
        }
        return def;
    }

    // Adds a node and, for a group, its children by recursion, so their coordinates are relative
    // to the group. Position, rotation and scale go on a holder rather than on the picture itself,
    // which lets a picture turn and grow about its centre.
    void add(engine::Container& parent, const json& node) {
        auto holder = std::make_shared<engine::Container>();
        holder->setName(node.at("name").get<std::string>());
        holder->setPosition(node.at("x").get<double>(), node.at("y").get<double>());
        holder->setRotation(node.value("rot", 0.0));
        holder->setScale(node.value("scale", 1.0));
        if (node.at("kind") == "pic") {
            char file[32];
            // Pads the number to two digits: 7 gives pic_07.png.
            std::snprintf(file, sizeof file, "pic_%02d.png", node.at("img").get<int>());
            auto pic = std::make_shared<engine::Picture>(picture(file));
            // A 64 by 48 picture sits at (-32, -24), which puts its middle on the holder's origin.
            pic->setPosition(-pic->def().width / 2, -pic->def().height / 2);  // centred
            holder->addChild(pic);
        } else {
            for (const json& child : node.at("children")) add(*holder, child);
        }
        // If a name occurs twice, the node recorded last is the one that motions find.
        byName[holder->name()] = holder.get();
        parent.addChild(holder);
    }
};

Motion readMotion(const json& m, const std::map<std::string, engine::DisplayObject*>& byName) {
    Motion out;
    out.kind = m.at("kind");
    const auto it = byName.find(m.at("id").get<std::string>());
    if (it == byName.end()) throw std::runtime_error("motion of an unknown node");
    out.node = it->second;
    // Fields read with at() are required and throw when absent; those read with value() below fall
    // back to 0. A tween's duration must be above 0, since advanceMotions divides by it.
    if (out.kind == "tween") {
        out.prop = m.at("prop");
        out.dur = m.at("dur");
        const auto pair = [](const json& v, double* into) {
            if (v.is_array()) {
                into[0] = v.at(0);
                into[1] = v.at(1);
            } else {
                // A single number fills both slots. Scale and rotation use just the first,
                // position uses both as x and y.
                into[0] = into[1] = v.get<double>();
            }
        };
        pair(m.at("from"), out.from);
        pair(m.at("to"), out.to);
    } else {
        out.spin = m.value("spin", 0.0);
        out.cx = m.value("cx", 0.0);
        out.cy = m.value("cy", 0.0);
        out.r = m.value("r", 0.0);
        out.w = m.value("w", 0.0);
        out.vx = m.value("vx", 0.0);
        out.vy = m.value("vy", 0.0);
        out.minx = m.value("minx", 0.0);
        out.maxx = m.value("maxx", 0.0);
        out.miny = m.value("miny", 0.0);
        out.maxy = m.value("maxy", 0.0);
    }
    return out;
}

// Speeds up over the first half and slows down over the second: 0.25 gives 0.125, 0.75 gives
// 0.875, and both branches meet at 0.5.
double easeInOutQuad(double t) {
    return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
}

}  // namespace

BusyScene buildBusyScene(const std::filesystem::path& folder, engine::Stage& stage) {
    const std::filesystem::path assets = folder / "assets";
    std::ifstream in(assets / "scene.json");
    if (!in) throw std::runtime_error("cannot read " + (assets / "scene.json").string());
    const json scene = json::parse(in);

    BusyScene out;
    // The folder is captured by value because this function is called after buildBusyScene has
    // returned.
    out.render.pictures = [assets](const engine::PictureDef& def) { return assets / def.file; };
    // The scene's own font files stand in for our usual faces, so every engine draws the same.
    const std::string fonts = (assets / "fonts").string();
    out.render.fonts.sans = out.render.fonts.sansBold = {fonts + "/en.ttf"};
    out.render.fonts.arabic = out.render.fonts.arabicBold = {fonts + "/ar.ttf"};
    out.render.fonts.cjk = out.render.fonts.cjkBold = {fonts + "/ja.ttf"};
    out.render.language = "japanese";

    Builder builder{assets, out, {}};
    stage.addChild(std::make_shared<engine::Picture>(builder.picture("bg.png")));
    for (const json& node : scene.at("nodes")) builder.add(stage, node);
    for (const json& label : scene.at("labels")) {
        engine::TextDef def;
        def.text = label.at("text");
        def.style.size = label.at("size");
        const auto& c = label.at("color");
        const auto channel = [](double v) {
            // Maps 0..1 to 0..255 with rounding, so the colour (1, 0.5, 0) becomes 0xff8000 below.
            return static_cast<std::uint32_t>(std::lround(v * 255));
        };
        def.style.color = channel(c.at(0)) << 16 | channel(c.at(1)) << 8 | channel(c.at(2));
        // The field reaches from its x to the right edge of the 800-wide scene: x = 40 leaves 760.
        def.width = 800 - label.at("x").get<double>();
        def.height = def.style.size * 1.5;
        auto field = std::make_shared<engine::TextField>(def);
        field->setPosition(label.at("x"), label.at("y"));
        stage.addChild(field);
    }
    for (const json& m : scene.at("motions")) out.motions.push_back(readMotion(m, builder.byName));
    return out;
}

void advanceMotions(BusyScene& scene, std::uint64_t tick, double dt) {
    const double t = static_cast<double>(tick) * dt;
    for (Motion& m : scene.motions) {
        engine::DisplayObject& n = *m.node;
        if (m.kind == "tween") {
            // One cycle runs there and back in twice the duration. With a duration of 2 and t =
            // 3.5, the way back has 2 - 1.75 = 0.25 left, which eases to 0.125.
            const double phase = std::fmod(t, 2 * m.dur);
            const double u = easeInOutQuad(phase < m.dur ? phase / m.dur : 2 - phase / m.dur);
            const double a = m.from[0] + (m.to[0] - m.from[0]) * u;
            const double b = m.from[1] + (m.to[1] - m.from[1]) * u;
            if (m.prop == "position")
                n.setPosition(a, b);
            else if (m.prop == "scale")
                n.setScale(a);
            else
                n.setRotation(a * kDegrees);
        } else if (m.kind == "orbit") {
            n.setPosition(m.cx + m.r * std::cos(m.w * t), m.cy + m.r * std::sin(m.w * t));
            // The position on the orbit comes from t alone, but the spin, in radians per second,
            // is added to the current rotation.
            n.setRotation(n.rotation() + m.spin * dt * kDegrees);
        } else {
            double x = n.x() + m.vx * dt, y = n.y() + m.vy * dt;
            // The step past the limit is still shown, and the reversed speed brings the node back
            // on the next one. With a limit of 100, 99 goes to 101 and then to 99 again.
            if (x < m.minx || x > m.maxx) m.vx = -m.vx;
            if (y < m.miny || y > m.maxy) m.vy = -m.vy;
            n.setPosition(x, y);
            n.setRotation(n.rotation() + m.spin * dt * kDegrees);
        }
    }
}

}  // namespace bench
