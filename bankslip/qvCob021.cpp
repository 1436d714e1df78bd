/*
 * Produces the slip data of bank 021 from a title, with a nosso número of 8 positions and a check
 * made of two chained digits. The free field carries check digits of its own, computed over its
 * other content, and not those of the nosso número. Return and remittance files are refused.
 */
#include "qvCob021.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "021";

constexpr auto kMetodos = MetodosDoBanco<TqvBanco021>();

}  // namespace

const TClass TqvBanco021::Class{"TqvBanco021", &TPersistent::Class, &CreateInstance<TqvBanco021>, kMetodos};

std::string TqvBanco021::GetNomeBanco() const { return "BANESTES"; }

std::string TqvBanco021::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    const TCampo nn = ParteNossoNumero(t, 8);
    const std::string d1 = Modulo11(nn, 9);
    // The second digit is taken over the number with the first one already appended, so the two
    // can't be computed separately or swapped.
    return d1 + Modulo11(nn + d1, 10);
}

std::string TqvBanco021::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    // The account and its digit are one field of 11 characters (cut at the right by the bank's
    // rule, so a longer value is refused rather than losing its digit).
    const std::string conta = PrimeirosVerificados(ContaDe(t).NumeroConta + ContaDe(t).DigitoConta, 11,
                                                   "NumeroConta + DigitoConta", kBanco);
    // 8 + 11 + 1 + 3 gives 23 positions, which leaves two of the 25 for DigitosAsbace.
    const TCampo s = NossoNumero(t, 8, kBanco) + Z(conta, 11) + "4" + "021";
    return s + DigitosAsbace(s);
}

void TqvBanco021::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    agenciaCodigoCedente = ParteAgencia(t, 4) + "/" + ParteCedente(t, 11) + "-" + t.Cedente.DigitoCodigoCedente;
    nossoNumero = ParteNossoNumero(t, 8) + "-" + dv;
    // The carteira is printed but has no place in this bank's free field.
    carteira = Carteira(t, 2);
    especieDocumento = "DM";
    usoBanco = Trim(conta.UsoBanco);
}

bool TqvBanco021::LerRetorno(TqvCobranca&, const TStringList&) const { RecusarRetorno(kBanco, GetNomeBanco()); }

bool TqvBanco021::GerarRemessa(TqvCobranca&, TStringList&) const { RecusarRemessa(kBanco, GetNomeBanco()); }

}  // namespace korva::bankslip
