/*
 * Looks a named setting up in the process environment and, failing that, in a private text file.
 * The file is checked and read again on each lookup that reaches it, with nothing cached, so an
 * edit takes effect at the next call.
 */
#include "DeploySettings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "core/SysUtils.h"

namespace korva::frame {

namespace {

// An empty KORVA_DEPLOY_FILE counts as unset.
std::string DeployFileName() {
    if (const char* f = std::getenv("KORVA_DEPLOY_FILE"); f && *f) return f;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "") + "/.config/korva/plugins.conf";
}

std::optional<std::string> FromFile(const std::string& name) {
    const std::string file = DeployFileName();
    struct stat st {};
    // A file that cannot be examined, such as a missing one, means "not set" and raises nothing
    // here.
    if (stat(file.c_str(), &st) != 0) return std::nullopt;
    // Mode 0640 leaves 040 after the mask and is refused; 0600 leaves 0 and passes.
    if (st.st_uid != geteuid() || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw Exception("O arquivo de implantação " + file +
                        " deve pertencer ao usuário e não dar acesso a mais ninguém (nenhum direito para o grupo e "
                        "os outros, como no modo 600)");
    std::ifstream in(file);
    std::string line;
    std::optional<std::string> found;
    while (std::getline(in, line)) {
        const std::string t = Trim(line);
        if (t.empty() || t[0] == '#') continue;
        // Only the first '=' separates, so a value may contain more of them: "A=b=c" gives "b=c".
        const size_t eq = t.find('=');
        if (eq == std::string::npos) continue;
        // No early exit: the last line with the name wins, even an empty one, which then counts as
        // unset.
        if (Trim(t.substr(0, eq)) == name) found = Trim(t.substr(eq + 1));
    }
    if (found && found->empty()) return std::nullopt;
    return found;
}

}  // namespace

std::optional<std::string> DeploySetting(const std::string& name) {
    if (const char* v = std::getenv(name.c_str()); v && *v) return std::string(v);
    return FromFile(name);
}

std::string RequireDeploySetting(const std::string& name, const std::string& what) {
    if (auto v = DeploySetting(name)) return *v;
    throw Exception("Configuração de implantação ausente: " + name + " (" + what + ")");
}

}  // namespace korva::frame
