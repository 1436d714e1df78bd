#include "qvCob748.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "748";

// The beneficiary code, or the account when the code is all zeros: checked for the free field,
// read as five characters for the digit.
TCampo CodigoBeneficiario(const TqvTitulo& t) {
    const TCampo c = Cedente(t, 5, kBanco);
    return c == "00000" ? Conta(t, 5, kBanco) : c;
}
TCampo ParteCodigoBeneficiario(const TqvTitulo& t) {
    const TCampo c = ParteCedente(t, 5);
    return c == "00000" ? ParteConta(t, 5) : c;
}

std::string Digito(const TqvTitulo& t) { return TqvBanco748().CalcularDigitoNossoNumero(t); }

constexpr auto kMetodos = MetodosDoBanco<TqvBanco748>();

}  // namespace

const TClass TqvBanco748::Class{"TqvBanco748", &TPersistent::Class, &CreateInstance<TqvBanco748>, kMetodos};

std::string TqvBanco748::GetNomeBanco() const { return "SICREDI"; }

std::string TqvBanco748::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return Modulo11(ParteAgencia(t, 4) + Z(ContaDe(t).PostoAgencia, 2) + ParteCodigoBeneficiario(t) +
                    ParteNossoNumero(t, 8), 9);
}

std::string TqvBanco748::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    const TCampo nnDigito = CampoVerificado(t.NossoNumero + Digito(t), 9, "NossoNumero", kBanco);
    const TCampo s = TCampo(t.CobrancaRegistrada == 1 ? "1" : "3") + Carteira(t, 1) + nnDigito +
                          Agencia(t, 4, kBanco) + Z(ContaDe(t).PostoAgencia, 2) + CodigoBeneficiario(t) + "10";
    return s + Modulo11(s, 9);
}

void TqvBanco748::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    agenciaCodigoCedente = ParteAgencia(t, 4) + "." + conta.PostoAgencia + "." + ParteCedente(t, 5);
    // Year and sequence: the first two characters, then the third to the eighth.
    const std::string& n = t.NossoNumero;
    nossoNumero = Z(n.substr(0, 2), 2) + "/" + Z(n.size() > 2 ? n.substr(2, 6) : std::string(), 6) + "-" + dv;
    carteira = Carteira(t, 3);
    especieDocumento = "DM";
    if (!Trim(conta.UsoBanco).empty()) usoBanco = Z(conta.UsoBanco, 7);
}

// The bank exchanges no files through this component: nothing is read or written, and false
// tells the driver not to write a remittance file.
bool TqvBanco748::LerRetorno(TqvCobranca&, const TStringList&) const { return false; }

bool TqvBanco748::GerarRemessa(TqvCobranca&, TStringList&) const { return false; }

}  // namespace korva::bankslip
