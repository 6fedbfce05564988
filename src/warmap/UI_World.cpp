#include "warmap/UI_World.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/GroupSerializeData.h"
#include "battle/LastFormationSave.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/AlogyMissionManager.h"
#include "economy/GameManager.h"
#include "economy/UI_Miracle.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/LinkageManager.h"
#include "events/passes/UI_ActivityTips.h"
#include "military/CrusadeManager.h"
#include "military/ExpeditionHelper.h"
#include "military/UI_Expedition.h"
#include "net/NetTime.h"
#include "platform/CounterHelper.h"
#include "social/ArenaData.h"
#include "social/ArenaService.h"
#include "social/TFMgr.h"
#include "tutorial/GuideData.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace {

constexpr const char* kWorldPage = "世界";
constexpr int kGuidesDoneIndex = 10;  ///< guideIndex above it: the forced guides are over

void UIWorldOnClick(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

void UIWorldFunnel(const std::string& what) {
    CounterHelper::PlayerDet(what, kWorldPage, "", "", "", "");
}

void UIWorldShowChild(engine::Component* owner, const char* child, bool show) {
    if (!owner) return;
    if (engine::Transform* t = owner->transform()->Find(child)) t->gameObject()->SetActive(show);
}

void UIWorldShow(engine::Component* entrance, bool show) {
    if (entrance) entrance->gameObject()->SetActive(show);
}

void UIWorldToTop(engine::Component* entrance) {
    if (entrance) entrance->transform()->SetAsFirstSibling();
}

int UIWorldWarLevel() {
    GameManager* root = GameManager::Instance();
    return root && root->WarData ? root->WarData->curWarLevel : 0;
}

int UIWorldGuideIndex() {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<GuideData> guide = root ? root->GetGuideData() : nullptr;
    return guide ? guide->guideIndex : 0;
}

std::shared_ptr<ArenaData> UIWorldArena() {
    GameManager* root = GameManager::Instance();
    return root ? root->GetArenaData() : nullptr;
}

std::string UIWorldUnlockText(int level) {
    return LocalizationHelper::GetWord(UI_World::kUnlockAfterLevel, level - 1);
}

void UIWorldLockedToast() {
    Utils::ShowPopups(LocalizationHelper::GetWord(UI_World::kLockedToast), 2, false);
}

bool UIWorldExpeditionUnlocked(const Config& config) {
    return config.unlockAll || UIWorldWarLevel() >= config.unlockExpeditionCondition;
}

const GameActivityEntity* UIWorldFind(const std::vector<std::shared_ptr<GameActivityEntity>>& list,
                                      const std::string& id) {
    for (const std::shared_ptr<GameActivityEntity>& entity : list)
        if (entity && entity->id == id) return entity.get();
    return nullptr;
}

}  // namespace

void UI_World::Awake() {
    engine::Ref<UI_World> self(this);
    UIWorldOnClick(btnMiracle.get(), [] {
        UIMgr::TryAsyncOpen<UI_Miracle>();
        UIWorldFunnel("奇迹");
    });
    UIWorldOnClick(btnArenaTips.get(),
                   [] { UI_ActivityTips::Show(LocalizationHelper::GetWord("竞技场玩法介绍")); });
    UIWorldOnClick(expedition_btn.get(), [self] {
        if (self) self->OnExpeditionButtonDown();
    });
    UIWorldOnClick(expeditionTips_btn.get(),
                   [] { UI_ActivityTips::Show(LocalizationHelper::GetWord("远征玩法介绍")); });
    UIWorldOnClick(teachFriend_btn.get(), [self] {
        if (self) self->OnTeachFriendButtonDown();
    });
    UIWorldOnClick(btnMiracleTips.get(),
                   [] { UI_ActivityTips::Show(LocalizationHelper::GetWord("奇迹考古说明")); });
    UIWorldOnClick(btnBack.get(), [self] {
        if (self) self->CloseSelf();
    });
    if (arenaExpireTimeText && arenaExpireTimeText->transform()->parent())
        arenaExpireTimeText->transform()->parent()->gameObject()->SetActive(false);
    CounterHelper::DNTrack("ViewActivityContent", "");
}

void UI_World::OnView() {
    UIBase::OnView();
    RefreshArenaLock();
    LoadActivity();
    RefreshExpeditionLock();
    GameManager* root = GameManager::Instance();
    if (root && root->PlayerData && !root->PlayerData->userName.empty()) CheckMentorsRedPoint();
    RefreshLinkageActivity();
    if (UIWorldGuideIndex() > kGuidesDoneIndex) {
        UIWorldToTop(IMEntrance.get());
        UIWorldToTop(GoblinsEntrance.get());
        UIWorldToTop(halloweenEntrance.get());
    }
    std::shared_ptr<ArenaData> arena = UIWorldArena();
    if (arenaExpireTime < 0 && arena && !arena->arenaId.empty())
        RegisterArenaSilently();
    else
        RefreshArenaCountdown();
}

void UI_World::Update() {
    const double delta = engine::Time::deltaTime();
    cacheTime += delta;
    if (cacheTime < 1) return;
    cacheTime = delta;
    RefreshPerSecond();
}

void UI_World::RefreshArenaLock() {
    if (!btnArena) return;
    btnArena->onClick().RemoveAllListeners();
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    std::shared_ptr<ArenaData> arena = UIWorldArena();
    const bool locked = config && !config->unlockAll && UIWorldWarLevel() < config->unlockArenaCondition &&
                        (!arena || arena->arenaUserId.empty());
    UIWorldShowChild(btnArena.get(), "Mask", locked);
    UIWorldShowChild(btnArena.get(), "Bottom", locked);
    if (locked) {
        btnArena->onClick().AddListener(UIWorldLockedToast);
        if (arenaBottom) arenaBottom->text(UIWorldUnlockText(config->unlockArenaCondition));
        return;
    }
    engine::Ref<UI_World> self(this);
    btnArena->onClick().AddListener([self] {
        if (self) self->OnArenaButtonDown();
    });
}

void UI_World::RefreshExpeditionLock() {
    if (!expedition_btn) return;
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    const bool locked = config && UIWorldWarLevel() < config->unlockExpeditionCondition;
    UIWorldShowChild(expedition_btn.get(), "Mask", locked);
    UIWorldShowChild(expedition_btn.get(), "Bottom", locked);
    if (locked) {
        if (expeditionBottom) expeditionBottom->text(UIWorldUnlockText(config->unlockExpeditionCondition));
        return;
    }
    UIWorldToTop(expedition_btn.get());
}

void UI_World::SyncArenaExpireTime(float remainSeconds) {
    arenaExpireTime = remainSeconds;
    syncExpireTime = NetTime::intervalSeconds();
}

void UI_World::LoadActivity() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    const bool open = config && config->openActivity;
    if (Item_Arena) Item_Arena->SetActive(open);
    if (Item_Boss) Item_Boss->SetActive(open);
    if (!open) return;
    engine::Ref<UI_World> self(this);
    // A failed fetch answers with the last list received, so the layout is redone from it.
    ActivityManager::Instance()->LoadAllActivity([self](const ActivityManager::ActivityList& list) {
        if (self) self->LayoutActivities(list);
    });
}

void UI_World::LayoutActivities(const std::vector<std::shared_ptr<GameActivityEntity>>& list) {
    if (list.empty()) {
        if (Item_Boss) Item_Boss->SetActive(false);
        RefreshArenaActivity();
        return;
    }
    auto bossRuns = [&list](const char* id) {
        const GameActivityEntity* e = UIWorldFind(list, id);
        return e && (e->opening || e->openExpireTime > 0);
    };
    const char* bossId = bossRuns(kBossActivityId)
                             ? kBossActivityId
                             : (bossRuns(kBossNextActivityId) ? kBossNextActivityId : nullptr);
    if (Item_Boss) Item_Boss->SetActive(bossId != nullptr);
    if (bossId && item_Boss) {
        item_Boss->id = bossId;
        item_Boss->SetUp();
    }

    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    const bool eventsUnlocked = config && UIWorldWarLevel() >= config->unlockIMActivityCondition;
    const bool guidesDone = UIWorldGuideIndex() > kGuidesDoneIndex;

    // Between the IM and the Goblins event, the one that ends later stands first.
    float imExpire = 0;
    const GameActivityEntity* im = UIWorldFind(list, ItemActivity_IM::kActivityId);
    UIWorldShow(IMEntrance.get(), im != nullptr);
    if (im && IMEntrance) {
        IMEntrance->SetUp();
        if (eventsUnlocked && im->expireTime > 0 && guidesDone) {
            UIWorldToTop(IMEntrance.get());
            imExpire = im->expireTime;
        }
    }
    const GameActivityEntity* goblins = UIWorldFind(list, ItemActivity_Goblins::kActivityId);
    UIWorldShow(GoblinsEntrance.get(), goblins != nullptr);
    if (goblins && GoblinsEntrance) {
        GoblinsEntrance->SetUp();
        if (eventsUnlocked && goblins->expireTime > imExpire && guidesDone)
            UIWorldToTop(GoblinsEntrance.get());
    }

    const GameActivityEntity* halloween = UIWorldFind(list, ItemActivity_Halloween::kActivityId);
    UIWorldShow(halloweenEntrance.get(), halloween != nullptr);
    if (halloween && halloweenEntrance) {
        halloweenEntrance->SetUp();
        if (halloween->expireTime > 0 && guidesDone) UIWorldToTop(halloweenEntrance.get());
    }
    const GameActivityEntity* newYear = UIWorldFind(list, ItemActivity_Festival::kActivityId);
    UIWorldShow(newYearEntrance.get(), newYear != nullptr);
    if (newYear && newYearEntrance) {
        newYearEntrance->SetUp();
        if (newYear->expireTime > 0 && guidesDone) UIWorldToTop(newYearEntrance.get());
    }

    RefreshArenaActivity();
}

void UI_World::RefreshArenaActivity() {
    engine::Ref<UI_World> self(this);
    ActivityManager::Instance()->CheckArenaReward([self](std::shared_ptr<RewardData> reward) {
        if (!self) return;
        std::shared_ptr<ArenaData> arena = UIWorldArena();
        const bool waiting = reward && reward->arenaReward && arena && !arena->rewardClaimed;
        UIWorldShowChild(self->btnArena.get(), "RedPoint", waiting);
    });
}

void UI_World::OnArenaButtonDown() {
    UIWorldShowChild(btnArena.get(), "RedPoint", false);
    UIMgr::TryAsyncOpen<UIBase>("UI_Arena");
    UIWorldFunnel("竞技场");
}

void UI_World::RefreshLinkageActivity() {
    UIWorldShow(item_Linkage.get(), false);
    engine::Ref<UI_World> self(this);
    LinkageManager::Instance()->GetPlayerVedOzIdorActivityState([self](const LinkageOpenState& state) {
        Item_Linkage* tile = self ? self->item_Linkage.get() : nullptr;
        if (!tile || !state.Running()) return;
        tile->Init(state);
        UIWorldShow(tile, true);
        UIWorldToTop(tile);
    });
}

void UI_World::CheckMentorsRedPoint() {
    // Both lists are asked for at once; the dot is decided when the second answer is in.
    auto arrived = std::make_shared<int>(0);
    engine::Ref<UI_World> self(this);
    auto decide = [self, arrived] {
        if (++*arrived < 2 || !self) return;
        TFMgr* tf = TFMgr::Instance();
        UIWorldShowChild(self->teachFriend_btn.get(), "RedPoint_img",
                         tf->hasPourReward() || tf->hasTeacherReward());
    };
    TFMgr::Instance()->GetFriendData([decide](const std::optional<FriendListBody>&) { decide(); });
    TFMgr::Instance()->GetTeacherData([decide](const std::optional<DiscipleListBody>&) { decide(); });
}

int UI_World::ArenaRegisterLevel() {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<LastFormationSave> saved = root ? root->GetLastFormationData() : nullptr;
    if (saved && !saved->formationData.groupSerializeData.empty()) {
        GroupSerializeData army;
        if (GroupSerializeData::FromJson(saved->formationData.groupSerializeData, army))
            return army.SoldiersAverageLv();
    }
    // Epochs past the table's last use its last level.
    const int epoch = root && root->PlayerData ? root->PlayerData->epoch : 1;
    const int last = static_cast<int>(std::size(kDefaultArenaLevels)) - 1;
    return kDefaultArenaLevels[std::clamp(epoch - 1, 0, last)];
}

void UI_World::RegisterArenaSilently() {
    std::shared_ptr<ArenaData> arena = UIWorldArena();
    GameManager* root = GameManager::Instance();
    if (!arena || !root || !root->PlayerData) return;
    engine::Ref<UI_World> self(this);
    ArenaService::Register(
        this, arena->arenaUserId, Utils::GetUserName(), ArenaRegisterLevel(), root->PlayerData->portraitPath,
        root->PlayerData->GetCurAvatarFrame(),
        [self](const ResponseBody<RegisterBody>& reply) {
            if (!self || !reply.IsSuccess()) return;
            self->SyncArenaExpireTime(static_cast<float>(reply.data.arenaRemainTime));
            self->RefreshArenaCountdown();
        },
        true);
}

void UI_World::RefreshArenaCountdown() {
    if (arenaExpireTime < 0) return;
    const double remain =
        std::max(0.0, static_cast<double>(arenaExpireTime) - (NetTime::intervalSeconds() - syncExpireTime));
    engine::GameObject* holder = arenaExpireTimeText && arenaExpireTimeText->transform()->parent()
                                     ? arenaExpireTimeText->transform()->parent()->gameObject()
                                     : nullptr;
    if (remain <= 0) {
        if (holder && holder->activeSelf()) holder->SetActive(false);
        return;
    }
    if (holder) holder->SetActive(true);
    if (arenaExpireTimeText)
        arenaExpireTimeText->text(LocalizationHelper::GetWord("赛季结束倒计时") + " " +
                                  TimeUtils::GetTimeStr(std::floor(remain)));
}

void UI_World::RefreshPerSecond() {
    if (expedition_btn) {
        CrusadeSaveData* crusade = CrusadeManager::Instance()->GetCrusadeSaveData();
        const bool dot = ExpeditionHelper::CanBattle() &&
                         ((crusade && crusade->showRed) || !ExpeditionHelper::HaveUnClaimTreasure());
        UIWorldShowChild(expedition_btn.get(), "RedPoint_img", dot);
    }
    if (RedPoint_Miracle) {
        GameManager* root = GameManager::Instance();
        const bool uncollected = root && root->PlayerData && !root->PlayerData->unlockEquipDic.empty();
        RedPoint_Miracle->SetActive(uncollected || AlogyMissionManager::Instance()->GetEnterRedPointState());
    }
    RefreshArenaCountdown();
}

void UI_World::OnExpeditionButtonDown() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (config && UIWorldExpeditionUnlocked(*config)) {
        if (CrusadeSaveData* crusade = CrusadeManager::Instance()->GetCrusadeSaveData()) {
            crusade->showRed = false;
            CrusadeManager::Save();
        }
        UIMgr::TryAsyncOpen<UI_Expedition>();
    } else {
        UIWorldLockedToast();
    }
    UIWorldFunnel("不屈远征");
}

void UI_World::OnTeachFriendButtonDown() {
    if (Utils::IsBind())
        UIMgr::TryAsyncOpen<UIBase>("UI_TeacherFriend");
    else
        Utils::ShowPopups(LocalizationHelper::GetWord("请先绑定账号"), 2, false);
    UIWorldFunnel("良师益友");
}
