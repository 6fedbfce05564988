/*
 * Carries an invitation from the sharer's card to the share service and reads back the sharer's
 * invitee count. On the new player's side, OnShareHandleEvent stores the sharer in the player's
 * shareQueryDict, and CheckReceiveShare later posts the pair. That dictionary entry has three
 * states: absent for no inviter, an item for a report still to be made, and an empty optional for
 * a report that was accepted. On the sharer's side, GetRelationUserTotal caches the count, and the
 * change events tell the views.
 */
#include "platform/InviteFriendCtrl.h"

#include <nlohmann/json.hpp>

#include "core/AppSecrets.h"
#include "core/LogMgr.h"
#include "data/NetExtraDataMgr.h"
#include "economy/GameManager.h"
#include "engine/base/Json.h"
#include "engine/base/JsonReflect.h"
#include "platform/PlatformManager.h"
#include "platform/SdkMgr.h"
#include "platform/ShareCtrl.h"
#include "platform/SideService.h"

namespace Fennick {
namespace {

// Gives an empty text while no login is stored.
std::string InviteLoginOpenId() {
    const auto& login = SdkMgr::Instance()->loginInfo;
    return login ? login->openId : std::string();
}

bool InviteDevTest() {
    return SdkMgr::Instance()->RemoteCfg().devTest;
}

// Null when there is no game root or it has no player, so callers test the result before use.
std::shared_ptr<::PlayerData> InvitePlayer() {
    GameManager* root = GameManager::Instance();
    return root ? root->PlayerData : nullptr;
}

}  // namespace

void InviteFriendCtrl::OnGetInstance() {
    if (url.empty()) url = AppSecrets::Get("InviteFriendUrl");
    enabled(PlatformManager::currentPlatformId == "wexin");
    const char* amounts[] = {"100", "100", "100", "100", "200", "200",
                             "200", "200", "200", "500", "500", "500"};
    // The index gives the invitee count: i = 0 is step 1 with "100", i = 4 is step 5 with "200", i
    // = 11 is step 12 with "500". The whole list adds up to 2900 diamonds. The loop bound must
    // match the length of amounts.
    for (int i = 0; i < 12; ++i) configList.push_back({i + 1, GameRewardType::Diamond, amounts[i]});
}

void InviteFriendCtrl::enabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    onEnabledChange.Invoke(value);
}

// Only a real change raises the event: going from -2 to -1 does, a second failure that stores -1
// again does not.
void InviteFriendCtrl::tempRelationUserTotal(int value) {
    if (_tempRelationUserTotal == value) return;
    _tempRelationUserTotal = value;
    onRelationUserTotalChange.Invoke();
}

void InviteFriendCtrl::OnEnterMain() {
    LogMgr::LogNormal("InviteFriendCtrl OnEnterMain");
    // One listener, however often the main scene is entered.
    ShareCtrl* share = ShareCtrl::Instance();
    if (shareListener_) share->onShareHandleEvent.RemoveListener(shareListener_);
    // The handler looks the instance up when the event fires instead of holding a pointer to this
    // one.
    shareListener_ = share->onShareHandleEvent.AddListener(
        [](ShareQueryItem item) { Instance()->OnShareHandleEvent(item); });
    // With the dictionary emptied, the same test account can be invited again; otherwise the
    // existing entry would block it.
    if (InviteDevTest())
        if (auto player = InvitePlayer()) player->shareQueryDict.clear();
}

void InviteFriendCtrl::OnShareHandleEvent(const ShareQueryItem& item) {
    if (item.type != ShareQueryKey::InviteFriend) return;
    GameManager* root = GameManager::Instance();
    const bool isNewUser = InviteDevTest() || (root && root->getIsNewUser());
    LogMgr::LogNormal("invitefriend OnShareHandleEvent isNewUser: ", isNewUser);
    auto player = InvitePlayer();
    if (!isNewUser || !player) return;
    // A player is the invitee of one sharer at most, ever.
    if (player->shareQueryDict.contains(ShareQueryKey::InviteFriend)) return;
    // The key is never removed after a report, only its value is emptied, so the check above also
    // turns away later inviters once the report is done.
    player->shareQueryDict[ShareQueryKey::InviteFriend] = item;
    GameManager::Save(true);
}

void InviteFriendCtrl::CheckReceiveShare() {
    auto player = InvitePlayer();
    if (!player) return;
    auto it = player->shareQueryDict.find(ShareQueryKey::InviteFriend);
    // A missing key means there was no inviter, an empty value that the pair has already been
    // reported.
    if (it == player->shareQueryDict.end() || !it->second) return;
    // In epoch 1 the report waits; from epoch 2 on it goes out. Test mode does not wait.
    if (player->epoch <= 1 && !InviteDevTest()) return;
    InsertRelationUser(*it->second, [](bool done) {
        if (!done) return;  // kept for the next epoch change
        // The player is looked up again because the answer may arrive after the one above is gone.
        // Assigning nullopt instead of erasing the key keeps the mark that this player had an
        // inviter.
        if (auto p = InvitePlayer()) p->shareQueryDict[ShareQueryKey::InviteFriend] = std::nullopt;
        GameManager::Save(true);
    });
}

void InviteFriendCtrl::InsertRelationUser(const ShareQueryItem& item, std::function<void(bool)> cb) {
    nlohmann::ordered_json body;
    body["appid"] = SideService::HostAppId();
    body["invitee_id"] = InviteLoginOpenId();
    body["sharer_id"] = item.openId;
    body["platform"] = PlatformManager::currentPlatformId;
    body["data"] = "";
    // Built before the request and copied into the callback, so the log line does not depend on
    // item, which refers into the player's record.
    const std::string ids = "invitee_id: " + InviteLoginOpenId() + " sharer_id: " + item.openId;
    SideService::Post(SideService::Url(url, kRelationPath), body,
                      [cb, ids](const std::optional<std::string>& reply) {
                          // Only the service's code 0 counts: a refusal keeps the inviter.
                          const bool done = SideService::Code(reply) == 0;
                          LogMgr::LogWaring((done ? "插入关联用户成功! " : "插入关联用户失败! ") + ids);
                          if (cb) cb(done);
                      });
}

// Only a reply with code 0 and an integer total returns early. The other outcomes log their own
// message and share the tail that stores and answers kAskFailed.
void InviteFriendCtrl::GetRelationUserTotal(std::function<void(int)> cb) {
    nlohmann::ordered_json body;
    body["appid"] = SideService::HostAppId();
    body["user_id"] = InviteLoginOpenId();
    body["platform"] = PlatformManager::currentPlatformId;
    const std::string user = InviteLoginOpenId();
    SideService::Post(SideService::Url(url, kAmountPath), body,
                      [cb, user](const std::optional<std::string>& reply) {
                          InviteFriendCtrl* self = Instance();
                          if (!HttpMgr::IsSuccess(reply)) {
                              LogMgr::LogError("获取关联用户失败! user_id: " + user);
                          } else if (SideService::Code(reply) == 0) {
                              nlohmann::ordered_json doc;
                              engine::ParseJson(*reply, doc);
                              auto total = doc.find("total");
                              // A total of 3 is taken; "3" as text or 3.5 counts as a failure. A
                              // reply that is no JSON object has no such entry and ends the same
                              // way.
                              if (total != doc.end() && total->is_number_integer()) {
                                  // The count is stored before cb runs, because a callback may
                                  // read it from the instance, as the share button's does.
                                  self->tempRelationUserTotal(total->get<int>());
                                  if (cb) cb(self->tempRelationUserTotal());
                                  return;
                              }
                              LogMgr::LogError("获取关联用户返回失败! user_id: " + user + " (no total)");
                          } else {
                              LogMgr::LogError("获取关联用户返回失败! user_id: " + user);
                          }
                          // A failure also replaces a count fetched earlier: after 5 the stored
                          // value becomes -1, which the share button treats as not fetched.
                          self->tempRelationUserTotal(kAskFailed);
                          if (cb) cb(kAskFailed);
                      });
}

void InviteFriendCtrl::OnNetDataRefresh() {
    enabled(_enabled && NetExtraDataMgr::Instance()->HasData());
    // Raised directly, since the setter would stay silent while the count is unchanged.
    onRelationUserTotalChange.Invoke();
}

void InviteFriendCtrl::InviteFriend() {
    ShareQueryItem item;
    item.openId = InviteLoginOpenId();
    item.type = ShareQueryKey::InviteFriend;
    nlohmann::ordered_json query;
    // The item is stored as JSON text inside the query, not as a nested object, so a reader has to
    // parse twice.
    query[ShareQueryKey::InviteFriend] = engine::ToJson(item);
    ShareCtrl::Instance()->Share(engine::DumpJson(query));
}

}  // namespace Fennick
