// The finish of the card draw page: the chosen set is split into new giants, god cards and
// copies turned into giant points, the server settles the draw, the cards are granted, and the
// page returns to idle.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/DrawFinish.h"
#include "cards/GodCard.h"
#include "cards/GodCardManager.h"
#include "cards/SCard_New.h"
#include "cards/UI_Card.h"
#include "cards/UI_DrawCard.h"
#include "cards/UI_Giant.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionMgr.h"
#include "engine/base/Reflect.h"
#include "hub/DailyMissionManager.h"
#include "net/AccountManager.h"
#include "net/ApiService.h"
#include "net/DrawActivity.h"
#include "net/GlobalMgr.h"
#include "net/UnbiasedTime.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "platform/DirectOutcomeManager.h"
#include "shop/Purchaser.h"
#include "tutorial/GuideManager.h"
#include "ui/UI_Message.h"

namespace {

constexpr const char* kFinishSource = "抽卡";
constexpr const char* kPointReason = "伟人点获取_伟人卡转换";
constexpr const char* kSingleDrawLabel = "单抽卡";
constexpr const char* kSingleDrawReason = "获取伟人点_抽卡转换";
constexpr const char* kGiantPointIcon = "Prefabs/UI/UI_GiantPoint";
constexpr int kGiantPointIcons = 3;
constexpr float kGiantPointSeconds = 0.5f;

}  // namespace

// The comma is added only once out holds text: A and B give A,B, and an empty first name leaves no
// leading comma.
std::string UI_Card::JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ",") + n;
    return out;
}

// The callback in OnFinishButton shares this through a shared_ptr, because effectTrans is needed
// after that method has returned.
struct UI_Card::FinishSplit {
    int gainGiantPoint = 0;
    std::vector<std::string> gainGiantList;
    std::vector<std::string> superCardList;
    std::vector<engine::Ref<engine::Transform>> effectTrans;
};

bool UI_Card::CheckNewCard(int index) {
    return DrawCardOwner::CheckNewCard(drawCache, index);
}

// Sorts the cards on screen into grants and points, describes the draw in a DrawFinish and hands
// it over; the callback then either unlocks the buttons through FailFinish or closes the draw
// through FinishAction.
void UI_Card::OnFinishButton(FinishResult result, bool ignoreCheckNewCard) {
    if (!ignoreCheckNewCard && OnlyAnotherSetHasNew(drawCache, curSelectResult)) {
        engine::Ref<UI_Card> self(this);
        // Confirming runs the method again from the top with the check off, so the question is not
        // asked twice. Nothing has been locked or built yet, so declining leaves the page as it
        // was.
        UI_Message::Show(
            LocalizationHelper::GetWord("无新卡结果提示"),
            [self, result](bool confirmed) {
                if (self && confirmed) self->OnFinishButton(result, true);
            },
            false, "", true);
        return;
    }
    const int state = drawState;
    CardUtils* cards = CardUtils::Instance();
    auto split = std::make_shared<FinishSplit>();
    for (const engine::Ref<UI_DrawCard>& ref : curShowCardCache) {
        UI_DrawCard* card = ref.get();
        if (!card) continue;
        if (card->isSuperCard) {
            // The list holds one entry per card to add, so in state 3 a count of 3 pushes the id
            // three times; other states push it once.
            const int copies = state == 3 ? card->repeatCardCount : 1;
            for (int i = 0; i < copies; ++i) split->superCardList.push_back(card->CurGiantId);
        } else if (card->repeatCardCount > 0) {
            // A count of 1 to 9 grants the giant and also pays for that many copies; from 10 on
            // there is no grant. If a copy is worth 5 points, a count of 9 gives the giant and 45
            // points, a count of 10 gives 50 points alone.
            if (card->repeatCardCount <= 9) split->gainGiantList.push_back(card->CurGiantId);
            split->effectTrans.emplace_back(card->transform());
            split->gainGiantPoint += cards->GetTransGiantPoint(card->CurGiantId) * card->repeatCardCount;
        } else if (!card->isNewCard) {
            split->effectTrans.emplace_back(card->transform());
            split->gainGiantPoint += cards->GetTransGiantPoint(card->CurGiantId);
        } else {
            split->gainGiantList.push_back(card->CurGiantId);
        }
    }
    // Locked while the finish is under way, so a second tap cannot start another finish of the
    // same draw.
    PageInteractable(reDraw_btn.get(), false);
    PageInteractable(finish_btn.get(), false);

    const std::vector<CardCache>& chosen = drawCache[curSelectResult];
    const bool hasGod =
        std::any_of(chosen.begin(), chosen.end(), [](const CardCache& c) { return c.isSuper; });

    DrawFinish finish;
    finish.cache = StoredCacheName(state);
    finish.state = state;
    // IsDrawSSSR is read as an index, so 0 is already a hit and only a negative result means none.
    finish.refresh = state == 1 ? cards->IsDrawSSSR(chosen) >= 0 : hasGod;
    finish.points = split->gainGiantPoint;
    finish.giants = split->gainGiantList;
    finish.godCards = split->superCardList;
    std::shared_ptr<CardData> record = CardData::Current();
    // A draw the server settled before (its points step was refused) goes on to the grants,
    // unpaid again.
    const bool settled =
        record && !record->settledDrawCache.empty() && record->settledDrawCache == finish.cache;
    const bool guide =
        state == 2 && GuideManager::IsInGuide() && GuideManager::CurrentGuide() == GuideType::Guide8_1;
    // This value survives only in the tutorial draw, where settleType is sent as 0 whatever type
    // holds.
    DrawType type = DrawType::祭地;
    if (settled) {
        // The recorded type is used because working it out again could differ: if the settle took
        // the last ticket, the draw would now look like a paid one. This branch also sets no route
        // and no price.
        type = static_cast<DrawType>(record->settledDrawType);
    } else if (!guide) {
        PlayerData* player = PagePlayer();
        const int sky = player ? player->skyDrawTicket : 0;
        // State 2 uses a ticket only outside tenMulMode and with at least one in hand, state 3
        // only inside it and with at least ten: 9 tickets lead to 高级祭天, 10 to 祭天券高级祭天.
        if (state == 2)
            type = !tenMulMode && sky > 0 ? DrawType::祭天券祭天 : DrawType::祭天;
        else if (state == 3)
            type = tenMulMode && sky > 9 ? DrawType::祭天券高级祭天 : DrawType::高级祭天;
        else if (state == 1)
            type = GroundTicketUsable() ? DrawType::祭地券祭地 : DrawType::祭地;
        else
            return;
        // Every kind, tickets included, needs the settled update: it is what spends the price.
        finish.settleRoute = ApiService::UpdateDrawActivity;
        if (type == DrawType::高级祭天 && drawActivityInfo) {
            finish.diamonds = static_cast<int>(drawActivityInfo->tenworshipPrice);
            finish.diamondReason = "高级祭天";
        } else if (type == DrawType::祭天 && drawActivityInfo) {
            finish.diamonds = static_cast<int>(drawActivityInfo->worshipPrice);
            finish.diamondReason = "祭天";
        }
    }
    // The tutorial's draw has no settle: its points step is the first of its finish.
    finish.settleType = guide ? 0 : static_cast<int>(type);
    // State 1 asks for the points step even at zero points, unlike the other states. A ticket draw
    // is not recorded as a single draw and starts no cool-down, and haveNoAdCard also lifts the
    // cool-down.
    if (state == 1) {
        finish.byTicket = type == DrawType::祭地券祭地;
        finish.askPoints = true;
        finish.recordSingleDraw = !finish.byTicket;
        finish.pointsLabel = kSingleDrawLabel;
        finish.pointsReason = kSingleDrawReason;
        finish.coolDown = !finish.byTicket && !haveNoAdCard;
    } else {
        finish.askPoints = finish.points > 0;
        finish.pointsLabel = kPointReason;
        finish.pointsReason = kPointReason;
    }
    // Has to follow the branches above, as both set askPoints; otherwise a resumed draw would ask
    // again for points it was already paid.
    if (settled && record->settledDrawPointsPaid) finish.askPoints = false;

    engine::Ref<UI_Card> self(this);
    DrawFinish::Begin(std::move(finish), [self, result, split](bool granted) {
        // The page can be gone by the time the answer comes; then neither result nor the page is
        // touched.
        UI_Card* page = self.get();
        if (!page) return;
        if (!granted) {
            page->FailFinish(result);
            return;
        }
        if (result) result(true);
        page->fromRedraw = false;
        page->FinishAction(split->effectTrans);
    });
    // A draw resumed after its settle is not reported a second time.
    if (!settled) SendDrawCardEvent(state);
}

// drawCache and the shown cards stay as they are, so finish can be pressed again.
void UI_Card::FailFinish(const FinishResult& result) {
    if (result) result(false);
    PageInteractable(reDraw_btn.get(), true);
    PageInteractable(finish_btn.get(), true);
}

void UI_Card::SendDrawCardEvent(int state) const {
    // The event is only for statistics, so a standard exception is logged and dropped here rather
    // than breaking the draw.
    try {
        CardUtils* cards = CardUtils::Instance();
        std::vector<std::string> up;
        auto addNames = [&](const std::vector<ActivityGiantInfo>& list, bool isGod) {
            for (const ActivityGiantInfo& entry : list)
                if (const GodCard* row = cards->GetCardByID(entry.id, isGod)) up.push_back(row->name);
        };
        if (drawActivityInfo) {
            if (haveMonthCard) addNames(drawActivityInfo->superGiant.list, true);
            addNames(drawActivityInfo->giant.list, false);
        }
        std::vector<std::string> got;
        bool hasGod = false;
        if (auto set = drawCache.find(curSelectResult); set != drawCache.end()) {
            for (const CardCache& card : set->second) {
                hasGod = hasGod || card.isSuper;
                if (const GodCard* row = cards->GetCardByID(card.id, card.isSuper)) got.push_back(row->name);
            }
        }
        CounterHelper::Track(
            "drawCard",
            CounterHelper::Properties{{"upName", JoinNames(up)},
                                      {"typeStr", EnumExtension::GetName(static_cast<DrawType>(state))},
                                      {"isHaveGod", hasGod},
                                      {"getName", JoinNames(got)},
                                      {"isHaveCard", haveMonthCard}});
    } catch (const std::exception& e) {
        Fennick::LogMgr::LogError(std::string("drawCard event dropped: ") + e.what());
    }
}

void UI_Card::GrantDrawnCards(const std::vector<std::string>& gainGiantList,
                              const std::vector<std::string>& superCards) {
    for (const std::string& id : gainGiantList)
        CardManager::Instance()->GainNewCard(id, kFinishSource, false);
    for (const std::string& id : superCards) {
        SCard_New card;
        card.Id = id;
        GodCardManager::Instance()->AddSuperCard(card, kFinishSource);
    }
}

// The mission count goes first so that the save after it can hold it. The count passed is 1
// however many cards were drawn, and without an account only the upload is skipped.
void UI_Card::SaveAfterDraw() {
    DailyMissionManager::Instance()->SaveDailyMissionData(DailyMissonType::进行任意n次抽卡, 1);
    GameManager::Save(true);
    if (AccountManager* account = AccountManager::Instance())
        account->PushSaveData(true, nullptr, "祭天", false);
    SaveDataMgr::Instance()->BackUp();
}

// Returns false when no flight started, and then onLanded is never called: the caller has to do
// the closing itself.
bool UI_Card::FlyGiantPoints(const std::vector<engine::Ref<engine::Transform>>& starts,
                             engine::Text* pointLabel, engine::Transform* parent,
                             std::function<void()> onLanded) {
    GameManager* root = GameManager::Instance();
    // Null starts are dropped before counting, because pending must match the number of flights to
    // reach zero: with three flights it goes 3, 2, 1, 0 and the third landing closes.
    std::vector<engine::Transform*> from;
    for (const engine::Ref<engine::Transform>& t : starts)
        if (t) from.push_back(t.get());
    if (from.empty() || !root || !pointLabel) return false;
    // The closing step runs once, when the last flight lands.
    auto pending = std::make_shared<int>(static_cast<int>(from.size()));
    for (engine::Transform* start : from)
        root->ShowAwardEffect(
            start->position(), pointLabel->transform()->position(), parent, kGiantPointIcon, -1,
            kGiantPointIcons,
            [pending, onLanded] {
                if (--*pending == 0 && onLanded) onLanded();
            },
            kGiantPointSeconds, false, false);
    return true;
}

void UI_Card::FinishAction(const std::vector<engine::Ref<engine::Transform>>& effectTrans) {
    const int state = drawState;
    ShowInDrawUI();
    drawCache.clear();
    engine::Ref<UI_Card> self(this);
    // Either the last landing or the direct call below runs ClosingStep, not both.
    if (!FlyGiantPoints(effectTrans, giantPoint_txt.get(), transform(), [self, state] {
            if (self) self->ClosingStep(state);
        }))
        ClosingStep(state);
}

void UI_Card::ClosingStep(int state) {
    if (UI_Giant* hub = UI_Giant::Find()) hub->SetTabsInteractable(true);
    if (state == 1) Purchaser::ShowNewPlayerGiftPop();
    ShowFirstDrawUI();
}
