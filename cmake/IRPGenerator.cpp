// irp-generator ASSETS OUT: writes the asset-name registry of the tree ASSETS to the header OUT.
// A clash (two paths giving one name) or a name that is no identifier fails, naming the paths;
// OUT is rewritten only when its text changes, so an unchanged tree rebuilds nothing.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "boot/IRPNaming.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: irp-generator ASSETS OUT\n");
        return 2;
    }
    IRPNaming::Registry registry = IRPNaming::Build(argv[1]);
    if (!registry.errors.empty()) {
        for (const std::string& e : registry.errors) std::fprintf(stderr, "irp-generator: %s\n", e.c_str());
        return 1;
    }
    std::string text = IRPNaming::Header(registry);
    std::ifstream old(argv[2], std::ios::binary);
    std::ostringstream current;
    current << old.rdbuf();
    if (old && current.str() == text) return 0;
    old.close();
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << text;
    return out ? 0 : 1;
}
