// One row of the activity ranking: a medal for ranks 1 to 3, digits above, the player's avatar
// and frame, name and damage.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "events/passes/AcRankInfo.h"

class Item_ActivityRank : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_ActivityRank";
    static constexpr int kMedals = 3;

    engine::Ref<engine::Image> TopRank;  ///< the medal
    engine::Ref<engine::Text> tvRank;
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Text> tvName;
    engine::Ref<engine::Text> tvPower;
    std::vector<std::shared_ptr<engine::Sprite>> TopSprites;  ///< the medals of ranks 1, 2, 3

    void Setup(const AcRankInfo& info);

    ENGINE_COMPONENT_FIELDS(Item_ActivityRank, engine::MonoBehaviour, TopRank, tvRank, imgAvatar, tvName,
                            tvPower, TopSprites)
};
