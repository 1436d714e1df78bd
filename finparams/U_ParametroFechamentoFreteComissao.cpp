#include "U_ParametroFechamentoFreteComissao.h"

#include "FechamentoFreteComissao.h"
#include "RotinasGlobais.h"
#include "U_PesquisaGlobal5.h"
#include "core/SysUtils.h"
#include "db/DataSet.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/DBEditors.h"
#include "ui/Dialogs.h"

#include <QWidget>

using namespace korva;
using namespace korva::ui;

TF_ParametroFechamentoFreteComissao* F_ParametroFechamentoFreteComissao = nullptr;

TF_ParametroFechamentoFreteComissao::TF_ParametroFechamentoFreteComissao(TComponent* owner)
    : TF_DetailGrid5(owner, "F_ParametroFechamentoFreteComissao") {
    SetCaption("Detalhes Fechamento  Fretes e Comissões");
    SetClientSize(440, 290);
    Q_Dia.Name = "Q_Dia";
    Q_Dia.SetDatabaseName("Data_Base");
    Q_Dia.SQL().SetText(fechamento::InstrucaoDias());
    Q_Mes.Name = "Q_Mes";
    Q_Mes.SetDatabaseName("Data_Base");
    Q_Mes.SQL().SetText(fechamento::InstrucaoMeses());
    DS_Dia = new TDataSource(this, "DS_Dia");
    DS_Dia->SetDataSet(&Q_Dia);
    DS_Mes = new TDataSource(this, "DS_Mes");
    DS_Mes->SetDataSet(&Q_Mes);

    auto rotulo = [this](const char* nome, const char* texto, int x, int y, int w) {
        auto* l = new TLabel(this, nome);
        l->SetParent(this);
        l->SetBounds(x, y, w, 13);
        l->SetCaption(texto);
        return l;
    };
    auto lista = [this](const char* nome, TDataSource* fonte, const char* chave, int x, int y, int w) {
        auto* c = new TDBLookupComboBox(this, nome);
        c->SetParent(this);
        c->SetBounds(x, y, w, 21);
        c->ListSource = fonte;
        c->KeyField = chave;
        c->ListField = "DESCRICAO";
        return c;
    };
    cxDBRadioGroup1 = new TDBRadioGroup(this, "cxDBRadioGroup1");
    cxDBRadioGroup1->SetParent(this);
    cxDBRadioGroup1->SetBounds(8, 44, 424, 108);
    cxDBRadioGroup1->SetCaption("Tipo");
    std::vector<std::string> itens, valores;
    for (const fechamento::TTipoFechamento& t : fechamento::Tipos()) {
        itens.emplace_back(t.Nome);
        valores.emplace_back(t.Codigo);
    }
    cxDBRadioGroup1->SetItems(itens);
    cxDBRadioGroup1->Values = valores;
    Label1 = rotulo("Label1", "Período", 8, 166, 60);
    DBComboBox1 = new TDBComboBox(this, "DBComboBox1");
    DBComboBox1->SetParent(this);
    DBComboBox1->SetBounds(80, 162, 60, 21);
    std::vector<std::string> dias;
    for (int d = 1; d <= fechamento::kUltimoDiaComum; ++d) dias.push_back(std::to_string(d));
    DBComboBox1->SetItems(dias);
    Label2 = rotulo("Label2", "a", 148, 166, 12);
    DBLookupComboBox1 = lista("DBLookupComboBox1", DS_Dia, "CODIGO", 164, 162, 130);
    Label3 = rotulo("Label3", "Data Exibição Fluxo Caixa", 8, 196, 150);
    DBLookupComboBox3 = lista("DBLookupComboBox3", DS_Dia, "CODIGO", 164, 192, 130);
    Label4 = rotulo("Label4", "/", 300, 196, 8);
    DBLookupComboBox2 = lista("DBLookupComboBox2", DS_Mes, "CODIGO", 312, 192, 120);
    Label5 = nullptr;

    pnlEntidade = new TPanel(this, "pnlEntidade");
    pnlEntidade->SetParent(this);
    pnlEntidade->BevelOuter = false;
    pnlEntidade->SetBounds(0, 224, 440, 30);
    Label6 = new TLabel(this, "Label6");
    Label6->SetParent(pnlEntidade);
    Label6->SetBounds(8, 8, 60, 13);
    Label6->SetCaption("Entidade");
    TDataSource* excecoes = Fonte("ds_ExcecaoFechamento");
    edtEntidade = new TDBEdit(this, "edtEntidade");
    edtEntidade->SetParent(pnlEntidade);
    edtEntidade->SetBounds(80, 4, 70, 21);
    edtEntidade->SetDataSource(excecoes);
    edtEntidade->SetDataField("CODIGO_ENTIDADE");
    btnEntidade = new TSpeedButton(this, "btnEntidade");
    btnEntidade->SetParent(pnlEntidade);
    btnEntidade->SetBounds(152, 4, 21, 21);
    btnEntidade->SetCaption("...");
    txtEntidade = new TDBText(this, "txtEntidade");
    txtEntidade->SetParent(pnlEntidade);
    txtEntidade->SetBounds(178, 8, 256, 13);
    txtEntidade->SetDataSource(excecoes);
    txtEntidade->SetDataField("NOME");
    txtEntidade->Widget()->setStyleSheet("color: navy; font-weight: bold;");

    btnEntidade->OnClick.Bind("btnEntidadeClick", [this](TComponent* s) { btnEntidadeClick(s); });
    edtEntidade->OnExit.Bind("edtEntidadeExit", [this](TComponent* s) { edtEntidadeExit(s); });
    edtEntidade->OnKeyDown.Bind("edtEntidadeKeyDown", [this](TComponent* s, int& k, unsigned sh) { edtEntidadeKeyDown(s, k, sh); });
    FirstTabField = cxDBRadioGroup1;
    OnShow.Bind("FormShow", [this](TComponent* s) { FormShow(s); });
    habilitaExcecao(false);
}

TF_ParametroFechamentoFreteComissao::~TF_ParametroFechamentoFreteComissao() {
    DS_Dia->SetDataSet(nullptr);
    DS_Mes->SetDataSet(nullptr);
    if (F_ParametroFechamentoFreteComissao == this) F_ParametroFechamentoFreteComissao = nullptr;
}

TDataSource* TF_ParametroFechamentoFreteComissao::Fonte(const char* nome) const {
    return Owner() ? dynamic_cast<TDataSource*>(Owner()->FindComponent(nome)) : nullptr;
}

void TF_ParametroFechamentoFreteComissao::habilitaExcecao(bool Habilita) {
    TDataSource* fonte = Fonte(Habilita ? "ds_ExcecaoFechamento" : "DS_FechamentoFreteComissao");
    cxDBRadioGroup1->SetDataSource(fonte);
    cxDBRadioGroup1->SetDataField("TIPO");
    DBComboBox1->SetDataSource(fonte);
    DBComboBox1->SetDataField("DIA_INICIAL_PERIODO");
    DBLookupComboBox1->SetDataSource(fonte);
    DBLookupComboBox1->SetDataField("DIA_FINAL_PERIODO");
    DBLookupComboBox3->SetDataSource(fonte);
    DBLookupComboBox3->SetDataField("DIA_EXIBIR_FLUXO");
    DBLookupComboBox2->SetDataSource(fonte);
    DBLookupComboBox2->SetDataField("MES_EXIBIR_FLUXO");
    pnlEntidade->SetVisible(Habilita);
}

void TF_ParametroFechamentoFreteComissao::FormShow(TComponent* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    Q_Dia.Close();
    Q_Dia.Open();
    Q_Mes.Close();
    Q_Mes.Open();
    for (TDBLookupComboBox* c : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3}) c->Refresh();
}

void TF_ParametroFechamentoFreteComissao::btnEntidadeClick(TComponent* Sender) {
    db::TDataSet* linha = edtEntidade->Field() ? &edtEntidade->Field()->DataSet() : nullptr;
    if (!linha) return;
    const db::TValue valor = F_PesquisaGlobal5->Open(fechamento::InstrucaoPesquisaEntidade(), 1, 2, 3, pgWordSearch, "");
    if (valor.IsNull()) return;
    if (linha->State() == db::dsBrowse) linha->Edit();
    linha->FieldByName("CODIGO_ENTIDADE").SetValue(valor);
    edtEntidadeExit(Sender);
}

void TF_ParametroFechamentoFreteComissao::edtEntidadeExit(TComponent*) {
    db::TField* codigo = edtEntidade->Field();
    if (!codigo) return;
    db::TDataSet& linha = codigo->DataSet();
    if (linha.State() == db::dsBrowse) linha.Edit();
    const std::string texto = Trim(codigo->AsString());
    if (texto.empty() || codigo->AsFloat() == 0) {
        linha.FieldByName("ID_ENTIDADE").Clear();
        linha.FieldByName("NOME").Clear();
        return;
    }
    const db::TValue nome = BuscaValor("KORVA_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "", codigo->Value());
    if (nome.IsNull()) {
        linha.FieldByName("ID_ENTIDADE").Clear();
        linha.FieldByName("NOME").Clear();
        MessageDlg("Entidade não localizada!", TMsgDlgType::mtWarning, mbOK);
        Abort();
    }
    linha.FieldByName("NOME").SetValue(nome);
    linha.FieldByName("ID_ENTIDADE")
        .SetValue(BuscaValor("KORVA_VEN.ENTIDADE", "ID_ENTIDADE", "CODIGO_ENTIDADE", "", codigo->Value()));
}

void TF_ParametroFechamentoFreteComissao::edtEntidadeKeyDown(TComponent*, int& Key, unsigned) {
    if (Key == VK_F3) btnEntidade->Click();
}
