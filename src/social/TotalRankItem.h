// One slot of the leaderboards' entry screen: a top row of one list, placed in the template.
#pragma once

#include <optional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/RankListManager.h"

class TotalRankItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "TotalRankItem";

    engine::Ref<engine::Image> Avatar;
    engine::Ref<engine::Image> AvatarFrame;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Score;  ///< a slot may have none
    std::optional<TotalRankBody> totalRankBody;

    void SetUpRank(const TotalRankBody& rank);

    ENGINE_COMPONENT_FIELDS(TotalRankItem, engine::MonoBehaviour, Avatar, AvatarFrame, Name, Score)
};
