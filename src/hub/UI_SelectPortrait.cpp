/*
 * Lets the player pick a portrait, an avatar frame and a decoration from three toggled pages.
 * OnView drops old choices and rebuilds the lists from PlayerData. Portrait and frame presses are
 * only held in portraitResPath_ and curAvatarFrame_ until OnConfirmBtnClick writes them to the
 * player, so closing leaves the saved ones as they were. A decoration press is written at once.
 * Confirming and closing both dispose the window and then refresh the heads on the other screens.
 */
#include "hub/UI_SelectPortrait.h"

#include <algorithm>

#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "core/CustomExtension.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "hub/DecorateManager.h"
#include "hub/UI_Info.h"
#include "hub/UI_Main.h"
#include "military/MilitaryManager.h"
#include "social/RankListManager.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace {

PlayerData* PickerPlayer() {
    GameManager* root = GameManager::Instance();
    return root ? root->PlayerData.get() : nullptr;
}

bool PickerContains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Clones the template under content and switches the clone on, so the template itself may stay
// inactive. Null means that the template, the content or the Item component is missing; the list
// builders then stop, as the next row would fail the same way.
template <class Item>
Item* PickerRow(Item* tpl, engine::Transform* content) {
    if (!tpl || !content) return nullptr;
    engine::GameObject* go = engine::Instantiate(tpl->gameObject(), content);
    go->SetActive(true);
    return go->template GetComponent<Item>();
}

// Each page follows its own toggle, so switching pages needs no shared code. Listeners are added
// without clearing earlier ones, so call this once per toggle.
void ShowWhileOn(engine::Toggle* toggle, engine::GameObject* page) {
    if (!toggle) return;
    engine::Ref<engine::GameObject> target(page);
    toggle->onValueChanged().AddListener([target](bool on) {
        if (target) target->SetActive(on);
    });
}

}  // namespace

void UI_SelectPortrait::Awake() {
    engine::Ref<UI_SelectPortrait> self(this);
    if (confirm_btn) {
        confirm_btn->onClick().RemoveAllListeners();
        confirm_btn->onClick().AddListener([self] {
            if (self) self->OnConfirmBtnClick();
        });
    }
    if (close_btn) {
        close_btn->onClick().RemoveAllListeners();
        // Captures nothing: kTypeName and RefreshHeads are static, so the handler needs no live
        // picker after DisposeUI.
        close_btn->onClick().AddListener([] {
            UIMgr::Instance()->DisposeUI(kTypeName);
            RefreshHeads();
        });
    }
    ShowWhileOn(portrait_toggle.get(), portraitView.get());
    ShowWhileOn(portraitFrame_toggle.get(), frameView.get());
    ShowWhileOn(decorate_toggle.get(), decorateView.get());
}

void UI_SelectPortrait::OnView() {
    UIBase::OnView();
    // With both pending choices empty, a confirm without any press changes nothing.
    portraitResPath_.clear();
    curAvatarFrame_.reset();
    // Forgotten before the lists are rebuilt, because the rows they point to are about to be
    // destroyed.
    selectedPortraitItem_ = nullptr;
    selectedPortraitFrameItem_ = nullptr;
    if (PlayerData* player = PickerPlayer()) {
        CustomExtension::SetAvatar(showPortrait_img.get(), player->portraitPath);
        CustomExtension::SetAvatarFrame(showPortraitFrame_img.get(), player->GetCurAvatarFrame());
    }
    RefreshPortraitList();
    RefreshFrameList();
    RefreshDecorateFrame();
    RefreshPortraitFrameRedPoint();
}

void UI_SelectPortrait::Update() {
    PlayerData* player = PickerPlayer();
    if (!player) return;
    // Read again on every update, so the dots follow the lists no matter which code changes them.
    if (redPortraitFrame) redPortraitFrame->SetActive(!player->newAvatarFrames.empty());
    if (redDecorate) redDecorate->SetActive(!player->newDecorate.empty());
}

void UI_SelectPortrait::CurAvatarFrame(const AvatarFrame& frame) {
    // Holds the frame as a pending choice and changes the preview; the player's saved frame id
    // stays as it is until confirm.
    curAvatarFrame_ = frame;
    CustomExtension::SetAvatarFrame(showPortraitFrame_img.get(), frame.path);
}

void UI_SelectPortrait::SelectPortrait(bool portrait) {
    if (portraitView) portraitView->SetActive(portrait);
    if (frameView) frameView->SetActive(!portrait);
}

std::vector<std::string> UI_SelectPortrait::PortraitPaths() {
    std::vector<std::string> paths;
    GameManager* root = GameManager::Instance();
    PlayerData* player = PickerPlayer();
    if (!player) return paths;
    CardUtils* cards = CardUtils::Instance();
    // The order of the list is unlocked super avatars, then soldiers by epoch, then giants. Ids
    // without a card are left out.
    for (const std::string& id : player->unlockedSuperAvatar)
        if (const GodCard* card = cards->GetCardByID(id, true)) paths.push_back(card->GetAvatarName());
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    const int open = config ? config->openEpochLevel : 0;
    // The lower of the two limits decides: with openEpochLevel 5 and a player in epoch 3, epochs 1
    // to 3 are listed. Without a config the limit is 0 and no soldiers appear.
    for (int e = 1; e <= open && e <= player->epoch; ++e)
        for (const std::string& soldier : MilitaryManager::Instance()->GetAllSoldierIdByEpoch(e))
            paths.push_back("Sprites/Soldier/" + soldier);
    if (root && root->CardData)
        for (const std::string& id : root->CardData->giants())
            if (const GodCard* card = cards->GetCardByID(id, false)) paths.push_back(card->GetAvatarName());
    return paths;
}

std::vector<AvatarFrame> UI_SelectPortrait::FrameList() {
    std::vector<AvatarFrame> owned, locked;
    ConfigManager* tables = ConfigManager::Instance();
    PlayerData* player = PickerPlayer();
    if (!tables || !tables->AvatarFrameConfig || !player) return owned;
    // Owned frames come first and each group keeps the table's order: frames 1, 2, 3, 4 with 2 and
    // 4 unlocked give 2, 4, 1, 3. Locked ones stay listed so that a press can tell how to get
    // them.
    for (const AvatarFrame& f : tables->AvatarFrameConfig->AvatarFrames)
        (PickerContains(player->UnLockedAvatarFrame, f.id) ? owned : locked).push_back(f);
    owned.insert(owned.end(), locked.begin(), locked.end());
    return owned;
}

void UI_SelectPortrait::RefreshPortraitList() {
    CustomExtension::DestroyAllChildren(portraitContent.get());
    PlayerData* player = PickerPlayer();
    engine::Ref<UI_SelectPortrait> self(this);
    for (const std::string& path : PortraitPaths()) {
        PortraitItem* item = PickerRow(portraitItem.get(), portraitContent.get());
        if (!item) return;
        item->showPortrait_img = showPortrait_img;
        item->SetPortraitItem(path);
        item->onPress = [self](PortraitItem* pressed) {
            if (self) self->OnPortraitPressed(pressed);
        };
        item->CheckSelected(player ? player->portraitPath : "");
        // Remembers the row of the saved portrait, so that the first press on another row can
        // unselect it.
        if (player && path == player->portraitPath) selectedPortraitItem_ = item;
    }
}

void UI_SelectPortrait::OnPortraitPressed(PortraitItem* item) {
    portraitResPath_ = item->resPath;
    // The old row is unselected only if it still exists and is not the one pressed; pressing the
    // same row again just selects it once more.
    if (selectedPortraitItem_ && selectedPortraitItem_.get() != item)
        selectedPortraitItem_->SetUnSelectState();
    selectedPortraitItem_ = item;
    item->SetSelectState();
}

void UI_SelectPortrait::RefreshFrameList() {
    CustomExtension::DestroyAllChildren(portraitFrameContent.get());
    PlayerData* player = PickerPlayer();
    engine::Ref<UI_SelectPortrait> self(this);
    for (const AvatarFrame& frame : FrameList()) {
        PortraitFrameItem* item = PickerRow(portraitFrameItem.get(), portraitFrameContent.get());
        if (!item) return;
        item->SetPortraitFrameItem(frame);
        item->onPress = [self](PortraitFrameItem* pressed) {
            if (self) self->OnFramePressed(pressed);
        };
        if (player && player->CurAvatarFrameId == frame.id) selectedPortraitFrameItem_ = item;
    }
}

void UI_SelectPortrait::OnFramePressed(PortraitFrameItem* item) {
    // A locked frame only shows how it is gained. Returning here keeps it out of curAvatarFrame_,
    // so confirm cannot save it.
    if (!item->owned) {
        TipManager::ShowNotification(
            LocalizationHelper::GetWord("获取方式") + LocalizationHelper::GetWord(item->frame.gainWay), 2.5f);
        return;
    }
    CurAvatarFrame(item->frame);
    if (selectedPortraitFrameItem_ && selectedPortraitFrameItem_.get() != item)
        selectedPortraitFrameItem_->SetSelectState(false);
    selectedPortraitFrameItem_ = item;
    item->SetSelectState(true);
    PlayerData* player = PickerPlayer();
    if (!player) return;
    // A press is enough to mark a new frame as seen, even if the choice is never confirmed. A
    // frame not on the new list has nothing to save, so the method ends there.
    auto it = std::find(player->newAvatarFrames.begin(), player->newAvatarFrames.end(), item->frame.id);
    if (it == player->newAvatarFrames.end()) return;
    player->newAvatarFrames.erase(it);
    player->SetDirty();
    if (item->imgRedPoint) item->imgRedPoint->SetActive(false);
    RefreshPortraitFrameRedPoint();
}

void UI_SelectPortrait::RefreshDecorateFrame() {
    CustomExtension::DestroyAllChildren(decorateContent.get());
    PlayerData* player = PickerPlayer();
    if (!player) return;
    engine::Ref<UI_SelectPortrait> self(this);
    const std::vector<int> owned = player->decorateList;
    // A player without decorations is told so rather than shown an empty grid.
    if (engine::Transform* empty = decorateView ? decorateView->transform()->Find("Empty") : nullptr)
        empty->gameObject()->SetActive(owned.empty());
    for (int id : owned) {
        // Decorations reuse the portrait row template; RefreshDecorate fills the row in place of
        // SetPortraitItem.
        PortraitItem* item = PickerRow(portraitItem.get(), decorateContent.get());
        if (!item) return;
        item->RefreshDecorate(id);
        item->onPress = [self](PortraitItem* pressed) {
            if (self) self->OnDecoratePressed(pressed);
        };
    }
}

void UI_SelectPortrait::OnDecoratePressed(PortraitItem* item) {
    PlayerData* player = PickerPlayer();
    if (!player) return;
    // Copied out first, since the row that holds it is destroyed when the list is rebuilt at the
    // end.
    const int id = item->decorateId;
    auto it = std::find(player->newDecorate.begin(), player->newDecorate.end(), id);
    if (it != player->newDecorate.end()) player->newDecorate.erase(it);
    // Works as a switch: with 7 worn, pressing 7 sets 0, while pressing 9 sets 9.
    player->decorateId = player->decorateId == id ? 0 : id;
    player->SetDirty();
    UIMgr* mgr = UIMgr::Instance();
    // The change is already in effect without a confirm, so the cached screens are told to redraw
    // now.
    for (auto& [name, screen] : mgr->UICaches)
        if (UIBase* s = screen.get()) s->RefreshUI();
    // The rows go at once: the pressed one is among them.
    RefreshDecorateFrame();
}

void UI_SelectPortrait::RefreshPortraitFrameRedPoint() {
    // Uses the main screen's own check, so both follow one rule.
    if (portraitFrameRedPoint) portraitFrameRedPoint->SetActive(UI_Main::CheckPortraitFrameRedPoint());
}

void UI_SelectPortrait::OnConfirmBtnClick() {
    PlayerData* player = PickerPlayer();
    bool changed = false;
    // Portrait and frame are taken separately, so choosing one leaves the other as saved.
    if (player && !portraitResPath_.empty()) {
        player->portraitPath = portraitResPath_;
        changed = true;
    }
    if (player && curAvatarFrame_) {
        player->CurAvatarFrameId = curAvatarFrame_->id;
        changed = true;
    }
    // Set only when a player exists, so player is not tested again. Without a change, neither the
    // save mark nor the rank list update is triggered.
    if (changed) {
        player->SetDirty();
        RankListManager::Instance()->UpdatePlayerAvatarAndFrame();
    }
    UIMgr::Instance()->DisposeUI(kTypeName);
    RefreshHeads();
}

void UI_SelectPortrait::RefreshHeads() {
    // Static, because it runs after the picker is disposed. Either screen may be absent and is
    // then skipped.
    if (UI_Main* main = UI_Main::Find()) {
        main->RefreshPortrait();
        main->RefreshPortraitFrame();
    }
    UIMgr* mgr = UIMgr::HeldInstance();
    if (UI_Info* info = mgr ? mgr->FindUI<UI_Info>() : nullptr) {
        info->RefreshPortrait();
        info->RefreshPortraitFrame();
    }
}
