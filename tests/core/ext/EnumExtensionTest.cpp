/*
 * Checks the lookup of names, descriptions and markers for enumeration values. The enumeration
 * supplies a table through EnumMembers, and EnumExtension answers from the row that matches the
 * value. Values without a row, and rows with no marker or too many, are covered as well.
 */
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "core/EnumExtension.h"

namespace enum_extension_test {

namespace {

// The values leave gaps on purpose for the tests: 3 belongs to no member, yet casting it to Unit
// is well defined because the underlying type is int.
enum class Unit { Archer = 1, Knight = 2, Dragon = 5, Plain = 7 };

class HeroAttribute : public EnumAttribute {};
class BossAttribute : public EnumAttribute {};
class WorldBossAttribute : public BossAttribute {};  // counts as a boss marker too

// Beside the enumeration, where argument lookup finds it.
std::span<const EnumMember<Unit>> EnumMembers(Unit) {
    // The parameter is unnamed since its type alone selects this overload. The table is static
    // because the returned span does not own the rows and would dangle over a local vector.
    static const std::vector<EnumMember<Unit>> table = {
        {Unit::Archer, "Archer", {EnumMarker<DescriptionAttribute>("弓手"), EnumMarker<HeroAttribute>()}},
        {Unit::Knight,
         "Knight",
         {EnumMarker<DescriptionAttribute>("first"), EnumMarker<DescriptionAttribute>("second"),
          EnumMarker<Fennick::CustomDescriptionAttribute>("骑士")}},
        {Unit::Dragon, "Dragon", {EnumMarker<WorldBossAttribute>()}},
        {Unit::Plain, "Plain", {}},
    };
    return table;
}

}  // namespace

TEST(EnumExtension, Descriptions) {
    struct Case {
        Unit value;
        const char* description;
        const char* custom;
    } cases[] = {
        {Unit::Archer, "弓手", "Archer"},
        {Unit::Knight, "Knight", "骑士"},  // two description markers: the name
        {Unit::Dragon, "Dragon", "Dragon"},
        {Unit::Plain, "Plain", "Plain"},
        {static_cast<Unit>(3), "3", "3"},  // no member of its own: the integer
    };
    for (const Case& c : cases) {
        // ToDescription uses the marker's text when there is exactly one; with none or two it
        // falls back to the member's name, and without a member to the integer. A plain
        // description does not serve ToCustomDescription, hence "Archer" in the first row.
        EXPECT_EQ(EnumExtension::ToDescription(c.value), c.description) << EnumExtension::ToInt(c.value);
        EXPECT_EQ(EnumExtension::ToCustomDescription(c.value), c.custom) << EnumExtension::ToInt(c.value);
    }
    EXPECT_EQ(EnumExtension::GetName(Unit::Dragon), "Dragon");
    EXPECT_EQ(EnumExtension::ToInt(Unit::Dragon), 5);
}

TEST(EnumExtension, HasAttribute) {
    EXPECT_TRUE(EnumExtension::HasAttribute<HeroAttribute>(Unit::Archer));
    EXPECT_FALSE(EnumExtension::HasAttribute<HeroAttribute>(Unit::Knight));
    // Markers match by class or base class, so the WorldBossAttribute on Dragon answers for
    // BossAttribute too.
    EXPECT_TRUE(EnumExtension::HasAttribute<BossAttribute>(Unit::Dragon));
    EXPECT_TRUE(EnumExtension::HasAttribute<WorldBossAttribute>(Unit::Dragon));
    EXPECT_FALSE(EnumExtension::HasAttribute<BossAttribute>(Unit::Plain));
    // A value without a row has no markers, so the answer is false rather than an error.
    EXPECT_FALSE(EnumExtension::HasAttribute<HeroAttribute>(static_cast<Unit>(3)));
    EXPECT_TRUE(EnumExtension::HasAttribute<DescriptionAttribute>(Unit::Archer));
}

}  // namespace enum_extension_test
