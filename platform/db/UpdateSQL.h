#pragma once
// The update object of a dataset with cached updates: one statement per kind of change. Its
// parameters take the record's values by field name: `:FIELD` the current value, `:OLD_FIELD`
// the value as fetched.

#include <memory>

#include "Query.h"
#include "Strings.h"

namespace korva::db {

class TUpdateSQL {
public:
    TUpdateSQL();
    ~TUpdateSQL();

    TStrings& InsertSQL() { return insert_; }
    TStrings& ModifySQL() { return modify_; }
    TStrings& DeleteSQL() { return delete_; }
    TStrings& SQL(TUpdateKind kind);

    /// Runs the statement of `kind` for the record `dataSet` is applying (or its current
    /// record) on the dataset's database. An INSERT, UPDATE or DELETE that touches no row
    /// raises EDatabaseError ("Update failed: ...") so that a lost row is never taken for
    /// saved. A parameter that names no field raises EDatabaseError.
    void Apply(TDataSet& dataSet, TUpdateKind kind);

private:
    TStrings insert_, modify_, delete_;
};

}  // namespace korva::db
