// One row of the mission type table: the type's texts and icon.
#pragma once

#include <memory>
#include <string>

#include "economy/MissionType.h"

namespace engine {
class Sprite;
}

struct MissionConfig {
    std::string id;  ///< the type's number as decimal text
    MissionType type = MissionType::InVaild;
    std::string des;  ///< source text of the description
    std::string name;
    std::string iconPath;

    // The localized description; the hard-expedition row fills in today's target epoch.
    std::string GetDes() const;
    std::string GetName() const;
    // Null, with an error naming the row and the path, when the picture is missing.
    std::shared_ptr<engine::Sprite> GetIcon() const;
    int GetProgress() const;
};
