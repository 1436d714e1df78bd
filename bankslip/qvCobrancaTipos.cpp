/*
 * Turns a value of the collection enumerations into its spelling by using the ordinal as an index
 * into a constant table. Each enumeration has its own overload with its own table, and the
 * overloads all pass table and value to one bounded lookup. Only position ties a name to its
 * value, so a table has to list the names in the order of the ordinals in the header. The views
 * returned point at string literals, so they stay valid for the whole run and callers need not
 * copy them.
 */
#include "qvCobrancaTipos.h"

#include <array>

namespace korva::bankslip {

namespace {

// The table length N is deduced from the argument, so the bound follows the table when it grows
// and no count is passed by hand.
template <class E, size_t N>
std::string_view Name(const std::array<std::string_view, N>& names, E value) {
    // The enumerations are based on uint8_t, so the index lies between 0 and 255 and can't be
    // negative; the upper bound is the only check needed.
    const auto i = static_cast<size_t>(value);
    // With a three-entry table, ordinal 2 gives the last name and ordinal 3, which a cast from a
    // stored number can produce, gives an empty view instead of a read past the end.
    return i < N ? names[i] : std::string_view();
}

}  // namespace

std::string_view NomeEnum(TTipoInscricao value) {
    // The table is static constexpr, so it is built at compile time and outlives the call that
    // hands out a view of it.
    static constexpr std::array<std::string_view, 3> kNames = {
        "tiPessoaFisica",
        "tiPessoaJuridica",
        "tiOutro",
    };
    return Name(kNames, value);
}

std::string_view NomeEnum(TAceiteDocumento value) {
    // The yes entry comes first because adSim has ordinal 0; putting the pair in the usual no-yes
    // order would swap the two names.
    static constexpr std::array<std::string_view, 2> kNames = {
        "adSim",
        "adNao",
    };
    return Name(kNames, value);
}

std::string_view NomeEnum(TImprimeComprovanteEntrega value) {
    // The prefix is a single "a" here and "t" in the next table; the spellings differ by
    // enumeration and can't be shared.
    static constexpr std::array<std::string_view, 2> kNames = {
        "aSim",
        "aNao",
    };
    return Name(kNames, value);
}

std::string_view NomeEnum(TImprimeFichaRegistro value) {
    static constexpr std::array<std::string_view, 2> kNames = {
        "tSim",
        "tNao",
    };
    return Name(kNames, value);
}

std::string_view NomeEnum(TEmissaoBoleto value) {
    // Ordinal 2 reads "ebBancoReemite" and ordinal 3 "ebBancoNaoReemite", so the negative form
    // follows the positive one.
    static constexpr std::array<std::string_view, 4> kNames = {
        "ebBancoEmite",
        "ebClienteEmite",
        "ebBancoReemite",
        "ebBancoNaoReemite",
    };
    return Name(kNames, value);
}

std::string_view NomeEnum(TLayoutArquivo value) {
    static constexpr std::array<std::string_view, 3> kNames = {
        "laCNAB240",
        "laCNAB400",
        "laOutro",
    };
    return Name(kNames, value);
}

std::string_view NomeEnum(TTipoMovimento value) {
    // The last entry, at ordinal 4, is the catch-all value; it is a real name and differs from the
    // empty result for an unknown ordinal.
    static constexpr std::array<std::string_view, 5> kNames = {
        "tmRemessa",
        "tmRetorno",
        "tmRemessaTeste",
        "tmRetornoTeste",
        "tmOutro",
    };
    return Name(kNames, value);
}

std::string_view NomeEnum(TEspecieDocumento value) {
    // The declared size has to match the enumeration: one name too many fails to compile, but one
    // too few compiles and leaves an empty view at the end. Counting from 0, "edOutros" stands at
    // 25 and "edWarrant" at 30.
    static constexpr std::array<std::string_view, 31> kNames = {
        "edAluguel",
        "edApoliceSeguro",
        "edCheque",
        "edContrato",
        "edContribuicaoConfederativa",
        "edCosseguros",
        "edDividaAtivaEstado",
        "edDividaAtivaMunicipio",
        "edDividaAtivaUniao",
        "edDuplicataMercantil",
        "edDuplicataMercantialIndicacao",
        "edDuplicataRural",
        "edDuplicataServico",
        "edDuplicataServicoIndicacao",
        "edFatura",
        "edLetraCambio",
        "edMensalidadeEscolar",
        "edNotaCreditoComercial",
        "edNotaCreditoExportacao",
        "edNotaCreditoIndustrial",
        "edNotaCreditoRural",
        "edNotaDebito",
        "edNotaPromissoria",
        "edNotaPromissoriaRural",
        "edNotaSeguro",
        "edOutros",
        "edParcelaConsorcio",
        "edRecibo",
        "edTriplicataMercantil",
        "edTriplicataServico",
        "edWarrant",
    };
    return Name(kNames, value);
}

std::string_view NomeEnum(TTipoOcorrencia value) {
    // The 14 remittance names fill positions 0 to 13 and the return names 14 to 70. A name dropped
    // or inserted in the middle shifts those after it without a compile error; as a check,
    // position 17 has to read "toRetornoLiquidado" and position 50 "toRetornoDebitoEmConta".
    static constexpr std::array<std::string_view, 71> kNames = {
        "toRemessaRegistrar",
        "toRemessaBaixar",
        "toRemessaDebitarEmConta",
        "toRemessaConcederAbatimento",
        "toRemessaCancelarAbatimento",
        "toRemessaConcederDesconto",
        "toRemessaCancelarDesconto",
        "toRemessaAlterarVencimento",
        "toRemessaProtestar",
        "toRemessaCancelarInstrucaoProtesto",
        "toRemessaDispensarJuros",
        "toRemessaAlterarNomeEnderecoSacado",
        "toRemessaAlterarNumeroControle",
        "toRemessaOutrasOcorrencias",
        "toRetornoRegistroConfirmado",
        "toRetornoRegistroRecusado",
        "toRetornoComandoRecusado",
        "toRetornoLiquidado",
        "toRetornoLiquidadoEmCartorio",
        "toRetornoLiquidadoParcialmente",
        "toRetornoLiquidadoSaldoRestante",
        "toRetornoLiquidadoSemRegistro",
        "toRetornoLiquidadoPorConta",
        "toRetornoBaixaSolicitada",
        "toRetornoBaixado",
        "toRetornoBaixadoPorDevolucao",
        "toRetornoBaixadoFrancoPagamento",
        "toRetornoBaixaPorProtesto",
        "toRetornoRecebimentoInstrucaoBaixar",
        "toRetornoBaixaOuLiquidacaoEstornada",
        "toRetornoTituloEmSer",
        "toRetornoRecebimentoInstrucaoConcederAbatimento",
        "toRetornoAbatimentoConcedido",
        "toRetornoRecebimentoInstrucaoCancelarAbatimento",
        "toRetornoAbatimentoCancelado",
        "toRetornoRecebimentoInstrucaoConcederDesconto",
        "toRetornoDescontoConcedido",
        "toRetornoRecebimentoInstrucaoCancelarDesconto",
        "toRetornoDescontoCancelado",
        "toRetornoRecebimentoInstrucaoAlterarDados",
        "toRetornoDadosAlterados",
        "toRetornoRecebimentoInstrucaoAlterarVencimento",
        "toRetornoVencimentoAlterado",
        "toRetornoAlteracaoDadosNovaEntrada",
        "toRetornoAlteracaoDadosBaixa",
        "toRetornoRecebimentoInstrucaoProtestar",
        "toRetornoProtestado",
        "toRetornoRecebimentoInstrucaoSustarProtesto",
        "toRetornoProtestoSustado",
        "toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente",
        "toRetornoDebitoEmConta",
        "toRetornoRecebimentoInstrucaoAlterarNomeSacado",
        "toRetornoNomeSacadoAlterado",
        "toRetornoRecebimentoInstrucaoAlterarEnderecoSacado",
        "toRetornoEnderecoSacadoAlterado",
        "toRetornoEncaminhadoACartorio",
        "toRetornoRetiradoDeCartorio",
        "toRetornoRecebimentoInstrucaoDispensarJuros",
        "toRetornoJurosDispensados",
        "toRetornoManutencaoTituloVencido",
        "toRetornoRecebimentoInstrucaoAlterarTipoCobranca",
        "toRetornoTipoCobrancaAlterado",
        "toRetornoDespesasProtesto",
        "toRetornoDespesasSustacaoProtesto",
        "toRetornoDebitoCustasAntecipadas",
        "toRetornoCustasCartorioDistribuidor",
        "toRetornoCustasEdital",
        "toRetornoProtestoOuSustacaoEstornado",
        "toRetornoDebitoTarifas",
        "toRetornoAcertoDepositaria",
        "toRetornoOutrasOcorrencias",
    };
    return Name(kNames, value);
}

}  // namespace korva::bankslip
