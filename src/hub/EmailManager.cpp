#include "hub/EmailManager.h"

#include <algorithm>
#include <utility>

#include "net/HttpOperate.h"
#include "platform/SdkMgr.h"

using HttpBodyData::FastReceiveDataInfo;
using HttpBodyData::FastReceiveInfo;
using HttpBodyData::NoticeInfoBody;

namespace {

HttpOperate::Data StatusBody(const std::vector<std::string>& ids, const char* type) {
    return {{"mail_ids", ids}, {"type", type}};
}

}  // namespace

bool EmailManager::Enabled() {
    return Fennick::SdkMgr::Instance()->RemoteCfg().isEnableEmail;
}

void EmailManager::GetEmailInfo(const EmailInfoCallback& callback, bool isCache) {
    if (!Enabled()) {
        if (callback) callback(false, nullptr);
        return;
    }
    if (isCache && noticeInfo) {
        if (callback) callback(true, noticeInfo);
        return;
    }
    engine::Ref<EmailManager> self(this);
    HttpOperate::Get<std::vector<NoticeInfoBody>>(
        this, GET_EMAIL, nullptr, [self, callback](const ResponseBody_2<std::vector<NoticeInfoBody>>& r) {
            if (r.code != 0 || !self) {
                if (callback) callback(false, nullptr);
                return;
            }
            self->noticeInfo = std::make_shared<std::vector<NoticeInfo>>(GetNoticeInfoArrByRes(r.res));
            if (callback) callback(true, self->noticeInfo);
        });
}

void EmailManager::ReceiveEmailReward(const std::string& id, std::function<void(int code)> callback) {
    HttpOperate::Post<FastReceiveInfo>(this, UPDATE_EMAIL, StatusBody({id}, EmailUpdateStatu::received),
                                       [callback](const ResponseBody_2<FastReceiveInfo>& r) {
                                           if (callback) callback(r.code);
                                       });
}

void EmailManager::ReadEmailReward(const std::string& id, std::function<void(bool ok)> callback) {
    HttpOperate::Post<int>(this, UPDATE_EMAIL, StatusBody({id}, EmailUpdateStatu::readed),
                           [callback](const ResponseBody_2<int>& r) {
                               if (callback) callback(r.code == 0);
                           });
}

void EmailManager::FastDeleteEmail(const std::vector<std::string>& ids,
                                   std::function<void(bool ok)> callback) {
    HttpOperate::Post<int>(this, UPDATE_EMAIL, StatusBody(ids, EmailUpdateStatu::del),
                           [callback](const ResponseBody_2<int>& r) {
                               if (callback) callback(r.code == 0);
                           });
}

void EmailManager::FastReceiveEmail(FastReceiveCallback callback) {
    std::vector<FastReceiveDataInfo> collected;
    std::vector<std::string> ids;
    if (noticeInfo)
        for (const NoticeInfo& mail : *noticeInfo)
            if (mail.pack && !mail.hasReceivedPack) {
                FastReceiveDataInfo info;
                info.id = mail.id;
                info.pack = *mail.pack;
                collected.push_back(std::move(info));
                ids.push_back(mail.id);
            }
    if (ids.empty()) {
        if (callback) callback(false, {});
        return;
    }
    HttpOperate::Post<FastReceiveInfo>(
        this, UPDATE_EMAIL, StatusBody(ids, EmailUpdateStatu::received),
        [callback, collected = std::move(collected)](const ResponseBody_2<FastReceiveInfo>& r) {
            if (!callback) return;
            if (r.code != 0) {
                callback(false, {});
                return;
            }
            // The cached pack of each mail the service claimed; the others grant nothing.
            std::vector<FastReceiveDataInfo> claimed;
            for (const FastReceiveDataInfo& mine : collected) {
                bool granted = std::any_of(r.res.success.begin(), r.res.success.end(),
                                           [&](const FastReceiveDataInfo& s) { return s.id == mine.id; });
                if (granted) claimed.push_back(mine);
            }
            callback(true, claimed);
        });
}

bool EmailManager::TipNewEmail() const {
    if (!noticeInfo) return false;
    return std::any_of(noticeInfo->begin(), noticeInfo->end(), [](const NoticeInfo& mail) {
        return !mail.readed || (mail.pack && !mail.hasReceivedPack);
    });
}

std::vector<NoticeInfo> EmailManager::GetNoticeInfoArrByRes(const std::vector<NoticeInfoBody>& res) {
    std::vector<NoticeInfo> list;
    list.reserve(res.size());
    for (const NoticeInfoBody& body : res) {
        NoticeInfo info;
        info.content = body.content;
        info.id = body.id;
        info.pack = body.reward;
        info.readed = body.readed == 1;
        info.hasReceivedPack = body.received == 1;
        info.startTime = body.effective_date;
        info.endTime = body.expiration_date;
        info.title = body.title;
        list.push_back(std::move(info));
    }
    return list;
}
