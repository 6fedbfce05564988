// One diamond bag for one video: the get button waits for the collection cool-down and a bag,
// a paid video opens one bag through the server for 30 diamonds, and the diamonds fly to the
// main screen. The diamond pop-up and the wallet are this flow with their own close.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class DiamondBagPanel : public UIBase {
public:
    static constexpr int kBagsPerVideo = 1;
    static constexpr int kDiamondsPerBag = 30;
    static constexpr int kFlyingIcons = 20;

    engine::Ref<engine::Transform> IconTransform;  ///< where the diamonds start their flight
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Button> get_btn;
    engine::Ref<engine::Text> tvCount;
    bool collecting = false;

    void Awake() override;
    void OnView() override;
    void OnDisView() override;
    void OnDestroy() override;
    // The buttons and the count text; nothing while a collection runs.
    void RefreshView();
    void ADFinish(bool couldReward);
    // Whether a bag's opening is open with the server: the get button waits for its settle.
    static bool BagOpening();

    ENGINE_FIELDS_BASE(UIBase, IconTransform, close_btn, get_btn, tvCount)

protected:
    virtual void OnCloseClick() = 0;

private:
    void OnGetClick();
    void OnBagOpened(bool ok);
    void Unlock();
    void StopListening();

    int powerListener_ = 0;
};
