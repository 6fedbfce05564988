// The piggy bank's line on a result panel: the bank's picture, the diamonds just dropped in and
// how full the bank is; it shakes while the bank can be bought.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PiggyAddPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "PiggyAddPanel";

    engine::Ref<engine::Text> add_txt;
    engine::Ref<engine::Image> icon_img;  ///< "Sprites/Piggy/piggy_add_l" + level
    engine::Ref<engine::Image> fill_img;  ///< the bank's fill

    // Shows the deposit with "+" and the bank's state.
    void Refresh(int diamond);

    ENGINE_COMPONENT_FIELDS(PiggyAddPanel, engine::MonoBehaviour, add_txt, icon_img, fill_img)
};
