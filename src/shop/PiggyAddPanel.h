// The piggy bank's line on a result panel: the diamonds the bank gained.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"

class PiggyAddPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "PiggyAddPanel";

    engine::Ref<engine::Text> add_txt;

    // Shows the line with "+" the amount.
    void Refresh(int add);

    ENGINE_COMPONENT_FIELDS(PiggyAddPanel, engine::MonoBehaviour, add_txt)
};
