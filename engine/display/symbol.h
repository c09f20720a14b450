// The immutable definition of a library symbol: its frames, labels and the placements of its
// child instances over frame ranges. Loaded once, shared by every instance, never changed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

struct PictureDef {
    std::string name;
    std::string file;  // relative to the library's folder: .svg or .png
    double width = 0;  // design units
    double height = 0;
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    double size = 16;
    std::uint32_t color = 0x000000;  // 0xRRGGBB
    TextAlign align = TextAlign::Left;
    bool bold = false;
    bool wrap = false;  // break lines at the box width
};

struct TextDef {
    std::string text;
    TextStyle style;
    double width = 100;
    double height = 20;
};

struct RectDef {
    double width = 0;
    double height = 0;
    std::uint32_t color = 0x000000;
    double fillAlpha = 1;
};

// The transform of a placement at a keyframe; frames between keys are interpolated linearly.
struct KeyState {
    int frame = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};

struct Placement {
    enum class Kind { Symbol, Picture, Text, Rect };

    Kind kind = Kind::Symbol;
    std::string name;    // instance name (generated "instanceN" when the library gives none)
    std::string symbol;  // Kind::Symbol: the class name of the child's symbol
    std::shared_ptr<const PictureDef> picture;
    TextDef text;
    RectDef rect;
    int firstFrame = 1;
    int lastFrame = 1;
    std::vector<KeyState> keys;  // sorted by frame; keys.front().frame == firstFrame
    bool visible = true;

    bool covers(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
    bool animated() const { return keys.size() > 1; }
    KeyState stateAt(int frame) const;
};

struct FrameLabel {
    std::string name;
    int frame = 1;
};

struct SymbolDef {
    std::string className;
    int frames = 1;
    std::vector<FrameLabel> labels;     // sorted by frame
    std::vector<Placement> placements;  // in depth order, bottom first
    std::optional<Rect> clip;           // children outside are neither drawn nor hit
    bool button = false;     // hand cursor, children take no input, "up"/"over"/"down" frames
    std::vector<int> stops;  // frames on which the timeline stops by itself

    int frameOf(std::string_view label) const;  // 0 when there is no such label
    // The label of the frame itself, or "" when it has none.
    std::string_view labelOn(int frame) const;
    // The label of the nearest labelled frame at or before frame, or "".
    std::string_view labelAtOrBefore(int frame) const;
    bool stopsOn(int frame) const;
};

using SymbolPtr = std::shared_ptr<const SymbolDef>;

// Makes the child instance of a placement (the library, which knows the behaviour classes).
class SymbolSource {
public:
    virtual ~SymbolSource() = default;
    virtual std::shared_ptr<class DisplayObject> instantiate(const Placement& placement) const = 0;
};

}  // namespace engine
