/*
 * Walks the application's screens on a freshly created test database and hands each one to a
 * visitor callback with a label, so the caller decides what is done with a screen. Forms that can
 * stand alone are shown, visited and freed in turn. Modal dialogs block their opener, so the visit
 * is queued on janelas first and runs when the dialog opens. Prepara has to come before the
 * screens and Encerra after them, while SetUp and TearDown install and remove the services that
 * stand in for message boxes and modal loops.
 */
#include "TodasAsTelas.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDialog>
#include <QTest>

#include <initializer_list>

#include "Biblioteca.h"
#include "FormulariosHost.h"
#include "C_DetailGrid2.h"
#include "C_DetailGrid5.h"
#include "C_EntryGrid2.h"
#include "C_EntryGrid5.h"
#include "C_Global_Form5.h"
#include "HostSession.h"
#include "TF_RemessaCustodiaCheque.h"
#include "TF_RetornoCustodiaCheque.h"
#include "TF_RetornoCustodiaChequeDetalhe.h"
#include "U_Bordero.h"
#include "U_Bordero_Detalhe.h"
#include "U_ParametroDuplicataFactoring.h"
#include "U_ParametroFechamentoFreteComissao.h"
#include "U_ParametroFinanceiro.h"
#include "U_ParametroFinanceiroDetalhe.h"
#include "U_ParametroFinanceiroDetalheEmpenho.h"
#include "U_PesquisaGlobal.h"
#include "U_PesquisaGlobal2.h"
#include "U_PesquisaGlobal5.h"
#include "U_PesquisaGlobal5Report.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Fonts.h"

namespace korva::telas {

// Three rounds, because handling one event can post others. The waits let answers from the window
// system arrive, at a cost of about 60 ms per call.
void Acomoda() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
}

namespace {

// A form shown by itself (modeless), visited and freed.
template <class F>
void Sozinho(F* form, const std::string& nome, const TVisita& visita, bool semTamanho = false) {
    // Takes ownership of the form: it is freed at the end, so the caller must not keep the
    // pointer. The visitor runs while the form is still shown.
    form->AfterConstruction();
    form->Show();
    if (semTamanho) {
        // A base form without a size of its own (its descendants give it one): shown by itself its
        // window takes its controls' size, which the window system may otherwise undo.
        Acomoda();
        form->Window()->adjustSize();
    }
    visita(*form, nome);
    ui::Free(form);
}

}  // namespace

void TTelas::Prepara(const char* copia) {
    // A flash time of 0 stops the text cursor from blinking, so a focused field looks the same
    // whenever it is visited.
    QApplication::setCursorFlashTime(0);
    // Comes first because both the admin and the host connections are opened from it.
    fresh = std::make_unique<testdb::TFreshDatabase>(copia);
    admin = fresh->OpenDatabase("Admin");
    // The host's forms as the host starts (its dialog's class); both libraries' form resources
    // came with the build.
    host::RegistraFormularios();
    frame::InicializaBiblioteca();
    host = fresh->OpenDatabase("HostDatabase");
    host::SetSessionCompany(*host, "1");
    // The library receives the handle of the host connection, so host has to stay open until
    // LibExit has run.
    frame::DBSync(host->Handle());
}

// Undoes Prepara in reverse: the library lets go first, then the two connections close, and last
// the database they were opened from goes.
void TTelas::Encerra() {
    frame::LibExit();
    host.reset();
    admin.reset();
    fresh.reset();
}

void TTelas::SetUp() {
    // A failed ASSERT leaves SetUp at once, so neither service is installed; TearDown still runs
    // and merely sets both to null.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run on an X server: tests/telas/run-xvfb.sh";
    ASSERT_TRUE(ui::MetricCompatibleTahoma())
        << "the metric-compatible Tahoma (package fonts-wine) is missing: run scripts/install-deps.sh";
    ui::SetMessageService(&mensagens);
    ui::SetModalRunner(&janelas);
}

void TTelas::TearDown() {
    ui::SetModalRunner(nullptr);
    ui::SetMessageService(nullptr);
}

void TTelas::FormulariosBase(const TVisita& visita) {
    ui::TApplication* app = ui::Application();
    Sozinho(new TF_Global_Form5(app), "F_Global_Form5", visita);
    Sozinho(new TF_Single_Form5(app), "F_Single_Form5", visita);
    Sozinho(new TF_EntryGrid2(app), "F_EntryGrid2", visita, true);
    Sozinho(new TF_DetailGrid2(app), "F_DetailGrid2", visita);
    // The list base form of Paramira opens its main query when it is shown: a statement of one row.
    auto* lista5 = new TF_EntryGrid5(app);
    lista5->MainTable->SQL().Add("select codigo_empresa from korva_fin.parametros where codigo_empresa = 1");
    Sozinho(lista5, "F_EntryGrid5", visita);
    Sozinho(new TF_DetailGrid5(app), "F_DetailGrid5", visita);
}

// Each Then must precede the call that opens its dialog, and the visitor is captured by copy.
void TTelas::DialogosDePesquisa(const TVisita& visita) {
    const char* sql = "select codigo_banco, nome from korva_fin.banco";
    janelas.Then([visita](ui::TForm& f) { visita(f, "F_PesquisaGlobal"); });
    // The query belongs to a shared form, so its text is emptied before the new statement is
    // added.
    F_PesquisaGlobal->Query().SQL().Clear();
    F_PesquisaGlobal->Query().SQL().Add(std::string(sql) + " where upper(nome) like :WordSearch");
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    F_PesquisaGlobal->Open();
    janelas.Then([visita](ui::TForm& f) { visita(f, "F_PesquisaGlobal2"); });
    F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
    janelas.Then([visita](ui::TForm& f) { visita(f, "F_PesquisaGlobal5"); });
    F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, "");
    // The same form again in pgSingle mode; the suffix keeps its label apart from the previous
    // visit.
    janelas.Then([visita](ui::TForm& f) { visita(f, "F_PesquisaGlobal5.lista"); });
    F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgSingle, "");
    janelas.Then([visita](ui::TForm& f) { visita(f, "F_PesquisaGlobal5Report"); });
    F_PesquisaGlobal5Report->parametrosPesquisa.Sql = "select 0 sel, codigo_banco, nome from korva_fin.banco";
    F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao = true;
    F_PesquisaGlobal5Report->Open();
    // The count is exact, one per Then above, so it expects that janelas has run no other window
    // before this method.
    EXPECT_TRUE(janelas.Ran().size() == 5u) << "a dialog did not open";
}

void TTelas::ErroEInconsistencias(const TVisita& visita) {
    janelas.Then([visita](ui::TForm& f) { visita(f, "F_Erro"); });
    // make_exception_ptr supplies an exception without throwing one, so the handler can be called
    // directly.
    ui::Application()->HandleException(nullptr, std::make_exception_ptr(Exception("ORA-00001: unique constraint violated")));
    // The insert names no columns, so the values must follow the table's column order. The rows go
    // in before the form is created.
    admin->Execute(
        "insert into korva_fis.inconsistencia_contabilizacao values "
        "(1, to_date('10/03/2025', 'DD/MM/YYYY'), '1234', 'Duplicata a receber', 'NF 1234', "
        "'Conta contábil de receita não informada para a natureza de operação 5102'), "
        "(1, to_date('11/03/2025', 'DD/MM/YYYY'), '1235', 'Cheque', 'CH 88', 'Centro de custo inativo')");
    Sozinho(new TF_ProcessarContabilizacaoInconsistencia(ui::Application()), "F_ProcessarContabilizacaoInconsistencia",
            visita);
    // Empties the whole table, not just the two rows added above.
    admin->Execute("delete from korva_fis.inconsistencia_contabilizacao");
}

void TTelas::TelasDeBordero(const TVisita& visita) {
    ui::Application()->CreateForm(F_Bordero);
    frame::ExecutaFormulario(F_Bordero, false);
    TF_Bordero& lista = *F_Bordero;
    visita(lista, "F_Bordero");
    janelas.Then([visita](ui::TForm& f) { visita(f, "F_FiltroGlobal"); });
    lista.B_Filtro->Click();
    // An open bordereau and a released one.
    for (int bordero : {100, 101}) {
        // The record has to be current before B_Altera is clicked.
        ASSERT_TRUE(lista.Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{bordero})}));
        // The number becomes part of the label, giving F_Bordero_Detalhe.100 and
        // F_Bordero_Detalhe.101.
        janelas.Then([visita, bordero](ui::TForm& f) { visita(f, "F_Bordero_Detalhe." + std::to_string(bordero)); });
        lista.B_Altera->Click();
    }
    // One filter dialog plus two detail dialogs.
    EXPECT_EQ(janelas.Ran().size(), 3u) << "a screen did not open";
    // The reference lista is dangling from here on.
    ui::FreeAndNil(F_Bordero);
}

void TTelas::TelasDeParametros(const TVisita& visita) {
    ui::Application()->CreateForm(F_ParametroFinanceiro);
    F_ParametroFinanceiro->Show();
    TF_ParametroFinanceiro& lista = *F_ParametroFinanceiro;
    visita(lista, "F_ParametroFinanceiro");
    janelas.Then([visita](ui::TForm& f) { visita(f, "F_FiltroGlobal2"); });
    lista.B_Filtro->Click();
    ASSERT_TRUE(lista.MainTable->Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
    janelas.Then([visita](ui::TForm& f) {
        visita(f, "F_ParametroFinanceiroDetalhe");
        // The row dialogs the editor made, each shown by itself over the editor's lists.
        for (ui::TForm* dialogo : std::initializer_list<ui::TForm*>{
                 F_ParametroFinanceiroDetalheEmpenho, F_ParametroFechamentoFreteComissao, F_ParametroDuplicataFactoring}) {
            // Inside the lambda a failed ASSERT ends only this callback; the method carries on
            // after the click.
            ASSERT_NE(dialogo, nullptr);
            dialogo->Show();
            visita(*dialogo, dialogo->Name());
            // Hidden rather than freed, since the editor created these dialogs.
            dialogo->Hide();
        }
    });
    lista.B_Altera->Click();
    // The filter and the editor make two; the row dialogs are opened with Show, not modally, and
    // do not count.
    EXPECT_EQ(janelas.Ran().size(), 2u) << "a screen did not open";
    ui::FreeAndNil(F_ParametroFinanceiro);
}

void TTelas::FormulariosDoHost(const TVisita& visita) {
    ui::TApplication* app = ui::Application();
    // The name given to these forms is the one Prepara opened the host connection under.
    Sozinho(new TF_RemessaCustodiaCheque(app, "HostDatabase"), "F_RemessaCustodiaCheque", visita);
    Sozinho(new TF_RetornoCustodiaCheque(app, "HostDatabase"), "F_RetornoCustodiaCheque", visita);
    Sozinho(new TF_RetornoCustodiaChequeDetalhe(app, "HostDatabase"), "F_RetornoCustodiaChequeDetalhe", visita);
}

}  // namespace korva::telas
