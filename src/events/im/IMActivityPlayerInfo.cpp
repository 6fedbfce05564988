/*
 * Turns the stored score text into a number: empty text gives 0 silently, unreadable text gives 0
 * and a log line.
 */
#include "events/im/IMActivityPlayerInfo.h"

#include "core/LogMgr.h"
#include "engine/base/NetFormat.h"

double IMActivityPlayerInfo::GetGoblinsScore() const {
    if (detail.empty()) return 0;
    double score = 0;
    if (!engine::NetFormat::TryParseDouble(detail, score)) {
        Fennick::LogMgr::LogWaring("IMActivityPlayerInfo: the score is no number: " + detail);
        return 0;
    }
    return score;
}
