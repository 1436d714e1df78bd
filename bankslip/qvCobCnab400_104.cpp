// CNAB 400 remittance and return of bank 104.

#include "qvCobArquivo_p.h"
#include "qvCobrancaBancos.h"

namespace korva::bankslip::arquivo {

namespace {

// Writes a 400-column remittance and reads the matching return file, with one record per title in
// both directions. The remittance is a header taken from the first title, a detail for each title
// and a trailer, numbered in one running sequence. The return reader checks the header, keeps the
// bank, beneficiary name, date and file number from it, and turns each record starting with "1"
// into a title. Bad input ends in an exception. Its return codes and registration codes differ
// from those of the 240-column layout, so the tables are not interchangeable.
constexpr size_t kTamanho = 400;
constexpr std::string_view kBanco = "104";
constexpr std::string_view kNomeBanco = "Caixa Econ. Federal";

// The instruction lines as one text, each line break written as two blanks.
std::string TextoInstrucoes(const TStringList& linhas) {
    // The two blanks also follow the last line: "A" and "B" give "A  B  ". An empty list gives an
    // empty text.
    std::string texto;
    for (const std::string& l : linhas) {
        texto += l;
        texto += "  ";
    }
    return texto;
}

// The widths put the name in columns 47 to 76, the bank in 77 to 79, the date in 95 to 100 and the
// file number in 390 to 394. The return reader takes the same items from the same columns. The
// closing "000001" is this record's place in the file.
std::string Cabecalho(const TqvCobranca& c, const TqvTitulo& p) {
    const TqvContaBancaria& conta = p.Cedente.ContaBancaria;
    return TRegistroRemessa(kTamanho, "cabeçalho do arquivo")
        .Literal("01REMESSA01")
        .Texto("COBRANCA", 15)
        .Numero(conta.CodigoAgencia, 4, "CodigoAgencia")
        .Numero(conta.NumeroConta, 11, "NumeroConta")
        .Texto(conta.DigitoConta, 1)
        .Brancos(4)
        .Texto(p.Cedente.Nome, 30)
        .Numero(conta.Banco.Codigo(), 3, "Banco.Codigo")
        .Texto("C ECON FEDERAL", 15)
        .Data6(c.DataArquivo)
        .Brancos(289)
        .Inteiro(c.NumeroArquivo, 5, "NumeroArquivo")
        .Literal("000001")
        .Concluir();
}

std::string Detalhe(const TqvTitulo& t, int i) {
    // This layout registers titles only: it writes "01" whatever the title asks for, so a title
    // that asks for anything else is refused rather than sent as a new registration.
    if (t.TipoOcorrencia != TTipoOcorrencia::toRemessaRegistrar)
        throw Exception(Troca("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s",
                              t.NossoNumero, t.SeuNumero));
    const TqvContaBancaria& conta = t.Cedente.ContaBancaria;
    const TqvEndereco& end = t.Sacado.Endereco;
    // Field order and widths fix the columns, and together they must come to 400. SeuNumero is
    // written twice, in a 25-column field at 38 and a 10-column field at 111; the return reader
    // uses the longer one. The record number is i + 2 because i starts at 0 and the header is
    // record 1, so the first title is record 2.
    return TRegistroRemessa(kTamanho, {t, i})
        .Literal("1")
        .Literal(CodigoInscricao(t.Cedente.TipoInscricao))
        .Documento(t.Cedente.NumeroCPFCGC, 14, "Cedente.NumeroCPFCGC")
        .Numero(conta.CodigoAgencia, 4, "CodigoAgencia")
        .Numero(conta.NumeroConta, 11, "NumeroConta")
        .Texto(conta.DigitoConta, 1)
        .Brancos(2)
        .Literal("00")
        .Texto(t.SeuNumero, 25)
        .Numero(t.NossoNumero, 10, "NossoNumero")
        .Numero(t.CalcularDigitoNossoNumero(), 1, "dígito do nosso número")
        .Brancos(3)
        .Texto(TextoInstrucoes(t.Instrucoes), 30)
        .TextoZeros(t.Carteira, 2)
        .Literal("01")
        .Texto(t.SeuNumero, 10)
        .Data6(t.DataVencimento)
        .Valor(t.ValorDocumento, 13, "ValorDocumento")
        .Numero(conta.Banco.Codigo(), 3, "Banco.Codigo")
        .Zeros(5)
        .Literal("09")
        .Literal("N")
        .Data6(t.DataDocumento)
        .Brancos(4)
        .Zeros(58)
        .Literal(CodigoInscricao(t.Sacado.TipoInscricao))
        .Documento(t.Sacado.NumeroCPFCGC, 14, "Sacado.NumeroCPFCGC")
        .Texto(t.Sacado.Nome, 40)
        .Texto(end.Rua + " " + end.Numero + " " + end.Complemento, 40)
        .Texto(end.Bairro, 12)
        .Cep(end.CEP, 8, "Sacado.Endereco.CEP")
        .Texto(end.Cidade, 15)
        .TextoEsquerda(end.Estado, 2)
        .Zeros(16)
        .Brancos(22)
        .Literal("0000")
        .Literal("1")
        .Inteiro(i + 2, 6, "número do registro")
        .Concluir();
}

// Codes missing from the table become toRetornoOutrasOcorrencias instead of stopping the reading.
TTipoOcorrencia OcorrenciaRetorno(int codigo) {
    using enum TTipoOcorrencia;
    switch (codigo) {
        case 1: return toRetornoRegistroConfirmado;
        case 2:
        case 23:
        case 24: return toRetornoBaixado;
        case 3: return toRetornoAbatimentoConcedido;
        case 4: return toRetornoAbatimentoCancelado;
        case 5: return toRetornoVencimentoAlterado;
        case 6: case 7: case 8: case 9: case 10: case 11: case 12:
        case 30: return toRetornoDadosAlterados;
        case 20: return toRetornoTituloEmSer;
        case 21:
        case 22: return toRetornoLiquidado;
        case 25: return toRetornoProtestado;
        case 26: return toRetornoEncaminhadoACartorio;
        case 27: return toRetornoProtestoSustado;
        case 28:
        case 29: return toRetornoProtestoOuSustacaoEstornado;
        case 31:
        case 32: return toRetornoDebitoTarifas;
        case 33: return toRetornoBaixaOuLiquidacaoEstornada;
        case 99: return toRetornoRegistroRecusado;
        default: break;
    }
    return toRetornoOutrasOcorrencias;
}

// The codes have two digits in this layout, so a "1" without its leading zero would count as
// tiOutro.
TTipoInscricao Inscricao(const std::string& codigo) {
    if (codigo == "01") return TTipoInscricao::tiPessoaFisica;
    if (codigo == "02") return TTipoInscricao::tiPessoaJuridica;
    return TTipoInscricao::tiOutro;
}

}  // namespace

// Problems are reported by exception and the result is otherwise true. Lines are added to the list
// along the way, so it is a finished remittance only after the function returns.
bool GerarRemessaCNAB400Banco104(const TqvCobranca& cobranca, TStringList& remessa) {
    remessa.clear();
    if (cobranca.Titulos.empty()) throw Exception("Não há títulos para gerar remessa");
    remessa.reserve(static_cast<size_t>(cobranca.Titulos.Count()) + 2);
    remessa.push_back(Cabecalho(cobranca, cobranca.Titulos[0]));
    int i = 0;
    for (const auto& t : cobranca.Titulos) {
        // Runs before the title's detail is built, so a title of another bank stops the remittance
        // instead of being written.
        if (CodigoBancoNormalizado(t->Cedente.ContaBancaria.Banco.Codigo()) != kBanco)
            throw Exception(Troca("Titulo não pertence ao banco %s - %s", kBanco, kNomeBanco));
        remessa.push_back(Detalhe(*t, i));
        ++i;
    }
    // After the loop i equals the number of titles, so i + 2 is the trailer's own number: 3 titles
    // take records 2 to 4 and the trailer is 5. The widths 1+393+6 make up the 400 columns.
    remessa.push_back(TRegistroRemessa(kTamanho, "trailer do arquivo")
                          .Literal("9")
                          .Brancos(393)
                          .Inteiro(i + 2, 6, "número do registro")
                          .Concluir());
    VerificarRegistros(remessa, kTamanho);
    return true;
}

// Old titles are dropped at once, but the new date and file number are stored only when every
// record has been read. An exception in a detail therefore leaves no titles and the former date
// and number.
bool LerRetornoCNAB400Banco104(TqvCobranca& cobranca, const TStringList& retorno) {
    cobranca.Titulos.Clear();
    if (retorno.empty()) throw Exception("O retorno está vazio. Não há dados para processar");
    const TLinhaRetorno cab(retorno.front(), 1);
    // Comes before any field is read, because the columns are valid for this record length only.
    // laOutro tells the caller, even after the exception, that the layout was not recognised.
    if (cab.Tamanho() != kTamanho) {
        cobranca.LayoutArquivo = TLayoutArquivo::laOutro;
        throw Exception("Tamanho de registro diferente de 400 bytes. Tamanho = " +
                        std::to_string(cab.Tamanho()) + " bytes");
    }
    cobranca.LayoutArquivo = TLayoutArquivo::laCNAB400;
    // One comparison of the first 19 columns settles both that it is a return, "02RETORNO" against
    // the remittance's "01REMESSA", and that it concerns collection.
    if (!cab.Contem(1, "02RETORNO01COBRANCA"))
        throw Exception(cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB400");
    if (cab.Campo(77, 79) != kBanco)
        throw Exception(Troca("Este não é um retorno de cobrança do banco %s - %s", kBanco, kNomeBanco));
    const std::string nomeCedente = cab.CampoAparado(47, 76);
    const std::string banco = cab.Campo(77, 79);
    const TDateTime dataArquivo = cab.Data(95, 100, "data do arquivo");
    const int numeroArquivo = cab.Inteiro(390, 394, "número do arquivo", true);

    std::vector<std::unique_ptr<TqvTitulo>> titulos;
    titulos.reserve(retorno.size());
    // Starts after the header and stops before the last line, which is taken as the trailer
    // without a look at its content. With 5 lines, k runs from 1 to 3; with one or two lines there
    // are no details.
    for (size_t k = 1; k + 1 < retorno.size(); ++k) {
        const TLinhaRetorno l(retorno[k], static_cast<int>(k) + 1);
        l.ExigirTamanho(kTamanho, "CNAB400");  // every record, also those passed over
        if (!l.Contem(1, "1")) continue;
        auto t = std::make_unique<TqvTitulo>();  // clean for every record
        TqvContaBancaria& conta = t->Cedente.ContaBancaria;
        // Bank and beneficiary name come from the header; the registration and account fields
        // below are read from the record itself.
        conta.Banco.SetCodigo(banco);
        t->Cedente.Nome = nomeCedente;
        t->Cedente.TipoInscricao = Inscricao(l.Campo(2, 3));
        t->Cedente.NumeroCPFCGC = l.Campo(4, 17);
        conta.CodigoAgencia = l.Campo(18, 21);
        conta.NumeroConta = l.Campo(22, 32);
        conta.DigitoConta = l.Campo(33, 33);
        t->SeuNumero = l.Campo(38, 62);
        // Ten columns, as in the remittance, where the check digit follows in column 73. That
        // digit is not read here.
        t->NossoNumero = l.Campo(63, 72);
        t->TipoOcorrencia = OcorrenciaRetorno(l.Inteiro(80, 82, "código de ocorrência", false));
        t->MotivoRejeicaoComando = l.Campo(80, 82);
        t->Carteira = l.Campo(107, 108);
        t->ValorDocumento = l.Valor(153, 165, "valor do título");
        t->ValorDespesaCobranca = l.Valor(176, 188, "despesa de cobrança");
        t->ValorIOF = l.Valor(215, 227, "valor do IOF");
        t->ValorAbatimento = l.Valor(228, 240, "valor do abatimento");
        t->ValorDesconto = l.Valor(241, 253, "valor do desconto");
        t->ValorMoraJuros = l.Valor(267, 279, "valor de mora e juros");
        t->ValorOutrosCreditos = l.Valor(280, 292, "outros créditos");
        t->DataCredito = l.Data(294, 299, "data de crédito");
        t->Sacado.Nome = l.Campo(325, 354);
        titulos.push_back(std::move(t));
    }
    // Reached only when all records were read without an exception.
    cobranca.DataArquivo = dataArquivo;
    cobranca.NumeroArquivo = numeroArquivo;
    ConcluirRetorno(cobranca, titulos);
    return true;
}

}  // namespace korva::bankslip::arquivo
