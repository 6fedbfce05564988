// The login of a platform account, as the host answers it and the facade completes it.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

namespace Fennick {

struct LoginInfo {
    std::string openId;  ///< account id: the host's raw id, then the facade appends the client id
    std::string sessionKey = "skkey";  ///< host session key; a record built in code holds this placeholder
    std::string code;                  ///< host login code, for the code exchange
    std::string anonymous_code;        ///< host anonymous login code
    std::string originalOpenId;        ///< the raw id, set by the facade
    std::string unionid;               ///< host union id
    bool isAdult = false;
    int age = 0;  ///< years
    ENGINE_FIELDS(openId, sessionKey, code, anonymous_code, originalOpenId, unionid, isAdult, age)
};

}  // namespace Fennick
