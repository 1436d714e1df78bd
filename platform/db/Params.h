#pragma once
// Statement and stored-procedure parameters.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Value.h"

namespace korva::db {

enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

class TParam {
public:
    TParam(std::string name, TFieldType dataType = ftUnknown, TParamType paramType = ptInput)
        : name_(std::move(name)), dataType_(dataType), paramType_(paramType) {}

    const std::string& Name() const { return name_; }
    TFieldType DataType() const { return dataType_; }
    void SetDataType(TFieldType t) { dataType_ = t; }
    TParamType ParamType() const { return paramType_; }
    void SetParamType(TParamType t) { paramType_ = t; }

    const TValue& Value() const { return value_; }
    /// Sets the value; a parameter without a data type takes the type of the value.
    void SetValue(const TValue& v);
    void Clear() { value_ = TValue(); }
    bool IsNull() const { return value_.IsNull(); }
    /// Bound: a value (possibly null) was assigned since the parameter was made.
    bool Bound() const { return bound_; }

    std::string AsString() const { return value_.AsString(); }
    double AsFloat() const { return value_.AsFloat(); }
    int64_t AsInteger() const { return value_.AsInteger(); }
    TDateTime AsDateTime() const { return value_.AsDateTime(); }
    /// Typed setters: each also sets the data type.
    void SetAsString(std::string_view v);
    void SetAsFloat(double v);
    void SetAsInteger(int64_t v);
    void SetAsDateTime(TDateTime v);
    void SetAsDate(TDateTime v);
    void SetAsBoolean(bool v);
    void SetAsBlob(TBytes v);

private:
    std::string name_;
    TFieldType dataType_;
    TParamType paramType_;
    TValue value_;
    bool bound_ = false;
};

class TParams {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TParam& operator[](int i) { return *items_.at(static_cast<size_t>(i)); }
    const TParam& operator[](int i) const { return *items_.at(static_cast<size_t>(i)); }
    TParam& Items(int i) { return (*this)[i]; }

    /// Case-insensitive lookup; nullptr when absent.
    TParam* FindParam(std::string_view name);
    const TParam* FindParam(std::string_view name) const;
    /// Raises EDatabaseError "Parameter '<name>' not found" when absent.
    TParam& ParamByName(std::string_view name);

    TParam& CreateParam(TFieldType dataType, std::string name, TParamType paramType = ptInput);
    void Clear() { items_.clear(); }
    /// Copies the values and types of parameters of the same names from `other`.
    void AssignValues(const TParams& other);

private:
    std::vector<std::unique_ptr<TParam>> items_;
};

}  // namespace korva::db
