// The data part of a successful cloud-save pull.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

struct PullSaveDataBody {
    std::string updated;         ///< the server's stamp of the cloud save, Unix ms as decimal text
    std::string gameArchiveStr;  ///< the cloud document's JSON text, escaped once more

    ENGINE_FIELDS(updated, gameArchiveStr)
};
