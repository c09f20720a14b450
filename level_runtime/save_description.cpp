/*
 * Builds the table that ties state fields to save keys, each row with a restore function and,
 * where the game saves the field, a write function. Restoring checks the screen label and the play
 * time before they reach the state.
 */
#include "level_runtime/save_description.h"

#include <sstream>

#include "engine/core/trace.h"
#include "level_runtime/level_board.h"

namespace level_runtime {

std::vector<SaveField> defaultSaveFields() {
    return {
        {std::string(kLabelnameKey), SaveMoment::ScreenEntry,
         [](const LevelBoard& b) { return engine::Value(b.state().currentlabel); },
         [](LevelBoard& b, const engine::Value& v) {
             // A damaged or edited record may name a screen that is no resume point: start in
             // the room.
             LevelState& s = b.state();
             const std::string& label = v.asString();
             const ScreenRow* row = b.screen(label);
             // A known room or close-up is not enough: its label must also have a frame on the
             // board, or the game resumes in the first room.
             const bool resumable =
                 row && (row->kind == ScreenKind::Room || row->kind == ScreenKind::Zoom) &&
                 b.frameOf(label) != 0;
             s.currentlabel = resumable ? label : s.firstRoom();
         }},
        {std::string(kTimeCountKey), SaveMoment::EachSecond,
         [](const LevelBoard& b) { return engine::Value(b.state().timeCount); },
         [](LevelBoard& b, const engine::Value& v) {
             // An edited or damaged record: a time outside any real play reads as none.
             const double seconds = v.asNumber(0);
             // The range is checked before the cast, because converting a double that does not fit
             // an int is undefined. So 90.7 restores as 90, while -1 and NaN become 0.
             const bool inRange = seconds >= 0 && seconds <= static_cast<double>(kMaxTimeCount);
             b.state().timeCount = inRange ? static_cast<int>(seconds) : 0;
             if (inRange) return;
             std::ostringstream line;
             line << "level save: timeCount " << seconds << " is outside 0 to " << kMaxTimeCount
                  << " s; read as 0";
             engine::trace(line.str());
         }},
        {std::string(kHintnumKey),
         SaveMoment::Never,
         {},
         [](LevelBoard& b, const engine::Value& v) {
             // This row's write is empty and would throw if called, so its moment has to be looked
             // at first.
             b.state().hintnum = static_cast<int>(v.asInt());
         }},
    };
}

}  // namespace level_runtime
