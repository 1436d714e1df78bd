// The text report of a collection file.

#include <string>

#include "qvCobranca.h"
#include "qvCobrancaCampos.h"

namespace korva::bankslip {

namespace {

// Each doubled backslash is a single one in the mask, ahead of a character to be printed as it
// stands. The digit places add up to 3 + 3 + 3 + 2 = 11 here, to 14 for the CNPJ and to 8 for the
// CEP.
constexpr std::string_view kMascaraCPF = "!###\\.###\\.###\\-##;0; ";
constexpr std::string_view kMascaraCNPJ = "!##\\.###\\.###\\/####\\-##;0; ";
constexpr std::string_view kMascaraCEP = "#####\\-##;0; ";

// "#,##0.00" with the settings' separators.
std::string Valor(Currency v, const TFormatSettings& fs) {
    // Works in whole cents from here on, so no fraction is lost in the digits and the sign is that
    // of the rounded value: -0.001 prints as zero without a minus.
    int64_t centavos = v.RoundToCents();
    const bool negativo = centavos < 0;
    // Negating the smallest int64_t would overflow, so one is added before the sign changes and
    // given back in unsigned arithmetic: -150 becomes 149, then 150.
    const uint64_t abs = negativo ? static_cast<uint64_t>(-(centavos + 1)) + 1 : static_cast<uint64_t>(centavos);
    const std::string inteiros = std::to_string(abs / 100);
    std::string out;
    if (negativo) out += '-';
    for (size_t i = 0; i < inteiros.size(); ++i) {
        // A separator goes in where the digits still to come are a multiple of three: 1234567 gets
        // one at i = 1 and i = 4, giving 1.234.567 when the separator is a point. The test i > 0
        // keeps one from leading a number such as 123456.
        if (i > 0 && (inteiros.size() - i) % 3 == 0) out += fs.ThousandSeparator;
        out += inteiros[i];
    }
    out += fs.DecimalSeparator;
    const auto resto = static_cast<int>(abs % 100);
    // Written digit by digit to keep the leading zero: 5 cents give "05".
    out += static_cast<char>('0' + resto / 10);
    out += static_cast<char>('0' + resto % 10);
    return out;
}

// The three forms of this test decide which optional lines the report prints. A date of zero
// counts as not set.
bool Presente(TDateTime d) { return d.Value() != 0.0; }
// Negative amounts count as absent, just as zero does.
bool Presente(Currency v) { return v > Currency(); }
bool Presente(std::string_view s) { return !Trim(s).empty(); }

std::string_view TextoOcorrencia(TTipoOcorrencia o) {
    using enum TTipoOcorrencia;
    switch (o) {
        case toRemessaRegistrar: return "Registrar o título no banco";
        case toRemessaBaixar: return "Baixar o título no banco";
        case toRemessaDebitarEmConta: return "Debitar em conta";
        case toRemessaConcederAbatimento: return "Conceder abatimento";
        case toRemessaCancelarAbatimento: return "Cancelar abatimento";
        case toRemessaConcederDesconto: return "Conceder desconto";
        case toRemessaCancelarDesconto: return "Cancelar desconto";
        case toRemessaAlterarVencimento: return "Alterar vencimento";
        case toRemessaProtestar: return "Protestar o título";
        case toRemessaCancelarInstrucaoProtesto: return "Cancelar instrução de protesto";
        case toRemessaDispensarJuros: return "Dispensar juros";
        case toRemessaAlterarNomeEnderecoSacado: return "Alterar nome e endereço do sacado";
        case toRemessaOutrasOcorrencias: return "Outras ocorrências de remessa";
        case toRetornoRegistroConfirmado: return "Registro do título foi confirmado";
        case toRetornoRegistroRecusado: return "Registro do título foi recusado";
        case toRetornoComandoRecusado: return "Comando recusado";
        case toRetornoLiquidado: return "O título foi liquidado";
        case toRetornoBaixado: return "O título foi baixado";
        case toRetornoRecebimentoInstrucaoBaixar: return "Recebimento de instrução para baixar título";
        case toRetornoBaixaOuLiquidacaoEstornada: return "Baixa / liquidação estornada";
        case toRetornoTituloEmSer: return "Título em ser";
        case toRetornoRecebimentoInstrucaoConcederAbatimento: return "Recebimento de instrução para conceder abatimento";
        case toRetornoAbatimentoConcedido: return "Abatimento concedido";
        case toRetornoRecebimentoInstrucaoCancelarAbatimento: return "Recebimento de instrução para cancelar abatimento";
        case toRetornoAbatimentoCancelado: return "Abatimento cancelado";
        case toRetornoRecebimentoInstrucaoConcederDesconto: return "Recebimento de instrução para conceder desconto";
        case toRetornoDescontoConcedido: return "Desconto concedido";
        case toRetornoRecebimentoInstrucaoCancelarDesconto: return "Recebimento de instrução para cancelar desconto";
        case toRetornoDescontoCancelado: return "Desconto cancelado";
        case toRetornoRecebimentoInstrucaoAlterarDados: return "Recebimento de instrução para alterar dados";
        case toRetornoDadosAlterados: return "Dados alterados";
        case toRetornoRecebimentoInstrucaoAlterarVencimento: return "Recebimento de instrução para alterar vencimento";
        case toRetornoVencimentoAlterado: return "Vencimento alterado";
        case toRetornoRecebimentoInstrucaoProtestar: return "Recebimento de instrução para protestar título";
        case toRetornoProtestado: return "Título protestado";
        case toRetornoRecebimentoInstrucaoSustarProtesto: return "Recebimento de instrução para sustar protesto";
        case toRetornoProtestoSustado: return "Protesto sustado";
        case toRetornoDebitoEmConta: return "Debitado em conta";
        case toRetornoRecebimentoInstrucaoAlterarNomeSacado: return "Recebimento de instrução para alterar nome do sacado";
        case toRetornoNomeSacadoAlterado: return "Nome do sacado alterado";
        case toRetornoRecebimentoInstrucaoAlterarEnderecoSacado: return "Recebimento instrução para alterar endereço do sacado";
        case toRetornoEnderecoSacadoAlterado: return "Endereço do sacado alterado";
        case toRetornoEncaminhadoACartorio: return "Título encaminhado para cartório";
        case toRetornoRetiradoDeCartorio: return "Título retirado do cartório";
        case toRetornoRecebimentoInstrucaoDispensarJuros: return "Recebimento de instrucão para dispensar juros";
        case toRetornoJurosDispensados: return "Juros dispensados";
        case toRetornoManutencaoTituloVencido: return "Manutenção de título vencido";
        case toRetornoRecebimentoInstrucaoAlterarTipoCobranca: return "Recebimento de instrução para alterar tipo de cobrança";
        case toRetornoTipoCobrancaAlterado: return "Tipo de cobrança alterado";
        case toRetornoDespesasProtesto: return "Despesas com protesto";
        case toRetornoDespesasSustacaoProtesto: return "Despesas com sustação de protesto";
        case toRetornoProtestoOuSustacaoEstornado: return "Protesto ou sustação estornado";
        case toRetornoDebitoTarifas: return "Débito de tarifas";
        case toRetornoOutrasOcorrencias: return "Outra ocorrência de retorno";
        default: break;
    }
    // Reached by an occurrence without a text above. It differs from the text of
    // toRetornoOutrasOcorrencias, which is a regular result of reading a return.
    return "Outra ocorrência não identificada";
}

// Without a default label, a compiler can warn when a new enumerator is not handled. laOutro and a
// value outside the enumeration share the text after the switch; TextoMovimento is built the same
// way.
std::string_view TextoLayout(TLayoutArquivo l) {
    switch (l) {
        case TLayoutArquivo::laCNAB240: return "CNAB240";
        case TLayoutArquivo::laCNAB400: return "CNAB400";
        case TLayoutArquivo::laOutro: break;
    }
    return "Outro";
}

std::string_view TextoMovimento(TTipoMovimento m) {
    switch (m) {
        case TTipoMovimento::tmRemessa: return "Remessa";
        case TTipoMovimento::tmRetorno: return "Retorno";
        case TTipoMovimento::tmRemessaTeste: return "Remessa - Teste";
        case TTipoMovimento::tmRetornoTeste: return "Retorno - Teste";
        case TTipoMovimento::tmOutro: break;
    }
    return "Outro";
}

// Appends the lines of one party, assignor or payer alike. The name line is printed even when the
// name is empty. The registration type picks the mask of the number, and tiOutro shows it as
// stored.
void LinhasDaPessoa(TStringList& r, const TqvPessoa& p) {
    switch (p.TipoInscricao) {
        case TTipoInscricao::tiPessoaFisica:
            r.push_back(" Nome / CPF      : " + p.Nome + " / " + AplicarMascara(kMascaraCPF, p.NumeroCPFCGC));
            break;
        case TTipoInscricao::tiPessoaJuridica:
            r.push_back(" Nome / CNPJ     : " + p.Nome + " / " + AplicarMascara(kMascaraCNPJ, p.NumeroCPFCGC));
            break;
        case TTipoInscricao::tiOutro:
            r.push_back(" Nome / Inscrição: " + p.Nome + " / " + p.NumeroCPFCGC);
            break;
    }
    const TqvEndereco& e = p.Endereco;
    const std::string_view cep = e.CEP;
    const std::string_view estado = e.Estado;
    // The parts are tested joined together, so one filled part is enough for the line; the dashes
    // between empty ones are then printed too.
    if (Presente(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + std::string(estado) + std::string(cep)))
        r.push_back(" Endereço        : " + e.Rua + " " + e.Numero + " " + e.Complemento + " - " + e.Bairro +
                    " - " + e.Cidade + " - " + std::string(estado) + " - " + AplicarMascara(kMascaraCEP, cep));
    const TqvContaBancaria& c = p.ContaBancaria;
    // The bank code alone decides this line: an agency or account without one is not shown.
    if (Presente(c.Banco.Codigo()))
        r.push_back(" Banco/Ag./Conta : " + c.Banco.Codigo() + "-" + c.Banco.Digito() + " - " + c.Banco.Nome() +
                    " / " + Trim(c.CodigoAgencia) + " / " + Trim(c.NumeroConta) + "-" + Trim(c.DigitoConta));
}

}  // namespace

// Builds the report in a local list and changes nothing in the collection's own fields. Dates and
// amounts follow `fs`. A heading with the file's data comes first, then one block per title, so a
// collection without titles gives the heading alone.
TStringList TqvCobranca::GerarRelatorio(const TFormatSettings& fs) const {
    const auto data = [&](TDateTime d) { return DateToStr(d, fs); };
    const auto valor = [&](Currency v) { return Valor(v, fs); };
    const std::string linhaDupla(80, '=');
    TStringList r;
    r.push_back(linhaDupla);
    r.emplace_back();
    r.push_back("Nome do arquivo  : " + NomeArquivo);
    r.push_back("Número do arquivo: " + std::to_string(NumeroArquivo));
    r.push_back("Data do arquivo  : " + DateTimeToStr(DataArquivo, fs));
    r.push_back("Layout do arquivo: " + std::string(TextoLayout(LayoutArquivo)));
    r.push_back("Tipo de movimento: " + std::string(TextoMovimento(TipoMovimento)));
    r.emplace_back();
    r.push_back(linhaDupla);

    for (const auto& item : Titulos) {
        const TqvTitulo& t = *item;
        r.emplace_back();
        r.push_back("Tipo ocorrência  : " + std::string(TextoOcorrencia(t.TipoOcorrencia)));
        if (Presente(t.MotivoRejeicaoComando)) r.push_back("Motivo rejeição  : " + t.MotivoRejeicaoComando);
        if (Presente(t.SeuNumero)) r.push_back("Seu número       : " + t.SeuNumero);
        if (Presente(t.NossoNumero)) {
            std::string l = "Nosso número     : " + t.NossoNumero;
            // The digit is asked of the title at this point, and only when the account's setting
            // is exactly 1.
            if (t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1) l += "-" + t.CalcularDigitoNossoNumero();
            r.push_back(std::move(l));
        }
        if (Presente(t.Carteira)) r.push_back("Carteira         : " + t.Carteira);
        if (Presente(t.NumeroDocumento)) r.push_back("Número documento : " + t.NumeroDocumento);
        if (Presente(t.DataDocumento)) r.push_back("Data documento   : " + data(t.DataDocumento));
        if (Presente(t.DataVencimento)) r.push_back("Data vencimento  : " + data(t.DataVencimento));
        if (Presente(t.DataOcorrencia)) r.push_back("Data ocorrência  : " + data(t.DataOcorrencia));
        if (Presente(t.DataCredito)) r.push_back("Data crédito     : " + data(t.DataCredito));
        // Printed without a test, so a title with no amount still shows a zero here.
        r.push_back("Valor documento  : " + valor(t.ValorDocumento));
        if (Presente(t.ValorDespesaCobranca)) r.push_back("Despesa cobrança : " + valor(t.ValorDespesaCobranca));
        if (Presente(t.DataAbatimento)) r.push_back("Abatimento até   : " + data(t.DataAbatimento));
        if (Presente(t.ValorAbatimento)) r.push_back("Valor abatimento : " + valor(t.ValorAbatimento));
        if (Presente(t.ValorDesconto)) {
            // The date decides how the amount is to be read: with one it is a discount per day up
            // to that date, without one a single discount.
            if (Presente(t.DataDesconto)) {
                r.push_back("Desconto até     : " + data(t.DataDesconto));
                r.push_back("Vr. desconto/dia : " + valor(t.ValorDesconto));
            } else {
                r.push_back("Valor desconto   : " + valor(t.ValorDesconto));
            }
        }
        if (Presente(t.ValorMoraJuros)) {
            // Works as for the discount, except that the date is the day from which the daily
            // interest runs.
            if (Presente(t.DataMoraJuros)) {
                r.push_back("Juros a partir de: " + data(t.DataMoraJuros));
                r.push_back("Valor juros/dia  : " + valor(t.ValorMoraJuros));
            } else {
                r.push_back("Valor mora/juros : " + valor(t.ValorMoraJuros));
            }
        }
        if (Presente(t.ValorOutrosCreditos)) r.push_back("Outros acréscimos: " + valor(t.ValorOutrosCreditos));
        if (Presente(t.ValorIOF)) r.push_back("Valor IOF        : " + valor(t.ValorIOF));
        // The credit is worked out here, and only for a title with a credit date. A document of
        // 100.00 with 2.50 of collection cost, 5.00 of discount and 1.50 of interest gives 94.00.
        // ValorOutrasDespesas is taken off although no line of its own shows it, so the printed
        // amounts need not add up to the result.
        if (Presente(t.DataCredito)) {
            const Currency credito = t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento -
                                     t.ValorDesconto + t.ValorMoraJuros + t.ValorOutrosCreditos -
                                     t.ValorOutrasDespesas;
            // Printed whatever its sign, so deductions above the document value show as a negative
            // credit.
            r.push_back("Valor do crédito : " + valor(credito));
        }
        if (Presente(t.DataProtesto)) r.push_back("Protestar em     : " + data(t.DataProtesto));
        if (Presente(t.DataBaixa)) r.push_back("Baixar em        : " + data(t.DataBaixa));
        r.emplace_back("CEDENTE");
        LinhasDaPessoa(r, t.Cedente);
        // Either the code or its digit is enough for the line; the dash is printed in both cases.
        if (Presente(Trim(t.Cedente.CodigoCedente) + Trim(t.Cedente.DigitoCodigoCedente)))
            r.push_back(" Código cedente  : " + Trim(t.Cedente.CodigoCedente) + "-" + Trim(t.Cedente.DigitoCodigoCedente));
        r.emplace_back("SACADO");
        LinhasDaPessoa(r, t.Sacado);
        std::string instrucoes;
        for (const std::string& l : t.Instrucoes) {
            // A break goes before each instruction but the first, which is known by its address.
            // Testing the gathered text alone would lose the break after an empty first
            // instruction: "" and "A" must give an empty line, then A.
            if (!instrucoes.empty() || &l != &t.Instrucoes.front()) instrucoes += "\r\n";
            instrucoes += l;
        }
        if (Presente(instrucoes)) {
            r.emplace_back("<INSTRUÇÕES>     :");
            // All the instructions go in as one entry with line breaks inside, so the list can
            // have fewer entries than the report has printed lines. Saved through
            // SalvarArquivoTexto, they still come out as separate lines.
            r.push_back(std::move(instrucoes));
        }
        r.emplace_back();
        r.push_back(std::string(80, '-'));
    }
    return r;
}

}  // namespace korva::bankslip
