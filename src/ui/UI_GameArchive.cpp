/*
 * Show opens the screen and hands it the data, and RefreshUI then labels the two toggles from the
 * cloud record and the device record. OnConfirm picks the ticked toggle and asks again through
 * UI_Message. Only a yes reaches Select, which closes the screen and passes the index to the
 * caller.
 */
#include "ui/UI_GameArchive.h"

#include <cstdint>
#include <memory>

#include "core/CustomFennickUtil.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "core/TimeUtils.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TemplateFields.h"
#include "engine/ui/Text.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"

namespace {

void SetLabel(engine::Toggle* toggle, const std::string& text) {
    if (!toggle) return;
    if (auto* label = toggle->GetComponentInChildren<engine::Text>(true)) label->text(text);
}

}  // namespace

void UI_GameArchive::Show(GameArchiveUIData data) {
    // Held through a shared pointer so that copies of the open callback share one instance, and
    // the data can be moved into the screen from a lambda whose captures are const.
    auto held = std::make_shared<GameArchiveUIData>(std::move(data));
    UIMgr::TryAsyncOpen<UI_GameArchive>("", [held](UI_GameArchive* ui) {
        if (!ui) {
            Fennick::LogMgr::LogError("UI_GameArchive: the choice screen did not open");
            return;
        }
        ui->SetGameArchiveUIData(std::move(*held));
    });
}

void UI_GameArchive::Awake() {
    // Position in this list is the answer's index, so the order in which the group yields its
    // toggles decides which one means cloud and which device.
    toggles_.clear();
    if (toggleGroup)
        for (engine::Toggle* t : toggleGroup->GetComponentsInChildren<engine::Toggle>(true))
            toggles_.emplace_back(t);
    if (btnConfirm) {
        engine::Ref<UI_GameArchive> self(this);
        btnConfirm->onClick().AddListener([self] {
            if (self) self->OnConfirm();
        });
    }
}

void UI_GameArchive::Update() {
    UIMgr* mgr = UIMgr::HeldInstance();
    if (!mgr || !mgr->TopUI) return;
    const std::string& top = mgr->TopUI->Identity;
    // With this screen or the message box on top the order stays alone; otherwise the confirm
    // question could end up behind the choice it asks about.
    if (top.find("UI_GameArchive") != std::string::npos || top.find("UI_Message") != std::string::npos)
        return;
    engine::Transform* self = transform();
    engine::Transform* other = mgr->TopUI->transform();
    // Sibling indexes can be compared only under the same parent.
    if (self->parent() != other->parent()) return;
    // Moves only when behind: at index 2 with the top screen at 5, this one takes 5. Once in front
    // it stays put, so the order isn't rewritten every frame.
    if (self->GetSiblingIndex() < other->GetSiblingIndex()) self->SetSiblingIndex(other->GetSiblingIndex());
}

void UI_GameArchive::SetGameArchiveUIData(GameArchiveUIData data) {
    data_ = std::move(data);
    RefreshUI();
}

void UI_GameArchive::RefreshUI() {
    SaveDataMgr& saves = *SaveDataMgr::Instance();
    std::string cloudText = data_.accountInfo.PlayerData;
    std::shared_ptr<PlayerData> cloud = saves.GetPlayerDataByStr<PlayerData>(cloudText);
    // GetDescription prints this field, so the stamp delivered with the cloud document replaces
    // whatever the decoded text held.
    cloud->pullSaveDataUpdated = data_.cloudUpdateMS;
    GameManager* root = GameManager::Instance();
    // The live record is preferred, as it may be ahead of the stored one; the save is loaded only
    // when no game is running or it has no record.
    std::shared_ptr<PlayerData> device =
        root && root->PlayerData ? root->PlayerData : saves.LoadPlayerData<PlayerData>();
    if (!toggles_.empty()) SetLabel(toggles_[0].get(), "云端已有存档\n" + GetDescription(*cloud));
    if (toggles_.size() > 1) SetLabel(toggles_[1].get(), "当前设备存档\n" + GetDescription(*device));
}

std::string UI_GameArchive::GetDescription(const PlayerData& data) {
    int64_t ms = 0;
    // A stamp that isn't a number counts as 0, so the label shows the Unix epoch in local time.
    if (!engine::NetFormat::TryParseInt(data.pullSaveDataUpdated, ms)) ms = 0;
    const std::string when =
        Fennick::TimeUtils::GetLocalDateTimeInMilli(ms).ToString(Fennick::TimeUtils::Format_2);
    int64_t level = 0;
    // Levels 3, 5 and 0 show as 8; no entries show as 0.
    for (int l : data.objectLevel) level += l;
    return engine::NetFormat::Format("时间:{0}\n等级:{1}", when, level);
}

void UI_GameArchive::OnConfirm() {
    for (size_t i = 0; i < toggles_.size(); ++i)
        if (toggles_[i] && toggles_[i]->isOn()) {
            selectIndex_ = static_cast<int>(i);
            break;
        }
    // Copied so that the answer matches the question asked, even if the toggles change while the
    // message box is open.
    const int index = selectIndex_;
    engine::Ref<UI_GameArchive> self(this);
    UI_Message::Show(Fennick::CustomFennickUtil::GetWord(index == 0 ? "确定云端存档" : "确定设备存档"),
                     [self, index](bool confirmed) {
                         if (confirmed && self) self->Select(index);
                     });
}

void UI_GameArchive::Select(int index) {
    // The callback is taken out before the screen closes, so it outlives the screen's data.
    // Clearing the member makes a second Select close without answering again.
    auto cb = std::move(data_.onSelectEvent);
    data_.onSelectEvent = nullptr;
    CloseSelf();
    if (cb) cb(index);
}
