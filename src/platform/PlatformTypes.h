// The small records and callback forms that cross the platform interface (BasePlatform): the
// argument of an operation, ad kinds, touches, subscription and feed requests, the user's host
// profile, the game club's record and the soft keyboard request.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Reflect.h"

namespace Fennick {

// The argument of an operation that takes "an object": nothing, an int (an ad kind, a vibration
// type) or a text (an ad id, a clip path, a share query).
using PlatformArgs = std::variant<std::monostate, int, std::string>;
// The argument as text: empty, the decimal int, or the text itself.
std::string PlatformArgsText(const PlatformArgs& args);

using Action = std::function<void()>;
// A result code (1 for success) and an optional payload, often JSON.
using CodeTextCallback = std::function<void(int code, const std::optional<std::string>& text)>;

// The argument of interstitials and banners.
enum class AdType { ReissueSign = 0, FreeLotty = 1, Collection = 2, AdFreeTime = 3, Any = 4 };

struct Touch {
    ENGINE_FIELDS()
};

struct TouchInfo {
    std::vector<Touch> touches;
    ENGINE_FIELDS(touches)
};

struct RequestSubscribeParam {
    std::vector<std::string> strList;  ///< template ids
    int type = 0;                      ///< 0 one-time templates, 1 the long-term request
    ENGINE_FIELDS(strList, type)
};

struct RequestFeedSubscribeData {
    std::string Type;  ///< "play"
    int Scene = 0;
    std::vector<std::string> ContentIDs;
    ENGINE_FIELDS(Type, Scene, ContentIDs)
};

struct CheckFeedSubscribeData {
    std::string Type;
    int Scene = 0;
    ENGINE_FIELDS(Type, Scene)
};

struct PlatformUserInfo {
    std::string avatarUrl;
    std::string city;
    std::string country;
    double gender = 0;
    std::string language;
    std::string nickName;
    std::string province;
    ENGINE_FIELDS(avatarUrl, city, country, gender, language, nickName, province)
};

// The host's enciphered game-club record and, once the club's server decoded it, the values by
// data type.
struct GameClubData {
    std::string iv;
    std::string signature;
    std::string encryptedData;
    std::map<int, int> typeResultDict;
    ENGINE_FIELDS(iv, signature, encryptedData, typeResultDict)
};

// A soft keyboard request of an input field; the callback is not part of its JSON.
struct KeyboardData {
    bool IsShow = false;
    CodeTextCallback callback;
    std::string defaultValue;
    std::string confirmType;
    int maxLength = 0;
    ENGINE_FIELDS(IsShow, defaultValue, confirmType, maxLength)
};

}  // namespace Fennick
