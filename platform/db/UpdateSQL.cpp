/*
 * Runs the stored statement that carries one record's change to the database. Apply picks the text
 * by kind, adapts it for the server, fills its parameters from the dataset's fields and executes
 * it in the session of the dataset's database. The object keeps just the three texts, so
 * adaptation and binding are done afresh for each record.
 */
#include "UpdateSQL.h"

#include "Database.h"
#include "Pg_p.h"
#include "core/SysUtils.h"

namespace korva::db {

TUpdateSQL::TUpdateSQL() = default;
TUpdateSQL::~TUpdateSQL() = default;

TStrings& TUpdateSQL::SQL(TUpdateKind kind) {
    switch (kind) {
    case ukInsert: return insert_;
    case ukDelete: return delete_;
    case ukModify: break;
    }
    return modify_;
}

void TUpdateSQL::Apply(TDataSet& dataSet, TUpdateKind kind) {
    // Indexed by the kind's numeric value, so this order must match TUpdateKind.
    static const char* const kinds[] = {"modify", "insert", "delete"};
    const std::string text = SQL(kind).Text();
    if (Trim(text).empty())
        throw EDatabaseError("No " + std::string(kinds[kind]) + " statement in the update object of " +
                             (dataSet.Name.empty() ? std::string("the dataset") : dataSet.Name));
    TDatabase& db = dataSet.GetDatabase();
    db.Open();
    const TAdaptedSql adapted = AdaptSql(text, [&db](std::string_view s, std::string_view p) { return db.IsPackage(s, p); });
    TParams params;
    for (const std::string& name : adapted.ParamNames) {
        TField* field = nullptr;
        bool old = false;
        // With a field ID, `:OLD_ID` takes its OldValue; without one, the whole name is tried
        // next, so a field really called OLD_ID still binds its current value.
        if (name.size() > 4 && SameTextAscii(std::string_view(name).substr(0, 4), "OLD_")) {
            field = dataSet.FindField(std::string_view(name).substr(4));
            old = field != nullptr;
        }
        if (field == nullptr) field = dataSet.FindField(name);
        if (field == nullptr)
            throw EDatabaseError("Update statement parameter '" + name + "' names no field of " +
                                 (dataSet.Name.empty() ? std::string("the dataset") : dataSet.Name));
        TParam& p = params.CreateParam(field->DataType(), name);
        p.SetValue(old ? field->OldValue() : field->Value());
    }
    std::vector<const TParam*> bound;
    for (int i = 0; i < params.Count(); ++i) bound.push_back(&params[i]);
    const TExecResult r = ExecAdapted(SessionOf(db.Handle()), adapted, bound);
    // Other commands pass with a count of 0.
    if (r.DmlCommand && r.Affected == 0)
        throw EDatabaseError("Update failed: the " + std::string(kinds[kind]) +
                             " statement changed no row (the record was changed or deleted by another user)");
}

}  // namespace korva::db
