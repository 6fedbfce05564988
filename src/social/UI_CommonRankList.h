// The base of the three leaderboard screens: a podium of template rows, further rows from the
// pool "CommonRankItem" under RankGroup, the player's own row, likes and the reward button. Each
// showing asks the server anew; the screen is destroyed when closed, and a reply that arrives
// after that is dropped.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "social/CommonRankItem.h"
#include "social/LikeReardEffect.h"
#include "social/RankListManager.h"
#include "ui/UIBase.h"

class UI_CommonRankList : public UIBase {
public:
    static constexpr const char* kRowPool = "CommonRankItem";
    static constexpr const char* kRowTemplate = "Prefabs/UI/CommonRankItem";
    static constexpr float kScrollDelay = 0.5f;  ///< seconds of scaled time after the rows are in

    engine::Ref<engine::RectTransform> RankGroup;  ///< the non-podium rows, inside the scroll view
    std::vector<engine::Ref<CommonRankItem>> PodiumRankItems;
    engine::Ref<CommonRankItem> PlayerItem;
    engine::Ref<::LikeReardEffect> LikeReardEffect;
    engine::Ref<engine::Button> Reward_btn;
    engine::Ref<engine::Button> Close_btn;
    engine::Ref<engine::RectTransform> ScrollTransForm;
    engine::Ref<engine::GameObject> objectMine;
    std::optional<CommonRankBody> RankBody;
    bool setComplete = false;
    std::string uiName;
    std::vector<engine::Ref<CommonRankItem>> rankItems;

    void Awake() override;
    void OnView() override;
    void Update() override;

    virtual void GetRankData() = 0;
    virtual void RefreshRedPoint() = 0;
    virtual RankListType GeRankListType() const = 0;

    void InitRank(const CommonRankBody& rankBody);
    void DisableAllLikeBtn();
    // The rows taken from the pool, in order.
    std::vector<CommonRankItem*> PooledRows() const;

    // Abstract: the three screens copy themselves.
    ENGINE_FIELDS_BASE(UIBase, RankGroup, PodiumRankItems, PlayerItem, LikeReardEffect, Reward_btn, Close_btn,
                       ScrollTransForm, objectMine)

protected:
    // A callback that fills this screen while it lives.
    std::function<void(const CommonRankBody&)> FillWhileAlive();
    void ShowRewardRedPoint(bool shown);

private:
    engine::Routine ScrollToOwnRow();
};
