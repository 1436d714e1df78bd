/*
 * Builds a fixed table that ties parameter columns to the SQL that looks up their codes: a search
 * to pick from and, for most entries, the table, key, name column and condition that find one
 * code. The table is filled on the first use of Membros and not changed after that, and Membro
 * finds an entry in it by column name. Entries point at their texts without owning them, so the
 * texts must be literals or strings kept in static storage. Some entries hold a marker in angle
 * brackets in place of SQL; the functions at the end build texts that depend on the company number
 * given at call time.
 */
#include "PesquisasParametro.h"

#include <deque>
#include <string>
#include <tuple>
#include <utility>

namespace pesquisas_parametro {

// The three zero tests are the same as in the search and the Condicao of CODIGO_BAIXA_DEV_INTEGRAL
// in Monta. Change them together, or the probe and the list will disagree on which codes qualify.
const char* const kSondaDevolucaoIntegral =
    "Select /*PRG #4087*/ 1 from korva_fin.tipo_baixa where receber = 0 and pagar = 0 and gerar_estorno_comissao = 0";
const char* const kAvisoDevolucaoIntegral =
    "Para parametrizar um tipo de baixa de Devolução Integral, o tipo de baixa não pode estar configurado para "
    "operações no \"Contas a Pagar\", \"Contas a Receber\" e também a \"Gerar Estorno Comissão\"! Verifique o "
    "cadastro de tipo de baixa!";

namespace {

using V = TVariante;

// The two blanks before Descricao are inside the quotes, so they belong to the result column's
// name; code that reads the column by name has to include them.
const char* const kInstrucao =
    "SELECT CODIGO_INSTRUCAO_COBRANCA \"Código\", DESCRICAO \"  Descricao\" FROM KORVA_FIN.INSTRUCAO_COBRANCA";
const char* const kEspecie = "SELECT CODIGO_ESPECIE \"Código\", DESCRICAO \"Descrição\" FROM KORVA_FIN.ESPECIE_TITULO";
const char* const kMsgTipoBaixa =
    "Tipo de Baixa não Cadastrado no Sistema, ou não configurado como Receber e o Tipo \"Banco\" ou \"Cancelamento\" ";
const char* const kMsgConv = "ATENÇÃO! Código Instrunção Cobrança não localizada. Por favor verifique.";

// Starts an entry with the unfiltered list and no Condicao. The two CONV_ members in Monta also
// start here and then replace the search and add a condition, so a change made here reaches them
// too.
TMembro Instrucao(const char* coluna, const char* descricao) {
    TMembro m{coluna, descricao, kInstrucao};
    m.Tabela = "KORVA_FIN.INSTRUCAO_COBRANCA";
    m.Nome = "DESCRICAO";
    m.Chave = "CODIGO_INSTRUCAO_COBRANCA";
    return m;
}

// The search and the condition are markers, not SQL, because both depend on the company, which a
// table built once cannot hold. PesquisaConta and CondicaoEmpresa make the matching texts from a
// company number.
TMembro ContaContabil(const char* coluna, const char* descricao) {
    TMembro m{coluna, descricao, "<conta>"};
    m.Variante = V::Conta;
    m.Tabela = "KORVA_FIS.CONTA_CONTABIL";
    m.Nome = "DESCRICAO";
    m.Chave = "CONTA";
    m.Condicao = "<empresa>";
    return m;
}

// Entries are copied into the vector, but their texts are not: a pointer taken from a local
// std::string would dangle after the return. Meant to run once, through Membros; a second run
// would append the assembled texts to the static deques again.
std::vector<TMembro> Monta() {
    std::vector<TMembro> v;
    {
        TMembro m{"CODIGO_EMPRESA", "RAZAO_SOCIAL",
                  "SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM KORVA_FIS.EMPRESA "
                  "WHERE KORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1"};
        m.Foco = 0;
        m.Tabela = "KORVA_FIS.EMPRESA";
        m.Nome = "RAZAO_SOCIAL";
        m.Chave = "CODIGO_EMPRESA";
        v.push_back(m);
    }
    // The #2 suffix gives the second entry a key of its own. Membro compares whole names and stops
    // at the first match, so two entries both called CODIGO_ESPECIE would leave the second out of
    // reach.
    for (const char* coluna : {"CODIGO_ESPECIE", "CODIGO_ESPECIE#2"}) {
        TMembro m{coluna, "DESCRICAO_ESPECIE_CHEQUE", kEspecie};
        m.Foco = 0;
        m.Tabela = "KORVA_FIN.ESPECIE_TITULO";
        m.Nome = "DESCRICAO";
        m.Chave = "CODIGO_ESPECIE";
        // The species code is marked as a text key here and in the later loop over the same table;
        // a new entry on ESPECIE_TITULO needs the same mark.
        m.TipoChave = TChave::Texto;
        v.push_back(m);
    }
    const char* const contas[][2] = {{"CONTA_RA1", "DESCRICAO_RA1"}, {"CONTA_RA2", "DESCRICAO_RA2"},
                                     {"CONTA_RD1", "DESCRICAO_RD1"}, {"CONTA_RD2", "DESCRICAO_RD2"},
                                     {"CONTA_PA1", "DESCRICAO_PA1"}, {"CONTA_PA2", "DESCRICAO_PA2"},
                                     {"CONTA_PD1", "DESCRICAO_PD1"}, {"CONTA_PD2", "DESCRICAO_PD2"}};
    for (const auto& c : contas) v.push_back(ContaContabil(c[0], c[1]));
    {
        TMembro m = ContaContabil("NUMERO_CONTA_JUROS_BOLETO", "DESC_CONTA_JUROS_BOLETO");
        m.PadraoCampo = 2;
        m.PadraoOperador = 3;
        v.push_back(m);
    }
    {
        // Takes the account entry as a base and replaces its Variante, so the assignment has to
        // come after the helper call. The marker texts for search and condition stay.
        TMembro m = ContaContabil("CONTA_TAXA", "DESCRICAO_CONTA_TAXA");
        m.BotaoHabilitado = true;
        m.Foco = 2;
        m.Variante = V::ContaSePreenchida;
        v.push_back(m);
    }
    for (const auto& c : {std::pair{"CODIGO_ESPECIE_CONVERSAO", "DESCRICAO_ESPECIE_CONVERSAO"},
                          std::pair{"CODIGO_ESPECIE_PROMISSORIA", "DESCRICAO_ESPECIE_PROMISSORIA"}}) {
        TMembro m{c.first, c.second, kEspecie};
        m.Foco = 0;
        m.Variante = V::Valor;
        m.Tabela = "KORVA_FIN.ESPECIE_TITULO";
        m.Nome = "DESCRICAO";
        m.Chave = "CODIGO_ESPECIE";
        m.TipoChave = TChave::Texto;
        v.push_back(m);
    }
    {
        TMembro m{"CODIGO_HISTORICO_TROCO_CHEQUE", "DESCR_HISTORICO_TROCO_CHEQUE",
                  "SELECT codigo_historico_bancario \"Código\", descricao \"Descrição\" FROM KORVA_FIN.Historico_Bancario"};
        m.Foco = 0;
        m.F3SoHabilitado = true;
        m.Variante = V::Valor;
        m.Tabela = "korva_fin.historico_bancario";
        m.Nome = "descricao";
        m.Chave = "codigo_historico_bancario";
        v.push_back(m);
    }
    for (const auto& c : {std::tuple{"CODIGO_TIPO_BAIXA_ACORDO", "desc_tipo_baixa_acordo", "receber", "RECEBER"},
                          std::tuple{"CODIGO_TIPO_BAIXA_AC_PAGAR", "DESC_TIPO_BAIXA_AC_PAGAR", "pagar", "PAGAR"}}) {
        // A deque and not a vector, because push_back on a deque leaves existing elements where
        // they are. A growing vector would move the strings, and pointers already stored in
        // earlier entries could go stale. The one deque serves both passes of the loop.
        static std::deque<std::string> textos;  // the statements live as long as the table
        // Each pass adds the search first and the condition second, so the search is at size() - 2
        // and the condition at back(). In the second pass the size is 4: the search is element 2,
        // ending in "AND pagar = 1", and the condition is element 3, ending in "AND PAGAR = 1".
        // The two spellings name the same column, since SQL ignores case in unquoted names.
        textos.push_back(std::string("SELECT codigo_tipo_baixa \"Código\", descricao \"Descrição\" FROM korva_fin.tipo_baixa "
                                     "WHERE TIPO IN ('B', 'N') AND ") + std::get<2>(c) + " = 1");
        textos.push_back(std::string("TIPO IN ('B' ,'N' ) AND ") + std::get<3>(c) + " = 1");
        TMembro m{std::get<0>(c), std::get<1>(c), textos[textos.size() - 2].c_str()};
        m.PadraoCampo = 2;
        m.PadraoOperador = 3;
        m.F3SoHabilitado = true;
        m.Variante = V::Estrita;
        m.Tabela = "KORVA_FIN.TIPO_BAIXA";
        m.Nome = "DESCRICAO";
        m.Chave = "CODIGO_TIPO_BAIXA";
        m.Condicao = textos.back().c_str();
        m.Mensagem = kMsgTipoBaixa;
        v.push_back(m);
    }
    for (const auto& c : {std::pair{"HISTORICO_BANCARIO_ACORDO", "desc_historico_acordo"},
                          std::pair{"HISTORICO_BANCARIO_AC_PAGAR", "desc_historico_ac_pagar"}}) {
        TMembro m{c.first, c.second,
                  "SELECT CODIGO_HISTORICO_BANCARIO \"Código\", DESCRICAO \"  Descrição\" FROM KORVA_FIN.HISTORICO_BANCARIO"};
        m.PadraoCampo = 2;
        m.PadraoOperador = 3;
        m.F3SoHabilitado = true;
        m.Variante = V::Estrita;
        m.Tabela = "KORVA_FIN.HISTORICO_BANCARIO";
        m.Nome = "DESCRICAO";
        m.Chave = "CODIGO_HISTORICO_BANCARIO";
        m.Mensagem = "Histórico Bancário não cadastrado no Sistema! ";
        v.push_back(m);
    }
    {
        // The condition repeats the filter of the search, so that a typed code is held to the same
        // rows as the list offers. It drops the OP prefix because Tabela gives the table without
        // an alias.
        TMembro m{"OCORRENCIA_PAGAR_DIAS_FIXOS", "desc_ocorrencia_dias_fixos",
                  "SELECT OP.ID_OCORRENCIA_PAGAR \"Código\", OP.DESCRICAO \"Descrição\" FROM KORVA_FIN.OCORRENCIA_PAGAR OP "
                  "WHERE OP.TIPO_COMPLEMENTO = 'D' AND OP.CAMPO_MODIFICACAO = 'D'"};
        m.BotaoHabilitado = true;
        m.SemF3 = true;
        m.Variante = V::ConvertidaSemVazio;
        m.Tabela = "KORVA_FIN.OCORRENCIA_PAGAR";
        m.Nome = "DESCRICAO";
        m.Chave = "ID_OCORRENCIA_PAGAR";
        m.Condicao = "TIPO_COMPLEMENTO = 'D'  AND CAMPO_MODIFICACAO = 'D'";
        m.Mensagem = "Atenção! Ocorrência Pagar não localizada. Por favor verifique.";
        v.push_back(m);
    }
    const char* const instrucoes[][2] = {
        {"CODIGO_INSTRUCAO_COBRANCA", "INSTRUCAO_COBRANCA"},     {"CODIGO_INSTRUCAO_PARCIAL", "INSTRUCAO_PARCIAL"},
        {"CODIGO_INSTRUCAO_INTEGRAL", "INSTRUCAO_INTEGRAL"},     {"INSTRUCAO_PARCIAL_DEPOSITO", "DESCRICAO_PARCIAL_DEPOSITO"},
        {"INSTRUCAO_INTEGRAL_DEPOSITO", "DESCRICAO_INTEGRAL_DEPOSITO"}, {"BONIFICACAO", "DESCRICAO_BONIFICACAO"},
        {"CLASSIFICACAO_SEM_ENVIO", "DESCRICAO_CLASSIF_SEM_ENVIO"}, {"CLASSIFICACAO_COM_ENVIO", "DESCRICAO_CLASSIF_COM_ENVIO"},
        {"DEVOLUCAO_OUTRA_VENDA_S_ENVIO", "DESC_DEV_OUTRA_VENDA_SEM_ENVIO"},
        {"DEVOLUCAO_OUTRA_VENDA_C_ENVIO", "DESC_DEV_OUTRA_VENDA_COM_ENVIO"}};
    for (const auto& c : instrucoes) v.push_back(Instrucao(c[0], c[1]));
    {
        TMembro m{"CODIGO_BAIXA_DEV_INTEGRAL", "DESCRICAO_BAIXA_DEV_INTEGRAL",
                  "SELECT codigo_tipo_baixa \"Código\", descricao \"Descrição\" FROM korva_fin.tipo_baixa "
                  "WHERE receber = 0 and pagar = 0 and gerar_estorno_comissao = 0"};
        m.Tabela = "KORVA_FIN.tipo_baixa";
        m.Nome = "DESCRICAO";
        m.Chave = "codigo_tipo_baixa";
        m.Condicao = "receber = 0 and pagar = 0 and gerar_estorno_comissao = 0";
        v.push_back(m);
    }
    for (const auto& c : {std::tuple{"CONV_COD_INSTRUCAO_VENCIMENTO", "DESC_INST_PDV_VENCIMENTO", 'D'},
                          std::tuple{"CONV_COD_INSTRUCAO_VCTORIGINAL", "DESC_INST_PDV_VCTO_ORIGINAL", 'O'}}) {
        static std::deque<std::string> textos;
        // The letter is turned into a string first because a literal plus a char would be pointer
        // arithmetic, not joined text. With 'D' both texts get CAMPO_MODIFICACAO = 'D'; with 'O'
        // they get CAMPO_MODIFICACAO = 'O'.
        const std::string campo(1, std::get<2>(c));
        textos.push_back("SELECT CODIGO_INSTRUCAO_COBRANCA \"Código\", DESCRICAO \"  Descricao\" FROM "
                         "KORVA_FIN.INSTRUCAO_COBRANCA IC WHERE IC.ATUALIZA_TITULO = 1 AND IC.CAMPO_MODIFICACAO = '" +
                         campo + "' AND IC.TIPO_MODIFICACAO = 'U'");
        textos.push_back("ATUALIZA_TITULO = 1 AND CAMPO_MODIFICACAO = '" + campo + "' AND TIPO_MODIFICACAO = 'U'");
        // The helper fills in the table, name and key; its unfiltered search is then replaced by
        // the narrower one just added. As above, the search is the last text but one and the
        // condition is the last.
        TMembro m = Instrucao(std::get<0>(c), std::get<1>(c));
        m.Pesquisa = textos[textos.size() - 2].c_str();
        m.BotaoHabilitado = true;
        m.F3SoHabilitado = true;
        m.Variante = V::Convertida;
        m.Condicao = textos.back().c_str();
        m.Mensagem = kMsgConv;
        v.push_back(m);
    }
    {
        TMembro m{"TIPO_BAIXA_PERDA_MERCANTIL", "DESCRICAO_TIPO_BAIXA_MERCANTIL",
                  "SELECT codigo_TIPO_BAIXA \"Código\", descricao \"Descrição\" FROM KORVA_FIN.tipo_baixa"};
        m.Tabela = "KORVA_FIN.tipo_baixa";
        m.Nome = "descricao";
        m.Chave = "codigo_TIPO_BAIXA";
        v.push_back(m);
        // push_back stored a copy, so m can be reused for the next entry without touching the
        // first. Table, name and key carry over; a field set above for the first entry alone would
        // have to be reset here.
        m.Coluna = "TIPO_BAIXA_JURIDICO";
        m.Descricao = "DESCRICAO_TIPO_BAIXA_JURIDICO";
        m.Pesquisa = "SELECT CODIGO_TIPO_BAIXA \"Código\", DESCRICAO \"  Descricao\" FROM KORVA_FIN.TIPO_BAIXA";
        v.push_back(m);
    }
    {
        TMembro m{"OBJETO_CUSTO_ORCAMENTO", "DESC_OBJETO_CUSTO_ORCAMENTO",
                  "SELECT O.CODIGO_OBJETO_CUSTO \"Código\", O.DESCRICAO \"Objeto de Custo\" FROM KORVA_GER.OBJETO_CUSTO O "
                  "WHERE O.ATIVO = 1"};
        m.Tabela = "KORVA_GER.OBJETO_CUSTO";
        m.Nome = "DESCRICAO";
        m.Chave = "CODIGO_OBJETO_CUSTO";
        v.push_back(m);
    }
    {
        TMembro m{"TIPO_BAIXA_COMPLEMENTO_BOLETO", "DESC_TIPO_BAIXA_COMPLEMENTO",
                  "SELECT codigo_tipo_baixa \"Código\", descricao \"Descrição\" FROM korva_fin.tipo_baixa "
                  "WHERE receber = 1 and tipo = 'V'"};
        m.Tabela = "KORVA_FIN.tipo_baixa";
        m.Nome = "DESCRICAO";
        m.Chave = "codigo_tipo_baixa";
        m.Condicao = "receber = 1 and tipo = 'V' ";
        v.push_back(m);
    }
    {
        TMembro m{"OCORRENCIA_ADIANTAMENTO", "DESC_OCORRENCIA_ADIANTAMENTO",
                  "SELECT ID_OCORRENCIA_PAGAR \"Código\", DESCRICAO \"  Descrição\" FROM KORVA_FIN.OCORRENCIA_PAGAR"};
        m.Variante = V::Valor;
        m.Tabela = "KORVA_FIN.OCORRENCIA_PAGAR";
        m.Nome = "DESCRICAO";
        m.Chave = "ID_OCORRENCIA_PAGAR";
        v.push_back(m);
    }
    {
        TMembro m{"PRODUTO_FINANCEIRO_COD_INDICE", "desc_indice_produto",
                  "SELECT codigo_indice \"Código\", descricao \"Descrição\" FROM korva_fin.indice"};
        m.PadraoCampo = 2;
        m.PadraoOperador = 3;
        m.Variante = V::EstritaSemZero;
        m.Tabela = "KORVA_FIN.INDICE";
        m.Nome = "DESCRICAO";
        m.Chave = "CODIGO_INDICE";
        m.Mensagem = "Indice não cadastrado no Sistema!";
        v.push_back(m);
    }
    {
        TMembro m{"TIPO_BAIXA_DESCONTO_DUPLICATA", "DESC_TIPO_BAIXA_DUPLICATA",
                  "SELECT TB.CODIGO_TIPO_BAIXA \"Código\", TB.DESCRICAO \"Descrição\" FROM KORVA_FIN.TIPO_BAIXA TB "
                  "WHERE TB.TIPO = 'N' AND TB.RECEBER = 1"};
        m.Foco = 0;
        m.Variante = V::RecusaMantem;
        m.Tabela = "KORVA_FIN.TIPO_BAIXA";
        m.Nome = "DESCRICAO";
        m.Chave = "CODIGO_TIPO_BAIXA";
        // Same test as the search's WHERE, without the TB alias. The blanks at both ends are
        // harmless in SQL, but they matter if the text is ever compared.
        m.Condicao = " TIPO = 'N' AND RECEBER = 1 ";
        m.Mensagem = "Tipo de baixa não localizado, ou não cadastrado no Brivanto. !";
        v.push_back(m);
    }
    // The members whose exits have rules of their own (the editor runs them; Variante Especial).
    auto especial = [&v](const char* coluna, const char* descricao, const char* pesquisa) -> TMembro& {
        // These entries leave table, key, name and condition at their defaults, so generic code
        // that relies on those fields cannot serve them; the Especial variant tells them apart.
        TMembro m{coluna, descricao, pesquisa};
        m.Variante = V::Especial;
        v.push_back(m);
        // The reference points into v and is good only until the next push_back, which may move
        // the elements. Callers finish setting fields before they add another entry.
        return v.back();
    };
    for (const auto& c : {std::tuple{"ID_AUTO_TEXTO_REPROVA_RECEBER", "descricao_auto_texto_Rec", 9},
                          std::tuple{"ID_AUTO_TEXTO_REPROVA_PAGAR", "descricao_auto_texto_Pag", 9},
                          std::tuple{"ID_AUTO_TEXTO_REPROVA", "NOME_AUTO_TEXTO_REPROVA", 9},
                          std::tuple{"ID_AUTO_TEXTO_INADIMPLENCIA", "DESCRICAO_AUTO_TEXTO_INAD", 1}}) {
        static std::deque<std::string> textos;
        // The number picks the process whose texts are listed: the first three members filter on 9
        // and the last on 1. One text is added per pass, so back() is the current member's search.
        textos.push_back("SELECT ATXT.ID_AUTO_TEXTO \"Código\", ATXT.NOME \"Descrição\", ATXT.ASSUNTO \"Assunto\" "
                         "FROM KORVA.AUTO_TEXTO ATXT WHERE ATXT.ID_PROCESSO_NOTIFICACAO = " +
                         std::to_string(std::get<2>(c)) + " ORDER BY ATXT.ID_AUTO_TEXTO ASC");
        TMembro& m = especial(std::get<0>(c), std::get<1>(c), textos.back().c_str());
        m.PadraoCampo = 2;
        m.PadraoOperador = 2;
        m.BotaoHabilitado = true;
        m.Foco = 2;
    }
    {
        TMembro& m = especial("CODIGO_INSTRUCAO_BAIXA_BANCO", "instrucao_cobranca_descricao",
                              "SELECT codigo_instrucao_cobranca \"Código\", descricao \"Descrição\" FROM "
                              "KORVA_FIN.Instrucao_Cobranca WHERE visivel_titulo_receber = 1 AND "
                              "korva_fin.pkg_instrucao_cobranca.permissao_usuario(codigo_instrucao_cobranca) = 1");
        m.PadraoCampo = 2;
        m.PadraoOperador = 3;
        m.F3SoHabilitado = true;
    }
    {
        TMembro& m = especial("CODIGO_EMPRESA_LOCAL_TIT_PAGAR", "RAZAO_EMPRESA_LOCAL",
                              "SELECT e.codigo_empresa \"Código\", e.razao_social \"Razão Social\" FROM korva_fis.empresa e "
                              "ORDER BY \"Código\"");
        m.PadraoCampo = 2;
        m.PadraoOperador = 3;
        m.BotaoHabilitado = true;
    }
    {
        TMembro& m = especial("CODIGO_SITUACAO", "DESCRICAO_SITUACAO_CLIENTE",
                              "SELECT descricao \"Descrição\", codigo_situacao \"Código\" FROM korva_fin.situacao_cliente");
        // This search lists the description first and the code second, unlike its neighbours, and
        // Resultado is 2 to match the code's position. Reordering the columns means changing this
        // number as well.
        m.Resultado = 2;
    }
    {
        TMembro& m = especial("CODIGO_ESPECIE_TITULO_DIF", "DESC_ESP_TITULO_DIF",
                              "SELECT et.codigo_especie \"Código\", et.descricao \"Descrição\" FROM korva_fin.especie_titulo et "
                              "ORDER BY et.codigo_especie ASC");
        m.BotaoHabilitado = true;
    }
    // The text is a marker because the real search varies with a title, the plan setting and the
    // company; PesquisaEmpenho builds it from those three.
    especial("EMPENHO_CONVERSAO_PAGAR", "DESCRICAO_EMPENHO", "<empenho>");
    for (const auto& c : {std::pair{"NUMERO_CONTA_ACORDO", "nome_conta_acordo"},
                          std::pair{"NUMERO_CONTA_AC_PAGAR", "nome_conta_ac_pagar"}}) {
        TMembro& m = especial(c.first, c.second, "<conta corrente>");
        m.Resultado = 4;
        m.Foco = 0;
        m.F3SoHabilitado = true;
    }
    return v;
}

}  // namespace

// The local static is built on the first call, once even if several threads arrive together, and
// the same vector is returned from then on. Pointers and references to its entries therefore stay
// good until the program ends.
const std::vector<TMembro>& Membros() {
    static const std::vector<TMembro> membros = Monta();
    return membros;
}

// Scans in table order and compares exactly, including case: "CODIGO_EMPRESA" is found,
// "codigo_empresa" is not. The caller must check for null, which means no entry has that column,
// and must not free the result.
const TMembro* Membro(const std::string& coluna) {
    for (const TMembro& m : Membros())
        if (coluna == m.Coluna) return &m;
    return nullptr;
}

// Accepts rows of the company itself and of companies that have it as a branch in
// korva_fis.filial. For 7 it gives "codigo_empresa = 7 or codigo_empresa in (... where
// codigo_empresa_filial = 7)". The text has a bare "or" at the top level, so whoever joins it to
// another test with AND must put it in parentheses, as the two functions below do.
std::string CondicaoEmpresa(long long empresa) {
    const std::string c = std::to_string(empresa);
    return "codigo_empresa = " + c + " or codigo_empresa in (select codigo_empresa from korva_fis.filial "
           "where codigo_empresa_filial = " + c + ")";
}

// The inner SELECT is wrapped as X so that it exposes just the code and the title; once the
// accounts are joined, an unqualified codigo_empresa can then only mean the account's. The title
// becomes a quoted column name as it stands, so it must not contain a double quote.
std::string PesquisaEmpenho(const std::string& titulo, bool planoUnificado, long long empresa) {
    std::string sql = "SELECT X.* FROM (SELECT CODIGO_EMPENHO \"Código\", DESCRICAO \"" + titulo +
                      "\" FROM KORVA_GER.EMPENHO WHERE ativo = 1 AND tipo_empenho_financeiro = 1) X";
    // With a unified plan, a commitment stays only if its code is also an account number accepted
    // by the company condition, and possui_filhos gives 0 for that account. Without it, the
    // company number is not used and the list is the same for every company.
    if (planoUnificado)
        sql += ", korva_fis.conta_contabil cc WHERE X.\"Código\" = cc.conta AND (" + CondicaoEmpresa(empresa) +
               ") AND korva_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0";
    return sql;
}

// The parentheses round the company condition are needed because AND binds tighter than OR:
// without them, the company's own accounts would be listed whatever possui_filhos returned, and
// the test would apply only to those reached through the branch table.
std::string PesquisaConta(long long empresa) {
    return "SELECT CONTA \"Conta Contábil\", DESCRICAO \"  Descrição\" FROM KORVA_FIS.CONTA_CONTABIL WHERE (" +
           CondicaoEmpresa(empresa) + ") AND korva_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0";
}

}  // namespace pesquisas_parametro
