/*
 * Takes the boss screen from its opening requests to the collection of rewards. Open logs the
 * player in, fetches the ticket record and passes it to Show, which stores the state before
 * anything is drawn from it. From then on Update drives RefreshOnce, where the activity's
 * remaining times decide the phase and which buttons can act. Collect submits a share through the
 * change journal: the action registered at start-up does the reporting, while the screen's own
 * callback handles the visuals and the touch block. Callbacks hold a Ref to the screen and test
 * it, since an answer can arrive after the screen has gone.
 */
#include "events/passes/UI_Boss.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "battle/BattleManager.h"
#include "core/BigNumber.h"
#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "core/TimerManager.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "data/WorldBossConfig.h"
#include "economy/GameManager.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/ActivityUserData.h"
#include "events/passes/ItemActivity_Boss.h"
#include "events/passes/Item_BossSkill.h"
#include "events/passes/UI_ActivityRank.h"
#include "events/passes/UI_ActivityTips.h"
#include "hub/UI_Main.h"
#include "hub/UI_Name.h"
#include "net/AccountManager.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "net/HttpUtils.h"
#include "net/MonoExtension.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "shop/Purchaser.h"
#include "social/UI_ArenaTicket.h"
#include "ui/UIMgr.h"
#include "ui/UI_GlobalMask.h"
#include "warmap/UI_World.h"

namespace {

void BossSetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void BossSetInteractable(engine::Button* button, bool interactable) {
    if (button) button->interactable(interactable);
}

// Old listeners are dropped first because BuildView and RefreshRewards wire the same buttons again
// on each Show; otherwise one press would run the action several times.
void BossOnClick(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

// Gives null for a missing parent as well as for a missing child, so callers can chain lookups
// without checks of their own.
engine::GameObject* BossChild(engine::Component* parent, const char* path) {
    if (!parent) return nullptr;
    engine::Transform* child = parent->transform()->Find(path);
    return child ? child->gameObject() : nullptr;
}

engine::GameObject* BossChild(engine::GameObject* parent, const char* path) {
    return parent ? BossChild(parent->transform(), path) : nullptr;
}

// A template so that a button and a plain GameObject both work: the type of the parent picks the
// matching BossChild overload. A missing child or label is passed over silently.
template <class Parent>
void BossChildText(Parent* parent, const char* path, const std::string& text) {
    if (engine::GameObject* go = BossChild(parent, path))
        if (auto* label = go->GetComponent<engine::Text>()) label->text(text);
}

// One collect button by its share's state: 2 collected, 1 collectable when there is something
// to collect, 0 not collectable.
void BossCollectState(engine::Button* button, int gain, int amount) {
    if (!button) return;
    // Collected is final, so this state returns before the label is rewritten: "Reward" is hidden
    // and the "HasCollect" mark takes its place.
    if (gain == 2) {
        BossSetActive(BossChild(button, "HasCollect"), true);
        BossSetActive(BossChild(button, "Reward"), false);
        button->interactable(false);
        return;
    }
    BossChildText(button, "Reward", LocalizationHelper::GetWord("Xx领取", amount));
    // Both conditions are needed. With gain 1 and an amount of 0, as when no layer yields a share,
    // the button stays off; with gain 1 and 50 it can be pressed.
    button->interactable(gain == 1 && amount > 0);
}

constexpr const char* kCollectAction = "bossCollect";

// A share the server credited (its diamonds are the server's): the reports and the cloud save,
// whether or not the screen still exists.
[[maybe_unused]] const bool kCollectRegistered = ChangeJournal::RegisterAction(
    kCollectAction, [](const PendingChange& change, const HttpEnvelope&, bool credited) {
        // A change that brought no credit has nothing to report, so it counts as handled without a
        // save or any statistics.
        if (!credited) return true;
        const int amount = change.part.value("amount", 0);
        const int gainType = change.part.value("gainType", 0);
        if (AccountManager* account = AccountManager::Instance())
            account->PushSaveData(true, nullptr, "Boss活动");
        Counter::OnDiamondChange(amount, true, gainType == 0 ? "Boss活动_普通领取" : "Boss活动_权益卡领取");
        // The activity event is sent for the normal share only; the diamond change above is
        // counted for both shares, each under its own reason.
        if (gainType == 0) {
            GameManager* root = GameManager::Instance();
            const std::string playerId =
                root && root->PlayerData ? root->PlayerData->playerId : std::string();
            Counter::onEventV3("quillo_game_activity", Counter::Properties{{"activitytype", "Boss战"},
                                                                           {"actid", playerId},
                                                                           {"actname", "Boss战"},
                                                                           {"actresult", 1},
                                                                           {"actreward", amount},
                                                                           {"actStage", "结算"}});
        }
        return true;
    });

}  // namespace

void UI_Boss::Open(const std::string& activityId, bool fromBattle) {
    if (fromBattle) UIMgr::TryAsyncOpen<UI_Boss>();
    // The mask stays up across both requests. Each way out of the two callbacks has to close it,
    // or the player would be left behind it: a failed login does so at once, otherwise the second
    // reply does.
    UI_GlobalMask::ShowMask();
    GameManager* root = GameManager::Instance();
    std::shared_ptr<PlayerData> player = root ? root->PlayerData : nullptr;
    const std::string name = Utils::GetUserName();
    nlohmann::ordered_json login =
        player ? player->GetUserInfo() : nlohmann::ordered_json{{"avatar", ""}, {"avatarFrame", ""}};
    // Set after the user info is taken, so this name wins over one that the info may already
    // contain.
    login["name"] = name;
    MonoExtension::Post<ActivityUserData>(
        HttpUtils::Instance(), ApiService::ActivityUserLogin, std::move(login),
        [activityId, name](const ResponseBody<ActivityUserData>& reply) {
            if (!reply.IsSuccess()) return UI_GlobalMask::CloseMask();
            GameManager* root = GameManager::Instance();
            // The name is stored only after the server accepted the login, and only where the
            // player has none yet, so an existing name is never overwritten.
            if (root && root->PlayerData && root->PlayerData->userName.empty()) {
                root->PlayerData->userName = name;
                CounterHelper::UserSet(CounterHelper::Properties{{"nickName", name}});
                root->PlayerData->SetDirty();
            }
            if (UI_Name* dialog = UIMgr::Instance()->FindUI<UI_Name>();
                dialog && dialog->gameObject()->activeSelf())
                dialog->CloseSelf();
            const std::string playerId =
                root && root->PlayerData ? root->PlayerData->playerId : std::string();
            // Nested in the login's callback because the order matters: the info request goes out
            // only after a successful login.
            MonoExtension::Post<AcTicketInfo>(
                HttpUtils::Instance(), ApiService::getActivityInfo,
                {{"activityId", activityId}, {"userId", playerId}},
                [activityId](const ResponseBody<AcTicketInfo>& info) {
                    UI_GlobalMask::CloseMask();
                    std::shared_ptr<Config> config = ConfigManager::GetConfig();
                    // A failed info request ends the opening, except with unlockAll set: then the
                    // screen opens on a default ticket record.
                    if (!info.IsSuccess() && !(config && config->unlockAll)) return;
                    AcTicketInfo ticket = info.IsSuccess() ? info.data : AcTicketInfo();
                    UIMgr::TryAsyncOpen<UI_Boss>("", [activityId, ticket](UI_Boss* screen) {
                        if (screen) screen->Show(activityId, ticket);
                    });
                },
                true, true, false);
        },
        true, true, false);
}

void UI_Boss::Show(const std::string& activityId, const AcTicketInfo& info) {
    activityId_ = activityId;
    gameActivityEntity = ActivityManager::Instance()->GetActivityByID(activityId);
    // The id, the entity and the ticket are all stored before the calls below, since BuildView
    // reads the first two and the reward and ticket redraws read the third.
    Ticket = info;
    fromBattle = false;
    collecting = false;
    // The first refresh comes with the next frame.
    lastRefreshTime = engine::Time::realtimeSinceStartup() - kRefreshSeconds;
    BuildView();
    RefreshRewards();
    RefreshTicket();
}

void UI_Boss::Awake() {
    // Only the buttons that need no activity data are wired here, so ranking and closing work even
    // before Show has run. The others wait for BuildView and RefreshRewards.
    engine::Ref<UI_Boss> self(this);
    BossOnClick(btnRank.get(), [] { UIMgr::TryAsyncOpen<UI_ActivityRank>(); });
    BossOnClick(closeBtn.get(), [self] {
        if (self) self->CloseScreen();
    });
}

void UI_Boss::BuildView() {
    std::shared_ptr<WorldBossConfig> config = engine::Resources::Load<WorldBossConfig>(
        std::string(WorldBossConfig::Folder) + "WorldBoss" + activityId_);
    // Logged but not fatal: the rest of the screen is still built, and with no config every skill
    // icon below ends up hidden.
    if (!config) Fennick::LogMgr::LogError("UI_Boss: no boss for activity " + activityId_);

    if (tvBossName && gameActivityEntity) {
        std::string name = gameActivityEntity->activityName;
        const std::string challenge = "挑战";
        // Each pass searches from the start again until the word is gone, so a name such as
        // \"神兽挑战\" becomes \"神兽\". The shortened name is what gets looked up, so the localization
        // table needs an entry for that form.
        for (size_t at = name.find(challenge); at != std::string::npos; at = name.find(challenge))
            name.erase(at, challenge.size());
        tvBossName->text(Utils::ConvertVerticalText(LocalizationHelper::GetWord(name)));
    }
    BossSetActive(boss_1.get(), activityId_ == "1");
    BossSetActive(boss_2.get(), activityId_ == "2");

    engine::Ref<UI_Boss> self(this);
    BossOnClick(btnChallenge.get(), [self] {
        if (self) self->OnChallenge();
    });
    BossOnClick(btnTicketAdd.get(), [self] {
        if (self) self->OnTicketAdd();
    });
    BossOnClick(tips_btn.get(),
                [] { UI_ActivityTips::Show(LocalizationHelper::GetWord("神兽挑战玩法介绍")); });

    BossSetActive(skillDetailPop.get(), false);
    curSkillName.clear();
    if (!SkillGroup) return;
    // Counts skills handed out, not children visited. A child without Item_BossSkill is skipped
    // and uses up no skill: with children plain, icon, icon and one skill, the first icon gets it
    // and the second is hidden.
    size_t next = 0;
    for (int i = 0; i < SkillGroup->childCount(); ++i) {
        engine::GameObject* go = SkillGroup->GetChild(i)->gameObject();
        auto* item = go->GetComponent<Item_BossSkill>();
        if (!item) continue;
        const bool used = config && next < config->skills.size();
        go->SetActive(used);
        if (!used) continue;
        item->SetUp(config->skills[next++]);
        engine::Ref<Item_BossSkill> icon(item);
        BossOnClick(go->GetComponent<engine::Button>(), [self, icon] {
            if (self && icon) self->ShowSkillDetail(icon.get());
        });
    }
}

// The fields hold time remaining, so a positive openExpireTime means the opening is still ahead,
// and an expireTime of 0 or less means the end has passed. The opening is tested first, because an
// activity that hasn't started has to get the first toast whatever its end says. Without an entity
// the answer is no, with no toast.
bool UI_Boss::CheckBtnState() const {
    if (!gameActivityEntity) return false;
    if (gameActivityEntity->openExpireTime > 0) {
        Utils::ShowPopups(LocalizationHelper::GetWord("活动未开放"), kToastSeconds, false);
        return false;
    }
    // Open means before its end: an ended activity is refused also once its reward period is over.
    if (gameActivityEntity->expireTime <= 0) {
        Utils::ShowPopups(LocalizationHelper::GetWord("本次活动已结束"), kToastSeconds, false);
        return false;
    }
    return true;
}

void UI_Boss::OnChallenge() {
    // CheckBtnState comes first so that a press outside the open phase gets its toast even when no
    // ticket is left. The count is tested here as well, because RefreshOnce switches the button on
    // whatever the count is.
    if (!CheckBtnState() || !Ticket || Ticket->avliableCount <= 0) return;
    auto config = engine::Resources::Load<WorldBossConfig>(std::string(WorldBossConfig::Folder) +
                                                           "WorldBoss" + activityId_);
    if (!config) {
        Fennick::LogMgr::LogError("UI_Boss: no boss for activity " + activityId_);
        return;
    }
    BattleManager::Instance()->EnterWorldBoss(*config, activityId_);
}

void UI_Boss::OnTicketAdd() {
    // The ticket pop-up finds this screen for the activity and the ticket record.
    if (CheckBtnState())
        UIMgr::TryAsyncOpen<UI_ArenaTicket>("", [](UI_ArenaTicket* popup) {
            if (popup) popup->Show(BattleMode::WORLDBOSS);
        });
}

// A missing ticket record counts as 0 tickets, which disables the challenge and changes its label;
// a single ticket is enough to bring both back.
void UI_Boss::RefreshTicket() {
    const int count = Ticket ? Ticket->avliableCount : 0;
    if (tvTicket) tvTicket->text(std::to_string(count));
    BossSetInteractable(btnChallenge.get(), count > 0);
    if (btnChallenge)
        BossChildText(btnChallenge.get(), "Label",
                      LocalizationHelper::GetWord(count < 1 ? "门票不足" : "挑战"));
}

void UI_Boss::RefreshRewards() {
    const AcTicketInfo info = Ticket.value_or(AcTicketInfo());
    if (tvScore) tvScore->text(Utils::GetNumberString(BigNumber(info.score), 2));
    if (tvTotalStep) tvTotalStep->text(LocalizationHelper::GetWord("击破神兽防护x层", info.totalStep));
    // These amounts are drawn at once from the local layer count. Whether a share can still be
    // collected is known only to the server, so RefreshCollectBtn settles the buttons afterwards.
    BossChildText(btnCollect.get(), "Reward",
                  LocalizationHelper::GetWord("Xx领取", AcTicketInfo::NormalShare(info.totalStep)));
    BossChildText(btnCollectAll.get(), "Reward",
                  LocalizationHelper::GetWord("Xx领取", AcTicketInfo::PrivilegeShare(info.totalStep)));
    engine::Ref<UI_Boss> self(this);
    BossOnClick(btnCollect.get(), [self] {
        if (self) self->Collect(0);
    });
    BossOnClick(btnCollectAll.get(), [self] {
        if (self) self->Collect(1);
    });
    RefreshCollectBtn();
}

void UI_Boss::RefreshCollectBtn() {
    engine::Ref<UI_Boss> self(this);
    ActivityManager::Instance()->GetBossRewardState(activityId_, [self](std::optional<CollectBtnInfo> state) {
        if (!self || !state) return;
        // Read when the answer arrives, not when the request is sent, so the amounts follow the
        // ticket record the screen holds by then.
        const int totalStep = self->Ticket ? self->Ticket->totalStep : 0;
        BossCollectState(self->btnCollect.get(), state->normalGain, AcTicketInfo::NormalShare(totalStep));
        const int vipGain = state->vipGain;
        Purchaser::QueryCardState(ShopCard::权益卡, [self, vipGain, totalStep](bool held) {
            if (!self) return;
            // Without the card the server's vipGain doesn't matter and the button is simply turned
            // off. The normal share is already settled by this point and doesn't wait for the card
            // query.
            if (!held) return BossSetInteractable(self->btnCollectAll.get(), false);
            BossCollectState(self->btnCollectAll.get(), vipGain, AcTicketInfo::PrivilegeShare(totalStep));
        });
    });
}

void UI_Boss::Collect(int gainType) {
    // Both states are noted before the pressed button is switched off. Read any later, a failed
    // request would restore that button as disabled and the player couldn't try again.
    const bool normalWasOn = btnCollect && btnCollect->interactable();
    const bool vipWasOn = btnCollectAll && btnCollectAll->interactable();
    // The touch block belongs to UIMgr, not to this screen, so it outlives the screen. Each path
    // through the callback below has to lift it: the failure, the vanished screen and the landing.
    UIMgr::Instance()->SetBlockTouch(true);
    // Keeps RefreshOnce out of its reward-phase branch, which could otherwise dispose of the
    // screen in the middle of the collection.
    collecting = true;
    engine::Button* pressed = gainType == 0 ? btnCollect.get() : btnCollectAll.get();
    BossSetInteractable(pressed, false);
    const int totalStep = Ticket ? Ticket->totalStep : 0;
    const int amount =
        gainType == 0 ? AcTicketInfo::NormalShare(totalStep) : AcTicketInfo::PrivilegeShare(totalStep);
    engine::Ref<UI_Boss> self(this);
    engine::Ref<engine::Button> from(pressed);
    // The first pair of fields is what the server receives; the second is kept with the change for
    // the registered action. The server is told the kind of share but not the amount, which serves
    // the reports alone.
    ChangeJournal::Instance()->Submit(
        ApiService::getReward_v2, {{"activityId", activityId_}, {"gainType", gainType}}, kCollectAction,
        {{"amount", amount}, {"gainType", gainType}},
        [self, from, normalWasOn, vipWasOn](bool made, const HttpEnvelope&) {
            UI_Boss* screen = self.get();
            if (!made) {
                if (screen) {
                    BossSetInteractable(screen->btnCollect.get(), normalWasOn);
                    BossSetInteractable(screen->btnCollectAll.get(), vipWasOn);
                    screen->collecting = false;
                }
                UIMgr::Instance()->SetBlockTouch(false);
                return;
            }
            // The server credited the diamonds: the journal's read-back brings them.
            if (!screen) return UIMgr::Instance()->SetBlockTouch(false);
            BossSetActive(screen->diamondObject.get(), true);
            // Touch comes back as soon as the diamonds land, but the counter stays for one more
            // second so the player can read it. Only then is `collecting` cleared and the
            // reward-phase refresh allowed again.
            auto landed = [self] {
                UIMgr::Instance()->SetBlockTouch(false);
                TimerManager::Instance()->ApplyTimer(
                    1.f,
                    [self] {
                        if (!self) return;
                        BossSetActive(self->diamondObject.get(), false);
                        self->collecting = false;
                    },
                    true);
            };
            GameManager* root = GameManager::Instance();
            engine::Transform* target = screen->diamondObject ? screen->diamondObject->transform() : nullptr;
            // The counter's text is the preferred end point of the flight, with the counter itself
            // as the fallback.
            if (engine::GameObject* text = BossChild(screen->diamondObject.get(), "Text"))
                target = text->transform();
            if (root && from && target)
                root->ShowAwardEffect(from->transform()->position(), target->position(), screen->transform(),
                                      "Prefabs/UI/UI_Diamond", -1, kFlyingDiamonds, landed, 1.0f, true,
                                      false);
            else
                landed();
            screen->RefreshCollectBtn();
        });
}

void UI_Boss::ShowSkillDetail(Item_BossSkill* item) {
    if (!item || !skillDetailPop) return;
    // A second press on the same skill closes the pop-up, while a press on another moves and
    // refills it: A opens, A again closes, A then B goes straight to B. The pop-up must also be
    // active, so a leftover name alone never counts as open.
    if (skillDetailPop->activeSelf() && curSkillName == item->skillInfo.skillName) {
        skillDetailPop->SetActive(false);
        curSkillName.clear();
        return;
    }
    curSkillName = item->skillInfo.skillName;
    if (item->detailPos) skillDetailPop->transform()->position(item->detailPos->position());
    BossChildText(skillDetailPop.get(), "SkillName", LocalizationHelper::GetWord(item->skillInfo.skillName));
    BossChildText(skillDetailPop.get(), "SkillDetail", LocalizationHelper::GetWord(item->skillInfo.skillDes));
    skillDetailPop->SetActive(true);
}

void UI_Boss::Update() {
    const double now = engine::Time::realtimeSinceStartup();
    // Measured in real time, so the pace doesn't depend on the frame rate: at 60 frames a second,
    // about one call in sixty gets through.
    if (now - lastRefreshTime < kRefreshSeconds) return;
    lastRefreshTime = now;
    RefreshOnce();
}

void UI_Boss::RefreshOnce() {
    // Until Show has supplied an entity, a screen that is already open does nothing here.
    if (!gameActivityEntity) return;
    GameManager* root = GameManager::Instance();
    const int diamonds = root && root->PlayerData ? root->PlayerData->diamond : 0;
    const std::string diamondText = std::to_string(diamonds);
    // The cached text spares the child lookup and the label update in the seconds when the balance
    // hasn't moved.
    if (diamondText != tvDiamondCache) {
        tvDiamondCache = diamondText;
        BossChildText(diamondObject.get(), "Text", diamondText);
    }
    UIBase* top = UIMgr::Instance()->TopUI.get();
    // The effect is on only while this screen is the top one and its help panel is closed, so it
    // is switched off as soon as a refresh finds something over it.
    BossSetActive(bossEffect.get(),
                  top && top->Identity == "UI_Boss" && !(HelpPanel && HelpPanel->activeSelf()));
    if (!Ticket) return;

    const GameActivityEntity& a = *gameActivityEntity;
    // Covers the time before the opening and the open phase. With openExpireTime 600 the countdown
    // runs to the opening and activityCanGo is false; with openExpireTime 0 and expireTime 3600 it
    // runs to the settlement and activityCanGo is true.
    if (a.openExpireTime > 0 || a.expireTime > 0) {
        activityCanGo = a.openExpireTime <= 0;
        if (tvCountDownDesc)
            tvCountDownDesc->text(
                LocalizationHelper::GetWord(activityCanGo ? "距离奖励结算还有" : "距离活动开启还有"));
        if (tvCountDown)
            tvCountDown->text(TimeUtils::GetTimeStr(activityCanGo ? a.expireTime : a.openExpireTime));
        // Left on even before the opening, so that a press reaches CheckBtnState and the player is
        // told why nothing starts.
        BossSetInteractable(btnChallenge.get(), true);
        BossSetInteractable(btnTicketAdd.get(), true);
        // Repeated each second, which also undoes an answer from RefreshCollectBtn that enabled a
        // share before the reward phase.
        BossSetInteractable(btnCollect.get(), false);
        BossSetInteractable(btnCollectAll.get(), false);
        BossSetActive(tvTips.get(), false);
        return;
    }
    if (a.rewardExpireTime > 0 && !collecting) {
        // activityCanGo still holds the value from the open phase on the first pass through here,
        // so the server is asked once at the change of phase and not every second. A screen opened
        // during the reward phase has had its request from Show.
        if (activityCanGo) RefreshCollectBtn();
        activityCanGo = false;
        if (tvCountDownDesc) tvCountDownDesc->text("");
        if (tvCountDown) tvCountDown->text("");
        BossSetActive(tvTips.get(), true);
        if (a.rewardExpireTime < 1) {
            UIMgr::Instance()->CloseUI<UI_ActivityRank>("", true);
            Dispose();
        }
    }
}

void UI_Boss::CloseScreen() {
    UIMgr::TryAsyncOpen<UI_Main>();
    UIMgr::TryAsyncOpen<UI_World>();
    CloseSelf(true);
}

void UI_Boss::OnDisView() {
    UIBase::OnDisView();
    // The world page may not be open, and it can hold tiles of several activities, so only the
    // tile with this screen's id is asked to redraw its ticket state.
    if (UI_World* world = UIMgr::Instance()->FindUI<UI_World>())
        for (ItemActivity_Boss* tile : world->gameObject()->GetComponentsInChildren<ItemActivity_Boss>(true))
            if (tile->id == activityId_) tile->RefreshBossTicketState();
    CounterHelper::PlayerDet("返回", "世界", "神兽挑战", "", "", "");
}
