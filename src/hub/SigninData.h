// The sign-in counters.
#pragma once

#include "core/SaveJsonData.h"

// A counter is covered by the save's field list only if it is named in ENGINE_FIELDS_BASE below,
// so a new one must be added there as well.
class SigninData : public SaveJsonData {
public:
    int todaySigninCount = 0;  ///< mirrored from the server's user info
    int totalSigninCount = 0;
    int signDay_total = 0;
    int signinDay = 0;
    bool finishSignin = false;

    std::string GetFileName() const override { return "SigninData.json"; }
    // A fresh object: all counters 0 and finishSignin false.
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<SigninData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, todaySigninCount, totalSigninCount, signDay_total, signinDay,
                       finishSignin)
};
