// Keeps a label from breaking at spaces: whenever its text changes, every space becomes a
// no-break space.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class NoBreakingSpaceTextComponent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> text;

    void Awake() override;
    void OnDestroy() override;

    ENGINE_COMPONENT_FIELDS(NoBreakingSpaceTextComponent, engine::MonoBehaviour, text)

private:
    void OnTextChanged();
    int callback_ = 0;
};
