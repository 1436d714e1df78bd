#include "U_ParametroFinanceiroDetalhe.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <QDialog>
#include <QFontMetrics>
#include <QWidget>

#include "Direitos.h"
#include "FechamentoFreteComissao.h"
#include "PesquisaComum.h"
#include "PesquisasParametro.h"
#include "RegrasParametro.h"
#include "RotinasGlobais.h"
#include "SubListasParametro.h"
#include "U_ParametroDuplicataFactoring.h"
#include "U_ParametroFechamentoFreteComissao.h"
#include "U_PesquisaGlobal5.h"
#include "core/SysUtils.h"
#include "db/DataSet.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/DBEditors.h"
#include "ui/Dialogs.h"
#include "ui/Menus.h"

using namespace korva;
using namespace korva::ui;

TF_ParametroFinanceiroDetalhe* F_ParametroFinanceiroDetalhe = nullptr;

namespace {

enum class TTipo { Edit, Lookup, Check, CxCheck, Radio, Spin, Data, Memo, Senha, Combo, Numero };

// Where a control stands in its page: under the one before it, on the line of the one before
// it (at X), or in the page's second column.
enum class TLugar { Abaixo, AoLado, Coluna2 };

// One control of the editor: the page or group it stands in, what it is, the column it edits,
// its caption, the column of the description shown beside a code, the most characters it
// takes, its hint and its place.
struct TControleDef {
    const char* Pagina;
    TTipo Tipo;
    const char* Coluna;
    const char* Rotulo;
    const char* Descricao = nullptr;
    int Tamanho = 0;
    const char* Dica = nullptr;
    TLugar Lugar = TLugar::Abaixo;
    int X = 0;
};

// A tab of the main page control, a tab of an inner page control, a group, or a group headed
// by the check box that stands first in it.
enum class TTipoPagina { Aba, AbaInterna, Grupo, GrupoComCaixa };

// Pages in the order they are made: key, parent key ("" for the main page control), caption,
// kind, a group's place in its parent, where the controls stand right of their captions, the
// first line of the controls, where the captions start and where the second column starts (the
// first one ends before it; on "Negociação Desconto Título" the factoring exceptions stand there).
struct TPaginaDef {
    const char* Chave;
    const char* Pai;
    const char* Titulo;
    TTipoPagina Tipo;
    int X = 0, Y = 0, W = 0, H = 0;
    int XControle = 0;
    int Topo = 6;
    int XRotulo = 8;
    int XColuna2 = 0;
};

using P = TTipoPagina;
const TPaginaDef kPaginas[] = {
    {"Cobranca", "", "Cobrança", P::Aba},
    {"Liquidacao", "", "Liquidação Títulos", P::Aba, 0, 0, 0, 0, 0, 384, 12},
    {"Vencimentos", "", "Vencimentos", P::Aba},
    {"Instrucoes", "", "Instruções", P::Aba, 0, 0, 0, 0, 344, 276, 12},
    {"Geral", "", "Geral", P::Aba},
    {"FluxoCaixa", "", "Fluxo de Caixa", P::Aba},
    {"BoaVista", "", "Integração Boa Vista", P::Aba},
    // Cobrança (never shown)
    {"CadastroCheques", "Cobranca", "Cadastro Cheques", P::Grupo, 4, 2, 491, 50, 110, 18},
    {"ImpressaoCheques", "Cobranca", "Impressão Cheques", P::Grupo, 4, 56, 491, 126, 110, 18},
    {"PedidosTroca", "ImpressaoCheques", "Pedidos Troca", P::Grupo, 8, 42, 475, 76, 100, 18},
    {"ArquivosRemessa", "Cobranca", "Arquivos Remessa/Retorno", P::Grupo, 499, 2, 491, 172, 110, 18},
    // Liquidação Títulos: the two groups of four rows under their column headings, the
    // withdrawal and compensation line, the inner tabs
    {"Receber", "Liquidacao", "Contas a Receber", P::Grupo, 4, 2, 491, 380, 156, 46},
    {"Pagar", "Liquidacao", "Contas a Pagar", P::Grupo, 499, 2, 491, 380, 156, 46},
    {"Especies", "Liquidacao", "Espécies de Título", P::AbaInterna, 0, 0, 0, 0, 180},
    {"Identificacao", "Liquidacao", "Identificação Crédito", P::AbaInterna},
    {"Acordos", "Liquidacao", "Acordos Comerciais", P::AbaInterna},
    {"AcordoReceber", "Acordos", "Título a Receber", P::AbaInterna, 0, 0, 0, 0, 130},
    {"AcordoPagar", "Acordos", "Título a Pagar", P::AbaInterna, 0, 0, 0, 0, 130},
    // Vencimentos
    {"PagarReceber", "Vencimentos", "Pagar/Receber", P::Grupo, 4, 2, 491, 92, 256, 18},
    {"Comissao", "Vencimentos", "Comissão", P::Grupo, 499, 2, 491, 92, 200, 18},
    {"VencPagar", "Vencimentos", "Pagar", P::Grupo, 4, 98, 986, 504, 170, 18},
    {"DiasFixos", "VencPagar", "", P::GrupoComCaixa, 486, 14, 492, 250, 100, 22},
    // Instruções
    {"TipoInstrucao", "Instrucoes", "Tipo de Instrução", P::Grupo, 4, 2, 986, 266, 340, 18},
    {"ConvenioPDV", "Instrucoes", "Convênio PDV", P::Grupo, 4, 304, 986, 94, 340, 18},
    // Geral: the inner tabs, and under them the fixed groups
    {"GeralReceber", "Geral", "Títulos a Receber", P::AbaInterna, 0, 0, 0, 0, 190, 6, 8, 536},
    {"GeralPagar", "Geral", "Títulos a Pagar", P::AbaInterna, 0, 0, 0, 0, 180},
    {"ProdutosFinanceiro", "GeralPagar", "Produtos Financeiro", P::Grupo, 4, 128, 560, 50, 60, 18},
    {"Bancario", "Geral", "Bancário", P::AbaInterna, 0, 0, 0, 0, 110},
    {"Cheques", "Geral", "Cheques", P::AbaInterna, 0, 0, 0, 0, 110},
    {"Negociacao", "Geral", "Negociação Desconto Título", P::AbaInterna, 0, 0, 0, 0, 130, 6, 8, 500},
    {"GeraMovimento", "Negociacao", "", P::GrupoComCaixa, 4, 32, 490, 80, 120, 22},
    {"Aprovacao", "Geral", "Aprovação Financeira", P::AbaInterna, 0, 0, 0, 0, 130},
    {"Clientes", "Geral", "Clientes", P::Grupo, 4, 288, 490, 226, 130, 18},
    {"Periodo", "Clientes", "Período de Consulta do Histórico", P::Grupo, 8, 44, 474, 174, 0, 18},
    {"Inicial", "Periodo", "Inicial", P::Grupo, 8, 18, 458, 72, 88, 18},
    {"Final", "Periodo", "Final", P::Grupo, 8, 94, 458, 72, 88, 18},
    {"Indicadores", "Geral", "Indicadores Econômicos", P::Grupo, 498, 288, 492, 44, 0, 18},
    {"Sufixo", "Geral", " Sufixo Parcelas ", P::Grupo, 498, 336, 492, 48, 70, 18},
    {"Credito", "Geral", "Crédito ", P::Grupo, 498, 388, 492, 90, 160, 18},
    {"Movimentacao", "Geral", "Movimentação", P::Grupo, 4, 518, 490, 48, 200, 18},
    {"FormatoEmail", "Geral", "Formato E-mail / Web", P::Grupo, 498, 482, 492, 48, 140, 18},
    // Fluxo de Caixa (the closing periods are placed by their own module)
    {"WebService", "FluxoCaixa", "Web Service", P::Grupo, 4, 50, 380, 118, 60, 18},
    // Integração Boa Vista
    {"Remessa", "BoaVista", "  Remessa  ", P::Grupo, 4, 2, 491, 96, 140, 18},
    {"Retorno", "BoaVista", "  Retorno  ", P::Grupo, 499, 2, 491, 304, 110, 228},
    {"Bloqueios", "Retorno", "  Ativar Bloqueios  ", P::Grupo, 8, 18, 475, 204, 0, 18},
};

// The inner page controls: the page they stand on and their place in it.
struct TInternaDef {
    const char* Pai;
    int X, Y, W, H;
};
const TInternaDef kInternas[] = {
    {"Liquidacao", 2, 410, 990, 192},
    {"Acordos", 2, 2, 978, 160},
    {"Geral", 2, 2, 990, 282},
};

// The pages whose surcharges and discounts stand in rows under the column headings.
bool PaginaDeLinhas(const std::string& pagina) { return pagina == "Receber" || pagina == "Pagar"; }

// The columns of those rows: caption, account code, search button, flags, and the two
// permission flags; the account's description stands on the row's second line.
constexpr int kXContaLinha = 70, kXInclusao = 150, kXPermiteValor = 432, kXPermiteConta = 458,
              kLarguraDescricaoLinha = 350, kAlturaLinha = 46;

const TControleDef kControles[] = {
    // Cobrança (never shown)
    {"CadastroCheques", TTipo::Lookup, "CODIGO_ESPECIE", "Espécie Cheque", "DESCRICAO_ESPECIE_CHEQUE"},
    {"ImpressaoCheques", TTipo::Check, "IMPRIMIR_VALOR_EXTENSO", "Reimprimir Valor no Extenso"},
    {"PedidosTroca", TTipo::Lookup, "CODIGO_HISTORICO_CHEQUE_TROCA", "Histórico", "DESCRICAO_HISTORICO_CHE_TROCA"},
    {"PedidosTroca", TTipo::Edit, "CODIGO_ESPECIE_CHEQUE_TROCA", "Espécie", nullptr, 6},
    {"ArquivosRemessa", TTipo::Lookup, "BANCO_PADRAO", "Banco Padrão", "NOME_BANCO"},
    {"ArquivosRemessa", TTipo::Lookup, "CODIGO_HISTORICO", "Histórico", "DESCRICAO_HISTORICO"},
    {"ArquivosRemessa", TTipo::Lookup, "NUMERO_CONTA", "Conta Corrente", "NOME_CONTA_CORRENTE"},
    {"ArquivosRemessa", TTipo::Lookup, "CODIGO_TIPO_BAIXA", "Tipo Baixa", "DESCRICAO_TIPO_BAIXA"},
    {"ArquivosRemessa", TTipo::Edit, "DIRETORIO_REMESSA", "Diretório Remessa "},
    {"ArquivosRemessa", TTipo::Edit, "DIRETORIO_RETORNO", "Diretório Retorno"},
    // Liquidação Títulos: receivables (the permission flags have no caption of their own: the
    // headings "Valor" and "Conta" under "Permite Modificar" name them)
    {"Receber", TTipo::Lookup, "CONTA_RA1", "Acréscimo 1", "DESCRICAO_RA1"},
    {"Receber", TTipo::Check, "REC_ACRESCIMO1_MULTA", "Multa"},
    {"Receber", TTipo::Check, "REC_ACRESCIMO1_MORA", "Mora Diária"},
    {"Receber", TTipo::Check, "REC_ACRESCIMO1_PERMITE_VALOR", ""},
    {"Receber", TTipo::Check, "REC_ACRESCIMO1_PERMITE_CONTA", ""},
    {"Receber", TTipo::Lookup, "CONTA_RA2", "Acréscimo 2", "DESCRICAO_RA2"},
    {"Receber", TTipo::Check, "REC_ACRESCIMO2_MULTA", "Multa"},
    {"Receber", TTipo::Check, "REC_ACRESCIMO2_MORA", "Mora Diária"},
    {"Receber", TTipo::Check, "REC_ACRESCIMO2_PERMITE_VALOR", ""},
    {"Receber", TTipo::Check, "REC_ACRESCIMO2_PERMITE_CONTA", ""},
    {"Receber", TTipo::Lookup, "CONTA_RD1", "Desconto 1", "DESCRICAO_RD1"},
    {"Receber", TTipo::Check, "REC_DESCONTO1_DESCONTO_ATE", "Desconto Até"},
    {"Receber", TTipo::Check, "REC_ABATE_COMISSAO_DESC1", "Gerar Abatimento Comissão"},
    {"Receber", TTipo::Check, "REC_DESCONTO1_PERMITE_VALOR", ""},
    {"Receber", TTipo::Check, "REC_DESCONTO1_PERMITE_CONTA", ""},
    {"Receber", TTipo::Lookup, "CONTA_RD2", "Desconto 2", "DESCRICAO_RD2"},
    {"Receber", TTipo::Check, "REC_DESCONTO2_DESCONTO_ATE", "Desconto Até"},
    {"Receber", TTipo::Check, "REC_ABATE_COMISSAO_DESC2", "Gerar Abatimento Comissão"},
    {"Receber", TTipo::Check, "REC_DESCONTO2_PERMITE_VALOR", ""},
    {"Receber", TTipo::Check, "REC_DESCONTO2_PERMITE_CONTA", ""},
    {"Receber", TTipo::Lookup, "NUMERO_CONTA_JUROS_BOLETO", "Juros Boleto", "DESC_CONTA_JUROS_BOLETO"},
    {"Receber", TTipo::CxCheck, "APROVACAO_LIQ_CANCEL_RECEBER", "Necessita aprovação workflow para liquidação por cancelamento"},
    {"Receber", TTipo::Lookup, "ID_AUTO_TEXTO_REPROVA_RECEBER", "Auto texto quando reprovado", "descricao_auto_texto_Rec"},
    // payables
    {"Pagar", TTipo::Lookup, "CONTA_PA1", "Acréscimo 1", "DESCRICAO_PA1"},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO1_MULTA", "Multa"},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO1_MORA", "Juros"},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO1_OUTROS", "Outros Acresc."},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO1_PERMITE_VALOR", ""},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO1_PERMITE_CONTA", ""},
    {"Pagar", TTipo::Lookup, "CONTA_PA2", "Acréscimo 2", "DESCRICAO_PA2"},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO2_MULTA", "Multa"},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO2_MORA", "Juros"},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO2_OUTROS", "Outros Acresc."},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO2_PERMITE_VALOR", ""},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO2_PERMITE_CONTA", ""},
    {"Pagar", TTipo::Lookup, "CONTA_PD1", "Desconto 1", "DESCRICAO_PD1"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO1_DESCONTO_ATE", "Desconto Até"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO1_DESCONTO_DIARIO", "Desconto Diário"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO1_ABATIMENTO", "Abatimento"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO1_PERMITE_VALOR", ""},
    {"Pagar", TTipo::Check, "PAG_DESCONTO1_PERMITE_CONTA", ""},
    {"Pagar", TTipo::Lookup, "CONTA_PD2", "Desconto 2", "DESCRICAO_PD2"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO2_DESCONTO_ATE", "Desconto Até"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO2_DESCONTO_DIARIO", "Desconto Diário"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO2_ABATIMENTO", "Abatimento"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO2_PERMITE_VALOR", ""},
    {"Pagar", TTipo::Check, "PAG_DESCONTO2_PERMITE_CONTA", ""},
    {"Pagar", TTipo::Numero, "VALOR_LIMITE_COBRANCA", "Valor Limite Cobrança Tarifa"},
    {"Pagar", TTipo::Check, "AGRUPAR_FORNECEDOR_LIQUIDACAO", "Agrupar Fornecedores no Mesmo Documento"},
    {"Pagar", TTipo::Check, "LIQUIDA_VARIOS_CHEQUES", "Liquidação com Vários Cheques", nullptr, 0, nullptr, TLugar::AoLado, 272},
    {"Pagar", TTipo::Check, "UTILIZA_LIBERACAO_PAGAMENTO", "Utilizar Controle para Liberação de Pagamentos"},
    {"Pagar", TTipo::Check, "PERMITE_PAGAMENTO_ANTECIPADO", "Permite Pagamento Antecipado", nullptr, 0, nullptr, TLugar::AoLado, 272},
    {"Pagar", TTipo::Check, "BLOQUEA_PAGAMENTO_VALOR_MAIOR", "Bloquear Pagamento c/ Valor acima do Valor Atualizado"},
    {"Pagar", TTipo::Check, "UTILIZA_EMPRESA_LOCAL_CC", "Selecionar Empresa Local conforme Conta Corrente Selecionada"},
    {"Pagar", TTipo::CxCheck, "APROVACAO_LIQ_CANCEL_PAGAR", "Necessita aprovação workflow para liquidação por cancelamento"},
    {"Pagar", TTipo::Lookup, "ID_AUTO_TEXTO_REPROVA_PAGAR", "Auto texto quando reprovado", "descricao_auto_texto_Pag"},
    {"Liquidacao", TTipo::Check, "GERAR_INSTRUCAO_BAIXA_BANCO", "Gerar instrução de retirada do banco automaticamente"},
    {"Liquidacao", TTipo::Lookup, "CODIGO_INSTRUCAO_BAIXA_BANCO", "Código Instrução", "instrucao_cobranca_descricao", 0,
     nullptr, TLugar::AoLado, 310},
    {"Liquidacao", TTipo::CxCheck, "UTILIZA_COMPENSACAO_FINANCEIRA", "Utiliza Compensação Financeira (Encontro de Contas)",
     nullptr, 0, nullptr, TLugar::AoLado, 680},
    {"Especies", TTipo::Lookup, "CODIGO_ESPECIE_CONVERSAO", "Espécie Título Conversão", "DESCRICAO_ESPECIE_CONVERSAO"},
    {"Especies", TTipo::Lookup, "CODIGO_ESPECIE_PROMISSORIA", "Espécie Título Nota Promissória", "DESCRICAO_ESPECIE_PROMISSORIA"},
    {"Especies", TTipo::Lookup, "CODIGO_HISTORICO_TROCO_CHEQUE", "Histórico Troco Cheque", "DESCR_HISTORICO_TROCO_CHEQUE"},
    {"Identificacao", TTipo::Radio, "DATA_IDENTIFICACAO_CI", "Data da Liquidação Crédito Indefinido"},
    {"AcordoReceber", TTipo::Lookup, "CODIGO_TIPO_BAIXA_ACORDO", "Tipo de Baixa", "desc_tipo_baixa_acordo"},
    {"AcordoReceber", TTipo::Lookup, "HISTORICO_BANCARIO_ACORDO", "Histórico Bancário", "desc_historico_acordo"},
    {"AcordoReceber", TTipo::Lookup, "NUMERO_CONTA_ACORDO", "Conta Corrente", "nome_conta_acordo"},
    {"AcordoReceber", TTipo::Numero, "TOLERANCIA_ACORDO", "Tolerância"},
    {"AcordoPagar", TTipo::Lookup, "CODIGO_TIPO_BAIXA_AC_PAGAR", "Tipo de Baixa", "DESC_TIPO_BAIXA_AC_PAGAR"},
    {"AcordoPagar", TTipo::Lookup, "HISTORICO_BANCARIO_AC_PAGAR", "Histórico Bancário", "desc_historico_ac_pagar"},
    {"AcordoPagar", TTipo::Lookup, "NUMERO_CONTA_AC_PAGAR", "Conta Corrente", "nome_conta_ac_pagar"},
    {"AcordoPagar", TTipo::Numero, "TOLERANCIA_AC_PAGAR", "Tolerância"},
    // Vencimentos
    {"PagarReceber", TTipo::Numero, "DIAS_VENCIMENTO_FUTURO_PAGAR", "Vencimento Original Número Dias Futuro Pagar"},
    {"PagarReceber", TTipo::Numero, "DIAS_VENCIMENTO_FUTURO_RECEBER", "Vencimento Original Número Dias Futuro Receber"},
    {"Comissao", TTipo::Data, "VENCIMENTO_COMISSAO_A_LIBERAR", "Dia Previsto Para Comissões A Liberar"},
    {"Comissao", TTipo::Data, "VENCIMENTO_COMISSAO_LIBERADA", "Dia Previsto Para Comissões Liberadas"},
    {"Comissao", TTipo::Check, "CONSIDERA_DESCONTO_TITULO", "Considera Desconto do Título"},
    {"VencPagar", TTipo::Numero, "DIAS_MINIMO_VENCIMENTO", "Dias Mínimos para Vencimento"},
    {"VencPagar", TTipo::Check, "PRORROGACAO_VENCIMENTO_PAGAR", "Permite prorrogação de vencimento na conversão de título a pagar   "},
    {"VencPagar", TTipo::Check, "CONCATENA_DESC_ITENS_OBS_TIT", "Incluir Descrição do Item nas Observações do Título Pagar"},
    {"DiasFixos", TTipo::CxCheck, "UTILIZA_CTRL_VECTO_DIAS_FIXOS", "Utiliza controle de Vencimento em dias Fixos"},
    {"DiasFixos", TTipo::Lookup, "OCORRENCIA_PAGAR_DIAS_FIXOS", "Ocorrência Pagar", "desc_ocorrencia_dias_fixos", 0,
     "Ocorrência que será utilizada para prorrogação do vencimento"},
    // Instruções
    {"TipoInstrucao", TTipo::Lookup, "CODIGO_INSTRUCAO_COBRANCA", "Instrução Cobrança", "INSTRUCAO_COBRANCA"},
    {"TipoInstrucao", TTipo::Lookup, "CODIGO_INSTRUCAO_PARCIAL", "Instrução parcial s/envio para o Banco", "INSTRUCAO_PARCIAL"},
    {"TipoInstrucao", TTipo::Lookup, "CODIGO_INSTRUCAO_INTEGRAL", "Instrução integral s/envio para o Banco", "INSTRUCAO_INTEGRAL"},
    {"TipoInstrucao", TTipo::Lookup, "INSTRUCAO_PARCIAL_DEPOSITO", "Instrução parcial c/envio para o Banco", "DESCRICAO_PARCIAL_DEPOSITO"},
    {"TipoInstrucao", TTipo::Lookup, "INSTRUCAO_INTEGRAL_DEPOSITO", "Instrução integral c/envio para o banco", "DESCRICAO_INTEGRAL_DEPOSITO"},
    {"TipoInstrucao", TTipo::Lookup, "BONIFICACAO", "Instrução de Bonificação", "DESCRICAO_BONIFICACAO"},
    {"TipoInstrucao", TTipo::Lookup, "CLASSIFICACAO_SEM_ENVIO", "Instrução de Quebra de Peso e Classificação s/ envio para o Banco", "DESCRICAO_CLASSIF_SEM_ENVIO"},
    {"TipoInstrucao", TTipo::Lookup, "CLASSIFICACAO_COM_ENVIO", "Instrução de Quebra de Peso e Classificação c/ envio para o Banco", "DESCRICAO_CLASSIF_COM_ENVIO"},
    {"TipoInstrucao", TTipo::Lookup, "DEVOLUCAO_OUTRA_VENDA_S_ENVIO", "Instrução com Abatimento Outra Venda s/ Envio ao Banco", "DESC_DEV_OUTRA_VENDA_SEM_ENVIO"},
    {"TipoInstrucao", TTipo::Lookup, "DEVOLUCAO_OUTRA_VENDA_C_ENVIO", "Instrução com Abatimento Outra Venda c/ Envio ao Banco", "DESC_DEV_OUTRA_VENDA_COM_ENVIO"},
    {"Instrucoes", TTipo::Lookup, "CODIGO_BAIXA_DEV_INTEGRAL", "Código Baixa Devolução Integral", "DESCRICAO_BAIXA_DEV_INTEGRAL"},
    {"ConvenioPDV", TTipo::Check, "CONV_ALTERA_VENCIMENTODESATIVA", "Alterar o Vencimento do Título ao Desativar o conveniado"},
    {"ConvenioPDV", TTipo::Lookup, "CONV_COD_INSTRUCAO_VENCIMENTO", "Instrução de Alteração do Vencimento", "DESC_INST_PDV_VENCIMENTO"},
    {"ConvenioPDV", TTipo::Lookup, "CONV_COD_INSTRUCAO_VCTORIGINAL", "Instrução de Alteração do Vencimento Original", "DESC_INST_PDV_VCTO_ORIGINAL"},
    // Geral
    {"GeralReceber", TTipo::Memo, "FILTRO_ESPECIE_TITULO", "Espécie Registro Duplicata"},
    {"GeralReceber", TTipo::Lookup, "TIPO_BAIXA_PERDA_MERCANTIL", "Perda Mercantil", "DESCRICAO_TIPO_BAIXA_MERCANTIL"},
    {"GeralReceber", TTipo::Lookup, "TIPO_BAIXA_JURIDICO", "Jurídico", "DESCRICAO_TIPO_BAIXA_JURIDICO"},
    {"GeralReceber", TTipo::Lookup, "OBJETO_CUSTO_ORCAMENTO", "Objeto Custo Orçamento", "DESC_OBJETO_CUSTO_ORCAMENTO"},
    {"GeralReceber", TTipo::Lookup, "CODIGO_ESPECIE_TITULO_DIF", "Espécie Título Diferença Pagamento", "DESC_ESP_TITULO_DIF"},
    {"GeralReceber", TTipo::Lookup, "TIPO_BAIXA_COMPLEMENTO_BOLETO", "Tipo Baixa Conversão", "DESC_TIPO_BAIXA_COMPLEMENTO", 0,
     "Tipo de Baixa  utilizado para Boleto Complementar e Substituto."},
    {"GeralReceber", TTipo::Lookup, "ID_AUTO_TEXTO_REPROVA", "Auto Texto Quando Reprovado", "NOME_AUTO_TEXTO_REPROVA"},
    {"GeralReceber", TTipo::Check, "NECESSITA_AGENTE", "Obrigar preenchimento do campo Agente", nullptr, 0, nullptr, TLugar::Coluna2},
    {"GeralReceber", TTipo::Check, "CODIGO_ESPECIE_COBRANCA", "Espécie Cobrança", nullptr, 0, nullptr, TLugar::Coluna2},
    {"GeralReceber", TTipo::Check, "JUROS_MORA", "Juros Mora", nullptr, 0, nullptr, TLugar::Coluna2},
    {"GeralReceber", TTipo::Check, "OBRIGATORIO_OBJETO_CUSTO", "Obrigatório Objeto de Custo", nullptr, 0, nullptr, TLugar::Coluna2},
    {"GeralReceber", TTipo::Check, "OBRIG_APROV_RECEBER_MANUAIS", "Obrigatório Aprovação dos Títulos a Receber Manuais",
     nullptr, 0, nullptr, TLugar::Coluna2},
    {"GeralPagar", TTipo::Lookup, "EMPENHO_CONVERSAO_PAGAR", "Empenho para Conversão", "DESCRICAO_EMPENHO"},
    {"GeralPagar", TTipo::Data, "DATA_INICIO_OCORRENCIA_PAGAR", "Data Inicio Ocorrências"},
    {"GeralPagar", TTipo::Lookup, "OCORRENCIA_ADIANTAMENTO", "Ocorrência para Adiantamento", "DESC_OCORRENCIA_ADIANTAMENTO"},
    {"GeralPagar", TTipo::Check, "EMITE_AVISO_SALDO_ADIANTAMENTO", "Emitir Mensagem de Saldo Adiantamento na Liquidação de Título"},
    {"GeralPagar", TTipo::Lookup, "CODIGO_EMPRESA_LOCAL_TIT_PAGAR", "Empresa Local Padrão", "RAZAO_EMPRESA_LOCAL"},
    {"ProdutosFinanceiro", TTipo::Lookup, "PRODUTO_FINANCEIRO_COD_INDICE", "Índice", "desc_indice_produto"},
    {"Bancario", TTipo::Radio, "FORMA_SALDO_SEM_CHEQUE_PRE", "Forma Composição Saldo Sem Cheque Pré"},
    {"Bancario", TTipo::Check, "BLOQUEAR_ALTERACAO_EXTRATO_IMP", "Bloquear alteração nos Extratos Bancários importados"},
    {"Cheques", TTipo::Lookup, "CODIGO_ESPECIE#2", "Espécie Cheque", "DESCRICAO_ESPECIE_CHEQUE"},
    {"Cheques", TTipo::Check, "IMPRIMIR_VALOR_EXTENSO#2", "Reimprimir Valor no Extenso"},
    {"Negociacao", TTipo::Lookup, "TIPO_BAIXA_DESCONTO_DUPLICATA", "Tipo Baixa Padrão", "DESC_TIPO_BAIXA_DUPLICATA"},
    {"GeraMovimento", TTipo::Check, "GERA_MOVIMENTOBANC_LIB_CREDITO", " Gera Movimento Bancário na Liberação do Crédito"},
    {"GeraMovimento", TTipo::Lookup, "CONTA_TAXA", "Conta Contábil Taxa", "DESCRICAO_CONTA_TAXA"},
    {"GeraMovimento", TTipo::Data, "DATA_INCIO_MOVI_LIB_CREDITO", "Data Inicio Processo"},
    {"Aprovacao", TTipo::Spin, "QTDE_APROVACAO_FINANCEIRA", "Quantidade Aprovação"},
    {"Aprovacao", TTipo::Check, "HABILITA_NAO_APROVAR", "Habilitar botão de não aprovação de títulos "},
    {"Aprovacao", TTipo::Check, "APROVA_TITULO_FECHAMENTO_NOTA", "Utiliza Aprovação de Títulos a Pagar no Fechamento das Notas de Entrada"},
    {"Aprovacao", TTipo::Check, "PERMITE_APROVACAO_CRIADOR", "Permite Aprovação de Títulos, Movimentação Bancária ou Instrução Conforme Hierarquia do Usuário"},
    {"Aprovacao", TTipo::Check, "APROVA_TITULO_VENCIDO", "Permite Aprovação de Títulos Vencidos"},
    {"Aprovacao", TTipo::Check, "ALTERA_TITULO_PAGAR", "Alterar Títulos já vistados ou aprovados"},
    {"Clientes", TTipo::Numero, "PERCENTUAL_MORA_DIARIA", "Percentual Mora Diária"},
    {"Inicial", TTipo::Data, "DATA_INICIO_HISTORICO_CLIENTE", "Desde"},
    {"Inicial", TTipo::Numero, "DIA_INICIO_HISTORICO_CLIENTE", "Anterior à", nullptr, 4},
    {"Final", TTipo::Data, "DATA_FIM_HISTORICO_CLIENTE", "Até"},
    {"Final", TTipo::Numero, "DIA_FIM_HISTORICO_CLIENTE", "Após", nullptr, 4},
    {"Indicadores", TTipo::Check, "UTILIZA_INDICE_FUTURO", "Utiliza Índice Futuro"},
    {"Sufixo", TTipo::Edit, "SEPARADOR_SUFIXO_PARCELA", "Separador", nullptr, 2},
    {"Sufixo", TTipo::Edit, "FORMATO_SUFIXO_PARCELA", "Formato", nullptr, 3, nullptr, TLugar::AoLado, 130},
    {"Credito", TTipo::Check, "UTILIZA_CISP", "Utiliza CISP"},
    {"Credito", TTipo::Check, "SOLICITA_MOTIVO_ALT_LIMITE_CRE", "Solicitar motivo de alteração do Limite de Crédito"},
    {"Credito", TTipo::Numero, "PRAZO_AVALIACAO_CREDITO", "Prazo de avaliação do crédito", nullptr, 4},
    {"Movimentacao", TTipo::Numero, "DIAS_FUTURO_MOVIMENTACAO", "Limite dias futuro para Movimentações"},
    {"FormatoEmail", TTipo::Lookup, "ID_AUTO_TEXTO_INADIMPLENCIA", "Auto Texto Inadimplencia", "DESCRICAO_AUTO_TEXTO_INAD"},
    // Fluxo de Caixa
    {"FluxoCaixa", TTipo::Check, "SALDO_MANUAL_FLUXO", "Saldo Manual"},
    {"FluxoCaixa", TTipo::Check, "INCLUIR_TITULO_PENDENTE_FLUXO", "Incluir Titulos a Pagar Pendentes de Visto/Aprovação"},
    {"WebService", TTipo::Edit, "IP_WEBSERVICE_FLUXO_CAIXA", "IP", nullptr, 60},
    {"WebService", TTipo::Numero, "PORTA_WEBSERVICE_FLUXO_CAIXA", "Porta"},
    {"WebService", TTipo::Edit, "USUARIO_WEBSERVICE_FLUXO_CAIXA", "Usuário", nullptr, 60},
    {"WebService", TTipo::Senha, "SENHA_WEBSERVICE_FLUXO_CAIXA", "Senha", nullptr, 60},
    // Integração Boa Vista
    {"Remessa", TTipo::Numero, "BOAVISTA_CLIENTE", "Código Cliente Boa Vista"},
    {"Remessa", TTipo::Edit, "BOAVISTA_USUARIO", "Usuário", nullptr, 30},
    {"Remessa", TTipo::Edit, "BOAVISTA_PREFIXO", "Prefixo", nullptr, 10},
    {"Bloqueios", TTipo::Check, "BV_BLOQUEIO_PENDENCIAS", "Pendências e Restrições Financeiras"},
    {"Bloqueios", TTipo::Check, "BV_BLOQUEIO_CHQ_SEM_FUNDO", "Cheques Sem Fundo"},
    {"Bloqueios", TTipo::Check, "BV_BLOQUEIO_PROTESTOS", "Protestos"},
    {"Bloqueios", TTipo::Check, "BV_BLOQUEIO_SOCIOS_ADM", "Alteração de Sócios e Administradores"},
    {"Bloqueios", TTipo::Check, "BV_BLOQUEIO_ENDERECO", "Alteração de Endereço"},
    {"Bloqueios", TTipo::Check, "BV_BLOQUEIO_REC_FALENCIA", "Recuperação e Falência"},
    {"Bloqueios", TTipo::Check, "BV_BLOQUEIO_CONSULTAS", "Consultas"},
    {"Bloqueios", TTipo::Check, "BV_BLOQUEIO_ACOES_JUDICIAIS", "Ações Judiciais"},
    {"Bloqueios", TTipo::Check, "BV_BLOQUEIO_PARTIC_EMPRESAS", "Participação em Outras Empresas"},
    {"Retorno", TTipo::Combo, "BV_CODIGO_MOTIVO_BLOQUEIO", "Motivo Bloqueio"},
    {"Retorno", TTipo::Check, "BV_ALTERAR_SITUACAO_BLOQUEIO", "Situação do Cliente"},
    {"Retorno", TTipo::Lookup, "CODIGO_SITUACAO", "Alterar para", "DESCRICAO_SITUACAO_CLIENTE"},
};

// The codes of the radio groups, item by item.
struct TRadioDef {
    const char* Coluna;
    std::vector<std::string> Itens, Valores;
};
const TRadioDef kRadios[] = {
    {"DATA_IDENTIFICACAO_CI", {"Entrada do Crédito", "Identificação do Crédito"}, {"E", "I"}},
    {"FORMA_SALDO_SEM_CHEQUE_PRE", {"Vencimento", "Compensação"}, {"V", "C"}},
};

std::string SemSufixo(const std::string& coluna) {
    const size_t i = coluna.find('#');
    return i == std::string::npos ? coluna : coluna.substr(0, i);
}

// The window fits a 1024x768 screen with its frame; a main tab gives its controls the page
// control's room less its frame and tab bar.
constexpr int kLarguraJanela = 1000, kAlturaJanela = 720, kTopoAbas = 86, kLarguraAba = kLarguraJanela - 6;

bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }
bool EndsWith(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// The width a text takes in a control's font.
int LarguraTexto(const TControl* c, const std::string& texto) {
    return QFontMetrics(c->Widget()->font()).horizontalAdvance(QString::fromStdString(texto));
}

const char* const kBlocos[] = {"BV_BLOQUEIO_PENDENCIAS",  "BV_BLOQUEIO_CHQ_SEM_FUNDO",   "BV_BLOQUEIO_PROTESTOS",
                               "BV_BLOQUEIO_SOCIOS_ADM",  "BV_BLOQUEIO_ENDERECO",        "BV_BLOQUEIO_REC_FALENCIA",
                               "BV_BLOQUEIO_CONSULTAS",   "BV_BLOQUEIO_ACOES_JUDICIAIS", "BV_BLOQUEIO_PARTIC_EMPRESAS"};

}  // namespace

TF_ParametroFinanceiroDetalhe::TF_ParametroFinanceiroDetalhe(TComponent* owner, TDataSource* fonte)
    : TCF_ParametroFinanceiroDetalhe(owner, "F_ParametroFinanceiroDetalhe") {
    SetCaption("Detalhe Parâmetro Financeiro");
    SetClientSize(kLarguraJanela, kAlturaJanela);
    Qr_MotivoBloqueio.Name = "Qr_MotivoBloqueio";
    Qr_MotivoBloqueio.SetDatabaseName("Data_Base");
    Qr_MotivoBloqueio.SQL().Add(
        "SELECT codigo_bloqueio, motivo_bloqueio FROM korva_fin.v_bloqueio_desbloqueio_cliente "
        "WHERE codigo_bloqueio NOT IN (1, 6, 8, 9) AND tipo_motivo IN (2, 3) ORDER BY codigo_bloqueio");
    Q_Conta.Name = "Q_Conta";
    Q_Conta.SetDatabaseName("Data_Base");
    Q_Conta.SQL().Add("SELECT C.sequencial_conta_corrente, C.numero_conta, C.nome nome_conta, B.codigo_banco, "
                      "B.nome nome_banco, A.codigo_agencia, A.nome nome_agencia, A.sequencial_agencia");
    Q_Conta.SQL().Add("  FROM korva_fin.conta_corrente C JOIN korva_fin.agencia A ON A.sequencial_agencia = "
                      "C.sequencial_agencia JOIN korva_fin.banco B ON B.codigo_banco = A.codigo_banco");
    Q_Conta.SQL().Add(" WHERE C.ativa = 'S' AND C.sequencial_conta_corrente = :ID");
    DS_MotivoBloqueio = new TDataSource(this, "DS_MotivoBloqueio");
    DS_MotivoBloqueio->SetDataSet(&Qr_MotivoBloqueio);
    CriaControles(fonte);
    SubListas = std::make_unique<TSubListasParametro>(*this);
    FechamentoFluxo = std::make_unique<TFechamentoFluxoCaixa>(*this, *TabFluxoCaixa);
    CriaFactoring();
    FirstTabField = DBEdit1;
    // Creation: the base's, then the row dialogs.
    OnCreate.Bind("FormCreate", [this](TComponent* s) {
        TF_DetailGrid5::FormCreate(s);
        SubListas->CriaDialogos();
        F_ParametroFechamentoFreteComissao = new TF_ParametroFechamentoFreteComissao(this);
        F_ParametroFechamentoFreteComissao->AfterConstruction();
        FechamentoFluxo->UsaDialogo(F_ParametroFechamentoFreteComissao);
    });
    OnShow.Bind("FormShow", [this](TComponent* s) { FormShow(s); });
    OnActivate.Bind("FormActivate", [this](TComponent* s) { FormActivate(s); });
    // The workflow auto-text checks run before every save of the row.
    AntesDeGravar = [this] {
        if (!ValidaAutoTextos()) Abort();
    };
}

TF_ParametroFinanceiroDetalhe::~TF_ParametroFinanceiroDetalhe() {
    LiberaFactoring();
    SubListas.reset();  // the row dialogs go first
    FechamentoFluxo->UsaDialogo(nullptr);
    FreeAndNil(F_ParametroFechamentoFreteComissao);
    FechamentoFluxo.reset();
    DS_MotivoBloqueio->SetDataSet(nullptr);
    if (F_ParametroFinanceiroDetalhe == this) F_ParametroFinanceiroDetalhe = nullptr;
}

void TF_ParametroFinanceiroDetalhe::CriaControles(TDataSource* fonte) {
    Label1 = new TLabel(this, "Label1");
    Label1->SetParent(this);
    Label1->SetBounds(8, 44, 60, 13);
    Label1->SetCaption("Empresa");
    DBEdit1 = new TDBEdit(this, "DBEdit1");
    DBEdit1->SetParent(this);
    DBEdit1->SetBounds(8, 58, 64, 21);
    DBEdit1->SetDataSource(fonte);
    DBEdit1->SetDataField("CODIGO_EMPRESA");
    SpeedButton1 = new TSpeedButton(this, "SpeedButton1");
    SpeedButton1->SetParent(this);
    SpeedButton1->SetBounds(74, 58, 21, 21);
    SpeedButton1->SetCaption("...");
    DBEdit2 = new TDBEdit(this, "DBEdit2");
    DBEdit2->SetParent(this);
    DBEdit2->SetBounds(98, 58, 500, 21);
    DBEdit2->SetDataSource(fonte);
    DBEdit2->SetDataField("RAZAO_SOCIAL");
    DBEdit2->SetReadOnly(true);
    DBEdit2->SetTabStop(false);
    DBEdit2->SetColor(clBtnFace);
    controles_["CODIGO_EMPRESA"] = DBEdit1;
    botoes_["CODIGO_EMPRESA"] = SpeedButton1;

    PageControl1 = new TPageControl(this, "PageControl1");
    PageControl1->SetParent(this);
    PageControl1->SetBounds(0, kTopoAbas, kLarguraJanela, kAlturaJanela - kTopoAbas);

    // Pages: the main tabs, their inner page controls and tabs, and the groups, each with the
    // room it gives its controls.
    std::map<std::string, TWinControl*> paginas;
    std::map<std::string, const TPaginaDef*> defs;
    std::map<std::string, TPageControl*> internas;
    std::map<std::string, int> larguras;
    for (const TPaginaDef& p : kPaginas) {
        const std::string pai = p.Pai;
        TWinControl* pagina = nullptr;
        int largura = kLarguraAba;
        switch (p.Tipo) {
            case TTipoPagina::Aba:
                pagina = new TTabSheet(this, std::string("Tab") + p.Chave, PageControl1);
                break;
            case TTipoPagina::AbaInterna: {
                TPageControl*& interna = internas[pai];
                if (!interna) {
                    interna = new TPageControl(this, std::string("Page") + pai);
                    interna->SetParent(paginas.at(pai));
                    for (const TInternaDef& i : kInternas)
                        if (pai == i.Pai) interna->SetBounds(i.X, i.Y, i.W, i.H);
                }
                pagina = new TTabSheet(this, std::string("Tab") + p.Chave, interna);
                // The inner tab's room: its page control's, less the frame.
                largura = interna->Width() - 8;
                break;
            }
            case TTipoPagina::Grupo:
            case TTipoPagina::GrupoComCaixa: {
                auto* grupo = new TGroupBox(this, std::string("Grupo") + p.Chave);
                grupo->SetParent(paginas.at(pai));
                grupo->SetBounds(p.X, p.Y, p.W, p.H);
                pagina = grupo;
                largura = p.W;
                break;
            }
        }
        if (!pagina) continue;
        pagina->SetCaption(p.Titulo);
        paginas[p.Chave] = pagina;
        defs[p.Chave] = &p;
        larguras[p.Chave] = largura;
    }
    TabCobranca = static_cast<TTabSheet*>(paginas["Cobranca"]);
    TabLiquidacao = static_cast<TTabSheet*>(paginas["Liquidacao"]);
    TabVencimentos = static_cast<TTabSheet*>(paginas["Vencimentos"]);
    TabInstrucoes = static_cast<TTabSheet*>(paginas["Instrucoes"]);
    TabGeral = static_cast<TTabSheet*>(paginas["Geral"]);
    TabFluxoCaixa = static_cast<TTabSheet*>(paginas["FluxoCaixa"]);
    TabBoaVista = static_cast<TTabSheet*>(paginas["BoaVista"]);
    PageLiquidacao = internas["Liquidacao"];
    PageAcordos = internas["Acordos"];
    PageGeral = internas["Geral"];
    TabEspecies = static_cast<TTabSheet*>(paginas["Especies"]);
    TabAcordoReceber = static_cast<TTabSheet*>(paginas["AcordoReceber"]);
    TabGeralReceber = static_cast<TTabSheet*>(paginas["GeralReceber"]);

    // The controls, flowing down their page (or its second column); on the settlement groups a
    // surcharge or discount is one row: its account, its flags and the two permission flags
    // under their headings, the account's description on the row's second line.
    struct TFluxo {
        int Y = -1, Y2 = -1, UltimoY = 0, XLinha = 0;
        bool EmLinha = false;
    };
    std::map<std::string, TFluxo> fluxos;
    std::set<std::string> encabecados;  // the groups already headed by their box
    for (const TControleDef& d : kControles) {
        const std::string chave = d.Pagina;
        TWinControl* pagina = paginas.at(chave);
        const TPaginaDef& def = *defs.at(chave);
        const int largura = larguras.at(chave);
        TFluxo& f = fluxos[chave];
        if (f.Y < 0) f.Y = f.Y2 = def.Topo;
        const std::string nome = d.Coluna;
        const std::string campo = SemSufixo(nome);
        const std::string texto = d.Rotulo;
        const bool linhas = PaginaDeLinhas(chave);
        const bool caixa = d.Tipo == TTipo::Check || d.Tipo == TTipo::CxCheck;
        // A row of the settlement groups ends at the first control that is not one of its flags.
        if (f.EmLinha && !caixa) {
            f.EmLinha = false;
            f.Y = f.UltimoY + kAlturaLinha;
        }
        // Where this control's line is, and where it starts.
        int y = 0, x = def.XRotulo;
        if (f.EmLinha) {
            y = f.UltimoY;
        } else if (d.Lugar == TLugar::AoLado) {
            y = f.UltimoY;
            x = d.X;
        } else if (d.Lugar == TLugar::Coluna2) {
            y = f.Y2;
            x = def.XColuna2;
        } else {
            y = f.Y;
        }
        auto rotulo = [&](int xr) {
            auto* l = new TLabel(this, "Label_" + nome);
            l->SetParent(pagina);
            l->SetCaption(texto);
            l->SetBounds(xr, y + 3, LarguraTexto(l, texto) + 2, 13);
            rotulos_[nome] = l;
            return l;
        };
        // The x of a control that has a caption before it.
        int xControle = def.XControle;
        TControl* controle = nullptr;
        int altura = 24;
        switch (d.Tipo) {
            case TTipo::Check:
            case TTipo::CxCheck: {
                TCheckBox* c = nullptr;
                if (d.Tipo == TTipo::Check) {
                    auto* b = new TDBCheckBox(this, "DBCheckBox_" + nome);
                    b->SetDataSource(fonte);
                    b->SetDataField(campo);
                    c = b;
                } else {
                    auto* b = new TcxDBCheckBox(this, "cxDBCheckBox_" + nome);
                    b->SetDataSource(fonte);
                    b->SetDataField(campo);
                    c = b;
                }
                c->SetParent(pagina);
                c->SetCaption(texto);
                c->OnClick.Bind("CaixaClick", [this, campo](TComponent*) { RegraCaixa(campo); });
                controle = c;
                // As wide as the box and its caption, so it leaves free what stands beside it.
                const int w = c->Widget()->sizeHint().width();
                if (def.Tipo == TTipoPagina::GrupoComCaixa && !encabecados.count(chave)) {
                    // The box that heads its group stands in the group's top line.
                    encabecados.insert(chave);
                    c->SetBounds(x, 0, w, 16);
                    static_cast<TGroupBox*>(pagina)->SetHeading(c);
                    f.Y = y = 2;
                } else if (f.EmLinha) {
                    if (EndsWith(campo, "_PERMITE_VALOR")) x = kXPermiteValor;
                    else if (EndsWith(campo, "_PERMITE_CONTA")) x = kXPermiteConta;
                    else x = f.XLinha;
                    c->SetBounds(x, y, texto.empty() ? 18 : w, 18);
                    if (!texto.empty()) f.XLinha = x + w + 2;
                } else {
                    c->SetBounds(x, y, std::min(w, largura - x - 8), 18);
                }
                altura = 20;
                break;
            }
            case TTipo::Radio: {
                auto* r = new TDBRadioGroup(this, "DBRadioGroup_" + nome);
                r->SetParent(pagina);
                r->SetBounds(x, y, 300, 64);
                r->SetCaption(texto);
                for (const TRadioDef& rd : kRadios)
                    if (campo == rd.Coluna) {
                        r->SetItems(rd.Itens);
                        r->Values = rd.Valores;
                    }
                r->SetDataSource(fonte);
                r->SetDataField(campo);
                controle = r;
                altura = 68;
                break;
            }
            case TTipo::Memo: {
                rotulo(x);
                auto* m = new TDBMemo(this, "DBMemo_" + nome);
                m->SetParent(pagina);
                m->SetBounds(xControle, y, 140, 60);
                m->SetDataSource(fonte);
                m->SetDataField(campo);
                controle = m;
                altura = 64;
                break;
            }
            case TTipo::Combo: {
                rotulo(x);
                auto* c = new TDBLookupComboBox(this, "DBLookupComboBox_" + nome);
                c->SetParent(pagina);
                c->SetBounds(xControle, y, 300, 21);
                c->ListSource = DS_MotivoBloqueio;
                c->KeyField = "CODIGO_BLOQUEIO";
                c->ListField = "MOTIVO_BLOQUEIO";
                c->SetDataSource(fonte);
                c->SetDataField(campo);
                controle = c;
                break;
            }
            default: {
                const bool linha = linhas && d.Tipo == TTipo::Lookup && StartsWith(campo, "CONTA_");
                TLabel* l = rotulo(x);
                if (linha) xControle = kXContaLinha;
                else if (d.Lugar == TLugar::AoLado) xControle = l->Left() + l->Width() + 4;
                TDBEdit* e = nullptr;
                if (d.Tipo == TTipo::Spin) {
                    auto* s = new TDBSpinEdit(this, "DBSpinEdit_" + nome);
                    s->MinValue = 1;
                    s->MaxValue = 3;
                    e = s;
                } else if (d.Tipo == TTipo::Data) {
                    e = new TDBDateEdit(this, "DBDateEdit_" + nome);
                    rotulosDasDatas_.emplace_back(campo, texto);
                } else {
                    e = new TDBEdit(this, "DBEdit_" + nome);
                }
                e->SetParent(pagina);
                // Short columns get short edits; a lookup's code, a date and a directory their own.
                int w = 120;
                if (d.Tipo == TTipo::Lookup) w = linha ? 48 : 56;
                else if (d.Tipo == TTipo::Data) w = 90;
                else if (d.Tamanho > 0 && d.Tamanho <= 6) w = 20 + 8 * d.Tamanho;
                else if (StartsWith(campo, "DIRETORIO_")) w = largura - xControle - 8;
                e->SetBounds(xControle, y, w, 21);
                if (d.Tamanho > 0) e->MaxLength = d.Tamanho;
                e->SetDataSource(fonte);
                e->SetDataField(campo);
                if (d.Tipo == TTipo::Senha) MascaraTexto(*e, true);
                controle = e;
                if (d.Tipo == TTipo::Lookup) {
                    auto* b = new TSpeedButton(this, "SpeedButton_" + nome);
                    b->SetParent(pagina);
                    b->SetBounds(xControle + w + 2, y, 21, 21);
                    b->SetCaption("...");
                    botoes_[nome] = b;
                    if (d.Descricao) {
                        auto* desc = new TDBEdit(this, "DBEditDescricao_" + nome);
                        desc->SetParent(pagina);
                        const int xd = xControle + w + 26;
                        if (linha)
                            desc->SetBounds(kXContaLinha, y + 23, kLarguraDescricaoLinha, 21);
                        else if (d.Lugar == TLugar::AoLado)
                            desc->SetBounds(xd, y, 190, 21);
                        else
                            desc->SetBounds(xd, y, std::min((def.XColuna2 > 0 ? def.XColuna2 : largura) - xd - 8, 320), 21);
                        desc->SetDataSource(fonte);
                        desc->SetDataField(d.Descricao);
                        desc->SetReadOnly(true);
                        desc->SetTabStop(false);
                        desc->SetColor(clBtnFace);
                        descricoes_[nome] = desc;
                    }
                }
                if (linha) {
                    f.EmLinha = true;
                    f.XLinha = kXInclusao;
                }
                break;
            }
        }
        if (d.Dica) controle->SetHint(d.Dica);
        controles_[nome] = controle;
        if (f.EmLinha) {
            f.UltimoY = y;
        } else if (d.Lugar == TLugar::Coluna2) {
            f.Y2 = y + altura;
        } else if (d.Lugar == TLugar::Abaixo) {
            f.UltimoY = y;
            f.Y = y + altura;
        }
    }

    // The column headings of the settlement groups: the account, the flags it includes, and
    // the two permissions, the value and the account, under "Permite Modificar".
    for (const char* chave : {"Receber", "Pagar"}) {
        TWinControl* grupo = paginas.at(chave);
        struct TCabecalho {
            const char* Texto;
            int X, Y;
        };
        const TCabecalho cabecalhos[] = {{"Permite Modificar", kXPermiteValor - 32, 16},
                                         {"Conta Contábil", kXContaLinha, 30},
                                         {"Inclusão", kXInclusao, 30},
                                         {"Valor", kXPermiteValor - 4, 30},
                                         {"Conta", kXPermiteConta - 4, 30}};
        int n = 0;
        for (const TCabecalho& c : cabecalhos) {
            auto* l = new TLabel(this, std::string("LabelCabecalho") + chave + std::to_string(++n));
            l->SetParent(grupo);
            l->SetCaption(c.Texto);
            l->SetBounds(c.X, c.Y, LarguraTexto(l, c.Texto) + 2, 13);
        }
    }
    // The agreements' tolerance is an amount in reais: the currency stands before its edit.
    for (const char* c : {"TOLERANCIA_ACORDO", "TOLERANCIA_AC_PAGAR"}) {
        TControl* e = controles_.at(c);
        auto* l = new TLabel(this, std::string("LabelMoeda_") + c);
        l->SetParent(e->Parent());
        l->SetCaption("R$");
        const int w = LarguraTexto(l, "R$") + 2;
        l->SetBounds(e->Left() - w - 4, e->Top() + 3, w, 13);
    }

    // The history period: in "Inicial" and "Final" a radio button before each date and days edit
    // (the two groups keep each pair apart), and the days' "dias da data atual." after them.
    auto radio = [&](const char* nome, const char* texto, const char* coluna) {
        TControl* e = controles_.at(coluna);
        auto* r = new TRadioButton(this, nome);
        r->SetParent(e->Parent());
        r->SetBounds(8, e->Top() + 1, e->Left() - 12, 18);
        r->SetCaption(texto);
        r->OnClick.Bind("HistoricoClick", [this, r](TComponent*) { RegraHistorico(r); });
        r->OnDblClick = r->OnClick;
        if (TLabel* l = rotulos_[coluna]) l->SetVisible(false);  // the button is the caption
        return r;
    };
    rbDesde = radio("rbDesde", "Desde", "DATA_INICIO_HISTORICO_CLIENTE");
    rbAnterior = radio("rbAnterior", "Anterior à", "DIA_INICIO_HISTORICO_CLIENTE");
    rbAte = radio("rbAte", "Até", "DATA_FIM_HISTORICO_CLIENTE");
    rbApos = radio("rbApos", "Após", "DIA_FIM_HISTORICO_CLIENTE");
    auto diasDaData = [&](const char* nome, const char* coluna) {
        TControl* dias = controles_.at(coluna);
        auto* l = new TLabel(this, nome);
        l->SetParent(dias->Parent());
        l->SetCaption("dias da data atual.");
        l->SetBounds(dias->Left() + dias->Width() + 6, dias->Top() + 3, LarguraTexto(l, "dias da data atual.") + 2, 13);
        return l;
    };
    lbDiasInicio = diasDaData("lbDiasInicio", "DIA_INICIO_HISTORICO_CLIENTE");
    lbDiasFim = diasDaData("lbDiasFim", "DIA_FIM_HISTORICO_CLIENTE");
    controles_.at("DIA_INICIO_HISTORICO_CLIENTE")->SetEnabled(false);
    controles_.at("DIA_FIM_HISTORICO_CLIENTE")->SetEnabled(false);
    lbDiasInicio->SetEnabled(false);
    lbDiasFim->SetEnabled(false);
    lbEmpenho = rotulos_["EMPENHO_CONVERSAO_PAGAR"];
    // The caption's room for its longer text, under the unified chart.
    lbEmpenho->SetBounds(lbEmpenho->Left(), lbEmpenho->Top(), LarguraTexto(lbEmpenho, "Conta Contábil para Conversão") + 2,
                         lbEmpenho->Height());
    rbDesde->SetChecked(true);
    rbAte->SetChecked(true);

    // Key filters.
    auto somenteDigitos = [](TComponent*, char& k) {
        if (!(std::isdigit(static_cast<unsigned char>(k)) || k == 8)) k = 0;
    };
    controles_.at("PRAZO_AVALIACAO_CREDITO")->OnKeyPress.Bind("SomenteDigitosKeyPress", somenteDigitos);
    controles_.at("FORMATO_SUFIXO_PARCELA")->OnKeyPress.Bind("SomenteDigitosKeyPress", somenteDigitos);
    controles_.at("SEPARADOR_SUFIXO_PARCELA")->OnKeyPress.Bind("SeparadorKeyPress", [](TComponent*, char& k) {
        if (std::isdigit(static_cast<unsigned char>(k)) || (k >= 'A' && k <= 'Z')) k = 0;
    });
    // Values never stored are never typed.
    for (const char* c : {"JUROS_MORA", "CODIGO_ESPECIE_COBRANCA"}) controles_.at(c)->SetEnabled(false);
    PageGeral->SetActivePage(TabGeralReceber);
    TabGeral->OnEnter = nullptr;
    PageControl1->OnChange.Bind("PageControl1Change", [this](TComponent*) {
        if (PageControl1->ActivePage() == TabGeral) TabGeralShow();
    });
    controles_.at("CODIGO_SITUACAO")->SetEnabled(false);
    botoes_.at("CODIGO_SITUACAO")->SetEnabled(false);

    // The species memo: a search that appends the chosen code as a line, and a button that
    // empties it; F3 in the memo opens the search.
    {
        TControl* memo = controles_.at("FILTRO_ESPECIE_TITULO");
        auto* adiciona = new TSpeedButton(this, "SpeedButtonAdicionaEspecie");
        adiciona->SetParent(memo->Parent());
        adiciona->SetBounds(memo->Left() + memo->Width() + 4, memo->Top(), 21, 21);
        adiciona->SetCaption("...");
        auto* limpa = new TSpeedButton(this, "SpeedButtonLimpaEspecie");
        limpa->SetParent(memo->Parent());
        limpa->SetBounds(memo->Left() + memo->Width() + 4, memo->Top() + 24, 21, 21);
        limpa->SetCaption("X");
        botoes_["FILTRO_ESPECIE_TITULO"] = adiciona;
        botoes_["FILTRO_ESPECIE_TITULO#limpa"] = limpa;
        adiciona->OnClick.Bind("SpeedButtonAdicionaEspecieClick", [this, memo](TComponent*) {
            if (SavedObjectsCount > 0 || !MainTable || !MainTable->Active()) return;
            FocusControl(memo);
            const db::TValue v = F_PesquisaGlobal5->Open(
                "SELECT codigo_especie \"Código\", descricao \" Descrição\" FROM korva_fin.especie_titulo", 1, 1, 1,
                pgWordSearch, "");
            if (v.IsNull()) return;
            if (MainTable->State() == db::dsBrowse) MainTable->Edit();
            db::TField& f = MainTable->FieldByName("FILTRO_ESPECIE_TITULO");
            const std::string atual = f.AsString();
            f.SetAsString(atual.empty() ? v.AsString() : atual + "\n" + v.AsString());
        });
        limpa->OnClick.Bind("SpeedButtonLimpaEspecieClick", [this](TComponent*) {
            if (SavedObjectsCount > 0 || !MainTable || !MainTable->Active()) return;
            if (MainTable->State() == db::dsBrowse) MainTable->Edit();
            MainTable->FieldByName("FILTRO_ESPECIE_TITULO").Clear();
        });
        memo->OnKeyDown.Bind("DBMemo_FILTRO_ESPECIE_TITULOKeyDown", [adiciona](TComponent*, int& key, unsigned) {
            if (key == VK_F3) adiciona->Click();
        });
    }

    // Any change of an agreement account number asks for its resolution at the exit.
    for (const char* c : {"NUMERO_CONTA_ACORDO", "NUMERO_CONTA_AC_PAGAR"}) {
        const std::string coluna = c;
        dynamic_cast<TDBEdit*>(controles_.at(c))->OnChange.Bind("ContaAcordoChange", [this, coluna](TComponent*) { FlagConta(coluna) = true; });
    }

    // The code fields of the lookup table: search button, exit and F3.
    for (const pesquisas_parametro::TMembro& m : pesquisas_parametro::Membros()) {
        const std::string nome = m.Coluna;
        auto* edit = dynamic_cast<TDBEdit*>(Controle(nome));
        TSpeedButton* botao = Botao(nome);
        if (!edit || !botao) continue;
        botao->OnClick.Bind("CodigoClick", [this, nome](TComponent*) { PesquisaClick(nome); });
        edit->OnExit.Bind("CodigoExit", [this, nome](TComponent*) { SaidaCodigo(nome); });
        if (m.SemF3) continue;
        const bool soHabilitado = m.F3SoHabilitado || m.BotaoHabilitado;
        edit->OnKeyDown.Bind("CodigoKeyDown", [this, botao, soHabilitado](TComponent*, int& key, unsigned) {
            if (key != VK_F3) return;
            // Under the read-only lock F3 searches nothing.
            if (SavedObjectsCount > 0 || (soHabilitado && !botao->Enabled())) return;
            botao->Click();
        });
    }
}

void TF_ParametroFinanceiroDetalhe::PesquisaClick(const std::string& coluna) {
    const pesquisas_parametro::TMembro* m = pesquisas_parametro::Membro(coluna);
    TSpeedButton* botao = Botao(coluna);
    TControl* edit = Controle(coluna);
    if (!m || !botao || !edit || !MainTable || !MainTable->Active()) return;
    if (SavedObjectsCount > 0) return;  // locked: nothing is searched or written
    if (m->BotaoHabilitado && !botao->Enabled()) return;
    // An integral return needs a settlement type of its own kind: when the company has none, the
    // user is told why the search comes back empty.
    if (coluna == "CODIGO_BAIXA_DEV_INTEGRAL") {
        db::TQuery sonda;
        sonda.SetDatabaseName("Data_Base");
        sonda.SQL().Add(pesquisas_parametro::kSondaDevolucaoIntegral);
        sonda.Open();
        if (sonda.IsEmpty()) MessageDlg(pesquisas_parametro::kAvisoDevolucaoIntegral, TMsgDlgType::mtWarning, mbOK);
    }
    if (m->Foco == 1 || (m->Foco == 2 && edit->CanFocus())) FocusControl(edit);
    const long long empresa = static_cast<long long>(MainTable->FieldByName("CODIGO_EMPRESA").AsFloat());
    if (std::string(m->Pesquisa) == "<conta corrente>") {
        PesquisaContaCorrente(coluna);
        return;
    }
    std::string sql =
        std::string(m->Pesquisa) == "<conta>" ? pesquisas_parametro::PesquisaConta(empresa) : std::string(m->Pesquisa);
    if (sql == "<empenho>") sql = pesquisas_parametro::PesquisaEmpenho("  Descrição", plano_contas_unificado == 1, empresa);
    const db::TValue valor = F_PesquisaGlobal5->Open(sql, m->Resultado, m->PadraoCampo, m->PadraoOperador, pgWordSearch, "");
    if (valor.IsNull()) return;
    // The two rejection codes of the settlement tab land in the edit's text.
    if (coluna == "ID_AUTO_TEXTO_REPROVA_RECEBER" || coluna == "ID_AUTO_TEXTO_REPROVA_PAGAR") {
        edit->SetText(valor.AsString());
    } else {
        if (MainTable->State() == db::dsBrowse) MainTable->Edit();
        MainTable->FieldByName(SemSufixo(coluna)).SetValue(valor);
    }
    if (coluna == "CODIGO_EMPRESA_LOCAL_TIT_PAGAR" && edit->CanFocus()) FocusControl(edit);
    SaidaCodigo(coluna);
}

namespace {

// The agreement account fields: the number edit, the account id, the shown text and the flag.
struct TContaAcordo {
    const char* Id;
    const char* Mostrado;
};
TContaAcordo ContaAcordo(const std::string& coluna) {
    return coluna == "NUMERO_CONTA_ACORDO" ? TContaAcordo{"CONTA_CORRENTE_ACORDO", "nome_conta_acordo"}
                                           : TContaAcordo{"CONTA_CORRENTE_AC_PAGAR", "nome_conta_ac_pagar"};
}

}  // namespace

bool& TF_ParametroFinanceiroDetalhe::FlagConta(const std::string& coluna) {
    return coluna == "NUMERO_CONTA_ACORDO" ? PesquisarConta : PesquisarContaAcPagar;
}

void TF_ParametroFinanceiroDetalhe::AbreQConta(double id) {
    Q_Conta.Close();
    Q_Conta.ParamByName("ID").SetAsFloat(id);
    Q_Conta.Open();
}

void TF_ParametroFinanceiroDetalhe::PesquisaContaCorrente(const std::string& coluna) {
    const TContaAcordo c = ContaAcordo(coluna);
    bool& flag = FlagConta(coluna);
    std::string sql =
        "SELECT NUMERO_CONTA \"Número Conta\", c.nome \"Nome\", a.nome \"Agência\", C.SEQUENCIAL_CONTA_CORRENTE \"ID\" "
        "FROM KORVA_FIN.CONTA_CORRENTE c JOIN KORVA_FIN.AGENCIA a ON a.sequencial_agencia = c.sequencial_agencia "
        "WHERE c.ativa = 'S'";
    // The number typed enters the statement only as a quoted literal, in its exact digits.
    if (flag) sql += " AND NUMERO_CONTA = " + LiteralSql(TextoExato(MainTable->FieldByName(coluna).Value()));
    const db::TValue id = F_PesquisaGlobal5->Open(sql, 4, 1, 1, pgWordSearch, "");
    if (id.IsNull()) return;
    AbreQConta(id.AsFloat());
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    MainTable->FieldByName(c.Id).SetValue(id);
    MainTable->FieldByName(coluna).SetValue(Q_Conta.FieldByName("numero_conta").Value());
    MainTable->FieldByName(c.Mostrado).SetAsString("Agência: " + Q_Conta.FieldByName("codigo_agencia").AsString() + " " +
                                                   Q_Conta.FieldByName("nome_conta").AsString());
    flag = false;
}

void TF_ParametroFinanceiroDetalhe::SaidaContaCorrente(const std::string& coluna) {
    const TContaAcordo c = ContaAcordo(coluna);
    bool& flag = FlagConta(coluna);
    if (!flag) return;
    flag = false;
    auto escreve = [this](const char* campo, const db::TValue& v) {
        if (MainTable->State() == db::dsBrowse) MainTable->Edit();
        MainTable->FieldByName(campo).SetValue(v);
    };
    const std::string numero = Trim(Controle(coluna)->Text());
    if (numero.empty()) {
        escreve(c.Mostrado, db::TValue());
        escreve(c.Id, db::TValue());
        return;
    }
    try {
        db::TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("SELECT COUNT(*) QTDE FROM KORVA_FIN.CONTA_CORRENTE CC JOIN KORVA_FIN.AGENCIA AG");
        q.SQL().Add("  ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA WHERE CC.NUMERO_CONTA IN (:CONTA)");
        q.ParamByName("CONTA").SetValue(MainTable->FieldByName(coluna).Value());
        q.Open();
        const long long qtde = q.FieldByName("QTDE").AsInteger();
        if (qtde == 1) {
            const db::TValue id = BuscaValor("KORVA_FIN.CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "",
                                             MainTable->FieldByName(coluna).Value());
            const double valor = id.AsFloat();
            AbreQConta(valor);
            // The spelling of the screens' text, kept as it is.
            escreve(c.Mostrado, db::TValue("Agênca:" + Q_Conta.FieldByName("codigo_agencia").AsString() + " " +
                                           Q_Conta.FieldByName("nome_conta").AsString()));
            escreve(c.Id, db::TValue(valor));
        } else if (qtde == 0) {
            MessageDlg("Conta não encontrada! Por favor, verifique!", TMsgDlgType::mtError, mbOK);
            escreve(c.Mostrado, db::TValue());
            escreve(c.Id, db::TValue());
            escreve(coluna.c_str(), db::TValue());
            Controle(coluna)->SetText("");
            if (Controle(coluna)->CanFocus()) FocusControl(Controle(coluna));
        } else {
            // The same number at several agencies: the user picks one.
            flag = true;
            PesquisaContaCorrente(coluna);
        }
    } catch (const EAbort&) {
        throw;
    } catch (...) {
        // Any failure here (an id that is not a number, say) only empties the account.
        escreve(c.Mostrado, db::TValue());
        escreve(c.Id, db::TValue());
    }
}

void TF_ParametroFinanceiroDetalhe::SaidaEmpenho() {
    db::TField& codigo = MainTable->FieldByName("EMPENHO_CONVERSAO_PAGAR");
    const db::TValue descricao = BuscaValor("KORVA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "",
                                            db::TValue(codigo.IsNull() ? 0.0 : codigo.AsFloat()));
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    MainTable->FieldByName("DESCRICAO_EMPENHO").SetValue(descricao);
    TControl* edit = Controle("EMPENHO_CONVERSAO_PAGAR");
    const std::string texto = Trim(edit->Text());
    if (texto.empty()) return;
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT ativo, tipo_empenho_financeiro FROM korva_ger.empenho WHERE codigo_empenho = :codigo_empenho");
    q.ParamByName("codigo_empenho").SetAsString(texto);
    q.Open();
    const char* aviso = nullptr;
    if (q.IsEmpty() || q.FieldByName("ativo").AsFloat() == 0) aviso = "Empenho Desativado!!";
    else if (q.FieldByName("tipo_empenho_financeiro").AsFloat() == 0) aviso = "Empenho não ativado para Financeiro!!";
    if (!aviso) return;
    MessageDlg(aviso, TMsgDlgType::mtWarning, mbOK);
    if (edit->CanFocus()) FocusControl(edit);
    Abort();
}

void TF_ParametroFinanceiroDetalhe::SaidaEspecial(const std::string& coluna) {
    if (coluna == "EMPENHO_CONVERSAO_PAGAR") {
        SaidaEmpenho();
        return;
    }
    if (coluna == "NUMERO_CONTA_ACORDO" || coluna == "NUMERO_CONTA_AC_PAGAR") {
        SaidaContaCorrente(coluna);
        return;
    }
    db::TField& codigo = MainTable->FieldByName(coluna);
    auto escreve = [this](const char* campo, const db::TValue& v) {
        if (MainTable->State() == db::dsBrowse) MainTable->Edit();
        MainTable->FieldByName(campo).SetValue(v);
    };
    auto focaSePuder = [this, &coluna] {
        if (Controle(coluna)->CanFocus()) FocusControl(Controle(coluna));
    };
    const char* const kAutoTexto = "ATENÇÃO! Auto Texto não localizado. Por favor verifique.";
    if (coluna == "ID_AUTO_TEXTO_REPROVA" || coluna == "ID_AUTO_TEXTO_INADIMPLENCIA") {
        const bool reprova = coluna == "ID_AUTO_TEXTO_REPROVA";
        const char* nome = reprova ? "NOME_AUTO_TEXTO_REPROVA" : "DESCRICAO_AUTO_TEXTO_INAD";
        if (Trim(Controle(coluna)->Text()).empty()) {
            escreve(nome, db::TValue(std::string()));
            return;
        }
        const db::TValue v = BuscaValor("KORVA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO",
                                        reprova ? "ID_PROCESSO_NOTIFICACAO = 9" : "ID_PROCESSO_NOTIFICACAO = 1",
                                        codigo.Value());
        if (v.IsNull()) {
            escreve(nome, db::TValue(std::string()));
            MessageDlg(kAutoTexto, TMsgDlgType::mtWarning, mbOK);
            focaSePuder();
            Abort();
        }
        escreve(nome, db::TValue(v.AsString()));
    } else if (coluna == "ID_AUTO_TEXTO_REPROVA_RECEBER" || coluna == "ID_AUTO_TEXTO_REPROVA_PAGAR") {
        // The name is only shown; no column is written (the code reaches its column with the row).
        TControl* mostrado = descricoes_.at(coluna);
        const std::string texto = Trim(Controle(coluna)->Text());
        if (texto.empty() || texto == "0") {
            mostrado->SetText("");
            return;
        }
        const db::TValue v = BuscaValor("KORVA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", "", db::TValue(texto));
        if (v.IsNull()) {
            mostrado->SetText("");
            MessageDlg(kAutoTexto, TMsgDlgType::mtWarning, mbOK);
            focaSePuder();
            Abort();
        }
        mostrado->SetText(v.AsString());
    } else if (coluna == "CODIGO_INSTRUCAO_BAIXA_BANCO") {
        if (Trim(Controle(coluna)->Text()).empty()) {
            escreve("instrucao_cobranca_descricao", db::TValue(std::string()));
            return;
        }
        db::TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("SELECT tipo_complemento, descricao, complemento tem_complemento,");
        q.SQL().Add("       KORVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO_USUARIO");
        q.SQL().Add("  FROM KORVA_FIN.Instrucao_Cobranca");
        q.SQL().Add(" WHERE codigo_instrucao_cobranca = :codigo AND visivel_titulo_receber = 1");
        q.ParamByName("codigo").SetAsFloat(codigo.IsNull() ? 0.0 : codigo.AsFloat());
        q.Open();
        if (q.IsEmpty()) {
            MessageDlg("A instrução de cobrança informada não foi encontrada.", TMsgDlgType::mtError, mbOK);
            focaSePuder();
            return;
        }
        if (q.FieldByName("PERMISSAO_USUARIO").AsFloat() != 1.0) {
            MessageDlg("Operação não permitida! Usuário: \"" + UsuarioBanco() +
                           "\", não tem permissão na instrução de cobrança: \"" + q.FieldByName("descricao").AsString() +
                           "\".  Por favor, verifique",
                       TMsgDlgType::mtInformation, mbOK);
            focaSePuder();
            // An instruction the user may not use is refused, not only reported.
            Abort();
        }
        escreve("instrucao_cobranca_descricao", db::TValue(q.FieldByName("descricao").AsString()));
    } else if (coluna == "CODIGO_EMPRESA_LOCAL_TIT_PAGAR") {
        const double numero = codigo.IsNull() ? 0.0 : codigo.AsFloat();
        if (numero == 0) {
            escreve("RAZAO_EMPRESA_LOCAL", db::TValue());
            return;
        }
        const db::TValue v = BuscaValor("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", db::TValue(numero));
        if (!v.IsNull()) {
            escreve("RAZAO_EMPRESA_LOCAL", v);
            return;
        }
        MessageBox("Empresa não localizada!\rVerifique se o código foi digitado corretamente.", " Atenção ",
                   MB_OK | MB_ICONWARNING);
        if (!Controle(coluna)->Focused()) focaSePuder();
        escreve("RAZAO_EMPRESA_LOCAL", db::TValue());
    } else if (coluna == "CODIGO_SITUACAO") {
        long long numero = 0;
        try {
            const std::string texto = Trim(Controle(coluna)->Text());
            size_t fim = 0;
            numero = texto.empty() ? 0 : std::stoll(texto, &fim);
            if (fim != texto.size()) numero = 0;
        } catch (...) {
            numero = 0;
        }
        if (numero == 0) {
            escreve("BV_SITUACAO_CLIENTE", db::TValue());
            escreve("DESCRICAO_SITUACAO_CLIENTE", db::TValue());
            return;
        }
        db::TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("SELECT sequencial_situacao_cliente, codigo_situacao, descricao FROM korva_fin.situacao_cliente");
        q.SQL().Add(" WHERE codigo_situacao = :codigo_situacao");
        q.ParamByName("codigo_situacao").SetAsFloat(static_cast<double>(numero));
        q.Open();
        if (q.IsEmpty()) {
            MessageDlg("Situação Cliente não localizada, ou não cadastrada no Brivanto. !", TMsgDlgType::mtWarning, mbOK);
            escreve("DESCRICAO_SITUACAO_CLIENTE", db::TValue());
            focaSePuder();
            Abort();
        }
        escreve("BV_SITUACAO_CLIENTE", q.FieldByName("sequencial_situacao_cliente").Value());
        escreve("DESCRICAO_SITUACAO_CLIENTE", db::TValue(q.FieldByName("descricao").AsString()));
    } else if (coluna == "CODIGO_ESPECIE_TITULO_DIF") {
        const std::string texto = codigo.AsString();
        if (texto.empty()) {
            escreve("DESC_ESP_TITULO_DIF", db::TValue());
            return;
        }
        const db::TValue v = BuscaValor("KORVA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", "", db::TValue(texto));
        if (v.IsNull()) {
            MessageDlg("ATENÇÃO! Espécie Título não localizado. Por favor verifique.", TMsgDlgType::mtWarning, mbOK);
            escreve("DESC_ESP_TITULO_DIF", db::TValue());
            return;
        }
        escreve("DESC_ESP_TITULO_DIF", db::TValue(v.AsString()));
    }
}

void TF_ParametroFinanceiroDetalhe::SaidaCodigo(const std::string& coluna) {
    using pesquisas_parametro::TVariante;
    const pesquisas_parametro::TMembro* m = pesquisas_parametro::Membro(coluna);
    if (!m || !MainTable || !MainTable->Active()) return;
    db::TField& codigo = MainTable->FieldByName(SemSufixo(coluna));
    db::TField& descricao = MainTable->FieldByName(m->Descricao);
    auto escreve = [this](db::TField& f, const db::TValue& v) {
        if (MainTable->State() == db::dsBrowse) MainTable->Edit();
        f.SetValue(v);
    };
    // The column read as a number: empty (or not a number) reads 0.
    double numero = 0;
    if (codigo.DataType() != db::ftString && !codigo.IsNull()) numero = codigo.AsFloat();
    const long long empresa = static_cast<long long>(MainTable->FieldByName("CODIGO_EMPRESA").AsFloat());
    const std::string condicao = !m->Condicao                          ? std::string()
                                 : std::string(m->Condicao) == "<empresa>" ? pesquisas_parametro::CondicaoEmpresa(empresa)
                                                                         : std::string(m->Condicao);
    auto busca = [&](const db::TValue& chave) { return BuscaValor(m->Tabela, m->Nome, m->Chave, condicao, chave); };
    const db::TValue chave =
        m->TipoChave == pesquisas_parametro::TChave::Texto ? db::TValue(codigo.AsString()) : db::TValue(numero);
    auto aviso = [&] { MessageDlg(m->Mensagem, TMsgDlgType::mtWarning, mbOK); };
    switch (m->Variante) {
        case TVariante::Especial:
            SaidaEspecial(coluna);
            return;
        case TVariante::Simples: {
            const db::TValue v = busca(chave);
            escreve(descricao, v.IsNull() ? db::TValue(std::string()) : db::TValue(v.AsString()));
            return;
        }
        case TVariante::Valor:
            escreve(descricao, busca(chave));
            return;
        case TVariante::ContaSePreenchida:
            if (codigo.IsNull() || Trim(codigo.AsString()).empty()) return;
            [[fallthrough]];
        case TVariante::Conta: {
            const db::TValue v = busca(db::TValue(numero));
            escreve(descricao, v);
            if (v.IsNull() || v.AsString().empty())
                MessageDlg("Conta não cadastrada para esta empresa!", TMsgDlgType::mtWarning, mbOK);
            return;
        }
        case TVariante::Estrita:
        case TVariante::EstritaSemZero: {
            if (numero == 0) {
                if (m->Variante == TVariante::Estrita) {
                    escreve(descricao, db::TValue());
                    escreve(codigo, db::TValue());
                }
                return;
            }
            const db::TValue v = busca(chave);
            if (v.IsNull()) {
                aviso();
                escreve(descricao, db::TValue());
                escreve(codigo, db::TValue());
                Abort();
            }
            escreve(descricao, db::TValue(v.AsString()));
            return;
        }
        case TVariante::Convertida:
        case TVariante::ConvertidaSemVazio: {
            const std::string texto = Trim(Controle(coluna)->Text());
            if (texto.empty()) {
                if (m->Variante == TVariante::Convertida) escreve(descricao, db::TValue());
                return;
            }
            // A text that is not a number finds nothing.
            const auto convertido = pesquisa::NumeroSql(texto);
            const db::TValue v = convertido ? busca(db::TValue(*convertido)) : db::TValue();
            if (v.IsNull()) {
                aviso();
                escreve(descricao, db::TValue());
                Abort();
            }
            escreve(descricao, db::TValue(v.AsString()));
            return;
        }
        case TVariante::RecusaMantem: {
            if (numero == 0) {
                escreve(descricao, db::TValue());
                return;
            }
            const db::TValue v = busca(chave);
            escreve(descricao, v);
            if (v.IsNull() || v.AsString().empty()) {
                aviso();
                if (Controle(coluna)->CanFocus()) FocusControl(Controle(coluna));
                Abort();
            }
            return;
        }
    }
}

TControl* TF_ParametroFinanceiroDetalhe::Controle(const std::string& coluna) const {
    auto it = controles_.find(coluna);
    return it == controles_.end() ? nullptr : it->second;
}

TSpeedButton* TF_ParametroFinanceiroDetalhe::Botao(const std::string& coluna) const {
    auto it = botoes_.find(coluna);
    return it == botoes_.end() ? nullptr : it->second;
}

TCheckBox* TF_ParametroFinanceiroDetalhe::Caixa(const std::string& coluna) const {
    return dynamic_cast<TCheckBox*>(Controle(coluna));
}

TLabel* TF_ParametroFinanceiroDetalhe::Rotulo(const std::string& coluna) const {
    auto it = rotulos_.find(coluna);
    return it == rotulos_.end() ? nullptr : it->second;
}

TControl* TF_ParametroFinanceiroDetalhe::PrimeiroEditavel() const {
    for (TControl* c : TabList()) {
        if (!c->CanFocus() || !c->Widget() || !c->Widget()->isVisibleTo(Window())) continue;
        if (auto* ro = dynamic_cast<IReadOnlyControl*>(c); ro && ro->ReadOnly()) continue;
        if (auto* cx = dynamic_cast<IcxEditControl*>(c); cx && cx->Properties().ReadOnly) continue;
        return c;
    }
    return nullptr;
}

// ---- what the list's checks see --------------------------------------------------------------

TTabSheet* TF_ParametroFinanceiroDetalhe::AbaDeTitulo(const std::string& titulo, TTabSheet* dentro) const {
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* tab = dynamic_cast<TTabSheet*>(Components(i));
        if (!tab || tab->Caption() != titulo) continue;
        if (!dentro) {
            if (tab->PageControl() == PageControl1) return tab;
            continue;
        }
        for (TControl* p = tab->Parent(); p; p = p->Parent())
            if (p == dentro) return tab;
    }
    return nullptr;
}

void TF_ParametroFinanceiroDetalhe::MostraPagina(const std::string& pagina, const std::string& subPagina) {
    TTabSheet* tab = AbaDeTitulo(pagina, nullptr);
    if (!tab) return;
    tab->PageControl()->SetActivePage(tab);
    if (subPagina.empty()) return;
    if (TTabSheet* sub = AbaDeTitulo(subPagina, tab)) sub->PageControl()->SetActivePage(sub);
}

void TF_ParametroFinanceiroDetalhe::Foca(const std::string& coluna) {
    TControl* c = Controle(coluna);
    if (!c) return;
    // The inner tabs the control stands on come forward too, so that it can take the focus.
    for (TControl* p = c->Parent(); p; p = p->Parent())
        if (auto* tab = dynamic_cast<TTabSheet*>(p)) tab->PageControl()->SetActivePage(tab);
    if (c->CanFocus()) FocusControl(c);
}

bool TF_ParametroFinanceiroDetalhe::TemFoco(const std::string& coluna) const {
    TControl* c = Controle(coluna);
    return c && ActiveControl() == c;
}

bool TF_ParametroFinanceiroDetalhe::DesdeMarcado() const { return rbDesde->Checked(); }
bool TF_ParametroFinanceiroDetalhe::AteMarcado() const { return rbAte->Checked(); }

// ---- row state -----------------------------------------------------------------------------------

bool TF_ParametroFinanceiroDetalhe::Editando() const {
    return MainTable && (MainTable->State() == db::dsEdit || MainTable->State() == db::dsInsert);
}

bool TF_ParametroFinanceiroDetalhe::Vale1(const char* coluna) const {
    if (!MainTable || !MainTable->Active()) return false;
    const db::TField& f = MainTable->FieldByName(coluna);
    return !f.IsNull() && f.AsFloat() == 1.0;
}

void TF_ParametroFinanceiroDetalhe::Limpa(const char* coluna) {
    if (!Editando()) return;
    MainTable->FieldByName(coluna).Clear();
}

void TF_ParametroFinanceiroDetalhe::Cor(TControl* c, bool normal) {
    if (c) c->SetColor(normal ? clWindow : clBtnFace);
}

void TF_ParametroFinanceiroDetalhe::habilitaInstrucaoPDV(bool habilita) {
    for (const char* c : {"CONV_COD_INSTRUCAO_VENCIMENTO", "CONV_COD_INSTRUCAO_VCTORIGINAL"}) {
        auto* e = dynamic_cast<TDBEdit*>(Controle(c));
        e->SetReadOnly(!habilita);
        Cor(e, habilita);
        e->SetTabStop(habilita);
        Botao(c)->SetEnabled(habilita);
    }
    if (!habilita && Editando())
        for (const char* c : {"CONV_COD_INSTRUCAO_VCTORIGINAL", "CONV_COD_INSTRUCAO_VENCIMENTO", "DESC_INST_PDV_VENCIMENTO",
                              "DESC_INST_PDV_VCTO_ORIGINAL"})
            Limpa(c);
}

void TF_ParametroFinanceiroDetalhe::habilitaControleVencimentoDiasFixos(bool status) {
    auto* e = dynamic_cast<TDBEdit*>(Controle("OCORRENCIA_PAGAR_DIAS_FIXOS"));
    e->SetReadOnly(!status);
    Cor(e, status);
    Botao("OCORRENCIA_PAGAR_DIAS_FIXOS")->SetEnabled(status);
    if (!status && Editando()) {
        Limpa("OCORRENCIA_PAGAR_DIAS_FIXOS");
        Limpa("desc_ocorrencia_dias_fixos");
    }
    if (SubListas) SubListas->HabilitaDias(status);
}

void TF_ParametroFinanceiroDetalhe::HabilitaAutoTexto(const char* coluna, const char* descricao, bool habilitado) {
    for (TControl* x : {static_cast<TControl*>(rotulos_.at(coluna)), Controle(coluna), static_cast<TControl*>(Botao(coluna)),
                        descricoes_.at(coluna)})
        x->SetEnabled(habilitado);
    Cor(Controle(coluna), habilitado);
    if (!habilitado && Editando()) {
        Limpa(coluna);
        Limpa(descricao);
    }
}

void TF_ParametroFinanceiroDetalhe::HabilitaAutoTextoReceber(bool habilitado) {
    HabilitaAutoTexto("ID_AUTO_TEXTO_REPROVA_RECEBER", "descricao_auto_texto_Rec", habilitado);
}

void TF_ParametroFinanceiroDetalhe::HabilitaAutoTextoPagar(bool habilitado) {
    HabilitaAutoTexto("ID_AUTO_TEXTO_REPROVA_PAGAR", "descricao_auto_texto_Pag", habilitado);
}

bool TF_ParametroFinanceiroDetalhe::AutoTextoValido(double processo, double idAutoTexto) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT 1 FROM KORVA.AUTO_TEXTO ATXT");
    q.SQL().Add(" WHERE ATXT.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO_NOTIFICACAO");
    q.SQL().Add("   AND ATXT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO");
    q.ParamByName("ID_PROCESSO_NOTIFICACAO").SetAsFloat(processo);
    q.ParamByName("ID_AUTO_TEXTO").SetAsFloat(idAutoTexto);
    q.Open();
    return !q.IsEmpty();
}

void TF_ParametroFinanceiroDetalhe::AjustaMotivoBloqueioPadrao() {
    if (!Editando()) return;
    db::TField& f = MainTable->FieldByName("BV_CODIGO_MOTIVO_BLOQUEIO");
    // "0" is no reason chosen, as empty is.
    const std::string texto = Trim(f.AsString());
    if (texto.empty() || texto == "0") f.SetAsInteger(12);
}

void TF_ParametroFinanceiroDetalhe::RegraHistorico(TRadioButton* botao) {
    const bool inicio = botao == rbDesde || botao == rbAnterior;
    const bool data = botao == rbDesde || botao == rbAte;
    TControl* dataEdit = Controle(inicio ? "DATA_INICIO_HISTORICO_CLIENTE" : "DATA_FIM_HISTORICO_CLIENTE");
    TControl* diasEdit = Controle(inicio ? "DIA_INICIO_HISTORICO_CLIENTE" : "DIA_FIM_HISTORICO_CLIENTE");
    TLabel* rotulo = inicio ? lbDiasInicio : lbDiasFim;
    dataEdit->SetEnabled(data);
    diasEdit->SetEnabled(!data);
    rotulo->SetEnabled(!data);
    if (!MainTable || !MainTable->Active()) return;
    const char* limpa = data ? (inicio ? "DIA_INICIO_HISTORICO_CLIENTE" : "DIA_FIM_HISTORICO_CLIENTE")
                             : (inicio ? "DATA_INICIO_HISTORICO_CLIENTE" : "DATA_FIM_HISTORICO_CLIENTE");
    if (MainTable->FieldByName(limpa).IsNull()) return;
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    MainTable->FieldByName(limpa).Clear();
}

void TF_ParametroFinanceiroDetalhe::Marca(TRadioButton* marcado, TRadioButton* outro) {
    outro->SetChecked(false);
    marcado->SetChecked(true);
}

void TF_ParametroFinanceiroDetalhe::TabGeralShow() {
    if (!MainTable || !MainTable->Active()) return;
    auto vazio = [this](const char* c) { return MainTable->FieldByName(c).IsNull(); };
    if (!vazio("DATA_INICIO_HISTORICO_CLIENTE")) {
        RegraHistorico(rbDesde);
    } else if (!vazio("DIA_INICIO_HISTORICO_CLIENTE")) {
        RegraHistorico(rbAnterior);
        Marca(rbAnterior, rbDesde);
    }
    if (!vazio("DATA_FIM_HISTORICO_CLIENTE")) {
        RegraHistorico(rbAte);
    } else if (!vazio("DIA_FIM_HISTORICO_CLIENTE")) {
        RegraHistorico(rbApos);
        Marca(rbApos, rbAte);
    }
}

void TF_ParametroFinanceiroDetalhe::RegraCaixa(const std::string& coluna) {
    const bool marcado = Caixa(coluna) && Caixa(coluna)->Checked();
    if (coluna == "GERA_MOVIMENTOBANC_LIB_CREDITO") {
        for (TControl* c : {Controle("CONTA_TAXA"), static_cast<TControl*>(Botao("CONTA_TAXA")),
                            Controle("DATA_INCIO_MOVI_LIB_CREDITO")})
            c->SetEnabled(marcado);
        if (MainTable && MainTable->Active() && marcado &&
            MainTable->FieldByName("DATA_INCIO_MOVI_LIB_CREDITO").IsNull()) {
            if (MainTable->State() == db::dsBrowse) MainTable->Edit();
            MainTable->FieldByName("DATA_INCIO_MOVI_LIB_CREDITO").SetAsDateTime(TDateTime(static_cast<double>(
                static_cast<long long>(DataServidor().Value()))));
        }
    } else if (coluna == "OBRIG_APROV_RECEBER_MANUAIS") {
        Controle("ID_AUTO_TEXTO_REPROVA")->SetEnabled(marcado);
        Botao("ID_AUTO_TEXTO_REPROVA")->SetEnabled(marcado);
        if (!marcado && Editando()) {
            Limpa("ID_AUTO_TEXTO_REPROVA");
            Limpa("NOME_AUTO_TEXTO_REPROVA");
        }
    } else if (coluna == "SOLICITA_MOTIVO_ALT_LIMITE_CRE") {
        auto* e = dynamic_cast<TDBEdit*>(Controle("PRAZO_AVALIACAO_CREDITO"));
        if (!marcado) Limpa("PRAZO_AVALIACAO_CREDITO");
        e->SetReadOnly(!marcado);
        Cor(e, marcado);
    } else if (coluna == "CONV_ALTERA_VENCIMENTODESATIVA") {
        habilitaInstrucaoPDV(marcado);
    } else if (coluna == "UTILIZA_CTRL_VECTO_DIAS_FIXOS") {
        if (MainTable && Editando()) {
            // Posted to the row at once.
            habilitaControleVencimentoDiasFixos(Vale1("UTILIZA_CTRL_VECTO_DIAS_FIXOS"));
        } else {
            habilitaControleVencimentoDiasFixos(marcado);
        }
    } else if (coluna == "APROVACAO_LIQ_CANCEL_PAGAR") {
        HabilitaAutoTextoPagar(marcado);
    } else if (coluna == "APROVACAO_LIQ_CANCEL_RECEBER") {
        HabilitaAutoTextoReceber(marcado);
    } else if (coluna == "GERAR_INSTRUCAO_BAIXA_BANCO") {
        if (!Editando()) return;
        auto* e = dynamic_cast<TDBEdit*>(Controle("CODIGO_INSTRUCAO_BAIXA_BANCO"));
        e->SetReadOnly(!marcado);
        Botao("CODIGO_INSTRUCAO_BAIXA_BANCO")->SetEnabled(marcado);
        Cor(e, marcado);
        if (!marcado) {
            Limpa("CODIGO_INSTRUCAO_BAIXA_BANCO");
            Limpa("instrucao_cobranca_descricao");
        }
    } else if (coluna == "BV_ALTERAR_SITUACAO_BLOQUEIO") {
        TControl* e = Controle("CODIGO_SITUACAO");
        e->SetEnabled(marcado);
        Cor(e, marcado);
        Botao("CODIGO_SITUACAO")->SetEnabled(marcado);
        if (!marcado && MainTable && MainTable->Active() && !MainTable->FieldByName("CODIGO_SITUACAO").IsNull() &&
            Editando()) {
            Limpa("CODIGO_SITUACAO");
            Limpa("BV_SITUACAO_CLIENTE");
            Limpa("DESCRICAO_SITUACAO_CLIENTE");
        }
    } else {
        for (const char* b : kBlocos)
            if (coluna == b && marcado) AjustaMotivoBloqueioPadrao();
    }
}

void TF_ParametroFinanceiroDetalhe::FormShow(TComponent* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    for (TRadioButton* r : {rbDesde, rbAnterior, rbAte, rbApos}) r->SetEnabled(true);  // a lock comes at activation
    PageLiquidacao->SetActivePage(TabEspecies);
    if (Editando()) RegraCaixa("GERAR_INSTRUCAO_BAIXA_BANCO");
    PageControl1->SetActivePage(TabGeral);
    const bool novo = MainTable && MainTable->State() == db::dsInsert;
    DBEdit1->SetEnabled(novo);
    SpeedButton1->SetEnabled(novo);
    if (novo && DBEdit1->CanFocus()) FocusControl(DBEdit1);
    if (MainTable && MainTable->Active()) {
        for (const auto& [campo, rotulo] : rotulosDasDatas_)
            if (db::TField* f = MainTable->FindField(campo)) f->DisplayLabel = rotulo;
        if (!MainTable->FieldByName("DATA_INICIO_HISTORICO_CLIENTE").IsNull()) Marca(rbDesde, rbAnterior);
        else if (!MainTable->FieldByName("DIA_INICIO_HISTORICO_CLIENTE").IsNull()) Marca(rbAnterior, rbDesde);
        if (!MainTable->FieldByName("DATA_FIM_HISTORICO_CLIENTE").IsNull()) Marca(rbAte, rbApos);
        else if (!MainTable->FieldByName("DIA_FIM_HISTORICO_CLIENTE").IsNull()) Marca(rbApos, rbAte);
    }
    const db::TValue plano = ValorConfiguracao("plano_contas_unificado");
    plano_contas_unificado = plano.IsNull() ? 0 : static_cast<int>(plano.AsFloat());
    lbEmpenho->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil para Conversão" : "Empenho para Conversão");
    SubListas->AoMostrar();
    FechamentoFluxo->Reabre();
    if (MainTable && MainTable->State() == db::dsEdit) habilitaInstrucaoPDV(Vale1("CONV_ALTERA_VENCIMENTODESATIVA"));
    {
        const bool prazo = Vale1("SOLICITA_MOTIVO_ALT_LIMITE_CRE");
        auto* e = dynamic_cast<TDBEdit*>(Controle("PRAZO_AVALIACAO_CREDITO"));
        e->SetReadOnly(!prazo);
        Cor(e, prazo);
    }
    habilitaControleVencimentoDiasFixos(Vale1("UTILIZA_CTRL_VECTO_DIAS_FIXOS"));
    PesquisarConta = false;
    PesquisarContaAcPagar = false;
    AbreDuplicataFactoring();
    RegraCaixa("OBRIG_APROV_RECEBER_MANUAIS");
    PageAcordos->SetActivePage(TabAcordoReceber);
    HabilitaAutoTextoPagar(Vale1("APROVACAO_LIQ_CANCEL_PAGAR"));
    HabilitaAutoTextoReceber(Vale1("APROVACAO_LIQ_CANCEL_RECEBER"));
    PageGeral->SetActivePage(TabGeralReceber);
    Qr_MotivoBloqueio.Close();
    Qr_MotivoBloqueio.Open();
    if (auto* c = dynamic_cast<TDBLookupComboBox*>(Controle("BV_CODIGO_MOTIVO_BLOQUEIO"))) c->Refresh();
    RegraCaixa("GERA_MOVIMENTOBANC_LIB_CREDITO");
    // Values never stored are not typed: the cost object on a change, the two columns only a
    // change stores on a new row.
    Controle("OBJETO_CUSTO_ORCAMENTO")->SetEnabled(novo);
    Botao("OBJETO_CUSTO_ORCAMENTO")->SetEnabled(novo);
    Controle("REC_DESCONTO2_DESCONTO_ATE")->SetEnabled(!novo);
    Controle("QTDE_APROVACAO_FINANCEIRA")->SetEnabled(!novo);
    TabGeralShow();
    // The first focus is the company on a new row, else the first control that takes typing
    // (never the company's name, which is only shown).
    if (!novo)
        if (TControl* c = PrimeiroEditavel()) FocusControl(c);
}

void TF_ParametroFinanceiroDetalhe::FormActivate(TComponent* Sender) {
    TF_DetailGrid5::FormActivate(Sender);
    if (SavedObjectsCount > 0) {
        for (auto& [coluna, botao] : botoes_) botao->SetEnabled(false);  // the lock takes the searches too
        // and the history period's buttons, which clear the column of the other choice
        for (TRadioButton* r : {rbDesde, rbAnterior, rbAte, rbApos}) r->SetEnabled(false);
        // Nothing takes typing now: the keyboard goes to the tabs, through which the user reads.
        TControl* ativo = ActiveControl();
        auto* ro = dynamic_cast<IReadOnlyControl*>(ativo);
        if (!ativo || (ro && ro->ReadOnly()) || !ativo->Enabled()) {
            if (TControl* c = PrimeiroEditavel()) FocusControl(c);
            else FocusControl(PageControl1);
        }
    }
    TabCobranca->SetTabVisible(false);
}

bool TF_ParametroFinanceiroDetalhe::ValidaAutoTextos() {
    struct TLado {
        const char* Caixa;
        const char* Coluna;
        const char* Lado;
    };
    const TLado lados[] = {{"APROVACAO_LIQ_CANCEL_PAGAR", "ID_AUTO_TEXTO_REPROVA_PAGAR", "Pagar"},
                           {"APROVACAO_LIQ_CANCEL_RECEBER", "ID_AUTO_TEXTO_REPROVA_RECEBER", "Receber"}};
    for (const TLado& l : lados) {
        if (!Caixa(l.Caixa)->Checked()) continue;
        long long codigo = 0;
        try {
            const std::string texto = Trim(Controle(l.Coluna)->Text());
            size_t fim = 0;
            codigo = texto.empty() ? 0 : std::stoll(texto, &fim);
            if (fim != texto.size()) codigo = 0;
        } catch (...) {
            codigo = 0;
        }
        const std::string lado = l.Lado;
        if (codigo == 0) {
            MessageDlg("Quando o campo \"Necessita aprovação workflow para liquidação por cancelamento\" no Contas a " +
                           lado + " está ativado, \ré obrigatório informar o campo \"Auto texto quando reprovado\".",
                       TMsgDlgType::mtWarning, mbOK);
            return false;
        }
        if (!AutoTextoValido(9, static_cast<double>(codigo))) {
            MessageDlg("O Código do Auto texto informado não é válido para o campo \"Auto texto quando reprovado\" do "
                       "Contas a " + lado + " .",
                       TMsgDlgType::mtWarning, mbOK);
            return false;
        }
    }
    return true;
}

// ---- factoring exceptions ----------------------------------------------------------------------------
// Tab "Geral", "Negociação Desconto Título": the list of the row's factoring companies with their
// own settlement type, its update statements, its checks, the buttons and the pop-up menu, and the
// dialog that edits one exception. Adding or changing one saves the parameter row first, with
// every check of a save.

void TF_ParametroFinanceiroDetalhe::CriaFactoring() {
    db::TQuery& q = Q_DuplicataFactoring;
    q.Name = "Q_DuplicataFactoring";
    q.SetDatabaseName("Data_Base");
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&UPD_DuplicataFactoring);
    q.SQL() = std::vector<std::string>{
        "SELECT DP_FAC.*, FCT.RAZAO_SOCIAL NOME_FACTORING, TB.DESCRICAO DESCRICAO_TIPO_BAIXA",
        "  FROM KORVA_FIN.DESCONTO_DUPLICATA_FACTORING DP_FAC, KORVA_FIN.PARAMETROS P, KORVA_FIN.TIPO_BAIXA TB,",
        "       KORVA_FIN.FACTORING FCT",
        " WHERE DP_FAC.ID_PARAMETRO = P.ID_PARAMETRO",
        "   AND DP_FAC.TIPO_BAIXA = TB.CODIGO_TIPO_BAIXA",
        "   AND DP_FAC.CODIGO_FACTORING = FCT.CODIGO_FACTORING",
        "   AND DP_FAC.ID_PARAMETRO = :ID_PARAMETRO"};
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
    q.BeforeOpen.Bind("Q_DuplicataFactoringBeforeOpen", [this](db::TDataSet&) { Q_DuplicataFactoring.ParamByName("ID_PARAMETRO").SetAsFloat(IdParametro()); });
    q.AfterOpen.Bind("Q_DuplicataFactoringAfterOpen", [this](db::TDataSet&) { HabilitaFactoring(); });
    q.AfterInsert.Bind("Q_DuplicataFactoringAfterInsert", [this](db::TDataSet& ds) {
        ds.FieldByName("ID_DESCONTO_DUPLICATA_FACTORIN").SetAsFloat(ProximoSequencial("KORVA_FIN.SQ_DESCONTO_DUPLICATA_FACTORIN"));
        ds.FieldByName("ID_PARAMETRO").SetAsFloat(IdParametro());
    });
    q.BeforePost.Bind("Q_DuplicataFactoringBeforePost", [this](db::TDataSet& ds) { DuplicataFactoringBeforePost(ds); });
    q.BeforeDelete.Bind("Q_DuplicataFactoringBeforeDelete", [this](db::TDataSet&) { regras_parametro::ExigeEmpresaDaLinha(MainTable); });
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
    BTN_AdicionarFactoring->OnClick.Bind("BTN_AdicionarFactoringClick", [this](TComponent* s) { BTN_AdicionarFactoringClick(s); });
    BTN_AlterarFactoring->OnClick.Bind("BTN_AlterarFactoringClick", [this](TComponent* s) { BTN_AlterarFactoringClick(s); });
    BTN_ExcluirFactoring->OnClick.Bind("BTN_ExcluirFactoringClick", [this](TComponent* s) { BTN_ExcluirFactoringClick(s); });
    PopupMenuFactoring = new TPopupMenu(this, "PopupMenuFactoring");
    AdicionaFactoring1 = PopupMenuFactoring->Add("AdicionaFactoring1", "&Adiciona", "Ins");
    ModificaFactoring1 = PopupMenuFactoring->Add("ModificaFactoring1", "&Modifica", "Enter");
    ExcluiFactoring1 = PopupMenuFactoring->Add("ExcluiFactoring1", "&Exclui", "Ctrl+Del");
    AdicionaFactoring1->OnClick.Bind("AdicionaFactoring1Click", [this](TComponent*) { BTN_AdicionarFactoring->Click(); });
    ModificaFactoring1->OnClick.Bind("ModificaFactoring1Click", [this](TComponent*) { BTN_AlterarFactoring->Click(); });
    ExcluiFactoring1->OnClick.Bind("ExcluiFactoring1Click", [this](TComponent*) { BTN_ExcluirFactoring->Click(); });
    PopupMenuFactoring->AttachTo(GridFactoring->Widget());
    InsAdicionaDaGrade(*GridFactoring, AdicionaFactoring1);
    HabilitaFactoring();

    F_ParametroDuplicataFactoring = new TF_ParametroDuplicataFactoring(this);
    F_ParametroDuplicataFactoring->AfterConstruction();
}

void TF_ParametroFinanceiroDetalhe::LiberaFactoring() {
    FreeAndNil(F_ParametroDuplicataFactoring);
    GridFactoringDBTableView->SetDataSource(nullptr);
    DS_DuplicataFactoring->SetDataSet(nullptr);
}

double TF_ParametroFinanceiroDetalhe::IdParametro() const {
    if (!MainTable || !MainTable->Active()) return 0;
    return MainTable->FieldByName("ID_PARAMETRO").AsFloat();
}

void TF_ParametroFinanceiroDetalhe::AbreDuplicataFactoring() {
    Q_DuplicataFactoring.Close();
    Q_DuplicataFactoring.Open();
}

void TF_ParametroFinanceiroDetalhe::HabilitaFactoring() {
    // The read-only lock keeps what it recorded.
    if (SavedObjectsCount > 0) return;
    const bool linhas = Q_DuplicataFactoring.Active() && !Q_DuplicataFactoring.IsEmpty();
    BTN_AlterarFactoring->SetEnabled(linhas);
    BTN_ExcluirFactoring->SetEnabled(linhas);
    ModificaFactoring1->SetEnabled(linhas);
    ExcluiFactoring1->SetEnabled(linhas);
}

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

void TF_ParametroFinanceiroDetalhe::DuplicataFactoringBeforePost(db::TDataSet& ds) {
    regras_parametro::ExigeEmpresaDaLinha(MainTable);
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
    const bool mudou = ds.State() == db::dsInsert || antes.IsNull() || antes.AsFloat() != codigo.AsFloat();
    if (mudou && FactoringJaCadastrado(codigo.AsFloat(), ds.FieldByName("ID_PARAMETRO").AsFloat()))
        recusa("Factoring não permitido, já cadastrado no Brivanto. !", F_ParametroDuplicataFactoring->DBEDT_Factoring);
}

namespace {

// Without the update right an existing row is only shown: its lists change nothing.
bool SomenteLeitura(const direitos::TDireitos& d, const db::TQuery* linha) {
    return d.NO_Update && !(linha && linha->State() == db::dsInsert);
}

}  // namespace

void TF_ParametroFinanceiroDetalhe::GravaParametroAntes() {
    if (!Editando()) return;
    ExecutaOnExit();
    Grava();
    Altera();
}

void TF_ParametroFinanceiroDetalhe::BTN_AdicionarFactoringClick(TComponent*) {
    regras_parametro::ExigeEmpresaDaLinha(MainTable);
    const direitos::TDireitos d = direitos::LeDireitos();
    if (SomenteLeitura(d, MainTable)) direitos::Recusa(direitos::kSemAlteracao);
    if (d.NO_Insert) direitos::Recusa(direitos::kSemInclusao);
    GravaParametroAntes();
    if (!Q_DuplicataFactoring.Active()) AbreDuplicataFactoring();
    F_ParametroDuplicataFactoring->NovoRegistro(Q_DuplicataFactoring);
    AbreDuplicataFactoring();
}

void TF_ParametroFinanceiroDetalhe::BTN_AlterarFactoringClick(TComponent*) {
    regras_parametro::ExigeEmpresaDaLinha(MainTable);
    const direitos::TDireitos d = direitos::LeDireitos();
    if (d.NO_Update) direitos::Recusa(direitos::kSemAlteracao);
    if (!Q_DuplicataFactoring.Active() || Q_DuplicataFactoring.IsEmpty()) return;
    GravaParametroAntes();
    F_ParametroDuplicataFactoring->AlteraRegistro(Q_DuplicataFactoring);
}

void TF_ParametroFinanceiroDetalhe::BTN_ExcluirFactoringClick(TComponent*) {
    regras_parametro::ExigeEmpresaDaLinha(MainTable);
    const direitos::TDireitos d = direitos::LeDireitos();
    if (d.NO_Delete) direitos::Recusa(direitos::kSemExclusao);
    if (SomenteLeitura(d, MainTable)) direitos::Recusa(direitos::kSemAlteracao);
    if (!Q_DuplicataFactoring.Active() || Q_DuplicataFactoring.IsEmpty()) return;
    F_ParametroDuplicataFactoring->ExcluiRegistro(Q_DuplicataFactoring, true, 0);
    AbreDuplicataFactoring();
}
