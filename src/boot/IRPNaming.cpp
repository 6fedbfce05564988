#include "boot/IRPNaming.h"

#include <algorithm>
#include <map>

namespace {

bool IrpIsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the ASCII characters of a name may stand in a C++ identifier (bytes of non-ASCII
// characters may: GCC takes UTF-8 identifiers).
bool IrpIsIdentifier(std::string_view name) {
    if (name.empty() || IrpIsAsciiDigit(name.front())) return false;
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) continue;
        if (!(c == '_' || IrpIsAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    return true;
}

bool IrpExcludedTop(const std::string& top) {
    std::string low = top;
    for (char& c : low)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return low == "cdn" || low == "settings";
}

std::string IrpQuoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

void IrpCheck(std::vector<IRPNaming::Entry>& entries, std::vector<std::string>& errors) {
    std::map<std::string, const IRPNaming::Entry*> byName;
    for (const IRPNaming::Entry& e : entries) {
        if (!IrpIsIdentifier(e.property))
            errors.push_back("\"" + e.path + "\" gives \"" + e.property + "\", which is no identifier");
        auto [it, fresh] = byName.emplace(e.property, &e);
        if (!fresh)
            errors.push_back("\"" + it->second->path + "\" and \"" + e.path + "\" both give \"" + e.property +
                             "\"");
    }
}

}  // namespace

std::string IRPNaming::Transform(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 1);
    for (char c : text) {
        if (c == ' ' || c == '-' || c == ')' || c == '@') continue;
        out += (c == '/' || c == '.' || c == '(') ? '_' : c;
    }
    if (!out.empty() && IrpIsAsciiDigit(out.front())) out.insert(out.begin(), '_');
    return out;
}

std::string IRPNaming::FileProperty(std::string_view relativePath) {
    return Transform(relativePath);
}

std::string IRPNaming::FileText(std::string_view relativePath) {
    size_t slash = relativePath.rfind('/');
    size_t dot = relativePath.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::string(relativePath);
    return std::string(relativePath.substr(0, dot));
}

std::string IRPNaming::FolderProperty(std::string_view relativeDir) {
    return "Directory_" + Transform(relativeDir);
}

std::string IRPNaming::FolderText(std::string_view relativeDir) {
    return std::string(relativeDir) + "/";
}

IRPNaming::Registry IRPNaming::Build(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    Registry registry;
    std::vector<std::string> files, folders;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::string rel = it->path().lexically_relative(root).generic_string();
        std::error_code typeEc;
        if (it->is_directory(typeEc)) {
            if (it.depth() == 0 && IrpExcludedTop(rel)) {
                it.disable_recursion_pending();
                continue;
            }
            folders.push_back(rel);
        } else if (it->is_regular_file(typeEc)) {
            files.push_back(rel);
        }
    }
    if (ec) registry.errors.push_back("cannot read the tree at " + root.string() + ": " + ec.message());
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const std::string& f : files) registry.files.push_back({FileProperty(f), FileText(f), f});
    for (const std::string& d : folders) registry.folders.push_back({FolderProperty(d), FolderText(d), d});
    IrpCheck(registry.files, registry.errors);
    IrpCheck(registry.folders, registry.errors);
    return registry;
}

std::string IRPNaming::Header(const Registry& registry) {
    std::string out =
        "// The asset-name registry, generated from the asset tree by the build; do not edit.\n"
        "#pragma once\n\n";
    auto block = [&](const char* name, const std::vector<Entry>& entries) {
        out += std::string("struct ") + name + " {\n";
        for (const Entry& e : entries)
            out += "    static constexpr const char* " + e.property + " = " + IrpQuoted(e.text) + ";\n";
        out += "};\n";
    };
    block("IRP", registry.files);
    out += "\n";
    block("IRP_Directory", registry.folders);
    return out;
}
