/*
 * Combines slip rules of its own for bank 653 with collection files in the layout of bank 341. The
 * three file operations pass this bank's code and name to the shared routines, so a change made
 * there for bank 341 also affects this one.
 */
#include "qvCob653.h"

#include "qvCobArquivo_p.h"
#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "653";

// GravarRemessa has to be listed here to be published along with the operations that
// MetodosDoBanco supplies.
constexpr auto kMetodos = MetodosDoBanco<TqvBanco653>(std::array{
    Publish<&TqvBanco653::GravarRemessa>("GravarRemessa"),
});

}  // namespace

const TClass TqvBanco653::Class{"TqvBanco653", &TPersistent::Class, &CreateInstance<TqvBanco653>, kMetodos};

std::string TqvBanco653::GetNomeBanco() const { return "Banco Indusval S. A. - Voiter"; }

std::string TqvBanco653::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return Modulo10(ParteNossoNumero(t, 8));
}

std::string TqvBanco653::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    // The company code at the bank identifies the assignor here, where the slip prints
    // CodigoCedente. The lengths are 5 + 8 + 8 + 4 = 25.
    return "30000" + NossoNumero(t, 8, kBanco) + Z(t.Cedente.CodigoEmpresaBanco, 8) + "0000";
}

void TqvBanco653::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    agenciaCodigoCedente = ParteAgencia(t, 4) + "/" + ParteCedente(t, 9) + "-" + t.Cedente.DigitoCodigoCedente;
    // Printed without its check digit, which the free field does not contain either.
    nossoNumero = ParteNossoNumero(t, 8);
    carteira = Carteira(t, 3);
    especieDocumento = "DM";
    usoBanco = Trim(conta.UsoBanco);
}

bool TqvBanco653::LerRetorno(TqvCobranca& cobranca, const TStringList& retorno) const {
    return arquivo::LerRetornoCNAB400Banco341(kBanco, GetNomeBanco(), cobranca, retorno);
}

bool TqvBanco653::GerarRemessa(TqvCobranca& cobranca, TStringList& remessa) const {
    return arquivo::GerarRemessaCNAB400Banco341(kBanco, GetNomeBanco(), cobranca, remessa);
}

bool TqvBanco653::GravarRemessa(TqvCobranca& cobranca, TSaidaRemessa& saida) const {
    return arquivo::GravarRemessaCNAB400Banco341(kBanco, GetNomeBanco(), cobranca, saida);
}

}  // namespace korva::bankslip
