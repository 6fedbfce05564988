/*
 * Reads and writes a mini-game's remaining plays and level in the shared extra record, keyed by
 * the table id as text. Setters change the record in memory only; saving it is left to the caller.
 */
#include "minigames/hub/MiniGameCfg.h"

#include "data/NetExtraDataMgr.h"

namespace {

NetExtraData* MiniGameExtraRecord() {
    return NetExtraDataMgr::Instance()->GetNetExtraData().get();
}

}  // namespace

int MiniGameData::RemainCount() const {
    const NetExtraData* extra = MiniGameExtraRecord();
    if (!extra) return 0;
    auto it = extra->miniGameRemainCountDict.find(Key());
    return it == extra->miniGameRemainCountDict.end() ? 0 : it->second;
}

void MiniGameData::RemainCount(int value) {
    if (NetExtraData* extra = MiniGameExtraRecord()) extra->miniGameRemainCountDict[Key()] = value;
}

int MiniGameData::CurrentLevel() const {
    const NetExtraData* extra = MiniGameExtraRecord();
    if (!extra) return 1;
    auto it = extra->miniGameNetDataDict.find(Key());
    return it == extra->miniGameNetDataDict.end() ? 1 : it->second.CurrentLevel;
}

void MiniGameData::CurrentLevel(int value) {
    MiniGameNetData.CurrentLevel = value;
    // Without a record the new level lives only in this object's own copy.
    if (NetExtraData* extra = MiniGameExtraRecord()) extra->miniGameNetDataDict[Key()] = MiniGameNetData;
}
