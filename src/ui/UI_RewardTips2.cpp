/*
 * Shows one row per reward, cloned from a template, and disposes the whole widget once a timer
 * runs out. Both Set overloads end in the list version, which clears the rows of the previous
 * call, fills itemCache and then registers the timer.
 */
#include "ui/UI_RewardTips2.h"

#include "core/MonoTimer.h"
#include "economy/RewardH.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/passes/LinkageConfig.h"
#include "ui/UIMgr.h"

void UI_RewardTips2::Set(const std::vector<RewardConfig>& list, float showTime) {
    ResetAll();
    for (const RewardConfig& reward : list) {
        // Without a template no row is made, yet the timer below is still registered, so the empty
        // widget also goes away.
        if (!rewardItem) break;
        engine::GameObject* row = engine::Instantiate(rewardItem.get(), rewardItem->transform()->parent());
        if (engine::Transform* icon = row->transform()->Find("Icon_img"))
            if (auto* img = icon->gameObject()->GetComponent<engine::Image>())
                img->sprite(RewardH::GetIcon(reward, UISystemType::Common));
        if (engine::Transform* amount = row->transform()->Find("Amount_txt"))
            if (auto* txt = amount->gameObject()->GetComponent<engine::Text>())
                txt->text(RewardH::GetAmount(reward, false));
        row->SetActive(true);
        itemCache.push_back(row);
    }
    MonoTimer* timer = gameObject()->GetComponent<MonoTimer>();
    if (!timer) timer = gameObject()->AddComponent<MonoTimer>();
    // The callback holds a Ref instead of a bare this, so a widget destroyed before showTime is
    // skipped.
    engine::Ref<UI_RewardTips2> self = this;
    timer->RegisterTimer(showTime, [self] {
        if (self) self->Dispose();
    });
}

void UI_RewardTips2::Set(const RewardListConfig& config, engine::Vector3 position, float showTime) {
    transform()->position(position);
    Set(config.rewardList, showTime);
}

void UI_RewardTips2::ResetAll() {
    // Rows already destroyed elsewhere test false and are passed over.
    for (auto it = itemCache.rbegin(); it != itemCache.rend(); ++it)
        if (*it) engine::Object::Destroy(it->get());
    itemCache.clear();
}

void UI_RewardTips2::Close() {
    if (UI_RewardTips2* open = UIMgr::Instance()->FindUI<UI_RewardTips2>()) open->Dispose();
}
