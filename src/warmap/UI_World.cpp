/*
 * Wires the world page's entrances to the screens they open and refreshes its two event tiles on
 * each show. The clicks are bound once in Awake, whereas both tile states arrive through callbacks
 * that may run after the page has gone, so those hold Refs and test them.
 */
#include "warmap/UI_World.h"

#include <functional>

#include "economy/UI_Miracle.h"
#include "engine/core/Transform.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/ItemActivity_Boss.h"
#include "events/passes/LinkageManager.h"
#include "ui/UIMgr.h"

namespace {

void UIWorldOnClick(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // Clearing first leaves the button with this one action, so binding it again replaces the
    // action instead of stacking a second.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

engine::Button* UIWorldTileButton(engine::GameObject* tile) {
    return tile ? tile->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void UI_World::Awake() {
    engine::Ref<UI_World> self(this);
    UIWorldOnClick(btnArena.get(), [] { UIMgr::TryAsyncOpen<UIBase>("UI_Arena"); });
    UIWorldOnClick(expedition_btn.get(), [] { UIMgr::TryAsyncOpen<UIBase>("UI_Expedition"); });
    UIWorldOnClick(teachFriend_btn.get(), [] { UIMgr::TryAsyncOpen<UIBase>("UI_TeacherFriend"); });
    UIWorldOnClick(btnMiracle.get(), [] { UIMgr::TryAsyncOpen<UI_Miracle>(); });
    UIWorldOnClick(UIWorldTileButton(item_Linkage.get()), [] { UIMgr::TryAsyncOpen<UIBase>("UI_Linkage"); });
    UIWorldOnClick(btnBack.get(), [self] {
        if (self) self->CloseSelf();
    });
}

void UI_World::OnView() {
    UIBase::OnView();
    RefreshLinkageActivity();
    RefreshBossTile();
}

void UI_World::RefreshBossTile() {
    auto* tile = Item_Boss ? Item_Boss->GetComponent<ItemActivity_Boss>() : nullptr;
    if (!tile) return;
    // The id is set before the request, so it is in place when the callback runs SetUp.
    tile->id = kBossActivityId;
    engine::Ref<ItemActivity_Boss> ref(tile);
    ActivityManager::Instance()->LoadAllActivity([ref](const ActivityManager::ActivityList&) {
        if (ref) ref->SetUp();
    });
}

void UI_World::RefreshLinkageActivity() {
    engine::Ref<UI_World> self(this);
    LinkageManager::Instance()->GetPlayerVedOzIdorActivityState([self](const LinkageOpenState& state) {
        // Covers both a page that has gone and a page without this tile.
        engine::GameObject* tile = self ? self->item_Linkage.get() : nullptr;
        if (!tile) return;
        tile->SetActive(state.Running());
        if (state.Running()) tile->transform()->SetAsFirstSibling();
    });
}
