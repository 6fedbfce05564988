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

template <class T>
std::string Stored(SaveDataMgr& mgr) {
    return mgr.GetHandlePlayerData(*mgr.LoadPlayerData<T>());
}

// Always restored: an empty text gives the record's first-start default.
template <class T>
void Restore(SaveDataMgr& mgr, const std::string& text) {
    mgr.LoadPlayerData<T>(text);
}

// Restored only when the document carries it; otherwise the record starts from its default
// on its first load.
template <class T>
void RestoreIfAny(SaveDataMgr& mgr, const std::string& text) {
    if (!text.empty()) mgr.LoadPlayerData<T>(text);
}

}  // namespace

AccountInfo AccountInfo::getAccountInfo() {
    SaveDataMgr& mgr = *SaveDataMgr::Instance();
    GameManager* root = GameManager::Instance();
    AccountInfo info;
    info.PlayerData =
        root && root->PlayerData ? mgr.GetHandlePlayerData(*root->PlayerData) : Stored<::PlayerData>(mgr);
    info.WarData = Stored<::WarData>(mgr);
    info.MilitaryData = Stored<::MilitaryData>(mgr);
    info.MainMissionData = root && root->MainMissionData ? mgr.GetHandlePlayerData(*root->MainMissionData)
                                                         : Stored<::MainMissionData>(mgr);
    info.DailyMissionData = Stored<::DailyMissionData>(mgr);
    info.GuideData = Stored<::GuideData>(mgr);
    info.PlotData = Stored<::PlotData>(mgr);
    info.CardData = Stored<::CardData>(mgr);
    info.ClueData = Stored<::ClueData>(mgr);
    info.ArenaData = Stored<::ArenaData>(mgr);
    info.MealData = Stored<::MealData>(mgr);
    info.SigninData = Stored<::SigninData>(mgr);
    info.SaveVersion = mgr.GetHandlePlayerData(*mgr.GetVersion());
    info.LastFormationData = Stored<LastFormationSave>(mgr);
    info.crusadeSaveData = Stored<CrusadeSaveData>(mgr);
    info.PurchaseData = Stored<::PurchaseData>(mgr);
    info.MissionData = Stored<::MissionData>(mgr);
    info.BattlePassData = Stored<::BattlePassData>(mgr);
    info.TfData = Stored<TFData>(mgr);
    info.LinkageData = Stored<::LinkageData>(mgr);
    info.IMActivityData = Stored<::IMActivityData>(mgr);
    auto goblins = mgr.LoadPlayerData<GoblinsSaveData>();
    info.GoblinsSavaData = mgr.GetHandlePlayerData(*goblins);
    info.GiantPropData = Stored<::GiantPropData>(mgr);
    info.ChristmasData = Stored<::ChristmasData>(mgr);
    info.MiracleSaveData = Stored<::MiracleSaveData>(mgr);
    info.FestivalData = Stored<::FestivalData>(mgr);
    if (AppCfg::isLog)
        Fennick::LogMgr::Log("info.GoblinsSavaData ", info.GoblinsSavaData.size(), goblins->gLevels.size());
    return info;
}

void AccountInfo::LoadSaveData() const {
    SaveDataMgr& mgr = *SaveDataMgr::Instance();
    Restore<::PlayerData>(mgr, PlayerData);
    Restore<::WarData>(mgr, WarData);
    Restore<::MilitaryData>(mgr, MilitaryData);
    Restore<::MainMissionData>(mgr, MainMissionData);
    Restore<::DailyMissionData>(mgr, DailyMissionData);
    Restore<::GuideData>(mgr, GuideData);
    Restore<::PlotData>(mgr, PlotData);
    Restore<::CardData>(mgr, CardData);
    Restore<::ClueData>(mgr, ClueData);
    Restore<::ArenaData>(mgr, ArenaData);
    Restore<::MealData>(mgr, MealData);
    Restore<::SigninData>(mgr, SigninData);
    RestoreIfAny<::SaveVersion>(mgr, SaveVersion);
    RestoreIfAny<LastFormationSave>(mgr, LastFormationData);
    RestoreIfAny<CrusadeSaveData>(mgr, crusadeSaveData);
    RestoreIfAny<::PurchaseData>(mgr, PurchaseData);
    RestoreIfAny<::MissionData>(mgr, MissionData);
    RestoreIfAny<::BattlePassData>(mgr, BattlePassData);
    RestoreIfAny<TFData>(mgr, TfData);
    RestoreIfAny<::LinkageData>(mgr, LinkageData);
    RestoreIfAny<::IMActivityData>(mgr, IMActivityData);
    RestoreIfAny<GoblinsSaveData>(mgr, GoblinsSavaData);
    RestoreIfAny<::GiantPropData>(mgr, GiantPropData);
    RestoreIfAny<::ChristmasData>(mgr, ChristmasData);
    RestoreIfAny<::MiracleSaveData>(mgr, MiracleSaveData);
    RestoreIfAny<::FestivalData>(mgr, FestivalData);
}

std::string AccountInfo::ToJson() const {
    return engine::ToJson(*this);
}

std::optional<AccountInfo> AccountInfo::FromJson(std::string_view text) {
    AccountInfo info;
    if (engine::JsonResult r = engine::FromJson(text, info, "AccountInfo"); !r) {
        Fennick::LogMgr::LogError("AccountInfo: ", r.error);
        return std::nullopt;
    }
    return info;
}
