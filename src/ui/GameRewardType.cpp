/*
 * Supplies the table that links reward values to their names, for code that handles enums
 * generically. It has one row for each of the 32 enumerators, in ascending order of value.
 */
#include "ui/GameRewardType.h"

#include <vector>

// The argument's value is ignored; its type alone picks this overload.
std::span<const EnumMember<GameRewardType>> EnumMembers(GameRewardType) {
    // Static, because the returned span only points at the rows and would dangle if the vector
    // died with the call. It is built once, on the first call. A new enumerator needs a row here
    // too, and the strings must keep the enumerators' exact spelling, "LinakgeSkill1" included,
    // for data that names rewards by member name.
    static const std::vector<EnumMember<GameRewardType>> table = {
        {GameRewardType::Coin, "Coin", {}},
        {GameRewardType::Diamond, "Diamond", {}},
        {GameRewardType::Iron, "Iron", {}},
        {GameRewardType::Giant, "Giant", {}},
        {GameRewardType::GiantPoint, "GiantPoint", {}},
        {GameRewardType::ExpeditionPoint, "ExpeditionPoint", {}},
        {GameRewardType::ArenaPoint, "ArenaPoint", {}},
        {GameRewardType::GoldBucket, "GoldBucket", {}},
        {GameRewardType::CommonBucket, "CommonBucket", {}},
        {GameRewardType::AdTicket, "AdTicket", {}},
        {GameRewardType::God, "God", {}},
        {GameRewardType::LinakgeSkill1, "LinakgeSkill1", {}},
        {GameRewardType::LinakgeSkill2, "LinakgeSkill2", {}},
        {GameRewardType::LinkagePoint, "LinkagePoint", {}},
        {GameRewardType::LinakgeSkill3, "LinakgeSkill3", {}},
        {GameRewardType::LinakgeSkill4, "LinakgeSkill4", {}},
        {GameRewardType::SkipAdTime, "SkipAdTime", {}},
        {GameRewardType::GodChoice, "GodChoice", {}},
        {GameRewardType::SSRChoice, "SSRChoice", {}},
        {GameRewardType::GiantProp, "GiantProp", {}},
        {GameRewardType::PropTicket, "PropTicket", {}},
        {GameRewardType::LowPropChoiceTicket, "LowPropChoiceTicket", {}},
        {GameRewardType::HighPropChoiceTicket, "HighPropChoiceTicket", {}},
        {GameRewardType::IMTurntableKey, "IMTurntableKey", {}},
        {GameRewardType::IMExpPoint, "IMExpPoint", {}},
        {GameRewardType::AvatarFrame, "AvatarFrame", {}},
        {GameRewardType::SkyDrawTicket, "SkyDrawTicket", {}},
        {GameRewardType::CoinAdd, "CoinAdd", {}},
        {GameRewardType::Decorate, "Decorate", {}},
        {GameRewardType::GroundDrawTicket, "GroundDrawTicket", {}},
        {GameRewardType::AlogyExp, "AlogyExp", {}},
        {GameRewardType::AlogyRelic, "AlogyRelic", {}},
    };
    return table;
}
