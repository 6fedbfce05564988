/*
 * Runs the crossover event screen from two sources: LinkageData for points and missions, and
 * LinkageConfig for stage needs and rewards. Awake fetches both and wires the fixed buttons;
 * Refresh then syncs the points and redraws the challenge buttons, stage slots and missions. The
 * slots are drawn only when the manager's stage map reaches a callback, which therefore rechecks
 * that the screen still exists. openState must be set before the first Refresh, because the rule
 * text and mission panel read it. A finished claim or mission refresh redraws only its own panel.
 */
#include "events/passes/UI_Linkage.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "battle/BattleManager.h"
#include "cards/CardUtils.h"
#include "cards/UI_CardPreview.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/BattleEnemyConfig.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "events/passes/LinkageConfig.h"
#include "events/passes/LinkageHelper.h"
#include "events/passes/LinkageManager.h"
#include "events/passes/LinkageMissionItem.h"
#include "events/passes/UI_GainRewardHint.h"
#include "events/passes/UI_LinkageComic.h"
#include "events/passes/UI_LinkageTips.h"
#include "platform/ADHelper.h"
#include "platform/CounterHelper.h"
#include "ui/RewardHelper.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardTips.h"
#include "ui/UI_RewardTips2.h"
#include "warmap/UI_World.h"

namespace {

const char* const kLinkageStages[] = {"1", "2", "3", "4"};

void TrackLinkageActivity(const std::string& typeStr, int point) {
    CounterHelper::Track("activity", {{"name", "duv联动活动"}, {"typeStr", typeStr}, {"point", point}});
}

// Prefers a button on the slot itself over one on a child, and gives null for a null slot.
engine::Button* LinkageSlotButton(engine::GameObject* slot) {
    if (!slot) return nullptr;
    if (auto* own = slot->GetComponent<engine::Button>()) return own;
    return slot->GetComponentInChildren<engine::Button>();
}

}  // namespace

std::string UI_Linkage::RuleTimeText(double duringTime) {
    // 86399 seconds is under a day and goes to GetTimeStr. 86400 floors to 1 and reads as 2 days,
    // and 200000 floors to 2 and reads as 3.
    const double days = std::floor(duringTime / 86400);
    if (days < 1) return TimeUtils::GetTimeStr(duringTime);
    return std::to_string(static_cast<long long>(days) + 1) + LocalizationHelper::GetWord("天");
}

std::string UI_Linkage::RuleText(double duringTime) {
    return LocalizationHelper::GetWord("大圣活动规则", RuleTimeText(duringTime));
}

void UI_Linkage::Awake() {
    data = LinkageManager::Instance()->GetLinkageData();
    if (ConfigManager* holder = ConfigManager::Instance(); holder && holder->linkageConfig)
        config = holder->linkageConfig;
    if (!config) {
        // Fallback when ConfigManager holds no config. Init runs only while the stage reward map
        // is empty, so a map that is already filled isn't built again.
        config = engine::Resources::Load<LinkageConfig>(LinkageConfig::AssetPath);
        if (config && config->linkageStageRewardMap.empty()) config->Init();
    }
    engine::Ref<UI_Linkage> self(this);
    if (back_btn)
        back_btn->onClick().AddListener([self] {
            if (!self) return;
            // Set before the screen is disposed, so a stage map reply still on its way is ignored.
            self->disposed_ = true;
            UIMgr::Instance()->DisposeUI("UI_Linkage");
            UIMgr::TryAsyncOpen<UI_World>("UI_World");
        });
    if (tips_btn)
        tips_btn->onClick().AddListener([self] {
            if (!self) return;
            // Read at click time, which gives the text RefreshMissionPanel last built, and copied
            // because the tips window opens later.
            const std::string text = self->linkageDesc;
            UIMgr::TryAsyncOpen<UI_LinkageTips>("UI_LinkageTips", [text](UI_LinkageTips* tips) {
                if (tips) tips->ShowContent(text);
            });
        });
    if (comic_btn)
        comic_btn->onClick().AddListener([] { UIMgr::TryAsyncOpen<UI_LinkageComic>("UI_LinkageComic"); });
    // Slot 0 becomes stage "1" and slot 3 stage "4". Entries already in the map are kept, and a
    // shorter slot list just leaves the later stages out.
    for (size_t i = 0; i < 4 && i < rewardItemList.size(); ++i)
        if (!rewardItemMap.count(kLinkageStages[i])) rewardItemMap[kLinkageStages[i]] = rewardItemList[i];
}

void UI_Linkage::OnView() {
    UIBase::OnView();
    // Filled before Refresh, since the mission panel makes its rows from this map.
    if (data && data->todayMissionMap.empty()) data->InitTodayMissionMap();
    // Before the first Refresh openState is still the default, so nothing is drawn from it.
    if (hasOpenState) Refresh();
}

void UI_Linkage::OnDisView() {
    UI_RewardTips::Close();
    UI_RewardTips2::Close();
    UIBase::OnDisView();
}

void UI_Linkage::Refresh() {
    hasOpenState = true;
    // Must come before linkagePoint is read below, so that the text, the buttons and the panels
    // use the synced value.
    LinkageManager::Instance()->SyncLinkagePoint();
    if (linkagePoint_txt) linkagePoint_txt->text(std::to_string(data ? data->linkagePoint : 0));
    RefreshButtons();
    RefreshRewardPanel();
    RefreshMissionPanel();
}

void UI_Linkage::RefreshButtons() {
    // c is whether a challenge can be fought now, and x whether today's ad-added battles are below
    // the configured limit. With c false and x true the ad button replaces the free one; with both
    // false the free one stays visible but can't be pressed.
    const bool c = LinkageHelper::CanChallenge();
    const bool x = data && config && data->dailyAddBattleCount < config->dailyAddBattleCount;
    engine::Ref<UI_Linkage> self(this);
    if (dailyChallenge_btn_noAd) {
        dailyChallenge_btn_noAd->gameObject()->SetActive(FreeShown(c, x));
        dailyChallenge_btn_noAd->interactable(c);
        // This runs on every Refresh; without the removal one press would call OnChallenge once
        // per earlier redraw.
        dailyChallenge_btn_noAd->onClick().RemoveAllListeners();
        dailyChallenge_btn_noAd->onClick().AddListener([self] {
            if (self) self->OnChallenge();
        });
    }
    if (dailyChallenge_btn_ad) {
        dailyChallenge_btn_ad->gameObject()->SetActive(AdShown(c, x));
        dailyChallenge_btn_ad->onClick().RemoveAllListeners();
        dailyChallenge_btn_ad->onClick().AddListener([self] {
            if (self) self->OnAdChallenge();
        });
    }
}

void UI_Linkage::OnAdChallenge() {
    engine::Ref<UI_Linkage> self(this);
    ADHelper::showReward(
        "联动_增加战斗次数",
        [self](bool rewarded) {
            if (!rewarded || !self) return;
            // The ad button is shown only while x is true, which requires data, so data is not
            // tested here. The count is saved before OnChallenge, which can dispose this screen.
            ++self->data->dailyAddBattleCount;
            LinkageManager::Instance()->SaveLinkageData();
            self->OnChallenge();
        },
        "联动_增加战斗次数", 3);
}

void UI_Linkage::OnChallenge() {
    // Tracked before the army lookup, so an attempt that ends in the toast is counted too.
    TrackLinkageActivity("活动战斗挑战", data ? data->linkagePoint : 0);
    std::shared_ptr<BattleEnemyConfig> army = LinkageHelper::GetBattleEnemyConfig();
    if (!army) {
        Utils::ShowPopups("活动未开放", 2, false);
        return;
    }
    disposed_ = true;
    BattleManager::Instance()->EnterLinkage("grass", army, LinkageHelper::GetEnemyExLevel(),
                                            LinkageHelper::GetSkillList());
    UIMgr::Instance()->DisposeUI("UI_Linkage");
}

// Asks the manager for the stage map and draws when it answers. An empty map is ignored, which
// leaves the slots as they were last drawn.
void UI_Linkage::RefreshRewardPanel() {
    engine::Ref<UI_Linkage> self(this);
    LinkageManager::Instance()->GetStageRewardMap([self](const std::map<std::string, bool>& stages) {
        // A reply that arrives after the screen left for a battle is dropped.
        if (!self || self->disposed_ || stages.empty()) return;
        self->ApplyStageMap(stages);
    });
}

// Puts each slot in one of three states: claimed and disabled, short of points with a preview on
// press, or ready to claim. Nothing is drawn without both config and data.
void UI_Linkage::ApplyStageMap(const std::map<std::string, bool>& stages) {
    if (!config || !data) return;
    const int points = data->linkagePoint;
    if (progressImg) {
        // The casts avoid integer division: 150 of 600 points fills 0.25. A total of zero or less
        // gives an empty bar instead of a division by zero.
        progressImg->fillAmount(config->totalLinkagePoint > 0
                                    ? static_cast<float>(points) /
                                          static_cast<float>(config->totalLinkagePoint)
                                    : 0.f);
        if (auto* handle = dynamic_cast<engine::RectTransform*>(progressHandle.get()))
            if (auto* bar = dynamic_cast<engine::RectTransform*>(progressImg->transform()))
                handle->anchoredPosition({bar->rect().width * progressImg->fillAmount(), 0});
    }
    engine::Ref<UI_Linkage> self(this);
    for (const auto& [stage, slotRef] : rewardItemMap) {
        engine::GameObject* slot = slotRef.get();
        if (!slot) continue;
        const int need = config->GetStageNeed(stage);
        if (engine::Transform* t = slot->transform()->Find("NeedLinkagePoint_txt"))
            if (auto* txt = t->gameObject()->GetComponent<engine::Text>()) txt->text(std::to_string(need));
        auto it = stages.find(stage);
        // A stage that the reply doesn't mention counts as unclaimed.
        const bool claimed = it != stages.end() && it->second;
        const LinkageStageReward* reward = config->GetStageReward(stage);
        const RewardConfig* first =
            reward && !reward->reward.rewardList.empty() ? &reward->reward.rewardList.front() : nullptr;
        engine::Button* button = LinkageSlotButton(slot);
        // The need text above is set even for a slot that has no button.
        if (!button) continue;
        if (auto* img = button->gameObject()->GetComponent<engine::Image>()) {
            // Stages 2 and 4 show the portrait of their first reward, greyed once claimed. The
            // others, and these two when their reward list is empty, switch between two claim
            // sprites.
            if ((stage == "2" || stage == "4") && first) {
                img->sprite(CardUtils::Instance()->GetPortrait(first->param, stage == "4"));
                img->color(claimed ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color(1, 1, 1, 1));
            } else {
                img->sprite(CardUtils::LoadSprite(claimed ? "Sprites/DailyMission/dm_claim"
                                                          : "Sprites/DailyMission/dm_unCliam"));
            }
        }
        // The slots are redrawn after each claim, and leftover listeners would keep the slot's
        // earlier action alive.
        button->onClick().RemoveAllListeners();
        if (claimed) {
            button->interactable(false);
            continue;
        }
        button->interactable(true);
        engine::Ref<engine::Button> btn(button);
        // The listeners outlive this loop, so they need their own copy of the stage key.
        const std::string key = stage;
        // With too few points a press only previews the reward: a card for stages 2 and 4, a tip
        // window for the others. Exactly the needed points falls in the claim branch.
        if (points < need) {
            button->onClick().AddListener([self, key, btn] {
                if (!self || !btn) return;
                const LinkageStageReward* r = self->config->GetStageReward(key);
                if (!r || r->reward.rewardList.empty()) return;
                const RewardConfig& lead = r->reward.rewardList.front();
                if (key == "2" || key == "4") {
                    UI_RewardTips2::Close();
                    UI_CardPreview::Open(lead.param, key == "4");
                    return;
                }
                engine::Vector3 at = btn->transform()->position();
                // Places the tip half a unit above the pressed button.
                at.y += 0.5f;
                // Copied because the tip window is filled later, when it has opened.
                const RewardListConfig list = r->reward;
                UIMgr::TryAsyncOpen<UI_RewardTips2>("UI_RewardTips2", [list, at](UI_RewardTips2* tips) {
                    if (!tips) return;
                    tips->transform()->localScale({1.5f, 1.5f, 1});
                    tips->Set(list, at, 5);
                });
            });
        } else {
            button->onClick().AddListener([self, key, btn, need] {
                if (!self || !btn) return;
                // The manager is asked first whether the stage can be claimed. The screen or
                // button may be gone when it answers, so both are tested again.
                LinkageManager::Instance()->CanClaimStageReward(need, [self, key, btn](bool can) {
                    if (!can || !self || !btn) return;
                    const LinkageStageReward* r = self->config ? self->config->GetStageReward(key) : nullptr;
                    if (!r) return;
                    // Disabled while the claim is pending, so a second press can't send another; a
                    // failed claim enables it again.
                    btn->interactable(false);
                    // The claim pays its rewards itself; the screen only shows them.
                    LinkageManager::Instance()->ClaimStageReward(
                        std::stoi(key), r->reward.rewardList, [self, key, btn](bool ok) {
                            if (!ok) {
                                if (btn) btn->interactable(true);
                                return;
                            }
                            if (!self) return;
                            // Ends in RefreshRewardPanel, whose reply redraws this slot as
                            // claimed.
                            self->ShowStage(key);
                            TrackLinkageActivity("领取活动奖励" + key, self->data->linkagePoint);
                        });
                });
            });
        }
    }
}

// Stages 2 and 4 open the card of their first reward, while the others list their rewards in the
// hint window. An unknown stage returns before the panel is refreshed.
void UI_Linkage::ShowStage(const std::string& stage) {
    const LinkageStageReward* reward = config ? config->GetStageReward(stage) : nullptr;
    if (!reward) return;
    if ((stage == "2" || stage == "4") && !reward->reward.rewardList.empty()) {
        UI_CardPreview::Open(reward->reward.rewardList.front().param, stage == "4");
    } else {
        // Stage keys count from 1 and the list from 0, so stage "3" reads entry 2; an index past
        // the end opens no window.
        const size_t index = static_cast<size_t>(std::stoi(stage) - 1);
        if (index < config->rewardList.size()) {
            const RewardListConfig list = config->rewardList[index].reward;
            UIMgr::TryAsyncOpen<UI_GainRewardHint>("UI_GainRewardHint", [list](UI_GainRewardHint* hint) {
                if (hint) hint->Set(list);
            });
        }
    }
    RefreshRewardPanel();
}

// Rebuilds the rows from todayMissionMap, then updates the rule text, the panel's visibility and
// the refresh button. The raw pointers in rows are used only within this call, as the next one
// destroys those objects.
void UI_Linkage::RefreshMissionPanel() {
    for (auto it = missionCache.rbegin(); it != missionCache.rend(); ++it)
        if (*it) engine::Object::Destroy(it->get());
    missionCache.clear();
    if (loadintTex) loadintTex->SetActive(false);
    std::vector<LinkageMissionItem*> rows;
    if (missionItem && missionContent && data) {
        for (const auto& [id, claimed] : data->todayMissionMap) {
            engine::GameObject* row = engine::Instantiate(missionItem.get(), missionContent.get());
            row->SetActive(true);
            missionCache.push_back(row);
            if (auto* item = row->GetComponent<LinkageMissionItem>()) {
                item->owner = this;
                item->Set(id);
                rows.push_back(item);
            }
        }
        // Unclaimed rows to the front, claimed ones to the back, in the order made.
        for (LinkageMissionItem* item : rows) {
            // Each unclaimed row goes to the very front, so these end up reversed: A, B claimed,
            // C, D becomes D, C, A, B. Claimed rows keep their order.
            if (item->IsClaimed())
                item->transform()->SetAsLastSibling();
            else
                item->transform()->SetAsFirstSibling();
        }
    }
    linkageDesc = RuleText(openState.duringTime);
    if (linkageDescText) linkageDescText->text(linkageDesc);
    // Hidden unless the event is open with time left; the rows are built either way.
    if (missionPanel) missionPanel->SetActive(openState.open && openState.lastTime > 0);
    if (refreshMission_btn) {
        // Starts true, so having no rows counts as all claimed.
        bool allClaimed = true;
        for (LinkageMissionItem* item : rows) allClaimed = allClaimed && item->IsClaimed();
        const bool shown = openState.duringTime < openState.lastTime ||
                           (LinkageManager::Instance()->CanRefresh() && allClaimed);
        refreshMission_btn->gameObject()->SetActive(shown);
        refreshMission_btn->onClick().RemoveAllListeners();
        engine::Ref<UI_Linkage> self(this);
        refreshMission_btn->onClick().AddListener([self] {
            if (self) self->OnRefreshMission();
        });
    }
}

// Looks up the claimed stages first, so a player with every stage reward gets a toast instead of
// an ad.
void UI_Linkage::OnRefreshMission() {
    engine::Ref<UI_Linkage> self(this);
    LinkageManager::Instance()->GetStageRewardMap([self](const std::map<std::string, bool>& stages) {
        if (!self) return;
        bool all = true;
        for (const auto& [stage, claimed] : stages) all = all && claimed;
        if (all) {
            Utils::ShowPopups(LocalizationHelper::GetWord("已获取所有奖励"), 1, false);
            return;
        }
        ADHelper::showReward(
            "联动_刷新任务",
            [self](bool rewarded) {
                if (!rewarded || !self) return;
                LinkageManager::Instance()->RefreshMission();
                // The mission map is rebuilt before the redraw, because the panel makes its rows
                // from it.
                self->data->InitTodayMissionMap();
                self->RefreshMissionPanel();
            },
            "联动_刷新任务", 3);
    });
}
