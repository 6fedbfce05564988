// A fixed table of four UI object paths ("UI/AdsDummyCanvas", "UI/GMCanvas", "UI/Graphy",
// "UI/PopUpBg"), each without an object: nothing fills it.
#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Fennick {

class AssetsReferenceMgr : public Fennick::Singleton<AssetsReferenceMgr> {
public:
    std::map<std::string, engine::Ref<engine::GameObject>> mobileKitGBDict{
        {"UI/AdsDummyCanvas", {}}, {"UI/GMCanvas", {}}, {"UI/Graphy", {}}, {"UI/PopUpBg", {}}};

    // The table's object for the path; nothing for an unknown path.
    engine::GameObject* GetMobileKitUIGB(const std::string& path) const {
        auto it = mobileKitGBDict.find(path);
        return it == mobileKitGBDict.end() ? nullptr : it->second.get();
    }
};

}  // namespace Fennick
