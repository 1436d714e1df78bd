#pragma once
// The columns of the financial-parameter row (KORVA_FIN.PARAMETROS) as the screens read and
// write them: one table of every column with its kind, its value on a new row and how the list's
// update statements (in the list's form resource, finparams/F_ParametroFinanceiro.frm) write it;
// the new-row defaults are made from it.

#include <string>
#include <vector>

#include "core/DateTime.h"

namespace korva::db {
class TDataSet;
}

namespace parametros {

enum class TTipoColuna { Flag, Numero, Data, Texto };
/// Which update statement writes the column.
enum class TEscrita { Ambos, SoAlteracao, SoInclusao, Nenhum };

/// The new-row value that is today's date.
inline constexpr const char* kHoje = "<hoje>";

struct TColuna {
    const char* Nome;
    TTipoColuna Tipo;
    /// The value a new row starts with (text of the value; `kHoje` for today's date); null: none.
    const char* NovaLinha;
    TEscrita Escrita;
    /// What the modify / insert statement writes for a null value (SQL text); null: the value.
    const char* NvlAlteracao;
    const char* NvlInclusao;
    /// Truncated to the day by both statements.
    bool TruncaDia;
    /// The parameter the statements take the value from when it is not the column's own.
    const char* Parametro;
};

/// Every column of KORVA_FIN.PARAMETROS, in table order.
const std::vector<TColuna>& Colunas();

/// Puts the new-row values of the table into the dataset's current (inserted) row; `hoje`
/// gives the date part for the columns that start with today.
void ValoresNovaLinha(korva::db::TDataSet& dataSet, korva::TDateTime hoje);

}  // namespace parametros
