// The mailbox's client side: the cached mail list, fetched from the mail service, and the status
// calls that read, claim and delete mails. Status changes reach the cache only through the next
// fetch. The whole feature is off while the remote publish configuration's isEnableEmail is.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "hub/NoticeInfo.h"
#include "net/FastReceiveInfo.h"
#include "net/NoticeInfoBody.h"

class EmailManager : public MonoSingleton<EmailManager> {
public:
    static constexpr const char* kTypeName = "EmailManager";
    static constexpr const char* GET_EMAIL = "game/email/user/get";
    static constexpr const char* UPDATE_EMAIL = "game/email/status/update";

    using MailList = std::shared_ptr<std::vector<NoticeInfo>>;
    using EmailInfoCallback = std::function<void(bool success, const MailList&)>;
    using FastReceiveCallback =
        std::function<void(bool success, const std::vector<HttpBodyData::FastReceiveDataInfo>&)>;

    MailList noticeInfo;  ///< the cached mails; none until the first successful fetch

    // The mail list: from the cache when isCache and one exists, else from the server. A failed
    // fetch answers (false, none) and keeps the old cache.
    void GetEmailInfo(const EmailInfoCallback& callback, bool isCache);
    static constexpr const char* kGainReason = "邮件奖励获取";
    // Claims one attachment through the change journal: the service books the server-kept kinds,
    // and the device's kinds of the cached pack are paid once when its success arrives, whether
    // or not a screen is still there. Hears the service's code (0 on success) to redraw; a press
    // while the mail's claim is open sends that claim again and hears its answer.
    void ReceiveEmailReward(const std::string& id, std::function<void(int code)> callback);
    // Marks one mail read; callback may be none.
    void ReadEmailReward(const std::string& id, std::function<void(bool ok)> callback);
    // Claims every unclaimed attachment of the cache whose claim is not open, through the change
    // journal as ReceiveEmailReward does. Hears the claimed mails with their packs, already paid:
    // only those the service lists as claimed, so a refused or expired mail grants nothing.
    void FastReceiveEmail(FastReceiveCallback callback);
    void FastDeleteEmail(const std::vector<std::string>& ids, std::function<void(bool ok)> callback);
    // Whether a claim of the mail is open in the change journal (sent, its answer not yet heard).
    static bool IsClaimOpen(const std::string& id);
    // Whether a cached mail is unread or has an unclaimed attachment; false without a cache.
    bool TipNewEmail() const;

    static std::vector<NoticeInfo> GetNoticeInfoArrByRes(
        const std::vector<HttpBodyData::NoticeInfoBody>& res);

    ENGINE_COMPONENT(EmailManager, MonoSingleton<EmailManager>)

private:
    static bool Enabled();
};
