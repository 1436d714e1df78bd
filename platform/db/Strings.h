#pragma once
// A list of text lines (SQL text of a query, parameter list of a database). Changing it calls
// the owner's change hook.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korva::db {

class TStrings {
public:
    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& operator[](int i) const { return lines_.at(static_cast<size_t>(i)); }
    const std::vector<std::string>& Lines() const { return lines_; }

    void Add(std::string line);
    void Insert(int index, std::string line);
    void Delete(int index);
    void Clear();
    /// The lines, each followed by a line break.
    std::string Text() const;
    /// Replaces the lines by those of `text` (split at "\n", a "\r" before it dropped).
    void SetText(std::string_view text);
    TStrings& operator=(const std::vector<std::string>& lines);

    /// name=value lines: the value of the first line whose name matches without regard to case
    /// (surrounding blanks of the name ignored); empty when there is none.
    std::string Values(std::string_view name) const;
    void SetValues(std::string_view name, std::string_view value);
    int IndexOfName(std::string_view name) const;

    /// Called after every change (the owner re-reads the text).
    std::function<void()> OnChange;

private:
    void Changed();
    std::vector<std::string> lines_;
};

}  // namespace korva::db
