#include "economy/GameManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/SaveDataMgr.h"
#include "data/UITextLocalization.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PrefabLoader.h"
#include "platform/FeedSubscribeCtrl.h"
#include "platform/RecordCtrl.h"
#include "shop/AdFreeManager.h"
#include "shop/MicroPaymentManager.h"
#include "shop/Purchaser.h"
#include "ui/UIMgr.h"
#include "ui/UI_ComicsPlay.h"

namespace {
// A Ref, so a root that went with its runtime (a test's) reads as none.
engine::Ref<GameManager> instance;

// One flying copy: it scatters to a point near the start, then flies to the target.
struct Flight {
    engine::Ref<engine::GameObject> copy;
    engine::Vector3 scatterTo;
    float scatterTime = 0;
    float flyTime = 0;
};

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    return engine::Vector3::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

engine::Routine Fly(std::shared_ptr<std::vector<Flight>> flights, GameManager::AwardEffect effect,
                    std::function<void()> onComplete, engine::Ref<GameManager> root) {
    double elapsed = 0;
    bool flying = true;
    while (flying) {
        co_yield nullptr;
        elapsed += engine::Time::unscaledDeltaTime();
        flying = false;
        for (Flight& f : *flights) {
            engine::GameObject* go = f.copy.get();
            if (!go) continue;
            auto t = static_cast<float>(elapsed);
            if (t < f.scatterTime) {
                go->transform()->position(Lerp(effect.startPos, f.scatterTo, t / f.scatterTime));
                flying = true;
            } else if (t < f.scatterTime + f.flyTime) {
                go->transform()->position(
                    Lerp(f.scatterTo, effect.targetPos, (t - f.scatterTime) / f.flyTime));
                flying = true;
            } else {
                engine::Object::Destroy(go);
            }
        }
    }
    if (onComplete) onComplete();
    if (effect.autoState && root) root->InCliam = false;
}

}  // namespace

GameManager* GameManager::Instance() {
    return instance.get();
}

void GameManager::Awake() {
    instance = this;
}

void GameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameManager::Save(bool isRefresh) {
    GameManager* root = Instance();
    if (!root) return;
    if (!isRefresh) {
        ++root->pendingSaves_;
        return;
    }
    root->pendingSaves_ = 0;
    if (root->PlayerData) {
        root->PlayerData->doBeforeSave();
        SaveDataMgr::Instance()->SavePlayerData(*root->PlayerData);
    }
    if (root->MainMissionData) SaveDataMgr::Instance()->SavePlayerData(*root->MainMissionData);
}

void GameManager::clearGame() {
    nextRevolutionPower = BigNumber();
    industryCost.reset();
    industryUnlockAddition.reset();
    intensifyAddition.reset();
    CacheCardEffectAddition.reset();
    powerPerMult = BigNumber::One();
    CacheIntensifies.reset();
    PlayerData.reset();
    MainMissionData.reset();
    pendingSaves_ = 0;
    isStarted = false;
    InCliam = false;
}

void GameManager::SetTargetFrameRate(int v) {
    engine::Application::targetFrameRate(v);
}

void GameManager::StartGameFromPullData() {
    if (startGameHook) startGameHook();
}

void GameManager::ReCalculatePower() {
    ++reCalculatePowerCount_;
}

void GameManager::CheckLanguage() {
    if (!PlayerData) return;
    if (PlayerData->language == "ZH_HK")
        UITextLocalization::SetLanguageAndCode("zh-HK", "zh-HK", true, true);
    else if (PlayerData->language == "EN")
        UITextLocalization::SetLanguageAndCode("English", "en", true, true);
}

void GameManager::ShowAwardEffect(engine::Vector3 startPos, engine::Vector3 targetPos,
                                  engine::Transform* parent, const std::string& templatePath,
                                  int siblingIndex, int num, std::function<void()> onComplete, float duration,
                                  bool autoState, bool mask) {
    InCliam = true;
    if (!engine::GameObject::Find("UICamera") || !engine::GameObject::Find("Canvas")) return;
    AwardEffect effect{startPos, targetPos, templatePath, siblingIndex, num, duration, autoState, mask};
    awardEffects_.push_back(effect);
    auto original = engine::PrefabLoader::Load(templatePath);
    auto flights = std::make_shared<std::vector<Flight>>();
    for (int i = 0; i < num && original; ++i) {
        engine::GameObject* copy = engine::Instantiate(original.get(), parent);
        if (auto* image = copy->GetComponent<engine::Image>()) image->raycastTarget(mask);
        if (siblingIndex != -1) copy->transform()->SetSiblingIndex(siblingIndex);
        copy->transform()->position(startPos);
        float angle = engine::Random::Range(0.0f, 6.2831853f);
        float radius = engine::Random::Range(0.0f, 1.0f);
        engine::Vector3 scatterTo{startPos.x + radius * std::cos(angle),
                                  startPos.y + radius * std::sin(angle), startPos.z};
        flights->push_back({copy, scatterTo, engine::Random::Range(duration - 0.1f, duration + 0.1f),
                            engine::Random::Range(duration + 0.3f, duration + 0.7f)});
    }
    StartCoroutine(Fly(flights, effect, std::move(onComplete), this));
}

void GameManager::Update() {
    Fennick::RecordCtrl::Instance()->update(engine::Time::deltaTime());
}

void GameManager::StartPower() {
    isStarted = true;
    ReCalculatePower();
}

bool GameManager::ShowOfflinePanel(const std::string& from) {
    const bool direct = from == "DirectOutcome";
    if (FeedSubscribeCtrl::Instance()->LaunchData.HasData() && !direct) return false;
    return direct;
}

void GameManager::GetPower(const BigNumber& power, const std::function<void()>& doSomeThing,
                           const std::string& /*method*/) {
    if (PlayerData) {
        PlayerData->_power = (BigNumber::Parse(PlayerData->_power) + power).ToString();
        PlayerData->_totalPower = (BigNumber::Parse(PlayerData->_totalPower) + power).ToString();
    }
    if (doSomeThing) doSomeThing();
}

bool GameManager::getIsNewUser() const {
    if (!PlayerData) return false;
    int sum = 0;
    for (int level : PlayerData->objectLevel) sum += level;
    return sum == 1;
}

void GameManager::GetAdState(const std::function<void(bool state, const std::string& source)>& cb,
                             Shop::VideoADName adName) {
    auto answer = [cb, adName](bool held, const std::string& source) {
        if (!held && adName != Shop::VideoADName::Common &&
            Shop::MicroPaymentManager::Instance()->GetIsSelectByAdName(adName)) {
            if (cb) cb(true, "3");
            return;
        }
        if (cb) cb(held, source);
    };
    if (AdFreeManager::Instance()->IsNewModeEnabled) {
        AdFreeManager::Instance()->GetNoAdCardStatus([answer](bool held) { answer(held, "1"); });
        return;
    }
    Purchaser::QueryCardState(ShopCard::免广告卡, [answer](bool held) { answer(held, "2"); });
}

void GameManager::OpenComics() {
    UIMgr::TryAsyncOpen<UI_ComicsPlay>("", [](UI_ComicsPlay* ui) {
        if (ui) ui->SetComic("Comics_1");
    });
}
