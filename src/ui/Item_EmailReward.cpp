/*
 * Fills a mail's reward row by reusing the cells under this object, with the first as the
 * template. Set hides them all, then shows one cell per reward and adds copies where cells run
 * out, so it can be called again with a longer or shorter list.
 */
#include "ui/Item_EmailReward.h"

#include "economy/RewardH.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void Item_EmailReward::Set(const std::vector<RewardConfig>& list, bool isReceive) {
    engine::Transform* t = transform();
    // Without a first cell there is nothing to copy.
    if (t->childCount() == 0) return;
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
    for (size_t i = 0; i < list.size(); ++i) {
        const RewardConfig& cfg = list[i];
        // With one cell and three rewards, i = 1 and i = 2 each add a copy. The copy starts with
        // reward 0's look, so the lines below set its parts anew.
        if (static_cast<int>(i) >= t->childCount()) engine::Instantiate(t->GetChild(0)->gameObject(), t);
        engine::Transform* cell = t->GetChild(static_cast<int>(i));
        cell->gameObject()->SetActive(true);
        const bool giant = cfg.type == GameRewardType::Giant;
        engine::Transform* icon = cell->Find("Icon");
        if (icon) icon->gameObject()->SetActive(giant);
        if (engine::Transform* count = cell->Find("Count"))
            if (auto* text = count->gameObject()->GetComponent<engine::Text>())
                text->text(RewardH::GetAmount(cfg, false));
        // A giant shows its card in "Icon" inside the cell's frame; other kinds use the cell's own image.
        engine::Image* target = giant && icon ? icon->gameObject()->GetComponent<engine::Image>()
                                              : cell->gameObject()->GetComponent<engine::Image>();
        if (target) target->sprite(RewardH::GetIcon(cfg, UISystemType::BattlePass));
        if (engine::Transform* tip = cell->Find("Tip")) tip->gameObject()->SetActive(isReceive);
    }
}
