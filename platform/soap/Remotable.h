#pragma once
// The remotable base class of every message class, the runtime's date-time and decimal value
// classes, and the member template that message classes declare their members with.

#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "core/DateTime.h"
#include "soap/TypeInfo.h"
#include "soap/Types.h"

namespace korva::soap {

/// Base of every message class. Objects are created empty (through `TTypeInfo::Create` or
/// plain `new`) and freed with `delete`; a message class's destructor frees what the message
/// owns. Not copyable: a message owns raw references to other messages.
class TRemotable {
public:
    TRemotable() = default;
    TRemotable(const TRemotable&) = delete;
    TRemotable& operator=(const TRemotable&) = delete;
    virtual ~TRemotable();

    static const TTypeInfo& TypeInfo();
    /// Type information of the object's own class.
    virtual const TTypeInfo& ClassType() const;
};

/// Date and time value (`dateTime`), held by messages as an owned object.
class TXSDateTime : public TRemotable {
public:
    TXSDateTime() = default;
    explicit TXSDateTime(korva::TDateTime value) : value_(value) {}

    korva::TDateTime AsDateTime() const { return value_; }
    void SetAsDateTime(korva::TDateTime value) { value_ = value; }

    static const TTypeInfo& TypeInfo();
    const TTypeInfo& ClassType() const override;

private:
    korva::TDateTime value_;
};

/// Decimal value (`decimal`), held by messages as an owned object; keeps the decimal digits as
/// text ("123.45") so that no digit is lost to binary floating point.
class TXSDecimal : public TRemotable {
public:
    TXSDecimal() = default;
    explicit TXSDecimal(std::string decimal) : decimal_(std::move(decimal)) {}

    const std::string& DecimalString() const { return decimal_; }
    void SetDecimalString(std::string decimal) { decimal_ = std::move(decimal); }

    static const TTypeInfo& TypeInfo();
    const TTypeInfo& ClassType() const override;

private:
    std::string decimal_;
};

namespace detail {
struct MemberAccess;
}

/// One member of a message class: the value field and, for an optional member (flag bit 1),
/// the specified flag.
///
/// `Set` stores the value and, for an optional member, sets the specified flag; it checks and
/// compares nothing. For an object member it overwrites the reference and leaves a previous
/// object alone (whoever holds it keeps it); for an array member it shares the given array.
/// `Stored` is the stored test: the specified flag for an optional member, always true for a
/// required, nillable-only or reference member.
///
/// The member itself frees nothing: the message class's destructor frees owned objects in the
/// system's order (see KORVA_SOAP_DEFINE_CLASS).
template <class T, int F>
class Member {
public:
    using value_type = T;
    static constexpr int Flags = F;
    static constexpr bool IsOptional = (F & Optional) != 0;

    const T& Get() const { return value_; }
    void Set(T value) {
        value_ = std::move(value);
        if constexpr (IsOptional) specified_ = true;
    }
    bool Stored() const {
        if constexpr (IsOptional)
            return specified_;
        else
            return true;
    }
    /// The specified flag of an optional member: false until the setter ran.
    bool Specified() const
        requires IsOptional
    {
        return specified_;
    }
    /// A required member is a plain field, read and written directly.
    T& Field()
        requires(!IsOptional)
    {
        return value_;
    }

private:
    friend struct detail::MemberAccess;
    T value_{};
    bool specified_ = false;
};

namespace detail {

template <class T>
inline constexpr bool IsObjectPointer =
    std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>;

template <class T>
struct IsObjectArrayType : std::false_type {};
template <class E, class Tag>
struct IsObjectArrayType<DynArray<E, Tag>> : std::bool_constant<IsObjectPointer<E>> {};

struct MemberAccess {
    template <class T, int F>
    static T& Value(Member<T, F>& member) {
        return member.value_;
    }
};

/// Destructor step 1 for one member: when it is an array of message objects, take each element
/// in index order, clear its slot, free the element; then release the member's array.
template <class T, int F>
void FreeArrayMember(Member<T, F>& member) {
    if constexpr (IsObjectArrayType<T>::value) {
        T& array = MemberAccess::Value(member);
        for (std::size_t i = 0; i < array.Length(); ++i) {
            auto* element = array[i];
            array[i] = nullptr;
            delete element;
        }
        array.Release();
    }
}

/// Destructor step 2 for one member: when it is an object, take the reference, clear the
/// field, free the object.
template <class T, int F>
void FreeObjectMember(Member<T, F>& member) {
    if constexpr (IsObjectPointer<T>) {
        T& field = MemberAccess::Value(member);
        T object = field;
        field = nullptr;
        delete object;
    }
}

/// Destructor step 3 for one member: when it is an XML document, release the reference.
template <class T, int F>
void ReleaseDocumentMember(Member<T, F>& member) {
    if constexpr (std::is_same_v<T, IXMLDocument>) MemberAccess::Value(member).reset();
}

template <auto Ptr>
struct MemberPointerTraits;
template <class C, class M, M C::*Ptr>
struct MemberPointerTraits<Ptr> {
    using Class = C;
    using MemberType = M;
};

template <auto Ptr>
bool StoredTest(const TRemotable& object) {
    using C = typename MemberPointerTraits<Ptr>::Class;
    return (static_cast<const C&>(object).*Ptr).Stored();
}

template <auto Ptr>
void* MemberAddress(TRemotable& object) {
    using C = typename MemberPointerTraits<Ptr>::Class;
    return &(static_cast<C&>(object).*Ptr);
}

/// The value operations of one kind of member (TMemberValueOps).
template <class T, int F>
struct MemberValueOps {
    using M = Member<T, F>;
    static bool HoldsInitialValue(const void* member) {
        const T& value = static_cast<const M*>(member)->Get();
        if constexpr (IsObjectArrayType<T>::value || requires { value.IsEmpty(); })
            return value.IsEmpty();
        else
            return value == T{};
    }
    static void SetInitialValue(void* member) { static_cast<M*>(member)->Set(T{}); }
    static void WriteInitialValue(void* member) {
        MemberAccess::Value(*static_cast<M*>(member)) = T{};
    }
    static bool SetObjects(void* member, std::span<TRemotable* const> objects) {
        if constexpr (IsObjectPointer<T>) {
            static_cast<M*>(member)->Set(objects.empty() ? nullptr : static_cast<T>(objects[0]));
            return true;
        } else if constexpr (IsObjectArrayType<T>::value) {
            using E = typename T::value_type;
            T array(objects.size());
            for (std::size_t i = 0; i < objects.size(); ++i) array[i] = static_cast<E>(objects[i]);
            static_cast<M*>(member)->Set(array);
            return true;
        } else {
            return false;
        }
    }
    static constexpr TMemberValueOps Ops{&HoldsInitialValue, &SetInitialValue, &WriteInitialValue,
                                         &SetObjects};
};

template <auto Ptr>
constexpr TMemberInfo MakeMemberInfo(std::string_view name, std::string_view itemName = {}) {
    using M = typename MemberPointerTraits<Ptr>::MemberType;
    return TMemberInfo{name,        M::Flags,           &TypeOf<typename M::value_type>,
                       &StoredTest<Ptr>, itemName,      &MemberAddress<Ptr>,
                       &MemberValueOps<typename M::value_type, M::Flags>::Ops};
}

template <class C>
TRemotable* CreateInstance() {
    return new C();
}

}  // namespace detail
}  // namespace korva::soap
