#include "qvCob104.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "104";

constexpr TMethodInfo kMetodos[] = {
    Publish<&TqvBanco104::GetNomeBanco>("GetNomeBanco"),
    Publish<&TqvBanco104::GetCampoLivreCodigoBarra>("GetCampoLivreCodigoBarra"),
    Publish<&TqvBanco104::CalcularDigitoNossoNumero>("CalcularDigitoNossoNumero"),
    Publish<&TqvBanco104::FormatarBoleto>("FormatarBoleto"),
    Publish<&TqvBanco104::LerRetorno>("LerRetorno"),
    Publish<&TqvBanco104::GerarRemessa>("GerarRemessa"),
};

}  // namespace

const TClass TqvBanco104::Class{"TqvBanco104", &TPersistent::Class, &CreateInstance<TqvBanco104>, kMetodos};

std::string TqvBanco104::GetNomeBanco() const { return "Caixa Econ. Federal"; }

std::string TqvBanco104::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return Modulo11(NossoNumero(t, 17, kBanco), 9);
}

std::string TqvBanco104::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    const std::string n = NossoNumero(t, 17, kBanco);
    const std::string k = t.Cedente.Cedente7posicoes
                              ? Cedente(t, 7, kBanco)
                              : Cedente(t, 6, kBanco) + Z(t.Cedente.DigitoCodigoCedente, 1);
    // N3..5, N1, N6..8, N2, N9..17: the bank's order of the nosso-número digits.
    const std::string s = k + n.substr(2, 3) + n.substr(0, 1) + n.substr(5, 3) + n.substr(1, 1) + n.substr(8, 9);
    return s + Modulo11(s, 9);
}

void TqvBanco104::FormatarBoleto(const TqvTitulo&, std::string&, std::string&, std::string&, std::string&, std::string&) const { FormatarBoletoAindaNao(kBanco); }

bool TqvBanco104::LerRetorno(TqvCobranca&, const TStringList&) const { RetornoAindaNao(kBanco); }

bool TqvBanco104::GerarRemessa(TqvCobranca&, TStringList&) const { RemessaAindaNao(kBanco); }

}  // namespace korva::bankslip
