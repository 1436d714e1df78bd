#pragma once
// What a detail band runs over: rows whose fields are read as text by name. A dataset adapter
// implements it for database queries; `TListRowSource` serves tests and reports over lists.

#include <string>
#include <string_view>
#include <vector>

#include "core/SysUtils.h"

namespace korva::report {

/// A field name that the row source does not know, or a read with no current row.
class EReportError : public korva::Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EReportError"; }
};

class TRowSource {
public:
    virtual ~TRowSource() = default;
    /// Moves to the first row (Eof when there is none).
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
    /// The current row's value of `fieldName` as display text. Raises EReportError for an
    /// unknown field or when there is no current row.
    virtual std::string FieldText(std::string_view fieldName) const = 0;
    virtual int RecordCount() const = 0;
};

/// Rows held in memory; field names compared without regard to ASCII case.
class TListRowSource final : public TRowSource {
public:
    explicit TListRowSource(std::vector<std::string> fieldNames);
    /// Adds a row; raises EReportError when it does not have one value per field.
    void AddRow(std::vector<std::string> values);

    void First() override { index_ = 0; }
    void Next() override {
        if (index_ < rows_.size()) ++index_;
    }
    bool Eof() const override { return index_ >= rows_.size(); }
    std::string FieldText(std::string_view fieldName) const override;
    int RecordCount() const override { return static_cast<int>(rows_.size()); }

private:
    std::vector<std::string> fields_;
    std::vector<std::vector<std::string>> rows_;
    size_t index_ = 0;
};

}  // namespace korva::report
