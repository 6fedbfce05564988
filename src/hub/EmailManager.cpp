/*
 * Fetches the mail list and sends the status changes of mails. Reading and deleting are plain
 * posts, but a claim is submitted to the change journal, sent by the peer registered here and
 * settled by the action registered here, which pays the rewards and marks the cached mails. The
 * asking screen's callback travels separately through Told and only reports the outcome. Payment
 * and report both rebuild the claimed mails from the data stored with the claim, so neither
 * depends on what the cache holds when the answer arrives.
 */
#include "hub/EmailManager.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "economy/RewardH.h"
#include "engine/base/JsonReflect.h"
#include "net/AccountManager.h"
#include "net/ChangeJournal.h"
#include "net/HttpOperate.h"
#include "platform/SdkMgr.h"

using HttpBodyData::FastReceiveDataInfo;
using HttpBodyData::FastReceiveInfo;
using HttpBodyData::NoticeInfoBody;

namespace {

HttpOperate::Data StatusBody(const std::vector<std::string>& ids, const char* type) {
    return {{"mail_ids", ids}, {"type", type}};
}

// Registers the handler, submits claims and picks them out among the open changes, so all three
// uses must keep the same word.
constexpr const char* kClaimAction = "mailClaim";

// The open claims by the mails they hold.
std::map<std::string, PendingChange> OpenClaims() {
    // A claim of three mails gives three entries, each with a copy of the same change. If two open
    // claims hold one mail, emplace keeps the first.
    std::map<std::string, PendingChange> claims;
    for (const PendingChange& change : ChangeJournal::Instance()->Open())
        if (change.action == kClaimAction && change.part.contains("mails"))
            for (const auto& mail : change.part["mails"]) claims.emplace(mail.value("id", ""), change);
    return claims;
}

// The mails of a claim the service claimed: those it lists under success, or, with no list, all.
std::vector<FastReceiveDataInfo> Claimed(const PendingChange& change, const HttpEnvelope& e) {
    std::set<std::string> listed;
    // Keeps a missing list apart from an empty one. For a claim of mails a and b, a success array
    // naming only a yields a, an empty array yields nothing, and no array at all yields both.
    const bool hasList =
        e.data && e.data->is_object() && e.data->contains("success") && (*e.data)["success"].is_array();
    if (hasList)
        for (const auto& one : (*e.data)["success"])
            if (one.is_object()) listed.insert(one.value("id", ""));
    std::vector<FastReceiveDataInfo> claimed;
    if (!change.part.contains("mails")) return claimed;
    // The reply only selects ids; the packs come from the claim's own stored part.
    for (const auto& mail : change.part["mails"]) {
        FastReceiveDataInfo info;
        info.id = mail.value("id", "");
        if (hasList && !listed.contains(info.id)) continue;
        // A mail whose pack cannot be read stays in the result, since its id is still needed to
        // mark the cached mail as received.
        if (mail.contains("pack")) (void)engine::json::Read(mail["pack"], info.pack, "mail pack");
        claimed.push_back(std::move(info));
    }
    return claimed;
}

// The device's kinds of the claimed attachments; the service booked the others with the claim.
[[maybe_unused]] const bool kClaimRegistered = ChangeJournal::RegisterAction(
    kClaimAction, [](const PendingChange& change, const HttpEnvelope& e, bool made) {
        // A claim that was not made pays nothing and leaves the cached flags alone, so
        // FastReceiveEmail still counts its mails as unclaimed.
        if (!made) return true;
        const std::vector<FastReceiveDataInfo> claimed = Claimed(change, e);
        std::vector<RewardConfig> rows;
        for (const FastReceiveDataInfo& one : claimed) {
            auto lines = one.pack.GetRewardConfig();
            rows.insert(rows.end(), lines.begin(), lines.end());
        }
        RewardH::GainDevicePart(rows, EmailManager::kGainReason);
        // Optional step: without a manager or a fetched list the rewards above are paid all the
        // same. Setting the flag keeps FastReceiveEmail from picking the mail again before the
        // next fetch.
        if (EmailManager* mails = EmailManager::HeldInstance(); mails && mails->noticeInfo)
            for (NoticeInfo& mail : *mails->noticeInfo)
                for (const FastReceiveDataInfo& one : claimed)
                    if (mail.id == one.id) mail.hasReceivedPack = true;
        // Comes after the grant so that the pushed save includes it.
        if (AccountManager* account = AccountManager::Instance())
            account->PushSaveData(true, nullptr, "邮件奖励");
        return true;
    });

// The service's claim, sent as the mailbox's other status calls are.
[[maybe_unused]] const bool kPeerRegistered = ChangeJournal::RegisterPeer(
    EmailManager::UPDATE_EMAIL,
    {[](const PendingChange& change, std::function<void(const HttpEnvelope&)> answer) {
         // The stored body and id go out unchanged, so a resend repeats the first request under
         // the same id.
         EmailManager* host = EmailManager::Instance();
         HttpOperate::PostChange(host, EmailManager::UPDATE_EMAIL, change.body, change.id, std::move(answer));
     },
     [](const nlohmann::ordered_json& reply) {
         // A reply without an integer code counts as a network failure, not as a refusal by the
         // service. Otherwise res becomes the envelope's data, which is where Claimed looks for
         // the success list; without res the data is null and Claimed takes the whole claim.
         if (!reply.is_object() || !reply.contains("code") || !reply["code"].is_number_integer())
             return HttpEnvelope::Local(HttpOperate::kNetFailCode, HttpOperate::kNetFailMessage);
         return HttpEnvelope{
             reply["code"].get<int>(), reply.value("msg", ""),
             reply.contains("res") ? std::make_shared<const nlohmann::ordered_json>(reply["res"]) : nullptr};
     }});

// Hears a claim's answer with the mails claimed, already paid.
using ClaimDone =
    std::function<void(bool made, const HttpEnvelope&, const std::vector<FastReceiveDataInfo>&)>;

// Keeps a copy of the claim beside the callback, because the answer alone does not carry the
// packs. It pays nothing itself, and hands on an empty list when the claim was not made.
ChangeJournal::Done Told(PendingChange asked, ClaimDone done) {
    return [asked = std::move(asked), done = std::move(done)](bool made, const HttpEnvelope& e) {
        if (done) done(made, e, made ? Claimed(asked, e) : std::vector<FastReceiveDataInfo>{});
    };
}

// Sends the claim of these cached mails.
void Claim(const std::vector<const NoticeInfo*>& mails, ClaimDone done) {
    // Each pack is written into the claim as JSON at this moment, so a later fetch that replaces
    // the cache cannot change what the claim pays. A mail without a pack is stored with null.
    nlohmann::ordered_json part = {{"mails", nlohmann::ordered_json::array()}};
    std::vector<std::string> ids;
    for (const NoticeInfo* mail : mails) {
        ids.push_back(mail->id);
        part["mails"].push_back(
            {{"id", mail->id},
             {"pack", mail->pack ? engine::json::Write(*mail->pack) : nlohmann::ordered_json()}});
    }
    // Holds only the part, the one field Claimed reads. It has to be copied here, before part is
    // moved into Submit.
    PendingChange asked;
    asked.part = part;
    ChangeJournal::Instance()->Submit(EmailManager::UPDATE_EMAIL, StatusBody(ids, EmailUpdateStatu::received),
                                      kClaimAction, std::move(part), Told(std::move(asked), std::move(done)));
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
    // The reply may arrive after the manager is gone; the ref lets the handler notice that and
    // report failure instead of writing to it.
    engine::Ref<EmailManager> self(this);
    HttpOperate::Get<std::vector<NoticeInfoBody>>(
        this, GET_EMAIL, nullptr, [self, callback](const ResponseBody_2<std::vector<NoticeInfoBody>>& r) {
            if (r.code != 0 || !self) {
                if (callback) callback(false, nullptr);
                return;
            }
            // Puts a new list in place rather than editing the old one. A caller that kept the
            // earlier MailList still has a valid list, but later claims are no longer marked in
            // it.
            self->noticeInfo = std::make_shared<std::vector<NoticeInfo>>(GetNoticeInfoArrByRes(r.res));
            if (callback) callback(true, self->noticeInfo);
        });
}

void EmailManager::ReceiveEmailReward(const std::string& id, std::function<void(int code)> callback) {
    auto told = [callback](bool, const HttpEnvelope& e, const std::vector<FastReceiveDataInfo>&) {
        if (callback) callback(e.code);
    };
    // An open claim is looked up before a new one is made, so the mail is not put into a second
    // claim. It may cover more than this mail: if a, b and c were claimed together, pressing b
    // repeats the claim for all three.
    const auto open = OpenClaims();
    if (auto it = open.find(id); it != open.end()) {
        // The first claim's answer was lost: that claim goes again under its own id.
        ChangeJournal::Instance()->Retry(it->second.id, Told(it->second, told));
        return;
    }
    // Stands in when the id is not in the cache: the claim is still sent, but with a null pack.
    NoticeInfo unknown;
    unknown.id = id;
    const NoticeInfo* mail = &unknown;
    if (noticeInfo)
        for (const NoticeInfo& cached : *noticeInfo)
            if (cached.id == id) mail = &cached;
    // Claim copies the id and pack before it submits, so the pointer to a local or cached mail
    // need not outlive this call.
    Claim({mail}, told);
}

void EmailManager::ReadEmailReward(const std::string& id, std::function<void(bool ok)> callback) {
    HttpOperate::Post<int>(this, UPDATE_EMAIL, StatusBody({id}, EmailUpdateStatu::readed),
                           [callback](const ResponseBody_2<int>& r) {
                               if (callback) callback(r.code == 0);
                           });
}

// The cached list still holds the deleted mails afterwards; a caller that wants them gone has to
// call GetEmailInfo with isCache false.
void EmailManager::FastDeleteEmail(const std::vector<std::string>& ids,
                                   std::function<void(bool ok)> callback) {
    HttpOperate::Post<int>(this, UPDATE_EMAIL, StatusBody(ids, EmailUpdateStatu::del),
                           [callback](const ResponseBody_2<int>& r) {
                               if (callback) callback(r.code == 0);
                           });
}

void EmailManager::FastReceiveEmail(FastReceiveCallback callback) {
    auto told = [callback](bool made, const HttpEnvelope&, const std::vector<FastReceiveDataInfo>& claimed) {
        if (callback) callback(made, claimed);
    };
    const auto open = OpenClaims();
    std::vector<const NoticeInfo*> mails;
    // Points into the open map above, which must therefore live until the last use below.
    const PendingChange* lost = nullptr;
    if (noticeInfo)
        for (const NoticeInfo& mail : *noticeInfo) {
            // Skips mails with nothing left to claim. A mail in an open claim is kept out of the
            // new one, so that it is never submitted twice under different ids.
            if (!mail.pack || mail.hasReceivedPack) continue;
            if (auto it = open.find(mail.id); it != open.end())
                lost = &it->second;
            else
                mails.push_back(&mail);
        }
    // With a and b unclaimed and c in an open claim, a and b go out together as one new claim
    // whose answer reaches the callback. The journal is also asked to resend what is open, but
    // without this callback, so it hears nothing about c.
    if (!mails.empty()) {
        Claim(mails, told);
        if (lost) ChangeJournal::Instance()->ResendOpen();
    } else if (lost) {
        // Only claims whose answer was lost are left: they go again under their own ids.
        ChangeJournal::Instance()->Retry(lost->id, Told(*lost, told));
    } else if (callback) {
        // Nothing to claim is answered as a failure with no mails, so the caller is not left
        // waiting.
        callback(false, {});
    }
}

bool EmailManager::IsClaimOpen(const std::string& id) {
    return OpenClaims().contains(id);
}

bool EmailManager::TipNewEmail() const {
    if (!noticeInfo) return false;
    // A mail already read keeps the tip on while its attachment waits; one without an attachment
    // counts only until it is read.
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
        // The service sends its flags as numbers, and only 1 counts as set.
        info.readed = body.readed == 1;
        info.hasReceivedPack = body.received == 1;
        info.startTime = body.effective_date;
        info.endTime = body.expiration_date;
        info.title = body.title;
        list.push_back(std::move(info));
    }
    return list;
}
