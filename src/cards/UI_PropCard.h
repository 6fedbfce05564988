// The draw page's prop find panel: five props a find, drawn face down and turned one by one or
// all at once, with new-prop badges; finish keeps the find on show. The first find ever is free,
// later ones cost a prop ticket or diamonds, spent on the server. Unfinished finds live in the
// prop record and come back face up when the panel is enabled again.
#pragma once

#include <vector>

#include "cards/GiantPropConfig.h"
#include "cards/UI_PropCardItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UI_Card;

class UI_PropCard : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_PropCard";
    static constexpr int kFindSize = 5;
    static constexpr float kFlySeconds = 0.3f;
    static constexpr float kFlyInterval = 0.1f;  ///< between the starts of two cards' flights
    static constexpr const char* kSpendReason = "道具抽卡";
    static constexpr const char* kReFindPosition = "PorpReDraw";

    engine::Ref<UI_Card> cardPanel;  ///< the host page, found among the parents at creation
    engine::Ref<engine::Transform> propCardRoot;
    engine::Ref<engine::GameObject> propCardItem;
    engine::Ref<engine::Button> findBtn;
    engine::Ref<engine::Button> refindBtn;
    engine::Ref<engine::Button> finishBtn;
    engine::Ref<engine::Button> openAllBtn;
    engine::Ref<engine::Button> tipBtn;
    engine::Ref<engine::Text> findBtnTex;
    engine::Ref<engine::Text> ticketTex;
    engine::Ref<engine::Text> freeTex;
    engine::Ref<engine::GameObject> findBtnRoot;
    engine::Ref<engine::Text> remainCountTex;
    engine::Ref<engine::Transform> resultBtnRoot;
    engine::Ref<engine::Transform> cardInitPosition;
    engine::Ref<engine::Transform> cardPositionRoot;
    std::vector<engine::Ref<engine::GameObject>> normalCardList;
    engine::Ref<engine::Text> ticketCountTex;

    // Runtime.
    std::vector<engine::Ref<engine::Button>> resultBtnList;
    std::vector<engine::Vector3> cardPositionList;
    std::vector<std::vector<engine::Ref<UI_PropCardItem>>> itemUIList;  ///< one row per shown find
    int curResultIndex = 0;  ///< the row on show, which finish keeps

    bool IsShowing() const { return isShowing_; }
    static bool IsPropUnlock();

    void Awake() override;
    void OnEnable() override;

    void Show();
    void Hide();
    void RefreshPlayerData();

    void OnFindBtnClick();
    void OnReFindBtnClick();
    // The re-find video's end: rewarded deals a further find as a new row.
    void ADFinish_ReFind(bool rewarded);
    void OnFinishBtnClick();
    void OnOpenAllBtnClick();
    void OnTipBtnClick();
    void OnResultBtnClick(int index);
    // A card started turning face up.
    void OnPropCardTurned();

    ENGINE_COMPONENT_FIELDS(UI_PropCard, engine::MonoBehaviour, propCardRoot, propCardItem, findBtn,
                            refindBtn, finishBtn, openAllBtn, tipBtn, findBtnTex, ticketTex, freeTex,
                            findBtnRoot, remainCountTex, resultBtnRoot, cardInitPosition, cardPositionRoot,
                            normalCardList, ticketCountTex)

private:
    void RestoreCache();
    void SetNormalListState(bool on);
    void RefreshRemainCount();
    // Deals a new find face down, as a new row: drawn now (the free one), or the find a paid
    // claim drew into the cache.
    void DealFind();
    void DealFind(const std::vector<GiantPropItem>& drawn);
    void CreateCards(const std::vector<GiantPropItem>& itemList, bool faceUp);
    void SetNewCardStates(const std::vector<engine::Ref<UI_PropCardItem>>& row);
    void ShowResultBtns();
    void ShowRow(int index);
    void SetTicketCountActive();

    bool isShowing_ = false;
};
