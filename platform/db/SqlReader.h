#pragma once
// Reads SQL text as the stand-in's server reads it, token by token: where a literal, a quoted
// name or a comment begins and ends. The statement adapter works on these tokens, and every
// place that checks SQL a user typed (a filter criterion) asks the same reader, so that what
// the check sees is what the server will run.
//
// The server's rules followed here: '...' literals with doubled quotes (a backslash is an
// ordinary character), "..." names with doubled quotes, -- comments to the end of the line (a
// CR or an LF), /* ... */ comments that nest. Besides these, the server knows forms that
// Oracle SQL does not have and that end a literal somewhere else than Oracle would: E'...'
// (backslash escapes), B'...' and X'...' (end at the first quote), U&'...' and U&"..."
// (Unicode escapes), $tag$...$tag$ (dollar quoting). They come back as tokens of their own
// kinds, so a caller can refuse them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korva::db {

enum class TSqlTokenKind {
    Space,
    Comment,           // -- ... or /* ... */
    Identifier,        // a plain name or keyword
    QuotedIdentifier,  // "..."
    Literal,           // '...' (also N'...', which the server reads the same way)
    Number,
    Parameter,         // :name or :1 (this layer's parameters)
    Symbol,            // one character, or "::" and ":="
    // The server's own forms, no Oracle SQL:
    EscapeLiteral,      // E'...'
    BitLiteral,         // B'...', X'...'
    UnicodeLiteral,     // U&'...'
    UnicodeIdentifier,  // U&"..."
    DollarLiteral,      // $$...$$, $tag$...$tag$
    Dollar,             // any other $ that starts no name ($1, a lone $)
    Nul,                // a NUL byte
};

struct TSqlToken {
    TSqlTokenKind Kind;
    std::string_view Text;  // as it stands in the text
    size_t Offset = 0;      // of its first character
    bool Unterminated = false;  // a literal, name or comment that runs to the end of the text
};

/// The tokens of `sql`, in order; together they cover the whole text.
std::vector<TSqlToken> ReadSql(std::string_view sql);

/// True for the kinds the server reads as literals (every kind of quoted text).
bool IsLiteralToken(TSqlTokenKind kind);

/// Checks a condition a user typed to stand inside parentheses of a WHERE clause. Returns why
/// it may not (a Portuguese sentence), or an empty text when it may: it must not hold a
/// statement separator, a comment, unbalanced parentheses, an unterminated literal or quoted
/// name, a NUL byte, or any of the server's own quoting forms listed above.
std::string CheckTypedCondition(std::string_view condition);

/// Offset of the last line of `sql` that holds the comment `comment` and nothing else but
/// blanks, read as the server reads the text (the same characters inside a literal or a longer
/// comment do not count); npos when there is none.
size_t FindCommentLine(std::string_view sql, std::string_view comment);

}  // namespace korva::db
