// The store platform's login state, as far as the game login touches it: the pending action of
// the platform login, which a failed game login clears.
#pragma once

enum class LoginType { None = 0, BindAccount = 1, SwitchAccount = 2 };

class TTImpl {
public:
    static inline LoginType _loginType = LoginType::None;
    static void ResetForTests() { _loginType = LoginType::None; }
};
