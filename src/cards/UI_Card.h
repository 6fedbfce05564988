// The card draw page inside the giant hub: a single draw after a rewarded video or for a ground
// ticket, a multi draw of five cards for diamonds or sky tickets (ten copies each in ten-fold
// mode), re-draws after a video, the choice among up to three result sets, and the unfinished
// draw kept in the card record so that it survives a restart. The finish of a chosen set is in
// UI_CardFinish.cpp.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardCache.h"
#include "cards/CardData.h"
#include "cards/DrawActivityItem.h"
#include "cards/DrawCardOwner.h"
#include "cards/DrawType.h"
#include "cards/UI_DrawCard.h"
#include "cards/UI_PropCard.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/Item_MicroPayment.h"

struct DrawActivity;
class PlayerData;
class UI_HalloweenDrawCard;
class UI_LinkSuperCard;

class UI_Card : public engine::MonoBehaviour, public DrawCardOwner {
public:
    static constexpr const char* kTypeName = "UI_Card";
    static constexpr const char* kPrefabPath = "Prefabs/UI/Giant/UI_Card";
    static constexpr int kMultiCards = 5;
    static constexpr int kTenFoldTickets = 10;
    static constexpr float kOpenAllDelay = 1;    ///< seconds before open-all shows in a multi draw
    static constexpr float kRevealDelay = 0.5f;  ///< of real time, after open-all
    static constexpr float kTallScreen = 1.05f;  ///< canvas height / 1334 beyond which results move down
    static constexpr float kTallShift = 80;

    // View parts of the screen's set-up.
    engine::Ref<engine::GameObject> drawCard;  ///< the card widget template
    engine::Ref<engine::Transform> allCardParent;
    engine::Ref<engine::Transform> iniPos;
    engine::Ref<engine::GameObject> singleDraw_go;
    engine::Ref<engine::GameObject> multDraw_go;
    engine::Ref<engine::GameObject> singleDrawTicket_go;
    engine::Ref<engine::GameObject> singleCount;
    engine::Ref<engine::GameObject> singleCountNotEnough;
    engine::Ref<engine::GameObject> discount_go;  ///< with its text "Discount_txt"
    engine::Ref<engine::GameObject> multDrawTicketBtn_ticket;
    engine::Ref<engine::GameObject> rightImg;
    engine::Ref<engine::Button> singleDraw_btn;  ///< with "RedPoint_img"; its parent holds "MicroPayment"
    engine::Ref<engine::Button> multDraw_btn;
    engine::Ref<engine::Button> reDraw_btn;  ///< with "AD", "Normal" and "right_img"
    engine::Ref<engine::Button> finish_btn;
    engine::Ref<engine::Button> result1_btn;
    engine::Ref<engine::Button> result2_btn;
    engine::Ref<engine::Button> result3_btn;
    engine::Ref<engine::Button> openAll_btn;
    engine::Ref<engine::Button> propChoiceBtn;
    engine::Ref<engine::Button> tenMulButton;
    engine::Ref<engine::Button> vedOzIdorBtn;
    engine::Ref<engine::Button> halloweenBtn;
    engine::Ref<engine::Text> singleDrawInfo_txt;
    engine::Ref<engine::Text> multDrawNeedDiamond_txt;  ///< inside the price group, its parent
    engine::Ref<engine::Text> multDrawTicket_txt;
    engine::Ref<engine::Text> singleDrawTicket_txt;
    engine::Ref<engine::Text> diamond_txt;
    engine::Ref<engine::Text> giantPoint_txt;
    engine::Ref<engine::Text> superSingleSign_txt;
    engine::Ref<engine::Text> superMultDrawSign_txt;
    engine::Ref<engine::Text> newPeopleTips_txt;
    engine::Ref<engine::Text> tvResultTips;
    engine::Ref<engine::Text> tenMulText;
    engine::Ref<engine::Text> ticketTenText;
    engine::Ref<engine::Text> vedOzIdorExpireTime;
    engine::Ref<engine::Text> halloweenExpireTime;
    engine::Ref<DrawActivityItem> drawActivity;
    engine::Ref<UI_PropCard> limitPropRoot;  ///< may be missing
    engine::Ref<engine::Transform> result_trans;
    engine::Ref<engine::GameObject> normalRoot;
    engine::Ref<engine::GameObject> vedOzIdorRoot;
    engine::Ref<engine::GameObject> halloweenRoot;

    // Page state.
    int drawState = 0;  ///< 0 idle, 1 single draw, 2 multi draw, 3 ten-fold multi draw
    std::map<int, std::vector<CardCache>> drawCache;  ///< result sets by key 1, 2, 3
    int curSelectResult = 0;
    int reDrawCounter = 0;
    bool fromRedraw = false;  ///< the next draw step comes from a re-draw: no restore
    bool haveMonthCard = false;
    bool haveNoAdCard = false;
    bool tenMulMode = false;
    std::shared_ptr<DrawActivity> drawActivityInfo;
    double ChristmasLinkTime = 0;  ///< seconds left of the crossover event
    engine::Ref<Item_MicroPayment> _itemMicroPayment;
    // The event draw screens on vedOzIdorRoot and halloweenRoot, found at creation.
    engine::Ref<UI_LinkSuperCard> vedOzIdorDrawCard;
    engine::Ref<UI_HalloweenDrawCard> halloweenDrawCard;
    bool _isFirstUpdate = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void ShowFirstDrawUI();
    void RefreshDrawState();
    void RefreshPropChoiceBtn();
    void OnPropChoiceBtnClick();
    void RefreshSingleDrawButton();
    void RefreshMultDrawButton();
    void OnSingleDrawButton_Ad();
    void OnSingleDrawButton_NoAd();
    void ADFinish_SingleDraw(bool couldReward);
    void OnMultDrawButton();
    void PlayMultDrawAni();
    void OnReDrawButtonDown();
    void ADFinish_ReDraw_Single(bool couldReward);
    void ADFinish_ReDraw_Mult(bool couldReward);
    void SwitchDrawCardResult(int resultIndex);
    void TurnoverAllCards();
    void ShowReDrawUI() override;
    void ShowFinishDrawUI() override;
    void ShowInDrawUI();
    void DestroyAll();
    void FirstUpdate();

    // The finish (UI_CardFinish.cpp).
    using FinishResult = std::function<void(bool)>;
    void OnFinishButton(FinishResult result, bool ignoreCheckNewCard);
    bool CheckNewCard(int index);
    // The page once the finish's cards are granted: the idle state, the giant points' flight.
    void FinishAction(const std::vector<engine::Ref<engine::Transform>>& effectTrans);

    // A ground ticket is usable: none used today and one held.
    static bool GroundTicketUsable();
    // Whether the card is new to the player and not yet among `seen`; its id joins `seen`.
    static bool IsNewAmong(const std::string& id, bool isSuper, std::vector<std::string>& seen);
    // The stored sets by their integer keys. A set naming a card the tables lack, or a key that
    // is not a number, discards them all (false); so does a store without set 1.
    static bool ReadStoredSets(const CardData::DrawCache& stored,
                               std::map<int, std::vector<CardCache>>& sets);
    // The draw's full-screen effect; withoutSkip keeps it from taking taps (a guide drives it).
    static void PlayDrawEffect(bool withoutSkip);
    // The drawn cards granted: new giants (effects rebuilt once later) and god cards.
    static void GrantDrawnCards(const std::vector<std::string>& gainGiantList,
                                const std::vector<std::string>& superCards);
    // After a draw's grants: the daily mission, the save, the cloud push and the backup.
    static void SaveAfterDraw();
    // One giant-point flight per start to the point label, under parent; onLanded runs once,
    // after the last. False (nothing started) without starts or a label.
    static bool FlyGiantPoints(const std::vector<engine::Ref<engine::Transform>>& starts,
                               engine::Text* pointLabel, engine::Transform* parent,
                               std::function<void()> onLanded);
    static std::string JoinNames(const std::vector<std::string>& names);

    ENGINE_COMPONENT_FIELDS(UI_Card, engine::MonoBehaviour, drawCard, allCardParent, iniPos, singleDraw_go,
                            multDraw_go, singleDrawTicket_go, singleCount, singleCountNotEnough, discount_go,
                            multDrawTicketBtn_ticket, rightImg, singleDraw_btn, multDraw_btn, reDraw_btn,
                            finish_btn, result1_btn, result2_btn, result3_btn, openAll_btn, propChoiceBtn,
                            tenMulButton, vedOzIdorBtn, halloweenBtn, singleDrawInfo_txt,
                            multDrawNeedDiamond_txt, multDrawTicket_txt, singleDrawTicket_txt, diamond_txt,
                            giantPoint_txt, superSingleSign_txt, superMultDrawSign_txt, newPeopleTips_txt,
                            tvResultTips, tenMulText, ticketTenText, vedOzIdorExpireTime, halloweenExpireTime,
                            drawActivity, limitPropRoot, result_trans, normalRoot, vedOzIdorRoot,
                            halloweenRoot, tenMulMode)

private:
    static PlayerData* PagePlayer();
    static void PageInteractable(engine::Button* b, bool on) {
        if (b) b->interactable(on);
    }
    static bool MultAffordable(const DrawActivity& info, bool tenMulMode);
    bool PropPanelShowing() const;
    // The stored cache of the draw state (1 single, 2 multi, 3 ten-fold).
    CardData::DrawCache* StoredCache(int state) const;
    // Replaces drawCache by a stored cache (ReadStoredSets).
    bool RestoreFrom(CardData::DrawCache& stored) { return ReadStoredSets(stored, drawCache); }
    void SaveDrawCache();
    // Empties it, and drops the settled mark that names it.
    void EmptyStoredCache(int state);
    static const char* StoredCacheName(int state);
    UI_DrawCard* AddCardWidget(const CardCache& card, int slot);
    void SetTenMulTexts();
    void StartOpenAllTimer();
    struct FinishSplit;
    void FailFinish(const FinishResult& result);
    void ClosingStep(int state);
    void SendDrawCardEvent(int state) const;
};
