/*
 * Reads the constant type tables at run time. Class queries start at the given class and follow
 * the Base getters until one is null; scalar kinds are looked up by index in a fixed table.
 * Returned member and operation pointers refer to those tables, so the caller doesn't free them.
 */
#include "soap/TypeInfo.h"

#include <cstdio>

#include "core/SysUtils.h"
#include "soap/Remotable.h"

namespace korva::soap {

namespace detail {
// Not constexpr, so reaching this call during constant evaluation makes a malformed GUID constant
// fail to compile.
void ThrowBadGuid(std::string_view text) {
    throw korva::EConvertError("'" + std::string(text) + "' is not a valid GUID value");
}
}  // namespace detail

std::string TGUID::ToString() const {
    // 38 characters (32 hex digits, 4 hyphens, 2 braces) plus the terminating null.
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(D1), static_cast<unsigned>(D2),
                  static_cast<unsigned>(D3), D4[0], D4[1], D4[2], D4[3], D4[4], D4[5], D4[6],
                  D4[7]);
    return text;
}

std::vector<const TMemberInfo*> AllMembers(const TTypeInfo& cls) {
    std::vector<const TTypeInfo*> chain;
    for (const TTypeInfo* c = &cls; c != nullptr; c = c->Base ? &c->Base() : nullptr)
        chain.push_back(c);
    std::vector<const TMemberInfo*> members;
    // The chain was gathered from derived to root, so it is walked backwards to put inherited
    // members first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const TMemberInfo& m : (*it)->Members) members.push_back(&m);
    return members;
}

const TMemberInfo* FindMember(const TTypeInfo& cls, std::string_view name) {
    // Searching from the derived end makes a redeclared name resolve to the derived class's
    // member.
    for (const TTypeInfo* c = &cls; c != nullptr; c = c->Base ? &c->Base() : nullptr)
        for (const TMemberInfo& m : c->Members)
            if (m.Name == name) return &m;
    return nullptr;
}

const TOperationInfo* FindOperation(const TTypeInfo& intf, std::string_view name) {
    for (const TOperationInfo& op : intf.Operations)
        if (op.Name == name) return &op;
    return nullptr;
}

bool InheritsFrom(const TTypeInfo& cls, const TTypeInfo& base) {
    for (const TTypeInfo* c = &cls; c != nullptr; c = c->Base ? &c->Base() : nullptr)
        if (c == &base) return true;
    return false;
}

namespace {
// Entries must follow the order of TTypeKind from Integer on, because the kind's value is the
// index: Int64 is 3.
constexpr TTypeInfo kScalars[] = {
    MakeScalarTypeInfo(TTypeKind::Integer, "Integer"),
    MakeScalarTypeInfo(TTypeKind::SmallInt, "SmallInt"),
    MakeScalarTypeInfo(TTypeKind::Byte, "Byte"),
    MakeScalarTypeInfo(TTypeKind::Int64, "Int64"),
    MakeScalarTypeInfo(TTypeKind::Double, "Double"),
    MakeScalarTypeInfo(TTypeKind::Boolean, "Boolean"),
    MakeScalarTypeInfo(TTypeKind::String, "string"),
    MakeScalarTypeInfo(TTypeKind::WideString, "WideString"),
    MakeScalarTypeInfo(TTypeKind::Variant, "Variant"),
    MakeScalarTypeInfo(TTypeKind::XMLDocument, "IXMLDocument"),
};
}  // namespace

const TTypeInfo& ScalarTypeInfo(TTypeKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    // Enumeration, the first kind past the table, has value 10 and is rejected here.
    if (index >= std::size(kScalars))
        throw korva::Exception("not a scalar type kind");
    return kScalars[index];
}

std::vector<std::string> EnumValueNames(const TTypeInfo& enumeration) {
    std::vector<std::string> names;
    for (const TEnumValue& value : enumeration.Values) names.emplace_back(value.Name());
    return names;
}

const TTypeInfo& WideString::TypeInfo() { return ScalarTypeInfo(TTypeKind::WideString); }

}  // namespace korva::soap
