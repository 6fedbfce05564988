/*
 * Turns one redeemed reward into a row and then into a grant. SetUp has to run first: it splits
 * the reward key into a kind and a number, and both the flight and the grant work from those
 * fields. AddReward sends icons towards the main screen's counter and grants when they land, or at
 * once if the flight has no start or target.
 */
#include "hub/Item_Redeem.h"

#include "cards/CardUtils.h"
#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardConfig.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "hub/UI_Main.h"
#include "ui/UI_RewardPanel.h"

void Item_Redeem::SetUp(const BoxItem& box) {
    tool = box;
    // Only the first underscore splits. "coins_30" gives key "coins" and num 30, which with a
    // count of 2 makes an amount of 60; plain "coins" stays whole, since substr up to npos takes
    // everything, and num stays 1.
    const size_t at = box.key.find('_');
    key = box.key.substr(0, at);
    num = 1;
    if (at != std::string::npos) {
        std::int64_t value = 0;
        // The range is checked before narrowing to int; a suffix that does not parse or fit is
        // logged and leaves num at 1.
        if (engine::NetFormat::TryParseInt(box.key.substr(at + 1), value) && value >= INT32_MIN &&
            value <= INT32_MAX)
            num = static_cast<int>(value);
        else
            Fennick::LogMgr::LogWaring("Item_Redeem: no number in " + box.key);
    }
    // Widened before multiplying, so the product of two ints cannot overflow.
    const long long amount = static_cast<long long>(box.count) * num;
    if (key == "coins") {
        // Formatted here too: the text need not be a localized key.
        if (tvNum)
            tvNum->text(engine::NetFormat::Format(LocalizationHelper::GetWord("+{0}分钟收益"), amount));
    } else if (key == "diamonds" || key == "frozen" || key == "giantPoints") {
        if (tvNum) tvNum->text("+" + std::to_string(amount));
    } else if (key == "giant") {
        if (tvNum) tvNum->text(box.name);
        // For a giant the number is its id and names the portrait sprite; it is not a multiplier.
        if (auto* image =
                rewardObject ? rewardObject->gameObject()->GetComponent<engine::RawImage>() : nullptr)
            image->texture(CardUtils::Instance()->GetSprite(std::to_string(num)));
    }
}

void Item_Redeem::AddReward() {
    if (key == "giant" || key == "giantPoints") return;
    const bool coins = key == "coins", frozen = key == "frozen";
    if (!coins && !frozen && key != "diamonds") return;
    const GameRewardType type = coins    ? GameRewardType::Coin
                                : frozen ? GameRewardType::Iron
                                         : GameRewardType::Diamond;
    UI_Main* main = UI_Main::Find();
    engine::Transform* target = main ? main->GetTargetTrans(RewardConfig(type, 1)) : nullptr;
    // The row may be destroyed while the icons fly, so the landing callback tests the ref before
    // calling Grant.
    engine::Ref<Item_Redeem> self(this);
    auto landed = [self] {
        if (self) self->Grant();
    };
    if (!target || !rewardObject) {
        landed();
        return;
    }
    const RewardObject kind = coins    ? RewardObject::Power
                              : frozen ? RewardObject::Frozen
                                       : RewardObject::Diamond;
    UI_RewardPanel::ShowRewardEffects(kind, rewardObject.get(), target, 10, landed, 1, true);
}

void Item_Redeem::Grant() const {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    const long long amount = static_cast<long long>(tool.count) * num;
    // The coin amount is in minutes of income, as the row's text says, and is passed on in
    // seconds: 60 minutes become 3600.
    if (key == "coins") root->AddSecondPower(static_cast<double>(amount) * 60, kGainMethod);
    if (key == "frozen") root->PlayerData->GainBudget(static_cast<int>(amount), kGainMethod);
}
