/*
 * Shows the mailbox and runs its claims and deletions through EmailManager. Fetch replaces
 * noticeInfo and UpdateEmailView draws it into pooled rows, whose listeners open a mail by its
 * index. OnOpenEmail copies that mail and its rewards into the fields that OnEnterBtn later claims
 * from. Successful claims and deletions end in a fresh fetch instead of editing the list in place.
 * Callbacks hold a reference to the screen and test it, since an answer can come after the screen
 * is gone.
 */
#include "hub/UI_Email.h"

#include <utility>

#include "data/LocalizationHelper.h"
#include "economy/RewardH.h"
#include "engine/base/DateTime.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/EmailManager.h"
#include "net/NetTime.h"
#include "ui/Item_EmailReward.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"

// Named, not anonymous: these names are common among the screens built into one unit.
namespace uiemail {

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    Show(go.get(), on);
}

// Null for a missing parent or path, so the helpers built on it skip parts that a prefab lacks.
engine::GameObject* Child(engine::Transform* parent, std::string_view path) {
    engine::Transform* t = parent ? parent->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetText(engine::Transform* parent, std::string_view path, const std::string& text) {
    if (engine::GameObject* go = Child(parent, path))
        if (auto* label = go->GetComponent<engine::Text>()) label->text(text);
}

// Replaces the listeners instead of adding one. Rows are bound again at each redraw, and old
// listeners would otherwise pile up with outdated indexes.
template <class F>
void OnClick(engine::Button* button, F f) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(f));
}

std::vector<RewardConfig> Rows(const NoticeInfo& mail) {
    return mail.pack ? mail.pack->GetRewardConfig() : std::vector<RewardConfig>{};
}

// Time left until a mail's end, in 64-bit seconds.
std::string TimeLeft(const NoticeInfo& mail) {
    return UI_Email::GetDayStr(mail.endTime - UI_Email::GetTimestampToSeconds());
}

// The list is captured by value because the window opens asynchronously, when the caller's list
// may have been changed or destroyed.
void ShowRewards(const std::vector<RewardConfig>& list, UISystemType type) {
    UIMgr::TryAsyncOpen<UI_RewardShow>("", [list, type](UI_RewardShow* show) {
        if (show) show->Set(list, type, nullptr);
    });
}

}  // namespace uiemail

void UI_Email::Awake() {
    engine::Ref<UI_Email> self(this);
    uiemail::OnClick(enterBtn.get(), [self] {
        if (self) self->OnEnterBtn();
    });
    uiemail::OnClick(fastReceiveBtn.get(), [self] {
        if (self) self->FastRecived();
    });
    uiemail::OnClick(fastDeleteBtn.get(), [self] {
        if (self) self->FastDelete();
    });
    uiemail::OnClick(closeBtn.get(), [self] {
        if (self) self->CloseSelf();
    });
    CloseDetails();
}

void UI_Email::OnView() {
    UIBase::OnView();
    CacheUpdateEmailInfo();
}

void UI_Email::CacheUpdateEmailInfo() {
    Fetch(true);
}

void UI_Email::UpdateEmailInfo() {
    Fetch(false);
}

// Opening the screen passes true to accept the cached list; the refetch after an action passes
// false.
void UI_Email::Fetch(bool isCache) {
    // Rows are hidden, not destroyed, and UpdateEmailView shows as many as there are mails. With
    // five rows and three mails, the last two stay hidden.
    if (root)
        for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject()->SetActive(false);
    uiemail::Show(load, true);
    engine::Ref<UI_Email> self(this);
    EmailManager::Instance()->GetEmailInfo(
        [self](bool success, const EmailManager::MailList& list) {
            if (!self) return;
            // This also ends the loading mark raised by claim-all and delete-all, which leave it
            // on when they go on to refetch.
            uiemail::Show(self->load, false);
            // A failed fetch or a null list empties the mailbox, so no mail of the former list can
            // be opened or claimed.
            self->noticeInfo = success && list ? *list : std::vector<NoticeInfo>{};
            self->UpdateEmailView();
        },
        isCache);
}

void UI_Email::UpdateEmailView() {
    if (!root || !item) return;
    engine::Ref<UI_Email> self(this);
    for (size_t i = 0; i < noticeInfo.size(); ++i) {
        const NoticeInfo& mail = noticeInfo[i];
        const int index = static_cast<int>(i);
        // Row i shows mail i. Existing children are used first, the template among them, and a new
        // copy is added when the mails outnumber the rows.
        engine::Transform* row = index < root->childCount()
                                     ? root->GetChild(index)
                                     : engine::Instantiate(item.get(), root.get())->transform();
        row->gameObject()->SetActive(true);
        uiemail::SetText(row, "Title", mail.title);
        uiemail::SetText(row, "EndTime", uiemail::TimeLeft(mail));
        if (engine::GameObject* icon = uiemail::Child(row, "Icon"))
            if (auto* button = icon->GetComponent<engine::Button>()) button->interactable(!mail.readed);
        // A read mail keeps its tip while its pack is unclaimed, and an unread mail has it with or
        // without a pack.
        const bool claimable = mail.pack && !mail.hasReceivedPack;
        uiemail::Show(uiemail::Child(row, "Tip"), !mail.readed || claimable);
        engine::GameObject* reward = uiemail::Child(row, "Reward");
        // Text and reward cells exclude each other in a row: a mail with a pack shows its cells,
        // and its text appears in the details panel.
        uiemail::Show(uiemail::Child(row, "Message"), !mail.pack);
        uiemail::Show(reward, mail.pack.has_value());
        if (mail.pack) {
            if (auto* cells = reward ? reward->GetComponent<Item_EmailReward>() : nullptr)
                cells->Set(uiemail::Rows(mail), mail.hasReceivedPack);
        } else {
            uiemail::SetText(row, "Message", mail.content);
        }
        uiemail::Show(uiemail::Child(row, "CantReceived"), mail.pack && mail.hasReceivedPack);
        // The listener keeps the index, not the mail, because the next fetch replaces the vector
        // and would leave a reference dangling.
        uiemail::OnClick(row->gameObject()->GetComponent<engine::Button>(), [self, index] {
            if (self) self->OnOpenEmail(index);
        });
    }
}

void UI_Email::OnOpenEmail(int index) {
    // The list may have become shorter since the row was bound.
    if (index < 0 || index >= static_cast<int>(noticeInfo.size())) return;
    const NoticeInfo& mail = noticeInfo[static_cast<size_t>(index)];
    uiemail::Show(detailsBG, true);
    uiemail::Show(details, true);
    // A copy, so the open mail can still be claimed after noticeInfo has been replaced.
    currentEmail = mail;
    engine::Transform* panel = details ? details->transform() : nullptr;
    uiemail::SetText(panel, "Title", mail.title);
    uiemail::SetText(panel, "Time", uiemail::TimeLeft(mail));
    uiemail::SetText(panel, "Message", mail.content);
    auto* message = uiemail::Child(panel, "Message")
                        ? uiemail::Child(panel, "Message")->GetComponent<engine::RectTransform>()
                        : nullptr;
    engine::GameObject* reward = uiemail::Child(panel, "Reward");
    if (mail.pack) {
        // Raises the text's lower edge to leave room for the reward cells: 274 with a pack against
        // 160 without, 114 units more.
        if (message) message->offsetMin({66, 274});
        uiemail::Show(reward, true);
        // Kept beyond this call: a successful claim shows this list in the reward window. The
        // branch without a pack clears it, so rewards of a former mail are not left behind.
        rewardConfigs = uiemail::Rows(mail);
        if (auto* cells = reward ? reward->GetComponent<Item_EmailReward>() : nullptr)
            cells->Set(rewardConfigs, mail.hasReceivedPack);
    } else {
        if (message) message->offsetMin({66, 160});
        uiemail::Show(reward, false);
        rewardConfigs.clear();
    }
    EmailManager::Instance()->ReadEmailReward(mail.id, nullptr);
}

// One button closes or claims. It closes for a mail without a pack and for a received pack with no
// claim open; a pack marked received whose claim is still open is sent again.
void UI_Email::OnEnterBtn() {
    // A claim whose answer was lost shows as taken in the refetched list; pressing sends it again.
    if (!currentEmail || !currentEmail->pack ||
        (currentEmail->hasReceivedPack && !EmailManager::IsClaimOpen(currentEmail->id))) {
        CloseDetails();
        UpdateEmailInfo();
        return;
    }
    uiemail::Show(load, true);
    engine::Ref<UI_Email> self(this);
    EmailManager::Instance()->ReceiveEmailReward(currentEmail->id, [self](int code) {
        if (!self) return;
        uiemail::Show(self->load, false);
        // Codes 0, 50000 and 50001 settle the mail, so the panel closes and the list is fetched
        // again. With the others the panel stays open and the button can be pressed once more.
        switch (code) {
            case 0:
                // Paid already, with the claim's answer.
                uiemail::ShowRewards(self->rewardConfigs, UISystemType::BattlePass);
                self->CloseDetails();
                self->UpdateEmailInfo();
                break;
            case 10004:
                Toast("发送过于频繁");
                break;
            case 30000:
                Toast("已领取过");
                break;
            case 50000:
            case 50001:
                Toast("邮件已失效");
                self->CloseDetails();
                self->UpdateEmailInfo();
                break;
            default:
                Toast("领取失败");
                break;
        }
    });
}

void UI_Email::FastRecived() {
    if (noticeInfo.empty()) return;
    uiemail::Show(load, true);
    engine::Ref<UI_Email> self(this);
    EmailManager::Instance()->FastReceiveEmail(
        [self](bool success, const std::vector<HttpBodyData::FastReceiveDataInfo>& claimed) {
            if (!self) return;
            if (!success) {
                // No refetch follows a failure, so the loading mark has to be taken down here.
                uiemail::Show(self->load, false);
                return;
            }
            // Paid already, with the claim's answer.
            std::vector<RewardConfig> joined;
            // The rows of the claimed mails are joined first, so that one window shows them
            // together instead of one window per mail.
            for (const auto& one : claimed) {
                auto rows = one.pack.GetRewardConfig();
                joined.insert(joined.end(), rows.begin(), rows.end());
            }
            uiemail::ShowRewards(RewardConfigEx::Combine(joined), UISystemType::Common);
            self->UpdateEmailInfo();
        });
}

void UI_Email::FastDelete() {
    std::vector<std::string> ids;
    // Picks mails that are read and have nothing left to claim. A read mail with an unclaimed pack
    // stays, and so does an unread one.
    for (const NoticeInfo& mail : noticeInfo)
        if (mail.readed && (!mail.pack || mail.hasReceivedPack)) ids.push_back(mail.id);
    if (ids.empty()) {
        Toast("没有可删除的邮件");
        return;
    }
    uiemail::Show(load, true);
    engine::Ref<UI_Email> self(this);
    // Either outcome fetches again, so the list shows what the service still holds.
    EmailManager::Instance()->FastDeleteEmail(ids, [self](bool) {
        if (self) self->UpdateEmailInfo();
    });
}

// Gives the largest whole unit, rounded down. 93784 seconds is 1 day, 2 hours, 3 minutes and 4
// seconds and shows as 1 day; 7384 shows as 2 hours; 59 shows as 0 minutes.
std::string UI_Email::GetDayStr(std::int64_t seconds) {
    if (seconds < 1) return {};
    const std::int64_t days = seconds / 86400;
    const std::int64_t hours = seconds % 86400 / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    const std::string tail = LocalizationHelper::GetWord("后过期");
    if (days >= 1) return std::to_string(days) + LocalizationHelper::GetWord("天") + tail;
    if (hours >= 1) return std::to_string(hours) + LocalizationHelper::GetWord("时") + tail;
    return std::to_string(minutes) + LocalizationHelper::GetWord("分") + tail;
}

// Integer division drops the part of a second. TimeLeft subtracts this from a mail's endTime, so
// both must count seconds on the same scale.
std::int64_t UI_Email::GetTimestampToSeconds() {
    return (NetTime::Now().Ticks() - engine::DateTime(1970, 1, 1).Ticks()) / engine::TimeSpan::TicksPerSecond;
}

// Hides the panel and leaves currentEmail and rewardConfigs as they are until another mail is
// opened.
void UI_Email::CloseDetails() {
    uiemail::Show(detailsBG, false);
    uiemail::Show(details, false);
}

// The Chinese text itself is the localization key.
void UI_Email::Toast(const std::string& key) {
    TipManager::ShowNotification(LocalizationHelper::GetWord(key), kToastSeconds);
}
