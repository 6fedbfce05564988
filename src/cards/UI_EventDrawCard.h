// The steps the two event draw screens share inside the draw page: a five-card multi draw from
// the event pool with its featured god card and guarantee, re-draws after a video, up to three
// result sets, the reveal, the choice, the stored unfinished draw and the finish through the
// event's own server paths. UI_HalloweenDrawCard and UI_LinkSuperCard give the event's open
// test, countdown, paths, cache and words.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardCache.h"
#include "cards/CardData.h"
#include "cards/DrawCardOwner.h"
#include "cards/DrawCardType.h"
#include "cards/LinkageDrawActivityItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

struct DrawActivity;
class UI_Card;
class UI_DrawCard;

class UI_EventDrawCard : public engine::MonoBehaviour, public DrawCardOwner {
public:
    static constexpr int kMultiCards = 5;
    static constexpr float kOpenAllDelay = 1;
    static constexpr float kRevealDelay = 0.5f;
    static constexpr int kGuideOfDraw = 8;  ///< the guide step that drives the draw effect itself

    engine::Ref<UI_Card> cardUI;  ///< the owning draw page, set by Init
    engine::Ref<engine::Button> openAll_btn;
    engine::Ref<engine::Button> draw_btn;    ///< inside the draw group, its parent
    engine::Ref<engine::Button> reDraw_btn;  ///< with "AD" and "Normal"
    engine::Ref<engine::Button> result1_btn;
    engine::Ref<engine::Button> result2_btn;
    engine::Ref<engine::Button> result3_btn;
    engine::Ref<engine::Button> finish_btn;
    engine::Ref<engine::Button> changeToNormal_btn;
    engine::Ref<engine::Text> superMultDrawSign_txt;
    engine::Ref<engine::Text> leaveTime;
    engine::Ref<engine::Text> costDiamond;
    engine::Ref<LinkageDrawActivityItem> drawActivity;

    bool fromRedraw = false;
    std::map<int, std::vector<CardCache>> drawCache;
    int curSelectResult = 0;
    int reDrawCounter = 0;
    std::shared_ptr<DrawActivity> drawActivityInfo;

    void ShowFirstDrawUI();
    virtual void RefreshDrawState() = 0;
    // Called by the page each frame.
    virtual void RefreshMultDrawButton() = 0;
    void CheckBeforeMultDraw();
    void OnMultDrawButton();
    void PlayMultDrawAni();
    void ShowInDrawUI();
    void TurnoverAllCards();
    void ShowReDrawUI() override;
    void ShowFinishDrawUI() override;
    void SwitchDrawCardResult(int resultIndex);
    void DestroyAll();
    void OnReDrawButtonDown();
    void ADFinish_ReDraw_Mult(bool couldReward);
    using FinishResult = std::function<void(bool)>;
    void OnFinishButton(FinishResult result, bool ignoreCheckNewCard);
    bool CheckNewCard(int index);
    // The screen once the finish's cards are granted: the idle state, the giant points' flight.
    void FinishAction(const std::vector<engine::Ref<engine::Transform>>& effectTrans);
    virtual void OnChangeToNormalBtnClick();

    ENGINE_FIELDS_BASE(engine::MonoBehaviour, openAll_btn, draw_btn, reDraw_btn, result1_btn, result2_btn,
                       result3_btn, finish_btn, changeToNormal_btn, superMultDrawSign_txt, leaveTime,
                       costDiamond, drawActivity)

protected:
    // The event's own parts.
    virtual CardData::DrawCache* StoredCache() const = 0;
    virtual const char* StoredCacheName() const = 0;  ///< its field in the card record
    virtual DrawCardType WidgetType() const = 0;
    virtual bool StillOpen() const = 0;         ///< the draw button's test
    virtual const char* EndedWord() const = 0;  ///< its popup when the event ended
    virtual const char* MoneyReason() const = 0;
    virtual const char* TypeStr() const = 0;
    virtual const char* SettleRoute() const = 0;      ///< the event's draw activity update
    virtual engine::GameObject* Entry() const = 0;    ///< the entry's parent on the page
    virtual engine::Button* EntryButton() const = 0;  ///< the entry on the page
    virtual bool FeaturedAtIdle() const { return true; }

    // The open event's wiring, then its entry and idle state.
    void OpenEvent();
    // The set-up common to both: the entry hidden, open-all wired.
    void BaseInit(UI_Card* page);
    void ShowEntry(bool on) const;
    // Information arrived: the draw button follows the price, the featured panel is filled.
    void TakeInfo(std::shared_ptr<DrawActivity> info);
    // The price of one draw in whole diamonds.
    int Price() const;

private:
    UI_DrawCard* AddCardWidget(const CardCache& card, int slot);
    void StartOpenAllTimer();
    void SaveDrawCache();
    void EmptyStoredCache();
    void SendDrawCardEvent() const;
    void FailFinish(const FinishResult& result);
    void ClosingStep();
};
