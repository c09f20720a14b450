// Clip: a container with a timeline. Frames are numbered from 1; labels name frames; the
// library's placements decide which named children stand on which frames; behaviour classes
// register a script per frame. The rules (arrival order, re-entrant jumps, wrapping, lifetime)
// are the contract that every screen and widget of the game is written against.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display/container.h"
#include "engine/display/symbol.h"

namespace engine {

class Clip : public Container {
public:
    using Script = std::function<void()>;

    Clip();
    ~Clip() override;

    // Binds the clip to its symbol without building anything yet.
    void bind(SymbolPtr symbol, const SymbolSource* source);
    // Builds frame 1: its children first (each running its own frame-1 script once it stands in
    // the tree), then this clip's frame-1 script. Runs once; later calls do nothing.
    void enterFirstFrame();
    // bind, then enterFirstFrame: how a clip made by code is built at once.
    void construct(SymbolPtr symbol, const SymbolSource* source) {
        bind(std::move(symbol), source);
        enterFirstFrame();
    }

    const SymbolDef* symbol() const { return symbol_.get(); }
    const std::string& className() const;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return symbol_ ? symbol_->frames : 1; }
    // The label of the nearest labelled frame at or before the playhead, "" when none.
    std::string_view currentLabel() const;
    // The label of the current frame itself, "" when it has none.
    std::string_view currentFrameLabel() const;
    bool isPlaying() const { return playing_; }
    int frameOf(std::string_view label) const { return symbol_ ? symbol_->frameOf(label) : 0; }

    void play();
    void stop();
    // A jump to a frame or label that does not exist does nothing and traces one line; a jump
    // to the frame shown only sets playing or stopped (the frame's script does not run again).
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void nextFrame();
    void prevFrame();

    // Registers the script of a frame (replacing any earlier one for that frame). A script by
    // label is bound to the label's frame once the clip is bound to its symbol. A frame the clip
    // lacks or a label it does not have is a fault: traced at bind, listed by scriptFaults().
    void addFrameScript(int frame, Script script);
    void addFrameScript(std::string_view label, Script script);
    const std::vector<std::string>& scriptFaults() const { return scriptFaults_; }

    // Jumps nested inside one another's scripts deeper than this are refused with a debug line.
    static constexpr int kMaxJumpDepth = 100;

    // One tick of playing: advance one frame, wrapping from the last to frame 1. Skipped when
    // the clip was jumped during the same tick, so gotoAndPlay plays on from the next tick.
    void advance(std::uint64_t tick);

    Clip* asClip() override { return this; }

protected:
    // Hook for subclasses that need to know a frame arrived before its script (rarely needed).
    virtual void onFrameArrived(int /*frame*/) {}

private:
    // One placement's stay on the playhead: whether its instance was made for the current stay
    // in its frame range (code may have removed it since), and which instance that is.
    struct SlotVisit {
        bool made = false;
        std::weak_ptr<DisplayObject> instance;
    };

    bool resolve(int frame, std::string_view what) const;
    int resolveLabel(std::string_view label) const;
    bool mayJump() const;
    void jumped(bool play);
    void moveTo(int frame);
    void syncTimelineChildren(int frame, std::uint64_t arrival);
    void finishArrivals(std::uint64_t arrival, bool wasOnStage);
    bool bindLabelScript(const std::string& label, Script script);
    void applyButtonState(std::string_view state);

    SymbolPtr symbol_;
    const SymbolSource* source_ = nullptr;
    int currentFrame_ = 1;
    bool playing_ = false;
    bool constructed_ = false;
    bool unfinished_ = false;     // new timeline children wait for their frame 1 or their join
    std::uint64_t arrivals_ = 0;  // bumped on every frame arrival, so a nested jump is seen
    std::uint64_t jumpedOnTick_ = ~0ull;
    std::map<int, Script> scripts_;
    std::vector<std::pair<std::string, Script>> labelScripts_;  // waiting for bind
    std::vector<std::string> scriptFaults_;
    std::vector<SlotVisit> visits_;  // one per placement of the symbol
    std::uint64_t codeAdditionsSeen_ = 0;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace engine
