// The mail box, as far as the main screen asks it so far: the list fetched when the screen is
// shown and the new-mail test of its badges. The mail work builds the list and its calls; until
// then no mail is enabled, so a fetch answers (false, none) and there is never new mail.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/MonoSingleton.h"

struct NoticeInfo;  ///< one cached mail; defined with the mail list

class EmailManager : public MonoSingleton<EmailManager> {
public:
    static constexpr const char* kTypeName = "EmailManager";

    using EmailInfoCallback =
        std::function<void(bool success, const std::shared_ptr<std::vector<NoticeInfo>>&)>;

    // The mail list: from the cache when isCache and one exists, else from the server.
    void GetEmailInfo(const EmailInfoCallback& callback, bool isCache) {
        (void)isCache;
        if (callback) callback(false, nullptr);
    }
    // Whether a cached mail is unread or has an unclaimed attachment; false without a cache.
    bool TipNewEmail() const { return false; }
};
