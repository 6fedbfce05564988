// The arena's main screen: registration on the first visit and login on every later one, the
// arena code, the season countdown, the tickets, the player's own row, the podium and the pooled
// ranking rows, and the way to the challenge list, the records, the store and the season reward.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/ResponseBody.h"
#include "social/ArenaBodies.h"
#include "social/ArenaRankItem.h"
#include "ui/UIBase.h"

class UI_Arena : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Arena";
    static constexpr const char* kRowPool = "RankItemNoButton";
    static constexpr const char* kRowTemplate = "Prefabs/UI/RankItemNoButton";
    static constexpr const char* kArenaGuideScreen = "UI_Guide10";
    static constexpr int epochLevel[] = {50, 100, 150, 200, 300, 400, 500, 600};

    engine::Ref<engine::Text> tvArenaCode;
    engine::Ref<engine::Text> tvArenaRemainTime;
    engine::Ref<engine::Text> tvTicket;
    engine::Ref<ArenaRankItem> RankItem;  ///< the player's own row
    engine::Ref<engine::Transform> RankGroup;
    std::vector<engine::Ref<ArenaRankItem>> PodiumRankItems;
    engine::Ref<engine::Button> BtnReward;
    engine::Ref<engine::Button> BtnStore;
    engine::Ref<engine::Button> BtnHelp;
    engine::Ref<engine::Button> BtnNotes;
    engine::Ref<engine::Button> BtnChallenge;  ///< bound to GoChallenge
    engine::Ref<engine::Button> quit_btn;      ///< bound to OnBack
    engine::Ref<engine::Button> btnTicketAdd;

    std::optional<RegisterBody> userBody;
    std::optional<::RankBody> RankBody;
    std::optional<::RewardData> RewardData;
    float expireTime = 0;
    int ticketCount = 0;
    std::vector<engine::Ref<ArenaRankItem>> arenaRankItems;
    bool canClick = false;

    void Awake() override;
    void OnView() override;
    void OnDisView() override;
    void OnDestroy() override;
    void Update() override;

    // Registers (a name given) or logs in (empty name); `done` first hears whether it succeeded.
    void Login(const std::string& name, std::function<void(bool)> done = nullptr);
    void LoadRank();
    void RefreshTicket();
    void RefreshBattleState();
    void CheckReward();
    int getTotalPoint() const;
    void OnShopButtonDown();
    void OnBack();
    void GoChallenge();
    // The arena and challenge screens go for the fight.
    static void HideForArenaBattle();
    // The short code of an arena id: "x:s_12:y:7" -> "127", otherwise the last ":" piece.
    static std::string ArenaCode(const std::string& arenaId);

    ENGINE_COMPONENT_FIELDS(UI_Arena, UIBase, tvArenaCode, tvArenaRemainTime, tvTicket, RankItem, RankGroup,
                            PodiumRankItems, BtnReward, BtnStore, BtnHelp, BtnNotes, BtnChallenge, quit_btn,
                            btnTicketAdd)

private:
    Fennick::EventHandle buyHandle_;  ///< an order that may have granted shop tickets

    void OnLogin(const std::string& name, const ResponseBody<RegisterBody>& reply);
    void OnRanking(const ResponseBody<::RankBody>& reply);
};
