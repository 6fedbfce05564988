// The crossover event's tile on the world page, as far as the page reaches it so far: set up from
// the server's open state, it leads into the event's screen. The crossover work adds the time
// left, the red dot and the rules button.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "events/passes/LinkageOpenState.h"

class Item_Linkage : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_Linkage";

    LinkageOpenState state;  ///< the answer of the last Init

    // The world page calls it only while the event runs; listeners are replaced.
    void Init(const LinkageOpenState& openState);

    ENGINE_COMPONENT(Item_Linkage, engine::MonoBehaviour)
};
