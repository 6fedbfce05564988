// One card row of the card tables: a giant or a god card, with one skill per star.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cards/CardSkill.h"
#include "cards/GainWay.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Reflect.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

// A hero skill that a card unlocks (effect 60) at a star.
struct HeroSkill {
    int skillID = 0;
    int level = 0;        ///< the star that unlocks it
    int heroSoldier = 0;  ///< the hero's SoldierType number
};

class GodCard {
public:
    // The rarity colours, maxLevel 3 to 6.
    enum class CardRarity { 绿 = 0, 蓝 = 1, 紫 = 2, 橙 = 3 };

    std::string id;         ///< unique within its list; giants and god cards are separate key spaces
    std::string name;       ///< word key of the name; its skill name and description add suffixes
    std::string avatar;     ///< the picture's file name
    int funcType = 0;       ///< sort key of the giant and archaeology lists
    int impactType = 0;     ///< 0 none, 1–10 an industry, 11–14 the prop icons
    int costType = 0;       ///< a god card's upgrade-cost column
    int initLevel = 1;      ///< the star the card is gained at
    int maxLevel = 3;       ///< the highest ordinary star, 3 to 6; the rarity
    int maxAwakeLevel = 0;  ///< the highest star by awakening
    std::vector<std::string> giantProp;  ///< props that awakening consumes
    int weight = 0;                      ///< draw weight; 0 never drawn
    ::GainWay GainWay = GainWay::None;
    bool isGod = false;
    std::vector<CardSkill> Skills;  ///< element s − 1 is the skill of star s

    CardRarity GetCardRarity() const { return static_cast<CardRarity>(maxLevel - 3); }
    // The larger of maxLevel and maxAwakeLevel: how many skills the row holds.
    int TopLevel() const { return maxLevel > maxAwakeLevel ? maxLevel : maxAwakeLevel; }
    // The skills in force at that star: per effect type and target list, the skill of the highest
    // star from initLevel up to the star (capped at the top), in the order first met.
    std::vector<CardSkill> GetActiveCardSkills(int level) const;
    // The hero skills the card can unlock, each at the lowest star naming it, by skill id.
    engine::OrderedMap<int, HeroSkill> GetHeroSkill2Level() const;

    std::string GetCardName() const;
    std::string GetCardEffectName() const;
    std::string GetCardDes() const;
    // The localized path of the card's picture.
    std::string GetAvatarName() const;
    // The card's picture and portrait in the current language; a missing one logs "没有此图片" with
    // its path and gives the fallback picture "StaticFrame/Comic/c2".
    std::shared_ptr<engine::Texture2D> GetAvatar() const;
    std::shared_ptr<engine::Sprite> GetPortrait() const;
    bool ReachMaxLevel(int level) const { return level >= maxLevel; }
    bool ReachMaxAwakeLevel(int level) const { return level >= maxAwakeLevel; }

    ENGINE_FIELDS(id, name, avatar, funcType, impactType, costType, initLevel, maxLevel, maxAwakeLevel,
                  giantProp, weight, GainWay, isGod, Skills)
};
