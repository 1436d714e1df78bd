#include "SqlAdapter.h"

#include <map>

#include "DBError.h"
#include "SqlReader.h"
#include "core/SysUtils.h"

namespace korva::db {

namespace {

enum class Tok { Space, Comment, Ident, QIdent, String, Number, Param, Punct };

struct Token {
    Tok Kind;
    std::string_view Text;
};

// The server's reading of the text, in the adapter's terms: every kind of quoted text is a
// string to copy as it stands (so is a Unicode-escaped name), and the server's other marks are
// punctuation.
std::vector<Token> Lex(std::string_view s) {
    std::vector<Token> out;
    for (const TSqlToken& t : ReadSql(s)) {
        Tok k = Tok::Punct;
        switch (t.Kind) {
            case TSqlTokenKind::Space: k = Tok::Space; break;
            case TSqlTokenKind::Comment: k = Tok::Comment; break;
            case TSqlTokenKind::Identifier: k = Tok::Ident; break;
            case TSqlTokenKind::QuotedIdentifier: k = Tok::QIdent; break;
            case TSqlTokenKind::Number: k = Tok::Number; break;
            case TSqlTokenKind::Parameter: k = Tok::Param; break;
            case TSqlTokenKind::UnicodeIdentifier: k = Tok::String; break;
            default: k = IsLiteralToken(t.Kind) ? Tok::String : Tok::Punct; break;
        }
        out.push_back({k, t.Text});
    }
    return out;
}

bool Significant(const Token& t) { return t.Kind != Tok::Space && t.Kind != Tok::Comment; }
bool IsWord(const Token& t, std::string_view word) { return t.Kind == Tok::Ident && SameTextAscii(t.Text, word); }
bool IsPunct(const Token& t, std::string_view p) { return t.Kind == Tok::Punct && t.Text == p; }

// "NOME" names the column nome: a quoted name of upper-case letters, digits, _, $ and # only.
std::string FoldQuoted(std::string_view q) {
    if (q.size() < 3) return std::string(q);
    bool hasLetter = false;
    for (size_t i = 1; i + 1 < q.size(); ++i) {
        const char c = q[i];
        if (c >= 'A' && c <= 'Z') hasLetter = true;
        else if (!((c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#')) return std::string(q);
    }
    return hasLetter ? AsciiLower(q) : std::string(q);
}

class Adapter {
public:
    Adapter(const std::vector<Token>& toks, const TPackageLookup& isPackage, std::vector<std::string>& names,
            bool keepNames)
        : t_(toks), isPackage_(isPackage), names_(names), keepNames_(keepNames) {}

    // Adapts tokens [b, e) as one statement. In call mode the statement is a procedure call of
    // a block: "select " goes before it and a call without arguments gets "()".
    TAdaptedStatement Statement(size_t b, size_t e, bool callMode, bool inlineMode = false) {
        TAdaptedStatement st;
        int depth = 0;
        struct TRaise {
            int Depth;
            int Commas;
        };
        std::vector<TRaise> raises;  // RAISE_APPLICATION_ERROR calls being rewritten
        std::map<std::string, int> local;
        std::string& out = st.Sql;
        if (callMode) out += "select ";
        const size_t first = NextSig(b, e);
        // SET ROLE r IDENTIFIED BY p: the role only; the password stays out of the statement.
        if (first < e && IsWord(t_[first], "SET")) {
            const size_t a = NextSig(first + 1, e), r = NextSig(a + 1, e), id = NextSig(r + 1, e);
            if (a < e && IsWord(t_[a], "ROLE") && r < e && id < e && IsWord(t_[id], "IDENTIFIED")) {
                out += "SET ROLE ";
                out += t_[r].Kind == Tok::QIdent ? FoldQuoted(t_[r].Text) : std::string(t_[r].Text);
                return st;
            }
        }
        const std::vector<bool> escapeAfter = LikeOperands(b, e);
        bool firstChain = true;
        for (size_t i = b; i < e; ++i) {
            const Token& tk = t_[i];
            if (inlineMode && tk.Kind == Tok::Punct) {
                if (!raises.empty() && raises.back().Depth == depth && IsPunct(tk, ",")) {
                    // The message follows the error number; a third argument is dropped.
                    if (raises.back().Commas++ == 0) out += ")::text) || ': ' || (";
                    continue;
                }
                if (!raises.empty() && raises.back().Commas > 1 && raises.back().Depth <= depth && !IsPunct(tk, ")"))
                    continue;
                if (IsPunct(tk, "(")) ++depth;
                if (IsPunct(tk, ")")) {
                    if (!raises.empty() && raises.back().Depth == depth) {
                        out += ")";
                        raises.pop_back();
                        --depth;
                        continue;
                    }
                    --depth;
                }
            }
            if (inlineMode && !raises.empty() && raises.back().Commas > 1) continue;
            if (inlineMode && tk.Kind == Tok::Ident && !(i > 0 && IsPunct(t_[i - 1], "."))) {
                const size_t nx = NextSig(i + 1, e);
                const bool dotted = nx < e && IsPunct(t_[nx], ".");
                if (!dotted && SameTextAscii(tk.Text, "NUMBER")) {
                    out += "numeric";
                    continue;
                }
                if (!dotted && SameTextAscii(tk.Text, "RAISE_APPLICATION_ERROR") && nx < e && IsPunct(t_[nx], "(")) {
                    out += "RAISE EXCEPTION USING ERRCODE = 'P0001', MESSAGE = 'ORA' || ((";
                    ++depth;
                    raises.push_back({depth, 0});
                    i = nx;
                    continue;
                }
            }
            if (tk.Kind == Tok::Param && inlineMode) {
                st.Literals.emplace_back(out.size(), GlobalIndex(std::string(tk.Text.substr(1))));
            } else if (tk.Kind == Tok::Param) {
                const std::string name(tk.Text.substr(1));
                const std::string key = AsciiUpper(name);
                auto it = local.find(key);
                if (it == local.end()) {
                    st.ParamIndex.push_back(GlobalIndex(name));
                    it = local.emplace(key, static_cast<int>(st.ParamIndex.size())).first;
                }
                out += '$';
                out += std::to_string(it->second);
            } else if (tk.Kind == Tok::Ident || tk.Kind == Tok::QIdent) {
                const size_t begin = out.size();
                const size_t end = Chain(i, e, out, callMode && firstChain);
                if (keepNames_) {
                    // The chain's tokens stand next to each other in the text it was read from.
                    const std::string_view last = t_[end - 1].Text;
                    st.Names.push_back({begin, out.size(), std::string(tk.Text.data(), last.data() + last.size())});
                }
                i = end - 1;
                firstChain = false;
            } else {
                out.append(tk.Text);
            }
            // DELETE table ...: Oracle allows leaving out FROM.
            if (i == first && IsWord(tk, "DELETE")) {
                const size_t nx = NextSig(i + 1, e);
                if (nx < e && (t_[nx].Kind == Tok::Ident || t_[nx].Kind == Tok::QIdent) && !IsWord(t_[nx], "FROM"))
                    out += " FROM";
            }
            if (escapeAfter[i - b]) out += " ESCAPE ''";
        }
        return st;
    }

    size_t NextSig(size_t i, size_t e) const {
        while (i < e && !Significant(t_[i])) ++i;
        return i;
    }

private:
    // LIKE patterns: the ERP's server has no escape character in them, the stand-in's takes the
    // backslash unless told otherwise. For each token of [b, e), whether the pattern of a LIKE
    // (or ILIKE) without an ESCAPE clause ends there, so that " ESCAPE ''" goes after it.
    std::vector<bool> LikeOperands(size_t b, size_t e) const {
        std::vector<bool> mark(e - b, false);
        for (size_t i = b; i < e; ++i) {
            if (!IsWord(t_[i], "LIKE") && !IsWord(t_[i], "ILIKE")) continue;
            const size_t first = NextSig(i + 1, e);
            // LIKE ANY (...) takes no ESCAPE clause.
            if (first >= e || IsWord(t_[first], "ANY") || IsWord(t_[first], "ALL") || IsWord(t_[first], "SOME"))
                continue;
            const size_t last = PatternEnd(first, e);
            if (last == e) continue;
            const size_t after = NextSig(last + 1, e);
            if (after < e && IsWord(t_[after], "ESCAPE")) continue;
            mark[last - b] = true;
        }
        return mark;
    }

    // The last significant token of the operand that starts at `first`: it runs to the first
    // word, comparison or separator that binds looser than LIKE, at its own parenthesis depth.
    size_t PatternEnd(size_t first, size_t e) const {
        static const char* const kStop[] = {
            "AND", "OR", "NOT", "IS", "ISNULL", "NOTNULL", "ESCAPE", "LIKE", "ILIKE", "SIMILAR", "BETWEEN", "IN",
            "THEN", "WHEN", "ELSE", "END", "FROM", "WHERE", "GROUP", "ORDER", "HAVING", "UNION", "INTERSECT",
            "EXCEPT", "MINUS", "INTO", "LIMIT", "OFFSET", "FETCH", "FOR", "AS", "ASC", "DESC", "NULLS", "ON",
            "JOIN", "INNER", "LEFT", "RIGHT", "FULL", "CROSS", "USING", "WINDOW", "RETURNING"};
        int depth = 0;
        size_t last = e;
        for (size_t k = first; k < e; ++k) {
            const Token& tk = t_[k];
            if (!Significant(tk)) continue;
            if (IsPunct(tk, "(") || IsPunct(tk, "[")) {
                ++depth;
            } else if (IsPunct(tk, ")") || IsPunct(tk, "]")) {
                if (depth == 0) break;
                --depth;
            } else if (depth == 0) {
                if (IsPunct(tk, ",") || IsPunct(tk, ";") || IsPunct(tk, "=") || IsPunct(tk, "<") ||
                    IsPunct(tk, ">") || IsPunct(tk, "!"))
                    break;
                bool stop = false;
                for (const char* w : kStop) stop = stop || IsWord(tk, w);
                if (stop) break;
            }
            last = k;
        }
        return last;
    }

    int GlobalIndex(const std::string& name) {
        for (size_t k = 0; k < names_.size(); ++k)
            if (SameTextAscii(names_[k], name)) return static_cast<int>(k);
        names_.push_back(name);
        return static_cast<int>(names_.size() - 1);
    }

    // Emits the dotted name starting at i; returns the index after it.
    size_t Chain(size_t i, size_t e, std::string& out, bool addCallParens) {
        std::vector<const Token*> parts{&t_[i]};
        size_t j = i + 1;
        while (j + 1 < e && IsPunct(t_[j], ".") && (t_[j + 1].Kind == Tok::Ident || t_[j + 1].Kind == Tok::QIdent)) {
            parts.push_back(&t_[j + 1]);
            j += 2;
        }
        const size_t next = NextSig(j, e);
        const bool followedByParen = next < e && IsPunct(t_[next], "(");
        auto text = [](const Token* p) { return p->Kind == Tok::QIdent ? FoldQuoted(p->Text) : std::string(p->Text); };
        const bool allPlain = [&] {
            for (auto* p : parts)
                if (p->Kind != Tok::Ident) return false;
            return true;
        }();

        if (parts.size() >= 2 && parts.back()->Kind == Tok::Ident && SameTextAscii(parts.back()->Text, "NEXTVAL")) {
            std::string seq;
            for (size_t k = 0; k + 1 < parts.size(); ++k) {
                if (k) seq += '.';
                seq += text(parts[k]);
            }
            out += "nextval('" + ReplaceAll(seq, "'", "''") + "')";
            return j;
        }
        if (parts.size() == 3 && allPlain && isPackage_ && isPackage_(parts[0]->Text, parts[1]->Text)) {
            out += AsciiLower(parts[0]->Text) + "." + AsciiLower(parts[1]->Text) + "__" + AsciiLower(parts[2]->Text);
            if (!followedByParen) out += "()";
            return j;
        }
        const bool prevIsDot = i > 0 && IsPunct(t_[i - 1], ".");
        if (parts.size() == 1 && !prevIsDot && parts[0]->Kind == Tok::Ident && SameTextAscii(parts[0]->Text, "SYSDATE") &&
            !followedByParen) {
            out += "oracle.sysdate()";
            return j;
        }
        for (size_t k = 0; k < parts.size(); ++k) {
            if (k) out += '.';
            out += text(parts[k]);
        }
        if (addCallParens && !followedByParen) out += "()";
        return j;
    }

    const std::vector<Token>& t_;
    const TPackageLookup& isPackage_;
    std::vector<std::string>& names_;
    bool keepNames_;
};

}  // namespace

std::vector<std::string> ParseParamNames(std::string_view sql) {
    std::vector<std::string> names;
    for (const Token& t : Lex(sql)) {
        if (t.Kind != Tok::Param) continue;
        const std::string_view name = t.Text.substr(1);
        bool seen = false;
        for (const auto& n : names) seen = seen || SameTextAscii(n, name);
        if (!seen) names.emplace_back(name);
    }
    return names;
}

TAdaptedSql AdaptSql(std::string_view sql, const TPackageLookup& isPackage, bool keepNames) {
    const std::vector<Token> toks = Lex(sql);
    TAdaptedSql result;
    // Significant range without trailing semicolons.
    std::vector<size_t> sig;
    for (size_t i = 0; i < toks.size(); ++i)
        if (Significant(toks[i])) sig.push_back(i);
    if (sig.empty()) throw EDatabaseError("No SQL statement available");
    size_t last = sig.size();
    while (last > 0 && IsPunct(toks[sig[last - 1]], ";")) --last;
    if (last == 0) throw EDatabaseError("No SQL statement available");

    Adapter adapter(toks, isPackage, result.ParamNames, keepNames);
    // An anonymous block with declarations and logic: one server block (see the header).
    if (IsWord(toks[sig[0]], "DECLARE") && last >= 2 && IsWord(toks[sig[last - 1]], "END")) {
        result.IsAnonymousBlock = true;
        for (size_t k = 0; k < last; ++k) result.Commits = result.Commits || IsWord(toks[sig[k]], "COMMIT");
        result.Statements.push_back(adapter.Statement(0, sig[last - 1] + 1, false, true));
        return result;
    }
    const bool block = IsWord(toks[sig[0]], "BEGIN") && last >= 2 && IsWord(toks[sig[last - 1]], "END");
    if (!block) {
        result.Statements.push_back(adapter.Statement(0, sig[last - 1] + 1, false));
        // Parameters that only stand in a dropped part (a role password) are still listed.
        for (const auto& n : ParseParamNames(sql)) {
            bool seen = false;
            for (const auto& m : result.ParamNames) seen = seen || SameTextAscii(m, n);
            if (!seen) result.ParamNames.push_back(n);
        }
        return result;
    }

    // A block of calls and data statements: one statement each, run in order as one unit.
    result.IsBlock = true;
    const size_t bodyEnd = sig[last - 1];
    size_t partStart = sig[0] + 1;
    int depth = 0;
    auto flush = [&](size_t b, size_t e) {
        const size_t f = adapter.NextSig(b, e);
        if (f >= e) return;
        const Token& w = toks[f];
        if (IsWord(w, "NULL") && adapter.NextSig(f + 1, e) >= e) return;
        if (IsWord(w, "INSERT") || IsWord(w, "UPDATE") || IsWord(w, "DELETE")) {
            result.Statements.push_back(adapter.Statement(f, e, false));
            return;
        }
        // A call: a dotted name, optionally with arguments in parentheses, and nothing else.
        bool isCall = w.Kind == Tok::Ident;
        size_t k = f + 1;
        while (isCall && k + 1 < e && IsPunct(toks[k], ".") && toks[k + 1].Kind == Tok::Ident) k += 2;
        size_t after = adapter.NextSig(k, e);
        if (isCall && after < e && IsPunct(toks[after], "(")) {
            int d = 0;
            size_t m = after;
            for (; m < e; ++m) {
                if (IsPunct(toks[m], "(")) ++d;
                else if (IsPunct(toks[m], ")") && --d == 0) break;
            }
            after = m < e ? adapter.NextSig(m + 1, e) : e + 1;
        }
        if (!isCall || after != e)
            throw EDatabaseError("Unsupported statement in a BEGIN ... END block: " + std::string(w.Text));
        result.Statements.push_back(adapter.Statement(f, e, true));
    };
    for (size_t i = sig[0] + 1; i < bodyEnd; ++i) {
        if (IsPunct(toks[i], "(")) ++depth;
        else if (IsPunct(toks[i], ")")) --depth;
        else if (depth == 0 && IsPunct(toks[i], ";")) {
            flush(partStart, i);
            partStart = i + 1;
        }
    }
    flush(partStart, bodyEnd);
    if (result.Statements.empty()) throw EDatabaseError("Empty BEGIN ... END block");
    return result;
}

}  // namespace korva::db
