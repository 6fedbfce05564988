// The data check of the unit templates: every "Prefabs/Soldiers/{Player,Enemy}/<type name>"
// loads without a warning (an unknown component or field among them), carries one unit class
// whose type is the file's, an ordinary type keeps its name's group, and the rules of its unit
// class hold. Each unit type adds its class's rules to the table in the .cpp.
#pragma once

#include <string>

#include "data/DataCheck.h"

namespace engine {
class GameObject;
}

class UnitTemplateCheck {
public:
    static constexpr const char* Folders[] = {"Prefabs/Soldiers/Player/", "Prefabs/Soldiers/Enemy/"};

    // One table per template, its summary the unit class.
    static void Run(std::vector<DataCheck::Table>& tables);
    // The table of one template already built from `path` (its build's warnings already taken
    // into `loadProblems`).
    static DataCheck::Table Check(const std::string& path, const engine::GameObject* tpl,
                                  std::vector<std::string> loadProblems);
};
