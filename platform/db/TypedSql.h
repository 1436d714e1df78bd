#pragma once
// What a condition a user typed may call. A typed criterion may select rows, never change
// anything: every function it calls, as the server will run it (after the adapter's rewriting of
// the ERP's forms), is looked up in the server's own catalogue, and one the server marks volatile
// (it writes, draws from a sequence, changes a session setting, reads the server's files, waits)
// or one that runs SQL text of its own is refused before any statement holding the condition is
// sent.
//
// A call is a name followed by "(" (keywords that take parentheses, as IN, EXISTS or CAST, are
// none), or a name after a dot, which the server also reads as a call with one argument
// (`('x').pg_read_file`, `X.row_to_json`) when no column has that name. A name that the catalogue
// does not know is left to the server, which refuses the statement with its own error.

#include <string>
#include <string_view>
#include <vector>

#include "SqlAdapter.h"

namespace korva::db {

class TDatabase;

/// A function a statement calls, as the server looks it up.
struct TTypedCall {
    /// The schema as the server folds it (`pg_catalog` for `PG_CATALOG.NEXTVAL`); empty: the
    /// session's search path.
    std::string Schema;
    /// The name as the server folds it: unquoted in lower case, quoted as it stands.
    std::string Name;
    /// How the user wrote it (`KORVA.PKG_KORVA.SET_USUARIO`, `korva_fin.sq_bordero.NEXTVAL`).
    std::string Written;
    /// Written after a dot without parentheses: only a function of one argument answers it.
    bool Attribute = false;
};

/// The calls of an adapted statement's text, in order, each once. `names` (the statement's
/// TAdaptedStatement::Names) gives the text as written.
std::vector<TTypedCall> CallsOf(std::string_view adaptedSql, const std::vector<TWrittenName>& names = {});

/// Checks what a condition a user typed calls against the catalogue of `database`'s server, in
/// one query whose names go as bound parameters. Returns the refusal, "O critério não pode
/// chamar a função <nome>." naming the first refused call as written, or an empty text when
/// every call may run. Expects a condition that CheckTypedCondition (SqlReader.h) accepts.
/// Raises EDatabaseError when the catalogue cannot be read.
std::string CheckTypedCalls(TDatabase& database, std::string_view condition);

}  // namespace korva::db
