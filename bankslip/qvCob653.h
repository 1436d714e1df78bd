#pragma once
// Bank 653 (Banco Indusval S. A. - Voiter): the rules of its slips: name, nosso-número check digit and bar-code free
// field. The bank exchanges collection files (their layouts come with the collection-file driver).

#include <string>

#include "core/DateTime.h"
#include "qvCobranca.h"
#include "qvCobrancaBancos.h"
#include "rtti/Rtti.h"

namespace korva::bankslip {

/// Rule class of bank 653, registered as "TqvBanco653". Holds no state; its operations are
/// published by name and reached through the bank dispatch.
class TqvBanco653 final : public TPersistent {
public:
    static const TClass Class;
    const TClass& ClassType() const override { return Class; }

    std::string GetNomeBanco() const;
    /// The 25 characters of the bar code's free field.
    std::string GetCampoLivreCodigoBarra(const TqvTitulo& titulo) const;
    std::string CalcularDigitoNossoNumero(const TqvTitulo& titulo) const;
    /// The bank's texts of the slip.
    void FormatarBoleto(const TqvTitulo& titulo, std::string& agenciaCodigoCedente,
                        std::string& nossoNumero, std::string& carteira,
                        std::string& especieDocumento, std::string& usoBanco) const;
    bool LerRetorno(TqvCobranca& cobranca, const TStringList& retorno) const;
    bool GerarRemessa(TqvCobranca& cobranca, TStringList& remessa) const;
    /// The same remittance, each record handed to `saida` as it is made.
    bool GravarRemessa(TqvCobranca& cobranca, TSaidaRemessa& saida) const;
};

}  // namespace korva::bankslip
