// The game root's small shared services: reward flights, renaming, the epoch report, the ad
// state, the miracle lists, the main-food amounts, the arena robots and the developer cheats.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/GroupSerializeData.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/EquipmentManager.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PrefabLoader.h"
#include "net/ApiService.h"
#include "net/GlobalMgr.h"
#include "net/MonoExtension.h"
#include "platform/RemotePublishCfg.h"
#include "platform/SdkMgr.h"
#include "shop/AdFreeManager.h"
#include "shop/MicroPaymentManager.h"
#include "shop/Purchaser.h"
#include "social/RobotData.h"
#include "social/TFService.h"
#include "ui/TipManager.h"

namespace {

// A point inside the unit sphere, uniformly.
engine::Vector3 PointInUnitSphere() {
    // Draws from the surrounding cube and rejects points outside the sphere, which keeps the
    // spread even. (0.9, 0.9, 0.9) has a squared length of 2.43 and is drawn again; about 52
    // percent of draws pass, so roughly two are needed.
    while (true) {
        engine::Vector3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                          engine::Random::Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

// The scene objects a flight needs: the UI camera and the canvas.
bool FlightSceneReady() {
    engine::GameObject* camera = engine::GameObject::Find("UICamera");
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    return camera && camera->GetComponent<engine::Camera>() && canvas &&
           canvas->GetComponent<engine::Canvas>();
}

// One icon of a flight, under parent at startPos; null when the template does not load.
engine::GameObject* FlightIcon(const std::shared_ptr<engine::GameObject>& original, engine::Transform* parent,
                               int siblingIndex, engine::Vector3 startPos) {
    if (!original) return nullptr;
    engine::GameObject* icon = engine::Instantiate(original.get(), parent, false);
    // -1 leaves the icon where the parent placed it; any other value sets its drawing order among
    // the siblings.
    if (siblingIndex != -1) icon->transform()->SetSiblingIndex(siblingIndex);
    icon->transform()->position(startPos);
    return icon;
}

// The icon may already be gone when its tween ends, for instance together with its parent, so the
// reference is checked first.
void DestroyFlightIcon(const engine::Ref<engine::GameObject>& icon) {
    if (engine::GameObject* go = icon.get()) engine::Object::Destroy(go);
}

// Marks a claim under way. When nothing can fly, the claim still lands at once and no claim stays
// blocked; answers whether the flight goes ahead.
bool BeginFlightOrLand(GameManager& root, const std::function<void()>& callback) {
    root.InCliam = true;
    if (FlightSceneReady()) return true;
    // The callback still sees InCliam set, as it does at the end of a real flight. The flag is
    // then cleared whatever the caller's autoSetState says.
    if (callback) callback();
    root.InCliam = false;
    return false;
}

// The callback runs once every icon has arrived; autoSetState ends the claim then.
void EndFlight(GameManager& root, engine::Sequence& sequence, std::function<void()> callback,
               bool autoSetState) {
    // Lets the flight run on unscaled time, so a paused game doesn't hold up the claim.
    sequence.SetUpdate(true);
    // Held as a checked reference, because the root may be destroyed before the last icon lands.
    engine::Ref<GameManager> self(&root);
    sequence.OnComplete([self, callback = std::move(callback), autoSetState] {
        if (callback) callback();
        // With autoSetState false the flag stays set after the flight, and the caller has to clear
        // it.
        if (autoSetState && self) self->InCliam = false;
    });
}

void ToastWord(const std::string& word) {
    TipManager::ShowNotification(LocalizationHelper::GetWord(word), 2.5f);
}

}  // namespace

// ---- reward flights ----

void GameManager::ShowAwardEffect(engine::Vector3 startPos, engine::Vector3 targetPos,
                                  engine::Transform* parent, const std::string& templatePath,
                                  int siblingIndex, int num, std::function<void()> callback, float duration,
                                  bool autoSetState, bool useMask) {
    // Each icon flies in two legs: a burst to a random point within one unit of the start, then on
    // to the target. When nothing can fly, the callback has already run and no flight is recorded.
    if (!BeginFlightOrLand(*this, callback)) return;
    awardEffects_.push_back(
        {startPos, targetPos, templatePath, siblingIndex, num, duration, autoSetState, useMask});
    auto original = num > 0 ? engine::PrefabLoader::Load(templatePath) : nullptr;
    std::shared_ptr<engine::Sequence> sequence = engine::DOTween::Sequence();
    for (int i = 0; i < num; ++i) {
        engine::GameObject* icon = FlightIcon(original, parent, siblingIndex, startPos);
        if (!icon) break;
        // With useMask the icons take part in raycasts and can catch touches; otherwise these pass
        // through to what lies beneath.
        if (auto* image = icon->GetComponent<engine::Image>()) image->raycastTarget(useMask);
        engine::Transform* t = icon->transform();
        // The spread lets the icons leave and arrive one after another. With a duration of 0.5,
        // the first leg lasts 0.4 to 0.6 seconds and the second 0.8 to 1.2.
        const float d = engine::Random::Range(duration - 0.1f, duration + 0.1f);
        sequence->Insert(0, engine::DOMove(t, startPos + PointInUnitSphere(), d))
            ->SetEase(engine::Ease::OutSine);
        engine::Ref<engine::GameObject> held(icon);
        // Inserted at d, the second leg begins just as this icon's first one ends, independent of
        // the other icons.
        sequence->Insert(d,
                         engine::DOMove(t, targetPos, engine::Random::Range(duration + 0.3f, duration + 0.7f))
                             ->SetEase(engine::Ease::InOutSine)
                             ->OnComplete([held] { DestroyFlightIcon(held); }));
    }
    EndFlight(*this, *sequence, std::move(callback), autoSetState);
}

void GameManager::ShowAwardEffect_TargetPos(engine::Vector3 startPos, engine::Vector3 targetPos,
                                            engine::Transform* parent, const std::string& templatePath,
                                            int siblingIndex, int num, std::function<void()> callback,
                                            float duration, bool autoSetState) {
    // Unlike the burst above, every icon rises straight up by two units, flies to the target in a
    // straight line and lifts off by one more unit before it vanishes.
    if (!BeginFlightOrLand(*this, callback)) return;
    awardEffects_.push_back(
        {startPos, targetPos, templatePath, siblingIndex, num, duration, autoSetState, false});
    auto original = num > 0 ? engine::PrefabLoader::Load(templatePath) : nullptr;
    std::shared_ptr<engine::Sequence> sequence = engine::DOTween::Sequence();
    const engine::Vector3 up = engine::Vector3::up();
    for (int i = 0; i < num; ++i) {
        engine::GameObject* icon = FlightIcon(original, parent, siblingIndex, startPos);
        if (!icon) break;
        engine::Transform* t = icon->transform();
        // One random time drives all three moves of an icon. With r at 0.5 it reaches the target
        // after 1.0 second and is destroyed after 1.25.
        const float r = engine::Random::Range(duration - 0.1f, duration + 0.1f);
        sequence->Insert(0, engine::DOMove(t, startPos + up * 2.0f, r))->SetEase(engine::Ease::OutSine);
        engine::Ref<engine::GameObject> held(icon);
        sequence->Insert(r, engine::DOMove(t, targetPos, r)
                                ->SetEase(engine::Ease::Linear)
                                ->OnComplete([held, targetPos, up, r] {
                                    engine::GameObject* go = held.get();
                                    if (!go) return;
                                    // This last lift is a tween of its own, outside the sequence.
                                    // It therefore needs its own unscaled update, and the claim's
                                    // callback doesn't wait for it.
                                    engine::DOMove(go->transform(), targetPos + up, r * 0.5f)
                                        ->SetEase(engine::Ease::OutSine)
                                        ->SetUpdate(true)
                                        ->OnComplete([held] { DestroyFlightIcon(held); });
                                }));
    }
    EndFlight(*this, *sequence, std::move(callback), autoSetState);
}

// ---- renaming and the epoch report ----

void GameManager::RenameEX(const std::string& newName, int failCount, std::function<void(bool)> overCB) {
    // An empty name or the current one ends here without a request, and overCB is not called.
    if (!PlayerData || newName.empty() || newName == PlayerData->userName) {
        Fennick::LogMgr::LogNormal("RenameEX 当前名字: " + newName);
        return;
    }
    engine::Ref<GameManager> self(this);
    // The lambda is mutable because it counts failCount up and moves overCB on to the next try. If
    // the root or its record is gone when the answer comes, the answer is dropped and overCB stays
    // silent.
    Rename(newName, [self, newName, failCount, overCB = std::move(overCB)](bool ok, int code) mutable {
        GameManager* root = self.get();
        if (!root || !root->PlayerData) return;
        // This code ends the attempt at once: there is no retry, the name stays as it was, and the
        // caller hears false.
        if (code == 1022) {
            if (overCB) overCB(false);
            return;
        }
        if (ok) {
            root->PlayerData->userName = newName;
            ToastWord("修改名字为平台名字!");
            Save(true);
            if (overCB) overCB(true);
            return;
        }
        // Starting from 0, the first and second failures each send another request with the
        // fallback name. The third raises the count to 3 and falls through to the end, so at most
        // three requests go out.
        ++failCount;
        // A fallback that is already the name would stop the retry unheard: it ends here.
        if (failCount <= 2 && root->PlayerData->userName != kFallbackName) {
            // overCB moves along with the retry, so only the attempt that ends the chain answers
            // it.
            root->RenameEX(kFallbackName, failCount, std::move(overCB));
            TipManager::ShowNotification(
                LocalizationHelper::GetWord("修改平台名字失败使用默认名字! 失败次数：") +
                    std::to_string(failCount),
                2.5f);
            return;
        }
        // With no retry left, the last name tried is kept in the local record, while overCB hears
        // false because the server did not confirm it.
        root->PlayerData->userName = newName;
        Save(true);
        if (overCB) overCB(false);
    });
}

// Passes the raw code on beside the success flag, since RenameEX has to tell 1022 from other
// failures.
void GameManager::Rename(const std::string& newName, std::function<void(bool ok, int code)> result) {
    MonoExtension::PostRaw(
        this, ApiService::Rename, {{"name", newName}},
        [result = std::move(result)](const HttpEnvelope& e) {
            if (result) result(e.code == ResultCode::Success, e.code);
        },
        false, false, false);
}

void GameManager::UploadEpoch() {
    // Nothing is reported for an account that is not bound.
    if (!Utils::IsBind()) return;
    TFService::SendEpochProgress(this, PlayerData->epoch, nullptr);
}

// ---- the ad state ----

void GameManager::GetAdState(const std::function<void(bool state, const std::string& source)>& cb,
                             Shop::VideoADName adName) {
    // Shared by both card queries. It holds its own copy of the callback, because the card state
    // is delivered through a callback that may run after GetAdState has returned.
    auto answer = [cb, adName](bool held, const std::string& source) {
        // A purchase for this one ad only steps in when no card is held, and never for Common,
        // which names no single ad. It answers with source "3".
        if (!held && adName != Shop::VideoADName::Common &&
            Shop::MicroPaymentManager::Instance()->GetIsSelectByAdName(adName)) {
            if (cb) cb(true, "3");
            return;
        }
        if (cb) cb(held, source);
    };
    // Exactly one card is asked: source "1" is the ad-free manager in the new mode, "2" the shop
    // card otherwise. The source is passed on even when the card is not held.
    if (AdFreeManager::Instance()->IsNewModeEnabled) {
        AdFreeManager::Instance()->GetNoAdCardStatus([answer](bool held) { answer(held, "1"); });
        return;
    }
    Purchaser::QueryCardState(ShopCard::免广告卡, [answer](bool held) { answer(held, "2"); });
}

// New means that the levels of all objects add up to exactly 1: {1, 0, 0} qualifies, {0, 0, 0} and
// {1, 1, 0} do not.
bool GameManager::getIsNewUser() const {
    if (!PlayerData) return false;
    int sum = 0;
    for (int level : PlayerData->objectLevel) sum += level;
    return sum == 1;
}

// ---- miracle lists ----

void GameManager::getEquipment(int id) {
    if (!PlayerData) return;
    std::vector<int>& unlocked = PlayerData->unlockEquipDic;
    // A repeated unlock leaves before the mission counter, so an id already in the list isn't
    // counted twice.
    if (std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end()) return;
    if (MainMissionData) MainMissionData->sendCounter(MainMissionType::UnlockMiricle);
    unlocked.push_back(id);
    Save(true);
}

// Moves the id from the unlocked list to the taken one. An id that was never unlocked is simply
// added, and one already taken is not listed again.
void GameManager::gainEquipment(int id) {
    if (!PlayerData) return;
    std::vector<int>& unlocked = PlayerData->unlockEquipDic;
    unlocked.erase(std::remove(unlocked.begin(), unlocked.end(), id), unlocked.end());
    std::vector<int>& taken = PlayerData->equipmentDic;
    if (std::find(taken.begin(), taken.end(), id) == taken.end()) taken.push_back(id);
    EquipmentManager::Instance()->GenerateMiracleBase(id);
    Save(true);
}

// Adds both lists, so taking an unlocked miracle leaves the count unchanged: 3 unlocked and 2
// taken give 5, and so do 2 and 3.
int GameManager::GetUnlockMiracleCount() const {
    if (!PlayerData) return 0;
    return static_cast<int>(PlayerData->unlockEquipDic.size() + PlayerData->equipmentDic.size());
}

// ---- main food ----

namespace {

// Without remote settings the defaults of MainFootCfg apply.
Fennick::MainFootCfg MainFoodSettings() {
    const auto& cfg = Fennick::SdkMgr::Instance()->RemoteCfg().mainFootCfg;
    return cfg ? *cfg : Fennick::MainFootCfg{};
}

// Entry i of the bonus settings; 0 when the list is shorter.
int MainFoodBonus(size_t i) {
    const std::vector<int> arr = MainFoodSettings().mainFoodAdditionalArr;
    return i < arr.size() ? arr[i] : 0;
}

}  // namespace

// The base amount is the current income for the configured number of seconds, so it grows with
// powerPerSec.
BigNumber GameManager::GetMainFoodTimesNumber() const {
    return powerPerSec * static_cast<double>(MainFoodSettings().mainFoodAwardTimeS);
}

// Entry 0 is the bonus per count in percent and entry 1 the cap. With {10, 50}, a count of 3 gives
// 30 and a count of 7 stops at 50. A list without the second entry has a cap of 0.
int GameManager::GetMainFoodAdditional() const {
    const int count = PlayerData ? PlayerData->mainFoodAdditionalCount : 0;
    return std::min(MainFoodBonus(0) * count, MainFoodBonus(1));
}

// The bonus after one more count, under the same cap: with {10, 50}, 30 becomes 40 and 50 stays
// 50.
int GameManager::GetMainFoodNextAdditional() const {
    return std::min(GetMainFoodAdditional() + MainFoodBonus(0), MainFoodBonus(1));
}

// A total of zero and a bonus of -1 both ask for the current value to be filled in. A total of 200
// with a bonus of 30 gives 260; a bonus below 1 returns the total unchanged.
BigNumber GameManager::GetMainFoodTotalNumber(BigNumber totalNumber, int additional) const {
    if (totalNumber == BigNumber::Zero()) totalNumber = GetMainFoodTimesNumber();
    if (additional == -1) additional = GetMainFoodAdditional();
    if (additional < 1) return totalNumber;
    return totalNumber + totalNumber * (static_cast<double>(additional) / 100.0);
}

// ---- arena robots ----

void GameManager::UploadRobot(const std::string& name, const std::string& score,
                              const GroupSerializeData& groupSerializeData,
                              std::function<void(const std::string&)> cbk) {
    int64_t points = 0;
    // Checked before anything is sent, as the body carries the score as a number. The caller hears
    // of a bad text directly, without a request.
    if (!engine::NetFormat::TryParseInt(score, points)) {
        Fennick::LogMgr::LogError("UploadRobot: the score is no number: " + score);
        if (cbk) cbk("score is no number");
        return;
    }
    nlohmann::ordered_json body = {
        {"arenaPower", 0}, {"name", name}, {"score", points}, {"detail", groupSerializeData.ToJson()}};
    MonoExtension::PostRaw(
        this, ApiService::ArenaAddRobot, std::move(body),
        [cbk = std::move(cbk)](const HttpEnvelope& e) {
            if (e.code == ResultCode::Success) {
                if (cbk) cbk("");
                ToastWord("机器人上传成功");
                return;
            }
            // A refusal hands the server's message to the caller and also shows it on screen.
            if (cbk) cbk(e.message);
            TipManager::ShowNotification(e.message, 2.5f);
        },
        true, false, false);
}

void GameManager::GetAllRobot(std::function<void(const std::vector<RobotData>&)> cbk) {
    MonoExtension::Get<std::vector<RobotData>>(
        this, ApiService::ArenaGetAllRobot, nlohmann::ordered_json::object(),
        [cbk = std::move(cbk)](const ResponseBody<std::vector<RobotData>>& r) {
            if (cbk) cbk(r.data);
        });
}

void GameManager::RemoveRobot(const std::string& robotId, std::function<void(bool)> cbk) {
    MonoExtension::PostRaw(
        this, ApiService::ArenaRemoveRobot, {{"robotId", robotId}},
        [cbk = std::move(cbk)](const HttpEnvelope& e) {
            // Only the success code counts as removed; every other answer gives false.
            if (cbk) cbk(e.code == ResultCode::Success);
        },
        true, false, false);
}

// ---- developer cheats ----

void GameManager::DoCheat(CheatType cheatType) {
    using UT = UserInfoType;
    // Builds one entry that adds to the user's amount, as its update mode is Gain.
    auto gain = [](UT type, int num) { return ModifyUserInfoBody(type, num, UpdateMode::Gain); };
    switch (cheatType) {
        case CheatType::OneHourPower:
            break;
        case CheatType::SixHourPower:
            // 21600 seconds are six hours of the current income, so with no income this adds no
            // power.
            AddSecondPower(21600);
            if (PlayerData) PlayerData->GainBudget(10000, "normal");
            // The currencies go through GlobalMgr as one list, while power and budget are credited
            // on the spot above.
            GlobalMgr::Instance()->GainRewardFromCheat(
                {gain(UT::Diamond, 10000), gain(UT::ExpeditionPoint, 10000), gain(UT::ArenaPoint, 10000),
                 gain(UT::GiantPoint, 10000)},
                nullptr);
            break;
        case CheatType::OneYear:
            // A year is taken as 12 months of 30 days, 31104000 seconds, and multiplied by a
            // billion. It calls GetPower directly, so the factor stays a double and skips the
            // float step of AddSecondPower.
            GetPower(powerPerSec * (60.0 * 60 * 24 * 30 * 12 * 1e9));
            break;
        case CheatType::TestPower:
            AddSecondPower(21600);
            if (PlayerData) PlayerData->GainBudget(10000, "normal");
            GlobalMgr::Instance()->GainRewardFromCheat({gain(UT::Diamond, 10)}, nullptr);
            break;
    }
}
