// The expedition service, as far as the currency ledger needs it so far: the expedition record
// (loaded on creation) and writing it at once.
#pragma once

#include <memory>

#include "core/MonoSingleton.h"
#include "military/CrusadeSaveData.h"

class CrusadeManager : public MonoSingleton<CrusadeManager> {
public:
    std::shared_ptr<CrusadeSaveData> crusadeSave;

    // Writes the expedition record through the save manager now, not at the next fixed step.
    void Save();

protected:
    void onGetInstance() override;
};
