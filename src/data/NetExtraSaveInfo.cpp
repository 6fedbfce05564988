/*
 * Converts between the held extra record and its exchange document; with no record held, the
 * document is still returned, its text left empty.
 */
#include "data/NetExtraSaveInfo.h"

#include "core/SaveDataMgr.h"
#include "data/NetExtraData.h"
#include "data/NetExtraDataMgr.h"

NetExtraSaveInfo NetExtraSaveInfo::GetSaveInfo() {
    NetExtraSaveInfo info;
    if (auto data = NetExtraDataMgr::Instance()->GetNetExtraData())
        info.NetExtraData = SaveDataMgr::Instance()->GetHandlePlayerData(*data);
    return info;
}

void NetExtraSaveInfo::LoadSaveData() const {
    SaveDataMgr::Instance()->LoadPlayerData<::NetExtraData>(NetExtraData);
}
