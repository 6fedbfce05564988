/*
 * Fills one ranking row from its record, with a medal sprite for the top ranks and a number for
 * the rest.
 */
#include "events/passes/Item_ActivityRank.h"

#include <string>

#include "core/BigNumber.h"
#include "core/CustomExtension.h"
#include "core/Utils.h"

void Item_ActivityRank::Setup(const AcRankInfo& info) {
    const bool medal = info.rank <= kMedals;
    if (TopRank) {
        TopRank->gameObject()->SetActive(medal);
        // Ranks count from 1, sprites from 0: rank 3 takes TopSprites[2]. An index outside the
        // list leaves the sprite unchanged.
        const int at = info.rank - 1;
        if (medal && at >= 0 && at < static_cast<int>(TopSprites.size()))
            TopRank->sprite(TopSprites[static_cast<size_t>(at)]);
    }
    if (tvRank) {
        tvRank->gameObject()->SetActive(!medal);
        tvRank->text(std::to_string(info.rank));
    }
    // The setter resolves the paths inside the asset root and falls back for a refused one.
    if (imgAvatar) CustomExtension::SetAvatar(imgAvatar.get(), info.avatar, -1, info.avatarFrame);
    if (tvName) tvName->text(Utils::GetNickName(info.name));
    if (tvPower) tvPower->text(Utils::GetNumberString2(BigNumber(info.score)));
}
