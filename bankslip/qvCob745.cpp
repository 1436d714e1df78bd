/*
 * Gives the slip rules of bank 745 and refuses its collection files. Both the free field and the
 * printed beneficiary are built on the agreement code (CodigoConvenio), and the check digit is a
 * modulo 11 over the title's number.
 */
#include "qvCob745.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "745";

constexpr auto kMetodos = MetodosDoBanco<TqvBanco745>();

}  // namespace

const TClass TqvBanco745::Class{"TqvBanco745", &TPersistent::Class, &CreateInstance<TqvBanco745>, kMetodos};

std::string TqvBanco745::GetNomeBanco() const { return "CITIBANK"; }

std::string TqvBanco745::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return Modulo11(ParteNossoNumero(t, 11), 9);
}

std::string TqvBanco745::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    const TCampo nn = NossoNumero(t, 11, kBanco);
    // The widths 1 + 3 + 9 + 11 + 1 fill the 25 positions of a barcode's free field, so changing
    // one means making it up in another.
    return "3" + Carteira(t, 3) + Z(Trim(t.Cedente.CodigoConvenio), 9) + nn + Modulo11(nn, 9);
}

void TqvBanco745::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& /*carteira: kept*/, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    agenciaCodigoCedente = ParteAgencia(t, 4) + "/" + Z(Trim(t.Cedente.CodigoConvenio), 9);
    nossoNumero = ParteNossoNumero(t, 10) + "-" + dv;
    // Kinds other than these two leave especieDocumento as the caller passed it.
    if (t.EspecieDocumento == TEspecieDocumento::edDuplicataMercantil) especieDocumento = "DM";
    if (t.EspecieDocumento == TEspecieDocumento::edDuplicataMercantialIndicacao) especieDocumento = "DMI";
    usoBanco = Trim(conta.UsoBanco);
}

// Nothing is returned here, so the helper must leave by raising.
bool TqvBanco745::LerRetorno(TqvCobranca&, const TStringList&) const { RecusarRetorno(kBanco, GetNomeBanco()); }

bool TqvBanco745::GerarRemessa(TqvCobranca&, TStringList&) const { RecusarRemessa(kBanco, GetNomeBanco()); }

}  // namespace korva::bankslip
