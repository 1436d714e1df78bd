// Return files: CNAB 400 of banks 341 and 653, CNAB 240 and CNAB 400 of bank 104. The fixtures
// are small files written column by column from the layouts, in Windows-1252 with CR LF.

#include <filesystem>

#include "CnabTeste.h"
#include "bankslip/qvCob104.h"
#include "bankslip/qvCob653.h"
#include "bankslip/qvCobArquivo.h"
#include "bankslip/qvCobCodePage.h"

namespace korva::bankslip::teste {
namespace {

// Checks how return files become titles, by reading the fixtures as they stand or with one line or
// field altered, and comparing the titles or the exact error message. Most tests go through
// cobranca_.LerRetorno(), which reads the file named in NomeArquivo. Tests of a bank's header
// checks mostly hand already loaded lines to that bank's class instead, so that the bank is fixed
// by the test. The collection object inherited from Cnab is shared by the helpers and the test
// bodies: its NomeArquivo is where an altered copy is written and where the reading then looks.
// Two parameterised suites at the same base cover bad lines and bad headers.
class Retorno : public Cnab {
protected:
    /// Copies a fixture into the test's folder, with line `linha` (1-based) changed by `alterar`.
    template <class F>
    void Preparar(const std::string& fixture, int linha, F&& alterar) {
        TStringList linhas = CarregarArquivoTexto(Fixture(fixture).string());
        // A `linha` of 0 copies the fixture unchanged. Any other number must be a line that
        // exists, since the index is not checked.
        if (linha > 0) alterar(linhas[static_cast<size_t>(linha) - 1]);
        SalvarArquivoTexto(cobranca_.NomeArquivo, linhas);
    }
    void Preparar(const std::string& fixture) {
        Preparar(fixture, 0, [](std::string&) {});
    }
    /// The error a reading raises, after checking that it left no title behind.
    ERetornoCobranca ErroDeLinha() {
        try {
            cobranca_.LerRetorno();
        } catch (const ERetornoCobranca& e) {
            // A failed reading must leave the list empty, even if details before the bad line were
            // fine.
            EXPECT_EQ(cobranca_.Titulos.Count(), 0);
            return e;
        }
        // ADD_FAILURE rather than FAIL, because FAIL returns without a value and this function
        // must return one. The blank error below lets the caller's comparisons run on.
        ADD_FAILURE() << "a leitura não falhou";
        return ERetornoCobranca(0, 0, 0, "", "");
    }
};

// Expected amounts are given in whole cents, so no binary fraction is involved: 123456 stands for
// 1234.56.
Currency Centavos(int64_t c) { return Currency::FromCents(c); }

TEST_F(Retorno, Cnab400Do341LeCadaDetalheDoArquivo) {
    cobranca_.NomeArquivo = Fixture("retorno_341.ret").string();
    // ASSERT, not EXPECT: the titles indexed further down exist only if the reading worked and the
    // count is right.
    ASSERT_TRUE(cobranca_.LerRetorno());
    EXPECT_EQ(cobranca_.LayoutArquivo, TLayoutArquivo::laCNAB400);
    EXPECT_EQ(cobranca_.TipoMovimento, TTipoMovimento::tmRetorno);
    EXPECT_EQ(cobranca_.DataArquivo, EncodeDate(2026, 3, 15));
    EXPECT_EQ(cobranca_.NumeroArquivo, 42);
    ASSERT_EQ(cobranca_.Titulos.Count(), 4);  // the line of kind 5 is passed over

    const TqvTitulo& a = cobranca_.Titulos[0];
    EXPECT_EQ(a.Cedente.Nome, "EMPRESA EXEMPLO LTDA");
    EXPECT_EQ(a.Cedente.TipoInscricao, TTipoInscricao::tiPessoaJuridica);
    EXPECT_EQ(a.Cedente.NumeroCPFCGC, "12345678000195");
    EXPECT_EQ(a.Cedente.ContaBancaria.Banco.Codigo(), "341");
    EXPECT_EQ(a.Cedente.ContaBancaria.CodigoAgencia, "1234");
    EXPECT_EQ(a.Cedente.ContaBancaria.NumeroConta, "12345");
    EXPECT_EQ(a.Cedente.CodigoCedente, "12345");
    EXPECT_EQ(a.Cedente.ContaBancaria.DigitoConta, "6");
    EXPECT_EQ(a.Cedente.DigitoCodigoCedente, "6");
    EXPECT_EQ(a.SeuNumero, "SEU-0001                 ");  // 25 characters, as they stand
    EXPECT_EQ(a.NossoNumero, "00001234");
    EXPECT_EQ(a.Carteira, "109");
    EXPECT_EQ(a.TipoOcorrencia, TTipoOcorrencia::toRetornoLiquidado);
    EXPECT_EQ(a.EspecieDocumento, TEspecieDocumento::edDuplicataMercantil);
    EXPECT_EQ(a.ValorDocumento, Centavos(123456));
    EXPECT_EQ(a.ValorDespesaCobranca, Centavos(250));
    EXPECT_EQ(a.ValorIOF, Centavos(10));
    EXPECT_EQ(a.ValorAbatimento, Currency());
    EXPECT_EQ(a.ValorDesconto, Centavos(100));
    EXPECT_EQ(a.ValorMoraJuros, Centavos(33));
    EXPECT_EQ(a.ValorOutrosCreditos, Currency());  // a blank amount reads as 0
    EXPECT_EQ(a.DataCredito, EncodeDate(2026, 3, 16));
    // The name keeps the full width of its field: 13 characters plus 17 blanks make 30. The
    // padding is counted in characters, not bytes, as É takes two bytes in UTF-8.
    EXPECT_EQ(a.Sacado.Nome, "JOSÉ DA SILVA" + std::string(17, ' '));  // from Windows-1252
    EXPECT_EQ(a.Sacado.TipoInscricao, TTipoInscricao::tiOutro);

    const TqvTitulo& b = cobranca_.Titulos[1];
    EXPECT_EQ(b.TipoOcorrencia, TTipoOcorrencia::toRetornoOutrasOcorrencias);  // 07
    EXPECT_EQ(b.EspecieDocumento, TEspecieDocumento::edOutros);                // blank
    EXPECT_EQ(b.DataCredito, EncodeDate(2069, 12, 31));                        // 69 is 2069
    EXPECT_EQ(b.ValorOutrosCreditos, Centavos(500));                           // trimmed first
    EXPECT_EQ(b.Sacado.Nome, std::string(30, ' '));

    const TqvTitulo& c = cobranca_.Titulos[2];
    EXPECT_EQ(c.TipoOcorrencia, TTipoOcorrencia::toRetornoDebitoTarifas);  // 28
    EXPECT_EQ(c.EspecieDocumento, TEspecieDocumento::edNotaDebito);        // 13
    // Together with the 69 above, this holds both sides of the century break: moving it by one
    // year either way fails one of the two titles.
    EXPECT_EQ(c.DataCredito, EncodeDate(1970, 1, 1));                      // 70 is 1970

    const TqvTitulo& d = cobranca_.Titulos[3];
    EXPECT_EQ(d.TipoOcorrencia, TTipoOcorrencia::toRetornoRegistroConfirmado);
    EXPECT_EQ(d.DataCredito, TDateTime());  // six zeros: no date
}

TEST_F(Retorno, Cnab400Do653LeOArquivoDoSeuBancoERecusaODoOutro) {
    // Position 76 is column 77: the three columns from there hold the bank code in the header.
    // Changing them alone is enough for the same details to be read as bank 653.
    Preparar("retorno_341.ret", 1, [](std::string& l) { l.replace(76, 3, "653"); });
    ASSERT_TRUE(cobranca_.LerRetorno());
    EXPECT_EQ(cobranca_.Titulos.Count(), 4);
    EXPECT_EQ(cobranca_.Titulos[0].Cedente.ContaBancaria.Banco.Codigo(), "653");

    // The fixture is loaded afresh, so its header still says 341. Calling TqvBanco653 directly
    // puts that header before the wrong bank.
    const TStringList linhas = CarregarArquivoTexto(Fixture("retorno_341.ret").string());
    EXPECT_EQ(Erro([&] { TqvBanco653().LerRetorno(cobranca_, linhas); }),
              "Este não é um retorno de cobrança do banco 653 - Banco Indusval S. A. - Voiter");
    EXPECT_EQ(Erro([&] { TqvBanco653().LerRetorno(cobranca_, {}); }),
              "O retorno está vazio. Não há dados para processar");
}

TEST_F(Retorno, ArquivoDeTresLinhasLeSoASegunda) {
    const TStringList linhas = CarregarArquivoTexto(Fixture("retorno_341.ret").string());
    // The last line is left out by its position, not by its kind: linhas[3] gives the second title
    // in the whole fixture, yet here only linhas[1] is read.
    SalvarArquivoTexto(cobranca_.NomeArquivo, {linhas[0], linhas[1], linhas[3]});  // a detail as last line
    ASSERT_TRUE(cobranca_.LerRetorno());
    ASSERT_EQ(cobranca_.Titulos.Count(), 1);
    EXPECT_EQ(cobranca_.Titulos[0].NossoNumero, "00001234");
}

TEST_F(Retorno, CadaTituloComecaLimpo) {
    // The second detail has no credit date and a blank kind: nothing of the first carries over.
    Preparar("retorno_341.ret", 4, [](std::string& l) { l.replace(295, 6, "      "); });
    ASSERT_TRUE(cobranca_.LerRetorno());
    // The title before has 16 March 2026 here, so a date carried over would show.
    EXPECT_EQ(cobranca_.Titulos[1].DataCredito, TDateTime());
    EXPECT_EQ(cobranca_.Titulos[1].ValorOutrosCreditos, Centavos(500));
    // The title before has 5.00 in this field, so a credit carried over would show here as well.
    EXPECT_EQ(cobranca_.Titulos[2].ValorOutrosCreditos, Currency());
}

struct TCasoLinha {
    // Becomes the last part of the test's name, so it has to be unique within the suite and hold
    // only letters, digits and underscores.
    const char* Caso;
    const char* Fixture;
    // Counted from 1, and used twice: it picks the line to spoil and is the number the error must
    // report.
    int Linha;
    int Coluna;  // 1-based; the text replaces the line from there (or the whole line when 0)
    const char* Texto;
    const char* Mensagem;
};

class LinhaRuim : public Retorno, public ::testing::WithParamInterface<TCasoLinha> {};

TEST_P(LinhaRuim, NadaEhGuardadoEAMensagemDizALinha) {
    const TCasoLinha& c = GetParam();
    // A reading that worked before: its titles must not survive the failed one.
    cobranca_.NomeArquivo = Fixture(c.Fixture).string();
    ASSERT_TRUE(cobranca_.LerRetorno());
    ASSERT_GT(cobranca_.Titulos.Count(), 0);
    // The name must leave the fixture before Preparar runs, because Preparar writes to NomeArquivo
    // and would otherwise overwrite the fixture itself.
    cobranca_.NomeArquivo = (pasta_ / "ruim.ret").string();
    Preparar(c.Fixture, c.Linha, [&](std::string& l) {
        // The replaced stretch is as long as the text, so a field case keeps the record's length.
        // At column 241 of a 240-character line the position equals the size, which replace
        // accepts as an append, giving 241 characters. Any column further right would throw
        // std::out_of_range.
        if (c.Coluna == 0)
            l = c.Texto;
        else
            l.replace(static_cast<size_t>(c.Coluna) - 1, std::string_view(c.Texto).size(), c.Texto);
    });
    const ERetornoCobranca e = ErroDeLinha();
    // The number is compared apart from the text, since callers can read it from the exception
    // without parsing the message.
    EXPECT_EQ(e.Linha(), c.Linha);
    EXPECT_EQ(e.Message(), c.Mensagem);
}

// Two families of error. A bad field names its columns, its meaning and the raw text: 13
// characters from column 153 end at 165. A date can fail in two ways: 0A0326 is not made of
// digits, while 310226 is, but February has no day 31, hence the different endings. A record of
// the wrong length gives the length found and the one required, and this holds even for kinds that
// are passed over when their length is right, and for empty lines.
INSTANTIATE_TEST_SUITE_P(
    Retornos, LinhaRuim,
    ::testing::Values(
        TCasoLinha{"ValorComLetra341", "retorno_341.ret", 4, 153, "00000001X3456",
                   "Linha 4 do arquivo retorno, colunas 153 a 165 (valor do título): \"00000001X3456\" não é um "
                   "valor numérico"},
        TCasoLinha{"OcorrenciaEmBranco341", "retorno_341.ret", 5, 109, "  ",
                   "Linha 5 do arquivo retorno, colunas 109 a 110 (código de ocorrência): \"  \" não é um número "
                   "inteiro"},
        TCasoLinha{"DataInexistente341", "retorno_341.ret", 2, 296, "310226",
                   "Linha 2 do arquivo retorno, colunas 296 a 301 (data de crédito): \"310226\" não é uma data "
                   "válida"},
        TCasoLinha{"DetalheCurto341", "retorno_341.ret", 4, 0, "1020000",
                   "Linha 4 do arquivo retorno: o registro tem 7 caracteres; o layout CNAB400 exige 400"},
        TCasoLinha{"DataComLetra104_400", "retorno_104_400.ret", 3, 294, "0A0326",
                   "Linha 3 do arquivo retorno, colunas 294 a 299 (data de crédito): \"0A0326\" não é uma data"},
        TCasoLinha{"ValorComLetraNoSegmentoU", "retorno_104_240.ret", 8, 18, "00000000000003X",
                   "Linha 8 do arquivo retorno, colunas 18 a 32 (valor de mora e juros): \"00000000000003X\" não "
                   "é um valor numérico"},
        TCasoLinha{"SegmentoTCurto", "retorno_104_240.ret", 6,
                   0, "1040001300004T 30",
                   "Linha 6 do arquivo retorno: o registro tem 17 caracteres; o layout CNAB240 exige 240"},
        // Cut before its segment letter, a T looks like a record of another kind: passing it
        // over would lose its title and read the file as good.
        TCasoLinha{"SegmentoTCortadoAntesDaColuna14", "retorno_104_240.ret", 3, 0, "1040001300001",
                   "Linha 3 do arquivo retorno: o registro tem 13 caracteres; o layout CNAB240 exige 240"},
        TCasoLinha{"RegistroVazioEntreOsDetalhes240", "retorno_104_240.ret", 5, 0, "",
                   "Linha 5 do arquivo retorno: o registro tem 0 caracteres; o layout CNAB240 exige 240"},
        TCasoLinha{"SegmentoDeOutroTipoLongo240", "retorno_104_240.ret", 5, 241, "X",
                   "Linha 5 do arquivo retorno: o registro tem 241 caracteres; o layout CNAB240 exige 240"},
        TCasoLinha{"RegistroDeOutroTipoCurto341", "retorno_341.ret", 3, 0, "5",
                   "Linha 3 do arquivo retorno: o registro tem 1 caracteres; o layout CNAB400 exige 400"},
        TCasoLinha{"RegistroVazio104_400", "retorno_104_400.ret", 3, 0, "",
                   "Linha 3 do arquivo retorno: o registro tem 0 caracteres; o layout CNAB400 exige 400"}),
    [](const auto& caso) { return std::string(caso.param.Caso); });

TEST_F(Retorno, Cnab240Do104JuntaTEUEmUmTitulo) {
    cobranca_.NomeArquivo = Fixture("retorno_104_240.ret").string();
    ASSERT_TRUE(cobranca_.LerRetorno());
    EXPECT_EQ(cobranca_.LayoutArquivo, TLayoutArquivo::laCNAB240);
    EXPECT_EQ(cobranca_.DataArquivo, EncodeDate(2026, 3, 16));  // from the batch header
    EXPECT_EQ(cobranca_.NumeroArquivo, 42);
    // The records between headers and trailers run T, U, Y, T, T, U: two pairs and one T alone
    // make three titles.
    ASSERT_EQ(cobranca_.Titulos.Count(), 3);  // the segment Y is passed over

    const TqvTitulo& a = cobranca_.Titulos[0];
    EXPECT_EQ(a.Cedente.TipoInscricao, TTipoInscricao::tiPessoaJuridica);
    EXPECT_EQ(a.Cedente.NumeroCPFCGC, "12345678000195");
    EXPECT_EQ(a.Cedente.CodigoCedente, "0000000000123456");
    EXPECT_EQ(a.Cedente.Nome, "EMPRESA EXEMPLO LTDA");
    EXPECT_EQ(a.Cedente.ContaBancaria.Banco.Codigo(), "104");
    EXPECT_EQ(a.Cedente.ContaBancaria.CodigoAgencia, "01234");
    EXPECT_EQ(a.Cedente.ContaBancaria.DigitoAgencia, "5");
    EXPECT_EQ(a.Cedente.ContaBancaria.NumeroConta, "000000012345");
    EXPECT_EQ(a.Cedente.ContaBancaria.DigitoConta, "6");
    EXPECT_EQ(a.TipoOcorrencia, TTipoOcorrencia::toRetornoLiquidado);
    EXPECT_EQ(a.NossoNumero, "0000001234");
    EXPECT_EQ(a.SeuNumero, "SEU00000001");
    EXPECT_EQ(a.DataVencimento, EncodeDate(2026, 4, 30));
    EXPECT_EQ(a.ValorDocumento, Centavos(123456));
    EXPECT_EQ(a.Sacado.TipoInscricao, TTipoInscricao::tiPessoaFisica);
    // The payer's number keeps its leading zeros: an 11-digit CPF comes back with four in front,
    // 15 digits in all. Code that compares it with a bare CPF has to allow for that.
    EXPECT_EQ(a.Sacado.NumeroCPFCGC, "000012345678909");
    EXPECT_EQ(a.Sacado.Nome, "JOSÉ DA SILVA");  // trimmed
    EXPECT_EQ(a.ValorDespesaCobranca, Centavos(250));
    EXPECT_EQ(a.ValorMoraJuros, Centavos(33));
    EXPECT_EQ(a.ValorDesconto, Centavos(100));
    EXPECT_EQ(a.ValorIOF, Centavos(10));
    EXPECT_EQ(a.ValorOutrasDespesas, Centavos(5));
    EXPECT_EQ(a.ValorOutrosCreditos, Currency());
    EXPECT_EQ(a.DataCredito, EncodeDate(2026, 3, 16));

    // A T without its U: the U values are those of a new title, not of the title before.
    const TqvTitulo& b = cobranca_.Titulos[1];
    EXPECT_EQ(b.TipoOcorrencia, TTipoOcorrencia::toRetornoRegistroRecusado);  // 30
    EXPECT_EQ(b.MotivoRejeicaoComando, "0102030405");
    EXPECT_EQ(b.DataVencimento, TDateTime());  // eight zeros: no date
    EXPECT_EQ(b.Sacado.TipoInscricao, TTipoInscricao::tiPessoaJuridica);
    EXPECT_EQ(b.ValorMoraJuros, Currency());
    EXPECT_EQ(b.DataCredito, TDateTime());
    EXPECT_EQ(b.Cedente.Nome, "EMPRESA EXEMPLO LTDA");

    const TqvTitulo& c = cobranca_.Titulos[2];
    EXPECT_EQ(c.TipoOcorrencia, TTipoOcorrencia::toRetornoRegistroConfirmado);
    EXPECT_EQ(c.Sacado.TipoInscricao, TTipoInscricao::tiOutro);
    EXPECT_EQ(c.ValorOutrasDespesas, Currency());  // blank
    EXPECT_EQ(c.ValorOutrosCreditos, Centavos(700));
    EXPECT_EQ(c.DataCredito, TDateTime());  // zero credit date in segment U: no date
}

TEST_F(Retorno, Cnab240SoComSegmentosDesconhecidosTerminaSemTitulos) {
    const TStringList base = CarregarArquivoTexto(Fixture("retorno_104_240.ret").string());
    TStringList linhas = {base[0], base[1]};
    std::string y = base[4];
    // Position 13 is column 14, the segment letter. Every copy keeps its 240 characters, so even a
    // blank letter is passed over; only a record cut short is an error.
    for (char s : {'Y', 'A', 'Q', ' '}) {
        y[13] = s;
        linhas.push_back(y);
    }
    linhas.push_back(base[8]);
    linhas.push_back(base[9]);
    SalvarArquivoTexto(cobranca_.NomeArquivo, linhas);
    // True means the file was read without error, not that it brought any title.
    ASSERT_TRUE(cobranca_.LerRetorno());
    EXPECT_EQ(cobranca_.Titulos.Count(), 0);
}

TEST_F(Retorno, Cnab240DeQuatroLinhasNaoTemTitulos) {
    const TStringList base = CarregarArquivoTexto(Fixture("retorno_104_240.ret").string());
    // Only the two headers and the two trailers are left, so there is no detail to visit.
    SalvarArquivoTexto(cobranca_.NomeArquivo, {base[0], base[1], base[8], base[9]});
    ASSERT_TRUE(cobranca_.LerRetorno());
    EXPECT_EQ(cobranca_.Titulos.Count(), 0);
}

TEST_F(Retorno, Cnab240UmULogoAposOutroUViraOutroTitulo) {
    const TStringList base = CarregarArquivoTexto(Fixture("retorno_104_240.ret").string());
    // base[2] and base[3] are a T with its U, and base[7] is the U of another title. Joined to the
    // first title, it would overwrite that title's amounts and the count would be 1.
    SalvarArquivoTexto(cobranca_.NomeArquivo, {base[0], base[1], base[2], base[3], base[7], base[8], base[9]});
    ASSERT_TRUE(cobranca_.LerRetorno());
    ASSERT_EQ(cobranca_.Titulos.Count(), 2);
    const TqvTitulo& u = cobranca_.Titulos[1];
    EXPECT_EQ(u.NossoNumero, "");  // nothing of the T before
    EXPECT_EQ(u.ValorDocumento, Currency());
    EXPECT_EQ(u.ValorOutrosCreditos, Centavos(700));
    // The bank is filled in even when no T opened the title.
    EXPECT_EQ(u.Cedente.ContaBancaria.Banco.Codigo(), "104");
}

struct TCasoCabecalho {
    const char* Caso;
    int Linha;
    int Coluna;
    const char* Texto;
    const char* Mensagem;  // %s: the file name
};

class CabecalhoRuim240 : public Retorno, public ::testing::WithParamInterface<TCasoCabecalho> {};

TEST_P(CabecalhoRuim240, Recusado) {
    const TCasoCabecalho& c = GetParam();
    Preparar("retorno_104_240.ret", c.Linha,
             [&](std::string& l) { l.replace(static_cast<size_t>(c.Coluna) - 1, std::string_view(c.Texto).size(), c.Texto); });
    std::string esperado = c.Mensagem;
    // The path is known only at run time, so the table cannot hold it. Messages without the mark
    // are compared as they are.
    if (auto p = esperado.find("%s"); p != std::string::npos) esperado.replace(p, 2, cobranca_.NomeArquivo);
    const TStringList linhas = CarregarArquivoTexto(cobranca_.NomeArquivo);
    // The bank is called directly because one case changes the bank code in the header, and it is
    // bank 104 that must refuse it.
    EXPECT_EQ(Erro([&] { TqvBanco104().LerRetorno(cobranca_, linhas); }), esperado);
    EXPECT_EQ(cobranca_.Titulos.Count(), 0);
}

// Each case spoils one field of an otherwise good header, so the message shows which check refused
// it. The first three are in the file header, the last in the batch header.
INSTANTIATE_TEST_SUITE_P(
    Cnab240, CabecalhoRuim240,
    ::testing::Values(
        TCasoCabecalho{"Remessa", 1, 143, "1", "%s não é um arquivo de retorno de cobrança com layout CNAB240"},
        TCasoCabecalho{"OutroBanco", 1, 1, "341", "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
        TCasoCabecalho{"NaoEhHeader", 1, 8, "1",
                       "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"},
        TCasoCabecalho{"NaoEhLote", 2, 9, "R01", "Este não é um lote de retorno de cobrança"}),
    [](const auto& caso) { return std::string(caso.param.Caso); });

TEST_F(Retorno, Cnab240ComPrimeiraLinhaDeOutroTamanho) {
    TqvCobranca& c = cobranca_;
    // Bank 104 reads two layouts, of 240 and 400 columns. A first line of 239 fits neither, and
    // the message gives the length found.
    EXPECT_EQ(Erro([&] { TqvBanco104().LerRetorno(c, {std::string(239, ' '), "", ""}); }),
              "Tamanho de registro inválido: 239");
    EXPECT_EQ(c.LayoutArquivo, TLayoutArquivo::laOutro);
}

TEST_F(Retorno, Cnab400Do104) {
    cobranca_.NomeArquivo = Fixture("retorno_104_400.ret").string();
    ASSERT_TRUE(cobranca_.LerRetorno());
    EXPECT_EQ(cobranca_.LayoutArquivo, TLayoutArquivo::laCNAB400);
    EXPECT_EQ(cobranca_.DataArquivo, EncodeDate(2026, 3, 15));
    EXPECT_EQ(cobranca_.NumeroArquivo, 42);
    ASSERT_EQ(cobranca_.Titulos.Count(), 3);
    const TqvTitulo& a = cobranca_.Titulos[0];
    EXPECT_EQ(a.TipoOcorrencia, TTipoOcorrencia::toRetornoLiquidado);  // 021
    // In this layout the field holds the three-digit occurrence code itself, even for a title that
    // was paid; in the CNAB 240 test it holds the rejection reasons.
    EXPECT_EQ(a.MotivoRejeicaoComando, "021");
    EXPECT_EQ(a.Cedente.ContaBancaria.NumeroConta, "00000012345");
    EXPECT_EQ(a.Cedente.ContaBancaria.Banco.Codigo(), "104");
    EXPECT_EQ(a.NossoNumero, "0000001234");
    EXPECT_EQ(a.Carteira, "01");
    EXPECT_EQ(a.ValorDocumento, Centavos(123456));
    EXPECT_EQ(a.DataCredito, EncodeDate(2026, 3, 16));
    // Not trimmed here, unlike the payer's name in the CNAB 240 of the same bank.
    EXPECT_EQ(a.Sacado.Nome, "JOSÉ DA SILVA" + std::string(17, ' '));
    EXPECT_EQ(cobranca_.Titulos[1].TipoOcorrencia, TTipoOcorrencia::toRetornoRegistroRecusado);  // 099
    EXPECT_EQ(cobranca_.Titulos[1].MotivoRejeicaoComando, "099");
    EXPECT_EQ(cobranca_.Titulos[1].DataCredito, TDateTime());
    EXPECT_EQ(cobranca_.Titulos[2].TipoOcorrencia, TTipoOcorrencia::toRetornoOutrasOcorrencias);  // 013
    EXPECT_EQ(cobranca_.Titulos[2].DataCredito, EncodeDate(1970, 1, 1));
}

TEST_F(Retorno, Cnab400Do104ComCabecalhoErrado) {
    // The lines are altered in memory and passed straight to the bank; NomeArquivo serves only for
    // the message below.
    TStringList linhas = CarregarArquivoTexto(Fixture("retorno_104_400.ret").string());
    linhas[0].replace(76, 3, "237");
    EXPECT_EQ(Erro([&] { TqvBanco104().LerRetorno(cobranca_, linhas); }),
              "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal");
    // The wrong bank code from the step before is still there, yet the message is now about the
    // kind of file: that check comes before the one on the bank.
    linhas[0].replace(0, 2, "01");
    EXPECT_EQ(Erro([&] { TqvBanco104().LerRetorno(cobranca_, linhas); }),
              cobranca_.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB400");
}

}  // namespace
}  // namespace korva::bankslip::teste
