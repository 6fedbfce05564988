// The IM event's card draw: tickets buy one card or five, the cards fly in face down and the
// player turns them over; up to two redraws by video give up to three results, one of which the
// player keeps. The results waiting for a choice live in the event record, so they come back
// face up after a close or a restart.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class IMTindelCardItem;

class UI_IMDrawCardPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMDrawCardPanel";
    static constexpr int kMaxResults = 3;
    static constexpr int kFiveCards = 5;
    static constexpr int kSingleCardPlace = 2;
    static constexpr float kFlySeconds = 0.3f;
    static constexpr float kFlyStagger = 0.1f;
    static constexpr float kMaskFadeSeconds = 2.0f;
    static constexpr float kToastSeconds = 2.5f;
    static constexpr int kGuideWithoutSkip = 8;  ///< the guide step during which the effect takes no tap
    static constexpr const char* kRefindPosition = "IMRefind";

    engine::Ref<engine::Button> closeBtn, bgBtn;
    engine::Ref<engine::Transform> cardsRoot;
    engine::Ref<IMTindelCardItem> tindelCard;
    engine::Ref<engine::Transform> initPos;
    engine::Ref<engine::Transform> endPosRoot;
    std::vector<engine::Vector3> endPosition;
    engine::Ref<engine::GameObject> findBtnRoot;
    engine::Ref<engine::Button> getOneBtn, getFiveBtn;
    engine::Ref<engine::Text> ticketCountTex;
    engine::Ref<engine::Transform> resultBtnRoot;
    std::vector<engine::Ref<engine::Button>> resultBtnList;
    engine::Ref<engine::GameObject> findResultRoot;
    engine::Ref<engine::Button> refindBtn, finishBtn, openAllBtn;
    engine::Ref<engine::GameObject> PsMask;
    int curResultIndex = 0;
    std::vector<std::vector<engine::Ref<IMTindelCardItem>>> cardItems;

    void FindOneCard();
    void FindFiveCard();
    void OnResultBtnClick(engine::Button* btn);
    // The redraw button: the choice hides while the video plays and comes back if it pays nothing.
    void OfferRefind();
    void OnRefindBtnClick();
    void OnFinishBtnClick();
    void OnOpenAllBtnClick();
    void ClosePanel();
    void RefreshOnTicketChanged();
    bool CanRefind() const;

    void AfterFindCard(const std::vector<std::string>& ids);
    void CreateCards(const std::vector<std::string>& ids, bool animated);
    void AfterShowCard();
    void ShowResultBtn();
    void CheckCardNew();
    void PlayMultDrawAni();

    void Awake() override;
    void OnView() override;

    ENGINE_COMPONENT_FIELDS(UI_IMDrawCardPanel, UIBase, closeBtn, bgBtn, cardsRoot, tindelCard, initPos,
                            endPosRoot, findBtnRoot, getOneBtn, getFiveBtn, ticketCountTex, resultBtnRoot,
                            findResultRoot, refindBtn, finishBtn, openAllBtn, PsMask)

private:
    // Spends `count` tickets on as many cards; the store offer when they are short.
    void PaidDraw(int count, engine::Button* button, const char* report);
    void ShowResult(int index, bool on);
    bool created_ = false;
};
