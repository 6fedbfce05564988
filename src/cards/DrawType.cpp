/*
 * Pairs each DrawType value with its name in a table built on the first call and kept for good.
 */
#include "cards/DrawType.h"

#include <vector>

std::span<const EnumMember<DrawType>> EnumMembers(DrawType) {
    using D = DrawType;
    static const std::vector<EnumMember<DrawType>> table = {
        {D::祭地, "祭地", {}},
        {D::祭天, "祭天", {}},
        {D::高级祭天, "高级祭天", {}},
        {D::祭地券祭地, "祭地券祭地", {}},
        {D::祭天券祭天, "祭天券祭天", {}},
        {D::祭天券高级祭天, "祭天券高级祭天", {}},
    };
    return table;
}
