// The world page's tile of the IM event, as far as the page's layout reaches it so far: it knows its
// activity. The event's own work adds the tile's lock, times, red dot and way in.
#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "events/passes/GameActivityEntity.h"

class ItemActivity_IM : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ItemActivity_IM";
    static constexpr const char* kActivityId = "3";

    std::shared_ptr<GameActivityEntity> activity;  ///< at the last SetUp; null when not listed

    // Binds the tile to its activity; the world page calls it after every activity fetch that
    // lists it.
    void SetUp();

    ENGINE_COMPONENT(ItemActivity_IM, engine::MonoBehaviour)
};
