// One mail as the mail service lists it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Reflect.h"
#include "net/Pack.h"

namespace HttpBodyData {

struct NoticeInfoBody {
    std::string id;
    std::string title;
    std::string content;
    std::optional<Pack> reward;  ///< none: a mail without attachment
    std::string sender;
    std::string recipient;
    std::int64_t effective_date = 0;   ///< start of validity, Unix seconds
    std::int64_t expiration_date = 0;  ///< end of validity, Unix seconds
    int readed = 0;                    ///< 1 once opened
    int received = 0;                  ///< 1 once the attachment was taken
    ENGINE_FIELDS(id, title, content, reward, sender, recipient, effective_date, expiration_date, readed,
                  received)
};

}  // namespace HttpBodyData
