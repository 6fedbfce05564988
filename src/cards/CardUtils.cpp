#include "cards/CardUtils.h"

#include "core/LogMgr.h"
#include "engine/ui/Texture2D.h"

const GodCard* CardUtils::GetCardByID(const std::string& id, bool isGod) const {
    const auto& table = isGod ? godCards : giantCards;
    auto it = table.find(id);
    if (it != table.end()) return &it->second;
    Fennick::LogMgr::LogError(std::string(isGod ? "未找到对应神卡 " : "未找到对应伟Tindel ") + id + " 配置");
    return nullptr;
}

std::shared_ptr<engine::Texture2D> CardUtils::GetSprite(const std::string& id) const {
    const GodCard* card = GetCardByID(id, false);
    return card ? card->GetAvatar() : nullptr;
}

std::optional<CardCache> CardUtils::GetEffectGiantId(int effectType) const {
    auto it = effectGiants.find(effectType);
    if (it == effectGiants.end()) return std::nullopt;
    return it->second;
}

bool CardUtils::OwnGiant(const std::string&) const {
    return false;
}
