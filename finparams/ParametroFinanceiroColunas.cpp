/*
 * Builds the SQL that reads, inserts, updates and deletes rows of KORVA_FIN.PARAMETROS, and fills
 * a freshly inserted row with its starting values. Colunas is the shared source:
 * InstrucaoAlteracao and InstrucaoInclusao walk it to name the columns they write, both through
 * Valor for the value's expression, and ValoresNovaLinha walks the same table for the starting
 * values. The list and delete statements are fixed texts that don't use the table. A column read
 * by the list through P.* is therefore written only if it has an entry there whose write mode
 * allows it. No SQL runs here.
 */
#include "ParametroFinanceiroColunas.h"

#include <cmath>

#include "db/DataSet.h"

using namespace korva;

namespace parametros {

namespace {

// The list statement's lines, as the server is sent them.
const char* const kLista =
    "SELECT * FROM (\n"
    "SELECT P.*,\n"
    "       E.RAZAO_SOCIAL,\n"
    "       ETC.DESCRICAO DESCRICAO_ESPECIE_CHEQUE, ETC.CODIGO_ESPECIE,\n"
    "       ETV.CODIGO_ESPECIE CODIGO_ESPECIE_CONVERSAO, ETV.DESCRICAO DESCRICAO_ESPECIE_CONVERSAO,\n"
    "       ETP.CODIGO_ESPECIE CODIGO_ESPECIE_PROMISSORIA, ETP.DESCRICAO DESCRICAO_ESPECIE_PROMISSORIA,\n"
    "       ETD.CODIGO_ESPECIE CODIGO_ESPECIE_TITULO_DIF, ETD.DESCRICAO DESC_ESP_TITULO_DIF,\n"
    "       BP.NOME NOME_BANCO,\n"
    "       CC1.NUMERO_CONTA, CC1.NOME NOME_CONTA_CORRENTE,\n"
    "       CC2.NUMERO_CONTA numero_conta_cheque, CC2.NOME nome_conta_corrente_cheque,\n"
    "       CCA.NUMERO_CONTA NUMERO_CONTA_ACORDO,\n"
    "       DECODE(NVL(AGA.CODIGO_AGENCIA, 0), 0, NULL, 'Agência: ' || AGA.CODIGO_AGENCIA || ' ' || CCA.NOME) nome_conta_acordo,\n"
    "       CCP.NUMERO_CONTA NUMERO_CONTA_AC_PAGAR,\n"
    "       DECODE(NVL(AGP.CODIGO_AGENCIA, 0), 0, NULL, 'Agência: ' || AGP.CODIGO_AGENCIA || ' ' || CCP.NOME) nome_conta_ac_pagar,\n"
    "       HB1.DESCRICAO DESCRICAO_HISTORICO, HB2.DESCRICAO DESCRICAO_HISTORICO_CHE_TROCA,\n"
    "       HB3.DESCRICAO DESCR_HISTORICO_TROCO_CHEQUE, HB4.DESCRICAO desc_historico_acordo,\n"
    "       HB5.DESCRICAO desc_historico_ac_pagar,\n"
    "       TB1.DESCRICAO DESCRICAO_TIPO_BAIXA, TB2.DESCRICAO DESCRICAO_TIPO_BAIXA_JURIDICO,\n"
    "       TB3.DESCRICAO DESCRICAO_TIPO_BAIXA_MERCANTIL, TB4.DESCRICAO DESCRICAO_BAIXA_DEV_INTEGRAL,\n"
    "       TB5.DESCRICAO DESC_TIPO_BAIXA_COMPLEMENTO, TB6.DESCRICAO desc_tipo_baixa_acordo,\n"
    "       TB7.DESCRICAO DESC_TIPO_BAIXA_DUPLICATA, TB8.DESCRICAO DESC_TIPO_BAIXA_AC_PAGAR,\n"
    "       CT1.DESCRICAO DESCRICAO_PA1, CT1.CONTA CONTA_PA1, CT2.DESCRICAO DESCRICAO_PA2, CT2.CONTA CONTA_PA2,\n"
    "       CT3.DESCRICAO DESCRICAO_PD1, CT3.CONTA CONTA_PD1, CT4.DESCRICAO DESCRICAO_PD2, CT4.CONTA CONTA_PD2,\n"
    "       CT5.DESCRICAO DESCRICAO_RA1, CT5.CONTA CONTA_RA1, CT6.DESCRICAO DESCRICAO_RA2, CT6.CONTA CONTA_RA2,\n"
    "       CT7.DESCRICAO DESCRICAO_RD1, CT7.CONTA CONTA_RD1, CT8.DESCRICAO DESCRICAO_RD2, CT8.CONTA CONTA_RD2,\n"
    "       CT9.DESCRICAO DESCRICAO_CONTA_TAXA, CT9.CONTA CONTA_TAXA,\n"
    "       CT10.DESCRICAO DESC_CONTA_JUROS_BOLETO, CT10.CONTA NUMERO_CONTA_JUROS_BOLETO,\n"
    "       IC1.DESCRICAO INSTRUCAO_COBRANCA, IC2.DESCRICAO INSTRUCAO_PARCIAL, IC3.DESCRICAO INSTRUCAO_INTEGRAL,\n"
    "       IC4.DESCRICAO DESCRICAO_PARCIAL_DEPOSITO, IC5.DESCRICAO DESCRICAO_INTEGRAL_DEPOSITO,\n"
    "       IC6.DESCRICAO DESCRICAO_CLASSIF_SEM_ENVIO, IC7.DESCRICAO DESCRICAO_CLASSIF_COM_ENVIO,\n"
    "       IC8.DESCRICAO DESC_DEV_OUTRA_VENDA_SEM_ENVIO, IC9.DESCRICAO DESC_DEV_OUTRA_VENDA_COM_ENVIO,\n"
    "       IC10.DESCRICAO desc_inst_cobranca_abatimento, IC11.DESCRICAO DESC_INST_PDV_VENCIMENTO,\n"
    "       IC12.DESCRICAO DESC_INST_PDV_VCTO_ORIGINAL, IC13.DESCRICAO instrucao_cobranca_descricao,\n"
    "       ICB.CODIGO_INSTRUCAO_COBRANCA BONIFICACAO, ICB.DESCRICAO DESCRICAO_BONIFICACAO,\n"
    "       EMP.DESCRICAO DESCRICAO_EMPENHO,\n"
    "       OC.DESCRICAO DESC_OBJETO_CUSTO_ORCAMENTO,\n"
    "       OP1.DESCRICAO DESC_OCORRENCIA_ADIANTAMENTO, OP2.DESCRICAO DESC_OCORRENCIA_DIAS_FIXOS,\n"
    "       AT1.NOME DESCRICAO_AUTO_TEXTO, AT2.NOME DESCRICAO_AUTO_TEXTO_INAD, AT3.NOME NOME_AUTO_TEXTO_REPROVA,\n"
    "       AT4.NOME descricao_auto_texto_Pag, AT5.NOME descricao_auto_texto_Rec,\n"
    "       EL.RAZAO_SOCIAL RAZAO_EMPRESA_LOCAL,\n"
    "       IND.DESCRICAO desc_indice_produto,\n"
    "       SC.CODIGO_SITUACAO, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE\n"
    "  FROM KORVA_FIN.PARAMETROS P\n"
    "  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "  LEFT JOIN KORVA_FIN.ESPECIE_TITULO ETC ON ETC.SEQUENCIAL_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_CHEQUE\n"
    "  LEFT JOIN KORVA_FIN.ESPECIE_TITULO ETV ON ETV.SEQUENCIAL_ESPECIE_TITULO = P.ESPECIE_TITULO_CONVERSAO\n"
    "  LEFT JOIN KORVA_FIN.ESPECIE_TITULO ETP ON ETP.SEQUENCIAL_ESPECIE_TITULO = P.ESPECIE_TITULO_PROMISSORIA\n"
    "  LEFT JOIN KORVA_FIN.ESPECIE_TITULO ETD ON ETD.SEQUENCIAL_ESPECIE_TITULO = P.ESPECIE_TITULO_REC_DIF_PGTO\n"
    "  LEFT JOIN KORVA_FIN.BANCO BP ON BP.CODIGO_BANCO = P.BANCO_PADRAO\n"
    "  LEFT JOIN KORVA_FIN.CONTA_CORRENTE CC1 ON CC1.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE\n"
    "  LEFT JOIN KORVA_FIN.CONTA_CORRENTE CC2 ON CC2.SEQUENCIAL_CONTA_CORRENTE = P.SEQ_CONTA_CORRENTE_CHEQUE\n"
    "  LEFT JOIN KORVA_FIN.CONTA_CORRENTE CCA ON CCA.SEQUENCIAL_CONTA_CORRENTE = P.CONTA_CORRENTE_ACORDO\n"
    "  LEFT JOIN KORVA_FIN.AGENCIA AGA ON AGA.SEQUENCIAL_AGENCIA = CCA.SEQUENCIAL_AGENCIA\n"
    "  LEFT JOIN KORVA_FIN.CONTA_CORRENTE CCP ON CCP.SEQUENCIAL_CONTA_CORRENTE = P.CONTA_CORRENTE_AC_PAGAR\n"
    "  LEFT JOIN KORVA_FIN.AGENCIA AGP ON AGP.SEQUENCIAL_AGENCIA = CCP.SEQUENCIAL_AGENCIA\n"
    "  LEFT JOIN KORVA_FIN.HISTORICO_BANCARIO HB1 ON HB1.CODIGO_HISTORICO_BANCARIO = P.CODIGO_HISTORICO\n"
    "  LEFT JOIN KORVA_FIN.HISTORICO_BANCARIO HB2 ON HB2.CODIGO_HISTORICO_BANCARIO = P.CODIGO_HISTORICO_CHEQUE_TROCA\n"
    "  LEFT JOIN KORVA_FIN.HISTORICO_BANCARIO HB3 ON HB3.CODIGO_HISTORICO_BANCARIO = P.CODIGO_HISTORICO_TROCO_CHEQUE\n"
    "  LEFT JOIN KORVA_FIN.HISTORICO_BANCARIO HB4 ON HB4.CODIGO_HISTORICO_BANCARIO = P.HISTORICO_BANCARIO_ACORDO\n"
    "  LEFT JOIN KORVA_FIN.HISTORICO_BANCARIO HB5 ON HB5.CODIGO_HISTORICO_BANCARIO = P.HISTORICO_BANCARIO_AC_PAGAR\n"
    "  LEFT JOIN KORVA_FIN.TIPO_BAIXA TB1 ON TB1.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
    "  LEFT JOIN KORVA_FIN.TIPO_BAIXA TB2 ON TB2.CODIGO_TIPO_BAIXA = P.TIPO_BAIXA_JURIDICO\n"
    "  LEFT JOIN KORVA_FIN.TIPO_BAIXA TB3 ON TB3.CODIGO_TIPO_BAIXA = P.TIPO_BAIXA_PERDA_MERCANTIL\n"
    "  LEFT JOIN KORVA_FIN.TIPO_BAIXA TB4 ON TB4.CODIGO_TIPO_BAIXA = P.CODIGO_BAIXA_DEV_INTEGRAL\n"
    "  LEFT JOIN KORVA_FIN.TIPO_BAIXA TB5 ON TB5.CODIGO_TIPO_BAIXA = P.TIPO_BAIXA_COMPLEMENTO_BOLETO\n"
    "  LEFT JOIN KORVA_FIN.TIPO_BAIXA TB6 ON TB6.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA_ACORDO\n"
    "  LEFT JOIN KORVA_FIN.TIPO_BAIXA TB7 ON TB7.CODIGO_TIPO_BAIXA = P.TIPO_BAIXA_DESCONTO_DUPLICATA\n"
    "  LEFT JOIN KORVA_FIN.TIPO_BAIXA TB8 ON TB8.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA_AC_PAGAR\n"
    "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CT1 ON CT1.CODIGO_CONTA_CONTABIL = P.PAG_ACRESCIMO1\n"
    "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CT2 ON CT2.CODIGO_CONTA_CONTABIL = P.PAG_ACRESCIMO2\n"
    "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CT3 ON CT3.CODIGO_CONTA_CONTABIL = P.PAG_DESCONTO1\n"
    "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CT4 ON CT4.CODIGO_CONTA_CONTABIL = P.PAG_DESCONTO2\n"
    "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CT5 ON CT5.CODIGO_CONTA_CONTABIL = P.REC_ACRESCIMO1\n"
    "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CT6 ON CT6.CODIGO_CONTA_CONTABIL = P.REC_ACRESCIMO2\n"
    "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CT7 ON CT7.CODIGO_CONTA_CONTABIL = P.REC_DESCONTO1\n"
    "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CT8 ON CT8.CODIGO_CONTA_CONTABIL = P.REC_DESCONTO2\n"
    "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CT9 ON CT9.CODIGO_CONTA_CONTABIL = P.CONTA_CONTABIL_TARIFA_LIB_CRED\n"
    "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CT10 ON CT10.CODIGO_CONTA_CONTABIL = P.CONTA_JUROS_BOLETO\n"
    "  LEFT JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC1 ON IC1.CODIGO_INSTRUCAO_COBRANCA = P.CODIGO_INSTRUCAO_COBRANCA\n"
    "  LEFT JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC2 ON IC2.CODIGO_INSTRUCAO_COBRANCA = P.CODIGO_INSTRUCAO_PARCIAL\n"
    "  LEFT JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC3 ON IC3.CODIGO_INSTRUCAO_COBRANCA = P.CODIGO_INSTRUCAO_INTEGRAL\n"
    "  LEFT JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC4 ON IC4.CODIGO_INSTRUCAO_COBRANCA = P.INSTRUCAO_PARCIAL_DEPOSITO\n"
    "  LEFT JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC5 ON IC5.CODIGO_INSTRUCAO_COBRANCA = P.INSTRUCAO_INTEGRAL_DEPOSITO\n"
    "  LEFT JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC6 ON IC6.CODIGO_INSTRUCAO_COBRANCA = P.CLASSIFICACAO_SEM_ENVIO\n"
    "  LEFT JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC7 ON IC7.CODIGO_INSTRUCAO_COBRANCA = P.CLASSIFICACAO_COM_ENVIO\n"
    "  LEFT JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC8 ON IC8.CODIGO_INSTRUCAO_COBRANCA = P.DEVOLUCAO_OUTRA_VENDA_S_ENVIO\n"
    "  LEFT JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC9 ON IC9.CODIGO_INSTRUCAO_COBRANCA = P.DEVOLUCAO_OUTRA_VENDA_C_ENVIO\n"
    "  LEFT JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC10 ON IC10.CODIGO_INSTRUCAO_COBRANCA = P.INSTRUCAO_ABATIMENTO_COBRANCA\n"
    "  LEFT JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC11 ON IC11.CODIGO_INSTRUCAO_COBRANCA = P.CONV_COD_INSTRUCAO_VENCIMENTO\n"
    "  LEFT JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC12 ON IC12.CODIGO_INSTRUCAO_COBRANCA = P.CONV_COD_INSTRUCAO_VCTORIGINAL\n"
    "  LEFT JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC13 ON IC13.CODIGO_INSTRUCAO_COBRANCA = P.CODIGO_INSTRUCAO_BAIXA_BANCO\n"
    "  LEFT JOIN KORVA_FIN.INSTRUCAO_COBRANCA ICB ON ICB.CODIGO_INSTRUCAO_COBRANCA = P.CODIGO_BONIFICACAO\n"
    "  LEFT JOIN KORVA_GER.EMPENHO EMP ON EMP.CODIGO_EMPENHO = P.EMPENHO_CONVERSAO_PAGAR\n"
    "  LEFT JOIN KORVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = P.OBJETO_CUSTO_ORCAMENTO\n"
    "  LEFT JOIN KORVA_FIN.OCORRENCIA_PAGAR OP1 ON OP1.ID_OCORRENCIA_PAGAR = P.OCORRENCIA_ADIANTAMENTO\n"
    "  LEFT JOIN KORVA_FIN.OCORRENCIA_PAGAR OP2 ON OP2.ID_OCORRENCIA_PAGAR = P.OCORRENCIA_PAGAR_DIAS_FIXOS\n"
    "  LEFT JOIN KORVA.AUTO_TEXTO AT1 ON AT1.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO\n"
    "  LEFT JOIN KORVA.AUTO_TEXTO AT2 ON AT2.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_INADIMPLENCIA\n"
    "  LEFT JOIN KORVA.AUTO_TEXTO AT3 ON AT3.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_REPROVA\n"
    "  LEFT JOIN KORVA.AUTO_TEXTO AT4 ON AT4.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_REPROVA_PAGAR\n"
    "  LEFT JOIN KORVA.AUTO_TEXTO AT5 ON AT5.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_REPROVA_RECEBER\n"
    "  LEFT JOIN KORVA_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = P.CODIGO_EMPRESA_LOCAL_TIT_PAGAR\n"
    "  LEFT JOIN KORVA_FIN.INDICE IND ON IND.CODIGO_INDICE = P.PRODUTO_FINANCEIRO_COD_INDICE\n"
    "  LEFT JOIN KORVA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = P.BV_SITUACAO_CLIENTE\n"
    " WHERE KORVA.PERMISSAO_EMPRESA(P.CODIGO_EMPRESA) = 1\n"
    ") X\n"
    "/* Clausula WHERE */\n"
    "/* Clausula ORDER BY */\n"
    "ORDER BY codigo_empresa ASC";

}  // namespace

// Each entry is filled by position: column name, kind, starting value of a new row, write mode,
// two NVL defaults (one for each writing statement), the flag that cuts the time of day, and a
// parameter name to use instead of the column's. A null pointer in a text slot after the name
// means there is none. The statements list the columns in the order of the entries. A name must
// appear once, since Oracle refuses an INSERT or UPDATE that names a column twice.
const std::vector<TColuna>& Colunas() {
    // Static, so the table is built once, on the first call. ID_PARAMETRO and
    // OBJETO_CUSTO_ORCAMENTO are SoInclusao, so no update touches them; REC_DESCONTO2_DESCONTO_ATE
    // and QTDE_APROVACAO_FINANCEIRA are SoAlteracao, so only the update names them. The closing
    // run from BANCO_PADRAO to CODIGO_ESPECIE_COBRANCA is Nenhum: neither statement writes those
    // columns, and their stored values survive a save. Turning one of them into Ambos would make
    // each save overwrite the stored value with whatever its parameter holds, null included.
    static const std::vector<TColuna> colunas = {
    {"ID_PARAMETRO", TTipoColuna::Numero, nullptr, TEscrita::SoInclusao, nullptr, nullptr, false, nullptr},
    {"CODIGO_EMPRESA", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_ACRESCIMO1", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_ACRESCIMO2", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_DESCONTO1", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_DESCONTO2", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_ACRESCIMO1", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_ACRESCIMO2", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_DESCONTO1", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_DESCONTO2", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_ACRESCIMO1_MULTA", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_ACRESCIMO2_MULTA", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_ACRESCIMO1_MORA", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_ACRESCIMO2_MORA", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_ACRESCIMO1_OUTROS", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_ACRESCIMO2_OUTROS", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_DESCONTO1_DESCONTO_ATE", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_DESCONTO2_DESCONTO_ATE", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_DESCONTO1_DESCONTO_DIARIO", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_DESCONTO2_DESCONTO_DIARIO", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_DESCONTO1_ABATIMENTO", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_DESCONTO2_ABATIMENTO", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_ACRESCIMO1_PERMITE_VALOR", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_ACRESCIMO2_PERMITE_VALOR", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_DESCONTO1_PERMITE_VALOR", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_DESCONTO2_PERMITE_VALOR", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_ACRESCIMO1_PERMITE_CONTA", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_ACRESCIMO2_PERMITE_CONTA", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_DESCONTO1_PERMITE_CONTA", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PAG_DESCONTO2_PERMITE_CONTA", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_ACRESCIMO1_MULTA", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_ACRESCIMO2_MULTA", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_ACRESCIMO1_MORA", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_ACRESCIMO2_MORA", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_DESCONTO1_DESCONTO_ATE", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_DESCONTO2_DESCONTO_ATE", TTipoColuna::Flag, "0", TEscrita::SoAlteracao, nullptr, nullptr, false, nullptr},
    {"REC_ABATE_COMISSAO_DESC1", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_ABATE_COMISSAO_DESC2", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_ACRESCIMO1_PERMITE_VALOR", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_ACRESCIMO2_PERMITE_VALOR", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_DESCONTO1_PERMITE_VALOR", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_DESCONTO2_PERMITE_VALOR", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_ACRESCIMO1_PERMITE_CONTA", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_ACRESCIMO2_PERMITE_CONTA", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_DESCONTO1_PERMITE_CONTA", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"REC_DESCONTO2_PERMITE_CONTA", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CONTA_JUROS_BOLETO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"ID_AUTO_TEXTO_REPROVA_RECEBER", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"ID_AUTO_TEXTO_REPROVA_PAGAR", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"APROVACAO_LIQ_CANCEL_RECEBER", TTipoColuna::Flag, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"APROVACAO_LIQ_CANCEL_PAGAR", TTipoColuna::Flag, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"AGRUPAR_FORNECEDOR_LIQUIDACAO", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"LIQUIDA_VARIOS_CHEQUES", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"UTILIZA_EMPRESA_LOCAL_CC", TTipoColuna::Flag, "0", TEscrita::Ambos, "0", "0", false, nullptr},
    {"UTILIZA_LIBERACAO_PAGAMENTO", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PERMITE_PAGAMENTO_ANTECIPADO", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"BLOQUEA_PAGAMENTO_VALOR_MAIOR", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"VALOR_LIMITE_COBRANCA", TTipoColuna::Numero, "0", TEscrita::Ambos, "0", "0", false, nullptr},
    {"UTILIZA_COMPENSACAO_FINANCEIRA", TTipoColuna::Flag, "0", TEscrita::Ambos, "0", "0", false, nullptr},
    {"GERAR_INSTRUCAO_BAIXA_BANCO", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CODIGO_INSTRUCAO_BAIXA_BANCO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"ESPECIE_TITULO_CONVERSAO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"ESPECIE_TITULO_PROMISSORIA", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CODIGO_HISTORICO_TROCO_CHEQUE", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"DATA_IDENTIFICACAO_CI", TTipoColuna::Texto, "E", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CODIGO_TIPO_BAIXA_ACORDO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CODIGO_TIPO_BAIXA_AC_PAGAR", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CONTA_CORRENTE_ACORDO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CONTA_CORRENTE_AC_PAGAR", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"HISTORICO_BANCARIO_ACORDO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"HISTORICO_BANCARIO_AC_PAGAR", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"TOLERANCIA_ACORDO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"TOLERANCIA_AC_PAGAR", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"DIAS_VENCIMENTO_FUTURO_RECEBER", TTipoColuna::Numero, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"DIAS_VENCIMENTO_FUTURO_PAGAR", TTipoColuna::Numero, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"DIAS_MINIMO_VENCIMENTO", TTipoColuna::Numero, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PRORROGACAO_VENCIMENTO_PAGAR", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CONCATENA_DESC_ITENS_OBS_TIT", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"UTILIZA_CTRL_VECTO_DIAS_FIXOS", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"OCORRENCIA_PAGAR_DIAS_FIXOS", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"VENCIMENTO_COMISSAO_A_LIBERAR", TTipoColuna::Data, nullptr, TEscrita::Ambos, nullptr, nullptr, true, nullptr},
    {"VENCIMENTO_COMISSAO_LIBERADA", TTipoColuna::Data, nullptr, TEscrita::Ambos, nullptr, nullptr, true, nullptr},
    {"CONSIDERA_DESCONTO_TITULO", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CODIGO_INSTRUCAO_COBRANCA", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CODIGO_INSTRUCAO_PARCIAL", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CODIGO_INSTRUCAO_INTEGRAL", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"INSTRUCAO_PARCIAL_DEPOSITO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"INSTRUCAO_INTEGRAL_DEPOSITO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CODIGO_BONIFICACAO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, "BONIFICACAO"},
    {"CLASSIFICACAO_SEM_ENVIO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CLASSIFICACAO_COM_ENVIO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"DEVOLUCAO_OUTRA_VENDA_S_ENVIO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"DEVOLUCAO_OUTRA_VENDA_C_ENVIO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CONV_COD_INSTRUCAO_VENCIMENTO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CONV_COD_INSTRUCAO_VCTORIGINAL", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CODIGO_BAIXA_DEV_INTEGRAL", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CONV_ALTERA_VENCIMENTODESATIVA", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"OBRIGATORIO_OBJETO_CUSTO", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"NECESSITA_AGENTE", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"FILTRO_ESPECIE_TITULO", TTipoColuna::Texto, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"TIPO_BAIXA_JURIDICO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"TIPO_BAIXA_PERDA_MERCANTIL", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"TIPO_BAIXA_COMPLEMENTO_BOLETO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"ESPECIE_TITULO_REC_DIF_PGTO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"OBJETO_CUSTO_ORCAMENTO", TTipoColuna::Numero, nullptr, TEscrita::SoInclusao, nullptr, nullptr, false, nullptr},
    {"OBRIG_APROV_RECEBER_MANUAIS", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"ID_AUTO_TEXTO_REPROVA", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"EMPENHO_CONVERSAO_PAGAR", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"CODIGO_EMPRESA_LOCAL_TIT_PAGAR", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"OCORRENCIA_ADIANTAMENTO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"DATA_INICIO_OCORRENCIA_PAGAR", TTipoColuna::Data, kHoje, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"EMITE_AVISO_SALDO_ADIANTAMENTO", TTipoColuna::Flag, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PRODUTO_FINANCEIRO_COD_INDICE", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"FORMA_SALDO_SEM_CHEQUE_PRE", TTipoColuna::Texto, "V", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"BLOQUEAR_ALTERACAO_EXTRATO_IMP", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"SEQUENCIAL_ESPECIE_CHEQUE", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"IMPRIMIR_VALOR_EXTENSO", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"TIPO_BAIXA_DESCONTO_DUPLICATA", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"GERA_MOVIMENTOBANC_LIB_CREDITO", TTipoColuna::Flag, "0", TEscrita::Ambos, "0", "0", false, nullptr},
    {"CONTA_CONTABIL_TARIFA_LIB_CRED", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"DATA_INCIO_MOVI_LIB_CREDITO", TTipoColuna::Data, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"ALTERA_TITULO_PAGAR", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"HABILITA_NAO_APROVAR", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"APROVA_TITULO_FECHAMENTO_NOTA", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PERMITE_APROVACAO_CRIADOR", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"APROVA_TITULO_VENCIDO", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"QTDE_APROVACAO_FINANCEIRA", TTipoColuna::Flag, "1", TEscrita::SoAlteracao, "0", nullptr, false, nullptr},
    {"PERCENTUAL_MORA_DIARIA", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"DATA_INICIO_HISTORICO_CLIENTE", TTipoColuna::Data, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"DIA_INICIO_HISTORICO_CLIENTE", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"DATA_FIM_HISTORICO_CLIENTE", TTipoColuna::Data, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"DIA_FIM_HISTORICO_CLIENTE", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"UTILIZA_INDICE_FUTURO", TTipoColuna::Flag, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"SEPARADOR_SUFIXO_PARCELA", TTipoColuna::Texto, "-", TEscrita::Ambos, "'-'", "'-'", false, nullptr},
    {"FORMATO_SUFIXO_PARCELA", TTipoColuna::Texto, "999", TEscrita::Ambos, "'999'", "'999'", false, nullptr},
    {"UTILIZA_CISP", TTipoColuna::Flag, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"SOLICITA_MOTIVO_ALT_LIMITE_CRE", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PRAZO_AVALIACAO_CREDITO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"DIAS_FUTURO_MOVIMENTACAO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"ID_AUTO_TEXTO_INADIMPLENCIA", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"SALDO_MANUAL_FLUXO", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"INCLUIR_TITULO_PENDENTE_FLUXO", TTipoColuna::Flag, "1", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"IP_WEBSERVICE_FLUXO_CAIXA", TTipoColuna::Texto, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"PORTA_WEBSERVICE_FLUXO_CAIXA", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"USUARIO_WEBSERVICE_FLUXO_CAIXA", TTipoColuna::Texto, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"SENHA_WEBSERVICE_FLUXO_CAIXA", TTipoColuna::Texto, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"BOAVISTA_CLIENTE", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"BOAVISTA_USUARIO", TTipoColuna::Texto, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"BOAVISTA_PREFIXO", TTipoColuna::Texto, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"BV_BLOQUEIO_PENDENCIAS", TTipoColuna::Flag, "0", TEscrita::Ambos, "0", nullptr, false, nullptr},
    {"BV_BLOQUEIO_CHQ_SEM_FUNDO", TTipoColuna::Flag, "0", TEscrita::Ambos, "0", nullptr, false, nullptr},
    {"BV_BLOQUEIO_PROTESTOS", TTipoColuna::Flag, "0", TEscrita::Ambos, "0", nullptr, false, nullptr},
    {"BV_BLOQUEIO_SOCIOS_ADM", TTipoColuna::Flag, "0", TEscrita::Ambos, "0", nullptr, false, nullptr},
    {"BV_BLOQUEIO_ENDERECO", TTipoColuna::Flag, "0", TEscrita::Ambos, "0", nullptr, false, nullptr},
    {"BV_BLOQUEIO_REC_FALENCIA", TTipoColuna::Flag, "0", TEscrita::Ambos, "0", nullptr, false, nullptr},
    {"BV_BLOQUEIO_CONSULTAS", TTipoColuna::Flag, "0", TEscrita::Ambos, "0", nullptr, false, nullptr},
    {"BV_BLOQUEIO_ACOES_JUDICIAIS", TTipoColuna::Flag, "0", TEscrita::Ambos, "0", nullptr, false, nullptr},
    {"BV_BLOQUEIO_PARTIC_EMPRESAS", TTipoColuna::Flag, "0", TEscrita::Ambos, "0", nullptr, false, nullptr},
    {"BV_CODIGO_MOTIVO_BLOQUEIO", TTipoColuna::Numero, "0", TEscrita::Ambos, "0", nullptr, false, nullptr},
    {"BV_ALTERAR_SITUACAO_BLOQUEIO", TTipoColuna::Flag, "0", TEscrita::Ambos, "0", nullptr, false, nullptr},
    {"BV_SITUACAO_CLIENTE", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"IMPRIME_BOLETO_LASER", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"IMPRIME_COMPROVANTE_ENTREGA", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"ENVIAR_EMAIL_BOLETO", TTipoColuna::Flag, "0", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"TIPO_DESCONTO_COBRANCA", TTipoColuna::Texto, "D", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"TIPO_ACRESCIMO_COBRANCA", TTipoColuna::Texto, "A", TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"ID_AUTO_TEXTO", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"SEQ_CONTA_CORRENTE_CHEQUE", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"SEQUENCIAL_CONTA_CORRENTE", TTipoColuna::Numero, nullptr, TEscrita::Ambos, nullptr, nullptr, false, nullptr},
    {"BANCO_PADRAO", TTipoColuna::Numero, nullptr, TEscrita::Nenhum, nullptr, nullptr, false, nullptr},
    {"CODIGO_HISTORICO", TTipoColuna::Numero, nullptr, TEscrita::Nenhum, nullptr, nullptr, false, nullptr},
    {"CODIGO_HISTORICO_CHEQUE_TROCA", TTipoColuna::Numero, nullptr, TEscrita::Nenhum, nullptr, nullptr, false, nullptr},
    {"CODIGO_TIPO_BAIXA", TTipoColuna::Numero, nullptr, TEscrita::Nenhum, nullptr, nullptr, false, nullptr},
    {"INSTRUCAO_ABATIMENTO_COBRANCA", TTipoColuna::Numero, nullptr, TEscrita::Nenhum, nullptr, nullptr, false, nullptr},
    {"CODIGO_ESPECIE_CHEQUE_TROCA", TTipoColuna::Texto, nullptr, TEscrita::Nenhum, nullptr, nullptr, false, nullptr},
    {"DIRETORIO_REMESSA", TTipoColuna::Texto, nullptr, TEscrita::Nenhum, nullptr, nullptr, false, nullptr},
    {"DIRETORIO_RETORNO", TTipoColuna::Texto, nullptr, TEscrita::Nenhum, nullptr, nullptr, false, nullptr},
    {"JUROS_MORA", TTipoColuna::Flag, nullptr, TEscrita::Nenhum, nullptr, nullptr, false, nullptr},
    {"CODIGO_ESPECIE_COBRANCA", TTipoColuna::Flag, nullptr, TEscrita::Nenhum, nullptr, nullptr, false, nullptr},
    };
    // Callers share this one vector by const reference, which stays valid for the rest of the run.
    // The entries hold character pointers and own no text, so whatever is put in a slot must live
    // as long as the table, as string literals do; the c_str() of a local string would not.
    return colunas;
}

// Hands out kLista cut at its line breaks. In that statement the company is an inner join, so a
// parameter row whose company is not found is left out, while the other lookups are left joins: a
// row with no default bank still appears, with NOME_BANCO null. A new lookup should be a left join
// too, or rows without a value for it would vanish from the list. PERMISSAO_EMPRESA keeps only the
// rows whose company it answers with 1.
std::vector<std::string> InstrucaoLista() {
    // The outer SELECT * FROM (...) X turns the inner aliases into plain columns, so a condition
    // placed at the WHERE marker can name RAZAO_SOCIAL or NOME_BANCO directly, and the company
    // filter inside holds whatever is added outside. Each marker stands on a line of its own and
    // so comes out as an element of its own, as does the closing ORDER BY. For the same reason the
    // inner column names must be unique when used in such a condition.
    std::vector<std::string> linhas;
    std::string texto = kLista;
    size_t inicio = 0;
    // The loop has no condition because the last line ends with the text and not with a break, and
    // must be added before leaving. For the two lines AB and C the break is at position 2: the
    // first pass adds AB and moves on to 3, the second finds no break, adds C and returns.
    for (;;) {
        const size_t fim = texto.find('\n', inicio);
        // The length fim - inicio stops just before the break, so no element carries one and
        // whoever joins the lines has to put it back. With no break left, npos as the length takes
        // the rest of the text.
        linhas.push_back(texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
        // Tested after the line was added, so the final ORDER BY line is kept. A text that ended
        // in a break would give one more, empty element here; kLista does not end in one.
        if (fim == std::string::npos) return linhas;
        // The + 1 steps over the break. Without it the next search would find the same break
        // again, and the loop would add empty lines without end.
        inicio = fim + 1;
    }
}

namespace {

// Writes the SQL expression that supplies one column's value: the bind parameter, bare or wrapped
// in a function. The caller passes nvl because a column has separate defaults for the insert and
// the update, and they can differ: BV_BLOQUEIO_PENDENCIAS has a default in one of its two slots
// only. Null means the statement has no default for the column.
std::string Valor(const TColuna& c, const char* nvl) {
    // The parameter is named after the column unless the entry says otherwise. CODIGO_BONIFICACAO
    // is the one entry that does: it is written from :BONIFICACAO, the alias under which the list
    // returns the code of the joined instruction. Renaming that alias in kLista therefore means
    // renaming it in the entry as well.
    const std::string parametro = ":" + std::string(c.Parametro ? c.Parametro : c.Nome);
    // Oracle's TRUNC sets a date's time to midnight, so only the day is stored; a null date stays
    // null. It applies to VENCIMENTO_COMISSAO_A_LIBERAR and VENCIMENTO_COMISSAO_LIBERADA. Being
    // tested first, it wins over an NVL default: an entry with both would lose the default, though
    // none has both.
    if (c.TruncaDia) return "TRUNC(" + parametro + ")";
    // The default enters the statement as SQL text, not as a bound value, so a text default must
    // bring its own quotes. UTILIZA_EMPRESA_LOCAL_CC becomes NVL(:UTILIZA_EMPRESA_LOCAL_CC, 0),
    // and SEPARADOR_SUFIXO_PARCELA, whose slot holds the quotes too, becomes
    // NVL(:SEPARADOR_SUFIXO_PARCELA, '-'). Without quotes Oracle would take the 999 of
    // FORMATO_SUFIXO_PARCELA for a number and the hyphen for an operator.
    if (nvl) return "NVL(" + parametro + ", " + nvl + ")";
    // With no wrapping a null parameter writes null, which is how a lookup such as PAG_DESCONTO1
    // is cleared.
    return parametro;
}

}  // namespace

// Sets each column whose mode is Ambos or SoAlteracao, whether its value changed or not, so all of
// these parameters must be filled before it runs: one left null clears its column unless the entry
// has a default. The text starts with CODIGO_EMPRESA = :CODIGO_EMPRESA, then PAG_ACRESCIMO1 =
// :PAG_ACRESCIMO1, because ID_PARAMETRO, the first entry of the table, is SoInclusao and is passed
// over.
std::string InstrucaoAlteracao() {
    std::string sql = "UPDATE KORVA_FIN.PARAMETROS SET";
    // A flag decides about the comma, not the entry's position, because entries can be skipped:
    // the first one written here is the second of the table. The text itself can't be tested for
    // being empty, as InstrucaoInclusao does, since it already holds the UPDATE line.
    bool primeira = true;
    for (const TColuna& c : Colunas()) {
        // Names the modes that do write, so SoInclusao and Nenhum are both left out, and a mode
        // added to TEscrita later would write nothing here until it is listed.
        if (c.Escrita != TEscrita::Ambos && c.Escrita != TEscrita::SoAlteracao) continue;
        // The separator goes in front of each item, so no comma is left behind the last one. That
        // last one is SEQUENCIAL_CONTA_CORRENTE, although ten Nenhum entries still follow it in
        // the table; a comma placed after each item would have to know that.
        sql += std::string(primeira ? "\n  " : ",\n  ") + c.Nome + " = " + Valor(c, c.NvlAlteracao);
        // Reached only when an entry was written. The continue above jumps over it, so skipped
        // entries at the start don't use up the place without a comma.
        primeira = false;
    }
    // By the convention of update objects, OLD_ marks the value a field had before the edit, so
    // the row is found by the key it was read with. As ID_PARAMETRO is never in the SET list, this
    // statement can't change the key. The line break in front also parts WHERE from the last
    // expression.
    return sql + "\n WHERE ID_PARAMETRO = :OLD_ID_PARAMETRO";
}

// Takes the entries marked Ambos or SoInclusao. Names and values grow in the same pass, one item
// each per entry, so the position of a value always matches that of its column, which is all that
// ties them together in an INSERT. The column list starts with ID_PARAMETRO, CODIGO_EMPRESA and
// the value list with :ID_PARAMETRO, :CODIGO_EMPRESA.
std::string InstrucaoInclusao() {
    // Both start empty, and being empty is what marks the first item below, so nothing may be put
    // into them before the loop.
    std::string colunas, valores;
    for (const TColuna& c : Colunas()) {
        // Oracle gives a column that an INSERT does not name the column's own default, or null
        // where it has none; this is what SoAlteracao and Nenhum entries get. ID_PARAMETRO has to
        // pass here, because the update never writes it afterwards.
        if (c.Escrita != TEscrita::Ambos && c.Escrita != TEscrita::SoInclusao) continue;
        colunas += std::string(colunas.empty() ? "\n  " : ",\n  ") + c.Nome;
        // Tests valores and not colunas, which has just received its first name and is no longer
        // empty; testing that one would put a comma before the first value. NvlInclusao is the
        // default of this statement, so VALOR_LIMITE_COBRANCA, which has one for both, is sent as
        // NVL(:VALOR_LIMITE_COBRANCA, 0).
        valores += std::string(valores.empty() ? "\n  " : ",\n  ") + Valor(c, c.NvlInclusao);
    }
    // The key comes from :ID_PARAMETRO like any other value. The statement draws no number from a
    // sequence, so the parameter must hold one by the time it runs.
    return "INSERT INTO KORVA_FIN.PARAMETROS (" + colunas + ")\nVALUES (" + valores + ")";
}

// An anonymous PL/SQL block sends the four deletes to the server in one call. PARAMETROS goes
// last, when no row of the three lists names its key any more; in the other order a foreign key on
// ID_PARAMETRO would refuse it. A list without rows for the key is no error, and if one delete
// fails Oracle undoes what the block had done. The semicolon after END belongs to the block.
// Another table whose rows belong to the parameter row needs its own DELETE before the last one.
std::string InstrucaoExclusao() {
    // The lists that belong to the row go with it, in the same transaction; fixed due days and
    // closing periods belong to the company and stay.
    return "BEGIN\n"
           "  DELETE KORVA_FIN.PARAMETROS_EMPENHO WHERE ID_PARAMETRO = :OLD_ID_PARAMETRO;\n"
           "  DELETE KORVA_FIN.USUARIOS_AUTORIZA_VENCIMENTO WHERE ID_PARAMETRO = :OLD_ID_PARAMETRO;\n"
           "  DELETE KORVA_FIN.DESCONTO_DUPLICATA_FACTORING WHERE ID_PARAMETRO = :OLD_ID_PARAMETRO;\n"
           "  DELETE KORVA_FIN.PARAMETROS WHERE ID_PARAMETRO = :OLD_ID_PARAMETRO;\n"
           "END;";
}

// Works on the dataset's current row, which must be in insert or edit state to accept values. What
// it sets is only a start that the user can still change before saving, while the NVL defaults act
// later, in the statement, on what is null by then. UTILIZA_EMPRESA_LOCAL_CC shows both: it starts
// at 0 here, and if it is cleared the statement still writes 0. The day is handed in as hoje, so
// this function does not read a clock.
void ValoresNovaLinha(db::TDataSet& dataSet, TDateTime hoje) {
    for (const TColuna& c : Colunas()) {
        // Without a starting value the field stays as the insert left it, which is not the same as
        // 0: APROVACAO_LIQ_CANCEL_PAGAR is such a flag, while AGRUPAR_FORNECEDOR_LIQUIDACAO begins
        // at 0. The test also has to precede the std::string made from NovaLinha below, since that
        // can't be built from a null pointer.
        if (!c.NovaLinha) continue;
        // Looked up by column name, so the dataset needs a field for each column that has a
        // starting value; the list's P.* supplies them. Columns without one were skipped before
        // this and need no field.
        db::TField& f = dataSet.FieldByName(c.Nome);
        // Compares text, since == on two character pointers would compare addresses. Only
        // DATA_INICIO_OCORRENCIA_PAGAR uses kHoje; floor drops the time of day, so 45000.75, six
        // in the evening, becomes 45000, midnight of that day. Text columns take their value as it
        // is, so FORMATO_SUFIXO_PARCELA gets the characters 999. Flag and Numero share the last
        // branch, where stoll throws on text that does not start with a number and ignores a
        // decimal part, so their starting values must be whole numbers. A date other than kHoje
        // would also land there.
        if (std::string(c.NovaLinha) == kHoje) f.SetAsDateTime(TDateTime(std::floor(hoje.Value())));
        else if (c.Tipo == TTipoColuna::Texto) f.SetAsString(c.NovaLinha);
        else f.SetAsInteger(std::stoll(c.NovaLinha));
    }
}

}  // namespace parametros
