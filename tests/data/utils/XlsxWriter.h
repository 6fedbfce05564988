// Writes small workbooks for the importer tests with a real spreadsheet writer (libxlsxwriter).
// Rows and columns count from 1, as the reader's do.
#pragma once

#include <xlsxwriter.h>

#include <string>

// Calls chain, and each cell goes to the sheet added last, so Sheet() must come before any cell.
// The object owns the workbook until Close() and cannot be copied, since two owners would close it
// twice.
class XlsxWriter {
public:
    // Constant memory mode makes the library write strings inside the cells instead of in a shared
    // table. It also means rows must then be written in ascending order.
    explicit XlsxWriter(const std::string& path, bool inlineStrings = false) {
        lxw_workbook_options options{};
        options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
        workbook_ = workbook_new_opt(path.c_str(), &options);
    }
    // Does nothing more if Close() was already called.
    ~XlsxWriter() { Close(); }
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    XlsxWriter& Sheet(const std::string& name) {
        sheet_ = workbook_add_worksheet(workbook_, name.c_str());
        return *this;
    }
    XlsxWriter& Text(int row, int col, const std::string& text) {
        // The library counts from 0, so cell 28/27 is passed as 27/26.
        worksheet_write_string(sheet_, row - 1, static_cast<lxw_col_t>(col - 1), text.c_str(), nullptr);
        return *this;
    }
    XlsxWriter& Number(int row, int col, double value) {
        worksheet_write_number(sheet_, row - 1, static_cast<lxw_col_t>(col - 1), value, nullptr);
        return *this;
    }
    XlsxWriter& Boolean(int row, int col, bool value) {
        worksheet_write_boolean(sheet_, row - 1, static_cast<lxw_col_t>(col - 1), value, nullptr);
        return *this;
    }
    // The library does not calculate formulas, so the caller supplies the result to store beside
    // the text.
    XlsxWriter& Formula(int row, int col, const std::string& formula, double cached) {
        worksheet_write_formula_num(sheet_, row - 1, static_cast<lxw_col_t>(col - 1), formula.c_str(),
                                    nullptr, cached);
        return *this;
    }
    // Two runs, the second in bold: the reader joins them.
    XlsxWriter& RichText(int row, int col, const std::string& plain, const std::string& bold) {
        // The workbook owns the format and frees it on closing.
        lxw_format* format = workbook_add_format(workbook_);
        format_set_bold(format);
        lxw_rich_string_tuple first{nullptr, const_cast<char*>(plain.c_str())};
        lxw_rich_string_tuple second{format, const_cast<char*>(bold.c_str())};
        // The library finds the end of the runs by the null entry.
        lxw_rich_string_tuple* runs[] = {&first, &second, nullptr};
        worksheet_write_rich_string(sheet_, row - 1, static_cast<lxw_col_t>(col - 1), runs, nullptr);
        return *this;
    }
    // Writes the file; false when the writer failed.
    bool Close() {
        // A repeated call returns the first outcome. The library frees the workbook on closing
        // even when it fails, so the pointer is cleared either way.
        if (!workbook_) return closed_;
        closed_ = workbook_close(workbook_) == LXW_NO_ERROR;
        workbook_ = nullptr;
        return closed_;
    }

private:
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    bool closed_ = false;
};
