// One row of the research list: the research's description, its price and the button that
// researches it. A row follows the coins in hand until it is paid; once researched it slides out
// and goes back to the pool "IntensifyItem".
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "core/BigNumber.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

struct Intensify;
class UI_Intensify;

class IntensifyItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "IntensifyItem";
    static constexpr const char* ObjectIconPath = "Sprites/ObjectIcon/ObjectIcon_";
    static constexpr std::array<const char*, 3> audioDic{"LvUp1", "LvUp2", "LvUp3"};
    static constexpr float kSlideOutX = -750;

    engine::Ref<engine::Button> btnIntensify;
    engine::Ref<engine::Text> btnText;
    engine::Ref<engine::Text> IntensifyDesc;
    engine::Ref<engine::Text> PowerNeed;            ///< the price
    engine::Ref<engine::RectTransform> AnimObject;  ///< the sliding body
    engine::Ref<engine::Image> imgIcon;

    std::shared_ptr<::Intensify> intensify;  ///< the row shown
    bool canUpgrade = false;
    bool changeState = false;         ///< the row follows the coins in hand
    engine::Ref<UI_Intensify> owner;  ///< the screen that rebuilds its list after a research

    void SetupIntensify(std::shared_ptr<::Intensify> row);
    // Follows the coins in hand while the row is unpaid.
    void OnPowerChange(const BigNumber& power);
    // Pays and researches alone (single), through the game root, which settles it by the server's
    // answer; or shows a step of a one-click run, which the run's change paid and took already.
    // False when the coins do not reach the price.
    bool Upgrade(bool single, std::function<void(bool)> result = nullptr);
    // The tutorial's research: paid and done at once, without the server.
    bool Upgrade_StandAlone(bool single, std::function<void(bool)> result = nullptr);
    // Takes the research through the game root, then shows it.
    void DoResearch(bool single);
    // A research taken: the sound, then the row slides out.
    void ShowResearched(bool single);

    ENGINE_COMPONENT_FIELDS(IntensifyItem, engine::MonoBehaviour, btnIntensify, btnText, IntensifyDesc,
                            PowerNeed, AnimObject, imgIcon)

private:
    BigNumber Cost() const;
    // canUpgrade against the coins, with the button and its text following.
    void FollowCoins(const BigNumber& power);
    // canUpgrade against the coins now, with the button following.
    bool CanPay();
    // Takes the price; changeState clears once the coins are gone.
    bool Pay();
    // Slides the body out, then back to the pool; a single research then rebuilds the list.
    void SlideOut(bool single);
    void Recycle();
};
