/*
 * Turns the query's SQL text and parameter values into a result set or an affected-row count.
 * Editing the text closes the query and rebuilds the parameter list; opening or executing then
 * opens the database, adapts the text, binds the values and sends the statements. Both paths share
 * the cached adaptation and the parameter list.
 */
#include "Query.h"

#include "Database.h"
#include "Pg_p.h"

namespace korva::db {

TQuery::TQuery(std::string name) : TDataSet(std::move(name)) {
    sql_.OnChange = [this] { SqlChanged(); };
}

TQuery::~TQuery() { CloseQuietly(); }

void TQuery::SetDatabaseName(std::string name) {
    Close();
    databaseName_ = std::move(name);
}

void TQuery::SqlChanged() {
    Close();
    TParams fresh;
    for (const std::string& n : ParseParamNames(sql_.Text())) fresh.CreateParam(ftUnknown, n);
    // Runs before params_ is replaced, since the old list is the source of the values.
    fresh.AssignValues(params_);
    params_ = std::move(fresh);
}

TDatabase& TQuery::GetDatabase() { return DatabaseByName(databaseName_); }

const TAdaptedSql& TQuery::Adapted(TDatabase& db) {
    const std::string text = sql_.Text();
    // The database is part of the key because the package lookup, and so the adapted text, can
    // differ between databases.
    if (adaptedFor_ != &db || text != adaptedText_) {
        adapted_ = AdaptSql(text, [&db](std::string_view s, std::string_view p) { return db.IsPackage(s, p); });
        adaptedText_ = text;
        adaptedFor_ = &db;
    }
    return adapted_;
}

std::vector<const TParam*> TQuery::BoundParams(const TAdaptedSql& adapted) {
    std::vector<const TParam*> bound;
    // Follows the order of ParamNames, which the adapted statements index into. For "a = :x or b =
    // :X" there is one entry, used twice.
    for (const std::string& name : adapted.ParamNames) {
        const TParam& p = params_.ParamByName(name);
        if (!p.Bound()) throw EDatabaseError("No value for parameter '" + p.Name() + "'");
        bound.push_back(&p);
    }
    return bound;
}

std::shared_ptr<TResultSet> TQuery::InternalOpenResult() {
    TDatabase& db = GetDatabase();
    db.Open();
    const TAdaptedSql& adapted = Adapted(db);
    const std::vector<const TParam*> bound = BoundParams(adapted);
    KorvaDbSession* session = SessionOf(db.Handle());
    if (!FetchAllOnOpen) {
        // A select keeps its rows on the server beyond the first batch.
        std::shared_ptr<TResultSet> first;
        std::unique_ptr<TCursorReader> rest = TCursorReader::Open(session, adapted, bound, first, RefuseWrites);
        // With first still null, the statement goes to ExecAdapted below.
        if (first) {
            SetRowsToCome(std::move(rest));
            return first;
        }
    }
    TExecResult r = ExecAdapted(session, adapted, bound, true, RefuseWrites);
    if (!r.Rows) throw EDatabaseError(Name.empty() ? std::string("The statement returned no result set")
                                                   : Name + ": The statement returned no result set");
    return r.Rows;
}

void TQuery::ExecSQL() {
    TDatabase& db = GetDatabase();
    db.Open();
    const TAdaptedSql& adapted = Adapted(db);
    // If this throws, rowsAffected_ keeps its earlier count.
    rowsAffected_ = ExecAdapted(SessionOf(db.Handle()), adapted, BoundParams(adapted), true, RefuseWrites).Affected;
}

}  // namespace korva::db
