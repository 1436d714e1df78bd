/*
 * Holds the query that returns an account only when its agency's bank and its own company match
 * too.
 */
#include "BorderoSql.h"

namespace korva::receivables {

const char* const kContaPertence =
    "SELECT C.SEQUENCIAL_CONTA_CORRENTE FROM KORVA_FIN.CONTA_CORRENTE C, KORVA_FIN.AGENCIA A\n"
    " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND C.SEQUENCIAL_CONTA_CORRENTE = :CONTA\n"
    "   AND A.CODIGO_BANCO = :BANCO AND C.CODIGO_EMPRESA = :EMPRESA";

}  // namespace korva::receivables
