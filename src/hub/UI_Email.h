// The mailbox screen: the cached mail list as rows, a details panel for the open mail, and the
// claim, claim-all and delete-all actions; each action refetches the list from the service.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "hub/NoticeInfo.h"
#include "ui/UIBase.h"

class UI_Email : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Email";
    static constexpr float kToastSeconds = 2.5f;

    engine::Ref<engine::Transform> root;   ///< "Root/ScrollView/Viewport/Content"
    engine::Ref<engine::GameObject> item;  ///< the row template, its first child
    engine::Ref<engine::GameObject> load;
    engine::Ref<engine::GameObject> detailsBG;
    engine::Ref<engine::GameObject> details;
    engine::Ref<engine::Button> enterBtn;        ///< the details panel's button
    engine::Ref<engine::Button> fastReceiveBtn;  ///< claim all
    engine::Ref<engine::Button> fastDeleteBtn;   ///< delete all
    engine::Ref<engine::Button> closeBtn;        ///< hides the mailbox

    std::vector<NoticeInfo> noticeInfo;       ///< the shown list
    std::optional<NoticeInfo> currentEmail;   ///< the open mail
    std::vector<RewardConfig> rewardConfigs;  ///< the open mail's rewards

    void Awake() override;
    void OnView() override;

    void CacheUpdateEmailInfo();
    void UpdateEmailInfo();
    void UpdateEmailView();
    void OnOpenEmail(int index);
    void OnEnterBtn();
    void FastRecived();
    void FastDelete();

    // The time left as "3天后过期", "5时后过期" or "0分后过期"; empty below one second.
    static std::string GetDayStr(std::int64_t seconds);
    // Seconds from 1970-01-01 to the server clock's now.
    static std::int64_t GetTimestampToSeconds();

    ENGINE_COMPONENT_FIELDS(UI_Email, UIBase, root, item, load, detailsBG, details, enterBtn, fastReceiveBtn,
                            fastDeleteBtn, closeBtn)

private:
    void Fetch(bool isCache);
    void CloseDetails();
    static void Toast(const std::string& key);
};
