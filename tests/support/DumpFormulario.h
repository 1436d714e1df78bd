#pragma once
// The dump of a form's or data module's whole component tree, as the tests compare it with a
// fixture: what a form holds, whether it was built in code or from its form resource, written
// the same way.
//
// One line per component, in the tree's order (a container's controls in their order, a page
// control's sheets, a menu's items, then the components that no control holds, in the order the
// form made them):
//
//   TEdit Edit1 in Panel1: Bounds = 8, 8, 120, 21; Hint = "Código"; OnExit = Edit1Exit
//     qt QLineEdit: maxLength = 20; styleSheet = "color: red;"
//     qt QLineEdit/QToolButton#0: toolTip = "Limpar"
//
// The component line gives the class, the name, the component whose block holds it (as the
// form's resource nests it), the bounds of a control, then every published property whose value
// differs from a component of the class made afresh, and every event bound (the handler's name,
// or "(code)" for code bound without one). The `qt` lines below it give what the window system
// draws that the component's properties do not say: every designable property of the control's
// widget, and of the widgets inside it, that differs from the fresh component's, the font and
// the colours set on the widget itself, the window flags of a window, pictures by a hash of
// their pixels, the actions (texts and shortcuts).
//
// Then the window's tab chain, the order Tab passes the focus in:
//
//   tab chain: B_Novo, B_Grava, B_Sair, txtBordero, ..., PageControl1/QTabBar, ...
//
// The database objects follow, by name: each dataset of the form's data sources and of the
// form's components, and those the caller names (datasets that a form holds in code without a
// data source), with its statement, parameters, update statements, events and, when it is open,
// its fields' labels and formats. Passwords and accounts of a database are never written.
//
// A form or data module that the root owns is one line (it has a resource and a dump of its
// own). The resources a form was read from are not written (the dump of a form built in code and of
// the same form built from its resource are the same), nor anything that changes from run to
// run (addresses, the time).

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace korva::db {
class TDataSet;
class TDatabase;
}  // namespace korva::db
namespace korva::ui {
class TComponent;
}

namespace korva::testdump {

/// Database objects a form holds in code, by the name the dump gives them.
struct TObjetosDoBanco {
    std::vector<const db::TDataSet*> Datasets;
    std::vector<const db::TDatabase*> Databases;
};

/// The dump of `root` (see above).
std::string Dump(const ui::TComponent& root, const TObjetosDoBanco& extra = {});

/// Compares `dump` with the fixture `path` line for line (the first differing lines and their
/// numbers in the failure). With $KORVA_GRAVA_DUMPS set, writes the fixture instead.
void ComparaComFixture(const std::string& dump, const std::filesystem::path& path);

}  // namespace korva::testdump
