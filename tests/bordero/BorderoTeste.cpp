/*
 * Gives a bordereau test its surroundings and takes them down again. A fresh copy of the database
 * is opened by two sessions: `host`, which the library is attached to and the screens work
 * through, and `conferencia`, which stands apart, so that what `Conferido` reads through it has
 * really been stored. Message boxes and modal shows are sent to the fixture's scripted objects,
 * which record or answer them.
 */
#include "BorderoTeste.h"

#include <cstdlib>

#include <QAbstractButton>

#include "Biblioteca.h"
#include "DataModule_Library.h"
#include "core/DateTime.h"
#include "db/Params.h"
#include "ui/Application.h"
#include "ui/Component.h"

namespace korva::bordero {

// Qt's click() does nothing on a disabled button, so the test then sees no effect, as a user
// would.
void Clica(ui::TControl* botao) { static_cast<QAbstractButton*>(botao->Widget())->click(); }

void Factoring(TF_Bordero_Detalhe& d, db::TDataSet& b) {
    d.RadioButton3->SetChecked(true);
    b.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 3, 18));
    b.FieldByName("CODIGO_FACTORING").SetAsInteger(1);
    b.FieldByName("CODIGO_CARTEIRA").SetAsInteger(2);
}

void BorderoTeste::SetUp() {
    ::setenv("KORVA_PLANILHA_JUROS", "0", 1);  // the interest workbook's file only where a test asks
    fresh = std::make_unique<testdb::TFreshDatabase>("borderotest");
    frame::InicializaBiblioteca();
    host = fresh->OpenDatabase("HostDatabase");
    conferencia = fresh->OpenDatabase("Conferencia");
    ui::SetMessageService(&messages);
    ui::SetModalRunner(&runner);
    frame::DBSync(host->Handle());
    // Comes last because it runs on the library's database, which has to be attached first.
    Usuario("KORVA");
}

void BorderoTeste::TearDown() {
    if (F_Bordero) ui::Free(F_Bordero);
    // Both services are members of the fixture and die with it, so the library must not keep
    // pointers to them.
    ui::SetMessageService(nullptr);
    ui::SetModalRunner(nullptr);
    if (DataModule_Library) frame::LibExit();
    frame::FinalizaBiblioteca();
    // The sessions close before the copy they are open on goes.
    conferencia.reset();
    host.reset();
    fresh.reset();
}

db::TDatabase& BorderoTeste::Biblioteca() { return *DataModule_Library->Database1; }

void BorderoTeste::Usuario(const std::string& usuario) {
    db::TParams p;
    p.CreateParam(db::ftString, "u").SetAsString(usuario);
    p.CreateParam(db::ftString, "p").SetAsString("BORDERO");
    p.CreateParam(db::ftFloat, "e").SetAsFloat(1);  // the host's current company
    // These settings belong to the session, so they are made on the library's own, not on
    // `conferencia`.
    Biblioteca().Execute(
        "BEGIN KORVA.PKG_KORVA.SET_USUARIO(:u); KORVA.PKG_KORVA.SET_PROGRAMA(:p); KORVA.PKG_KORVA.SET_EMPRESA(:e); END;",
        &p);
}

TF_Bordero& BorderoTeste::AbreLista() {
    ui::Application()->CreateForm(F_Bordero);
    frame::ExecutaFormulario(F_Bordero, false);
    return *F_Bordero;
}

std::string BorderoTeste::Conferido(const std::string& sql) {
    db::TQuery c;
    c.SetDatabaseName("Conferencia");
    c.SQL().Add(sql);
    c.Open();
    return c.IsEmpty() ? std::string("<nenhuma>") : c.Fields(0).AsString();
}

void BorderoTeste::Sql(const std::string& sql) { conferencia->Execute(sql); }

std::vector<int> BorderoTeste::Chaves() {
    std::vector<int> out;
    db::TQuery& q = *F_Bordero->Q_Bordero;
    const int campo = q.FieldByName("SEQUENCIAL_BORDERO").Index();
    for (int r = 1; r <= q.RecordCount(); ++r) out.push_back(static_cast<int>(q.ValueAt(r, campo).AsInteger()));
    return out;
}

void BorderoTeste::VaiPara(int chave) {
    // ASSERT leaves only this function: after a missing key the test is marked failed, but the
    // caller still goes on.
    ASSERT_TRUE(F_Bordero->Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{chave})})) << chave;
}

std::vector<std::string> BorderoTeste::Mensagens() const {
    std::vector<std::string> out;
    for (const ui::TMessageRequest& m : messages.Shown()) out.push_back(m.Text);
    return out;
}

}  // namespace korva::bordero
