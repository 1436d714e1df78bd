/*
 * Gives the slip rules of bank 707: the check digit of the title's number, the free field of the
 * barcode and the texts printed on the slip. The digit and the free field come whole from shared
 * rule helpers, so what is particular to this bank is the printed form.
 */
#include "qvCob707.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "707";

constexpr auto kMetodos = MetodosDoBanco<TqvBanco707>();

}  // namespace

const TClass TqvBanco707::Class{"TqvBanco707", &TPersistent::Class, &CreateInstance<TqvBanco707>, kMetodos};

std::string TqvBanco707::GetNomeBanco() const { return "DAYCOVAL"; }

std::string TqvBanco707::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return DigitoAgenciaCarteiraNossoNumero(t);
}

std::string TqvBanco707::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    return CampoLivreAgenciaCarteiraConvenio(t, kBanco);
}

// The digit is asked of the title, not of this object. With agency 0001, agency digit 9, portfolio
// 121, number 0000000123 and digit 4, nossoNumero becomes 00019/121/0000000123-4: here the agency
// and its digit stand together, while agenciaCodigoCedente puts a hyphen between them.
void TqvBanco707::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    agenciaCodigoCedente = ParteAgencia(t, 4) + "-" + conta.DigitoAgencia + "/" + ParteCedente(t, 7) + "-" +
                           t.Cedente.DigitoCodigoCedente;
    nossoNumero = ParteAgencia(t, 4) + conta.DigitoAgencia + "/" + Carteira(t, 3) + "/" + ParteNossoNumero(t, 10) +
                  "-" + dv;
    carteira = Carteira(t, 3);
    especieDocumento = "DM";
    usoBanco = conta.UsoBanco;
}

// The bank exchanges no files through this component: nothing is read or written, and false
// tells the driver not to write a remittance file.
bool TqvBanco707::LerRetorno(TqvCobranca&, const TStringList&) const { return false; }

bool TqvBanco707::GerarRemessa(TqvCobranca&, TStringList&) const { return false; }

}  // namespace korva::bankslip
