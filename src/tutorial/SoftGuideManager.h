// The soft guides (hints that do not block play), as far as the main screen asks them so far: it
// checks for a due hint when it starts. The tutorial work builds the hints; until then none is
// due and the check does nothing.
#pragma once

#include "core/MonoSingleton.h"

class SoftGuideManager : public MonoSingleton<SoftGuideManager> {
public:
    static constexpr const char* kTypeName = "SoftGuideManager";

    // Starts the first due soft guide.
    void CheckGuide() {}
};
