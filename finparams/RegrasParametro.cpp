/*
 * Checks a financial parameter row before it is posted and fills the key columns that follow from
 * the codes typed in it. Valida builds one rule object over the row, the account query and the
 * view, and runs its rules in a fixed order, where later rules read values that earlier ones
 * wrote. A failing rule normally shows a message, may move the editor to the page and edit
 * concerned, and ends the run with Abort; nothing here undoes values already written.
 * ExigeEmpresaDaLinha applies the company permission alone, and VisaoSemEditor supplies a view for
 * running the rules with no editor open.
 */
#include "RegrasParametro.h"

#include <initializer_list>
#include <utility>

#include "RotinasGlobais.h"
#include "RotinasParamira.h"
#include "core/SysUtils.h"
#include "db/DataSet.h"
#include "db/Query.h"
#include "ui/Dialogs.h"

using namespace korva;
using ui::TMsgDlgType;

namespace regras_parametro {

namespace {

const std::string kCrLf = "\r\n";

// ---- the row ------------------------------------------------------------------------------------

db::TField& Campo(db::TDataSet& l, const char* coluna) { return l.FieldByName(coluna); }
bool Nulo(db::TDataSet& l, const char* coluna) { return Campo(l, coluna).IsNull(); }
// A number of the row; null reads 0.
double Numero(db::TDataSet& l, const char* coluna) {
    // The null test comes first so that callers can compare with 0 or 1 directly; a caller that
    // must tell null from a stored 0 has to use Nulo instead.
    const db::TField& f = Campo(l, coluna);
    return f.IsNull() ? 0.0 : f.AsFloat();
}
// A flag counts as set at exactly 1; null reads 0 and so is unset, and so would be a 2.
bool Vale1(db::TDataSet& l, const char* coluna) { return Numero(l, coluna) == 1.0; }
// Trimmed, so a value of blanks alone counts as empty in the rules that test this, while Nulo
// would still see it as filled.
std::string Texto(db::TDataSet& l, const char* coluna) { return Trim(Campo(l, coluna).AsString()); }

// ---- the boxes ----------------------------------------------------------------------------------

void Aviso(const std::string& texto) { ui::MessageDlg(texto, TMsgDlgType::mtWarning, ui::mbOK); }
void Erro(const std::string& texto) { ui::MessageDlg(texto, TMsgDlgType::mtError, ui::mbOK); }
// Any answer other than Yes, including a closed box, counts as a refusal.
bool Confirma(const std::string& texto) {
    return ui::MessageDlg(texto, TMsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) == ui::mrYes;
}

// ---- the database -------------------------------------------------------------------------------

using TParametros = std::initializer_list<std::pair<const char*, db::TValue>>;

// Opens a statement with bound values on the parameter database; the caller reads the rows.
void Abre(db::TQuery& q, const std::string& sql, TParametros parametros) {
    q.SetDatabaseName("Data_Base");
    q.SQL().Add(sql);
    // Values are bound by name, so a parameter that appears twice in a statement is given once in
    // the list, as CODIGO_EMPRESA is in EmpenhoConversao.
    for (const auto& [nome, valor] : parametros) q.ParamByName(nome).SetValue(valor);
    q.Open();
}

// Answers whether the statement returns at least one row; the values selected are not read, hence
// the SELECT 1 of the callers.
bool Existe(const std::string& sql, TParametros parametros) {
    db::TQuery q;
    Abre(q, sql, parametros);
    return !q.IsEmpty();
}

// ---- the rules ----------------------------------------------------------------------------------

class TRegras {
public:
    // The object keeps references, so the row, the query and the view must outlive it; Valida uses
    // it as a temporary within one call.
    TRegras(db::TDataSet& linha, db::TQuery& validaConta, IVisaoEditor& visao)
        : l(linha), qConta(validaConta), v(visao) {}

    // The order matters. Empresa must accept the company before later rules query by it, and
    // Contas must resolve the account codes before MovimentoLiberacao tests one of them. The first
    // rule that stops keeps the rest from running, so the user sees one refusal at a time.
    void Executa() {
        Especies();
        Empresa();
        Contas();
        MovimentoLiberacao();
        Historico();
        DevolucaoIntegral();
        Exclusivos();
        EmpenhoConversao();
        Sufixo();
        AutoTextoInadimplencia();
        AutoTextoReprova();
        TipoBaixaConversao();
        EspecieDiferenca();
        PrazoCredito();
        DiasFixos();
        InstrucaoRetirada();
        TiposBaixaAcordo();
        MotivoBloqueio();
        SituacaoCliente();
    }

private:
    db::TDataSet& l;
    db::TQuery& qConta;
    IVisaoEditor& v;

    // Read from the row at each call and passed as a number; a null company would read 0, which is
    // why Empresa refuses a blank one before the other rules ask for it.
    db::TValue EmpresaValor() { return db::TValue(Numero(l, "CODIGO_EMPRESA")); }

    // Shows the page, focuses the control and ends the post.
    [[noreturn]] void Para(const char* pagina = nullptr, const char* subPagina = "", const char* coluna = nullptr) {
        // The page comes before the focus because the edit may sit on that page. With no arguments
        // neither moves, and the post just ends.
        if (pagina) v.MostraPagina(pagina, subPagina);
        if (coluna) v.Foca(coluna);
        Abort();
    }

    // The stored key of a typed species code; null when nothing was typed or none matches.
    db::TValue Especie(const char* codigo) {
        // Trimming decides only whether something was typed; the lookup receives the text as it
        // stands in the row.
        const std::string texto = Campo(l, codigo).AsString();
        if (Trim(texto).empty()) return db::TValue();
        return BuscaValor("KORVA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "",
                          db::TValue(texto));
    }

    // 1
    void Especies() {
        // Each key is overwritten even when the lookup gives null, so a key left from an earlier
        // code cannot survive a changed or emptied one. An unknown code passes without a message
        // here, unlike in EspecieDiferenca.
        const std::pair<const char*, const char*> pares[] = {{"SEQUENCIAL_ESPECIE_CHEQUE", "CODIGO_ESPECIE"},
                                                             {"ESPECIE_TITULO_CONVERSAO", "CODIGO_ESPECIE_CONVERSAO"},
                                                             {"ESPECIE_TITULO_PROMISSORIA", "CODIGO_ESPECIE_PROMISSORIA"}};
        for (const auto& [chave, codigo] : pares) Campo(l, chave).SetValue(Especie(codigo));
    }

    // 2, then the company itself.
    void Empresa() {
        if (Texto(l, "CODIGO_EMPRESA").empty()) {
            Aviso("Empresa não informada, verifique!");
            Para(nullptr, "", "CODIGO_EMPRESA");
        }
        const db::TValue empresa = EmpresaValor();
        // Existence is checked before the permission, so an unknown company gets its own message
        // instead of the one about access.
        if (!Existe("SELECT 1 FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
                    {{"CODIGO_EMPRESA", empresa}})) {
            Aviso("Empresa não cadastrada, verifique!");
            Para(nullptr, "", "CODIGO_EMPRESA");
        }
        // The company typed, and the one the row is stored under: a row is never taken from a
        // company the user may not enter.
        const db::TValue gravada = Campo(l, "CODIGO_EMPRESA").OldValue();
        // Moving a row from company 5 to company 7 asks for both: 7 as typed and 5 as stored. A
        // row with no stored company has a null there, which is skipped.
        for (const db::TValue& e : {empresa, gravada}) {
            if (e.IsNull() || EmpresaPermitida(e)) continue;
            Aviso(kSemPermissaoEmpresa);
            Para(nullptr, "", "CODIGO_EMPRESA");
        }
        // The row's own id is excluded so that saving an existing row does not collide with
        // itself. A row whose id is still null compares with 0, so each stored row with another id
        // counts as a duplicate.
        if (Existe("SELECT 1 FROM KORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "
                   "AND ID_PARAMETRO <> :ID_PARAMETRO",
                   {{"CODIGO_EMPRESA", empresa}, {"ID_PARAMETRO", db::TValue(Numero(l, "ID_PARAMETRO"))}})) {
            Aviso("Já existe um parâmetro financeiro cadastrado para esta empresa, verifique!");
            Para(nullptr, "", "CODIGO_EMPRESA");
        }
    }

    // 3
    void Contas() {
        // Numero is the column with the account number the user typed, Codigo the column that
        // receives the account's key, and Mensagem the refusal when the account has children.
        struct TPar {
            const char* Numero;
            const char* Codigo;
            const char* Mensagem;
        };
        static const TPar pares[] = {
            {"CONTA_PA1", "PAG_ACRESCIMO1", "A conta acréscimo 1 (Contas a Pagar) não é do último nível !"},
            {"CONTA_PA2", "PAG_ACRESCIMO2", "A conta acréscimo 2 (Contas a Pagar) não é do último nível !"},
            {"CONTA_PD1", "PAG_DESCONTO1", "A conta desconto 1 (Contas a Pagar) não é do último nível !"},
            {"CONTA_PD2", "PAG_DESCONTO2", "A conta desconto 2 (Contas a Pagar) não é do último nível !"},
            {"CONTA_RA1", "REC_ACRESCIMO1", "A conta acréscimo 1 (Contas a Receber) não é do último nível !"},
            {"CONTA_RA2", "REC_ACRESCIMO2", "A conta acréscimo 2 (Contas a Receber) não é do último nível !"},
            {"CONTA_RD1", "REC_DESCONTO1", "A conta desconto 1 (Contas a Receber) não é do último nível !"},
            {"CONTA_RD2", "REC_DESCONTO2", "A conta desconto 2 (Contas a Receber) não é do último nível !"},
            {"NUMERO_CONTA_JUROS_BOLETO", "CONTA_JUROS_BOLETO",
             "A conta Juros Boleto (Contas a Receber) não é do último nível !"},
            {"CONTA_TAXA", "CONTA_CONTABIL_TARIFA_LIB_CRED",
             "A conta contábil taxa (Negociação Desconto Título) não é do último nível !"},
        };
        // A refusal inside the loop leaves this query open, so a run starts by closing it. The
        // company is bound once and holds for the whole loop; only the number changes from pass to
        // pass.
        qConta.Close();
        // One value for both places the company stands in the statement.
        qConta.ParamByName("codigo_empresa").SetValue(EmpresaValor());
        for (const TPar& p : pares) {
            // An emptied number also empties the stored code; otherwise the row would keep
            // pointing at the old account.
            if (Nulo(l, p.Numero)) {
                Campo(l, p.Codigo).Clear();
                continue;
            }
            qConta.Close();
            qConta.ParamByName("numero_conta").SetAsFloat(Campo(l, p.Numero).AsFloat());
            qConta.Open();
            // Only a child count above 0 refuses the account: 3 children stop the post, while 0 or
            // null lets it through as last level.
            if (!qConta.IsEmpty() && !qConta.FieldByName("POSSUI_FILHOS").IsNull() &&
                qConta.FieldByName("POSSUI_FILHOS").AsFloat() > 0) {
                Erro(p.Mensagem);
                Para();
            }
            // A number that matches no account stores a null code and gives no message here. For
            // CONTA_TAXA that null is caught by MovimentoLiberacao when its flag is 1.
            Campo(l, p.Codigo).SetValue(qConta.IsEmpty() ? db::TValue()
                                                         : qConta.FieldByName("CODIGO_CONTA_CONTABIL").Value());
        }
        qConta.Close();
    }

    // 4
    void MovimentoLiberacao() {
        if (!Vale1(l, "GERA_MOVIMENTOBANC_LIB_CREDITO")) return;
        // This is the code Contas has just written, so an account number that was typed but not
        // found ends here too. The focus goes to CONTA_TAXA, the column of the typed number.
        if (Nulo(l, "CONTA_CONTABIL_TARIFA_LIB_CRED")) {
            ui::ShowMessage("O Campo \"Conta Contábil Taxa\" não pode ficar em branco.");
            Para("Geral", "Negociação Desconto Título", "CONTA_TAXA");
        }
        if (Nulo(l, "DATA_INCIO_MOVI_LIB_CREDITO")) {
            ui::ShowMessage("O Campo \"Data Inicio Processo\" não pode ficar em branco.");
            Para("Geral", "Negociação Desconto Título", "DATA_INCIO_MOVI_LIB_CREDITO");
        }
    }

    // 5
    void Historico() {
        struct TLado {
            bool Data;
            const char* ColunaData;
            const char* ColunaDias;
            const char* RotuloData;
            const char* RotuloDias;
        };
        // The state of both marks is read once, when the table is built. A marked side requires
        // its date, an unmarked one its number of days.
        const TLado lados[] = {
            {v.DesdeMarcado(), "DATA_INICIO_HISTORICO_CLIENTE", "DIA_INICIO_HISTORICO_CLIENTE", "Desde", "Anterior à"},
            {v.AteMarcado(), "DATA_FIM_HISTORICO_CLIENTE", "DIA_FIM_HISTORICO_CLIENTE", "Até", "Após"},
        };
        for (const TLado& lado : lados) {
            // Only the chosen column is tested: with the first mark set, a filled
            // DATA_INICIO_HISTORICO_CLIENTE passes even if DIA_INICIO_HISTORICO_CLIENTE is null.
            const char* coluna = lado.Data ? lado.ColunaData : lado.ColunaDias;
            if (!Nulo(l, coluna)) continue;
            ui::ShowMessage(std::string("O Campo \"") + (lado.Data ? lado.RotuloData : lado.RotuloDias) +
                            "\" não pode ficar em branco.");
            Para("Geral", "", coluna);
        }
    }

    // 6
    void DevolucaoIntegral() {
        if (Nulo(l, "CODIGO_BAIXA_DEV_INTEGRAL")) return;
        // NVL makes an unset flag count as 0, so a settlement type with all three flags null is
        // accepted. A code that does not exist fails in the same way as one with a flag set.
        if (Existe("SELECT 1 FROM KORVA_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = :CODIGO_TIPO_BAIXA "
                   "AND NVL(RECEBER, 0) = 0 AND NVL(PAGAR, 0) = 0 AND NVL(GERAR_ESTORNO_COMISSAO, 0) = 0",
                   {{"CODIGO_TIPO_BAIXA", db::TValue(Campo(l, "CODIGO_BAIXA_DEV_INTEGRAL").AsFloat())}}))
            return;
        Erro("Código Baixa de Devolução Integral Inválido !");
        Para("Instruções", "", "CODIGO_BAIXA_DEV_INTEGRAL");
    }

    // 7
    void Exclusivos() {
        struct TPar {
            const char* Primeiro;
            const char* Segundo;
            const char* Campo;
            const char* Lado;
            const char* Grupo;
        };
        // The last three texts build the message. The first line gives: O campo Multa (Contas a
        // Pagar) não poderá estar selecionado para o Acréscimo 1 e Acréscimo 2 ao mesmo tempo!
        static const TPar pares[] = {
            {"PAG_ACRESCIMO1_MULTA", "PAG_ACRESCIMO2_MULTA", "Multa", "Pagar", "Acréscimo"},
            {"PAG_ACRESCIMO1_MORA", "PAG_ACRESCIMO2_MORA", "Mora Diária", "Pagar", "Acréscimo"},
            {"PAG_ACRESCIMO1_OUTROS", "PAG_ACRESCIMO2_OUTROS", "Outros Acresc.", "Pagar", "Acréscimo"},
            {"PAG_DESCONTO1_DESCONTO_ATE", "PAG_DESCONTO2_DESCONTO_ATE", "Desconto Até", "Pagar", "Desconto"},
            {"PAG_DESCONTO1_DESCONTO_DIARIO", "PAG_DESCONTO2_DESCONTO_DIARIO", "Desconto Diário", "Pagar", "Desconto"},
            {"PAG_DESCONTO1_ABATIMENTO", "PAG_DESCONTO2_ABATIMENTO", "Abatimento", "Pagar", "Desconto"},
            {"REC_ACRESCIMO1_MULTA", "REC_ACRESCIMO2_MULTA", "Multa", "Receber", "Acréscimo"},
            {"REC_ACRESCIMO1_MORA", "REC_ACRESCIMO2_MORA", "Mora Diária", "Receber", "Acréscimo"},
            {"REC_DESCONTO1_DESCONTO_ATE", "REC_DESCONTO2_DESCONTO_ATE", "Desconto Até", "Receber", "Desconto"},
        };
        for (const TPar& p : pares) {
            // A pair conflicts only when both flags are 1; one set or none set is fine. The first
            // conflict found ends the post.
            if (!Vale1(l, p.Primeiro) || !Vale1(l, p.Segundo)) continue;
            const std::string grupo = p.Grupo;
            Aviso(std::string("O campo ") + p.Campo + " (Contas a " + p.Lado + ") não poderá estar selecionado para o " +
                  grupo + " 1 e " + grupo + " 2 ao mesmo tempo!");
            Para();
        }
    }

    // 8
    void EmpenhoConversao() {
        // The code has to be a ledger account only under the unified chart, so in other cases the
        // rule does not query at all.
        if (v.PlanoContasUnificado() != 1 || Nulo(l, "EMPENHO_CONVERSAO_PAGAR")) return;
        // The commitment must be active, financial and share its code with an account that has no
        // children. The account may belong to the company or to one that has it as a branch: if 3
        // is a branch of 1, accounts of 1 are accepted for a row of company 3.
        if (Existe("SELECT 1 FROM KORVA_GER.EMPENHO E, KORVA_FIS.CONTA_CONTABIL CC"
                   " WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"
                   "   AND E.CODIGO_EMPENHO = CC.CONTA"
                   "   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA "
                   "FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))"
                   "   AND KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0",
                   {{"CODIGO_EMPENHO", db::TValue(Campo(l, "EMPENHO_CONVERSAO_PAGAR").AsFloat())},
                    {"CODIGO_EMPRESA", EmpresaValor()}}))
            return;
        Erro("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
             "configurá-la no cadastro de Plano de Contas! ");
        Para();
    }

    // 9
    void Sufixo() {
        // A blank separator or format is replaced only after a Yes, and a No ends the post. The
        // defaults go into the row before both values are read again below, so the format check
        // sees what will be stored.
        if (Texto(l, "SEPARADOR_SUFIXO_PARCELA").empty()) {
            if (!Confirma("O campo Separador Sufixo (Contas a Receber) não pode ser vazio! Desejá que esse campo seja "
                          "preenchido com o padrão '-'?"))
                Para();
            Campo(l, "SEPARADOR_SUFIXO_PARCELA").SetAsString("-");
        }
        if (Texto(l, "FORMATO_SUFIXO_PARCELA").empty()) {
            if (!Confirma("O campo Formato Sufixo (Contas a Receber) não pode ser vazio! Desejá que esse campo seja "
                          "preenchido com o padrão '999'?"))
                Para();
            Campo(l, "FORMATO_SUFIXO_PARCELA").SetAsString("999");
        }
        const std::string separador = Campo(l, "SEPARADOR_SUFIXO_PARCELA").AsString();
        const std::string formato = Campo(l, "FORMATO_SUFIXO_PARCELA").AsString();
        // The default pair needs no trial. Any other pair is tried on a sample title number, and
        // an empty result means that the format cannot be used.
        if (Trim(separador) == "-" && Trim(formato) == "999") return;
        if (!FormatarNumeroTituloReceber("1", separador, formato, Numero(l, "CODIGO_EMPRESA"), 1).empty()) return;
        Erro("O formato informado para o Sufixo das Parcelas não é válido! Favor corrigir para continuar! ");
        Para();
    }

    // The text must belong to the given notification process: the callers ask for 1 and for 9, and
    // a text of another process counts as not found.
    bool AutoTexto(double id, int processo) {
        return Existe("SELECT 1 FROM KORVA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :ID_AUTO_TEXTO "
                      "AND ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO_NOTIFICACAO",
                      {{"ID_AUTO_TEXTO", db::TValue(id)}, {"ID_PROCESSO_NOTIFICACAO", db::TValue(int64_t{processo})}});
    }

    // 10: only a warning.
    void AutoTextoInadimplencia() {
        const double id = Numero(l, "ID_AUTO_TEXTO_INADIMPLENCIA");
        // Null, 0 and negative ids mean no text was chosen and pass. The rule returns after its
        // warning instead of calling Para, so the rules after it still run.
        if (id <= 0 || AutoTexto(id, 1) || v.TemFoco("ID_AUTO_TEXTO_INADIMPLENCIA")) return;
        Aviso("ATENÇÃO! Auto Texto não localizado. Por favor verifique.");
        v.MostraPagina("Geral", "");
        v.Foca("ID_AUTO_TEXTO_INADIMPLENCIA");
    }

    // 11 and 12
    void AutoTextoReprova() {
        const char* coluna = "ID_AUTO_TEXTO_REPROVA";
        const double id = Numero(l, coluna);
        // The text is mandatory only while this setting is above 0. This check has to come before
        // the lookup, which treats a missing id as nothing to verify.
        if (Numero(l, "OBRIG_APROV_RECEBER_MANUAIS") > 0 && id <= 0) {
            Aviso("ATENÇÃO! Auto Texto Quando Reprovado não informado. Por favor verifique.");
            // With the focus already on the edit, the post ends without touching page or focus.
            if (v.TemFoco(coluna)) Para();
            Para("Geral", "Títulos a Receber", coluna);
        }
        // With the focus on the edit its own exit has just checked the value.
        if (id <= 0 || AutoTexto(id, 9) || v.TemFoco(coluna)) return;
        Aviso("ATENÇÃO! Auto Texto Quando Reprovado não localizado. Por favor verifique.");
        Para("Geral", "Títulos a Receber", coluna);
    }

    // 13
    void TipoBaixaConversao() {
        if (Nulo(l, "TIPO_BAIXA_COMPLEMENTO_BOLETO")) return;
        db::TQuery q;
        Abre(q, "SELECT RECEBER, TIPO FROM KORVA_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = :CODIGO_TIPO_BAIXA",
             {{"CODIGO_TIPO_BAIXA", db::TValue(Campo(l, "TIPO_BAIXA_COMPLEMENTO_BOLETO").AsFloat())}});
        if (q.IsEmpty()) {
            Erro("Tipo Baixa Conversão não encontrado! ");
            Para();
        }
        // A null RECEBER reads 0 and is refused like an explicit 0.
        if (Numero(q, "RECEBER") == 0) {
            Erro("O Tipo Baixa Conversão precisa estar configurado para operações no \"Contas a Receber\"! Por favor, "
                 "verifique! ");
            Para();
        }
        // The comparison is exact and untrimmed, so a null or lower-case type is refused as well.
        if (q.FieldByName("TIPO").AsString() != "V") {
            Erro("O Tipo Baixa Conversão precisa ser do Tipo Conversão! Por favor, verifique! ");
            Para();
        }
    }

    // 14
    void EspecieDiferenca() {
        db::TField& chave = Campo(l, "ESPECIE_TITULO_REC_DIF_PGTO");
        const db::TValue especie = Especie("CODIGO_ESPECIE_TITULO_DIF");
        // The key is written before the test, so an unknown code leaves it null instead of holding
        // the previous species. An empty code is valid and simply clears the key.
        chave.SetValue(especie);
        if (Texto(l, "CODIGO_ESPECIE_TITULO_DIF").empty() || !especie.IsNull()) return;
        // With the focus on the edit its own exit has shown the message.
        if (!v.TemFoco("CODIGO_ESPECIE_TITULO_DIF")) Aviso("ATENÇÃO! Espécie Título não localizado. Por favor verifique.");
        Para();
    }

    // 15
    void PrazoCredito() {
        // A null term reads 0, so it is refused in the same way as a 0 or a negative one.
        if (!Vale1(l, "SOLICITA_MOTIVO_ALT_LIMITE_CRE") || Numero(l, "PRAZO_AVALIACAO_CREDITO") > 0) return;
        Aviso("Atenção! É necessário informar a quantidade de dias do Prazo de avaliação do crédito.");
        Para();
    }

    // 16
    void DiasFixos() {
        // With the control switched off the occurrence is cleared, so no leftover value is stored
        // with the row.
        if (!Vale1(l, "UTILIZA_CTRL_VECTO_DIAS_FIXOS")) {
            Campo(l, "OCORRENCIA_PAGAR_DIAS_FIXOS").Clear();
            return;
        }
        if (Nulo(l, "OCORRENCIA_PAGAR_DIAS_FIXOS")) {
            Erro("Atenção! É obrigatório informar a Ocorrência Pagar referênte ao controle de vencimento em dias fixos.");
            Para();
        }
        if (!Existe("SELECT 1 FROM KORVA_FIN.OCORRENCIA_PAGAR WHERE ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR",
                    {{"ID_OCORRENCIA_PAGAR", db::TValue(Campo(l, "OCORRENCIA_PAGAR_DIAS_FIXOS").AsFloat())}})) {
            Erro("Atenção! Ocorrência Pagar do controle de vencimento em dias fixos não localizado. Por favor verifique.");
            Para();
        }
        // The fixed days live in a table of their own, and at least one row for this company must
        // be visible to this query before the parameter row can be posted.
        if (!Existe("SELECT 1 FROM KORVA_FIN.PARAMETROS_DIAS_FIXOS_VECTO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
                    {{"CODIGO_EMPRESA", EmpresaValor()}})) {
            Erro("Atenção! É obrigatório informar os Dias Fixos Vencimento. Por favor verifique.");
            Para();
        }
    }

    // 17
    void InstrucaoRetirada() {
        // The code is mandatory when the flag is above 0, but a filled code is compared with the
        // sales parameters below whatever the flag says.
        if (Numero(l, "GERAR_INSTRUCAO_BAIXA_BANCO") > 0 && Nulo(l, "CODIGO_INSTRUCAO_BAIXA_BANCO")) {
            Aviso("ATENÇÃO! O Código Instrução de Retirada no Banco não foi informado." + kCrLf + "Por favor verifique.");
            Para();
        }
        if (Nulo(l, "CODIGO_INSTRUCAO_BAIXA_BANCO")) return;
        db::TQuery q;
        // The outer join keeps the sales row when its instruction is null or not registered; the
        // description is then empty but the code can still be compared.
        Abre(q, "SELECT P.CODIGO_INSTRUCAO_CANCELAMENTO, I.DESCRICAO FROM KORVA_VEN.PARAMETROS P"
                " LEFT JOIN KORVA_FIN.INSTRUCAO_COBRANCA I ON I.CODIGO_INSTRUCAO_COBRANCA = P.CODIGO_INSTRUCAO_CANCELAMENTO"
                " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
             {{"CODIGO_EMPRESA", EmpresaValor()}});
        // No sales row: compared with 0, shown empty.
        const double venda = q.IsEmpty() ? 0.0 : Numero(q, "CODIGO_INSTRUCAO_CANCELAMENTO");
        // Codes are compared as numbers. With 5 here and no sales row, 0 differs from 5 and the
        // user is asked to confirm; with 5 on both sides nothing is asked.
        if (venda == Campo(l, "CODIGO_INSTRUCAO_BAIXA_BANCO").AsFloat()) return;
        const std::string codigo = q.IsEmpty() ? std::string() : q.FieldByName("CODIGO_INSTRUCAO_CANCELAMENTO").AsString();
        const std::string descricao = q.IsEmpty() ? std::string() : q.FieldByName("DESCRICAO").AsString();
        if (!Confirma("A instrução de retirada do banco aqui informada não é a mesma informada nos Parametros de Venda "
                      "para Cancelamento de Nota " + kCrLf + codigo + " - " + descricao + "." + kCrLf +
                      "Confirmar a operação?"))
            Para();
    }

    // 18
    void TiposBaixaAcordo() {
        const std::pair<const char*, const char*> lados[] = {{"CODIGO_TIPO_BAIXA_ACORDO", "desc_tipo_baixa_acordo"},
                                                             {"CODIGO_TIPO_BAIXA_AC_PAGAR", "desc_tipo_baixa_ac_pagar"}};
        for (const auto& [coluna, descricao] : lados) {
            if (Numero(l, coluna) == 0) continue;
            // The names are compared as std::string because comparing two char pointers would test
            // addresses, not text. The receivable settlement needs RECEBER = 1 and the payable one
            // PAGAR = 1.
            const std::string condicao = coluna == std::string("CODIGO_TIPO_BAIXA_ACORDO")
                                             ? "TIPO IN ('B' ,'N' ) AND RECEBER = 1"
                                             : "TIPO IN ('B' ,'N' ) AND PAGAR = 1";
            const db::TValue d = BuscaValor("KORVA_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA", condicao,
                                            Campo(l, coluna).Value());
            if (d.IsNull()) {
                Aviso("Tipo de Baixa não Cadastrado no Sistema, ou não configurado como Receber e o Tipo \"Banco\" ou "
                      "\"Cancelamento\" ");
                // Code and description are cleared together before the stop, so the row does not
                // keep a refused code or a description that no longer belongs to it.
                Campo(l, descricao).Clear();
                Campo(l, coluna).Clear();
                Para();
            }
            Campo(l, descricao).SetValue(d);
        }
    }

    // 19
    void MotivoBloqueio() {
        static const char* const flags[] = {"BV_BLOQUEIO_PENDENCIAS", "BV_BLOQUEIO_CHQ_SEM_FUNDO", "BV_BLOQUEIO_SOCIOS_ADM",
                                            "BV_BLOQUEIO_ENDERECO",   "BV_BLOQUEIO_REC_FALENCIA",  "BV_BLOQUEIO_CONSULTAS",
                                            "BV_BLOQUEIO_ACOES_JUDICIAIS"};
        bool algum = false;
        // One of the seven flags at 1 is enough to ask for a reason.
        for (const char* f : flags) algum = algum || Vale1(l, f);
        // Only the text "0" is no reason: a null one never stops here.
        if (!algum || Nulo(l, "BV_CODIGO_MOTIVO_BLOQUEIO") || Texto(l, "BV_CODIGO_MOTIVO_BLOQUEIO") != "0") return;
        Aviso("ATENÇÃO! O Motivo Bloqueio deve ser informado.!");
        Para("Integração Boa Vista", "", "BV_CODIGO_MOTIVO_BLOQUEIO");
    }

    // 20
    void SituacaoCliente() {
        // A situation made of blanks counts as missing, because Texto trims it.
        if (!Vale1(l, "BV_ALTERAR_SITUACAO_BLOQUEIO") || !Texto(l, "CODIGO_SITUACAO").empty()) return;
        Aviso("ATENÇÃO! Situação do Cliente deve ser informada.!");
        Para("Integração Boa Vista", "", "CODIGO_SITUACAO");
    }
};

// ---- the view without the editor ---------------------------------------------------------------

class TVisaoSemEditor final : public IVisaoEditor {
public:
    void MostraPagina(const std::string&, const std::string&) override {}
    void Foca(const std::string&) override {}
    // With no focus reported, the rules that stay quiet when the edit has the focus make their
    // full check and show their message.
    bool TemFoco(const std::string&) const override { return false; }
    // With both marks reported as set, Historico requires the two date columns and does not look
    // at the day counts.
    bool DesdeMarcado() const override { return true; }
    bool AteMarcado() const override { return true; }
    int PlanoContasUnificado() const override {
        // Read from the configuration at each call. A missing setting gives 0, which makes
        // EmpenhoConversao skip its check.
        const db::TValue v = ValorConfiguracao("plano_contas_unificado");
        return v.IsNull() ? 0 : static_cast<int>(v.AsFloat());
    }
};

}  // namespace

// The caller owns the view and must keep it alive while Valida runs with it.
std::unique_ptr<IVisaoEditor> VisaoSemEditor() { return std::make_unique<TVisaoSemEditor>(); }

// A null answer from the permission function becomes 0, and only exactly 1 grants access. DUAL
// yields one row, so the field is read without testing for an empty result.
bool EmpresaPermitida(const db::TValue& empresa) {
    db::TQuery q;
    Abre(q, "SELECT NVL(KORVA.PERMISSAO_EMPRESA(:CODIGO_EMPRESA), 0) PERMISSAO FROM DUAL",
         {{"CODIGO_EMPRESA", empresa}});
    return q.FieldByName("PERMISSAO").AsFloat() == 1.0;
}

// A null or closed data set holds no row to check and passes silently.
void ExigeEmpresaDaLinha(db::TDataSet* linha) {
    if (!linha || !linha->Active()) return;
    const db::TField& f = linha->FieldByName("CODIGO_EMPRESA");
    const db::TValue agora = f.Value(), gravada = f.OldValue();
    for (const db::TValue* e : {&gravada, &agora}) {
        // Stored 5 and now 7 asks for both, stored 5 and now 5 asks once, and a new row with
        // nothing stored asks for the current company alone. If both are null, nothing is asked.
        if (e->IsNull() || (e == &agora && !gravada.IsNull() && agora == gravada)) continue;
        if (EmpresaPermitida(*e)) continue;
        Aviso(kSemPermissaoEmpresa);
        Abort();
    }
}

// The row is changed as well as checked. The account query must come with its statement set: it
// takes the parameters codigo_empresa and numero_conta and returns POSSUI_FILHOS and
// CODIGO_CONTA_CONTABIL.
void Valida(db::TDataSet& linha, db::TQuery& validaConta, IVisaoEditor& visao) {
    TRegras(linha, validaConta, visao).Executa();
}

}  // namespace regras_parametro
