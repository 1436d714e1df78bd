/*
 * Reads three denial flags from the database in one row, and turns a refusal into a warning
 * followed by an abort.
 */
#include "Direitos.h"

#include "core/SysUtils.h"
#include "db/Query.h"
#include "ui/Dialogs.h"

namespace direitos {

TDireitos LeDireitos() {
    korva::db::TQuery q("Q_Direitos");
    q.SetDatabaseName("Data_Base");
    // NVL turns a null flag into 0, which reads as not denied.
    q.SQL().Add(
        "SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE, "
        "NVL(korva.pkg_korva.get_NO_DELETE,0) NO_DELETE from DUAL");
    q.Open();
    TDireitos d;
    d.NO_Insert = q.FieldByName("NO_INSERT").AsFloat() == 1.0;
    d.NO_Update = q.FieldByName("NO_UPDATE").AsFloat() == 1.0;
    d.NO_Delete = q.FieldByName("NO_DELETE").AsFloat() == 1.0;
    return d;
}

void Recusa(const char* mensagem) {
    korva::ui::MessageDlg(mensagem, korva::ui::TMsgDlgType::mtWarning, korva::ui::mbOK);
    // Abort leaves by exception, which keeps the [[noreturn]] promise.
    korva::Abort();
}

}  // namespace direitos
