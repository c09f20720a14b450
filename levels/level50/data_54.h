// Data_54: level 50's state record: the puzzle family, the item and use flags under the names
// its save keys carry (misspellings included).
#pragma once

#include "level_runtime/level_state.h"

namespace levels::level50 {

class Data_54 : public level_runtime::LevelState {
public:
    Data_54();

    // Taken items (ItemKind 1 to 25).
    bool crowbar = false, man1 = false, man2 = false, man3 = false, man4 = false, man5 = false;
    bool dress = false, crown = false, hat = false, cloth = false, glouse1 = false, glouse2 = false;
    bool starpeice1 = false, monkey = false, starpeice2 = false, dies = false, starpeice3 = false;
    bool coin = false, cluepapper = false, starpeice4 = false, starpeice5 = false;
    bool starpeice6 = false, key = false, matchbox = false, firetaken = false;
    // Uses.
    bool crowbarhit1 = false, crowbarhit2 = false, crowbarhit3 = false, crowbarhit4 = false,
         crowbarhit5 = false;
    bool monkeyhit = false, coinhit = false, dresshit = false;
    bool manhit1 = false, manhit2 = false, manhit3 = false, manhit4 = false;
    bool crownhit = false, hathit = false, clothhit = false, glosehit1 = false, glosehit2 = false;
    bool peicehit1 = false, peicehit2 = false, peicehit3 = false, peicehit4 = false,
         peicehit5 = false, peicehit6 = false;
    bool firehit1 = false, firehit2 = false, firehit3 = false, firehit4 = false, firehit5 = false;
    bool keyhit = false;
};

}  // namespace levels::level50
