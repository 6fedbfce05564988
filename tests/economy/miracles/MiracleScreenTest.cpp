// The miracle screen: the list order and card states, the archaeology tab's gate, activation
// after the plot, the reforge panel's locks and prices, one card expanded at a time, and paying
// for a reforge against a devserver.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../EconomyFixture.h"
#include "core/SaveDataMgr.h"
#include "core/TimerManager_New.h"
#include "data/PlayerData.h"
#include "economy/AlogyMissionManager.h"
#include "economy/EquipmentManager.h"
#include "economy/Item_Miracle.h"
#include "economy/Item_MiracleSkill.h"
#include "economy/MiracleSaveData.h"
#include "economy/PlotData.h"
#include "economy/PlotManager.h"
#include "economy/UI_Miracle.h"
#include "economy/UI_Plot.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/Random.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "net/MonoExtension.h"
#include "support/GameServerFixture.h"
#include "support/LedgerChange.h"
#include "support/Screenshot.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"

namespace miracle_screen_test {

using E = EffectType;

// Builds a line with the same starting numbers for whatever type is asked. Because coe begins at
// 0.05, a test can tell that a line was rolled again by comparing coe and type with a copy taken
// before.
MiracleSKill Line(E type, int rarity, int locked = 0) {
    MiracleSKill line;
    line.type = static_cast<int>(type);
    line.fixCoe = {1};
    line.coe = {0.05};
    line.skillRarity = rarity;
    line.lockd = locked;
    return line;
}

// Puts an activated miracle with exactly these lines into the records.
void Hold(PlayerData& player, ::MiracleSaveData& save, int id, std::vector<MiracleSKill> lines) {
    // The id and the entity must both be there, since the screen reads activation from one and
    // level and lines from the other. The level is taken from the number of lines, so three lines
    // make a miracle of level 3. Nothing is marked as changed, so a test that needs this in the
    // store calls SetDirty itself.
    player.equipmentDic.push_back(id);
    save.MiracleEntities.push_back(MiracleEntity{id, static_cast<int>(lines.size()), {}, std::move(lines)});
}

::UI_Miracle* OpenScreen() {
    UIMgr::TryAsyncOpen<::UI_Miracle>();
    // The screen opens asynchronously, so a couple of frames have to pass before FindUI can return
    // it. If it still is not there the result is null, which callers should check.
    engine::Runtime::Current().RunFrames(2, 1.0 / 60.0);
    return UIMgr::Instance()->FindUI<::UI_Miracle>();
}

::Item_Miracle* CardOf(::UI_Miracle& screen, int id) {
    // Searches by miracle id because the position of a card depends on its state, not on its id.
    for (::Item_Miracle* card : screen.Cards())
        if (card->miracleId == id) return card;
    return nullptr;
}

// Reads the object's own flag, so a child counts as shown even inside a hidden parent. A reference
// that is not set counts as hidden, so EXPECT_FALSE on it passes as well; pair it with a positive
// check where the reference itself matters.
bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeSelf();
}
// The same question for a component, asked of the object it sits on.
template <class T>
bool Shown(const engine::Ref<T>& c) {
    return c && c->gameObject()->activeSelf();
}

// Sets up a screen without a server: fresh records, fresh managers and a UI root. Tests change the
// records first and open the screen afterwards, since the cards are built from what the records
// hold then.
class ScreenFixture : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Set before the UI root is created, so the layout and the screenshots start from a known
        // portrait size.
        engine::Screen::SetResolution(750, 1334);
        ui = engine::UiRoot::Create();
        ::EquipmentManager::ResetForTests();
        ::AlogyMissionManager::ResetForTests();
        ::PlotManager::ResetForTests();
        // Timers left from an earlier test could otherwise fire into this one's screen.
        TimerManager_New::ResetForTests();
        root->MiracleSaveData = std::make_shared<::MiracleSaveData>();
        root->PlotData = std::make_shared<::PlotData>();
        engine::Random::InitState(5);
    }
    void TearDown() override {
        ::EquipmentManager::ResetForTests();
        ::AlogyMissionManager::ResetForTests();
        ::PlotManager::ResetForTests();
        TimerManager_New::ResetForTests();
        // The base is torn down last, after the singletons that may still refer to its objects
        // have been reset.
        EconomyTest::TearDown();
    }
    ::MiracleSaveData& save() { return *root->MiracleSaveData; }
    // 1003 waits for activation, 1005 holds three of its five lines and 1002 both of its two.
    void ThreeStates() {
        // Unlocked but not activated: the id is in unlockEquipDic and there is no entity for it.
        record().unlockEquipDic = {1003};
        // 1005 is activated before 1002 on purpose, so that activation order and id order differ
        // in the list.
        Hold(record(), save(), 1005,
             {Line(E::x项目产出增加y倍, 3), Line(E::x项目消耗减少百分之y, 6), Line(E::x项目产出增加y倍, 2)});
        Hold(record(), save(), 1002, {Line(E::免广告几率提高百分之x, 2), Line(E::x项目产出增加y倍, 1)});
    }

    engine::UiRoot ui;
};

// These suites share the names of the production classes and hide them from here on, which is why
// the tests write "::UI_Miracle" and "::Item_Miracle".
class UI_Miracle : public ScreenFixture {};
class Item_Miracle : public ScreenFixture {};

TEST_F(UI_Miracle, TheListShowsUnlockedThenActivatedThenTheTableRestInTheirStates) {
    ThreeStates();
    ::UI_Miracle* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    std::vector<int> order;
    for (::Item_Miracle* card : screen->Cards()) order.push_back(card->miracleId);
    // 1003 is unlocked and waits, so it leads. 1005 and 1002 follow in the order they were
    // activated, then 1001 and 1004 as the table lists what is left.
    EXPECT_EQ(order, (std::vector<int>{1003, 1005, 1002, 1001, 1004}));
    Frames(2);
    testsupport::Shot(*runtime, "UI_Miracle");

    ::Item_Miracle* waiting = CardOf(*screen, 1003);
    EXPECT_TRUE(Shown(waiting->btnActive));
    EXPECT_FALSE(Shown(waiting->btnExpand));
    EXPECT_EQ(waiting->tvName->text(), "长城");
    // The target is known before activation; only the number waits ("?血量增加?%" named nobody).
    EXPECT_EQ(waiting->baseSkill->tvSkill->text(), "骑兵血量增加?%");

    ::Item_Miracle* active = CardOf(*screen, 1005);
    // The level in the name is the number of lines that ThreeStates gave this miracle.
    EXPECT_EQ(active->tvName->text(), "灯塔(Lv.3)");
    EXPECT_TRUE(Shown(active->btnExpand));
    // Three of five lines leave something to reach, so the progress is shown and points to level
    // 4. Miracle 1002 below has both its lines, so its progress is hidden.
    EXPECT_TRUE(Shown(active->progress)) << "level 3 of 5";
    EXPECT_EQ(active->tvNextLevel->text(), "Lv.4");
    ASSERT_EQ(active->MiracleSkills.size(), 3u);
    EXPECT_TRUE(Shown(active->MiracleSkills[1]->star)) << "rarity 6";
    EXPECT_FALSE(Shown(active->MiracleSkills[2]->star));
    // The text starts further right when a star stands in front of it, at 65 instead of 30.
    EXPECT_EQ(active->MiracleSkills[1]->tvSkill->rectTransform()->offsetMin().x, 65);
    EXPECT_EQ(active->MiracleSkills[2]->tvSkill->rectTransform()->offsetMin().x, 30);
    EXPECT_FALSE(Shown(CardOf(*screen, 1002)->progress)) << "full level";

    ::Item_Miracle* locked = CardOf(*screen, 1004);
    // 1004 is in neither record, so the card gives away neither the name nor the effect and offers
    // no button.
    EXPECT_EQ(locked->tvName->text(), "未解锁");
    EXPECT_EQ(locked->baseSkill->tvSkill->text(), "???");
    EXPECT_FALSE(Shown(locked->btnActive));
    EXPECT_FALSE(Shown(locked->btnExpand));
}

TEST_F(UI_Miracle, TheArchaeologyTabOpensOnlyAfterEnoughActivations) {
    // Being unlocked is not enough for the tab; it counts activated miracles.
    record().unlockEquipDic = {1003};
    ::UI_Miracle* screen = OpenScreen();
    screen->btnAlogy->onClick().Invoke();
    ASSERT_EQ(TipManager::Shown().size(), 1u);
    // The number in the text is the required count of activations, so it changes with the
    // configuration.
    EXPECT_EQ(TipManager::Shown()[0].message, "启动1个奇迹后解锁考古");
    EXPECT_FLOAT_EQ(TipManager::Shown()[0].duration, 2.5f);
    EXPECT_TRUE(Shown(screen->miraclePage));
    EXPECT_FALSE(Shown(screen->ui_AlogyMission));
    // The button of the page being shown is disabled, and the refused click must leave it that
    // way.
    EXPECT_FALSE(screen->btnMiracle->interactable());

    // The activation is written straight to the records while the screen is open. The tab has to
    // check its gate at each click and must not keep the answer from opening.
    Hold(record(), save(), 1002, {Line(E::免广告几率提高百分之x, 2)});
    screen->btnAlogy->onClick().Invoke();
    EXPECT_FALSE(Shown(screen->miraclePage));
    EXPECT_TRUE(Shown(screen->ui_AlogyMission));
    EXPECT_TRUE(screen->btnMiracle->interactable());
    EXPECT_FALSE(screen->btnAlogy->interactable());
    screen->btnMiracle->onClick().Invoke();
    EXPECT_TRUE(Shown(screen->miraclePage));
    // Going back fills the list again. The old cards have to go first, otherwise there would be
    // ten.
    EXPECT_EQ(screen->Cards().size(), 5u) << "the list is rebuilt, not doubled";
}

TEST_F(Item_Miracle, ActivationPlaysThePlotFirstAndActivatesWhenItEnds) {
    record().unlockEquipDic = {1002};
    ::UI_Miracle* screen = OpenScreen();
    ::Item_Miracle* card = CardOf(*screen, 1002);
    card->btnActive->onClick().Invoke();
    // The plot opens asynchronously like the other screens.
    Frames(2);
    ASSERT_NE(UIMgr::Instance()->FindUI<::UI_Plot>(), nullptr);
    // Activation hangs on the end of the plot, so at this point nothing may have been recorded.
    EXPECT_TRUE(record().equipmentDic.empty()) << "not before the story ends";
    ::PlotManager::Instance()->FinishPlot("1002", false);
    // Finishing the plot is what triggers the activation, and it writes both the id and the
    // entity.
    EXPECT_EQ(record().equipmentDic, std::vector<int>{1002});
    ASSERT_NE(save().GetMiracleEntity(1002), nullptr);
    // The same card object is redrawn in place, so the pointer taken before the click still serves
    // here.
    EXPECT_TRUE(Shown(card->btnExpand));
    EXPECT_FALSE(Shown(card->btnActive));
    // A newly activated miracle starts at level 1.
    EXPECT_EQ(card->tvName->text(), "空中花园(Lv.1)");
}

TEST_F(Item_Miracle, LocksSetTheButtonAndTheDiamondPrice) {
    // The rarities stay below 4, so no question about losing a valuable line comes into this test.
    Hold(record(), save(), 1005,
         {Line(E::x项目产出增加y倍, 3), Line(E::x项目消耗减少百分之y, 2), Line(E::x项目产出增加y倍, 2)});
    ::UI_Miracle* screen = OpenScreen();
    ::Item_Miracle* card = CardOf(*screen, 1005);
    card->btnExpand->onClick().Invoke();
    ASSERT_TRUE(card->isExpand);
    // The miracle has five lines in the table and holds three. The missing two are shown as
    // placeholders, each with the level that opens it, so the first says Lv.4.
    EXPECT_EQ(card->LockedMiracleSkills.size(), 2u) << "lines 4 and 5 wait for their levels";
    EXPECT_EQ(card->LockedMiracleSkills[0]->tvLock->text(), "Lv.4解锁");
    // No lock: the table has no key 0, so there is no diamond price.
    EXPECT_EQ(card->diamondCost, 0);
    EXPECT_TRUE(Shown(card->relicCost));
    EXPECT_FALSE(Shown(card->diamondCostGroup));
    EXPECT_EQ(card->tvBaptism->text(), "刷新");

    // Setting the toggle from code runs the same listener as a tap. The lock goes into the saved
    // line at once and marks the save as changed, without waiting for a reforge.
    card->MiracleSkills[1]->lockToggle->isOn(true);
    EXPECT_EQ(save().GetMiracleEntity(1005)->SKills[1].lockd, 1);
    EXPECT_TRUE(save().IsDitty());
    // One locked line costs 20 diamonds on top of the 100 relics.
    EXPECT_EQ(card->diamondCost, 20);
    EXPECT_TRUE(Shown(card->diamondCostGroup));
    // 5 diamonds do not cover 20, so that price turns red, while 500 relics cover 100 and the text
    // stays plain. The prices follow the balances on the next frame, hence the single frame below.
    record().diamond = 5;
    record().alogyRelic = 500;
    Frames(1);
    EXPECT_EQ(card->tvDiamondCost->text(), "<color=red>20</color>");
    EXPECT_EQ(card->tvRelicCost->text(), "100");
    testsupport::Shot(*runtime, "Item_Miracle_Reforge");

    // Locking the other two makes three of three. With no line left to roll, the button is
    // disabled and both prices disappear.
    card->MiracleSkills[0]->lockToggle->isOn(true);
    card->MiracleSkills[2]->lockToggle->isOn(true);
    EXPECT_EQ(card->tvBaptism->text(), "已全部锁定");
    EXPECT_FALSE(card->btnBaptism->interactable());
    EXPECT_FALSE(Shown(card->relicCost));
    EXPECT_FALSE(Shown(card->diamondCostGroup));
}

TEST_F(Item_Miracle, ExpandingASecondCardCollapsesTheFirst) {
    ThreeStates();
    ::UI_Miracle* screen = OpenScreen();
    ::Item_Miracle* first = CardOf(*screen, 1005);
    ::Item_Miracle* second = CardOf(*screen, 1002);
    first->btnExpand->onClick().Invoke();
    // The arrow is the expand button itself, turned upside down while the card is open.
    EXPECT_FLOAT_EQ(first->btnExpand->transform()->localEulerAngles().z, 180);
    second->btnExpand->onClick().Invoke();
    // The screen remembers the open card in lastExpandMiracle and closes it before another opens.
    // Closing also removes the placeholders and hides the lock toggles, so they do not pile up
    // when the card is opened again.
    EXPECT_FALSE(first->isExpand);
    EXPECT_FALSE(Shown(first->baptismPanel));
    EXPECT_TRUE(first->LockedMiracleSkills.empty());
    EXPECT_FALSE(Shown(first->MiracleSkills[0]->lockToggle));
    EXPECT_TRUE(second->isExpand);
    EXPECT_EQ(screen->lastExpandMiracle.get(), second);
    // A second click on the open card closes it, and the screen must then forget it.
    second->btnExpand->onClick().Invoke();
    EXPECT_EQ(screen->lastExpandMiracle.get(), nullptr);
    // The angle is computed back from a rotation, so a tiny deviation from 0 is allowed.
    EXPECT_NEAR(second->btnExpand->transform()->localEulerAngles().z, 0, 1e-3);
}

TEST_F(Item_Miracle, TooFewRelicsOrDiamondsToastAndChangeNothing) {
    // One line is locked, so a reforge here costs 20 diamonds besides the relics. The open line
    // has rarity 1, which keeps the confirmation out of the way.
    Hold(record(), save(), 1002, {Line(E::免广告几率提高百分之x, 2, 1), Line(E::x项目产出增加y倍, 1)});
    ::UI_Miracle* screen = OpenScreen();
    ::Item_Miracle* card = CardOf(*screen, 1002);
    card->btnExpand->onClick().Invoke();
    // A copy, since the entity's own lines would change along with a reforge and the comparison
    // would prove nothing.
    const std::vector<MiracleSKill> before = save().GetMiracleEntity(1002)->SKills;
    const struct {
        int relics, diamonds;
        const char* toast;
    } cases[] = {{99, 100, "文物不足"}, {100, 19, "钻石不足"}};
    for (const auto& c : cases) {
        // Cleared per case, so the one toast expected below belongs to this click.
        TipManager::ResetForTests();
        record().alogyRelic = c.relics;
        record().diamond = c.diamonds;
        card->btnBaptism->onClick().Invoke();
        Frames(2);
        ASSERT_EQ(TipManager::Shown().size(), 1u) << c.toast;
        EXPECT_EQ(TipManager::Shown()[0].message, c.toast);
        EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_Message>(), nullptr);
        EXPECT_EQ(save().GetMiracleEntity(1002)->SKills[1].coe, before[1].coe);
    }
}

// The function is static and needs no screen. Rarity 6 shares the picture of 5, and 7 lies outside
// the range and falls back to 0.
TEST(Item_MiracleSkill, RaritiesPickTheirBackgrounds) {
    const std::pair<int, const char*> cases[] = {{0, "0"}, {1, "1"}, {4, "4"}, {5, "5"}, {6, "5"}, {7, "0"}};
    for (const auto& [rarity, suffix] : cases)
        EXPECT_EQ(::Item_MiracleSkill::GetRaritySprite(rarity),
                  std::string("Sprites/Miracle/ui/bg_miracleskill_") + suffix);
}

// Paying for a reforge on the server's ledger.
class MiracleReforge : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // The base may skip the test or fail, and returning from it does not stop this method, so
        // both are checked before the server is used.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        ::EquipmentManager::ResetForTests();
        ::AlogyMissionManager::ResetForTests();
        token = SignIn("miracle-reforge").token;
        ASSERT_FALSE(token.empty());
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // Loaded after signing in, so the records belong to the account whose ledger is checked.
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        // A new object that does not come from the store. Tests that restart replace it with a
        // loaded one first.
        root->MiracleSaveData = std::make_shared<::MiracleSaveData>();
        root->PlotData = std::make_shared<::PlotData>();
        engine::Random::InitState(9);
    }
    void TearDown() override {
        ::EquipmentManager::ResetForTests();
        ::AlogyMissionManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override { return "Game-" + token; }
    // Asks the server directly, past the client's mirrors, so a wrong mirror cannot hide a wrong
    // balance.
    nlohmann::ordered_json Ledger() { return Direct("GET", ApiService::GetUserInfo)["data"]; }
    // One change, so one sync: two syncs in flight may land in either order, and the older one
    // last leaves the balances from before the second change in the mirrors.
    void Fund(int relics, int diamonds) {
        // The callback writes to this local variable, so Fund must not return before the change
        // has settled.
        bool ok = false;
        testsupport::LedgerChange({{UserInfoType::AlogyRelic, relics, UpdateMode::Gain},
                                   {UserInfoType::Diamond, diamonds, UpdateMode::Gain}},
                                  "考古任务奖励", [&](bool answer) { ok = answer; });
        // The answer comes before its sync has filled the mirrors that a click reads.
        ASSERT_TRUE(testsupport::Settle());
        ASSERT_TRUE(ok);
        // Checks that the mirrors agree with the ledger before a test goes on, because the reforge
        // button decides from the mirrors whether the player can pay.
        const nlohmann::ordered_json ledger = Ledger();
        ASSERT_EQ(root->PlayerData->alogyRelic, ledger.value("alogyRelic", -1));
        ASSERT_EQ(root->PlayerData->diamond, ledger.value("diamond", -1));
    }
    ::Item_Miracle* Expanded(int id) {
        ::UI_Miracle* screen = OpenScreen();
        // Null is passed on so the caller can fail with an assertion.
        if (!screen) return nullptr;
        ::Item_Miracle* card = CardOf(*screen, id);
        if (card) card->btnExpand->onClick().Invoke();
        return card;
    }
    // The miracle must exist, as the result is dereferenced unchecked. The reference points into
    // the current save object, which KillAndStart replaces, so it has to be fetched again
    // afterwards.
    MiracleEntity& Entity(int id) { return *root->MiracleSaveData->GetMiracleEntity(id); }
    // A kill and a second start: the requests in flight die with the process, the records are
    // read back from the store, and the journal sends what it holds again.
    void KillAndStart() {
        // The order matters: memory goes first so the loads read the store, and the journal
        // resends last, when the records that an answer will change are in place.
        DropProcessMemory();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->MiracleSaveData = SaveDataMgr::Instance()->LoadPlayerData<::MiracleSaveData>();
        ::ChangeJournal::Instance()->ResendOpen();
    }
    static bool Settled() {
        // Both parts are needed. An entry can be open with no request under way, between a
        // time-out and its resend, and a request can be running that has no entry.
        return ::ChangeJournal::Instance()->Open().empty() && engine::WebRequest::InFlight() == 0;
    }
    // The payment's reply stalls past the time-out; a second press comes while it is out; the
    // screen closes; then a restart, after the resend's answer or by a kill while it stalls. The
    // reforge is paid once and its one roll applied, on both sides.
    void StalledReforge(bool killWhileStalled) {
        // Taken from the save manager and not made by hand, because what happens to it has to
        // reach the store that the restart reads.
        root->MiracleSaveData = SaveDataMgr::Instance()->LoadPlayerData<::MiracleSaveData>();
        // Enough for more than one payment, so paying twice would succeed and show up in the final
        // balances of 150 and 40.
        Fund(250, 60);
        Hold(*root->PlayerData, *root->MiracleSaveData, 1003,
             {Line(E::x兵种血量增加百分之y, 2, 1), Line(E::x项目产出增加y倍, 1),
              Line(E::x项目产出增加y倍, 1)});
        // Hold changes the data without marking it, so without this the restart would find no
        // miracle 1003.
        root->MiracleSaveData->SetDirty();
        ::Item_Miracle* card = Expanded(1003);
        ASSERT_NE(card, nullptr);
        const std::vector<MiracleSKill> old = Entity(1003).SKills;
        // The script holds one entry, so only the first payment stalls, for 16 seconds, and the
        // resend gets an ordinary answer.
        Script(ApiService::UpdateUserInfo, nlohmann::ordered_json::array({{{"stallMs", 16000}}}));
        // Funding has already used this endpoint, so hits are counted from here.
        const int changes = Hits(ApiService::UpdateUserInfo);
        card->btnBaptism->onClick().Invoke();
        // Waits until the server has the request. Only then is it a payment whose reply is missing
        // and not one that was never sent.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::UpdateUserInfo) == changes + 1; }));
        ASSERT_EQ(::ChangeJournal::Instance()->Open().size(), 1u);
        // The roll is fixed and written to the journal before the payment is answered. It is
        // copied here because the entry is gone by the time the lines are compared.
        const nlohmann::ordered_json rolled = ::ChangeJournal::Instance()->Open()[0].part["lines"];
        ASSERT_EQ(rolled.size(), 2u) << "the two open lines";
        card->btnBaptism->onClick().Invoke();  // the second press while the payment is out
        EXPECT_EQ(::ChangeJournal::Instance()->Open().size(), 1u) << "not paid twice";
        // The card dies with the screen, so the pointer must not be used below. The roll has to be
        // applied without it.
        engine::Object::DestroyImmediate(UIMgr::Instance()->FindUI<::UI_Miracle>()->gameObject());
        if (killWhileStalled) {
            Frames(2);  // the save manager's fixed steps
            KillAndStart();
            ASSERT_EQ(::ChangeJournal::Instance()->Open().size(), 1u) << "committed before the payment left";
            // The journal keeps the new lines apart from the entity until the payment is
            // confirmed, so a kill at this point still finds the old ones.
            EXPECT_EQ(Entity(1003).SKills[1].coe, old[1].coe) << "nothing applied before the answer";
        }
        // The limit has to outlast the stall, the time-out and the resend.
        ASSERT_TRUE(testsupport::PumpUntil(Settled, 40));
        Frames(2);
        // Starting once more shows that the roll is in the store and not just in memory. The
        // journal is empty by now, so nothing more may be sent, which the hit count below
        // confirms.
        KillAndStart();
        ASSERT_TRUE(testsupport::PumpUntil(Settled));
        EXPECT_EQ(Hits(ApiService::UpdateUserInfo), changes + 2) << "the stalled try and one resend";
        // 250 − 100 relics, and 60 − 20 diamonds on the next line. A second charge would leave 50
        // and 20.
        EXPECT_EQ(Ledger().value("alogyRelic", -1), 150) << "paid once";
        EXPECT_EQ(Ledger().value("diamond", -1), 40);
        MiracleEntity& stored = Entity(1003);
        ASSERT_EQ(stored.SKills.size(), 3u);
        EXPECT_EQ(stored.SKills[0].coe, old[0].coe) << "the locked line stays";
        for (const nlohmann::ordered_json& item : rolled) {
            const size_t i = item["index"].get<size_t>();
            SCOPED_TRACE(i);
            // Comparing the written form covers the fields the save keeps, not just coe and type.
            EXPECT_EQ(engine::json::Write(stored.SKills[i]).dump(), item["line"].dump())
                << "the roll the payment kept";
        }
    }

    std::string token;
    GameManager* root = nullptr;
};

TEST_F(MiracleReforge, APaidReforgeTakesBothPricesAndKeepsTheLockedLine) {
    Fund(250, 60);
    Hold(*root->PlayerData, *root->MiracleSaveData, 1003,
         {Line(E::x兵种血量增加百分之y, 2, 1), Line(E::x项目产出增加y倍, 1), Line(E::x项目产出增加y倍, 1)});
    ::Item_Miracle* card = Expanded(1003);
    ASSERT_NE(card, nullptr);
    const nlohmann::ordered_json before = Ledger();
    // Copied before the click, because the reforge changes the lines in place.
    const MiracleSKill kept = Entity(1003).SKills[0];
    const std::vector<MiracleSKill> old = Entity(1003).SKills;
    card->btnBaptism->onClick().Invoke();
    // Polls the ledger until the 100 relics are gone. The client applies the roll separately, so
    // the wait further down is needed as well.
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] { return Ledger().value("alogyRelic", -1) == before.value("alogyRelic", 0) - 100; }, 10));
    EXPECT_EQ(Ledger().value("diamond", -1), before.value("diamond", 0) - 20);
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] {
            // A roll may hit the old type or the old number again, so a change in either one
            // counts.
            return Entity(1003).SKills[1].coe != old[1].coe || Entity(1003).SKills[1].type != old[1].type;
        },
        10));
    EXPECT_EQ(Entity(1003).SKills[0].coe, kept.coe) << "the locked line stays";
    EXPECT_EQ(Entity(1003).SKills[0].lockd, 1);
    EXPECT_TRUE(card->isExpand) << "the redrawn card keeps its panel open";
}

TEST_F(MiracleReforge, APaidReforgeIsAppliedAndSavedThoughTheScreenClosedBeforeTheReply) {
    // The roll must reach the store for the second half of this test, so the object has to be one
    // the save manager handles.
    root->MiracleSaveData = SaveDataMgr::Instance()->LoadPlayerData<::MiracleSaveData>();
    Fund(250, 60);
    Hold(*root->PlayerData, *root->MiracleSaveData, 1003,
         {Line(E::x兵种血量增加百分之y, 2, 1), Line(E::x项目产出增加y倍, 1), Line(E::x项目产出增加y倍, 1)});
    ::Item_Miracle* card = Expanded(1003);
    ASSERT_NE(card, nullptr);
    const std::vector<MiracleSKill> old = Entity(1003).SKills;
    card->btnBaptism->onClick().Invoke();
    // No frame runs between the click and this line, so the reply is still to come when the card
    // is destroyed.
    engine::Object::DestroyImmediate(UIMgr::Instance()->FindUI<::UI_Miracle>()->gameObject());
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] {
            return Entity(1003).SKills[1].coe != old[1].coe || Entity(1003).SKills[1].type != old[1].type;
        },
        10))
        << "the roll lands without its card";
    ASSERT_TRUE(testsupport::Settle());
    // Two frames hold at least one of the save manager's fixed steps, which writes what the roll marked.
    Frames(2);
    // Taken once things have settled, as the state the store is expected to return.
    const std::vector<MiracleSKill> rolled = Entity(1003).SKills;

    // A kill: what the save manager wrote at its fixed steps is what the next start reads.
    economytest::FreshSaveManager();
    // A fresh manager has nothing in memory, so this load can only come from the store.
    std::shared_ptr<::MiracleSaveData> again = SaveDataMgr::Instance()->LoadPlayerData<::MiracleSaveData>();
    MiracleEntity* stored = again->GetMiracleEntity(1003);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->SKills.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored->SKills[i].type, rolled[i].type);
        EXPECT_EQ(stored->SKills[i].coe, rolled[i].coe);
    }
    EXPECT_EQ(stored->SKills[0].coe, old[0].coe) << "the locked line stays";
}

TEST_F(MiracleReforge, APaymentWhoseReplyIsLostIsPaidOnceAndAppliesItsRoll) {
    // The process lives on here: the payment times out and the journal sends it again by itself.
    StalledReforge(false);
}

TEST_F(MiracleReforge, APaymentKilledWhileItsReplyStallsAppliesTheSameRollAtTheNextStart) {
    // The process ends while the first payment is out, so the resend comes from the next start and
    // has to use the roll from the journal.
    StalledReforge(true);
}

TEST_F(MiracleReforge, AHighLineDeclinedOrAPaymentRefusedChangesNothing) {
    // Exactly one reforge without locks: 100 relics and no diamonds. If the declined reforge went
    // through anyway, the balance would show it.
    Fund(100, 0);
    // The base line as the table gives it, so that a reforge once confirmed would roll and pay.
    MiracleSKill base = Line(E::免广告几率提高百分之x, 4);
    base.fixCoe.clear();
    Hold(*root->PlayerData, *root->MiracleSaveData, 1002, {base, Line(E::x项目产出增加y倍, 1)});
    ::Item_Miracle* card = Expanded(1002);
    ASSERT_NE(card, nullptr);
    const std::vector<MiracleSKill> old = Entity(1002).SKills;
    const int relics = Ledger().value("alogyRelic", -1);
    const int changes = Hits(ApiService::UpdateUserInfo);

    card->btnBaptism->onClick().Invoke();
    ::UI_Message* ask = nullptr;
    // The assignment inside the condition keeps the message box for the answer given below.
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        return (ask = UIMgr::Instance()->FindUI<::UI_Message>()) != nullptr;
    })) << "an unlocked line of rarity 4 asks first";
    // Answers the question with no. The reforge must stop before anything is sent.
    ask->callback()(false);
    // A payment sent all the same would still be in flight here.
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), changes);
    EXPECT_EQ(Ledger().value("alogyRelic", -1), relics);
    EXPECT_EQ(Entity(1002).SKills[1].coe, old[1].coe);

    // The client believes in more relics than the ledger holds: the server refuses.
    Entity(1002).SKills[0].lockd = 1;
    // The lock was set in the record and not through the toggle, so the card has to be told to
    // work out its button and price again. Locking the rarity 4 line also removes the reason for
    // the question.
    card->RefreshBaptismButton();
    bool spent = false;
    // Spends the whole balance, so the ledger stands at 0 when the payment arrives.
    testsupport::LedgerChange({{UserInfoType::AlogyRelic, relics, UpdateMode::Consume}}, "test",
                              [&](bool ok) { spent = ok; });
    ASSERT_TRUE(testsupport::Settle()) << "the spend and its sync";
    ASSERT_TRUE(spent);
    // Set only after the spend has settled, because its sync would overwrite the values. With 500
    // of each the client's own check passes and the refusal has to come from the server.
    root->PlayerData->alogyRelic = 500;
    root->PlayerData->diamond = 500;
    card->btnBaptism->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    // The payment did go out, so the unchanged lines below are due to the server's answer and not
    // to a click that did nothing.
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), changes + 2) << "the spend, then the payment";
    EXPECT_EQ(Ledger().value("alogyRelic", -1), 0);
    EXPECT_EQ(Entity(1002).SKills[1].coe, old[1].coe) << "a refused payment changes no line";
    EXPECT_EQ(Entity(1002).SKills[1].type, old[1].type);
}

}  // namespace miracle_screen_test
