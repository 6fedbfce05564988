// The IM card detail screens as far as the card widgets call them: the owned card's detail,
// kept with its row's level-up callback, and the preview of a drawn card at level 1. Both fill
// the card's face the same way; their own layouts and level-up come with the draw screen.
#pragma once

#include <functional>
#include <string>

#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "events/im/IMActivityManager.h"
#include "events/im/IMTindelCardItem.h"
#include "events/im/IMTindelConfig.h"
#include "ui/UIBase.h"

class UI_IMCardDetail : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMCardDetail";

    engine::Ref<engine::Image> frameImg, objIcon;
    engine::Ref<engine::RawImage> tindelImg;
    engine::Ref<engine::Text> tindelName, tindelTalk, effectName;
    std::string cardId;
    std::function<void()> levelUpAction;

    void ShowCard(const std::string& id, std::function<void()> levelUpAct) {
        cardId = id;
        levelUpAction = std::move(levelUpAct);
        IMCardDetailFace{frameImg.get(),   tindelImg.get(),  tindelName.get(),
                         tindelTalk.get(), effectName.get(), objIcon.get()}
            .Fill(id);
    }

    ENGINE_COMPONENT_FIELDS(UI_IMCardDetail, UIBase, frameImg, objIcon, tindelImg, tindelName, tindelTalk,
                            effectName)
};

class UI_IMCardDetail_CardPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMCardDetail_CardPanel";

    engine::Ref<engine::Image> frameImg, objIcon;
    engine::Ref<engine::RawImage> tindelImg;
    engine::Ref<engine::Text> tindelName, tindelTalk, effectName, levelTex, additionTex;
    std::string cardId;

    void ShowCard(const std::string& id) {
        cardId = id;
        const IMTindelItem* row = IMCardDetailFace{frameImg.get(),   tindelImg.get(),  tindelName.get(),
                                                   tindelTalk.get(), effectName.get(), objIcon.get()}
                                      .Fill(id);
        if (!row) return;
        if (levelTex) levelTex->text(LocalizationHelper::GetWord("等级{0}", 1));
        if (additionTex)
            additionTex->text("x" + Utils::GetNumberString0(IMActivityManager::GetTindelAddition(*row, 1)));
    }

    ENGINE_COMPONENT_FIELDS(UI_IMCardDetail_CardPanel, UIBase, frameImg, objIcon, tindelImg, tindelName,
                            tindelTalk, effectName, levelTex, additionTex)
};
