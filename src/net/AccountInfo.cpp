/*
 * Converts between the live save records and the text members of one cloud document. A single
 * table drives both directions: each row ties a member to the function that finds its live record,
 * the one that decodes its text and the record's type. Uploading walks the table and fills every
 * text or gives up. Restoring takes two steps, Decode and then LoadSaveData, so a damaged document
 * is found before any record is replaced. The records themselves belong to SaveDataMgr, through
 * which all reading, decoding and restoring goes.
 */
#include "net/AccountInfo.h"

#include "battle/LastFormationSave.h"
#include "cards/CardData.h"
#include "cards/GiantPropData.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MainMissionData.h"
#include "economy/MiracleSaveData.h"
#include "economy/MissionData.h"
#include "economy/PlotData.h"
#include "engine/base/JsonReflect.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/im/IMActivityData.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/ChristmasData.h"
#include "events/passes/FestivalData.h"
#include "events/passes/LinkageData.h"
#include "hub/ClueData.h"
#include "hub/DailyMissionData.h"
#include "hub/SigninData.h"
#include "military/CrusadeSaveData.h"
#include "military/MilitaryData.h"
#include "platform/AppCfg.h"
#include "shop/PurchaseData.h"
#include "social/ArenaData.h"
#include "social/TFData.h"
#include "tutorial/GuideData.h"
#include "warmap/MealData.h"
#include "warmap/WarData.h"

namespace {

using Live = std::shared_ptr<SaveJsonData> (*)(SaveDataMgr&);
using Decoder = std::shared_ptr<SaveJsonData> (*)(SaveDataMgr&, const std::string&, std::string&);

// Wraps the typed load in a plain function returning the base type, so that its address fits the
// Live column whatever T is.
template <class T>
std::shared_ptr<SaveJsonData> CachedRecord(SaveDataMgr& mgr) {
    return mgr.LoadPlayerData<T>();
}

// A record the game root holds is read through its accessor; the cache answers for the others
// and while the root holds none.
template <class T, std::shared_ptr<T> (GameManager::*Held)() const>
std::shared_ptr<SaveJsonData> HeldRecord(SaveDataMgr& mgr) {
    if (GameManager* root = GameManager::Instance())
        if (std::shared_ptr<T> held = (root->*Held)()) return held;
    return mgr.LoadPlayerData<T>();
}

// The version record comes from the manager's own getter and not from the typed load the other
// records use.
std::shared_ptr<SaveJsonData> LiveVersion(SaveDataMgr& mgr) {
    return mgr.GetVersion();
}

// Fixes the record type at compile time, so Decode can call it through the table knowing only the
// text. A null result means failure, with the reason in error.
template <class T>
std::shared_ptr<SaveJsonData> DecodeRecord(SaveDataMgr& mgr, const std::string& text, std::string& error) {
    return mgr.DecodePlayerData<T>(text, error);
}

// One member of the document, in document order. `always`: restored even when empty (as the
// record's first-start default); the others only when the document carries them.
struct InfoMember {
    const char* name;
    // A pointer to member, not to a string: the one shared table serves any AccountInfo, applied
    // as info.*m.text.
    std::string AccountInfo::*text;
    bool always;
    Live live;
    Decoder decode;
    // Kept beside the decoder because the decoded record travels as a base pointer, and
    // RestorePlayerData is told by this which record it receives.
    std::type_index type;
};

// Naming T once fills the decoder, the type and the default live source together, so these cannot
// disagree within a row.
template <class T>
InfoMember Row(const char* name, std::string AccountInfo::*text, bool always, Live live = &CachedRecord<T>) {
    return {name, text, always, live, &DecodeRecord<T>, typeid(T)};
}

// The accessor is a template argument and not a parameter because Live is a plain function pointer
// and cannot carry a captured value.
template <class T, std::shared_ptr<T> (GameManager::*Held)() const>
InfoMember HeldRow(const char* name, std::string AccountInfo::*text, bool always) {
    return Row<T>(name, text, always, &HeldRecord<T, Held>);
}

// The table is built on first use and then shared. A new member needs a field in AccountInfo, its
// entry in ENGINE_FIELDS and a row here; without the row it would be neither filled for upload nor
// restored. The row order decides which failing member is reported first.
const std::vector<InfoMember>& InfoMembers() {
    static const std::vector<InfoMember> rows = {
        HeldRow<::PlayerData, &GameManager::getPlayerData>("PlayerData", &AccountInfo::PlayerData, true),
        HeldRow<::WarData, &GameManager::getWarData>("WarData", &AccountInfo::WarData, true),
        HeldRow<::MilitaryData, &GameManager::getMilitaryData>("MilitaryData", &AccountInfo::MilitaryData,
                                                               true),
        HeldRow<::MainMissionData, &GameManager::getMainMissionData>("MainMissionData",
                                                                     &AccountInfo::MainMissionData, true),
        HeldRow<::DailyMissionData, &GameManager::getDailyMissionData>("DailyMissionData",
                                                                       &AccountInfo::DailyMissionData, true),
        HeldRow<::GuideData, &GameManager::GetGuideData>("GuideData", &AccountInfo::GuideData, true),
        HeldRow<::PlotData, &GameManager::GetPlotData>("PlotData", &AccountInfo::PlotData, true),
        HeldRow<::CardData, &GameManager::GetCardData>("CardData", &AccountInfo::CardData, true),
        HeldRow<::ClueData, &GameManager::GetClueData>("ClueData", &AccountInfo::ClueData, true),
        HeldRow<::ArenaData, &GameManager::GetArenaData>("ArenaData", &AccountInfo::ArenaData, true),
        HeldRow<::MealData, &GameManager::GetMealData>("MealData", &AccountInfo::MealData, true),
        HeldRow<::SigninData, &GameManager::GetSigninData>("SigninData", &AccountInfo::SigninData, true),
        Row<::SaveVersion>("SaveVersion", &AccountInfo::SaveVersion, false, &LiveVersion),
        HeldRow<LastFormationSave, &GameManager::GetLastFormationData>(
            "LastFormationData", &AccountInfo::LastFormationData, false),
        Row<CrusadeSaveData>("crusadeSaveData", &AccountInfo::crusadeSaveData, false),
        HeldRow<::PurchaseData, &GameManager::getPurchaseData>("PurchaseData", &AccountInfo::PurchaseData,
                                                               false),
        HeldRow<::MissionData, &GameManager::GetMissionData>("MissionData", &AccountInfo::MissionData, false),
        HeldRow<::BattlePassData, &GameManager::GetBattlePassData>("BattlePassData",
                                                                   &AccountInfo::BattlePassData, false),
        Row<TFData>("TfData", &AccountInfo::TfData, false),
        Row<::LinkageData>("LinkageData", &AccountInfo::LinkageData, false),
        HeldRow<::IMActivityData, &GameManager::GetIMActivityData>("IMActivityData",
                                                                   &AccountInfo::IMActivityData, false),
        HeldRow<GoblinsSaveData, &GameManager::GetGoblinsSaveData>("GoblinsSavaData",
                                                                   &AccountInfo::GoblinsSavaData, false),
        HeldRow<::GiantPropData, &GameManager::GetGiantPropData>("GiantPropData", &AccountInfo::GiantPropData,
                                                                 false),
        HeldRow<::ChristmasData, &GameManager::GetHalloweenData>("ChristmasData", &AccountInfo::ChristmasData,
                                                                 false),
        HeldRow<::MiracleSaveData, &GameManager::GetMiracleSaveData>("MiracleSaveData",
                                                                     &AccountInfo::MiracleSaveData, false),
        HeldRow<::FestivalData, &GameManager::GetFestivalData>("FestivalData", &AccountInfo::FestivalData,
                                                               false),
    };
    return rows;
}

}  // namespace

std::optional<AccountInfo> AccountInfo::getAccountInfo() {
    SaveDataMgr& mgr = *SaveDataMgr::Instance();
    AccountInfo info;
    for (const InfoMember& m : InfoMembers()) {
        std::string& text = info.*m.text;
        text = mgr.GetUploadText(*m.live(mgr));
        // One missing text cancels the whole document. Sent empty, a member marked always would
        // later be restored as a default record, and any other would be skipped, so the loss would
        // go unnoticed on restore.
        if (text.empty()) {
            Fennick::LogMgr::LogError("AccountInfo: the record of ", m.name, " has no text to upload");
            return std::nullopt;
        }
    }
    if (Fennick::AppCfg::isLog)
        Fennick::LogMgr::Log("info.GoblinsSavaData ", info.GoblinsSavaData.size(),
                             mgr.LoadPlayerData<GoblinsSaveData>()->gLevels.size());
    return info;
}

// Works only on its own list. On a failure the records decoded so far are dropped with it, and the
// live ones have not been replaced.
std::optional<AccountInfo::Records> AccountInfo::Decode(std::string& failedMember, std::string& error) const {
    SaveDataMgr& mgr = *SaveDataMgr::Instance();
    Records decoded;
    for (const InfoMember& m : InfoMembers()) {
        const std::string& text = this->*m.text;
        // An empty PlayerData still goes to its decoder and yields a record, while an empty
        // MissionData adds nothing to the list, so LoadSaveData will not restore it.
        if (!m.always && text.empty()) continue;
        std::shared_ptr<SaveJsonData> record = m.decode(mgr, text, error);
        if (!record) {
            failedMember = m.name;
            return std::nullopt;
        }
        decoded.records.emplace_back(m.type, std::move(record));
    }
    return decoded;
}

// Restores exactly what Decode collected, in table order. Members skipped there get no call here,
// which is why leftovers of the earlier account must be gone beforehand.
void AccountInfo::LoadSaveData(const Records& decoded) {
    SaveDataMgr& mgr = *SaveDataMgr::Instance();
    for (const auto& [type, record] : decoded.records) mgr.RestorePlayerData(type, record);
}

std::string AccountInfo::ToJson() const {
    return engine::ToJson(*this);
}

std::optional<AccountInfo> AccountInfo::FromJson(std::string_view text) {
    AccountInfo info;
    engine::JsonResult r = engine::FromJson(text, info, "AccountInfo");
    // Warnings are refused as strictly as errors: a member of the wrong kind would otherwise stay
    // empty, and Decode would take it for a first-start default or an absent record.
    if (!r || r.warnings > 0) {
        Fennick::LogMgr::LogError("AccountInfo: ",
                                  r ? std::to_string(r.warnings) + " members are no text" : r.error);
        return std::nullopt;
    }
    return info;
}
