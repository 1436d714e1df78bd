#pragma once
// Values of fields and parameters: null, integer, floating point, text, date-time, Boolean or
// bytes. Conversions between them follow the library's format settings (`FormatSettings()`):
// decimal comma, "dd/mm/yyyy" dates.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/DateTime.h"
#include "core/SysUtils.h"

namespace korva::db {

using TBytes = std::vector<uint8_t>;

/// Field and parameter data types, named as the platform names them. NUMBER columns come back
/// as ftFloat, DATE columns as ftDateTime.
enum TFieldType {
    ftUnknown, ftString, ftSmallint, ftInteger, ftLargeint, ftBoolean, ftFloat, ftCurrency,
    ftBCD, ftDate, ftTime, ftDateTime, ftMemo, ftBlob, ftBytes
};

/// "ftString", "ftFloat", ...
const char* FieldTypeName(TFieldType type);

/// The format settings of this library copy used by every text conversion of the layer.
/// Defaults: decimal comma, thousands dot, "dd/mm/yyyy", "hh:nn:ss".
TFormatSettings& FormatSettings();

class TValue {
public:
    enum class Kind { Null, Integer, Float, Text, DateTime, Boolean, Bytes };

    TValue() = default;
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    TValue(T v) : v_(static_cast<int64_t>(v)) {}
    TValue(double v) : v_(v) {}
    TValue(std::string v) : v_(std::move(v)) {}
    TValue(std::string_view v) : v_(std::string(v)) {}
    TValue(const char* v) : v_(std::string(v)) {}
    TValue(TDateTime v) : v_(v) {}
    TValue(bool v) : v_(v) {}
    TValue(TBytes v) : v_(std::move(v)) {}

    static TValue Null() { return {}; }

    Kind GetKind() const { return static_cast<Kind>(v_.index()); }
    bool IsNull() const { return v_.index() == 0; }

    /// Conversions. Null gives "", 0, 0.0, false, an empty date (0.0) and no bytes. A text that
    /// does not convert raises EConvertError with the run-time's message.
    std::string AsString() const;
    double AsFloat() const;
    /// Floating values are rounded to the nearest integer (halves to even).
    int64_t AsInteger() const;
    TDateTime AsDateTime() const;
    bool AsBoolean() const;
    TBytes AsBytes() const;

    /// Same kind and same value (null equals null; 1 and 1.0 are different kinds).
    bool operator==(const TValue& other) const { return v_ == other.v_; }

private:
    std::variant<std::monostate, int64_t, double, std::string, TDateTime, bool, TBytes> v_;
};

}  // namespace korva::db
