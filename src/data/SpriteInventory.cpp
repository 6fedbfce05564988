/*
 * Gathers the picture paths the game uses, each with a note of where it is used, and reports those
 * that do not load. Collect appends to one list from five sources: prefab templates, paths written
 * in tables, paths built from table ids, the mini-games' tables and a fixed list. Every path
 * passes through Normalize on its way in, so the sources agree on its form. Paths then merges
 * repeats regardless of case, and Missing tries to load each one that is left. A current Runtime
 * is needed, as the folder scans start from its assets root.
 */
#include "data/SpriteInventory.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "cards/CardConfig.h"
#include "cards/GiantPropConfig.h"
#include "cards/SuperCardConfig.h"
#include "core/EnumExtension.h"
#include "data/BattleEnemyConfig.h"
#include "data/DataCheck.h"
#include "data/DecorateConfig.h"
#include "data/MiracleConfig.h"
#include "economy/RewardH.h"
#include "engine/base/AssetPath.h"
#include "engine/base/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextAsset.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Sprite.h"
#include "events/im/IMRewardType.h"
#include "hub/AvatarFrameConfig.h"
#include "military/SoldierConfig_AssetItem.h"
#include "minigames/zizuzevur/EDConst.h"
#include "minigames/zizuzevur/EDGameCtrl.h"
#include "minigames/zizuzevur/EDUtil.h"
#include "ui/GameRewardType.h"
#include "ui/UIMgr.h"
#include "ui/UISystemType.h"
#include "warmap/WarLevelFile.h"
#include "warmap/WarUtils.h"

namespace {

namespace fs = std::filesystem;
using Uses = std::vector<SpriteInventory::Use>;

// These bound the loops in FromTableIds, which count from 1 up to and including the number.
// Raising kEpochs by one adds four pictures to the inventory, and raising kPiggyLevels adds
// another four.
constexpr int kEpochs = 7;
constexpr int kPiggyLevels = 2;
const char* const kRarities[] = {"R", "SR", "SSR", "SSSR"};

// Paths the code names as they are, one per place that draws them.
const char* const kFixed[] = {
    "Sprites/Activity/Loading",
    "Sprites/Alogy/AMission/RelicIcon",
    "Sprites/Arena/UI_Arena_Heropoint",
    "Sprites/Arena/UI_Arena_store_point",
    "Sprites/BattlePass/battlePass_mission_icon",
    "Sprites/BattlePass/battlePass_reward_level_img1",
    "Sprites/BattlePass/battlePass_reward_level_img2",
    "Sprites/BattlePass/battlePass_reward_line_img1",
    "Sprites/BattlePass/battlePass_reward_line_img2",
    "Sprites/Battle/hpbar_ai",
    "Sprites/Battle/hpbar_off",
    "Sprites/Battle/hpbar_on",
    "Sprites/Battle/hpbar_pc",
    "Sprites/Card/Card/cardfarme_r",
    "Sprites/Card/Card/cardframe_sr",
    "Sprites/Card/Card/cardframe_sssr_new",
    "Sprites/Card/Card/cardframe_sssr_new_trans",
    "Sprites/Card/Card_FX/Mat_Card_cardframe_sssr",
    "Sprites/Card/GiantList/giantlist_giantpoint",
    "Sprites/Card/GiantList/giantlist_star_lock",
    "Sprites/Card/GiantList_Detail/giantdetail_star_unlock",
    "Sprites/DailyMission/dm_claim",
    "Sprites/DailyMission/dm_unCliam",
    "Sprites/Expedition/expeditionPoint",
    "Sprites/Expedition/expedition_mapLine_passLevel",
    "Sprites/Expedition/expedition_mapLine_unPassLevel",
    "Sprites/Expedition/expedition_map_curLevel_inside",
    "Sprites/Expedition/expedition_map_passLevel",
    "Sprites/Expedition/expedition_map_unPassLevel",
    "Sprites/Expedition/expedition_title_common",
    "Sprites/Expedition/expedition_title_difficult",
    "Sprites/Expedition/expedition_treasure",
    "Sprites/Global/icon_skydraw_ec",
    "Sprites/Global/ui_coin",
    "Sprites/Global/ui_diamond",
    "Sprites/Global/ui_iron",
    "Sprites/IMMissionIcon/ExpPoint",
    "Sprites/IMMissionIcon/FindCard",
    "Sprites/IMMissionIcon/Tindel",
    "Sprites/IMMissionIcon/Turntable",
    "Sprites/IMRewardIcon/Key_big",
    "Sprites/IMRewardIcon/Ticket_big",
    "Sprites/IMRewardIcon/bg_imrank_normal",
    "Sprites/Intensify/UI_revolution",
    "Sprites/Main/UI_Main_ADTicket",
    "Sprites/Main/UI_Wallet_Icon",
    "Sprites/Main/main_headicon",
    "Sprites/Military/2/military_switch1",
    "Sprites/Military/2/military_switch2",
    "Sprites/Miracle/Icon_Miracle",
    "Sprites/Miracle/miracle00",
    "Sprites/Revolution/Light",
    "Sprites/Revolution/Light_Dark",
    "Sprites/SelectAvatarFrame/bg_AvatarFrame",
    "Sprites/Shopping/UI_Shopping_ArenaTicket",
    "Sprites/Shopping/UI_Shopping_gold",
    "Sprites/Shopping/UI_Shopping_noAd",
    "Sprites/Shopping/shop_alogyrelic",
    "Sprites/Shopping/shop_forzen",
    "Sprites/Shopping/shop_goldbucket",
    "Sprites/Shopping/shop_heropoint",
    "Sprites/Signin/signin_day_cur_frame",
    "Sprites/Signin/signin_day_unCur_frame",
    "Sprites/Signin/signin_diamond",
    "Sprites/SkillIcon/dps_boom",
    "Sprites/SkillIcon/dps_far",
    "Sprites/SkillIcon/dps_near",
    "Sprites/Soldier/A1",
    "Sprites/Store/imgift_turntable",
    "Sprites/Store/imgift_yaoshui",
    "Sprites/TeacherFriend/Teacher/epoch_frame_Cur",
    "Sprites/TeacherFriend/Teacher/epoch_frame_notCur",
    "Sprites/War/diamondCarrot1",
    "Sprites/War/diamondCarrot2",
    "Sprites/War/noise",
    "Sprites/War/war_commonBucket_img",
    "Sprites/War/war_food",
    "Sprites/War/war_goldBucket_img",
    "Sprites/War/war_ironMine1",
    "Sprites/War/war_ironMine2",
    "Sprites/War/war_vallage1",
    "Sprites/War/war_vallage2",
    "Sprites/world/world_diguo",
    "Sprites/world/world_gamebox",
    "StaticFrame/Comic/c2",
    "NewSprites/cogmarch/lab",
};

// Only `s` is lowered before the comparison, so `tail` must be given in lower case or it can never
// match. The size check comes first because the subtraction would wrap round for a text shorter
// than the tail.
bool EndsWithNoCase(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && engine::AssetPath::Lower(s.substr(s.size() - tail.size())) == tail;
}

// Every file with one of `extensions` below `folder` of the assets root, by path under the root
// without extension, sorted.
std::vector<std::string> FilesBelow(const std::string& folder,
                                    std::initializer_list<const char*> extensions) {
    std::vector<std::string> out;
    const fs::path root = engine::Runtime::Current().AssetsRoot();
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty list. An error while stepping on
    // ends the walk, and the files found so far are still returned.
    for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code keeps a failed type query on one entry from ending the whole walk
        // through ec.
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        const std::string ext = engine::AssetPath::Lower(it->path().extension().string());
        // The file's extension is lowered first, so the wanted ones must be in lower case with
        // their dot: ".json" also finds "A.JSON".
        if (std::none_of(extensions.begin(), extensions.end(), [&](const char* e) { return ext == e; }))
            continue;
        fs::path rel = it->path().lexically_relative(root);
        // Dropping the extension gives the form Resources::Load is called with here. Two files
        // that differ only in extension, such as a.json and a.csv, therefore give the same path
        // twice.
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    // Directory order is unspecified, so sorting keeps the inventory's order the same from one
    // machine to another.
    std::sort(out.begin(), out.end());
    return out;
}

// For uses that do not come from a template: the source, node and key fields stay empty and the
// texture flag false, and only `where` tells the origin.
void Add(Uses& out, std::string path, std::string where) {
    out.push_back({SpriteInventory::Normalize(path), std::move(where), {}, {}, {}, false});
}

// Collects as a side effect of loading: while the observer is set, the loader reports each named
// picture to it, and the results of the Load calls are dropped. The order matters: observer and
// components first, then an empty cache, then the loads.
void FromTemplates(Uses& out) {
    engine::PrefabLoader::ObservePictures([&out](const engine::PrefabLoader::NamedPicture& p) {
        out.push_back({SpriteInventory::Normalize(p.path),
                       p.source + ": node '" + p.node + "' property '" + p.key + "'", p.source, p.node, p.key,
                       p.texture});
    });
    // Built afresh, so a template another part already holds still reports its pictures, with
    // the game's components known.
    UIMgr::RegisterComponents();
    engine::Resources::ClearCache();
    for (const char* folder : {"Prefabs", "newPrefabs"})
        for (const std::string& path : FilesBelow(folder, {".json"})) engine::PrefabLoader::Load(path);
    // The observer holds a reference to `out`, which is a local of Collect, so it must be removed
    // before that list goes away. Clearing the cache afterwards drops the templates built only for
    // this scan.
    engine::PrefabLoader::ObservePictures(nullptr);
    engine::Resources::ClearCache();
}

// Picture paths written out in any table, as values or cells.
void FromTableTexts(Uses& out) {
    // An optional bundle prefix, one of the four picture folders, then a run of path characters.
    // Spaces and dots are allowed inside, but the last character must be a letter, digit,
    // underscore or closing bracket, so a full stop after a path is left out. A comma or quote
    // ends the match, so several cells on one line give several paths. Being static, the pattern
    // is compiled once.
    static const std::regex kPath(
        R"((?:Assets/Bundles/|assets/bundles/)?(?:Sprites|NewSprites|newSprites|StaticFrame)/[A-Za-z0-9_ ()./{}-]*[A-Za-z0-9_)])");
    for (const char* folder : {"Config", "NewConfig", "REFU"})
        for (const std::string& table : FilesBelow(folder, {".json", ".csv", ".txt"})) {
            auto text = engine::Resources::Load<engine::TextAsset>(table);
            if (!text) continue;
            const std::string_view s = text->text();
            for (std::cregex_iterator it(s.data(), s.data() + s.size(), kPath), end; it != end; ++it) {
                std::string path = it->str();
                // Braces are in the pattern just so that this test can see them.
                // "Sprites/War/Cloud{0}" matches as "Sprites/War/Cloud{0" and is skipped; without
                // braces in the pattern it would match as "Sprites/War/Cloud" and be listed as a
                // real picture.
                if (path.find('{') != std::string::npos) continue;  // a format the code fills in
                Add(out, path, table);
            }
        }
}

// The paths the code builds from the tables' ids, each rule as the code writes it.
void FromTableIds(Uses& out) {
    // Here and below, a table that does not load adds nothing, and the remaining rules still run.
    if (auto soldiers = engine::Resources::Load<SoldierConfig_AssetItem>(SoldierConfig_AssetItem::AssetPath))
        for (const auto& row : soldiers->soldierConfig_AssetItem)
            Add(out, "Sprites/Soldier/" + row.id, "a soldier's picture, \"Sprites/Soldier/\" + id");
    if (auto cards = engine::Resources::Load<SuperCardConfig>(SuperCardConfig::AssetPath)) {
        std::set<int> rarities;
        for (const auto* list : {&cards->GodCards, &cards->GiantCards})
            for (const GodCard& card : *list) {
                // The card's own isGod picks the folders, not the list it stands in. Each card
                // gives two pictures: avatar "X" of a giant gives "Sprites/Card/X" and
                // "Sprites/Portrait/Portrait_X", of a god card "Sprites/SuperCard/X" and
                // "Sprites/SuperCard/Avatar/X".
                const std::string why = std::string(card.isGod ? "a god card's" : "a giant's") + " pictures";
                Add(out, (card.isGod ? "Sprites/SuperCard/" : "Sprites/Card/") + card.avatar, why);
                Add(out,
                    (card.isGod ? "Sprites/SuperCard/Avatar/" : "Sprites/Portrait/Portrait_") + card.avatar,
                    why);
                // A giant's rarity comes from its level cap and stops at 4: a maxLevel of 5 gives
                // 3, while 6 and 7 both give 4. The set keeps each rarity once however many giants
                // share it.
                if (!card.isGod) rarities.insert(std::min(card.maxLevel - 2, 4));
            }
        // Each rarity found has a border for tiers 0, 1 and 2, with the tier as the folder: rarity
        // 3 gives "0/3", "1/3" and "2/3". Rarities no giant has are not asked for.
        for (int rarity : rarities)
            for (int tier = 0; tier <= 2; ++tier)
                Add(out, "Sprites/ProtraitBorder/" + std::to_string(tier) + "/" + std::to_string(rarity),
                    "a giant's portrait border by awakening tier and rarity");
    }
    for (const char* rarity : kRarities)
        Add(out, std::string("Sprites/Card/GiantList_Detail/giantdetail_frame_") + rarity,
            "a card's detail frame by rarity");
    for (int star = 1; star <= 4; ++star)
        Add(out, "Sprites/Card/Star/" + std::to_string(star), "a card's star by awakening tier");
    for (int i = 1; i <= 10; ++i)
        Add(out, "Sprites/ObjectIcon/ObjectIcon_" + std::to_string(i), "an industry's impact icon");
    for (int i = 1; i <= 4; ++i)
        Add(out, "Sprites/PropIcon/M" + std::to_string(i) + "_1", "a card impact's prop icon");
    for (int e = 1; e <= kEpochs; ++e) {
        const std::string n = std::to_string(e);
        Add(out, "Sprites/Battle/epoch_" + n, "the formation title by epoch");
        Add(out, "Sprites/MainMission/epoch" + n, "the main mission's epoch picture");
        Add(out, "Sprites/Military/2/epoch" + n, "the military screen's epoch row");
        // The main screen's icons count from 0 while the other three count from 1, so epoch 1 uses
        // picture 0 and epoch 7 uses picture 6.
        Add(out, "Sprites/Main/epoch/" + std::to_string(e - 1), "the main screen's epoch icon");
    }
    for (int level = 1; level <= kPiggyLevels; ++level) {
        const std::string n = std::to_string(level);
        for (const char* stem : {"piggy_level", "bg_piggy_level", "piggy_add_l", "btn_piggy_level"})
            Add(out, std::string("Sprites/Piggy/") + stem + n, "the piggy bank's art by level");
    }
    for (int i = 0; i <= 9; ++i)
        Add(out, "Sprites/Revolution/" + std::to_string(i), "a revolution slot's picture");
    for (int i = 1; i <= 3; ++i)
        Add(out, "Sprites/War/Cloud" + std::to_string(i), "a map area's cloud, drawn at random");
    // Filled while the levels are read and used for the food icons further down, so the level loop
    // must run first.
    std::set<int> mapTypes;
    for (const std::string& level : FilesBelow("Config/War", {".txt"})) {
        auto text = engine::Resources::Load<engine::TextAsset>(level);
        if (!text) continue;
        const WarLevelFile file = WarLevelFile::Parse(std::string(text->text()), level);
        // A level whose type is zero or below adds no food icon, but its ground tiles are still
        // collected.
        if (file.mapType > 0) mapTypes.insert(file.mapType);
        // One use is added for each line, so a tile that fills much of a map appears many times
        // here; Paths reduces it to one.
        for (const WarLevelLine& line : file.lines)
            Add(out, "Sprites/War/" + file.mapTypeText + "/" + line.tileId(),
                "a map area's ground, \"Sprites/War/\" + map type + \"/\" + tile");
    }
    // The carrots of the map and the farm, growing and ripe, as WarUtils names them.
    for (bool ripe : {false, true}) {
        for (int mapType : mapTypes)
            Add(out, WarUtils::GetFoodIcon(mapType, false, ripe),
                "WarUtils::GetFoodIcon, \"Sprites/War/war_food\" + icon set + stage, map type " +
                    std::to_string(mapType));
        // The farm's icon is asked for with map type 0 and outside the inner loop, so it is
        // collected once for each ripeness even when no level gave a type.
        Add(out, WarUtils::GetFoodIcon(0, true, ripe), "WarUtils::GetFoodIcon, a farm's carrot");
    }
    for (int rarity = 0; rarity <= 5; ++rarity)
        Add(out, "Sprites/Miracle/ui/bg_miracleskill_" + std::to_string(rarity),
            "a miracle line's background");
    for (IMRewardType t : {IMRewardType::Key, IMRewardType::ExpPoint, IMRewardType::Ticket,
                           IMRewardType::Gold, IMRewardType::Diamond})
        Add(out, std::string("Sprites/IMRewardIcon/") + IMRewardTypeName(t), "an IM reward kind's icon");
    // Only these three of the five kinds above are given a gift icon; Gold and Diamond are left
    // out.
    for (IMRewardType t : {IMRewardType::Key, IMRewardType::ExpPoint, IMRewardType::Ticket})
        Add(out, std::string("Sprites/IMRewardIcon/Gift_") + IMRewardTypeName(t), "an IM gift kind's icon");
    // Walks the enum itself, so a new reward kind that EnumMembers lists is covered without a
    // change here. Each kind is asked for under both screens, since the path may depend on the
    // screen; an empty path means there is no icon to check.
    for (const auto& member : EnumMembers(GameRewardType{})) {
        for (UISystemType ui : {UISystemType::Common, UISystemType::BattlePass}) {
            const std::string path = RewardH::GetIconPath(member.value, ui);
            if (!path.empty()) Add(out, path, "a reward kind's icon");
        }
        if (member.value == GameRewardType::Coin || member.value == GameRewardType::Diamond ||
            member.value == GameRewardType::Iron)
            Add(out, "NewSprites/Icon/RewardIcon/" + EnumExtension::GetName(member.value),
                "a currency's reward icon");
    }
    // The table gives the path below "Sprites/". An empty cell is skipped, as in the tables that
    // follow, because the prefix alone would be listed as a missing picture.
    if (auto props = engine::Resources::Load<GiantPropConfig>(GiantPropConfig::AssetPath))
        for (const auto& row : props->itemList)
            if (!row.iconPath.empty()) Add(out, "Sprites/" + row.iconPath, "an awakening prop's icon");
    if (auto miracles = engine::Resources::Load<MiracleConfig>(MiracleConfig::AssetPath))
        for (const std::string& icon : miracles->icon)
            if (!icon.empty()) Add(out, "Sprites/Miracle/" + icon, "a miracle's icon");
    if (auto decorations = engine::Resources::Load<DecorateConfig>(DecorateConfig::AssetPath))
        for (const std::string& icon : decorations->iconPath)
            if (!icon.empty()) Add(out, "Sprites/Decorate/Icon/" + icon, "a decoration's icon");
    if (auto frames = engine::Resources::Load<AvatarFrameConfig>(AvatarFrameConfig::AssetPath))
        for (const AvatarFrame& frame : frames->AvatarFrames)
            if (!frame.path.empty()) Add(out, frame.FullPath(), "an avatar frame");
    if (auto cardConfig = engine::Resources::Load<CardConfig>(CardConfig::AssetPath)) {
        // These two lists hold whole paths, so no folder is put in front.
        for (const std::string& p : cardConfig->cardFrames)
            if (!p.empty()) Add(out, p, "a card frame by rarity");
        for (const std::string& p : cardConfig->cardRarity)
            if (!p.empty()) Add(out, p, "a card's rarity mark");
    }
    // Armies can share an icon, so the names are gathered in a set first. Each then gives two
    // variants: "X" becomes "Sprites/War/X_1" and "Sprites/War/X_2".
    std::set<std::string> enemyIcons;
    for (const std::string& path : DataCheck::Family(BattleEnemyConfig::Folder))
        if (auto army = engine::Resources::Load<BattleEnemyConfig>(path))
            if (!army->enemyIconName.empty()) enemyIcons.insert(army->enemyIconName);
    for (const std::string& icon : enemyIcons)
        for (int variant = 1; variant <= 2; ++variant)
            Add(out, "Sprites/War/" + icon + "_" + std::to_string(variant), "a campaign enemy's map icon");
}

// The values of `field` in the rows of a JSON list table (texts as they are, numbers as digits).
std::vector<std::string> RowValues(const std::string& table, const char* field) {
    std::vector<std::string> out;
    auto text = engine::Resources::Load<engine::TextAsset>(table);
    if (!text) return out;
    // With exceptions turned off, broken JSON gives a discarded value, which is not an array, so
    // the next check returns an empty list.
    auto rows = nlohmann::json::parse(text->text(), nullptr, false);
    if (!rows.is_array()) return out;
    for (const auto& row : rows) {
        // The contains test must come before the lookup: `row` is const, and the const operator[]
        // must not be used with a key that is absent.
        if (!row.is_object() || !row.contains(field)) continue;
        const auto& v = row[field];
        if (v.is_string() && !v.get_ref<const std::string&>().empty()) out.push_back(v.get<std::string>());
        // The number 3 and the text "3" give the same value. Fractions, booleans, nulls and empty
        // texts give none.
        if (v.is_number_integer()) out.push_back(std::to_string(v.get<long long>()));
    }
    return out;
}

// The mini-games' pictures, from their own tables.
void FromMiniGames(Uses& out) {
    const std::string cogmarch = "NewConfig/MiniGame/Cogmarch/";
    for (const std::string& img : RowValues(cogmarch + "GearCfg", "GearImg"))
        Add(out, "NewSprites/cogmarch/" + img, "a Cogmarch gear's picture");
    // One icon name stands for two pictures in different folders, so both are added.
    for (const std::string& icon : RowValues(cogmarch + "SoldierCfg", "icon")) {
        Add(out, "NewSprites/Cogmarch/SoldierIcon/Tindel/" + icon, "a Cogmarch soldier's icon");
        Add(out, "NewSprites/cogmarch/" + icon, "a Cogmarch troop's picture");
    }
    // Ages and level skins name the same set of pictures, so they are merged: an age of 2 and a
    // Skin of "2" ask for "cogmarchbaseskin2" once.
    std::set<std::string> skins;
    for (const std::string& age : RowValues(cogmarch + "SoldierCfg", "age")) skins.insert(age);
    for (const std::string& skin : RowValues(cogmarch + "LevelCfg", "Skin")) skins.insert(skin);
    for (const std::string& skin : skins)
        Add(out, "NewSprites/cogmarch/cogmarchbaseskin" + skin, "a Cogmarch base's skin by age or level");
    for (const char* fixed : {"gridCell", "dustBin", "conveyorBelt"})
        Add(out, std::string("NewSprites/cogmarch/") + fixed, "the Cogmarch board");
    // ZizUzevur's bodies, frames and pedestals by level, at the addresses its controller loads.
    const EDConst consts;
    const std::string root = EDGameCtrl::kSpriteRoot;
    // Levels run from 1 to MAX_LEVEL inclusive. The body comes from the level directly, while
    // frame and pedestal first go through PictureIndex with their own tables. The ".png" added
    // below is removed again by Normalize inside Add.
    for (int level = 1; level <= EDConst::MAX_LEVEL; ++level) {
        const std::string frame = std::to_string(EDUtil::PictureIndex(consts.FRAME_LEVEL_INFO, level));
        const std::string di = std::to_string(EDUtil::PictureIndex(consts.DI_LEVEL_INFO, level));
        Add(out, root + EDUtil::EntityPath(level), "EDUtil::EntityPath by level");
        Add(out, root + "Frame/" + frame + ".png", "EDUtil::FramePath by level");
        Add(out, root + "Di/" + di + ".png", "EDUtil::DiPath by level");
    }
}

void FromCode(Uses& out) {
    for (const char* path : kFixed) Add(out, path, "named in the code");
}

}  // namespace

// Removes the bundle prefix and one picture extension, both in any case, and keeps the spelling of
// the rest: "Assets/Bundles/Sprites/Global/ui_coin.PNG" becomes "Sprites/Global/ui_coin". A path
// with neither comes back as it was.
std::string SpriteInventory::Normalize(std::string_view path) {
    // The piece tested is at most 15 characters, the length of the prefix, so "ends with" here
    // amounts to "starts with the prefix". A shorter path fails the size check.
    if (EndsWithNoCase(path.substr(0, std::min(path.size(), size_t{15})), "assets/bundles/"))
        path.remove_prefix(15);
    for (std::string_view ext : {".png", ".jpg", ".jpeg", ".svg"})
        if (EndsWithNoCase(path, ext)) {
            path.remove_suffix(ext.size());
            // Only one extension may go: "a.svg.jpg" becomes "a.svg", and without the break the
            // later ".svg" step would shorten it to "a".
            break;
        }
    return std::string(path);
}

// Repeats are kept, so every place that uses a picture can be reported. The templates come first,
// which decides the spelling Paths keeps, and their scan empties the resource cache for the whole
// program.
std::vector<SpriteInventory::Use> SpriteInventory::Collect() {
    Uses out;
    FromTemplates(out);
    FromTableTexts(out);
    FromTableIds(out);
    FromMiniGames(out);
    FromCode(out);
    return out;
}

std::vector<std::string> SpriteInventory::Paths(const std::vector<Use>& uses) {
    std::map<std::string, std::string> byLower;
    // emplace does not replace an entry, so the first spelling met wins: after "NewSprites/a", a
    // later "newSprites/a" is dropped. The result is ordered by the lower-case form.
    for (const Use& u : uses)
        if (!u.path.empty()) byLower.emplace(engine::AssetPath::Lower(u.path), u.path);
    std::vector<std::string> out;
    for (auto& [low, path] : byLower) out.push_back(path);
    return out;
}

bool SpriteInventory::HasPicture(const std::string& path) {
    // The picture has to load as a Sprite; a file that is there but gives no sprite counts as
    // absent.
    return engine::Resources::Load<engine::Sprite>(path) != nullptr;
}

std::vector<std::string> SpriteInventory::Missing() {
    std::vector<std::string> out;
    // Going through Paths means each picture is tried once, however many uses it has. Collect runs
    // in full on every call, with its template loads and cache clearing.
    for (const std::string& path : Paths(Collect()))
        if (!HasPicture(path)) out.push_back(path);
    return out;
}
