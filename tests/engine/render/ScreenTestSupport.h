// The UI fixture with pictures: Shot() writes SCREENSHOT_DIR/<name>.png of the screen as the
// offscreen renderer draws it, when SCREENSHOT_DIR is set.
#pragma once

#include <string>

#include "engine/ui/UiTestSupport.h"
#include "support/Screenshot.h"

namespace uitest {

class ScreenTest : public UiTest {
protected:
    void Shot(const std::string& name) { testsupport::Shot(*runtime, name); }
};

}  // namespace uitest
