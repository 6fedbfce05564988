// Framework switches set from the remote publish configuration when it arrives.
#pragma once

struct AppCfg {
    static bool isLog;      ///< full request logging: the remote `logLevel` is 1
    static bool isHttpLog;  ///< HTTP request logs: the remote `debugLogLevel` is 1
    static void ResetForTests();
};
