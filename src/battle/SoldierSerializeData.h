// One soldier of the army JSON. The key names are wire names shared with the server and stored
// saves ("solider" included).
#pragma once

#include <string>

#include "engine/base/Reflect.h"

struct SoldierSerializeData {
    std::string soliderID;   ///< the name of its SoldierType, also its template's name
    std::string soliderPos;  ///< "x,y,z", each the default text of a float
    double soliderAtk = 0;   ///< meaningful only while useBM is false
    double soliderHp = 0;    ///< meaningful only while useBM is false
    int soldierLevel = 0;
    double soldierAtkSpd = 0;  ///< its AtkSpdModRate
    bool useBM = false;        ///< attack and health travel as big-number texts
    std::string soldierAtkBM = "0e0";
    std::string soldierHpBM = "0e0";

    // The JSON object of this soldier, as the army text holds it.
    std::string ToJsonData() const;
    // "Solider Data => ID = …,Pos = …,Atk = …,Hp = …,AtkSpd = …,Level = …" for logs.
    std::string ToString() const;

    // Reading takes every key. Writing gives them in wire order and only the attack and health
    // pair that useBM picks; so the two lists differ, and no copy may walk them side by side.
    template <class V>
    void VisitFields(V&& v) {
        VisitHead(*this, v);
        v("soldierAtkBM", soldierAtkBM);
        v("soldierHpBM", soldierHpBM);
        v("soliderAtk", soliderAtk);
        v("soliderHp", soliderHp);
    }
    template <class V>
    void VisitFields(V&& v) const {
        VisitHead(*this, v);
        if (useBM) {
            v("soldierAtkBM", soldierAtkBM);
            v("soldierHpBM", soldierHpBM);
        } else {
            v("soliderAtk", soliderAtk);
            v("soliderHp", soliderHp);
        }
    }

private:
    template <class Self, class V>
    static void VisitHead(Self& self, V& v) {
        v("soliderID", self.soliderID);
        v("soliderPos", self.soliderPos);
        v("soldierLevel", self.soldierLevel);
        v("soldierAtkSpd", self.soldierAtkSpd);
        v("useBM", self.useBM);
    }
};
