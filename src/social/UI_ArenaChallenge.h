// One screen with three pages: the challenge list of the participants just above and below the
// player, the player's fight history and the defence history, the histories loaded page by page
// as the list is scrolled to its end.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/EnumExtension.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "net/PageResult.h"
#include "net/ResponseBody.h"
#include "social/ArenaBodies.h"
#include "ui/UIBase.h"

enum class ChallengePage { ChallengeList = 0, DefensiveList = 1, ChallengeHistory = 2 };
std::span<const EnumMember<ChallengePage>> EnumMembers(ChallengePage);

class UI_ArenaChallenge : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ArenaChallenge";
    static constexpr const char* kRowPool = "RankItem";
    static constexpr const char* kRowTemplate = "Prefabs/UI/RankItem";
    static constexpr float kBottomSlack = 1e-4f;  ///< a vertical position this close to 0 is the bottom

    engine::Ref<engine::Text> tvTitle;
    engine::Ref<engine::Text> tvTicket;
    engine::Ref<engine::Button> btnTicketAdd;
    engine::Ref<engine::Button> btnRefresh;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::RectTransform> Content;
    engine::Ref<engine::ScrollRect> scroll;

    ChallengePage curPage = ChallengePage::ChallengeHistory;
    int current = 0;
    std::vector<HistoryBody> challengeHistory;
    bool canLoad = false;
    double lastTimer = 0;  ///< real seconds since start-up of the last load
    std::optional<::RankBody> rankBody;
    int pageSize = 20;

    void Awake() override;
    void OnView() override;
    void Update() override;

    void InitRank(ChallengePage page, std::optional<::RankBody> ranking);
    void LoadChallengeHistory(int page);
    void LoadDefensive(int page);
    void RefreshTicket();
    void RefreshBattleState();
    // Positions in rankList of the challenge rows of the player at position p: up to five above,
    // two below, never the player, never outside the list.
    static std::vector<int> ChallengePositions(int p, int n);

    ENGINE_COMPONENT_FIELDS(UI_ArenaChallenge, UIBase, tvTitle, tvTicket, btnTicketAdd, btnRefresh, btnClose,
                            Content, scroll)

private:
    void ClearRows();
    void LoadHistory(int page, bool defence);
    void OnHistory(int page, const ResponseBody<PageResult<std::vector<HistoryBody>>>& reply);
};
