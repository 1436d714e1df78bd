/*
 * Lets a report walk a dataset's records by a row number of its own and read each field as display
 * text. First must come before a new pass: it returns to row 1 and drops the cached field
 * positions. An inactive dataset counts as having no rows.
 */
#include "report/DataSetRowSource.h"

#include "core/DateTime.h"
#include "db/DataSet.h"

namespace korva::report {

TDataSetRowSource::TDataSetRowSource(db::TDataSet& dataSet) : dataSet_(&dataSet) {}

void TDataSetRowSource::First() {
    recNo_ = 1;
    lookups_.clear();  // the dataset may have been reopened with other fields
}

void TDataSetRowSource::Next() {
    // Stops one past the last record, where Eof holds.
    if (!Eof()) ++recNo_;
}

bool TDataSetRowSource::Eof() const { return recNo_ > RecordCount(); }

int TDataSetRowSource::RecordCount() const { return dataSet_->Active() ? dataSet_->RecordCount() : 0; }

int TDataSetRowSource::FieldIndex(std::string_view fieldName) const {
    // Cached by exact spelling; another spelling goes through FindField once and gets its own
    // entry.
    for (const auto& [name, index] : lookups_)
        if (name == fieldName) return index;
    db::TField* field = dataSet_->Active() ? dataSet_->FindField(fieldName) : nullptr;
    if (!field) throw EReportError("Field '" + std::string(fieldName) + "' not found");
    lookups_.emplace_back(std::string(fieldName), field->Index());
    return field->Index();
}

std::string TDataSetRowSource::FieldText(std::string_view fieldName) const {
    // Resolved before the row check, so an unknown field is reported even when there is no current
    // row.
    const int index = FieldIndex(fieldName);
    if (Eof()) throw EReportError("No current row");
    const db::TField& field = dataSet_->Fields(index);
    // Printed as the screens show it: the field's display format and the library's separators.
    return db::FormatFieldValue(dataSet_->ValueAt(recNo_, index), field.DataType(), field.DisplayFormat);
}

std::string DataSetValueText(const db::TValue& value, db::TFieldType type) {
    return db::FormatFieldValue(value, type, std::string());
}

}  // namespace korva::report
