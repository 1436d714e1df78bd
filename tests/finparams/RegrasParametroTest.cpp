// The checks of a financial-parameter row before it is posted, on the list's own dataset over the
// stand-in: each rule passing and failing (message, kind, buttons, the page and the control the
// editor is asked to bring forward), their order, the values earlier rules wrote, the company
// checks; then through the live editor.
#include <QDialog>

#include "ParametrosTeste.h"
#include "RegrasParametro.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"

using namespace korva;
using namespace korva::ui;

namespace {

// The editor as the rules see it, scripted: what it was asked, in order.
class TVisaoRoteiro final : public regras_parametro::IVisaoEditor {
public:
    // Pages and focus requests go into one list, so a comparison also checks their order. An inner
    // page is joined with a slash: "Geral" with "Negociação Desconto Título" is kept as "página
    // Geral/Negociação Desconto Título", and "Geral" alone as "página Geral".
    void MostraPagina(const std::string& pagina, const std::string& subPagina) override {
        Pedidos.push_back("página " + pagina + (subPagina.empty() ? "" : "/" + subPagina));
    }
    // Only notes the request. `Focado` is left as it was, so a rule that asks for the focus does
    // not change what `TemFoco` answers afterwards.
    void Foca(const std::string& coluna) override { Pedidos.push_back("foco " + coluna); }
    bool TemFoco(const std::string& coluna) const override { return Focado == coluna; }
    bool DesdeMarcado() const override { return Desde; }
    bool AteMarcado() const override { return Ate; }
    int PlanoContasUnificado() const override { return Plano; }

    // `Grava` empties this before each post, so it holds the requests of the last post only.
    std::vector<std::string> Pedidos;
    // The column whose control counts as focused. `Grava` does not reset it: it lasts until a test
    // assigns it again or replaces the whole view.
    std::string Focado;
    // As the editor shows company 1's row: days before, a date after.
    bool Desde = false, Ate = true;
    // 0 lets a conversion commitment pass whatever its account; 1 has the account checked, as the
    // unified chart test shows with 7777, which passes under 0 and stops under 1.
    int Plano = 0;
};

// The box kinds of the case tables. `kSimples` is the custom kind, which the "não pode ficar em
// branco" boxes carry; the rest are warnings, errors and questions.
const TMsgDlgType kAviso = TMsgDlgType::mtWarning, kErro = TMsgDlgType::mtError,
                  kSimples = TMsgDlgType::mtCustom, kPergunta = TMsgDlgType::mtConfirmation;

// Posts rows straight on the list's dataset, with the scripted view in the editor's place, so a
// rule can be tried without opening a window. The live-editor tests at the end take that view off
// again.
class RegrasTest : public ParametrosTeste {
protected:
    // The base goes first because it creates the list form. The form then keeps a bare pointer to
    // `visao`; the base's teardown frees the form while this fixture's members are still alive, so
    // the pointer does not outlive its target.
    void SetUp() override {
        ParametrosTeste::SetUp();
        F_ParametroFinanceiro->VisaoEditor = &visao;
    }
    // Posts company 1's row after `muda`, the boxes answered from `respostas`; true when the
    // post went through.
    bool Grava(const std::function<void()>& muda, std::vector<TModalResult> respostas = {}) {
        // Boxes of an earlier post are dropped first, so `Shown()` afterwards speaks of this post
        // alone. The answers are queued after that, in the order the questions are expected.
        messages.Clear();
        for (TModalResult r : respostas) messages.Answer(r);
        visao.Pedidos.clear();
        // Fields are written with the row in edit, so a browsed row is put there first. A row that
        // a stopped post left in edit or insert is taken as it stands, which lets a test correct
        // it and post again without starting over.
        if (Lista().State() == db::dsBrowse) Lista().Edit();
        if (muda) muda();
        try {
            // The rules run inside this call and stop it with `EAbort`, which becomes false. Other
            // exceptions are not caught here and reach the test; the suffix test depends on that
            // to see the sample routine fail.
            Lista().Post();
            return true;
        } catch (const EAbort&) {
            return false;
        }
    }
    // The one box shown, its kind and buttons.
    void UmaCaixa(const std::string& texto, TMsgDlgType tipo, TMsgDlgButtons botoes = mbOK) {
        // An assertion, since the lines below index the first box. It leaves this helper only: the
        // calling test goes on with its next check even when no box, or more than one, was shown.
        ASSERT_EQ(messages.Shown().size(), 1u) << texto;
        EXPECT_EQ(messages.Shown()[0].Text, texto);
        EXPECT_EQ(messages.Shown()[0].Type, tipo) << texto;
        EXPECT_EQ(messages.Shown()[0].Buttons, botoes) << texto;
    }
    // Undoes a post whichever way it ended: `Cancel` drops a row still in edit or insert,
    // `CancelUpdates` drops one that was posted into the cache. Changes made through `Sql` are not
    // touched and need their own undoing.
    void Volta() {
        Lista().Cancel();
        Lista().CancelUpdates();
    }

    // The list holds this object's address. Assigning a new `TVisaoRoteiro` to it resets the
    // contents and keeps the address valid.
    TVisaoRoteiro visao;
};

// One failing case: what is changed, the box, and what the editor is asked.
struct TCaso {
    // Names the case in a failure's trace. A leading number is that of the rule; the generated
    // cases use the column name instead.
    const char* Nome;
    // Runs with the row already in edit, just before the post. It may change the view as well as
    // the fields, as the history cases do with `Desde` and `Ate`.
    std::function<void()> Muda;
    std::string Texto;
    TMsgDlgType Tipo;
    // The exact requests, in order. An empty list is a claim too: the rule shows its box and asks
    // nothing of the editor.
    std::vector<std::string> Pedidos;
    std::string Focado = {};
};

}  // namespace

// The unchanged row has to pass every rule, because the case tables below start from it and break
// or alter one thing at a time.
TEST_F(RegrasTest, TheDemoRowPassesAndTheAccountStatementTakesTheCompanyOnce) {
    EXPECT_TRUE(Grava(nullptr));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_TRUE(visao.Pedidos.empty());
    // :codigo_empresa stands twice in the statement and is one parameter.
    EXPECT_EQ(F_ParametroFinanceiro->Q_ValidaConta->Params().Count(), 2);
    // Keys and a description as they stand after the post. `KeysResolvedWithoutAMessage` shows
    // keys of this sort following the typed codes: there species "BL" gives 5 in the
    // payment-difference key, where this row has 1.
    EXPECT_EQ(F("PAG_ACRESCIMO1").AsInteger(), 1006);
    EXPECT_EQ(F("CONTA_CONTABIL_TARIFA_LIB_CRED").AsInteger(), 1007);
    EXPECT_EQ(F("ESPECIE_TITULO_REC_DIF_PGTO").AsInteger(), 1);
    EXPECT_EQ(F("desc_tipo_baixa_acordo").AsString(), "Cancelamento");
}

// Table driven: each case changes the demo row, expects exactly one box and one list of requests,
// then puts everything back for the next. A case must therefore break its own rule and no earlier
// one, or the earlier box would show.
TEST_F(RegrasTest, EachRuleThatFailsShowsItsBoxAsksForItsControlAndStops) {
    const std::string geral = "página Geral", negociacao = "página Geral/Negociação Desconto Título",
                      receber = "página Geral/Títulos a Receber", boaVista = "página Integração Boa Vista";
    // Builds a change to be run later, inside `Grava`. The column pointer and the value are
    // captured by copy, because the arguments are gone by the time the loop calls it; the columns
    // are string literals, so the pointers stay good.
    auto poe = [this](const char* c, db::TValue v) { return std::function<void()>([this, c, v] { Poe(c, v); }); };
    // A default-built value is null. Written to a field it stands for an emptied edit.
    const db::TValue nulo;
    // The texts are compared whole, so spelling, trailing blanks and "\r\n" count. Changing a
    // message in the rules means changing it here as well.
    std::vector<TCaso> casos = {
        {"2 empresa vazia", poe("CODIGO_EMPRESA", nulo), "Empresa não informada, verifique!", kAviso, {"foco CODIGO_EMPRESA"}},
        {"empresa inexistente", poe("CODIGO_EMPRESA", db::TValue(int64_t{99})), "Empresa não cadastrada, verifique!",
         kAviso, {"foco CODIGO_EMPRESA"}},
        {"4 conta taxa", poe("CONTA_TAXA", nulo), "O Campo \"Conta Contábil Taxa\" não pode ficar em branco.", kSimples,
         {negociacao, "foco CONTA_TAXA"}},
        {"4 conta taxa sem conta", poe("CONTA_TAXA", db::TValue(int64_t{9999})),
         "O Campo \"Conta Contábil Taxa\" não pode ficar em branco.", kSimples, {negociacao, "foco CONTA_TAXA"}},
        {"4 data inicio", poe("DATA_INCIO_MOVI_LIB_CREDITO", nulo),
         "O Campo \"Data Inicio Processo\" não pode ficar em branco.", kSimples,
         {negociacao, "foco DATA_INCIO_MOVI_LIB_CREDITO"}},
        {"5 anterior", poe("DIA_INICIO_HISTORICO_CLIENTE", nulo), "O Campo \"Anterior à\" não pode ficar em branco.",
         kSimples, {geral, "foco DIA_INICIO_HISTORICO_CLIENTE"}},
        {"5 desde",
         [this] { visao.Desde = true; },
         "O Campo \"Desde\" não pode ficar em branco.", kSimples, {geral, "foco DATA_INICIO_HISTORICO_CLIENTE"}},
        {"5 ate", poe("DATA_FIM_HISTORICO_CLIENTE", nulo), "O Campo \"Até\" não pode ficar em branco.", kSimples,
         {geral, "foco DATA_FIM_HISTORICO_CLIENTE"}},
        {"5 apos",
         [this] { visao.Ate = false; },
         "O Campo \"Após\" não pode ficar em branco.", kSimples, {geral, "foco DIA_FIM_HISTORICO_CLIENTE"}},
        {"6 estorno de comissao", poe("CODIGO_BAIXA_DEV_INTEGRAL", db::TValue(int64_t{7})),
         "Código Baixa de Devolução Integral Inválido !", kErro, {"página Instruções", "foco CODIGO_BAIXA_DEV_INTEGRAL"}},
        {"6 inexistente", poe("CODIGO_BAIXA_DEV_INTEGRAL", db::TValue(int64_t{99})),
         "Código Baixa de Devolução Integral Inválido !", kErro, {"página Instruções", "foco CODIGO_BAIXA_DEV_INTEGRAL"}},
        {"6 receber", poe("CODIGO_BAIXA_DEV_INTEGRAL", db::TValue(int64_t{3})),
         "Código Baixa de Devolução Integral Inválido !", kErro, {"página Instruções", "foco CODIGO_BAIXA_DEV_INTEGRAL"}},
        {"9 formato", poe("FORMATO_SUFIXO_PARCELA", db::TValue("XYZ")),
         "O formato informado para o Sufixo das Parcelas não é válido! Favor corrigir para continuar! ", kErro, {}},
        {"11 reprova obrigatoria",
         [this] {
             // With approval required, a rejection text of 0 counts as not informed, just like the
             // null of the next case.
             Poe("OBRIG_APROV_RECEBER_MANUAIS", db::TValue(int64_t{1}));
             Poe("ID_AUTO_TEXTO_REPROVA", db::TValue(int64_t{0}));
         },
         "ATENÇÃO! Auto Texto Quando Reprovado não informado. Por favor verifique.", kAviso,
         {receber, "foco ID_AUTO_TEXTO_REPROVA"}},
        {"11 reprova obrigatoria com o foco",
         [this] {
             // Same failure with the focus already on the rejection edit: the box still shows and
             // the post still stops, but no page or control is asked for.
             Poe("OBRIG_APROV_RECEBER_MANUAIS", db::TValue(int64_t{1}));
             Poe("ID_AUTO_TEXTO_REPROVA", db::TValue());
         },
         "ATENÇÃO! Auto Texto Quando Reprovado não informado. Por favor verifique.", kAviso, {},
         "ID_AUTO_TEXTO_REPROVA"},
        {"12 reprova de outro processo", poe("ID_AUTO_TEXTO_REPROVA", db::TValue(int64_t{1})),
         "ATENÇÃO! Auto Texto Quando Reprovado não localizado. Por favor verifique.", kAviso,
         {receber, "foco ID_AUTO_TEXTO_REPROVA"}},
        {"13 inexistente", poe("TIPO_BAIXA_COMPLEMENTO_BOLETO", db::TValue(int64_t{99})),
         "Tipo Baixa Conversão não encontrado! ", kErro, {}},
        {"13 so pagar", poe("TIPO_BAIXA_COMPLEMENTO_BOLETO", db::TValue(int64_t{5})),
         "O Tipo Baixa Conversão precisa estar configurado para operações no \"Contas a Receber\"! Por favor, verifique! ",
         kErro, {}},
        {"13 nao conversao", poe("TIPO_BAIXA_COMPLEMENTO_BOLETO", db::TValue(int64_t{3})),
         "O Tipo Baixa Conversão precisa ser do Tipo Conversão! Por favor, verifique! ", kErro, {}},
        {"14 especie", poe("CODIGO_ESPECIE_TITULO_DIF", db::TValue("XX")),
         "ATENÇÃO! Espécie Título não localizado. Por favor verifique.", kAviso, {}},
        {"15 prazo nulo", poe("SOLICITA_MOTIVO_ALT_LIMITE_CRE", db::TValue(int64_t{1})),
         "Atenção! É necessário informar a quantidade de dias do Prazo de avaliação do crédito.", kAviso, {}},
        {"15 prazo zero",
         [this] {
             // Zero days is refused like the null of the case before; the passing table has the
             // same flag with 30 days.
             Poe("SOLICITA_MOTIVO_ALT_LIMITE_CRE", db::TValue(int64_t{1}));
             Poe("PRAZO_AVALIACAO_CREDITO", db::TValue(int64_t{0}));
         },
         "Atenção! É necessário informar a quantidade de dias do Prazo de avaliação do crédito.", kAviso, {}},
        {"16 ocorrencia nula", poe("OCORRENCIA_PAGAR_DIAS_FIXOS", nulo),
         "Atenção! É obrigatório informar a Ocorrência Pagar referênte ao controle de vencimento em dias fixos.", kErro, {}},
        {"16 ocorrencia inexistente", poe("OCORRENCIA_PAGAR_DIAS_FIXOS", db::TValue(int64_t{99})),
         "Atenção! Ocorrência Pagar do controle de vencimento em dias fixos não localizado. Por favor verifique.", kErro,
         {}},
        {"16 sem dias",
         [] { RegrasTest::Sql("update korva_fin.parametros_dias_fixos_vecto set codigo_empresa = 2"); },
         "Atenção! É obrigatório informar os Dias Fixos Vencimento. Por favor verifique.", kErro, {}},
        {"17 instrucao nula", poe("CODIGO_INSTRUCAO_BAIXA_BANCO", nulo),
         "ATENÇÃO! O Código Instrução de Retirada no Banco não foi informado.\r\nPor favor verifique.", kAviso, {}},
        {"18 receber", poe("CODIGO_TIPO_BAIXA_ACORDO", db::TValue(int64_t{8})),
         "Tipo de Baixa não Cadastrado no Sistema, ou não configurado como Receber e o Tipo \"Banco\" ou \"Cancelamento\" ",
         kAviso, {}},
        {"18 pagar", poe("CODIGO_TIPO_BAIXA_AC_PAGAR", db::TValue(int64_t{1})),
         "Tipo de Baixa não Cadastrado no Sistema, ou não configurado como Receber e o Tipo \"Banco\" ou \"Cancelamento\" ",
         kAviso, {}},
        {"18 pagar inexistente", poe("CODIGO_TIPO_BAIXA_AC_PAGAR", db::TValue(int64_t{99})),
         "Tipo de Baixa não Cadastrado no Sistema, ou não configurado como Receber e o Tipo \"Banco\" ou \"Cancelamento\" ",
         kAviso, {}},
        {"20 situacao",
         [this] {
             // The flag makes the customer situation mandatory. With situation 10 in its place the
             // same row passes, as the other table shows.
             Poe("BV_ALTERAR_SITUACAO_BLOQUEIO", db::TValue(int64_t{1}));
             Anula("CODIGO_SITUACAO");
         },
         "ATENÇÃO! Situação do Cliente deve ser informada.!", kAviso, {boaVista, "foco CODIGO_SITUACAO"}},
    };
    // Rule 3: every pair, an account number with children.
    const std::pair<const char*, const char*> contas[] = {
        {"CONTA_PA1", "A conta acréscimo 1 (Contas a Pagar)"}, {"CONTA_PA2", "A conta acréscimo 2 (Contas a Pagar)"},
        {"CONTA_PD1", "A conta desconto 1 (Contas a Pagar)"},  {"CONTA_PD2", "A conta desconto 2 (Contas a Pagar)"},
        {"CONTA_RA1", "A conta acréscimo 1 (Contas a Receber)"}, {"CONTA_RA2", "A conta acréscimo 2 (Contas a Receber)"},
        {"CONTA_RD1", "A conta desconto 1 (Contas a Receber)"},  {"CONTA_RD2", "A conta desconto 2 (Contas a Receber)"},
        {"NUMERO_CONTA_JUROS_BOLETO", "A conta Juros Boleto (Contas a Receber)"},
        {"CONTA_TAXA", "A conta contábil taxa (Negociação Desconto Título)"}};
    // Account 31 is the one with children, so each column must refuse it with its own label before
    // " não é do último nível !". `CONTA_TAXA` also appears under rule 4: a null or unknown
    // account gets the blank-field box there, while 31 gets this one and no focus request.
    for (const auto& [coluna, texto] : contas)
        casos.push_back({coluna, poe(coluna, db::TValue(int64_t{31})), std::string(texto) + " não é do último nível !",
                         kErro, {}});
    // Rule 7: every pair set on both sides.
    const std::tuple<const char*, const char*, const char*> pares[] = {
        {"PAG_ACRESCIMO1_MULTA", "PAG_ACRESCIMO2_MULTA", "Multa (Contas a Pagar) não poderá estar selecionado para o Acréscimo"},
        {"PAG_ACRESCIMO1_MORA", "PAG_ACRESCIMO2_MORA", "Mora Diária (Contas a Pagar) não poderá estar selecionado para o Acréscimo"},
        {"PAG_ACRESCIMO1_OUTROS", "PAG_ACRESCIMO2_OUTROS", "Outros Acresc. (Contas a Pagar) não poderá estar selecionado para o Acréscimo"},
        {"PAG_DESCONTO1_DESCONTO_ATE", "PAG_DESCONTO2_DESCONTO_ATE", "Desconto Até (Contas a Pagar) não poderá estar selecionado para o Desconto"},
        {"PAG_DESCONTO1_DESCONTO_DIARIO", "PAG_DESCONTO2_DESCONTO_DIARIO", "Desconto Diário (Contas a Pagar) não poderá estar selecionado para o Desconto"},
        {"PAG_DESCONTO1_ABATIMENTO", "PAG_DESCONTO2_ABATIMENTO", "Abatimento (Contas a Pagar) não poderá estar selecionado para o Desconto"},
        {"REC_ACRESCIMO1_MULTA", "REC_ACRESCIMO2_MULTA", "Multa (Contas a Receber) não poderá estar selecionado para o Acréscimo"},
        {"REC_ACRESCIMO1_MORA", "REC_ACRESCIMO2_MORA", "Mora Diária (Contas a Receber) não poderá estar selecionado para o Acréscimo"},
        {"REC_DESCONTO1_DESCONTO_ATE", "REC_DESCONTO2_DESCONTO_ATE", "Desconto Até (Contas a Receber) não poderá estar selecionado para o Desconto"},
    };
    for (const auto& [a, b, texto] : pares) {
        // Takes the last word of the text, which the message repeats. "Multa (Contas a Pagar) não
        // poderá estar selecionado para o Acréscimo" gives "Acréscimo", and the full box ends in
        // "Acréscimo 1 e Acréscimo 2 ao mesmo tempo!". A new entry has to end in that word.
        const std::string grupo = std::string(texto).substr(std::string(texto).rfind(' ') + 1);
        casos.push_back({a,
                         [this, a, b] {
                             // Both sides are set explicitly, so the case does not depend on which
                             // of them the demo row already has.
                             Poe(a, db::TValue(int64_t{1}));
                             Poe(b, db::TValue(int64_t{1}));
                         },
                         "O campo " + std::string(texto) + " 1 e " + grupo + " 2 ao mesmo tempo!", kAviso, {}});
    }
    // Rule 19: each of the seven flags with the reason "0".
    for (const char* flag : {"BV_BLOQUEIO_PENDENCIAS", "BV_BLOQUEIO_CHQ_SEM_FUNDO", "BV_BLOQUEIO_SOCIOS_ADM",
                             "BV_BLOQUEIO_ENDERECO", "BV_BLOQUEIO_REC_FALENCIA", "BV_BLOQUEIO_CONSULTAS",
                             "BV_BLOQUEIO_ACOES_JUDICIAIS"})
        casos.push_back({flag,
                         [this, flag] {
                             // The reason has to be 0 for the rule to stop the post. A null reason
                             // lets it through, which the passing table pins down with
                             // `BV_BLOQUEIO_PENDENCIAS`.
                             Poe(flag, db::TValue(int64_t{1}));
                             Poe("BV_CODIGO_MOTIVO_BLOQUEIO", db::TValue(int64_t{0}));
                         },
                         "ATENÇÃO! O Motivo Bloqueio deve ser informado.!", kAviso,
                         {boaVista, "foco BV_CODIGO_MOTIVO_BLOQUEIO"}});

    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // A fresh view for each case: "5 desde" and "5 ate" style cases turn on the state of the
        // history radios, and a value left by one would make a later case stop at rule 5 instead
        // of its own.
        visao = TVisaoRoteiro{};
        visao.Focado = c.Focado;
        // The return value alone would not tell which rule stopped the post; the box and the
        // requests checked next do.
        EXPECT_FALSE(Grava(c.Muda));
        UmaCaixa(c.Texto, c.Tipo);
        EXPECT_EQ(visao.Pedidos, c.Pedidos);
        // The post stopped: the row stays in edit, nothing was cached.
        EXPECT_EQ(Lista().State(), db::dsEdit);
        EXPECT_FALSE(Lista().UpdatesPending());
        Volta();
        // The case "16 sem dias" moves the fixed days to company 2 in the database itself, where
        // `Volta` does not reach. Without this, the cases after it would stop at rule 16. It runs
        // after every case, which spares the table a cleanup step of its own.
        Sql("update korva_fin.parametros_dias_fixos_vecto set codigo_empresa = 1");
    }
}

// The other side of the rules: the values that must go through, among them those one step away
// from a failing case. Only rule 10 shows a box here, and its post still succeeds.
TEST_F(RegrasTest, RulesThatPassOrOnlyWarn) {
    // An empty `Aviso` means that no box may appear; otherwise exactly that text is expected, as a
    // warning.
    struct TPassa {
        const char* Nome;
        std::function<void()> Muda;
        std::string Aviso = {};
        std::vector<std::string> Pedidos = {};
        std::string Focado = {};
    };
    const std::vector<TPassa> casos = {
        {"6 devolucao integral", [this] { Poe("CODIGO_BAIXA_DEV_INTEGRAL", db::TValue(int64_t{6})); }},
        {"7 um lado so", [this] { Poe("PAG_ACRESCIMO2_MULTA", db::TValue()); }},
        {"10 inadimplencia de outro processo",
         [this] { Poe("ID_AUTO_TEXTO_INADIMPLENCIA", db::TValue(int64_t{9})); },
         "ATENÇÃO! Auto Texto não localizado. Por favor verifique.", {"página Geral", "foco ID_AUTO_TEXTO_INADIMPLENCIA"}},
        {"10 com o foco", [this] { Poe("ID_AUTO_TEXTO_INADIMPLENCIA", db::TValue(int64_t{9})); }, "", {},
         "ID_AUTO_TEXTO_INADIMPLENCIA"},
        {"11 reprova informada",
         [this] { Poe("OBRIG_APROV_RECEBER_MANUAIS", db::TValue(int64_t{1})); }},
        {"12 com o foco", [this] { Poe("ID_AUTO_TEXTO_REPROVA", db::TValue(int64_t{1})); }, "", {},
         "ID_AUTO_TEXTO_REPROVA"},
        {"13 sem tipo", [this] { Anula("TIPO_BAIXA_COMPLEMENTO_BOLETO"); }},
        {"15 prazo", [this] {
             // Thirty days satisfy the rule that refuses null and 0 in the failing table.
             Poe("SOLICITA_MOTIVO_ALT_LIMITE_CRE", db::TValue(int64_t{1}));
             Poe("PRAZO_AVALIACAO_CREDITO", db::TValue(int64_t{30}));
         }},
        {"17 a mesma instrucao", [this] { Poe("CODIGO_INSTRUCAO_BAIXA_BANCO", db::TValue(int64_t{2})); }},
        {"17 sem gerar", [this] {
             // With the generation of instructions off, the missing instruction is accepted. The
             // failing table clears the same column with the flag untouched and is stopped.
             Poe("GERAR_INSTRUCAO_BAIXA_BANCO", db::TValue(int64_t{0}));
             Anula("CODIGO_INSTRUCAO_BAIXA_BANCO");
         }},
        {"18 sem tipo de acordo", [this] {
             // With no type the rule leaves the description alone instead of clearing it. The
             // marker text written here is looked for after the post.
             Anula("CODIGO_TIPO_BAIXA_ACORDO");
             Poe("desc_tipo_baixa_acordo", db::TValue("guardada"));
         }},
        {"19 protestos", [this] {
             // These two flags are not among the seven that demand a reason, so even the reason 0,
             // which stops the others, passes.
             Poe("BV_BLOQUEIO_PROTESTOS", db::TValue(int64_t{1}));
             Poe("BV_BLOQUEIO_PARTIC_EMPRESAS", db::TValue(int64_t{1}));
             Poe("BV_CODIGO_MOTIVO_BLOQUEIO", db::TValue(int64_t{0}));
         }},
        {"19 motivo nulo", [this] {
             // Null is not the same as 0 for this rule: the flag that fails with reason 0 passes
             // when the reason is empty.
             Poe("BV_BLOQUEIO_PENDENCIAS", db::TValue(int64_t{1}));
             Anula("BV_CODIGO_MOTIVO_BLOQUEIO");
         }},
        {"20 situacao", [this] {
             Poe("BV_ALTERAR_SITUACAO_BLOQUEIO", db::TValue(int64_t{1}));
             Poe("CODIGO_SITUACAO", db::TValue(int64_t{10}));
         }},
    };
    for (const TPassa& c : casos) {
        SCOPED_TRACE(c.Nome);
        visao = TVisaoRoteiro{};
        visao.Focado = c.Focado;
        // Must be true for the warning case too: rule 10 shows its box, asks for its control and
        // lets the post go on.
        EXPECT_TRUE(Grava(c.Muda));
        if (c.Aviso.empty()) EXPECT_TRUE(messages.Shown().empty());
        else UmaCaixa(c.Aviso, kAviso);
        EXPECT_EQ(visao.Pedidos, c.Pedidos);
        // Tied to the case by its name, so renaming the entry in the table would silently switch
        // this check off. It has to come before `Volta`, which would discard the value.
        if (std::string(c.Nome) == "18 sem tipo de acordo") {
            EXPECT_EQ(F("desc_tipo_baixa_acordo").AsString(), "guardada");
        }
        Volta();
    }
}

// Follows typed codes to the keys stored beside them. Most codes that match nothing just leave the
// key null; the payment-difference species is the exception and stops the post.
TEST_F(RegrasTest, KeysResolvedWithoutAMessage) {
    // Species: found, none matching, nothing typed.
    EXPECT_TRUE(Grava([&] {
        // Three outcomes in one post: "NP" is found and gives key 2, "XX" matches nothing and the
        // cleared code has nothing to match, so both of their keys end up null.
        Poe("CODIGO_ESPECIE", db::TValue("NP"));
        Poe("CODIGO_ESPECIE_CONVERSAO", db::TValue("XX"));
        Anula("CODIGO_ESPECIE_PROMISSORIA");
        Poe("CODIGO_ESPECIE_TITULO_DIF", db::TValue("BL"));
        // An account number of no account of the company (company 2's own), a cleared one, a leaf.
        Poe("CONTA_PA1", db::TValue(int64_t{1105}));
        // The cleared account ends as a null key, like the unknown one above it, while 3102 is a
        // leaf of this company and resolves to 1004.
        Anula("CONTA_PA2");
        Poe("CONTA_RA1", db::TValue(int64_t{3102}));
        // Fixed days off: their occurrence goes.
        Poe("UTILIZA_CTRL_VECTO_DIAS_FIXOS", db::TValue(int64_t{0}));
    }));
    // None of the unmatched codes may raise a box. The keys are then read from the posted row,
    // before `Volta` takes it back.
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(F("SEQUENCIAL_ESPECIE_CHEQUE").AsInteger(), 2);
    EXPECT_TRUE(F("ESPECIE_TITULO_CONVERSAO").IsNull());
    EXPECT_TRUE(F("ESPECIE_TITULO_PROMISSORIA").IsNull());
    EXPECT_EQ(F("ESPECIE_TITULO_REC_DIF_PGTO").AsInteger(), 5);
    EXPECT_TRUE(F("PAG_ACRESCIMO1").IsNull());
    EXPECT_TRUE(F("PAG_ACRESCIMO2").IsNull());
    EXPECT_EQ(F("REC_ACRESCIMO1").AsInteger(), 1004);
    // Turning the control off empties the occurrence during the post, so rule 16, which requires
    // one, has nothing to refuse.
    EXPECT_TRUE(F("OCORRENCIA_PAGAR_DIAS_FIXOS").IsNull());
    Volta();
    // An empty payment-difference species clears its key.
    EXPECT_TRUE(Grava([&] { Anula("CODIGO_ESPECIE_TITULO_DIF"); }));
    EXPECT_TRUE(F("ESPECIE_TITULO_REC_DIF_PGTO").IsNull());
    Volta();
    // A species that is not found clears the key and stops; with the focus on its edit, silently.
    visao.Focado = "CODIGO_ESPECIE_TITULO_DIF";
    // The same "XX" that the conversion species accepted stops the post here. The result is false
    // with no box, because the control counts as focused.
    EXPECT_FALSE(Grava([&] { Poe("CODIGO_ESPECIE_TITULO_DIF", db::TValue("XX")); }));
    EXPECT_TRUE(messages.Shown().empty());
    // The key was cleared before the post stopped, and the row still in edit shows it.
    EXPECT_TRUE(F("ESPECIE_TITULO_REC_DIF_PGTO").IsNull());
    Volta();
    // A company 2 row sees company 1's accounts (its branch row), company 1 not company 2's.
    Sql("insert into korva_fin.parametros (id_parametro, codigo_empresa, separador_sufixo_parcela, "
        "formato_sufixo_parcela, dia_inicio_historico_cliente, data_fim_historico_cliente) "
        "values (80, 2, '-', '999', 30, '2025-12-31')");
    // The row was inserted straight into the database, so the open list does not have it yet.
    // Reopening reads it, and the fixture's teardown deletes it with the other rows that are not
    // company 1's.
    Lista().Close();
    Lista().Open();
    // An assertion, because otherwise `Grava` would edit whatever row the list stands on and the
    // account checks would say nothing about company 2.
    ASSERT_TRUE(Lista().Locate("CODIGO_EMPRESA", {db::TValue(int64_t{2})}));
    EXPECT_TRUE(Grava([&] {
        // 3101 is company 1's account and still resolves, to 1003. 1105 is company 2's own and
        // gives 1021 here, though the same number gave a null key on company 1's row.
        Poe("CONTA_PA1", db::TValue(int64_t{3101}));
        Poe("CONTA_PA2", db::TValue(int64_t{1105}));
    }));
    // The text after the check is evaluated only when the check fails, and then there is a first
    // box to read.
    EXPECT_TRUE(messages.Shown().empty()) << messages.Shown()[0].Text;
    EXPECT_EQ(F("PAG_ACRESCIMO1").AsInteger(), 1003);
    EXPECT_EQ(F("PAG_ACRESCIMO2").AsInteger(), 1021);
}

// Several rules are broken at once, to show that the first in order is the only one reported and
// that what the earlier ones wrote is kept on the row.
TEST_F(RegrasTest, OnlyTheFirstFailingRuleShowsAndEarlierValuesStay) {
    // Rule 7's first pair, with later pairs and rule 20 failing too.
    EXPECT_FALSE(Grava([&] {
        // Species and account belong to rules that pass before the pairs are looked at. They must
        // leave 2 and 1004 on the row although the post stops; the receivable pair and the
        // situation are broken too and must stay unmentioned.
        Poe("CODIGO_ESPECIE", db::TValue("NP"));
        Poe("CONTA_PA2", db::TValue(int64_t{3102}));
        Poe("PAG_ACRESCIMO1_MULTA", db::TValue(int64_t{1}));
        Poe("PAG_ACRESCIMO2_MULTA", db::TValue(int64_t{1}));
        Poe("REC_ACRESCIMO1_MORA", db::TValue(int64_t{1}));
        Poe("REC_ACRESCIMO2_MORA", db::TValue(int64_t{1}));
        Poe("BV_ALTERAR_SITUACAO_BLOQUEIO", db::TValue(int64_t{1}));
        Anula("CODIGO_SITUACAO");
    }));
    UmaCaixa("O campo Multa (Contas a Pagar) não poderá estar selecionado para o Acréscimo 1 e Acréscimo 2 ao mesmo tempo!",
             kAviso);
    EXPECT_EQ(F("SEQUENCIAL_ESPECIE_CHEQUE").AsInteger(), 2);
    EXPECT_EQ(F("PAG_ACRESCIMO2").AsInteger(), 1004);
    Volta();
    // The suffix defaults answered Yes stay when a later rule stops.
    EXPECT_FALSE(Grava([&] {
        // Two blanks count as empty, like the null format below. No answers are queued, and the
        // defaults found afterwards show that both questions then count as answered Yes.
        Poe("SEPARADOR_SUFIXO_PARCELA", db::TValue("  "));
        Anula("FORMATO_SUFIXO_PARCELA");
        Poe("BV_ALTERAR_SITUACAO_BLOQUEIO", db::TValue(int64_t{1}));
        Anula("CODIGO_SITUACAO");
    }));
    // Separator, format, then the situation rule, in that order. Three boxes are indexed below,
    // hence the assertion.
    ASSERT_EQ(messages.Shown().size(), 3u);
    EXPECT_EQ(messages.Shown()[0].Text, "O campo Separador Sufixo (Contas a Receber) não pode ser vazio! Desejá que esse "
                                        "campo seja preenchido com o padrão '-'?");
    EXPECT_EQ(messages.Shown()[0].Type, kPergunta);
    EXPECT_EQ(messages.Shown()[0].Buttons, mbYes | mbNo);
    EXPECT_EQ(messages.Shown()[1].Text, "O campo Formato Sufixo (Contas a Receber) não pode ser vazio! Desejá que esse "
                                        "campo seja preenchido com o padrão '999'?");
    EXPECT_EQ(messages.Shown()[2].Text, "ATENÇÃO! Situação do Cliente deve ser informada.!");
    // The post failed, yet both defaults are still on the row, so the user would not be asked
    // again on the next attempt.
    EXPECT_EQ(F("SEPARADOR_SUFIXO_PARCELA").AsString(), "-");
    EXPECT_EQ(F("FORMATO_SUFIXO_PARCELA").AsString(), "999");
    Volta();
}

// Covers the refusal of each default, then when the sample routine is called, using a renamed
// table to make that routine fail.
TEST_F(RegrasTest, TheSuffixAsksAndTriesOnlyANewPairOnTheSample) {
    // No stops silently after the question.
    EXPECT_FALSE(Grava([&] { Anula("SEPARADOR_SUFIXO_PARCELA"); }, {mrNo}));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].Type, kPergunta);
    Volta();
    // The separator is filled, so the only question is the one about the format; a single blank is
    // enough to raise it.
    EXPECT_FALSE(Grava([&] { Poe("FORMATO_SUFIXO_PARCELA", db::TValue(" ")); }, {mrNo}));
    ASSERT_EQ(messages.Shown().size(), 1u);
    Volta();
    // The sample routine fails here: the default pair never reaches it, another pair does.
    Sql("alter table korva.config_korva rename to config_korva_fora");
    // Up to the second rename the checks do not leave the test: stopping early would keep the
    // table under its other name for the following tests, which share the suite's database.
    EXPECT_TRUE(Grava(nullptr));
    // `Grava` swallows `EAbort`, so an exception arriving here is the routine's own error and
    // proves that the pair with "/" reached it.
    EXPECT_THROW(Grava([&] { Poe("SEPARADOR_SUFIXO_PARCELA", db::TValue("/")); }), Exception);
    Volta();
    Sql("alter table korva.config_korva_fora rename to config_korva");
    // With the table back, the new pair "/" and "99" goes through the sample and passes without a
    // box.
    EXPECT_TRUE(Grava([&] {
        Poe("SEPARADOR_SUFIXO_PARCELA", db::TValue("/"));
        Poe("FORMATO_SUFIXO_PARCELA", db::TValue("99"));
    }));
    EXPECT_TRUE(messages.Shown().empty());
    Volta();
}

// The commitment account is checked only when the editor reports the unified chart. Of the
// accounts tried with it, 4101 is the one accepted.
TEST_F(RegrasTest, TheConversionCommitmentUnderTheUnifiedChart) {
    struct TEmpenho {
        int64_t Codigo;
        int Plano;
        bool Passa;
    };
    // The last entry is the control: 7777 stops under chart 1 and passes under chart 0, so the
    // refusal comes from the chart setting and not from the number alone.
    for (const TEmpenho& e : {TEmpenho{4101, 1, true}, TEmpenho{31, 1, false}, TEmpenho{7777, 1, false},
                              TEmpenho{4102, 1, false}, TEmpenho{9001, 1, false}, TEmpenho{7777, 0, true}}) {
        SCOPED_TRACE(e.Codigo);
        visao.Plano = e.Plano;
        EXPECT_EQ(Grava([&] { Poe("EMPENHO_CONVERSAO_PAGAR", db::TValue(e.Codigo)); }), e.Passa);
        if (!e.Passa)
            UmaCaixa("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
                     "configurá-la no cadastro de Plano de Contas! ",
                     kErro);
        Volta();
    }
}

// The instruction is compared with the one in the sales parameters, and a difference asks instead
// of refusing: No stops the post, Yes lets it go on.
TEST_F(RegrasTest, TheWithdrawalInstructionAsksWhenTheSalesOneDiffers) {
    const std::string inicio =
        "A instrução de retirada do banco aqui informada não é a mesma informada nos Parametros de Venda para "
        "Cancelamento de Nota \r\n";
    EXPECT_FALSE(Grava([&] { Poe("CODIGO_INSTRUCAO_BAIXA_BANCO", db::TValue(int64_t{3})); }, {mrNo}));
    // The box quotes the sales side, code and description: 3 was typed, and the text shows "2 -
    // Pedido de baixa.".
    UmaCaixa(inicio + "2 - Pedido de baixa.\r\nConfirmar a operação?", kPergunta, mbYes | mbNo);
    Volta();
    EXPECT_TRUE(Grava([&] { Poe("CODIGO_INSTRUCAO_BAIXA_BANCO", db::TValue(int64_t{3})); }, {mrYes}));
    Volta();
    // A company without a sales row: compared with 0, shown empty.
    Sql("delete from korva_ven.parametros where codigo_empresa = 1");
    // Nothing was changed on the row, yet the question appears: its instruction is now compared
    // with 0. Code and description are both empty, which leaves " - ." in the text.
    EXPECT_TRUE(Grava(nullptr, {mrYes}));
    UmaCaixa(inicio + " - .\r\nConfirmar a operação?", kPergunta, mbYes | mbNo);
    Volta();
    // Puts the sales row back with instruction 2. Other tests of the suite share the database and
    // expect the demo row to post without this question.
    Sql("insert into korva_ven.parametros (codigo_empresa, codigo_instrucao_cancelamento) values (1, 2)");
}

TEST_F(RegrasTest, AnAgreementTypeThatFailsIsClearedWithItsDescription) {
    // A refused type is wiped from the row, not left for correction, and its description goes with
    // it. The values can be read because the stopped post leaves the row in edit.
    EXPECT_FALSE(Grava([&] { Poe("CODIGO_TIPO_BAIXA_ACORDO", db::TValue(int64_t{8})); }));
    EXPECT_TRUE(F("CODIGO_TIPO_BAIXA_ACORDO").IsNull());
    EXPECT_TRUE(F("desc_tipo_baixa_acordo").IsNull());
    Volta();
    // Each column has its own notion of a valid type: 1 is accepted for receivables here but
    // refused for payables in the failing table. Accepted types bring their descriptions along.
    EXPECT_TRUE(Grava([&] {
        Poe("CODIGO_TIPO_BAIXA_ACORDO", db::TValue(int64_t{1}));
        Poe("CODIGO_TIPO_BAIXA_AC_PAGAR", db::TValue(int64_t{2}));
    }));
    EXPECT_EQ(F("desc_tipo_baixa_acordo").AsString(), "Liquidação bancária");
    EXPECT_EQ(F("DESC_TIPO_BAIXA_AC_PAGAR").AsString(), "Cancelamento");
    Volta();
}

// One inserted row is carried through three attempts: refused as a duplicate, refused for the
// user's rights, then accepted. It works because `Grava` resumes a row that is still in insert.
TEST_F(RegrasTest, TheCompanyMustBeOneTheUserMayWorkOnWithoutAnotherRow) {
    // A second row for company 1.
    Lista().Insert();
    Poe("CODIGO_EMPRESA", db::TValue(int64_t{1}));
    // The new row uses a start and an end date, so the view must report "Desde" as checked;
    // otherwise rule 5 would ask for the days when the row finally gets past the company checks.
    Poe("DATA_INICIO_HISTORICO_CLIENTE", db::TValue(EncodeDateTime({2025, 1, 1, 0, 0, 0, 0})));
    Poe("DATA_FIM_HISTORICO_CLIENTE", db::TValue(EncodeDateTime({2025, 12, 31, 0, 0, 0, 0})));
    visao.Desde = true;
    EXPECT_FALSE(Grava(nullptr));
    UmaCaixa("Já existe um parâmetro financeiro cadastrado para esta empresa, verifique!", kAviso);
    EXPECT_EQ(visao.Pedidos, std::vector<std::string>{"foco CODIGO_EMPRESA"});
    // Company 2 is free; OPERADOR may work on company 1 only.
    Usuario("OPERADOR");
    // Only the company changes; the row is the one refused above. Company 2 has no row of its own,
    // so this refusal is about the user.
    EXPECT_FALSE(Grava([&] { Poe("CODIGO_EMPRESA", db::TValue(int64_t{2})); }));
    UmaCaixa("Usuário sem permissão para a empresa informada, verifique!", kAviso);
    EXPECT_EQ(visao.Pedidos, std::vector<std::string>{"foco CODIGO_EMPRESA"});
    Usuario("TESTE");
    // The same row, untouched, passes once TESTE is the session's user again, so nothing but the
    // user was in the way.
    EXPECT_TRUE(Grava(nullptr));
    EXPECT_TRUE(messages.Shown().empty()) << messages.Shown()[0].Text;
    Volta();
    // OPERADOR keeps working on company 1's own row.
    Usuario("OPERADOR");
    // Back to days before, as company 1's row has no start date. Left on, rule 5 would stop the
    // post below.
    visao.Desde = false;
    // The inserted row was the current one, so the list has to be brought back to company 1 before
    // the post.
    ASSERT_TRUE(Lista().Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
    // A row does not count as a duplicate of itself: editing company 1's own row passes both
    // company checks.
    EXPECT_TRUE(Grava(nullptr));
    Volta();
}

// ---- through the live editor --------------------------------------------------------------------

TEST_F(RegrasTest, TheLiveEditorBringsTheControlForwardAndStaysOnTheRow) {
    // Takes the scripted view off, so that the page changes and the focus can be observed on the
    // real editor.
    F_ParametroFinanceiro->VisaoEditor = nullptr;
    // An assertion inside the script leaves only the script, and a script that was not run would
    // fail nothing. The flag is set after its last check, so it proves that the whole sequence was
    // gone through.
    bool rodou = false;
    // Only queued here; it runs when the click on `B_Altera` below opens the editor. Capturing by
    // reference works because that click happens within this test.
    runner.Then([&](TForm& f) {
        auto& d = static_cast<TF_ParametroFinanceiroDetalhe&>(f);
        d.DoShow();
        d.FormActivate(&d);
        d.Window()->show();
        // Rule 4 with the start date gone: the tab, the inner tab and the date edit.
        d.MainTable->FieldByName("DATA_INCIO_MOVI_LIB_CREDITO").Clear();
        // Starts from another tab, so finding `TabGeral` active afterwards means that the rule
        // changed it.
        d.PageControl1->SetActivePage(d.TabFluxoCaixa);
        messages.Clear();
        // The handler is called directly, which lets the `EAbort` of the stopped save reach the
        // check.
        EXPECT_THROW(d.B_GravaClick(d.B_Grava), EAbort);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].Text, "O Campo \"Data Inicio Processo\" não pode ficar em branco.");
        EXPECT_EQ(d.PageControl1->ActivePage(), d.TabGeral);
        EXPECT_EQ(d.PageGeral->ActivePage()->Caption(), "Negociação Desconto Título");
        EXPECT_EQ(d.ActiveControl(), d.Controle("DATA_INCIO_MOVI_LIB_CREDITO"));
        EXPECT_EQ(d.MainTable->State(), db::dsEdit);
        // Rule 12 with the focus on the rejection auto-text edit: its exit answers, the rule lets
        // the post go on; elsewhere the rule stops it.
        d.MainTable->FieldByName("DATA_INCIO_MOVI_LIB_CREDITO").SetAsDateTime(EncodeDateTime({2025, 1, 1, 0, 0, 0, 0}));
        // The flag is written on the field rather than clicked, so `RegraCaixa` is called by hand
        // after it.
        d.MainTable->FieldByName("OBRIG_APROV_RECEBER_MANUAIS").SetAsInteger(1);
        d.RegraCaixa("OBRIG_APROV_RECEBER_MANUAIS");
        // Text 1 belongs to another process and is refused here, while 9 is accepted further down.
        // For the default text of rule 10 it is 9 that is refused.
        d.MainTable->FieldByName("ID_AUTO_TEXTO_REPROVA").SetAsInteger(1);
        d.PageControl1->SetActivePage(d.TabBoaVista);
        messages.Clear();
        EXPECT_THROW(d.B_GravaClick(d.B_Grava), EAbort);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].Text, "ATENÇÃO! Auto Texto Quando Reprovado não localizado. Por favor verifique.");
        EXPECT_EQ(d.PageControl1->ActivePage(), d.TabGeral);
        EXPECT_EQ(d.PageGeral->ActivePage(), d.TabGeralReceber);
        EXPECT_EQ(d.ActiveControl(), d.Controle("ID_AUTO_TEXTO_REPROVA"));
        // The history radios decide: "Desde" checked asks for the start date.
        d.MainTable->FieldByName("ID_AUTO_TEXTO_REPROVA").SetAsInteger(9);
        // Both radios are set explicitly, so the state the rule reads does not depend on one of
        // them unchecking the other.
        d.rbDesde->SetChecked(true);
        d.rbAnterior->SetChecked(false);
        messages.Clear();
        EXPECT_THROW(d.B_GravaClick(d.B_Grava), EAbort);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].Text, "O Campo \"Desde\" não pode ficar em branco.");
        // "Desde" emptied the days: "Anterior à" asks for them, then saves.
        d.rbDesde->SetChecked(false);
        d.rbAnterior->SetChecked(true);
        messages.Clear();
        EXPECT_THROW(d.B_GravaClick(d.B_Grava), EAbort);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].Text, "O Campo \"Anterior à\" não pode ficar em branco.");
        // The last missing value. The date, the rejection text and the radios were put right in
        // the earlier steps, so this save goes through without a box or an exception.
        d.MainTable->FieldByName("DIA_INICIO_HISTORICO_CLIENTE").SetAsInteger(90);
        messages.Clear();
        d.B_GravaClick(d.B_Grava);
        EXPECT_TRUE(messages.Shown().empty());
        rodou = true;
        d.Window()->hide();
    });
    ASSERT_TRUE(Lista().Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
    // The modal run happens inside this click: when it returns, the script has finished and the
    // editor is closed, so its global pointer is null.
    F_ParametroFinanceiro->B_Altera->Click();
    EXPECT_TRUE(rodou);
    EXPECT_EQ(F_ParametroFinanceiroDetalhe, nullptr);
    // Read through the admin database and not from the list, so it shows that the save reached the
    // table.
    EXPECT_EQ(Valor("select obrig_aprov_receber_manuais from korva_fin.parametros where codigo_empresa = 1"), "1");
    // The saved flag would outlast this test, since the teardown keeps company 1's row. It is set
    // back to null for the tests that share the database.
    Sql("update korva_fin.parametros set obrig_aprov_receber_manuais = null where codigo_empresa = 1");
}

TEST_F(RegrasTest, ANewRowForACompanyWithARowFocusesTheCompany) {
    F_ParametroFinanceiro->VisaoEditor = nullptr;
    runner.Then([&](TForm& f) {
        auto& d = static_cast<TF_ParametroFinanceiroDetalhe&>(f);
        d.DoShow();
        d.FormActivate(&d);
        d.Window()->show();
        d.MainTable->FieldByName("CODIGO_EMPRESA").SetAsInteger(1);
        d.MainTable->FieldByName("DATA_INICIO_HISTORICO_CLIENTE").SetAsDateTime(EncodeDateTime({2025, 1, 1, 0, 0, 0, 0}));
        d.MainTable->FieldByName("DATA_FIM_HISTORICO_CLIENTE").SetAsDateTime(EncodeDateTime({2025, 2, 1, 0, 0, 0, 0}));
        d.PageControl1->SetActivePage(d.TabBoaVista);
        // The focus is placed on another tab's edit first, so ending on the company's edit can
        // only be the rule's work.
        d.FocusControl(d.Controle("BOAVISTA_USUARIO"));
        messages.Clear();
        EXPECT_THROW(d.B_GravaClick(d.B_Grava), EAbort);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].Text, "Já existe um parâmetro financeiro cadastrado para esta empresa, verifique!");
        EXPECT_EQ(d.ActiveControl(), static_cast<TControl*>(d.DBEdit1));
        // The refused row stays in insert, where the user can choose another company. The script
        // then just hides the window, without saving.
        EXPECT_EQ(d.MainTable->State(), db::dsInsert);
        d.Window()->hide();
    });
    F_ParametroFinanceiro->B_Novo->Click();
    // Still one row for the company: neither the refused save nor closing the editor wrote the
    // second one.
    EXPECT_EQ(Valor("select count(*) from korva_fin.parametros where codigo_empresa = 1"), "1");
}
