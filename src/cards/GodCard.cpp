#include "cards/GodCard.h"

#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "engine/core/Resources.h"
#include "engine/ui/Texture2D.h"

std::shared_ptr<engine::Texture2D> GodCard::GetAvatar() const {
    const std::string path = (isSuper ? "Sprites/SuperCard/" : "Sprites/Card/") + avatarName;
    if (auto texture = engine::Resources::Load<engine::Texture2D>(path)) return texture;
    Fennick::LogMgr::LogWaring("missing card picture " + path);
    return engine::Resources::Load<engine::Texture2D>("StaticFrame/Comic/c2");
}

std::string GodCard::GetCardName() const {
    return LocalizationHelper::GetWord(name);
}
