#include "social/ArenaData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "cards/CardEffectManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/StateDump.h"
#include "net/UnbiasedTime.h"

SAVE_JSON_DATA_IMPL(ArenaData)

void ArenaData::RemoveEnemy() {
    force = false;
    curEnemyId.clear();
    GameManager::Save(true);
}

void ArenaData::AddGameCount() {
    ++gameCount;
    GameManager::Save(true);
}

void ArenaData::GetArenaStore(int id) {
    if (std::find(boughtCache.begin(), boughtCache.end(), id) != boughtCache.end()) return;
    boughtCache.push_back(id);
    SetDirty();
}

void ArenaData::ResetCache() {
    ResetCDCount = 0;
    MoreTicketUseCount = 0;
    TicketGetCount = 0;
}

void ArenaData::SynvBestRank(int rank) {
    rewardClaimed = 1;
    if (rank == 1) ++rankOneCount;
    if (rank < bestRank) bestRank = rank;
    SetDirty();
}

bool ArenaData::ShouldOpenCom() const {
    if (comGroupId.empty()) return false;
    if (comState == 0) return true;
    if (comState != 1) return false;
    return UnbiasedTime::Now() <= PlayerData::DecodeStamp(comCloseTime);
}

int ArenaData::UnusedMoreTickets(int moreTickets) const {
    if (moreTickets <= 0) return 0;
    return std::clamp(moreTickets - MoreTicketUseCount, 0, moreTickets);
}

int ArenaData::AvailableTickets(int serverTickets, int moreTickets) const {
    return serverTickets + UnusedMoreTickets(moreTickets) + TicketGetCount + shopArenaTicket;
}

int ArenaData::AvailableTickets(int serverTickets) const {
    return AvailableTickets(serverTickets, CardEffectManager::Instance()->getArenaMoreTicket());
}

void ArenaData::StartFight(const std::string& enemyId, int serverTickets) {
    curEnemyId = enemyId;
    force = serverTickets < 1;
}

void ArenaData::UseDeviceTicket(int moreTickets) {
    if (shopArenaTicket >= 1)
        --shopArenaTicket;
    else if (MoreTicketUseCount < moreTickets)
        ++MoreTicketUseCount;
    else if (TicketGetCount > 0)
        --TicketGetCount;
    SetDirty();
}

void ArenaData::UseDeviceTicket() {
    UseDeviceTicket(CardEffectManager::Instance()->getArenaMoreTicket());
}

ArenaData::TicketGain ArenaData::NextTicketGain(int resetCD, int serverCount, int serverTotal) const {
    if (ResetCDCount < resetCD) return TicketGain::Local;
    return serverCount < serverTotal ? TicketGain::Server : TicketGain::None;
}

ArenaData::TicketGain ArenaData::GainTicket(int resetCD, int serverCount, int serverTotal) {
    const TicketGain gain = NextTicketGain(resetCD, serverCount, serverTotal);
    if (gain == TicketGain::Local) {
        ++ResetCDCount;
        ++TicketGetCount;
        GameManager::Save(true);
    }
    return gain;
}

ArenaData::TicketGain ArenaData::GainTicket(int serverCount, int serverTotal) {
    return GainTicket(CardEffectManager::Instance()->getArenaResetCD(), serverCount, serverTotal);
}

void ArenaData::RegisterStateDump() {
    engine::StateDump::Register("arena", [] {
        GameManager* root = GameManager::Instance();
        std::shared_ptr<ArenaData> arena = root ? root->GetArenaData() : nullptr;
        if (!arena) return nlohmann::ordered_json(nullptr).dump();
        nlohmann::ordered_json out = {{"arenaUserId", arena->arenaUserId},
                                      {"arenaId", arena->arenaId},
                                      {"bestRank", arena->bestRank},
                                      {"CompetitivePoints", arena->CompetitivePoints},
                                      {"shopArenaTicket", arena->shopArenaTicket},
                                      {"gameCount", arena->gameCount},
                                      {"ShouldOpenCom", arena->ShouldOpenCom()}};
        return out.dump();
    });
}
