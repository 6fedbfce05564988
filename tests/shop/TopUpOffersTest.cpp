// The server-driven offers against a devserver of their own: the top-up page's tiers and the
// card choice, the piggy bank, and the first-charge gift, each from the client's requests to the
// server's verdict and what the ledger holds after.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "core/EventManager.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShaderEffectShader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "platform/SdkMgr.h"
#include "shop/FirstChargeManager.h"
#include "shop/Item_ChoiceGiant.h"
#include "shop/Item_RechargeReward.h"
#include "shop/PiggyAddPanel.h"
#include "shop/PiggyManager.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/SubsidyItem.h"
#include "shop/UI_ChoiceCard.h"
#include "shop/UI_FirstCharge.h"
#include "shop/UI_PiggyPanel.h"
#include "shop/UI_PiggyUnlockPanel.h"
#include "shop/UI_RechargePanel.h"
#include "shop/UI_Shopping.h"
#include "support/GameServerFixture.h"
#include "support/Screenshot.h"
#include "support/StoreStart.h"
#include "ui/RedDot/GameModel.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"
#include "ui/UI_RewardShow.h"

namespace topuptest {
namespace {

using nlohmann::ordered_json;
using T = GameRewardType;
using RC = RewardConfig;

// Runs the client's shop managers and screens against a local game server and compares what they
// show with what the server holds. SetUp signs in, loads the tables and saved records, starts
// listening for NotifyBuy and then starts the store. A test buys or claims through the client,
// pumps until the replies are in, and reads the balances with Ledger, which asks the server
// directly. Replies arrive while the loop is pumped, so a check made too early sees the old state.
// The managers are shared instances and are reset both before and after a test.
class TopUpTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so this one
        // has to stop by itself.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        ::Purchaser::ResetForTests();
        ::PiggyManager::ResetForTests();
        ::FirstChargeManager::ResetForTests();
        token = SignIn("open-topup").token;
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->PurchaseData = SaveDataMgr::Instance()->LoadPlayerData<::PurchaseData>();
        root->CardData = SaveDataMgr::Instance()->LoadPlayerData<CardData>();
        root->powerPerSec = BigNumber(2);
        bus = Fennick::EventManager::Instance();
        // The listener records the granted product ids, which is how Buy knows that an order went
        // through.
        handles = {bus->RegisterEvent("NotifyBuy", [this](const std::string& id) { bought.push_back(id); })};
        ASSERT_TRUE(testsupport::StartStore(BaseUrl()));
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be gone before the fixture is. After a
        // skipped SetUp the list is empty and the null bus is not touched.
        for (const auto& h : handles) bus->RemoveEvent(h);
        ::Purchaser::ResetForTests();
        ::PiggyManager::ResetForTests();
        ::FirstChargeManager::ResetForTests();
        CardUtils::ResetForTests();
        GameServerFixture::TearDown();
    }
    // Direct requests sign with the current token, so a test that moves the clock a day on has to
    // renew the token before reading the ledger.
    std::string DirectAuthorization() const override { return "Game-" + token; }

    // A paid order of the product, from the click to the verified grant.
    void Buy(const std::string& productId) {
        // Waiting for the list to grow, rather than for the id to appear, lets a test buy the same
        // product again.
        const size_t before = bought.size();
        ::Purchaser::OnPurchaseClick(productId);
        ASSERT_TRUE(testsupport::PumpUntil([&] { return bought.size() > before; })) << productId;
        // The grant is announced before the follow-up requests are done, so these are left to
        // finish before a test reads any state.
        ASSERT_TRUE(testsupport::Settle());
        Frames(2);  // the order handlers, one a frame
        UIMgr::Instance()->DisposeUI("UI_ShoppingReward");
    }
    // Comes from the server on each call, so two calls around an action give the change the server
    // booked, whatever the client shows.
    ordered_json Ledger() { return Direct("GET", "user/getUserInfoCountry")["data"]; }
    template <class S>
    S* Open() {
        S* screen = nullptr;
        // The screen arrives through the callback while the loop is pumped. On a time-out the
        // result is null, which the callers assert on.
        UIMgr::TryAsyncOpen<S>("", [&](S* s) { screen = s; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return screen != nullptr; }));
        return screen;
    }
    template <class S>
    S* Shown() {
        S* s = UIMgr::Instance()->FindUI<S>();
        // A screen that still exists but is hidden, itself or through a parent, does not count as
        // shown.
        return s && s->gameObject()->activeInHierarchy() ? s : nullptr;
    }
    template <class S>
    S* AwaitShown() {
        S* s = nullptr;
        // The result of the wait is not checked here; a time-out shows as a null return, so a
        // caller can also treat it as an answer.
        testsupport::PumpUntil([&] { return (s = Shown<S>()) != nullptr; });
        return s;
    }
    static std::string TextAt(engine::Component* host, const char* path) {
        engine::Transform* t = host->transform()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        // A missing label reads differently from an empty one, so a wrong path is not mistaken for
        // blank text.
        return text ? text->text() : "<none>";
    }
    void Screenshot(const std::string& name) { testsupport::Shot(engine::Runtime::Current(), name); }
    static int Logged(const std::string& text) {
        int n = 0;
        for (const engine::LogEntry& e : engine::Debug::Captured())
            n += e.message.find(text) != std::string::npos;
        return n;
    }

    std::string token;
    GameManager* root = nullptr;
    Fennick::EventManager* bus = nullptr;
    std::vector<Fennick::EventHandle> handles;
    std::vector<std::string> bought;
};

// ---- top-up rewards

class UI_RechargePanel : public TopUpTest {
protected:
    ::UI_RechargePanel* OpenPage() {
        auto* page = Open<::UI_RechargePanel>();
        if (!page) return nullptr;
        // The page opens before its data is there; rechargeInfo stays empty until the server's
        // reply, and the checks on tiers need it.
        EXPECT_TRUE(testsupport::PumpUntil([&] { return page->rechargeInfo.has_value(); }));
        return page;
    }
    // Claims the tier and confirms the reward display; true when it opened.
    bool ClaimAndConfirm(::UI_RechargePanel* page, int id) {
        page->ReceiveReward(id);
        page->rechargeInfo.reset();  // set again by the reload after the display
        auto* show = AwaitShown<UI_RewardShow>();
        if (!show) return false;
        // Copied before the confirm, because the display may be gone afterwards.
        shown = show->curRewardList;
        show->OnConfirmBtn();
        return testsupport::Settle();
    }
    // Claims go by tier id, but the rows on screen and the claim checks go by position in the
    // server's list. This translates one into the other, with -1 for an id that is not in the
    // list.
    int IndexOf(const ::UI_RechargePanel& page, int id) {
        const auto& tiers = page.rechargeInfo->accumulatConfigs;
        for (size_t i = 0; i < tiers.size(); ++i)
            if (tiers[i].id == id) return static_cast<int>(i);
        return -1;
    }
    std::vector<RC> shown;
};

TEST(RechargeItemInfo, TheAwardTextTurnsIntoRewardsAndSkipsUnknownKeys) {
    RechargeItemInfo tier;
    tier.award =
        R"([{"key":"giant","count":12},{"key":"coins","count":5},{"key":"frozen","count":3},)"
        R"({"key":"superCard","count":7},{"key":"ssrChoice","count":1},{"key":"arenaTicket","count":2}])";
    // For cards the count is the card's id and not an amount: a giant with count 12 is one giant
    // 12. For coins and tickets it is the amount. The frozen entry has no reward type and is left
    // out.
    EXPECT_EQ(
        tier.GetConfig(),
        (std::vector<RC>{
            {T::Giant, 1, "12"}, {T::Coin, 5}, {T::God, 1, "7"}, {T::SSRChoice, 1}, {T::ArenaPoint, 2}}));
    // An unreadable award gives no rewards and no error.
    tier.award = "not json";
    EXPECT_TRUE(tier.GetConfig().empty());
}

// Rate = (exp − next) ÷ (tier − next), clamped; a tier as high as the next one is full once reached.
TEST(RechargeRate, BarsFillFromTheNextTierUpAndAFlatSpanIsAllOrNothing) {
    struct Case {
        int exp;
        std::vector<int> tiers;
        std::vector<float> rates;
    };
    // Tiers run from high to low and the last one counts from 0. With 150 exp and tiers 300 and
    // 60, the upper bar is (150 - 60) / (300 - 60) = 0.375 and the lower is 150 / 60, clamped to
    // 1. With two tiers of 60 and 30 exp, the upper span is 0 wide, so it gives 0 instead of a
    // division, and the lower gives 0.5.
    const Case cases[] = {
        {150, {300, 60}, {0.375f, 1}}, {0, {300, 60}, {0, 0}},    {60, {60, 60}, {1, 1}},
        {30, {60, 60}, {0, 0.5f}},     {5000, {300, 60}, {1, 1}},
    };
    for (const Case& c : cases) {
        RechargeInfo info;
        info.exp = c.exp;
        for (int t : c.tiers) info.accumulatConfigs.push_back({0, t, "[]", false});
        for (size_t i = 0; i < c.tiers.size(); ++i)
            EXPECT_FLOAT_EQ(::UI_RechargePanel::RateOf(info, static_cast<int>(i)), c.rates[i])
                << c.exp << " tier " << i;
    }
}

TEST_F(UI_RechargePanel, AVerifiedOrderRaisesTheTotalAndATierAtItIsClaimedOnce) {
    Buy("tindels.diamond.1");  // exp 60
    ::UI_RechargePanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->rechargeInfo->exp, 60);
    // nextExp is the distance still to go and not a threshold: the next tier is at 300, and 300 -
    // 60 leaves 240.
    EXPECT_EQ(page->rechargeInfo->nextExp, 240);
    const int first = IndexOf(*page, 1), second = IndexOf(*page, 2);
    EXPECT_TRUE(page->IsCanReceive(first)) << "exactly at the threshold";
    EXPECT_FALSE(page->IsCanReceive(second));
    EXPECT_EQ(TextAt(page, "Mask/Bg/Count"), "60");
    EXPECT_NE(TextAt(page, "Mask/Count").find("<color=red>240</color>"), std::string::npos);
    auto* row = page->content->GetChild(first)->gameObject()->GetComponent<Item_RechargeReward>();
    ASSERT_NE(row, nullptr);
    // A tier that can be claimed swaps its threshold for the claim word, while the one below still
    // shows its 300.
    EXPECT_EQ(row->iconCount->text(), "领取");
    EXPECT_EQ(
        page->content->GetChild(second)->gameObject()->GetComponent<Item_RechargeReward>()->iconCount->text(),
        "300");
    Screenshot("UI_RechargePanel");

    // Read before the claim, so the checks compare changes and do not depend on what the account
    // starts with or what the order paid.
    const ordered_json before = Ledger();
    row->iconBG->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    auto* show = AwaitShown<UI_RewardShow>();
    ASSERT_NE(show, nullptr);
    show->OnConfirmBtn();
    ASSERT_TRUE(testsupport::Settle());
    const ordered_json after = Ledger();
    EXPECT_EQ(after["diamond"].get<long long>(), before["diamond"].get<long long>() + 100);
    EXPECT_EQ(after["greatPoint"].get<long long>(), before["greatPoint"].get<long long>() + 20);
    // The claimed mark comes from the page's reload after the display closes, not from the click
    // itself.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return page->rechargeInfo && page->IsReceived(first); }));
    // The claimed marks are the tick picture: an image without one draws as a flat green square.
    auto tick = [](engine::Transform* mark) {
        auto* image = mark ? mark->gameObject()->GetComponent<engine::Image>() : nullptr;
        return image && mark->gameObject()->activeSelf() && image->sprite() && image->sprite()->hasPicture();
    };
    EXPECT_TRUE(tick(row->iconReceived->transform()));
    int cells = 0;
    for (int i = 0; i < row->reward->transform()->childCount(); ++i) {
        engine::Transform* cell = row->reward->transform()->GetChild(i);
        // Inactive cells are passed over, and counting the rest keeps the loop from succeeding on
        // a row without any.
        if (!cell->gameObject()->activeSelf()) continue;
        ++cells;
        EXPECT_TRUE(tick(cell->Find("Tip"))) << "cell " << i;
    }
    EXPECT_EQ(cells, 3) << "the tier's diamonds, coins and giant points";
    Screenshot("UI_RechargePanel_Claimed");

    // These requests go around the page and its own checks, so the refusals show that the server
    // keeps both rules by itself. The balance read after them proves that nothing was paid.
    EXPECT_EQ(Direct("POST", "accumulat/recevieAccAward", {{"awardId", 1}})["code"], 403)
        << "claimed already";
    EXPECT_EQ(Direct("POST", "accumulat/recevieAccAward", {{"awardId", 2}})["code"], 403) << "below the tier";
    EXPECT_EQ(Ledger()["diamond"], after["diamond"]);
}

// The claim's reply stalls past the time-out and the panel closes meanwhile: the resend under
// the claim's id is answered with the kept reply, and the tier is paid once.
TEST_F(UI_RechargePanel, AClaimWhoseReplyStallsIsPaidOnceAfterThePanelClosed) {
    Buy("tindels.diamond.1");  // exp 60
    ::UI_RechargePanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    const ordered_json before = Ledger();
    // The script holds one entry, so the first try stalls and the resend is answered in the normal
    // way.
    Script("accumulat/recevieAccAward", ordered_json::array({{{"stallMs", 16000}}}));
    page->ReceiveReward(1);
    // Waits until the server has the request, so the panel is destroyed with the claim truly under
    // way.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits("accumulat/recevieAccAward") == 1; }));
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "kept before the request left";
    // Takes the panel away at once, so whatever finishes the claim cannot depend on it.
    engine::Object::DestroyImmediate(page->gameObject());
    // The entry leaves the journal when the claim is settled. The limit is raised because the
    // stall and the resend both have to fit in.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ::ChangeJournal::All().empty(); }, 40));
    ASSERT_TRUE(testsupport::Settle());
    const ordered_json after = Ledger();
    EXPECT_EQ(after["diamond"].get<long long>(), before["diamond"].get<long long>() + 100);
    EXPECT_EQ(after["greatPoint"].get<long long>(), before["greatPoint"].get<long long>() + 20);
    EXPECT_EQ(Hits("accumulat/recevieAccAward"), 2) << "the stalled try and its resend";
    EXPECT_EQ(Direct("POST", "accumulat/recevieAccAward", {{"awardId", 1}})["code"], 403)
        << "claimed already";
}

// The shop's top-up tab holds the page itself: its tiers and the total show there.
TEST_F(UI_RechargePanel, TheShopsTopUpTabShowsTheTiersAndTheTotal) {
    UIMgr::Instance()->OpenUI<::UI_Shopping>();
    Frames(3);
    ::UI_Shopping::ShowTargetPage(3);
    ::UI_RechargePanel* page = nullptr;
    // The page is looked up again in each round, since it may not exist yet when the tab is
    // switched. Inactive children are searched too.
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        page = UIMgr::Instance()->FindUI<::UI_Shopping>()->GetComponentInChildren<::UI_RechargePanel>(true);
        return page && page->rechargeInfo.has_value();
    }));
    Frames(30);
    ASSERT_TRUE(page->content);
    int rows = 0;
    // Counts active rows only, so a hidden child of the list is not taken for a tier.
    for (int i = 0; i < page->content->childCount(); ++i)
        rows += page->content->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(rows, 4) << "one row per tier of the server's table";
    EXPECT_EQ(TextAt(page, "Mask/Bg/Count"), "0");
    Screenshot("UI_Shopping_TopUpTab");
}

TEST_F(UI_RechargePanel, AnOwnedGiantChosenMergesOnScreenAndBooksItsDuplicateValue) {
    // One larger order brings the total to 680, enough for the tiers with the ids 2 and 3.
    Buy("tindels.gift.aid");  // exp 680
    ::UI_RechargePanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // This tier pays giant 12, which makes the later choice of the same card a duplicate.
    ASSERT_TRUE(ClaimAndConfirm(page, 2));
    EXPECT_EQ(shown, (std::vector<RC>{{T::Giant, 1, "12"}, {T::Iron, 200}}));
    EXPECT_TRUE(CardUtils::Instance()->OwnGiant("12"));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return page->rechargeInfo.has_value(); }));

    // Read after the first claim and before the second, so the difference covers the choice alone.
    const long long points = Ledger()["greatPoint"].get<long long>();
    // This tier holds a card to choose, so the claim leads to the choice screen first and the
    // reward display follows the pick.
    page->ReceiveReward(3);
    auto* choice = AwaitShown<::UI_ChoiceCard>();
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->closeBtn->gameObject()->activeSelf()) << "the page's choice may go back";
    const std::vector<std::string> ids = choice->CardIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), "4") << "maxLevel 6 first";
    // A card the player already owns stays in the list, and appears there once.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "12"), 1);
    // The list may fill over several frames. The wait serves the screenshot, so its result is not
    // checked.
    testsupport::PumpUntil([&] { return choice->content->childCount() == static_cast<int>(ids.size()); });
    Screenshot("UI_ChoiceCard");
    choice->Pick("12");
    auto* show = AwaitShown<UI_RewardShow>();
    ASSERT_NE(show, nullptr);
    // The duplicate's points are merged with the tier's own into one entry, 100 + 40 = 140,
    // instead of showing the card.
    EXPECT_EQ(show->curRewardList, (std::vector<RC>{{T::GiantPoint, 140}}))
        << "100 of the tier and 40 for the duplicate";
    show->OnConfirmBtn();
    ASSERT_TRUE(testsupport::Settle());
    // The server must arrive at the same 140, so the display and the ledger cannot drift apart.
    EXPECT_EQ(Ledger()["greatPoint"].get<long long>(), points + 140);
}

TEST_F(UI_RechargePanel, TheFourthClaimShowsTheResetNoticeAndTheTiersStartAgain) {
    // Three orders add up to 1280 + 680 + 60 = 2020, which is enough to claim all four tiers in
    // one round.
    Buy("tindels.gift.thunder.3");  // exp 1280
    Buy("tindels.gift.aid");        // exp 680: 1960
    Buy("tindels.diamond.1");       // 2020
    ::UI_RechargePanel* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ClaimAndConfirm(page, 1));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return page->rechargeInfo.has_value(); }));
    ASSERT_TRUE(ClaimAndConfirm(page, 2));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return page->rechargeInfo.has_value(); }));
    page->ReceiveReward(3);
    auto* choice = AwaitShown<::UI_ChoiceCard>();
    ASSERT_NE(choice, nullptr);
    choice->Pick("16");
    auto* show = AwaitShown<UI_RewardShow>();
    ASSERT_NE(show, nullptr);
    // Emptied before the confirm, so a value seen afterwards can only come from the reload.
    page->rechargeInfo.reset();
    show->OnConfirmBtn();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return page->rechargeInfo.has_value(); }));
    // Another message may be open at this point, so its text is compared and not just its
    // presence.
    const UI_Message* early = Shown<UI_Message>();
    EXPECT_TRUE(!early || early->tvMessage->text() != LocalizationHelper::GetWord("累计奖励重置提示"))
        << "no notice before the fourth claim";
    EXPECT_EQ(page->rechargeInfo->SuccessCount(), 3);

    page->ReceiveReward(4);
    choice = AwaitShown<::UI_ChoiceCard>();
    ASSERT_NE(choice, nullptr);
    choice->Pick("9");
    show = AwaitShown<UI_RewardShow>();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->curRewardList, (std::vector<RC>{{T::God, 1, "9"}, {T::Diamond, 300}}));
    page->rechargeInfo.reset();
    show->OnConfirmBtn();
    // After the last claim the confirm leads to the notice instead of a reload, so this waits for
    // the message and not for rechargeInfo.
    auto* notice = AwaitShown<UI_Message>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->tvMessage->text(), LocalizationHelper::GetWord("累计奖励重置提示"));
    EXPECT_FALSE(page->rechargeInfo.has_value()) << "the page reloads on the notice's confirm";
    notice->btnConfirm->onClick().Invoke();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return page->rechargeInfo.has_value(); }));
    EXPECT_EQ(page->rechargeInfo->SuccessCount(), 0);
    // The new round starts from zero: what was paid beyond the last tier is not carried over.
    EXPECT_EQ(page->rechargeInfo->exp, 0);
}

TEST_F(UI_RechargePanel, ChoiceRewardsFromOtherSourcesOpenWithoutAClose) {
    ::RewardH::Gain({T::SSRChoice, 1}, "测试", true);
    auto* choice = AwaitShown<::UI_ChoiceCard>();
    ASSERT_NE(choice, nullptr);
    // Here the choice comes from a gain and not from a claim on the page, so there is nothing to
    // go back to and the close button is hidden.
    EXPECT_FALSE(choice->closeBtn->gameObject()->activeSelf());
    EXPECT_EQ(choice->title->text(), LocalizationHelper::GetWord("伟Tindel卡自选"));
    choice->Pick("4");
    // The card is owned as soon as Pick returns; this path waits for no reply.
    EXPECT_TRUE(CardUtils::Instance()->OwnGiant("4"));

    engine::Debug::ClearCapture();
    choice = Open<::UI_ChoiceCard>();
    ASSERT_NE(choice, nullptr);
    // Coins are not something to choose from, so the screen logs one error for the wrong type.
    choice->ChoiceSet(T::Coin, nullptr, true);
    EXPECT_EQ(Logged("错误的类型"), 1);
}

// A god card in the choice shows its frame through the template's god-card material; a giant
// shows its plain frame.
TEST_F(UI_RechargePanel, GodCardsInTheChoiceCarryTheGodCardMaterial) {
    UIMgr::Instance();  // registers the template components
    engine::GameObject* go = engine::PrefabLoader::Instantiate("Prefabs/UI/Item_ChoiceGiant", nullptr);
    ASSERT_NE(go, nullptr);
    auto* item = go->GetComponent<::Item_ChoiceGiant>();
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->SuperCardMaterial, nullptr);
    GodCard god;
    god.id = "1";
    god.isGod = true;
    god.maxLevel = 6;
    item->Set(god);
    ASSERT_NE(item->frame_Img->material(), nullptr);
    EXPECT_EQ(item->frame_Img->material()->shader()->name(), "UI/SuperCard");
    GodCard giant;
    giant.id = "4";
    giant.maxLevel = 5;
    // The same item goes from god card to giant, so Set has to take the material off again. In the
    // opposite order a forgotten reset would go unseen.
    item->Set(giant);
    EXPECT_EQ(item->frame_Img->material(), nullptr);
}

// ---- piggy bank

class PiggyManager : public TopUpTest {
protected:
    ::PiggyManager* piggy() { return ::PiggyManager::Instance(); }
    // A bank as the server answers it, cap 0 for the level's default.
    static std::shared_ptr<PiggyInfo> Bank(int level, int total, bool buyable) {
        // maxCount is left unset, which is how the server's answer asks the client to use the
        // level's own cap.
        auto info = std::make_shared<PiggyInfo>();
        info->openState = true;
        info->level = level;
        info->totalCount = total;
        info->buyState = buyable;
        info->productId = "tindels.moneybox.1";
        info->restTime = 3600;
        return info;
    }
};

TEST_F(PiggyManager, ALevelOneBankAtSevenHundredFiftyIsHalfFullOnEveryReader) {
    piggy()->CurPiggy = Bank(1, 750, false);
    auto* add = engine::GameObject::Create("add")->AddComponent<::PiggyAddPanel>();
    add->fill_img = engine::GameObject::Create("fill")->AddComponent<engine::Image>();
    // The deposit of 50 is already part of the 750: the bar shows 750 / 1500 = 0.5 and does not
    // add the amount again.
    add->Refresh(50);
    EXPECT_FLOAT_EQ(add->fill_img->fillAmount(), 0.5f) << "the deposit line applies the default cap too";

    // A new bank, so the panel has to find the cap itself and cannot read one that the deposit
    // line wrote into the first.
    piggy()->CurPiggy = Bank(1, 750, false);
    auto* panel = Open<::UI_PiggyPanel>();
    ASSERT_NE(panel, nullptr);
    panel->SetUp(piggy()->CurPiggy);
    EXPECT_FLOAT_EQ(panel->bar->localScale().x, 0.5f);
    EXPECT_EQ(piggy()->CurPiggy->maxCount, 1500) << "written back";
    EXPECT_EQ(panel->capTxt->text(), "x1500");
    EXPECT_EQ(panel->countTxt->text(), "x750");
    EXPECT_EQ(panel->title->text(), LocalizationHelper::GetWord("存钱罐1"));
    EXPECT_FALSE(panel->buyBtn->interactable());
    EXPECT_EQ(panel->buyTxt->text(), LocalizationHelper::GetWord("存钱罐未满"));
    // Below the cap the button carries a notice instead of a price, so no subsidy component may
    // sit on it and rewrite the text.
    EXPECT_EQ(panel->buyTxt->gameObject()->GetComponent<SubsidyItem>(), nullptr);
    EXPECT_FALSE(panel->bonusTxt->gameObject()->activeSelf());
    // The countdown is switched on and off in the panel's frame step, so a frame has to pass
    // before it is read.
    Frames(1);
    EXPECT_TRUE(panel->timeTxt->gameObject()->activeSelf());
    Screenshot("UI_PiggyPanel");

    // A level 2 bank at exactly its cap counts as full: the button opens, and the count gives way
    // to the finished wording without its icon.
    auto big = Bank(2, 10000, true);
    piggy()->CurPiggy = big;
    panel->SetUp(big);
    EXPECT_EQ(panel->capTxt->text(), "x10000");
    EXPECT_TRUE(panel->buyBtn->interactable());
    EXPECT_EQ(panel->countTxt->text(), LocalizationHelper::GetWord("已完成"));
    EXPECT_FALSE(panel->countIcon->activeSelf());
    // The panel shares this object, so the change reaches it without another SetUp.
    big->restTime = 0;
    Frames(1);
    EXPECT_FALSE(panel->timeTxt->gameObject()->activeSelf()) << "no time left, no countdown";
}

TEST_F(PiggyManager, ADepositWithoutABankIsZeroAndAsksNothing) {
    std::vector<int> heard;
    piggy()->SubmitActivityData(PiggyActivityType::Battle, [&](int n) { heard.push_back(n); });
    // The callback runs even without a bank, and before SubmitActivityData returns, so a caller
    // waiting for the amount is not left hanging.
    EXPECT_EQ(heard, std::vector<int>{0});
    // Gives a request that might have been sent time to arrive, so the zero below means that none
    // was.
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("piggy/submitActivity"), 0);
}

TEST_F(PiggyManager, TheUnlockOpensABankDepositsReachItAndBuyingItPaysTheSavings) {
    // Marks the feature as newly unlocked but not yet acknowledged by the player.
    root->PlayerData->FuncUnlocked = {"Piggy"};
    piggy()->RegisterPiggy();
    auto* unlock = AwaitShown<UI_PiggyUnlockPanel>();
    ASSERT_NE(unlock, nullptr);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return piggy()->CurPiggy != nullptr; }));
    EXPECT_TRUE(piggy()->CurPiggy->openState);
    // Closing the panel does not acknowledge the unlock. Only the go button, pressed at the end of
    // this test, moves the name from FuncUnlocked to UnlockedFunc.
    unlock->closeBtn->onClick().Invoke();
    EXPECT_EQ(root->PlayerData->FuncUnlocked, std::vector<std::string>{"Piggy"}) << "still pending";
    piggy()->RegisterPiggy();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("piggy/openPiggy"), 1) << "a bank is open";

    std::vector<int> heard;
    piggy()->SubmitActivityData(PiggyActivityType::Arena, [&](int n) { heard.push_back(n); });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<int>{80});
    // The bank is fetched again before the callback runs, so the new total is already there when
    // the amount is heard.
    EXPECT_EQ(piggy()->CurPiggy->totalCount, 80) << "refetched after the deposit";

    const long long diamonds = Ledger()["diamond"].get<long long>();
    // Buying the bank pays out what it has saved, here the 80 from the one deposit.
    Buy("tindels.moneybox.1");
    EXPECT_EQ(Ledger()["diamond"].get<long long>(), diamonds + 80);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_FALSE(piggy()->CurPiggy->openState) << "the order handler refetched a closed bank";

    unlock = Open<UI_PiggyUnlockPanel>();
    ASSERT_NE(unlock, nullptr);
    unlock->goBtn->onClick().Invoke();
    EXPECT_TRUE(root->PlayerData->FuncUnlocked.empty());
    EXPECT_EQ(root->PlayerData->UnlockedFunc, std::vector<std::string>{"Piggy"});
}

// ---- first-charge gift

class FirstChargeManager : public TopUpTest {
protected:
    void SetUp() override {
        TopUpTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The config has to be in place before the manager is reset, so that the new instance
        // finds the shop open when it is asked whether it is enabled.
        auto& cfg = Fennick::SdkMgr::Instance()->remotePublishCfg.emplace();
        cfg.isEnableShopping = true;
        cfg.gameCfg->devCodeList = {4};
        ::FirstChargeManager::ResetForTests();
        ASSERT_TRUE(gift()->enabled());
    }
    ::FirstChargeManager* gift() { return ::FirstChargeManager::Instance(); }
    UI_FirstCharge* OpenGift(const std::string& from = "") {
        // Drops a screen left from an earlier call, so the wait below cannot return that one in
        // place of the newly opened screen.
        UIMgr::Instance()->DisposeUI("UI_FirstCharge");
        EXPECT_TRUE(gift()->CheckOpenFirstChargeUI(from));
        return AwaitShown<UI_FirstCharge>();
    }
    engine::Button* Part(UI_FirstCharge* screen, const char* path) {
        engine::Transform* t = screen->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    }
};

TEST_F(FirstChargeManager, BeforeBuyingTheScreenOffersThePackAndAClaimSendsNothing) {
    UI_FirstCharge* screen = OpenGift();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->CurSelectDay(), 1);
    EXPECT_TRUE(Part(screen, "Root/BtnBuy")->gameObject()->activeSelf());
    EXPECT_FALSE(Part(screen, "Root/BtnClaim")->gameObject()->activeSelf());
    EXPECT_EQ(gift()->GetDayRewardList(1), (std::vector<RC>{{T::Diamond, 100}, {T::Coin, 600}}));
    // The price is compared with the store's text for the same product, so the test does not
    // depend on a fixed amount.
    const std::string price = TextAt(Part(screen, "Root/BtnBuy"), "TextPrice");
    EXPECT_FALSE(price.empty()) << "the buy button shows the price";
    EXPECT_EQ(price, Purchaser::getProductPrice(::FirstChargeManager::ProductId()));
    Screenshot("UI_FirstCharge_Buy");
    // Before the purchase the client refuses the claim by itself, so the server counts no request
    // at all.
    gift()->ClaimCurrentDayReward(1);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits("firstpay/getreward"), 0);
}

TEST_F(FirstChargeManager, DaysComeOneAServerDayAndTheScreenOpensOnTheLatest) {
    Buy(::FirstChargeManager::ProductId());
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(gift()->GetIsBuyFirstCharge()) << "the order handler refetched";
    EXPECT_EQ(gift()->GetDayRewardState(1), FirstChargeDayRewardState::UNLOCK);
    // The red dot reads the same state: a day that is unlocked and not yet claimed lights it.
    EXPECT_TRUE(RedDotSystem::GameModel::Singleton().FirstchargeDay1RewardFunc());

    const long long diamonds = Ledger()["diamond"].get<long long>();
    gift()->ClaimCurrentDayReward(1);
    auto* show = AwaitShown<UI_RewardShow>();
    ASSERT_NE(show, nullptr);
    show->OnConfirmBtn();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Ledger()["diamond"].get<long long>(), diamonds + 100);
    EXPECT_EQ(gift()->GetDayRewardState(1), FirstChargeDayRewardState::RECEIVED);

    // Day 2 is tried on the day of the purchase. The balance stays the same and the day stays
    // locked, so a refused claim leaves no trace.
    gift()->ClaimCurrentDayReward(2);  // on the purchase's server day
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Ledger()["diamond"].get<long long>(), diamonds + 100) << "refused, nothing granted";
    EXPECT_EQ(gift()->GetDayRewardState(2), FirstChargeDayRewardState::LOCK);

    // One full day on the server's clock unlocks the next reward.
    AdvanceClock(24 * 3600);
    token = SignIn("open-topup").token;  // a day outlives the access token
    UI_FirstCharge* screen = OpenGift();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(testsupport::Settle());
    // Day 1 has been received, so the screen opens on day 2, the latest day unlocked, with its
    // claim button ready.
    EXPECT_EQ(screen->CurSelectDay(), 2);
    engine::Button* claim = Part(screen, "Root/BtnClaim");
    EXPECT_TRUE(claim->gameObject()->activeSelf());
    EXPECT_TRUE(claim->interactable());
    EXPECT_EQ(TextAt(claim, "Text"), LocalizationHelper::GetWord("领取"));
    Screenshot("UI_FirstCharge");
}

// A day's claim stalls past the time-out; a second press comes while it is out; the screen
// closes; then the profile is read back as the next start reads it. The server credits the
// day's giant points with the claim and the device pays its iron from the reply: once each.
TEST_F(FirstChargeManager, ADayWhoseReplyStallsIsPaidOnceFromTheServersReply) {
    Buy(::FirstChargeManager::ProductId());
    ASSERT_TRUE(testsupport::Settle());
    gift()->ClaimCurrentDayReward(1);
    // Day 1 is brought to its end first, so the journal entry counted later can belong to day 2
    // alone.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ::ChangeJournal::All().empty(); }));
    ASSERT_TRUE(testsupport::Settle());
    UIMgr::Instance()->DisposeUI("UI_RewardShow");
    AdvanceClock(24 * 3600);
    token = SignIn("open-topup").token;  // a day outlives the access token
    UI_FirstCharge* screen = OpenGift();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(testsupport::Settle());
    ASSERT_EQ(gift()->GetDayRewardState(2), FirstChargeDayRewardState::UNLOCK);
    const long long points = Ledger()["greatPoint"].get<long long>();
    // Giant points are booked by the server and iron is kept on the device, so the two halves of
    // the reward need separate starting values.
    const int iron = root->PlayerData->budget;
    const int ledgerChanges = Hits(ApiService::UpdateUserInfo);
    Script(ApiService::FirstPayGetReward, ordered_json::array({{{"stallMs", 16000}}}));
    gift()->ClaimCurrentDayReward(2);
    // The first hit was day 1, so the second means that the stalled try has reached the server.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::FirstPayGetReward) == 2; }));
    // A journal that still holds a single entry shows that the second press did not start a claim
    // of its own.
    gift()->ClaimCurrentDayReward(2);  // the second press while the claim is out
    ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "kept before the request left, once";
    UIMgr::Instance()->DisposeUI("UI_FirstCharge");
    HoldReadBack();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ::ChangeJournal::All().empty(); }, 40));
    EXPECT_EQ(Hits(ApiService::FirstPayGetReward), 3) << "day 1, the stalled try and its resend";
    // The device pays its part from the claim's reply. A separate update request would be a second
    // booking that could be repeated or lost.
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), ledgerChanges) << "no second request for the grant";
    EXPECT_EQ(Ledger()["greatPoint"].get<long long>(), points + 60);
    EXPECT_EQ(root->PlayerData->budget, iron + 300);
    Frames(2);  // the save manager's fixed steps
    std::string error;
    // Decodes the stored text instead of looking at the live record, which proves that the iron
    // was saved and not just held in memory.
    std::shared_ptr<PlayerData> stored = SaveDataMgr::Instance()->DecodePlayerData<PlayerData>(
        PlayerPrefsExtend::GetString(SaveDataMgr::FILEPATH("PlayerData.json")), error);
    ASSERT_TRUE(stored) << error;
    EXPECT_EQ(stored->budget, iron + 300) << "the iron saved with the claim";
    EXPECT_EQ(Direct("POST", ApiService::FirstPayGetReward, {{"day", "2"}})["code"], 403)
        << "claimed already";
}

TEST_F(FirstChargeManager, TheBattleExitOpensOncePerPlayerAndTheOffFeatureOffersTheStarterPack) {
    EXPECT_NE(OpenGift(::FirstChargeManager::kFromExitBattle), nullptr);
    EXPECT_EQ(root->PlayerData->getCommonCount(::FirstChargeManager::kExitBattleCount), 1);
    // The count in the player's record is already 1, so leaving a battle again reports false and
    // opens nothing.
    EXPECT_FALSE(gift()->CheckOpenFirstChargeUI(::FirstChargeManager::kFromExitBattle));
    EXPECT_NE(OpenGift(), nullptr) << "the main screen's button still opens it";

    // With the feature off the call still reports true, because the starter pack takes the place
    // of the gift.
    gift()->enabled(false);
    const int cardInfo = Hits("purchase/cardInfo");
    EXPECT_TRUE(gift()->CheckOpenFirstChargeUI(""));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_GT(Hits("purchase/cardInfo") + Hits("purchase/GiftBags_v2"), cardInfo)
        << "the starter pack's offer";
    EXPECT_EQ(Hits("firstpay/getInfo"), 2);
}

}  // namespace
}  // namespace topuptest
