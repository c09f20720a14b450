// LevelBoard: the controller of one level. Its labelled frames are the level's screens; its
// operations run play: save and restore, inventory and pickup flight, drag and drop, examine,
// navigation, hints, clock, pause, sound and the end screen. Levels differ only through the
// settings, the content tables and the virtual operations below.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/display/clip.h"
#include "engine/display/text_field.h"
#include "engine/input/scroll_bar.h"
#include "engine/time/scheduler.h"
#include "level_runtime/board_settings.h"
#include "level_runtime/inventory_slot.h"
#include "level_runtime/level_save.h"
#include "level_runtime/level_shell.h"
#include "level_runtime/level_state.h"

namespace level_runtime {

class LevelRoot;

class LevelBoard : public engine::Clip {
public:
    LevelBoard(BoardSettings settings, LevelContent content);
    ~LevelBoard() override;

    // The board of the package that holds any object (null outside a package).
    static LevelBoard* of(const engine::DisplayObject& inside);

    // ---- Fields, under the game's names.
    SharedObject sharedobj;
    bool sount = false;
    bool pausevar = false;
    std::vector<std::string> strInventoryObject;
    engine::ScrollBar* mcScrollbar = nullptr;
    double nums = 0;
    int inventaryitemcount = kInventorySlots;
    std::array<bool, kInventorySlots + 1> placed{};  // placed[k]: slot k holds an item
    std::vector<double> posXarray, posYarray;        // home of slot k at index k
    engine::Handle<InventorySlot> globalMc;
    bool clicked = false;
    std::string lastFrame;
    std::string lastobj;
    std::string backFrame;
    std::string mainstring;
    engine::TimerId id = 0;
    std::string min, sec;
    LevelBoard* mcCustom = nullptr;
    LevelShell* Mc_root = nullptr;

    // ---- Operations that the root, the shell, widgets and levels call.
    // Lifecycle (start, inst, game) and the saved-game popup's buttons.
    void call();
    void continuefun();
    void playfn1();
    // Inventory.
    void clickFunction(int kind, const std::string& flag);
    int checkEmpyplace() const;
    void visiblefalse(int kind);
    void visibletrue(int kind);
    // The item of that kind is back in the strip: a slot that still holds it hidden is shown,
    // or else the item goes into the first free slot at once, without a flight.
    void giveBack(int kind);
    void restore();
    void update(double ratio);
    bool checkvariables(int n, std::string_view prefix) const;
    // Navigation, hints, sound and the end of play.
    void zoomFun(engine::Event& e);
    void hintfun(int number);  // the set-up numbered N, on the instance its row names
    void soundreset();
    void playsound(std::string_view name);
    void removel();
    void ff();
    void checkRFun();
    void rFun();
    void shared_object();

    // ---- Helpers for the level's own code and widgets.
    LevelRoot* root() const;
    LevelState& state() const;
    LevelShell* shell() const;  // Mc_root once play has begun, else the root's parentContainer
    // Sets a flag of the state record and writes the same value into the LevelSave at once.
    void setFlag(std::string_view name, bool value = true);
    InventorySlot* slot(int k) const;
    engine::Container* inventoryContainer() const;  // mcContent.mcContainer
    // A one-shot that fires only while the board still shows the screen it was started on.
    void screenTimer(std::int64_t ms, std::function<void()> fn);
    // The slots a pickup flight is flying to, reserved from the tap until the landing.
    const std::set<int>& reservedSlots() const { return reserved_; }
    const BoardSettings& settings() const { return settings_; }
    const LevelContent& content() const { return content_; }
    const ScreenRow* screen(std::string_view label) const;
    engine::Scheduler& scheduler() const;
    void stopSounds() const;

protected:
    // ---- Extension points: the only operations a level's board overrides. The rest of a
    // level's difference is its BoardSettings and LevelContent.
    // A slot's hover (shows the item's name by default).
    virtual void mouseOver(InventorySlot& slot);
    virtual void mouseOut(InventorySlot& slot);
    // The clock's display, each second; and the rate prompt's call once play ends.
    virtual void timerFun(int minutes, int seconds);
    virtual void callApp();
    // Whether a press on an examinable item may open its view on this screen.
    virtual bool examineAllowed(std::string_view label) const;
    // The close step of an inner view (closeBtn).
    virtual void closeStep();
    // The scripts of "start", "inst", "game" and "cong"; a level that adds steps calls these.
    virtual void startFrame();
    virtual void instFrame();
    virtual void gameFrame();
    virtual void congFrame();

    // For the overrides above.
    void removeFromStrip(InventorySlot& s);  // hidden, free, strip closed up

    BoardSettings settings_;
    LevelContent content_;

private:
    // The board's own steps under the game's names: no level or widget calls them.
    void clean();
    void playfn();
    void backfn();
    void sharedfun();
    void startgame();
    void updateCoins();
    void OncompleteFunction(int slot, int kind, const engine::ClipPtr& flying,
                            const std::string& flag);
    void OncompleteFunction1();
    void rearrange();
    void hideinventary();
    void ScrollbarContentExampleView();
    void downFun(InventorySlot& slot);
    void upFun();
    void upFun1();
    void innerWindowFunc();
    void roll1fun1(engine::Event& e);
    void interaction();
    void timerfun();
    void pauseGame();
    void soundActions();
    void playagnfn();

    // The LevelSave by its description (board_save.cpp): the only code that touches its keys.
    void saveFields(SaveMoment when);
    void markSaved();
    void saveSlot(int k, int kind, const std::string& tag);
    void saveEmptySlot(int k);
    // The items of the saved record in slot order, each with the slot it was saved in.
    std::vector<std::pair<int, InvenEntry>> savedItems() const;

    void onFrameArrived(int frame) override;
    void enterScreen(const ScreenRow& row);
    void wireSlot(InventorySlot& s);
    void unwireSlot(InventorySlot& s, bool keepHover);
    const HintRow* hintRow(int number) const;
    std::string hintInstance(int number) const;
    bool fires(const DropRule& rule, const std::string& tag, InventorySlot& s) const;
    void fire(const DropRule& rule, InventorySlot& s, int slotNumber);
    void goAfter(int delayMs, std::string label);
    void navigate(const std::string& label, NavSound sound);
    std::string stageHandler() const;
    void boarn();
    void died();

    std::set<int> reserved_;
    std::uint64_t screenVisit_ = 0;
    bool changePending_ = false;  // a delayed screen change of "start" or "inst" is under way
};

}  // namespace level_runtime
