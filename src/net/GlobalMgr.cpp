#include "net/GlobalMgr.h"

#include "hub/UI_Main.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <utility>

#include "cards/CardData.h"
#include "cards/UI_Giant.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionData.h"
#include "engine/base/JsonReflect.h"
#include "hub/SigninData.h"
#include "military/CrusadeManager.h"
#include "net/ApiService.h"
#include "net/MonoExtension.h"
#include "platform/Counter.h"
#include "social/ArenaData.h"
#include "warmap/WarData.h"

namespace {

using nlohmann::ordered_json;
using Type = UserInfoType;
using Mode = UpdateMode;

PlayerData* Player() {
    GameManager* root = GameManager::Instance();
    return root ? root->PlayerData.get() : nullptr;
}

// A record the game root holds, through its accessor; the cache answers while it holds none.
template <class T, std::shared_ptr<T> (GameManager::*Held)() const>
std::shared_ptr<T> Record() {
    if (GameManager* root = GameManager::Instance())
        if (std::shared_ptr<T> held = (root->*Held)()) return held;
    return SaveDataMgr::Instance()->LoadPlayerData<T>();
}

void SendMainMissionCounter(MainMissionType type) {
    GameManager* root = GameManager::Instance();
    if (root && root->MainMissionData) root->MainMissionData->sendCounter(type);
}

// Counts a change as unanswered from its post until its answer, or until nothing can answer it.
class UnansweredChange {
public:
    explicit UnansweredChange(const std::shared_ptr<int>& count) : count_(count) { ++*count; }
    ~UnansweredChange() { Answered(); }
    UnansweredChange(const UnansweredChange&) = delete;
    UnansweredChange& operator=(const UnansweredChange&) = delete;
    void Answered() {
        if (std::shared_ptr<int> count = count_.lock()) --*count;
        count_.reset();
    }

private:
    std::weak_ptr<int> count_;
};

GlobalMgr::ModifyMap With(GlobalMgr::ModifyMap own, const GlobalMgr::ModifyMap& extra) {
    own.insert(own.end(), extra.begin(), extra.end());
    return own;
}

}  // namespace

void GlobalMgr::ModifyUserInfo(ModifyMap modifyMap, Result result, const std::string& getType,
                               std::string requestId) {
    ordered_json body;
    body["modifyMap"] = engine::json::Write(modifyMap);
    body["getType"] = getType;
    PostChange(ApiService::UpdateUserInfo, std::move(body), std::move(result), std::move(requestId));
}

void GlobalMgr::ModifyUserInfoFromCheat(ModifyMap modifyMap, Result result) {
    ordered_json body;
    body["modifyMap"] = engine::json::Write(modifyMap);
    PostChange(ApiService::UpdateUserInfo, std::move(body), std::move(result));
}

void GlobalMgr::PostChange(const std::string& path, ordered_json body, Result result, std::string requestId) {
    PostChangeReply(
        path, std::move(body),
        [result = std::move(result)](const HttpEnvelope& e) {
            if (result) result(e.code == ResultCode::Success);
        },
        std::move(requestId));
}

void GlobalMgr::PostChangeReply(const std::string& path, ordered_json body,
                                std::function<void(const HttpEnvelope&)> reply, std::string requestId) {
    ++changesPosted_;
    auto unanswered = std::make_shared<UnansweredChange>(unansweredChanges_);
    MonoExtension::PostRaw(
        this, path, std::move(body),
        [this, unanswered, reply = std::move(reply)](const HttpEnvelope& e) {
            unanswered->Answered();
            bool ok = e.code == ResultCode::Success;
            // The caller hears true before the sync's reply has reached the mirrors.
            if (ok || (*unansweredChanges_ == 0 && !waitingSyncs_.empty())) SyncUserInfo(TakeWaitingSyncs());
            if (reply) reply(e);
        },
        true, true, true, std::move(requestId));
}

GlobalMgr::Result GlobalMgr::TakeWaitingSyncs() {
    if (waitingSyncs_.empty()) return nullptr;
    return [waiting = std::exchange(waitingSyncs_, {})](bool ok) {
        for (const Result& result : waiting)
            if (result) result(ok);
    };
}

void GlobalMgr::SyncUserInfo(Result result) {
    const std::uint64_t postedBefore = changesPosted_;
    MonoExtension::GetRaw(
        this, ApiService::GetUserInfo, ordered_json::object(),
        [this, postedBefore, result = std::move(result)](const HttpEnvelope& e) {
            if (e.code != ResultCode::Success) {
                if (result) result(false);
                return;
            }
            if (changesPosted_ != postedBefore || *unansweredChanges_ > 0) {
                // Kept even when empty: an entry means a read is owed. With a change unanswered,
                // its answer asks again.
                waitingSyncs_.push_back(result);
                if (*unansweredChanges_ == 0) SyncUserInfo(TakeWaitingSyncs());
                return;
            }
            std::optional<UserInfoBody> body;
            if (e.data) {
                body.emplace();
                // A reply of the wrong shape, or with any field of the wrong type, must not zero
                // a mirror: it changes none of them.
                engine::JsonResult r = engine::json::Read(*e.data, *body, "user info");
                if (!r || r.warnings > 0) {
                    Fennick::LogMgr::LogError(
                        "GlobalMgr: the user info does not read: " +
                        (r ? std::to_string(r.warnings) + " fields of the wrong type" : r.error));
                    body.reset();
                }
            }
            SyncUserInfoData(body);
            Result waiting = TakeWaitingSyncs();
            if (result) result(true);
            if (waiting) waiting(true);
        },
        false, true, false);
}

void GlobalMgr::SyncUserInfoData(const std::optional<UserInfoBody>& infoBody) {
    if (!infoBody) return;
    const UserInfoBody& b = *infoBody;
    PlayerData* player = Player();
    auto card = Record<CardData, &GameManager::GetCardData>();
    auto arena = Record<ArenaData, &GameManager::GetArenaData>();
    auto mission = Record<MissionData, &GameManager::GetMissionData>();
    auto signin = Record<SigninData, &GameManager::GetSigninData>();
    auto war = Record<WarData, &GameManager::getWarData>();
    CrusadeManager* crusade = CrusadeManager::Instance();

    if (player) {
        player->diamond = b.diamond;
        player->propTicket = b.propTicket;
        player->lowPropChoiceTicket = b.lowPropChoiceTicket;
        player->highPropChoiceTicket = b.highPropChoiceTicket;
        player->skyDrawTicket = b.skyDrawTicket;
    }
    card->giantPoint = b.greatPoint;
    arena->CompetitivePoints = b.arenaPoint;
    if (crusade->crusadeSave) crusade->crusadeSave->expeditionCoin = b.expeditionPoint;
    if (player) player->numberOfDiamonds = b.diamondBag;
    mission->researchCounter = b.researchCount;
    mission->revolutionCounter = b.revolutionCount;
    if (player) player->adTicketCount = b.adTicket;
    card->singleDrawCount = b.dailySingleDrawCount;
    signin->todaySigninCount = b.dailySignInCount;
    signin->totalSigninCount = b.totalSignInCount;
    war->commonBucketAmount = b.commonBucketAmount;
    war->superBucketAmount = b.superBucketAmount;
    if (player) {
        player->groundDrawTicket = b.groundDrawTicket;
        player->alogyRelic = b.alogyRelic;
    }
    IronBlockCount = b.lronBlockCount;

    SaveDataMgr* saves = SaveDataMgr::Instance();
    for (SaveJsonData* record : std::initializer_list<SaveJsonData*>{card.get(), arena.get(), mission.get(),
                                                                     signin.get(), war.get()})
        saves->SavePlayerData(*record);
    GameManager::Save(true);
    crusade->Save();
    if (UI_Giant* hub = UI_Giant::Find()) hub->Refresh();
    if (UI_Main* main = UI_Main::Find()) {
        main->OnPowerChange();
        main->RefreshTotalProgress();
    }
}

void GlobalMgr::GainReward(ModifyMap modifyMap, Result result, const std::string& getType,
                           std::string requestId) {
    ModifyUserInfo(std::move(modifyMap), std::move(result), getType, std::move(requestId));
}

void GlobalMgr::GainRewardFromCheat(ModifyMap modifyMap, Result result) {
    ModifyUserInfoFromCheat(std::move(modifyMap), std::move(result));
}

void GlobalMgr::Send(ModifyMap modifyMap, const std::string& getType, Result result,
                     std::function<void()> onSuccess, std::string requestId) {
    ModifyUserInfo(
        std::move(modifyMap),
        [result = std::move(result), onSuccess = std::move(onSuccess)](bool ok) {
            if (result) result(ok);
            if (ok && onSuccess) onSuccess();
        },
        getType, std::move(requestId));
}

void GlobalMgr::GainDiamond(int diamond, const std::string& method, Result result) {
    Send({{Type::Diamond, diamond, Mode::Gain}}, method, std::move(result),
         [diamond, method] { Counter::OnDiamondChange(diamond, true, method); });
}

void GlobalMgr::ConsumeDiamond(int diamond, const std::string& method, Result result,
                               const ModifyMap& extraModifyMap) {
    Send(With({{Type::Diamond, diamond, Mode::Consume}}, extraModifyMap), method, std::move(result),
         [diamond, method] { Counter::OnDiamondChange(diamond, false, method); });
}

void GlobalMgr::GainPropTicket(int propTicket, const std::string& method, Result result) {
    Send({{Type::PropTicketCount, propTicket, Mode::Gain}}, method, std::move(result),
         [propTicket, method] { Counter::OnPropTicketChange(propTicket, true, method); });
}

void GlobalMgr::ConsumePropTicket(int propTicket, const std::string& method, Result result,
                                  const ModifyMap& extraModifyMap) {
    Send(With({{Type::PropTicketCount, propTicket, Mode::Consume}}, extraModifyMap), method,
         std::move(result), [propTicket, method] { Counter::OnPropTicketChange(propTicket, false, method); });
}

void GlobalMgr::GainLowPropChoiceTicket(int count, const std::string& method, Result result) {
    Send({{Type::LowPropTicketCount, count, Mode::Gain}}, method, std::move(result),
         [count, method] { Counter::OnLowPropChoiceTicketChange(count, true, method); });
}

void GlobalMgr::ConsumeLowPropChoiceTicket(int propTicket, const std::string& method, Result result,
                                           const ModifyMap& extraModifyMap) {
    Send(With({{Type::LowPropTicketCount, propTicket, Mode::Consume}}, extraModifyMap), method,
         std::move(result),
         [propTicket, method] { Counter::OnLowPropChoiceTicketChange(propTicket, false, method); });
}

void GlobalMgr::GainHighPropChoiceTicket(int count, const std::string& method, Result result) {
    Send({{Type::HighPropTicketCount, count, Mode::Gain}}, method, std::move(result),
         [count, method] { Counter::OnHighPropChoiceTicketChange(count, true, method); });
}

void GlobalMgr::ConsumeHighPropChoiceTicket(int propTicket, const std::string& method, Result result,
                                            const ModifyMap& extraModifyMap) {
    Send(With({{Type::HighPropTicketCount, propTicket, Mode::Consume}}, extraModifyMap), method,
         std::move(result),
         [propTicket, method] { Counter::OnHighPropChoiceTicketChange(propTicket, false, method); });
}

void GlobalMgr::GainSkyDrawTicket(int count, const std::string& method, Result result) {
    Send({{Type::SkyDrawTicketCount, count, Mode::Gain}}, method, std::move(result),
         [count, method] { Counter::OnSkyDrawTicketChange(count, true, method); });
}

void GlobalMgr::ConsumeSkyDrawTicket(int ticket, const std::string& method, Result result,
                                     const ModifyMap& extraModifyMap) {
    Send(With({{Type::SkyDrawTicketCount, ticket, Mode::Consume}}, extraModifyMap), method, std::move(result),
         [ticket, method] { Counter::OnSkyDrawTicketChange(ticket, false, method); });
}

void GlobalMgr::GainGroundDrawTicket(int count, const std::string& method, Result result) {
    Send({{Type::GroundDrawTicketCount, count, Mode::Gain}}, method, std::move(result),
         [count, method] { Counter::OnGroundDrawTicketChange(count, true, method); });
}

void GlobalMgr::ConsumeGroundDrawTicket(int ticket, const std::string& method, Result result,
                                        const ModifyMap& extraModifyMap) {
    Send(With({{Type::GroundDrawTicketCount, ticket, Mode::Consume}}, extraModifyMap), method,
         std::move(result), [ticket, method] { Counter::OnGroundDrawTicketChange(ticket, false, method); });
}

void GlobalMgr::GainGiantPoint(int giantPoint, const std::string& method, Result result,
                               std::string requestId) {
    Send(
        {{Type::GiantPoint, giantPoint, Mode::Gain}}, method, std::move(result),
        [giantPoint, method] { Counter::OnHeroPointChange(giantPoint, true, method); }, std::move(requestId));
}

void GlobalMgr::ConsumeGiantPoint(int giantPoint, const std::string& method, Result result) {
    Send({{Type::GiantPoint, giantPoint, Mode::Consume}}, method, std::move(result),
         [giantPoint, method] { Counter::OnHeroPointChange(giantPoint, false, method); });
}

void GlobalMgr::GainArenaPoint(int arenaPoint, const std::string& method, Result result) {
    Send({{Type::ArenaPoint, arenaPoint, Mode::Gain}}, method, std::move(result),
         [arenaPoint, method] { Counter::OnPointChange(arenaPoint, true, method); });
}

void GlobalMgr::ConsumeArenaPoint(int arenaPoint, const std::string& method, Result result,
                                  int extraGainGiantPoint) {
    Send({{Type::ArenaPoint, arenaPoint, Mode::Consume}, {Type::GiantPoint, extraGainGiantPoint, Mode::Gain}},
         method, std::move(result), [arenaPoint, extraGainGiantPoint, method] {
             Counter::OnPointChange(arenaPoint, false, method);
             if (extraGainGiantPoint != 0)
                 Counter::OnHeroPointChange(extraGainGiantPoint, true, "获取伟人点_竞技场商店");
         });
}

void GlobalMgr::GainExpeditionPoint(int expeditionPoint, const std::string& method, Result result) {
    Send({{Type::ExpeditionPoint, expeditionPoint, Mode::Gain}}, method, std::move(result),
         [expeditionPoint, method] { Counter::OnExpeditionCoinChange(expeditionPoint, true, method); });
}

void GlobalMgr::GainExpeditionPointAndDiamond(int expeditionPoint, int diamond, const std::string& method,
                                              Result result) {
    Send({{Type::ExpeditionPoint, expeditionPoint, Mode::Gain}, {Type::Diamond, diamond, Mode::Gain}}, method,
         std::move(result), [expeditionPoint, diamond, method] {
             Counter::OnExpeditionCoinChange(expeditionPoint, true, method);
             if (diamond > 0) Counter::OnDiamondChange(diamond, true, method);
         });
}

void GlobalMgr::ConsumeExpeditionPoint(int expeditionPoint, const std::string& method, Result result,
                                       int extraGainGiantPoint) {
    Send({{Type::ExpeditionPoint, expeditionPoint, Mode::Consume},
          {Type::GiantPoint, extraGainGiantPoint, Mode::Gain}},
         method, std::move(result), [expeditionPoint, extraGainGiantPoint, method] {
             Counter::OnExpeditionCoinChange(expeditionPoint, false, method);
             if (extraGainGiantPoint != 0)
                 Counter::OnHeroPointChange(extraGainGiantPoint, true, "获取伟人点_远征商店");
         });
}

void GlobalMgr::ExpeditionWin(Result result, int extraGainExpeditonPoint) {
    static const std::string kLabel = "获取远征点_远征胜利";
    Send({{Type::ExpeditionWin, 1, Mode::Gain}, {Type::ExpeditionPoint, extraGainExpeditonPoint, Mode::Gain}},
         kLabel, std::move(result), [extraGainExpeditonPoint] {
             if (extraGainExpeditonPoint != 0)
                 Counter::OnExpeditionCoinChange(extraGainExpeditonPoint, true, kLabel);
         });
}

void GlobalMgr::GainAdTicket(const std::string& method, int adTicket, Result result) {
    Send({{Type::AdTicket, adTicket, Mode::Gain}}, method, std::move(result),
         [method] { Counter::OnADTicketChange(1, true, method); });
}

void GlobalMgr::ConsumeAdTicket(const std::string& method, const ModifyMap& extraModifyMap, int adTicket,
                                Result result) {
    Send(With({{Type::AdTicket, adTicket, Mode::Consume}}, extraModifyMap), method, std::move(result),
         [method] { Counter::OnADTicketChange(1, false, method); });
}

void GlobalMgr::GainDiamondBag(int diamondBag, Result result) {
    Send({{Type::DiamondBag, diamondBag, Mode::Gain}}, "获得钻石袋", std::move(result), nullptr);
}

void GlobalMgr::ConsumeDiamondBag(int diamondBag, Result result, int extraGainDiamond) {
    static const std::string kLabel = "钻石获取_钻石袋获取";
    Send({{Type::DiamondBag, diamondBag, Mode::Consume}, {Type::Diamond, extraGainDiamond, Mode::Gain}},
         kLabel, std::move(result),
         [extraGainDiamond] { Counter::OnDiamondChange(extraGainDiamond, true, kLabel); });
}

void GlobalMgr::ClaimDMReward(Result result, int extraGainDiamond) {
    static const std::string kLabel = "钻石获取_每日任务获取";
    Send({{Type::ClaimDMReward, 1, Mode::Gain}, {Type::Diamond, extraGainDiamond, Mode::Gain}}, kLabel,
         std::move(result), [extraGainDiamond] { Counter::OnDiamondChange(extraGainDiamond, true, kLabel); });
}

void GlobalMgr::SingleDraw(Result result, int extraGainGiantPoint, bool recordSingleDraw,
                           std::string requestId) {
    ModifyMap map;
    if (recordSingleDraw) map.emplace_back(Type::SingleDraw, 1, Mode::Gain);
    map.emplace_back(Type::GiantPoint, extraGainGiantPoint, Mode::Gain);
    Send(
        std::move(map), "单抽卡", std::move(result),
        [extraGainGiantPoint] {
            if (extraGainGiantPoint != 0)
                Counter::OnHeroPointChange(extraGainGiantPoint, true, "获取伟人点_抽卡转换");
        },
        std::move(requestId));
}

void GlobalMgr::GainBucket(bool isSuper, const std::string& method, Result result) {
    GainBucket(isSuper, 1, method, std::move(result));
}

void GlobalMgr::GainBucket(bool isSuper, int count, const std::string& method, Result result) {
    Send({{isSuper ? Type::SuperBucket : Type::CommonBucket, count, Mode::Gain}}, method, std::move(result),
         nullptr);
}

void GlobalMgr::ConsumeBucket(bool isSuper, const std::string& method, Result result) {
    Send({{isSuper ? Type::SuperBucket : Type::CommonBucket, 1, Mode::Consume}}, method, std::move(result),
         nullptr);
}

void GlobalMgr::GainAlogyRelic(int alogy_relic, const std::string& method, Result result) {
    Send({{Type::AlogyRelic, alogy_relic, Mode::Gain}}, method, std::move(result),
         [alogy_relic, method] { Counter::OnAlogyRelicChange(alogy_relic, true, method); });
}

void GlobalMgr::ConsumeAlogyRelic(int alogy_relic, const std::string& method, Result result,
                                  const ModifyMap& extraModifyMap) {
    Send(With({{Type::AlogyRelic, alogy_relic, Mode::Consume}}, extraModifyMap), method, std::move(result),
         [alogy_relic, method] { Counter::OnAlogyRelicChange(alogy_relic, false, method); });
}

void GlobalMgr::ConsumeIronBlock(Result result) {
    Send({{Type::IronBlockCount, 1, Mode::Consume}}, "看广告获取不足的铁块", std::move(result), nullptr);
}

void GlobalMgr::Research(int researchCount, Result result, std::string requestId) {
    ModifyUserInfo(
        {{Type::ResearchCount, researchCount, Mode::Gain}},
        [result = std::move(result)](bool ok) {
            if (ok) SendMainMissionCounter(MainMissionType::Tech);
            if (result) result(ok);
        },
        "研究", std::move(requestId));
}

void GlobalMgr::Revolution(bool isSuperRevolution, Result result, int extraGainGiantPoint, int revCount) {
    ModifyMap map{{Type::RevolutionCount, revCount, Mode::Gain}};
    if (!isSuperRevolution) {
        // Reported whatever the outcome, before the caller hears.
        ModifyUserInfo(
            std::move(map),
            [result = std::move(result)](bool ok) {
                SendMainMissionCounter(MainMissionType::RevolutionCount);
                if (result) result(ok);
            },
            "普通变革");
        return;
    }
    map.emplace_back(Type::GiantPoint, revCount * extraGainGiantPoint, Mode::Gain);
    // The report gives the per-revolution amount, not the product sent.
    Send(std::move(map), "超级变革", std::move(result), [extraGainGiantPoint] {
        SendMainMissionCounter(MainMissionType::RevolutionCount);
        if (extraGainGiantPoint != 0)
            Counter::OnHeroPointChange(extraGainGiantPoint, true, "获取伟人点_超级变革");
    });
}
