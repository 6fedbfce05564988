/*
 * Runs the food gift button, which is either ready to claim or counting down. The player record's
 * last claim time is the source of truth, and CheckCooldown derives the remaining seconds from it
 * on each frame without an open popup. RefreshView redraws the whole button when that state flips
 * or the object is enabled again, while the countdown text and mask are updated in between. A
 * click only opens the popup; the result comes back through OnGetReward.
 */
#include "warmap/MainFoodItem.h"

#include <algorithm>

#include "core/TweenMgr.h"
#include "core/Utils.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "net/NetTime.h"
#include "platform/DirectOutcomeManager.h"
#include "platform/SdkMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "warmap/UI_MainFoodPopups.h"

namespace {

// Falls back to a default-constructed config when the remote one has none. Awake reads it once, so
// later config changes do not reach a button already built.
Fennick::MainFootCfg CarrotGiftSettings() {
    const auto& cfg = Fennick::SdkMgr::Instance()->RemoteCfg().mainFootCfg;
    return cfg ? *cfg : Fennick::MainFootCfg{};
}

// A null root or a missing child gives an empty ref, which is why the parts are tested before use.
template <class T>
engine::Ref<T> CarrotPart(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return engine::Ref<T>(t ? t->gameObject()->GetComponent<T>() : nullptr);
}

bool CarrotPopupOpen() {
    UIMgr* screens = UIMgr::HeldInstance();
    return screens && screens->FindUI<UI_MainFoodPopups>();
}

}  // namespace

void MainFoodItem::Awake() {
    engine::Transform* rootTf = transform()->Find("tfRoot");
    tfRoot = engine::Ref<engine::GameObject>(rootTf ? rootTf->gameObject() : nullptr);
    if (rootTf)
        rectTf =
            engine::Ref<engine::RectTransform>(rootTf->gameObject()->GetComponent<engine::RectTransform>());
    teTotal = CarrotPart<engine::Text>(rootTf, "btnFood/teTotal");
    teCooldown = CarrotPart<engine::Text>(rootTf, "teCooldown");
    uiEffectFood = CarrotPart<engine::Image>(rootTf, "btnFood");
    imageMask = CarrotPart<engine::Image>(rootTf, "btnFood/imageMask");
    if (engine::Button* button = CarrotPart<engine::Button>(rootTf, "btnFood").get()) {
        engine::Ref<MainFoodItem> self(this);
        button->onClick().AddListener([self] {
            if (self) self->OnBtnFoodClick();
        });
    }
    // Hidden here because CheckCooldown refreshes the view only on a change of state, which the
    // first check may not bring.
    if (teCooldown) teCooldown->gameObject()->SetActive(false);
    const Fennick::MainFootCfg cfg = CarrotGiftSettings();
    cooldownDuration = cfg.showMainFoodTime;
    dailyCollectLimit = cfg.maxShowMainFoodCount;
    built_ = true;
    CheckCooldown();
}

// Before Awake has finished there are no parts and no cool-down length to draw with.
void MainFoodItem::OnEnable() {
    if (built_) RefreshView();
}

void MainFoodItem::Update() {
    if (!CarrotPopupOpen()) CheckCooldown();
}

void MainFoodItem::OnBtnFoodClick() {
    if (isCooldown) {
        TipManager::ShowNotification("当前处于冷却时间!", 2.5f);
        return;
    }
    if (CarrotPopupOpen()) return;
    UIMgr::TryAsyncOpen<UI_MainFoodPopups>();
}

// Update skips the check while the popup is open, so a claim made there is picked up here.
void MainFoodItem::OnGetReward(bool claimed) {
    if (claimed) CheckCooldown();
}

void MainFoodItem::CheckCooldown() {
    GameManager* root = GameManager::Instance();
    PlayerData* record = root && root->PlayerData ? root->PlayerData.get() : nullptr;
    if (!record) return;
    const int64_t now = NetTime::GetNowTimeS();
    // A fresh day starts with one cool-down.
    if (record->mainFoodLastGetS.empty()) {
        record->mainFoodLastGetS = engine::NetFormat::Int(now);
        record->SetDirty();
    }
    int64_t last = now;
    if (!engine::NetFormat::TryParseInt(record->mainFoodLastGetS, last)) last = now;
    const double left = static_cast<double>(cooldownDuration) - static_cast<double>(now - last);
    // The clamp keeps a clock behind the stored time from showing more than a full cool-down. With
    // a duration of 3600 and a claim 100 s ago, 3500 s are left, shown as 00:58:20.
    cooldownTime =
        static_cast<float>(std::clamp(left, 0.0, static_cast<double>(std::max(cooldownDuration, 0))));
    // With a limit of N the button offers N + 1 claims; one who never claimed sees no countdown.
    const bool hide = (cooldownTime <= 0 && record->mainFoodAdditionalCount > dailyCollectLimit) ||
                      (cooldownTime > 0 && record->mainFoodGetCount == 0);
    // Only the child root is hidden, so this component keeps updating and can show it again.
    if (tfRoot) tfRoot->SetActive(!hide);
    if (hide) return;
    const bool cooling = cooldownTime > 0;
    // RefreshView restarts the shake or sends a request, so it must run on the flip and not on
    // every frame.
    if (cooling != isCooldown) {
        isCooldown = cooling;
        RefreshView();
    }
    if (!cooling) return;
    const int whole = static_cast<int>(cooldownTime);
    if (teCooldown)
        teCooldown->text(
            engine::NetFormat::Format("{0:D2}:{1:D2}:{2:D2}", whole / 3600, whole / 60 % 60, whole % 60));
    if (imageMask && cooldownDuration > 0)
        imageMask->fillAmount(cooldownTime / static_cast<float>(cooldownDuration));
}

void MainFoodItem::SetEffectFactor(float factor) {
    effectFactor = factor;
    if (uiEffectFood)
        uiEffectFood->color(factor > 0 ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1});
}

void MainFoodItem::RefreshView() {
    GameManager* root = GameManager::Instance();
    if (teTotal && root)
        teTotal->text(Utils::GetNumberString(root->GetMainFoodTotalNumber(BigNumber::Zero(), -1), 1));
    engine::Transform* button = uiEffectFood ? uiEffectFood->transform() : nullptr;
    if (button) {
        // The old tween goes first, so that it cannot turn the button again after the angle is
        // reset.
        Fennick::TweenMgr::Instance()->kill(button);
        button->localEulerAngles(engine::Vector3{0, 0, 0});
    }
    if (isCooldown) {
        if (teCooldown) {
            teCooldown->gameObject()->SetActive(true);
            // The full length is a starting value; CheckCooldown overwrites it with the time left.
            teCooldown->text(engine::NetFormat::Format("{0:D2}:{1:D2}:{2:D2}", cooldownDuration / 3600,
                                                       cooldownDuration / 60 % 60, cooldownDuration % 60));
        }
        SetEffectFactor(1);
        if (imageMask) imageMask->fillAmount(1);
        PlayerData* record = root && root->PlayerData ? root->PlayerData.get() : nullptr;
        int64_t last = 0;
        if (record) engine::NetFormat::TryParseInt(record->mainFoodLastGetS, last);
        // Passes the second at which the cool-down ends: a claim at 1000 with a duration of 600
        // gives 1600.
        DirectOutcomeManager::Instance()->RequestByType(DirectOutcomeType::MainFood,
                                                        DirectFromType::MainFoodCooldown,
                                                        engine::NetFormat::Int(last + cooldownDuration));
        return;
    }
    if (button) Fennick::TweenMgr::Instance()->shake(button, button, nullptr);
    if (teCooldown) teCooldown->gameObject()->SetActive(false);
    SetEffectFactor(0);
    if (imageMask) imageMask->fillAmount(0);
}
