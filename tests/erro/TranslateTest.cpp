// Error translation: TF_Erro::Translate over the kinds of exception that reach the
// application object's exception handler, with what the user sees (the error dialog, the
// inconsistency list, message boxes) and what the copy puts on the clipboard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTest>

#include "C_Global_Form5.h"
#include "Fotos.h"
#include "ErroTestUtil.h"
#include "U_Erro.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "core/SysUtils.h"
#include "db/DBError.h"
#include "lang/SiLang.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Menus.h"

using namespace korva;
using namespace korva::erro_test;

namespace {

const char kMensagemContabil[] =
    "Não foi possível contabilizar o lançamento on-line. Verifique a integração contábil do documento e tente "
    "novamente.";
const char kCtbOnline[] =
    "do $$ begin raise exception 'CTB_ONLINE: lançamento 4711 da espécie DUPLICATA sem integração contábil'; end $$";
const char kDuplicado[] = "insert into korva.usuario (usuario, nome) values ('KORVA', 'Outro administrador')";

std::string Copia(const std::string& shown, const std::string& technical) {
    return "****** Mensagem Exibida ******\n" + shown + "\n\n****** Mensagem Técnica ******\n" + technical + "\n";
}

// Rows that the ERP's posting leaves for grava_inconsistencia.
void Pendentes(int rows) {
    for (int i = 1; i <= rows; ++i)
        Sql("insert into korva_fis.inconsistencia_pendente values (1, '2026-12-1" + std::to_string(i) +
            "'::oracle.date, 'CH" + std::to_string(i) + "', 'DUPLICATA', 'DOC-" + std::to_string(i) +
            "', 'Conta contábil sem centro de custo no lançamento " + std::to_string(i) + "')");
}

std::string Chamadas() { return SqlValue("select string_agg(rotina, ',' order by n) from public.teste_chamada"); }
int Restantes() {
    return std::stoi(SqlValue("select (select count(*) from korva_fis.inconsistencia_pendente) + "
                              "(select count(*) from korva_fis.inconsistencia_contabilizacao)"));
}

// Ends the host's session from the server's side: the connection the library shares is gone.
void PerdeConexao(db::TDatabase& host) {
    db::TQuery q;
    q.SetDatabaseName(host.DatabaseName());
    q.SQL().Add("select pg_backend_pid() pid from dual");
    q.Open();
    const std::string pid = q.Fields(0).AsString();
    q.Close();
    Sql("select pg_terminate_backend(" + pid + ", 5000)");
}

// A statement on a session the server has ended.
std::exception_ptr ErroDeConexaoPerdida() {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("select pg_backend_pid() pid from dual");
    q.Open();
    const std::string pid = q.Fields(0).AsString();
    q.Close();
    Sql("select pg_terminate_backend(" + pid + ", 5000)");
    return ErroDoBanco("select 1 from dual");
}

// A statement after the one that found the session gone: the layer itself refuses it.
std::exception_ptr ErroDepoisDaPerda() {
    ErroDeConexaoPerdida();
    return ErroDoBanco("select 2 from dual");
}

struct TBox {
    std::string Text;  // "$T": the technical text of the error being handled
    ui::TMsgDlgType Type = ui::TMsgDlgType::mtError;
    ui::TMsgDlgButtons Buttons = ui::mbOK;
};

struct TCase {
    const char* Name;
    /// What the ERP's posting left before the error (rows for grava_inconsistencia).
    int Pending = 0;
    /// The error that reaches the handler.
    std::function<std::exception_ptr()> Error{};
    /// After the error is raised, before it is translated.
    std::function<void(db::TDatabase& host)> Then{};
    /// The inconsistency list fails while it is shown.
    bool ListFails = false;

    // What the user sees.
    std::vector<std::string> Forms{};  // modal shows, in order
    std::string Memo{};                // the error dialog's message ("$T": the technical text)
    int Listed = -1;                 // rows in the inconsistency list (-1: not shown)
    std::vector<TBox> Boxes{};         // message boxes
    bool CopyUpdated = false;        // the dialog's copy put the texts on the clipboard
    bool TechnicalKept = false;      // sMensagemTecnica holds the error's text afterwards
    std::string Calls{};               // inconsistency routines run
    int Language = 1;                  // the library's interface language
};

void PrintTo(const TCase& c, std::ostream* os) { *os << c.Name; }

const TCase kCases[] = {
    {.Name = "DatabaseErrorWithAnErpMessage",
     .Error = [] { return ErroDoBanco(kDuplicado); },
     .Forms = {"TF_Erro"},
     .Memo = "Registro já cadastrado.",
     .CopyUpdated = true,
     .TechnicalKept = true},
    {.Name = "DatabaseErrorWithoutAnErpMessage",
     .Error = [] { return ErroDoBanco("select nome from korva.tabela_que_nao_existe"); },
     .Forms = {"TF_Erro"},
     .Memo = "$T",
     .CopyUpdated = true,
     .TechnicalKept = true},
    {.Name = "SilentAbortShowsNothing", .Error = [] { return Raised([] { Abort(); }); }},
    {.Name = "AccountingErrorListsTheInconsistencies",
     .Pending = 3,
     .Error = [] { return ErroDoBanco(kCtbOnline); },
     .Forms = {"TF_ProcessarContabilizacaoInconsistencia"},
     .Listed = 3,
     .Calls = "grava,zera"},
    {.Name = "AccountingErrorWithoutInconsistenciesShowsTheOrdinaryMessage",
     .Error = [] { return ErroDoBanco(kCtbOnline); },
     .Forms = {"TF_Erro"},
     .Memo = kMensagemContabil,
     .CopyUpdated = true,
     .TechnicalKept = true,
     .Calls = "grava,zera"},
    {.Name = "LowerCaseCtbOnlineIsAnOrdinaryError",
     .Pending = 1,
     .Error = [] { return Raised([] { throw Exception("erro ctb_online na integração"); }); },
     .Forms = {"TF_Erro"},
     .Memo = kMensagemContabil,  // the ERP's lookup ignores case; the branch does not
     .CopyUpdated = true,
     .TechnicalKept = true},
    // The ERP's messages can't be asked for: the dialog names the loss itself, in the
    // interface language, with the server's own text below it.
    {.Name = "ALostConnectionIsNamed",
     .Error = ErroDeConexaoPerdida,
     .Forms = {"TF_Erro"},
     .Memo = std::string("A conexão com o banco de dados foi perdida") + "\n$T",
     .CopyUpdated = true,
     .TechnicalKept = true},
    {.Name = "AStatementAfterTheLossIsNamedToo",
     .Error = ErroDepoisDaPerda,
     .Forms = {"TF_Erro"},
     .Memo = "A conexão com o banco de dados foi perdida\n$T",
     .CopyUpdated = true,
     .TechnicalKept = true},
    {.Name = "ALostConnectionInSpanish",
     .Error = ErroDepoisDaPerda,
     .Forms = {"TF_Erro"},
     .Memo = "Se perdió la conexión con la base de datos\n$T",
     .CopyUpdated = true,
     .TechnicalKept = true,
     .Language = 2},
    {.Name = "ALostConnectionInEnglish",
     .Error = ErroDeConexaoPerdida,
     .Forms = {"TF_Erro"},
     .Memo = "The connection to the database was lost\n$T",
     .CopyUpdated = true,
     .TechnicalKept = true,
     .Language = 3},
    {.Name = "FailureDuringTranslationShowsTheOriginalError",
     .Error = [] { return ErroDoBanco(kDuplicado); },
     .Then = PerdeConexao,
     .Boxes = {{"$T"}},
     .TechnicalKept = true},  // kept before the lookup failed
    {.Name = "FailureDuringAccountingTranslationShowsTheOriginalError",
     .Pending = 2,
     .Error = [] { return ErroDoBanco(kCtbOnline); },
     .Then = PerdeConexao,
     .Boxes = {{"$T"}}},
    {.Name = "FailureWhileListingStillCleansUpAndShowsTheOriginalError",
     .Pending = 2,
     .Error = [] { return ErroDoBanco(kCtbOnline); },
     .ListFails = true,
     .Forms = {"TF_ProcessarContabilizacaoInconsistencia"},
     .Listed = 2,
     .Boxes = {{"$T"}},
     .Calls = "grava,zera"},
};

class TranslateTest : public LibraryFixture, public ::testing::WithParamInterface<TCase> {};

TEST_P(TranslateTest, WhatTheUserSees) {
    const TCase& c = GetParam();
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(c.Language);
    struct Portugues {
        ~Portugues() { DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1); }
    } portugues;
    Pendentes(c.Pending);
    F_Erro->sMensagemTecnica = "texto técnico anterior";
    F_Erro->Memo1->SetCaption("mensagem anterior");
    const std::exception_ptr error = c.Error();
    ASSERT_TRUE(error);
    const std::string technical = Texto(error);
    if (c.Then) c.Then(*host);
    auto expand = [&](std::string s) {
        const size_t at = s.find("$T");
        return at == std::string::npos ? s : s.replace(at, 2, technical);
    };

    std::string memo, copied;
    int listed = -1;
    std::string footer;
    for (int i = 0; i < 2; ++i)
        runner.Then([&](ui::TForm& f) {
            if (auto* erro = dynamic_cast<TF_Erro*>(&f)) {
                memo = erro->Memo1->Caption();
                erro->Copiarinformaestcnicas1->Click();
                copied = Clipboard();
                erro->SpeedButton1->Click();
                EXPECT_EQ(erro->ModalResult(), ui::mrOk);
            } else if (auto* lista = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia*>(&f)) {
                EXPECT_EQ(lista, F_ProcessarContabilizacaoInconsistencia);
                listed = lista->cxGrid1->RowCount();
                footer = lista->RodapeTotal();
                if (c.ListFails) throw Exception("falha ao listar");
                lista->B_Sair->Click();
            }
        });

    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        F_Erro->Translate(nullptr, e);  // never raises
    }
    QApplication::processEvents();  // the released inconsistency form goes

    EXPECT_EQ(runner.Ran(), c.Forms);
    EXPECT_EQ(F_Erro->sMensagemTecnica, c.TechnicalKept ? technical : "texto técnico anterior");
    if (!c.Memo.empty()) {
        EXPECT_EQ(memo, expand(c.Memo));
    } else {
        EXPECT_EQ(F_Erro->Memo1->Caption(), "mensagem anterior");  // not shown: as it was
    }
    EXPECT_EQ(listed, c.Listed);
    if (c.Listed >= 0) {
        EXPECT_EQ(footer, "Total:" + std::to_string(c.Listed));
    }
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
    ASSERT_EQ(messages.Shown().size(), c.Boxes.size());
    for (size_t i = 0; i < c.Boxes.size(); ++i) {
        EXPECT_EQ(messages.Shown()[i].Text, expand(c.Boxes[i].Text));
        EXPECT_EQ(messages.Shown()[i].Type, c.Boxes[i].Type);
        EXPECT_EQ(messages.Shown()[i].Buttons, c.Boxes[i].Buttons);
    }
    if (c.CopyUpdated) {
        EXPECT_EQ(copied, Copia(expand(c.Memo), technical));
        EXPECT_EQ(Clipboard(), copied);
    } else {
        EXPECT_EQ(Clipboard(), "(antes)");
    }
    if (!c.Then) {  // the connection is still there to look
        EXPECT_EQ(Chamadas(), c.Calls);
        // Emptied after, whatever happened (an ordinary error leaves the posting's rows alone).
        EXPECT_EQ(Restantes(), c.Calls.empty() ? c.Pending : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TranslateTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TCase>& p) { return std::string(p.param.Name); });

class ErroTest : public LibraryFixture {};

TEST_F(ErroTest, TheDialogsLayout) {
    EXPECT_EQ(F_Erro->Caption(), "Mensagem");
    EXPECT_TRUE(F_Erro->Window()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(F_Erro->Window()->width(), 479);
    EXPECT_EQ(F_Erro->Window()->height(), 208);
    EXPECT_EQ(F_Erro->Color(), ui::clWhite);
    struct Box {
        ui::TControl* control;
        int left, top, width, height;
    } boxes[] = {{F_Erro->Image1, 0, 0, 479, 208},
                 {F_Erro->Memo1, 159, 71, 305, 90},
                 {F_Erro->SpeedButton1, 270, 169, 100, 25}};
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.control->Name());
        EXPECT_EQ(b.control->Left(), b.left);
        EXPECT_EQ(b.control->Top(), b.top);
        EXPECT_EQ(b.control->Width(), b.width);
        EXPECT_EQ(b.control->Height(), b.height);
    }
    EXPECT_EQ(F_Erro->Image2->Left(), 164);
    EXPECT_EQ(F_Erro->Image2->Top(), 14);
    EXPECT_TRUE(F_Erro->Memo1->ReadOnly());
    auto* memo = static_cast<QPlainTextEdit*>(F_Erro->Memo1->Widget());
    EXPECT_EQ(memo->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(0, 0, 0x80));
    EXPECT_EQ(F_Erro->SpeedButton1->Caption(), "&OK");
    ASSERT_EQ(F_Erro->PopupMenu1->Items().size(), 2u);
    EXPECT_EQ(F_Erro->Copiarinformaestcnicas1->Caption(), "Copiar informações técnicas");
    EXPECT_EQ(F_Erro->Fechar1->Caption(), "Fechar");
    EXPECT_EQ(F_Erro->Fechar1->ShortCut(), "Enter");
    EXPECT_EQ(F_Erro->Fechar1->Action()->shortcut(), QKeySequence(Qt::Key_Return));
    EXPECT_EQ(memo->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_FALSE(static_cast<QLabel*>(F_Erro->Image1->Widget())->pixmap().isNull());
    EXPECT_FALSE(static_cast<QLabel*>(F_Erro->Image2->Widget())->pixmap().isNull());

    // The screenshot of the dialog as an error shows it.
    const std::exception_ptr error = ErroDoBanco(kDuplicado);
    runner.Then([&](ui::TForm& f) {
        Activate(f);
        const QImage shot = f.Window()->grab().toImage();
        EXPECT_EQ(shot.size(), QSize(479, 208));
        testfoto::Guarda(shot, "erro-dialog");
        // The navy band on the left, the white body, and the message in navy in the memo.
        EXPECT_EQ(testfoto::Conta(shot, QRect(10, 10, 20, 20), QColor(0x00, 0x00, 0x80), 40), 400);
        EXPECT_EQ(shot.pixelColor(470, 190), QColor(Qt::white));
        EXPECT_GT(testfoto::Conta(shot, QRect(159, 71, 305, 90), QColor(0x00, 0x00, 0x80), 60), 30);
        // Enter (the menu's shortcut) closes the dialog with OK.
        QTest::keyClick(F_Erro->Memo1->Widget(), Qt::Key_Return);
    });
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        F_Erro->Translate(nullptr, e);
    }
    EXPECT_EQ(F_Erro->ModalResult(), ui::mrOk);
}

// The rows of the memo's area that hold navy text, as bands of adjacent rows.
std::vector<std::pair<int, int>> LinhasDeTexto(const QImage& shot) {
    std::vector<std::pair<int, int>> bandas;
    for (int y = 71; y < 71 + 90; ++y) {
        const bool texto = testfoto::Conta(shot, QRect(159, y, 305, 1), QColor(0x00, 0x00, 0x80), 60) > 0;
        if (!texto) continue;
        if (!bandas.empty() && bandas.back().second == y - 1) bandas.back().second = y;
        else bandas.push_back({y, y});
    }
    return bandas;
}

// The dialog of a lost connection in each interface language: the name of the loss on its own
// line, the server's text below it.
TEST_F(ErroTest, TheLostConnectionInEachLanguage) {
    const char* const nomes[] = {"A conexão com o banco de dados foi perdida",
                                 "Se perdió la conexión con la base de datos",
                                 "The connection to the database was lost"};
    std::vector<QImage> fotos;
    for (int idioma = 1; idioma <= 3; ++idioma) {
        SCOPED_TRACE(idioma);
        DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(idioma);
        // The first loses the session; the later ones are statements on the session gone.
        const std::exception_ptr error = idioma == 1 ? ErroDeConexaoPerdida() : ErroDoBanco("select 1 from dual");
        std::string memo;
        runner.Then([&](ui::TForm& f) {
            Activate(f);
            memo = F_Erro->Memo1->Caption();
            const QImage shot = f.Window()->grab().toImage();
            testfoto::Guarda(shot, "conexao-perdida-" + std::to_string(idioma));
            fotos.push_back(shot);
            f.SetModalResult(ui::mrOk);
        });
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            F_Erro->Translate(nullptr, e);
        }
        EXPECT_EQ(memo, nomes[idioma - 1] + std::string("\n") + Texto(error));
        ASSERT_EQ(fotos.size(), static_cast<size_t>(idioma));
        const auto bandas = LinhasDeTexto(fotos.back());
        // The name and, below it after a gap, the server's text.
        ASSERT_GE(bandas.size(), 2u);
        EXPECT_LT(bandas[0].second, bandas[1].first - 1);
        EXPECT_LT(bandas[0].second - bandas[0].first, 20);  // one line
    }
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
    // Each language draws its own first line.
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            const QRect primeira(159, 71, 305, 18);
            EXPECT_NE(fotos[static_cast<size_t>(a)].copy(primeira), fotos[static_cast<size_t>(b)].copy(primeira));
        }
}

TEST_F(ErroTest, AnExceptionOfAHandlerReachesTheDialogThroughTheApplicationObject) {
    // DBSync installed the handler; a user's click runs the button's handler through the wrapper.
    TF_Single_Form5* form = nullptr;
    ui::Application()->CreateForm(form);
    auto* failing = new ui::TButton(form, "B_Falha");
    failing->SetParent(form);
    failing->SetBounds(10, 60, 100, 25);
    failing->OnClick = [](ui::TComponent*) {
        db::TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add(kDuplicado);
        q.ExecSQL();
    };
    auto* aborting = new ui::TButton(form, "B_Aborta");
    aborting->SetParent(form);
    aborting->SetBounds(10, 90, 100, 25);
    aborting->OnClick = [](ui::TComponent*) { Abort(); };
    form->Show();
    std::string memo;
    runner.Then([&](ui::TForm& f) {
        memo = static_cast<TF_Erro&>(f).Memo1->Caption();
        f.SetModalResult(ui::mrOk);
    });
    QTest::mouseClick(failing->Widget(), Qt::LeftButton);
    EXPECT_EQ(runner.Ran(), std::vector<std::string>{"TF_Erro"});
    EXPECT_EQ(memo, "Registro já cadastrado.");
    EXPECT_NE(F_Erro->sMensagemTecnica.find("violates unique constraint"), std::string::npos);

    QTest::mouseClick(aborting->Widget(), Qt::LeftButton);  // the silent abort: nothing more
    EXPECT_EQ(runner.Ran().size(), 1u);
    EXPECT_TRUE(messages.Shown().empty());
    ui::Free(form);
}

TEST_F(ErroTest, AnAccountingErrorDoesNotChangeWhatALaterCopyPutsOnTheClipboard) {
    runner.Then([](ui::TForm& f) { f.SetModalResult(ui::mrOk); });
    try {
        std::rethrow_exception(ErroDoBanco(kDuplicado));
    } catch (const std::exception& e) {
        F_Erro->Translate(nullptr, e);
    }
    F_Erro->Copiarinformaestcnicas1->Click();
    const std::string first = Clipboard();
    EXPECT_EQ(first.rfind("****** Mensagem Exibida ******\nRegistro já cadastrado.\n\n", 0), 0u) << first;

    Pendentes(1);
    runner.Then([](ui::TForm& f) { static_cast<TF_ProcessarContabilizacaoInconsistencia&>(f).B_Sair->Click(); });
    try {
        std::rethrow_exception(ErroDoBanco(kCtbOnline));
    } catch (const std::exception& e) {
        F_Erro->Translate(nullptr, e);
    }
    EXPECT_EQ(runner.Ran().back(), "TF_ProcessarContabilizacaoInconsistencia");
    QGuiApplication::clipboard()->setText("outra coisa");
    F_Erro->Copiarinformaestcnicas1->Click();
    EXPECT_EQ(Clipboard(), first);
}

TEST_F(ErroTest, TheTechnicalTextNeverCarriesConnectionParametersOrPasswords) {
    const std::string rolePassword = "ROLEPASSWORD1234567890ABCDEFG";  // 29 characters, as shipped
    setenv("KORVA_ROLE_PASSWORD", rolePassword.c_str(), 1);
    setenv("KORVA_DB_PASSWORD", "senha-da-conta-administrativa", 1);
    DataModule_Library->Database1->Params().SetValues("PASSWORD", "senha-da-sessao");
    const std::string raw =
        "could not connect: host=/var/run/korva port=5432 user=korva_admin password='p@ss word' dbname=erp; "
        "USER NAME=KORVA PASSWORD=senha-da-sessao; SET ROLE KORVA_USER IDENTIFIED BY " + rolePassword +
        "; uri postgresql://korva:segredo@localhost/erp; again senha-da-conta-administrativa";
    runner.Then([](ui::TForm& f) {
        static_cast<TF_Erro&>(f).Copiarinformaestcnicas1->Click();
        f.SetModalResult(ui::mrOk);
    });
    F_Erro->Translate(nullptr, db::EDatabaseError(raw));

    const std::string masked =
        "could not connect: host=*** port=*** user=*** password=*** dbname=***; "
        "USER NAME=*** PASSWORD=***; SET ROLE KORVA_USER IDENTIFIED BY ***; uri postgresql://***@localhost/erp; "
        "again ***";
    EXPECT_EQ(F_Erro->sMensagemTecnica, masked);
    EXPECT_EQ(F_Erro->Memo1->Caption(), masked);  // the ERP has no message: the text itself
    for (const std::string& secret : {rolePassword, std::string("senha-da-conta-administrativa"),
                                      std::string("senha-da-sessao"), std::string("p@ss"), std::string("segredo"),
                                      std::string("korva_admin"), std::string("/var/run/korva")}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(Clipboard().find(secret), std::string::npos);
        EXPECT_EQ(F_Erro->Memo1->Caption().find(secret), std::string::npos);
    }

    // The fallback box masks the same way.
    PerdeConexao(*host);
    F_Erro->Translate(nullptr, db::EDatabaseError(raw));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].Text, masked);
    unsetenv("KORVA_ROLE_PASSWORD");
    unsetenv("KORVA_DB_PASSWORD");
}

TEST(OcultaSegredos, MasksConnectionParametersByName) {
    struct {
        const char* text;
        const char* masked;
    } cases[] = {
        {"password=abc", "password=***"},
        {"PASSWORD = 'a b\\'c' user=x", "PASSWORD = *** user=***"},
        {"(host=/tmp,port=5432)", "(host=***,port=***)"},
        {"SERVER NAME=erp;USER NAME=KORVA", "SERVER NAME=***;USER NAME=***"},
        {"username=bob dbname=", "username=bob dbname="},  // not a parameter; nothing to mask
        {"set role korva_user identified by \"S3nha\";", "set role korva_user identified by ***;"},
        {"identified  by\tX1 and identifiedby Y", "identified  by\t*** and identifiedby Y"},
        {"oracle://scott:tiger@db/orcl and http://site/x@y", "oracle://***@db/orcl and http://site/x@y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(OcultaSegredos(c.text), c.masked);
    }
}

TEST(OcultaSegredos, ALongMessageIsMaskedInOnePass) {
    const std::string tail(200000, 'x');
    EXPECT_EQ(OcultaSegredos("password=" + tail + " fim"), "password=*** fim");
}

TEST(OcultaSegredos, LeavesOrdinaryTextsAlone) {
    for (const char* text : {"duplicate key value violates unique constraint \"usuario_pkey\"",
                             "column \"user_name\" does not exist", "Sequence SEQ_X não existe!", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(OcultaSegredos(text), text);
    }
}

}  // namespace
