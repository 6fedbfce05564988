// The event names ZizUzevur signals with inside its scene.
#pragma once

struct EDEvent {
    static constexpr const char* RecycleEntity = "EDEventRecycleEntity";          ///< EDEntityLevel*
    static constexpr const char* GetNewUnderling = "EDEventGetNewUnderling";      ///< EDEntityLevel*
    static constexpr const char* PlayerLevelChange = "EDEventPlayerLevelChange";  ///< int level
    static constexpr const char* GMLevelChange = "EDEventGMLevelChange";          ///< int change
    static constexpr const char* GMAddEnemy = "EDEventGMAddEnemy";
    static constexpr const char* GMDie = "EDEventGMDie";
    static constexpr const char* UnderlingDie = "EDEventUnderlingDie";  ///< bool was the head
    static constexpr const char* GameOver = "EDEventGameOver";
    static constexpr const char* GameResurgence = "EDEventGameResurgence";  ///< int level
    static constexpr const char* HeadLevelup = "EDEventHeadLevelup";
    static constexpr const char* GameStart = "EDEventGameStart";  ///< int, always 1
    static constexpr const char* ClearGame = "EDEventClearGame";
};
