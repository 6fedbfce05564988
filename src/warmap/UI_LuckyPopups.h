// After a lucky harvest: the card that helped and the bonus minutes.
#pragma once

#include <optional>

#include "cards/CardCache.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

// Tells the player which card lengthened a harvest's income and by how much. It grants nothing
// itself: Refresh only displays the two times passed in, both in seconds, and the close button
// hands control back to the map.
class UI_LuckyPopups : public UIBase {
public:
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Text> sign_txt;
    engine::Ref<engine::RawImage> headicon_img;

    void Awake() override;
    void OnEnable() override;
    void OnDisView() override;
    void Refresh(int additionAwardTime, int totalAwardTime, const std::optional<CardCache>& cache);
    void OnCloseButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_LuckyPopups, UIBase, close_btn, sign_txt, headicon_img)
};
