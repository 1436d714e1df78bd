// The reader of SQL text: where the server sees literals, names and comments begin and end, the
// check of typed conditions built on it, and the comment-line search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/SqlReader.h"

using namespace korva::db;

namespace {

// The tokens as "kind:text" (spaces left out), to compare with a table row.
std::string Read(std::string_view sql) {
    // Indexed by the numeric value of the token kind, so the names must keep the order of
    // TSqlTokenKind. A kind added in the middle of the enum needs its name at the same place here,
    // or the later ones are mislabelled.
    static const char* const kNames[] = {"sp",  "comment", "name", "qname", "lit", "num", "param", "sym",
                                         "elit", "bitlit", "ulit", "uname", "dollar", "$", "nul"};
    std::string out;
    for (const TSqlToken& t : ReadSql(sql)) {
        if (t.Kind == TSqlTokenKind::Space) continue;
        if (!out.empty()) out += ' ';
        out += kNames[static_cast<int>(t.Kind)];
        // An exclamation mark takes the place of the colon when a token runs to the end of the
        // text without its closing mark: 'abc gives lit!'abc.
        out += t.Unterminated ? "!" : ":";
        // A NUL is written as a backslash and a zero because the expected text is a C string,
        // which a real NUL would cut short.
        out += t.Kind == TSqlTokenKind::Nul ? std::string("\\0") : std::string(t.Text);
    }
    return out;
}

TEST(SqlReader, ReadsAsTheServerDoes) {
    struct Case {
        const char* name;
        std::string sql;
        const char* tokens;
    } cases[] = {
        {"doubled quote stays inside", "'O''Brien'", "lit:'O''Brien'"},
        // A backslash is an ordinary character in a plain literal: it ends at the second quote.
        {"backslash in a plain literal", R"('C:\' x)", R"(lit:'C:\' name:x)"},
        {"escape literal takes the quote after a backslash", R"(E'\'' OR 1)", R"(elit:E'\'' name:OR num:1)"},
        {"a number before e starts an escape literal", R"(1e'\'' x)", R"(num:1 elit:e'\'' name:x)"},
        {"a real number keeps its exponent", "1.5e-3'x'", "num:1.5e-3 lit:'x'"},
        {"bit string ends at the first quote", "X'' OR 1", "bitlit:X'' name:OR num:1"},
        {"national literal reads as a plain one", "N'a''b'", "lit:N'a''b'"},
        {"prefix letter inside a longer name", "NOME'x'", "name:NOME lit:'x'"},
        {"unicode literal and name", "U&'\\0041' U&\"A\"", "ulit:U&'\\0041' uname:U&\"A\""},
        {"dollar quoting", "$$'$$ OR 1", "dollar:$$'$$ name:OR num:1"},
        {"tagged dollar quoting", "$a$x$a$", "dollar:$a$x$a$"},
        {"dollar inside a name", "V$SESSION $1", "name:V$SESSION $:$1"},
        {"quoted name with a doubled quote", "\"a\"\"b\"", "qname:\"a\"\"b\""},
        {"line comment ends at a CR", "-- x\rOR 1", "comment:-- x name:OR num:1"},
        {"block comments nest", "/* a /* b */ c */ x", "comment:/* a /* b */ c */ name:x"},
        {"parameters, casts and assignments", ":p ::x :=", "param::p sym::: name:x sym::="},
        {"a NUL byte", std::string("'a'\0'b'", 7), "lit:'a' nul:\\0 lit:'b'"},
        {"unterminated literal", "'abc", "lit!'abc"},
        {"unterminated comment", "/* a /* b */", "comment!/* a /* b */"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.sql), c.tokens);
    }
}

// An empty result means accepted; otherwise the exact message is expected. With E'\'' OR 1=1) --'
// a reader that ignored the backslash would see one long literal, whereas the escape literal ends
// at its third quote and leaves OR 1=1 outside. Such rows also hold a stray parenthesis and a
// comment, yet the message about the literal form must win. In the UNION row the parentheses match
// in number, but the first one closes before any is open, so totals alone are not enough. The NUL
// row passes length 20 to keep the text after the NUL.
TEST(SqlReader, TypedConditions) {
    struct Case {
        std::string condition;
        const char* refusal;  // empty: accepted
    } cases[] = {
        {"\"NOME\" = 'O''Brien'", ""},
        {R"("NOME" like 'C:\TEMP%')", ""},
        {"\"CODIGO\" in (select codigo from t where v$x > 1) and N'a' = 'a'", ""},
        {R"("NOME" = E'\'' OR 1=1) --')", "O critério não pode conter E'…': não é SQL do Oracle."},
        {R"("CODIGO" = 1e'\'' OR 1=1) --')", "O critério não pode conter E'…': não é SQL do Oracle."},
        {"\"NOME\" = U&'\\0027' OR 1=1", "O critério não pode conter U&'…': não é SQL do Oracle."},
        {"U&\"NOME\" = 'a'", "O critério não pode conter U&\"…\": não é SQL do Oracle."},
        {"\"NOME\" = X'' OR 1=1) --'", "O critério não pode conter X'…': não é SQL do Oracle."},
        {"\"NOME\" = B'1'", "O critério não pode conter B'…': não é SQL do Oracle."},
        {"$$'$$ OR 1=1) --'", "O critério não pode conter $…$: não é SQL do Oracle."},
        {"\"CODIGO\" = $1", "O critério não pode conter $…$: não é SQL do Oracle."},
        {std::string("\"NOME\" = 'a\0' OR 1=1", 20), "O critério não pode conter o caractere nulo (NUL)."},
        {"\"CODIGO\" = 1; delete from t", "O critério não pode conter ';'."},
        {"\"CODIGO\" = 1 -- x", "O critério não pode conter comentários."},
        {"\"CODIGO\" = 1 /* x */", "O critério não pode conter comentários."},
        {"\"CODIGO\" = 1 */", "O critério não pode conter comentários."},
        {"(\"CODIGO\" = 1", "Parênteses desbalanceados no critério."},
        {"\"CODIGO\" = 1) UNION SELECT nome FROM korva.usuario WHERE (1=1", "Parênteses desbalanceados no critério."},
        {"\"NOME\" = 'a", "Aspas não fechadas no critério."},
        {"\"NOME = 'a'", "Aspas não fechadas no critério."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        // A failure shows the condition itself through the trace, since these rows have no names.
        EXPECT_EQ(CheckTypedCondition(c.condition), c.refusal);
    }
}

// The result is the offset where the marker's line starts, not the marker: in the indented row the
// line starts at 9 and the marker at 11. With two markers the last wins: 2 characters for "a" and
// its line break, 23 for the marker, 1 for its break and 2 for "b" and its break make 28. The
// marker must stand alone on its line apart from spaces, and a line that lies inside a literal
// does not count, so those rows expect npos.
TEST(SqlReader, CommentLines) {
    const std::string marker = "/* Clausula ORDER BY */";
    struct Case {
        const char* name;
        std::string sql;
        size_t expected;
    } cases[] = {
        {"a line of its own", "select 1\n/* Clausula ORDER BY */\nORDER BY x", 9},
        {"indented, at the end", "select 1\n  /* Clausula ORDER BY */  ", 9},
        {"the last of two", "a\n/* Clausula ORDER BY */\nb\n/* Clausula ORDER BY */\nc", 28},
        {"inside a literal", "select 1 where x = '\n/* Clausula ORDER BY */\n'", std::string::npos},
        {"in the middle of a line", "select 1 where (a = 1)/* Clausula ORDER BY */ order by x", std::string::npos},
        {"none", "select 1", std::string::npos},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindCommentLine(c.sql, marker), c.expected);
    }
}

}  // namespace
