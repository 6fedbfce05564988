// The arena win's result screen: the win reported to the server once per showing, a device ticket
// used when the fight was forced, the score before and after, the arena points to collect, the
// giant points and the piggy bank. Closing leaves the battle scene first.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/ResponseBody.h"
#include "social/ArenaBodies.h"
#include "ui/UIBase.h"

class UI_ArenaResult : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ArenaResult";
    static constexpr const char* kExtraPointReason = "战斗胜利额外获得";
    static constexpr const char* kGiantPointPrefix = "战斗胜利 ";  ///< and the battle mode's name

    engine::Ref<engine::GameObject> WinPanel;
    engine::Ref<engine::GameObject> LosePanel;
    engine::Ref<engine::Button> back_btn_win;
    engine::Ref<engine::Button> back_btn_lose;
    engine::Ref<engine::Text> tvOldScore;
    engine::Ref<engine::Text> tvScore;
    engine::Ref<engine::Text> tvPoint;
    engine::Ref<engine::Text> tvRewardPoint;
    engine::Ref<engine::Text> tvGp;
    engine::Ref<engine::GameObject> win_ps;
    engine::Ref<engine::GameObject> PiggyAddPanel;
    engine::Ref<engine::Image> imgGod;

    int point = 0;          ///< the arena points this win adds
    bool reported = false;  ///< the win was reported while the screen shows

    void Awake() override;
    void OnView() override;
    void OnDisView() override;
    void CloseSelf(bool destroy = false) override;

    void SubmitArenaWin();
    void showResult(bool win, int score);
    // The giant points the win's fallen enemies give.
    static int WinGiantPoints();
    // The label of the win's giant points: the battle's mode.
    static std::string WinGiantReason();
    // The win's extra arena points and its giant points: one ledger change through the journal.
    static void SubmitWinPoints(int arenaPoints, int giantPoints, const std::string& giantReason);
    void CollectReward();

    ENGINE_COMPONENT_FIELDS(UI_ArenaResult, UIBase, WinPanel, LosePanel, back_btn_win, back_btn_lose,
                            tvOldScore, tvScore, tvPoint, tvRewardPoint, tvGp, win_ps, PiggyAddPanel, imgGod)

private:
    // The win's answer: `counted` whether the server counted it; `extra` the card's extra points.
    void OnBattleEnd(bool counted, const HttpEnvelope& reply, int extra);
};
