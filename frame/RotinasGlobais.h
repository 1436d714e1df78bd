#pragma once
// The small database and user-interface routines that every screen calls. Each database
// routine runs on a query of its own on the library's database ("Data_Base") and keeps nothing
// between calls.

#include <memory>
#include <string>

#include "core/DateTime.h"
#include "db/Value.h"

class QImage;

namespace korva::db {
class TDataSet;
}
namespace korva::ui {
class TControl;
class TWinControl;
}

/// "<Todas>" for a code of 0 or less; else the company's name, upper-cased as the database's
/// UPPER does it (accented letters too); an unknown code gives an empty text.
std::string NomeEmpresaPorCodigo(double codigo);
/// The current company's logo as a new image owned by the caller, or null (no row, no logo,
/// unreadable picture, any failure).
std::unique_ptr<QImage> LogotipoEmpresa();
/// The database user of the session.
std::string UsuarioBanco();
/// One column of a table by a key value, with an optional extra condition. The key is bound
/// with its own type and exact digits (a whole number as its digits, a floating value in its
/// shortest exact form, a text as text), never through its display text: a code longer than its
/// column finds no row.
/// Table and column names must be identifiers (optionally schema-qualified; the column may be
/// "*"-free expression-free name); anything else raises korva::Exception. Null when no row.
korva::db::TValue BuscaValor(const std::string& tabela, const std::string& campo,
                              const std::string& campoChave, const std::string& condicaoExtra,
                              const korva::db::TValue& valorChave);
/// One column of the ERP configuration table (an identifier). Null when the table is empty.
korva::db::TValue ValorConfiguracao(const std::string& campo);
/// The session's current company, as a 32-bit integer.
korva::db::TValue EmpresaAtual();
/// The next value of a database sequence. Every failure becomes
/// "Sequence <name> não existe!".
double ProximoSequencial(const std::string& nomeSequencia);
/// The database server's date and time.
korva::TDateTime DataServidor();
/// True when the current record of the dataset holds changes not yet posted.
bool DadosAlterados(korva::db::TDataSet* query);

/// Reads and consumes the session parameters the host left for the plug-in: "name=value"
/// lines, each ending with a line break.
std::string LeParametrosSessao();

/// True when `name` is an identifier, optionally schema-qualified ("KORVA.CONFIG_KORVA").
bool IsSqlIdentifier(const std::string& name);
/// A name as a quoted SQL identifier (a double quote inside it doubled).
std::string IdentificadorSql(const std::string& nome);
/// A value as an SQL text literal (every single quote doubled).
std::string LiteralSql(const std::string& valor);
/// A value's text in its exact digits, as a statement takes a number: a whole number as its
/// digits, a floating value in its shortest exact form without exponent ("1234567890123456768",
/// "0.1"), anything else as its text.
std::string TextoExato(const korva::db::TValue& valor);
