/*
 * Two stateless helpers, one choosing between two variant values by a condition and one asking a
 * database function to format a title number, so that the formatting rules stay in the database
 * package.
 */
#include "RotinasParamira.h"

#include "db/Query.h"

using namespace korva;

db::TValue IIfVariant(const db::TValue& condicao, const db::TValue& verdadeiro, const db::TValue& falso) {
    return condicao.AsBoolean() ? verdadeiro : falso;
}

std::string FormatarNumeroTituloReceber(const std::string& NumeroTitulo, const std::string& Separador,
                                        const std::string& Formato, double CodigoEmpresa, double Parcela) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add(
        "SELECT KORVA_FIN.PKG_TITULO_RECEBER.formatanumerotituloreceber(:p_codigo_empresa, :p_numero_titulo, "
        ":p_parcela, :p_separador, :p_formato) retorno FROM KORVA.CONFIG_KORVA");
    q.ParamByName("p_codigo_empresa").SetAsFloat(CodigoEmpresa);
    q.ParamByName("p_numero_titulo").SetAsString(NumeroTitulo);
    q.ParamByName("p_parcela").SetAsFloat(Parcela);
    q.ParamByName("p_separador").SetAsString(Separador);
    q.ParamByName("p_formato").SetAsString(Formato);
    q.Open();
    // No row and a null result both come back as an empty string, so a caller cannot tell one from
    // the other.
    return q.IsEmpty() || q.FieldByName("retorno").IsNull() ? std::string() : q.FieldByName("retorno").AsString();
}
