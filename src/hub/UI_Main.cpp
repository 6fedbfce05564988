#include "hub/UI_Main.h"

#include "cards/UI_Giant.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MainMissionUtils.h"
#include "economy/MissionMgr.h"
#include "economy/UI_DoubleOfflineReward.h"
#include "economy/UI_Intensify.h"
#include "economy/UI_MainMission.h"
#include "economy/UI_Medicine.h"
#include "economy/UI_Miracle.h"
#include "economy/UI_Object.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tweener.h"
#include "military/UI_Military.h"
#include "platform/CounterHelper.h"
#include "ui/UIMgr.h"
#include "ui/UI_2DEffect.h"
#include "warmap/UI_War.h"
#include "warmap/UI_World.h"

UI_Main* UI_Main::Find() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<UI_Main>() : nullptr;
}

void UI_Main::Awake() {
    MissionMgr::Instance()->Init();
    if (GameManager* root = GameManager::Instance()) root->UploadEpoch();
    if (btnDoubleOfflineReward) {
        btnDoubleOfflineReward->onClick().RemoveAllListeners();
        btnDoubleOfflineReward->onClick().AddListener([] { UIMgr::TryAsyncOpen<UI_DoubleOfflineReward>(); });
    }
    if (btnResearch) {
        engine::Ref<UI_Main> self(this);
        btnResearch->onClick().RemoveAllListeners();
        btnResearch->onClick().AddListener([self] {
            if (self) self->OnResearchButtonDown();
        });
    }
    if (Bar_War) {
        engine::Ref<UI_Main> self(this);
        Bar_War->onClick().RemoveAllListeners();
        Bar_War->onClick().AddListener([self] {
            if (self) self->OnWarButtonDown();
        });
    }
    if (Bar_World) {
        engine::Ref<UI_Main> self(this);
        Bar_World->onClick().RemoveAllListeners();
        Bar_World->onClick().AddListener([self] {
            if (self) self->OnWorldButtonDown();
        });
    }
    if (Bar_Military) {
        engine::Ref<UI_Main> self(this);
        Bar_Military->onClick().RemoveAllListeners();
        Bar_Military->onClick().AddListener([self] {
            if (self) self->OnMilitaryButtonDown();
        });
    }
    if (btnEpoch) {
        btnEpoch->onClick().RemoveAllListeners();
        btnEpoch->onClick().AddListener([] { UIMgr::TryAsyncOpen<UI_MainMission>(); });
    }
    if (giant_btn) {
        engine::Ref<UI_Main> self(this);
        giant_btn->onClick().RemoveAllListeners();
        giant_btn->onClick().AddListener([self] {
            if (self) self->OnCardButtonDown();
        });
    }
    if (btnMiracle) {
        btnMiracle->onClick().RemoveAllListeners();
        btnMiracle->onClick().AddListener([] { UIMgr::TryAsyncOpen<UI_Miracle>(); });
    }
    HideMask();
    if (Bar_Develop) {
        Bar_Develop->onClick().RemoveAllListeners();
        engine::Ref<UI_Main> self(this);
        Bar_Develop->onClick().AddListener([self] {
            if (self) self->OnDevelopButtonDown();
        });
    }
    if (btnUpgradeMode) {
        engine::Ref<UI_Main> self(this);
        btnUpgradeMode->onClick().RemoveAllListeners();
        btnUpgradeMode->onClick().AddListener([self] {
            if (self) self->OnUpgradeModeChanged();
        });
    }
    if (btnMedicine) {
        engine::Ref<UI_Main> self(this);
        btnMedicine->onClick().RemoveAllListeners();
        btnMedicine->onClick().AddListener([self] {
            if (self) self->OpenMedicine();
        });
    }
    RefreshUpgradeMode();
}

void UI_Main::OnView() {
    UIBase::OnView();
    GameManager* root = GameManager::Instance();
    if (root && !powerListener_) {
        engine::Ref<UI_Main> self(this);
        powerListener_ = root->OnPowerChangeCb.AddListener([self](const std::string&) {
            if (self) self->RefreshPower();
        });
    }
    RefreshPower();
    ShowDoubleOfflineRewardButton();
    RefreshEpochName();
    RefreshTotalProgress();
    // The medicine shop is no part of play yet: its door is a debug control.
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (btnMedicine) btnMedicine->gameObject()->SetActive(config && config->openCheatButton);
}

void UI_Main::OnDestroy() {
    if (GameManager* root = GameManager::Instance(); root && powerListener_)
        root->OnPowerChangeCb.RemoveListener(powerListener_);
    powerListener_ = 0;
}

void UI_Main::RefreshPower() {
    GameManager* root = GameManager::Instance();
    if (!root) return;
    if (powerNum) powerNum->text(Utils::GetNumberString(root->curPower, 2));
    if (PowerPer)
        PowerPer->text(LocalizationHelper::GetWord("每秒x", Utils::GetNumberString(root->powerPerSec, 2)));
}

void UI_Main::ShowDoubleOfflineRewardButton() {
    GameManager* root = GameManager::Instance();
    if (!btnDoubleOfflineReward) return;
    const bool pending = root && root->PlayerData && root->PlayerData->offlineDoubleRewardBeginTime != "0" &&
                         root->GetDoubleOfflineRewardRestTime() > 0;
    btnDoubleOfflineReward->gameObject()->SetActive(pending);
}

void UI_Main::Update() {
    UIMgr* mgr = UIMgr::HeldInstance();
    if (!mgr || lastOpenIdentify_.empty() || lastOpenIdentify_ == UIMgr::GetUIName<UI_Object>()) return;
    if (lastPressBarbutton_.get() == Bar_Develop.get()) return;  // the development page is on its way
    // A page closed by its own close button leaves the main screen on the development page.
    UIBase* page = mgr->FindUI<UIBase>(lastOpenIdentify_);
    if (!page || !page->gameObject()->activeSelf()) return OnDevelopButtonDown();
    // A page shown again without its button (the return from a battle) gets the bar back on top.
    if (bottomBar && bottomBar->transform()->parent() != page->transform()) ResetBottomBar(page->transform());
    // Escape on the page itself goes back too; a pop-up above it keeps the key.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && mgr->TopUI &&
        mgr->TopUI->Identity == lastOpenIdentify_)
        OnDevelopButtonDown();
}

void UI_Main::UpdateBottomBtn(bool on) {
    for (engine::Button* button : {Bar_Develop.get(), Bar_Military.get(), Bar_War.get(), Bar_World.get()})
        if (button && button != lastPressBarbutton_.get()) button->interactable(on);
}

void UI_Main::onBarButtonDown(engine::Button* button) {
    if (lastPressBarbutton_) lastPressBarbutton_->interactable(true);
    lastPressBarbutton_ = button;
    if (button) button->interactable(false);
}

void UI_Main::HideOtherPage(const std::string& uiName) {
    if (!lastOpenIdentify_.empty() && lastOpenIdentify_ != uiName) {
        static const char* kKept[] = {"UI_War", "UI_World", "UI_Military", "UI_Intensify", "UI_Object"};
        bool kept = false;
        for (const char* name : kKept) kept |= lastOpenIdentify_ == name;
        if (kept)
            UIMgr::Instance()->CloseUI(lastOpenIdentify_);
        else
            UIMgr::Instance()->DisposeUI(lastOpenIdentify_);
    }
    lastOpenIdentify_ = uiName;
}

void UI_Main::ResetBottomBar(engine::Transform* parent) {
    if (bottomBar && parent) UIMgr::Instance()->LendPart(bottomBar->transform(), transform(), parent);
}

void UI_Main::OnDevelopButtonDown() {
    onBarButtonDown(Bar_Develop.get());
    engine::Ref<UI_Main> self(this);
    UIMgr::Instance()->TryAsyncOpenUI<UI_Object>("", false, [self](UI_Object*) {
        if (!self) return;
        self->ResetBottomBar(self->transform());
        self->HideOtherPage(UIMgr::GetUIName<UI_Object>());
    });
    CounterHelper::PlayerDet("发展按钮", "发展", "", "", "", "");
}

void UI_Main::OnWarButtonDown(std::function<void(UI_War*)> cb) {
    onBarButtonDown(Bar_War.get());
    UI_War* war = UIMgr::Instance()->OpenUI<UI_War>();
    if (war) {
        ResetBottomBar(war->transform());
        HideOtherPage(UIMgr::GetUIName<UI_War>());
        CounterHelper::PlayerDet("战争按钮", "战争", "", "", "", "");
    }
    if (cb) cb(war);
}

void UI_Main::OnWorldButtonDown() {
    UI_World* world = UIMgr::Instance()->OpenUI<UI_World>();
    if (!world) return;
    ResetBottomBar(world->transform());
    HideOtherPage(UIMgr::GetUIName<UI_World>());
    onBarButtonDown(Bar_World.get());
    CounterHelper::PlayerDet("世界按钮", "世界", "", "", "", "");
}

void UI_Main::OnMilitaryButtonDown() {
    engine::Ref<UI_Main> self(this);
    UIMgr::TryAsyncOpen<UI_Military>("", [self](UI_Military* military) {
        if (!self || !military) return;
        self->ResetBottomBar(military->transform());
        self->HideOtherPage(UIMgr::GetUIName<UI_Military>());
        self->onBarButtonDown(self->Bar_Military.get());
        CounterHelper::PlayerDet("军事按钮", "军事", "", "", "", "");
    });
}

void UI_Main::OnCardButtonDown() {
    UIMgr::TryAsyncOpen<UI_Giant>();
    CounterHelper::PlayerDet("伟Tindel按钮", "伟Tindel", "", "", "", "");
}

void UI_Main::OnResearchButtonDown() {
    UIMgr::TryAsyncOpen<UI_Intensify>();
}

bool UI_Main::CheckIntensifyPage() {
    GameManager* root = GameManager::Instance();
    ConfigManager* tables = ConfigManager::Instance();
    if (!root || !root->PlayerData || !tables) return false;
    const PlayerData& player = *root->PlayerData;
    const int first =
        player.lockIntensifyCache.empty() ? player.maxIntensifyID + 1 : player.lockIntensifyCache.front();
    std::shared_ptr<Intensify> row = tables->getIntensifyById(first);
    return row && root->curPower >= row->getIntensifyCost();
}

bool UI_Main::CheckRevolutionPage() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return false;
    return root->PlayerData->getTechnologyResetTime() < 0.5f &&
           root->totalPower >= root->PlayerData->getNextRevolutionPower();
}

void UI_Main::ShowMask() {
    if (mask) mask->SetActive(true);
}

void UI_Main::HideMask() {
    if (mask) mask->SetActive(false);
}

void UI_Main::RefreshEpochName() {
    ConfigManager* tables = ConfigManager::Instance();
    const int epoch = MainMissionUtils::CurEpoch();
    if (tvEpochName && tables && epoch >= 1 && epoch <= static_cast<int>(tables->epochConfig.size()))
        tvEpochName->text(
            LocalizationHelper::GetWord(tables->epochConfig[static_cast<size_t>(epoch - 1)].name));
}

void UI_Main::RefreshTotalProgress() {
    if (epochProgress) epochProgress->fillAmount(MainMissionUtils::GetTotalProgress());
    if (!btnEpoch) return;
    if (engine::Transform* red = btnEpoch->transform()->Find("RedPoint"))
        red->gameObject()->SetActive(MainMissionUtils::HasMMReward() || MainMissionUtils::IsAllComplete());
}

void UI_Main::OnUpgradeModeChanged() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    ::PlayerData& player = *root->PlayerData;
    player.UpgradeMode = static_cast<UpgradeMode>((static_cast<int>(player.UpgradeMode) + 1) % 4);
    player.SetDirty();
    RefreshUpgradeMode();
    if (auto* development = UIMgr::Instance()->FindUI<UI_Object>()) development->RefreshUI();
}

void UI_Main::RefreshUpgradeMode() {
    GameManager* root = GameManager::Instance();
    if (!btnUpgradeMode || !root || !root->PlayerData) return;
    if (auto* label = btnUpgradeMode->GetComponentInChildren<engine::Text>())
        label->text(LocalizationHelper::GetWord(EnumExtension::ToDescription(root->PlayerData->UpgradeMode)));
}

void UI_Main::PulsePowerPer() {
    if (!PowerPer) return;
    engine::Transform* t = PowerPer->transform();
    engine::DOKill(t);
    t->localScale({1, 1, 1});
    engine::DOScale(t, 1.2f, 0.1f)->SetLoops(2, engine::LoopType::Yoyo);
}

void UI_Main::OpenMedicine() {
    UIMgr::TryAsyncOpen<UI_Medicine>();
}
