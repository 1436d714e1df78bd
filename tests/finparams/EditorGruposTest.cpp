// The parameter editor's grouping read from the live form: which tab and group holds each
// control, with its caption and hint; the column headings of the settlement rows; the fixed
// groups under the inner page control of "Geral"; and the search of the integral-return
// settlement type with its probe and warning.
#include <QDialog>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "FechamentoFreteComissao.h"
#include "ParametrosTeste.h"
#include "PesquisasParametro.h"
#include "SubListasParametro.h"
#include "U_PesquisaGlobal5.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"

using namespace korva;
using namespace korva::ui;

namespace {

// Adds nothing to the base fixture; it only gives these tests a suite name of their own. The
// helpers they call without declaring them, such as the editor runner and the message recorder,
// come from the base or the included headers.
class EditorGruposTest : public ParametrosTeste {
protected:
};

// Where a control stands: the captions of the tabs and groups around it, outermost first; a group
// headed by a check box is named by the box, in brackets.
std::string Caminho(const TControl* c) {
    // Filled from the inside out, because the walk starts at the control's parent. The control
    // itself adds no part, so a group box passed in yields the path of what surrounds it.
    std::vector<std::string> partes;
    // The walk ends at the form, whose caption is no part of the path, or at a null parent.
    // Containers that are neither tab sheets nor group boxes, such as the page control between an
    // inner tab and its outer tab, are stepped over without leaving a part.
    for (const TWinControl* p = c->Parent(); p && !dynamic_cast<const TForm*>(p); p = p->Parent()) {
        if (dynamic_cast<const TTabSheet*>(p)) {
            partes.push_back(p->Caption());
        } else if (dynamic_cast<const TGroupBox*>(p)) {
            // A group without a caption takes the first check box among its direct children. The
            // brackets make the title non-empty even when that box has no caption, which ends the
            // search. With no check box at all the part stays empty and is still pushed, so the
            // level remains visible in the path.
            std::string titulo = p->Caption();
            if (titulo.empty())
                for (int i = 0; i < p->ControlCount() && titulo.empty(); ++i)
                    if (auto* caixa = dynamic_cast<const TCheckBox*>(p->Controls(i))) titulo = "[" + caixa->Caption() + "]";
            partes.push_back(titulo);
        }
    }
    std::string out;
    // Reverses the parts and puts a separator only where text already precedes. For example
    // {"Pedidos Troca", "Impressão Cheques", "Cobrança"} becomes "Cobrança > Impressão Cheques >
    // Pedidos Troca". Captions are not trimmed, so their own spaces appear in the result and must
    // appear in the expected paths.
    for (auto it = partes.rbegin(); it != partes.rend(); ++it) out += (out.empty() ? "" : " > ") + *it;
    return out;
}

// The caption a user reads for a column's control: a box's or radio group's own, else the label
// before it.
std::string Legenda(const TF_ParametroFinanceiroDetalhe& d, const std::string& coluna) {
    // A null control does not crash here: both casts give null for it and the label lookup
    // decides. The main test still checks the control for null before it calls this.
    const TControl* c = d.Controle(coluna);
    if (dynamic_cast<const TCheckBox*>(c) || dynamic_cast<const TCustomRadioGroup*>(c)) return c->Caption();
    const TLabel* l = d.Rotulo(coluna);
    // The placeholder differs from an empty string on purpose: a member expected to have the
    // caption "" must have a control that really shows an empty caption, and a missing label
    // cannot pass for one.
    return l ? l->Caption() : std::string("<no caption>");
}

// A label of a container by its caption, or null.
const TLabel* RotuloEm(const TWinControl* pai, const std::string& texto) {
    // Looks at direct children only and returns the first visible label whose text matches in
    // full. The full match matters in the settlement groups, where "Conta" and "Conta Contábil"
    // are both headings.
    for (int i = 0; i < pai->ControlCount(); ++i)
        if (auto* l = dynamic_cast<const TLabel*>(pai->Controls(i)); l && l->Visible() && l->Caption() == texto) return l;
    return nullptr;
}

// One expected control. The column is the key handed to the form's lookup, and a suffix separates
// a second control on the same column: "CODIGO_ESPECIE" is expected under "Cobrança > Cadastro
// Cheques" and "CODIGO_ESPECIE#2" under "Geral > Cheques".
struct TMembro {
    const char* Coluna;
    const char* Legenda;
    // A member that gives no hint expects an empty one, so a hint that turns up on such a control
    // fails the test.
    const char* Dica = "";
};
// The expected path and the controls that share it. The path is compared as a whole with the
// result of the function of the same name, so it may end at a tab, as "Instruções" does for a
// control outside any group, or at a group nested several levels deep.
struct TGrupo {
    const char* Caminho;
    std::vector<TMembro> Membros;
};

// The editor's tabs and groups as the screen's design groups them, with the captions (the
// permission flags of the settlement rows have none: their column headings name them).
const std::vector<TGrupo>& Grupos() {
    // Built once, on the first call, and handed out by reference. The order of the entries has no
    // effect, but their number has: each control bound to the main table needs exactly one entry,
    // since the test compares the total with what it counts on the form. Spaces inside the quotes
    // belong to the captions and must stay.
    static const std::vector<TGrupo> grupos = {
        {"Cobrança > Cadastro Cheques", {{"CODIGO_ESPECIE", "Espécie Cheque"}}},
        {"Cobrança > Impressão Cheques", {{"IMPRIMIR_VALOR_EXTENSO", "Reimprimir Valor no Extenso"}}},
        {"Cobrança > Impressão Cheques > Pedidos Troca",
         {{"CODIGO_HISTORICO_CHEQUE_TROCA", "Histórico"}, {"CODIGO_ESPECIE_CHEQUE_TROCA", "Espécie"}}},
        {"Cobrança > Arquivos Remessa/Retorno",
         {{"BANCO_PADRAO", "Banco Padrão"}, {"CODIGO_HISTORICO", "Histórico"}, {"NUMERO_CONTA", "Conta Corrente"},
          {"CODIGO_TIPO_BAIXA", "Tipo Baixa"}, {"DIRETORIO_REMESSA", "Diretório Remessa "},
          {"DIRETORIO_RETORNO", "Diretório Retorno"}}},
        {"Liquidação Títulos > Contas a Receber",
         {{"CONTA_RA1", "Acréscimo 1"}, {"REC_ACRESCIMO1_MULTA", "Multa"}, {"REC_ACRESCIMO1_MORA", "Mora Diária"},
          {"REC_ACRESCIMO1_PERMITE_VALOR", ""}, {"REC_ACRESCIMO1_PERMITE_CONTA", ""},
          {"CONTA_RA2", "Acréscimo 2"}, {"REC_ACRESCIMO2_MULTA", "Multa"}, {"REC_ACRESCIMO2_MORA", "Mora Diária"},
          {"REC_ACRESCIMO2_PERMITE_VALOR", ""}, {"REC_ACRESCIMO2_PERMITE_CONTA", ""},
          {"CONTA_RD1", "Desconto 1"}, {"REC_DESCONTO1_DESCONTO_ATE", "Desconto Até"},
          {"REC_ABATE_COMISSAO_DESC1", "Gerar Abatimento Comissão"}, {"REC_DESCONTO1_PERMITE_VALOR", ""},
          {"REC_DESCONTO1_PERMITE_CONTA", ""},
          {"CONTA_RD2", "Desconto 2"}, {"REC_DESCONTO2_DESCONTO_ATE", "Desconto Até"},
          {"REC_ABATE_COMISSAO_DESC2", "Gerar Abatimento Comissão"}, {"REC_DESCONTO2_PERMITE_VALOR", ""},
          {"REC_DESCONTO2_PERMITE_CONTA", ""},
          {"NUMERO_CONTA_JUROS_BOLETO", "Juros Boleto"},
          {"APROVACAO_LIQ_CANCEL_RECEBER", "Necessita aprovação workflow para liquidação por cancelamento"},
          {"ID_AUTO_TEXTO_REPROVA_RECEBER", "Auto texto quando reprovado"}}},
        {"Liquidação Títulos > Contas a Pagar",
         {{"CONTA_PA1", "Acréscimo 1"}, {"PAG_ACRESCIMO1_MULTA", "Multa"}, {"PAG_ACRESCIMO1_MORA", "Juros"},
          {"PAG_ACRESCIMO1_OUTROS", "Outros Acresc."}, {"PAG_ACRESCIMO1_PERMITE_VALOR", ""},
          {"PAG_ACRESCIMO1_PERMITE_CONTA", ""},
          {"CONTA_PA2", "Acréscimo 2"}, {"PAG_ACRESCIMO2_MULTA", "Multa"}, {"PAG_ACRESCIMO2_MORA", "Juros"},
          {"PAG_ACRESCIMO2_OUTROS", "Outros Acresc."}, {"PAG_ACRESCIMO2_PERMITE_VALOR", ""},
          {"PAG_ACRESCIMO2_PERMITE_CONTA", ""},
          {"CONTA_PD1", "Desconto 1"}, {"PAG_DESCONTO1_DESCONTO_ATE", "Desconto Até"},
          {"PAG_DESCONTO1_DESCONTO_DIARIO", "Desconto Diário"}, {"PAG_DESCONTO1_ABATIMENTO", "Abatimento"},
          {"PAG_DESCONTO1_PERMITE_VALOR", ""}, {"PAG_DESCONTO1_PERMITE_CONTA", ""},
          {"CONTA_PD2", "Desconto 2"}, {"PAG_DESCONTO2_DESCONTO_ATE", "Desconto Até"},
          {"PAG_DESCONTO2_DESCONTO_DIARIO", "Desconto Diário"}, {"PAG_DESCONTO2_ABATIMENTO", "Abatimento"},
          {"PAG_DESCONTO2_PERMITE_VALOR", ""}, {"PAG_DESCONTO2_PERMITE_CONTA", ""},
          {"VALOR_LIMITE_COBRANCA", "Valor Limite Cobrança Tarifa"},
          {"AGRUPAR_FORNECEDOR_LIQUIDACAO", "Agrupar Fornecedores no Mesmo Documento"},
          {"LIQUIDA_VARIOS_CHEQUES", "Liquidação com Vários Cheques"},
          {"UTILIZA_LIBERACAO_PAGAMENTO", "Utilizar Controle para Liberação de Pagamentos"},
          {"BLOQUEA_PAGAMENTO_VALOR_MAIOR", "Bloquear Pagamento c/ Valor acima do Valor Atualizado"},
          {"PERMITE_PAGAMENTO_ANTECIPADO", "Permite Pagamento Antecipado"},
          {"UTILIZA_EMPRESA_LOCAL_CC", "Selecionar Empresa Local conforme Conta Corrente Selecionada"},
          {"APROVACAO_LIQ_CANCEL_PAGAR", "Necessita aprovação workflow para liquidação por cancelamento"},
          {"ID_AUTO_TEXTO_REPROVA_PAGAR", "Auto texto quando reprovado"}}},
        {"Liquidação Títulos",
         {{"GERAR_INSTRUCAO_BAIXA_BANCO", "Gerar instrução de retirada do banco automaticamente"},
          {"CODIGO_INSTRUCAO_BAIXA_BANCO", "Código Instrução"},
          {"UTILIZA_COMPENSACAO_FINANCEIRA", "Utiliza Compensação Financeira (Encontro de Contas)"}}},
        {"Liquidação Títulos > Espécies de Título",
         {{"CODIGO_ESPECIE_CONVERSAO", "Espécie Título Conversão"},
          {"CODIGO_ESPECIE_PROMISSORIA", "Espécie Título Nota Promissória"},
          {"CODIGO_HISTORICO_TROCO_CHEQUE", "Histórico Troco Cheque"}}},
        {"Liquidação Títulos > Identificação Crédito",
         {{"DATA_IDENTIFICACAO_CI", "Data da Liquidação Crédito Indefinido"}}},
        {"Liquidação Títulos > Acordos Comerciais > Título a Receber",
         {{"CODIGO_TIPO_BAIXA_ACORDO", "Tipo de Baixa"}, {"HISTORICO_BANCARIO_ACORDO", "Histórico Bancário"},
          {"NUMERO_CONTA_ACORDO", "Conta Corrente"}, {"TOLERANCIA_ACORDO", "Tolerância"}}},
        {"Liquidação Títulos > Acordos Comerciais > Título a Pagar",
         {{"CODIGO_TIPO_BAIXA_AC_PAGAR", "Tipo de Baixa"}, {"HISTORICO_BANCARIO_AC_PAGAR", "Histórico Bancário"},
          {"NUMERO_CONTA_AC_PAGAR", "Conta Corrente"}, {"TOLERANCIA_AC_PAGAR", "Tolerância"}}},
        {"Vencimentos > Pagar/Receber",
         {{"DIAS_VENCIMENTO_FUTURO_PAGAR", "Vencimento Original Número Dias Futuro Pagar"},
          {"DIAS_VENCIMENTO_FUTURO_RECEBER", "Vencimento Original Número Dias Futuro Receber"}}},
        {"Vencimentos > Comissão",
         {{"VENCIMENTO_COMISSAO_A_LIBERAR", "Dia Previsto Para Comissões A Liberar"},
          {"VENCIMENTO_COMISSAO_LIBERADA", "Dia Previsto Para Comissões Liberadas"},
          {"CONSIDERA_DESCONTO_TITULO", "Considera Desconto do Título"}}},
        {"Vencimentos > Pagar",
         {{"DIAS_MINIMO_VENCIMENTO", "Dias Mínimos para Vencimento"},
          {"PRORROGACAO_VENCIMENTO_PAGAR", "Permite prorrogação de vencimento na conversão de título a pagar   "},
          {"CONCATENA_DESC_ITENS_OBS_TIT", "Incluir Descrição do Item nas Observações do Título Pagar"}}},
        {"Vencimentos > Pagar > [Utiliza controle de Vencimento em dias Fixos]",
         {{"UTILIZA_CTRL_VECTO_DIAS_FIXOS", "Utiliza controle de Vencimento em dias Fixos"},
          {"OCORRENCIA_PAGAR_DIAS_FIXOS", "Ocorrência Pagar", "Ocorrência que será utilizada para prorrogação do vencimento"}}},
        {"Instruções > Tipo de Instrução",
         {{"CODIGO_INSTRUCAO_COBRANCA", "Instrução Cobrança"},
          {"CODIGO_INSTRUCAO_PARCIAL", "Instrução parcial s/envio para o Banco"},
          {"CODIGO_INSTRUCAO_INTEGRAL", "Instrução integral s/envio para o Banco"},
          {"INSTRUCAO_PARCIAL_DEPOSITO", "Instrução parcial c/envio para o Banco"},
          {"INSTRUCAO_INTEGRAL_DEPOSITO", "Instrução integral c/envio para o banco"},
          {"BONIFICACAO", "Instrução de Bonificação"},
          {"CLASSIFICACAO_SEM_ENVIO", "Instrução de Quebra de Peso e Classificação s/ envio para o Banco"},
          {"CLASSIFICACAO_COM_ENVIO", "Instrução de Quebra de Peso e Classificação c/ envio para o Banco"},
          {"DEVOLUCAO_OUTRA_VENDA_S_ENVIO", "Instrução com Abatimento Outra Venda s/ Envio ao Banco"},
          {"DEVOLUCAO_OUTRA_VENDA_C_ENVIO", "Instrução com Abatimento Outra Venda c/ Envio ao Banco"}}},
        {"Instruções", {{"CODIGO_BAIXA_DEV_INTEGRAL", "Código Baixa Devolução Integral"}}},
        {"Instruções > Convênio PDV",
         {{"CONV_ALTERA_VENCIMENTODESATIVA", "Alterar o Vencimento do Título ao Desativar o conveniado"},
          {"CONV_COD_INSTRUCAO_VENCIMENTO", "Instrução de Alteração do Vencimento"},
          {"CONV_COD_INSTRUCAO_VCTORIGINAL", "Instrução de Alteração do Vencimento Original"}}},
        {"Geral > Títulos a Receber",
         {{"FILTRO_ESPECIE_TITULO", "Espécie Registro Duplicata"}, {"TIPO_BAIXA_PERDA_MERCANTIL", "Perda Mercantil"},
          {"TIPO_BAIXA_JURIDICO", "Jurídico"}, {"OBJETO_CUSTO_ORCAMENTO", "Objeto Custo Orçamento"},
          {"CODIGO_ESPECIE_TITULO_DIF", "Espécie Título Diferença Pagamento"},
          {"TIPO_BAIXA_COMPLEMENTO_BOLETO", "Tipo Baixa Conversão",
           "Tipo de Baixa  utilizado para Boleto Complementar e Substituto."},
          {"ID_AUTO_TEXTO_REPROVA", "Auto Texto Quando Reprovado"},
          {"NECESSITA_AGENTE", "Obrigar preenchimento do campo Agente"}, {"CODIGO_ESPECIE_COBRANCA", "Espécie Cobrança"},
          {"JUROS_MORA", "Juros Mora"}, {"OBRIGATORIO_OBJETO_CUSTO", "Obrigatório Objeto de Custo"},
          {"OBRIG_APROV_RECEBER_MANUAIS", "Obrigatório Aprovação dos Títulos a Receber Manuais"}}},
        {"Geral > Títulos a Pagar",
         {{"EMPENHO_CONVERSAO_PAGAR", "Empenho para Conversão"}, {"DATA_INICIO_OCORRENCIA_PAGAR", "Data Inicio Ocorrências"},
          {"OCORRENCIA_ADIANTAMENTO", "Ocorrência para Adiantamento"},
          {"EMITE_AVISO_SALDO_ADIANTAMENTO", "Emitir Mensagem de Saldo Adiantamento na Liquidação de Título"},
          {"CODIGO_EMPRESA_LOCAL_TIT_PAGAR", "Empresa Local Padrão"}}},
        {"Geral > Títulos a Pagar > Produtos Financeiro", {{"PRODUTO_FINANCEIRO_COD_INDICE", "Índice"}}},
        {"Geral > Bancário",
         {{"FORMA_SALDO_SEM_CHEQUE_PRE", "Forma Composição Saldo Sem Cheque Pré"},
          {"BLOQUEAR_ALTERACAO_EXTRATO_IMP", "Bloquear alteração nos Extratos Bancários importados"}}},
        {"Geral > Cheques", {{"CODIGO_ESPECIE#2", "Espécie Cheque"}, {"IMPRIMIR_VALOR_EXTENSO#2", "Reimprimir Valor no Extenso"}}},
        {"Geral > Negociação Desconto Título", {{"TIPO_BAIXA_DESCONTO_DUPLICATA", "Tipo Baixa Padrão"}}},
        {"Geral > Negociação Desconto Título > [ Gera Movimento Bancário na Liberação do Crédito]",
         {{"GERA_MOVIMENTOBANC_LIB_CREDITO", " Gera Movimento Bancário na Liberação do Crédito"},
          {"CONTA_TAXA", "Conta Contábil Taxa"}, {"DATA_INCIO_MOVI_LIB_CREDITO", "Data Inicio Processo"}}},
        {"Geral > Aprovação Financeira",
         {{"QTDE_APROVACAO_FINANCEIRA", "Quantidade Aprovação"},
          {"HABILITA_NAO_APROVAR", "Habilitar botão de não aprovação de títulos "},
          {"APROVA_TITULO_FECHAMENTO_NOTA", "Utiliza Aprovação de Títulos a Pagar no Fechamento das Notas de Entrada"},
          {"PERMITE_APROVACAO_CRIADOR",
           "Permite Aprovação de Títulos, Movimentação Bancária ou Instrução Conforme Hierarquia do Usuário"},
          {"APROVA_TITULO_VENCIDO", "Permite Aprovação de Títulos Vencidos"},
          {"ALTERA_TITULO_PAGAR", "Alterar Títulos já vistados ou aprovados"}}},
        {"Geral > Clientes", {{"PERCENTUAL_MORA_DIARIA", "Percentual Mora Diária"}}},
        {"Geral > Clientes > Período de Consulta do Histórico > Inicial",
         {{"DATA_INICIO_HISTORICO_CLIENTE", "Desde"}, {"DIA_INICIO_HISTORICO_CLIENTE", "Anterior à"}}},
        {"Geral > Clientes > Período de Consulta do Histórico > Final",
         {{"DATA_FIM_HISTORICO_CLIENTE", "Até"}, {"DIA_FIM_HISTORICO_CLIENTE", "Após"}}},
        {"Geral > Indicadores Econômicos", {{"UTILIZA_INDICE_FUTURO", "Utiliza Índice Futuro"}}},
        {"Geral >  Sufixo Parcelas ", {{"SEPARADOR_SUFIXO_PARCELA", "Separador"}, {"FORMATO_SUFIXO_PARCELA", "Formato"}}},
        {"Geral > Crédito ",
         {{"UTILIZA_CISP", "Utiliza CISP"},
          {"SOLICITA_MOTIVO_ALT_LIMITE_CRE", "Solicitar motivo de alteração do Limite de Crédito"},
          {"PRAZO_AVALIACAO_CREDITO", "Prazo de avaliação do crédito"}}},
        {"Geral > Movimentação", {{"DIAS_FUTURO_MOVIMENTACAO", "Limite dias futuro para Movimentações"}}},
        {"Geral > Formato E-mail / Web", {{"ID_AUTO_TEXTO_INADIMPLENCIA", "Auto Texto Inadimplencia"}}},
        {"Fluxo de Caixa",
         {{"SALDO_MANUAL_FLUXO", "Saldo Manual"},
          {"INCLUIR_TITULO_PENDENTE_FLUXO", "Incluir Titulos a Pagar Pendentes de Visto/Aprovação"}}},
        {"Fluxo de Caixa > Web Service",
         {{"IP_WEBSERVICE_FLUXO_CAIXA", "IP"}, {"PORTA_WEBSERVICE_FLUXO_CAIXA", "Porta"},
          {"USUARIO_WEBSERVICE_FLUXO_CAIXA", "Usuário"}, {"SENHA_WEBSERVICE_FLUXO_CAIXA", "Senha"}}},
        {"Integração Boa Vista >   Remessa  ",
         {{"BOAVISTA_CLIENTE", "Código Cliente Boa Vista"}, {"BOAVISTA_USUARIO", "Usuário"},
          {"BOAVISTA_PREFIXO", "Prefixo"}}},
        {"Integração Boa Vista >   Retorno   >   Ativar Bloqueios  ",
         {{"BV_BLOQUEIO_PENDENCIAS", "Pendências e Restrições Financeiras"},
          {"BV_BLOQUEIO_CHQ_SEM_FUNDO", "Cheques Sem Fundo"}, {"BV_BLOQUEIO_PROTESTOS", "Protestos"},
          {"BV_BLOQUEIO_SOCIOS_ADM", "Alteração de Sócios e Administradores"},
          {"BV_BLOQUEIO_ENDERECO", "Alteração de Endereço"}, {"BV_BLOQUEIO_REC_FALENCIA", "Recuperação e Falência"},
          {"BV_BLOQUEIO_CONSULTAS", "Consultas"}, {"BV_BLOQUEIO_ACOES_JUDICIAIS", "Ações Judiciais"},
          {"BV_BLOQUEIO_PARTIC_EMPRESAS", "Participação em Outras Empresas"}}},
        {"Integração Boa Vista >   Retorno  ",
         {{"BV_CODIGO_MOTIVO_BLOQUEIO", "Motivo Bloqueio"}, {"BV_ALTERAR_SITUACAO_BLOQUEIO", "Situação do Cliente"},
          {"CODIGO_SITUACAO", "Alterar para"}}},
    };
    return grupos;
}

// Checks in both directions. Each entry of the table must be found on the form with its path,
// caption and hint, and then the form's own controls are counted against the entries. Adding a
// bound control to the editor without an entry in the table makes the second count one higher and
// fails the test.
TEST_F(EditorGruposTest, EachControlStandsInItsTabAndGroupWithItsCaptionAndHint) {
    NoEditor([](TF_ParametroFinanceiroDetalhe& d) {
        size_t contados = 0;
        for (const TGrupo& g : Grupos())
            for (const TMembro& m : g.Membros) {
                // Names the column in any failure below, since the checks are the same for each
                // entry and would otherwise not tell which one broke.
                SCOPED_TRACE(m.Coluna);
                const TControl* c = d.Controle(m.Coluna);
                // A fatal check inside the lambda leaves only the lambda. It protects the uses of
                // the pointer below, and on failure the remaining entries, the count and the grid
                // checks are skipped for this run.
                ASSERT_NE(c, nullptr);
                EXPECT_EQ(Caminho(c), g.Caminho);
                EXPECT_EQ(Legenda(d, m.Coluna), m.Legenda);
                EXPECT_EQ(c->Hint(), m.Dica);
                ++contados;
            }
        // Every control of the row is one of them (the company above the tabs apart).
        size_t controles = 0;
        // Goes through the components the form owns rather than one container's children, so
        // controls are reached however deeply they are nested in tabs and groups.
        for (int i = 0; i < d.ComponentCount(); ++i) {
            auto* link = dynamic_cast<TFieldDataLink*>(d.Components(i));
            auto* c = dynamic_cast<TControl*>(d.Components(i));
            // A data-aware control is both a data link and a control, so both casts must succeed.
            // The source must also be the list form's main one, because the editor works on the
            // list's current row; controls bound to another source, such as that of a sub-list,
            // are not counted.
            if (!link || !c || link->DataSource() != F_ParametroFinanceiro->DS_MainTable) continue;
            // Searching for the prefix at position 0 only is a "starts with" test. The description
            // edits share the main source but have no entry in the table, so counting them would
            // make the totals differ.
            if (c->Name().rfind("DBEditDescricao_", 0) == 0 || c == d.DBEdit1 || c == d.DBEdit2) continue;
            ++controles;
        }
        EXPECT_EQ(controles, contados);
        // The lists of their own stand in their groups too.
        EXPECT_EQ(Caminho(d.SubListas->DBGrid1), "Vencimentos > Pagar");
        // This group has no caption of its own, so its path ends with the caption of its check box
        // in brackets, the same form the table uses for the members of the group.
        EXPECT_EQ(Caminho(d.SubListas->gridDiasVectoFixo),
                  "Vencimentos > Pagar > [Utiliza controle de Vencimento em dias Fixos]");
        EXPECT_EQ(Caminho(d.SubListas->DBGrd_UsuariosAutorizaVencimento),
                  "Vencimentos > Pagar > Usuários que Autorizam Vencimento menor que o permitido");
        EXPECT_EQ(Caminho(d.GridFactoring), "Geral > Negociação Desconto Título > Exceções por Factoring");
        // These two grids are reached through another object of the editor, yet their chain of
        // parents must still run through the editor's own tabs and groups.
        EXPECT_EQ(Caminho(d.FechamentoFluxo->DBGrid2), "Fluxo de Caixa > Fechamento Fretes e Comissões");
        EXPECT_EQ(Caminho(d.FechamentoFluxo->grdExcecao), "Fluxo de Caixa > Exceção por Entidade");
        // The radio buttons that choose between a date and a number of days have no entry in the
        // table, so their places are checked one by one, as are the labels beside the day counts.
        EXPECT_EQ(Caminho(d.rbDesde), "Geral > Clientes > Período de Consulta do Histórico > Inicial");
        EXPECT_EQ(Caminho(d.rbAnterior), "Geral > Clientes > Período de Consulta do Histórico > Inicial");
        EXPECT_EQ(Caminho(d.rbAte), "Geral > Clientes > Período de Consulta do Histórico > Final");
        EXPECT_EQ(Caminho(d.rbApos), "Geral > Clientes > Período de Consulta do Histórico > Final");
        EXPECT_EQ(d.rbAnterior->Caption(), "Anterior à");
        EXPECT_EQ(d.lbDiasInicio->Caption(), "dias da data atual.");
        EXPECT_EQ(Caminho(d.lbDiasFim), "Geral > Clientes > Período de Consulta do Histórico > Final");
    });
}

TEST_F(EditorGruposTest, GeralHasItsSixInnerTabsAndTheFixedGroupsUnderThem) {
    NoEditor([](TF_ParametroFinanceiroDetalhe& d) {
        std::vector<std::string> abas;
        // Comparing the whole list of captions fixes the number of inner tabs and their order at
        // once; a tab added, removed or moved fails here.
        for (int i = 0; i < d.PageGeral->PageCount(); ++i) abas.push_back(d.PageGeral->Pages(i)->Caption());
        EXPECT_EQ(abas, (std::vector<std::string>{"Títulos a Receber", "Títulos a Pagar", "Bancário", "Cheques",
                                                  "Negociação Desconto Título", "Aprovação Financeira"}));
        // The fixed groups stand on the tab itself, below its inner page control.
        std::vector<std::string> grupos;
        // Only the tab's direct children are visited. Groups inside the inner page control's tabs
        // hang from those tabs and do not appear here.
        for (int i = 0; i < d.TabGeral->ControlCount(); ++i) {
            const TControl* c = d.TabGeral->Controls(i);
            if (!dynamic_cast<const TGroupBox*>(c)) continue;
            grupos.push_back(c->Caption());
            // Positions are relative to the parent, so the group and the page control are compared
            // on the same tab. With the page control at top 0 and 200 high, a group at 200 passes
            // and one at 199 would overlap it.
            EXPECT_GE(c->Top(), d.PageGeral->Top() + d.PageGeral->Height()) << c->Caption();
        }
        // Sorted because the order in which the tab holds its children is not part of what is
        // tested. The comparison is by character code, which is why the caption beginning with a
        // space comes first in the expected list.
        std::sort(grupos.begin(), grupos.end());
        EXPECT_EQ(grupos, (std::vector<std::string>{" Sufixo Parcelas ", "Clientes", "Crédito ", "Formato E-mail / Web",
                                                    "Indicadores Econômicos", "Movimentação"}));
        // Main tabs, in order.
        std::vector<std::string> principais;
        for (int i = 0; i < d.PageControl1->PageCount(); ++i) principais.push_back(d.PageControl1->Pages(i)->Caption());
        EXPECT_EQ(principais, (std::vector<std::string>{"Cobrança", "Liquidação Títulos", "Vencimentos", "Instruções",
                                                        "Geral", "Fluxo de Caixa", "Integração Boa Vista"}));
    });
}

// The settlement groups: four rows under the headings "Conta Contábil", "Inclusão" and
// "Permite Modificar" over "Valor" and "Conta"; each row's account under the first, its flags
// after "Inclusão", its two permission boxes under "Valor" and "Conta" on the account's line.
TEST_F(EditorGruposTest, TheSettlementRowsStandUnderTheirColumnHeadings) {
    NoEditor([](TF_ParametroFinanceiroDetalhe& d) {
        // One expected row: the column of its account edit, the prefix from which the names of its
        // two permission columns are built, and its flags. The prefix is stored apart because it
        // cannot be derived from the account's column name. The list of flags must not be empty,
        // as its first element is read without a check.
        struct TLinha {
            const char* Conta;
            const char* Prefixo;
            std::vector<const char*> Inclusao;
        };
        // The rows are listed from top to bottom, and the loop below relies on that order. The
        // first string of each pair only labels failures.
        const std::vector<std::pair<const char*, std::vector<TLinha>>> grupos = {
            {"Receber",
             {{"CONTA_RA1", "REC_ACRESCIMO1", {"REC_ACRESCIMO1_MULTA", "REC_ACRESCIMO1_MORA"}},
              {"CONTA_RA2", "REC_ACRESCIMO2", {"REC_ACRESCIMO2_MULTA", "REC_ACRESCIMO2_MORA"}},
              {"CONTA_RD1", "REC_DESCONTO1", {"REC_DESCONTO1_DESCONTO_ATE", "REC_ABATE_COMISSAO_DESC1"}},
              {"CONTA_RD2", "REC_DESCONTO2", {"REC_DESCONTO2_DESCONTO_ATE", "REC_ABATE_COMISSAO_DESC2"}}}},
            {"Pagar",
             {{"CONTA_PA1", "PAG_ACRESCIMO1", {"PAG_ACRESCIMO1_MULTA", "PAG_ACRESCIMO1_MORA", "PAG_ACRESCIMO1_OUTROS"}},
              {"CONTA_PA2", "PAG_ACRESCIMO2", {"PAG_ACRESCIMO2_MULTA", "PAG_ACRESCIMO2_MORA", "PAG_ACRESCIMO2_OUTROS"}},
              {"CONTA_PD1", "PAG_DESCONTO1",
               {"PAG_DESCONTO1_DESCONTO_ATE", "PAG_DESCONTO1_DESCONTO_DIARIO", "PAG_DESCONTO1_ABATIMENTO"}},
              {"CONTA_PD2", "PAG_DESCONTO2",
               {"PAG_DESCONTO2_DESCONTO_ATE", "PAG_DESCONTO2_DESCONTO_DIARIO", "PAG_DESCONTO2_ABATIMENTO"}}}},
        };
        // The division drops half a pixel for odd widths, which the tolerances used below absorb.
        auto centro = [](const TControl* c) { return c->Left() + c->Width() / 2; };
        // The box of a caption-less check box stands at its left.
        auto centroCaixa = [](const TControl* c) { return c->Left() + 7; };
        for (const auto& [chave, linhas] : grupos) {
            SCOPED_TRACE(chave);
            // The first row's account leads to the container where the headings are searched. All
            // comparisons below need controls with the same parent, since Left and Top are
            // relative to it; the captions are looked up anew for each group because both groups
            // carry the same headings.
            const TWinControl* grupo = d.Controle(linhas[0].Conta)->Parent();
            const TLabel* conta = RotuloEm(grupo, "Conta Contábil");
            const TLabel* inclusao = RotuloEm(grupo, "Inclusão");
            const TLabel* permite = RotuloEm(grupo, "Permite Modificar");
            const TLabel* valor = RotuloEm(grupo, "Valor");
            const TLabel* contaPermite = RotuloEm(grupo, "Conta");
            // The five pointers are used without further checks from here on. If one is null the
            // callback ends, so a failure in the first group also leaves the second one unchecked.
            ASSERT_TRUE(conta && inclusao && permite && valor && contaPermite);
            // "Permite Modificar" above and over both of its columns.
            EXPECT_LT(permite->Top() + permite->Height(), valor->Top() + valor->Height());
            EXPECT_LE(permite->Left(), valor->Left());
            // Together with the left edge this makes the upper heading span both columns, with 2
            // pixels of slack on the right: if "Conta" ends at 460, the upper heading must reach
            // at least 458.
            EXPECT_GE(permite->Left() + permite->Width(), contaPermite->Left() + contaPermite->Width() - 2);
            // Below any real position, so the first row passes even at top 0; after that each
            // account must stand strictly lower than the one before.
            int topoAnterior = -1;
            for (const TLinha& l : linhas) {
                SCOPED_TRACE(l.Conta);
                const TControl* edit = d.Controle(l.Conta);
                EXPECT_GT(edit->Top(), conta->Top());
                EXPECT_GT(edit->Top(), topoAnterior);
                topoAnterior = edit->Top();
                EXPECT_NEAR(edit->Left(), conta->Left(), 4);
                const TControl* primeira = d.Controle(l.Inclusao[0]);
                // Only the first flag is aligned with the heading; the others follow it on the
                // same line and are bounded on the right instead.
                EXPECT_NEAR(primeira->Left(), inclusao->Left(), 4);
                for (const char* c : l.Inclusao) {
                    // The tolerance allows for the different heights of edits and check boxes on
                    // one line: with the edit at 40, a flag may stand anywhere from 37 to 43.
                    EXPECT_NEAR(d.Controle(c)->Top(), edit->Top(), 3) << c;
                    // The flags must end before the "Valor" heading begins, otherwise a long
                    // caption would run into the permission columns.
                    EXPECT_LT(d.Controle(c)->Left() + d.Controle(c)->Width(), valor->Left()) << c;
                }
                // Joins prefix and suffix into the column name, for example "REC_ACRESCIMO1" into
                // "REC_ACRESCIMO1_PERMITE_VALOR".
                const TControl* boxValor = d.Controle(std::string(l.Prefixo) + "_PERMITE_VALOR");
                const TControl* boxConta = d.Controle(std::string(l.Prefixo) + "_PERMITE_CONTA");
                EXPECT_EQ(boxValor->Caption(), "");
                EXPECT_EQ(boxConta->Caption(), "");
                // Compares the centre of the mark, not of the control, which may be wider than the
                // mark. A box at left 400 has its mark centred at 407; under a heading at left 390
                // and 30 wide, centred at 405, the distance is 2 and within the 6 allowed.
                EXPECT_NEAR(centroCaixa(boxValor), centro(valor), 6);
                EXPECT_NEAR(centroCaixa(boxConta), centro(contaPermite), 6);
                EXPECT_NEAR(boxValor->Top(), edit->Top(), 3);
                EXPECT_NEAR(boxConta->Top(), edit->Top(), 3);
            }
        }
    });
}

// "Tolerância" and "R$" are two captions: the amount's currency stands right before its edit.
TEST_F(EditorGruposTest, TheAgreementToleranceShowsItsCurrencyBeforeTheAmount) {
    NoEditor([](TF_ParametroFinanceiroDetalhe& d) {
        for (const char* coluna : {"TOLERANCIA_ACORDO", "TOLERANCIA_AC_PAGAR"}) {
            SCOPED_TRACE(coluna);
            const TControl* edit = d.Controle(coluna);
            // The column's label is the word alone, so the currency sign has to be looked up by
            // its text.
            EXPECT_EQ(d.Rotulo(coluna)->Caption(), "Tolerância");
            // Searched in the edit's own container, so each of the two agreement groups yields its
            // own currency label and not the other's.
            const TLabel* moeda = RotuloEm(edit->Parent(), "R$");
            ASSERT_NE(moeda, nullptr);
            // The label must start between 1 and 5 pixels below the top of the edit, which keeps
            // its text level with the text typed in the edit.
            EXPECT_NEAR(moeda->Top(), edit->Top() + 3, 2);
            EXPECT_LE(moeda->Left() + moeda->Width(), edit->Left());
            // With the check above, the label's right edge must lie from 0 to 8 pixels before the
            // edit: for an edit at 200, between 192 and 200.
            EXPECT_GE(moeda->Left() + moeda->Width(), edit->Left() - 8);
            EXPECT_GT(moeda->Left(), d.Rotulo(coluna)->Left() + d.Rotulo(coluna)->Width());
        }
    });
}

// The search of the integral-return settlement type asks first whether such a type exists; when
// none does, the user reads why before the search opens.
TEST_F(EditorGruposTest, TheIntegralReturnSearchProbesAndWarnsWhenNoTypeQualifies) {
    // The statement and the message, letter for letter.
    EXPECT_STREQ(pesquisas_parametro::kSondaDevolucaoIntegral,
                 "Select /*PRG #4087*/ 1 from korva_fin.tipo_baixa where receber = 0 and pagar = 0 and "
                 "gerar_estorno_comissao = 0");
    const std::string aviso =
        "Para parametrizar um tipo de baixa de Devolução Integral, o tipo de baixa não pode estar configurado para "
        "operações no \"Contas a Pagar\", \"Contas a Receber\" e também a \"Gerar Estorno Comissão\"! Verifique o "
        "cadastro de tipo de baixa!";
    // The two cases run on the same database. The unchanged data come first, and the second case
    // alters one row and puts it back.
    struct Caso {
        const char* Nome;
        bool SemTipo;  // no settlement type qualifies
    } casos[] = {{"a type qualifies", false}, {"no type qualifies", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The recorder is shared by both cases, so it is emptied to let the message checks count
        // only this case's messages.
        messages.Clear();
        // Type 6 is the demo's only one for neither side without a commission reversal.
        if (c.SemTipo) Sql("update korva_fin.tipo_baixa set gerar_estorno_comissao = 1 where codigo_tipo_baixa = 6");
        // Declared outside the callbacks because the results are read after the editor has closed.
        // The starting values match no expected result: if the search never opens, false and 99
        // fail the checks instead of passing by chance.
        bool abriu = false, focado = false;
        size_t linhas = 99;
        std::string sql;
        NoEditor([&](TF_ParametroFinanceiroDetalhe& d) {
            // The button and its edit stand on this tab. The tab is made current and the window
            // shown first, so that the edit is on screen and can take the focus that is checked
            // later.
            d.PageControl1->SetActivePage(d.TabInstrucoes);
            d.Window()->show();
            QTest::qWait(10);
            // Registered before the click, because the click is what opens the search and this
            // code has to run while it is open.
            runner.Then([&](TForm&) {
                abriu = true;
                TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
                // The statement and the row count are copied out now, while the search form and
                // its query are still there to read.
                sql = p.Query().SQL().Text();
                linhas = static_cast<size_t>(p.Query().RecordCount());
                // Asks the editor, not the search form, for its active control, and does so with
                // the search still open: the focus must already be on the edit by then.
                focado = d.ActiveControl() == d.Controle("CODIGO_BAIXA_DEV_INTEGRAL");
                // Cancelling ends the search without choosing a type, so the click that opened it
                // can return.
                p.B_Cancela->Click();
            });
            d.Botao("CODIGO_BAIXA_DEV_INTEGRAL")->Click();
        });
        // Restores the row before any check below. One of them is fatal and would leave the test
        // at once, and the changed value would then stay for whatever uses this database next.
        if (c.SemTipo) Sql("update korva_fin.tipo_baixa set gerar_estorno_comissao = 0 where codigo_tipo_baixa = 6");
        // In both cases the edit has the focus and the search opens over the qualifying types.
        EXPECT_TRUE(abriu);
        EXPECT_TRUE(focado);
        // The search must filter by the same three conditions as the probe, so that the list shown
        // and the warning agree on which types qualify.
        EXPECT_NE(sql.find("receber = 0 and pagar = 0 and gerar_estorno_comissao = 0"), std::string::npos) << sql;
        // With the data unchanged, type 6 is the one row found; once its reversal flag is set to 1
        // nothing qualifies, and the search still opens, with an empty list.
        EXPECT_EQ(linhas, c.SemTipo ? 0u : 1u);
        if (c.SemTipo) {
            // Fatal, because the next lines read the first message. Exactly one is expected: a
            // second box would mean that the user is warned twice for one click.
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].Text, aviso);
            EXPECT_EQ(messages.Shown()[0].Type, TMsgDlgType::mtWarning);
        } else {
            // When a type qualifies the probe must stay silent, and the user goes straight to the
            // search.
            EXPECT_TRUE(messages.Shown().empty());
        }
    }
}

}  // namespace
