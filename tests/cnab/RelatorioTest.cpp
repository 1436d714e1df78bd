// The text report of a collection file.

#include "CnabTeste.h"

namespace korva::bankslip::teste {
namespace {

// The parentheses matter: with braces, 80 and '=' would be read as a list of two characters,
// giving "P=" instead of a rule of 80 signs.
const std::string kIgual(80, '=');
const std::string kTraco(80, '-');

// The nine lines that open a report, from rule to rule. Name and number are fixed here, so a test
// using this block needs a collection with the file name "remessa.rem" and the number 42. Another
// test skips exactly nine lines to reach the first title, so a line added here moves that offset
// too.
TStringList BlocoDoArquivo(const char* data, const char* layout, const char* movimento) {
    return {kIgual, "", "Nome do arquivo  : remessa.rem", "Número do arquivo: 42",
            std::string("Data do arquivo  : ") + data, std::string("Layout do arquivo: ") + layout,
            std::string("Tipo de movimento: ") + movimento, "", kIgual};
}

class Relatorio : public Cnab {
protected:
    // A bare name without a folder, because the report prints NomeArquivo as it stands; the tests
    // of this fixture write no file under it.
    Relatorio() { cobranca_.NomeArquivo = "remessa.rem"; }
};

// The whole list is compared, so nothing may follow the closing rule when there are no titles, not
// even a blank line.
TEST_F(Relatorio, ColecaoSemTitulosDaSoOBlocoDoArquivo) {
    cobranca_.DataArquivo = EncodeDate(2026, 3, 15);  // midnight: no time shown
    EXPECT_EQ(cobranca_.Relatorio(), BlocoDoArquivo("15/03/2026", "CNAB400", "Retorno"));
    cobranca_.LayoutArquivo = TLayoutArquivo::laOutro;
    cobranca_.TipoMovimento = TTipoMovimento::tmRemessaTeste;
    // Asked again after layout and kind have changed, this time through GerarRelatorio: the text
    // has to reflect the collection's present state.
    EXPECT_EQ(cobranca_.GerarRelatorio(), BlocoDoArquivo("15/03/2026", "Outro", "Remessa - Teste"));
}

// Two unlike titles cover most of the lines: the first is a full registration with a company as
// beneficiary, the second a settled title with many fields left empty. A field without content
// produces no line, so the second block has no "Seu número", "Carteira" or address.
TEST_F(Relatorio, TextoDeUmaColecaoPequena) {
    cobranca_.LayoutArquivo = TLayoutArquivo::laCNAB240;
    cobranca_.TipoMovimento = TTipoMovimento::tmRemessa;

    auto ap = TituloCompleto("341");
    TqvTitulo& a = *ap;
    // Stored as bare digits; the report adds the punctuation. Fourteen digits become
    // 12.345.678/0001-95, and the payer's eleven become 123.456.789-09.
    a.Cedente.NumeroCPFCGC = "12345678000195";
    a.Cedente.DigitoCodigoCedente = "7";
    a.Sacado.NumeroCPFCGC = "12345678909";
    a.Sacado.Endereco.CEP = "01310100";
    // The due date is 30/04/2026, so twenty days later gives the 20/05/2026 expected under
    // "Protestar em".
    a.DataProtesto = a.DataVencimento + 20;
    // Both instructions come back as one list entry joined by a CR LF, not as two entries.
    a.Instrucoes = {"Linha 1", "Linha 2"};
    cobranca_.Titulos.Add(a);
    // The copy in the list does not take this flag from the title: set it there.
    cobranca_.Titulos[0].Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;

    TqvTitulo b;
    b.TipoOcorrencia = TTipoOcorrencia::toRetornoLiquidado;
    b.MotivoRejeicaoComando = "   ";  // blank: no line
    b.NossoNumero = "0000005678";
    // The credit date brings in two lines: the date itself and, after the amounts, the computed
    // "Valor do crédito".
    b.DataCredito = EncodeDate(2026, 3, 16);
    b.ValorDocumento = Currency::FromCents(123456789);
    b.ValorDespesaCobranca = Currency::FromCents(250);
    b.DataAbatimento = EncodeDate(2026, 3, 10);
    b.ValorAbatimento = Currency::FromCents(500);
    // With a start date the interest takes two lines, "Juros a partir de" and "Valor juros/dia";
    // the first title's interest appears alone as "Valor mora/juros".
    b.DataMoraJuros = EncodeDate(2026, 5, 1);
    b.ValorMoraJuros = Currency::FromCents(100);
    b.ValorOutrosCreditos = Currency::FromCents(50);
    // Has no line of its own in the report; it shows only through the credit amount, which is 0,10
    // lower.
    b.ValorOutrasDespesas = Currency::FromCents(10);
    b.Cedente.Nome = "Empresa Exemplo Ltda";
    b.Cedente.TipoInscricao = TTipoInscricao::tiPessoaFisica;
    b.Cedente.NumeroCPFCGC = "98765432100";
    b.Cedente.ContaBancaria.Banco.SetCodigo("104");
    // The blanks around the agency are dropped, while the account below keeps its leading zeros.
    b.Cedente.ContaBancaria.CodigoAgencia = " 0123 ";
    b.Cedente.ContaBancaria.NumeroConta = "000000012345";
    b.Cedente.ContaBancaria.DigitoConta = "6";
    // Neither a person nor a company: the label becomes "Nome / Inscrição" and the number prints
    // without a mask.
    b.Sacado.TipoInscricao = TTipoInscricao::tiOutro;
    b.Sacado.NumeroCPFCGC = "ABC123";
    b.Sacado.Nome = "Cliente Exterior";
    cobranca_.Titulos.Add(b);

    TStringList esperado = BlocoDoArquivo("15/03/2026 10:30:00", "CNAB240", "Remessa");
    const TStringList titulos = {
        "",
        "Tipo ocorrência  : Registrar o título no banco",
        "Seu número       : SEU-0001",
        "Nosso número     : 1234-6",  // modulo 10 of 1234 12345 109 00001234
        "Carteira         : 109",
        "Número documento : NF-1",
        "Data documento   : 15/03/2026",
        "Data vencimento  : 30/04/2026",
        "Valor documento  : 1.234,56",
        "Desconto até     : 20/04/2026",
        "Vr. desconto/dia : 10,00",
        "Valor mora/juros : 0,41",
        "Protestar em     : 20/05/2026",
        "CEDENTE",
        " Nome / CNPJ     : Empresa Exemplo Ltda / 12.345.678/0001-95",
        " Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 1234 / 12345-6",
        " Código cedente  : 123456-7",
        "SACADO",
        " Nome / CPF      : José da Silva / 123.456.789-09",
        " Endereço        : Rua das Flores 100 Apto 2 - Centro - São Paulo - SP - 01310-100",
        "<INSTRUÇÕES>     :",
        "Linha 1\r\nLinha 2",
        "",
        kTraco,
        "",
        "Tipo ocorrência  : O título foi liquidado",
        "Nosso número     : 0000005678",
        "Data crédito     : 16/03/2026",
        "Valor documento  : 1.234.567,89",
        "Despesa cobrança : 2,50",
        "Abatimento até   : 10/03/2026",
        "Valor abatimento : 5,00",
        "Juros a partir de: 01/05/2026",
        "Valor juros/dia  : 1,00",
        "Outros acréscimos: 0,50",
        // 1,234,567.89 - 2.50 - 5.00 + 1.00 + 0.50 - 0.10
        "Valor do crédito : 1.234.561,79",
        "CEDENTE",
        " Nome / CPF      : Empresa Exemplo Ltda / 987.654.321-00",
        " Banco/Ag./Conta : 104-0 - Caixa Econ. Federal / 0123 / 000000012345-6",
        "SACADO",
        " Nome / Inscrição: Cliente Exterior / ABC123",
        "",
        kTraco,
    };
    esperado.insert(esperado.end(), titulos.begin(), titulos.end());
    EXPECT_EQ(cobranca_.Relatorio(), esperado);
}

// One title object is added twice, with the credit date set in between. The list holds copies, so
// the first entry stays without the date.
TEST_F(Relatorio, CreditoSoComDataDeCreditoEOcorrenciaSemTexto) {
    TqvTitulo t;
    t.TipoOcorrencia = TTipoOcorrencia::toRemessaAlterarNumeroControle;
    cobranca_.Titulos.Add(t);
    t.DataCredito = EncodeDate(2026, 3, 16);  // every amount 0: the credit line still shows
    cobranca_.Titulos.Add(t);
    const TStringList r = cobranca_.Relatorio();
    // Skips the nine lines of the file block and takes the first title's nine. Its tax numbers are
    // empty, so the masks leave their bare punctuation.
    const TStringList primeiro(r.begin() + 9, r.begin() + 9 + 9);
    EXPECT_EQ(primeiro, (TStringList{"", "Tipo ocorrência  : Outra ocorrência não identificada",
                                     "Valor documento  : 0,00", "CEDENTE", " Nome / CPF      :  /    .   .   -  ",
                                     "SACADO", " Nome / CPF      :  /    .   .   -  ", "", kTraco}));
    // The first title's lines were compared in full and hold no credit line, so a match can come
    // only from the second.
    EXPECT_NE(std::find(r.begin(), r.end(), "Valor do crédito : 0,00"), r.end());
}

// The unknown code sits in the payer's account, not the beneficiary's, and still stops the report.
// A title with no bank code at all is reported normally, as the test before this one shows.
TEST_F(Relatorio, BancoSemClasseFazORelatorioFalhar) {
    TqvTitulo t;
    t.Sacado.ContaBancaria.Banco.SetCodigo("999");
    cobranca_.Titulos.Add(t);
    EXPECT_EQ(Erro([&] { cobranca_.Relatorio(); }), "O banco 999 não está disponível");
}

}  // namespace
}  // namespace korva::bankslip::teste
