// One row of the epoch competition's ranking: avatar and frame, name, rank, score and the first
// reward of the rank's band.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/EpochComBodies.h"

class Item_ECRank : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_ECRank";
    static constexpr int kNameIdChars = 4;  ///< of the player id, behind "Player" for a nameless entry

    int curRank = 0;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> txtScore;
    engine::Ref<engine::Text> tvReward;
    engine::Ref<engine::Image> Avatar;
    engine::Ref<engine::Image> AvatarFrame;
    engine::Ref<engine::GameObject> RankIcon;   ///< with a text child for the rank
    engine::Ref<engine::GameObject> objReward;  ///< holds an Item_Reward cell

    // A nameless entry gets its shown name stored back.
    void SetUp(ECRankBody::ECRankEntity& entity);

    ENGINE_COMPONENT_FIELDS(Item_ECRank, engine::MonoBehaviour, Name, txtScore, tvReward, Avatar, AvatarFrame,
                            RankIcon, objReward)
};
