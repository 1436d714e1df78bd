// The fillers, seen through the preview: every field of a seeded title of each of the 28 banks
// on the form its bank gets, and the rules that depend on the title's data.

#include <string>

#include <gtest/gtest.h>

#include "BoletoTeste.h"
#include "bankslip/qvCobrancaBancos.h"
#include "bankslip/slip/qvBoleto.h"
#include "bankslip/slip/qvBoletoPreenchimento.h"
#include "bankslip/slip/qvBoletoSaida.h"

namespace korva::bankslip::teste {
namespace {

using report::TItemKind;

// One row holds the expected result for one bank. FieldsOfTheSeededTitle reads it and derives
// everything else from the title or from the letters in Nome and Local, so a bank whose slip
// changes needs an edit only in its row of kBancos.
struct TBancoEsperado {
    const char* Banco;
    const char* Formulario;
    // With null the test builds the code from the bank number and the digit its account object
    // returns. A text replaces that, as in the row of 748, whose digit position prints the letter
    // X.
    const char* CodigoBanco;  // null: code "-" digit
    // 'E' and '-' both make the test expect an empty name. They differ only for the reader: in one
    // case the label exists and is emptied, in the other the form has no such label.
    char Nome;                // 'N' bank name 10 pt, '8' bank name 8 pt, 'E' emptied, '-' no label
    // This field decides for both logos. When it is empty the test expects no logo at all and does
    // not read Logo3, so a row with a logo must fill both fields.
    const char* Logo1;        // logo of the payer's receipt ("" none)
    const char* Logo3;        // logo of the clearing form
    bool Frente;              // the logo is drawn over the name label
    char Local;               // 'N' generic with the name, 'E' generic closed at once, 'C' short,
                              // 'I' Itaú, 'H' HSBC, 'U' 409, 'D' as designed
    // The slip texts of the seeded title as the bank's table writes them (Agência/Código
    // Beneficiário, Nosso Número, Carteira, Espécie Doc., Uso do Banco), digits worked out by hand.
    const char* Agencia;
    // The expected text serves two boxes, txtNossoNumero and txtCodigoBaixa, on both copies. A
    // bank that printed different texts in them would need a second field here.
    const char* NossoNumero;
    const char* Carteira;
    const char* Especie;
    const char* Uso;
};

// Texts are compared character by character, so blanks inside them count: 104 expects a Carteira
// of two spaces, 409 and 479 one of three, and the Nosso Número of 479 starts with six spaces.
// Trimming them would fail those banks. Each bank may appear once, because its number becomes part
// of the test name.
const TBancoEsperado kBancos[] = {
    // No digit printed (ImprimirDigitoBoleto 0); agreement of 7: the nosso número in 17.
    {"001", "TBoleto", nullptr, 'N', "", "", false, 'C', "1234-5/00000000-", "01234567000000123", "18", "DM", ""},
    {"004", "TBoleto", nullptr, '8', "", "", false, 'N', "1234-5/0000000-", "1234567-9", "21", "DM", ""},
    {"021", "TBoleto021", nullptr, '-', "imgNomeBancoBanestes1", "imgNomeBancoBanestes3", false, 'D',
     "1234/00000000000-", "12345678-90", "00", "DM", ""},
    {"033", "TBoleto", nullptr, 'E', "imgNomeBancoSantander", "imgNomeBancoSantander3", false, 'E', "1234/1234567",
     "1234567-9", "RCR", "DM", ""},
    {"094", "TBoleto", "094-1", 'E', "imgNomeBancoFinaxis", "imgNomeBancoFinaxis3", true, 'E', "1234-5/123456789012-",
     "1234567890-4", "09", "DM", ""},
    {"104", "TBoleto104", nullptr, 'E', "imgNomeBanco", "imgNomeBanco3", false, 'C', "1234/123456-7",
     "14000000000012345-0", "  ", "RC", ""},
    {"212", "TBoleto", nullptr, 'E', "imgNomeBancoOriginal", "imgNomeBancoOriginal3", false, 'E', "01234/00000000",
     "12345/110/1234567890-6", "110", "DM", ""},
    {"224", "TBoleto", nullptr, 'E', "imgNomeBancoFibra1", "imgNomeBancoFibra3", true, 'E', "1234/000000000",
     "1234/121/0000000055-4", "121", "DM", ""},
    {"237", "TBoleto", nullptr, 'N', "", "", false, 'N', "1234-5/0000000-", "09/12345678901-0", "09", "DM", ""},
    {"246", "TBoleto", nullptr, 'E', "imgNomeBancoABC", "imgNomeBancoABC3", false, 'E', "01234/00000000",
     "12345/333/2222222222-1", "333", "DM", ""},
    {"275", "TBoleto", nullptr, 'N', "", "", false, 'N', "1234/0012345-4", "001234567890123-6", "0", "", ""},
    {"329", "TBoleto", "329-8", 'E', "imgNomeBancoQI", "imgNomeBancoQI3", true, 'C', "1234/0000000-",
     "12345678901-1", "001", "DM", ""},
    {"341", "TBoleto", nullptr, 'E', "imgNomeBancoItau", "imgNomeBancoItau3", false, 'I', "0057/00000-",
     "110/12345678-8", "110", "DM", ""},
    // Modulo 10 of 0000000123456 1234 7654321 is 9; espécie of a receipt "05".
    {"347", "TBoleto", nullptr, 'N', "", "", false, 'N', "1234.7654321.9", "0000000123456", "20", "05", ""},
    // Modulo 10 of 1234567 1234 0012345 is 0.
    {"356", "TBoleto", nullptr, 'N', "imgNomeBancoReal", "imgNomeBancoReal3", false, 'N', "1234/0012345-0", "1234567",
     "00", "DM", ""},
    {"399", "TBoleto", nullptr, 'N', "imgNomeBanco", "imgNomeBanco03", false, 'H', "1234/12345-67", "1234567890-3", "",
     "PD", ""},
    // Digit of 1234567890 is 0; modulo 11 of 1 1234567890 0 is 7.
    {"409", "TBoleto", nullptr, 'N', "", "", false, 'U', "1234-5/000000-0", "1/12345678900/7", "   ", "DM", ""},
    {"422", "TBoleto", nullptr, 'N', "", "", false, 'N', "12345/00000000-9", "12345678-9", "00", "DM", ""},
    {"453", "TBoleto", nullptr, 'N', "", "", false, 'N', "0123 00.0012345-6", "1234567-3", "CV", "DM", "0000000000"},
    {"457", "TBoleto", nullptr, 'E', "imgNomeBancoUY3", "imgNomeBancoUY33", true, 'E', "1234-5/0000000-",
     "12/98765432109-9", "12", "DM", ""},
    {"479", "TBoleto", nullptr, 'N', "", "", false, 'N', "1234/123456789", "      12345678-9", "   ", "DM", ""},
    {"604", "TBoleto", nullptr, 'E', "imgNomeBancoIndustrial", "imgNomeBancoIndustrial3", true, 'E',
     "12345/000000000", "12345/100/1234567890-7", "100", "DM", ""},
    {"643", "TBoleto", nullptr, 'E', "imgNomeBancoPine1", "imgNomeBancoPine3", true, 'E', "1234/0000000",
     "1234/200/00000000010", "200", "DM", ""},
    {"653", "TBoleto", nullptr, 'E', "imgNomeBancoVoiter", "imgNomeBancoVoiter3", false, 'E', "1234/000000000-",
     "12345678", "000", "DM", ""},
    {"707", "TBoleto", nullptr, 'E', "imgNomeBancoDaycoval1", "imgNomeBancoDaycoval3", true, 'E', "1234-5/0000000-",
     "12345/101/1234567890-5", "101", "DM", ""},
    // Carteira and espécie (a receipt) keep the filler's defaults; digit of 01234567890 is 0.
    {"745", "TBoleto", nullptr, 'N', "", "", false, 'N', "1234/123456789", "1234567890-0", "112", "", ""},
    {"748", "TBoleto", "748-X", 'E', "imgNomeBancoSicredi", "imgNomeBancoSicredi3", true, 'E', "1234.07.12345",
     "26/123456-3", "001", "DM", ""},
    {"756", "TBoleto", nullptr, 'E', "imgNomeBancoSicoob", "imgNomeBancoSicoob3", true, 'E', "3069/123456", "1234567",
     "1", "DM", ""},
};

class CadaBanco : public SlipTest, public ::testing::WithParamInterface<TBancoEsperado> {};

// Index of the first item of `nome` and `kind` on the page, -1 when absent.
int Posicao(const report::TReportPage& page, const std::string& nome, TItemKind kind) {
    // Items are searched by name and kind together because one label can leave several items under
    // one name, such as a Rect for its background and a Text for its caption. The index gives the
    // place in the page's item list, which the caller uses as drawing order.
    for (size_t i = 0; i < page.Items.size(); ++i)
        if (page.Items[i].Name == nome && page.Items[i].Kind == kind) return static_cast<int>(i);
    return -1;
}

// The title is built from the bank's seed and previewed once. The captured page is then compared
// box by box: bank code and name, logos, place of payment, and finally the boxes shared by the
// payer's receipt (no suffix) and the clearing form (suffix "3").
TEST_P(CadaBanco, FieldsOfTheSeededTitle) {
    const TBancoEsperado& e = GetParam();
    auto t = Titulo(SementeDe(e.Banco));
    const std::string linha = t->CodigoBarra().LinhaDigitavel();
    const std::string nome = ObterNomeBanco(e.Banco);

    Visualizar(*t);
    // A fatal check is needed here, since the next line takes element 0 and would read past the
    // end if no preview had been captured.
    ASSERT_EQ(Previews.size(), 1u);
    const TSaidaCapturada& s = Previews[0];
    EXPECT_EQ(s.Formulario, e.Formulario);
    // The caption starts with one space and has two before the bank name, and both belong to the
    // expected text. The slip checked in UnregisteredSlipOfBank399 uses single spaces and no
    // leading one.
    EXPECT_EQ(s.Titulo, " Cobrança - NF4471  " + nome + " - Sacado: José da Silva");
    const report::TPageModel& m = s.Paginas;
    ASSERT_EQ(m.PageCount(), 1);
    const report::TReportPage& p = m.Pages[0];

    // For 237 the account's digit is 4 and the result is "237-4". The same text must appear on
    // both copies.
    const std::string codigo = e.CodigoBanco ? e.CodigoBanco : std::string(e.Banco) + "-" + t->Cedente.ContaBancaria.Banco.Digito();
    EXPECT_EQ(Texto(m, "txtCodigoBanco"), codigo);
    EXPECT_EQ(Texto(m, "txtCodigoBanco3"), codigo);
    const std::string rotulo = e.Nome == 'N' || e.Nome == '8' ? nome : "";
    EXPECT_EQ(Texto(m, "txtNomeBanco"), rotulo);
    EXPECT_EQ(Texto(m, "txtNomeBanco3"), rotulo);
    // Element 0 exists only if the label was printed, so the font size is checked just for the
    // rows that expect a name.
    if (!rotulo.empty()) {
        EXPECT_EQ(Itens(p, "txtNomeBanco")[0]->Font.Size, e.Nome == '8' ? 8 : 10);
    }

    // Exactly the bank's logo prints on each copy, over the name label where it must.
    std::vector<std::string> logos;
    // The prefix also matches logos of the registration copy and of the delivery receipt, such as
    // imgNomeBanco2 or imgNomeBancoEntregaSicredi. Comparing the whole list therefore proves that
    // the two expected logos print, in page order, and that no other bank's logo slips in.
    for (const report::TPageItem& item : p.Items)
        if (item.Kind == TItemKind::Image && item.Name.rfind("imgNomeBanco", 0) == 0) logos.push_back(item.Name);
    std::vector<std::string> esperados;
    if (*e.Logo1) esperados = {e.Logo1, e.Logo3};
    EXPECT_EQ(logos, esperados);
    if (e.Frente) {
        // A later index means the logo comes after the label's background and so is not hidden by
        // it. A logo that did not print gives -1, which can't be greater than the other index, so
        // the check fails as well.
        EXPECT_GT(Posicao(p, e.Logo1, TItemKind::Image), Posicao(p, "txtNomeBanco", TItemKind::Rect));
    }

    std::string local;
    // In case 'E' the parenthesis closes right after "Agência " with no bank name, and the blank
    // before it is part of the text. A letter without a case would leave the expected text empty.
    switch (e.Local) {
        case 'N': local = "Local de Pagamento (Pagável preferencialmente em qualquer Agência " + nome + ")"; break;
        case 'E': local = "Local de Pagamento (Pagável preferencialmente em qualquer Agência )"; break;
        case 'C': local = "Local de Pagamento"; break;
        case 'I': local = "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"; break;
        case 'H': local = "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"; break;
        case 'U': local = "Local de Pagamento:   Até o vencimento pagável em qualquer Banco."; break;
        case 'D': local = "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"; break;
    }
    EXPECT_EQ(Texto(m, "lblLocalPagamento3"), local);

    // The payer's receipt uses the bare field names and the clearing form adds "3". The trace
    // names the suffix, so a failure tells which of the two copies is wrong.
    for (const std::string sufixo : {"", "3"}) {
        SCOPED_TRACE("copy suffix '" + sufixo + "'");
        EXPECT_EQ(Texto(m, "txtAgenciaCodigoCedente" + sufixo), e.Agencia);
        EXPECT_EQ(Texto(m, "txtNossoNumero" + sufixo), e.NossoNumero);
        EXPECT_EQ(Texto(m, "txtCodigoBaixa" + sufixo), e.NossoNumero);
        EXPECT_EQ(Texto(m, "txtCarteira" + sufixo), e.Carteira);
        EXPECT_EQ(Texto(m, "txtEspecieDocumento" + sufixo), e.Especie);
        EXPECT_EQ(Texto(m, "txtUsoBanco" + sufixo), e.Uso);
        // The bank number is a char pointer, so it is wrapped in a std::string. Comparing it
        // directly with "399" would compare addresses instead of characters.
        EXPECT_EQ(Texto(m, "txtEspecieMoeda" + sufixo), std::string(e.Banco) == "399" ? "REAL" : "R$");
        EXPECT_EQ(Texto(m, "txtValorDocumento" + sufixo), "1.234,56");
        EXPECT_EQ(Texto(m, "txtDataVencimento" + sufixo), "30/04/2026");
        EXPECT_EQ(Texto(m, "txtDataDocumento" + sufixo), "10/03/2026");
        EXPECT_EQ(Texto(m, "txtDataProcessamento" + sufixo), "15/03/2026");
        EXPECT_EQ(Texto(m, "txtAceite" + sufixo), "N");
        EXPECT_EQ(Texto(m, "txtNumeroDocumento" + sufixo), "NF4471");
        EXPECT_EQ(Texto(m, "txtNomeCedente" + sufixo), "COMÉRCIO DE PEÇAS LTDA");
        // Names, address and place of payment come out in capitals, accents included, while the
        // caption of the preview keeps the payer's name as typed and the instructions keep their
        // own case.
        EXPECT_EQ(Texto(m, "txtSacadoNome" + sufixo), "JOSÉ DA SILVA");
        EXPECT_EQ(Texto(m, "txtSacadoCPFCGC" + sufixo), "CPF: 123.456.789-09");
        EXPECT_EQ(Texto(m, "txtSacadoRuaNumeroComplemento" + sufixo), "RUA DAS FLORES, 100   AP 12");
        // Postcode, district, city and state are joined by four spaces each, and the eight digits
        // of the postcode get their hyphen after the fifth.
        EXPECT_EQ(Texto(m, "txtSacadoCEPBairroCidadeEstado" + sufixo), "29010-120    CENTRO    VITÓRIA    ES");
        EXPECT_EQ(Texto(m, "txtLocalPagamento" + sufixo), "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
        EXPECT_EQ(Texto(m, "txtInstrucoes" + sufixo), "Não receber após 30 dias do vencimento");
        EXPECT_EQ(Texto(m, "txtSacadoAvalistaNome" + sufixo), "");
        EXPECT_EQ(Texto(m, "lblSacadoAvalista" + sufixo), "");
    }
    EXPECT_EQ(Texto(m, "txtLinhaDigitavel3"), linha);
    EXPECT_TRUE(Imprime(m, "imgCodigoBarras3", TItemKind::Image));
    // The registration copy and the delivery receipt are off in a new title.
    EXPECT_FALSE(Imprime(m, "txtNossoNumero2", TItemKind::Text));
    EXPECT_FALSE(Imprime(m, "txtNossoNumeroEntrega", TItemKind::Text));
}

// The generator names each case after its bank, for example Banco237, so one bank can be run by a
// filter. GoogleTest accepts only letters, digits and underscores in these names and wants them
// unique.
INSTANTIATE_TEST_SUITE_P(Bancos, CadaBanco, ::testing::ValuesIn(kBancos),
                         [](const auto& i) { return std::string("Banco") + i.param.Banco; });

// Fixture for the rules that depend on the data. Its tests change a few fields of a seeded title,
// then either read the previewed page through Ver or fill a form directly and read its controls.
class Preenchimento : public SlipTest {
protected:
    /// The page model that the preview of `t` shows.
    report::TPageModel Ver(TqvTitulo& t) {
        // Many tests call Ver several times on one title. Without the clearing, the second call
        // would find two captures, and element 0 would still be the page from before the change.
        Previews.clear();
        Visualizar(t);
        EXPECT_EQ(Previews.size(), 1u);
        // The function returns a value, so a fatal assertion can't be used in it. An empty model
        // is returned when nothing was captured, and the count check above has already marked the
        // test as failed. The model is returned by value, so results of earlier calls stay usable
        // for comparison.
        return Previews.empty() ? report::TPageModel() : Previews[0].Paginas;
    }
};

TEST_F(Preenchimento, BlankOrZeroNossoNumeroFailsBeforeAnything) {
    // "000" shows that the number is judged by its value and not only by its text, while the
    // message quotes it exactly as it was entered.
    for (const char* nn : {"", "0", "000"}) {
        auto t = Titulo(SementeDe("237"));
        t->NossoNumero = nn;
        // The message itself is under test, so the exception is caught by hand. Reaching the line
        // after the preview means that nothing was thrown, and the failure shows the number
        // concerned.
        try {
            Visualizar(*t);
            ADD_FAILURE() << nn;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Nosso Número em branco ou Inválido (" + std::string(nn) + ")!");
        }
    }
    auto t = Titulo(SementeDe("237"));
    // A number that is neither blank nor zero but holds a letter fails as a conversion error
    // instead. The last check covers all four attempts: none of them got as far as a preview.
    t->NossoNumero = "12A";
    EXPECT_THROW(Visualizar(*t), EConvertError);
    EXPECT_TRUE(Previews.empty());
}

// With the flag set, the generated lines come in a fixed order: protest, rebate, discount,
// interest, and last the title's own line. The form is filled directly, without a preview, so the
// lines can be compared one by one in the memo.
TEST_F(Preenchimento, GeneratedInstructionLinesAndTheirOrder) {
    auto t = Titulo(SementeDe("237"));
    t->GeraObsevacaoPadraoVariaveis = 1;
    t->DataProtesto = EncodeDate(2026, 5, 10);
    t->ValorAbatimento = Currency::FromCents(-1000);  // a negative amount still gives its line
    t->ValorDesconto = Currency::FromCents(5000);
    // Amounts are given in cents, so 123 must read "R$ 1,23". The interest line takes its starting
    // day from DataMoraJuros, while the rebate line uses the due date, 30/04/2026.
    t->ValorMoraJuros = Currency::FromCents(123);
    t->DataMoraJuros = EncodeDate(2026, 5, 1);
    t->DescontoAbatimento = Currency::FromCents(-1);  // a negative amount leaves its box empty
    t->ValorCobrado = Currency::FromCents(150000);
    TBoleto form;
    PreencherBoleto(*t, form);
    const std::vector<std::string> esperadas = {
        "Protestar em 10/05/2026",
        "Conceder abatimento de R$ -10,00 para pagamento até 30/04/2026",
        "Conceder desconto de R$ 50,00",
        "Cobrar juros de R$ 1,23 por dia de atraso para pagamento a partir de 01/05/2026",
        "Não receber após 30 dias do vencimento"};
    EXPECT_EQ(form.Get<report::TQRMemo>("txtInstrucoes").Lines, esperadas);
    EXPECT_EQ(form.Get<report::TQRMemo>("txtInstrucoes3").Lines, esperadas);
    EXPECT_EQ(form.Get<report::TQRLabel>("txtValorDescontoAbatimento").Caption, "");
    EXPECT_EQ(form.Get<report::TQRLabel>("txtValorCobrado3").Caption, "1.500,00");

    // Bank 329 puts the title's own lines first; no generated line without the flag.
    auto qi = Titulo(SementeDe("329"));
    qi->GeraObsevacaoPadraoVariaveis = 1;
    qi->DataProtesto = EncodeDate(2026, 5, 10);
    TBoleto f329;
    // Each fill gets a form of its own, so lines left by an earlier fill can't be counted by
    // mistake.
    PreencherBoleto(*qi, f329);
    EXPECT_EQ(f329.Get<report::TQRMemo>("txtInstrucoes").Lines,
              (std::vector<std::string>{"Não receber após 30 dias do vencimento", "Protestar em 10/05/2026"}));
    // The protest date is still set here. Only the flag has changed, which proves that the flag,
    // and not the missing date, holds the line back.
    qi->GeraObsevacaoPadraoVariaveis = 0;
    TBoleto f329b;
    PreencherBoleto(*qi, f329b);
    EXPECT_EQ(f329b.Get<report::TQRMemo>("txtInstrucoes").Lines.size(), 1u);
}

TEST_F(Preenchimento, FiduciaryCessionLinesOfCorrespondent320) {
    auto t = Titulo(SementeDe("237"));
    t->NossoNumero = "123456789";
    t->Cedente.ContaBancaria.BancoCorrespondente = "320";
    t->Cedente.Endereco.Rua = "Av. Central";
    t->Cedente.Endereco.Numero = "5";
    t->Cedente.Endereco.CEP = "29000000";
    t->Cedente.Endereco.Bairro = "Praia";
    t->Cedente.Endereco.Cidade = "Serra";
    t->Cedente.Endereco.Estado = "ES";
    // Element 0 is the title's own line and elements 1 to 3 are the cession lines: the warning,
    // the beneficiary with its CNPJ as bare digits, and the address. The name is expected as
    // "Comercio de Pecas Ltda", not as the accented capitals of the name box.
    const std::vector<std::string> tres = {"Não receber após 30 dias do vencimento",
                                           "Titulo cedido fiduciariamente, não pagar diretamente a Comercio de Pecas Ltda",
                                           "Comercio de Pecas Ltda CNPJ: 12345678000195",
                                           "Av. Central, 5 - 29000000 Praia Serra ES"};
    TBoleto geral;
    PreencherBoleto(*t, geral);
    EXPECT_EQ(geral.Get<report::TQRMemo>("txtInstrucoes").Lines, tres);
    // Bank 021 has no cession lines; the unregistered slip has the last two only.
    auto b021 = Titulo(SementeDe("021"));
    b021->Cedente.ContaBancaria.BancoCorrespondente = "320";
    // CriarBoletoPreenchido picks the form that suits the title, which matters for 021 and for the
    // unregistered slip, as both use a form other than TBoleto. A count of one means that only the
    // title's own line is there.
    EXPECT_EQ(CriarBoletoPreenchido(*b021)->Get<report::TQRMemo>("txtInstrucoes").Lines.size(), 1u);
    auto sr = Titulo(Semente399SemRegistro());
    sr->Cedente.ContaBancaria.BancoCorrespondente = "320";
    sr->Cedente.Endereco.Assign(t->Cedente.Endereco);
    // Without element 1 the warning is absent, and the beneficiary line follows directly on the
    // title's own line.
    EXPECT_EQ(CriarBoletoPreenchido(*sr)->Get<report::TQRMemo>("txtInstrucoes").Lines,
              (std::vector<std::string>{tres[0], tres[2], tres[3]}));
}

TEST_F(Preenchimento, Bank341WithoutRegistrationBlanksItsBoxes) {
    auto t = Titulo(SementeDe("341"));
    t->CobrancaRegistrada = 0;
    // Both amounts are set to 1,00 so that an empty box proves it was blanked and was not empty
    // for want of a value. Turning registration on again for the same title brings back the amount
    // and the label.
    t->ValorCobrado = Currency::FromCents(100);
    t->ValorOutrosCreditos = Currency::FromCents(100);
    const report::TPageModel m = Ver(*t);
    EXPECT_EQ(Previews[0].Formulario, "TBoleto");
    for (const char* nome : {"txtCarteira", "txtValorCobrado", "txtValorMoraMultaB", "lblOutrasDeducoes", "lblOutrosAcrescimos3"})
        EXPECT_EQ(Texto(m, nome), "") << nome;
    t->CobrancaRegistrada = 1;
    const report::TPageModel r = Ver(*t);
    EXPECT_EQ(Texto(r, "txtValorMoraMultaB"), "1,00");
    EXPECT_EQ(Texto(r, "lblOutrosAcrescimos3"), "(+) Outros Acréscimos");
}

TEST_F(Preenchimento, Bank409KeepsTheCaseOfTheLocalOfPayment) {
    auto t = Titulo(SementeDe("409"));
    // The text is typed in mixed case on purpose: one in capitals would look the same whether or
    // not the filler had changed it. Bank 237 gets the same text and shows the usual change to
    // capitals.
    t->LocalPagamento = "Pagável em qualquer banco";
    EXPECT_EQ(Texto(Ver(*t), "txtLocalPagamento3"), "Pagável em qualquer banco");
    auto b = Titulo(SementeDe("237"));
    b->LocalPagamento = "Pagável em qualquer banco";
    EXPECT_EQ(Texto(Ver(*b), "txtLocalPagamento3"), "PAGÁVEL EM QUALQUER BANCO");
}

TEST_F(Preenchimento, TypeableLineOnThePayersReceiptOnlyForExactlyOne) {
    auto t = Titulo(SementeDe("237"));
    const std::string linha = t->CodigoBarra().LinhaDigitavel();
    t->Cedente.LinhaDigitavelRecibPagador = "1";
    const report::TPageModel um = Ver(*t);
    EXPECT_EQ(Texto(um, "txtLinhaDigitavel"), linha);
    EXPECT_EQ(Texto(um, "lblReciboPagador"), "Recibo Pagador");
    EXPECT_EQ(Texto(um, "lblReciboSacado"), "");
    // "01" equals 1 as a number but does not count, so the setting is compared as text. The two
    // headings exclude each other: "Recibo Pagador" comes with the typeable line, "Recibo do
    // Pagador" without it.
    for (const char* outro : {"S", "01", ""}) {
        t->Cedente.LinhaDigitavelRecibPagador = outro;
        const report::TPageModel m = Ver(*t);
        EXPECT_EQ(Texto(m, "txtLinhaDigitavel"), "") << outro;
        EXPECT_EQ(Texto(m, "lblReciboSacado"), "Recibo do Pagador") << outro;
        EXPECT_EQ(Texto(m, "lblReciboPagador"), "") << outro;
    }
}

// The guarantor's number takes the mask of its kind of registration, as the payer's does.
TEST_F(Preenchimento, PostcodeWithItsHyphenIsMaskedFromItsDigits) {
    // The payer's CEP as people write it: its digits go into the mask, not "29010-12" cut.
    auto t = Titulo(SementeDe("237"));
    t->Sacado.Endereco.CEP = "29010-120";
    const report::TPageModel m = Ver(*t);
    EXPECT_EQ(Texto(m, "txtSacadoCEPBairroCidadeEstado"), "29010-120    CENTRO    VITÓRIA    ES");
}

TEST_F(Preenchimento, GuarantorNumberFollowsItsKind) {
    struct TCaso {
        TTipoInscricao Tipo;
        const char* Numero;
        const char* Esperado;
    };
    // The mask depends on Tipo and not on the length or content of the number. For tiOutro the
    // text passes unchanged and gets no CPF or CNPJ prefix, which "X-99" makes visible.
    const TCaso casos[] = {{TTipoInscricao::tiPessoaFisica, "12345678909", "CPF: 123.456.789-09"},
                           {TTipoInscricao::tiPessoaJuridica, "12345678000195", "CNPJ: 12.345.678/0001-95"},
                           {TTipoInscricao::tiOutro, "X-99", "X-99"}};
    for (const TCaso& c : casos) {
        auto t = Titulo(SementeDe("001"));
        t->SacadoAvalista.Nome = "Maria Avalista";
        t->SacadoAvalista.TipoInscricao = c.Tipo;
        t->SacadoAvalista.NumeroCPFCGC = c.Numero;
        const report::TPageModel m = Ver(*t);
        EXPECT_EQ(Texto(m, "txtSacadoAvalistaCPFCGC"), c.Esperado);
        EXPECT_EQ(Texto(m, "txtSacadoAvalistaCPFCGC3"), c.Esperado);
        EXPECT_EQ(Texto(m, "txtSacadoAvalistaNome3"), "MARIA AVALISTA");
        // The caption ends in a space, which is part of the comparison. A title without a
        // guarantor leaves this label empty, as FieldsOfTheSeededTitle checks.
        EXPECT_EQ(Texto(m, "lblSacadoAvalista3"), "Sacador / Avalista ");
    }
}

TEST_F(Preenchimento, BeneficiaryAddressMovesTheName) {
    auto t = Titulo(SementeDe("237"));
    // The registration copy is switched on because the checks further down read
    // txtEnderecoCedente2 and lblNomeCedente2, which belong to that copy.
    t->ImprimeFichaRegistro = TImprimeFichaRegistro::tSim;
    const report::TPageModel sem = Ver(*t);
    EXPECT_EQ(Texto(sem, "txtEnderecoCedente3"), "");
    // Vertical position of the clearing form on the page, in the pixels Px returns. The expected
    // tops are offsets from it: the name sits at 725 + 71.5 = 796.5 without an address and at 725
    // + 63 = 788 with one, and its left edge moves from 46 to 86.
    const double topoFicha = 725;
    auto nome3 = Itens(sem.Pages[0], "txtNomeCedente3")[0];
    EXPECT_NEAR(Px(nome3->Rect.Left), 38 + 8, 0.5);
    EXPECT_NEAR(Px(nome3->Rect.Top), topoFicha + 71.5, 0.25);  // clear of the rule at 84
    t->Cedente.EnderecoCedente = "Av. Central, 5 - Serra/ES";
    const report::TPageModel com = Ver(*t);
    EXPECT_EQ(Texto(com, "txtEnderecoCedente3"), "Av. Central, 5 - Serra/ES");
    EXPECT_EQ(Texto(com, "txtEnderecoCedente2"), "Av. Central, 5 - Serra/ES");
    // The item has to be fetched again from the new page, as the earlier one belongs to the model
    // without the address.
    nome3 = Itens(com.Pages[0], "txtNomeCedente3")[0];
    EXPECT_NEAR(Px(nome3->Rect.Left), 38 + 48, 0.5);
    EXPECT_NEAR(Px(nome3->Rect.Top), topoFicha + 63, 0.5);
    EXPECT_NEAR(Px(Itens(com.Pages[0], "lblNomeCedente2")[0]->Rect.Top), 19 + 367 + 61, 0.5);
}

// Correspondent 707 adds a second name after a slash, on the slip and on the delivery receipt
// alike. Correspondent 637 adds the CNPJ as bare digits after six spaces, but only on the slip,
// and the receipt keeps the plain name.
TEST_F(Preenchimento, CorrespondentsChangeTheBeneficiaryName) {
    auto t = Titulo(SementeDe("237"));
    t->ImprimeComprovanteEntrega = TImprimeComprovanteEntrega::aSim;
    t->Cedente.ContaBancaria.BancoCorrespondente = "707";
    const report::TPageModel d = Ver(*t);
    EXPECT_EQ(Texto(d, "txtNomeCedenteEntrega"), "COMÉRCIO DE PEÇAS LTDA / BANCO DAYCOVAL S.A");
    EXPECT_EQ(Texto(d, "txtNomeCedente3"), "COMÉRCIO DE PEÇAS LTDA / BANCO DAYCOVAL S.A");
    EXPECT_EQ(Texto(d, "txtCodigoBancoEntrega"), "237-4");
    EXPECT_EQ(Texto(d, "lblLocalPagamentoEntrega"), "Local de Pagamento");
    t->Cedente.ContaBancaria.BancoCorrespondente = "637";
    const report::TPageModel c = Ver(*t);
    EXPECT_EQ(Texto(c, "txtNomeCedente"), "COMÉRCIO DE PEÇAS LTDA      CNPJ: 12345678000195");
    EXPECT_EQ(Texto(c, "txtNomeCedenteEntrega"), "COMÉRCIO DE PEÇAS LTDA");
}

TEST_F(Preenchimento, DeliveryReceiptFields) {
    auto t = Titulo(SementeDe("748"));
    t->ImprimeComprovanteEntrega = TImprimeComprovanteEntrega::aSim;
    const report::TPageModel m = Ver(*t);
    EXPECT_EQ(Texto(m, "txtCodigoBancoEntrega"), "748-X");
    // The name is empty because the logo checked on the next line takes its place. The code with
    // the letter X is the same as on the slip.
    EXPECT_EQ(Texto(m, "txtNomeBancoEntrega"), "");
    EXPECT_TRUE(Imprime(m, "imgNomeBancoEntregaSicredi", TItemKind::Image));
    EXPECT_EQ(Texto(m, "txtValorDocumentoEntrega"), "1.234,56");
    EXPECT_EQ(Texto(m, "txtSacadoNomeEntrega"), "JOSÉ DA SILVA");
    EXPECT_EQ(Texto(m, "txtDataProcessamentoEntrega"), "15/03/2026");
    EXPECT_EQ(Texto(m, "txtEspecieMoedaEntrega"), "R$");
    // Banks 707 and 224 have no delivery-receipt logo: no name and no picture there.
    auto f = Titulo(SementeDe("224"));
    f->ImprimeComprovanteEntrega = TImprimeComprovanteEntrega::aSim;
    const report::TPageModel fm = Ver(*f);
    EXPECT_EQ(Texto(fm, "txtNomeBancoEntrega"), "");
    // The loop looks for the name prefix and not for one logo, so a picture of any other bank on
    // the delivery receipt would fail too.
    for (const report::TPageItem& item : fm.Pages[0].Items)
        EXPECT_FALSE(item.Kind == TItemKind::Image && item.Name.rfind("imgNomeBancoEntrega", 0) == 0) << item.Name;
}

TEST_F(Preenchimento, BanestesKeyOnEveryFullCopy) {
    auto t = Titulo(SementeDe("021"));
    t->Cedente.ContaBancaria.BancoCorrespondente = "707";
    t->Cedente.EnderecoCedente = "Rua A, 1";
    t->ImprimeFichaRegistro = TImprimeFichaRegistro::tSim;
    // A Brazilian slip's barcode has 44 digits. Skipping the first 19 leaves the 25 that the bank
    // defines itself, and these are what the slip prints as the key.
    const std::string chave = t->CodigoBarra().Codigo.substr(19);
    const report::TPageModel m = Ver(*t);
    for (const char* nome : {"txtChaveASBACE1", "txtChaveASBACE2", "txtChaveASBACE3"})
        EXPECT_EQ(Texto(m, nome), "CHAVE ASBACE: " + chave) << nome;
    EXPECT_EQ(Texto(m, "txtNomeCedente"), "COMÉRCIO DE PEÇAS LTDA");
    // The correspondent's name appears on the registration copy but not on the payer's receipt,
    // which is why the two fields are checked against different texts.
    EXPECT_EQ(Texto(m, "txtNomeCedente2"), "COMÉRCIO DE PEÇAS LTDA / BANCO DAYCOVAL S.A");
    EXPECT_EQ(Texto(m, "txtEnderecoCedente2"), "Rua A, 1");
    EXPECT_EQ(Texto(m, "txtEnderecoCedente3"), "");  // the clearing form never shows it
    EXPECT_TRUE(Imprime(m, "imgNomeBancoBanestes2", TItemKind::Image));
}

TEST_F(Preenchimento, CaixaSlip) {
    auto t = Titulo(SementeDe("104"));
    // On this form "S" is enough to print the typeable line on the payer's receipt, and the field
    // is txtLinhaDigitavel4. On the slip of 237 the same "S" leaves the line out.
    t->Cedente.LinhaDigitavelRecibPagador = "S";
    t->Cedente.ContaBancaria.BoletoResponsabilidade = "S";
    t->ImprimeFichaRegistro = TImprimeFichaRegistro::tSim;
    const std::string linha = t->CodigoBarra().LinhaDigitavel();
    const report::TPageModel m = Ver(*t);
    EXPECT_EQ(Texto(m, "txtLinhaDigitavel4"), linha);
    EXPECT_EQ(Texto(m, "lblInstrucoes"), "Instruções (Texto de Responsabilidade do Sacador/Avalista)");
    // The registration copy's caption has a full stop before the parenthesis and the payer's
    // receipt has none, so the two texts can't share one constant.
    EXPECT_EQ(Texto(m, "lblInstrucoes2"), "Instruções (Texto de Responsabilidade do Sacador/Avalista.)");
    EXPECT_EQ(Texto(m, "lblLocalPagamento2"), "Local de Pagamento");
    EXPECT_EQ(Texto(m, "txtNomeBanco2"), "");
    EXPECT_TRUE(Imprime(m, "imgNomeBanco2", TItemKind::Image));
    EXPECT_FALSE(Imprime(m, "imgNomeBancox3", TItemKind::Image));
    // rfind with position 0 can match only at the start, so the check means "begins with" and
    // leaves the rest of the memo free.
    EXPECT_EQ(Texto(m, "QRMemo1").rfind("SAC CAIXA: 0800 726 0101", 0), 0u);
    t->Cedente.ContaBancaria.BoletoResponsabilidade = "";
    EXPECT_EQ(Texto(Ver(*t), "lblInstrucoes3"), "Instruções (Texto de Responsabilidade do Beneficiário)");
}

TEST_F(Preenchimento, UnregisteredSlipOfBank399) {
    auto t = Titulo(Semente399SemRegistro());
    t->Parcela = "2/5";
    t->ImprimeComprovanteEntrega = TImprimeComprovanteEntrega::aSim;
    t->Cedente.Endereco.Rua = "Rua do Cedente, 9";
    // The second address line of this slip is taken from Complemento, and the first from Rua
    // alone. Postcode and state therefore have to be typed into Complemento to appear in
    // txtCedenteCEPEstado.
    t->Cedente.Endereco.Complemento = "29000-000 Serra ES";
    t->Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;  // no digit on this slip anyway
    const report::TPageModel m = Ver(*t);
    EXPECT_EQ(Previews[0].Formulario, "TBoletoSemRegistro");
    EXPECT_EQ(Previews[0].Titulo, "Cobrança - NF4471 - HSBC - Sacado: José da Silva");
    for (const std::string s : {"", "2", "3"}) {
        if (s == "2") continue;  // registration copy off
        EXPECT_EQ(Texto(m, "txtParcela" + s), "2/5");
        // The number is printed as its plain 16 digits, with no hyphen or check digit, and unlike
        // on the other slips it is not repeated in txtCodigoBaixa.
        EXPECT_EQ(Texto(m, "txtNossoNumero" + s), "1234567890123456");
        EXPECT_EQ(Texto(m, "txtCodigoBaixa" + s), "");
        EXPECT_EQ(Texto(m, "txtEspecieDocumento" + s), "");
        EXPECT_EQ(Texto(m, "txtAceite" + s), "");
        EXPECT_EQ(Texto(m, "txtDataProcessamento" + s), "");
        EXPECT_EQ(Texto(m, "txtEspecieMoeda" + s), "REAL");
        EXPECT_EQ(Texto(m, "txtAgenciaCodigoCedente" + s), "1234567");
        // The CNPJ follows the name although the test sets no correspondent. The delivery receipt,
        // checked after the loop, shows the name alone.
        EXPECT_EQ(Texto(m, "txtNomeCedente" + s), "COMÉRCIO DE PEÇAS LTDA      CNPJ: 12345678000195");
        EXPECT_EQ(Texto(m, "txtNomeBanco" + s), "HSBC");
        EXPECT_EQ(Texto(m, "lblLocalPagamento" + s), "Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
    }
    EXPECT_EQ(Texto(m, "txtNomeCedenteEntrega"), "COMÉRCIO DE PEÇAS LTDA");
    EXPECT_EQ(Texto(m, "txtCedenteRuaNumeroComplementoBairro"), "Rua do Cedente, 9");
    EXPECT_EQ(Texto(m, "txtCedenteCEPEstado"), "29000-000 Serra ES");
    EXPECT_TRUE(Imprime(m, "imgNomeBanco03", TItemKind::Image));
    EXPECT_FALSE(Imprime(m, "imgNomeBancoReal3", TItemKind::Image));
    EXPECT_EQ(Texto(m, "txtLinhaDigitavel3"), t->CodigoBarra().LinhaDigitavel());
}

TEST(FormatarValor, ThousandsAndRounding) {
    // Default settings are enough: the expected texts rely on them giving a point for thousands
    // and a comma for decimals.
    const TFormatSettings fs;
    EXPECT_EQ(FormatarValorBoleto(Currency::FromCents(123456), fs), "1.234,56");
    EXPECT_EQ(FormatarValorBoleto(Currency(), fs), "0,00");
    EXPECT_EQ(FormatarValorBoleto(Currency::FromCents(-50), fs), "-0,50");
    // The value is 9,999,999,999 cents and needs two thousands separators. It also exceeds 32
    // bits, so it checks that the amount is not cut on its way to the text.
    EXPECT_EQ(FormatarValorBoleto(Currency::FromCents(9999999999), fs), "99.999.999,99");
    EXPECT_EQ(FormatarValorBoleto(Currency::Parse("0.005"), fs), "0,01");  // halves away from zero
    EXPECT_EQ(FormatarValorBoleto(Currency::FromCents(100000), fs), "1.000,00");
}

}  // namespace
}  // namespace korva::bankslip::teste
