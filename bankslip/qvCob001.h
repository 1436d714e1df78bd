#pragma once
// Bank 001 (Banco do Brasil SA): the rules of its slips: name, nosso-número check digit and bar-code free
// field. The bank exchanges no collection files (remittance and return are refused with a message).

#include <string>

#include "core/DateTime.h"
#include "qvCobranca.h"
#include "rtti/Rtti.h"

namespace korva::bankslip {

/// Rule class of bank 001, registered as "TqvBanco001". Holds no state; its operations are
/// published by name and reached through the bank dispatch.
class TqvBanco001 final : public TPersistent {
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
};

}  // namespace korva::bankslip
