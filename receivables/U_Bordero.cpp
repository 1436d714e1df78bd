/*
 * Runs the bordereau list: shows the rows of the chosen company, opens the record screen to add,
 * change or delete one, and checks a row before it is stored or deleted. The record screen, made
 * in FormCreate, works on this form's own Q_Bordero, so the defaults and the checks sit here in
 * that dataset's events. A check that fails shows its message and ends in Abort, which stops the
 * save or the delete. After an addition or a change the list is closed and opened again to show
 * what is stored. Side questions to the database go through short-lived queries made by Consulta.
 */
#include "U_Bordero.h"

#include <utility>

#include "BorderoSql.h"
#include "RotinasGlobais.h"
#include "U_Bordero_Detalhe.h"
#include "core/DateTime.h"
#include "core/SysUtils.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBComponents.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/FormResource.h"
#include "ui/Published.h"

using namespace korva;
using namespace korva::receivables;
using korva::ui::TComponent;

TF_Bordero* F_Bordero = nullptr;

namespace {

const char* const kMsgJustificativa =
    "Atenção! É Necessário informar uma Justificativa com pelo menos 15 caracteres!";
const char* const kMsgContaBanco =
    "Atenção! Esta conta não pertence a este banco, ou não esta cadastrada no Sistema!";
const char* const kMsgSemProduto = "Atenção! Produto financeiro não informado. Por favor verifique!";
const char* const kMsgVigencia =
    "Atenção! Produto financeiro informado não esta com data vigência dentro da data informada. Por favor "
    "verifique!";
const char* const kMsgCarteira = "Atenção! É Necessário Informar a Carteira!";
const char* const kMsgUltimoNivel = "A conta contábil não é do último nível !";
const char* const kMsgHistorico =
    "O Histórico Bancário não pode estar marcado que gera movimento bancário! Por Favor Verifique.";
const char* const kMsgLiberado = "O Borderô está liberado! Desfaça a Liberação de Crédito antes de excluí-lo.";

const char* const kMoeda = "##,###,##0.00";

// The caller owns the query and still has to set its parameters and open it. The SQL text goes in
// first, since the parameters are looked up by the names in it.
std::unique_ptr<db::TQuery> Consulta(const std::string& sql) {
    auto q = std::make_unique<db::TQuery>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

// Characters of a UTF-8 text, as a user counts them.
size_t Caracteres(const std::string& texto) {
    // Counts the bytes that start a character, so accents do not help a short text past a minimum:
    // "Avaliação" has 11 bytes but counts as 9.
    size_t n = 0;
    for (unsigned char c : texto)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// A refusal of the save: the box, then the silent abort (the record stays in edit as typed).
[[noreturn]] void Recusa(const std::string& mensagem, ui::TMsgDlgType tipo) {
    ui::MessageDlg(mensagem, tipo, ui::mbOK);
    // Abort leaves by an exception, which is what [[noreturn]] relies on: code after a call to
    // Recusa may take the check as passed.
    Abort();
}

void Formata(db::TDataSet& d, std::initializer_list<const char*> campos, const char* formato) {
    // A column the dataset does not have is skipped, so a list may name more columns than a query
    // returns.
    for (const char* c : campos)
        if (db::TField* f = d.FindField(c)) f->DisplayFormat = formato;
}

// The names by which the form resource finds the handlers. Renaming a method means changing its
// text here and in the resource together.
constexpr korva::TMethodInfo kHandlersBordero[] = {
    korva::Publish<&TF_Bordero::DBLookupComboBox1Click>("DBLookupComboBox1Click"),
    korva::Publish<&TF_Bordero::B_NovoClick>("B_NovoClick"),
    korva::Publish<&TF_Bordero::grdBorderoDBTableView1DblClick>("grdBorderoDBTableView1DblClick"),
    korva::Publish<&TF_Bordero::Q_BorderoAfterOpen>("Q_BorderoAfterOpen"),
    korva::Publish<&TF_Bordero::Q_BorderoAfterInsert>("Q_BorderoAfterInsert"),
    korva::Publish<&TF_Bordero::Q_BorderoBeforePost>("Q_BorderoBeforePost"),
    korva::Publish<&TF_Bordero::Q_BorderoBeforeDelete>("Q_BorderoBeforeDelete"),
    korva::Publish<&TF_Bordero::Q_Titulo_ReceberAfterOpen>("Q_Titulo_ReceberAfterOpen"),
};
// ReadFormResource fills these members by name. The constructor and the handlers use them without
// a null test, so a component taken out of the resource has to leave the code too.
constexpr ui::TFieldInfo kCamposBordero[] = {
    ui::Field<&TF_Bordero::Panel1>("Panel1"),
    ui::Field<&TF_Bordero::Label1>("Label1"),
    ui::Field<&TF_Bordero::DBLookupComboBox1>("DBLookupComboBox1"),
    ui::Field<&TF_Bordero::grdBordero>("grdBordero"),
    ui::Field<&TF_Bordero::grdBorderoDBTableView1>("grdBorderoDBTableView1"),
    ui::Field<&TF_Bordero::DS_Bordero>("DS_Bordero"),
    ui::Field<&TF_Bordero::DS_Titulo_Receber>("DS_Titulo_Receber"),
    ui::Field<&TF_Bordero::DSEmpresa>("DSEmpresa"),
    ui::Field<&TF_Bordero::Upd_Bordero>("Upd_Bordero"),
    ui::Field<&TF_Bordero::Upd_Titulo_Receber>("Upd_Titulo_Receber"),
    ui::Field<&TF_Bordero::Q_Bordero>("Q_Bordero"),
    ui::Field<&TF_Bordero::Q_Titulo_Receber>("Q_Titulo_Receber"),
    ui::Field<&TF_Bordero::Q_Empresa>("Q_Empresa"),
};

}  // namespace

const ui::TComponentClass TF_Bordero::Class{"TF_Bordero", &TF_EntryGrid2::Class, nullptr, {}, kHandlersBordero, kCamposBordero};

TF_Bordero::TF_Bordero(TComponent* owner, std::string name) : TF_EntryGrid2(owner, std::move(name)) {
    // Creates the components; Q_Bordero does not exist before this call, so its parameter can be
    // set only after it.
    ui::ReadFormResource(*this, Class, "F_Bordero");
    // Every company the user may work on until one is chosen.
    Q_Bordero->ParamByName("EMPRESA").SetAsFloat(0);
}

TF_Bordero::~TF_Bordero() {
    // Cleared only when it points to this form, so destroying one instance does not drop the
    // pointer to another.
    if (F_Bordero == this) F_Bordero = nullptr;
    // The controls go with the form; they must not outlive the datasets they follow.
    DS_Bordero->SetDataSet(nullptr);
    DS_Titulo_Receber->SetDataSet(nullptr);
    DSEmpresa->SetDataSet(nullptr);
}

// ---- handlers ----------------------------------------------------------------------------------------

void TF_Bordero::FormCreate(TComponent* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    // A record screen that cannot be made leaves no list to open without it: the failure is the
    // list's creation's.
    ui::CreateForm(F_Bordero_Detalhe, this, this);
    ::F_Bordero_Detalhe = F_Bordero_Detalhe;
    // ValidaDataProdutoFinanceiro reads the row being saved through MainTable, so it has to be the
    // list's dataset before the first save.
    MainTable = Q_Bordero;
}

void TF_Bordero::FormShow(TComponent* Sender) {
    TF_EntryGrid2::FormShow(Sender);
    // The companies are loaded before the key is set, so that the combo has the row the key refers
    // to.
    Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(EmpresaAtual());
    // Called directly to open the list for the company just set, as if the user had picked it.
    DBLookupComboBox1Click(DBLookupComboBox1);
}

void TF_Bordero::FormDestroy(TComponent* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    ui::FreeAndNil(F_Bordero_Detalhe);
}

void TF_Bordero::DBLookupComboBox1Click(TComponent*) {
    // The query runs with the parameter it has when it opens, so a new company needs the close
    // first.
    Q_Bordero->Close();
    Q_Bordero->ParamByName("EMPRESA").SetAsFloat(DBLookupComboBox1->KeyValue().AsFloat());
    Q_Bordero->Open();
}

void TF_Bordero::B_NovoClick(TComponent*) {
    // The company's parameters are read again for the row the record screen opens on.
    F_Bordero_Detalhe->Q_ParametroFinanceiro->Close();
    try {
        // The insert fires Q_BorderoAfterInsert, which takes the number from the sequence and
        // fills the defaults; an error there arrives at the catch below.
        F_Bordero_Detalhe->NovoRegistro(*Q_Bordero);
    } catch (...) {
        // A new row whose defaults failed (the sequence) is not left half made in the list.
        if (Q_Bordero->State() == db::dsInsert) Q_Bordero->Cancel();
        throw;
    }
    // Reached when the record screen ends without an exception, whether or not a row was stored:
    // the list is read again from the database.
    Q_Bordero->Close();
    Q_Bordero->Open();
}

void TF_Bordero::B_AlteraClick(TComponent* Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    db::TQuery& q = *Q_Bordero;
    // The columns of the row tell which option the record screen starts on: a bank selects
    // RadioButton2, otherwise a factoring code selects RadioButton3. With both filled the bank
    // wins; with CODIGO_EMPRESA_COLIGADA filled, or with neither code, the buttons stay as they
    // are.
    const bool semColigada = q.FieldByName("CODIGO_EMPRESA_COLIGADA").IsNull();
    if (semColigada && !q.FieldByName("CODIGO_BANCO").IsNull()) {
        // A button that is already on, left so by an earlier row, has its handler called directly,
        // because setting it on again would be no change to react to. The same holds for
        // RadioButton3 below.
        if (F_Bordero_Detalhe->RadioButton2->Checked()) F_Bordero_Detalhe->RadioButton2Click(F_Bordero_Detalhe->RadioButton2);
        else F_Bordero_Detalhe->RadioButton2->SetChecked(true);
    } else if (semColigada && !q.FieldByName("CODIGO_FACTORING").IsNull()) {
        if (F_Bordero_Detalhe->RadioButton3->Checked()) F_Bordero_Detalhe->RadioButton3Click(F_Bordero_Detalhe->RadioButton3);
        else F_Bordero_Detalhe->RadioButton3->SetChecked(true);
    }
    // Q_BorderoBeforePost opens this query only when it is closed. Left open, it would judge this
    // row by the parameters read for an earlier one.
    F_Bordero_Detalhe->Q_ParametroFinanceiro->Close();
    F_Bordero_Detalhe->AlteraRegistro(q);
    q.Close();
    q.Open();
}

void TF_Bordero::grdBorderoDBTableView1DblClick(ui::TcxGridDBTableView&) { B_Altera->Click(); }

void TF_Bordero::B_ExcluiClick(TComponent* Sender) {
    // The base handler goes first, then the release check, then the record screen's deletion; an
    // exception in one step keeps the later ones from running.
    TF_EntryGrid2::B_ExcluiClick(Sender);
    // Before the question: a released bordereau is not offered for deletion at all.
    if (Q_Bordero->Active() && !Q_Bordero->IsEmpty()) RecusaSeLiberado(Q_Bordero->FieldByName("SEQUENCIAL_BORDERO").Value());
    // The delete itself fires Q_BorderoBeforeDelete, which repeats the release check and adds the
    // one for remittances.
    F_Bordero_Detalhe->ExcluiRegistro(*Q_Bordero);
}

void TF_Bordero::B_PrintClick(TComponent* Sender) {
    // Set before the base handler runs, so that it finds this list's view there.
    cxGridTV = grdBorderoDBTableView1;
    TF_EntryGrid2::B_PrintClick(Sender);
}

void TF_Bordero::Q_BorderoAfterOpen(db::TDataSet& d) {
    // Formats and labels sit on the field objects, so they are applied at each opening, the
    // reopenings after an addition, a change or another company included.
    Formata(d,
            {"CUSTO_REGISTRO", "TAXA", "VALOR_BRUTO", "VALOR_JUROS", "VALOR_TARIFA", "RECOMPRA", "OUTRAS_TAXAS",
             "VALOR_LIQUIDO", "TARIFA_TITULO", "TAC", "VALOR_TAXA_BANCO", "VALOR_BRUTO_ZERO", "VALOR_LIQUIDO_ZERO"},
            kMoeda);
    // The values typed on the record screen, named as the screen names them when one is refused.
    constexpr std::pair<const char*, const char*> kRotulos[] = {
        {"DATA", "Data"},
        {"CODIGO_EMPRESA", "Empresa"},
        {"CODIGO_CARTEIRA", "Carteira"},
        {"QTD_TITULOS", "Quantidade Títulos"},
        {"NUMERO_BORDERO_BANCO", "Número Borderô Banco"},
        {"CODIGO_BANCO", "Banco"},
        {"NUMERO_CONTA", "Conta Corrente"},
        {"ID_PRODUTO_FINANCEIRO", "Produto Financeiro"},
        {"VALOR_TAXA_BANCO", "Taxa"},
        {"VALOR_BRUTO", "Valor Bruto"},
        {"VALOR_JUROS", "Juros"},
        {"VALOR_TARIFA", "Tarifa"},
        {"RECOMPRA", "Recompra"},
        {"OUTRAS_TAXAS", "Outras Taxas"},
        {"VALOR_LIQUIDO", "Valor Líquido"},
        {"CODIGO_FACTORING", "Factoring"},
        {"TAXA", "Taxa"},
        {"CUSTO_REGISTRO", "Custo Registro"},
        {"CODIGO_BANCO_MOVIMENTO", "Banco"},
        {"NUMERO_CONTA_MOVIMENTO", "Conta Corrente"},
        {"CODIGO_HISTORICO", "Histórico"},
        {"CONTA_CONTABIL_MOVIMENTO", "Conta Contábil"},
        {"CODIGO_OBJETO_CUSTO", "Objeto Custo"},
        {"DATA_LIBERACAO_MOVIMENTO", "Data Liberação"},
    };
    for (const auto& [campo, rotulo] : kRotulos)
        if (db::TField* f = d.FindField(campo)) f->DisplayLabel = rotulo;
}

void TF_Bordero::Q_BorderoAfterInsert(db::TDataSet& d) {
    {
        // The number is taken at the insert, not at the save, so the row has its key while it is
        // being edited. A record given up afterwards leaves a gap in the numbering.
        auto seq = Consulta("SELECT KORVA_FIN.SQ_BORDERO.NEXTVAL SEQUENCIAL FROM DUAL");
        seq->Open();
        d.FieldByName("SEQUENCIAL_BORDERO").SetValue(seq->FieldByName("SEQUENCIAL").Value());
    }
    const db::TValue escolhida = DBLookupComboBox1->KeyValue();
    // A list filtered on company 7 gives the new row company 7. With nothing chosen, or with 0,
    // which stands for every company, the row gets the user's current company.
    d.FieldByName("CODIGO_EMPRESA").SetValue(!escolhida.IsNull() && escolhida.AsFloat() != 0 ? escolhida : EmpresaAtual());
    // The repurchase and the other charges too, as the amounts beside them on the record screen.
    for (const char* c : {"TAXA", "CUSTO_REGISTRO", "VALOR_TAXA_BANCO", "VALOR_JUROS", "VALOR_TARIFA", "RECOMPRA", "OUTRAS_TAXAS"})
        d.FieldByName(c).SetAsFloat(0);
}

void TF_Bordero::Q_Titulo_ReceberAfterOpen(db::TDataSet& d) {
    Formata(d, {"VALOR", "JUROS", "VALOR_LIQUIDO", "VALOR_JUROS"}, kMoeda);
    Formata(d, {"ANTECIPACAO_DIAS_UTEIS"}, "##,###,##0");
    // The count is a column of the query itself, read on the row it opens on, so the rows are not
    // walked. An empty result has no row to read and counts as 0.
    const int64_t quantidade = d.IsEmpty() ? 0 : d.FieldByName("QTD_TITULOS").AsInteger();
    // The bordereau row takes it while the record screen edits it.
    if (Q_Bordero->State() == db::dsEdit || Q_Bordero->State() == db::dsInsert)
        Q_Bordero->FieldByName("QTD_TITULOS").SetAsInteger(quantidade);
}

void TF_Bordero::Q_BorderoBeforeDelete(db::TDataSet& d) {
    // Again at the delete itself: a release stored meanwhile (another session) holds it back too.
    RecusaSeLiberado(d.FieldByName("SEQUENCIAL_BORDERO").Value());
    // The 0 asks about the whole bordereau rather than one title. verificaRemessa has already
    // shown its message, so the silent Abort is enough.
    if (!verificaRemessa(0, d.FieldByName("SEQUENCIAL_BORDERO").AsFloat())) Abort();
}

bool TF_Bordero::BorderoLiberado(const db::TValue& bordero) {
    // A row without a number yet cannot have been released.
    if (bordero.IsNull()) return false;
    // The stored row, not the list's: the list may show it as it was before a release.
    auto q = Consulta(
        "SELECT DATA_LIBERACAO_USUARIO, SEQUENCIAL_MOVIMENTO_BANCARIO FROM KORVA_FIN.BORDERO\n"
        " WHERE SEQUENCIAL_BORDERO = :BORDERO");
    q->ParamByName("BORDERO").SetDataType(db::ftFloat);
    q->ParamByName("BORDERO").SetValue(bordero);
    q->Open();
    // Either mark is enough: a row with a bank movement but no release date counts as released
    // too. A bordereau no longer in the table counts as not released.
    return !q->IsEmpty() &&
           (!q->FieldByName("DATA_LIBERACAO_USUARIO").IsNull() || !q->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").IsNull());
}

void TF_Bordero::RecusaSeLiberado(const db::TValue& bordero) {
    // Its bank movement stands for it: deleting the bordereau would leave a credit that nothing
    // justifies. Undoing the release deletes the movement first.
    if (BorderoLiberado(bordero)) Recusa(kMsgLiberado, ui::TMsgDlgType::mtWarning);
}

// ---- save validation -----------------------------------------------------------------------------------

void TF_Bordero::VerificaPermissaoEmpresa() {
    const db::TValue empresa = Q_Bordero->FieldByName("CODIGO_EMPRESA").Value();
    if (empresa.IsNull()) return;  // the database refuses a bordereau without a company
    auto q = Consulta("SELECT KORVA.PERMISSAO_EMPRESA(:EMPRESA) PERMISSAO FROM DUAL");
    q->ParamByName("EMPRESA").SetDataType(db::ftFloat);
    q->ParamByName("EMPRESA").SetAsFloat(empresa.AsFloat());
    q->Open();
    // Only the answer 1 lets the save go on. The company's name is looked up after this point, so
    // an allowed save does not pay for that query.
    if (q->FieldByName("PERMISSAO").AsFloat() == 1) return;
    const db::TValue nome = BuscaValor("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", empresa);
    // The message shows the number and the name, as in "12 (Name)", or the number alone when no
    // name is found.
    std::string empresaTexto = FloatToStr(empresa.AsFloat(), db::FormatSettings());
    if (!nome.IsNull()) empresaTexto += " (" + nome.AsString() + ")";
    Recusa("Atenção! Usuário sem permissão para trabalhar na empresa " + empresaTexto + ". O borderô não foi gravado.",
           ui::TMsgDlgType::mtWarning);
}

// Takes the names of two columns of the current row, not their values, so one check serves both
// the bordereau's account (step 3 of the save) and the release account (step 8). The company comes
// from the row in both cases.
bool TF_Bordero::ContaPertence(const char* conta, const char* banco) {
    auto q = Consulta(kContaPertence);
    const std::pair<const char*, const char*> parametros[] = {
        {"CONTA", conta}, {"BANCO", banco}, {"EMPRESA", "CODIGO_EMPRESA"}};
    for (const auto& [parametro, campo] : parametros) {
        q->ParamByName(parametro).SetDataType(db::ftFloat);
        // A null column goes in as null, which equals nothing in SQL: a missing account, bank or
        // company finds no row and the answer is false.
        q->ParamByName(parametro).SetValue(Q_Bordero->FieldByName(campo).Value());
    }
    q->Open();
    return !q->IsEmpty();
}

bool TF_Bordero::ValidaDataProdutoFinanceiro() {
    db::TDataSet& b = *MainTable;
    // Looks for at least one product that fits what the row has filled in; a column left empty
    // adds no condition. A product whose ATIVO is null counts as active.
    std::string sql =
        "SELECT ID_PRODUTO_FINANCEIRO FROM KORVA_FIN.PRODUTO_FINANCEIRO\n"
        " WHERE NVL(ATIVO, 1) = 1 AND OPERACAO = 'DD'";
    std::vector<std::pair<const char*, db::TValue>> parametros;
    // Adds a condition and its value in one step, so the text and the parameters cannot drift
    // apart. The column name serves as the parameter name too: "CODIGO_BANCO" with " = " adds "AND
    // CODIGO_BANCO = :CODIGO_BANCO". The names are literals of this method; what the user typed
    // goes in as a parameter.
    auto condicao = [&](const char* campo, const char* comparacao) {
        sql += std::string("\n   AND ") + campo + comparacao + ":" + campo;
        parametros.emplace_back(campo, b.FieldByName(campo).Value());
    };
    if (b.FieldByName("CODIGO_BANCO").AsFloat() > 0) condicao("CODIGO_BANCO", " = ");
    if (b.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat() > 0) condicao("SEQUENCIAL_CONTA_CORRENTE", " = ");
    if (!b.FieldByName("DATA").IsNull()) {
        sql += "\n   AND INICIO_VIGENCIA < :DATA";
        parametros.emplace_back("DATA", b.FieldByName("DATA").Value());
    }
    if (!b.FieldByName("ID_PRODUTO_FINANCEIRO").IsNull()) condicao("ID_PRODUTO_FINANCEIRO", " = ");
    auto q = Consulta(sql);
    // Only the parameters whose condition was added are set; the others are not in the text. With
    // just a bank and a product filled, two are set.
    for (const auto& [nome, valor] : parametros) {
        db::TParam& p = q->ParamByName(nome);
        // DATA is the one date among the conditions; the rest are numeric codes.
        p.SetDataType(std::string(nome) == "DATA" ? db::ftDateTime : db::ftFloat);
        p.SetValue(valor);
    }
    q->Open();
    return !q->IsEmpty();
}

void TF_Bordero::MostraCampoLiberacao(ui::TControl* campo) { F_Bordero_Detalhe->MostraCampoLiberacao(campo); }

// Runs before each post of a bordereau, in the order of the numbered steps, and the first refusal
// ends the save. Step 5 returns when the company's parameter does not ask for a movement at the
// release, so steps 6 to 9 run only when it does; step 7 returns in bank mode, which leaves 8 and
// 9 to the other modes. Some steps change the row as they go, and a later refusal does not undo
// that: the user goes on editing with those changes in place.
void TF_Bordero::Q_BorderoBeforePost(db::TDataSet& d) {
    TF_Bordero_Detalhe& f = *F_Bordero_Detalhe;
    auto campo = [&d](const char* nome) -> db::TField& { return d.FieldByName(nome); };

    VerificaPermissaoEmpresa();
    // 1. No bank, no agency.
    if (campo("CODIGO_BANCO").IsNull()) campo("SEQUENCIAL_AGENCIA").Clear();
    // 2. Other charges need their reason.
    if (campo("OUTRAS_TAXAS").AsFloat() > 0 && Caracteres(campo("JUSTIFICATIVA").AsString()) < 15)
        Recusa(kMsgJustificativa, ui::TMsgDlgType::mtWarning);
    // 3. Bank mode: the account of the bank and company, a product valid on the date.
    if (f.ModoBanco()) {
        // The account comes before the product, because the search for the product uses the bank
        // and the account as conditions.
        if (!ContaPertence("SEQUENCIAL_CONTA_CORRENTE", "CODIGO_BANCO")) Recusa(kMsgContaBanco, ui::TMsgDlgType::mtWarning);
        if (campo("ID_PRODUTO_FINANCEIRO").IsNull() || campo("ID_PRODUTO_FINANCEIRO").AsFloat() <= 0)
            Recusa(kMsgSemProduto, ui::TMsgDlgType::mtWarning);
        if (!ValidaDataProdutoFinanceiro()) Recusa(kMsgVigencia, ui::TMsgDlgType::mtWarning);
    }
    // 4. The portfolio.
    if (campo("CODIGO_CARTEIRA").AsFloat() == 0) Recusa(kMsgCarteira, ui::TMsgDlgType::mtWarning);
    // 5. Without the credit release the release columns go; a bordereau already released keeps
    // what its movement was made from.
    if (!f.Q_ParametroFinanceiro->Active()) f.Q_ParametroFinanceiro->Open();
    // A value other than 1 means that no bank movement comes from the release, so its columns have
    // nothing to describe.
    if (f.Q_ParametroFinanceiro->FieldByName("GERA_MOVIMENTOBANC_LIB_CREDITO").AsFloat() != 1) {
        if (campo("DATA_LIBERACAO_USUARIO").IsNull())
            for (const char* c : {"CODIGO_BANCO_MOVIMENTO", "CONTA_CORRENTE_MOVIMENTO", "CODIGO_HISTORICO",
                                  "CODIGO_CONTA_CONTABIL", "CODIGO_OBJETO_CUSTO", "DATA_LIBERACAO_MOVIMENTO"})
                campo(c).Clear();
        return;
    }
    // 6. The ledger account must be of the last level.
    if (campo("CONTA_CONTABIL_MOVIMENTO").IsNull()) {
        // Without the typed number the stored code goes too; otherwise the row would keep an
        // account that the screen no longer shows.
        campo("CODIGO_CONTA_CONTABIL").Clear();
    } else {
        db::TQuery& v = *f.Q_ValidaConta;
        // This query belongs to the record screen and may still hold the answer for another
        // account, so it is closed before the new number goes in.
        v.Close();
        v.ParamByName("numero_conta").SetDataType(db::ftFloat);
        v.ParamByName("numero_conta").SetValue(campo("CONTA_CONTABIL_MOVIMENTO").Value());
        v.Open();
        if (v.FieldByName("POSSUI_FILHOS").AsFloat() > 0) {
            // An account with others below it is a grouping one. The message, the jump to the
            // field and Abort are separate calls here and in steps 8 and 9, because Recusa does
            // not return and would leave no chance to show the field.
            ui::MessageDlg(kMsgUltimoNivel, ui::TMsgDlgType::mtError, ui::mbOK);
            MostraCampoLiberacao(f.edtContaContabil);
            Abort();
        }
        // The user types the account's number, while the row stores its code: the query that
        // checked the number supplies the code as well.
        campo("CODIGO_CONTA_CONTABIL").SetValue(v.FieldByName("CODIGO_CONTA_CONTABIL").Value());
    }
    // 7. Bank mode: the release account is the bordereau's own.
    if (f.ModoBanco()) {
        // What the release columns held is overwritten. The account needs no check of its own,
        // since step 3 has just confirmed it for this bank and company.
        campo("CODIGO_BANCO_MOVIMENTO").SetValue(campo("CODIGO_BANCO").Value());
        // The label is not a column of the row, so the bank's text has to be copied on the screen
        // by hand.
        f.lblBancoMovimento->SetCaption(f.Label8->Caption());
        campo("NUMERO_CONTA_MOVIMENTO").SetValue(campo("NUMERO_CONTA").Value());
        campo("NOME_CONTA_MOVIMENTO").SetValue(campo("NOME_CONTA").Value());
        campo("CONTA_CORRENTE_MOVIMENTO").SetValue(campo("SEQUENCIAL_CONTA_CORRENTE").Value());
        return;
    }
    // 8. Factoring mode: the release account of the release bank and the company.
    if (!campo("NUMERO_CONTA_MOVIMENTO").IsNull() && !ContaPertence("CONTA_CORRENTE_MOVIMENTO", "CODIGO_BANCO_MOVIMENTO")) {
        // An account left empty has passed: only a typed one is compared with the release bank.
        ui::MessageDlg(kMsgContaBanco, ui::TMsgDlgType::mtWarning, ui::mbOK);
        MostraCampoLiberacao(f.edtContaMovimento);
        Abort();
    }
    // 9. A history that makes bank movements of its own is not for a release.
    if (!campo("CODIGO_HISTORICO").IsNull()) {
        auto h = Consulta(
            "SELECT NVL(GERAR_MOVIMENTO_BANCARIO, 0) GERA FROM KORVA_FIN.HISTORICO_BANCARIO\n"
            " WHERE CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO");
        h->ParamByName("CODIGO_HISTORICO").SetDataType(db::ftFloat);
        h->ParamByName("CODIGO_HISTORICO").SetValue(campo("CODIGO_HISTORICO").Value());
        h->Open();
        // A code not found in the table passes, and a history whose mark is null reads as 0, which
        // passes too. Only the mark 1 refuses the save.
        if (!h->IsEmpty() && h->FieldByName("GERA").AsFloat() == 1) {
            ui::MessageDlg(kMsgHistorico, ui::TMsgDlgType::mtError, ui::mbOK);
            MostraCampoLiberacao(f.edtHistorico);
            Abort();
        }
    }
}

// ---- remittance guard ------------------------------------------------------------------------------------

bool TF_Bordero::verificaRemessa(double titulo, double bordero) {
    // Returns true when no remittance holds the bordereau; otherwise it shows one and returns
    // false, and the caller does the stopping. verificaRemessa(0, 120) asks about the whole of
    // bordereau 120, verificaRemessa(45, 120) about its title 45 alone.
    std::string sql =
        "SELECT R.SEQUENCIAL_REMESSA, R.CODIGO_BANCO || '-' || B.NOME Banco, R.DATA\n"
        "  FROM KORVA_FIN.INSTRUCAO_TITULO I, KORVA_FIN.REMESSA R, KORVA_FIN.BANCO B\n"
        " WHERE I.SEQUENCIAL_REMESSA = R.SEQUENCIAL_REMESSA\n"
        "   AND R.CODIGO_BANCO = B.CODIGO_BANCO\n"
        "   AND I.SEQUENCIAL_BORDERO = :BORDERO\n"
        "   AND I.SEQUENCIAL_REMESSA IS NOT NULL\n";
    if (titulo != 0) sql += "   AND I.SEQUENCIAL_TITULO_RECEBER = :TITULO\n";
    // One row is enough to refuse. With several remittances the message names just one, and
    // without an ORDER BY which one is not fixed.
    sql += " FETCH FIRST 1 ROW ONLY";
    auto q = Consulta(sql);
    q->ParamByName("BORDERO").SetDataType(db::ftFloat);
    q->ParamByName("BORDERO").SetAsFloat(bordero);
    // Has to follow the same test as the condition added above, because :TITULO is in the text
    // only then.
    if (titulo != 0) {
        q->ParamByName("TITULO").SetDataType(db::ftFloat);
        q->ParamByName("TITULO").SetAsFloat(titulo);
    }
    q->Open();
    if (q->IsEmpty()) return true;
    const std::string cr = "\r";
    // The alias Banco is not quoted, so Oracle returns the column as BANCO, the name read here. It
    // holds the bank's code and name already joined by a hyphen.
    const std::string texto = "Atenção!" + cr + cr + "Foi gerada uma Remessa a partir desse Borderô!" + cr +
                              "Remessa: " + q->FieldByName("SEQUENCIAL_REMESSA").AsString() + cr +
                              "Data: " + DateTimeToStr(q->FieldByName("DATA").AsDateTime(), db::FormatSettings()) + cr +
                              "Banco: " + q->FieldByName("BANCO").AsString() + cr + cr +
                              "Para prosseguir exclua a remessa.";
    ui::MessageBox(texto, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}
