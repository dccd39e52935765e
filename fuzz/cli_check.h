// What must hold of the command line's answer to any input: every CSV row
// written back has the header's number of fields, a row or a site that
// failed has no figure, and no message holds a control character.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// The rows of `text`, split by `delimiter` as RFC 4180 has it; blank lines
// are no rows. Written apart from the program's reader.
inline std::vector<std::vector<std::string>> csv_rows(const std::string& text, char delimiter) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = any = true;
        } else if (c == delimiter) {
            row.push_back(field);
            field.clear();
            any = true;
        } else if (c == '\n') {
            if (any || !field.empty()) {
                row.push_back(field);
                rows.push_back(row);
            }
            row.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    if (any || !field.empty()) {
        row.push_back(field);
        rows.push_back(row);
    }
    return rows;
}

// Empty, or what is wrong with messages on standard error.
inline std::string check_messages(const std::string& err) {
    for (char c : err) {
        unsigned char u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\n') || u == 0x7F) return "a control character in a message";
    }
    return "";
}

// Empty, or what is wrong with the CSV written back: `results` figures and an
// error column end every row.
inline std::string check_rows(std::string out, char delimiter, int status, int results) {
    const std::string bom = "\xEF\xBB\xBF";
    if (out.compare(0, bom.size(), bom) == 0) out.erase(0, bom.size());
    if (!out.empty() && out.back() != '\n') return "the output does not end its last row";
    auto rows = csv_rows(out, delimiter);
    if (rows.empty()) return "";
    const size_t fields = rows[0].size();
    if (fields < static_cast<size_t>(results) + 1) return "a row without its result columns";
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.size() != fields) return "a row with another number of fields than the header";
        bool failed = !row.back().empty();
        if (failed && status == 0) return "a failed row with exit status 0";
        for (int k = 1; k <= results; ++k)
            if (failed && !row[fields - 1 - k].empty()) return "a figure in a failed row";
    }
    return "";
}

// Empty, or what is wrong with the answer for one site given as arguments.
inline std::string check_site(const std::string& out, int status) {
    if (status != 0) return out.empty() ? "" : "a figure for a refused or failed site";
    if (out.empty() || out.back() != '\n' || out.find('\n') != out.size() - 1)
        return "not one line of figures";
    for (char c : out.substr(0, out.size() - 1))
        if (static_cast<unsigned char>(c) < 0x20) return "a control character in the figures";
    return "";
}

}  // namespace fuzz
