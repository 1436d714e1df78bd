#include "Biblioteca.h"

#include <QApplication>

#include "DataModule_Library.h"
#include "Formularios.h"
#include "RotinasGlobais.h"
#include "U_Erro.h"
#include "U_PesquisaGlobal.h"
#include "U_PesquisaGlobal2.h"
#include "U_PesquisaGlobal5.h"
#include "U_PesquisaGlobal5Report.h"
#include "core/SysUtils.h"
#include "db/Database.h"
#include "db/Value.h"
#include "lang/SiLang.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Pack.h"

using namespace korva;

namespace {

const TSystemClock g_wallClock;
const TClock* g_localClock = &g_wallClock;

// Three hours, counted in whole milliseconds so that exactly 0.125 day passes.
constexpr int64_t kClockTolerance = 3LL * 60 * 60 * 1000;

}  // namespace

namespace korva::frame {

void SetRelogioLocal(const TClock* clock) { g_localClock = clock ? clock : &g_wallClock; }
const TClock& RelogioLocal() { return *g_localClock; }

void InicializaBiblioteca() {
    // The forms need the host's application object with windows; without one they can't exist.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        throw Exception("o programa que carregou a biblioteca não criou a aplicação de janelas (QApplication)");
    RegistraFormularios();
    ui::dxInitialize();
    ui::TApplication& app = ui::CreateApplication();
    app.CreateForm(F_PesquisaGlobal);
    app.CreateForm(F_PesquisaGlobal2);
    app.CreateForm(F_PesquisaGlobal5);
    app.CreateForm(F_PesquisaGlobal5Report);
    app.CreateForm(F_Erro);
    app.CreateForm(DataModule_Library);
    db::FormatSettings().ShortDateFormat = "dd/mm/yyyy";
}

void DBSync(void* handle) {
    ui::TApplication& app = *ui::Application();
    // 1. the hidden window that owns the library's forms and boxes
    app.CreateHandle();
    // 2. from now on every exception of a handler goes to the error form
    app.OnException = [](ui::TComponent* sender, const std::exception& e) { F_Erro->Translate(sender, e); };
    db::TDatabase& database = *DataModule_Library->Database1;
    // 3. close the datasets and the connection
    database.CloseDataSets();
    database.Close();
    // 4. share the host's session
    database.SetHandle(handle);
    // 5. take the session parameters the host left (the rows go with this session)
    const std::string lines = LeParametrosSessao();
    // 6. detach
    database.SetHandle(nullptr);
    // 7. the session parameters replace the configured ones
    database.Params().SetText(lines);
    if (lines.empty()) database.Params().Clear();
    // 8. attach again
    database.SetHandle(handle);
    // 9. the interface language
    const int language = StrToIntDef(database.Params().Values("LANGUAGE"), 1);
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(language);
}

void LibExit() {
    ui::FreeAndNil(F_PesquisaGlobal);
    ui::FreeAndNil(F_PesquisaGlobal2);
    ui::FreeAndNil(F_PesquisaGlobal5);
    ui::FreeAndNil(F_Erro);
    ui::FreeAndNil(DataModule_Library);
    ui::dxFinalize();
}

void FinalizaBiblioteca() {
    // F_PesquisaGlobal5Report and any screen form still alive go with the application object.
    F_PesquisaGlobal5Report = nullptr;
    ui::DestroyApplication();
    RemoveFormularios();
}

void ExecutaFormulario(ui::TForm* form, bool modal) {
    const TDateTime server = DataServidor();
    const TDateTime local = RelogioLocal().Now();
    if (!modal) {
        form->Show();
        return;
    }
    struct FreeForm {
        ui::TForm* f;
        ~FreeForm() { ui::Free(f); }
    } freeForm{form};
    const int64_t s = DateTimeToMilliseconds(server), l = DateTimeToMilliseconds(local);
    if (s - kClockTolerance > l || s + kClockTolerance < l) {
        ui::MessageDlg("Data/hora do servidor é muito diferente do computador local.",
                       ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    form->ShowModal();
}

}  // namespace korva::frame
