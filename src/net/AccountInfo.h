// The cloud-save document: the stored-form text ("1" + enciphered JSON) of 26 save records,
// in the order the server keeps them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/Reflect.h"

class SaveJsonData;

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

    // The records of a document, decoded and parsed in member order; nothing is restored yet.
    struct Records {
        std::vector<std::pair<std::type_index, std::shared_ptr<SaveJsonData>>> records;
    };

    // The document of the live records: the game root's player and main-mission records when it
    // holds them, the save manager's version record, and every other record as the save manager
    // has it cached (loading it first when it is not). A record that does not encode carries
    // the last text stored for it; none when one has neither (no member is ever left empty
    // for a record that exists).
    static std::optional<AccountInfo> getAccountInfo();
    // Every member decoded and parsed into its record before anything is touched: the first
    // twelve always (empty gives the record's default), the rest only when not empty. None on
    // the first member that does not decipher or parse, named in `failedMember` with why in
    // `error`.
    std::optional<Records> Decode(std::string& failedMember, std::string& error) const;
    // Hands every decoded record to the save manager, which caches it and writes it at once. The
    // caller empties the save manager's cache and store first.
    static void LoadSaveData(const Records& decoded);

    std::string ToJson() const;
    // None when the text is not a JSON object or a member is neither text nor null.
    static std::optional<AccountInfo> FromJson(std::string_view text);
};
