/*
 * Turns condition texts into typed conditions, a mission list into its save rows, and a claimed
 * reward into a flight of icons. One parser stands behind both GetCond and IsCondText, so the data
 * check accepts exactly the texts that the reader understands; the two differ only in what they
 * make of a failed parse. Nothing is kept between calls.
 */
#include "economy/AlogyMissionEx.h"

#include <optional>

#include "economy/UI_Miracle.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Transform.h"
#include "hub/UI_Main.h"
#include "ui/RewardObject.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"

namespace {

// Parses into 64 bits and then checks the int range, so "3000000000" is refused rather than cut
// down to some other number.
std::optional<int> AlogyCondNumber(std::string_view text) {
    int64_t v = 0;
    if (text.empty() || !engine::NetFormat::TryParseInt(text, v) || v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(v);
}

std::optional<AlogyMission::Cond> AlogyParseCond(std::string_view text) {
    AlogyMission::Cond cond;
    // "1#4,2" leaves "4,2" after the prefix, which gives c_param1 = 4 and c_param2 = 2. Both
    // numbers are required: "1#4" has no comma and is refused.
    if (text.starts_with("1#")) {
        std::string_view rest = text.substr(2);
        size_t comma = rest.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        auto r = AlogyCondNumber(rest.substr(0, comma));
        auto s = AlogyCondNumber(rest.substr(comma + 1));
        if (!r || !s) return std::nullopt;
        cond.condType = CondType::Rear_And_Star;
        cond.c_param1 = *r;
        cond.c_param2 = *s;
        return cond;
    }
    if (text.starts_with("2#")) {
        auto t = AlogyCondNumber(text.substr(2));
        if (!t) return std::nullopt;
        cond.condType = CondType::Picture;
        cond.c_param1 = *t;
        return cond;
    }
    return std::nullopt;
}

}  // namespace

AlogyMission::Cond AlogyMissionEx::GetCond(std::string_view text) {
    // The fallback equals what "1#0,0" gives, so a caller cannot tell a malformed text from that
    // one here; IsCondText can.
    return AlogyParseCond(text).value_or(AlogyMission::Cond{});
}

bool AlogyMissionEx::IsCondText(std::string_view text) {
    return AlogyParseCond(text).has_value();
}

std::vector<AlogyMissionSave> AlogyMissionEx::ToSaveData(
    const std::vector<std::shared_ptr<AlogyMission>>& missions) {
    std::vector<AlogyMissionSave> saves;
    for (const auto& m : missions) saves.push_back(m->ToSaveData());
    return saves;
}

void AlogyMissionEx::ShowRewardEffect(const RewardConfig& reward, engine::Transform* source) {
    // Either panel may be absent. The target then stays null, and the test after the switch drops
    // the flight without an error.
    UI_Main* main = UIMgr::Instance()->FindUI<UI_Main>();
    UI_Miracle* miracle = UIMgr::Instance()->FindUI<UI_Miracle>();
    std::optional<RewardObject> icon;
    engine::Transform* target = nullptr;
    switch (reward.type) {
        case GameRewardType::Coin:
            icon = RewardObject::Power;
            if (main && main->Bar_Develop) target = main->Bar_Develop->transform();
            break;
        case GameRewardType::Diamond:
            icon = RewardObject::Diamond;
            if (miracle && miracle->tvDiamond) target = miracle->tvDiamond->transform();
            break;
        case GameRewardType::Iron:
            icon = RewardObject::Frozen;
            if (main && main->Bar_Military) target = main->Bar_Military->transform();
            break;
        case GameRewardType::GiantPoint:
            icon = RewardObject::GiantPoint;
            if (main && main->giant_btn) target = main->giant_btn->transform();
            break;
        case GameRewardType::ExpeditionPoint:
            icon = RewardObject::ExpeditionPoint;
            if (main && main->Bar_World) target = main->Bar_World->transform();
            break;
        case GameRewardType::AlogyRelic:
            icon = RewardObject::AlogyRelic;
            if (miracle && miracle->tvRelic) target = miracle->tvRelic->transform();
            break;
        default:
            return;
    }
    if (!icon || !source || !target) return;
    UI_RewardPanel::ShowRewardEffects(*icon, source, target, 10, nullptr, 1, false);
}
