// The friends-and-mentors screens against a devserver: the mission rules, the container with its
// registration and tabs, the friend rows' buttons, the add screen, the mission claim, and the
// teacher tab's disciple rows, reward buttons and request buttons. Scripted answers stand in for
// the server's states a test needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/GroupSerializeData.h"
#include "core/SaveDataMgr.h"
#include "core/Utils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/LocalizationManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "net/ApiService.h"
#include "platform/AppCfg.h"
#include "platform/EditorManager.h"
#include "platform/PlatformManager.h"
#include "shop/Item_Reward_Common.h"
#include "shop/Item_Reward_Giant.h"
#include "social/TFConfig.h"
#include "social/TFHelper.h"
#include "social/TFMgr.h"
#include "social/TFMissions.h"
#include "social/UI_Friend.h"
#include "social/UI_FriendScreens.h"
#include "social/UI_Teacher.h"
#include "social/UI_TeacherFriend.h"
#include "support/GameServerFixture.h"
#include "support/PlayerMouse.h"
#include "support/RequestLog.h"
#include "support/Screenshot.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_ConfirmAgain.h"
#include "ui/UI_RewardTips2.h"

namespace tf_screens_test {

using nlohmann::ordered_json;

// Joins every captured log line into one string, each ended by a newline, so a test can search it
// with find. The capture holds whatever was logged since the last ClearCapture, so tests that look
// for a message clear it first.
std::string TFScreensLog() {
    std::string all;
    for (const engine::LogEntry& e : engine::Debug::Captured()) all += e.message + "\n";
    return all;
}

// Wraps data in the envelope of a successful answer, where code 1 means success. The failures
// scripted below use 400 or 500 instead. Ok(nullptr) is a success whose data is null, used for
// actions that return nothing.
ordered_json Ok(const ordered_json& data) {
    return {{"code", 1}, {"data", data}};
}

// One friendList entry. isClaimReward 0 hides the claim button, 1 makes it pressable and 2 shows
// it greyed as already collected; isPour 1 disables the pour button. With empty campData the fight
// button stays hidden.
ordered_json FriendRow(const std::string& id, int isClaimReward, int isPour,
                       const std::string& campData = "") {
    return {{"friendId", id},     {"friendName", "好友" + id},
            {"friendAvatar", ""}, {"isClaimReward", isClaimReward},
            {"isPour", isPour},   {"campData", campData},
            {"avatarFrame", ""}};
}

// One discipleList entry. epochClaimState is an object keyed "1" to "5", true for the epochs in
// claimed: Disciple("d5", 5, {1, 2}) gives true for 1 and 2 and false for 3, 4 and 5.
ordered_json Disciple(const std::string& id, int epoch, std::vector<int> claimed = {}) {
    ordered_json state = ordered_json::object();
    for (int e = 1; e <= 5; ++e)
        state[std::to_string(e)] = std::find(claimed.begin(), claimed.end(), e) != claimed.end();
    return {{"discipleId", id},  {"discipleName", "徒弟" + id}, {"discipleAvatar", ""},
            {"avatarFrame", ""}, {"discipleEpoch", epoch},      {"epochClaimState", state}};
}

class TFScreens : public testsupport::GameServerFixture {
protected:
    // Signs in first and then builds the config, the GameManager and the player profile, because
    // the profile takes its id from the signed-in player.
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be checked here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        me = SignIn("open-tf-me");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test starts
        // without a token.
        ASSERT_FALSE(me.token.empty());
        Fennick::AppCfg::isHttpLog = true;
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->PlayerData->playerId = me.id;
        // A name that isn't empty keeps the container from registering the player first; the
        // registration test clears it. Epoch 1 is low enough for the ask button on the teacher
        // tab.
        root->PlayerData->userName = "阿明";
        root->PlayerData->epoch = 1;
    }
    void TearDown() override {
        ::TFMgr::ResetForTests();
        GameServerFixture::TearDown();
    }
    // Built at each call from me, so it carries the token only once SetUp has signed in.
    std::string DirectAuthorization() const override { return "Game-" + me.token; }

    // Advances the engine by n frames of dt seconds each, so 60 frames at the default step are one
    // second of engine time.
    void Frames(int n, double dt = 1.0 / 60.0) { engine::Runtime::Current().RunFrames(n, dt); }
    void Shot(const std::string& name) { testsupport::Shot(engine::Runtime::Current(), name); }
    // Looks a screen up without waiting. Tests compare the result with nullptr to show that a
    // screen has closed.
    template <class T>
    T* Open() {
        return UIMgr::Instance()->FindUI<T>();
    }
    template <class T>
    T* WaitFor() {
        // Holds the latest lookup, written from inside the lambda. A screen that exists but is
        // still inactive doesn't end the wait, and the result can be null when the screen never
        // came, so callers check it.
        T* found = nullptr;
        testsupport::PumpUntil([&] {
            found = UIMgr::Instance()->FindUI<T>();
            return found && found->gameObject()->activeInHierarchy();
        });
        return found;
    }
    // Opens the container and waits until the friend tab built its rows.
    UI_Friend* OpenFriendTab() {
        // Only the container is opened; the friend tab comes up in it without a press. The name is
        // passed as a string and the type as UIBase.
        UIMgr::TryAsyncOpen<UIBase>("UI_TeacherFriend");
        UI_Friend* tab = WaitFor<UI_Friend>();
        EXPECT_TRUE(tab);
        // The rows are built from the server's answers, so the requests have to finish before a
        // test reads friendCache. The frames after that let the screen catch up.
        EXPECT_TRUE(testsupport::Settle());
        Frames(3);
        return tab;
    }
    // Leaves the feature for the world screen and waits until the world's own requests are
    // answered: its mentors badge asks for both lists, and a request still on its way would take
    // an answer the test scripts next.
    void LeaveToWorld() {
        UI_TeacherFriend::LeaveToWorld();
        // Settling comes before the frames so that the next Script call in a looping test meets no
        // request left from the previous round.
        EXPECT_TRUE(testsupport::Settle());
        Frames(2);
    }
    // Reaches the teacher tab the way a player does, through the friend tab. The first Settle lets
    // the friend tab's requests finish before the switch, so they don't mix with those of the
    // teacher tab.
    UI_Teacher* OpenTeacherTab() {
        UIMgr::TryAsyncOpen<UIBase>("UI_TeacherFriend");
        EXPECT_TRUE(WaitFor<UI_Friend>());
        EXPECT_TRUE(testsupport::Settle());
        UI_TeacherFriend* container = Open<UI_TeacherFriend>();
        // Runs the button's listeners directly, without any hit test. Whether a button can be
        // pressed where it is drawn is checked separately through Reachable.
        container->teacher_btn->onClick().Invoke();
        UI_Teacher* tab = WaitFor<UI_Teacher>();
        EXPECT_TRUE(tab);
        EXPECT_TRUE(testsupport::Settle());
        Frames(3);
        return tab;
    }
    // Reads only the object's own active flag, so a hidden parent doesn't matter. A null component
    // counts as not shown, which means that EXPECT_FALSE(Shown(x)) also passes when x is unset.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    // The "返回" labels drawn on the whole canvas, and whether each one's button takes a press
    // where it is drawn.
    std::vector<bool> BackButtons() {
        std::vector<bool> reachable;
        // Starts at the root of the canvas rather than at the container, so a back button
        // belonging to another screen is found too. The container must be open when this is
        // called.
        engine::Transform* canvas = Open<UI_TeacherFriend>()->transform()->root();
        for (engine::Text* text : canvas->gameObject()->GetComponentsInChildren<engine::Text>())
            if (text->text() == LocalizationHelper::GetWord("返回")) {
                // The label's parent is taken as the button; a label without a parent is reported
                // as not reachable.
                engine::Transform* button = text->transform()->parent();
                reachable.push_back(button && testsupport::Reachable(button->gameObject()));
            }
        // Has one entry per label, so comparing with {true} checks both that there is exactly one
        // back button and that it can be pressed.
        return reachable;
    }
    // Gives the button's caption, or an empty string when the button is null or has no text below
    // it.
    static std::string Label(engine::Button* button) {
        engine::Text* t = button ? button->GetComponentInChildren<engine::Text>() : nullptr;
        return t ? t->text() : std::string();
    }
    // The messages of the shown tips in their order. Tests compare the whole vector, so an
    // unexpected extra toast fails them as well.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const auto& tip : TipManager::Shown()) texts.push_back(tip.message);
        return texts;
    }

    testsupport::DevServerPlayer me;
    // Borrowed from the GameObject made in SetUp. Tests change PlayerData through it before they
    // open a screen, to choose the name or the epoch.
    GameManager* root = nullptr;
};

TEST_F(TFScreens, MissionRulesCountFromTheCachesAndLogUnknownIds) {
    // Works on a copy, so the loaded config object itself isn't altered; the copy replaces it only
    // once it is complete.
    auto config = std::make_shared<TFConfig>(*ConfigManager::Instance()->tfConfig);
    FriendTaskData pour;
    pour.id = "fx";
    pour.des = "累计浇水和领浇水奖励{0}次";
    // The first coefficient is the target count, here 10, and it also fills {0} in the
    // description.
    pour.coe = {"10"};
    config->friendTaskList = {pour};
    TeacherTaskData teach;
    teach.id = "tx";
    teach.des = "有{0}位徒弟到达时代{1}";
    // Two coefficients: how many disciples are needed and which epoch they must have reached, here
    // three at epoch 5 or later.
    teach.coe = {"3", "5"};
    config->teacherTaskList = {teach};
    // Runs after both lists were replaced and before the config is put in place, because the rules
    // below look the tasks up by id.
    config->Init();
    ConfigManager::Instance()->tfConfig = config;

    ::TFMgr* mgr = ::TFMgr::Instance();
    // Nothing has been fetched yet, so the rule must cope with an absent list and count it as
    // zero.
    EXPECT_EQ(TFHelper::GetFriendTaskProgress("fx"), 0) << "no friend list cached";
    EXPECT_FALSE(TFHelper::IsCompleteFriendTask("fx"));
    FriendListBody friends;
    friends.pourCount = 7;
    friends.claimPourRewardCount = 4;
    mgr->friendData = friends;
    // Pours made and pour rewards claimed are added up: 7 + 4 = 11. The progress isn't capped at
    // the target of 10, and reaching or passing the target completes the mission.
    EXPECT_EQ(TFHelper::GetFriendTaskProgress("fx"), 11);
    EXPECT_TRUE(TFHelper::IsCompleteFriendTask("fx"));
    EXPECT_EQ(TFHelper::GetFriendTaskDes("fx"), "累计浇水和领浇水奖励10次");

    struct Case {
        std::vector<int> epochs;
        // Three disciples at epoch 5 or later are needed. {5, 5, 4} has only two, {5, 6, 9} has
        // three since later epochs count as well, four disciples at epoch 4 give none, and an
        // empty list is simply incomplete.
        bool complete;
    } cases[] = {{{5, 5, 4}, false}, {{5, 6, 9}, true}, {{4, 4, 4, 4}, false}, {{}, false}};
    for (const Case& c : cases) {
        DiscipleListBody body;
        for (int e : c.epochs) body.discipleList.push_back(DiscipleItemData{"d", "", "", "", e, {}});
        mgr->teacherData = body;
        EXPECT_EQ(TFHelper::IsCompleteTeacherTask("tx"), c.complete) << testing::PrintToString(c.epochs);
    }
    // The epoch list is indexed from zero, so epoch 5 is at index 4. The description names the
    // epoch instead of printing its number.
    const std::string epoch5 = LocalizationHelper::GetWord(ConfigManager::Instance()->epochConfig.at(4).name);
    ASSERT_FALSE(epoch5.empty());
    EXPECT_EQ(TFHelper::GetTeacherTaskDes("tx"),
              LocalizationHelper::GetWord("有{0}位徒弟到达时代{1}", "3", epoch5));

    // Clearing first means that both messages checked below must come from these lookups.
    engine::Debug::ClearCapture();
    // An unknown id gives a null task and a progress of 0, and is reported in the log rather than
    // by a failure.
    EXPECT_EQ(TFHelper::GetFriendTaskData("nope"), nullptr);
    EXPECT_EQ(TFHelper::GetTeacherTaskData("nope"), nullptr);
    EXPECT_EQ(TFHelper::GetFriendTaskProgress("nope"), 0);
    EXPECT_NE(TFScreensLog().find("找不到此好友任务配置：nope"), std::string::npos);
    EXPECT_NE(TFScreensLog().find("找不到此师徒任务配置：nope"), std::string::npos);
}

TEST_F(TFScreens, TheFriendTabShowsEachRowsButtonsByItsState) {
    // One answer for the tab and one for the friend badge.
    const ordered_json rows =
        Ok({{"gainBucketAmont", 3},
            {"friendList", {FriendRow("a", 0, 1), FriendRow("b", 1, 0, "{}"), FriendRow("c", 2, 0)}},
            {"pourCount", 0},
            {"claimPourRewardCount", 0}});
    // The same answer is queued twice, so it doesn't matter which of the two requests arrives
    // first.
    Script(ApiService::GetFriendList, ordered_json::array({rows, rows}));
    UI_Friend* tab = OpenFriendTab();
    ASSERT_TRUE(tab);
    EXPECT_FALSE(Shown(tab->embattle_btn.get()));
    ASSERT_EQ(tab->friendCache.size(), 3u);
    FriendItem* a = tab->friendCache[0].get();
    FriendItem* b = tab->friendCache[1].get();
    FriendItem* c = tab->friendCache[2].get();
    // The rows keep the order of the answer, which lets the checks below address them by index.
    EXPECT_EQ(a->CurFriendItemData.friendId, "a") << "friendList order";
    EXPECT_FALSE(Shown(a->claimReward_btn.get())) << "isClaimReward 0";
    EXPECT_TRUE(Shown(b->claimReward_btn.get()));
    EXPECT_TRUE(b->claimReward_btn->interactable());
    EXPECT_EQ(Label(b->claimReward_btn.get()), LocalizationHelper::GetWord("领取"));
    EXPECT_TRUE(Shown(c->claimReward_btn.get()));
    // An isClaimReward of 2 leaves the button visible but not pressable, and only the caption
    // tells it from a claimable one.
    EXPECT_FALSE(c->claimReward_btn->interactable());
    EXPECT_EQ(Label(c->claimReward_btn.get()), LocalizationHelper::GetWord("已领取"));
    EXPECT_FALSE(a->pour_btn->interactable()) << "isPour 1";
    EXPECT_TRUE(b->pour_btn->interactable());
    EXPECT_FALSE(Shown(a->fight_btn.get())) << "no campData";
    EXPECT_TRUE(Shown(b->fight_btn.get()));
    EXPECT_FALSE(Shown(tab->tips_txt.get()));
    // The 3 is gainBucketAmont from the answer and 20 is the limit.
    EXPECT_EQ(tab->bucketAmount_txt->text(), "3/20");
    // One mission row for each configured friend task, whatever the friend list holds.
    ASSERT_EQ(tab->missionCache.size(), ConfigManager::Instance()->tfConfig->friendTaskMap.size());
    EXPECT_EQ(BackButtons(), std::vector<bool>{true}) << "one way back, pressable where it is drawn";
    Shot("UI_TeacherFriend_friend");

    // A failed pour makes the button usable again; the list is not refreshed.
    const int fetches = Hits(ApiService::GetFriendList);
    Script(ApiService::PourFriend, ordered_json::array({{{"code", 400}, {"message", "浇水失败"}}}));
    b->pour_btn->onClick().Invoke();
    // The button is disabled at the press, before the answer arrives, so a second press can't send
    // the same pour again.
    EXPECT_FALSE(b->pour_btn->interactable());
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(b->pour_btn->interactable());
    EXPECT_EQ(Hits(ApiService::GetFriendList), fetches);
}

TEST_F(TFScreens, AClaimCollectsOnlyThatFriendsPoursAndRebuildsTheRows) {
    const ordered_json rows = Ok({{"friendList", {FriendRow("a", 1, 0), FriendRow("b", 1, 0)}}});
    Script(ApiService::GetFriendList, ordered_json::array({rows, rows}));
    // The list mixes the pours of both friends. The row must pick those whose fid is its own
    // friend, so a claim on "a" sends p1 and p3 and leaves out p2.
    Script(ApiService::GetPourList,
           ordered_json::array({Ok(ordered_json::array({{{"pourId", "p1"}, {"fid", "a"}},
                                                        {{"pourId", "p2"}, {"fid", "b"}},
                                                        {{"pourId", "p3"}, {"fid", "a"}}}))}));
    Script(ApiService::ClaimPourReward, ordered_json::array({Ok(nullptr)}));
    UI_Friend* tab = OpenFriendTab();
    ASSERT_TRUE(tab);
    ASSERT_EQ(tab->friendCache.size(), 2u);
    // Held as a Ref because the claim destroys the row: the Ref then tests false, where a raw
    // pointer would dangle.
    engine::Ref<FriendItem> a = tab->friendCache[0];
    a->claimReward_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    // Compares the whole body, so an extra id, a missing one or a changed order fails. Both pours
    // go out in a single request.
    EXPECT_EQ(testsupport::PostedBodies(ApiService::ClaimPourReward),
              std::vector<std::string>{R"({"pourIds":["p1","p3"]})"});
    EXPECT_FALSE(a) << "the tab rebuilt its rows after the claim";
}

TEST_F(TFScreens, WithoutFriendsTheHintShowsAndTheCountReadsZeroOverTheLimit) {
    // Nothing is scripted here, so the answers are the devserver's own for a player without
    // friends.
    UI_Friend* tab = OpenFriendTab();
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->friendCache.empty());
    EXPECT_TRUE(Shown(tab->tips_txt.get()));
    EXPECT_EQ(tab->friendAmount_txt->text(), LocalizationHelper::GetWord("好友数量", 0, 20));
    EXPECT_NE(tab->friendAmount_txt->text().find("0/20"), std::string::npos);
    EXPECT_EQ(::TFMgr::Instance()->GetTFData().friendAmount, 0);
    // Six requests: the tab's two lists and each badge check's two.
    EXPECT_EQ(Hits(ApiService::GetFriendList), 2);
    EXPECT_EQ(Hits(ApiService::GetPourList), 1);
    EXPECT_EQ(Hits(ApiService::GetFriendApplyList), 1);
    EXPECT_EQ(Hits(ApiService::GetDiscipleList), 1);
    EXPECT_EQ(Hits(ApiService::GetTeacherApplyList), 1);
}

TEST_F(TFScreens, AFailedFriendListClosesTheContainer) {
    // Two failures are queued because the tab and the badge both ask for this list; with only one,
    // the tab might get a good answer.
    Script(ApiService::GetFriendList, ordered_json::array({{{"code", 500}}, {{"code", 500}}}));
    UIMgr::TryAsyncOpen<UIBase>("UI_TeacherFriend");
    ASSERT_TRUE(testsupport::Settle());
    Frames(3);
    // The container itself must be gone, not just the friend tab inside it.
    EXPECT_EQ(Open<UI_TeacherFriend>(), nullptr);
}

TEST_F(TFScreens, APlayerWithoutANameIsRegisteredBeforeTheTabOpens) {
    // Cleared before the container opens, since the registration depends on the name the profile
    // has at that moment.
    root->PlayerData->userName = "";
    UIMgr::TryAsyncOpen<UIBase>("UI_TeacherFriend");
    ASSERT_TRUE(WaitFor<UI_Friend>());
    ASSERT_TRUE(testsupport::Settle());
    std::vector<std::string> sent = SentBodies(ApiService::GetFriendList);
    // At least two requests are expected, as the first one carries the registration with the
    // default name and the list for the tab is fetched as well.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_NE(sent[0].find(R"("userName":"无名氏")"), std::string::npos) << sent[0];
    // The default name is also stored in the local profile, so the player is no longer nameless
    // afterwards.
    EXPECT_EQ(root->PlayerData->userName, "无名氏");
}

TEST_F(TFScreens, TheAddScreenRefusesAnEmptyIdAndSendsAValidOne) {
    // Signs in a second player so that the id typed below belongs to an account the devserver
    // knows.
    const auto other = Login("open-tf-other");
    UIMgr::TryAsyncOpen<UI_AddFriend>();
    UI_AddFriend* add = WaitFor<UI_AddFriend>();
    ASSERT_TRUE(add);
    add->confirm_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Toasts(), std::vector<std::string>{LocalizationHelper::GetWord("ID不能为空")});
    // The empty field is caught on the client, so no request may go out at all.
    EXPECT_TRUE(SentBodies(ApiService::ApplyToAddFriend).empty());
    Shot("UI_AddFriend");

    add->friendId_if->text(other.id);
    add->confirm_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_EQ(SentBodies(ApiService::ApplyToAddFriend),
              std::vector<std::string>{R"({"friendId":")" + other.id + R"("})"});
    EXPECT_EQ(Open<UI_AddFriend>(), nullptr) << "closed on success";
}

// A refused search answers in the player's language, whatever the server's words.
TEST_F(TFScreens, ARefusedSearchAnswersInThePlayersLanguage) {
    // Two reasons for a refusal, an id that nobody has and the player's own id, each paired with
    // the exact text expected in that language.
    const struct {
        Language language;
        bool oneself;
        const char* toast;
    } cases[] = {{Language::ZH_CN, false, "该玩家不存在"},
                 {Language::EN, false, "No player has this ID"},
                 {Language::JA, false, "このプレイヤーは存在しません"},
                 {Language::ZH_CN, true, "不能添加自己为好友"},
                 {Language::EN, true, "You cannot add yourself as a friend"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        // The language is set before the screen opens, and the tips are cleared so that Toasts
        // holds only what this case produces.
        LocalizationManager::Instance()->TransLanguage(c.language);
        TipManager::ResetForTests();
        UIMgr::TryAsyncOpen<UI_AddFriend>();
        UI_AddFriend* add = WaitFor<UI_AddFriend>();
        ASSERT_TRUE(add);
        add->friendId_if->text(c.oneself ? me.id : "999999");
        add->confirm_btn->onClick().Invoke();
        ASSERT_TRUE(testsupport::Settle());
        Frames(2);
        EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast});
        EXPECT_TRUE(add->confirm_btn->interactable()) << "the box stays for another id";
        // A refused search leaves the box open, so it is closed by hand; otherwise the next round
        // would find this one instead of a new screen.
        UIMgr::Instance()->DisposeUI(add);
        Frames(2);
    }
    // The language sits in a shared manager, so the loop's last choice is put back to Chinese.
    LocalizationManager::Instance()->TransLanguage(Language::ZH_CN);
}

TEST_F(TFScreens, TheDeleteAndApplicationScreensAct) {
    // The avatar here is a relative path and not an image address. The row must still be built and
    // show the applicant's name.
    Script(
        ApiService::GetFriendApplyList,
        ordered_json::array(
            {Ok(ordered_json::array(
                 {{{"friendId", "x1"}, {"friendName", "申请人"}, {"friendAvatar", "../../etc/passwd"}}})),
             Ok(ordered_json::array(
                 {{{"friendId", "x1"}, {"friendName", "申请人"}, {"friendAvatar", "../../etc/passwd"}}}))}));
    UIMgr::TryAsyncOpen<UI_FriendApplyList>();
    UI_FriendApplyList* list = WaitFor<UI_FriendApplyList>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    ASSERT_EQ(list->friendApplyCache.size(), 1u);
    EXPECT_EQ(list->friendApplyCache[0]->name_txt->text(), "申请人");
    Shot("UI_FriendApplyList");
    Script(ApiService::RefuseFriendApply, ordered_json::array({{{"code", 400}, {"message", "失败"}}}));
    // A raw pointer is enough here, because a failed refusal doesn't rebuild the list.
    FriendApplyItem* row = list->friendApplyCache[0].get();
    row->refuse_btn->onClick().Invoke();
    // Refusing locks the accept button too, so the same application can't be answered both ways
    // while the request is on its way.
    EXPECT_FALSE(row->accept_btn->interactable());
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(row->accept_btn->interactable()) << "usable again after a failure";
    EXPECT_TRUE(row->refuse_btn->interactable());

    FriendItemData f;
    f.friendId = "a";
    f.friendName = "一个名字特别特别特别特别长的好友";
    // The callback fills the screen with the friend once it has been created. The friend is
    // captured by value, so the callback doesn't depend on the local variable.
    UIMgr::TryAsyncOpen<UI_DeleteFriend>("", [f](UI_DeleteFriend* d) { d->Set(f); });
    UI_DeleteFriend* del = WaitFor<UI_DeleteFriend>();
    ASSERT_TRUE(del);
    EXPECT_EQ(del->name_txt->text(), f.friendName) << "not shortened";
    Shot("UI_DeleteFriend");
    Script(ApiService::DeleteFriend, ordered_json::array({Ok(nullptr)}));
    del->delete_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_EQ(SentBodies(ApiService::DeleteFriend), std::vector<std::string>{R"({"friendId":"a"})"});
    EXPECT_EQ(Open<UI_DeleteFriend>(), nullptr);
}

TEST_F(TFScreens, AMissionClaimsOnceAndStaysClaimedAfterARestart) {
    const std::string id = ConfigManager::Instance()->tfConfig->friendTaskList.at(0).id;
    // Four answers for two rounds of fetching: the first two report 0 pours for the opening, the
    // last two report 30 for the refresh through Set, which must be enough for the first mission.
    Script(ApiService::GetFriendList,
           ordered_json::array({Ok({{"friendList", ordered_json::array()}, {"pourCount", 0}}),
                                Ok({{"friendList", ordered_json::array()}, {"pourCount", 0}}),
                                Ok({{"friendList", ordered_json::array()}, {"pourCount", 30}}),
                                Ok({{"friendList", ordered_json::array()}, {"pourCount", 30}})}));
    UI_Friend* tab = OpenFriendTab();
    ASSERT_TRUE(tab);
    ::TFMgr::Instance()->friendData->pourCount = 0;
    ASSERT_FALSE(tab->missionCache.empty());
    // The reward button of an unfinished mission still opens the claim screen, but only as a
    // preview whose claim button can't be pressed.
    tab->missionCache[0]->reward_btn->onClick().Invoke();
    UI_ClaimReward_FriendMission* claim = WaitFor<UI_ClaimReward_FriendMission>();
    ASSERT_TRUE(claim);
    EXPECT_FALSE(claim->claim_btn->interactable()) << "incomplete: a preview";
    EXPECT_EQ(claim->claim_btnTex->text(), LocalizationHelper::GetWord("良师益友界面奖励不能领取时"));
    EXPECT_EQ(claim->itemCache.size(),
              ConfigManager::Instance()->tfConfig->friendTaskList[0].rewardList.size());
    claim->close_btn->onClick().Invoke();
    Frames(2);

    // Fetches the list again and so takes up the answers with 30 pours.
    tab->Set();
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    // The row is read from missionCache again instead of being kept from before, since the refresh
    // may have replaced it.
    tab->missionCache[0]->reward_btn->onClick().Invoke();
    claim = WaitFor<UI_ClaimReward_FriendMission>();
    ASSERT_TRUE(claim);
    ASSERT_TRUE(claim->claim_btn->interactable());
    EXPECT_EQ(claim->claim_btnTex->text(), LocalizationHelper::GetWord("收下"));
    Shot("UI_ClaimReward_FriendMission");
    claim->claim_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    Frames(3);
    // The claim is recorded under the mission's id, and the tab's row follows it by swapping the
    // reward button for the finished mark.
    EXPECT_TRUE(::TFMgr::Instance()->GetTFData().IsClaimedTask_Friend(id));
    EXPECT_EQ(Open<UI_ClaimReward_FriendMission>(), nullptr);
    ASSERT_FALSE(tab->missionCache.empty());
    EXPECT_TRUE(Shown(tab->missionCache[0]->finished_img.get()));
    EXPECT_FALSE(Shown(tab->missionCache[0]->reward_btn.get()));

    // The same profile read again, as a new run would.
    SaveDataMgr::Instance()->WriteDirtyNow();
    ::TFMgr::ResetForTests();
    ::SaveDataMgr::ResetForTests();
    // Both managers were dropped after the pending data had been written, so a true answer can
    // only come from the stored profile and not from memory.
    EXPECT_TRUE(::TFMgr::Instance()->GetTFData().IsClaimedTask_Friend(id));
    // The container is still open from the first half; leaving it makes the next opening build its
    // rows anew from the stored mark.
    LeaveToWorld();
    tab = OpenFriendTab();
    ASSERT_TRUE(tab);
    ASSERT_FALSE(tab->missionCache.empty());
    EXPECT_TRUE(Shown(tab->missionCache[0]->finished_img.get())) << "the mark read from the profile";
    EXPECT_FALSE(Shown(tab->missionCache[0]->reward_btn.get()));
}

TEST_F(TFScreens, TheClaimScreenShowsAGiantCardAsACardRowInListOrder) {
    auto config = std::make_shared<TFConfig>(*ConfigManager::Instance()->tfConfig);
    // The giant card stands between two plain rewards, so the test would notice if the screen
    // grouped its rows by kind instead of keeping the list order.
    config->friendTaskList.at(0).rewardList = {RewardConfig(GameRewardType::Diamond, 5),
                                               RewardConfig(GameRewardType::Giant, 1, "1"),
                                               RewardConfig(GameRewardType::GiantPoint, 3)};
    config->Init();
    ConfigManager::Instance()->tfConfig = config;
    const std::string id = config->friendTaskList[0].id;
    UIMgr::TryAsyncOpen<UI_ClaimReward_FriendMission>("",
                                                      [id](UI_ClaimReward_FriendMission* c) { c->Set(id); });
    UI_ClaimReward_FriendMission* claim = WaitFor<UI_ClaimReward_FriendMission>();
    ASSERT_TRUE(claim);
    // One row per reward. The Giant reward gets the card row, while Diamond and GiantPoint use the
    // common one.
    ASSERT_EQ(claim->itemCache.size(), 3u);
    EXPECT_TRUE(claim->itemCache[0]->GetComponent<Item_Reward_Common>());
    EXPECT_TRUE(claim->itemCache[1]->GetComponent<Item_Reward_Giant>());
    EXPECT_TRUE(claim->itemCache[2]->GetComponent<Item_Reward_Common>());
    EXPECT_FALSE(claim->claim_btn->interactable()) << "no friend list cached: progress 0";
    // Calling Set on a filled screen must clear the old rows first; appending would give 6 instead
    // of 3.
    claim->Set(id);
    EXPECT_EQ(claim->itemCache.size(), 3u) << "a second Set replaces the rows";
}

// --- the teacher tab

class TFTeacher : public TFScreens {
protected:
    // Queues the same disciple list four times, enough for the tab, the badge and later fetches.
    // teacherId is the player's own mentor and by default there is none.
    void ScriptDisciples(const ordered_json& list, const std::string& teacherId = "") {
        ordered_json body = {{"teacherId", teacherId}, {"discipleList", list}};
        Script(ApiService::GetDiscipleList, ordered_json::array({Ok(body), Ok(body), Ok(body), Ok(body)}));
    }
};

TEST_F(TFTeacher, ADiscipleRowShowsItsEpochBarAndRewardButtons) {
    // The two disciples mark the ends of the range: d1 is at the first epoch with nothing claimed,
    // d5 at the last with the rewards of epochs 1 and 2 taken.
    ScriptDisciples(ordered_json::array({Disciple("d1", 1), Disciple("d5", 5, {1, 2})}));
    UI_Teacher* tab = OpenTeacherTab();
    ASSERT_TRUE(tab);
    ASSERT_EQ(tab->discipleCache.size(), 2u);
    DiscipleItem* first = tab->discipleCache[0].get();
    // The bar is empty at epoch 1 and full at epoch 5, as the fifth row shows further down.
    EXPECT_FLOAT_EQ(first->progress_img->fillAmount(), 0.0f);
    ASSERT_EQ(first->teacherRewardCache.size(), 5u);
    // A badge is the active child RedPoint_img of the claim button; a button without such a child
    // counts as having no badge.
    auto badge = [](TeacherRewardItem* item) {
        engine::Transform* t = item->claim_btn->transform()->Find("RedPoint_img");
        return t && t->gameObject()->activeSelf();
    };
    EXPECT_TRUE(badge(first->teacherRewardCache[0].get())) << "epoch 1 claimable";
    // Index i stands for epoch i + 1, so this covers epochs 2 to 5, which a disciple at epoch 1
    // hasn't reached. The buttons stay pressable because a press shows the rewards.
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_FALSE(badge(first->teacherRewardCache[i].get())) << i;
        EXPECT_TRUE(first->teacherRewardCache[i]->claim_btn->interactable()) << "locked stays pressable";
    }
    DiscipleItem* fifth = tab->discipleCache[1].get();
    EXPECT_FLOAT_EQ(fifth->progress_img->fillAmount(), 1.0f);
    EXPECT_FALSE(fifth->teacherRewardCache[0]->claim_btn->interactable()) << "claimed";
    // Index 2 is epoch 3, which is reached but not in the claimed list, so its reward is waiting.
    EXPECT_TRUE(badge(fifth->teacherRewardCache[2].get()));
    EXPECT_EQ(BackButtons(), std::vector<bool>{true}) << "one way back, pressable where it is drawn";
    Shot("UI_TeacherFriend_teacher");

    // A locked button shows its rewards beside it for 5 s and sends nothing.
    first->teacherRewardCache[3]->claim_btn->onClick().Invoke();
    UI_RewardTips2* tips = WaitFor<UI_RewardTips2>();
    ASSERT_TRUE(tips);
    // The hint becomes a child of the pressed button, which is what places it beside that button.
    EXPECT_EQ(tips->transform()->parent(), first->teacherRewardCache[3]->claim_btn->transform());
    EXPECT_TRUE(SentBodies(ApiService::ClaimTeacherReward).empty());
    // 360 frames of 1/60 s are 6 s of engine time, just past the 5 s the hint stays. The wait
    // after it allows for the closing itself.
    Frames(60 * 6, 1.0 / 60.0);
    testsupport::PumpUntil([] { return !UIMgr::Instance()->FindUI<UI_RewardTips2>(); }, 7);
    EXPECT_EQ(Open<UI_RewardTips2>(), nullptr);

    // A claimable one posts the epoch and rebuilds the tab.
    Script(ApiService::ClaimTeacherReward, ordered_json::array({Ok(nullptr)}));
    first->teacherRewardCache[0]->claim_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    // The posted epoch is the button's index plus one, so the button at index 0 sends rewardEpoch
    // 1.
    EXPECT_EQ(SentBodies(ApiService::ClaimTeacherReward),
              std::vector<std::string>{R"({"discipleId":"d1","rewardEpoch":1})"});
}

TEST_F(TFTeacher, TheAskAndRequestButtonsFollowEpochAndLimit) {
    // Asking for a mentor needs an epoch below 3 and no mentor yet. Receiving requests needs fewer
    // than 5 disciples, so 4 still show the button and 5 hide it. The two conditions don't affect
    // each other.
    struct Case {
        int epoch;
        std::string teacher;
        int disciples;
        bool ask;
        bool requests;
    } cases[] = {{1, "", 0, true, true},
                 {2, "", 4, true, true},
                 {3, "", 0, false, true},
                 {1, "t", 0, false, true},
                 {1, "", 5, true, false}};
    for (const Case& c : cases) {
        // Epoch and answer are set before the tab opens, because the buttons are judged while it
        // is being built.
        root->PlayerData->epoch = c.epoch;
        ordered_json list = ordered_json::array();
        for (int i = 0; i < c.disciples; ++i) list.push_back(Disciple("d" + std::to_string(i), 1));
        ScriptDisciples(list, c.teacher);
        UI_Teacher* tab = OpenTeacherTab();
        ASSERT_TRUE(tab);
        EXPECT_EQ(Shown(tab->apprentice_btn.get()), c.ask) << c.epoch << " " << c.teacher;
        EXPECT_EQ(Shown(tab->teacherApplyList_btn.get()), c.requests) << c.disciples;
        // The hint depends only on the disciple list being empty, not on the player having a
        // mentor.
        EXPECT_EQ(Shown(tab->tips_txt.get()), c.disciples == 0);
        // The mentor's id from the answer is stored on each opening. The last case follows one
        // with mentor "t", so this also shows that the id is cleared again.
        EXPECT_EQ(::TFMgr::Instance()->GetTFData().teacherId, c.teacher);
        LeaveToWorld();
    }
}

TEST_F(TFTeacher, AcceptingAsksForConfirmationAndCancellingSendsNothing) {
    Script(ApiService::GetTeacherApplyList,
           ordered_json::array({Ok(ordered_json::array(
               {{{"discipleId", "s1"}, {"discipleName", "学生"}, {"discipleEpoch", 1}}}))}));
    UIMgr::TryAsyncOpen<UI_TeacherApplyList>();
    UI_TeacherApplyList* list = WaitFor<UI_TeacherApplyList>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    ASSERT_EQ(list->teacherApplyCache.size(), 1u);
    TeacherApplyItem* row = list->teacherApplyCache[0].get();
    // The press only opens the confirmation; the request is sent by its confirm button.
    row->accept_btn->onClick().Invoke();
    UI_ConfirmAgain* confirm = WaitFor<UI_ConfirmAgain>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->tips_txt->text(), LocalizationHelper::GetWord("师徒关系一旦建立将无法取消"));
    Shot("UI_TeacherApplyList_confirm");
    confirm->cancle_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    // Checked after settling, so a request that went out late would be seen too.
    EXPECT_TRUE(SentBodies(ApiService::ConfirmTeacherApply).empty());
    EXPECT_TRUE(row->accept_btn->interactable());

    // Cancelling left the list as it was, so the same row can be pressed again.
    row->accept_btn->onClick().Invoke();
    confirm = WaitFor<UI_ConfirmAgain>();
    ASSERT_TRUE(confirm);
    Script(ApiService::ConfirmTeacherApply, ordered_json::array({Ok(nullptr)}));
    confirm->confirm_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(SentBodies(ApiService::ConfirmTeacherApply),
              std::vector<std::string>{R"({"discipleId":"s1"})"});
}

TEST_F(TFTeacher, TheAskScreenConfirmsThenSendsTheEpoch) {
    // Not the default epoch, so that curEpoch in the request shows the player's current value.
    root->PlayerData->epoch = 2;
    UIMgr::TryAsyncOpen<UI_AddTeacher>();
    UI_AddTeacher* add = WaitFor<UI_AddTeacher>();
    ASSERT_TRUE(add);
    Shot("UI_AddTeacher");
    add->confirm_btn->onClick().Invoke();
    // The toast is there right after the press, without waiting for an answer, since an empty id
    // is refused on the client.
    EXPECT_EQ(Toasts(), std::vector<std::string>{LocalizationHelper::GetWord("ID不能为空")});
    add->teacherId_if->text("T1");
    // Queued before the press, so the answer is ready whenever the request goes out.
    Script(ApiService::ApplyToAddTeacher, ordered_json::array({Ok(nullptr)}));
    add->confirm_btn->onClick().Invoke();
    UI_ConfirmAgain* confirm = WaitFor<UI_ConfirmAgain>();
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(SentBodies(ApiService::ApplyToAddTeacher).empty()) << "not before the confirmation";
    confirm->confirm_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    ASSERT_EQ(SentBodies(ApiService::ApplyToAddTeacher).size(), 1u);
    // Looks for single fields instead of comparing the whole body, so other fields in the request
    // don't matter here.
    EXPECT_NE(SentBodies(ApiService::ApplyToAddTeacher)[0].find(R"("teacherId":"T1")"), std::string::npos);
    EXPECT_NE(SentBodies(ApiService::ApplyToAddTeacher)[0].find(R"("curEpoch":2)"), std::string::npos);
    EXPECT_EQ(Open<UI_AddTeacher>(), nullptr);
}

// A host whose clipboard holds a given text, or nothing.
class TFClipboardHost : public Fennick::EditorManager {
public:
    // No value stands for an empty clipboard.
    std::optional<std::string> text;
    // Answers before it returns, with code 1 and the text, or with code 0 when there is none.
    void getClipboardData(Fennick::CodeTextCallback cb) override {
        if (cb) cb(text ? 1 : 0, text);
    }
};

TEST_F(TFScreens, ThePasteButtonsFillTheIdFromTheClipboard) {
    auto host = std::make_shared<TFClipboardHost>();
    Fennick::PlatformManager* platforms = Fennick::PlatformManager::Instance();
    // Keeps the real platform alive while the fake one takes its place, so that it can be put back
    // at the end.
    const std::shared_ptr<Fennick::BasePlatform> before = platforms->currentPlatform;
    platforms->currentPlatform = host;
    struct Case {
        const char* screen;
        std::optional<std::string> clipboard;
        // When the clipboard holds nothing, the text typed earlier has to stay in the field.
        std::string expected;
    } cases[] = {{"UI_AddFriend", "F123", "F123"},
                 {"UI_AddFriend", std::nullopt, "typed"},
                 {"UI_AddTeacher", "T456", "T456"},
                 {"UI_AddTeacher", std::nullopt, "typed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.clipboard.value_or("(empty)"));
        host->text = c.clipboard;
        engine::Button* paste = nullptr;
        engine::InputField* field = nullptr;
        UIBase* screen = nullptr;
        // The two screens have different types and names for their id fields. Each branch picks
        // out its paste button and field, and the steps after it are the same for both.
        if (std::string(c.screen) == "UI_AddFriend") {
            UIMgr::TryAsyncOpen<UI_AddFriend>();
            UI_AddFriend* add = WaitFor<UI_AddFriend>();
            ASSERT_TRUE(add);
            paste = add->paste_btn.get();
            field = add->friendId_if.get();
            screen = add;
        } else {
            UIMgr::TryAsyncOpen<UI_AddTeacher>();
            UI_AddTeacher* add = WaitFor<UI_AddTeacher>();
            ASSERT_TRUE(add);
            paste = add->paste_btn.get();
            field = add->teacherId_if.get();
            screen = add;
        }
        ASSERT_TRUE(paste && field);
        // Text is typed beforehand so that the test can tell replacing from appending: F123 must
        // come out as "F123", not "typedF123".
        field->text("typed");
        paste->onClick().Invoke();
        Frames(1);
        EXPECT_EQ(field->text(), c.expected);
        UIMgr::Instance()->DisposeUI(screen);
        Frames(2);
    }
    // The platform manager is shared, so the test's clipboard must not stay in place after it.
    platforms->currentPlatform = before;
}

TEST_F(TFScreens, TheFightButtonStartsTheFriendlyBattleOnlyWithAReadableArmy) {
    GroupSerializeData army;
    const std::string readable = army.ToJson();
    struct Case {
        // Two unreadable armies come first: plain rubbish, and valid JSON cut off before its last
        // character. The readable one is last because the loop ends once a battle has started.
        std::string campData;
        bool starts;
    } cases[] = {{"{broken", false}, {readable.substr(0, readable.size() - 1), false}, {readable, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campData);
        const ordered_json rows = Ok({{"friendList", {FriendRow("a", 0, 0, c.campData)}}});
        Script(ApiService::GetFriendList, ordered_json::array({rows, rows}));
        UI_Friend* tab = OpenFriendTab();
        ASSERT_TRUE(tab);
        ASSERT_EQ(tab->friendCache.size(), 1u);
        FriendItem* row = tab->friendCache[0].get();
        // Any campData that isn't empty shows the button. Whether the army can be read is decided
        // only at the press.
        ASSERT_TRUE(Shown(row->fight_btn.get()));
        engine::Debug::ClearCapture();
        row->fight_btn->onClick().Invoke();
        // Battle mode and log message must exclude each other: either the friendly battle starts
        // or the missing army is reported, never both.
        EXPECT_EQ(BattleManager::Instance()->CurBattleMode == BattleMode::FRIENDBATTLE, c.starts);
        EXPECT_EQ(TFScreensLog().find("a:好友a没有布阵数据") != std::string::npos, !c.starts);
        if (c.starts) break;  // the battle scene replaces the screens
        LeaveToWorld();
    }
}

TEST_F(TFTeacher, ALockedRewardsHintOpensTowardTheMiddleOfTheScreen) {
    // Created before the tab because the side on which the hint opens depends on where the button
    // lies in the camera's view.
    auto* camera = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    ScriptDisciples(ordered_json::array({Disciple("d1", 1)}));
    UI_Teacher* tab = OpenTeacherTab();
    ASSERT_TRUE(tab);
    ASSERT_EQ(tab->discipleCache.size(), 1u);
    // Index 3 is epoch 4, locked for a disciple at epoch 1, so a press opens the hint and claims
    // nothing.
    engine::Transform* button = tab->discipleCache[0]->teacherRewardCache[3]->claim_btn->transform();
    // In viewport coordinates 0.5 is the middle of the screen; this gives its x in world units,
    // the same units as the button's position.
    const float centre = camera->ViewportToWorldPoint({0.5f, 0.5f, 0}).x;
    struct Case {
        // A button 200 to the right gets its hint at x = -30, to the left and so toward the
        // middle; one 200 to the left gets x = 30. A button exactly in the middle is treated like
        // one on the right. The height is 30 in each case.
        float offset;
        engine::Vector2 expected;
    } cases[] = {{200.0f, {-30, 30}}, {0.0f, {-30, 30}}, {-200.0f, {30, 30}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        // Only x is changed, so the button keeps its height and depth.
        engine::Vector3 at = button->position();
        at.x = centre + c.offset;
        button->position(at);
        button->GetComponent<engine::Button>()->onClick().Invoke();
        UI_RewardTips2* tips = WaitFor<UI_RewardTips2>();
        ASSERT_TRUE(tips);
        auto* rect = dynamic_cast<engine::RectTransform*>(tips->transform());
        ASSERT_TRUE(rect);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, c.expected.x);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, c.expected.y);
        // Closed at once instead of waiting out its display time, so that the next round measures
        // a new hint.
        UIMgr::Instance()->DisposeUI(tips);
        Frames(2);
    }
}

TEST_F(TFTeacher, RefusingARequestSendsItAndAFailureLeavesTheRowUsable) {
    const ordered_json list =
        Ok(ordered_json::array({{{"discipleId", "s1"}, {"discipleName", "学生"}, {"discipleEpoch", 1}}}));
    // The list holds s1 in both answers, so a rebuild can't be seen from the number of rows; the
    // Ref to the old row shows it instead.
    Script(ApiService::GetTeacherApplyList, ordered_json::array({list, list}));
    UIMgr::TryAsyncOpen<UI_TeacherApplyList>();
    UI_TeacherApplyList* screen = WaitFor<UI_TeacherApplyList>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    ASSERT_EQ(screen->teacherApplyCache.size(), 1u);
    engine::Ref<TeacherApplyItem> row = screen->teacherApplyCache[0];
    // The answers are used in order: the first refusal fails, the second succeeds.
    Script(ApiService::RefuseTeacherApply,
           ordered_json::array({{{"code", 400}, {"message", "失败"}}, Ok(nullptr)}));
    row->refuse_btn->onClick().Invoke();
    EXPECT_FALSE(row->accept_btn->interactable());
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_TRUE(row->accept_btn->interactable()) << "usable again after a failure";
    EXPECT_TRUE(row->refuse_btn->interactable());
    EXPECT_EQ(Open<UI_ConfirmAgain>(), nullptr) << "a refusal asks nothing";

    row->refuse_btn->onClick().Invoke();
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    // The failed attempt is counted as sent too, hence two equal bodies.
    EXPECT_EQ(SentBodies(ApiService::RefuseTeacherApply),
              (std::vector<std::string>{R"({"discipleId":"s1"})", R"({"discipleId":"s1"})"}));
    EXPECT_FALSE(row) << "the list rebuilt its rows after the refusal";
}

TEST_F(TFTeacher, TheTeacherClaimScreenPreviewsThenGrantsOnce) {
    auto config = std::make_shared<TFConfig>(*ConfigManager::Instance()->tfConfig);
    ASSERT_FALSE(config->teacherTaskList.empty());
    // Refers into the copied config, which stays alive through the shared pointer in this scope,
    // so it remains valid after the config is put in place.
    TeacherTaskData& task = config->teacherTaskList[0];
    // One disciple at epoch 2 or later completes the mission, so a disciple at epoch 1 gives the
    // preview and one at epoch 2 the claim.
    task.coe = {"1", "2"};
    config->Init();
    ConfigManager::Instance()->tfConfig = config;
    const std::string id = task.id;
    struct Case {
        int epoch;
        bool claimable;
    } cases[] = {{1, false}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.epoch);
        // The cached list is set directly, so the claim screen can be tested without opening the
        // teacher tab.
        DiscipleListBody body;
        body.discipleList.push_back(DiscipleItemData{"d", "", "", "", c.epoch, {}});
        ::TFMgr::Instance()->teacherData = body;
        UIMgr::TryAsyncOpen<UI_ClaimReward_TeacherMission>(
            "", [id](UI_ClaimReward_TeacherMission* s) { s->Set(id); });
        UI_ClaimReward_TeacherMission* claim = WaitFor<UI_ClaimReward_TeacherMission>();
        ASSERT_TRUE(claim);
        EXPECT_EQ(claim->itemCache.size(), task.rewardList.size());
        EXPECT_EQ(claim->claim_btn->interactable(), c.claimable);
        EXPECT_EQ(claim->claim_btnTex->text(),
                  LocalizationHelper::GetWord(c.claimable ? "收下" : "良师益友界面奖励不能领取时"));
        // The preview is closed so that the next case opens its own screen with the new disciple
        // data.
        if (!c.claimable) {
            claim->close_btn->onClick().Invoke();
            Frames(2);
            continue;
        }
        Shot("UI_ClaimReward_TeacherMission");
        claim->claim_btn->onClick().Invoke();
        ASSERT_TRUE(testsupport::Settle());
        Frames(3);
        EXPECT_TRUE(::TFMgr::Instance()->GetTFData().IsClaimedTask_Teacher(id));
        // Claims of friend and teacher missions are kept apart, so marking one must not mark the
        // same id in the other.
        EXPECT_FALSE(::TFMgr::Instance()->GetTFData().IsClaimedTask_Friend(id));
        EXPECT_EQ(Open<UI_ClaimReward_TeacherMission>(), nullptr);
    }
}

}  // namespace tf_screens_test
