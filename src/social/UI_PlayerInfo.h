// Another player's profile, opened from a leaderboard row's avatar: the counts their client
// uploads, their show cards, a like, copying their id and a friend request.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/LikeReardEffect.h"
#include "social/RankListManager.h"
#include "ui/UIBase.h"

// Holds the widgets and the state of one shown profile. Awake and OnView override the UIBase
// hooks, while the profile itself comes in separately through GetPlayerInfo, which takes the
// player's id, name, list type and avatar strings. The uploaded counts sit in an optional body
// that starts out empty, so code that reads it has to test it first.
class UI_PlayerInfo : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_PlayerInfo";

    engine::Ref<engine::Image> Avatar_img;
    engine::Ref<engine::Image> AvatarFrame_img;
    engine::Ref<engine::Button> Like_btn;
    engine::Ref<engine::Image> LikeBg;
    engine::Ref<engine::Text> likeNum_txt;  ///< the like button's count
    engine::Ref<engine::Button> CopyID_btn;
    engine::Ref<engine::Button> Close_btn;
    engine::Ref<engine::Button> btnFriend;
    // The field has the same name as its type, which is why the type is written with a leading ::
    // here.
    engine::Ref<::LikeReardEffect> LikeReardEffect;
    engine::Ref<engine::Text> Name_txt;
    // Differs from likeNum_txt only in the case of its first letter; the two are separate texts.
    engine::Ref<engine::Text> LikeNum_txt;
    engine::Ref<engine::Text> LevelProgress_txt;
    engine::Ref<engine::Text> ArenaWinNum_txt;
    engine::Ref<engine::Text> TindelNum_txt;
    engine::Ref<engine::Text> TindelHighStar_txt;
    engine::Ref<engine::Text> ExpeditionNum_txt;
    engine::Ref<engine::Text> DifficultExpeditionNum_txt;
    std::vector<engine::Ref<engine::GameObject>> GiantShowList;  ///< slots with a UI_ShowGiantItem

    std::optional<RankUserBody> playerInfo;
    std::string playerId;
    std::string playerName;
    RankListType rankListType = RankListType::TindelRank;
    std::string avatar;
    std::string avatarFrame;

    void Awake() override;
    void OnView() override;
    // Four of the parameters share their names with fields and hide them inside the definition, so
    // assigning the fields there takes this->.
    void GetPlayerInfo(const std::string& playerId, const std::string& playerName, RankListType likeType,
                       const std::string& avatar, const std::string& avatarFrame);
    void OnLikeBtnDown();
    void OnLike();
    void OnFriendRequest();

    // Names the widget references only; playerInfo and the id, name, list type and avatar strings
    // are left out.
    ENGINE_COMPONENT_FIELDS(UI_PlayerInfo, UIBase, Avatar_img, AvatarFrame_img, Like_btn, LikeBg, likeNum_txt,
                            CopyID_btn, Close_btn, btnFriend, LikeReardEffect, Name_txt, LikeNum_txt,
                            LevelProgress_txt, ArenaWinNum_txt, TindelNum_txt, TindelHighStar_txt,
                            ExpeditionNum_txt, DifficultExpeditionNum_txt, GiantShowList)

private:
    void Refresh();
    void ShowCards();
    void ShowLikeRedPoint(bool shown);
    std::vector<engine::Ref<engine::Text>> Texts() const;
};
