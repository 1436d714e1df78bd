/*
 * Gives each choice of the collection model a fixed one-byte ordinal, with helpers that lead from
 * a value to its ordinal, its spelling, or the size of its enumeration. Ord and EnumCount work
 * from the header alone, while NomeEnum looks the name up in tables kept in the source file. An
 * enumerator, its count and its name are therefore written in three places, and a new value has to
 * go into all three. It belongs at the end, so that the ordinals already stored keep their
 * meaning.
 */
#pragma once
// The enumerations of the collection model, with the ordinals that stored data and files rely
// on, and their names as the system spells them.

#include <cstdint>
#include <string_view>

namespace korva::bankslip {

// Decides how the slip prints a person's number: 0 with the CPF mask, 1 with the CNPJ mask, 2 as
// the bare number.
enum class TTipoInscricao : uint8_t { tiPessoaFisica = 0, tiPessoaJuridica = 1, tiOutro = 2 };

// Yes is 0 and no is 1, the reverse of a bool, so casting a bool to this type swaps the answer and
// a zeroed value means yes.
enum class TAceiteDocumento : uint8_t { adSim = 0, adNao = 1 };

// The slip filler tests for aNao alone, so a zeroed value prints the delivery receipt.
enum class TImprimeComprovanteEntrega : uint8_t { aSim = 0, aNao = 1 };

// Scoped enumerators keep this switch from being mixed up with the delivery receipt's, although
// both have the same two ordinals.
enum class TImprimeFichaRegistro : uint8_t { tSim = 0, tNao = 1 };

// The ordinals run from 0 without a gap, which both the name lookup and EnumCount depend on.
enum class TEmissaoBoleto : uint8_t {
    ebBancoEmite = 0,
    ebClienteEmite = 1,
    ebBancoReemite = 2,
    ebBancoNaoReemite = 3
};

enum class TLayoutArquivo : uint8_t { laCNAB240 = 0, laCNAB400 = 1, laOutro = 2 };

// Test movements have ordinals of their own, so a comparison with tmRemessa or tmRetorno alone
// doesn't match them.
enum class TTipoMovimento : uint8_t {
    tmRemessa = 0,
    tmRetorno = 1,
    tmRemessaTeste = 2,
    tmRetornoTeste = 3,
    tmOutro = 4
};

/// Kind of document (31 values).
enum class TEspecieDocumento : uint8_t {
    // The kinds stand in alphabetical order, but a new one has to follow 30; inserting it at its
    // alphabetical place would renumber the stored kinds behind it.
    edAluguel = 0,
    edApoliceSeguro = 1,
    edCheque = 2,
    edContrato = 3,
    edContribuicaoConfederativa = 4,
    edCosseguros = 5,
    edDividaAtivaEstado = 6,
    edDividaAtivaMunicipio = 7,
    edDividaAtivaUniao = 8,
    edDuplicataMercantil = 9,
    edDuplicataMercantialIndicacao = 10,  // spelt so in the system
    edDuplicataRural = 11,
    edDuplicataServico = 12,
    edDuplicataServicoIndicacao = 13,
    edFatura = 14,
    edLetraCambio = 15,
    edMensalidadeEscolar = 16,
    edNotaCreditoComercial = 17,
    edNotaCreditoExportacao = 18,
    edNotaCreditoIndustrial = 19,
    edNotaCreditoRural = 20,
    edNotaDebito = 21,
    edNotaPromissoria = 22,
    edNotaPromissoriaRural = 23,
    edNotaSeguro = 24,
    edOutros = 25,
    edParcelaConsorcio = 26,
    edRecibo = 27,
    edTriplicataMercantil = 28,
    edTriplicataServico = 29,
    edWarrant = 30
};

/// Remittance commands (0-13) and return occurrences (14-70).
enum class TTipoOcorrencia : uint8_t {
    toRemessaRegistrar = 0,
    toRemessaBaixar = 1,
    toRemessaDebitarEmConta = 2,
    toRemessaConcederAbatimento = 3,
    toRemessaCancelarAbatimento = 4,
    toRemessaConcederDesconto = 5,
    toRemessaCancelarDesconto = 6,
    toRemessaAlterarVencimento = 7,
    toRemessaProtestar = 8,
    toRemessaCancelarInstrucaoProtesto = 9,
    toRemessaDispensarJuros = 10,
    toRemessaAlterarNomeEnderecoSacado = 11,
    toRemessaAlterarNumeroControle = 12,
    toRemessaOutrasOcorrencias = 13,
    // First return ordinal: a value whose Ord is below 14 is a remittance command, so 13 is still
    // a command and 14 already a return.
    toRetornoRegistroConfirmado = 14,
    toRetornoRegistroRecusado = 15,
    toRetornoComandoRecusado = 16,
    toRetornoLiquidado = 17,
    toRetornoLiquidadoEmCartorio = 18,
    toRetornoLiquidadoParcialmente = 19,
    toRetornoLiquidadoSaldoRestante = 20,
    toRetornoLiquidadoSemRegistro = 21,
    toRetornoLiquidadoPorConta = 22,
    toRetornoBaixaSolicitada = 23,
    toRetornoBaixado = 24,
    toRetornoBaixadoPorDevolucao = 25,
    toRetornoBaixadoFrancoPagamento = 26,
    toRetornoBaixaPorProtesto = 27,
    toRetornoRecebimentoInstrucaoBaixar = 28,
    toRetornoBaixaOuLiquidacaoEstornada = 29,
    toRetornoTituloEmSer = 30,
    toRetornoRecebimentoInstrucaoConcederAbatimento = 31,
    toRetornoAbatimentoConcedido = 32,
    toRetornoRecebimentoInstrucaoCancelarAbatimento = 33,
    toRetornoAbatimentoCancelado = 34,
    toRetornoRecebimentoInstrucaoConcederDesconto = 35,
    toRetornoDescontoConcedido = 36,
    toRetornoRecebimentoInstrucaoCancelarDesconto = 37,
    toRetornoDescontoCancelado = 38,
    toRetornoRecebimentoInstrucaoAlterarDados = 39,
    toRetornoDadosAlterados = 40,
    toRetornoRecebimentoInstrucaoAlterarVencimento = 41,
    toRetornoVencimentoAlterado = 42,
    toRetornoAlteracaoDadosNovaEntrada = 43,
    toRetornoAlteracaoDadosBaixa = 44,
    toRetornoRecebimentoInstrucaoProtestar = 45,
    toRetornoProtestado = 46,
    toRetornoRecebimentoInstrucaoSustarProtesto = 47,
    toRetornoProtestoSustado = 48,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente = 49,
    toRetornoDebitoEmConta = 50,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado = 51,
    toRetornoNomeSacadoAlterado = 52,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado = 53,
    toRetornoEnderecoSacadoAlterado = 54,
    toRetornoEncaminhadoACartorio = 55,
    toRetornoRetiradoDeCartorio = 56,
    toRetornoRecebimentoInstrucaoDispensarJuros = 57,
    toRetornoJurosDispensados = 58,
    toRetornoManutencaoTituloVencido = 59,
    toRetornoRecebimentoInstrucaoAlterarTipoCobranca = 60,
    toRetornoTipoCobrancaAlterado = 61,
    toRetornoDespesasProtesto = 62,
    toRetornoDespesasSustacaoProtesto = 63,
    toRetornoDebitoCustasAntecipadas = 64,
    toRetornoCustasCartorioDistribuidor = 65,
    toRetornoCustasEdital = 66,
    toRetornoProtestoOuSustacaoEstornado = 67,
    toRetornoDebitoTarifas = 68,
    toRetornoAcertoDepositaria = 69,
    // Further returns can follow 70, but a new remittance command finds no free ordinal below 14
    // and would break the split into two ranges.
    toRetornoOutrasOcorrencias = 70
};

/// Number of values of each enumeration (the highest ordinal plus one).
template <class E>
constexpr int EnumCount();
// The counts are kept by hand. The general template has no body, so asking for the count of a type
// without a specialisation fails to build instead of giving a wrong number.
template <> constexpr int EnumCount<TTipoInscricao>() { return 3; }
template <> constexpr int EnumCount<TAceiteDocumento>() { return 2; }
template <> constexpr int EnumCount<TImprimeComprovanteEntrega>() { return 2; }
template <> constexpr int EnumCount<TImprimeFichaRegistro>() { return 2; }
template <> constexpr int EnumCount<TEmissaoBoleto>() { return 4; }
template <> constexpr int EnumCount<TLayoutArquivo>() { return 3; }
template <> constexpr int EnumCount<TTipoMovimento>() { return 5; }
template <> constexpr int EnumCount<TEspecieDocumento>() { return 31; }
// Used as an exclusive bound, 71 admits the ordinals 0 to 70.
template <> constexpr int EnumCount<TTipoOcorrencia>() { return 71; }

/// Ordinal of a value, as stored.
template <class E>
constexpr int Ord(E value) {
    // The int result streams as a number, whereas the underlying uint8_t would usually be written
    // as a character.
    return static_cast<int>(value);
}

/// The value's name as the system spells it ("toRemessaRegistrar"); empty for an ordinal
/// outside the enumeration.
std::string_view NomeEnum(TTipoInscricao value);
// The static type of the argument selects the table, so a stored number has to be cast to the
// right enumeration before the call.
std::string_view NomeEnum(TAceiteDocumento value);
std::string_view NomeEnum(TImprimeComprovanteEntrega value);
std::string_view NomeEnum(TImprimeFichaRegistro value);
std::string_view NomeEnum(TEmissaoBoleto value);
std::string_view NomeEnum(TLayoutArquivo value);
std::string_view NomeEnum(TTipoMovimento value);
std::string_view NomeEnum(TEspecieDocumento value);
std::string_view NomeEnum(TTipoOcorrencia value);

}  // namespace korva::bankslip
