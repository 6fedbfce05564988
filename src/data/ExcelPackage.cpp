/*
 * Reads an .xlsx workbook, a zip archive of XML parts, into worksheets of text cells. Open first
 * reads the workbook part and its relationships, then the shared strings, and last each sheet,
 * because a sheet entry names its part only by relationship id and its cells name shared texts by
 * index. One sheet that cannot be read fails the whole workbook with an error text. XML elements
 * are matched by local name, so any namespace prefix works.
 */
#include "data/ExcelPackage.h"

#include <zip.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <pugixml.hpp>
#include <string_view>
#include <unordered_map>

#include "engine/base/NetFormat.h"

namespace {

// Reads the members of one archive; closes it with the reader.
class ZipReader {
public:
    // On failure the handle stays null and the error text is kept; ok() must be checked before
    // Read.
    explicit ZipReader(const std::string& path) {
        int err = 0;
        archive_ = zip_open(path.c_str(), ZIP_RDONLY, &err);
        if (!archive_) {
            zip_error_t ze;
            zip_error_init_with_code(&ze, err);
            error_ = zip_error_strerror(&ze);
            zip_error_fini(&ze);
        }
    }
    ~ZipReader() {
        // Discarding closes the archive without writing anything back.
        if (archive_) zip_discard(archive_);
    }
    // The reader owns the handle, and a copy would close it a second time.
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool ok() const { return archive_ != nullptr; }
    const std::string& error() const { return error_; }

    // The member's bytes, or none when the archive has no such member or it does not read.
    std::optional<std::string> Read(const std::string& name) {
        zip_stat_t st;
        zip_stat_init(&st);
        // The size must be known, as it sets the buffer's length and is what the read is checked
        // against.
        if (zip_stat(archive_, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return std::nullopt;
        zip_file_t* file = zip_fopen(archive_, name.c_str(), 0);
        if (!file) return std::nullopt;
        std::string bytes(static_cast<size_t>(st.size), '\0');
        // An empty member gives an empty string, distinct from the none of a missing one.
        zip_int64_t got = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
        zip_fclose(file);
        // A short read counts as a failure, so a cut-off part is never parsed.
        if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) return std::nullopt;
        return bytes;
    }

private:
    zip_t* archive_ = nullptr;
    std::string error_;
};

// Element names without their namespace prefix ("x:row" is "row").
std::string_view LocalName(const pugi::xml_node& node) {
    std::string_view name = node.name();
    size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Visits direct children only, in document order. The callback cannot stop the walk; its return
// just ends that child's turn.
template <class F>
void ForChildren(const pugi::xml_node& parent, std::string_view local, F&& f) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && LocalName(child) == local) f(child);
}

pugi::xml_node Child(const pugi::xml_node& parent, std::string_view local) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && LocalName(child) == local) return child;
    // The null node can itself be searched and gives null again, so nested Child calls need no
    // checks between them.
    return {};
}

// The relationship id of a sheet entry ("r:id" under whatever prefix the writer chose).
std::string RelationshipId(const pugi::xml_node& sheet) {
    for (pugi::xml_attribute a = sheet.first_attribute(); a; a = a.next_attribute()) {
        std::string_view name = a.name();
        // The colon matters: a sheet entry also has a plain "sheetId" attribute, which must not
        // match.
        if (name.size() > 3 && name.substr(name.size() - 3) == ":id") return a.value();
    }
    return {};
}

// The text of a string item: its own <t>, or its rich-text runs joined (phonetic runs left out).
std::string ItemText(const pugi::xml_node& item) {
    std::string text;
    for (pugi::xml_node child = item.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        std::string_view name = LocalName(child);
        if (name == "t") {
            text += child.text().get();
        } else if (name == "r") {
            // Runs are joined without a separator, so "Gold" and " Mine" give "Gold Mine".
            ForChildren(child, "t", [&](const pugi::xml_node& t) { text += t.text().get(); });
        }
    }
    return text;
}

// "AB12" into column 28, row 12; false when it is not a cell reference.
bool ParseReference(std::string_view ref, int& row, int& col) {
    size_t i = 0;
    int c = 0;
    while (i < ref.size() && ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z'))) {
        char u = ref[i] >= 'a' ? static_cast<char>(ref[i] - 'a' + 'A') : ref[i];
        // Letters count in base 26 with A as 1: "AB" goes from 1 to 1 * 26 + 2 = 28. Checking the
        // bound at each letter also keeps the number from overflowing.
        c = c * 26 + (u - 'A' + 1);
        if (c > 16384) return false;
        ++i;
    }
    int r = 0;
    size_t digits = i;
    while (i < ref.size() && ref[i] >= '0' && ref[i] <= '9') {
        r = r * 10 + (ref[i] - '0');
        if (r > 1048576) return false;
        ++i;
    }
    // Letters, then digits, then the end: "12", "AB" and "A1:B2" are all refused, and row and col
    // stay untouched.
    if (c == 0 || i == digits || i != ref.size()) return false;
    row = r;
    col = c;
    return true;
}

// Archive member names are relative to "xl/" unless they start at the root.
std::string ResolveTarget(std::string_view target) {
    // "/xl/worksheets/sheet1.xml" loses its slash and "worksheets/sheet1.xml" gains "xl/"; both
    // name the same member.
    if (!target.empty() && target.front() == '/') return std::string(target.substr(1));
    std::string out = "xl/";
    out += target;
    return out;
}

// Numbers are parsed and written again, so their text has the engine's format rather than the
// file's. Text that is no number is kept as it is.
std::string NumberText(const char* raw) {
    double d = 0;
    if (!engine::NetFormat::TryParseDouble(raw, d)) return raw;
    return engine::NetFormat::DoubleToString(d);
}

bool ParseXml(const std::string& bytes, pugi::xml_document& doc) {
    // load_buffer copies the bytes, so the document does not depend on the string afterwards.
    return static_cast<bool>(doc.load_buffer(bytes.data(), bytes.size()));
}

void ReadSheet(const pugi::xml_document& doc, const std::vector<std::string>& shared, ExcelWorksheet& sheet) {
    pugi::xml_node data = Child(Child(doc, "worksheet"), "sheetData");
    int rowNo = 0;
    ForChildren(data, "row", [&](const pugi::xml_node& row) {
        int r = row.attribute("r").as_int(0);
        // A row without a number follows the one before it: after row 5 comes 6.
        rowNo = r > 0 ? r : rowNo + 1;
        int colNo = 0;
        ForChildren(row, "c", [&](const pugi::xml_node& c) {
            int cr = rowNo, cc = colNo + 1;
            // A cell without a reference goes right of the previous one. A malformed reference
            // drops the cell and leaves colNo as it was. A valid one sets the row too, over the
            // row element's number.
            if (const char* ref = c.attribute("r").value(); *ref && !ParseReference(ref, cr, cc)) return;
            colNo = cc;
            std::string_view type = c.attribute("t").value();
            pugi::xml_node v = Child(c, "v");
            std::string text;
            if (type == "s") {
                if (!v) return;
                long index = std::strtol(v.text().get(), nullptr, 10);
                // An index outside the shared strings drops the cell, as happens to each such cell
                // when the workbook has no shared strings part.
                if (index < 0 || static_cast<size_t>(index) >= shared.size()) return;
                text = shared[static_cast<size_t>(index)];
            } else if (type == "inlineStr") {
                text = ItemText(Child(c, "is"));
            } else if (type == "b") {
                if (!v) return;
                text = std::strcmp(v.text().get(), "0") == 0 ? "False" : "True";
            } else if (type == "str" || type == "e") {
                if (!v) return;
                text = v.text().get();
            } else {
                if (!v) return;
                text = NumberText(v.text().get());
            }
            // Empty text is not stored, so such a cell looks the same as an absent one.
            if (!text.empty()) sheet.SetCell(cr, cc, std::move(text));
        });
    });
}

}  // namespace

std::shared_ptr<ExcelPackage> ExcelPackage::Open(const std::string& path, std::string& error) {
    ZipReader zip(path);
    if (!zip.ok()) {
        error = "not a workbook archive: " + zip.error();
        return nullptr;
    }
    auto workbookXml = zip.Read("xl/workbook.xml");
    auto relsXml = zip.Read("xl/_rels/workbook.xml.rels");
    if (!workbookXml || !relsXml) {
        error = "the archive has no workbook part";
        return nullptr;
    }
    pugi::xml_document workbook, rels;
    if (!ParseXml(*workbookXml, workbook) || !ParseXml(*relsXml, rels)) {
        error = "the workbook part is not well-formed XML";
        return nullptr;
    }

    std::unordered_map<std::string, std::string> targets;
    ForChildren(Child(rels, "Relationships"), "Relationship", [&](const pugi::xml_node& r) {
        targets[r.attribute("Id").value()] = r.attribute("Target").value();
    });

    std::vector<std::string> shared;
    // This part is optional, but if present it must parse.
    if (auto sharedXml = zip.Read("xl/sharedStrings.xml")) {
        pugi::xml_document doc;
        if (!ParseXml(*sharedXml, doc)) {
            error = "the shared strings are not well-formed XML";
            return nullptr;
        }
        // Each item is added even when its text is empty, because cells refer to items by
        // position.
        ForChildren(Child(doc, "sst"), "si",
                    [&](const pugi::xml_node& si) { shared.push_back(ItemText(si)); });
    }

    auto package = std::shared_ptr<ExcelPackage>(new ExcelPackage());
    // ForChildren cannot be left early, so this flag makes the remaining sheets return at once and
    // keeps the first error.
    bool failed = false;
    ForChildren(Child(Child(workbook, "workbook"), "sheets"), "sheet", [&](const pugi::xml_node& s) {
        if (failed) return;
        auto sheet = std::make_shared<ExcelWorksheet>(s.attribute("name").value());
        auto target = targets.find(RelationshipId(s));
        if (target == targets.end()) {
            error = "sheet '" + sheet->Name() + "' has no part";
            failed = true;
            return;
        }
        auto bytes = zip.Read(ResolveTarget(target->second));
        pugi::xml_document doc;
        if (!bytes || !ParseXml(*bytes, doc)) {
            error = "sheet '" + sheet->Name() + "' does not read";
            failed = true;
            return;
        }
        ReadSheet(doc, shared, *sheet);
        package->sheets_.push_back(std::move(sheet));
    });
    if (failed) return nullptr;
    return package;
}

// The match is exact and the first sheet of that name wins. The shared pointer keeps the sheet
// alive after the package is gone.
std::shared_ptr<ExcelWorksheet> ExcelPackage::Worksheet(const std::string& name) const {
    for (const auto& s : sheets_)
        if (s->Name() == name) return s;
    return nullptr;
}
