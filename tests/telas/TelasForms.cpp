/*
 * Builds in code a list screen over a table of titles and the record screen it opens. The list
 * form holds the single query and the statements that write its changes back; the data sources of
 * both forms point at that query, so the record screen works on the list's current row and loads
 * nothing itself. The button handlers run the base form's step first, then hand the query to the
 * record screen.
 */
#include "TelasForms.h"

#include "ui/Controls.h"

using namespace korva;
using korva::ui::TComponent;

namespace telas {

TF_TituloDetalhe::TF_TituloDetalhe(TComponent* owner) : TF_DetailGrid2(owner, "F_TituloDetalhe") {
    SetCaption("Título a Receber");
    SetClientSize(430, 230);
    DS_Titulo = new ui::TDataSource(this, "DS_Titulo");
    // Each call of linha places one label and edit, then moves top down 27: the edits sit at 48,
    // 75, 102 and 129, which leaves the memo at 156, ending at 201 within the 230 of height.
    int top = 48;
    auto linha = [&](const char* rotulo, const char* nome, const char* campo, int width) {
        auto* l = new ui::TLabel(this, std::string("lbl") + nome);
        l->SetParent(this);
        l->SetCaption(rotulo);
        l->SetBounds(10, top + 3, 80, 15);
        auto* e = new ui::TDBEdit(this, std::string("edt") + nome);
        e->SetParent(this);
        e->SetBounds(95, top, width, 21);
        e->SetDataSource(DS_Titulo);
        e->SetDataField(campo);
        top += 27;
        return e;
    };
    edtCodigo = linha("Código", "Codigo", "CODIGO", 60);
    edtDescricao = linha("Descrição", "Descricao", "DESCRICAO", 320);
    edtValor = linha("Valor", "Valor", "VALOR", 110);
    edtVencimento = linha("Vencimento", "Vencimento", "VENCIMENTO", 90);
    auto* l = new ui::TLabel(this, "lblObservacao");
    l->SetParent(this);
    l->SetCaption("Observação");
    l->SetBounds(10, top + 3, 80, 15);
    mmoObservacao = new ui::TDBMemo(this, "mmoObservacao");
    mmoObservacao->SetParent(this);
    mmoObservacao->SetBounds(95, top, 320, 45);
    mmoObservacao->SetDataSource(DS_Titulo);
    mmoObservacao->SetDataField("OBSERVACAO");
    FirstTabField = edtDescricao;
}

TF_Titulo::TF_Titulo(TComponent* owner) : TF_EntryGrid2(owner, "F_Titulo"), Q_Titulo("Q_Titulo") {
    SetCaption("Títulos a Receber");
    SetClientSize(620, 300);
    Q_Titulo.SetDatabaseName("Data_Base");
    Q_Titulo.SQL().Add("select codigo, descricao, valor, vencimento, ativo, observacao");
    Q_Titulo.SQL().Add("  from korva_fin.titulo_tela");
    Q_Titulo.SQL().Add("/* Clausula ORDER BY */");
    Q_Titulo.SQL().Add("order by codigo");
    Q_Titulo.SetCachedUpdates(true);
    // The row is found by OLD_CODIGO, the key as it was read. ATIVO is not written here, and the
    // record screen has no edit for it.
    Upd_Titulo.ModifySQL().Add(
        "update korva_fin.titulo_tela set descricao = :DESCRICAO, valor = :VALOR, vencimento = :VENCIMENTO, "
        "observacao = :OBSERVACAO where codigo = :OLD_CODIGO");
    Upd_Titulo.InsertSQL().Add(
        "insert into korva_fin.titulo_tela (codigo, descricao, valor, vencimento, ativo, observacao) "
        "values (:CODIGO, :DESCRICAO, :VALOR, :VENCIMENTO, :ATIVO, :OBSERVACAO)");
    Upd_Titulo.DeleteSQL().Add("delete from korva_fin.titulo_tela where codigo = :OLD_CODIGO");
    Q_Titulo.SetUpdateObject(&Upd_Titulo);
    // The screens give their money columns a display format when the query opens.
    Q_Titulo.AfterOpen = [](db::TDataSet& d) {
        // With this format 1234567.5 shows as 1.234.567,50, while the one for ATIVO shows 0 as an
        // empty cell.
        d.FieldByName("VALOR").DisplayFormat = "##,###,##0.00";
        d.FieldByName("ATIVO").DisplayFormat = "#,###";
    };
    MainTable = &Q_Titulo;
    DS_Titulo = new ui::TDataSource(this, "DS_Titulo");
    DS_Titulo->SetDataSet(&Q_Titulo);
    DBGrid1 = new ui::TDBGrid(this, "DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetAlign(ui::TAlign::alClient);
    DBGrid1->SetDataSource(DS_Titulo);
    DBGrid1->OnTitleClick = [this](ui::TDBGrid& g, const ui::TColumn& c) { OnCliqueTitulo(g, c); };
    Grid = DBGrid1;
    B_Print->SetEnabled(true);
    Detalhe = new TF_TituloDetalhe(this);
    Detalhe->AfterConstruction();
    Detalhe->DS_Titulo->SetDataSet(&Q_Titulo);
}

TF_Titulo::~TF_Titulo() {
    // Q_Titulo is a member, so it is destroyed before the base class part of the form; both data
    // sources let go of it first, while Detalhe still exists.
    DS_Titulo->SetDataSet(nullptr);
    Detalhe->DS_Titulo->SetDataSet(nullptr);
}

void TF_Titulo::B_AlteraClick(TComponent* s) {
    TF_EntryGrid2::B_AlteraClick(s);
    Detalhe->AlteraRegistro(Q_Titulo);
}

void TF_Titulo::B_ExcluiClick(TComponent* s) {
    TF_EntryGrid2::B_ExcluiClick(s);
    Detalhe->ExcluiRegistro(Q_Titulo);
}

}  // namespace telas
