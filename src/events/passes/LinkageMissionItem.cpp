/*
 * Shows one daily mission and claims its points. Set looks the mission up and Refresh draws it
 * from two sources: the counter decides whether it is finished, the record's today map whether it
 * is claimed. A press sends the claim through LinkageManager, and on success the open state is
 * fetched anew before the owning screen redraws. The answers may come after the row or screen is
 * gone, so the callbacks hold Refs and test them.
 */
#include "events/passes/LinkageMissionItem.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "boot/AssetsLoaderMgr.h"
#include "data/LocalizationHelper.h"
#include "events/passes/LinkageManager.h"
#include "events/passes/LinkageMissionConfig.h"
#include "events/passes/UI_Linkage.h"
#include "platform/CounterHelper.h"

std::string LinkageMissionItem::ProgressText(int value, int amount, bool finished) {
    // The inner max keeps the upper bound from falling below 0, which clamp does not allow. A
    // value of 7 for an amount of 5 shows as 5/5.
    const int shown = std::clamp(value, 0, std::max(0, amount));
    return std::string("<color=") + (finished ? "#0A9600" : "#B84241") + ">" + std::to_string(shown) +
           "</color>/" + std::to_string(amount);
}

void LinkageMissionItem::Set(const std::string& missionid) {
    // An unknown id gives null, and Refresh, IsClaimed and the claim all return early on it.
    linkageMissionConfig = LinkageManager::Instance()->GetConfig(missionid);
    Refresh();
}

bool LinkageMissionItem::IsClaimed() const {
    if (!linkageMissionConfig) return false;
    const auto& map = LinkageManager::Instance()->GetLinkageData()->todayMissionMap;
    auto it = map.find(linkageMissionConfig->id);
    // A mission that is not in today's map counts as unclaimed.
    return it != map.end() && it->second;
}

void LinkageMissionItem::Refresh() {
    const EachLinkageMissionConfig* config = linkageMissionConfig;
    if (!config) return;
    if (icon_img) icon_img->sprite(AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(config->iconPath));
    if (des_txt) des_txt->text(LocalizationHelper::GetWord(config->missionDesc));
    const bool finished = config->IsFinish();
    if (progress_txt) progress_txt->text(ProgressText(config->GetProgress(), config->finishAmount, finished));
    const bool claimed = IsClaimed();
    if (claim_btn) {
        // Refresh runs repeatedly on the same button, so the old listener must go or one press
        // would send several claims.
        claim_btn->onClick().RemoveAllListeners();
        claim_btn->gameObject()->SetActive(!claimed);
        claim_btn->interactable(!claimed && finished);
        if (!claimed && finished) {
            engine::Ref<LinkageMissionItem> self(this);
            claim_btn->onClick().AddListener([self] {
                if (self) self->OnClaimButtonDown();
            });
        }
    }
    if (finishClaim_img) finishClaim_img->gameObject()->SetActive(claimed);
}

void LinkageMissionItem::OnClaimButtonDown() {
    if (!linkageMissionConfig) return;
    // Blocked until the answer comes, so a second press can't send the claim again; only a failure
    // unblocks it here.
    if (claim_btn) claim_btn->interactable(false);
    engine::Ref<LinkageMissionItem> self(this);
    const std::string id = linkageMissionConfig->id;
    // The points mark the mission claimed in their own commit.
    LinkageManager::Instance()->GainLinkagePoint(
        linkageMissionConfig->gainLinkagePoint, false,
        [self, id](bool ok) {
            if (!ok) {
                if (self && self->claim_btn) self->claim_btn->interactable(true);
                return;
            }
            LinkageManager* linkage = LinkageManager::Instance();
            // The screen gets a Ref of its own, so it can still be refreshed if the row is
            // destroyed before the state arrives.
            engine::Ref<UI_Linkage> screen = self ? self->owner : engine::Ref<UI_Linkage>();
            linkage->GetPlayerVedOzIdorActivityState([screen](const LinkageOpenState& state) {
                if (!screen) return;
                screen->openState = state;
                screen->hasOpenState = true;
                screen->Refresh();
            });
            CounterHelper::Track("activity", {{"name", "duv联动活动"},
                                              {"typeStr", "完成活动任务"},
                                              {"point", linkage->GetLinkageData()->linkagePoint}});
        },
        {{"mission", id}});
}
