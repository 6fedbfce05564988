/*
 * Fills the texts, icon and badge of one list line from a table row. One SetUp overload takes a
 * row that covers all industries, the other a row of a single industry. Both first call
 * ShowPanels, which sets the panels and the icon, so what an earlier row left there is replaced.
 * Widgets are tested before use, so a line may leave some of them unset.
 */
#include "economy/EquipmentItem.h"

#include "core/EnumExtension.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/AllLevelUp.h"
#include "economy/IntensifyItem.h"
#include "economy/ObjectCap.h"
#include "economy/ObjectLevelAdd.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

// For industry 1 a row with proAddType 3 gives 3, so its effect text names industry 3; a row of
// industry 2 gives 2 whatever its proAddType holds.
int EquipmentItem::EffectTarget(int industryId, const ObjectLevelAdd& row) {
    return industryId == 1 ? row.proAddType : industryId;
}

std::optional<std::string> EquipmentItem::BadgeWord(const ObjectLevelAdd& row) {
    if (row.proAddLable != AddLable::levelUp && row.proAddLable != AddLable::getThough) return std::nullopt;
    return LocalizationHelper::GetWord(EnumExtension::ToDescription(row.proAddLable));
}

void EquipmentItem::ShowPanels(int iconId) {
    if (unLockPanel) unLockPanel->SetActive(false);
    if (lockPanel) lockPanel->SetActive(false);
    if (LevelPanel) LevelPanel->SetActive(true);
    if (RedPoint) RedPoint->SetActive(false);
    if (imgIcon)
        imgIcon->sprite(engine::Resources::Load<engine::Sprite>(std::string(IntensifyItem::ObjectIconPath) +
                                                                std::to_string(iconId)));
}

void EquipmentItem::SetUp(const AllLevelUp& row) {
    ShowPanels(0);
    if (GoThrough) GoThrough->SetActive(false);
    if (tvLevelDesc) tvLevelDesc->text(LocalizationHelper::GetWord("全体产业达到x级", row.level));
    if (tvLevelEffect)
        tvLevelEffect->text(LocalizationHelper::GetWord("x产业收益xy",
                                                        ObjectCap::GetIndustryName(row.targetIndustry),
                                                        engine::NetFormat::FloatToString(row.addNum)));
}

void EquipmentItem::SetUp(int industryId, const std::shared_ptr<ObjectLevelAdd>& row) {
    // Leaves before any panel is touched, so a null row keeps what the line showed.
    if (!row) return;
    ShowPanels(industryId);
    if (tvLevelDesc)
        tvLevelDesc->text(LocalizationHelper::GetWord("x产业达到y级", ObjectCap::GetIndustryName(industryId),
                                                      row->proLevel));
    if (tvLevelEffect)
        tvLevelEffect->text(LocalizationHelper::GetWord(
            "x产业收益xy", ObjectCap::GetIndustryName(EffectTarget(industryId, *row)),
            Utils::GetNumberString(row->GetProAddNum(), 2)));
    if (!GoThrough) return;
    std::optional<std::string> badge = BadgeWord(*row);
    // Hiding matters as much as showing: it clears the badge of an earlier row.
    GoThrough->SetActive(badge.has_value());
    if (!badge) return;
    // The badge is display only, so its button neither reacts nor keeps listeners.
    if (auto* button = GoThrough->GetComponentInChildren<engine::Button>()) {
        button->interactable(false);
        button->onClick().RemoveAllListeners();
    }
    if (auto* text = GoThrough->GetComponentInChildren<engine::Text>()) text->text(*badge);
}
