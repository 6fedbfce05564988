// The document of the extra record exchanged with the server: the record's stored-form text.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

class NetExtraSaveInfo {
public:
    std::string NetExtraData;

    // The document of the held record.
    static NetExtraSaveInfo GetSaveInfo();
    // Loads the document's text as the record (a record the save manager holds wins).
    void LoadSaveData() const;

    ENGINE_FIELDS(NetExtraData)
};
