#pragma once
// Statement text handling: the `:name` parameters of a statement and the adaptation of the
// screens' Oracle SQL to the stand-in server, applied when a statement is sent.
//
// Parameters: a colon followed by a name or digits, outside literals, quoted names and
// comments ("::" and ":=" are operators). A name used twice is one parameter.
//
// Adapted constructs, and only these:
//   SCHEMA.PACKAGE.ROUTINE(...)       -> schema.package__routine(...)   (package routines; a
//   SCHEMA.PACKAGE.FUNC               -> schema.package__func()          known package only)
//   [schema.]name.NEXTVAL             -> nextval('[schema.]name')
//   SYSDATE                           -> oracle.sysdate()
//   BEGIN call; ...; END;             -> one statement per call ("select call(...)") or DML
//   DECLARE ... BEGIN ... END;        -> DO $tag$ ... $tag$: an anonymous block with logic runs as
//                                        one server block; NUMBER -> numeric,
//                                        RAISE_APPLICATION_ERROR(n, text) -> RAISE EXCEPTION with
//                                        SQLSTATE P0001 and the message "ORA<n>: <text>"; the
//                                        server's DO takes no bound parameters, so the layer writes
//                                        each value in as a literal of its own making (a number,
//                                        a quoted text with doubled quotes, NULL); a block that
//                                        COMMITs runs only outside a transaction in progress
//   DELETE table WHERE ...            -> DELETE FROM table WHERE ...
//   SET ROLE r IDENTIFIED BY p        -> SET ROLE r  (the password is not sent)
//   "UPPER_NAME"                      -> "upper_name" (quoted names of A-Z, 0-9, _, $, # only)
//   x LIKE pattern                    -> x LIKE pattern ESCAPE ''  (a backslash matches itself,
//                                        as on the ERP's server; an ESCAPE clause is kept)
//
// The text is read as the server reads it (SqlReader.h).

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korva::db {

/// Distinct parameter names of a statement in order of first appearance.
std::vector<std::string> ParseParamNames(std::string_view sql);

/// A dotted name of a statement (a column, `SCHEMA.PACKAGE.ROUTINE`, `name.NEXTVAL`, `SYSDATE`,
/// ...) as it was written, and the bytes [Begin, End) of the adapted statement's text that stand
/// for it there.
struct TWrittenName {
    size_t Begin = 0, End = 0;
    std::string Written;
};

/// One statement to send: text with $1..$n placeholders, and for each placeholder the index of
/// its parameter in the list of names (`TAdaptedSql::ParamNames`).
struct TAdaptedStatement {
    std::string Sql;
    std::vector<int> ParamIndex;
    /// Anonymous blocks only: where each parameter's literal goes in `Sql` (byte offset, index
    /// into `TAdaptedSql::ParamNames`), in order; `Sql` holds no placeholders then.
    std::vector<std::pair<size_t, int>> Literals;
    /// Every dotted name, in order; kept only when AdaptSql is asked to (`keepNames`).
    std::vector<TWrittenName> Names;
};

struct TAdaptedSql {
    std::vector<std::string> ParamNames;
    /// One statement, or several for a block; they run as one unit.
    std::vector<TAdaptedStatement> Statements;
    bool IsBlock = false;
    /// A DECLARE ... END block: one statement, the body of a DO block with its values written in.
    bool IsAnonymousBlock = false;
    /// The anonymous block commits its own work (it cannot run inside a transaction).
    bool Commits = false;
};

/// Says whether `schema.package` (as written, any case) names a package of the database. It is
/// asked only for three-part names.
using TPackageLookup = std::function<bool(std::string_view schema, std::string_view package)>;

/// Adapts a statement. Raises EDatabaseError for a block holding something other than calls
/// and data statements, and for an empty statement. With `keepNames`, each statement lists where
/// its names went (TAdaptedStatement::Names).
TAdaptedSql AdaptSql(std::string_view sql, const TPackageLookup& isPackage, bool keepNames = false);

}  // namespace korva::db
