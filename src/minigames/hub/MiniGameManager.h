// The mini-game hub: the table of mini-games, their remaining plays and reached levels (kept in
// the server-kept extra record, never copied here), and the hand-over from the main scene to a
// game's own scene and back.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "minigames/hub/MiniGameCfg.h"

class MiniGameManager : public Singleton<MiniGameManager> {
public:
    static constexpr const char* kCfgAddress = "Assets/Bundles/NewConfig/MiniGame/MiniGameCfg.json";
    static constexpr const char* kZizUzevurScene = "zizuzevur";
    static constexpr const char* kCogmarchScene = "cogmarch";
    static constexpr const char* kBackOverEvent = "MiniGameNotifyBackOver";
    static constexpr const char* kStartOverEvent = "MiniGameNotifyStartOver";
    static constexpr const char* kNoPlaysWarning = "次数不够!";

    using TextCallback = std::function<void(const std::optional<std::string>&)>;

    std::string cfgAddress = kCfgAddress;  ///< where OnEnterMain reads the table
    std::vector<MiniGameCfg> _miniGameCfgList;
    std::vector<MiniGameData> MiniGameList;
    int CurRunMiniGameCfgId = 0;
    int SelectLevel = 0;

    // Loads and sorts the table, rebuilds the list and answers whether the table was read.
    void OnEnterMain(const std::function<void(bool)>& cb);
    void RefreshMiniGameData();
    MiniGameData* GetMiniGameDataByCfgId(int cfgId);
    bool ChangeCount(int cfgId, int i);
    void StartMiniGame(int cfgId, TextCallback callback = nullptr);
    void BackToMain(TextCallback callback = nullptr);

    // Sorts by Sort, equal ones by Id.
    static void SortCfgs(std::vector<MiniGameCfg>& list);
    // "miniGames" of --dump-state: id, scene, remain and level of each game in menu order.
    static void RegisterStateDump();

    // Also takes the event handler off the bus, which outlives the hub in tests.
    static void ResetForTests();

protected:
    void OnGetNewInstance() override;
    void OnDestroyInstance() override;

private:
    static inline MiniGameManager* listening_ = nullptr;  ///< the instance registered on the bus
};
