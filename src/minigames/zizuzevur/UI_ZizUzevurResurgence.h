// The revive screen after a loss: a revive for a rewarded video, or quitting, which grants the
// one-time card once the player reached the remotely set level.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_ZizUzevurResurgence : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ZizUzevurResurgence";
    static constexpr const char* kAdPosition = "zizUzevur";
    static constexpr const char* kAdReport = "吞食神龙_复活";

    engine::Ref<engine::Image> imgPlayer;
    engine::Ref<engine::Image> imgFrame;
    engine::Ref<engine::Image> imgDi;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Button> btnNo;
    engine::Ref<engine::Button> btnYes;
    int level = 1;      ///< the level to revive at
    int distLevel = 1;  ///< levels still missing for the card award

    void SetLevel(int playerLevel);
    void OnView() override;
    void OnBtnNo();
    void OnBtnYes();
    void LoadTexture(engine::Image* image, const std::string& path);
    void BackToLevelUI();
    void BackToMain();

    ENGINE_COMPONENT_FIELDS(UI_ZizUzevurResurgence, UIBase, imgPlayer, imgFrame, imgDi, textLevel, btnNo,
                            btnYes)
};
