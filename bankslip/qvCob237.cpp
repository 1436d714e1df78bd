#include "qvCob237.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "237";

// With correspondent 422 the nosso número carries the current year (kept: the bank reads it
// so, and the same title read in another year gives another free field). `nn` is the nosso
// número in 8 digits.
TCampo NossoNumero422(const TCampo& nn) { return AnoHoje2() + nn + TCampo(Modulo11Alternativo(nn, 9)); }

// The digit reads its own widths of the nosso número (9 with correspondent 320, where the free
// field holds 11).
TCampo EntradaDigito(const TqvTitulo& t) {
    const std::string& corr = ContaDe(t).BancoCorrespondente;
    if (corr == "320") return Carteira(t, 2) + Z(ContaDe(t).CodigoAgenciaCorrespondente, 2) + ParteNossoNumero(t, 9);
    if (corr == "422") return Carteira(t, 2) + NossoNumero422(ParteNossoNumero(t, 8));
    return Carteira(t, 2) + ParteNossoNumero(t, 11);
}

constexpr auto kMetodos = MetodosDoBanco<TqvBanco237>();

}  // namespace

const TClass TqvBanco237::Class{"TqvBanco237", &TPersistent::Class, &CreateInstance<TqvBanco237>, kMetodos};

std::string TqvBanco237::GetNomeBanco() const { return "BRADESCO S.A."; }

std::string TqvBanco237::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return DigitoLetraP(EntradaDigito(t));
}

std::string TqvBanco237::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    const std::string& corr = ContaDe(t).BancoCorrespondente;
    const TCampo inicio = Agencia(t, 4, kBanco) + Carteira(t, 2);
    if (corr == "229" || corr == "707") return inicio + NossoNumero(t, 11, kBanco) + Cedente(t, 7, kBanco) + "0";
    if (corr == "422") return inicio + NossoNumero422(NossoNumero(t, 8, kBanco)) + Conta(t, 7, kBanco) + "0";
    return inicio + NossoNumero(t, 11, kBanco) + Conta(t, 7, kBanco) + "0";
}

void TqvBanco237::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    const size_t k = Caracteres(t.Cedente.CodigoCedente);
    const int n = k < 8 ? 7 : static_cast<int>(k);
    agenciaCodigoCedente = ParteAgencia(t, 4) + "-" + conta.DigitoAgencia + "/" + TextoCedente(t, n) + "-" +
                           t.Cedente.DigitoCodigoCedente;
    especieDocumento = "DM";
    const std::string& corr = conta.BancoCorrespondente;
    if (Trim(corr).empty() && conta.NossoNumeroRegraPadrao == 1) {
        // The standard display: carteira / the first four characters / the last seven.
        nossoNumero = Carteira(t, 3) + "/" + Z(PrimeirosCaracteres(t.NossoNumero, 4), 4) + "/" + Z(t.NossoNumero, 7) +
                      "-" + dv;
        carteira = Carteira(t, 3);
        if (!Trim(conta.UsoBanco).empty()) usoBanco = Z(conta.UsoBanco, 7);
    } else if (corr == "422") {
        nossoNumero = Carteira(t, 2) + "/" + NossoNumero422(ParteNossoNumero(t, 8)) + "-" + dv;
        carteira = Carteira(t, 2);
        const std::string uso = Trim(conta.UsoBanco);
        usoBanco = uso.empty() ? "CIP130" : uso;
    } else {
        nossoNumero = Carteira(t, 2) + "/" + ParteNossoNumero(t, 11) + "-" + dv;
        carteira = Carteira(t, 2);
        usoBanco = conta.UsoBanco;
    }
}

// The bank exchanges no files through this component: nothing is read or written, and false
// tells the driver not to write a remittance file.
bool TqvBanco237::LerRetorno(TqvCobranca&, const TStringList&) const { return false; }

bool TqvBanco237::GerarRemessa(TqvCobranca&, TStringList&) const { return false; }

}  // namespace korva::bankslip
