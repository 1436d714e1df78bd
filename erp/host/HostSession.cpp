/*
 * Prepares the database session that a plug-in will share: parameters go in as table rows, and the
 * current company, user and program are set through KORVA.PKG_KORVA. The functions keep no state
 * of their own between calls. Company and user are checked before their package call, so a
 * rejected value leaves that setting as it was.
 */
#include "HostSession.h"

#include "db/Database.h"
#include "db/Params.h"
#include "db/Query.h"
#include "core/SysUtils.h"
#include "db/Value.h"

namespace korva::host {

void WriteSessionRows(db::TDatabase& database,
                      const std::vector<std::pair<std::string, std::string>>& parameters) {
    int order = 0;
    for (const auto& [name, value] : parameters) {
        db::TParams p;
        p.CreateParam(db::ftString, "name").SetAsString("*BDE*" + name);
        p.CreateParam(db::ftString, "value").SetAsString(value);
        // The pre-increment numbers the rows from 1, so a repeated name still gets a row with its
        // own position.
        p.CreateParam(db::ftFloat, "ordem").SetAsFloat(++order);
        database.Execute(
            "insert into korva.korva_session (name, c_value, n_value) values (:name, :value, :ordem)", &p);
    }
}

void SetSessionCompany(db::TDatabase& database, const std::string& company) {
    // Text that is no number, and codes such as "0" or "-3", raise here.
    const auto code = TryStrToInt64(company);
    if (!code || *code <= 0) throw Exception("Empresa inválida: " + company);
    db::TParams p;
    p.CreateParam(db::ftFloat, "EMPRESA").SetAsInteger(*code);
    database.Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:EMPRESA); END;", &p);
}

void SetSessionUser(db::TDatabase& database, const std::string& user) {
    db::TParams p;
    p.CreateParam(db::ftString, "USUARIO").SetAsString(user);
    db::TQuery q;
    q.SetDatabaseName(database.DatabaseName());
    // Only the bound value is upper-cased: "ana" matches a row stored as ANA.
    q.SQL().Add("SELECT USUARIO FROM KORVA.USUARIO WHERE USUARIO = UPPER(:USUARIO)");
    q.ParamByName("USUARIO").SetAsString(user);
    q.Open();
    if (q.IsEmpty()) throw Exception("Usuário não cadastrado: " + user);
    database.Execute("BEGIN KORVA.PKG_KORVA.SET_USUARIO(:USUARIO); END;", &p);
}

void SetSessionProgram(db::TDatabase& database, const std::string& program) {
    db::TParams p;
    p.CreateParam(db::ftString, "PROGRAMA").SetAsString(program);
    database.Execute("BEGIN KORVA.PKG_KORVA.SET_PROGRAMA(:PROGRAMA); END;", &p);
}

}  // namespace korva::host
