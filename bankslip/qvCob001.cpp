/*
 * Produces the slip data of bank 001 from a title: check digit, bar-code free field and printed
 * texts. Convenio7 picks a nosso número of 17 or 11 positions, and the digit, the bar code and the
 * print must all make that same choice to agree. The operations are published by name through
 * kMetodos and Class, while the two file operations end in a refusal.
 */
#include "qvCob001.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "001";

// An agreement number of exactly seven characters selects the 17-digit nosso número.
bool Convenio7(const TqvTitulo& t) { return Caracteres(t.Cedente.CodigoConvenio) == 7; }

constexpr auto kMetodos = MetodosDoBanco<TqvBanco001>();

}  // namespace

const TClass TqvBanco001::Class{"TqvBanco001", &TPersistent::Class, &CreateInstance<TqvBanco001>, kMetodos};

std::string TqvBanco001::GetNomeBanco() const { return "Banco do Brasil SA"; }

std::string TqvBanco001::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return Modulo11(ParteNossoNumero(t, Convenio7(t) ? 17 : 11), 9);
}

std::string TqvBanco001::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    // Both forms fill 25 positions: 6 + 17 + 2 here, and 11 + 4 + 8 + 2 below.
    if (Convenio7(t)) return "000000" + NossoNumero(t, 17, kBanco) + Carteira(t, 2);
    return NossoNumero(t, 11, kBanco) + Agencia(t, 4, kBanco) + Cedente(t, 8, kBanco) + Carteira(t, 2);
}

void TqvBanco001::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    agenciaCodigoCedente = ParteAgencia(t, 4) + "-" + conta.DigitoAgencia + "/" + ParteCedente(t, 8) + "-" +
                           t.Cedente.DigitoCodigoCedente;
    nossoNumero = ParteNossoNumero(t, Convenio7(t) ? 17 : 11);
    // With a setting other than 1 the number is printed without its digit.
    if (conta.ImprimirDigitoBoleto == 1) nossoNumero += "-" + dv;
    carteira = Carteira(t, 2);
    especieDocumento = "DM";
    usoBanco = Trim(conta.UsoBanco);
}

// There is no return value, so this relies on RecusarRetorno not coming back.
bool TqvBanco001::LerRetorno(TqvCobranca&, const TStringList&) const { RecusarRetorno(kBanco, GetNomeBanco()); }

bool TqvBanco001::GerarRemessa(TqvCobranca&, TStringList&) const { RecusarRemessa(kBanco, GetNomeBanco()); }

}  // namespace korva::bankslip
