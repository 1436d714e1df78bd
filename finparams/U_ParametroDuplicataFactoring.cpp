#include "U_ParametroDuplicataFactoring.h"

#include <QLabel>

#include "ui/Fonts.h"
#include "RotinasGlobais.h"
#include "U_PesquisaGlobal5.h"
#include "core/SysUtils.h"
#include "db/Query.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"

using namespace korva;
using namespace korva::ui;

TF_ParametroDuplicataFactoring* F_ParametroDuplicataFactoring = nullptr;

namespace {

// A code of a row: empty and 0 are no code.
bool SemCodigo(const db::TField& f) { return f.IsNull() || Trim(f.AsString()).empty() || f.AsFloat() == 0; }

TDBText* Descricao(TForm* dono, const std::string& nome, TDataSource* fonte, const char* campo, int y) {
    auto* t = new TDBText(dono, nome);
    t->SetParent(dono);
    t->SetBounds(150, y + 3, 260, 15);
    t->SetDataSource(fonte);
    t->SetDataField(campo);
    auto* l = static_cast<QLabel*>(t->Widget());
    l->setFont(ScreenFont("Tahoma", 8, true));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, ToQColor(clNavy));
    l->setPalette(pal);
    return t;
}

}  // namespace

TF_ParametroDuplicataFactoring::TF_ParametroDuplicataFactoring(TComponent* owner, TDataSource* fonte)
    : TF_DetailGrid5(owner, "F_ParametroDuplicataFactoring") {
    SetCaption("Detalhe Desconto Duplicata Factoring");
    SetClientSize(430, 120);
    auto linha = [&](TLabel*& rotulo, const char* nomeRotulo, const char* texto, TDBEdit*& edit, const char* nomeEdit,
                     const char* campo, TSpeedButton*& botao, const char* nomeBotao, int y) {
        rotulo = new TLabel(this, nomeRotulo);
        rotulo->SetParent(this);
        rotulo->SetBounds(8, y + 3, 100, 13);
        rotulo->SetCaption(texto);
        edit = new TDBEdit(this, nomeEdit);
        edit->SetParent(this);
        edit->SetBounds(8 + 100, y, 60, 21);
        edit->SetDataSource(fonte);
        edit->SetDataField(campo);
        botao = new TSpeedButton(this, nomeBotao);
        botao->SetParent(this);
        botao->SetBounds(170, y, 21, 21);
        botao->SetCaption("...");
    };
    linha(LBL_TipoBaixa, "LBL_TipoBaixa", "Factoring", DBEDT_Factoring, "DBEDT_Factoring", "CODIGO_FACTORING",
          BTN_Factoring, "BTN_Factoring", 50);
    DBTXT_Factoring = Descricao(this, "DBTXT_Factoring", fonte, "NOME_FACTORING", 50);
    linha(Label1, "Label1", "Tipo Baixa Padrão", DBEDT_TipoBaixa, "DBEDT_TipoBaixa", "TIPO_BAIXA", BTN_TipoBaixaPadrao,
          "BTN_TipoBaixaPadrao", 80);
    DBTXT_TipoBaixa = Descricao(this, "DBTXT_TipoBaixa", fonte, "DESCRICAO_TIPO_BAIXA", 80);
    for (TControl* d : {static_cast<TControl*>(DBTXT_Factoring), static_cast<TControl*>(DBTXT_TipoBaixa)})
        d->SetBounds(196, d->Top(), 226, 15);
    FirstTabField = DBEDT_Factoring;
    BTN_Factoring->OnClick.Bind("BTN_FactoringClick", [this](TComponent* s) { BTN_FactoringClick(s); });
    BTN_TipoBaixaPadrao->OnClick.Bind("BTN_TipoBaixaPadraoClick", [this](TComponent* s) { BTN_TipoBaixaPadraoClick(s); });
    DBEDT_Factoring->OnExit.Bind("DBEDT_FactoringExit", [this](TComponent* s) { DBEDT_FactoringExit(s); });
    DBEDT_TipoBaixa->OnExit.Bind("DBEDT_TipoBaixaExit", [this](TComponent* s) { DBEDT_TipoBaixaExit(s); });
    DBEDT_Factoring->OnKeyDown.Bind("DBEDT_FactoringKeyDown", [this](TComponent* s, int& k, unsigned sh) { DBEDT_FactoringKeyDown(s, k, sh); });
    DBEDT_TipoBaixa->OnKeyDown.Bind("DBEDT_TipoBaixaKeyDown", [this](TComponent* s, int& k, unsigned sh) { DBEDT_TipoBaixaKeyDown(s, k, sh); });
}

// Under the read-only lock nothing is searched or written.
bool TF_ParametroDuplicataFactoring::Travado() const {
    return SavedObjectsCount > 0 || !MainTable || !MainTable->Active();
}

void TF_ParametroDuplicataFactoring::Escreve(const char* coluna, const db::TValue& valor) {
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    MainTable->FieldByName(coluna).SetValue(valor);
}

void TF_ParametroDuplicataFactoring::BTN_FactoringClick(TComponent*) {
    if (Travado()) return;
    // The parameter id is written into the statement as a number.
    const long long id = static_cast<long long>(MainTable->FieldByName("ID_PARAMETRO").AsFloat());
    const db::TValue v = F_PesquisaGlobal5->Open(
        "SELECT FCT.CODIGO_FACTORING \"Código\", FCT.RAZAO_SOCIAL \"Nome\" FROM KORVA_FIN.FACTORING FCT "
        "WHERE NOT EXISTS (SELECT 1 FROM KORVA_FIN.DESCONTO_DUPLICATA_FACTORING DP_FAC "
        "WHERE DP_FAC.CODIGO_FACTORING = FCT.CODIGO_FACTORING AND DP_FAC.ID_PARAMETRO = " +
            std::to_string(id) + ")",
        1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    Escreve("CODIGO_FACTORING", v);
    DBEDT_FactoringExit(BTN_Factoring);
}

void TF_ParametroDuplicataFactoring::BTN_TipoBaixaPadraoClick(TComponent*) {
    if (Travado()) return;
    const db::TValue v = F_PesquisaGlobal5->Open(
        "SELECT CODIGO_TIPO_BAIXA \"Código\", DESCRICAO \"Descrição\" FROM KORVA_FIN.TIPO_BAIXA "
        "WHERE TIPO = 'N' AND RECEBER = 1",
        1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    Escreve("TIPO_BAIXA", v);
    DBEDT_TipoBaixaExit(BTN_TipoBaixaPadrao);
}

void TF_ParametroDuplicataFactoring::DBEDT_FactoringExit(TComponent*) {
    Saida("CODIGO_FACTORING", "NOME_FACTORING", "KORVA_FIN.FACTORING", "RAZAO_SOCIAL", "CODIGO_FACTORING", "",
          DBEDT_Factoring,
          "Factoring não localizado, ou não cadastrado no Brivanto. !");
}

void TF_ParametroDuplicataFactoring::DBEDT_TipoBaixaExit(TComponent*) {
    Saida("TIPO_BAIXA", "DESCRICAO_TIPO_BAIXA", "KORVA_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA",
          " TIPO = 'N' AND RECEBER = 1 ", DBEDT_TipoBaixa, "Tipo de baixa não localizado, ou não cadastrado no Brivanto. !");
}

void TF_ParametroDuplicataFactoring::Saida(const char* coluna, const char* descricao, const char* tabela,
                                           const char* campo, const char* chave, const char* condicao,
                                           TDBEdit* edit, const char* mensagem) {
    if (!MainTable || !MainTable->Active()) return;
    const db::TField& codigo = MainTable->FieldByName(coluna);
    if (SemCodigo(codigo)) {
        if (!MainTable->FieldByName(descricao).IsNull()) Escreve(descricao, db::TValue());
        return;
    }
    const db::TValue valor = BuscaValor(tabela, campo, chave, condicao, codigo.Value());
    Escreve(descricao, valor);
    if (!valor.IsNull()) return;
    MessageDlg(mensagem, TMsgDlgType::mtWarning, mbOK);
    if (edit->CanFocus()) FocusControl(edit);
    Abort();
}

void TF_ParametroDuplicataFactoring::DBEDT_FactoringKeyDown(TComponent*, int& Key, unsigned) {
    if (Key == VK_F3 && BTN_Factoring->Enabled()) BTN_Factoring->Click();
}

void TF_ParametroDuplicataFactoring::DBEDT_TipoBaixaKeyDown(TComponent*, int& Key, unsigned) {
    if (Key == VK_F3 && BTN_TipoBaixaPadrao->Enabled()) BTN_TipoBaixaPadrao->Click();
}
