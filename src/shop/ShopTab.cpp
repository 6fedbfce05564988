/*
 * Switches a tab between its two looks. Start and setSelect both look up the missing parts first,
 * so setSelect also works before Start has run.
 */
#include "shop/ShopTab.h"

#include "engine/core/Transform.h"

void ShopTab::FindParts() {
    if (!txtTab) txtTab = gameObject()->GetComponentInChildren<engine::Text>(true);
    if (!outTxtTab && txtTab) outTxtTab = txtTab->gameObject()->GetComponent<engine::Outline>();
    if (!RDS_img)
        if (engine::Transform* dot = transform()->Find("RDS_img")) RDS_img = dot->gameObject();
}

void ShopTab::Start() {
    FindParts();
    // setSelect never touches the dot, so one shown before Start is hidden here.
    if (RDS_img) RDS_img->SetActive(false);
}

void ShopTab::setSelect(bool selected) {
    FindParts();
    if (Enable) Enable->SetActive(selected);
    if (Disable) Disable->SetActive(!selected);
    if (txtTab)
        txtTab->color(selected
                          ? engine::Color(0, 0, 0, 1)
                          : engine::Color::FromHex(kUnselectedColor).value_or(engine::Color(1, 1, 1, 1)));
    if (outTxtTab) outTxtTab->enabled(!selected);
}
