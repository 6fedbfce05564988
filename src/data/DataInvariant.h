// The one report of authored design data that breaks a rule its loader relies on (a list out
// of order, a repeated key that must be unique): an error line naming the asset and the row, so
// that the data check and the test over assets/ fail on it. The loader skips the row and goes on.
#pragma once

#include <string_view>

class DataInvariant {
public:
    // Logs "<asset>: row <row>: <what>; row skipped". Rows count from 0 in list order.
    static void Broken(std::string_view asset, int row, std::string_view what);
    // The same for a rule about the whole asset (an empty list), without a row.
    static void Broken(std::string_view asset, std::string_view what);
};
