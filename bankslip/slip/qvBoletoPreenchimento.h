#pragma once
// The slip fillers: each writes every variable text and picture of its slip form from a title,
// right after the form is created and before it is prepared. They change only the form (the
// bar-code read sets the title's ChaveASBACE).
//
// Every filler raises Exception "Nosso Número em branco ou Inválido (<NossoNumero>)!" for an
// empty or all-zero nosso número and EConvertError for one with a non-digit, before it touches
// the form, and lets the errors of the bank rules (name, digit, FormatarBoleto, bar code) pass.
// Dates are written "dd/mm/yyyy", money "#,##0.00" with the settings' separators; "today" is
// the bank rules' clock (Hoje).

#include "bankslip/qvCobranca.h"
#include "core/SysUtils.h"

namespace korva::report {
class TQuickRep;
}

namespace korva::bankslip {

class TBoleto;
class TBoleto021;
class TBoleto104;
class TBoletoSemRegistro;

/// The general slip (every bank but 021, 104 and unregistered 399).
void PreencherBoleto(TqvTitulo& titulo, TBoleto& form, const TFormatSettings& fs = TFormatSettings());
/// Bank 021: fixed logo, the ASBACE key of the title's bar code on every full copy.
void PreencherBoleto021(TqvTitulo& titulo, TBoleto021& form, const TFormatSettings& fs = TFormatSettings());
/// Bank 104.
void PreencherBoleto104(TqvTitulo& titulo, TBoleto104& form, const TFormatSettings& fs = TFormatSettings());
/// Bank 399 without registration.
void PreencherBoletoSemRegistro(TqvTitulo& titulo, TBoletoSemRegistro& form,
                                const TFormatSettings& fs = TFormatSettings());

/// money(x): "#,##0.00" with the settings' separators ("1.234,56", "-0,50").
std::string FormatarValorBoleto(Currency valor, const TFormatSettings& fs);
/// The locale-aware upper case of a UTF-8 text.
std::string MaiusculasBoleto(const std::string& texto);

}  // namespace korva::bankslip
