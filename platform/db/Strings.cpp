/*
 * Keeps a list of lines and runs the owner's hook once after each change, when the lines already
 * hold their new state. The list can be turned into one string and back, and the name=value
 * methods read the same lines as pairs, found by a linear search.
 */
#include "Strings.h"

#include "core/SysUtils.h"

namespace korva::db {

void TStrings::Changed() {
    // An empty std::function throws when called, so a list without a hook skips it.
    if (OnChange) OnChange();
}

void TStrings::Add(std::string line) {
    lines_.push_back(std::move(line));
    Changed();
}

void TStrings::Insert(int index, std::string line) {
    // An index equal to Count is allowed and appends.
    if (index < 0 || index > Count()) throw std::out_of_range("TStrings::Insert: index out of range");
    lines_.insert(lines_.begin() + index, std::move(line));
    Changed();
}

void TStrings::Delete(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("TStrings::Delete: index out of range");
    lines_.erase(lines_.begin() + index);
    Changed();
}

void TStrings::Clear() {
    lines_.clear();
    Changed();
}

std::string TStrings::Text() const {
    std::string s;
    for (const auto& l : lines_) {
        s += l;
        s += '\n';
    }
    return s;
}

void TStrings::SetText(std::string_view text) {
    lines_.clear();
    size_t start = 0;
    // A line break at the end adds no empty line, so the last one written by Text does not make
    // the list grow. An empty text gives no lines.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        start = end + 1;
    }
    Changed();
}

TStrings& TStrings::operator=(const std::vector<std::string>& lines) {
    lines_ = lines;
    Changed();
    return *this;
}

int TStrings::IndexOfName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string& l = lines_[static_cast<size_t>(i)];
        const auto eq = l.find('=');
        if (eq != std::string::npos && SameTextAscii(Trim(std::string_view(l).substr(0, eq)), Trim(name))) return i;
    }
    return -1;
}

std::string TStrings::Values(std::string_view name) const {
    const int i = IndexOfName(name);
    if (i < 0) return {};
    const std::string& l = lines_[static_cast<size_t>(i)];
    // Only the first '=' splits: for "a=b=c" the value of a is "b=c", with blanks kept.
    return l.substr(l.find('=') + 1);
}

void TStrings::SetValues(std::string_view name, std::string_view value) {
    const int i = IndexOfName(name);
    // Built before the list is touched, since name and value may be views into one of its lines. A
    // found line is replaced whole and takes the name as spelled here.
    std::string line = std::string(name) + "=" + std::string(value);
    if (i < 0)
        lines_.push_back(std::move(line));
    else
        lines_[static_cast<size_t>(i)] = std::move(line);
    Changed();
}

}  // namespace korva::db
