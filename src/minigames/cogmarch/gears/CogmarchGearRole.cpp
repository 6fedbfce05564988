/*
 * Builds the soldier data of a troop gear from its config ID and the player's current age, and
 * drives the picture, the bar and the gain label. Init stores the gear's shared data object and
 * has to run before the soldier data is asked for. UpdateValue rounds the value, animates and
 * writes the label, then calls ShowInfo, so a new value also makes the bar and label visible.
 */
#include "minigames/cogmarch/gears/CogmarchGearRole.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "boot/AssetsLoaderMgr.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"
#include "minigames/cogmarch/player/PlayerMgr.h"

namespace MiniGame::Cogmarch {

void CogmarchGearRole::Awake() {
    if (engine::Transform* t = transform()->Find("RoleSprite"))
        spRoleIcon.reset(t->GetComponent<engine::SpriteRenderer>());
    if (engine::Transform* t = transform()->Find("Bar/Mask"))
        mask.reset(t->GetComponent<SpriteFilledController>());
}

std::shared_ptr<CogmarchSoldierData> CogmarchGearRole::MakeSoldierData() const {
    const int age = PlayerMgr::Instance()->UserData().ageNum;
    const int id = PlayerMgr::Instance()->GetRealRoleId(gearData->cfg.ID - 5, age);
    auto soldier = std::make_shared<CogmarchSoldierData>(id, age, 1);
    soldier->soldierId = id;
    return soldier;
}

void CogmarchGearRole::Init(std::shared_ptr<CogmarchGameStu> data) {
    gearData = std::move(data);
    isSkill = gearData->cfg.Type != 2;
    if (!isSkill) soldierData = MakeSoldierData();
    LoadSkin();
}

// Rebuilds the soldier data first, so calling this again after an age change loads the new age's
// picture. Skill gears, and a widget before Init, are left as they are.
void CogmarchGearRole::LoadSkin() {
    if (!gearData || isSkill) return;
    soldierData = MakeSoldierData();
    if (!spRoleIcon || !soldierData->soldierCfg) return;
    spRoleIcon->sprite(AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(
        std::string(kIconFolder) + soldierData->soldierCfg->icon + ".png"));
}

bool CogmarchGearRole::MightBeRepeating(float value, int c) {
    char buf[64];
    // The longest float text fits: sign, 39 digits, point, 20 places and the terminator take 62
    // bytes.
    std::snprintf(buf, sizeof buf, "%.20f", static_cast<double>(value));
    std::string text(buf);
    const auto point = text.find('.');
    std::string f = point == std::string::npos ? std::string() : text.substr(point + 1);
    while (!f.empty() && f.back() == '0') f.pop_back();
    const int len = static_cast<int>(f.size());
    // Short fractions count as exact: 0.125 leaves "125", fewer than the 7 digits UpdateValue asks
    // for, and stays as it is. 1/3 goes on, matches at p = 1 and ends as 0.33 on the label.
    if (len < c || len < 2) return false;
    for (int p = 1; p < c; ++p) {
        bool match = true;
        for (int i = 0; i < c - p && match; ++i) match = f[i] == f[i % p];
        if (match) return true;
        if (p >= len / 2) return false;
    }
    return false;
}

std::string CogmarchGearRole::ValueText(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

void CogmarchGearRole::UpdateValue(float v) {
    if (MightBeRepeating(v, 7)) v = std::nearbyint(v * 100.0f) / 100.0f;
    // An old value of 0 gives nothing to compare with, so the text then changes without the colour
    // and the pop.
    if (lblSpeed && _value != 0) {
        lblSpeed->color(v < _value ? redColor : greenColor);
        engine::Transform* t = lblSpeed->transform();
        engine::DOKill(t);
        t->localScale({1, 1, 1});
        engine::Ref<engine::TextMesh> label(lblSpeed.get());
        // The callbacks run after this call has returned, so they test label before using t, which
        // is a raw pointer.
        engine::DOScale(t, 1.5f, 0.1f)->OnComplete([t, label] {
            if (!label) return;
            engine::DOScale(t, 1.0f, 0.1f)->OnComplete([label] {
                if (label) label->color({1, 1, 1, 1});
            });
        });
    }
    _value = v;
    if (lblSpeed) lblSpeed->text(ValueText(v));
    ShowInfo(true);
}

void CogmarchGearRole::SetBarValue(float v) {
    _targetFillValue = v;
    // The mask takes the unfilled share: a value of 0.25 gives it 0.75.
    if (mask) mask->fillAmount = 1 - v;
}

void CogmarchGearRole::ShowInfo(bool isVisible) {
    if (spRoleMask) spRoleMask->SetActive(isVisible);
    if (lblSpeed && lblSpeed->transform()->parent())
        lblSpeed->transform()->parent()->gameObject()->SetActive(isVisible);
}

}  // namespace MiniGame::Cogmarch
