// The collection model: normalised fields, defaults, what Assign copies (and what it keeps),
// the owning title list, the collection file and the enumerations' ordinals.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bankslip/qvCobranca.h"
#include "bankslip/qvCobrancaBancos.h"

namespace korva::bankslip {
namespace {

// SetCodigo turns loose input into a three-character bank code. Short values are padded on the
// left, so "41" becomes "041", and long ones keep their last three characters, so "2370" becomes
// "370". Surrounding blanks are dropped and letters are raised to upper case. A value made only of
// zeros ends up empty, which makes "0", "000" and "" all mean that no bank is set.
TEST(TqvBanco, CodigoNormalizado) {
    struct {
        const char* Valor;
        const char* Codigo;
    } const casos[] = {{"41", "041"}, {"1", "001"}, {"000", ""}, {"0", ""}, {"", ""},
                       {"2370", "370"}, {"12345", "345"}, {" 237 ", "237"}, {"abc", "ABC"}};
    for (const auto& c : casos) {
        // A new object for each row keeps a code left by the previous row from deciding the
        // result. The streamed input names the failing row.
        TqvBanco b;
        b.SetCodigo(c.Valor);
        EXPECT_EQ(b.Codigo(), c.Codigo) << c.Valor;
    }
}

// The check digit is derived from the normalised code, and an empty code gives an empty digit
// instead of an error. The expected values agree with modulo 11 over weights 4, 3, 2: "237" sums
// to 8 + 9 + 14 = 31, remainder 9, and 11 - 9 = 2.
TEST(TqvBanco, Digito) {
    TqvBanco b;
    EXPECT_EQ(b.Digito(), "");
    b.SetCodigo("237");
    EXPECT_EQ(b.Digito(), "2");
    // The code is padded to "001" first: 1 x 2 = 2, and 11 - 2 = 9.
    b.SetCodigo("1");
    EXPECT_EQ(b.Digito(), "9");
    // 1 x 4 + 4 x 2 = 12 leaves remainder 1, and 11 - 1 = 10 does not fit one digit, so "0" is
    // expected.
    b.SetCodigo("104");
    EXPECT_EQ(b.Digito(), "0");
    // Letters are accepted when the code is set and fail only when the digit is asked for, so a
    // caller reading Digito has to expect EConvertError.
    b.SetCodigo("abc");
    EXPECT_THROW(b.Digito(), EConvertError);
}

TEST(TqvEndereco, EstadoCurtoECepComoDado) {
    TqvEndereco e;
    // The state holds at most two characters and drops the excess silently, without an error.
    e.Estado = "SPX";
    // The postcode is kept whole: cut to eight characters, "01310-935" would become "01310-93".
    e.CEP = "01310-935";
    EXPECT_EQ(e.Estado.str(), "SP");
    EXPECT_EQ(e.CEP, "01310-935");
    // In UTF-8 "É" takes two bytes, so a cut after two bytes would leave "É" alone and lose the
    // "S".
    e.Estado = "ÉSÃ";  // characters, not bytes
    EXPECT_EQ(e.Estado.str(), "ÉS");
    // Assignment from std::string follows the same path, and a shorter value is not padded to two
    // characters.
    e.Estado = std::string("R");
    EXPECT_EQ(e.Estado, "R");
}

// These defaults are what a caller gets for fields left alone. The Assign test also leans on them:
// Preencher picks other values, so a field that still shows its default afterwards was not copied.
TEST(TqvTitulo, ValoresIniciais) {
    TqvTitulo t;
    EXPECT_EQ(t.TipoOcorrencia, TTipoOcorrencia::toRemessaRegistrar);
    EXPECT_EQ(t.LocalPagamento, "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    EXPECT_EQ(t.AceiteDocumento, TAceiteDocumento::adNao);
    EXPECT_EQ(t.ImprimeComprovanteEntrega, TImprimeComprovanteEntrega::aNao);
    EXPECT_EQ(t.ImprimeFichaRegistro, TImprimeFichaRegistro::tNao);
    EXPECT_EQ(t.EspecieDocumento, TEspecieDocumento::edRecibo);
    EXPECT_EQ(t.EmissaoBoleto, TEmissaoBoleto::ebClienteEmite);
    EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(t.CobrancaRegistrada, 1);
    EXPECT_EQ(t.GeraObsevacaoPadraoVariaveis, 0);
    // An unset date or amount equals a default-constructed one; there is no separate flag that
    // tells whether it was filled in.
    EXPECT_EQ(t.DataVencimento, TDateTime());
    EXPECT_EQ(t.ValorDocumento, Currency());
    EXPECT_TRUE(t.Instrucoes.empty());
    EXPECT_EQ(t.Sacado.TipoInscricao, TTipoInscricao::tiPessoaFisica);
    EXPECT_EQ(t.Cedente.ContaBancaria.ImprimirDigitoBoleto, 0);
    EXPECT_FALSE(t.Cedente.Cedente7posicoes);
    EXPECT_EQ(t.ClassName(), "TqvTitulo");
}

// Fills every field of a title with a value that differs from its default.
void Preencher(TqvTitulo& t) {
    // Name and Tag are filled so that the Assign test can show they stay behind.
    t.Name = "T1";
    t.Tag = 7;
    t.TipoOcorrencia = TTipoOcorrencia::toRemessaBaixar;
    t.OcorrenciaOriginal = "02";
    t.MotivoRejeicaoComando = "M";
    t.LocalPagamento = "L";
    t.SeuNumero = "S";
    t.NossoNumero = "123";
    t.NumeroDocumento = "D";
    t.Carteira = "109";
    t.AceiteDocumento = TAceiteDocumento::adSim;
    t.ImprimeComprovanteEntrega = TImprimeComprovanteEntrega::aSim;
    t.ImprimeFichaRegistro = TImprimeFichaRegistro::tSim;
    t.EspecieDocumento = TEspecieDocumento::edDuplicataMercantil;
    // The pointer arrays give each date and amount its own value by position, so two fields
    // swapped in a copy would differ. Reordering an array changes the numbers that the Assign test
    // expects.
    TDateTime* datas[] = {&t.DataProcessamento, &t.DataDocumento, &t.DataVencimento, &t.DataOcorrencia,
                          &t.DataCredito, &t.DataAbatimento, &t.DataDesconto, &t.DataMoraJuros,
                          &t.DataProtesto, &t.DataBaixa};
    // DataProcessamento, first in the array, gets 1 January and DataBaixa, the tenth, gets 10
    // January. The bound of 10 has to follow the array's length.
    for (int i = 0; i < 10; ++i) *datas[i] = EncodeDate(2026, 1, 1 + i);
    Currency* valores[] = {&t.ValorDocumento, &t.ValorDespesaCobranca, &t.ValorAbatimento, &t.ValorDesconto,
                           &t.ValorMoraJuros, &t.ValorIOF, &t.ValorOutrasDespesas, &t.ValorOutrosCreditos,
                           &t.DescontoAbatimento, &t.ValorCobrado};
    // The amounts run from 1.00 to 1.09: ValorOutrosCreditos sits at index 7 and so holds 107
    // cents.
    for (int i = 0; i < 10; ++i) *valores[i] = Currency::FromCents(100 + i);
    t.Instrucoes = {"linha 1", "linha 2"};
    t.EmissaoBoleto = TEmissaoBoleto::ebBancoEmite;
    t.Parcela = "2";
    // The three plain integers need values away from their defaults of 4, 1 and 0, or a missed
    // copy would go unnoticed.
    t.TipoIdentificadorBoleto = 1;
    t.CobrancaRegistrada = 0;
    t.DataJuliana = "0535";
    t.ChaveASBACE = "X";
    t.GeraObsevacaoPadraoVariaveis = 1;

    // Both c and, further down, k are references into the title, so the assignments below write to
    // t itself and not to a copy.
    TqvCedente& c = t.Cedente;
    c.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    c.NumeroCPFCGC = "12345678000195";
    c.Nome = "Cedente";
    c.EnderecoCedente = "Rua A, 1";
    c.RazaoSocial = "Cedente SA";
    c.Endereco.Rua = "Rua";
    c.Endereco.Numero = "1";
    c.Endereco.Complemento = "C";
    c.Endereco.Bairro = "B";
    c.Endereco.Cidade = "Cidade";
    c.Endereco.Estado = "SP";
    c.Endereco.CEP = "01234567";
    c.Endereco.EMail = "a@b";
    c.CodigoConvenio = "1234567";
    c.IdentificacaoEmpresa = "IE";
    c.CodigoEmpresaBanco = "CEB";
    c.CodigoCedente = "999";
    c.DigitoCodigoCedente = "9";
    c.LinhaDigitavelRecibPagador = "1";
    c.Cedente7posicoes = true;
    TqvContaBancaria& k = c.ContaBancaria;
    // The bank code goes through SetCodigo, the setter that normalises it; "341" already has three
    // characters and is stored unchanged.
    k.Banco.SetCodigo("341");
    k.CodigoAgencia = "1234";
    k.DigitoAgencia = "5";
    k.PostoAgencia = "07";
    k.NumeroConta = "12345";
    k.DigitoConta = "6";
    // The correspondent fields and CIP get values here because the tests of Assign and Add check
    // that they do not reach the copy.
    k.BancoCorrespondente = "422";
    k.CodigoAgenciaCorrespondente = "99";
    k.DigitoAgenciaCorrespondente = "9";
    k.NumeroContaCorrespondente = "99";
    k.DigitoContaCorrespondente = "9";
    k.CIP = "CIP";
    k.NomeCliente = "NC";
    k.TipoConta = "TC";
    k.UsoBanco = "UB";
    k.TipoContrato = "01";
    k.NumeroContrato = "123";
    k.DigitoContrato = "4";
    k.ImprimirDigitoBoleto = 1;
    k.NossoNumeroRegraPadrao = 1;
    k.BoletoResponsabilidade = "S";
    t.Sacado.Nome = "Sacado";
    t.Sacado.Endereco.Cidade = "Rio";
    t.SacadoAvalista.Nome = "Avalista";
}

// Assign copies a chosen set of fields, not the whole object. The source is filled and the target
// is new, so each checked field shows either the source's value or its own default. A field added
// to the model needs a decision about which group it joins, and a check here.
TEST(TqvTitulo, AssignCopiaOsCamposDaListaEMantemOsOutros) {
    TqvTitulo a;
    Preencher(a);
    TqvTitulo b;
    b.Assign(a);
    // Copied.
    EXPECT_EQ(b.TipoOcorrencia, a.TipoOcorrencia);
    EXPECT_EQ(b.OcorrenciaOriginal, "02");
    EXPECT_EQ(b.MotivoRejeicaoComando, "M");
    EXPECT_EQ(b.LocalPagamento, "L");
    // Joining the fields checks four copies at once: "S", "123", "D" and "109" in that order.
    // Their values differ, so a swap would change the joined text.
    EXPECT_EQ(b.SeuNumero + b.NossoNumero + b.NumeroDocumento + b.Carteira, "S123D109");
    EXPECT_EQ(b.AceiteDocumento, TAceiteDocumento::adSim);
    EXPECT_EQ(b.ImprimeComprovanteEntrega, TImprimeComprovanteEntrega::aSim);
    EXPECT_EQ(b.ImprimeFichaRegistro, TImprimeFichaRegistro::tSim);
    EXPECT_EQ(b.EspecieDocumento, TEspecieDocumento::edDuplicataMercantil);
    EXPECT_EQ(b.DataProcessamento, EncodeDate(2026, 1, 1));
    EXPECT_EQ(b.DataBaixa, EncodeDate(2026, 1, 10));
    EXPECT_EQ(b.ValorDocumento, Currency::FromCents(100));
    EXPECT_EQ(b.ValorOutrosCreditos, Currency::FromCents(107));
    EXPECT_EQ(b.DescontoAbatimento, Currency::FromCents(108));
    EXPECT_EQ(b.ValorCobrado, Currency::FromCents(109));
    EXPECT_EQ(b.Instrucoes, a.Instrucoes);
    EXPECT_EQ(b.EmissaoBoleto, TEmissaoBoleto::ebBancoEmite);
    EXPECT_EQ(b.Parcela, "2");
    EXPECT_EQ(b.TipoIdentificadorBoleto, 1);
    EXPECT_EQ(b.CobrancaRegistrada, 0);
    EXPECT_EQ(b.GeraObsevacaoPadraoVariaveis, 1);
    EXPECT_EQ(b.Cedente.Nome, "Cedente");
    EXPECT_EQ(b.Cedente.TipoInscricao, TTipoInscricao::tiPessoaJuridica);
    EXPECT_EQ(b.Cedente.Endereco.Estado, "SP");
    EXPECT_EQ(b.Cedente.Endereco.EMail, "a@b");
    // The pieces are "1234567", "999" and "9".
    EXPECT_EQ(b.Cedente.CodigoConvenio + b.Cedente.CodigoCedente + b.Cedente.DigitoCodigoCedente, "12345679999");
    EXPECT_EQ(b.Cedente.LinhaDigitavelRecibPagador, "1");
    EXPECT_TRUE(b.Cedente.Cedente7posicoes);
    const TqvContaBancaria& k = b.Cedente.ContaBancaria;
    EXPECT_EQ(k.Banco.Codigo(), "341");
    // The adjacent literals form one string, "1234507123456", made of "1234", "5", "07", "12345"
    // and "6".
    EXPECT_EQ(k.CodigoAgencia + k.DigitoAgencia + k.PostoAgencia + k.NumeroConta + k.DigitoConta, "12345071234" "56");
    EXPECT_EQ(k.NomeCliente + k.TipoConta + k.UsoBanco + k.TipoContrato + k.NumeroContrato + k.DigitoContrato,
              "NCTCUB011234");
    EXPECT_EQ(b.Sacado.Endereco.Cidade, "Rio");
    EXPECT_EQ(b.SacadoAvalista.Nome, "Avalista");
    // Kept: the title's own DataJuliana, ChaveASBACE, name and tag; the beneficiary's
    // IdentificacaoEmpresa and CodigoEmpresaBanco; the account's correspondent fields, CIP and
    // the three switches.
    EXPECT_EQ(b.DataJuliana, "");
    EXPECT_EQ(b.ChaveASBACE, "");
    EXPECT_EQ(b.Name, "");
    EXPECT_EQ(b.Tag, 0);
    EXPECT_EQ(b.Cedente.IdentificacaoEmpresa, "");
    EXPECT_EQ(b.Cedente.CodigoEmpresaBanco, "");
    // The joined text is empty only if all seven fields are, so a single check covers them; the
    // source had a value in each.
    EXPECT_EQ(k.BancoCorrespondente + k.CodigoAgenciaCorrespondente + k.DigitoAgenciaCorrespondente +
                  k.NumeroContaCorrespondente + k.DigitoContaCorrespondente + k.CIP + k.BoletoResponsabilidade,
              "");
    EXPECT_EQ(k.ImprimirDigitoBoleto, 0);
    EXPECT_EQ(k.NossoNumeroRegraPadrao, 0);
}

// Which Assign runs depends on the type the call is made through, not on the object behind it.
// Through a TqvPessoa reference the person's part is copied and CodigoCedente stays empty, even
// though both objects are TqvCedente. Code that needs the whole beneficiary must call Assign on a
// TqvCedente.
TEST(TqvCedente, AssignPorUmaReferenciaDePessoaCopiaSoAPessoa) {
    TqvCedente a, b;
    a.Nome = "A";
    a.CodigoCedente = "123";
    TqvPessoa& comoPessoa = b;
    comoPessoa.Assign(a);
    EXPECT_EQ(b.Nome, "A");
    EXPECT_EQ(b.CodigoCedente, "");
    b.Assign(a);
    EXPECT_EQ(b.CodigoCedente, "123");
}

// The title keeps its own list of lines: growing the source list to three afterwards leaves the
// title with two.
TEST(TqvTitulo, InstrucoesSaoDoTitulo) {
    TStringList linhas = {"a", "b"};
    TqvTitulo t;
    t.Instrucoes = linhas;
    linhas.push_back("c");
    EXPECT_EQ(t.Instrucoes.size(), 2u);
}

// For these inputs the method returns the sum of its three arguments, 1,5 + 2 + 0,25 = 3,75. It
// takes and returns text, and the format settings decide how the numbers are read and written.
TEST(TqvTitulo, ModuloHsbc) {
    TqvTitulo t;
    const TFormatSettings fs;  // decimal comma
    EXPECT_EQ(t.ModuloHsbc("1,5", "2", "0,25", fs), "3,75");
    // With a decimal comma the dot is no valid separator, so "1.5" raises an error instead of
    // being read as another number.
    EXPECT_THROW(t.ModuloHsbc("1.5", "2", "3", fs), EConvertError);
}

// A title class derived from TqvTitulo, for the class-aware search of the list.
class TTituloDerivado : public TqvTitulo {
public:
    // The static descriptor identifies the class, and the override makes an object held as a
    // TqvTitulo report its real class.
    static const TClass Class;
    const TClass& ClassType() const override { return Class; }
};
// The descriptor holds the class name, a link to the parent's descriptor and a function that
// creates an instance. The parent link lets a search for TqvTitulo accept this class too.
const TClass TTituloDerivado::Class{"TTituloDerivado", &TqvTitulo::Class, &CreateInstance<TTituloDerivado>};

TEST(TqvTituloList, AddGuardaUmaCopia) {
    TqvTituloList lista;
    TqvTitulo t;
    Preencher(t);
    // Add returns the position of the new entry, 0 for the first title.
    EXPECT_EQ(lista.Add(t), 0);
    t.NossoNumero = "mudou";
    // Changing the caller's title after Add does not reach the list.
    EXPECT_EQ(lista[0].NossoNumero, "123");
    EXPECT_NE(&lista[0], &t);
    // IndexOf looks for the object itself, not for equal contents, so the original is not found
    // although a copy of it is stored.
    EXPECT_EQ(lista.IndexOf(&t), -1);
    // The stored copy has what Assign copies; the rest is a new title's.
    EXPECT_EQ(lista[0].DataJuliana, "");
    EXPECT_EQ(lista[0].ChaveASBACE, "");
    EXPECT_EQ(lista[0].Cedente.ContaBancaria.BancoCorrespondente, "");
    EXPECT_EQ(lista[0].Cedente.ContaBancaria.CIP, "");
    EXPECT_EQ(lista[0].Cedente.ContaBancaria.ImprimirDigitoBoleto, 0);
    EXPECT_EQ(lista[0].Cedente.ContaBancaria.NossoNumeroRegraPadrao, 0);
    EXPECT_EQ(lista[0].Cedente.ContaBancaria.BoletoResponsabilidade, "");
    EXPECT_EQ(lista[0].Cedente.IdentificacaoEmpresa, "");
    EXPECT_EQ(lista[0].Cedente.CodigoEmpresaBanco, "");
    EXPECT_EQ(lista[0].ClassName(), "TqvTitulo");
}

// Insert and SetItem take over the object they are given, unlike Add, which stores a copy. The raw
// pointers are taken before the moves because a moved-from unique_ptr is null, and they serve here
// to identify the entries.
TEST(TqvTituloList, InsertRemoveIndexOfESetItem) {
    TqvTituloList lista;
    auto a = std::make_unique<TqvTitulo>();
    auto b = std::make_unique<TqvTitulo>();
    TqvTitulo* pa = a.get();
    TqvTitulo* pb = b.get();
    lista.Insert(0, std::move(a));
    // A second insert at 0 pushes the first title to position 1, hence the reversed order below.
    lista.Insert(0, std::move(b));
    EXPECT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.IndexOf(pb), 0);
    EXPECT_EQ(lista.IndexOf(pa), 1);
    // With two entries the position may be 0 to 2, where 2 would append; 3 would leave a gap and
    // is refused.
    EXPECT_THROW(lista.Insert(3, std::make_unique<TqvTitulo>()), EListError);
    // Remove returns the position the title had. The list owned it, so pb must not be dereferenced
    // after this.
    EXPECT_EQ(lista.Remove(pb), 0);
    EXPECT_EQ(lista.Count(), 1);
    TqvTitulo outro;
    // An object that is not in the list gives -1, not an exception.
    EXPECT_EQ(lista.Remove(&outro), -1);
    auto c = std::make_unique<TqvTitulo>();
    TqvTitulo* pc = c.get();
    // SetItem puts this very object in the slot, as the address check confirms. The title that pa
    // pointed to is replaced and pa must not be used again.
    lista.SetItem(0, std::move(c));
    EXPECT_EQ(&lista[0], pc);
    // SetItem replaces but does not append: index 1 equals the count and is out of range.
    EXPECT_THROW(lista.SetItem(1, std::make_unique<TqvTitulo>()), EListError);
    try {
        // The explicit try block is needed to read the message, which must carry the requested
        // index; ADD_FAILURE reports the case in which nothing is thrown.
        lista.Items(5);
        ADD_FAILURE();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (5)");
    }
    EXPECT_THROW(lista.Items(-1), EListError);
    EXPECT_THROW(lista.Delete(1), EListError);
    lista.Delete(0);
    EXPECT_TRUE(lista.empty());
}

// The arguments are the class sought, whether it must match exactly, and the index to start from.
// The result is the first matching index at or after the start, or -1.
TEST(TqvTituloList, FindInstanceOf) {
    TqvTituloList lista;
    lista.Add(TqvTitulo());
    // Insert keeps the object as given, so its derived class survives for the search.
    lista.Insert(1, std::make_unique<TTituloDerivado>());
    EXPECT_EQ(lista.FindInstanceOf(TqvTitulo::Class, true, 0), 0);
    EXPECT_EQ(lista.FindInstanceOf(TqvTitulo::Class, true, 1), -1);   // the derived one is no exact match
    EXPECT_EQ(lista.FindInstanceOf(TqvTitulo::Class, false, 1), 1);   // but it derives from TqvTitulo
    EXPECT_EQ(lista.FindInstanceOf(TTituloDerivado::Class, true, 0), 1);
    // A start equal to the count is allowed and finds nothing.
    EXPECT_EQ(lista.FindInstanceOf(TqvTitulo::Class, true, lista.Count()), -1);
    EXPECT_EQ(lista.FindInstanceOf(TqvCobranca::Class, false, 0), -1);
}

// A new collection is set up for a CNAB400 return file, so code that writes a remittance has to
// set TipoMovimento itself.
TEST(TqvCobranca, ValoresIniciais) {
    TqvCobranca c;
    EXPECT_EQ(c.LayoutArquivo, TLayoutArquivo::laCNAB400);
    EXPECT_EQ(c.TipoMovimento, TTipoMovimento::tmRetorno);
    EXPECT_TRUE(c.Titulos.empty());
    EXPECT_EQ(c.NomeArquivo, "");
    EXPECT_EQ(c.NumeroArquivo, 0);
    EXPECT_EQ(c.DataArquivo, TDateTime());
}

// ---- Enumerations: every value's ordinal and name -------------------------------------------

template <class E>
std::string Nomes() {
    std::string out;
    // Walking the ordinals from 0 makes a name's place in the text equal to its ordinal.
    for (int i = 0; i < EnumCount<E>(); ++i) {
        if (i) out += ' ';
        out += NomeEnum(static_cast<E>(i));
    }
    return out;
}

TEST(Enumeracoes, OrdinaisENomes) {
    // Each row lists the names in ordinal order. Inserting, moving or renaming an enumerator
    // changes the text and fails the row, which protects code that relies on the ordinals.
    struct {
        const char* Tipo;
        const char* Nomes;
    } const esperado[] = {
    {"TTipoInscricao", "tiPessoaFisica tiPessoaJuridica tiOutro"},
    {"TAceiteDocumento", "adSim adNao"},
    {"TImprimeComprovanteEntrega", "aSim aNao"},
    {"TImprimeFichaRegistro", "tSim tNao"},
    {"TEmissaoBoleto", "ebBancoEmite ebClienteEmite ebBancoReemite ebBancoNaoReemite"},
    {"TLayoutArquivo", "laCNAB240 laCNAB400 laOutro"},
    {"TTipoMovimento", "tmRemessa tmRetorno tmRemessaTeste tmRetornoTeste tmOutro"},
    {"TEspecieDocumento", "edAluguel edApoliceSeguro edCheque edContrato edContribuicaoConfederativa edCosseguros edDividaAtivaEstado edDividaAtivaMunicipio edDividaAtivaUniao edDuplicataMercantil edDuplicataMercantialIndicacao edDuplicataRural edDuplicataServico edDuplicataServicoIndicacao edFatura edLetraCambio edMensalidadeEscolar edNotaCreditoComercial edNotaCreditoExportacao edNotaCreditoIndustrial edNotaCreditoRural edNotaDebito edNotaPromissoria edNotaPromissoriaRural edNotaSeguro edOutros edParcelaConsorcio edRecibo edTriplicataMercantil edTriplicataServico edWarrant"},
    {"TTipoOcorrencia", "toRemessaRegistrar toRemessaBaixar toRemessaDebitarEmConta toRemessaConcederAbatimento toRemessaCancelarAbatimento toRemessaConcederDesconto toRemessaCancelarDesconto toRemessaAlterarVencimento toRemessaProtestar toRemessaCancelarInstrucaoProtesto toRemessaDispensarJuros toRemessaAlterarNomeEnderecoSacado toRemessaAlterarNumeroControle toRemessaOutrasOcorrencias toRetornoRegistroConfirmado toRetornoRegistroRecusado toRetornoComandoRecusado toRetornoLiquidado toRetornoLiquidadoEmCartorio toRetornoLiquidadoParcialmente toRetornoLiquidadoSaldoRestante toRetornoLiquidadoSemRegistro toRetornoLiquidadoPorConta toRetornoBaixaSolicitada toRetornoBaixado toRetornoBaixadoPorDevolucao toRetornoBaixadoFrancoPagamento toRetornoBaixaPorProtesto toRetornoRecebimentoInstrucaoBaixar toRetornoBaixaOuLiquidacaoEstornada toRetornoTituloEmSer toRetornoRecebimentoInstrucaoConcederAbatimento toRetornoAbatimentoConcedido toRetornoRecebimentoInstrucaoCancelarAbatimento toRetornoAbatimentoCancelado toRetornoRecebimentoInstrucaoConcederDesconto toRetornoDescontoConcedido toRetornoRecebimentoInstrucaoCancelarDesconto toRetornoDescontoCancelado toRetornoRecebimentoInstrucaoAlterarDados toRetornoDadosAlterados toRetornoRecebimentoInstrucaoAlterarVencimento toRetornoVencimentoAlterado toRetornoAlteracaoDadosNovaEntrada toRetornoAlteracaoDadosBaixa toRetornoRecebimentoInstrucaoProtestar toRetornoProtestado toRetornoRecebimentoInstrucaoSustarProtesto toRetornoProtestoSustado toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente toRetornoDebitoEmConta toRetornoRecebimentoInstrucaoAlterarNomeSacado toRetornoNomeSacadoAlterado toRetornoRecebimentoInstrucaoAlterarEnderecoSacado toRetornoEnderecoSacadoAlterado toRetornoEncaminhadoACartorio toRetornoRetiradoDeCartorio toRetornoRecebimentoInstrucaoDispensarJuros toRetornoJurosDispensados toRetornoManutencaoTituloVencido toRetornoRecebimentoInstrucaoAlterarTipoCobranca toRetornoTipoCobrancaAlterado toRetornoDespesasProtesto toRetornoDespesasSustacaoProtesto toRetornoDebitoCustasAntecipadas toRetornoCustasCartorioDistribuidor toRetornoCustasEdital toRetornoProtestoOuSustacaoEstornado toRetornoDebitoTarifas toRetornoAcertoDepositaria toRetornoOutrasOcorrencias"},
    };
    // The results are paired with the rows above by position, so both arrays need the same order
    // and length.
    const std::string obtido[] = {Nomes<TTipoInscricao>(), Nomes<TAceiteDocumento>(),
                                  Nomes<TImprimeComprovanteEntrega>(), Nomes<TImprimeFichaRegistro>(),
                                  Nomes<TEmissaoBoleto>(), Nomes<TLayoutArquivo>(), Nomes<TTipoMovimento>(),
                                  Nomes<TEspecieDocumento>(), Nomes<TTipoOcorrencia>()};
    for (size_t i = 0; i < std::size(esperado); ++i) EXPECT_EQ(obtido[i], esperado[i].Nomes) << esperado[i].Tipo;
    EXPECT_EQ(EnumCount<TEspecieDocumento>(), 31);
    EXPECT_EQ(EnumCount<TTipoOcorrencia>(), 71);
    // The remittance values occupy 0 to 13 and the return values start at 14, so this pair pins
    // the border between the two groups.
    EXPECT_EQ(Ord(TTipoOcorrencia::toRemessaOutrasOcorrencias), 13);
    EXPECT_EQ(Ord(TTipoOcorrencia::toRetornoRegistroConfirmado), 14);
    EXPECT_EQ(Ord(TEspecieDocumento::edRecibo), 27);
    // Only ordinals 0 to 4 exist here; a value outside the range gives an empty name.
    EXPECT_EQ(NomeEnum(static_cast<TTipoMovimento>(9)), "");
}

}  // namespace
}  // namespace korva::bankslip
