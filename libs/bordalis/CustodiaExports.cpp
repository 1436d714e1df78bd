// The cheque-custody file exports of Bordalis: each hands the host's form object to the routine
// that writes or reads the file. No export catches exceptions: a failure reaches the host.

#include "Exports.h"
#include "Lifetime.h"
#include "U_RemessaCustodiaCheque.h"
#include "U_RetornoCustodiaCheque.h"
#include "core/SysUtils.h"

KORVA_EXPORT void ex_remessa_custodia_cheque_bradesco(void* hostForm);
KORVA_EXPORT void ex_retorno_custodia_cheque_bradesco(void* hostForm);

void ex_remessa_custodia_cheque_bradesco(void* hostForm) {
    korva::libs::RequireStarted();
    if (!hostForm) throw korva::Exception("Formulário de remessa de custódia não informado");
    GeraRemessaCustodia(*static_cast<TF_RemessaCustodiaCheque*>(hostForm));
}

void ex_retorno_custodia_cheque_bradesco(void* hostForm) {
    korva::libs::RequireStarted();
    if (!hostForm) throw korva::Exception("Formulário de retorno de custódia não informado");
    LeRetornoCustodia(*static_cast<TF_RetornoCustodiaChequeDetalhe*>(hostForm));
}
