// The data part of paged replies: the page delivered, the total the server reports and the
// page's entries. Requests send "page" and "size".
#pragma once

#include "engine/base/Reflect.h"

template <class P>
class PageResult {
public:
    int current = 0;
    int total = 0;
    P data{};

    ENGINE_FIELDS(current, total, data)
};
