// The world page behind the main screen's world bar: the entrances to the arena (with its season
// countdown and a silent re-registration), the expedition, miracles and archaeology, friends and
// mentors, the world-boss challenge and the time-limited events. It decides which entrances are
// locked, shown and first, and keeps their red dots; each feature's own screen lies elsewhere.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/goblins/ItemActivity_Goblins.h"
#include "events/im/ItemActivity_IM.h"
#include "events/passes/GameActivityEntity.h"
#include "events/passes/ItemActivity_Boss.h"
#include "events/passes/ItemActivity_Festival.h"
#include "events/passes/ItemActivity_Halloween.h"
#include "events/passes/Item_Linkage.h"
#include "ui/UIBase.h"

class UI_World : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_World";
    static constexpr const char* kBossActivityId = "1";      ///< the weekly boss shown first
    static constexpr const char* kBossNextActivityId = "2";  ///< the one after it
    static constexpr const char* kLockedToast = "活动未解锁";
    static constexpr const char* kUnlockAfterLevel = "通关第{0}关后解锁";
    // The registration's arena level by epoch 1 to 8, when no formation is saved.
    static constexpr int kDefaultArenaLevels[] = {50, 100, 150, 200, 300, 400, 500, 600};

    // The arena: its button (children "Mask", "Bottom", "RedPoint"), lock text, rules button,
    // season countdown (shown through its parent object) and the entrance itself.
    engine::Ref<engine::Button> btnArena;
    engine::Ref<engine::Text> arenaBottom;
    engine::Ref<engine::Button> btnArenaTips;
    engine::Ref<engine::Text> arenaExpireTimeText;
    engine::Ref<engine::GameObject> Item_Arena;
    // The expedition: the entrance is its button (children "Mask", "Bottom", "RedPoint_img").
    engine::Ref<engine::Button> expedition_btn;
    engine::Ref<engine::Text> expeditionBottom;
    engine::Ref<engine::Button> expeditionTips_btn;
    // Miracles and archaeology.
    engine::Ref<engine::Button> btnMiracle;
    engine::Ref<engine::GameObject> RedPoint_Miracle;
    engine::Ref<engine::Button> btnMiracleTips;
    // Mentors and friends (child "RedPoint_img").
    engine::Ref<engine::Button> teachFriend_btn;
    // The world-boss challenge and the event tiles.
    engine::Ref<engine::GameObject> Item_Boss;
    engine::Ref<ItemActivity_Boss> item_Boss;
    engine::Ref<ItemActivity_IM> IMEntrance;
    engine::Ref<ItemActivity_Goblins> GoblinsEntrance;
    engine::Ref<ItemActivity_Halloween> halloweenEntrance;
    engine::Ref<ItemActivity_Festival> newYearEntrance;
    engine::Ref<Item_Linkage> item_Linkage;
    engine::Ref<engine::GameObject> Content;  ///< the entrances; child order is screen order
    engine::Ref<engine::Button> btnBack;

    float arenaExpireTime = -1;  ///< season seconds left at the last sync; below 0: unset
    double syncExpireTime = 0;   ///< NetTime::intervalSeconds() at that sync
    double cacheTime = 1;        ///< scaled seconds towards the once-a-second step; 1: at once

    void Awake() override;
    void OnView() override;
    void Update() override;

    // The arena screen after registering (the server's season time left), and the arena reward
    // screen after a claimed season reward (-1, so the next view registers again).
    void SyncArenaExpireTime(float remainSeconds);
    // Arena and boss entrances by Config.openActivity; with it, the activity list is fetched and
    // laid out. Every view, and the IM and Goblins tiles after their rank reward, call it.
    void LoadActivity();
    // The arena's red dot: on only for a waiting, unclaimed season reward.
    void RefreshArenaActivity();
    // Opens the arena; the unlocked arena button, the arena guide and the daily missions' go-to.
    void OnArenaButtonDown();
    // The crossover tile shows, first among the entrances, only while the event runs.
    void RefreshLinkageActivity();
    // The entrances by the activity list (indexed by id, first entry of an id wins).
    void LayoutActivities(const std::vector<std::shared_ptr<GameActivityEntity>>& list);
    // Season time left from the last sync; hidden at 0, nothing while unset.
    void RefreshArenaCountdown();
    // The expedition and miracle red dots and the countdown.
    void RefreshPerSecond();
    // The arena registration's "level": the saved formation's average soldier level, else the
    // epoch's default.
    static int ArenaRegisterLevel();

    ENGINE_COMPONENT_FIELDS(UI_World, UIBase, btnArena, arenaBottom, btnArenaTips, arenaExpireTimeText,
                            Item_Arena, expedition_btn, expeditionBottom, expeditionTips_btn, btnMiracle,
                            RedPoint_Miracle, btnMiracleTips, teachFriend_btn, Item_Boss, item_Boss,
                            IMEntrance, GoblinsEntrance, halloweenEntrance, newYearEntrance, item_Linkage,
                            Content, btnBack)

private:
    void RefreshArenaLock();
    void RefreshExpeditionLock();
    void CheckMentorsRedPoint();
    void RegisterArenaSilently();
    void OnExpeditionButtonDown();
    void OnTeachFriendButtonDown();
};
