/*
 * Shows the iron of a mine tile with its card bonus and books both when claimed. Init computes the
 * bonus once and keeps it with the tile's position, and the claim uses those stored numbers, so
 * what was shown is what is paid. The iron is granted before the icons fly; the flight is only for
 * show, and its end closes the step.
 */
#include "warmap/UI_IronMinePopups.h"

#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "ui/UIMgr.h"
#include "warmap/UI_War.h"
#include "warmap/WarManager.h"
#include "warmap/WarPopupSteps.h"
#include "warmap/WarUtils.h"

void UI_IronMinePopups::Awake() {
    engine::Ref<UI_IronMinePopups> self(this);
    if (claim_btn)
        claim_btn->onClick().AddListener([self] {
            if (self) self->OnClaimButtonDown();
        });
    // The template's close control.
    if (engine::Transform* t = transform()->Find("Dialog/close_btn"))
        if (auto* close = t->GetComponent<engine::Button>())
            close->onClick().AddListener([self] {
                if (self) self->OnCloseButtonDown();
            });
}

void UI_IronMinePopups::OnEnable() {
    WarPopupSteps::OnShown(this);
}

void UI_IronMinePopups::OnDisView() {
    UIBase::OnDisView();
    WarPopupSteps::ShowMainMask(false);
}

void UI_IronMinePopups::Init(int row, int column, int iron, int mapType) {
    curRow = row, curColumn = column, ironCount = iron;
    const double rate = WarManager::Instance()->GetAdditionRate(2);
    // The cast drops the fraction: 10 iron at a rate of 0.25 gives 2. A small rate can give 0, and
    // the text then still shows (+0), because it tests the rate and not the bonus.
    bonus = static_cast<int>(rate * iron);
    if (txt)
        txt->text(rate != 0
                      ? engine::NetFormat::Format("x{0}<color={1}>(+{2})</color>", iron, "#FF0000", bonus)
                      : engine::NetFormat::Format("x{0}", iron));
    if (icon_img)
        icon_img->sprite(engine::Resources::Load<engine::Sprite>(WarUtils::GetIronMineTimeIcon(mapType)));
}

void UI_IronMinePopups::OnClaimButtonDown() {
    const engine::Vector3 from = WarPopupSteps::TakeObject(ObjectType::IronMine, curRow, curColumn);
    GameManager::Save(true);
    if (UI_War* war = UIMgr::Instance()->FindUI<UI_War>()) war->UpdateResInfoText();
    GameManager* root = GameManager::Instance();
    if (std::shared_ptr<PlayerData> player = root ? root->getPlayerData() : nullptr) {
        // Amount and bonus go in as separate grants, each with its own source label, so the card's
        // share can be told apart.
        player->GainBudget(ironCount, "铁块获取_地图铁矿");
        player->GainBudget(bonus, "铁块获取_地图铁矿伟人加成");
    }
    // The callback captures nothing, so it does not depend on the pop-up disposed right after.
    WarPopupSteps::FlyIcons(from, WarPopupSteps::Bar::Military, "Prefabs/UI/UI_Iron", kIcons,
                            [] { WarPopupSteps::CloseStep(); });
    Dispose();
}

void UI_IronMinePopups::OnCloseButtonDown() {
    WarPopupSteps::ShowMainMask(false);
    Dispose();
}
