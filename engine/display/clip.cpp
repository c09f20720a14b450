#include "engine/display/clip.h"

#include <string>

#include "engine/core/trace.h"
#include "engine/display/picture.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"

namespace engine {

namespace {

constexpr std::string_view kButtonHandler = "clip.buttonState";

DisplayObject::Pose poseOf(const KeyState& k) {
    return {k.x, k.y, k.scaleX, k.scaleY, k.rotation, k.alpha};
}

// How many arrivals are running inside one another (scripts jumping inside scripts).
int arrivalDepth = 0;

struct ArrivalDepth {
    ArrivalDepth() { ++arrivalDepth; }
    ~ArrivalDepth() { --arrivalDepth; }
    ArrivalDepth(const ArrivalDepth&) = delete;
    ArrivalDepth& operator=(const ArrivalDepth&) = delete;
};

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
    visits_.assign(symbol_->placements.size(), {});
    scriptFaults_.clear();
    for (const auto& [frame, script] : scripts_)
        if (frame < 1 || frame > totalFrames())
            scriptFaults_.push_back("frame script for frame " + std::to_string(frame) +
                                    ", which the clip lacks (" + std::to_string(totalFrames()) +
                                    " frames)");
    auto byLabel = std::move(labelScripts_);
    labelScripts_.clear();
    for (auto& [label, script] : byLabel) bindLabelScript(label, std::move(script));
    for (const std::string& fault : scriptFaults_)
        trace("clip class '" + className() + "': " + fault);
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

bool Clip::mayJump() const {
    if (arrivalDepth < kMaxJumpDepth) return true;
    trace("clip '" + name() + "' (" + className() + "): jump refused, " +
          std::to_string(arrivalDepth) + " frame arrivals deep (scripts jumping back and forth)");
    return false;
}

void Clip::jumped(bool play) {
    playing_ = play && totalFrames() > 1;
    // Counted whether on the stage or not, so a clip added later in this tick waits too.
    jumpedOnTick_ = Stage::tickNumber();
}

void Clip::gotoAndStop(int frame) {
    if (!resolve(frame, "frame " + std::to_string(frame)) || !mayJump()) return;
    jumped(false);
    if (frame != currentFrame_) moveTo(frame);
}

void Clip::gotoAndStop(std::string_view label) {
    if (const int frame = resolveLabel(label)) gotoAndStop(frame);
}

void Clip::gotoAndPlay(int frame) {
    if (!resolve(frame, "frame " + std::to_string(frame)) || !mayJump()) return;
    jumped(true);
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

void Clip::addFrameScript(std::string_view label, Script script) {
    if (!symbol_) {
        labelScripts_.emplace_back(label, std::move(script));
        return;
    }
    if (!bindLabelScript(std::string(label), std::move(script)))
        trace("clip class '" + className() + "': " + scriptFaults_.back());
}

bool Clip::bindLabelScript(const std::string& label, Script script) {
    if (const int frame = frameOf(label)) {
        scripts_[frame] = std::move(script);
        return true;
    }
    scriptFaults_.push_back("frame script for label '" + label + "', which the clip lacks");
    return false;
}

void Clip::advance(std::uint64_t tick) {
    if (!playing_ || jumpedOnTick_ == tick || totalFrames() <= 1) return;
    moveTo(currentFrame_ >= totalFrames() ? 1 : currentFrame_ + 1);
}

void Clip::moveTo(int frame) {
    // Scripts may remove this clip from the tree; it lives until this arrival has returned.
    auto keepAlive = weak_from_this().lock();
    const ArrivalDepth depth;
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

    // An instance that code took away and put back here is its placement's again (looked for
    // only when code has added children since); a stay ends where the playhead leaves the range.
    const bool codeAdded = codeAdditions() != codeAdditionsSeen_;
    codeAdditionsSeen_ = codeAdditions();
    for (std::size_t slot = 0; slot < placements.size(); ++slot) {
        SlotVisit& visit = visits_[slot];
        if (!visit.made) continue;
        if (auto instance = codeAdded ? visit.instance.lock() : nullptr;
            instance && instance->parent() == this && instance->timelineSlot() < 0)
            adoptTimelineChild(*instance, static_cast<int>(slot));
        if (!placements[slot].covers(frame)) visit = {};
    }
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
    // Kept instances follow their keyframes, except in what code has set on them.
    for (const auto& c : children()) {
        const int slot = c->timelineSlot();
        if (slot < 0) continue;
        const Placement& p = placements[static_cast<std::size_t>(slot)];
        if (p.animated()) c->applyKeyframe(poseOf(p.stateAt(frame)));
    }
    // Arriving instances are all made and placed first, in depth order, so that each one's
    // frame-1 script finds its new siblings; a placement code removed an instance of during
    // this stay stays empty.
    for (std::size_t slot = 0; slot < placements.size() && source_; ++slot) {
        const Placement& p = placements[slot];
        SlotVisit& visit = visits_[slot];
        if (visit.made || !p.covers(frame)) continue;
        DisplayObjectPtr child = source_->instantiate(p);
        if (!child) continue;
        child->setName(p.name);
        child->applyFirstKeyframe(poseOf(p.stateAt(frame)), p.visible);
        visit = {true, child};
        insertTimelineChild(child, static_cast<int>(slot));
        unfinished_ = true;
    }
    finishArrivals(arrival, wasOnStage);
}

void Clip::finishArrivals(std::uint64_t arrival, bool wasOnStage) {
    if (!unfinished_) return;
    // Each new instance in depth order builds its frame 1 and then joins the stage, as a clip
    // made by code and then added does. A nested arrival may finish what this one left.
    std::vector<DisplayObjectPtr> waiting;
    for (const auto& c : children()) {
        if (c->timelineSlot() < 0) continue;
        const Clip* clip = c->asClip();
        if ((clip && !clip->constructed_) || (onStage() && !c->onStage())) waiting.push_back(c);
    }
    for (const auto& c : waiting) {
        if (c->parent() != this) continue;  // a sibling's script took it away
        if (Clip* clip = c->asClip()) clip->enterFirstFrame();
        if (arrivals_ != arrival || (wasOnStage && !onStage())) return;
        joinStage(c);
        if (arrivals_ != arrival || (wasOnStage && !onStage())) return;
    }
    unfinished_ = false;
}

void Clip::applyButtonState(std::string_view state) {
    if (const int frame = frameOf(state)) {
        playing_ = false;
        if (frame != currentFrame_) moveTo(frame);
    }
}

}  // namespace engine
