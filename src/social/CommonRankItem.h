// One row of a leaderboard screen: avatar, frame, name, score and rank, the profile button and
// the like button with its count. Podium rows and the own row are parts of the screen's template;
// the further rows come from the pool "CommonRankItem".
#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/RankListManager.h"

class UI_CommonRankList;

class CommonRankItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "CommonRankItem";

    engine::Ref<engine::Image> Avatar;
    engine::Ref<engine::Image> AvatarFrame;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Score;
    engine::Ref<engine::Text> Ranking;  ///< may be absent
    engine::Ref<engine::Button> playerInfo_btn;
    engine::Ref<engine::Button> Like;  ///< may be absent
    engine::Ref<engine::Image> LikeBg;
    engine::Ref<engine::Text> LikeNum;
    engine::Ref<engine::GameObject> TindelScoreIcon;
    engine::Ref<engine::GameObject> BattleScoreIcon;

    std::optional<CommonRank> Rank;  ///< the row shown; none while empty
    RankListType rankListType = RankListType::TindelRank;
    engine::Ref<UI_CommonRankList> uiCommonRankList;

    void Awake() override;
    void SetUpRank(const CommonRank& rank, RankListType type, UI_CommonRankList* list);
    void DisableLikeBtn();
    // The press of the like button: a toast saying why a disabled one does nothing.
    void OnLikeBtnDown();

    // A row's name: "Player" and the first four characters of the id when the name is empty.
    static std::string ShownName(const std::string& name, const std::string& userId);
    // Whether the row is the player's own, by the player's id.
    static bool IsOwnId(const std::string& userId);

    ENGINE_COMPONENT_FIELDS(CommonRankItem, engine::MonoBehaviour, Avatar, AvatarFrame, Name, Score, Ranking,
                            playerInfo_btn, Like, LikeBg, LikeNum, TindelScoreIcon, BattleScoreIcon)

private:
    void ResetLikeBtn();
    void DoLike();
    void ShowLikeRedPoint(bool shown);
};
