// Levels bought per upgrade tap; the main screen's button cycles through them.
#pragma once

enum class UpgradeMode { Single = 0, Ten = 1, Hundred = 2, Max = 3 };
