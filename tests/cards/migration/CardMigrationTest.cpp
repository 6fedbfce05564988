// The second super-card migration against a devserver of its own: the surplus old copies are
// paid in giant points once, the flag and the cloud push follow the server's success, a refusal
// changes nothing, a failure is kept and paid once after a restart, a rerun pays nothing more and
// a new player asks nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/GodCardManager.h"
#include "cards/SuperCardConfig.h"
#include "cards/SuperCardConvertItem.h"
#include "cards/UI_SuperCardConvertSuccess.h"
#include "data/PlayerData.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/NetTime.h"
#include "social/RankListManager.h"
#include "support/GameServerFixture.h"

namespace card_migration_test {

using nlohmann::ordered_json;

class CardData : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        player = SignIn("open-cards");
        ASSERT_FALSE(player.id.empty());
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->PlayerData->ttUserId = player.id;  // a bound account pushes its save
        // The cloud save was just pushed: the game's automatic push is not due during a test.
        root->PlayerData->pullSaveDataUpdated = std::to_string(
            static_cast<std::int64_t>((NetTime::Now() - NetTime::BaseTime()).TotalSeconds()) * 1000);
        root->CardData = SaveDataMgr::Instance()->LoadPlayerData<::CardData>();
        // The day's refresh is done: the daily turn-over's own push stays out of these pushes.
        Script(ApiService::IsDailyRefresh,
               ordered_json(std::vector<ordered_json>(20, {{"code", 1}, {"data", true}})));
        engine::GameObject::Create("AccountManager")
            ->AddComponent<AccountManager>()
            ->OnFirstSeletctPullOver();
        CardUtils::ResetForTests();
        RankListManager::ResetForTests();
        auto tables = std::make_shared<SuperCardConfig>();
        tables->CardConverts = {{3, 4, 30}, {5, 6, 50}};
        CardUtils::Instance()->UseConfigForTests(tables);
        cards().SuperCards = {SCard("A", 3), SCard("A", 5), SCard("B", 1), SCard("A", 3)};
    }
    void TearDown() override {
        CardUtils::ResetForTests();
        RankListManager::ResetForTests();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override { return "Game-" + player.token; }

    ::CardData& cards() { return *root->CardData; }
    int ServerGiantPoints() {
        ordered_json reply = Direct("GET", "user/getUserInfoCountry");
        return reply["data"].value("greatPoint", -1);
    }

    testsupport::DevServerPlayer player;
    GameManager* root = nullptr;
};

TEST_F(CardData, TheGrantSetsTheFlagAndPushesOnceItSucceeded) {
    cards().CheckConvertGaintPoint();
    EXPECT_FALSE(cards().addGaintPointSuccess) << "nothing is decided before the server answers";
    ASSERT_TRUE(testsupport::PumpUntil([&] { return cards().addGaintPointSuccess; }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(ServerGiantPoints(), 2 * 30) << "two surplus copies at level 3";
    EXPECT_GE(Hits(ApiService::UploadSaveData), 1);
    auto* shown = UIMgr::Instance()->FindUI<UI_SuperCardConvertSuccess>();
    ASSERT_NE(shown, nullptr) << "the result is shown";
    EXPECT_EQ(shown->giantPoint->text(), "x60");

    // The flag lost (a crash before the local save): the rerun is answered and pays nothing more.
    cards().addGaintPointSuccess = false;
    cards().CheckConvertGaintPoint();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return cards().addGaintPointSuccess; }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("SuperCard/ConvertGiantPoint"), 2);
    EXPECT_EQ(ServerGiantPoints(), 60);
}

TEST_F(CardData, TheScreenShowsThePaidPointsAndTheChipsOfEverySurplusCopy) {
    cards().CheckConvertGaintPoint();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return cards().addGaintPointSuccess; }));
    auto* screen = UIMgr::Instance()->FindUI<UI_SuperCardConvertSuccess>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->giantPoint->text(), "x60");
    ASSERT_EQ(screen->cardItemRoot->childCount(), 2) << "the hidden template and one row";
    EXPECT_EQ(screen->cardItemRoot->GetChild(1)
                  ->gameObject()
                  ->GetComponent<SuperCardConvertItem>()
                  ->chipCount->text(),
              "8")
        << "both surplus copies, as the first migration credited them";
}

// The route's own refusal drops the request; a server error keeps it for the next start.
// Neither sets the flag, pushes or pays.
TEST_F(CardData, ARefusedOrFailedGrantChangesNothing) {
    for (int code : {403, 500}) {
        SCOPED_TRACE(code);
        const int sent = Hits("SuperCard/ConvertGiantPoint");
        Script("SuperCard/ConvertGiantPoint", ordered_json::array({{{"code", code}}}));
        cards().CheckConvertGaintPoint();
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits("SuperCard/ConvertGiantPoint") == sent + 1; }));
        ASSERT_TRUE(testsupport::Settle());
        Frames(30);
        EXPECT_FALSE(cards().addGaintPointSuccess);
        EXPECT_EQ(Hits(ApiService::UploadSaveData), 0);
        EXPECT_EQ(ServerGiantPoints(), 0);
        EXPECT_EQ(::ChangeJournal::All().size(), code == 500 ? 1u : 0u);
    }
}

// A failed conversion kept open across a kill: the next start asks for no second one, and the
// journal's resend pays it once, sets the flag and shows the result.
TEST_F(CardData, AConversionLeftOpenIsPaidOnceAfterARestart) {
    cards().SetDirty();  // the old copies reach the store with the request's entry
    Script("SuperCard/ConvertGiantPoint", ordered_json::array({{{"code", 500}}}));
    cards().CheckConvertGaintPoint();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits("SuperCard/ConvertGiantPoint") == 1; }));
    ASSERT_TRUE(testsupport::Settle());

    DropProcessMemory();
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    root->CardData = SaveDataMgr::Instance()->LoadPlayerData<::CardData>();
    ASSERT_EQ(cards().SuperCards.size(), 4u);
    cards().CheckConvertGaintPoint();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("SuperCard/ConvertGiantPoint"), 1) << "open: not asked for twice";
    EXPECT_EQ(::ChangeJournal::All().size(), 1u);

    HoldReadBack();  // what the store holds next is the settle's own commit
    const int readBacks = Hits(ApiService::GetUserInfo);
    ::ChangeJournal::Instance()->ResendOpen();
    ASSERT_TRUE(AwaitSettledChange(readBacks, 10));
    EXPECT_EQ(Hits("SuperCard/ConvertGiantPoint"), 2);
    EXPECT_EQ(ServerGiantPoints(), 60);
    auto* shown = UIMgr::Instance()->FindUI<UI_SuperCardConvertSuccess>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->giantPoint->text(), "x60");
    DropProcessMemory();
    EXPECT_TRUE(SaveDataMgr::Instance()->LoadPlayerData<::CardData>()->addGaintPointSuccess)
        << "committed with the entry's removal";
}

TEST_F(CardData, WithoutPaidCopiesNoRequestIsSent) {
    struct Case {
        const char* name;
        std::vector<SCard> copies;
        int pushes;
    };
    for (const Case& c : {Case{"a new player", {}, 0},
                          Case{"copies without a convert row", {SCard("A", 2), SCard("A", 2)}, 1}}) {
        SCOPED_TRACE(c.name);
        cards().SuperCards = c.copies;
        cards().addGaintPointSuccess = false;
        const int before = Hits(ApiService::UploadSaveData);
        cards().CheckConvertGaintPoint();
        EXPECT_TRUE(cards().addGaintPointSuccess) << "set at once";
        ASSERT_TRUE(testsupport::Settle());
        EXPECT_EQ(Hits(ApiService::UploadSaveData) - before, c.pushes);
    }
    EXPECT_EQ(Hits("SuperCard/ConvertGiantPoint"), 0);
}

}  // namespace card_migration_test
