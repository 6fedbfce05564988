// The cloud-save document: the stored-form text ("1" + enciphered JSON) of 26 save records,
// in the order the server keeps them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Reflect.h"

struct AccountInfo {
    std::string PlayerData;
    std::string WarData;
    std::string MilitaryData;
    std::string MainMissionData;
    std::string DailyMissionData;
    std::string GuideData;
    std::string PlotData;
    std::string CardData;
    std::string ClueData;
    std::string ArenaData;
    std::string MealData;
    std::string SigninData;
    std::string SaveVersion;
    std::string LastFormationData;  ///< LastFormationSave
    std::string crusadeSaveData;    ///< CrusadeSaveData
    std::string PurchaseData;
    std::string MissionData;
    std::string BattlePassData;
    std::string TfData;  ///< TFData
    std::string LinkageData;
    std::string IMActivityData;
    std::string GoblinsSavaData;  ///< GoblinsSaveData
    std::string GiantPropData;
    std::string ChristmasData;
    std::string MiracleSaveData;
    std::string FestivalData;

    ENGINE_FIELDS(PlayerData, WarData, MilitaryData, MainMissionData, DailyMissionData, GuideData, PlotData,
                  CardData, ClueData, ArenaData, MealData, SigninData, SaveVersion, LastFormationData,
                  crusadeSaveData, PurchaseData, MissionData, BattlePassData, TfData, LinkageData,
                  IMActivityData, GoblinsSavaData, GiantPropData, ChristmasData, MiracleSaveData,
                  FestivalData)

    // The document of the live records: the game root's player and main-mission records when it
    // holds them, the save manager's version record, and every other record as the save manager
    // has it cached (loading it first when it is not).
    static AccountInfo getAccountInfo();
    // Hands every part to the save manager, which parses, caches and writes it at once; the
    // first twelve always (empty gives the record's default), the rest only when not empty.
    // The caller empties the save manager's cache first, or cached records win.
    void LoadSaveData() const;

    std::string ToJson() const;
    // None when the text is not a JSON object.
    static std::optional<AccountInfo> FromJson(std::string_view text);
};
