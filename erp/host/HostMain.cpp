// korva-host: the stand-in for the ERP executable. It owns the QApplication and its own database
// connection, leaves the session rows for a plug-in, loads it, attaches it with DBSync, calls its
// exports and shuts it down with LibExit before unloading it.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QString>

#include <xcb/xcb.h>

#include "TF_RemessaCustodiaCheque.h"
#include "TF_RetornoCustodiaCheque.h"
#include "TF_RetornoCustodiaChequeDetalhe.h"
#include "FormulariosHost.h"
#include "HostSession.h"
#include "PluginLibrary.h"
#include "RetornoBanco.h"
#include "ScreenRun.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "ui/Dialogs.h"
#include "ui/Component.h"

using namespace korva;

namespace {

// Exit statuses.
constexpr int kOk = 0, kFailed = 1, kUsage = 2, kAnsweredHeadless = 3;

void Usage() {
    std::fprintf(stderr,
                 "usage: korva-host [options] attach <plugin.so>...\n"
                 "       korva-host [options] screen <plugin.so> <export> [--modeless] [--program NAME]\n"
                 "                  [--close-after SECONDS] [--picture FILE.png]\n"
                 "       korva-host [options] remessa <plugin.so> <lote> <arquivo> [--data-envio AAAA-MM-DD HH:MM:SS]\n"
                 "       korva-host [options] retorno <plugin.so> <conta> <arquivo>\n"
                 "       korva-host retorno-banco <remessa> <retorno> [--sem-item]\n"
                 "commands:\n"
                 "  remessa        writes the cheque-custody remittance of a batch not sent yet and\n"
                 "                 records it as sent\n"
                 "  retorno        stores a new custody return of the account and loads its file\n"
                 "  retorno-banco  the bank's return file for a remittance (--sem-item: cheques\n"
                 "                 found by their CMC7 only)\n"
                 "  screen         sets the screen (--program, by default BORDERO for ex_bordero and\n"
                 "                 PARAMETRO_FINANCEIRO for Ex_ParametroFinanceiro) and calls the export;\n"
                 "                 it needs a display (run it under xvfb-run without one) or --headless;\n"
                 "                 --close-after, SIGTERM or SIGINT close its windows as a user would,\n"
                 "                 --picture saves a picture of its window just before\n"
                 "options:\n"
                 "  --language N         interface language of the plug-in (1 pt, 2 es, 3 en)\n"
                 "  --company N          the session's company (default 1, the demo company); also the\n"
                 "                       company a plug-in's own connection starts on\n"
                 "  --session NAME=VALUE one more session parameter (repeatable)\n"
                 "  --user NAME          the session's application user (a user of KORVA.USUARIO), whose\n"
                 "                       rights the screens apply\n"
                 "  --headless           no windows: every message box goes to standard error and is\n"
                 "                       answered with its default button, every modal form is closed\n"
                 "                       at once; the exit status is 3 when any was answered that way\n"
                 "exit status: 0 done, 1 failed, 2 usage, 3 done headless with boxes answered\n");
}

struct TOptions {
    std::string language = "1";
    std::string company = "1";
    std::vector<std::pair<std::string, std::string>> extra;
    std::vector<std::string> args;
    bool modeless = false;
    std::string dataEnvio;
    bool semItem = false;
    bool headless = false;
    std::string user;
    std::string program;
    int closeAfterMs = 0;
    std::string picture;
};

// The screen name the ERP sets for each screen export: the program the users' rights name.
std::string DefaultProgram(const std::string& exportName) {
    if (exportName == "ex_bordero") return "BORDERO";
    if (exportName == "Ex_ParametroFinanceiro") return "PARAMETRO_FINANCEIRO";
    return {};
}

// Seconds as typed ("2.5"), read the same under any locale.
int Milliseconds(const std::string& text) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || !(seconds > 0) || seconds > 86400)
        throw std::runtime_error("--close-after needs a number of seconds (more than 0), not " + text);
    return static_cast<int>(seconds * 1000 + 0.5);
}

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
        else if (a == "--data-envio") o.dataEnvio = next();
        else if (a == "--sem-item") o.semItem = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--user") o.user = next();
        else if (a == "--program") o.program = next();
        else if (a == "--close-after") o.closeAfterMs = Milliseconds(next());
        else if (a == "--picture") o.picture = next();
        else if (a == "--session") {
            const std::string kv = next();
            const size_t eq = kv.find('=');
            if (eq == std::string::npos) throw std::runtime_error("--session needs NAME=VALUE");
            o.extra.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else if (a == "-h" || a == "--help") return false;
        else if (a.size() > 1 && a[0] == '-') throw std::runtime_error("unknown option " + a);
        else o.args.push_back(a);
    }
    if (o.args.empty()) throw std::runtime_error("no command given");
    return true;
}

// What is wrong with the command and its arguments (empty: nothing).
std::string CommandError(const std::vector<std::string>& args) {
    const std::string& command = args[0];
    const size_t n = args.size() - 1;
    auto wrong = [&](const char* wanted) {
        return command + " takes " + wanted + " (" + std::to_string(n) + (n == 1 ? " argument given)" : " arguments given)");
    };
    if (command == "attach") return n >= 1 ? "" : wrong("<plugin.so>...");
    if (command == "screen") return n == 2 ? "" : wrong("<plugin.so> <export>");
    if (command == "remessa") return n == 3 ? "" : wrong("<plugin.so> <lote> <arquivo>");
    if (command == "retorno") return n == 3 ? "" : wrong("<plugin.so> <conta> <arquivo>");
    if (command == "retorno-banco") return n == 2 ? "" : wrong("<remessa> <retorno>");
    return "unknown command " + command;
}

// A connection to the X server at DISPLAY, asked of the X library itself: the toolkit's platform
// plugin aborts the whole process when it cannot connect. Kept open until the toolkit has its
// own: an X server resets when its last client leaves, and refuses connections while it does.
struct TXConnection {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ~TXConnection() { xcb_disconnect(c); }
    bool Answers() const { return xcb_connection_has_error(c) == 0; }
};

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
    host::SetSessionCompany(database, o.company);
    std::printf("korva-host: session company %s\n", o.company.c_str());
    if (!o.user.empty()) {
        host::SetSessionUser(database, o.user);
        std::printf("korva-host: session user %s\n", o.user.c_str());
    }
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

// The text of an exception, taken while the code that made it is still loaded.
std::string Texto(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        const std::string t = e.what();
        return t.empty() ? "falha sem mensagem" : t;
    } catch (...) {
        return "falha sem mensagem";
    }
}

// Loads and attaches the plug-in, runs `work` with it, then shuts it down and unloads it, also
// when something failed. An exception raised inside the plug-in lives in the plug-in's code:
// its text is taken before the library goes, and the host raises an error of its own with it.
void ComPlugin(db::TDatabase& database, const TOptions& o, const std::string& path,
               const std::function<void(host::TPluginLibrary&)>& work) {
    host::TPluginLibrary plugin;
    std::string erro;
    try {
        Attach(plugin, database, o, path);
        if (work) work(plugin);
    } catch (...) {
        erro = Texto(std::current_exception());
    }
    if (plugin.Loaded()) {
        try {
            Shutdown(plugin);
        } catch (...) {
            const std::string falha = Texto(std::current_exception());
            plugin.Unload();
            if (erro.empty()) erro = falha;
        }
    }
    if (!erro.empty()) throw std::runtime_error(erro);
}

// Frees a host form through the component layer (its destruction handlers run).
template <typename T>
struct TFormaDoHost {
    T* form;
    ~TFormaDoHost() { ui::Free(form); }
    T* operator->() const { return form; }
};

int64_t NumeroArgumento(const std::string& text, const char* what) {
    size_t used = 0;
    int64_t n = 0;
    try {
        n = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size()) throw std::runtime_error(std::string(what) + " inválido: " + text);
    return n;
}

// The batch's remittance: the host's remittance form positioned on the batch (not sent yet), the
// sending date set, the file written by the plug-in, and then the batch recorded as sent.
void Remessa(host::TPluginLibrary& plugin, db::TDatabase& database, const TOptions& o, const std::string& lote,
             const std::string& arquivo) {
    const int64_t id = NumeroArgumento(lote, "Lote");
    TFormaDoHost<TF_RemessaCustodiaCheque> form{new TF_RemessaCustodiaCheque(nullptr, database.DatabaseName())};
    db::TQuery& lotes = *form->Q_MainTable;
    lotes.ParamByName("SITUACAO").SetAsFloat(0);
    lotes.Open();
    while (!lotes.Eof() && lotes.FieldByName("ID_CUSTODIA_CHEQUE").AsInteger() != id) lotes.Next();
    if (lotes.Eof()) throw std::runtime_error("Lote de custódia " + lote + " não encontrado entre os não enviados");
    form->Q_RemessaChequesCustodia->ParamByName("ID_CUSTODIA_CHEQUE").SetAsFloat(static_cast<double>(id));
    form->Q_RemessaChequesCustodia->Open();

    db::TQuery agora;
    agora.SetDatabaseName(database.DatabaseName());
    if (o.dataEnvio.empty()) {
        agora.SQL().Add("SELECT SYSDATE AGORA, USER USUARIO FROM DUAL");
    } else {
        agora.SQL().Add("SELECT TO_DATE(:DATA, 'YYYY-MM-DD HH24:MI:SS') AGORA, USER USUARIO FROM DUAL");
        agora.ParamByName("DATA").SetAsString(o.dataEnvio);
    }
    agora.Open();
    lotes.Edit();
    lotes.FieldByName("DATA_ENVIO").SetValue(agora.FieldByName("AGORA").Value());
    lotes.FieldByName("SITUACAO").SetAsFloat(1);
    lotes.FieldByName("USUARIO_ENVIO").SetAsString(agora.FieldByName("USUARIO").AsString());
    form->ArquivoRemessa = arquivo;
    try {
        plugin.CallFile("ex_remessa_custodia_cheque_bradesco", form.form);
    } catch (...) {
        lotes.Cancel();
        throw;
    }
    lotes.Post();
    try {
        db::TTransaction transacao(database);
        lotes.ApplyUpdates();
        transacao.Commit();
    } catch (...) {
        // A file of a batch not recorded as sent would go to the bank a second time later.
        std::remove(arquivo.c_str());
        std::fprintf(stderr, "korva-host: o lote não foi registrado como enviado; o arquivo %s foi removido\n",
                     arquivo.c_str());
        throw;
    }
    lotes.CommitUpdates();
    std::printf("korva-host: remessa do lote %s gravada em %s (%d cheques)\n", lote.c_str(), arquivo.c_str(),
                form->Q_RemessaChequesCustodia->RecordCount());
}

// A new custody return of the account with the file, loaded by the plug-in inside one
// transaction of the host: the return row and its items are committed together or not at all.
void Retorno(host::TPluginLibrary& plugin, db::TDatabase& database, const std::string& conta,
             const std::string& arquivo) {
    const int64_t codigoConta = NumeroArgumento(conta, "Conta");
    db::TQuery seq;
    seq.SetDatabaseName(database.DatabaseName());
    seq.SQL().Add("SELECT KORVA_FIN.SQ_CUSTODIA_CHEQUE_RETORNO.NEXTVAL ID FROM DUAL");
    seq.Open();
    const int64_t id = seq.FieldByName("ID").AsInteger();

    TFormaDoHost<TF_RetornoCustodiaCheque> lista{new TF_RetornoCustodiaCheque(nullptr, database.DatabaseName())};
    TFormaDoHost<TF_RetornoCustodiaChequeDetalhe> detalhe{
        new TF_RetornoCustodiaChequeDetalhe(nullptr, database.DatabaseName())};
    detalhe->AfterConstruction();
    {
        db::TTransaction transacao(database);
        db::TParams p;
        p.CreateParam(db::ftFloat, "ID").SetAsFloat(static_cast<double>(id));
        p.CreateParam(db::ftString, "ARQUIVO").SetAsString(arquivo);
        p.CreateParam(db::ftFloat, "CONTA").SetAsFloat(static_cast<double>(codigoConta));
        if (database.Execute("INSERT INTO KORVA_FIN.CUSTODIA_CHEQUE_RETORNO\n"
                             "  (ID_CUSTODIA_CHEQUE_RETORNO, CODIGO_EMPRESA, CODIGO_CONTA, NOME_ARQUIVO, DATA_RETORNO)\n"
                             "SELECT :ID, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, :ARQUIVO, SYSDATE\n"
                             "  FROM KORVA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA",
                             &p) != 1)
            throw std::runtime_error("Conta corrente " + conta + " não encontrada");
        db::TQuery& retornos = *lista->Q_MainTable;
        retornos.Open();
        while (!retornos.Eof() && retornos.FieldByName("ID_CUSTODIA_CHEQUE_RETORNO").AsInteger() != id) retornos.Next();
        detalhe->MainTable = &retornos;
        detalhe->AbreItens();
        plugin.CallFile("ex_retorno_custodia_cheque_bradesco", detalhe.form);
        transacao.Commit();
    }
    detalhe->Q_RetornoCustodia->CommitUpdates();
    detalhe->AbreItens();
    db::TQuery& itens = *detalhe->Q_RetornoCustodia;
    std::printf("korva-host: retorno %lld gravado com %d itens\n", static_cast<long long>(id), itens.RecordCount());
    for (itens.First(); !itens.Eof(); itens.Next())
        std::printf("korva-host: item de retorno %s: item da custódia %s\n",
                    itens.FieldByName("ID_CUSTODIA_RETORNO_ITEM").AsString().c_str(),
                    itens.FieldByName("ID_CUSTODIA_CHEQUE_ITEM").AsString().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    TOptions o;
    try {
        if (!Parse(argc, argv, o)) {
            Usage();
            return kUsage;
        }
        if (const std::string erro = CommandError(o.args); !erro.empty()) throw std::runtime_error(erro);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva-host: %s\n", e.what());
        Usage();
        return kUsage;
    }
    const std::string command = o.args[0];
    // The bank's stand-in only writes a file: no window, so no display and no toolkit.
    if (command == "retorno-banco") {
        try {
            host::MontaRetornoCustodia(o.args[1], o.args[2], !o.semItem);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "korva-host: %s\n", e.what());
            return kFailed;
        }
        std::printf("korva-host: retorno do banco gravado em %s\n", o.args[2].c_str());
        return kOk;
    }
    // The windows go where the environment says (a desktop shows them); headless they go
    // nowhere, and nothing waits for a user.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    const std::string qpa = set("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    const std::string platform = qpa.substr(0, qpa.find(':'));
    const bool invisible = platform == "offscreen" || platform == "minimal";
    const bool display = set("DISPLAY") || set("WAYLAND_DISPLAY");
    if (o.headless) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    } else if (command == "screen" && (!display || invisible)) {
        // A screen waits for its user: on a platform without a screen nobody could close it.
        std::fprintf(stderr,
                     "korva-host: screen needs a display to show its windows on (%s): run it on a desktop, "
                     "under xvfb-run (xvfb-run -a korva-host ... screen ...), or with --headless\n",
                     invisible ? ("QT_QPA_PLATFORM is " + qpa).c_str() : "DISPLAY is not set");
        return kUsage;
    } else if (!display && qpa.empty()) {
        std::fprintf(stderr, "korva-host: no display to show windows on (DISPLAY is not set); use --headless\n");
        return kUsage;
    }
    std::optional<TXConnection> x;
    if (!o.headless && (platform.empty() || platform == "xcb") && set("DISPLAY") && !x.emplace().Answers()) {
        std::fprintf(stderr,
                     "korva-host: cannot reach the display %s (DISPLAY): no X server answers there; run it on a "
                     "desktop, under xvfb-run (xvfb-run -a korva-host ...), or with --headless\n",
                     std::getenv("DISPLAY"));
        return kUsage;
    }
    QApplication app(argc, argv);
    x.reset();
    // Before any form: the component classes and the form resources its forms are built from.
    host::RegistraFormularios();
    // On a platform without a screen no one could answer a box either.
    const QString qtPlatform = QGuiApplication::platformName();
    if (o.headless || qtPlatform == "offscreen" || qtPlatform == "minimal") ui::SetHeadless(true);
    int status = kOk;
    try {
        db::TDatabase database("KorvaHost");
        database.Open();
        std::printf("korva-host: connected to the ERP database\n");
        if (command == "attach") {
            for (size_t i = 1; i < o.args.size(); ++i) ComPlugin(database, o, o.args[i], nullptr);
        } else if (command == "screen") {
            const std::string program = o.program.empty() ? DefaultProgram(o.args[2]) : o.program;
            bool semFoto = false;
            ComPlugin(database, o, o.args[1], [&](host::TPluginLibrary& plugin) {
                if (!program.empty()) {
                    host::SetSessionProgram(database, program);
                    std::printf("korva-host: screen %s\n", program.c_str());
                }
                std::fflush(stdout);
                host::TScreenRun run(o.closeAfterMs, o.picture);
                plugin.CallScreen(o.args[2], !o.modeless);
                std::printf("korva-host: %s returned\n", o.args[2].c_str());
                if (o.modeless && !ui::Headless()) app.exec();
                // The picture is taken as the windows are closed by the bound or a signal (a
                // failure to write it was told then).
                if (!o.picture.empty() && !run.PictureSaved()) {
                    semFoto = true;
                    if (!run.Closing())
                        std::fprintf(stderr, "korva-host: no picture was taken: the windows were closed before "
                                             "--close-after or a signal closed them\n");
                }
            });
            if (semFoto) status = kFailed;
        } else if (command == "remessa") {
            ComPlugin(database, o, o.args[1],
                      [&](host::TPluginLibrary& plugin) { Remessa(plugin, database, o, o.args[2], o.args[3]); });
        } else {
            ComPlugin(database, o, o.args[1],
                      [&](host::TPluginLibrary& plugin) { Retorno(plugin, database, o.args[2], o.args[3]); });
        }
        database.Close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva-host: %s\n", e.what());
        status = kFailed;
    }
    if (const int answered = ui::HeadlessAnswers(); answered > 0) {
        std::fprintf(stderr, "korva-host: %d %s sem tela\n", answered,
                     answered == 1 ? "caixa ou formulário respondido" : "caixas ou formulários respondidos");
        if (status == kOk) status = kAnsweredHeadless;
    }
    return status;
}
