// The shop's utilities: the grant of one row of a paid order (its key split into kind and
// parameter, the amount the row count times the order's quantity, the pack's name as the reason
// label), the reward tiles of a pack's rows, and the reward sprites and descriptions by key.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shop/ShoppingConfig.h"

namespace engine {
class Button;
class Sprite;
class Transform;
}  // namespace engine

class ShopUtils {
public:
    static constexpr const char* kGiantTilePath = "Prefabs/Reward/Shop_giant";
    static constexpr const char* kRewardTilePath = "Prefabs/Reward/Shop_RewardItem";
    static constexpr float kGodTileDepth = 50;  ///< a god card's tile sits this far along z

    // The row's tile under the parent: a card tile for "giant" and "superCard" rows, a plain
    // tile otherwise; null when the template is missing.
    static engine::Transform* GenerateReward(engine::Transform* parent, const BagInfo& row, int quantity,
                                             bool clickable);
    // The reward's sprite by key; "AvatarFrame" takes the frame's path as the first extra text.
    // None for a key without one.
    static std::shared_ptr<engine::Sprite> getSpriteByName(const std::string& key,
                                                           const std::vector<std::string>& extra = {});
    static std::string getSpriteName(const std::string& key, const std::vector<std::string>& extra = {});
    static std::string getDescByName(const std::string& key);
    // The yearly card's duration: the button's "Text_2" leaves the language and reads "永久".
    static void ChangeBtnYearDesc(engine::Button* button);
    // A card button's badges: "Addition" with the catalogue row's bonus text (hidden without
    // one), and its "RechargeTip" with the bag's top-up experience, shown only when the list has
    // the bag.
    static void RefreshCardAddition(engine::Button* button, const std::string& productId,
                                    const std::map<std::string, GiftBag>& bags);

    // Diamonds are credited by the server and the other keys by their pack handlers: a key not
    // granted here changes nothing.
    static void getReward(const BagInfo& row, int quantity, const std::string& reason);
};
