#pragma once
// Publishing what form resources set and bind by name: the properties of component classes
// (through their getters and setters or their members, with a codec that reads and writes the
// resource's values), the events, and the fields of form classes. The class metadata of the
// platform's components (ui/Classes.cpp) and of the forms are written with these.
//
//   constexpr ui::TPropertyInfo kPanelProperties[] = {
//       ui::Member<ui::TPanel, &ui::TPanel::BevelOuter, ui::BoolCodec>("BevelOuter")};
//   constexpr ui::TFieldInfo kFields[] = {ui::Field<&TF_PesquisaGlobal::Label1>("Label1")};
//   constexpr korva::TMethodInfo kHandlers[] = {korva::Publish<&TF_PesquisaGlobal::FormShow>("FormShow")};
//   const ui::TComponentClass TF_PesquisaGlobal::Class{"TF_PesquisaGlobal", &TPesquisaBase::Class, nullptr,
//                                                      {}, kHandlers, kFields};

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Event.h"
#include "core/ResourceText.h"
#include "ui/Component.h"
#include "ui/Controls.h"
#include "ui/FormResource.h"

namespace korva::ui {

template <class C>
C& As(TComponent& c) {
    return static_cast<C&>(c);
}
template <class C>
const C& As(const TComponent& c) {
    return static_cast<const C&>(c);
}

// ---- codecs: a resource's values to a value and back ---------------------------------------

struct BoolCodec {
    static bool Parse(const korva::TResourceValues& v) { return v.Bool(); }
    static std::string Write(bool b) { return b ? "True" : "False"; }
};
struct IntCodec {
    static int Parse(const korva::TResourceValues& v) { return v.Integer(); }
    static std::string Write(int n) { return std::to_string(n); }
};
struct TextCodec {
    static std::string Parse(const korva::TResourceValues& v) { return v.Text(); }
    static std::string Write(const std::string& t) { return korva::QuoteResourceText(t); }
};
/// A list of texts: `Items = "Um", "Dois"`; one empty text (`Items = ""`) is the empty list,
/// which is written as nothing.
struct TextsCodec {
    static std::vector<std::string> Parse(const korva::TResourceValues& v);
    static std::string Write(const std::vector<std::string>& texts);
};
/// Colours by name (clWhite, clBtnFace, clNavy, ...) or as `$00BBGGRR`.
struct ColorCodec {
    static TColor Parse(const korva::TResourceValues& v);
    static std::string Write(TColor c);
};

/// An enumeration by its names.
template <class E>
struct TEnumName {
    const char* Name;
    E Value;
};
template <class E, const auto& Names>
struct EnumCodec {
    static E Parse(const korva::TResourceValues& v) {
        const std::string name = v.Name();
        for (const TEnumName<E>& n : Names)
            if (name == n.Name) return n.Value;
        v.Fail("'" + name + "' is not a valid value");
    }
    static std::string Write(E e) {
        for (const TEnumName<E>& n : Names)
            if (n.Value == e) return n.Name;
        return std::to_string(static_cast<int>(e));
    }
};

// ---- properties --------------------------------------------------------------------------------

/// A property through a getter and a setter of `C`.
template <class C, auto Get, auto Set, class Codec>
constexpr TPropertyInfo Property(std::string_view name) {
    return {name,
            [](TComponent& self, const korva::TResourceValues& v, TFormReader&) { (As<C>(self).*Set)(Codec::Parse(v)); },
            [](const TComponent& self) { return Codec::Write((As<C>(self).*Get)()); }};
}

/// A property that is a data member of `C` (or of a base of it).
template <class C, auto PM, class Codec>
constexpr TPropertyInfo Member(std::string_view name) {
    return {name, [](TComponent& self, const korva::TResourceValues& v, TFormReader&) { As<C>(self).*PM = Codec::Parse(v); },
            [](const TComponent& self) { return Codec::Write(As<C>(self).*PM); }};
}

/// An event member of `C` (or of a base of it): written with a published handler's name, read
/// as the name of the handler bound ("(code)" for code bound without a name).
template <class C, auto PM>
constexpr TPropertyInfo Event(std::string_view name) {
    return {name, [](TComponent& self, const korva::TResourceValues& v, TFormReader& r) { r.Bind(As<C>(self).*PM, v); },
            [](const TComponent& self) -> std::string {
                const auto& event = As<C>(self).*PM;
                if (!event) return {};
                if (event.Handler().empty()) return "(code)";
                return std::string(event.Handler());
            }};
}

// ---- creators ------------------------------------------------------------------------------------

// A control on its parent (a container; none: no parent, as a form's default instance).
template <class T>
TComponent* CreateControl(TComponent* owner, const std::string& name, TComponent* parent) {
    TWinControl* container = nullptr;
    if (parent) {
        container = dynamic_cast<TWinControl*>(parent);
        if (!container) return nullptr;
    }
    auto* c = new T(owner, name);
    if (container) c->SetParent(container);
    return c;
}

// A component that no other holds: its parent can only be its owner, the form.
template <class T>
TComponent* CreateNonVisual(TComponent* owner, const std::string& name, TComponent* parent) {
    if (parent && parent != owner) return nullptr;
    return new T(owner, name);
}

// ---- fields of form classes ------------------------------------------------------------------------

template <auto PM, class Form>
struct FieldThunk;

template <class C, class T, T* C::*PM, class Form>
struct FieldThunk<PM, Form> {
    // The form's class, or the member's own when it is the form's (a member of a base that is no
    // component is reached through the form's class).
    using Owner = std::conditional_t<std::is_void_v<Form>, C, Form>;
    static bool Fill(korva::TObject& form, TComponent* component) {
        T* typed = dynamic_cast<T*>(component);
        if (!typed) return false;
        static_cast<Owner&>(form).*PM = typed;
        return true;
    }
};

/// A published field: the member `PM` of a form class holds the component `name` of its resource.
/// A member of a base of the form that is no component (a part several forms share) names the
/// form's class as `Form`.
template <auto PM, class Form = void>
constexpr TFieldInfo Field(std::string_view name) {
    return {name, &FieldThunk<PM, Form>::Fill};
}

/// The published fields of two tables in one (a form's own after those of a part it shares).
template <size_t A, size_t B>
constexpr std::array<TFieldInfo, A + B> Fields(const TFieldInfo (&first)[A], const TFieldInfo (&second)[B]) {
    std::array<TFieldInfo, A + B> all{};
    for (size_t i = 0; i < A; ++i) all[i] = first[i];
    for (size_t i = 0; i < B; ++i) all[A + i] = second[i];
    return all;
}

}  // namespace korva::ui
