/*
 * Writes a form or data module as text, and compares such a text with a recorded fixture. A
 * TDumper walks the component tree and prints the properties that differ from those of a freshly
 * made component, followed by the differences of the Qt widgets behind it. Dump then adds the tab
 * chain of a form, the datasets sorted by name and the databases. Values are compared as the text
 * they would be printed as, so the functions that turn values into text also decide what counts as
 * a difference. ComparaComFixture either records the result or reports the first lines that
 * differ.
 */
#include "DumpFormulario.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCryptographicHash>
#include <QCursor>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLayout>
#include <QLocale>
#include <QMetaProperty>
#include <QPixmap>
#include <QSizePolicy>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "db/DataSet.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/StoredProc.h"
#include "db/UpdateSQL.h"
#include "ui/Component.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/FormResource.h"
#include "ui/Forms.h"
#include "ui/Menus.h"

namespace korva::testdump {

using ui::TComponent;
using ui::TComponentClass;

namespace {

std::string Q(const QString& s) { return s.toStdString(); }

std::string Aspas(const std::string& s) { return korva::QuoteResourceText(s); }

// Falls back to the base component class when the component's class has no component description,
// so callers have a property list to read in either case.
const TComponentClass& ClasseDe(const TComponent& c) {
    const TComponentClass* cls = ui::AsComponentClass(&c.ClassType());
    return cls ? *cls : TComponent::Class;
}

// ---- fresh components: what a component of a class holds before anyone sets it -----------------

class TFrescos {
public:
    // Freed by their owner, last made first (a sheet before its page control), with what they
    // made themselves (a control grid's panel).
    ~TFrescos() { dono_.DestroyComponents(); }
    /// A fresh component of `cls` (null when none can be made by itself).
    const TComponent* De(const TComponentClass& cls) {
        // A null result is kept in the map as well, so a class that can't be made by itself is
        // tried only once.
        auto it = porClasse_.find(&cls);
        if (it != porClasse_.end()) return it->second;
        TComponent* c = Faz(cls);
        porClasse_[&cls] = c;
        return c;
    }
    /// The fresh form or data module for a root of that kind.
    const TComponent* Raiz(const TComponent& root) {
        // The root's class is normally derived from these, so it is compared with a plain form or
        // data module instead of another instance of itself. The fresh one is made on first use
        // and kept. A root of neither kind has no counterpart.
        if (dynamic_cast<const ui::TForm*>(&root)) {
            if (!form_) form_ = new ui::TForm(&dono_);
            return form_;
        }
        if (dynamic_cast<const ui::TDataModule*>(&root)) {
            if (!modulo_) modulo_ = new ui::TDataModule(&dono_);
            return modulo_;
        }
        return nullptr;
    }

private:
    TComponent* Faz(const TComponentClass& cls) {
        if (!cls.Creatable()) return nullptr;
        if (TComponent* c = cls.CreateComponent(&dono_, std::string(), nullptr)) return c;
        // A sheet needs its page control.
        if (&cls == &ui::TTabSheet::Class) {
            // This page control serves only as the sheet's parent. It isn't entered in porClasse_,
            // so a later request for the page control class makes another one, but dono_ owns it
            // like the rest.
            TComponent* pages = ui::TPageControl::Class.CreateComponent(&dono_, std::string(), nullptr);
            return cls.CreateComponent(&dono_, std::string(), pages);
        }
        return nullptr;
    }
    // Owns the components made here. The map and the two pointers below only refer to them, so
    // none of them may be deleted on its own.
    TComponent dono_;
    std::map<const TComponentClass*, TComponent*> porClasse_;
    TComponent* form_ = nullptr;
    TComponent* modulo_ = nullptr;
};

// ---- the window system's side ---------------------------------------------------------------------

// Pictures are hashed premultiplied, as a pixmap holds them: taking a premultiplied pixel back to
// straight alpha rounds differently on processors with other vector units (a half-transparent
// pixel of a glyph comes back 0x7f on one machine and 0x80 on another), while premultiplying is
// exact everywhere.
std::string Hash(const QImage& image) {
    if (image.isNull()) return "none";
    const QImage i = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCryptographicHash h(QCryptographicHash::Sha256);
    // Feeds the picture row by row, 4 bytes to a pixel in this format, so that only pixel data
    // enters the hash and not the way rows are spaced in memory.
    for (int y = 0; y < i.height(); ++y)
        h.addData(QByteArrayView(reinterpret_cast<const char*>(i.constScanLine(y)), i.width() * 4));
    // Keeps the first 16 hex digits, 64 bits of the digest, after the size: a 16 by 16 picture
    // reads "16x16:" and 16 digits.
    return std::to_string(i.width()) + "x" + std::to_string(i.height()) + ":" + h.result().toHex().left(16).toStdString();
}

std::string IconText(const QIcon& icon) {
    if (icon.isNull()) return "none";
    QList<QSize> sizes = icon.availableSizes();
    // An icon can be non-null and still list no sizes, as when its engine draws at whatever size
    // is asked. It is then rendered at 16 by 16, so that its content still takes part in the
    // comparison.
    if (sizes.isEmpty()) sizes.push_back(QSize(16, 16));
    std::string out;
    for (const QSize& s : sizes) out += (out.empty() ? "" : " ") + Hash(icon.pixmap(s).toImage());
    return out;
}

std::string ValueText(const QMetaProperty& p, const QVariant& v) {
    if (!v.isValid()) return "(invalid)";
    // Enums are handled before the switch on the type so that they print by key name. Flags give
    // their keys joined by '|', and a value that no key covers falls back to its number.
    if (p.isEnumType()) {
        const QMetaEnum e = p.enumerator();
        const int n = v.toInt();
        const QByteArray keys = e.isFlag() ? e.valueToKeys(n) : QByteArray(e.valueToKey(n));
        return keys.isEmpty() ? std::to_string(n) : keys.toStdString();
    }
    switch (v.typeId()) {
        case QMetaType::Bool: return v.toBool() ? "true" : "false";
        case QMetaType::Double:
        // Ten significant digits hide the rounding noise in the last places of a double: 0.1 + 0.2
        // prints as 0.3.
        case QMetaType::Float: return Q(QString::number(v.toDouble(), 'g', 10));
        case QMetaType::QString: return Aspas(Q(v.toString()));
        case QMetaType::QStringList: return Aspas(Q(v.toStringList().join("|")));
        case QMetaType::QColor: return Q(v.value<QColor>().name(QColor::HexArgb));
        case QMetaType::QSize: {
            const QSize s = v.toSize();
            return std::to_string(s.width()) + "x" + std::to_string(s.height());
        }
        case QMetaType::QPoint: {
            const QPoint s = v.toPoint();
            return std::to_string(s.x()) + "," + std::to_string(s.y());
        }
        case QMetaType::QRect: {
            const QRect r = v.toRect();
            return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                   std::to_string(r.height());
        }
        case QMetaType::QSizePolicy: {
            const QSizePolicy s = v.value<QSizePolicy>();
            return std::to_string(s.horizontalPolicy()) + "," + std::to_string(s.verticalPolicy()) + " stretch " +
                   std::to_string(s.horizontalStretch()) + "," + std::to_string(s.verticalStretch());
        }
        case QMetaType::QCursor: return "shape " + std::to_string(v.value<QCursor>().shape());
        case QMetaType::QIcon: return IconText(v.value<QIcon>());
        case QMetaType::QPixmap: return Hash(v.value<QPixmap>().toImage());
        case QMetaType::QImage: return Hash(v.value<QImage>());
        case QMetaType::QKeySequence: return Aspas(Q(v.value<QKeySequence>().toString(QKeySequence::PortableText)));
        case QMetaType::QLocale: return Q(v.value<QLocale>().name());
        case QMetaType::QFont: return Q(v.value<QFont>().toString());
        default: break;
    }
    // A type without a text form is given by its type name alone, so two values of it count as
    // equal in the dump.
    if (v.canConvert<QString>()) return Q(v.toString());
    return std::string("(") + v.typeName() + ")";
}

// Properties that the component line gives already, or that follow from the layout, the show or
// the focus rather than from what the form sets.
const std::set<std::string> kSkippedProperties = {
    "geometry",      "frameGeometry",  "normalGeometry", "pos",       "size",      "rect",     "x",
    "y",             "width",          "height",         "frameSize", "sizeHint",  "minimumSizeHint",
    "childrenRect",  "childrenRegion", "font",           "palette",   "visible",   "focus",    "isActiveWindow",
    "windowModified", "minimized",     "maximized",      "fullScreen", "underMouse", "hasFocus", "modal",
};

// Attributes that code sets on a widget on purpose.
const std::pair<Qt::WidgetAttribute, const char*> kAttributes[] = {
    {Qt::WA_TransparentForMouseEvents, "TransparentForMouseEvents"},
    {Qt::WA_NoSystemBackground, "NoSystemBackground"},
    {Qt::WA_OpaquePaintEvent, "OpaquePaintEvent"},
    {Qt::WA_TranslucentBackground, "TranslucentBackground"},
    {Qt::WA_StyledBackground, "StyledBackground"},
    {Qt::WA_Hover, "Hover"},
    {Qt::WA_NoMousePropagation, "NoMousePropagation"},
    {Qt::WA_DeleteOnClose, "DeleteOnClose"},
    {Qt::WA_ShowWithoutActivating, "ShowWithoutActivating"},
    {Qt::WA_InputMethodEnabled, "InputMethodEnabled"},
    {Qt::WA_KeyCompression, "KeyCompression"},
    {Qt::WA_QuitOnClose, "QuitOnClose"},
    {Qt::WA_AlwaysShowToolTips, "AlwaysShowToolTips"},
    {Qt::WA_MouseTracking, "MouseTracking"},
    {Qt::WA_NoChildEventsForParent, "NoChildEventsForParent"},
    {Qt::WA_LayoutUsesWidgetRect, "LayoutUsesWidgetRect"},
    {Qt::WA_SetCursor, "SetCursor"},
    {Qt::WA_SetLocale, "SetLocale"},
    {Qt::WA_SetStyle, "SetStyle"},
    {Qt::WA_ForceDisabled, "ForceDisabled"},
    {Qt::WA_ForceUpdatesDisabled, "ForceUpdatesDisabled"},
};

std::string FontText(const QFont& f) {
    std::string out = Aspas(Q(f.family()));
    // Qt returns a point size of -1 for a font that was sized in pixels, hence the switch of unit:
    // a font reads "9pt" or "12px", depending on how it was set.
    out += f.pointSize() > 0 ? " " + std::to_string(f.pointSize()) + "pt" : " " + std::to_string(f.pixelSize()) + "px";
    out += " weight " + std::to_string(f.weight());
    if (f.italic()) out += " italic";
    if (f.underline()) out += " underline";
    if (f.strikeOut()) out += " strikeout";
    return out;
}

std::string PaletteText(const QPalette& p) {
    static const std::pair<QPalette::ColorRole, const char*> roles[] = {
        {QPalette::WindowText, "WindowText"}, {QPalette::Window, "Window"},   {QPalette::Base, "Base"},
        {QPalette::AlternateBase, "AlternateBase"}, {QPalette::Text, "Text"}, {QPalette::Button, "Button"},
        {QPalette::ButtonText, "ButtonText"}, {QPalette::Highlight, "Highlight"},
        {QPalette::HighlightedText, "HighlightedText"}, {QPalette::ToolTipBase, "ToolTipBase"},
        {QPalette::ToolTipText, "ToolTipText"}, {QPalette::PlaceholderText, "PlaceholderText"},
        {QPalette::BrightText, "BrightText"}, {QPalette::Light, "Light"}, {QPalette::Dark, "Dark"},
        {QPalette::Mid, "Mid"}, {QPalette::Shadow, "Shadow"}};
    static const std::pair<QPalette::ColorGroup, const char*> groups[] = {
        {QPalette::Active, "Active"}, {QPalette::Inactive, "Inactive"}, {QPalette::Disabled, "Disabled"}};
    std::string out;
    // For each role, the colours of the groups that were set are gathered, and roles with none are
    // left out. Active and Inactive in #ff000000 with Disabled in #ff808080 are written with their
    // group names. The same colour in all three leaves one entry in the set and is written without
    // them.
    for (const auto& [role, roleName] : roles) {
        std::string part;
        std::set<std::string> colours;
        for (const auto& [group, groupName] : groups)
            if (p.isBrushSet(group, role)) {
                const std::string c = Q(p.color(group, role).name(QColor::HexArgb));
                colours.insert(c);
                part += std::string(part.empty() ? "" : " ") + groupName + " " + c;
            }
        if (part.empty()) continue;
        // One colour for every group set: written once.
        if (colours.size() == 1) part = *colours.begin();
        out += (out.empty() ? "" : ", ") + std::string(roleName) + " " + part;
    }
    return out;
}

std::string ActionsText(const QWidget& w) {
    std::string out;
    for (const QAction* a : w.actions()) {
        out += (out.empty() ? "" : ", ") + Aspas(Q(a->text()));
        if (!a->shortcut().isEmpty()) out += " " + Q(a->shortcut().toString(QKeySequence::PortableText));
        // The window context is Qt's default for an action, so only another one is worth a word.
        if (a->shortcutContext() != Qt::WindowShortcut) out += " context " + std::to_string(a->shortcutContext());
        if (!a->isEnabled()) out += " disabled";
        if (!a->isVisible()) out += " hidden";
    }
    return out;
}

std::string LayoutText(const QWidget& w) {
    const QLayout* l = w.layout();
    if (!l) return {};
    const QMargins m = l->contentsMargins();
    return std::string(l->metaObject()->className()) + " margins " + std::to_string(m.left()) + "," + std::to_string(m.top()) +
           "," + std::to_string(m.right()) + "," + std::to_string(m.bottom()) + " spacing " + std::to_string(l->spacing()) +
           " items " + std::to_string(l->count());
}

// What the window system shows of `w` that differs from `fresh` (same class; null: none).
std::string WidgetText(const QWidget& w, const QWidget* fresh) {
    std::vector<std::string> parts;
    // A fresh widget of another Qt class has other properties and defaults, so it is dropped and
    // the widget is described as if there were none.
    if (fresh && std::string(fresh->metaObject()->className()) != w.metaObject()->className()) fresh = nullptr;
    const QMetaObject* mo = w.metaObject();
    // Counting from 0 takes in the properties inherited from QWidget and QObject, not just those
    // the class itself declares.
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (!p.isReadable() || !p.isDesignable() || kSkippedProperties.count(p.name())) continue;
        // A widget without a locale of its own takes the process's, which is the desktop's, not the form's.
        if (std::string_view(p.name()) == "locale" && !w.testAttribute(Qt::WA_SetLocale)) continue;
        const std::string v = ValueText(p, p.read(&w));
        if (fresh && ValueText(p, p.read(fresh)) == v) continue;
        // With nothing to compare against, values that look like plain defaults are left out: an
        // empty text, false, 0 and a missing picture.
        if (!fresh && (v == "\"\"" || v == "false" || v == "0" || v == "none")) continue;
        parts.push_back(std::string(p.name()) + " = " + v);
    }
    // Font and palette are skipped as properties because a widget also reports what it inherits.
    // These attributes are on only where the widget was given its own, so a change on the parent
    // doesn't repeat itself on every child.
    if (w.testAttribute(Qt::WA_SetFont)) parts.push_back("ownFont = " + FontText(w.font()));
    if (w.testAttribute(Qt::WA_SetPalette)) {
        const std::string p = PaletteText(w.palette());
        if (!p.empty()) parts.push_back("ownPalette = " + p);
    }
    // Without a fresh widget an attribute is compared with off, so only those that are on get
    // written. With one, an attribute switched off on purpose shows too.
    for (const auto& [attribute, name] : kAttributes)
        if (w.testAttribute(attribute) != (fresh ? fresh->testAttribute(attribute) : false))
            parts.push_back(std::string("attribute ") + name + " = " + (w.testAttribute(attribute) ? "on" : "off"));
    // Window flags are compared for top-level widgets only and written in hexadecimal, as they are
    // a set of bits.
    if (w.isWindow()) {
        const auto flags = static_cast<unsigned>(w.windowFlags());
        if (!fresh || flags != static_cast<unsigned>(fresh->windowFlags())) {
            std::ostringstream hex;
            hex << std::hex << flags;
            parts.push_back("windowFlags = 0x" + hex.str());
        }
    }
    const std::string actions = ActionsText(w);
    // The whole list is compared as one text, so one changed action writes all of them. If the
    // fresh widget has actions and this one has none, the part reads "actions = " with nothing
    // after it.
    if (actions != (fresh ? ActionsText(*fresh) : std::string())) parts.push_back("actions = " + actions);
    const std::string layout = LayoutText(w);
    if (layout != (fresh ? LayoutText(*fresh) : std::string())) parts.push_back("layout = " + layout);
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : "; ") + p;
    return out;
}

// The widgets inside a control's widget that no control owns, each with its path
// ("QToolButton#0/QLabel#1": class and position among its siblings of that class).
void InnerWidgets(const QWidget& w, const std::string& path, std::vector<std::pair<std::string, const QWidget*>>& out) {
    std::map<std::string, int> seen;
    for (const QObject* o : w.children()) {
        const auto* child = qobject_cast<const QWidget*>(o);
        if (!child || child->isWindow()) continue;
        const ui::TControl* control = ui::TControl::FromWidget(child);
        // The whole branch is left here, not just this widget: a control is written by the
        // component walk, and going on into it would describe its inside twice. The second test
        // matters because FromWidget may answer with a control whose main widget is another one.
        if (control && control->Widget() == child) continue;  // a control of its own
        const std::string cls = child->metaObject()->className();
        // The number counts earlier siblings of the same class that passed the tests above: two
        // labels and a button under one parent give QLabel#0, QLabel#1 and QPushButton#0. Adding a
        // widget before them shifts the numbers of its class, and with them the fresh widgets they
        // are matched to.
        const std::string p = (path.empty() ? "" : path + "/") + cls + "#" + std::to_string(seen[cls]++);
        out.emplace_back(p, child);
        InnerWidgets(*child, p, out);
    }
}

// Looks for the fresh widget's part at the same path. Null means there is no counterpart, and
// WidgetText then describes the part against plain defaults.
const QWidget* FindInner(const QWidget* fresh, const std::string& path) {
    if (!fresh) return nullptr;
    std::vector<std::pair<std::string, const QWidget*>> inner;
    InnerWidgets(*fresh, std::string(), inner);
    for (const auto& [p, w] : inner)
        if (p == path) return w;
    return nullptr;
}

void WriteWidget(std::ostream& out, const QWidget& w, const QWidget* fresh) {
    const std::string own = WidgetText(w, fresh);
    const std::string cls = w.metaObject()->className();
    if (!own.empty()) out << "  qt " << cls << ": " << own << '\n';
    std::vector<std::pair<std::string, const QWidget*>> inner;
    InnerWidgets(w, std::string(), inner);
    for (const auto& [path, child] : inner) {
        const std::string text = WidgetText(*child, FindInner(fresh, path));
        if (!text.empty()) out << "  qt " << cls << "/" << path << ": " << text << '\n';
    }
}

// ---- components ---------------------------------------------------------------------------------------

std::string NameOf(const TComponent& root, const TComponent* c) {
    // The name is what ties a line to its component. Unnamed components of one class share a
    // single text and are told apart only by their place in the dump.
    if (!c) return "(none)";
    if (c->Name().empty()) return "(unnamed " + c->ClassName() + ")";
    return ui::ResourceComponentName(root, c);
}

// These are kept out of the component walk because Dump writes datasets and databases in sections
// of their own, and an update object's statements appear under the dataset that uses it.
bool IsDatabaseObject(const TComponent& c) {
    return dynamic_cast<const db::TDataSet*>(&c) || dynamic_cast<const db::TUpdateSQL*>(&c) ||
           dynamic_cast<const db::TDatabase*>(&c);
}

// Holds the state of one dump: the fresh components and the set of those already written.
// Component must be called for the root before Rest, since Rest writes whatever is not yet in
// visited_, and running it first would take the components out of their tree order.
class TDumper {
public:
    TDumper(const TComponent& root, std::ostream& out) : root_(root), out_(out) {}

    void Component(const TComponent& c, const TComponent* parent) {
        // The component is marked before anything is written, so one that can be reached by two
        // ways, or again from Rest, appears once.
        if (!visited_.insert(&c).second) return;
        if (&c != &root_ && (dynamic_cast<const ui::TForm*>(&c) || dynamic_cast<const ui::TDataModule*>(&c))) {
            // A form the root owns is read from a resource of its own: its dump is its own.
            out_ << c.ClassName() << ' ' << NameOf(root_, &c) << " (a form of its own)\n";
            return;
        }
        const TComponentClass& cls = ClasseDe(c);
        const TComponent* fresh = &c == &root_ ? frescos_.Raiz(c) : frescos_.De(cls);
        // A fresh one of another class (a form's) has only the properties of the classes both share.
        const bool sameClass = fresh && &ClasseDe(*fresh) == &cls;
        out_ << c.ClassName() << ' ' << NameOf(root_, &c);
        if (&c != &root_) out_ << " in " << NameOf(root_, parent);
        std::vector<std::string> parts;
        for (const ui::TPropertyInfo* p : cls.AllProperties()) {
            if (!p->Read) continue;
            const std::string value = p->Read(c);
            // A control's place is written even when it equals the fresh one's, so each control
            // line carries its bounds. The root is excepted and follows the usual comparison.
            const bool always = p->Name == "Bounds" && dynamic_cast<const ui::TControl*>(&c) && &c != &root_;
            if (!always) {
                // When the classes differ, a property is compared only if the fresh one's class
                // finds the very same descriptor, because its reader is also called on the fresh
                // component. For a form's own property there is no such match, and only an empty
                // value is left out.
                if (sameClass || (fresh && ClasseDe(*fresh).FindProperty(p->Name) == p)) {
                    if (p->Read(*fresh) == value) continue;
                } else if (value.empty()) {
                    continue;
                }
            }
            parts.push_back(std::string(p->Name) + " = " + (value.empty() ? "(none)" : value));
        }
        if (!parts.empty()) {
            out_ << ':';
            for (size_t i = 0; i < parts.size(); ++i) out_ << (i ? "; " : " ") << parts[i];
        }
        out_ << '\n';
        if (const auto* control = dynamic_cast<const ui::TControl*>(&c); control && control->Widget()) {
            const auto* freshControl = dynamic_cast<const ui::TControl*>(fresh);
            WriteWidget(out_, *control->Widget(), freshControl ? freshControl->Widget() : nullptr);
            // A form may have a window distinct from the widget that carries its controls. Both
            // are then written, each against its fresh counterpart.
            if (const auto* form = dynamic_cast<const ui::TForm*>(&c); form && form->Window() != form->Widget()) {
                const auto* freshForm = dynamic_cast<const ui::TForm*>(fresh);
                WriteWidget(out_, *form->Window(), freshForm ? freshForm->Window() : nullptr);
            }
        }
        for (const TComponent* child : Children(c)) Component(*child, &c);
    }

    // What the root owns that the walk through the tree did not reach.
    void Rest() {
        for (int i = 0; i < root_.ComponentCount(); ++i) {
            const TComponent* c = root_.Components(i);
            if (IsDatabaseObject(*c)) continue;
            Component(*c, ui::ResourceParent(root_, *c));
        }
    }

private:
    std::vector<const TComponent*> Children(const TComponent& c) const {
        // The order of this list is the order of the dump. Pages come first, in page order, then
        // the remaining controls, the menu's items, and for the root its non-visual components.
        // Reordering these steps changes the recorded texts.
        std::vector<const TComponent*> out;
        if (const auto* pages = dynamic_cast<const ui::TPageControl*>(&c))
            for (int i = 0; i < pages->PageCount(); ++i) out.push_back(pages->Pages(i));
        if (const auto* container = dynamic_cast<const ui::TWinControl*>(&c))
            for (int i = 0; i < container->ControlCount(); ++i)
                if (std::find(out.begin(), out.end(), container->Controls(i)) == out.end())
                    out.push_back(container->Controls(i));
        if (const auto* menu = dynamic_cast<const ui::TPopupMenu*>(&c))
            for (const ui::TMenuItem* item : menu->Items()) out.push_back(item);
        if (&c == &root_)
            for (int i = 0; i < root_.ComponentCount(); ++i) {
                const TComponent* owned = root_.Components(i);
                if (dynamic_cast<const ui::TControl*>(owned) || IsDatabaseObject(*owned)) continue;
                // Components that belong under another parent are passed over here. They are
                // written where the walk meets that parent, or by Rest.
                if (ui::ResourceParent(root_, *owned) == &root_) out.push_back(owned);
            }
        return out;
    }

    const TComponent& root_;
    std::ostream& out_;
    TFrescos frescos_;
    std::set<const TComponent*> visited_;
};

// The window's tab chain: every widget that Tab passes the focus to, in the order the window
// passes it (Shift+Tab goes back along it), hidden and disabled ones included, each named by its
// control (a widget inside a control by the control's name and its own class).
void WriteTabChain(std::ostream& out, const TComponent& root, const ui::TForm& form) {
    const QWidget* window = form.Window();
    if (!window) return;
    out << "tab chain:";
    const char* separator = " ";
    // Qt's focus chain is a ring, so the walk ends when it comes back to the window it started
    // from.
    for (const QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        // TabFocus is a single bit, 1, which StrongFocus (11) contains and ClickFocus (2) does
        // not.
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        const ui::TControl* control = ui::TControl::FromWidget(w);
        out << separator << (control && control != &form ? NameOf(root, control) : std::string("(window)"));
        // Marks a widget that is not its control's main one, or that has no control, by its Qt
        // class.
        if (!control || control->Widget() != w) out << '/' << w->metaObject()->className();
        separator = ", ";
    }
    out << '\n';
}

// ---- database objects -------------------------------------------------------------------------------

std::string Lines(const db::TStrings& lines) {
    std::string out;
    for (const std::string& l : lines.Lines()) out += (out.empty() ? "" : ", ") + Aspas(l);
    return out;
}

std::string EventText(const db::TDataSetNotifyEvent& e) {
    if (!e) return {};
    // A handler that carries a name is shown by it. One without a name can only be shown as
    // present, so replacing one such handler by another leaves the text the same.
    return e.Handler().empty() ? "(code)" : std::string(e.Handler());
}

const char* ParamTypeName(db::TParamType t) {
    switch (t) {
        case db::ptUnknown: return "ptUnknown";
        case db::ptInput: return "ptInput";
        case db::ptOutput: return "ptOutput";
        case db::ptInputOutput: return "ptInputOutput";
        case db::ptResult: return "ptResult";
    }
    return "?";
}

void WriteParams(std::ostream& out, const db::TParams& params) {
    for (int i = 0; i < params.Count(); ++i) {
        const db::TParam& p = params[i];
        out << "  param " << p.Name() << ": " << db::FieldTypeName(p.DataType()) << ' ' << ParamTypeName(p.ParamType());
        // Three states are kept apart: an unbound parameter has no '=', a bound null reads "=
        // null", and the text null appears in quotes.
        if (p.Bound()) out << " = " << (p.IsNull() ? "null" : Aspas(p.AsString()));
        out << '\n';
    }
}

const char* AlignmentName(ui::TAlignment a) {
    switch (a) {
        case ui::TAlignment::taLeftJustify: return "taLeftJustify";
        case ui::TAlignment::taRightJustify: return "taRightJustify";
        case ui::TAlignment::taCenter: return "taCenter";
    }
    return "?";
}

void WriteDataSet(std::ostream& out, const db::TDataSet& constDataSet) {
    auto& d = const_cast<db::TDataSet&>(constDataSet);  // the accessors are not const
    std::vector<std::string> parts;
    std::string cls = "TDataSet";
    const db::TParams* params = nullptr;
    std::string sql;
    // The kind decides which parts exist: a query adds its SQL and parameters, a stored procedure
    // its name and parameters. Any other dataset is written as TDataSet with the common parts
    // only, and params stays null.
    if (auto* q = dynamic_cast<db::TQuery*>(&d)) {
        cls = "TQuery";
        parts.push_back("DatabaseName = " + Aspas(q->DatabaseName()));
        if (q->FetchAllOnOpen) parts.push_back("FetchAllOnOpen = True");
        sql = Lines(q->SQL());
        params = &q->Params();
    } else if (auto* s = dynamic_cast<db::TStoredProc*>(&d)) {
        cls = "TStoredProc";
        parts.push_back("DatabaseName = " + Aspas(s->DatabaseName));
        parts.push_back("StoredProcName = " + Aspas(s->StoredProcName));
        params = &s->Params();
    }
    if (d.CachedUpdates()) parts.push_back("CachedUpdates = True");
    parts.push_back(std::string("Active = ") + (d.Active() ? "True" : "False"));
    const std::pair<const char*, const db::TDataSetNotifyEvent*> events[] = {
        {"BeforeOpen", &d.BeforeOpen},     {"AfterOpen", &d.AfterOpen},       {"BeforeClose", &d.BeforeClose},
        {"AfterClose", &d.AfterClose},     {"BeforeInsert", &d.BeforeInsert}, {"AfterInsert", &d.AfterInsert},
        {"BeforeEdit", &d.BeforeEdit},     {"AfterEdit", &d.AfterEdit},       {"BeforePost", &d.BeforePost},
        {"AfterPost", &d.AfterPost},       {"BeforeCancel", &d.BeforeCancel}, {"AfterCancel", &d.AfterCancel},
        {"BeforeDelete", &d.BeforeDelete}, {"AfterDelete", &d.AfterDelete},   {"BeforeScroll", &d.BeforeScroll},
        {"AfterScroll", &d.AfterScroll},   {"OnNewRecord", &d.OnNewRecord}};
    for (const auto& [name, event] : events)
        if (*event) parts.push_back(std::string(name) + " = " + EventText(*event));
    out << "dataset " << (d.Name.empty() ? "(unnamed)" : d.Name) << ' ' << cls << ':';
    for (size_t i = 0; i < parts.size(); ++i) out << (i ? "; " : " ") << parts[i];
    out << '\n';
    if (!sql.empty()) out << "  SQL = " << sql << '\n';
    if (params) WriteParams(out, *params);
    if (db::TUpdateSQL* u = d.UpdateObject()) {
        out << "  update InsertSQL = " << Lines(u->InsertSQL()) << '\n';
        out << "  update ModifySQL = " << Lines(u->ModifySQL()) << '\n';
        out << "  update DeleteSQL = " << Lines(u->DeleteSQL()) << '\n';
    }
    // Fields are written only for an open dataset, so the same form gives a longer dump when its
    // queries are open.
    if (!d.Active()) return;
    for (int i = 0; i < d.FieldCount(); ++i) {
        const db::TField& f = d.Fields(i);
        out << "  field " << f.FieldName() << ' ' << db::FieldTypeName(f.DataType());
        std::vector<std::string> fp;
        if (!f.DisplayLabel.empty()) fp.push_back("DisplayLabel = " + Aspas(f.DisplayLabel));
        if (!f.DisplayFormat.empty()) fp.push_back("DisplayFormat = " + Aspas(f.DisplayFormat));
        if (!f.EditFormat.empty()) fp.push_back("EditFormat = " + Aspas(f.EditFormat));
        // Alignment is dereferenced only when it holds a value, so a field without an alignment of
        // its own gets no entry.
        if (f.Alignment) fp.push_back(std::string("Alignment = ") + AlignmentName(*f.Alignment));
        if (f.DisplayWidth) fp.push_back("DisplayWidth = " + std::to_string(f.DisplayWidth));
        if (f.ReadOnly) fp.push_back("ReadOnly = True");
        if (f.OnChange) fp.push_back("OnChange = (code)");
        for (size_t k = 0; k < fp.size(); ++k) out << (k ? "; " : ": ") << fp[k];
        out << '\n';
    }
}

// Parameters whose values are accounts, passwords or addresses of the deployment.
bool Hidden(const std::string& key) {
    for (const char* k : {"PASSWORD", "USER NAME", "SERVER NAME"})
        if (SameTextAscii(key, k)) return true;
    return false;
}

void WriteDatabase(std::ostream& out, const db::TDatabase& constDatabase) {
    auto& d = const_cast<db::TDatabase&>(constDatabase);
    out << "database " << d.DatabaseName() << ": DriverName = " << Aspas(d.DriverName)
        << "; LoginPrompt = " << (d.LoginPrompt ? "True" : "False") << "; SessionName = " << Aspas(d.SessionName)
        << "; Connected = " << (d.Connected() ? "True" : "False");
    if (d.BeforeConnect) out << "; BeforeConnect = " << (d.BeforeConnect.Handler().empty() ? "(code)" : std::string(d.BeforeConnect.Handler()));
    if (d.AfterConnect) out << "; AfterConnect = " << (d.AfterConnect.Handler().empty() ? "(code)" : std::string(d.AfterConnect.Handler()));
    if (d.BeforeDisconnect)
        out << "; BeforeDisconnect = " << (d.BeforeDisconnect.Handler().empty() ? "(code)" : std::string(d.BeforeDisconnect.Handler()));
    if (d.AfterDisconnect)
        out << "; AfterDisconnect = " << (d.AfterDisconnect.Handler().empty() ? "(code)" : std::string(d.AfterDisconnect.Handler()));
    out << '\n';
    for (const std::string& line : d.Params().Lines()) {
        // The line is split at its first '=', so "A=b=c" has the key "A". A line without one is
        // taken whole as the key.
        const size_t eq = line.find('=');
        const std::string key = eq == std::string::npos ? line : line.substr(0, eq);
        // The key of a hidden parameter stays in the text, so the dump still shows that it is
        // present while its value never reaches a fixture.
        out << "  param " << (Hidden(key) ? key + "=(hidden)" : line) << '\n';
    }
}

}  // namespace

std::string Dump(const ui::TComponent& root, const TObjetosDoBanco& extra) {
    std::ostringstream out;
    {
        // The block ends the dumper's life, and with it that of the fresh components, before the
        // sections below are written.
        TDumper dumper(root, out);
        dumper.Component(root, nullptr);
        dumper.Rest();
    }
    if (const auto* form = dynamic_cast<const ui::TForm*>(&root)) WriteTabChain(out, root, *form);
    // The datasets: of the form's data sources, of its components and those named, by name.
    std::vector<const db::TDataSet*> datasets;
    // Null pointers and repeats are dropped here, as several data sources may share one dataset
    // that the root also owns.
    auto add = [&](const db::TDataSet* d) {
        if (d && std::find(datasets.begin(), datasets.end(), d) == datasets.end()) datasets.push_back(d);
    };
    std::vector<const db::TDatabase*> databases;
    auto addDatabase = [&](const db::TDatabase* d) {
        if (d && std::find(databases.begin(), databases.end(), d) == databases.end()) databases.push_back(d);
    };
    // Databases keep the order in which they are found, those passed in first. Only the datasets
    // are sorted.
    for (const db::TDatabase* d : extra.Databases) addDatabase(d);
    for (int i = 0; i < root.ComponentCount(); ++i) {
        const TComponent* c = root.Components(i);
        if (const auto* s = dynamic_cast<const ui::TDataSource*>(c)) add(s->DataSet());
        if (const auto* d = dynamic_cast<const db::TDataSet*>(c)) add(d);
        if (const auto* d = dynamic_cast<const db::TDatabase*>(c)) addDatabase(d);
    }
    for (const db::TDataSet* d : extra.Datasets) add(d);
    // The sort is stable so that datasets with equal names, the unnamed ones among them, keep the
    // order in which they were found.
    std::stable_sort(datasets.begin(), datasets.end(), [](const db::TDataSet* a, const db::TDataSet* b) { return a->Name < b->Name; });
    for (const db::TDataSet* d : datasets) WriteDataSet(out, *d);
    for (const db::TDatabase* d : databases) WriteDatabase(out, *d);
    return out.str();
}

void ComparaComFixture(const std::string& dump, const std::filesystem::path& path) {
    // With the variable set to anything but an empty text, the dump is written over the fixture
    // and nothing is compared, so a recording run adds no failure here.
    if (const char* grava = std::getenv("KORVA_GRAVA_DUMPS"); grava && *grava) {
        std::filesystem::create_directories(path.parent_path());
        // Written and read in binary so that line ends are not translated and the comparison is
        // byte for byte on each platform.
        std::ofstream(path, std::ios::binary) << dump;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    // A missing fixture counts as a failure, so a new form's test can't pass before its dump is
    // recorded.
    if (!in) {
        ADD_FAILURE() << path << ": no fixture (KORVA_GRAVA_DUMPS=1 records it)";
        return;
    }
    std::stringstream fixture;
    fixture << in.rdbuf();
    if (fixture.str() == dump) return;
    std::istringstream a(fixture.str()), b(dump);
    std::string la, lb;
    int line = 0, shown = 0;
    std::string report;
    // Lines are compared by position and at most 8 differences are shown. There is no realignment:
    // one line inserted near the top makes those after it differ as well, so the first entry is
    // the one to read.
    while (shown < 8) {
        const bool ha = static_cast<bool>(std::getline(a, la));
        const bool hb = static_cast<bool>(std::getline(b, lb));
        // The shorter text counts as "(end)" until the longer one is used up too.
        if (!ha && !hb) break;
        ++line;
        if (ha && hb && la == lb) continue;
        report += "line " + std::to_string(line) + ":\n  fixture: " + (ha ? la : "(end)") + "\n  now:     " + (hb ? lb : "(end)") + "\n";
        ++shown;
    }
    // ADD_FAILURE marks the test as failed without leaving it, so a test that compares several
    // dumps reports on each.
    ADD_FAILURE() << path << " differs from the form's dump:\n" << report;
}

}  // namespace korva::testdump
