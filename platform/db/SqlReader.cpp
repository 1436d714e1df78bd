/*
 * Splits SQL text into tokens in one left-to-right pass and answers questions about the text from
 * those tokens. A cursor walks the text; each step looks at the character under it, picks a
 * branch, moves past the token and pushes the stretch in between. Each step moves on by at least
 * one character, so the pass ends and the tokens leave no gaps. The condition check and the
 * comment search work from this list, so a semicolon or comment mark inside a literal does not
 * mislead them. Token texts are views into the caller's string, which must outlive them.
 */
#include "SqlReader.h"

namespace korva::db {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Bytes from 0x80 up count as letters, so the bytes of a multi-byte UTF-8 character stay within
// one name. The cast is needed because a plain char may be signed, and such a byte would then
// compare as negative.
bool IsNameStart(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || u >= 0x80;
}
// Names go on with letters, digits, '_' and '$' (so "V$SESSION" is one name).
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c) || c == '$'; }
// The layer's parameter names also take '#', as Oracle names do.
bool IsParamChar(char c) { return IsNameChar(c) || c == '#'; }
bool IsOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// One object reads one text once: Run moves the result out and leaves the cursor at the end.
class TReader {
public:
    explicit TReader(std::string_view s) : s_(s) {}

    std::vector<TSqlToken> Run() {
        while (i_ < s_.size()) Next();
        return std::move(out_);
    }

private:
    // Past the end this gives NUL, so callers can look ahead without a bounds check. They compare
    // with characters other than NUL, so the end cannot pass for a match.
    char At(size_t k) const { return k < s_.size() ? s_[k] : '\0'; }
    bool Has(size_t k) const { return k < s_.size(); }

    // Call it after i_ has moved past the token: the text runs from start up to, but not
    // including, i_.
    void Push(TSqlTokenKind kind, size_t start, bool unterminated = false) {
        out_.push_back({kind, s_.substr(start, i_ - start), start, unterminated});
    }

    // A quoted text from i_ (on its opening quote) whose quote is doubled inside it. With
    // `backslash`, a backslash takes the next character with it (E'...').
    bool Quoted(char quote, bool backslash) {
        ++i_;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (backslash && c == '\\') {
                // A backslash as the very last character moves on by one only, which keeps i_ from
                // passing the end.
                i_ += Has(i_ + 1) ? 2 : 1;
                continue;
            }
            if (c == quote) {
                // In 'a''b' the quote at 2 is followed by another, so both are skipped; the quote
                // at 5 closes the text and leaves i_ at 6.
                if (At(i_ + 1) == quote) {
                    i_ += 2;
                    continue;
                }
                ++i_;
                return true;
            }
            ++i_;
        }
        // The text ended first. i_ stands at its end, so the caller's token takes all the rest and
        // is marked unterminated.
        return false;
    }

    // Two-character openers are tested before the last branch, which would turn '-' or '/' into a
    // symbol of its own. A dot opens a number only before a digit: .5 is a number, while the dot
    // in a.b is a symbol.
    void Next() {
        const size_t start = i_;
        const char c = s_[i_];
        if (c == '\0') {
            ++i_;
            Push(TSqlTokenKind::Nul, start);
        } else if (IsSpace(c)) {
            while (i_ < s_.size() && IsSpace(s_[i_])) ++i_;
            Push(TSqlTokenKind::Space, start);
        } else if (c == '-' && At(i_ + 1) == '-') {
            while (i_ < s_.size() && s_[i_] != '\n' && s_[i_] != '\r') ++i_;
            // The line break stays outside the token and goes to the Space token after it. The end
            // of the text ends this comment too, so it is never unterminated.
            Push(TSqlTokenKind::Comment, start);
        } else if (c == '/' && At(i_ + 1) == '*') {
            // Block comments nest on the server.
            int depth = 0;
            bool closed = false;
            while (i_ < s_.size()) {
                if (s_[i_] == '/' && At(i_ + 1) == '*') {
                    ++depth;
                    i_ += 2;
                } else if (s_[i_] == '*' && At(i_ + 1) == '/') {
                    i_ += 2;
                    if (--depth == 0) {
                        closed = true;
                        break;
                    }
                } else {
                    ++i_;
                }
            }
            Push(TSqlTokenKind::Comment, start, !closed);
        } else if (c == '\'') {
            const bool closed = Quoted('\'', false);
            Push(TSqlTokenKind::Literal, start, !closed);
        } else if (c == '"') {
            const bool closed = Quoted('"', false);
            Push(TSqlTokenKind::QuotedIdentifier, start, !closed);
        } else if (IsNameStart(c)) {
            Name(start);
        } else if (c == '$') {
            Dollar(start);
        } else if (IsDigit(c) || (c == '.' && IsDigit(At(i_ + 1)))) {
            Number(start);
        } else if (c == ':') {
            // Tested before parameters, so a::text gives a, :: and text rather than a parameter
            // named text.
            if (At(i_ + 1) == ':' || At(i_ + 1) == '=') {
                i_ += 2;
                Push(TSqlTokenKind::Symbol, start);
            } else if (IsNameStart(At(i_ + 1)) || IsDigit(At(i_ + 1))) {
                ++i_;
                while (i_ < s_.size() && IsParamChar(s_[i_])) ++i_;
                Push(TSqlTokenKind::Parameter, start);
            } else {
                ++i_;
                Push(TSqlTokenKind::Symbol, start);
            }
        } else {
            ++i_;
            Push(TSqlTokenKind::Symbol, start);
        }
    }

    // A name, or one of the literal forms a one-letter prefix starts.
    void Name(size_t start) {
        while (i_ < s_.size() && IsNameChar(s_[i_])) ++i_;
        // A prefix counts only as a single letter directly before its quote or '&': E'x' is one
        // token, but E 'x' and note'x' give an identifier and a plain literal.
        if (i_ - start == 1) {
            const char p = s_[start];
            const char next = At(i_);
            if (next == '\'') {
                if (p == 'E' || p == 'e') {
                    const bool closed = Quoted('\'', true);
                    Push(TSqlTokenKind::EscapeLiteral, start, !closed);
                    return;
                }
                if (p == 'B' || p == 'b' || p == 'X' || p == 'x') {
                    // Bit strings end at the first quote: no doubling inside them.
                    const size_t end = s_.find('\'', i_ + 1);
                    i_ = end == std::string_view::npos ? s_.size() : end + 1;
                    Push(TSqlTokenKind::BitLiteral, start, end == std::string_view::npos);
                    return;
                }
                if (p == 'N' || p == 'n') {
                    const bool closed = Quoted('\'', false);
                    Push(TSqlTokenKind::Literal, start, !closed);
                    return;
                }
            }
            if ((p == 'U' || p == 'u') && next == '&' && (At(i_ + 1) == '\'' || At(i_ + 1) == '"')) {
                const char quote = At(i_ + 1);
                // Steps over '&' so that i_ stands on the opening quote, where Quoted has to
                // start.
                ++i_;
                const bool closed = Quoted(quote, false);
                Push(quote == '\'' ? TSqlTokenKind::UnicodeLiteral : TSqlTokenKind::UnicodeIdentifier, start,
                     !closed);
                return;
            }
        }
        Push(TSqlTokenKind::Identifier, start);
    }

    // $tag$ ... $tag$ (the tag may be empty); $1 and a lone $ are Dollar tokens.
    void Dollar(size_t start) {
        size_t j = i_ + 1;
        if (IsNameStart(At(j))) {
            while (j < s_.size() && (IsNameStart(s_[j]) || IsDigit(s_[j]))) ++j;
        }
        // The tag's own characters exclude '$', since that closes it. In $a$x$a$ j stops at 2, the
        // tag is $a$, the search from 3 finds it again at 4, and i_ becomes 7.
        if (At(j) == '$') {
            const std::string_view tag = s_.substr(start, j - start + 1);
            // Starting at j + 1 keeps the closing tag from overlapping the opening one, so $$$ is
            // unterminated.
            const size_t end = s_.find(tag, j + 1);
            i_ = end == std::string_view::npos ? s_.size() : end + tag.size();
            Push(TSqlTokenKind::DollarLiteral, start, end == std::string_view::npos);
            return;
        }
        // Letters after a '$' that no second '$' closes are not taken: $a gives a Dollar token and
        // then the name a.
        ++i_;
        while (i_ < s_.size() && IsDigit(s_[i_])) ++i_;
        Push(TSqlTokenKind::Dollar, start);
    }

    // Digits, a decimal part, and an exponent only when digits follow it: the server reads
    // "1e'x'" as the number 1 followed by E'x'.
    void Number(size_t start) {
        while (i_ < s_.size() && IsDigit(s_[i_])) ++i_;
        // A second dot keeps the first one out of the number: 1..10 reads as 1, a dot and .10.
        if (At(i_) == '.' && At(i_ + 1) != '.') {
            ++i_;
            while (i_ < s_.size() && IsDigit(s_[i_])) ++i_;
        }
        if (At(i_) == 'e' || At(i_) == 'E') {
            // j looks ahead and i_ follows only once a digit is found, so in 1e+ the e and the +
            // are left for the next tokens.
            size_t j = i_ + 1;
            if (At(j) == '+' || At(j) == '-') ++j;
            if (IsDigit(At(j))) {
                i_ = j;
                while (i_ < s_.size() && IsDigit(s_[i_])) ++i_;
            }
        }
        Push(TSqlTokenKind::Number, start);
    }

    std::string_view s_;
    size_t i_ = 0;
    std::vector<TSqlToken> out_;
};

// Null means the kind is not one of the refused forms. The text is looked at for bit literals
// only; these begin with their prefix letter, so text[0] exists.
const char* ServerOnlyForm(TSqlTokenKind kind, std::string_view text) {
    switch (kind) {
        case TSqlTokenKind::EscapeLiteral: return "E'…'";
        case TSqlTokenKind::BitLiteral: return (text[0] == 'B' || text[0] == 'b') ? "B'…'" : "X'…'";
        case TSqlTokenKind::UnicodeLiteral: return "U&'…'";
        case TSqlTokenKind::UnicodeIdentifier: return "U&\"…\"";
        case TSqlTokenKind::DollarLiteral:
        case TSqlTokenKind::Dollar: return "$…$";
        default: return nullptr;
    }
}

}  // namespace

std::vector<TSqlToken> ReadSql(std::string_view sql) { return TReader(sql).Run(); }

bool IsLiteralToken(TSqlTokenKind kind) {
    switch (kind) {
        case TSqlTokenKind::Literal:
        case TSqlTokenKind::EscapeLiteral:
        case TSqlTokenKind::BitLiteral:
        case TSqlTokenKind::UnicodeLiteral:
        case TSqlTokenKind::DollarLiteral: return true;
        default: return false;
    }
}

// Gives the first reason met in text order, once the NUL test has passed. An empty condition has
// no tokens and is accepted.
std::string CheckTypedCondition(std::string_view condition) {
    // Wherever it stands, inside a literal too: the client library would end the text there.
    if (condition.find('\0') != std::string_view::npos) return "O critério não pode conter o caractere nulo (NUL).";
    const std::vector<TSqlToken> tokens = ReadSql(condition);
    int depth = 0;
    for (size_t k = 0; k < tokens.size(); ++k) {
        const TSqlToken& t = tokens[k];
        switch (t.Kind) {
            case TSqlTokenKind::Comment: return "O critério não pode conter comentários.";
            case TSqlTokenKind::Literal:
            case TSqlTokenKind::QuotedIdentifier:
                // An open quote would swallow the parenthesis that the surrounding statement puts
                // after the condition.
                if (t.Unterminated) return "Aspas não fechadas no critério.";
                break;
            case TSqlTokenKind::Symbol:
                if (t.Text == ";") return "O critério não pode conter ';'.";
                // The end of a comment, as typed, is no operator of a condition either.
                if (t.Text == "*" && k + 1 < tokens.size() && tokens[k + 1].Text == "/")
                    return "O critério não pode conter comentários.";
                if (t.Text == "(") ++depth;
                // The total alone is not enough: a) or (b ends at depth 0, yet its first
                // parenthesis would close the one around the condition. Parentheses inside
                // literals are part of the literal's token and do not count.
                if (t.Text == ")" && --depth < 0) return "Parênteses desbalanceados no critério.";
                break;
            default:
                if (const char* form = ServerOnlyForm(t.Kind, t.Text))
                    return std::string("O critério não pode conter ") + form + ": não é SQL do Oracle.";
                break;
        }
    }
    if (depth != 0) return "Parênteses desbalanceados no critério.";
    return {};
}

// A later match overwrites an earlier one, so the whole text is read. The offset includes leading
// blanks: with "select 1", a line feed and "  --x", the comment begins at 11 and the result is 9.
size_t FindCommentLine(std::string_view sql, std::string_view comment) {
    size_t found = std::string_view::npos;
    for (const TSqlToken& t : ReadSql(sql)) {
        // The match is exact. Blanks typed after a -- comment belong to its token and make it
        // differ.
        if (t.Kind != TSqlTokenKind::Comment || t.Text != comment) continue;
        size_t lineStart = t.Offset;
        while (lineStart > 0 && IsOneOf(sql[lineStart - 1], " \t\r")) --lineStart;
        if (lineStart > 0 && sql[lineStart - 1] != '\n') continue;
        size_t after = t.Offset + t.Text.size();
        while (after < sql.size() && IsOneOf(sql[after], " \t\r")) ++after;
        if (after < sql.size() && sql[after] != '\n') continue;
        found = lineStart;
    }
    return found;
}

}  // namespace korva::db
