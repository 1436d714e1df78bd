/*
 * Gives query parameters their types and values, and finds them by name without regard to ASCII
 * case. The typed setters fix the data type first and then go through SetValue, which infers a
 * type only when none is set. Lookups return pointers or references into the list, which owns the
 * parameters.
 */
#include "Params.h"

#include "DBError.h"

namespace korva::db {

namespace {
TFieldType TypeOfValue(const TValue& v) {
    switch (v.GetKind()) {
    case TValue::Kind::Null: return ftUnknown;
    case TValue::Kind::Integer: {
        const int64_t i = v.AsInteger();
        return (i >= INT32_MIN && i <= INT32_MAX) ? ftInteger : ftLargeint;
    }
    case TValue::Kind::Float: return ftFloat;
    case TValue::Kind::Text: return ftString;
    case TValue::Kind::DateTime: return ftDateTime;
    case TValue::Kind::Boolean: return ftBoolean;
    case TValue::Kind::Bytes: return ftBlob;
    }
    return ftUnknown;
}
}  // namespace

// A type already set is kept, whatever the value's kind. Null infers ftUnknown, so a later value
// can still decide the type, yet it counts as bound.
void TParam::SetValue(const TValue& v) {
    if (dataType_ == ftUnknown) dataType_ = TypeOfValue(v);
    value_ = v;
    bound_ = true;
}

void TParam::SetAsString(std::string_view v) {
    dataType_ = ftString;
    SetValue(TValue(v));
}
void TParam::SetAsFloat(double v) {
    dataType_ = ftFloat;
    SetValue(TValue(v));
}
void TParam::SetAsInteger(int64_t v) {
    // 2147483647 stays ftInteger; 2147483648 becomes ftLargeint.
    dataType_ = (v >= INT32_MIN && v <= INT32_MAX) ? ftInteger : ftLargeint;
    SetValue(TValue(v));
}
void TParam::SetAsDateTime(TDateTime v) {
    dataType_ = ftDateTime;
    SetValue(TValue(v));
}
void TParam::SetAsDate(TDateTime v) {
    // Set beforehand, since inference from a TDateTime value would give ftDateTime.
    dataType_ = ftDate;
    SetValue(TValue(v));
}
void TParam::SetAsBoolean(bool v) {
    dataType_ = ftBoolean;
    SetValue(TValue(v));
}
void TParam::SetAsBlob(TBytes v) {
    dataType_ = ftBlob;
    SetValue(TValue(std::move(v)));
}

TParam* TParams::FindParam(std::string_view name) {
    for (auto& p : items_)
        if (SameTextAscii(p->Name(), name)) return p.get();
    return nullptr;
}

const TParam* TParams::FindParam(std::string_view name) const {
    return const_cast<TParams*>(this)->FindParam(name);
}

TParam& TParams::ParamByName(std::string_view name) {
    if (TParam* p = FindParam(name)) return *p;
    throw EDatabaseError("Parameter '" + std::string(name) + "' not found");
}

TParam& TParams::CreateParam(TFieldType dataType, std::string name, TParamType paramType) {
    // Names are not checked for duplicates; FindParam returns the first match.
    items_.push_back(std::make_unique<TParam>(std::move(name), dataType, paramType));
    return *items_.back();
}

void TParams::AssignValues(const TParams& other) {
    for (auto& p : items_) {
        if (const TParam* o = other.FindParam(p->Name())) {
            p->SetDataType(o->DataType());
            p->SetParamType(o->ParamType());
            // An unbound source passes on its types only, so the target keeps its earlier value.
            if (o->Bound()) p->SetValue(o->Value());
        }
    }
}

}  // namespace korva::db
