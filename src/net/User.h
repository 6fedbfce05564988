// The account whose cloud save a pull asks for.
#pragma once

#include <string>

struct User {
    std::string OpenID;  ///< the account id
    std::string Name;
};
