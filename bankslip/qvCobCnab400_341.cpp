// CNAB 400 remittance and return in the layout of bank 341, which bank 653 shares.

#include "qvCobArquivo_p.h"
#include "qvCobrancaBancos.h"

namespace korva::bankslip::arquivo {

namespace {

// The fields of each record below must add up to this width; the return reader tests its lines
// against it too.
constexpr size_t kTamanho = 400;

// Remittance occurrences without a code here, such as toRemessaConcederDesconto, and all return
// occurrences end in the exception, so one such title stops the remittance instead of going out
// under another instruction.
std::string CodigoOcorrencia(const TqvTitulo& t) {
    using enum TTipoOcorrencia;
    switch (t.TipoOcorrencia) {
        case toRemessaRegistrar: return "01";
        case toRemessaBaixar: return "02";
        case toRemessaConcederAbatimento: return "04";
        case toRemessaCancelarAbatimento: return "05";
        case toRemessaAlterarVencimento: return "06";
        case toRemessaAlterarNumeroControle: return "08";
        case toRemessaProtestar: return "09";
        case toRemessaCancelarInstrucaoProtesto: return "18";
        case toRemessaDispensarJuros: return "47";
        default: break;
    }
    throw Exception(Troca("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s",
                          t.NossoNumero, t.SeuNumero));
}

// Unlike an occurrence, a kind without a code doesn't stop the file: it goes out as "99". Some
// kinds share a code, so the way back is not exact: edDuplicataServicoIndicacao leaves as "08" and
// EspecieRetorno reads it as edDuplicataServico.
std::string CodigoEspecie(TEspecieDocumento e) {
    using enum TEspecieDocumento;
    switch (e) {
        case edDuplicataMercantil:
        case edDuplicataMercantialIndicacao: return "01";
        case edNotaPromissoria:
        case edNotaPromissoriaRural: return "02";
        case edNotaSeguro: return "03";
        case edMensalidadeEscolar: return "04";
        case edRecibo: return "05";
        case edContrato: return "06";
        case edCosseguros: return "07";
        case edDuplicataServico:
        case edDuplicataServicoIndicacao: return "08";
        case edLetraCambio: return "09";
        case edNotaDebito: return "13";
        default: break;
    }
    return "99";
}

// Takes the account and the assignor's name from the first title alone. The widths run 11 + 15 + 4
// + 2 + 5 + 1 + 8 + 30 + 3 + 15 + 6 + 294 + 6 = 400, so widening one field means narrowing
// another.
std::string Cabecalho(const TqvCobranca& c, const TqvTitulo& primeiro) {
    const TqvContaBancaria& conta = primeiro.Cedente.ContaBancaria;
    return TRegistroRemessa(kTamanho, "cabeçalho do arquivo")
        .Literal("01REMESSA01")
        .Texto("COBRANCA", 15)
        .Numero(conta.CodigoAgencia, 4, "CodigoAgencia")
        .Literal("00")
        .Numero(conta.NumeroConta, 5, "NumeroConta")
        .Texto(conta.DigitoConta, 1)
        .Brancos(8)
        .Texto(primeiro.Cedente.Nome, 30)
        .Numero(conta.Banco.Codigo(), 3, "Banco.Codigo")
        .Texto(conta.Banco.Nome(), 15)
        .Data6(c.DataArquivo)
        .Brancos(294)
        .Literal("000001")
        .Concluir();
}

std::string Detalhe(const TqvTitulo& t, int i) {
    const TqvContaBancaria& conta = t.Cedente.ContaBancaria;
    const TqvEndereco& end = t.Sacado.Endereco;
    const std::string ocorrencia = CodigoOcorrencia(t);
    // The order of the calls is the layout: each one appends at the next free column. SeuNumero
    // starts at column 38, after 1 + 2 + 14 + 4 + 2 + 5 + 1 + 8 = 37 columns, where the return
    // reader also looks for it. A field added, dropped or resized shifts all that follow.
    return TRegistroRemessa(kTamanho, {t, i})
        .Literal("1")
        .Literal(CodigoInscricao(t.Cedente.TipoInscricao))
        .Documento(t.Cedente.NumeroCPFCGC, 14, "Cedente.NumeroCPFCGC")
        .Numero(conta.CodigoAgencia, 4, "CodigoAgencia")
        .Literal("00")
        .Numero(conta.NumeroConta, 5, "NumeroConta")
        .Texto(conta.DigitoConta, 1)
        .Brancos(8)
        .Texto(t.SeuNumero, 25)
        .Numero(t.NossoNumero, 8, "NossoNumero")
        .Zeros(13)
        .TextoZeros(t.Carteira, 3)
        .Brancos(21)
        .Literal("I")
        .Literal(ocorrencia)
        .Texto(t.NumeroDocumento, 10)
        .Data6(t.DataVencimento)
        .Valor(t.ValorDocumento, 13, "ValorDocumento")
        .Numero(conta.Banco.Codigo(), 3, "Banco.Codigo")
        .Zeros(5)
        .Literal(CodigoEspecie(t.EspecieDocumento))
        .Literal(t.AceiteDocumento == TAceiteDocumento::adSim ? "A" : "N")
        .Data6(t.DataDocumento)
        .Brancos(4)
        .Valor(t.ValorMoraJuros, 13, "ValorMoraJuros")
        .Data6(t.DataDesconto)
        .Valor(t.ValorDesconto, 13, "ValorDesconto")
        .Valor(t.ValorIOF, 13, "ValorIOF")
        .Valor(t.ValorAbatimento, 13, "ValorAbatimento")
        .Literal(CodigoInscricao(t.Sacado.TipoInscricao))
        .Documento(t.Sacado.NumeroCPFCGC, 14, "Sacado.NumeroCPFCGC")
        .Texto(t.Sacado.Nome, 30)
        .Brancos(10)
        .Texto(end.Rua + " " + end.Numero + " " + end.Complemento, 40)
        .Texto(end.Bairro, 12)
        .Cep(end.CEP, 8, "Sacado.Endereco.CEP")
        .Texto(end.Cidade, 15)
        .TextoEsquerda(end.Estado, 2)
        .Brancos(43)
        .Inteiro(i + 2, 6, "número do registro")
        .Concluir();
}

// `registros` counts header, details and trailer together, so it is also the trailer's own
// sequence number.
std::string Trailer(int registros) {
    return TRegistroRemessa(kTamanho, "trailer do arquivo")
        .Literal("9")
        .Brancos(393)
        .Inteiro(registros, 6, "número do registro")
        .Concluir();
}

// Several codes fold into one occurrence, 6 and 8 both into toRetornoLiquidado. A code not listed
// becomes toRetornoOutrasOcorrencias instead of raising, so it doesn't stop the reading of the
// file.
TTipoOcorrencia OcorrenciaRetorno(int codigo) {
    using enum TTipoOcorrencia;
    switch (codigo) {
        case 2: return toRetornoRegistroConfirmado;
        case 3: return toRetornoRegistroRecusado;
        case 6:
        case 8: return toRetornoLiquidado;
        case 9: return toRetornoBaixado;
        case 11: return toRetornoTituloEmSer;
        case 12: return toRetornoAbatimentoConcedido;
        case 13: return toRetornoAbatimentoCancelado;
        case 14: return toRetornoVencimentoAlterado;
        case 16:
        case 17: return toRetornoComandoRecusado;
        case 19: return toRetornoRecebimentoInstrucaoProtestar;
        case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
        case 23: return toRetornoEncaminhadoACartorio;
        case 32: return toRetornoProtestado;
        case 34:
        case 45: return toRetornoDespesasProtesto;
        case 35:
        case 46: return toRetornoDespesasSustacaoProtesto;
        // The gaps in these runs matter: 32, 34, 35, 45 and 46 have results of their own above,
        // while 31, 47, 49 and 50 fall to the default.
        case 26: case 27: case 28: case 29: case 30: case 33:
        case 36: case 37: case 38: case 39: case 40: case 41: case 42: case 43: case 44:
        case 48:
        case 51: case 52: case 53: case 54: case 55: case 56: return toRetornoDebitoTarifas;
        default: break;
    }
    return toRetornoOutrasOcorrencias;
}

TEspecieDocumento EspecieRetorno(const TLinhaRetorno& l) {
    using enum TEspecieDocumento;
    // A blank field is settled before the number is parsed, so a record without a kind gives
    // edOutros.
    if (l.CampoAparado(174, 175).empty()) return edOutros;
    switch (l.Inteiro(174, 175, "espécie do documento", false)) {
        case 1: return edDuplicataMercantil;
        case 2: return edNotaPromissoria;
        case 3: return edNotaSeguro;
        case 4: return edMensalidadeEscolar;
        case 5: return edRecibo;
        case 6: return edContrato;
        case 7: return edCosseguros;
        case 8: return edDuplicataServico;
        case 9: return edLetraCambio;
        case 13: return edNotaDebito;
        default: break;
    }
    return edOutros;
}

TTipoInscricao Inscricao(const std::string& codigo) {
    if (codigo == "01") return TTipoInscricao::tiPessoaFisica;
    if (codigo == "02") return TTipoInscricao::tiPessoaJuridica;
    return TTipoInscricao::tiOutro;
}

}  // namespace

namespace {

// Records the writer hands over, kept in a list.
class TSaidaLista final : public TSaidaRemessa {
public:
    explicit TSaidaLista(TStringList& linhas) : linhas_(linhas) {}
    void Registro(std::string registro) override { linhas_.push_back(std::move(registro)); }

private:
    TStringList& linhas_;
};

// Header, details and trailer, handed to `saida` in file order; `verificar` checks each record's
// length as it is made.
void Registros(std::string_view codigo, std::string_view nome, const TqvCobranca& cobranca, TSaidaRemessa& saida,
               bool verificar) {
    size_t k = 0;
    // The one way out for all three kinds of record. The check comes before the hand-over, so with
    // `verificar` on, a record of the wrong length raises without reaching `saida`.
    const auto entregar = [&](std::string registro) {
        if (verificar) VerificarRegistro(registro, k, kTamanho);
        ++k;
        saida.Registro(std::move(registro));
    };
    // Reads the first title, so the callers must refuse an empty collection before this point.
    entregar(Cabecalho(cobranca, cobranca.Titulos[0]));
    const std::string proprio = CodigoBancoNormalizado(codigo);
    int i = 0;
    for (const auto& t : cobranca.Titulos) {
        // Both codes are normalised, so a mere difference of form is not taken for another bank.
        // When a title fails here, the header and the details before it have already gone to
        // `saida`.
        if (CodigoBancoNormalizado(t->Cedente.ContaBancaria.Banco.Codigo()) != proprio)
            throw Exception(Troca("Titulo não pertence ao banco %s - %s", codigo, nome));
        entregar(Detalhe(*t, i));
        ++i;
    }
    // After the loop `i` is the number of titles, and header and trailer add two. With 3 titles
    // the header is record 1, the details are 2 to 4 and the trailer is 5.
    entregar(Trailer(i + 2));
}

}  // namespace

bool GerarRemessaCNAB400Banco341(std::string_view codigo, std::string_view nome,
                                 const TqvCobranca& cobranca, TStringList& remessa) {
    // Emptied before the test for titles, so a refused call doesn't leave the records of an
    // earlier one. An exception further on can leave the first records of this one in the list.
    remessa.clear();
    if (cobranca.Titulos.empty()) throw Exception("Não há títulos para gerar remessa");
    remessa.reserve(static_cast<size_t>(cobranca.Titulos.Count()) + 2);
    TSaidaLista lista(remessa);
    Registros(codigo, nome, cobranca, lista, false);
    VerificarRegistros(remessa, kTamanho);
    return true;
}

bool GravarRemessaCNAB400Banco341(std::string_view codigo, std::string_view nome,
                                  const TqvCobranca& cobranca, TSaidaRemessa& saida) {
    if (cobranca.Titulos.empty()) throw Exception("Não há títulos para gerar remessa");
    // No finished list exists here to go over afterwards, so each record is checked on its way
    // out. A failure at a later title can't recall the records `saida` already has.
    Registros(codigo, nome, cobranca, saida, true);
    return true;
}

bool LerRetornoCNAB400Banco341(std::string_view codigo, std::string_view nome,
                               TqvCobranca& cobranca, const TStringList& retorno) {
    // Emptied first, so a file that fails leaves no titles of an earlier return. The new titles,
    // the file date and the number wait in locals, and `cobranca` receives them only once the last
    // detail has been read.
    cobranca.Titulos.Clear();
    if (retorno.empty()) throw Exception("O retorno está vazio. Não há dados para processar");
    const TLinhaRetorno cab(retorno.front(), 1);
    if (!cab.Contem(1, "02RETORNO01COBRANCA"))
        throw Exception(cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança");
    // Compared as plain text, without the normalising used for the remittance, so `codigo` has to
    // be written as the file writes it.
    if (cab.Campo(77, 79) != codigo)
        throw Exception(Troca("Este não é um retorno de cobrança do banco %s - %s", codigo, nome));
    const std::string nomeCedente = cab.CampoAparado(47, 76);
    const std::string banco = cab.Campo(77, 79);
    const TDateTime dataArquivo = cab.Data(95, 100, "data do arquivo");
    const int numeroArquivo = cab.Inteiro(109, 113, "número do arquivo", true);

    std::vector<std::unique_ptr<TqvTitulo>> titulos;
    titulos.reserve(retorno.size());
    // Starts after the header and stops before the last line, which is taken for the trailer by
    // its place: 5 lines give k = 1 to 3. A header alone gives no titles.
    for (size_t k = 1; k + 1 < retorno.size(); ++k) {
        const TLinhaRetorno l(retorno[k], static_cast<int>(k) + 1);
        l.ExigirTamanho(kTamanho, "CNAB400");  // every record, also those passed over
        if (!l.Contem(1, "1")) continue;
        // Every record starts from a clean title: nothing of the one before carries over.
        auto t = std::make_unique<TqvTitulo>();
        TqvContaBancaria& conta = t->Cedente.ContaBancaria;
        conta.Banco.SetCodigo(banco);
        t->Cedente.Nome = nomeCedente;
        // No registration of the payer is read from the record, so its type is set to the neutral
        // value, which the report prints without a mask.
        t->Sacado.TipoInscricao = TTipoInscricao::tiOutro;
        t->Cedente.TipoInscricao = Inscricao(l.Campo(2, 3));
        t->Cedente.NumeroCPFCGC = l.Campo(4, 17);
        conta.CodigoAgencia = l.Campo(18, 21);
        conta.NumeroConta = l.Campo(24, 28);
        t->Cedente.CodigoCedente = conta.NumeroConta;
        conta.DigitoConta = l.Campo(29, 29);
        t->Cedente.DigitoCodigoCedente = conta.DigitoConta;
        t->SeuNumero = l.Campo(38, 62);
        t->NossoNumero = l.Campo(63, 70);
        t->Carteira = l.Campo(83, 85);
        t->TipoOcorrencia = OcorrenciaRetorno(l.Inteiro(109, 110, "código de ocorrência", false));
        t->ValorDocumento = l.Valor(153, 165, "valor do título");
        t->EspecieDocumento = EspecieRetorno(l);
        t->ValorDespesaCobranca = l.Valor(176, 188, "despesa de cobrança");
        t->ValorIOF = l.Valor(215, 227, "valor do IOF");
        t->ValorAbatimento = l.Valor(228, 240, "valor do abatimento");
        t->ValorDesconto = l.Valor(241, 253, "valor do desconto");
        t->ValorMoraJuros = l.Valor(267, 279, "valor de mora e juros");
        t->ValorOutrosCreditos = l.Valor(280, 292, "outros créditos");
        t->DataCredito = l.Data(296, 301, "data de crédito");
        t->Sacado.Nome = l.Campo(325, 354);
        titulos.push_back(std::move(t));
    }
    cobranca.DataArquivo = dataArquivo;
    cobranca.NumeroArquivo = numeroArquivo;
    ConcluirRetorno(cobranca, titulos);
    return true;
}

}  // namespace korva::bankslip::arquivo
