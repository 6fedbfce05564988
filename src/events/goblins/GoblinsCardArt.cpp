/*
 * Turns a giant id or a rarity into a sprite through CardUtils, which supplies both the pictures
 * and the frame list.
 */
#include "events/goblins/GoblinsCardArt.h"

#include <string>

#include "cards/CardConfig.h"
#include "cards/CardUtils.h"
#include "core/LogMgr.h"
#include "engine/ui/Sprite.h"

namespace GoblinsCardArt {

std::shared_ptr<engine::Sprite> Picture(int giantId) {
    return CardUtils::WholeSprite(CardUtils::Instance()->GetSprite(std::to_string(giantId)));
}

std::shared_ptr<engine::Sprite> Frame(int rarity) {
    const std::vector<std::string>& frames = CardUtils::Instance()->Settings().cardFrames;
    // Rarities count from 1. Testing the lower bound first keeps a negative value from becoming a
    // huge unsigned index.
    if (rarity < 1 || static_cast<size_t>(rarity) > frames.size()) {
        Fennick::LogMgr::LogError("GoblinsCardArt: no card frame for rarity " + std::to_string(rarity));
        return nullptr;
    }
    return CardUtils::LoadSprite(frames[static_cast<size_t>(rarity - 1)]);
}

}  // namespace GoblinsCardArt
