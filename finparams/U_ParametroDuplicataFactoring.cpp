/*
 * Edits one row of the factoring list, where two codes are typed or picked from a search and each
 * has a description beside it. A picked code is written to the row and then goes through the same
 * exit as a typed one, so Saida alone looks up a code, writes its description or refuses it. The
 * search buttons ask Travado first, and the writes go through Escreve, which takes the row out of
 * browse state.
 */
#include "U_ParametroDuplicataFactoring.h"

#include "RotinasGlobais.h"
#include "U_PesquisaGlobal5.h"
#include "core/SysUtils.h"
#include "db/Query.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/FormResource.h"
#include "ui/Published.h"

using namespace korva;
using namespace korva::ui;

TF_ParametroDuplicataFactoring* F_ParametroDuplicataFactoring = nullptr;

namespace {

// A code of a row: empty and 0 are no code.
bool SemCodigo(const db::TField& f) { return f.IsNull() || Trim(f.AsString()).empty() || f.AsFloat() == 0; }

constexpr korva::TMethodInfo kHandlersFactoring[] = {
    korva::Publish<&TF_ParametroDuplicataFactoring::FormShow>("FormShow"),
    korva::Publish<&TF_ParametroDuplicataFactoring::BTN_FactoringClick>("BTN_FactoringClick"),
    korva::Publish<&TF_ParametroDuplicataFactoring::BTN_TipoBaixaPadraoClick>("BTN_TipoBaixaPadraoClick"),
    korva::Publish<&TF_ParametroDuplicataFactoring::DBEDT_FactoringExit>("DBEDT_FactoringExit"),
    korva::Publish<&TF_ParametroDuplicataFactoring::DBEDT_TipoBaixaExit>("DBEDT_TipoBaixaExit"),
    korva::Publish<&TF_ParametroDuplicataFactoring::DBEDT_FactoringKeyDown>("DBEDT_FactoringKeyDown"),
    korva::Publish<&TF_ParametroDuplicataFactoring::DBEDT_TipoBaixaKeyDown>("DBEDT_TipoBaixaKeyDown"),
};
constexpr TFieldInfo kCamposFactoring[] = {
    Field<&TF_ParametroDuplicataFactoring::LBL_TipoBaixa>("LBL_TipoBaixa"),
    Field<&TF_ParametroDuplicataFactoring::DBEDT_Factoring>("DBEDT_Factoring"),
    Field<&TF_ParametroDuplicataFactoring::BTN_Factoring>("BTN_Factoring"),
    Field<&TF_ParametroDuplicataFactoring::DBTXT_Factoring>("DBTXT_Factoring"),
    Field<&TF_ParametroDuplicataFactoring::Label1>("Label1"),
    Field<&TF_ParametroDuplicataFactoring::DBEDT_TipoBaixa>("DBEDT_TipoBaixa"),
    Field<&TF_ParametroDuplicataFactoring::BTN_TipoBaixaPadrao>("BTN_TipoBaixaPadrao"),
    Field<&TF_ParametroDuplicataFactoring::DBTXT_TipoBaixa>("DBTXT_TipoBaixa"),
};

}  // namespace

const TComponentClass TF_ParametroDuplicataFactoring::Class{"TF_ParametroDuplicataFactoring", &TF_DetailGrid5::Class,
                                                            nullptr, {}, kHandlersFactoring, kCamposFactoring};

TF_ParametroDuplicataFactoring::TF_ParametroDuplicataFactoring(TComponent* owner)
    : TF_DetailGrid5(owner, "F_ParametroDuplicataFactoring") {
    // The control pointers are null until the resource is read, so FirstTabField can be set only
    // after this call.
    ReadFormResource(*this, Class, "F_ParametroDuplicataFactoring");
    FirstTabField = DBEDT_Factoring;
}

void TF_ParametroDuplicataFactoring::FormShow(TComponent* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    // A value an edit refuses is named by its caption.
    NameFieldsByLabels({{DBEDT_Factoring, LBL_TipoBaixa}, {DBEDT_TipoBaixa, Label1}});
}

// Under the read-only lock nothing is searched or written.
bool TF_ParametroDuplicataFactoring::Travado() const {
    // A missing or closed table counts as locked too, so the callers may use MainTable without a
    // test of their own once this returns false.
    return SavedObjectsCount > 0 || !MainTable || !MainTable->Active();
}

void TF_ParametroDuplicataFactoring::Escreve(const char* coluna, const db::TValue& valor) {
    // A row already being inserted or edited keeps its state; a browsed one must enter edit before
    // a field takes a value.
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    MainTable->FieldByName(coluna).SetValue(valor);
}

void TF_ParametroDuplicataFactoring::BTN_FactoringClick(TComponent*) {
    if (Travado()) return;
    // The parameter id is written into the statement as a number.
    const long long id = static_cast<long long>(MainTable->FieldByName("ID_PARAMETRO").AsFloat());
    // The NOT EXISTS part leaves out companies this parameter already lists: with company 3 stored
    // for parameter 7, a search from parameter 7 does not offer 3.
    const db::TValue v = F_PesquisaGlobal5->Open(
        "SELECT FCT.CODIGO_FACTORING \"Código\", FCT.RAZAO_SOCIAL \"Nome\" FROM KORVA_FIN.FACTORING FCT "
        "WHERE NOT EXISTS (SELECT 1 FROM KORVA_FIN.DESCONTO_DUPLICATA_FACTORING DP_FAC "
        "WHERE DP_FAC.CODIGO_FACTORING = FCT.CODIGO_FACTORING AND DP_FAC.ID_PARAMETRO = " +
            std::to_string(id) + ")",
        1, 1, 1, pgWordSearch, "");
    // With nothing chosen the row is left untouched and does not enter edit state.
    if (v.IsNull()) return;
    Escreve("CODIGO_FACTORING", v);
    DBEDT_FactoringExit(BTN_Factoring);
}

void TF_ParametroDuplicataFactoring::BTN_TipoBaixaPadraoClick(TComponent*) {
    if (Travado()) return;
    // The filter repeats the condition DBEDT_TipoBaixaExit passes to Saida. The two must stay
    // alike, or a code picked here would be refused by the exit that follows.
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
    // A description that is already null is not written again, so leaving an empty code does not
    // by itself put a browsed row in edit state.
    if (SemCodigo(codigo)) {
        if (!MainTable->FieldByName(descricao).IsNull()) Escreve(descricao, db::TValue());
        return;
    }
    const db::TValue valor = BuscaValor(tabela, campo, chave, condicao, codigo.Value());
    // Written before the result is tested, so that an unknown code also removes the old
    // description: typing 99 over a valid 5 leaves the description null, then the warning appears.
    Escreve(descricao, valor);
    if (!valor.IsNull()) return;
    MessageDlg(mensagem, TMsgDlgType::mtWarning, mbOK);
    if (edit->CanFocus()) FocusControl(edit);
    // Comes last because it raises EAbort: the warning and the focus change must be done by then.
    Abort();
}

void TF_ParametroDuplicataFactoring::DBEDT_FactoringKeyDown(TComponent*, int& Key, unsigned) {
    // The key goes through the button, so a disabled button also stops the keyboard search.
    if (Key == VK_F3 && BTN_Factoring->Enabled()) BTN_Factoring->Click();
}

void TF_ParametroDuplicataFactoring::DBEDT_TipoBaixaKeyDown(TComponent*, int& Key, unsigned) {
    if (Key == VK_F3 && BTN_TipoBaixaPadrao->Enabled()) BTN_TipoBaixaPadrao->Click();
}
