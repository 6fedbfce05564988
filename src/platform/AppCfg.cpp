#include "platform/AppCfg.h"

bool AppCfg::isLog = false;
bool AppCfg::isHttpLog = false;

void AppCfg::ResetForTests() {
    isLog = false;
    isHttpLog = false;
}
