#pragma once
// Deployment settings of the plug-ins: the secrets and addresses that a connection opening by
// itself needs. They are read from the environment first, then from a deployment file, and are
// never written to logs, messages or the clipboard.
//
//   KORVA_DB_SERVER     the database service (SERVER NAME of the connection)
//   KORVA_DB_USER       the ERP's administrative database account (USER NAME)
//   KORVA_DB_PASSWORD   that account's password (PASSWORD)
//   KORVA_ROLE_PASSWORD the password of the role KORVA_USER
//
// The deployment file is named by KORVA_DEPLOY_FILE (default ~/.config/korva/plugins.conf):
// NAME=VALUE lines, '#' comments. It must belong to the user running the host and give no right
// at all to the group or the others (0600, 0400 or 0700: the mode's last two digits 0);
// otherwise it is refused.

#include <optional>
#include <string>

namespace korva::frame {

/// The setting's value, or nothing when it is set nowhere (an empty value counts as unset).
/// Raises korva::Exception when the deployment file exists but is another user's or gives the
/// group or the others a right.
std::optional<std::string> DeploySetting(const std::string& name);

/// The setting's value; raises korva::Exception naming the setting when it is missing:
/// "Configuração de implantação ausente: <name> (<what>)".
std::string RequireDeploySetting(const std::string& name, const std::string& what);

}  // namespace korva::frame
