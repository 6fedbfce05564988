// CardUtils: the card pictures, frames, rarity badges, star sprites and rows, borders and icons.
#include <algorithm>

#include "boot/AssetsLoaderMgr.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

namespace {

// The path lists start at max star 3, so max star 5 reads entry 2. A star below 3 or past the end
// of the list logs an error under the caller's name in what and gives null instead of reading
// outside the list.
std::shared_ptr<engine::Sprite> CardPictureByMaxStar(const std::vector<std::string>& paths, int maxStar,
                                                     const char* what) {
    const int i = maxStar - 3;
    if (i < 0 || static_cast<size_t>(i) >= paths.size()) {
        Fennick::LogMgr::LogError(std::string(what) + ": no picture for max star " + std::to_string(maxStar));
        return nullptr;
    }
    return CardUtils::LoadSprite(paths[static_cast<size_t>(i)]);
}

// The text becomes the end of a resource path in GetCardDetailFrame, so it has to match the
// picture names exactly.
const char* CardRarityName(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::R:
            return "R";
        case CardRarity::SR:
            return "SR";
        case CardRarity::SSR:
            return "SSR";
        case CardRarity::SSSR:
            return "SSSR";
        default:
            return "None";
    }
}

}  // namespace

std::shared_ptr<engine::Sprite> CardUtils::LoadSprite(const std::string& path) {
    return AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(path);
}

std::shared_ptr<engine::Texture2D> CardUtils::GetSprite(const std::string& id) {
    const GodCard* card = GetCardByID(id, false);
    return card ? card->GetAvatar() : nullptr;
}

std::shared_ptr<engine::Sprite> CardUtils::GetPortrait(const std::string& id, bool isGod) {
    const GodCard* card = GetCardByID(id, isGod);
    return card ? card->GetPortrait() : nullptr;
}

std::shared_ptr<engine::Sprite> CardUtils::WholeSprite(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!texture) return nullptr;
    // The rectangle is in texture pixels, while the pivot passed below is a fraction of it, 0.5
    // being the middle.
    const engine::Rect whole{0, 0, static_cast<float>(texture->width()),
                             static_cast<float>(texture->height())};
    return engine::Sprite::Create(texture, whole, {0.5f, 0.5f});
}

std::shared_ptr<engine::Sprite> CardUtils::GetCardFrame(int maxStar) {
    return CardPictureByMaxStar(Settings().cardFrames, maxStar, "GetCardFrame");
}

std::shared_ptr<engine::Sprite> CardUtils::GetCardRarity(int maxStar) {
    return CardPictureByMaxStar(Settings().cardRarity, maxStar, "GetCardRarity");
}

std::shared_ptr<engine::Sprite> CardUtils::GetGodFrame() {
    return CardUtils::LoadSprite("Sprites/Card/Card/cardframe_sssr_new_trans");
}

const std::shared_ptr<engine::Material>& CardUtils::GetGodFrameMaterial() {
    // The static is built on the first call and lives until the program ends, so the returned
    // reference stays valid and every caller shares one object. A change made through it shows
    // wherever the material is used.
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>(nullptr);
        m->name = "Sprites/Card/Card_FX/Mat_Card_cardframe_sssr";
        m->dontSaveAndUnload = true;
        return m;
    }();
    return material;
}

std::shared_ptr<engine::Sprite> CardUtils::getSuperCardFrame() {
    return CardUtils::LoadSprite("Sprites/Card/Card/cardframe_sssr_new");
}

// Each rarity matches one exact max star, whereas the IsDraw tests use lower bounds. A max star of
// 7 is None here but still passes IsDrawSSSR.
CardRarity CardUtils::GetRarity(int maxStar) {
    switch (maxStar) {
        case 3:
            return CardRarity::R;
        case 4:
            return CardRarity::SR;
        case 5:
            return CardRarity::SSR;
        case 6:
            return CardRarity::SSSR;
        default:
            return CardRarity::None;
    }
}

std::shared_ptr<engine::Texture2D> CardUtils::GetCardDetailFrame(int maxStar) {
    // Max star 5 loads the path ending in "giantdetail_frame_SSR"; a star without a rarity asks
    // for the one ending in "None".
    return AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::Texture2D>(
        std::string("Sprites/Card/GiantList_Detail/giantdetail_frame_") + CardRarityName(GetRarity(maxStar)));
}

std::string CardUtils::GetResSuffix() {
    return LocalizationHelper::LanguageSuffix();
}

std::shared_ptr<engine::Sprite> CardUtils::GetStarSprite(int index) {
    // The pictures are numbered from 1, so colour 0 loads "1" and colour 3 loads "4".
    if (index >= 0 && index <= 3)
        return CardUtils::LoadSprite("Sprites/Card/Star/" + std::to_string(index + 1));
    if (index == -1) return CardUtils::LoadSprite("Sprites/Card/GiantList/giantlist_star_lock");
    Fennick::LogMgr::LogError(engine::NetFormat::Format("GetStarSprite index error {0}", index));
    return nullptr;
}

std::vector<engine::GameObject*> CardUtils::FillStarFrame(int curLevel, int maxLevel,
                                                          engine::Transform* frame) {
    std::vector<engine::GameObject*> stars;
    // Besides having nothing to fill, a maxLevel of 0 would divide by zero in the two lines that
    // follow.
    if (!frame || maxLevel < 1) return stars;
    // Subtracting 1 keeps a full row in its own tier: with maxLevel 5, levels 1 to 5 give tier 0,
    // 6 to 10 tier 1 and 11 to 15 tier 2.
    const int tier = (curLevel - 1) / maxLevel;
    int r = curLevel % maxLevel;
    // A level that is a multiple of maxLevel has remainder 0 but means a full row, so level 10 of
    // 5 lights all five stars in tier 1.
    if (r == 0) r = maxLevel;
    std::shared_ptr<engine::GameObject> original;
    for (int i = 0; i < maxLevel; ++i) {
        engine::GameObject* star = nullptr;
        if (i < frame->childCount()) {
            star = frame->GetChild(i)->gameObject();
        } else {
            // The prefab is loaded only when the first child is lacking, and then reused for the
            // rest of the row.
            if (!original)
                original = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::GameObject>(
                    "Prefabs/Item/Star_go");
            if (!original) {
                Fennick::LogMgr::LogError("FillStarFrame: Prefabs/Item/Star_go does not load");
                // Stopping here returns the stars filled so far, so the result can hold fewer than
                // maxLevel entries.
                break;
            }
            // The copy becomes a child of frame, so a later call on the same frame finds it and
            // repaints it instead of adding another.
            star = engine::Instantiate(original.get(), frame, false);
        }
        stars.push_back(star);
        // The first r stars take the tier's colour and the rest the one below. Level 7 of 5 has
        // tier 1 and r 2, so two stars get colour 1 and three colour 0; level 3 of 5 leaves two at
        // -1, the locked star. A tier above 3 has no colour, so its stars get a null sprite and an
        // error line.
        if (engine::Image* image = star->GetComponent<engine::Image>())
            image->sprite(GetStarSprite(tier - (i >= r ? 1 : 0)));
    }
    return stars;
}

std::shared_ptr<engine::Sprite> CardUtils::GetGiantProtaitBorder(const std::string& id) {
    const GodCard* card = GetCardByID(id, false);
    if (!card) return nullptr;
    // Star 0 stands for a giant that isn't owned and for missing card data, and the clamp below
    // turns it into tier 0.
    int star = 0;
    if (std::shared_ptr<CardData> data = CardData::Current())
        if (auto it = data->giantStar.find(id); it != data->giantStar.end()) star = it->second;
    // A giant with 5 top stars held at star 6 gets tier 1 and rarity 3. Two or more stars past the
    // top stay at tier 2, and top stars above 6 stay at rarity 4.
    return GetProtaitBorder(std::clamp(star - card->maxLevel, 0, 2), std::min(card->maxLevel - 2, 4));
}

std::shared_ptr<engine::Sprite> CardUtils::GetProtaitBorder(int tier, int rarity) {
    // The numbers go into the path unchecked, so keeping them in range is up to the caller.
    return CardUtils::LoadSprite(engine::NetFormat::Format("Sprites/ProtraitBorder/{0}/{1}", tier, rarity));
}

std::shared_ptr<engine::Sprite> CardUtils::GetImpactIcon(int impactType) {
    if (impactType >= 1 && impactType <= 10)
        return CardUtils::LoadSprite("Sprites/ObjectIcon/ObjectIcon_" + std::to_string(impactType));
    // Prop icons are numbered from 1 again, so type 12 loads "M2_1".
    if (impactType >= 11 && impactType <= 14)
        return CardUtils::LoadSprite("Sprites/PropIcon/M" + std::to_string(impactType - 10) + "_1");
    // Unlike GetStarSprite, an unknown type gives null without an error line.
    return nullptr;
}
