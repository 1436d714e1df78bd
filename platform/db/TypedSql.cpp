#include "TypedSql.h"

#include <algorithm>
#include <cstddef>

#include "Database.h"
#include "Params.h"
#include "Pg_p.h"
#include "SqlReader.h"
#include "core/SysUtils.h"

namespace korva::db {

namespace {

// Keywords that take parentheses without being functions: the server has no routine of these
// names to call.
constexpr const char* kKeywords[] = {
    "all",    "and",  "any",     "array",     "as",     "between", "by",       "case",   "cast",    "coalesce",
    "distinct", "else", "end",   "escape",    "except", "exists",  "fetch",    "filter", "for",     "from",
    "greatest", "group", "having", "ilike",   "in",     "intersect", "is",     "join",   "lateral", "least",
    "like",   "limit", "minus",  "not",       "nullif", "offset",  "on",       "operator", "or",    "order",
    "over",   "row",  "select",  "similar",   "some",   "then",    "to",       "union",  "using",   "values",
    "when",   "where", "with",   "within",
};

// Functions that run SQL text, or the SQL of a whole table, schema or database, of their own:
// refused whatever their marking.
constexpr const char* kRunSql[] = {
    "query_to_xml",    "query_to_xmlschema",    "query_to_xml_and_xmlschema",    "cursor_to_xml",
    "cursor_to_xmlschema", "table_to_xml",      "table_to_xmlschema",            "table_to_xml_and_xmlschema",
    "schema_to_xml",   "schema_to_xmlschema",   "schema_to_xml_and_xmlschema",   "database_to_xml",
    "database_to_xmlschema", "database_to_xml_and_xmlschema", "ts_stat",           "ts_rewrite",
};

// The server keeps the first 63 bytes of a name (whole characters).
std::string Truncated(std::string name) {
    constexpr size_t kMax = 63;
    if (name.size() <= kMax) return name;
    size_t n = kMax;
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
    name.resize(n);
    return name;
}

// A name as the server reads it: unquoted in lower case (ASCII letters only, as the server folds
// them in UTF-8), quoted without its quotes.
std::string Folded(const TSqlToken& t) {
    if (t.Kind == TSqlTokenKind::QuotedIdentifier)
        return Truncated(ReplaceAll(std::string(t.Text.substr(1, t.Text.size() - 2)), "\"\"", "\""));
    return Truncated(AsciiLower(t.Text));
}

bool IsName(const TSqlToken& t) {
    return t.Kind == TSqlTokenKind::Identifier || t.Kind == TSqlTokenKind::QuotedIdentifier;
}

bool IsSymbol(const TSqlToken* t, std::string_view s) { return t && t->Kind == TSqlTokenKind::Symbol && t->Text == s; }

bool IsKeyword(const std::string& folded) {
    return std::any_of(std::begin(kKeywords), std::end(kKeywords), [&](const char* k) { return folded == k; });
}

// How the user wrote the name whose token stands at [offset, offset + size) of the adapted text:
// the dotted name it belongs to, up to it for a call, as typed; a name the adapter rewrote
// (a package routine, a sequence's NEXTVAL, SYSDATE) as typed whole.
std::string WrittenAs(const std::vector<TWrittenName>& names, std::string_view adapted, size_t offset, size_t size,
                      bool attribute) {
    for (const TWrittenName& n : names) {
        if (offset < n.Begin || offset >= n.End) continue;
        const std::string_view made = adapted.substr(n.Begin, n.End - n.Begin);
        // The adapter folds quoted upper-case names only, which keeps their lengths.
        const bool kept = made.size() == n.Written.size() && SameTextAscii(made, n.Written);
        if (!kept) return n.Written;
        const size_t from = attribute ? offset - n.Begin : 0;
        return n.Written.substr(from, offset + size - n.Begin - from);
    }
    return std::string(adapted.substr(offset, size));
}

}  // namespace

std::vector<TTypedCall> CallsOf(std::string_view adaptedSql, const std::vector<TWrittenName>& names) {
    std::vector<TSqlToken> sig;
    for (const TSqlToken& t : ReadSql(adaptedSql))
        if (t.Kind != TSqlTokenKind::Space && t.Kind != TSqlTokenKind::Comment) sig.push_back(t);
    std::vector<TTypedCall> out;
    for (size_t k = 0; k < sig.size(); ++k) {
        const TSqlToken& t = sig[k];
        if (!IsName(t)) continue;
        const TSqlToken* prev = k > 0 ? &sig[k - 1] : nullptr;
        const TSqlToken* next = k + 1 < sig.size() ? &sig[k + 1] : nullptr;
        const bool afterDot = IsSymbol(prev, ".");
        const bool call = IsSymbol(next, "(");
        if (!call && !afterDot) continue;
        TTypedCall c;
        c.Name = Folded(t);
        if (call && !afterDot && t.Kind == TSqlTokenKind::Identifier && IsKeyword(c.Name)) continue;
        // schema.name(...) and database.schema.name(...): the name before the last dot.
        if (call && afterDot && k >= 2 && IsName(sig[k - 2])) c.Schema = Folded(sig[k - 2]);
        c.Attribute = !call;
        c.Written = WrittenAs(names, adaptedSql, t.Offset, t.Text.size(), c.Attribute);
        const bool seen = std::any_of(out.begin(), out.end(), [&](const TTypedCall& o) {
            return o.Schema == c.Schema && o.Name == c.Name && o.Attribute == c.Attribute;
        });
        if (!seen) out.push_back(std::move(c));
    }
    return out;
}

std::string CheckTypedCalls(TDatabase& database, std::string_view condition) {
    // Read as it stands in the statements that carry it: inside the parentheses of a WHERE.
    const std::string wrapped = "SELECT * FROM DUAL WHERE (" + std::string(condition) + ")";
    const TAdaptedSql adapted =
        AdaptSql(wrapped, [&database](std::string_view s, std::string_view p) { return database.IsPackage(s, p); }, true);
    std::vector<TTypedCall> calls;
    for (const TAdaptedStatement& st : adapted.Statements) {
        for (TTypedCall& c : CallsOf(st.Sql, st.Names)) calls.push_back(std::move(c));
    }
    if (calls.empty()) return {};

    // One query: each call a row of values, its names bound, looked up where the server looks
    // for it (its schema, or the schemas of the session's search path); the first refused one
    // comes back.
    std::string runSql;
    for (const char* f : kRunSql) runSql += std::string(runSql.empty() ? "" : ", ") + "'" + f + "'";
    std::string values;
    TParams params;
    TAdaptedStatement st;
    TAdaptedSql q;
    for (size_t i = 0; i < calls.size(); ++i) {
        const std::string n = std::to_string(i);
        values += std::string(i ? ", " : "") + "(" + n + ", $" + std::to_string(2 * i + 1) + "::text, $" +
                  std::to_string(2 * i + 2) + "::text, " + (calls[i].Attribute ? "true" : "false") + ")";
        // An empty schema goes as null, as every empty text does.
        params.CreateParam(ftString, "s" + n).SetAsString(calls[i].Schema);
        params.CreateParam(ftString, "f" + n).SetAsString(calls[i].Name);
        q.ParamNames.push_back("s" + n);
        q.ParamNames.push_back("f" + n);
        st.ParamIndex.push_back(static_cast<int>(2 * i));
        st.ParamIndex.push_back(static_cast<int>(2 * i + 1));
    }
    st.Sql = "select c.k from (values " + values +
             ") c(k, s, f, a)\n"
             "  join pg_catalog.pg_proc p on p.proname = c.f\n"
             "  join pg_catalog.pg_namespace n on n.oid = p.pronamespace\n"
             " where (n.nspname = c.s or (c.s is null and n.nspname = any (pg_catalog.current_schemas(true))))\n"
             "   and (p.provolatile = 'v' or (n.nspname = 'pg_catalog' and p.proname in (" + runSql + ")))\n"
             "   and (not c.a or (p.pronargs >= 1 and p.pronargs - p.pronargdefaults <= 1))\n"
             " order by c.k limit 1";
    q.Statements.push_back(std::move(st));
    std::vector<const TParam*> bound;
    for (int i = 0; i < params.Count(); ++i) bound.push_back(&params[i]);
    database.Open();
    const TExecResult r = ExecAdapted(SessionOf(database.Handle()), q, bound);
    if (!r.Rows || r.Rows->Rows == 0) return {};
    const size_t k = static_cast<size_t>(std::stoul(r.Rows->Text(0, 0)));
    return "O critério não pode chamar a função " + calls.at(k).Written + ".";
}

}  // namespace korva::db
