/*
 * Shows one day's ranking of the competition, with its reward button and arrows to the
 * neighbouring days. OnView loads the lists into the shared EpochComManager, keyed by day, and
 * SetUpList draws one of them; the arrows call SetUpList again for the day before or after. curDay
 * is the day on screen, which Update compares with the login entity's current day to decide
 * whether the reward time shows.
 */
#include "social/UI_EpochCompetition.h"

#include <string>

#include "core/TimeUtils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/ui/RectTransform.h"
#include "events/passes/UI_ActivityTips.h"
#include "platform/SdkMgr.h"
#include "social/EpochComManager.h"
#include "social/Item_ECRank.h"

namespace {

template <class F>
void EpochComOnClick(engine::Button* button, F f) {
    if (!button) return;
    // SetUpList binds its buttons anew on each draw; without the removal, one click would also run
    // the handlers of days drawn earlier.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(f));
}

void EpochComSetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void UI_EpochCompetition::Awake() {
    engine::Ref<UI_EpochCompetition> self(this);
    EpochComOnClick(closeBtn.get(), [self] {
        if (self) self->CloseSelf(true);
    });
    EpochComOnClick(btnTips.get(),
                    [] { UI_ActivityTips::Show(LocalizationHelper::GetWord("时代竞赛说明")); });
    // The template stays hidden as the source for clones, which is why SetUpList activates each
    // new row itself.
    EpochComSetActive(RankTemplate, false);
}

void UI_EpochCompetition::OnView() {
    UIBase::OnView();
    engine::Ref<UI_EpochCompetition> self(this);
    EpochComManager::Instance()->LoadRankList([self](const std::vector<ECRankBody>* lists) {
        // A missing or empty answer leaves the manager's lists and the rows on screen as they
        // were.
        if (!self || !lists || lists->empty()) return;
        EpochComManager* manager = EpochComManager::Instance();
        manager->rankList = EpochComManager::ByDay(*lists);
        // Without a login entity the first day is shown.
        self->curDay = manager->loginEntity ? manager->loginEntity->curDay : 1;
        self->SetUpList(self->curDay);
    });
}

void UI_EpochCompetition::Update() {
    if (!tvRest) return;
    const EpochComManager* manager = EpochComManager::HeldInstance();
    // The conditional yields a temporary optional, empty when there is no manager; binding it to a
    // const reference keeps it alive for the rest of the call.
    const auto& login = manager ? manager->loginEntity : std::nullopt;
    // The time belongs to the current day only, so paging to another day clears the text, as does
    // a negative rewardTime.
    if (login && curDay == login->curDay && login->rewardTime >= 0)
        tvRest->text(
            LocalizationHelper::GetWord("活动奖励领取时间提示", TimeUtils::GetTimeStr(login->rewardTime)));
    else
        tvRest->text("");
}

void UI_EpochCompetition::SetUpList(int day) {
    EpochComManager* manager = EpochComManager::Instance();
    // Brings the list back to its start, so a new day does not open at the last one's scroll
    // position.
    if (auto* group = dynamic_cast<engine::RectTransform*>(rankGroup.get()))
        group->anchoredPosition(engine::Vector2(0, 0));
    else if (rankGroup)
        rankGroup->localPosition(engine::Vector3(0, 0, 0));
    // Only the upper end is capped; a day below 1 fails the lookup that follows.
    if (day > EpochComLoginEntity::kDays) day = EpochComLoginEntity::kDays;

    // Only a day the server sent a list for shows (the lists are keyed by day, from 1).
    auto found = manager->rankList.find(day);
    if (found == manager->rankList.end()) {
        // The tip gives the number of days held, or -1 when there are none. The return comes
        // before any row is touched, so rows drawn earlier stay.
        const int count = manager->rankList.empty() ? -1 : static_cast<int>(manager->rankList.size());
        Fennick::SdkMgr::Instance()->showGameTips(
            engine::NetFormat::Format("列表错误 day:{0} count:{1}", day, count));
        return;
    }
    curDay = day;
    std::vector<ECRankBody::ECRankEntity>& list = found->second;

    GameManager* root = GameManager::Instance();
    const std::string me = root && root->getPlayerData() ? root->getPlayerData()->playerId : std::string();
    if (playerRank && !me.empty()) {
        for (ECRankBody::ECRankEntity& entity : list)
            if (entity.playerId == me) {
                playerRank->SetUp(entity);
                break;
            }
    }

    for (size_t i = 0; i < list.size(); ++i) {
        // Rows are reused from day to day and cloned only when too few: with 5 rows and a list of
        // 8, clones are made at i = 5, 6 and 7.
        if (ItemActivityRank.size() < i + 1) {
            if (!RankTemplate || !rankGroup) break;
            engine::GameObject* go = engine::Instantiate(RankTemplate.get(), rankGroup.get());
            Item_ECRank* row = go ? go->GetComponent<Item_ECRank>() : nullptr;
            if (!row) break;
            go->SetActive(true);
            ItemActivityRank.emplace_back(row);
        }
        if (Item_ECRank* row = ItemActivityRank[i].get()) row->SetUp(list[i]);
    }

    const std::optional<EpochComLoginEntity>& login = manager->loginEntity;
    // Without a login entity both values are 0, so curDay < today fails and the forward arrow
    // stays off.
    const int state = login ? login->GetRewardState(day) : 0;
    const int today = login ? login->curDay : 0;
    if (btnDay) {
        btnDay->gameObject()->SetActive(state == EpochComLoginEntity::StateClaimable);
        // Undoes the lock a click puts on the button, since the same button serves each day.
        btnDay->interactable(true);
        engine::Ref<engine::Button> button(btnDay.get());
        // Locks on the first tap, so a claim is not sent twice from the same draw. The handler
        // holds the button rather than the screen, as the claim itself goes through the manager.
        EpochComOnClick(btnDay.get(), [button, day] {
            if (button) button->interactable(false);
            EpochComManager::Instance()->ClaimReward(day);
        });
    }
    if (tvDay)
        tvDay->text(state == EpochComLoginEntity::StateClaimed
                        ? LocalizationHelper::GetWord("已领取")
                        : LocalizationHelper::GetWord("第n天", curDay));

    engine::Ref<UI_EpochCompetition> self(this);
    // Days after today cannot be reached: with today 4 and day 3 shown, the arrow leads to day 4,
    // where it goes dead.
    const bool hasNext = curDay < today;
    if (btnNextDay) {
        btnNextDay->interactable(hasNext);
        EpochComOnClick(btnNextDay.get(), [self, day] {
            if (self) self->SetUpList(day + 1);
        });
        if (!hasNext) btnNextDay->onClick().RemoveAllListeners();
    }
    // The dots point only to a direct neighbour: on day 3, a reward waiting on day 1 lights
    // nothing until day 2 is shown.
    EpochComSetActive(redNextDay, hasNext && login &&
                                      login->GetRewardState(day + 1) == EpochComLoginEntity::StateClaimable);
    const bool hasPrevious = curDay > 1;
    if (btnPreviousDay) {
        btnPreviousDay->interactable(hasPrevious);
        EpochComOnClick(btnPreviousDay.get(), [self, day] {
            if (self) self->SetUpList(day - 1);
        });
        if (!hasPrevious) btnPreviousDay->onClick().RemoveAllListeners();
    }
    EpochComSetActive(
        redPreviousDay,
        hasPrevious && login && login->GetRewardState(day - 1) == EpochComLoginEntity::StateClaimable);
}
