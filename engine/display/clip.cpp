#include "engine/display/clip.h"

#include <string>

#include "engine/core/trace.h"
#include "engine/display/picture.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"

namespace engine {

namespace {

constexpr std::string_view kButtonHandler = "clip.buttonState";

void applyKeyState(DisplayObject& o, const KeyState& k) {
    o.setPosition(k.x, k.y);
    o.setScaleX(k.scaleX);
    o.setScaleY(k.scaleY);
    o.setRotation(k.rotation);
    o.setAlpha(k.alpha);
}

}  // namespace

Clip::Clip() = default;
Clip::~Clip() = default;

const std::string& Clip::className() const {
    static const std::string kNone;
    return symbol_ ? symbol_->className : kNone;
}

void Clip::bind(SymbolPtr symbol, const SymbolSource* source) {
    symbol_ = std::move(symbol);
    source_ = source;
    currentFrame_ = 1;
    if (!symbol_) return;
    setClipRect(symbol_->clip);
    // Timelines play unless told to stop, as a timeline runtime's clips do.
    playing_ = symbol_->frames > 1 && !symbol_->button;
    if (symbol_->button) {
        setButtonMode(true);
        setMouseChildren(false);
        addEventListener(events::kMouseOver, kButtonHandler,
                         [this](Event&) { applyButtonState("over"); });
        addEventListener(events::kMouseOut, kButtonHandler,
                         [this](Event&) { applyButtonState("up"); });
        addEventListener(events::kMouseDown, kButtonHandler,
                         [this](Event&) { applyButtonState("down"); });
        addEventListener(events::kMouseUp, kButtonHandler,
                         [this](Event&) { applyButtonState("over"); });
    }
}

void Clip::enterFirstFrame() {
    if (constructed_) return;
    constructed_ = true;
    moveTo(1);
}

std::string_view Clip::currentLabel() const {
    return symbol_ ? symbol_->labelAtOrBefore(currentFrame_) : std::string_view{};
}

std::string_view Clip::currentFrameLabel() const {
    return symbol_ ? symbol_->labelOn(currentFrame_) : std::string_view{};
}

void Clip::play() {
    playing_ = totalFrames() > 1;
}
void Clip::stop() {
    playing_ = false;
}

bool Clip::resolve(int frame, std::string_view what) const {
    if (frame >= 1 && frame <= totalFrames()) return true;
    trace("clip '" + name() + "' (" + className() + "): no " + std::string(what) + " to jump to");
    return false;
}

int Clip::resolveLabel(std::string_view label) const {
    const int frame = frameOf(label);
    if (frame == 0) resolve(0, "label '" + std::string(label) + "'");
    return frame;
}

void Clip::gotoAndStop(int frame) {
    if (!resolve(frame, "frame " + std::to_string(frame))) return;
    playing_ = false;
    if (Stage* s = stage()) jumpedOnTick_ = s->tickNumber();
    if (frame != currentFrame_) moveTo(frame);
}

void Clip::gotoAndStop(std::string_view label) {
    if (const int frame = resolveLabel(label)) gotoAndStop(frame);
}

void Clip::gotoAndPlay(int frame) {
    if (!resolve(frame, "frame " + std::to_string(frame))) return;
    playing_ = totalFrames() > 1;
    if (Stage* s = stage()) jumpedOnTick_ = s->tickNumber();
    if (frame != currentFrame_) moveTo(frame);
}

void Clip::gotoAndPlay(std::string_view label) {
    if (const int frame = resolveLabel(label)) gotoAndPlay(frame);
}

void Clip::nextFrame() {
    if (currentFrame_ < totalFrames())
        gotoAndStop(currentFrame_ + 1);
    else
        stop();
}

void Clip::prevFrame() {
    if (currentFrame_ > 1)
        gotoAndStop(currentFrame_ - 1);
    else
        stop();
}

void Clip::addFrameScript(int frame, Script script) {
    scripts_[frame] = std::move(script);
}

void Clip::advance(std::uint64_t tick) {
    if (!playing_ || jumpedOnTick_ == tick || totalFrames() <= 1) return;
    moveTo(currentFrame_ >= totalFrames() ? 1 : currentFrame_ + 1);
}

void Clip::moveTo(int frame) {
    // Scripts may remove this clip from the tree; it lives until this arrival has returned.
    auto keepAlive = weak_from_this().lock();
    const std::uint64_t arrival = ++arrivals_;
    const bool wasOnStage = onStage();
    currentFrame_ = frame;
    noteChange();
    if (symbol_ && symbol_->stopsOn(frame)) playing_ = false;

    syncTimelineChildren(frame, arrival);
    // A child's script jumped this clip (that arrival did all the work) or took it off the stage.
    if (arrivals_ != arrival || (wasOnStage && !onStage())) return;

    onFrameArrived(frame);
    if (arrivals_ != arrival) return;
    if (auto it = scripts_.find(frame); it != scripts_.end()) {
        const Script script = it->second;  // the script may replace itself while it runs
        script();
    }
}

void Clip::syncTimelineChildren(int frame, std::uint64_t arrival) {
    if (!symbol_) return;
    const auto& placements = symbol_->placements;
    const bool wasOnStage = onStage();
    const auto interrupted = [&] { return arrivals_ != arrival || (wasOnStage && !onStage()); };

    // Instances whose range the playhead left go first, top down.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = childAt(i);
        if (!c) continue;  // a leave-stage handler removed more than one
        const int slot = c->timelineSlot();
        if (slot >= 0 && !placements[static_cast<std::size_t>(slot)].covers(frame)) {
            removeChildAt(i);
            if (interrupted()) return;
        }
    }
    // Kept instances follow their keyframes.
    std::vector<bool> present(placements.size(), false);
    for (const auto& c : children()) {
        const int slot = c->timelineSlot();
        if (slot < 0) continue;
        present[static_cast<std::size_t>(slot)] = true;
        const Placement& p = placements[static_cast<std::size_t>(slot)];
        if (p.animated()) applyKeyState(*c, p.stateAt(frame));
    }
    // Arriving instances are created fresh, in depth order, each at its own frame 1.
    for (std::size_t slot = 0; slot < placements.size(); ++slot) {
        const Placement& p = placements[slot];
        if (present[slot] || !p.covers(frame) || !source_) continue;
        DisplayObjectPtr child = source_->instantiate(p);
        if (!child) continue;
        child->setName(p.name);
        applyKeyState(*child, p.stateAt(frame));
        child->setVisible(p.visible);
        insertTimelineChild(child, static_cast<int>(slot));
        if (interrupted()) return;
        if (Clip* clip = child->asClip()) {
            clip->enterFirstFrame();
            if (interrupted()) return;
        }
    }
}

void Clip::applyButtonState(std::string_view state) {
    if (const int frame = frameOf(state)) {
        playing_ = false;
        if (frame != currentFrame_) moveTo(frame);
    }
}

}  // namespace engine
