#pragma once
// The value vocabulary of the SOAP runtime: the scalar types that message members, array
// elements and operation parameters are declared with, under the names the service tables use
// (`string`, `WideString`, `Integer`, ...), the any-type `Variant`, the XML document handle and
// the reference-counted dynamic array.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace korva::soap {

struct TTypeInfo;

/// Text, UTF-16 in memory (the schema's `string`).
using UnicodeString = std::u16string;
/// The name the member tables use for `UnicodeString`.
using string = UnicodeString;

/// The runtime's second text type, UTF-16 as well; a distinct type so that type information
/// tells it apart from `string`. Every assignment copies it.
class WideString : public std::u16string {
public:
    WideString() = default;
    WideString(const char16_t* text) : std::u16string(text) {}
    WideString(std::u16string text) : std::u16string(std::move(text)) {}
    static const TTypeInfo& TypeInfo();
};

using Integer = std::int32_t;   ///< 32-bit signed (`int`)
using SmallInt = std::int16_t;  ///< 16-bit signed (`short`)
using Byte = std::uint8_t;      ///< 8-bit unsigned (`unsignedByte`)
using Int64 = std::int64_t;     ///< 64-bit signed (`long`)
using Double = double;          ///< 64-bit floating point (`double`)
using Boolean = bool;           ///< one byte, false or true (`boolean`)

/// A value of any kind (`anyType`): unassigned, null, a Boolean, an integer, a floating-point
/// number or a text.
class Variant {
public:
    struct NullValue {
        bool operator==(const NullValue&) const = default;
    };

    Variant() = default;
    Variant(NullValue) : value_(NullValue{}) {}
    Variant(bool value) : value_(value) {}
    Variant(std::int32_t value) : value_(value) {}
    Variant(std::int64_t value) : value_(value) {}
    Variant(double value) : value_(value) {}
    Variant(std::u16string value) : value_(std::move(value)) {}
    Variant(const char16_t* value) : value_(std::u16string(value)) {}
    Variant(const char*) = delete;  // would otherwise turn into a Boolean

    static Variant Null() { return Variant(NullValue{}); }

    /// True while nothing was assigned.
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsNull() const { return std::holds_alternative<NullValue>(value_); }
    /// The held value when it is of type T, else nullptr.
    template <class T>
    const T* TryGet() const { return std::get_if<T>(&value_); }

    bool operator==(const Variant&) const = default;

private:
    std::variant<std::monostate, NullValue, bool, std::int32_t, std::int64_t, double, std::u16string>
        value_;
};

/// A parsed XML document as the runtime hands it over (the `schema` part of a data-set
/// result). Holds the document's text.
class TXMLDocument {
public:
    explicit TXMLDocument(std::string xml) : xml_(std::move(xml)) {}
    const std::string& XML() const { return xml_; }

private:
    std::string xml_;
};

/// Counted reference to an XML document; released with the last holder.
using IXMLDocument = std::shared_ptr<TXMLDocument>;

inline IXMLDocument NewXMLDocument(std::string xml) {
    return std::make_shared<TXMLDocument>(std::move(xml));
}

/// A dynamic array: a reference-counted block of elements. Copying the handle shares the block
/// (element writes through one handle are seen through every other); `SetLength` gives the
/// handle a block of its own first when the block is shared. `Tag` names the array type of a
/// binding and carries its type information (see `KORVA_SOAP_ARRAY`).
template <class T, class Tag = void>
class DynArray {
public:
    using value_type = T;

    DynArray() = default;
    explicit DynArray(std::size_t length) : data_(std::make_shared<std::vector<T>>(length)) {}
    DynArray(std::initializer_list<T> items) : data_(std::make_shared<std::vector<T>>(items)) {}

    std::size_t Length() const { return data_ ? data_->size() : 0; }
    bool IsEmpty() const { return Length() == 0; }

    /// Element access; no range check (the index must be below `Length()`).
    T& operator[](std::size_t index) const { return (*data_)[index]; }

    void SetLength(std::size_t length) {
        if (length == 0) {
            data_.reset();
            return;
        }
        if (!data_)
            data_ = std::make_shared<std::vector<T>>();
        else if (data_.use_count() > 1)
            data_ = std::make_shared<std::vector<T>>(*data_);
        data_->resize(length);
    }

    /// Drops this handle's reference; other handles keep the block.
    void Release() { data_.reset(); }

    /// True when both handles refer to the same block (two empty arrays count as the same).
    bool SameArray(const DynArray& other) const { return data_ == other.data_; }

    T* begin() const { return data_ ? data_->data() : nullptr; }
    T* end() const { return data_ ? data_->data() + data_->size() : nullptr; }

    static const TTypeInfo& TypeInfo()
        requires(!std::is_void_v<Tag>)
    {
        return Tag::TypeInfo();
    }

private:
    std::shared_ptr<std::vector<T>> data_;
};

}  // namespace korva::soap
