// The giant-card settings: giant points per star upgrade and per duplicate, the draw settings,
// the minister slots and their rate table, with the lookup maps Init builds.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardRarity.h"
#include "engine/base/Reflect.h"

// One minister slot, by industry.
struct SlotConfig {
    std::string slotTitle_localizationId;
    std::string slotDes_localizationId;
    std::string slotIcon;            ///< picture path
    std::array<float, 2> slotPos{};  ///< the slot widget's position

    std::string GetTitle() const;
    std::string GetDes() const;

    ENGINE_FIELDS(slotTitle_localizationId, slotDes_localizationId, slotIcon, slotPos)
};

struct RateConfig {
    CardRarity rarity = CardRarity::None;
    int star = 0;
    float rate = 0;
    ENGINE_FIELDS(rarity, star, rate)
};

class CardConfig {
public:
    static constexpr const char* AssetPath = "Config/Giant/CardConfig";
    static constexpr int SlotCount = 10;

    std::vector<int> upgradePoint;       ///< giant points for the next star, from star 1 up; six at least
    std::vector<int> transPoint;         ///< giant points for a duplicate, for maxLevel 3 to 6
    std::vector<std::string> mustCards;  ///< giants the tutorial's draws must yield
    int singleDrawCD = 0;                ///< seconds between free single draws
    int singleDrawDailyCount = 0;
    int multDrawNeedDiamond = 0;
    int reDrawCount_Single = 0;
    int reDrawCount_Mult = 0;
    std::vector<std::string> cardFrames;  ///< picture paths by maxLevel − 3
    std::vector<std::string> cardRarity;  ///< picture paths by maxLevel − 3
    std::vector<SlotConfig> slotConfig;   ///< by industry id − 1; ten
    std::vector<RateConfig> rateConfig;

    std::map<int, int> upgradeGiantPoint;          ///< star 1..6 → points, built by Init
    std::map<int, int> transGiantPoint;            ///< maxLevel 3..6 → points, built by Init
    std::map<int, std::map<int, float>> rateDict;  ///< rarity number → star → rate, built by Init

    // The held settings (ConfigManager's), or the asset when no manager lives; indexed either way.
    static std::shared_ptr<CardConfig> Current();

    // Does nothing once the upgrade map is filled. Missing list entries and a second rate row
    // for one rarity and star (the first wins) are reported.
    void Init();

    // The rules the settings must keep, one text per broken one: ten slots, one rate row per
    // rarity and star.
    std::vector<std::string> CheckRows() const;

    ENGINE_FIELDS(upgradePoint, transPoint, mustCards, singleDrawCD, singleDrawDailyCount,
                  multDrawNeedDiamond, reDrawCount_Single, reDrawCount_Mult, cardFrames, cardRarity,
                  slotConfig, rateConfig)
};
