#pragma once
// The host's side of the session handover: the rows it leaves in KORVA.KORVA_SESSION for a
// plug-in before it attaches it.

#include <string>
#include <utility>
#include <vector>

namespace korva::db {
class TDatabase;
}

namespace korva::host {

/// Writes one row per parameter, in order: NAME "*BDE*" + name, C_VALUE the value, N_VALUE the
/// position (1, 2, ...). Values are bound, never pasted into the statement.
void WriteSessionRows(korva::db::TDatabase& database,
                      const std::vector<std::pair<std::string, std::string>>& parameters);

/// Makes `company` (a company code, as digits) the session's current company, as the ERP does
/// when a user enters a company: the attached plug-in shares the session, so its company
/// routines, listing logos and reports follow it. Raises for a code that is no number or no
/// company of the database.
void SetSessionCompany(korva::db::TDatabase& database, const std::string& company);

/// Makes `user` (a user of KORVA.USUARIO, in any case) the session's application user, as the
/// ERP's login does: the screens read that user's rights. Raises for a user not registered.
void SetSessionUser(korva::db::TDatabase& database, const std::string& user);

/// Names the screen the host runs (KORVA.PKG_KORVA.SET_PROGRAMA): the rights of the screen's
/// user are those of that program.
void SetSessionProgram(korva::db::TDatabase& database, const std::string& program);

}  // namespace korva::host
