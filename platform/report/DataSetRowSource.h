#pragma once
// The rows of a dataset as a report's row source (target korva_report_db, so the engine itself
// stays free of the database layer). Rows are read by position with `TDataSet::ValueAt`: the
// dataset's current record never moves while a report runs over it, so the screen that shows
// the dataset keeps its place.

#include <string>
#include <string_view>
#include <vector>

#include "db/Value.h"
#include "report/RowSource.h"

namespace korva::db {
class TDataSet;
}

namespace korva::report {

class TDataSetRowSource final : public TRowSource {
public:
    /// `dataSet` is borrowed and must outlive the preparation of every report using this source.
    explicit TDataSetRowSource(db::TDataSet& dataSet);

    db::TDataSet& DataSet() const { return *dataSet_; }

    /// Row 1 of the dataset; Eof when it is closed or empty.
    void First() override;
    void Next() override;
    bool Eof() const override;
    /// The display text of the field (as the grids show it: dates in the short date format,
    /// numbers with the library's decimal separator, empty for null). Raises EReportError for a
    /// field the dataset does not have or when there is no current row.
    std::string FieldText(std::string_view fieldName) const override;
    /// The records of the dataset (0 when it is closed).
    int RecordCount() const override;

private:
    int FieldIndex(std::string_view fieldName) const;

    db::TDataSet* dataSet_;
    int recNo_ = 1;
    // Field names already looked up, with their index: a listing asks for the same few names
    // on every row.
    mutable std::vector<std::pair<std::string, int>> lookups_;
};

/// The text a dataset value is shown as, by field type (see `TDataSetRowSource::FieldText`).
std::string DataSetValueText(const db::TValue& value, db::TFieldType type);

}  // namespace korva::report
