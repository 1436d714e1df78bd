#include "FormulariosHost.h"

#include <QtGlobal>

#include "TSaveDialog.h"
#include "frame/Formularios.h"
#include "ui/Published.h"

// At global scope, where the resource's initializer is declared. The build has already registered
// the resource in every program that links the library, before main; this is the load step's own
// registration, which then changes nothing.
static void RegistraRecursosHost() { Q_INIT_RESOURCE(formularios_host); }

namespace korva::host {

namespace {

constexpr ui::TPropertyInfo kSaveDialogProperties[] = {
    ui::Member<TSaveDialog, &TSaveDialog::DefaultExt, ui::TextCodec>("DefaultExt"),
    ui::Member<TSaveDialog, &TSaveDialog::Filter, ui::TextCodec>("Filter"),
    ui::Member<TSaveDialog, &TSaveDialog::FileName, ui::TextCodec>("FileName"),
};

}  // namespace

const ui::TComponentClass TSaveDialog::Class{"TSaveDialog", &ui::TComponent::Class, &ui::CreateNonVisual<TSaveDialog>,
                                             kSaveDialogProperties};
const korva::TClass& TSaveDialog::ClassType() const { return Class; }

void RegistraFormularios() {
    frame::RegistraFormularios();
    korva::RegisterClass(TSaveDialog::Class);
    RegistraRecursosHost();
}

}  // namespace korva::host
