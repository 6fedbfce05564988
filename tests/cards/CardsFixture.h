// The card tests' runtime: a game root holding a fresh card record, the card singletons reset,
// and small hand-made card tables and settings in place of the authored ones.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/GodCardManager.h"
#include "cards/SuperCardConfig.h"
#include "data/player/GameTest.h"
#include "social/RankListManager.h"

namespace cardstest {

inline CardSkill Skill(EffectType type, std::vector<int> targets = {}, std::vector<double> params = {1}) {
    CardSkill skill;
    skill.SkillType = EnumExtension::GetName(type);
    skill.fixCode = std::move(targets);
    skill.skillParam = std::move(params);
    return skill;
}

// A card row whose star s has skills[s − 1].
inline GodCard Card(const std::string& id, int maxLevel, std::vector<CardSkill> skills, int initLevel = 1,
                    int maxAwakeLevel = 0, bool isGod = false) {
    GodCard card;
    card.id = id;
    card.name = "卡" + id;
    card.avatar = "Portrait_" + id;
    card.maxLevel = maxLevel;
    card.initLevel = initLevel;
    card.maxAwakeLevel = maxAwakeLevel;
    card.isGod = isGod;
    card.Skills = std::move(skills);
    return card;
}

inline void ResetCardStatics() {
    CardUtils::ResetForTests();
    CardManager::ResetForTests();
    GodCardManager::ResetForTests();
    RankListManager::ResetForTests();
}

class CardsTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResetCardStatics();
        MakeRoot();
        root->CardData = std::static_pointer_cast<::CardData>(::CardData().GetDefault());
        tables = std::make_shared<SuperCardConfig>();
        cardConfig = std::make_shared<CardConfig>();
        cardConfig->upgradePoint = {10, 20, 40, 80, 160, 320};
        cardConfig->transPoint = {5, 10, 20, 40};
    }
    void TearDown() override {
        ResetCardStatics();
        GameTest::TearDown();
    }
    // Puts the tables and settings in use; call after filling them.
    void Use() { CardUtils::Instance()->UseConfigForTests(tables, cardConfig); }
    ::CardData& cards() { return *root->CardData; }

    std::shared_ptr<SuperCardConfig> tables;
    std::shared_ptr<CardConfig> cardConfig;
};

}  // namespace cardstest
