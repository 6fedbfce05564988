// Keeps its rectangle square: once the layout has given it a width, its height follows.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"

class KeepHeightWithWidth : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "KeepHeightWithWidth";

    // Rebuilds the layout now and squares the rectangle on the first frame it has a width.
    void ReBuild();

    ENGINE_COMPONENT_FIELDS(KeepHeightWithWidth, engine::MonoBehaviour)

private:
    engine::Routine Square();
};
