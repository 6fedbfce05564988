/*
 * Loads the friends-and-mentors record once and runs the list requests behind the social screens.
 * A caching fetch empties its cache, sends the request, and on success fills the cache before
 * handing the data to the caller. Mission progress and the badge checks read only these caches, so
 * they see nothing until a fetch succeeds. Register sends the same request as the friend list but
 * uses the reply only as confirmation of the name.
 */
#include "social/TFMgr.h"

#include <charconv>

#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "core/Utils.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "hub/UI_Name.h"

void TFMgr::onGetInstance() {
    // A record already loaded is kept, so a further call cannot replace marks changed since.
    if (tfData) return;
    tfData = SaveDataMgr::Instance()->LoadPlayerData<TFData>();
    // Init follows the load so that missions missing from the saved file get their unclaimed
    // marks.
    tfData->Init();
}

TFService::Profile TFMgr::Profile(const std::string& userName) {
    // Without player data the avatar texts stay empty and the epoch stays 0; the name is sent
    // either way.
    TFService::Profile me{userName, "", "", 0};
    GameManager* root = GameManager::Instance();
    if (root && root->PlayerData) {
        me.avatar = root->PlayerData->portraitPath;
        me.avatarFrame = root->PlayerData->GetCurAvatarFrame();
        me.epoch = root->PlayerData->epoch;
    }
    return me;
}

void TFMgr::GetFriendData(std::function<void(const std::optional<FriendListBody>&)> callback) {
    // Until the reply arrives, friend mission progress reads 0 and hasPourReward gives false.
    friendData.reset();
    // The reply comes later, so self is tested before the cache is written; the caller's callback
    // runs whether or not that test passes.
    engine::Ref<TFMgr> self(this);
    TFService::GetFriends(this, Profile(Utils::GetUserName()),
                          [self, callback = std::move(callback)](const ResponseBody<FriendListBody>& r) {
                              if (!r.IsSuccess()) {
                                  if (callback) callback(std::nullopt);
                                  return;
                              }
                              // Stored before the callback runs, so a callback that asks TFHelper
                              // for progress already sees the new list.
                              if (self) self->friendData = r.data;
                              if (callback) callback(r.data);
                          });
}

void TFMgr::GetPourData(std::function<void(const std::optional<std::vector<PourItemData>>&)> callback) {
    TFService::GetPourList(
        this, [callback = std::move(callback)](const ResponseBody<std::vector<PourItemData>>& r) {
            // With no cache to fill, a reply nobody waits for is simply dropped.
            if (!callback) return;
            if (!r.IsSuccess()) {
                callback(std::nullopt);
                return;
            }
            callback(r.data);
        });
}

void TFMgr::GetFriendApplyData(
    std::function<void(const std::optional<std::vector<FriendApplyItemData>>&)> callback) {
    // InitSuccess_Friend turns false here and needs both this reply and the friend list to turn
    // true again.
    friendApplyData.reset();
    engine::Ref<TFMgr> self(this);
    TFService::FriendAddList(this, [self, callback = std::move(callback)](
                                       const ResponseBody<std::vector<FriendApplyItemData>>& r) {
        if (!r.IsSuccess()) {
            if (callback) callback(std::nullopt);
            return;
        }
        if (self) self->friendApplyData = r.data;
        if (callback) callback(r.data);
    });
}

void TFMgr::GetTeacherData(std::function<void(const std::optional<DiscipleListBody>&)> callback) {
    // Also resets what depends on the disciple list: teacher mission progress reads 0 and
    // hasTeacherReward gives false until the reply.
    teacherData.reset();
    engine::Ref<TFMgr> self(this);
    TFService::GetDiscipleList(
        this, [self, callback = std::move(callback)](const ResponseBody<DiscipleListBody>& r) {
            if (!r.IsSuccess()) {
                if (callback) callback(std::nullopt);
                return;
            }
            if (self) self->teacherData = r.data;
            if (callback) callback(r.data);
        });
}

void TFMgr::GetTeacherApplyData(
    std::function<void(const std::optional<std::vector<TeacherApplyItemData>>&)> callback) {
    // InitSuccess_Teacher is false from here until this list is back, even if the disciple list is
    // cached.
    teacherApplyData.reset();
    engine::Ref<TFMgr> self(this);
    TFService::TeacherRequestList(this, [self, callback = std::move(callback)](
                                            const ResponseBody<std::vector<TeacherApplyItemData>>& r) {
        if (!r.IsSuccess()) {
            if (callback) callback(std::nullopt);
            return;
        }
        if (self) self->teacherApplyData = r.data;
        if (callback) callback(r.data);
    });
}

void TFMgr::Register(const std::string& userName, std::function<void()> onFinish) {
    // The chosen name is passed in because the player data does not hold it yet. The handler
    // captures the name and onFinish but not this, as it touches no cache.
    TFService::GetFriends(
        this, Profile(userName),
        [userName, onFinish = std::move(onFinish)](const ResponseBody<FriendListBody>& r) {
            if (!r.IsSuccess()) {
                UI_Name::ResetButtonState();
                return;
            }
            GameManager* root = GameManager::Instance();
            // Tested when the reply arrives, not when the request is sent, so a name set in
            // between is not overwritten.
            if (root && root->PlayerData && root->PlayerData->userName.empty() && !userName.empty()) {
                root->PlayerData->userName = userName;
                SaveDataMgr::Instance()->SavePlayerData(*root->PlayerData);
            }
            // Runs after the name is stored, so onFinish already finds it in the player data.
            UI_Name::CloseName();
            if (onFinish) onFinish();
        });
}

bool TFMgr::hasPourReward() const {
    if (!friendData) return false;
    for (const FriendItemData& f : friendData->friendList)
        if (f.isClaimReward == 1) return true;
    return false;
}

// A reward waits when a disciple has reached an epoch named by a key and IsClaim denies that it
// was collected. For a disciple at epoch 3 with keys "2" and "4", only 2 is put to IsClaim; 4 is
// not reached yet. The first hit ends the search.
bool TFMgr::hasTeacherReward() const {
    if (!teacherData) return false;
    for (const DiscipleItemData& d : teacherData->discipleList) {
        for (const auto& [key, claimed] : d.epochClaimState) {
            int epoch = 0;
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), epoch);
            // The whole key must be a number; from_chars alone would accept "2x" as 2.
            if (ec != std::errc() || end != key.data() + key.size()) {
                // A key that is no epoch number is skipped rather than ending the whole check.
                Fennick::LogMgr::LogWaring("TFMgr: epochClaimState key is no epoch: ", key);
                continue;
            }
            if (d.discipleEpoch >= epoch && !d.IsClaim(epoch)) return true;
        }
    }
    return false;
}

void TFMgr::Save() {
    // Does nothing before the record is loaded.
    if (tfData) SaveDataMgr::Instance()->SavePlayerData(*tfData);
}
