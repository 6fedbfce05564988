// One active card effect as the features pull it: its target ids (group-type numbers for the
// soldier effects) and its coefficients.
#pragma once

#include <vector>

struct AdditionData {
    std::vector<int> fixedCoe;  ///< the target ids
    std::vector<double> coe;    ///< the coefficients

    // The first and second coefficient; 0 when missing.
    double coe1() const { return coe.empty() ? 0.0 : coe[0]; }
    double coe2() const { return coe.size() < 2 ? 0.0 : coe[1]; }
};
