// One row of a timed event's group ranking: avatar, frame, name, rank, score and the rank's
// rewards. The score's form and the source of the rewards depend on the activity id.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/im/IMRankInfo.h"
#include "ui/Item_Reward.h"

class IMItem_ActivityRank : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "IMItem_ActivityRank";

    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Image> Avatar, AvatarFrame;
    engine::Ref<engine::GameObject> RankIcon;  ///< its first child text shows the rank
    engine::Ref<engine::Text> txtScore;
    engine::Ref<engine::GameObject> RewardGroup;
    std::vector<engine::Ref<Item_Reward>> ItemRewards;  ///< the template's fixed cells
    int curRank = 0;
    bool forceTop = false;
    std::string activityId;

    // Fills the row; an entry without a name is named "Player" and the first 4 UTF-16 units of
    // its id, also in the entry. Names show as plain text.
    void SetUp(IMRankInfo& info, const std::string& activityId, bool forceTop);
    void RefreshRankReward();

    // Fills a rank list's rows from the ranking, cloning the template under group for rows it
    // lacks; rows past a shorter ranking are hidden, so no earlier player stays on show.
    static void FillRows(std::vector<engine::Ref<IMItem_ActivityRank>>& rows, std::vector<IMRankInfo>& list,
                         const std::string& activityId, IMItem_ActivityRank* rowTemplate,
                         engine::Transform* group);

    ENGINE_COMPONENT_FIELDS(IMItem_ActivityRank, engine::MonoBehaviour, Name, Avatar, AvatarFrame, RankIcon,
                            txtScore, RewardGroup, ItemRewards)
};
