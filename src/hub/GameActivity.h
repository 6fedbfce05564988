// The seasonal decoration in force; 0 none.
#pragma once

enum class GameActivity { None = 0, 春节活动 = 1, 春分活动 = 2, 万圣节活动 = 3, 圣诞节活动 = 4 };
