// The mission tracker's types, as far as they are counted so far: the ads watched and skipped.
// The mission tracker completes the table.
#pragma once

enum class MissionType {
    InVaild = 0,
    今日变革x次 = 1004,
    累计变革x次 = 1007,
    观看广告 = 10005,
    跳过广告 = 10006
};
