#include "battle/HeroConfig.h"

#include "data/Vector3Json.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(HeroConfig);
