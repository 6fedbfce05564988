// The one list of the unit classes, their property records and the units' own components that
// unit templates may name; each unit type adds its classes here.
#pragma once

class UnitComponents {
public:
    static void Register();
};
