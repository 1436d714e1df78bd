#include "DataModule_Library.h"

#include <sys/stat.h>

#include <cstdlib>

#include "DeploySettings.h"
#include "core/SysUtils.h"
#include "db/Database.h"
#include "db/Query.h"
#include "lang/SiLang.h"
#include "ui/Application.h"
#include "ui/FormResource.h"
#include "ui/Pack.h"
#include "ui/Published.h"

using namespace korva;

TDataModule_Library* DataModule_Library = nullptr;

namespace {

// The configured parameters, in force until the attach replaces them. The addresses and the
// account come from the deployment settings; an unset one stays empty here and is reported by
// name when the connection has to open by itself.
void ConfigureParams(db::TStrings& p) {
    auto setting = [](const char* name) { return frame::DeploySetting(name).value_or(""); };
    p.Clear();
    p.Add("SERVER NAME=" + setting("KORVA_DB_SERVER"));
    p.Add("NET PROTOCOL=TNS");
    p.Add("OPEN MODE=READ/WRITE");
    p.Add("SCHEMA CACHE SIZE=8");
    p.Add("LANGDRIVER=BLLT1PT0");
    p.Add("SQLQRYMODE=SERVER");
    p.Add("SQLPASSTHRU MODE=SHARED AUTOCOMMIT");
    p.Add("SCHEMA CACHE TIME=-1");
    p.Add("MAX ROWS=-1");
    p.Add("BATCH COUNT=200");
    p.Add("ENABLE SCHEMA CACHE=FALSE");
    p.Add("SCHEMA CACHE DIR=");
    p.Add("ENABLE BCD=FALSE");
    p.Add("ENABLE INTEGERS=FALSE");
    p.Add("LIST SYNONYMS=NONE");
    p.Add("ROWSET SIZE=20");
    p.Add("BLOBS TO CACHE=6144");
    p.Add("BLOB SIZE=8192");
    p.Add("USER NAME=" + setting("KORVA_DB_USER"));
    p.Add("PASSWORD=" + setting("KORVA_DB_PASSWORD"));
    p.Add("DEFAULT COMPANY=1");
}

// A connection opening by itself needs the account and the role password: the parameter list
// may carry the account (the session's own lines), the deployment settings fill what it lacks.
void CheckSettingsBeforeConnect(db::TDatabase& d) {
    if (Trim(d.Params().Values("USER NAME")).empty())
        d.Params().SetValues("USER NAME", frame::RequireDeploySetting("KORVA_DB_USER",
                                                                      "conta administrativa do banco"));
    if (d.Params().Values("PASSWORD").empty())
        d.Params().SetValues("PASSWORD", frame::RequireDeploySetting("KORVA_DB_PASSWORD",
                                                                     "senha da conta administrativa"));
    frame::RequireDeploySetting("KORVA_ROLE_PASSWORD", "senha do papel KORVA_USER");
}

void RunEmpresa(double codigo) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;");
    q.ParamByName("empresa").SetAsFloat(codigo);
    q.ExecSQL();
}

}  // namespace

namespace {

constexpr korva::TMethodInfo kHandlers[] = {
    korva::Publish<&TDataModule_Library::DataModuleCreate>("DataModuleCreate"),
    korva::Publish<&TDataModule_Library::Database1AfterConnect>("Database1AfterConnect"),
};
constexpr ui::TFieldInfo kFields[] = {
    ui::Field<&TDataModule_Library::siLangDispatcher_Main>("siLangDispatcher_Main"),
    ui::Field<&TDataModule_Library::Database1>("Database1"),
    ui::Field<&TDataModule_Library::cxLocalizer>("cxLocalizer"),
};

}  // namespace

const ui::TComponentClass TDataModule_Library::Class{"TDataModule_Library", &ui::TDataModule::Class, nullptr, {},
                                                     kHandlers, kFields};

TDataModule_Library::TDataModule_Library(ui::TComponent* owner)
    : TDataModule(owner, "DataModule_Library") {
    ui::ReadFormResource(*this, Class, "DataModule_Library");
    // The parameters come from the deployment's settings, and a connection opening by itself
    // checks them first.
    ConfigureParams(Database1->Params());
    Database1->BeforeConnect = [](db::TDatabase& d) { CheckSettingsBeforeConnect(d); };
}

TDataModule_Library::~TDataModule_Library() {
    if (Database1) {
        Database1->AfterConnect = nullptr;
        Database1->BeforeConnect = nullptr;
        Database1->Close();
    }
}

std::string TDataModule_Library::TranslationFolder() {
    if (const char* dir = std::getenv("KORVA_HOST_DIR"); dir && *dir) return dir;
    const std::string exe = ui::TApplication::ExeName();
    const size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string(".") : exe.substr(0, slash);
}

void TDataModule_Library::DataModuleCreate(ui::TComponent*) {
    const std::string file = TranslationFolder() + "/traducaodevexpress.ini";
    struct stat st {};
    if (stat(file.c_str(), &st) != 0) return;  // no file: built-in texts
    cxLocalizer->LoadFromFile(file);
    cxLocalizer->SetLanguageIndex(1);
    cxLocalizer->SetActive(true);
}

void TDataModule_Library::Database1AfterConnect(db::TDatabase& sender) {
    const std::string rolePassword =
        frame::RequireDeploySetting("KORVA_ROLE_PASSWORD", "senha do papel KORVA_USER");
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    // The role's password goes into the statement as a quoted identifier, never as bare text.
    q.SQL().Add("SET ROLE KORVA_USER IDENTIFIED BY \"" + ReplaceAll(rolePassword, "\"", "\"\"") + "\"");
    q.ExecSQL();
    q.SQL().Clear();
    q.SQL().Add("BEGIN KORVA.SET_NLS_PARAMETERS; END;");
    q.ExecSQL();
    const auto company = TryStrToFloat(sender.Params().Values("DEFAULT COMPANY"), db::FormatSettings());
    q.SQL().Clear();
    q.SQL().Add("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;");
    q.ParamByName("empresa").SetAsFloat(company.value_or(1.0));
    q.ExecSQL();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) { RunEmpresa(codigo_empresa); }
