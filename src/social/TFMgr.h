// The friends-and-mentors service: owns the record, fetches the four lists the screens show and
// keeps the last successful reply of each, and answers the two badge questions. A cache is none
// from the moment its fetch is sent until a fetch of it succeeds.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "social/TFBodies.h"
#include "social/TFData.h"
#include "social/TFService.h"

class TFMgr : public MonoSingleton<TFMgr> {
public:
    static constexpr const char* kTypeName = "TFMgr";

    std::shared_ptr<TFData> tfData;
    std::optional<FriendListBody> friendData;
    std::optional<std::vector<FriendApplyItemData>> friendApplyData;
    std::optional<DiscipleListBody> teacherData;
    std::optional<std::vector<TeacherApplyItemData>> teacherApplyData;

    TFData& GetTFData() { return *tfData; }
    bool InitSuccess_Friend() const { return friendData && friendApplyData; }
    bool InitSuccess_Teacher() const { return teacherData && teacherApplyData; }

    // Each calls back once: with the reply's data, or with none on failure.
    void GetFriendData(std::function<void(const std::optional<FriendListBody>&)> callback = nullptr);
    // Not cached.
    void GetPourData(std::function<void(const std::optional<std::vector<PourItemData>>&)> callback = nullptr);
    void GetFriendApplyData(
        std::function<void(const std::optional<std::vector<FriendApplyItemData>>&)> callback = nullptr);
    void GetTeacherData(std::function<void(const std::optional<DiscipleListBody>&)> callback = nullptr);
    void GetTeacherApplyData(
        std::function<void(const std::optional<std::vector<TeacherApplyItemData>>&)> callback = nullptr);

    // The first contact of a player without a name: the friend list call under that name. A
    // success keeps the name while the player has none, closes the name screen and runs onFinish
    // (friendData stays as it was); a failure makes the name screen usable again.
    void Register(const std::string& userName, std::function<void()> onFinish);

    bool hasPourReward() const;
    bool hasTeacherReward() const;
    // Marks the record for saving.
    void Save();

protected:
    void onGetInstance() override;

private:
    // The player as the friend list call reports them; `userName` already chosen.
    static TFService::Profile Profile(const std::string& userName);
};
