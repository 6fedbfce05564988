// The platform kind the game-server client reports.
#pragma once

enum class SPlatform { None = 0, Android = 1, iOS = 2, Editor = 3 };
