#pragma once
// Forms and data modules built from their form resources: a text per form (`<ObjectName>.frm`,
// compiled into the library as a Qt resource under ":/korva/forms/") in the grammar of the
// report resources, read by the resource reader of the core (`core/ResourceText.h`).
//
// A form resource declares the form, then every component in its parent's block; a block is a
// header's properties and components, closed by `end` (indentation is free, as in every
// resource):
//
//   # F_PesquisaGlobal.frm
//   form F_PesquisaGlobal TF_PesquisaGlobal     the form's object name and class; a descendant
//     Caption = "Pesquisa "                      names its base form's resource:
//     ClientSize = 426, 336                        form F_Bordero TF_Bordero inherits F_EntryGrid2
//     OnShow = FormShow
//     TPanel Panel1                              a component: class and name, in the block of the
//       Bounds = 0, 37, 426, 62                  form or of the container, page control (for a
//       Align = alTop                            TTabSheet) or pop-up menu (for a TMenuItem) that
//       TEdit Word_Search                        holds it
//         Bounds = 8, 32, 310, 21
//       end
//     end
//     inherited B_Print                          a component of the base form, in its parent's
//       Enabled = True                           block, whose properties the descendant changes
//     end                                        and to which it may add components
//     continued Panel1                           a component declared before in this resource,
//       TButton B_Ok                             in its parent's block, to which more components
//       end                                      are added: components are made in the order
//     end                                        they are written (the order the window passes
//   end                                          the focus in as pages show and hide)
//
// Properties are the published properties of the component's class (`TComponentClass`), set in
// the order they are written; a property naming a component (`DataSource = DS_Bordero`, or one
// of another live form: `F_Bordero.DS_Bordero`) is resolved once the whole resource is read. An
// event takes the name of a published handler of the form's class (`OnExit = edtEmpresaExit`),
// bound with that name (the event reports it). Once the resource is read, every published field
// of the form's classes holds the component of its name.
//
// The form's constructor reads its own class's resource: each class of a chain of inherited
// forms reads its resource in its constructor, after its base's (base components first, then
// the descendant's). A resource that cannot be read, or does not fit the form (an unknown class,
// property, value, handler or component, a parent that cannot hold a component, a duplicate
// name, a field that no component fills), raises EFormResourceError naming the resource and the
// line ("F_Bordero_Detalhe.frm(212): unknown property 'Boundz'"); the constructor then fails and
// the form is freed with every component it made, so no form is left half-built.

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/Event.h"
#include "core/ResourceText.h"
#include "rtti/Rtti.h"
#include "ui/Component.h"

namespace korva::ui {

/// A form resource that cannot be read or does not fit its form: "<resource>.frm(<line>): <detail>".
class EFormResourceError : public korva::EResourceError {
public:
    using EResourceError::EResourceError;
    const char* ClassName() const noexcept override { return "EFormResourceError"; }
};

/// The folder of the libraries' compiled-in form resources.
inline constexpr const char* kFormResourceFolder = ":/korva/forms";

/// Reads the resource `<resource>.frm` of the form resource folder into `root`, the form or data
/// module whose class `level` is the one whose constructor reads it. Each resource is read from
/// its text once per library; raises EFormResourceError (a missing resource names itself).
void ReadFormResource(TComponent& root, const TComponentClass& level, std::string_view resource);
/// The same from a text; `sourceName` ("F_X.frm") names it in messages, and its name without
/// the extension is the form the text must declare.
void ReadFormResourceText(TComponent& root, const TComponentClass& level, std::string_view text,
                          const std::string& sourceName);

/// Registers the platform's component classes with the class registry: a step of the library's
/// load, before any form is made (a resource names only registered classes). Registering them
/// again changes nothing.
void RegisterComponentClasses();
/// Removes them again (the library's unload step).
void UnregisterComponentClasses();

/// The component named `name` as a form resource names it from `root`: the root itself, one of
/// its components, or `Form.Component` for a component of another live form (found through the
/// root's owners and the application object); null when there is none.
TComponent* FindResourceComponent(const TComponent& root, std::string_view name);
/// The name a form resource of `root`'s gives `component` (see FindResourceComponent).
std::string ResourceComponentName(const TComponent& root, const TComponent* component);
/// The form or data module whose resource declares `component`: the component itself when it is
/// one, else its owner (itself when it has none).
const TComponent& ResourceRoot(const TComponent& component);
/// The component in whose block a resource of `root` declares `component`: a control's parent,
/// a tab sheet's page control, a menu item's menu, else the root (null for the root itself).
TComponent* ResourceParent(const TComponent& root, const TComponent& component);

/// What the published properties of a component use while a resource is read into a form.
class TFormReader {
public:
    TFormReader(TComponent& root, const TComponentClass& level, std::string source)
        : root_(root), level_(level), source_(std::move(source)) {}

    TComponent& Root() const { return root_; }
    const std::string& Source() const { return source_; }
    int Line() const { return line_; }
    void SetLine(int line) { line_ = line; }
    [[noreturn]] void Fail(const std::string& detail) const;

    /// Sets a property naming a component once the whole resource is read: `set` gets the
    /// component named by the statement's one value (unknown: the statement fails), `T` the class
    /// it must have.
    template <class T>
    void Reference(const korva::TResourceValues& values, std::function<void(T*)> set, std::string_view kindName) {
        const std::string name = values.Name();
        const std::string kind(kindName);
        const int line = line_;
        fixups_.push_back([this, name, line, set = std::move(set), kind] {
            line_ = line;
            TComponent* c = FindResourceComponent(root_, name);
            if (!c) Fail("unknown component '" + name + "'");
            T* typed = dynamic_cast<T*>(c);
            if (!typed) Fail("'" + name + "' is not a " + kind);
            set(typed);
        });
    }
    /// Runs the pending references (after the last statement).
    void ResolveReferences();

    /// Binds the published handler named by the statement's one value to `event`: a method of
    /// the form's class (or its bases) with the event's signature. An unknown name or another
    /// signature fails the statement.
    template <class Sig>
    void Bind(korva::TEvent<Sig>& event, const korva::TResourceValues& values) {
        const korva::TMethodInfo& m = Handler(values.Name(), typeid(Sig));
        event.Bind(m.Name, korva::MethodCallable<Sig>(root_, m));
    }

private:
    const korva::TMethodInfo& Handler(const std::string& name, const std::type_info& signature) const;

    TComponent& root_;
    const TComponentClass& level_;
    std::string source_;
    int line_ = 0;
    std::vector<std::function<void()>> fixups_;
};

}  // namespace korva::ui
