#include "SqlAdapter.h"

#include <map>

#include "DBError.h"
#include "core/SysUtils.h"

namespace korva::db {

namespace {

enum class Tok { Space, Comment, Ident, QIdent, String, Number, Param, Punct };

struct Token {
    Tok Kind;
    std::string_view Text;
};

bool IsIdentStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80; }
bool IsIdentChar(unsigned char c) { return IsIdentStart(c) || (c >= '0' && c <= '9') || c == '$' || c == '#'; }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

std::vector<Token> Lex(std::string_view s) {
    std::vector<Token> out;
    size_t i = 0;
    const size_t n = s.size();
    auto push = [&](Tok k, size_t start) { out.push_back({k, s.substr(start, i - start)}); };
    while (i < n) {
        const size_t start = i;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            while (i < n && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' || s[i] == '\f')) ++i;
            push(Tok::Space, start);
        } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n') ++i;
            push(Tok::Comment, start);
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const size_t end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? n : end + 2;
            push(Tok::Comment, start);
        } else if (c == '\'' || c == '"') {
            ++i;
            while (i < n) {
                if (s[i] == static_cast<char>(c)) {
                    if (i + 1 < n && s[i + 1] == static_cast<char>(c)) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            push(c == '\'' ? Tok::String : Tok::QIdent, start);
        } else if (c == '$') {
            // Dollar quoting: $tag$ ... $tag$
            size_t j = i + 1;
            while (j < n && IsIdentChar(static_cast<unsigned char>(s[j])) && s[j] != '$') ++j;
            if (j < n && s[j] == '$' && (j == i + 1 || !IsDigit(static_cast<unsigned char>(s[i + 1])))) {
                const std::string_view tag = s.substr(i, j - i + 1);
                const size_t end = s.find(tag, j + 1);
                i = end == std::string_view::npos ? n : end + tag.size();
                push(Tok::String, start);
            } else {
                ++i;
                push(Tok::Punct, start);
            }
        } else if (c == ':') {
            if (i + 1 < n && (s[i + 1] == ':' || s[i + 1] == '=')) {
                i += 2;
                push(Tok::Punct, start);
            } else if (i + 1 < n && (IsIdentStart(static_cast<unsigned char>(s[i + 1])) || IsDigit(static_cast<unsigned char>(s[i + 1])))) {
                ++i;
                while (i < n && IsIdentChar(static_cast<unsigned char>(s[i]))) ++i;
                push(Tok::Param, start);
            } else {
                ++i;
                push(Tok::Punct, start);
            }
        } else if (IsIdentStart(c)) {
            while (i < n && IsIdentChar(static_cast<unsigned char>(s[i]))) ++i;
            push(Tok::Ident, start);
        } else if (IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(static_cast<unsigned char>(s[i + 1])))) {
            while (i < n && (IsDigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
            if (i < n && (s[i] == 'e' || s[i] == 'E')) {
                size_t j = i + 1;
                if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
                if (j < n && IsDigit(static_cast<unsigned char>(s[j]))) {
                    i = j;
                    while (i < n && IsDigit(static_cast<unsigned char>(s[i]))) ++i;
                }
            }
            push(Tok::Number, start);
        } else {
            ++i;
            push(Tok::Punct, start);
        }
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
    Adapter(const std::vector<Token>& toks, const TPackageLookup& isPackage, std::vector<std::string>& names)
        : t_(toks), isPackage_(isPackage), names_(names) {}

    // Adapts tokens [b, e) as one statement. In call mode the statement is a procedure call of
    // a block: "select " goes before it and a call without arguments gets "()".
    TAdaptedStatement Statement(size_t b, size_t e, bool callMode) {
        TAdaptedStatement st;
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
        bool firstChain = true;
        for (size_t i = b; i < e; ++i) {
            const Token& tk = t_[i];
            if (tk.Kind == Tok::Param) {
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
                i = Chain(i, e, out, callMode && firstChain) - 1;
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
        }
        return st;
    }

    size_t NextSig(size_t i, size_t e) const {
        while (i < e && !Significant(t_[i])) ++i;
        return i;
    }

private:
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

TAdaptedSql AdaptSql(std::string_view sql, const TPackageLookup& isPackage) {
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

    Adapter adapter(toks, isPackage, result.ParamNames);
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
