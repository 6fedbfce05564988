#include "economy/ObjectConfig.h"

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(ObjectConfig);

std::vector<ObjectLevelAdd>* ObjectConfig::LevelAdds(int industry) {
    return const_cast<std::vector<ObjectLevelAdd>*>(
        static_cast<const ObjectConfig*>(this)->LevelAdds(industry));
}

const std::vector<ObjectLevelAdd>* ObjectConfig::LevelAdds(int industry) const {
    switch (industry) {
        case 1:
            return &ObjectLevelAdd_1;
        case 2:
            return &ObjectLevelAdd_2;
        case 3:
            return &ObjectLevelAdd_3;
        case 4:
            return &ObjectLevelAdd_4;
        case 5:
            return &ObjectLevelAdd_5;
        case 6:
            return &ObjectLevelAdd_6;
        case 7:
            return &ObjectLevelAdd_7;
        case 8:
            return &ObjectLevelAdd_8;
        case 9:
            return &ObjectLevelAdd_9;
        case 10:
            return &ObjectLevelAdd_10;
        default:
            return nullptr;
    }
}
