#pragma once
// The text of the resources that reports and forms are built from, read into statements: one
// reader for both.
//
// One statement per line; indentation is free; a line starting with `#` is a comment. A
// statement is either a header (words separated by blanks) or a property `Name = value`. Values:
// numbers with a decimal point, texts in double quotes (\" \\ \n \t inside), names (True, False,
// alClient, clSilver, ...), and comma-separated lists of these. A UTF-8 byte order mark at the
// start is skipped. What each header and property means is the business of the resource's user
// (`report/ReportResource.h`, `ui/FormResource.h`); the reader only splits the text and, through
// `TResourceValues`, converts the values, naming the source and the line of a fault.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SysUtils.h"

namespace korva {

/// A resource text that cannot be read: the message is "<source>(<line>): <detail>".
class EResourceError : public Exception {
public:
    EResourceError(const std::string& source, int line, const std::string& detail)
        : Exception(source + "(" + std::to_string(line) + "): " + detail), Source(source), Line(line), Detail(detail) {}
    const char* ClassName() const noexcept override { return "EResourceError"; }
    std::string Source;
    int Line;
    /// The message without the source and the line.
    std::string Detail;
};

/// One value of a property.
struct TResourceValue {
    /// The text as written, or a quoted text without its quotes and with its escapes resolved.
    std::string Text;
    bool Quoted = false;
    /// The value read as a number (decimal point), when it is one.
    std::optional<double> Number;
};

/// One statement of a resource.
struct TResourceStatement {
    int Line = 0;
    bool Header = false;
    /// A header's words.
    std::vector<std::string> Words;
    /// A property's name and values.
    std::string Key;
    std::vector<TResourceValue> Values;
};

/// Reads `text` into its statements, comments and blank lines left out. Raises EResourceError
/// (naming `source` and the line) for an unterminated text or values not separated by commas.
std::vector<TResourceStatement> ReadResourceText(std::string_view text, const std::string& source);

template <typename E>
using TResourceNames = std::initializer_list<std::pair<const char*, E>>;

/// The values of one property statement, converted as the resources' users need them. Every
/// conversion that fails raises EResourceError with the statement's source and line.
class TResourceValues {
public:
    /// Borrows `source` and `values`, which outlive it.
    TResourceValues(const std::string& source, int line, const std::vector<TResourceValue>& values)
        : source_(source), line_(line), values_(values) {}

    [[noreturn]] void Fail(const std::string& detail) const;
    size_t Count() const { return values_.size(); }
    const TResourceValue& operator[](size_t index) const { return values_[index]; }
    const std::vector<TResourceValue>& All() const { return values_; }

    /// The one value; "expected one value" when there are more or none.
    const TResourceValue& One() const;
    double Number() const { return Number(One()); }
    double Number(const TResourceValue& value) const;
    /// A whole number that an int holds.
    int Integer() const { return Integer(One()); }
    int Integer(const TResourceValue& value) const;
    /// True or False (any case).
    bool Bool() const;
    /// A text in double quotes.
    std::string Text() const { return Text(One()); }
    std::string Text(const TResourceValue& value) const;
    /// Every value, each a text in double quotes.
    std::vector<std::string> Texts() const;
    /// A name (not quoted, not empty).
    std::string Name() const { return Name(One()); }
    std::string Name(const TResourceValue& value) const;
    /// One of `names` (ASCII case ignored), with or without `prefix` ("ta" for "taCenter").
    template <typename E>
    E Choice(const std::string& text, TResourceNames<E> names, const char* prefix) const {
        for (const auto& [name, value] : names)
            if (SameTextAscii(text, name) || SameTextAscii(text, std::string(prefix) + name)) return value;
        Fail("'" + text + "' is not a valid value");
    }
    template <typename E>
    E Choice(TResourceNames<E> names, const char* prefix) const {
        return Choice<E>(Name(), names, prefix);
    }

private:
    const std::string& source_;
    int line_;
    const std::vector<TResourceValue>& values_;
};

/// A text written as a resource value: in double quotes, with `"`, `\`, line breaks and tabs
/// escaped, so that ReadResourceText reads it back as it was.
std::string QuoteResourceText(std::string_view text);

}  // namespace korva
