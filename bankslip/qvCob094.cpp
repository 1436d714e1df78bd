/*
 * Produces the slip data of bank 094 from a title: a check digit over carteira and nosso número,
 * the free field and the printed texts. The two file operations do nothing and report false
 * instead of raising an error.
 */
#include "qvCob094.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "094";

constexpr auto kMetodos = MetodosDoBanco<TqvBanco094>();

}  // namespace

const TClass TqvBanco094::Class{"TqvBanco094", &TPersistent::Class, &CreateInstance<TqvBanco094>, kMetodos};

std::string TqvBanco094::GetNomeBanco() const { return "Banco FINAXIS"; }

std::string TqvBanco094::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    // The carteira goes in front, so the digit covers 2 + 10 characters and changes with the
    // carteira too.
    return DigitoLetraP(Carteira(t, 2) + ParteNossoNumero(t, 10));
}

std::string TqvBanco094::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    // 12 + 10 + 2 + 1 fills the 25 positions.
    return Cedente(t, 12, kBanco) + NossoNumero(t, 10, kBanco) + Carteira(t, 2) + "3";
}

void TqvBanco094::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    const size_t k = Caracteres(t.Cedente.CodigoCedente);
    // Width 7 is the minimum and longer codes keep their full length: 5 characters give 7, 9 give
    // 9.
    const int n = k < 8 ? 7 : static_cast<int>(k);
    agenciaCodigoCedente = ParteAgencia(t, 4) + "-" + conta.DigitoAgencia + "/" + TextoCedente(t, n) + "-" +
                           t.Cedente.DigitoCodigoCedente;
    nossoNumero = Z(PrimeirosCaracteres(t.NossoNumero, 10), 10) + "-" + dv;
    carteira = Carteira(t, 2);
    especieDocumento = "DM";
    // When the account's text is blank, the caller's usoBanco stays as it was passed in.
    if (!Trim(conta.UsoBanco).empty()) usoBanco = Z(conta.UsoBanco, 7);
}

// The bank exchanges no files through this component: nothing is read or written, and false
// tells the driver not to write a remittance file.
bool TqvBanco094::LerRetorno(TqvCobranca&, const TStringList&) const { return false; }

bool TqvBanco094::GerarRemessa(TqvCobranca&, TStringList&) const { return false; }

}  // namespace korva::bankslip
