// korva-host: the stand-in for the ERP executable. It owns the QApplication and its own database
// connection, leaves the session rows for a plug-in, loads it, attaches it with DBSync, calls its
// exports and shuts it down with LibExit before unloading it.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>

#include "HostSession.h"
#include "PluginLibrary.h"
#include "db/Database.h"
#include "db/Query.h"

using namespace korva;

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: korva-host [options] attach <plugin.so>...\n"
                 "       korva-host [options] screen <plugin.so> <export> [--modeless]\n"
                 "options:\n"
                 "  --language N         interface language of the plug-in (1 pt, 2 es, 3 en)\n"
                 "  --company N          company the plug-in's own connection starts on\n"
                 "  --session NAME=VALUE one more session parameter (repeatable)\n");
}

struct TOptions {
    std::string language = "1";
    std::string company = "1";
    std::vector<std::pair<std::string, std::string>> extra;
    std::vector<std::string> args;
    bool modeless = false;
};

bool Parse(int argc, char** argv, TOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error("missing value after " + a);
            return argv[++i];
        };
        if (a == "--language") o.language = next();
        else if (a == "--company") o.company = next();
        else if (a == "--modeless") o.modeless = true;
        else if (a == "--session") {
            const std::string kv = next();
            const size_t eq = kv.find('=');
            if (eq == std::string::npos) throw std::runtime_error("--session needs NAME=VALUE");
            o.extra.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else if (a == "-h" || a == "--help") return false;
        else o.args.push_back(a);
    }
    return !o.args.empty();
}

// What the host hands over: the connection's own parameters (never its password) and the
// plug-in's language and company.
std::vector<std::pair<std::string, std::string>> SessionParameters(db::TDatabase& database, const TOptions& o) {
    db::TQuery q;
    q.SetDatabaseName(database.DatabaseName());
    q.SQL().Add("select current_database() banco, user usuario from dual");
    q.Open();
    std::vector<std::pair<std::string, std::string>> p = {
        {"SERVER NAME", q.FieldByName("BANCO").AsString()},
        {"USER NAME", q.FieldByName("USUARIO").AsString()},
        {"LANGUAGE", o.language},
        {"DEFAULT COMPANY", o.company},
    };
    p.insert(p.end(), o.extra.begin(), o.extra.end());
    return p;
}

void Attach(host::TPluginLibrary& plugin, db::TDatabase& database, const TOptions& o, const std::string& path) {
    const auto params = SessionParameters(database, o);
    host::WriteSessionRows(database, params);
    std::printf("korva-host: wrote %zu session rows\n", params.size());
    plugin.Load(path);
    std::printf("korva-host: loaded %s\n", path.c_str());
    plugin.DBSync(database.Handle());
    std::printf("korva-host: DBSync done (language %s)\n", o.language.c_str());
}

void Shutdown(host::TPluginLibrary& plugin) {
    plugin.LibExit();
    std::printf("korva-host: LibExit done\n");
    const std::string path = plugin.Path();
    plugin.Unload();
    std::printf("korva-host: unloaded %s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    TOptions o;
    try {
        if (!Parse(argc, argv, o)) {
            Usage();
            return 2;
        }
        db::TDatabase database("KorvaHost");
        database.Open();
        std::printf("korva-host: connected to the ERP database\n");
        const std::string command = o.args[0];
        if (command == "attach" && o.args.size() >= 2) {
            for (size_t i = 1; i < o.args.size(); ++i) {
                host::TPluginLibrary plugin;
                Attach(plugin, database, o, o.args[i]);
                Shutdown(plugin);
            }
        } else if (command == "screen" && o.args.size() == 3) {
            host::TPluginLibrary plugin;
            Attach(plugin, database, o, o.args[1]);
            plugin.CallScreen(o.args[2], !o.modeless);
            std::printf("korva-host: %s returned\n", o.args[2].c_str());
            if (o.modeless) app.exec();
            Shutdown(plugin);
        } else {
            Usage();
            return 2;
        }
        database.Close();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva-host: %s\n", e.what());
        return 1;
    }
}
