// The world boss's health bar: one stage's health in coloured segments, the first broken first,
// and a counter of the segments broken so far.
#pragma once

#include <vector>

#include "core/BigNumber.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_WorldBossBar : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_WorldBossBar";

    engine::Ref<engine::Image> Icon;
    std::vector<engine::Ref<engine::Image>> fillImages;
    BigNumber TotalAmount;
    std::vector<BigNumber> StepAmounts;
    int curStep = -1;
    BigNumber curAmount;
    int curImageIndex = -1;
    engine::Ref<engine::Text> box;
    engine::Ref<engine::GameObject> boxEffect;
    engine::Ref<engine::Canvas> boxCanvas;
    int TotalChangeCount = -1;

    void SetIcon(std::shared_ptr<engine::Sprite> picture);
    void SetSetp(int stageIndex, const BigNumber& total, std::vector<BigNumber> steps);
    // An amount above the sum of the segments shows the first segment full; zero-width
    // segments are passed over.
    void SetCurAmount(const BigNumber& amount);
    void SetFill(int pictureIndex, float fill);
    void SetFillImage(int index);
    // The fill amount of the picture in use (1 with none).
    float CurrentFill() const;

    void Start() override;
    void Update() override;

    ENGINE_COMPONENT_FIELDS(UI_WorldBossBar, engine::MonoBehaviour, Icon, fillImages, box, boxEffect,
                            boxCanvas)
};
