// The world-boss tile on the world page, as far as the page's layout reaches it so far: the page
// picks the activity ("1" or "2") and the tile opens that boss's challenge. The weekly-boss work
// adds the lock, the times, the red dot and the rules button.
#pragma once

#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "events/passes/GameActivityEntity.h"

class ItemActivity_Boss : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ItemActivity_Boss";

    std::string id;                                ///< set by the world page before SetUp
    std::shared_ptr<GameActivityEntity> activity;  ///< the activity of `id`, at the last SetUp

    // Binds the tile to the activity of `id`; listeners are replaced, never added twice.
    void SetUp();

    ENGINE_COMPONENT(ItemActivity_Boss, engine::MonoBehaviour)
};
