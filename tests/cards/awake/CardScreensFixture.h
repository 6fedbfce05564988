// The card screens over the authored card tables: a game root with fresh card and prop records,
// the UI root, the card singletons reset, and helpers to own giants and hold props.
#pragma once

#include <memory>
#include <string>

#include "cards/AwakeGiantManager.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/GiantPropData.h"
#include "cards/GiantPropManager.h"
#include "data/LocalizationManager.h"
#include "economy/GameManager.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "social/RankListManager.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace cardscreens {

inline void ResetCardScreenStatics() {
    CardUtils::ResetForTests();
    GiantPropManager::ResetForTests();
    AwakeGiantManager::ResetForTests();
    RankListManager::ResetForTests();
}

// Puts the records on a game root and the UI root in the scene.
inline void PrepareCardScreens(GameManager* root) {
    engine::Screen::SetResolution(1080, 1920);
    engine::UiRoot::Create();
    UIMgr::Instance();  // registers the screen components the templates name
    ResetCardScreenStatics();
    root->CardData = std::static_pointer_cast<CardData>(CardData().GetDefault());
    root->GiantPropData = std::make_shared<GiantPropData>();
    root->WarData = std::make_shared<WarData>();
}

inline void Own(GameManager* root, const std::string& giantId, int star) {
    root->CardData->giantStar.insert_or_assign(giantId, star);
}

inline void Hold(const std::string& propId, int count) {
    GiantPropManager::Instance()->AddProp(propId, count, false);
}

inline void Shot(const std::string& name) {
    testsupport::Shot(engine::Runtime::Current(), name);
}

}  // namespace cardscreens
