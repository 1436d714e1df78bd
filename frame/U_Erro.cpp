#include "U_Erro.h"

#include <cctype>
#include <memory>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>

#include "DataModule_Library.h"
#include "DeploySettings.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "core/SysUtils.h"
#include "db/Database.h"
#include "db/Query.h"
#include "lang/SiLang.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/FormResource.h"
#include "ui/Menus.h"
#include "ui/Published.h"

using namespace korva;

TF_Erro* F_Erro = nullptr;

namespace {

constexpr korva::TMethodInfo kErroHandlers[] = {
    korva::Publish<&TF_Erro::SpeedButton1Click>("SpeedButton1Click"),
    korva::Publish<&TF_Erro::Copiarinformaestcnicas1Click>("Copiarinformaestcnicas1Click"),
};
constexpr ui::TFieldInfo kErroFields[] = {
    ui::Field<&TF_Erro::Image1>("Image1"),
    ui::Field<&TF_Erro::Image2>("Image2"),
    ui::Field<&TF_Erro::Memo1>("Memo1"),
    ui::Field<&TF_Erro::SpeedButton1>("SpeedButton1"),
    ui::Field<&TF_Erro::PopupMenu1>("PopupMenu1"),
    ui::Field<&TF_Erro::Copiarinformaestcnicas1>("Copiarinformaestcnicas1"),
    ui::Field<&TF_Erro::Fechar1>("Fechar1"),
    ui::Field<&TF_Erro::siLang_F_Erro>("siLang_F_Erro"),
};

// An anonymous block or statement on a query of its own, freed whatever happens.
void Executa(const std::string& sql) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add(sql);
    q.ExecSQL();
}

void Mascara(std::string& text, const std::string& secret) {
    if (secret.empty()) return;
    text = ReplaceAll(text, secret, "***");
}

bool Palavra(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool Branco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The end of a parameter's value that starts at `i`: a quoted text (backslash escapes inside
// single quotes, as libpq reads them) or a run up to a blank or one of `stops`.
size_t FimDoValor(const std::string& t, size_t i, std::string_view stops) {
    if (i < t.size() && (t[i] == '\'' || t[i] == '"')) {
        const char quote = t[i];
        size_t j = i + 1;
        while (j < t.size() && t[j] != quote) j += (t[j] == '\\' && quote == '\'' && j + 1 < t.size()) ? 2 : 1;
        return j < t.size() ? j + 1 : j;
    }
    size_t j = i;
    while (j < t.size() && !Branco(t[j]) && stops.find(t[j]) == std::string_view::npos) ++j;
    return j;
}

// "scheme://user:password@host": the part before '@'.
std::string MascaraUri(const std::string& t) {
    std::string out;
    size_t from = 0;
    for (size_t p = t.find("://"); p != std::string::npos; p = t.find("://", p + 3)) {
        const size_t start = p + 3;
        size_t j = start;
        while (j < t.size() && !Branco(t[j]) && t[j] != '/' && t[j] != '@') ++j;
        if (j >= t.size() || t[j] != '@' || j == start) continue;
        out += t.substr(from, start - from) + "***";
        from = j;
    }
    return out + t.substr(from);
}

// "name = value" for the connection parameters' names (ASCII case ignored).
std::string MascaraPares(const std::string& t) {
    static const char* const kNomes[] = {"password", "passwd", "pwd", "server name", "user name", "user",
                                         "hostaddr", "host", "port", "dbname", "service"};
    const std::string lower = AsciiLower(t);
    std::string out;
    size_t from = 0, i = 0;
    while (i < t.size()) {
        size_t valueEnd = std::string::npos, valueStart = 0;
        if (i == 0 || !Palavra(t[i - 1])) {
            for (const char* nome : kNomes) {
                const std::string_view n(nome);
                if (lower.compare(i, n.size(), n) != 0) continue;
                size_t j = i + n.size();
                if (j < t.size() && Palavra(t[j])) continue;
                while (j < t.size() && Branco(t[j])) ++j;
                if (j >= t.size() || t[j] != '=') continue;
                ++j;
                while (j < t.size() && Branco(t[j])) ++j;
                const size_t end = FimDoValor(t, j, ";,)'\"");
                if (end == j) continue;
                valueStart = j;
                valueEnd = end;
                break;
            }
        }
        if (valueEnd == std::string::npos) {
            ++i;
            continue;
        }
        out += t.substr(from, valueStart - from) + "***";
        from = i = valueEnd;
    }
    return out + t.substr(from);
}

// "IDENTIFIED BY password" (a role's password in SET ROLE or ALTER USER).
std::string MascaraIdentifiedBy(const std::string& t) {
    const std::string lower = AsciiLower(t);
    std::string out;
    size_t from = 0;
    for (size_t p = lower.find("identified"); p != std::string::npos; p = lower.find("identified", p + 10)) {
        if (p > 0 && Palavra(t[p - 1])) continue;
        size_t j = p + 10;
        const size_t blanks = j;
        while (j < t.size() && Branco(t[j])) ++j;
        if (j == blanks || lower.compare(j, 2, "by") != 0) continue;
        j += 2;
        const size_t afterBy = j;
        while (j < t.size() && Branco(t[j])) ++j;
        if (j == afterBy) continue;
        const size_t end = FimDoValor(t, j, ";");
        if (end == j) continue;
        out += t.substr(from, j - from) + "***";
        from = end;
        p = end > 10 ? end - 10 : 0;
    }
    return out + t.substr(from);
}

}  // namespace

std::string OcultaSegredos(std::string_view input) {
    std::string text(input);
    // The values of the password settings, wherever they stand.
    for (const char* setting : {"KORVA_DB_PASSWORD", "KORVA_ROLE_PASSWORD"}) {
        try {
            Mascara(text, frame::DeploySetting(setting).value_or(""));
        } catch (...) {
            // A refused deployment file holds no secret that could have reached a message.
        }
    }
    if (DataModule_Library && DataModule_Library->Database1)
        Mascara(text, DataModule_Library->Database1->Params().Values("PASSWORD"));
    // Then the parameters by their names; one linear scan each (no regular expressions: the
    // handler must not fail or recurse deeply on a long message).
    text = MascaraUri(text);
    text = MascaraPares(text);
    return MascaraIdentifiedBy(text);
}

const ui::TComponentClass TF_Erro::Class{"TF_Erro", &ui::TForm::Class, nullptr, {}, kErroHandlers, kErroFields};

TF_Erro::TF_Erro(ui::TComponent* owner) : TForm(owner, "F_Erro") { ui::ReadFormResource(*this, Class, "F_Erro"); }

void TF_Erro::SpeedButton1Click(ui::TComponent*) { SetModalResult(ui::mrOk); }

std::string TF_Erro::TextoCopia() const {
    std::string text;
    for (const std::string& line : {std::string("****** Mensagem Exibida ******"), Memo1->Caption(), std::string(),
                                    std::string("****** Mensagem Técnica ******"), sMensagemTecnica})
        text += line + "\n";
    return text;
}

void TF_Erro::Copiarinformaestcnicas1Click(ui::TComponent*) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString::fromStdString(TextoCopia()));
}

void TF_Erro::Translate(ui::TComponent*, const std::exception& e) {
    if (dynamic_cast<const EAbort*>(&e)) return;
    std::string tecnica;
    try {
        tecnica = OcultaSegredos(e.what());
    } catch (...) {
        tecnica = "Erro sem texto técnico disponível.";  // out of memory: never the unmasked text
    }
    try {
        // An error of the ERP's online accounting posting; an ordinary one when the posting
        // recorded no inconsistency (the user still learns that something failed).
        // With the connection gone, the ERP's messages can't be asked for: the dialog says so
        // in its own words and keeps the server's text behind it.
        if (const auto* db = dynamic_cast<const db::EDatabaseError*>(&e); db && db->ConnectionLost()) {
            Mostra(TextoConexaoPerdida() + "\n" + tecnica, tecnica);
            return;
        }
        if (std::string_view(e.what()).find("CTB_ONLINE") != std::string_view::npos && TraduzContabilizacao())
            return;
        TraduzOrdinario(tecnica);
    } catch (...) {
        // A failure of the translation never hides the error being handled: its own text is
        // shown in a plain error box (the error dialog may be what failed).
        try {
            ui::MessageDlg(tecnica, ui::TMsgDlgType::mtError, ui::mbOK);
        } catch (...) {
        }
    }
}

std::string TF_Erro::TextoConexaoPerdida() {
    // The form exists before the data module: it follows the library's language from the first
    // error on.
    if (DataModule_Library && siLang_F_Erro->Dispatcher() != DataModule_Library->siLangDispatcher_Main)
        siLang_F_Erro->SetDispatcher(DataModule_Library->siLangDispatcher_Main);
    return siLang_F_Erro->Text("IDS_0", "String");
}

void TF_Erro::Mostra(const std::string& mensagem, const std::string& tecnica) {
    // An error raised while the dialog is open (by its own handlers) must not overwrite it.
    if (Modal()) throw Exception("O diálogo de erro já está aberto");
    sMensagemTecnica = tecnica;
    Memo1->SetCaption(mensagem);
    ShowModal();
}

void TF_Erro::TraduzOrdinario(const std::string& tecnica) {
    if (Modal()) throw Exception("O diálogo de erro já está aberto");
    sMensagemTecnica = tecnica;  // kept also when the lookup fails
    std::string mensagem;
    {
        auto q = std::make_unique<db::TQuery>();
        q->SetDatabaseName("Data_Base");
        q->SQL().Add("select korva.pkg_erro.mensagem_erro(:1) mensagem from dual");
        q->ParamByName("1").SetAsString(tecnica);
        q->Open();
        mensagem = q->FieldByName("mensagem").AsString();
    }
    // An exception without a text has no message in the ERP either.
    if (mensagem.empty()) mensagem = tecnica.empty() ? "Erro desconhecido." : tecnica;
    Mostra(mensagem, tecnica);
}

bool TF_Erro::TraduzContabilizacao() {
    Executa("BEGIN"
            "  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"
            "END;");
    bool listou = false;
    std::exception_ptr falha;
    F_ProcessarContabilizacaoInconsistencia = nullptr;
    try {
        ui::Application()->CreateForm(F_ProcessarContabilizacaoInconsistencia);
        db::TQuery& q = *F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
        q.Close();
        q.Open();
        if (!q.IsEmpty()) {
            listou = true;
            F_ProcessarContabilizacaoInconsistencia->ShowModal();
        }
    } catch (...) {
        falha = std::current_exception();
    }
    if (F_ProcessarContabilizacaoInconsistencia) F_ProcessarContabilizacaoInconsistencia->Release();
    Executa("BEGIN"
            "  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
            "  DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;"
            "END;");
    if (falha) std::rethrow_exception(falha);
    return listou;
}
