/*
 * Covers both the slips and the collection files of bank 341. The slip rules are worked out here
 * from fixed-width parts of title and account, while reading and writing files is handed to the
 * shared 341 routines with this bank's code and name. GravarRemessa is published in addition to
 * the operations that MetodosDoBanco lists.
 */
#include "qvCob341.h"

#include "qvCobArquivo_p.h"
#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "341";

// A temporary object is enough to reach the rule, and it ties the bar code to this class's digit
// whatever the title itself would answer.
TCampo Digito(const TqvTitulo& t) { return TCampo(TqvBanco341().CalcularDigitoNossoNumero(t)); }

constexpr auto kMetodos = MetodosDoBanco<TqvBanco341>(std::array{
    Publish<&TqvBanco341::GravarRemessa>("GravarRemessa"),
});

}  // namespace

const TClass TqvBanco341::Class{"TqvBanco341", &TPersistent::Class, &CreateInstance<TqvBanco341>, kMetodos};

std::string TqvBanco341::GetNomeBanco() const { return "Banco Itaú S.A."; }

std::string TqvBanco341::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    // The digit covers agency, account, wallet and number, 4 + 5 + 3 + 8 = 20 characters, so
    // changing the account changes it too.
    return Modulo10(ParteAgencia(t, 4) + ParteConta(t, 5) + Carteira(t, 3) + ParteNossoNumero(t, 8));
}

std::string TqvBanco341::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    // Kept apart because it is used twice: as part of the field and as the nine characters that
    // its own Modulo10 digit covers.
    const TCampo agenciaConta = Agencia(t, 4, kBanco) + Conta(t, 5, kBanco);
    // The widths are 3 + 8 + 1 + 9 + 1 + 3 = 25.
    return Carteira(t, 3) + NossoNumero(t, 8, kBanco) + Digito(t) + agenciaConta + TCampo(Modulo10(agenciaConta)) + "000";
}

void TqvBanco341::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    agenciaCodigoCedente = ParteAgencia(t, 4) + "/" + ParteCedente(t, 5) + "-" + t.Cedente.DigitoCodigoCedente;
    nossoNumero = Carteira(t, 3) + "/" + ParteNossoNumero(t, 8) + "-" + dv;
    carteira = Carteira(t, 3);
    especieDocumento = "DM";
    usoBanco = Trim(conta.UsoBanco);
}

bool TqvBanco341::LerRetorno(TqvCobranca& cobranca, const TStringList& retorno) const {
    return arquivo::LerRetornoCNAB400Banco341(kBanco, GetNomeBanco(), cobranca, retorno);
}

bool TqvBanco341::GerarRemessa(TqvCobranca& cobranca, TStringList& remessa) const {
    return arquivo::GerarRemessaCNAB400Banco341(kBanco, GetNomeBanco(), cobranca, remessa);
}

// Takes the output as a TSaidaRemessa, where GerarRemessa fills a string list.
bool TqvBanco341::GravarRemessa(TqvCobranca& cobranca, TSaidaRemessa& saida) const {
    return arquivo::GravarRemessaCNAB400Banco341(kBanco, GetNomeBanco(), cobranca, saida);
}

}  // namespace korva::bankslip
