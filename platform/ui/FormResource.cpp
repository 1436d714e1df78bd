/*
 * Builds the component tree of a form or data module from its resource text, and finds and names
 * components the way resources write them. ReadFormResource loads the text; ReadFormResourceText
 * checks its header against the class and then walks the statements with a stack of open blocks,
 * where the top block receives properties and new children. Queued references run once the whole
 * text is read, then the published fields are filled and the resource is recorded on the root. A
 * base form's resource has to be read before the derived one, whose header and `inherited` blocks
 * are checked against it. Errors in the text are thrown with source name and line.
 */
#include "ui/FormResource.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include <QFile>

#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Menus.h"

namespace korva::ui {

namespace {

// Never returns, so the checks below can use a pointer right after the branch that reports it as
// null.
[[noreturn]] void FailAt(const std::string& source, int line, const std::string& detail) {
    throw EFormResourceError(source, line, detail);
}

// The resource name a source name gives ("F_X.frm" -> "F_X").
std::string ResourceName(const std::string& sourceName) {
    const std::string ext = ".frm";
    // The name has to be longer than the extension: ".frm" alone is kept whole and does not become
    // an empty name.
    if (sourceName.size() > ext.size() && sourceName.compare(sourceName.size() - ext.size(), ext.size(), ext) == 0)
        return sourceName.substr(0, sourceName.size() - ext.size());
    return sourceName;
}

// A resource's statements, read from their text once per library.
const std::vector<korva::TResourceStatement>& Statements(std::string_view text, const std::string& sourceName) {
    // Keyed by source name, each entry with its own copy of the text, and used only while that
    // text is equal. The returned reference survives the reading of other resources, as map
    // entries do not move, but not a later read of the same name with a different text.
    static std::map<std::string, std::pair<std::string, std::vector<korva::TResourceStatement>>, std::less<>> cache;
    auto it = cache.find(sourceName);
    if (it != cache.end() && it->second.first == text) return it->second.second;
    std::vector<korva::TResourceStatement> statements;
    try {
        // Parsed into a local first, so a text that fails to parse leaves the cached entry as it
        // was.
        statements = korva::ReadResourceText(text, sourceName);
    } catch (const korva::EResourceError& e) {
        FailAt(e.Source, e.Line, e.Detail);
    }
    auto& entry = cache[sourceName];
    entry = {std::string(text), std::move(statements)};
    return entry.second;
}

// The menu that lists `item`, among the root's components.
TPopupMenu* MenuOf(const TComponent& root, const TMenuItem* item) {
    // Looks only at what the root owns directly and compares items by address. An item that no
    // menu lists gives nullptr.
    for (int i = 0; i < root.ComponentCount(); ++i)
        if (auto* menu = dynamic_cast<TPopupMenu*>(root.Components(i)))
            if (std::find(menu->Items().begin(), menu->Items().end(), item) != menu->Items().end()) return menu;
    return nullptr;
}

std::string Words(const korva::TResourceStatement& s) {
    std::string out;
    for (const std::string& w : s.Words) out += (out.empty() ? "" : " ") + w;
    return out;
}

// The class metadata the resource sets a component's properties through.
const TComponentClass& ClassOf(const TComponent& c) {
    const TComponentClass* cls = AsComponentClass(&c.ClassType());
    // Without component metadata of its own, an object offers just the properties of TComponent.
    return cls ? *cls : TComponent::Class;
}

}  // namespace

// Tells in which block a component stands, which the reader compares with the open block on
// `inherited` and `continued`. Tab sheets and menu items are asked about before the general
// control test, because their container is not taken from Parent(). Whatever has no container
// counts as standing directly in the root; the root itself has none.
TComponent* ResourceParent(const TComponent& root, const TComponent& component) {
    if (&component == &root) return nullptr;
    if (auto* sheet = dynamic_cast<const TTabSheet*>(&component)) return sheet->PageControl();
    if (auto* item = dynamic_cast<const TMenuItem*>(&component)) {
        if (TPopupMenu* menu = MenuOf(root, item)) return menu;
        return const_cast<TComponent*>(&root);
    }
    if (auto* control = dynamic_cast<const TControl*>(&component))
        if (control->Parent()) return control->Parent();
    return const_cast<TComponent*>(&root);
}

const TComponent& ResourceRoot(const TComponent& component) {
    // Forms and data modules are their own root even when something owns them. Other components
    // give their direct owner, without climbing further.
    if (dynamic_cast<const TForm*>(&component) || dynamic_cast<const TDataModule*>(&component) || !component.Owner())
        return component;
    return *component.Owner();
}

void TFormReader::Fail(const std::string& detail) const { FailAt(source_, line_, detail); }

void TFormReader::ResolveReferences() {
    std::vector<std::function<void()>> pending;
    // The list is emptied before anything runs, so a fixup that queues another does not change the
    // vector being walked. The new one waits for the next call.
    pending.swap(fixups_);
    for (auto& fixup : pending) fixup();
}

const korva::TMethodInfo& TFormReader::Handler(const std::string& name, const std::type_info& signature) const {
    const korva::TMethodInfo* m = level_.MethodAddress(name);
    if (!m) Fail("unknown handler '" + name + "'");
    // The types have to be identical, with no conversion between signatures, and a method
    // registered without a signature is refused too.
    if (m->Signature == nullptr || *m->Signature != signature) Fail("handler '" + name + "' does not fit the event");
    return *m;
}

void ReadFormResourceText(TComponent& root, const TComponentClass& level, std::string_view text,
                          const std::string& sourceName) {
    const std::vector<korva::TResourceStatement>& statements = Statements(text, sourceName);
    const std::string resource = ResourceName(sourceName);
    // The resource read last on this root is the base of the one being read; it is empty for the
    // first level.
    const std::string base = root.Resources().empty() ? std::string() : root.Resources().back();

    if (statements.empty() || !statements.front().Header || statements.front().Words.empty() ||
        statements.front().Words[0] != "form")
        FailAt(sourceName, statements.empty() ? 1 : statements.front().Line,
               "expected: form <name> <class> [inherits <base form>]");
    const korva::TResourceStatement& head = statements.front();
    const auto& w = head.Words;
    if (!(w.size() == 3 || (w.size() == 5 && w[3] == "inherits")))
        FailAt(sourceName, head.Line, "expected: form <name> <class> [inherits <base form>]");
    if (w[1] != resource) FailAt(sourceName, head.Line, "the resource declares the form '" + w[1] + "'");
    if (w[2] != level.ClassName())
        FailAt(sourceName, head.Line, "the form's class is " + std::string(level.ClassName()) + ", not " + w[2]);
    const std::string named = w.size() == 5 ? w[4] : std::string();
    // After F_A has been read, the header of F_B has to end in "inherits F_A"; leaving that out
    // fails as well, since an empty name differs from the base. On a root with nothing read yet,
    // naming a base is the error.
    if (named != base) {
        if (base.empty()) FailAt(sourceName, head.Line, "unknown base form '" + named + "'");
        FailAt(sourceName, head.Line, "the form inherits " + base + ": expected 'inherits " + base + "'");
    }

    TFormReader reader(root, level, sourceName);
    // The names of the components this resource makes (a base's are changed through `inherited`).
    std::set<std::string> own;
    struct TBlock {
        TComponent* Component;
        int Line;
    };
    // The root is the bottom block, so the form's own `end` is the one that empties the stack.
    std::vector<TBlock> blocks{{&root, head.Line}};
    bool closed = false;

    for (size_t i = 1; i < statements.size(); ++i) {
        const korva::TResourceStatement& s = statements[i];
        reader.SetLine(s.Line);
        // Has to come before blocks.back(), which must not be called on an empty stack.
        if (closed) reader.Fail("nothing may follow the form's end");
        TComponent& current = *blocks.back().Component;
        if (!s.Header) {
            const TPropertyInfo* property = ClassOf(current).FindProperty(s.Key);
            if (!property) reader.Fail("unknown property '" + s.Key + "'");
            if (!property->Write) reader.Fail("property '" + s.Key + "' is only read");
            const korva::TResourceValues values(sourceName, s.Line, s.Values);
            try {
                // An error already in the form's terms passes unchanged. One raised while
                // converting the values is thrown again as a form error, with the position it
                // carries.
                property->Write(current, values, reader);
            } catch (const EFormResourceError&) {
                throw;
            } catch (const korva::EResourceError& e) {
                FailAt(e.Source, e.Line, e.Detail);
            }
            continue;
        }
        const std::vector<std::string>& words = s.Words;
        if (words.size() == 1 && words[0] == "end") {
            blocks.pop_back();
            closed = blocks.empty();
            continue;
        }
        if (words.size() == 2 && (words[0] == "inherited" || words[0] == "continued")) {
            TComponent* c = root.FindComponent(words[1]);
            // `inherited` reopens a component that came with a base resource, `continued` one made
            // earlier in this same text; `own` decides which word fits. If the base made Edit1,
            // "inherited Edit1" is accepted and "continued Edit1" is refused.
            if (words[0] == "inherited" && (!c || own.count(words[1])))
                reader.Fail("unknown component '" + words[1] + "' of the base form");
            if (words[0] == "continued" && (!c || !own.count(words[1])))
                reader.Fail("no component '" + words[1] + "' declared before in this resource");
            // A block can add to a component but not move it: it has to be written inside the
            // container the component already has.
            if (ResourceParent(root, *c) != &current)
                reader.Fail("'" + words[1] + "' is not in " + (&current == &root ? "the form" : "'" + current.Name() + "'"));
            blocks.push_back({c, s.Line});
            continue;
        }
        if (words.size() != 2) reader.Fail("expected: <class> <name>, inherited <name>, continued <name> or end, not '" + Words(s) + "'");
        const TComponentClass* cls = AsComponentClass(korva::GetClass(words[0]));
        if (!cls || !cls->Creatable()) reader.Fail("unknown class '" + words[0] + "'");
        const std::string& name = words[1];
        // The root's name is taken too, compared without regard to ASCII case.
        // FindResourceComponent tries the root first, so a component of that name could not be
        // reached by it.
        if (SameTextAscii(name, root.Name()) || root.FindComponent(name)) reader.Fail("duplicate name '" + name + "'");
        // The root becomes the owner, whatever the depth of the block, and the open block is
        // passed as the container. That keeps every component within reach of root.FindComponent.
        // A null result means this container does not accept the class.
        TComponent* c = cls->CreateComponent(&root, name, &current);
        if (!c)
            reader.Fail((&current == &root ? std::string("the form") : "'" + current.Name() + "'") + " cannot hold a " +
                        words[0]);
        own.insert(name);
        blocks.push_back({c, s.Line});
    }
    if (!closed) {
        // The innermost open block is reported, at the line that opened it and not at the end of
        // the text. The stack cannot be empty here, as only emptying it sets `closed`.
        const TBlock& open = blocks.back();
        FailAt(sourceName, open.Line,
               "'" + (open.Component == &root ? resource : open.Component->Name()) + "' has no end");
    }
    // Runs after the last block, so a property may refer to a component declared further down.
    reader.ResolveReferences();

    // Every published field of the form's classes holds the component of its name.
    for (const TComponentClass* c = &level; c; c = c->ComponentParent())
        for (const TFieldInfo& field : c->Fields()) {
            // The walk goes up through the base classes, so reading a derived level fills and
            // checks their fields again.
            TComponent* component = root.FindComponent(field.Name);
            if (!component) FailAt(sourceName, head.Line, "no component fills the field '" + std::string(field.Name) + "'");
            if (!field.Fill(root, component))
                FailAt(sourceName, head.Line,
                       "the field '" + std::string(field.Name) + "' cannot hold a " + std::string(ClassOf(*component).ClassName()));
        }
    // Recorded only after every check has passed, as the next level takes the last recorded name
    // for its base.
    root.AddResource(resource);
}

void ReadFormResource(TComponent& root, const TComponentClass& level, std::string_view resource) {
    const std::string sourceName = std::string(resource) + ".frm";
    QFile file(QString::fromUtf8(kFormResourceFolder) + "/" + QString::fromUtf8(sourceName.data(), static_cast<qsizetype>(sourceName.size())));
    if (!file.open(QIODevice::ReadOnly)) FailAt(sourceName, 0, "the form resource is missing");
    const QByteArray text = file.readAll();
    // The view is valid only while `text` lives, which is enough because the statement cache
    // copies it.
    ReadFormResourceText(root, level, std::string_view(text.constData(), static_cast<size_t>(text.size())), sourceName);
}

TComponent* FindResourceComponent(const TComponent& root, std::string_view name) {
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
        if (SameTextAscii(std::string(name), root.Name())) return const_cast<TComponent*>(&root);
        return root.FindComponent(name);
    }
    // "F_A.Edit1" splits at the first dot into the form F_A and its component Edit1. The nearest
    // form of that name settles the search: if it lacks the component the result is null, and no
    // form further out is tried.
    const std::string_view formName = name.substr(0, dot);
    const std::string_view componentName = name.substr(dot + 1);
    // Another live form: among the components of the root's owners, then of the application.
    for (const TComponent* owner = root.Owner(); owner; owner = owner->Owner())
        if (TComponent* form = owner->FindComponent(formName)) return form->FindComponent(componentName);
    if (const TApplication* app = Application())
        if (TComponent* form = app->FindComponent(formName)) return form->FindComponent(componentName);
    return nullptr;
}

std::string ResourceComponentName(const TComponent& root, const TComponent* component) {
    if (!component) return {};
    // Writes the name that FindResourceComponent reads back: plain for the root, for what it owns
    // and for a component without owner, otherwise with the owner's name in front, as in
    // "F_A.Edit1".
    if (component == &root || component->Owner() == &root || !component->Owner()) return component->Name();
    return component->Owner()->Name() + "." + component->Name();
}

}  // namespace korva::ui
