/*
 * Splits a resource text into statements line by line, then converts their values on request.
 * ReadResourceText trims a line, looks for an '=' outside quotes and sends the line to Words
 * (header) or Values (property). Values only notes whether a value was quoted and whether it reads
 * as a number; whether that fits is decided later, when a TResourceValues method is called. Both
 * stages report faults as EResourceError with the line counted here.
 */
#include "core/ResourceText.h"

#include <cmath>
#include <limits>

namespace korva {

namespace {

// The position of the statement's '=' outside quoted texts, or npos for a header.
size_t FindEquals(const std::string& s) {
    // Must treat quotes and backslashes as Values does: in `A = "x\"=y"` the escaped quote does
    // not end the text. Only the first '=' counts, so later ones belong to the value.
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"') quoted = !quoted;
        else if (s[i] == '\\' && quoted) ++i;
        else if (s[i] == '=' && !quoted) return i;
    }
    return std::string::npos;
}

// Quotes have no meaning here: a quoted text with a blank in a header becomes two words.
std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

std::vector<TResourceValue> Values(const std::string& s, const std::string& source, int line) {
    std::vector<TResourceValue> out;
    size_t i = 0;
    TFormatSettings fs;
    fs.DecimalSeparator = '.';
    // Runs at least once and once more after each comma, so an empty value is still a value:
    // nothing after '=' gives one empty unquoted value, and `a,` gives two.
    while (true) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        TResourceValue v;
        if (i < s.size() && s[i] == '"') {
            v.Quoted = true;
            ++i;
            bool closed = false;
            while (i < s.size()) {
                char c = s[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < s.size()) {
                    char e = s[i++];
                    // Only n and t are translated; any other escaped character stands for itself,
                    // which covers \" and \\.
                    v.Text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                } else {
                    v.Text += c;
                }
            }
            if (!closed) throw EResourceError(source, line, "unterminated text");
            while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        } else {
            size_t j = s.find(',', i);
            v.Text = Trim(s.substr(i, j == std::string::npos ? std::string::npos : j - i));
            i = j == std::string::npos ? s.size() : j;
            // A value that is not a finite number simply keeps Number empty; it may be a name.
            if (auto d = TryStrToFloat(v.Text, fs); d && std::isfinite(*d)) v.Number = *d;
        }
        out.push_back(std::move(v));
        if (i >= s.size()) break;
        // Fails only after a quoted text, as in `"a" b`; an unquoted value already runs to the
        // next comma or the end.
        if (s[i] != ',') throw EResourceError(source, line, "expected ',' between values");
        ++i;
    }
    return out;
}

}  // namespace

std::vector<TResourceStatement> ReadResourceText(std::string_view text, const std::string& source) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<TResourceStatement> out;
    int line = 0;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t nl = text.find('\n', start);
        const std::string_view raw =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Counted before blank lines and comments are dropped, so the number matches the source.
        ++line;
        const std::string s = Trim(raw);
        // Only the first character is looked at; a '#' further on is part of the statement.
        if (!s.empty() && s[0] != '#') {
            TResourceStatement st;
            st.Line = line;
            const size_t eq = FindEquals(s);
            if (eq == std::string::npos) {
                st.Header = true;
                st.Words = Words(s);
            } else {
                st.Key = Trim(s.substr(0, eq));
                st.Values = Values(Trim(s.substr(eq + 1)), source, line);
            }
            out.push_back(std::move(st));
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

void TResourceValues::Fail(const std::string& detail) const { throw EResourceError(source_, line_, detail); }

const TResourceValue& TResourceValues::One() const {
    if (values_.size() != 1) Fail("expected one value");
    return values_[0];
}

double TResourceValues::Number(const TResourceValue& v) const {
    // Quoted values never get a Number, so this test only gives "12" in quotes a clearer message.
    if (v.Quoted) Fail("expected a number, not a text");
    if (!v.Number) Fail("'" + v.Text + "' is not a number");
    return *v.Number;
}

int TResourceValues::Integer(const TResourceValue& v) const {
    const double d = Number(v);
    // The range is checked while still a double, because converting one that int cannot hold is
    // undefined. 3.0 passes as 3; 2.5 fails.
    if (d != std::trunc(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        Fail("'" + v.Text + "' is not a whole number in range");
    return static_cast<int>(d);
}

bool TResourceValues::Bool() const {
    const TResourceValue& one = One();
    if (!one.Quoted && SameTextAscii(one.Text, "True")) return true;
    if (!one.Quoted && SameTextAscii(one.Text, "False")) return false;
    Fail("expected True or False");
}

std::string TResourceValues::Text(const TResourceValue& v) const {
    if (!v.Quoted) Fail("expected a text in double quotes");
    return v.Text;
}

std::vector<std::string> TResourceValues::Texts() const {
    // One unquoted value fails the whole list. `""` gives one empty text, while nothing after '='
    // fails.
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const TResourceValue& v : values_) out.push_back(Text(v));
    return out;
}

std::string TResourceValues::Name(const TResourceValue& v) const {
    // Only quoting and emptiness are tested, so an unquoted 12 passes as a name.
    if (v.Quoted || v.Text.empty()) Fail("expected a name");
    return v.Text;
}

std::string QuoteResourceText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            // A real line break would end the statement, since ReadResourceText cuts lines before
            // it looks at quotes.
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace korva
