/*
 * Keeps rows as texts by field position: a name's place in `fields_` picks the value from the row
 * at `index_`.
 */
#include "report/RowSource.h"

namespace korva::report {

TListRowSource::TListRowSource(std::vector<std::string> fieldNames) : fields_(std::move(fieldNames)) {}

void TListRowSource::AddRow(std::vector<std::string> values) {
    // FieldText indexes a row without a bounds check and relies on this equality.
    if (values.size() != fields_.size())
        throw EReportError("Row has " + std::to_string(values.size()) + " values for " +
                           std::to_string(fields_.size()) + " fields");
    rows_.push_back(std::move(values));
}

std::string TListRowSource::FieldText(std::string_view fieldName) const {
    for (size_t i = 0; i < fields_.size(); ++i) {
        // Of duplicate names the first wins; an unknown field is reported even with no current
        // row.
        if (!SameTextAscii(fields_[i], fieldName)) continue;
        if (index_ >= rows_.size()) throw EReportError("No current row");
        return rows_[index_][i];
    }
    throw EReportError("Field '" + std::string(fieldName) + "' not found");
}

}  // namespace korva::report
