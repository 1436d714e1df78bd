#include "U_Bordero_Detalhe.h"

#include "BorderoSql.h"
#include "U_Bordero.h"
#include "db/Query.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"

using namespace korva;
using namespace korva::receivables;
using korva::ui::TComponent;

TF_Bordero_Detalhe* F_Bordero_Detalhe = nullptr;

namespace {

// The release account of the bordereau, shown and stored.
const char* const kContaMovimento[] = {"CODIGO_BANCO_MOVIMENTO", "NUMERO_CONTA_MOVIMENTO", "CONTA_CORRENTE_MOVIMENTO",
                                       "NOME_CONTA_MOVIMENTO"};
const char* const kContaBordero[] = {"CODIGO_BANCO", "NUMERO_CONTA", "SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA"};

}  // namespace

TF_Bordero_Detalhe::TF_Bordero_Detalhe(TComponent* owner, TF_Bordero* lista)
    : TF_DetailGrid2(owner, "F_Bordero_Detalhe"), lista_(lista) {
    SetCaption("Detalhes Borderô");
    SetClientSize(720, 470);
    ui::TDataSource* ds = lista_->DS_Bordero;

    auto rotulo = [this](ui::TWinControl* pai, const std::string& nome, const std::string& texto, int x, int y,
                         int largura = 0) {
        auto* l = new ui::TLabel(this, nome);
        l->SetParent(pai);
        l->SetCaption(texto);
        l->SetBounds(x, y, largura > 0 ? largura : 8 + static_cast<int>(texto.size()) * 6, 13);
        return l;
    };
    int rotulos = 0;
    auto legenda = [&](ui::TWinControl* pai, const std::string& texto, int x, int y) {
        rotulo(pai, "Label" + std::to_string(100 + ++rotulos), texto, x, y);
    };
    auto edit = [&]<class T = ui::TDBEdit>(ui::TWinControl* pai, const char* nome, const char* campo, int x, int y,
                                           int largura) {
        auto* e = new T(this, nome);
        e->SetParent(pai);
        e->SetBounds(x, y, largura, 21);
        e->SetDataSource(ds);
        e->SetDataField(campo);
        return e;
    };
    auto valor = [&](ui::TWinControl* pai, const char* nome, const char* campo, const char* texto, int x, int y) {
        legenda(pai, texto, x, y);
        return edit.template operator()<ui::TcxDBCalcEdit>(pai, nome, campo, x, y + 15, 110);
    };

    // Header.
    legenda(this, "Borderô", 8, 44);
    txtBordero = edit(this, "txtBordero", "SEQUENCIAL_BORDERO", 8, 59, 80);
    txtBordero->SetReadOnly(true);
    txtBordero->SetColor(ui::clBtnFace);
    legenda(this, "Data", 96, 44);
    DBDateEdit1 = edit.template operator()<ui::TcxDBDateEdit>(this, "DBDateEdit1", "DATA", 96, 59, 100);
    legenda(this, "Empresa", 204, 44);
    edtEmpresa = edit(this, "edtEmpresa", "CODIGO_EMPRESA", 204, 59, 60);
    Label42 = rotulo(this, "Label42", "", 270, 63, 250);
    legenda(this, "Carteira", 8, 86);
    edtCarteiraFac = edit(this, "edtCarteiraFac", "CODIGO_CARTEIRA", 8, 101, 60);
    Label6 = rotulo(this, "Label6", "", 74, 105, 200);
    legenda(this, "Quantidade Títulos", 290, 86);
    edtTotalTitulos = edit(this, "edtTotalTitulos", "QTD_TITULOS", 290, 101, 100);
    legenda(this, "Número Borderô Banco", 400, 86);
    edtNumBorderoBanco = edit(this, "edtNumBorderoBanco", "NUMERO_BORDERO_BANCO", 400, 101, 150);

    PageControl1 = new ui::TPageControl(this, "PageControl1");
    PageControl1->SetParent(this);
    PageControl1->SetBounds(4, 130, 712, 336);
    tbsNegociacoes = new ui::TTabSheet(this, "tbsNegociacoes", PageControl1);
    tbsNegociacoes->SetCaption("Negociações");
    tbsTitulos = new ui::TTabSheet(this, "tbsTitulos", PageControl1);
    tbsTitulos->SetCaption("Títulos");
    tbsLiberacaoCredito = new ui::TTabSheet(this, "tbsLiberacaoCredito", PageControl1);
    tbsLiberacaoCredito->SetCaption("Liberação Crédito");
    PageControl1->SetActivePage(tbsNegociacoes);

    // Negotiations: the mode, the bank group and the factoring group.
    RadioButton2 = new ui::TRadioButton(this, "RadioButton2");
    RadioButton2->SetParent(tbsNegociacoes);
    RadioButton2->SetCaption("Banco");
    RadioButton2->SetBounds(8, 6, 70, 17);
    RadioButton3 = new ui::TRadioButton(this, "RadioButton3");
    RadioButton3->SetParent(tbsNegociacoes);
    RadioButton3->SetCaption("Factoring");
    RadioButton3->SetBounds(90, 6, 80, 17);
    RadioButton2->SetChecked(true);
    RadioButton2->OnClick = [this](TComponent* s) { RadioButton2Click(s); };
    RadioButton3->OnClick = [this](TComponent* s) { RadioButton3Click(s); };

    grbGrupoBanco = new ui::TGroupBox(this, "grbGrupoBanco");
    grbGrupoBanco->SetParent(tbsNegociacoes);
    grbGrupoBanco->SetCaption(" Banco ");
    grbGrupoBanco->SetBounds(4, 28, 700, 176);
    legenda(grbGrupoBanco, "Banco", 8, 16);
    edtBanco = edit(grbGrupoBanco, "edtBanco", "CODIGO_BANCO", 8, 31, 60);
    edtBanco->SetEnabled(false);
    Label8 = rotulo(grbGrupoBanco, "Label8", "", 74, 35, 200);
    legenda(grbGrupoBanco, "Conta Corrente", 290, 16);
    edtContaCorrente = edit(grbGrupoBanco, "edtContaCorrente", "NUMERO_CONTA", 290, 31, 90);
    txtCC = edit(grbGrupoBanco, "txtCC", "NOME_CONTA", 386, 31, 300);
    txtCC->SetReadOnly(true);
    legenda(grbGrupoBanco, "Produto Financeiro", 8, 56);
    NumEditProdutoFinanceiro = edit(grbGrupoBanco, "NumEditProdutoFinanceiro", "ID_PRODUTO_FINANCEIRO", 8, 71, 60);
    LabelProdutoFinanceiro = rotulo(grbGrupoBanco, "LabelProdutoFinanceiro", "<Todos>", 74, 75, 300);
    txtTaxa = valor(grbGrupoBanco, "txtTaxa", "VALOR_TAXA_BANCO", "Taxa", 386, 56);
    edtValorBruto = valor(grbGrupoBanco, "edtValorBruto", "VALOR_BRUTO", "Valor Bruto", 8, 96);
    edtValorBruto->Properties().ReadOnly = true;
    edtValorBruto->Style().Color = ui::clBtnFace;
    edtValorBruto->ApplyProperties();
    edtJuros = valor(grbGrupoBanco, "edtJuros", "VALOR_JUROS", "Juros", 124, 96);
    edtTarifa = valor(grbGrupoBanco, "edtTarifa", "VALOR_TARIFA", "Tarifa", 240, 96);
    edtRecompra = valor(grbGrupoBanco, "edtRecompra", "RECOMPRA", "Recompra", 356, 96);
    edtOutrasTaxas = valor(grbGrupoBanco, "edtOutrasTaxas", "OUTRAS_TAXAS", "Outras Taxas", 472, 96);
    legenda(grbGrupoBanco, "Justificativa", 8, 136);
    edtJustificativa = edit(grbGrupoBanco, "edtJustificativa", "JUSTIFICATIVA", 8, 151, 460);
    txtValorLiquido = valor(grbGrupoBanco, "txtValorLiquido", "VALOR_LIQUIDO", "Valor Líquido", 588, 136);

    grbFactoring = new ui::TGroupBox(this, "grbFactoring");
    grbFactoring->SetParent(tbsNegociacoes);
    grbFactoring->SetCaption(" Factoring ");
    grbFactoring->SetBounds(4, 208, 700, 96);
    legenda(grbFactoring, "Factoring", 8, 16);
    DBEdit7 = edit(grbFactoring, "DBEdit7", "CODIGO_FACTORING", 8, 31, 60);
    DBEdit7->SetEnabled(false);
    Label10 = rotulo(grbFactoring, "Label10", "", 74, 35, 300);
    edtTaxaFac = valor(grbFactoring, "edtTaxaFac", "TAXA", "Taxa", 8, 54);
    edtCustoFac = valor(grbFactoring, "edtCustoFac", "CUSTO_REGISTRO", "Custo Registro", 124, 54);
    edtValorBrutoFactoring = valor(grbFactoring, "edtValorBrutoFactoring", "VALOR_BRUTO_ZERO", "Valor Bruto", 356, 54);
    edtValorBrutoFactoring->Properties().ReadOnly = true;
    edtValorBrutoFactoring->ApplyProperties();
    txtValorLiquidoFactoring =
        valor(grbFactoring, "txtValorLiquidoFactoring", "VALOR_LIQUIDO_ZERO", "Valor Líquido", 472, 54);

    // Credit release.
    ui::TTabSheet* lib = tbsLiberacaoCredito;
    legenda(lib, "Banco", 8, 8);
    edtBancoMovimento = edit(lib, "edtBancoMovimento", "CODIGO_BANCO_MOVIMENTO", 8, 23, 60);
    edtBancoMovimento->SetEnabled(false);
    lblBancoMovimento = rotulo(lib, "lblBancoMovimento", "", 74, 27, 250);
    legenda(lib, "Conta Corrente", 8, 48);
    edtContaMovimento = edit(lib, "edtContaMovimento", "NUMERO_CONTA_MOVIMENTO", 8, 63, 90);
    edtDescContaCorrenteMovimento =
        edit(lib, "edtDescContaCorrenteMovimento", "NOME_CONTA_MOVIMENTO", 104, 63, 300);
    edtDescContaCorrenteMovimento->SetReadOnly(true);
    legenda(lib, "Histórico", 8, 88);
    edtHistorico = edit(lib, "edtHistorico", "CODIGO_HISTORICO", 8, 103, 60);
    edtDescHistorico = edit(lib, "edtDescHistorico", "DESCRICAO_HISTORICO", 74, 103, 330);
    edtDescHistorico->SetReadOnly(true);
    legenda(lib, "Conta Contábil", 8, 128);
    edtContaContabil = edit(lib, "edtContaContabil", "CONTA_CONTABIL_MOVIMENTO", 8, 143, 90);
    edtDescContaContabil = edit(lib, "edtDescContaContabil", "DESCRICAO_CONTABIL_MOVIMENTO", 104, 143, 300);
    edtDescContaContabil->SetReadOnly(true);
    legenda(lib, "Objeto Custo", 8, 168);
    edtObjetoCusto = edit(lib, "edtObjetoCusto", "CODIGO_OBJETO_CUSTO", 8, 183, 60);
    edtObjCustoMovimento = edit(lib, "edtObjCustoMovimento", "DESC_OBJETO_CUSTO", 74, 183, 330);
    edtObjCustoMovimento->SetReadOnly(true);
    legenda(lib, "Data Liberação", 8, 208);
    edtDataLiberacao = edit.template operator()<ui::TcxDBDateEdit>(lib, "edtDataLiberacao", "DATA_LIBERACAO_MOVIMENTO",
                                                                   8, 223, 100);
    auto* movimento = new ui::TGroupBox(this, "grbMovimento");
    movimento->SetParent(lib);
    movimento->SetCaption(" Movimento Bancário ");
    movimento->SetBounds(420, 8, 280, 150);
    valor(movimento, "edtValorBrutoMovimento", "VALOR_BRUTO", "Valor Bruto", 8, 16);
    legenda(movimento, "Taxas", 8, 56);
    txtTaxasMovimento = new ui::TEdit(this, "txtTaxasMovimento");
    txtTaxasMovimento->SetParent(movimento);
    txtTaxasMovimento->SetBounds(8, 71, 110, 21);
    txtTaxasMovimento->SetReadOnly(true);
    txtTaxasMovimento->SetText("0,00");
    valor(movimento, "edtValorLiquidoMovimento", "VALOR_LIQUIDO", "Valor Líquido", 8, 96);

    Q_ParametroFinanceiro = std::make_unique<db::TQuery>("Q_ParametroFinanceiro");
    Q_ParametroFinanceiro->SetDatabaseName("Data_Base");
    Q_ParametroFinanceiro->SQL().SetText(kSqlParametroFinanceiro);
    Q_ParametroFinanceiro->BeforeOpen = [this](db::TDataSet& d) { Q_ParametroFinanceiroBeforeOpen(d); };
    Q_ValidaConta = std::make_unique<db::TQuery>("Q_ValidaConta");
    Q_ValidaConta->SetDatabaseName("Data_Base");
    Q_ValidaConta->SQL().SetText(kSqlValidaConta);
    Q_ValidaConta->BeforeOpen = [this](db::TDataSet& d) { Q_ValidaContaBeforeOpen(d); };

    FirstTabField = DBDateEdit1;
}

TF_Bordero_Detalhe::~TF_Bordero_Detalhe() {
    if (::F_Bordero_Detalhe == this) ::F_Bordero_Detalhe = nullptr;
}

bool TF_Bordero_Detalhe::ModoBanco() const { return RadioButton2->Checked(); }

bool TF_Bordero_Detalhe::LiberacaoAplicavel() {
    if (!Q_ParametroFinanceiro->Active()) Q_ParametroFinanceiro->Open();
    if (Q_ParametroFinanceiro->FieldByName("GERA_MOVIMENTOBANC_LIB_CREDITO").AsFloat() != 1) return false;
    const db::TField& inicio = Q_ParametroFinanceiro->FieldByName("DATA_INCIO_MOVI_LIB_CREDITO");
    if (inicio.IsNull()) return true;
    db::TQuery& bordero = *lista_->Q_Bordero;
    if (!bordero.Active() || bordero.FieldByName("DATA").IsNull()) return false;
    return inicio.AsDateTime() <= bordero.FieldByName("DATA").AsDateTime();
}

void TF_Bordero_Detalhe::LigaModo(bool banco) {
    edtValorBruto->SetDataField(banco ? "VALOR_BRUTO" : "VALOR_BRUTO_ZERO");
    txtValorLiquido->SetDataField(banco ? "VALOR_LIQUIDO" : "VALOR_LIQUIDO_ZERO");
    edtValorBrutoFactoring->SetDataField(banco ? "VALOR_BRUTO_ZERO" : "VALOR_BRUTO");
    txtValorLiquidoFactoring->SetDataField(banco ? "VALOR_LIQUIDO_ZERO" : "VALOR_LIQUIDO");
    edtJuros->SetDataField(banco ? "VALOR_JUROS" : "VALOR_JUROS_ZERO");
    edtTarifa->SetDataField(banco ? "VALOR_TARIFA" : "VALOR_TARIFA_ZERO");
}

void TF_Bordero_Detalhe::RadioButton2Click(TComponent*) {
    LigaModo(true);
    if (MainTable && MainTable->Active() && (MainTable->State() == db::dsInsert || MainTable->State() == db::dsEdit)) {
        const bool copia = MainTable->FieldByName("CODIGO_BANCO").AsFloat() > 0 && LiberacaoAplicavel();
        for (size_t i = 0; i < std::size(kContaMovimento); ++i) {
            if (copia) MainTable->FieldByName(kContaMovimento[i]).SetValue(MainTable->FieldByName(kContaBordero[i]).Value());
            else MainTable->FieldByName(kContaMovimento[i]).Clear();
        }
    }
    AtualizaControles();
}

void TF_Bordero_Detalhe::RadioButton3Click(TComponent*) {
    LigaModo(false);
    if (MainTable && MainTable->Active() && (MainTable->State() == db::dsInsert || MainTable->State() == db::dsEdit))
        for (const char* c : kContaMovimento) MainTable->FieldByName(c).Clear();
    AtualizaControles();
}

void TF_Bordero_Detalhe::AtualizaControles() {}

void TF_Bordero_Detalhe::EmpresaDoBordero(db::TQuery& q) {
    db::TParam& p = q.ParamByName("codigo_empresa");
    p.SetDataType(db::ftFloat);
    db::TQuery& bordero = *lista_->Q_Bordero;
    p.SetValue(bordero.Active() ? bordero.FieldByName("CODIGO_EMPRESA").Value() : db::TValue());
}

void TF_Bordero_Detalhe::Q_ParametroFinanceiroBeforeOpen(db::TDataSet&) { EmpresaDoBordero(*Q_ParametroFinanceiro); }

void TF_Bordero_Detalhe::Q_ValidaContaBeforeOpen(db::TDataSet&) { EmpresaDoBordero(*Q_ValidaConta); }
