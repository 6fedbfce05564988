/*
 * Writes one normal log line at each enable and disable.
 */
#include "core/TestGameObj.h"

#include "core/LogMgr.h"

void TestGameObj::OnEnable() {
    Fennick::LogMgr::LogNormal("OnEnable");
}

void TestGameObj::OnDisable() {
    Fennick::LogMgr::LogNormal("OnDisable");
}
