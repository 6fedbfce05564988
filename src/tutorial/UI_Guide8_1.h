// The giant-card guide: open the card screen, make one free five-card draw and turn its cards
// over through a hollow-out mask (the draw page calls the turnover steps), finish the draw, open
// the first owned giant's detail, see its upgrade button, close it and open the card groups. Its
// end unlocks the piggy bank.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/HollowOutMask.h"
#include "tutorial/UI_GuideBase.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class UI_Card;

class UI_Guide8_1 : public UI_GuideBase {
public:
    static constexpr const char* kTypeName = "UI_Guide8_1";
    static constexpr const char* kGuideName = "Guide8_1";  ///< the name UIMgr finds it under
    static constexpr const char* kPrefabKey = "Guide/UI_Guide8_1";
    static constexpr GuideType kGuide = GuideType::Guide8_1;
    static constexpr float kFirstStepDelay = 0.2f;  ///< game time, after the screen is first shown
    static constexpr float kDrawWait = 1;           ///< game time, from the draw press to the cards
    static constexpr float kStepWait = 0.2f;        ///< game time, after the list or detail opens

    // Copies on this screen, each destroyed when its step ends.
    engine::Ref<engine::GameObject> giant_btn;
    engine::Ref<engine::GameObject> multDraw_go;
    engine::Ref<engine::GameObject> finishDraw_btn;
    engine::Ref<engine::GameObject> giantList_btn;
    engine::Ref<engine::GameObject> giantItem_btn;
    engine::Ref<engine::GameObject> upgrade_btn;
    engine::Ref<engine::GameObject> close_btn;
    engine::Ref<engine::GameObject> giantGroup_btn;

    engine::Ref<engine::RectTransform> finger_go;  ///< the second finger, at the card to turn
    engine::Ref<engine::HollowOutMask> hollowout;  ///< its hole over the card to turn
    // Template pieces no step uses.
    engine::Ref<engine::GameObject> finishDraw_img;
    engine::Ref<engine::GameObject> giantAddition_btn;
    engine::Ref<engine::GameObject> slot_btn;
    engine::Ref<engine::GameObject> giantItem_btn2;
    engine::Ref<engine::GameObject> rate_go;

    int turnoverCardIndex = 0;  ///< cards after the first handled; the draw page advances it

    GuideType guideType() const override { return kGuide; }

    // The guide screen while the screen manager holds it; null otherwise.
    static UI_Guide8_1* Find();

    void Awake() override;
    void Start() override;
    void Update() override;

    // Steps the draw page calls as the cards face up.
    void TurnoverCard2() { TurnoverCard(2); }
    void TurnoverCard3() { TurnoverCard(3); }
    void TurnoverCard4() { TurnoverCard(4); }
    void TurnoverCard5() { TurnoverCard(5); }
    void ShowFinishDrawButtonGuide();
    // The card back calls it as the player turns the card under the hole.
    void ClearHollowTarget() {
        if (hollowout) hollowout->target(nullptr);
    }

    void OnGiantButtonDown();
    void OnMultDrawButtonDown();
    void OnFinishDrawButtonDown();
    void OnGiantListButtonDown();
    void OnGiantItemButtonDown(const std::string& giantId);
    void OnCloseButtonDown();
    void OnGiantGroupButtonDown() { ShowFinalGuide(); }
    void ShowFinalGuide();
    void FinishGiantGuide();
    // The piggy bank opens with the guide's end, however it ends.
    void GrantEnd() override;

    ENGINE_COMPONENT_FIELDS(UI_Guide8_1, UI_GuideBase, finger_go, hollowout, finishDraw_img,
                            giantAddition_btn, slot_btn, giantItem_btn2, rate_go, turnoverCardIndex)

private:
    bool waitingForDraw_ = false;  ///< step 2 waits for the draw page's draw group
    void TurnoverCard(int number);
    void ShowMultDraw();
    void ShowCards();
    void ShowGiantItem();
    void ShowUpgrade();
    void ShowClose();
    // Puts the hole and the second finger on card `index` (0 the first) of the draw.
    void PointAtCard(int index);
    void ShowCardFinger(bool on);
};
