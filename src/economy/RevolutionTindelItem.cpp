/*
 * Fills one result line for an industry: its icon, its contribution text and a row of portraits
 * for the cards behind it. Init empties the portrait row before refilling it, so an item can be
 * filled again. Portraits are cloned from the template by AddPortrait, while the static GetAddName
 * turns the contribution into coloured text.
 */
#include "economy/RevolutionTindelItem.h"

#include <algorithm>
#include <array>

#include "cards/CardEffectManager.h"
#include "cards/TindelHeader.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/IntensifyItem.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr std::array<const char*, 11> kRevolutionAddWords{"全体贡献", "人口贡献", "农业贡献", "工业贡献",
                                                          "交通贡献", "能源贡献", "政治贡献", "医疗贡献",
                                                          "娱乐贡献", "文化贡献", "科研贡献"};

}  // namespace

std::string RevolutionTindelItem::GetAddName(int industryId, const BigNumber& contribution) {
    if (industryId < 0 || industryId >= static_cast<int>(kRevolutionAddWords.size())) return "";
    std::string amount;
    // 0.255 reads x25.5%; from 10 up the factor itself is shown, shortened by GetNumberString.
    if (contribution < BigNumber(10.0))
        amount = engine::NetFormat::Format("<color=#0e9236>x{0:0.#}%</color>", contribution.ToDouble() * 100);
    else
        amount = "<color=#0e9236>x" + Utils::GetNumberString(contribution, 2) + "</color>";
    return LocalizationHelper::GetWord(kRevolutionAddWords[static_cast<size_t>(industryId)]) + amount;
}

TindelHeader* RevolutionTindelItem::AddPortrait() {
    if (!TindelHeaderTemplate || !tindelIconRoot) return nullptr;
    TindelHeader* portrait = engine::Instantiate(TindelHeaderTemplate.get(), tindelIconRoot.get());
    portrait->gameObject()->SetActive(true);
    return portrait;
}

void RevolutionTindelItem::Init(int industryId, const std::vector<AdditionData>& entries) {
    if (additionIcon)
        additionIcon->sprite(engine::Resources::Load<engine::Sprite>(
            std::string(IntensifyItem::ObjectIconPath) + std::to_string(industryId)));
    if (additionTex)
        additionTex->text(
            GetAddName(industryId, CardEffectManager::Instance()->GetRevIndustryAddition(industryId)));
    // Counts down because DestroyImmediate takes a child out at once, which would shift the
    // indexes of those after it.
    if (tindelIconRoot)
        for (int i = tindelIconRoot->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(tindelIconRoot->GetChild(i)->gameObject());
    // However many entries name a miracle, one miracle portrait is shown, ahead of the cards.
    if (std::any_of(entries.begin(), entries.end(), [](const AdditionData& e) { return e.miracleId != 0; }))
        if (TindelHeader* portrait = AddPortrait()) portrait->ShowMiracle();
    for (const AdditionData& entry : entries) {
        if (entry.miracleId != 0 || entry.giantId.empty()) continue;
        if (TindelHeader* portrait = AddPortrait()) portrait->ShowTindel(entry.giantId, entry.isGod);
    }
}
