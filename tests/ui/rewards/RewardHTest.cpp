/*
 * Pins what RewardH answers for a reward: its picture in the Common and BattlePass styles, its tip
 * text and its amount text. A table sweeps the kinds through both styles and compares fixed
 * picture paths. Kinds whose picture depends on a data row get a looser check there, and cards and
 * props are then looked up by id in a test of their own. An unknown kind shows as a null sprite
 * plus a logged error, so the log is part of the result and is cleared between lookups.
 */
#include <gtest/gtest.h>

#include "core/EnumExtension.h"
#include "economy/RewardH.h"
#include "engine/base/Debug.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "support/EngineFixture.h"

namespace reward_htest {

namespace {

using T = GameRewardType;
using S = UISystemType;

// Inside the tests the plain name means this fixture, so the class under test is written
// ::RewardH.
class RewardH : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Start-up may log too; clearing here keeps those lines out of the tests' checks.
        engine::Debug::ClearCapture();
    }
};

// Kinds whose picture comes from card, prop, frame, decoration or miracle data.
bool FromData(T t) {
    // The sweep passes an empty id, which names no data row, so for these kinds the table holds
    // empty strings instead of paths.
    return t == T::Giant || t == T::God || t == T::GiantProp || t == T::AvatarFrame || t == T::Decorate ||
           t == T::AlogyExp;
}

TEST_F(RewardH, IconOfEveryKindInBothStyles) {
    struct Case {
        T kind;
        const char* common;  ///< null: no picture, the error is logged
        const char* battlePass;
    } cases[] = {
        {T::Coin, "Sprites/Global/ui_coin", "Sprites/BattlePass/battlePass_coin"},
        {T::Diamond, "Sprites/Global/ui_diamond", "Sprites/BattlePass/battlePass_diamond"},
        {T::Iron, "Sprites/Global/ui_iron", "Sprites/BattlePass/battlePass_iron"},
        {T::Giant, "", ""},
        {T::GiantPoint, "Sprites/Card/GiantList/giantlist_giantpoint",
         "Sprites/BattlePass/battlePass_giantPoint"},
        {T::ExpeditionPoint, "Sprites/Expedition/expeditionPoint",
         "Sprites/BattlePass/battlePass_expeditionPoint"},
        {T::ArenaPoint, "Sprites/Arena/UI_Arena_Heropoint", "Sprites/BattlePass/battlePass_arenaPoint"},
        {T::GoldBucket, "Sprites/BattlePass/battlePass_goldBucket",
         "Sprites/BattlePass/battlePass_goldBucket"},
        {T::CommonBucket, nullptr, "Sprites/War/war_commonBucket_img"},
        {T::AdTicket, "Sprites/Main/UI_Main_ADTicket", "Sprites/BattlePass/battlePass_adTicket"},
        {T::God, "", ""},
        {T::LinakgeSkill1, nullptr, nullptr},
        {T::LinakgeSkill2, nullptr, nullptr},
        {T::LinkagePoint, nullptr, nullptr},
        {T::LinakgeSkill3, nullptr, nullptr},
        {T::LinakgeSkill4, nullptr, nullptr},
        {T::SkipAdTime, nullptr, "Sprites/BattlePass/battlePass_skipAdTime"},
        {T::GodChoice, "Sprites/BattlePass/godChoice", "Sprites/BattlePass/godChoice"},
        {T::SSRChoice, "Sprites/BattlePass/ssrChoice", "Sprites/BattlePass/ssrChoice"},
        {T::GiantProp, "", ""},
        {T::PropTicket, "Sprites/IMRewardIcon/Ticket_big", "Sprites/IMRewardIcon/Ticket_big"},
        {T::LowPropChoiceTicket, "Sprites/UI_ChoiceProp/lowPropChoiceTicket",
         "Sprites/UI_ChoiceProp/lowPropChoiceTicket"},
        {T::HighPropChoiceTicket, "Sprites/UI_ChoiceProp/highPropChoiceTicket",
         "Sprites/UI_ChoiceProp/highPropChoiceTicketBg"},
        {T::IMTurntableKey, "Sprites/IMRewardIcon/Key_big", "Sprites/IMRewardIcon/Key_big"},
        {T::IMExpPoint, "Sprites/IMRewardIcon/ExpPoint", "Sprites/IMRewardIcon/ExpPoint"},
        {T::AvatarFrame, "", ""},
        {T::SkyDrawTicket, "Sprites/Global/icon_skydraw_ec", "Sprites/BattlePass/skyDrawIcon"},
        {T::CoinAdd, "Sprites/Global/ui_coin", "Sprites/BattlePass/battlePass_coin"},
        {T::Decorate, "", ""},
        {T::GroundDrawTicket, "Sprites/Global/icon_skydraw_ec", "Sprites/BattlePass/skyDrawIcon"},
        {T::AlogyExp, "", ""},
        {T::AlogyRelic, "Sprites/Alogy/AMission/RelicIcon", "Sprites/Shopping/shop_alogyrelic"},
    };
    // Guards the table's own length: 32 kinds in two styles make 64 lookups.
    ASSERT_EQ(std::size(cases), 32u);
    for (const Case& c : cases) {
        const std::string name = EnumExtension::GetName(c.kind);
        for (auto [style, want] : {std::pair{S::Common, c.common}, {S::BattlePass, c.battlePass}}) {
            // Has to be cleared for each lookup, because a kind can be unknown in one style and
            // known in the other. CommonBucket logs the error for Common, and that line would fail
            // its BattlePass check if it were still there.
            engine::Debug::ClearCapture();
            auto sprite = ::RewardH::GetIcon({c.kind, 1, ""}, style);
            const bool logged =
                engine::Debug::CaptureContains("没有此类型奖励：" + name, engine::LogType::Error);
            // A null column expects both signs of an unknown kind, the null sprite and the error
            // that names it.
            if (!want) {
                EXPECT_EQ(sprite, nullptr) << name;
                EXPECT_TRUE(logged) << name;
            } else if (FromData(c.kind)) {
                // With no id the sprite itself says nothing, so it is not checked. It is enough
                // that the kind is not reported as unknown.
                EXPECT_FALSE(logged) << name;
            } else {
                EXPECT_FALSE(logged) << name;
                ASSERT_NE(sprite, nullptr) << name;
                // Sprite and path are asked for separately: the sprite shows that the picture
                // loads, the path shows which one was chosen.
                EXPECT_EQ(::RewardH::GetIconPath(c.kind, style), want) << name;
            }
        }
    }
}

TEST_F(RewardH, CardAndPropPicturesComeFromTheirTables) {
    // The giant's picture is wrapped whole with a centred pivot; without one the fallback shows.
    auto giant = ::RewardH::GetIcon({T::Giant, 1, "1"}, S::Common);
    ASSERT_NE(giant, nullptr);
    ASSERT_NE(giant->texture(), nullptr);
    // Card id 1 leads to a picture named c2, so the name comes from the card's row and is not
    // built from the id.
    EXPECT_EQ(giant->texture()->name(), "c2");
    EXPECT_EQ(giant->pivot().x, 0.5f);
    EXPECT_EQ(giant->rect().width, static_cast<float>(giant->texture()->width()));
    // The god card's portrait and picture are drawn from its table row's ids.
    auto godPortrait = ::RewardH::GetIcon({T::God, 1, "3"}, S::Common);
    ASSERT_NE(godPortrait, nullptr);
    EXPECT_NE(godPortrait->texture(), nullptr);
    // The same card in the other style takes its large picture instead of the portrait.
    auto godPicture = ::RewardH::GetIcon({T::God, 1, "3"}, S::BattlePass);
    ASSERT_NE(godPicture, nullptr);
    EXPECT_NE(godPicture->texture(), nullptr);
    // The log is not cleared between the two god lookups, so this one check covers both pictures.
    EXPECT_FALSE(engine::Debug::CaptureContains("没有此图片Sprites/SuperCard/", engine::LogType::Warning));
    auto prop = ::RewardH::GetIcon({T::GiantProp, 1, "1"}, S::Common);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->name(), "P1");
    // An id without a row, prop 99 here or card 999 below, gives null. The fallback picture does
    // not stand in for a missing row.
    EXPECT_EQ(::RewardH::GetIcon({T::GiantProp, 1, "99"}, S::Common), nullptr);
    EXPECT_EQ(::RewardH::GetIcon({T::Giant, 1, "999"}, S::Common), nullptr);
}

TEST_F(RewardH, TipTextKeys) {
    // Without a localized entry the key itself comes back, which shows the key asked for.
    struct Case {
        T kind;
        const char* key;
    } cases[] = {
        {T::Coin, "金币tips"},
        {T::Diamond, "钻石tips"},
        {T::God, "伟人卡tips"},
        {T::LinakgeSkill1, "LinakgeSkill1tips"},
        {T::LinkagePoint, "LinkagePointtips"},
        {T::AlogyRelic, "考古圣物tips"},
        {T::SSRChoice, "伟Tindel卡自选tips"},
    };
    // Some kinds have a key of their own, such as 金币tips for Coin. LinakgeSkill1 and LinkagePoint
    // build theirs from the enum name followed by tips.
    for (const Case& c : cases) EXPECT_EQ(::RewardH::GetDes(c.kind), c.key);
    // This kind has a localized entry, so the text comes back and not the key.
    EXPECT_EQ(::RewardH::GetDes(T::SkipAdTime), "免除广告：看广告得奖励时无需观看，直接领取")
        << "noAD_des is authored";
}

TEST_F(RewardH, AmountText) {
    // Iron shows the plain rule: 1 gives no text, 7 gives x7 with the prefix and 7 without. Other
    // kinds have formats of their own. Coin 30 reads 30m and not x30, CoinAdd 2 keeps its x even
    // without the prefix, and AvatarFrame shows nothing even for 3. SkipAdTime counts seconds:
    // 7200 / 3600 = 2 hours, padded to 02时.
    struct Case {
        RewardConfig cfg;
        bool usePrefix;
        const char* text;
    } cases[] = {
        {{T::Iron, 1, ""}, true, ""},         {{T::Iron, 7, ""}, true, "x7"},
        {{T::Iron, 7, ""}, false, "7"},       {{T::Coin, 30, ""}, true, "30m"},
        {{T::CoinAdd, 2, ""}, false, "x2"},   {{T::AlogyExp, 50, ""}, false, "exp+50"},
        {{T::AvatarFrame, 3, ""}, false, ""}, {{T::SkipAdTime, 7200, ""}, false, "02时"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(::RewardH::GetAmount(c.cfg, c.usePrefix), c.text) << EnumExtension::GetName(c.cfg.type);
}

}  // namespace

}  // namespace reward_htest
