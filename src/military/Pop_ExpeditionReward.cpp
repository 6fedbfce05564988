/*
 * Fills a preview with its expedition point text and decides whether the two diamond elements
 * show.
 */
#include "military/Pop_ExpeditionReward.h"

#include "cards/CardEffectHelper.h"
#include "engine/core/GameObject.h"
#include "military/CrusadeManager.h"
#include "military/ExpeditionHelper.h"

void Pop_ExpeditionReward::Refresh(int index) {
    if (tvExpeditionPoint)
        tvExpeditionPoint->text(
            ExpeditionHelper::GetExpeditionPointText(ExpeditionHelper::GetExpeditionPointCount(index + 1),
                                                     CardEffectHelper::GetExtraExpeditionPoint()));
    const CrusadeSaveData* run = CrusadeManager::Instance()->GetCrusadeSaveData();
    // Index counts from 0, so 19 is the twentieth level, just as the point count above is asked
    // for with index + 1. Without a run the diamonds stay hidden.
    const bool diamond =
        run && run->curDifficulty == static_cast<int>(ExpeditionDifficulty::Difficult) && index == 19;
    if (imgDiamond) imgDiamond->gameObject()->SetActive(diamond);
    if (tvDiamond) tvDiamond->gameObject()->SetActive(diamond);
}
