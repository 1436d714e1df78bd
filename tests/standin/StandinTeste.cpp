/*
 * Runs SQL statements through a TQuery on the "Data_Base" database and checks what they return,
 * with the server's clock held at kHoje. The suite set-up first does the base class's work and
 * then replaces oracle.sysdate(), so statements that call that function read a fixed instant.
 * Valor reads through Abre, and so does the parameterised test.
 */
#include "StandinTeste.h"

#include "core/DateTime.h"

namespace korva::standin {

void StandinTest::SetUpTestSuite() {
    DatabaseTest::SetUpTestSuite();
    Sql(std::string("create or replace function oracle.sysdate() returns oracle.date language sql as "
                    "$$ select '") + kHoje + "'::oracle.date $$");
}

std::unique_ptr<db::TQuery> StandinTest::Abre(const std::string& sql, const TParametros& parametros) {
    auto q = std::make_unique<db::TQuery>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    for (const auto& [nome, valor] : parametros) q->ParamByName(nome).SetValue(valor);
    q->Open();
    return q;
}

int StandinTest::Executa(const std::string& sql, const TParametros& parametros) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : parametros) q.ParamByName(nome).SetValue(valor);
    q.ExecSQL();
    return q.RowsAffected();
}

std::string StandinTest::Valor(const std::string& sql, const std::string& coluna, const TParametros& parametros) {
    auto q = Abre(sql, parametros);
    return q->IsEmpty() ? std::string() : q->FieldByName(coluna).AsString();
}

TEST_P(ConsultasTest, Roda) {
    const ConsultaCase& c = GetParam();
    auto q = Abre(c.sql, c.parametros);
    EXPECT_EQ(q->RecordCount(), c.linhas);
    // The column is compared only when a row came back; on an empty result the count check above
    // is what tells.
    if (c.coluna != nullptr && !q->IsEmpty()) {
        EXPECT_EQ(q->FieldByName(c.coluna).AsString(), c.valor);
    }
}

db::TValue Data(int ano, int mes, int dia) { return db::TValue(EncodeDate(ano, mes, dia)); }

}  // namespace korva::standin
