// The "+n" top-up badge of a priced widget: the experience a purchase adds.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class RechargeTip : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "RechargeTip";

    engine::Ref<engine::Text> tvTip;

    void SetTip(int exp);

    ENGINE_COMPONENT_FIELDS(RechargeTip, engine::MonoBehaviour, tvTip)
};
