#include "core/CustomExtension.h"

#include <string>

#include "engine/base/Debug.h"

void CustomExtension::Increase(std::vector<double>& d1, const std::vector<double>& d2) {
    for (size_t i = 0; i < d2.size(); ++i) {
        if (i < d1.size())
            d1[i] += d2[i];
        else
            d1.push_back(d2[i]);
    }
}

std::vector<double> CustomExtension::RemoveAt(const std::vector<double>& objects, int index) {
    if (index < 0 || static_cast<size_t>(index) >= objects.size()) {
        engine::Debug::LogError("object[] RemoveAt " + std::to_string(index) + " 超出长度");
        return objects;
    }
    std::vector<double> out = objects;
    out.erase(out.begin() + index);
    return out;
}
