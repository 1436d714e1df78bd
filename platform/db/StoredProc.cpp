/*
 * Calls a server routine by selecting from it and copies the answer into parameters. A run opens
 * the database, reads the parameter list from the catalog if it is still empty, builds the select
 * from the parameters that carry input, passes it through the adapter and binds the values in the
 * order the adapter reports. The first row then fills the output parameters, and the result goes
 * back to the caller: executing ignores it, while opening as a data set needs it.
 */
#include "StoredProc.h"

#include "Database.h"
#include "Pg_p.h"
#include "core/SysUtils.h"

namespace korva::db {

namespace {
TFieldType TypeOfName(const std::string& t) {
    if (t == "numeric" || t == "double precision" || t == "real" || t == "money") return ftFloat;
    if (t == "integer") return ftInteger;
    if (t == "bigint") return ftLargeint;
    if (t == "smallint") return ftSmallint;
    if (t == "boolean") return ftBoolean;
    if (t == "bytea") return ftBlob;
    // Tested before "time", because "timestamp without time zone" begins with that too.
    if (t.find("timestamp") == 0 || t == "date" || t == "oracle.date") return ftDateTime;
    if (t.find("time") == 0) return ftTime;
    // Types not listed above, such as text or interval, are handled as strings.
    return ftString;
}

std::vector<std::string> SplitArray(const char* text) {
    // A server array in text form: {a,b,"c d"}
    std::vector<std::string> out;
    if (text == nullptr || *text != '{') return out;
    std::string cur;
    // `any` tells an empty quoted element from no element: {a,"",b} gives three entries, the
    // middle one empty, while {} gives none. Unnamed arguments depend on this, since dropping them
    // would shift the names after them.
    bool quoted = false, any = false;
    for (const char* p = text + 1; *p; ++p) {
        if (quoted) {
            if (*p == '\\' && p[1]) cur += *++p;
            else if (*p == '"') quoted = false;
            else cur += *p;
        } else if (*p == '"') {
            quoted = any = true;
        } else if (*p == ',' || *p == '}') {
            if (any || !cur.empty()) out.push_back(cur);
            cur.clear();
            any = false;
            if (*p == '}') break;
        } else {
            cur += *p;
            any = true;
        }
    }
    return out;
}
}  // namespace

TStoredProc::TStoredProc(std::string name) : TDataSet(std::move(name)) {}
TStoredProc::~TStoredProc() { CloseQuietly(); }

TDatabase& TStoredProc::GetDatabase() { return DatabaseByName(DatabaseName); }

void TStoredProc::Prepare() {
    TDatabase& db = GetDatabase();
    db.Open();
    // The routine's schema and function name, as the adapter names package routines.
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t dot = StoredProcName.find('.', start);
        parts.push_back(AsciiLower(Trim(StoredProcName.substr(start, dot - start))));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    std::string schema, function;
    // "KORVA.PKG_KORVA.SET_EMPRESA" gives the schema korva and the function
    // pkg_korva__set_empresa.
    if (parts.size() == 3) {
        schema = parts[0];
        function = parts[1] + "__" + parts[2];
    } else if (parts.size() == 2) {
        schema = parts[0];
        function = parts[1];
    } else {
        function = parts[0];
    }
    // An empty schema (bound as null) means the search path.
    TAdaptedSql q;
    // proallargtypes is null when all arguments are input, hence the fallback on proargtypes.
    // Among overloads the one with the fewest input arguments is taken, then the lowest oid. {0,
    // 1} binds the schema to $1 and the name to $2.
    q.Statements.push_back(
        {"select p.proargnames, p.proargmodes, "
         "array(select format_type(t, null) from unnest(coalesce(p.proallargtypes, p.proargtypes::oid[])) t), "
         "format_type(p.prorettype, null) "
         "from pg_proc p join pg_namespace n on n.oid = p.pronamespace "
         "where p.proname = $2 and (n.nspname = $1 or ($1 is null and n.nspname = any (current_schemas(false)))) "
         "order by p.pronargs, p.oid limit 1",
         {0, 1},
         {},
         {}});
    TParams args;
    args.CreateParam(ftString, "schema").SetAsString(schema);
    args.CreateParam(ftString, "name").SetAsString(function);
    const TExecResult r = ExecAdapted(SessionOf(db.Handle()), q, {&args[0], &args[1]});
    if (!r.Rows || r.Rows->Rows == 0) throw EDatabaseError("Stored procedure not found: " + StoredProcName);
    const auto names = SplitArray(r.Rows->IsNull(0, 0) ? nullptr : r.Rows->Text(0, 0));
    const auto modes = SplitArray(r.Rows->IsNull(0, 1) ? nullptr : r.Rows->Text(0, 1));
    const auto types = SplitArray(r.Rows->Text(0, 2));
    const std::string ret = r.Rows->Text(0, 3);
    TParams fresh;
    bool anyOut = false;
    for (size_t i = 0; i < types.size(); ++i) {
        // The modes are null as well when all arguments are input, so a missing entry counts as
        // input.
        const std::string mode = i < modes.size() ? modes[i] : "i";
        // "t" marks a column of a table result, which comes back as an output does. A variadic
        // argument ("v") is passed as input.
        const TParamType pt = mode == "o" || mode == "t" ? ptOutput : mode == "b" ? ptInputOutput : ptInput;
        anyOut = anyOut || pt != ptInput;
        // An unnamed argument is called by its position, counted from 1: the second becomes P2.
        std::string name = i < names.size() && !names[i].empty() ? AsciiUpper(names[i]) : "P" + std::to_string(i + 1);
        fresh.CreateParam(TypeOfName(types[i]), name, pt);
    }
    // Output arguments already describe what comes back, and void has nothing to receive.
    if (!anyOut && ret != "void") fresh.CreateParam(TypeOfName(ret), "Result", ptResult);
    // This has to come before the move, which replaces the old list. Parameter references taken
    // from that list must be fetched again afterwards.
    fresh.AssignValues(params_);
    params_ = std::move(fresh);
}

std::string TStoredProc::CallSql() const {
    std::string sql = "select * from " + StoredProcName + "(";
    bool first = true;
    for (int i = 0; i < params_.Count(); ++i) {
        const TParam& p = params_[i];
        // Outputs are not arguments of the call: with A input, B output and C input-output, the
        // call ends in (:A, :C).
        if (p.ParamType() == ptOutput || p.ParamType() == ptResult) continue;
        if (!first) sql += ", ";
        sql += ":" + p.Name();
        first = false;
    }
    return sql + ")";
}

std::shared_ptr<TResultSet> TStoredProc::Run() {
    TDatabase& db = GetDatabase();
    db.Open();
    // A void routine without arguments leaves the list empty, so it is looked up again on every
    // run.
    if (params_.Count() == 0) Prepare();
    const TAdaptedSql adapted =
        AdaptSql(CallSql(), [&db](std::string_view s, std::string_view p) { return db.IsPackage(s, p); });
    // These pointers lead into params_, so the list must not change until the call is made.
    std::vector<const TParam*> bound;
    for (const std::string& name : adapted.ParamNames) bound.push_back(&params_.ParamByName(name));
    TExecResult r = ExecAdapted(SessionOf(db.Handle()), adapted, bound);
    if (!r.Rows) return nullptr;
    // Output parameters take the first row's columns: by name, else by position.
    std::vector<TParam*> outs;
    for (int i = 0; i < params_.Count(); ++i)
        if (params_[i].ParamType() != ptInput && params_[i].ParamType() != ptUnknown) outs.push_back(&params_[i]);
    // Without a row, the output parameters keep the values they had.
    if (r.Rows->Rows > 0) {
        for (size_t k = 0; k < outs.size(); ++k) {
            int col = -1;
            // The loop does not stop at a match, so the last column of that name counts.
            for (int c = 0; c < r.Rows->Cols; ++c)
                if (SameTextAscii(r.Rows->Names[static_cast<size_t>(c)], outs[k]->Name())) col = c;
            // k counts the output parameters only: a lone Result that matches no column name takes
            // column 0. Outputs beyond the last column stay as they were.
            if (col < 0 && k < static_cast<size_t>(r.Rows->Cols)) col = static_cast<int>(k);
            if (col >= 0) outs[k]->SetValue(r.Rows->Value(0, col));
        }
    }
    return r.Rows;
}

void TStoredProc::ExecProc() { Run(); }

std::shared_ptr<TResultSet> TStoredProc::InternalOpenResult() {
    auto rows = Run();
    // ExecProc accepts a call without a result; a data set has nothing to show then.
    if (!rows) throw EDatabaseError("The stored procedure returned no result set");
    return rows;
}

}  // namespace korva::db
