/*
 * Defines the type information of the root message class, the date-time and decimal value classes
 * and the root interface; a static getter returns one constant per type, and the virtual ClassType
 * forwards to its own class's getter, so a TRemotable reference still reports the object's real
 * class.
 */
#include "soap/Remotable.h"

#include "soap/Invokable.h"

namespace korva::soap {

TRemotable::~TRemotable() = default;

const TTypeInfo& TRemotable::TypeInfo() {
    static constexpr TTypeInfo info =
        MakeClassTypeInfo("TRemotable", nullptr, {}, &detail::CreateInstance<TRemotable>);
    return info;
}
const TTypeInfo& TRemotable::ClassType() const { return TypeInfo(); }

const TTypeInfo& TXSDateTime::TypeInfo() {
    // The base is passed as a getter's address, not called here, which keeps the initializer a
    // constant expression.
    static constexpr TTypeInfo info = MakeClassTypeInfo(
        "TXSDateTime", &TRemotable::TypeInfo, {}, &detail::CreateInstance<TXSDateTime>);
    return info;
}
const TTypeInfo& TXSDateTime::ClassType() const { return TypeInfo(); }

const TTypeInfo& TXSDecimal::TypeInfo() {
    static constexpr TTypeInfo info = MakeClassTypeInfo(
        "TXSDecimal", &TRemotable::TypeInfo, {}, &detail::CreateInstance<TXSDecimal>);
    return info;
}
const TTypeInfo& TXSDecimal::ClassType() const { return TypeInfo(); }

const TTypeInfo& IInvokable::TypeInfo() {
    static constexpr TTypeInfo info = MakeInterfaceTypeInfo("IInvokable", nullptr, {}, {});
    return info;
}

}  // namespace korva::soap
