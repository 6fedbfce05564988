/*
 * Keeps a copy of the given rank row and fills the widgets the template has bound; an unbound one
 * is skipped.
 */
#include "social/TotalRankItem.h"

#include <string>

#include "core/CustomExtension.h"
#include "social/CommonRankItem.h"

void TotalRankItem::SetUpRank(const TotalRankBody& rank) {
    totalRankBody = rank;
    if (Avatar) CustomExtension::SetAvatar(Avatar.get(), rank.avatar, -1);
    if (Name) Name->text(CommonRankItem::ShownName(rank.name, rank.userId));
    if (AvatarFrame) CustomExtension::SetAvatarFrame(AvatarFrame.get(), rank.avatarFrame);
    if (Score) Score->text(std::to_string(rank.score));
}
