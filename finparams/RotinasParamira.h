#pragma once
// The global routines that only Paramira carries.

#include <string>

#include "db/Value.h"

/// A copy of `verdadeiro` when the condition reads as true, else of `falso`.
korva::db::TValue IIfVariant(const korva::db::TValue& condicao, const korva::db::TValue& verdadeiro,
                             const korva::db::TValue& falso);

/// The title number with its parcel suffix as the database function formats it, every value a
/// bound parameter; empty when the function gives null. A database error propagates.
std::string FormatarNumeroTituloReceber(const std::string& NumeroTitulo, const std::string& Separador,
                                        const std::string& Formato, double CodigoEmpresa, double Parcela);
