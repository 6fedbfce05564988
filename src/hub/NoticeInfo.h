// One cached mail as the mailbox keeps it, and the words that change a mail's status.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/Pack.h"

struct NoticeInfo {
    std::string buttonLabel;  ///< not filled by the mail service
    std::string content;
    std::string id;
    std::string link;          ///< not filled by the mail service
    std::optional<Pack> pack;  ///< none: a mail without attachment
    bool readed = false;
    bool isPrivte = false;        ///< not filled by the mail service
    bool requireReceipt = false;  ///< not filled by the mail service
    bool hasReceivedPack = false;
    std::int64_t startTime = 0;  ///< Unix seconds
    std::int64_t endTime = 0;    ///< Unix seconds
    std::string title;
};

// The "type" of a status call.
struct EmailUpdateStatu {
    static constexpr const char* readed = "readed";
    static constexpr const char* del = "delete";  ///< "delete" is a C++ keyword
    static constexpr const char* received = "received";
};
