#pragma once
// The ERP stand-in's schema, routines and demo rows, exercised through the dataset layer with
// the statements the screens run. The server's clock is pinned (SYSDATE is 2025-03-21 10:00:00)
// in each suite's database copy.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TestDb.h"
#include "db/Query.h"
#include "db/Value.h"

namespace korva::standin {

/// Statement parameters by name; a value's kind gives its type (double: number, text, date).
using TParametros = std::vector<std::pair<std::string, db::TValue>>;

/// Pinned server date and time of the suites.
inline constexpr const char* kHoje = "2025-03-21 10:00:00";

class StandinTest : public testdb::DatabaseTest {
public:
    static void SetUpTestSuite();

protected:
    /// Opens `sql` on "Data_Base" with the parameters; the query is the caller's.
    std::unique_ptr<db::TQuery> Abre(const std::string& sql, const TParametros& parametros = {});
    /// Runs a statement that returns no rows; the rows it touched.
    int Executa(const std::string& sql, const TParametros& parametros = {});
    /// The first row's column as text ("" for null), of a statement opened with parameters.
    std::string Valor(const std::string& sql, const std::string& coluna, const TParametros& parametros = {});
};

/// A statement of the screens that must run on the demo rows: the rows it finds and, when
/// `coluna` is not null, a column of its first row as text.
struct ConsultaCase {
    const char* nome;
    const char* sql;
    TParametros parametros;
    int linhas;
    const char* coluna;
    const char* valor;
};

class ConsultasTest : public StandinTest, public ::testing::WithParamInterface<ConsultaCase> {};

/// A date of the demo rows (midnight).
db::TValue Data(int ano, int mes, int dia);

}  // namespace korva::standin
