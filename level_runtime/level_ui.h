// The controls every level shows besides its scenes (pause overlay, language button and caption,
// walkthrough, menu, info and rate), the small pointer-only clips and the link buttons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/clip.h"
#include "engine/library/library.h"
#include "level_runtime/level_services.h"

namespace level_runtime {

// The board's `pauseMc`: frame 1 not shown, frame 2 shown with its resume button `MC`.
class PauseOverlay : public engine::Clip {
public:
    PauseOverlay();
    void resetpause();
};

// `lan_btn` opens the shell's in-level language panel.
class LanguageButton : public engine::Clip {
public:
    LanguageButton();
    void lan_btnfn();
};

// A clip shown in the root's language: it stops on the frame labelled with it.
class LanguageClip : public engine::Clip {
public:
    void showLanguage();
};

// Every language clip below `top` goes to the root's language (a visit's first access: the
// board's first screen was built before the shell handed the language over).
void showLanguageBelow(const engine::Container& top);

// Stops on the frame labelled with the root's language.
class LanguageCaption : public LanguageClip {
public:
    LanguageCaption();
};

// `mcc` opens the walkthrough page of the level's own number.
class WalkthroughButton : public engine::Clip {
public:
    WalkthroughButton();
    void faceFun();
};

// `MainMeneumc` ends play and leaves the level for the grid.
class MenuPanel : public engine::Clip {
public:
    MenuPanel();
    void ff();
};

// Frame 1 closed (`infrm_btn` opens it), frame 2 open (`cl_btn` closes it).
class InfoPanel : public engine::Clip {
public:
    InfoPanel();
    void infrm_fun();
    void cls_fun();
};

// In the root's language; opens the store's rating page through the board.
class RateButton : public LanguageClip {
public:
    RateButton();
    void faceFun();
};

// Clips with pointer behaviour only, on their first frame.
class ChildlessInputClip : public engine::Clip {  // a tap reports the clip itself
public:
    ChildlessInputClip();
};
class StillChildlessInputClip : public engine::Clip {  // the same, and it stops
public:
    StillChildlessInputClip();
};
class StillHandCursorClip : public engine::Clip {  // stops and shows the hand cursor
public:
    StillHandCursorClip();
};
class HandCursorClip : public engine::Clip {  // shows the hand cursor
public:
    HandCursorClip();
};

// A level's link button: its class, the page it opens and whether it shows the hand cursor.
struct LinkButtonRow {
    std::string className;
    std::string LinkPages::*page;
    bool handCursor = false;
    std::string handler = "velmoClick";  // the click handler's name
};

// The level's class names of the controls ("" for a control the level does not have).
struct LevelUiClasses {
    std::string pauseOverlay, languageButton, languageCaption, walkthroughButton, menuPanel,
        infoPanel, rateButton;
    std::vector<std::string> childlessInput, stillChildlessInput, stillHandCursor, handCursor;
    std::vector<LinkButtonRow> linkButtons;
};

// Registers the controls under the level's class names; link buttons open their page through
// the services' browser, under the handler name `velmoClick`.
void addLevelUi(engine::BehaviourRegistry& registry, const LevelUiClasses& classes,
                std::shared_ptr<const LevelServices> services);

}  // namespace level_runtime
