#include "U_ParametroFinanceiroDetalhe.h"

#include <algorithm>
#include <cctype>

#include "FechamentoFreteComissao.h"
#include "PesquisaComum.h"
#include "PesquisasParametro.h"
#include "RotinasGlobais.h"
#include "SubListasParametro.h"
#include "U_ParametroFechamentoFreteComissao.h"
#include "U_PesquisaGlobal5.h"
#include "U_ParametroFinanceiro.h"
#include "core/SysUtils.h"
#include "db/DataSet.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/DBEditors.h"
#include "ui/Dialogs.h"

using namespace korva;
using namespace korva::ui;

TF_ParametroFinanceiroDetalhe* F_ParametroFinanceiroDetalhe = nullptr;

namespace {

enum class TTipo { Edit, Lookup, Check, CxCheck, Radio, Spin, Data, Memo, Senha, Combo, Numero };

// One control of the editor: where it stands, what it is, the column it edits, its caption,
// the column of the description shown beside a code, and the most characters it takes.
struct TControleDef {
    const char* Pagina;
    TTipo Tipo;
    const char* Coluna;
    const char* Rotulo;
    const char* Descricao = nullptr;
    int Tamanho = 0;
};

// Pages (inner tabs and groups) in the order they are made: key, parent key ("" for the main
// page control), caption; a parent key starting with '#' makes a group box on that page.
struct TPaginaDef {
    const char* Chave;
    const char* Pai;
    const char* Titulo;
};

const TPaginaDef kPaginas[] = {
    {"Cobranca", "", "Cobrança"},
    {"Liquidacao", "", "Liquidação Títulos"},
    {"Vencimentos", "", "Vencimentos"},
    {"Instrucoes", "", "Instruções"},
    {"Geral", "", "Geral"},
    {"FluxoCaixa", "", "Fluxo de Caixa"},
    {"BoaVista", "", "Integração Boa Vista"},
    {"Receber", "#Liquidacao", "Contas a Receber"},
    {"Pagar", "#Liquidacao", "Contas a Pagar"},
    {"Especies", "Liquidacao", "Espécies de Título"},
    {"Identificacao", "Liquidacao", "Identificação Crédito"},
    {"Acordos", "Liquidacao", "Acordos Comerciais"},
    {"AcordoReceber", "Acordos", "Título a Receber"},
    {"AcordoPagar", "Acordos", "Título a Pagar"},
    {"GeralReceber", "Geral", "Títulos a Receber"},
    {"GeralPagar", "Geral", "Títulos a Pagar"},
    {"Bancario", "Geral", "Bancário"},
    {"Cheques", "Geral", "Cheques"},
    {"Negociacao", "Geral", "Negociação Desconto Título"},
    {"Aprovacao", "Geral", "Aprovação Financeira"},
    {"Clientes", "Geral", "Clientes"},
    {"Outros", "Geral", "Indicadores, Sufixo, Crédito"},
    {"WebService", "#FluxoCaixa", "Web Service"},
    {"Remessa", "#BoaVista", "  Remessa  "},
    {"Bloqueios", "#BoaVista", "  Ativar Bloqueios  "},
};

const TControleDef kControles[] = {
    // Cobrança (hidden)
    {"Cobranca", TTipo::Lookup, "CODIGO_ESPECIE", "Espécie Cheque", "DESCRICAO_ESPECIE_CHEQUE"},
    {"Cobranca", TTipo::Check, "IMPRIMIR_VALOR_EXTENSO", "Reimprimir Valor no Extenso"},
    {"Cobranca", TTipo::Lookup, "CODIGO_HISTORICO_CHEQUE_TROCA", "Histórico", "DESCRICAO_HISTORICO_CHE_TROCA"},
    {"Cobranca", TTipo::Edit, "CODIGO_ESPECIE_CHEQUE_TROCA", "Espécie"},
    {"Cobranca", TTipo::Lookup, "BANCO_PADRAO", "Banco Padrão", "NOME_BANCO"},
    {"Cobranca", TTipo::Lookup, "CODIGO_HISTORICO", "Histórico", "DESCRICAO_HISTORICO"},
    {"Cobranca", TTipo::Lookup, "NUMERO_CONTA", "Conta Corrente", "NOME_CONTA_CORRENTE"},
    {"Cobranca", TTipo::Lookup, "CODIGO_TIPO_BAIXA", "Tipo Baixa", "DESCRICAO_TIPO_BAIXA"},
    {"Cobranca", TTipo::Edit, "DIRETORIO_REMESSA", "Diretório Remessa "},
    {"Cobranca", TTipo::Edit, "DIRETORIO_RETORNO", "Diretório Retorno"},
    // Liquidação Títulos: receivables
    {"Receber", TTipo::Lookup, "CONTA_RA1", "Acréscimo 1", "DESCRICAO_RA1"},
    {"Receber", TTipo::Check, "REC_ACRESCIMO1_MULTA", "Multa"},
    {"Receber", TTipo::Check, "REC_ACRESCIMO1_MORA", "Mora Diária"},
    {"Receber", TTipo::Check, "REC_ACRESCIMO1_PERMITE_VALOR", "Valor"},
    {"Receber", TTipo::Check, "REC_ACRESCIMO1_PERMITE_CONTA", "Conta"},
    {"Receber", TTipo::Lookup, "CONTA_RA2", "Acréscimo 2", "DESCRICAO_RA2"},
    {"Receber", TTipo::Check, "REC_ACRESCIMO2_MULTA", "Multa"},
    {"Receber", TTipo::Check, "REC_ACRESCIMO2_MORA", "Mora Diária"},
    {"Receber", TTipo::Check, "REC_ACRESCIMO2_PERMITE_VALOR", "Valor"},
    {"Receber", TTipo::Check, "REC_ACRESCIMO2_PERMITE_CONTA", "Conta"},
    {"Receber", TTipo::Lookup, "CONTA_RD1", "Desconto 1", "DESCRICAO_RD1"},
    {"Receber", TTipo::Check, "REC_DESCONTO1_DESCONTO_ATE", "Desconto Até"},
    {"Receber", TTipo::Check, "REC_ABATE_COMISSAO_DESC1", "Gerar Abatimento Comissão"},
    {"Receber", TTipo::Check, "REC_DESCONTO1_PERMITE_VALOR", "Valor"},
    {"Receber", TTipo::Check, "REC_DESCONTO1_PERMITE_CONTA", "Conta"},
    {"Receber", TTipo::Lookup, "CONTA_RD2", "Desconto 2", "DESCRICAO_RD2"},
    {"Receber", TTipo::Check, "REC_DESCONTO2_DESCONTO_ATE", "Desconto Até"},
    {"Receber", TTipo::Check, "REC_ABATE_COMISSAO_DESC2", "Gerar Abatimento Comissão"},
    {"Receber", TTipo::Check, "REC_DESCONTO2_PERMITE_VALOR", "Valor"},
    {"Receber", TTipo::Check, "REC_DESCONTO2_PERMITE_CONTA", "Conta"},
    {"Receber", TTipo::Lookup, "NUMERO_CONTA_JUROS_BOLETO", "Juros Boleto", "DESC_CONTA_JUROS_BOLETO"},
    {"Receber", TTipo::CxCheck, "APROVACAO_LIQ_CANCEL_RECEBER", "Necessita aprovação workflow para liquidação por cancelamento"},
    {"Receber", TTipo::Lookup, "ID_AUTO_TEXTO_REPROVA_RECEBER", "Auto texto quando reprovado", "descricao_auto_texto_Rec"},
    // payables
    {"Pagar", TTipo::Lookup, "CONTA_PA1", "Acréscimo 1", "DESCRICAO_PA1"},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO1_MULTA", "Multa"},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO1_MORA", "Juros"},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO1_OUTROS", "Outros Acresc."},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO1_PERMITE_VALOR", "Valor"},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO1_PERMITE_CONTA", "Conta"},
    {"Pagar", TTipo::Lookup, "CONTA_PA2", "Acréscimo 2", "DESCRICAO_PA2"},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO2_MULTA", "Multa"},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO2_MORA", "Juros"},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO2_OUTROS", "Outros Acresc."},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO2_PERMITE_VALOR", "Valor"},
    {"Pagar", TTipo::Check, "PAG_ACRESCIMO2_PERMITE_CONTA", "Conta"},
    {"Pagar", TTipo::Lookup, "CONTA_PD1", "Desconto 1", "DESCRICAO_PD1"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO1_DESCONTO_ATE", "Desconto Até"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO1_DESCONTO_DIARIO", "Desconto Diário"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO1_ABATIMENTO", "Abatimento"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO1_PERMITE_VALOR", "Valor"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO1_PERMITE_CONTA", "Conta"},
    {"Pagar", TTipo::Lookup, "CONTA_PD2", "Desconto 2", "DESCRICAO_PD2"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO2_DESCONTO_ATE", "Desconto Até"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO2_DESCONTO_DIARIO", "Desconto Diário"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO2_ABATIMENTO", "Abatimento"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO2_PERMITE_VALOR", "Valor"},
    {"Pagar", TTipo::Check, "PAG_DESCONTO2_PERMITE_CONTA", "Conta"},
    {"Pagar", TTipo::Numero, "VALOR_LIMITE_COBRANCA", "Valor Limite Cobrança Tarifa"},
    {"Pagar", TTipo::Check, "AGRUPAR_FORNECEDOR_LIQUIDACAO", "Agrupar Fornecedores no Mesmo Documento"},
    {"Pagar", TTipo::Check, "LIQUIDA_VARIOS_CHEQUES", "Liquidação com Vários Cheques"},
    {"Pagar", TTipo::Check, "UTILIZA_LIBERACAO_PAGAMENTO", "Utilizar Controle para Liberação de Pagamentos"},
    {"Pagar", TTipo::Check, "BLOQUEA_PAGAMENTO_VALOR_MAIOR", "Bloquear Pagamento c/ Valor acima do Valor Atualizado"},
    {"Pagar", TTipo::Check, "PERMITE_PAGAMENTO_ANTECIPADO", "Permite Pagamento Antecipado"},
    {"Pagar", TTipo::Check, "UTILIZA_EMPRESA_LOCAL_CC", "Selecionar Empresa Local conforme Conta Corrente Selecionada"},
    {"Pagar", TTipo::CxCheck, "APROVACAO_LIQ_CANCEL_PAGAR", "Necessita aprovação workflow para liquidação por cancelamento"},
    {"Pagar", TTipo::Lookup, "ID_AUTO_TEXTO_REPROVA_PAGAR", "Auto texto quando reprovado", "descricao_auto_texto_Pag"},
    {"Liquidacao", TTipo::Check, "GERAR_INSTRUCAO_BAIXA_BANCO", "Gerar instrução de retirada do banco automaticamente"},
    {"Liquidacao", TTipo::Lookup, "CODIGO_INSTRUCAO_BAIXA_BANCO", "Código Instrução", "instrucao_cobranca_descricao"},
    {"Liquidacao", TTipo::CxCheck, "UTILIZA_COMPENSACAO_FINANCEIRA", "Utiliza Compensação Financeira (Encontro de Contas)"},
    {"Especies", TTipo::Lookup, "CODIGO_ESPECIE_CONVERSAO", "Espécie Título Conversão", "DESCRICAO_ESPECIE_CONVERSAO"},
    {"Especies", TTipo::Lookup, "CODIGO_ESPECIE_PROMISSORIA", "Espécie Título Nota Promissória", "DESCRICAO_ESPECIE_PROMISSORIA"},
    {"Especies", TTipo::Lookup, "CODIGO_HISTORICO_TROCO_CHEQUE", "Histórico Troco Cheque", "DESCR_HISTORICO_TROCO_CHEQUE"},
    {"Identificacao", TTipo::Radio, "DATA_IDENTIFICACAO_CI", "Data da Liquidação Crédito Indefinido"},
    {"AcordoReceber", TTipo::Lookup, "CODIGO_TIPO_BAIXA_ACORDO", "Tipo de Baixa", "desc_tipo_baixa_acordo"},
    {"AcordoReceber", TTipo::Lookup, "HISTORICO_BANCARIO_ACORDO", "Histórico Bancário", "desc_historico_acordo"},
    {"AcordoReceber", TTipo::Lookup, "NUMERO_CONTA_ACORDO", "Conta Corrente", "nome_conta_acordo"},
    {"AcordoReceber", TTipo::Numero, "TOLERANCIA_ACORDO", "Tolerância R$"},
    {"AcordoPagar", TTipo::Lookup, "CODIGO_TIPO_BAIXA_AC_PAGAR", "Tipo de Baixa", "DESC_TIPO_BAIXA_AC_PAGAR"},
    {"AcordoPagar", TTipo::Lookup, "HISTORICO_BANCARIO_AC_PAGAR", "Histórico Bancário", "desc_historico_ac_pagar"},
    {"AcordoPagar", TTipo::Lookup, "NUMERO_CONTA_AC_PAGAR", "Conta Corrente", "nome_conta_ac_pagar"},
    {"AcordoPagar", TTipo::Numero, "TOLERANCIA_AC_PAGAR", "Tolerância R$"},
    // Vencimentos
    {"Vencimentos", TTipo::Numero, "DIAS_VENCIMENTO_FUTURO_PAGAR", "Vencimento Original Número Dias Futuro Pagar"},
    {"Vencimentos", TTipo::Numero, "DIAS_VENCIMENTO_FUTURO_RECEBER", "Vencimento Original Número Dias Futuro Receber"},
    {"Vencimentos", TTipo::Data, "VENCIMENTO_COMISSAO_A_LIBERAR", "Dia Previsto Para Comissões A Liberar"},
    {"Vencimentos", TTipo::Data, "VENCIMENTO_COMISSAO_LIBERADA", "Dia Previsto Para Comissões Liberadas"},
    {"Vencimentos", TTipo::Check, "CONSIDERA_DESCONTO_TITULO", "Considera Desconto do Título"},
    {"Vencimentos", TTipo::Numero, "DIAS_MINIMO_VENCIMENTO", "Dias Mínimos para Vencimento"},
    {"Vencimentos", TTipo::Check, "PRORROGACAO_VENCIMENTO_PAGAR", "Permite prorrogação de vencimento na conversão de título a pagar   "},
    {"Vencimentos", TTipo::Check, "CONCATENA_DESC_ITENS_OBS_TIT", "Incluir Descrição do Item nas Observações do Título Pagar"},
    {"Vencimentos", TTipo::CxCheck, "UTILIZA_CTRL_VECTO_DIAS_FIXOS", "Utiliza controle de Vencimento em dias Fixos"},
    {"Vencimentos", TTipo::Lookup, "OCORRENCIA_PAGAR_DIAS_FIXOS", "Ocorrência Pagar", "desc_ocorrencia_dias_fixos"},
    // Instruções
    {"Instrucoes", TTipo::Lookup, "CODIGO_INSTRUCAO_COBRANCA", "Instrução Cobrança", "INSTRUCAO_COBRANCA"},
    {"Instrucoes", TTipo::Lookup, "CODIGO_INSTRUCAO_PARCIAL", "Instrução parcial s/envio para o Banco", "INSTRUCAO_PARCIAL"},
    {"Instrucoes", TTipo::Lookup, "CODIGO_INSTRUCAO_INTEGRAL", "Instrução integral s/envio para o Banco", "INSTRUCAO_INTEGRAL"},
    {"Instrucoes", TTipo::Lookup, "INSTRUCAO_PARCIAL_DEPOSITO", "Instrução parcial c/envio para o Banco", "DESCRICAO_PARCIAL_DEPOSITO"},
    {"Instrucoes", TTipo::Lookup, "INSTRUCAO_INTEGRAL_DEPOSITO", "Instrução integral c/envio para o banco", "DESCRICAO_INTEGRAL_DEPOSITO"},
    {"Instrucoes", TTipo::Lookup, "BONIFICACAO", "Instrução de Bonificação", "DESCRICAO_BONIFICACAO"},
    {"Instrucoes", TTipo::Lookup, "CLASSIFICACAO_SEM_ENVIO", "Instrução de Quebra de Peso e Classificação s/ envio para o Banco", "DESCRICAO_CLASSIF_SEM_ENVIO"},
    {"Instrucoes", TTipo::Lookup, "CLASSIFICACAO_COM_ENVIO", "Instrução de Quebra de Peso e Classificação c/ envio para o Banco", "DESCRICAO_CLASSIF_COM_ENVIO"},
    {"Instrucoes", TTipo::Lookup, "DEVOLUCAO_OUTRA_VENDA_S_ENVIO", "Instrução com Abatimento Outra Venda s/ Envio ao Banco", "DESC_DEV_OUTRA_VENDA_SEM_ENVIO"},
    {"Instrucoes", TTipo::Lookup, "DEVOLUCAO_OUTRA_VENDA_C_ENVIO", "Instrução com Abatimento Outra Venda c/ Envio ao Banco", "DESC_DEV_OUTRA_VENDA_COM_ENVIO"},
    {"Instrucoes", TTipo::Lookup, "CODIGO_BAIXA_DEV_INTEGRAL", "Código Baixa Devolução Integral", "DESCRICAO_BAIXA_DEV_INTEGRAL"},
    {"Instrucoes", TTipo::Check, "CONV_ALTERA_VENCIMENTODESATIVA", "Alterar o Vencimento do Título ao Desativar o conveniado"},
    {"Instrucoes", TTipo::Lookup, "CONV_COD_INSTRUCAO_VENCIMENTO", "Instrução de Alteração do Vencimento", "DESC_INST_PDV_VENCIMENTO"},
    {"Instrucoes", TTipo::Lookup, "CONV_COD_INSTRUCAO_VCTORIGINAL", "Instrução de Alteração do Vencimento Original", "DESC_INST_PDV_VCTO_ORIGINAL"},
    // Geral
    {"GeralReceber", TTipo::Memo, "FILTRO_ESPECIE_TITULO", "Espécie Registro Duplicata"},
    {"GeralReceber", TTipo::Lookup, "TIPO_BAIXA_PERDA_MERCANTIL", "Perda Mercantil", "DESCRICAO_TIPO_BAIXA_MERCANTIL"},
    {"GeralReceber", TTipo::Lookup, "TIPO_BAIXA_JURIDICO", "Jurídico", "DESCRICAO_TIPO_BAIXA_JURIDICO"},
    {"GeralReceber", TTipo::Lookup, "OBJETO_CUSTO_ORCAMENTO", "Objeto Custo Orçamento", "DESC_OBJETO_CUSTO_ORCAMENTO"},
    {"GeralReceber", TTipo::Lookup, "CODIGO_ESPECIE_TITULO_DIF", "Espécie Título Diferença Pagamento", "DESC_ESP_TITULO_DIF"},
    {"GeralReceber", TTipo::Lookup, "TIPO_BAIXA_COMPLEMENTO_BOLETO", "Tipo Baixa Conversão", "DESC_TIPO_BAIXA_COMPLEMENTO"},
    {"GeralReceber", TTipo::Lookup, "ID_AUTO_TEXTO_REPROVA", "Auto Texto Quando Reprovado", "NOME_AUTO_TEXTO_REPROVA"},
    {"GeralReceber", TTipo::Check, "NECESSITA_AGENTE", "Obrigar preenchimento do campo Agente"},
    {"GeralReceber", TTipo::Check, "CODIGO_ESPECIE_COBRANCA", "Espécie Cobrança"},
    {"GeralReceber", TTipo::Check, "JUROS_MORA", "Juros Mora"},
    {"GeralReceber", TTipo::Check, "OBRIGATORIO_OBJETO_CUSTO", "Obrigatório Objeto de Custo"},
    {"GeralReceber", TTipo::Check, "OBRIG_APROV_RECEBER_MANUAIS", "Obrigatório Aprovação dos Títulos a Receber Manuais"},
    {"GeralPagar", TTipo::Lookup, "EMPENHO_CONVERSAO_PAGAR", "Empenho para Conversão", "DESCRICAO_EMPENHO"},
    {"GeralPagar", TTipo::Data, "DATA_INICIO_OCORRENCIA_PAGAR", "Data Inicio Ocorrências"},
    {"GeralPagar", TTipo::Lookup, "OCORRENCIA_ADIANTAMENTO", "Ocorrência para Adiantamento", "DESC_OCORRENCIA_ADIANTAMENTO"},
    {"GeralPagar", TTipo::Check, "EMITE_AVISO_SALDO_ADIANTAMENTO", "Emitir Mensagem de Saldo Adiantamento na Liquidação de Título"},
    {"GeralPagar", TTipo::Lookup, "CODIGO_EMPRESA_LOCAL_TIT_PAGAR", "Empresa Local Padrão", "RAZAO_EMPRESA_LOCAL"},
    {"GeralPagar", TTipo::Lookup, "PRODUTO_FINANCEIRO_COD_INDICE", "Índice", "desc_indice_produto"},
    {"Bancario", TTipo::Radio, "FORMA_SALDO_SEM_CHEQUE_PRE", "Forma Composição Saldo Sem Cheque Pré"},
    {"Bancario", TTipo::Check, "BLOQUEAR_ALTERACAO_EXTRATO_IMP", "Bloquear alteração nos Extratos Bancários importados"},
    {"Cheques", TTipo::Lookup, "CODIGO_ESPECIE#2", "Espécie Cheque", "DESCRICAO_ESPECIE_CHEQUE"},
    {"Cheques", TTipo::Check, "IMPRIMIR_VALOR_EXTENSO#2", "Reimprimir Valor no Extenso"},
    {"Negociacao", TTipo::Lookup, "TIPO_BAIXA_DESCONTO_DUPLICATA", "Tipo Baixa Padrão", "DESC_TIPO_BAIXA_DUPLICATA"},
    {"Negociacao", TTipo::Check, "GERA_MOVIMENTOBANC_LIB_CREDITO", " Gera Movimento Bancário na Liberação do Crédito"},
    {"Negociacao", TTipo::Lookup, "CONTA_TAXA", "Conta Contábil Taxa", "DESCRICAO_CONTA_TAXA"},
    {"Negociacao", TTipo::Data, "DATA_INCIO_MOVI_LIB_CREDITO", "Data Inicio Processo"},
    {"Aprovacao", TTipo::Spin, "QTDE_APROVACAO_FINANCEIRA", "Quantidade Aprovação"},
    {"Aprovacao", TTipo::Check, "HABILITA_NAO_APROVAR", "Habilitar botão de não aprovação de títulos "},
    {"Aprovacao", TTipo::Check, "APROVA_TITULO_FECHAMENTO_NOTA", "Utiliza Aprovação de Títulos a Pagar no Fechamento das Notas de Entrada"},
    {"Aprovacao", TTipo::Check, "PERMITE_APROVACAO_CRIADOR", "Permite Aprovação de Títulos, Movimentação Bancária ou Instrução Conforme Hierarquia do Usuário"},
    {"Aprovacao", TTipo::Check, "APROVA_TITULO_VENCIDO", "Permite Aprovação de Títulos Vencidos"},
    {"Aprovacao", TTipo::Check, "ALTERA_TITULO_PAGAR", "Alterar Títulos já vistados ou aprovados"},
    {"Clientes", TTipo::Numero, "PERCENTUAL_MORA_DIARIA", "Percentual Mora Diária"},
    {"Clientes", TTipo::Data, "DATA_INICIO_HISTORICO_CLIENTE", "Desde"},
    {"Clientes", TTipo::Numero, "DIA_INICIO_HISTORICO_CLIENTE", "Anterior à", nullptr, 4},
    {"Clientes", TTipo::Data, "DATA_FIM_HISTORICO_CLIENTE", "Até"},
    {"Clientes", TTipo::Numero, "DIA_FIM_HISTORICO_CLIENTE", "Após", nullptr, 4},
    {"Outros", TTipo::Check, "UTILIZA_INDICE_FUTURO", "Utiliza Índice Futuro"},
    {"Outros", TTipo::Edit, "SEPARADOR_SUFIXO_PARCELA", "Separador", nullptr, 2},
    {"Outros", TTipo::Edit, "FORMATO_SUFIXO_PARCELA", "Formato", nullptr, 3},
    {"Outros", TTipo::Check, "UTILIZA_CISP", "Utiliza CISP"},
    {"Outros", TTipo::Check, "SOLICITA_MOTIVO_ALT_LIMITE_CRE", "Solicitar motivo de alteração do Limite de Crédito"},
    {"Outros", TTipo::Numero, "PRAZO_AVALIACAO_CREDITO", "Prazo de avaliação do crédito", nullptr, 4},
    {"Outros", TTipo::Numero, "DIAS_FUTURO_MOVIMENTACAO", "Limite dias futuro para Movimentações"},
    {"Outros", TTipo::Lookup, "ID_AUTO_TEXTO_INADIMPLENCIA", "Auto Texto Inadimplencia", "DESCRICAO_AUTO_TEXTO_INAD"},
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
    {"Bloqueios", TTipo::Combo, "BV_CODIGO_MOTIVO_BLOQUEIO", "Motivo Bloqueio"},
    {"Bloqueios", TTipo::Check, "BV_ALTERAR_SITUACAO_BLOQUEIO", "Situação do Cliente"},
    {"Bloqueios", TTipo::Lookup, "CODIGO_SITUACAO", "Alterar para", "DESCRICAO_SITUACAO_CLIENTE"},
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

// The window fits a 1024x768 screen with its frame; the settlement tab's groups leave the room
// below them to the inner page control, whose agreement tabs hold four rows.
constexpr int kLarguraJanela = 1000, kAlturaJanela = 720;
constexpr int kTopoAbas = 86, kAlturaGruposLiquidacao = 388, kTopoLinhasLiquidacao = kAlturaGruposLiquidacao + 8,
              kTopoAbasLiquidacao = kTopoLinhasLiquidacao + 46;

const char* const kBlocos[] = {"BV_BLOQUEIO_PENDENCIAS",  "BV_BLOQUEIO_CHQ_SEM_FUNDO",   "BV_BLOQUEIO_PROTESTOS",
                               "BV_BLOQUEIO_SOCIOS_ADM",  "BV_BLOQUEIO_ENDERECO",        "BV_BLOQUEIO_REC_FALENCIA",
                               "BV_BLOQUEIO_CONSULTAS",   "BV_BLOQUEIO_ACOES_JUDICIAIS", "BV_BLOQUEIO_PARTIC_EMPRESAS"};

}  // namespace

TF_ParametroFinanceiroDetalhe::TF_ParametroFinanceiroDetalhe(TComponent* owner)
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
    CriaControles();
    SubListas = std::make_unique<TSubListasParametro>(*this);
    FechamentoFluxo = std::make_unique<TFechamentoFluxoCaixa>(*this, *TabFluxoCaixa);
    CriaFactoring();
    FirstTabField = DBEdit1;
    // Creation: the base's, then the row dialogs.
    OnCreate = [this](TComponent* s) {
        TF_DetailGrid5::FormCreate(s);
        SubListas->CriaDialogos();
        F_ParametroFechamentoFreteComissao = new TF_ParametroFechamentoFreteComissao(this);
        F_ParametroFechamentoFreteComissao->AfterConstruction();
    };
    OnShow = [this](TComponent* s) { FormShow(s); };
    OnActivate = [this](TComponent* s) { FormActivate(s); };
    // The workflow auto-text checks run before every save of the row.
    AntesDeGravar = [this] {
        if (!ValidaAutoTextos()) Abort();
    };
}

TF_ParametroFinanceiroDetalhe::~TF_ParametroFinanceiroDetalhe() {
    LiberaFactoring();
    SubListas.reset();  // the row dialogs go first
    FreeAndNil(F_ParametroFechamentoFreteComissao);
    FechamentoFluxo.reset();
    DS_MotivoBloqueio->SetDataSet(nullptr);
    if (F_ParametroFinanceiroDetalhe == this) F_ParametroFinanceiroDetalhe = nullptr;
}

void TF_ParametroFinanceiroDetalhe::CriaControles() {
    TDataSource* fonte = F_ParametroFinanceiro ? F_ParametroFinanceiro->DS_MainTable : nullptr;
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
    // The room a tab sheet gives its controls (the page control's frame and tab bar taken off).
    const int larguraAba = kLarguraJanela - 6, alturaAba = kAlturaJanela - kTopoAbas - 30;

    // Pages: the main tabs, their inner page controls and groups.
    std::map<std::string, TWinControl*> paginas;
    std::map<std::string, TPageControl*> internas;
    std::map<std::string, int> proximaLinha, coluna;
    for (const TPaginaDef& p : kPaginas) {
        const std::string pai = p.Pai;
        TWinControl* pagina = nullptr;
        if (pai.empty()) {
            pagina = new TTabSheet(this, std::string("Tab") + p.Chave, PageControl1);
        } else if (pai[0] == '#') {
            auto* grupo = new TGroupBox(this, std::string("Grupo") + p.Chave);
            TWinControl* dono = paginas.at(pai.substr(1));
            grupo->SetParent(dono);
            const int n = coluna[pai.substr(1) + "#grupos"]++;
            const int largura = (larguraAba - 12) / 2;
            grupo->SetBounds(4 + n * (largura + 4), 4, largura, pai == "#Liquidacao" ? kAlturaGruposLiquidacao : 400);
            grupo->SetCaption(p.Titulo);
            pagina = grupo;
        } else {
            TPageControl*& interna = internas[pai];
            if (!interna) {
                interna = new TPageControl(this, std::string("Page") + pai);
                interna->SetParent(paginas.at(pai));
                const int topo = pai == "Liquidacao" ? kTopoAbasLiquidacao : 2;
                const int largura = pai == "Acordos" ? larguraAba - 12 : larguraAba - 4;
                const int altura = pai == "Liquidacao" ? alturaAba - topo - 2
                                   : pai == "Acordos"  ? alturaAba - kTopoAbasLiquidacao - 34
                                                       : alturaAba - 4;
                interna->SetBounds(2, topo, largura, altura);
            }
            pagina = new TTabSheet(this, std::string("Tab") + p.Chave, interna);
        }
        pagina->SetCaption(p.Titulo);
        paginas[p.Chave] = pagina;
        proximaLinha[p.Chave] = pai == "#Liquidacao" || (!pai.empty() && pai[0] == '#') ? 18 : 6;
        if (p.Chave == std::string("Liquidacao")) proximaLinha[p.Chave] = kTopoLinhasLiquidacao;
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

    // In the settlement groups the flags of a surcharge or discount stand in one row under it.
    std::map<std::string, int> xLinha;
    for (const TControleDef& d : kControles) {
        TWinControl* pagina = paginas.at(d.Pagina);
        const std::string nome = d.Coluna;
        const std::string campo = SemSufixo(nome);
        int& y = proximaLinha[d.Pagina];
        const bool emLinha = (std::string(d.Pagina) == "Receber" || std::string(d.Pagina) == "Pagar") &&
                             d.Tipo == TTipo::Check && d.Rotulo && std::string(d.Rotulo).size() < 28;
        int& x = xLinha[d.Pagina];
        if (!emLinha && x > 0) {
            x = 0;
            y += 20;
        }
        const int largura = pagina->Width() > 0 ? pagina->Width() : larguraAba;
        const bool estreito = largura < 520;
        const int xRotulo = 8, xControle = estreito ? 172 : 372;
        auto rotulo = [&](const std::string& texto) {
            auto* l = new TLabel(this, "Label_" + nome);
            l->SetParent(pagina);
            l->SetBounds(xRotulo, y + 3, xControle - xRotulo - 4, 13);
            l->SetCaption(texto);
            rotulos_[nome] = l;
        };
        TControl* controle = nullptr;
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
                c->SetCaption(d.Rotulo);
                c->OnClick = [this, campo](TComponent*) { RegraCaixa(campo); };
                controle = c;
                // The box and its caption's room (the byte count is a little generous on accents),
                // so a box leaves free what stands beside it on the page.
                const int w = 28 + 6 * static_cast<int>(std::string(d.Rotulo).size());
                if (emLinha) {
                    c->SetBounds(xRotulo + x, y, w, 18);
                    x += w;
                } else {
                    c->SetBounds(xRotulo, y, std::min(w, largura - 16), 18);
                    y += 20;
                }
                break;
            }
            case TTipo::Radio: {
                auto* r = new TDBRadioGroup(this, "DBRadioGroup_" + nome);
                r->SetParent(pagina);
                r->SetBounds(xRotulo, y, 300, 64);
                r->SetCaption(d.Rotulo);
                for (const TRadioDef& rd : kRadios)
                    if (campo == rd.Coluna) {
                        r->SetItems(rd.Itens);
                        r->Values = rd.Valores;
                    }
                r->SetDataSource(fonte);
                r->SetDataField(campo);
                controle = r;
                y += 68;
                break;
            }
            case TTipo::Memo: {
                rotulo(d.Rotulo);
                auto* m = new TDBMemo(this, "DBMemo_" + nome);
                m->SetParent(pagina);
                m->SetBounds(xControle, y, 140, 60);
                m->SetDataSource(fonte);
                m->SetDataField(campo);
                controle = m;
                y += 64;
                break;
            }
            case TTipo::Combo: {
                rotulo(d.Rotulo);
                auto* c = new TDBLookupComboBox(this, "DBLookupComboBox_" + nome);
                c->SetParent(pagina);
                c->SetBounds(xControle, y, 300, 21);
                c->ListSource = DS_MotivoBloqueio;
                c->KeyField = "CODIGO_BLOQUEIO";
                c->ListField = "MOTIVO_BLOQUEIO";
                c->SetDataSource(fonte);
                c->SetDataField(campo);
                controle = c;
                y += 24;
                break;
            }
            default: {
                rotulo(d.Rotulo);
                TDBEdit* e = nullptr;
                if (d.Tipo == TTipo::Spin) {
                    auto* s = new TDBSpinEdit(this, "DBSpinEdit_" + nome);
                    s->MinValue = 1;
                    s->MaxValue = 3;
                    e = s;
                } else if (d.Tipo == TTipo::Data) {
                    e = new TDBDateEdit(this, "DBDateEdit_" + nome);
                } else {
                    e = new TDBEdit(this, "DBEdit_" + nome);
                }
                e->SetParent(pagina);
                e->SetBounds(xControle, y, d.Tipo == TTipo::Lookup ? 70 : d.Tipo == TTipo::Data ? 90 : 120, 21);
                if (d.Tamanho > 0) e->MaxLength = d.Tamanho;
                e->SetDataSource(fonte);
                e->SetDataField(campo);
                if (d.Tipo == TTipo::Senha) MascaraTexto(*e, true);
                controle = e;
                if (d.Tipo == TTipo::Lookup) {
                    auto* b = new TSpeedButton(this, "SpeedButton_" + nome);
                    b->SetParent(pagina);
                    b->SetBounds(xControle + 72, y, 21, 21);
                    b->SetCaption("...");
                    botoes_[nome] = b;
                    if (d.Descricao) {
                        auto* desc = new TDBEdit(this, "DBEditDescricao_" + nome);
                        desc->SetParent(pagina);
                        desc->SetBounds(xControle + 96, y, largura - xControle - 104, 21);
                        desc->SetDataSource(fonte);
                        desc->SetDataField(d.Descricao);
                        desc->SetReadOnly(true);
                        desc->SetTabStop(false);
                        desc->SetColor(clBtnFace);
                        descricoes_[nome] = desc;
                    }
                }
                y += 24;
                break;
            }
        }
        controles_[nome] = controle;
    }

    // On the settlement tab the compensation flag stands beside the withdrawal flag, under the
    // payables group, so the inner page control below keeps the room of its four-row tabs.
    {
        TControl* gera = controles_.at("GERAR_INSTRUCAO_BAIXA_BANCO");
        TControl* compensa = controles_.at("UTILIZA_COMPENSACAO_FINANCEIRA");
        const int x = paginas.at("Pagar")->Left() + 8;
        gera->SetBounds(gera->Left(), gera->Top(), x - gera->Left() - 8, gera->Height());
        compensa->SetBounds(x, gera->Top(), larguraAba - x - 8, compensa->Height());
    }

    // The history period: the radio buttons beside the dates and days of the group "Clientes".
    TWinControl* clientes = paginas.at("Clientes");
    // "Desde"/"Anterior à" and "Até"/"Após" are two pairs: the second one on a panel of its own.
    auto* fim = new TPanel(this, "PanelFimHistorico");
    fim->SetParent(clientes);
    fim->BevelOuter = false;
    fim->SetBounds(196, controles_.at("DATA_FIM_HISTORICO_CLIENTE")->Top(), 128, 46);
    auto radio = [&](const char* nome, const char* texto, TWinControl* pai, int top) {
        auto* r = new TRadioButton(this, nome);
        r->SetParent(pai);
        r->SetBounds(pai == fim ? 4 : 200, top, 120, 18);
        r->SetCaption(texto);
        r->OnClick = [this, r](TComponent*) { RegraHistorico(r); };
        r->OnDblClick = r->OnClick;
        return r;
    };
    rbDesde = radio("rbDesde", "Desde", clientes, controles_.at("DATA_INICIO_HISTORICO_CLIENTE")->Top());
    rbAnterior = radio("rbAnterior", "Anterior à", clientes, controles_.at("DIA_INICIO_HISTORICO_CLIENTE")->Top());
    rbAte = radio("rbAte", "Até", fim, 0);
    rbApos = radio("rbApos", "Após", fim, 24);
    lbDiasInicio = new TLabel(this, "lbDiasInicio");
    lbDiasInicio->SetParent(clientes);
    {
        TControl* dias = controles_.at("DIA_INICIO_HISTORICO_CLIENTE");
        lbDiasInicio->SetBounds(dias->Left() + dias->Width() + 8, dias->Top() + 3, 120, 13);
    }
    lbDiasInicio->SetCaption("dias da data atual.");
    lbDiasFim = new TLabel(this, "lbDiasFim");
    lbDiasFim->SetParent(clientes);
    {
        TControl* dias = controles_.at("DIA_FIM_HISTORICO_CLIENTE");
        lbDiasFim->SetBounds(dias->Left() + dias->Width() + 8, dias->Top() + 3, 120, 13);
    }
    lbDiasFim->SetCaption("dias da data atual.");
    for (const char* c : {"DATA_INICIO_HISTORICO_CLIENTE", "DIA_INICIO_HISTORICO_CLIENTE", "DATA_FIM_HISTORICO_CLIENTE",
                          "DIA_FIM_HISTORICO_CLIENTE"})
        if (TLabel* l = rotulos_[c]) l->SetVisible(false);
    controles_.at("DIA_INICIO_HISTORICO_CLIENTE")->SetEnabled(false);
    controles_.at("DIA_FIM_HISTORICO_CLIENTE")->SetEnabled(false);
    lbDiasInicio->SetEnabled(false);
    lbDiasFim->SetEnabled(false);
    lbEmpenho = rotulos_["EMPENHO_CONVERSAO_PAGAR"];
    rbDesde->SetChecked(true);
    rbAte->SetChecked(true);

    // Key filters.
    auto somenteDigitos = [](TComponent*, char& k) {
        if (!(std::isdigit(static_cast<unsigned char>(k)) || k == 8)) k = 0;
    };
    controles_.at("PRAZO_AVALIACAO_CREDITO")->OnKeyPress = somenteDigitos;
    controles_.at("FORMATO_SUFIXO_PARCELA")->OnKeyPress = somenteDigitos;
    controles_.at("SEPARADOR_SUFIXO_PARCELA")->OnKeyPress = [](TComponent*, char& k) {
        if (std::isdigit(static_cast<unsigned char>(k)) || (k >= 'A' && k <= 'Z')) k = 0;
    };
    // Values never stored are never typed.
    for (const char* c : {"JUROS_MORA", "CODIGO_ESPECIE_COBRANCA"}) controles_.at(c)->SetEnabled(false);
    PageGeral->SetActivePage(TabGeralReceber);
    TabGeral->OnEnter = nullptr;
    PageControl1->OnChange = [this](TComponent*) {
        if (PageControl1->ActivePage() == TabGeral) TabGeralShow();
    };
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
        adiciona->OnClick = [this, memo](TComponent*) {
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
        };
        limpa->OnClick = [this](TComponent*) {
            if (SavedObjectsCount > 0 || !MainTable || !MainTable->Active()) return;
            if (MainTable->State() == db::dsBrowse) MainTable->Edit();
            MainTable->FieldByName("FILTRO_ESPECIE_TITULO").Clear();
        };
        memo->OnKeyDown = [adiciona](TComponent*, int& key, unsigned) {
            if (key == VK_F3) adiciona->Click();
        };
    }

    // Any change of an agreement account number asks for its resolution at the exit.
    for (const char* c : {"NUMERO_CONTA_ACORDO", "NUMERO_CONTA_AC_PAGAR"}) {
        const std::string coluna = c;
        dynamic_cast<TDBEdit*>(controles_.at(c))->OnChange = [this, coluna](TComponent*) { FlagConta(coluna) = true; };
    }

    // The code fields of the lookup table: search button, exit and F3.
    for (const pesquisas_parametro::TMembro& m : pesquisas_parametro::Membros()) {
        const std::string nome = m.Coluna;
        auto* edit = dynamic_cast<TDBEdit*>(Controle(nome));
        TSpeedButton* botao = Botao(nome);
        if (!edit || !botao) continue;
        botao->OnClick = [this, nome](TComponent*) { PesquisaClick(nome); };
        edit->OnExit = [this, nome](TComponent*) { SaidaCodigo(nome); };
        if (m.SemF3) continue;
        const bool soHabilitado = m.F3SoHabilitado || m.BotaoHabilitado;
        edit->OnKeyDown = [this, botao, soHabilitado](TComponent*, int& key, unsigned) {
            if (key != VK_F3) return;
            // Under the read-only lock F3 searches nothing.
            if (SavedObjectsCount > 0 || (soHabilitado && !botao->Enabled())) return;
            botao->Click();
        };
    }
}

void TF_ParametroFinanceiroDetalhe::PesquisaClick(const std::string& coluna) {
    const pesquisas_parametro::TMembro* m = pesquisas_parametro::Membro(coluna);
    TSpeedButton* botao = Botao(coluna);
    TControl* edit = Controle(coluna);
    if (!m || !botao || !edit || !MainTable || !MainTable->Active()) return;
    if (SavedObjectsCount > 0) return;  // locked: nothing is searched or written
    if (m->BotaoHabilitado && !botao->Enabled()) return;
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
    // The number typed enters the statement only as a quoted literal.
    if (flag) sql += " AND NUMERO_CONTA = " + LiteralSql(MainTable->FieldByName(coluna).AsString());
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
                                             db::TValue(MainTable->FieldByName(coluna).AsString()));
            const double valor = StrToFloat(id.AsString(), db::FormatSettings());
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
    PageLiquidacao->SetActivePage(TabEspecies);
    if (Editando()) RegraCaixa("GERAR_INSTRUCAO_BAIXA_BANCO");
    PageControl1->SetActivePage(TabGeral);
    const bool novo = MainTable && MainTable->State() == db::dsInsert;
    DBEdit1->SetEnabled(novo);
    SpeedButton1->SetEnabled(novo);
    if (novo && DBEdit1->CanFocus()) FocusControl(DBEdit1);
    if (MainTable && MainTable->Active()) {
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
}

void TF_ParametroFinanceiroDetalhe::FormActivate(TComponent* Sender) {
    TF_DetailGrid5::FormActivate(Sender);
    if (SavedObjectsCount > 0)
        for (auto& [coluna, botao] : botoes_) botao->SetEnabled(false);  // the lock takes the searches too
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

