#include "warmap/UI_FoodTimePopups.h"

#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "platform/Counter.h"
#include "ui/UIMgr.h"
#include "warmap/UI_War.h"
#include "warmap/WarManager.h"
#include "warmap/WarPopupSteps.h"
#include "warmap/WarUtils.h"

void UI_FoodTimePopups::Awake() {
    engine::Ref<UI_FoodTimePopups> self(this);
    if (claim_btn)
        claim_btn->onClick().AddListener([self] {
            if (self) self->OnClaimButtonDown();
        });
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) self->OnCloseButtonDown();
        });
}

void UI_FoodTimePopups::OnEnable() {
    WarPopupSteps::OnShown(this);
}

void UI_FoodTimePopups::Init(int row, int column, int seconds, int mapType) {
    curRow = row, curColumn = column, second = seconds;
    if (txt) txt->text(LocalizationHelper::GetWord("可获得x分钟收益", seconds / 60));
    if (icon_img)
        icon_img->sprite(engine::Resources::Load<engine::Sprite>(WarUtils::GetVallageIcon(mapType)));
}

void UI_FoodTimePopups::OnClaimButtonDown() {
    Counter::AdButtonClick("抽奖_战争关卡收益", 1);
    const engine::Vector3 from = WarPopupSteps::TakeObject(ObjectType::FoodTime, curRow, curColumn);
    GameManager::Save(true);
    if (UI_War* war = UIMgr::Instance()->FindUI<UI_War>()) war->UpdateVillageInfoText();
    const int seconds = second;
    WarPopupSteps::FlyIcons(from, WarPopupSteps::Bar::Develop, "Prefabs/UI/UI_Coin", kIcons, [seconds] {
        if (GameManager* root = GameManager::Instance()) root->AddSecondPower(seconds, "Normal");
        WarPopupSteps::CloseStep();
    });
    Dispose();
}

void UI_FoodTimePopups::OnCloseButtonDown() {
    WarPopupSteps::ShowMainMask(false);
    Dispose();
}
