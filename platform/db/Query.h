#pragma once
// The SQL query: lines of SQL on a database named by its `DatabaseName`, `:name` parameters,
// and (through TDataSet) fields, navigation and cached updates.

#include <string>

#include "DataSet.h"
#include "Params.h"
#include "SqlAdapter.h"
#include "Strings.h"

namespace korva::db {

class TQuery : public TDataSet {
public:
    explicit TQuery(std::string name = {});
    ~TQuery() override;

    const std::string& DatabaseName() const { return databaseName_; }
    /// Closes the query first.
    void SetDatabaseName(std::string name);

    /// The statement's lines. A change closes the query and re-reads the parameters (values
    /// of parameters that keep their names are kept).
    TStrings& SQL() { return sql_; }
    TParams& Params() { return params_; }
    int ParamCount() const { return params_.Count(); }
    TParam& ParamByName(std::string_view name) { return params_.ParamByName(name); }

    /// Open reads every row at once instead of the first batch (a select's rows are otherwise
    /// read as they are needed, the rest staying on the server).
    bool FetchAllOnOpen = false;
    /// The statement carries SQL a user typed (a filter's criterion): its reading, the rows
    /// the cursor reads later included, and ExecSQL run where the server refuses any change
    /// (a read-only transaction, or a savepoint made read-only inside a transaction in progress).
    bool RefuseWrites = false;

    /// Runs a statement that returns no rows (or whose rows are not wanted).
    void ExecSQL();
    /// Rows touched by the last ExecSQL.
    int RowsAffected() const { return rowsAffected_; }
    void Prepare() {}
    void UnPrepare() {}

    TDatabase& GetDatabase() override;

protected:
    std::shared_ptr<TResultSet> InternalOpenResult() override;

private:
    void SqlChanged();
    const TAdaptedSql& Adapted(TDatabase& db);
    std::vector<const TParam*> BoundParams(const TAdaptedSql& adapted);

    std::string databaseName_;
    TStrings sql_;
    TParams params_;
    int rowsAffected_ = 0;
    std::string adaptedText_;
    TDatabase* adaptedFor_ = nullptr;
    TAdaptedSql adapted_;
};

}  // namespace korva::db
