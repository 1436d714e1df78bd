// The parameter editor's factoring exceptions (tab "Geral", "Negociação Desconto Título"): the
// list of the row's factoring companies with their own settlement type, its update statements,
// its checks, the buttons and the pop-up menu, and the dialog that edits one exception. Adding or
// changing one saves the parameter row first, with every check of a save.
#include "U_ParametroFinanceiroDetalhe.h"

#include "Direitos.h"
#include "RegrasParametro.h"
#include "RotinasGlobais.h"
#include "SubListasParametro.h"
#include "U_ParametroDuplicataFactoring.h"
#include "core/SysUtils.h"
#include "db/DataSet.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/Menus.h"

using namespace korva;
using namespace korva::ui;

// Sets up the query and its events first, then the grid, buttons and menu, and the dialog last.
// The query must not be opened before this method is through: its AfterOpen calls
// HabilitaFactoring, which uses the two buttons and two menu items made further down.
void TF_ParametroFinanceiroDetalhe::CriaFactoring() {
    db::TQuery& q = Q_DuplicataFactoring;
    q.Name = "Q_DuplicataFactoring";
    q.SetDatabaseName("Data_Base");
    // With cached updates a posted row stays in the cache until the updates are applied, and then
    // goes out through the three statements of UPD_DuplicataFactoring.
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&UPD_DuplicataFactoring);
    // The joins are inner ones, so an exception shows up only when its parameter row, its
    // settlement type and its factoring company are all stored. The two joined texts,
    // NOME_FACTORING and DESCRICAO_TIPO_BAIXA, are for display and appear in none of the update
    // statements.
    q.SQL() = std::vector<std::string>{
        "SELECT DP_FAC.*, FCT.RAZAO_SOCIAL NOME_FACTORING, TB.DESCRICAO DESCRICAO_TIPO_BAIXA",
        "  FROM KORVA_FIN.DESCONTO_DUPLICATA_FACTORING DP_FAC, KORVA_FIN.PARAMETROS P, KORVA_FIN.TIPO_BAIXA TB,",
        "       KORVA_FIN.FACTORING FCT",
        " WHERE DP_FAC.ID_PARAMETRO = P.ID_PARAMETRO",
        "   AND DP_FAC.TIPO_BAIXA = TB.CODIGO_TIPO_BAIXA",
        "   AND DP_FAC.CODIGO_FACTORING = FCT.CODIGO_FACTORING",
        "   AND DP_FAC.ID_PARAMETRO = :ID_PARAMETRO"};
    // The OLD_ prefix binds the key as it was read, so the row is found by its stored key whatever
    // the edit did to the other fields.
    UPD_DuplicataFactoring.ModifySQL().SetText(
        "UPDATE KORVA_FIN.DESCONTO_DUPLICATA_FACTORING SET ID_PARAMETRO = :ID_PARAMETRO, "
        "CODIGO_FACTORING = :CODIGO_FACTORING, TIPO_BAIXA = :TIPO_BAIXA "
        "WHERE ID_DESCONTO_DUPLICATA_FACTORIN = :OLD_ID_DESCONTO_DUPLICATA_FACTORIN");
    UPD_DuplicataFactoring.InsertSQL().SetText(
        "INSERT INTO KORVA_FIN.DESCONTO_DUPLICATA_FACTORING (ID_DESCONTO_DUPLICATA_FACTORIN, ID_PARAMETRO, "
        "CODIGO_FACTORING, TIPO_BAIXA) VALUES (:ID_DESCONTO_DUPLICATA_FACTORIN, :ID_PARAMETRO, :CODIGO_FACTORING, "
        ":TIPO_BAIXA)");
    UPD_DuplicataFactoring.DeleteSQL().SetText(
        "DELETE FROM KORVA_FIN.DESCONTO_DUPLICATA_FACTORING "
        "WHERE ID_DESCONTO_DUPLICATA_FACTORIN = :OLD_ID_DESCONTO_DUPLICATA_FACTORIN");
    // Bound at each open, so a reopen follows the parameter row that is current at that moment;
    // without one the id is 0.
    q.BeforeOpen = [this](db::TDataSet&) { Q_DuplicataFactoring.ParamByName("ID_PARAMETRO").SetAsFloat(IdParametro()); };
    q.AfterOpen = [this](db::TDataSet&) { HabilitaFactoring(); };
    // Both ids are filled as soon as the row is inserted, since the duplicate check before the
    // post already reads ID_PARAMETRO from it.
    q.AfterInsert = [this](db::TDataSet& ds) {
        ds.FieldByName("ID_DESCONTO_DUPLICATA_FACTORIN").SetAsFloat(ProximoSequencial("KORVA_FIN.SQ_DESCONTO_DUPLICATA_FACTORIN"));
        ds.FieldByName("ID_PARAMETRO").SetAsFloat(IdParametro());
    };
    q.BeforePost = [this](db::TDataSet& ds) { DuplicataFactoringBeforePost(ds); };
    q.BeforeDelete = [this](db::TDataSet&) { regras_parametro::ExigeEmpresaDaLinha(MainTable); };
    DS_DuplicataFactoring = new TDataSource(this, "DS_DuplicataFactoring");
    DS_DuplicataFactoring->SetDataSet(&q);

    auto* pagina = Find<TTabSheet>("TabNegociacao");
    auto* grupo = new TGroupBox(this, "GrupoFactoring");
    grupo->SetParent(pagina);
    grupo->SetBounds(500, 2, 482, 250);
    grupo->SetCaption("Exceções por Factoring");
    GridFactoring = new TcxGrid(this, "GridFactoring");
    GridFactoring->SetParent(grupo);
    GridFactoring->SetBounds(8, 18, 424, 224);
    GridFactoringDBTableView = new TcxGridDBTableView(this, "GridFactoringDBTableView");
    GridFactoringDBTableView->OptionsView.ColumnAutoWidth = true;
    GridFactoringDBTableView->OptionsView.NoDataToDisplayInfoText = "<Sem dados para exibição>";
    GridFactoringDBTableView->Columns = {{"Factoring", "CODIGO_FACTORING"},
                                         {"Nome", "NOME_FACTORING"},
                                         {"Tipo Baixa", "TIPO_BAIXA"},
                                         {"Descrição", "DESCRICAO_TIPO_BAIXA"}};
    GridFactoringDBTableView->SetDataSource(DS_DuplicataFactoring);
    GridFactoring->SetView(GridFactoringDBTableView);
    // Takes the pointer by reference so that the member itself is set. The buttons are 24 high
    // with tops 28 apart, which leaves a gap of 4: 18 to 42, 46 to 70, 74 to 98.
    auto botao = [&](TSpeedButton*& b, const char* nome, const char* texto, const char* dica, int y) {
        b = new TSpeedButton(this, nome);
        b->SetParent(grupo);
        b->SetBounds(440, y, 32, 24);
        b->SetCaption(texto);
        b->SetHint(dica);
    };
    botao(BTN_AdicionarFactoring, "BTN_AdicionarFactoring", "+", "Adicionar Exceção Factoring", 18);
    botao(BTN_AlterarFactoring, "BTN_AlterarFactoring", "...", "Alterar Exceção Factoring", 46);
    botao(BTN_ExcluirFactoring, "BTN_ExcluirFactoring", "-", "Excluir Exceção Factoring", 74);
    BTN_AdicionarFactoring->OnClick = [this](TComponent* s) { BTN_AdicionarFactoringClick(s); };
    BTN_AlterarFactoring->OnClick = [this](TComponent* s) { BTN_AlterarFactoringClick(s); };
    BTN_ExcluirFactoring->OnClick = [this](TComponent* s) { BTN_ExcluirFactoringClick(s); };
    PopupMenuFactoring = new TPopupMenu(this, "PopupMenuFactoring");
    AdicionaFactoring1 = PopupMenuFactoring->Add("AdicionaFactoring1", "&Adiciona", "Ins");
    ModificaFactoring1 = PopupMenuFactoring->Add("ModificaFactoring1", "&Modifica", "Enter");
    ExcluiFactoring1 = PopupMenuFactoring->Add("ExcluiFactoring1", "&Exclui", "Ctrl+Del");
    // The menu items click the buttons instead of calling the handlers, so both ways go through
    // the same checks.
    AdicionaFactoring1->OnClick = [this](TComponent*) { BTN_AdicionarFactoring->Click(); };
    ModificaFactoring1->OnClick = [this](TComponent*) { BTN_AlterarFactoring->Click(); };
    ExcluiFactoring1->OnClick = [this](TComponent*) { BTN_ExcluirFactoring->Click(); };
    PopupMenuFactoring->AttachTo(GridFactoring->Widget());
    InsAdicionaDaGrade(*GridFactoring, AdicionaFactoring1);
    // Sets the starting state: while the query is closed, changing and deleting are disabled.
    HabilitaFactoring();

    // The dialog shares the grid's data source, so it edits the row selected in the list.
    // AfterConstruction is a separate call because a C++ constructor does not run it by itself.
    F_ParametroDuplicataFactoring = new TF_ParametroDuplicataFactoring(this, DS_DuplicataFactoring);
    F_ParametroDuplicataFactoring->AfterConstruction();
}

// Undoes the links from the users towards the query: first the dialog that was given the data
// source, then the grid view, then the data source itself. CriaFactoring must have run, as the
// view and the data source are used without a null test.
void TF_ParametroFinanceiroDetalhe::LiberaFactoring() {
    FreeAndNil(F_ParametroDuplicataFactoring);
    GridFactoringDBTableView->SetDataSource(nullptr);
    DS_DuplicataFactoring->SetDataSet(nullptr);
}

// Gives 0 while there is no open parameter row, so callers need no test of their own.
double TF_ParametroFinanceiroDetalhe::IdParametro() const {
    if (!MainTable || !MainTable->Active()) return 0;
    return MainTable->FieldByName("ID_PARAMETRO").AsFloat();
}

// The close matters: opening an already open query does nothing, so BeforeOpen would not bind the
// current id and the rows would not be read again.
void TF_ParametroFinanceiroDetalhe::AbreDuplicataFactoring() {
    Q_DuplicataFactoring.Close();
    Q_DuplicataFactoring.Open();
}

// Runs after each open of the list. Adding is left out because it needs no existing row.
void TF_ParametroFinanceiroDetalhe::HabilitaFactoring() {
    // The read-only lock keeps what it recorded.
    if (SavedObjectsCount > 0) return;
    const bool linhas = Q_DuplicataFactoring.Active() && !Q_DuplicataFactoring.IsEmpty();
    BTN_AlterarFactoring->SetEnabled(linhas);
    BTN_ExcluirFactoring->SetEnabled(linhas);
    ModificaFactoring1->SetEnabled(linhas);
    ExcluiFactoring1->SetEnabled(linhas);
}

// Asks the database, not the list's cache, so a row that is posted but not yet applied is not
// seen. The outer select is on the factoring company and the EXISTS only tests for an exception
// under this parameter row.
bool TF_ParametroFinanceiroDetalhe::FactoringJaCadastrado(double codigoFactoring, double idParametro) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT 1 FROM KORVA_FIN.FACTORING FCT");
    q.SQL().Add(" WHERE FCT.CODIGO_FACTORING = :CODIGO_FACTORING");
    q.SQL().Add("   AND EXISTS (SELECT 1 FROM KORVA_FIN.DESCONTO_DUPLICATA_FACTORING DP_FACT");
    q.SQL().Add("                WHERE DP_FACT.CODIGO_FACTORING = FCT.CODIGO_FACTORING");
    q.SQL().Add("                  AND DP_FACT.ID_PARAMETRO = :ID_PARAMETRO)");
    q.ParamByName("CODIGO_FACTORING").SetAsFloat(codigoFactoring);
    q.ParamByName("ID_PARAMETRO").SetAsFloat(idParametro);
    q.Open();
    return !q.IsEmpty();
}

// Runs before each post to the list. The empty checks come first so that the duplicate query gets
// a real code.
void TF_ParametroFinanceiroDetalhe::DuplicataFactoringBeforePost(db::TDataSet& ds) {
    regras_parametro::ExigeEmpresaDaLinha(MainTable);
    // Abort raises a silent exception, which stops the post and leaves this method; that is why no
    // return follows the calls.
    auto recusa = [](const char* texto, TDBEdit* edit) {
        MessageDlg(texto, TMsgDlgType::mtWarning, mbOK);
        if (F_ParametroDuplicataFactoring && edit->CanFocus()) F_ParametroDuplicataFactoring->FocusControl(edit);
        Abort();
    };
    db::TField& codigo = ds.FieldByName("CODIGO_FACTORING");
    if (Trim(codigo.AsString()).empty())
        recusa("Factoring não pode estar vazio, informe !", F_ParametroDuplicataFactoring->DBEDT_Factoring);
    if (Trim(ds.FieldByName("TIPO_BAIXA").AsString()).empty())
        recusa("Tipo de Baixa não pode estar vazio, informe !", F_ParametroDuplicataFactoring->DBEDT_TipoBaixa);
    // A change of the settlement type alone is not checked again.
    const db::TValue antes = codigo.OldValue();
    // With a stored code 12, changing only the settlement type compares 12 with 12 and skips the
    // query, which would otherwise find this very row and refuse it. Changing 12 to 15 is checked,
    // and so is each inserted row.
    const bool mudou = ds.State() == db::dsInsert || antes.IsNull() || antes.AsFloat() != codigo.AsFloat();
    if (mudou && FactoringJaCadastrado(codigo.AsFloat(), ds.FieldByName("ID_PARAMETRO").AsFloat()))
        recusa("Factoring não permitido, já cadastrado no Brivanto. !", F_ParametroDuplicataFactoring->DBEDT_Factoring);
}

namespace {

// Without the update right an existing row is only shown: its lists change nothing.
bool SomenteLeitura(const direitos::TDireitos& d, const db::TQuery* linha) {
    // A parameter row still being inserted is exempt, while a null `linha` counts as an existing
    // row.
    return d.NO_Update && !(linha && linha->State() == db::dsInsert);
}

}  // namespace

// Does nothing when the editor is not editing. The list's select joins PARAMETROS, so an exception
// under an unsaved parameter row would not be listed. ExecutaOnExit comes before Grava so that
// what it changes in the row is still part of the save.
void TF_ParametroFinanceiroDetalhe::GravaParametroAntes() {
    if (!Editando()) return;
    ExecutaOnExit();
    Grava();
    Altera();
}

void TF_ParametroFinanceiroDetalhe::BTN_AdicionarFactoringClick(TComponent*) {
    regras_parametro::ExigeEmpresaDaLinha(MainTable);
    const direitos::TDireitos d = direitos::LeDireitos();
    // Must be tested before GravaParametroAntes: the save ends the insert state on which the
    // exemption for a new parameter row rests.
    if (SomenteLeitura(d, MainTable)) direitos::Recusa(direitos::kSemAlteracao);
    if (d.NO_Insert) direitos::Recusa(direitos::kSemInclusao);
    GravaParametroAntes();
    if (!Q_DuplicataFactoring.Active()) AbreDuplicataFactoring();
    F_ParametroDuplicataFactoring->NovoRegistro(Q_DuplicataFactoring);
    // The insert writes only codes, so the list is read again to get the company name and the
    // settlement type's description from the joins.
    AbreDuplicataFactoring();
}

void TF_ParametroFinanceiroDetalhe::BTN_AlterarFactoringClick(TComponent*) {
    regras_parametro::ExigeEmpresaDaLinha(MainTable);
    const direitos::TDireitos d = direitos::LeDireitos();
    // Tests the right directly, without the exemption that SomenteLeitura gives to a parameter row
    // being inserted.
    if (d.NO_Update) direitos::Recusa(direitos::kSemAlteracao);
    if (!Q_DuplicataFactoring.Active() || Q_DuplicataFactoring.IsEmpty()) return;
    // Comes after the test for rows, so a click on an empty list does not save the parameter row.
    GravaParametroAntes();
    F_ParametroDuplicataFactoring->AlteraRegistro(Q_DuplicataFactoring);
}

// Does not save the parameter row first: a listed exception already belongs to a stored one, by
// the join.
void TF_ParametroFinanceiroDetalhe::BTN_ExcluirFactoringClick(TComponent*) {
    regras_parametro::ExigeEmpresaDaLinha(MainTable);
    const direitos::TDireitos d = direitos::LeDireitos();
    if (d.NO_Delete) direitos::Recusa(direitos::kSemExclusao);
    if (SomenteLeitura(d, MainTable)) direitos::Recusa(direitos::kSemAlteracao);
    if (!Q_DuplicataFactoring.Active() || Q_DuplicataFactoring.IsEmpty()) return;
    F_ParametroDuplicataFactoring->ExcluiRegistro(Q_DuplicataFactoring, true, 0);
    // The reopen also runs HabilitaFactoring, which disables changing and deleting once the last
    // row is gone.
    AbreDuplicataFactoring();
}
