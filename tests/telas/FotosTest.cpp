// A picture of every screen of both plug-ins, the host's custody forms and the frame's base forms,
// and of every tab of each (tabs inside tabs too), on a real X server (tests/telas/run-xvfb.sh,
// xcb): to hold the screens as they are against a change that must not alter a pixel of them.
//
// Each picture is the window as it paints itself, saved as `<form>[.<tab>...].png` in the
// pictures' folder ($KORVA_FOTOS_DIR, else `fotos` in $KORVA_TELAS_DIR, else a temporary
// folder), with `fotos.txt` listing each picture's size and the SHA-256 of its pixels. With
// $KORVA_FOTOS_ANTES naming the folder of an earlier run, every picture must equal the one of the
// same name there pixel for pixel (a picture missing there, or one that differs, fails and says
// where); without it the pictures only have to show something. The text cursor does not blink and
// the mouse stays in the screen's corner, so two runs on the same data give the same pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Biblioteca.h"
#include "C_DetailGrid2.h"
#include "C_DetailGrid5.h"
#include "C_EntryGrid2.h"
#include "C_EntryGrid5.h"
#include "C_Global_Form5.h"
#include "DataModule_Library.h"
#include "Fotos.h"
#include "HostSession.h"
#include "JanelasModais.h"
#include "TF_RemessaCustodiaCheque.h"
#include "TF_RetornoCustodiaCheque.h"
#include "TF_RetornoCustodiaChequeDetalhe.h"
#include "TestDb.h"
#include "U_Bordero.h"
#include "U_Bordero_Detalhe.h"
#include "U_Erro.h"
#include "U_FiltroGlobal.h"
#include "C_FiltroGlobal2.h"
#include "U_ParametroDuplicataFactoring.h"
#include "U_ParametroFechamentoFreteComissao.h"
#include "U_ParametroFinanceiro.h"
#include "U_ParametroFinanceiroDetalhe.h"
#include "U_ParametroFinanceiroDetalheEmpenho.h"
#include "U_PesquisaGlobal.h"
#include "U_PesquisaGlobal2.h"
#include "U_PesquisaGlobal5.h"
#include "U_PesquisaGlobal5Report.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "db/Database.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Fonts.h"
#include "ui/Forms.h"

using namespace korva;
using korva::testui::Ativa;

namespace {

std::filesystem::path PastaDasFotos() {
    if (const char* d = std::getenv("KORVA_FOTOS_DIR"); d && *d) return d;
    if (const char* d = std::getenv("KORVA_TELAS_DIR"); d && *d) return std::filesystem::path(d) / "fotos";
    return std::filesystem::path(testing::TempDir()) / "korva-fotos-telas";
}

// The pictures of the whole run, by name: size and the hash of the pixels.
std::map<std::string, std::string>& Lista() {
    static std::map<std::string, std::string> lista;
    return lista;
}

// Lets the posted events and the layouts run out.
void Acomoda() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
}

void TiraFoto(QWidget* janela, const std::string& nome, bool vazia = false) {
    Acomoda();
    const QImage foto = janela->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::filesystem::path pasta = PastaDasFotos();
    std::filesystem::create_directories(pasta);
    const std::string arquivo = (pasta / (nome + ".png")).string();
    EXPECT_TRUE(foto.save(QString::fromStdString(arquivo))) << arquivo;
    if (!vazia) {
        EXPECT_TRUE(testfoto::MostraAlgo(foto)) << nome << ": the picture is one colour all over";
    }
    const QByteArray pixels(reinterpret_cast<const char*>(foto.constBits()), foto.sizeInBytes());
    const std::string hash = QCryptographicHash::hash(pixels, QCryptographicHash::Sha256).toHex().toStdString();
    EXPECT_TRUE(Lista().emplace(nome, std::to_string(foto.width()) + "x" + std::to_string(foto.height()) + " " + hash).second)
        << nome << ": two pictures of one name";
    const char* antes = std::getenv("KORVA_FOTOS_ANTES");
    if (!antes || !*antes) return;
    const QString referencia = QString::fromStdString((std::filesystem::path(antes) / (nome + ".png")).string());
    QImage outra;
    if (!outra.load(referencia)) {
        ADD_FAILURE() << nome << ": no picture of this name in " << antes;
        return;
    }
    outra = outra.convertToFormat(QImage::Format_RGB32);
    if (outra.size() != foto.size()) {
        ADD_FAILURE() << nome << ": " << foto.width() << "x" << foto.height() << ", before " << outra.width() << "x"
                      << outra.height();
        return;
    }
    int diferentes = 0;
    QRect area;
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x)
            if (foto.pixel(x, y) != outra.pixel(x, y)) {
                ++diferentes;
                area |= QRect(x, y, 1, 1);
            }
    EXPECT_EQ(diferentes, 0) << nome << ": pixels differ from the earlier picture within (" << area.x() << ","
                             << area.y() << " " << area.width() << "x" << area.height() << ")";
}

// Every tab of the page controls inside `raiz`, in the order of the controls, each tab's own
// page controls after it; each page control is left on the tab it showed.
void FotografaAbas(ui::TForm& form, ui::TWinControl& raiz, const std::string& nome) {
    for (int i = 0; i < raiz.ControlCount(); ++i) {
        ui::TControl* c = raiz.Controls(i);
        if (auto* paginas = dynamic_cast<ui::TPageControl*>(c)) {
            ui::TTabSheet* antes = paginas->ActivePage();
            for (int p = 0; p < paginas->PageCount(); ++p) {
                ui::TTabSheet* aba = paginas->Pages(p);
                if (!aba->TabVisible()) continue;
                paginas->SetActivePage(aba);
                TiraFoto(form.Window(), nome + "." + aba->Name());
                FotografaAbas(form, *aba, nome + "." + aba->Name());
            }
            paginas->SetActivePage(antes);
            Acomoda();
        } else if (auto* dentro = dynamic_cast<ui::TWinControl*>(c)) {
            FotografaAbas(form, *dentro, nome);
        }
    }
}

// The form as it shows now, then each of its tabs. `vazia`: a form without controls (the host's
// forms that only hold datasets), whose window shows nothing.
void Fotografa(ui::TForm& form, const std::string& nome, bool vazia = false) {
    SCOPED_TRACE(nome);
    ASSERT_TRUE(form.Window()->isVisible()) << nome << " is not on the screen";
    Ativa(form.Window());
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    TiraFoto(form.Window(), nome, vazia);
    FotografaAbas(form, form, nome);
}

// A form shown by itself (modeless), pictured and freed.
template <class F>
void FotografaSozinho(F* form, const std::string& nome, bool vazia = false) {
    form->AfterConstruction();
    form->Show();
    Fotografa(*form, nome, vazia);
    ui::Free(form);
}

class FotosTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        QApplication::setCursorFlashTime(0);
        fresh = std::make_unique<testdb::TFreshDatabase>("fotostest");
        admin = fresh->OpenDatabase("Admin");
        frame::InicializaBiblioteca();
        host = fresh->OpenDatabase("HostDatabase");
        host::SetSessionCompany(*host, "1");
        frame::DBSync(host->Handle());
        std::filesystem::remove_all(PastaDasFotos());
    }
    static void TearDownTestSuite() {
        std::filesystem::create_directories(PastaDasFotos());
        std::ofstream lista(PastaDasFotos() / "fotos.txt");
        for (const auto& [nome, foto] : Lista()) lista << nome << ' ' << foto << '\n';
        frame::LibExit();
        host.reset();
        admin.reset();
        fresh.reset();
    }
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run on an X server: tests/telas/run-xvfb.sh";
        ASSERT_TRUE(ui::MetricCompatibleTahoma())
            << "the metric-compatible Tahoma (package fonts-wine) is missing: run scripts/install-deps.sh";
        ui::SetMessageService(&mensagens);
        ui::SetModalRunner(&janelas);
    }
    void TearDown() override {
        ui::SetModalRunner(nullptr);
        ui::SetMessageService(nullptr);
    }

    ui::TScriptedMessageService mensagens;
    ui::TScriptedModalRunner janelas;
    static inline std::unique_ptr<testdb::TFreshDatabase> fresh;
    static inline std::unique_ptr<db::TDatabase> admin;
    static inline std::unique_ptr<db::TDatabase> host;
};

TEST_F(FotosTest, BaseForms) {
    ui::TApplication* app = ui::Application();
    FotografaSozinho(new TF_Global_Form5(app), "F_Global_Form5");
    FotografaSozinho(new TF_Single_Form5(app), "F_Single_Form5");
    FotografaSozinho(new TF_EntryGrid2(app), "F_EntryGrid2");
    FotografaSozinho(new TF_DetailGrid2(app), "F_DetailGrid2");
    // The list base form of Paramira opens its main query when it is shown: a statement of one row.
    auto* lista5 = new TF_EntryGrid5(app);
    lista5->MainTable.SQL().Add("select codigo_empresa from korva_fin.parametros where codigo_empresa = 1");
    FotografaSozinho(lista5, "F_EntryGrid5");
    FotografaSozinho(new TF_DetailGrid5(app), "F_DetailGrid5");
}

TEST_F(FotosTest, SearchDialogs) {
    const char* sql = "select codigo_banco, nome from korva_fin.banco";
    janelas.Then([](ui::TForm& f) { Fotografa(f, "F_PesquisaGlobal"); });
    F_PesquisaGlobal->Query().SQL().Clear();
    F_PesquisaGlobal->Query().SQL().Add(std::string(sql) + " where upper(nome) like :WordSearch");
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    F_PesquisaGlobal->Open();
    janelas.Then([](ui::TForm& f) { Fotografa(f, "F_PesquisaGlobal2"); });
    F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
    janelas.Then([](ui::TForm& f) { Fotografa(f, "F_PesquisaGlobal5"); });
    F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, "");
    janelas.Then([](ui::TForm& f) { Fotografa(f, "F_PesquisaGlobal5.lista"); });
    F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgSingle, "");
    janelas.Then([](ui::TForm& f) { Fotografa(f, "F_PesquisaGlobal5Report"); });
    F_PesquisaGlobal5Report->parametrosPesquisa.Sql = "select 0 sel, codigo_banco, nome from korva_fin.banco";
    F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao = true;
    F_PesquisaGlobal5Report->Open();
    EXPECT_TRUE(janelas.Ran().size() == 5u) << "a dialog did not open";
}

TEST_F(FotosTest, ErrorFormAndInconsistencyList) {
    janelas.Then([](ui::TForm& f) { Fotografa(f, "F_Erro"); });
    ui::Application()->HandleException(nullptr, std::make_exception_ptr(Exception("ORA-00001: unique constraint violated")));
    admin->Execute(
        "insert into korva_fis.inconsistencia_contabilizacao values "
        "(1, to_date('10/03/2025', 'DD/MM/YYYY'), '1234', 'Duplicata a receber', 'NF 1234', "
        "'Conta contábil de receita não informada para a natureza de operação 5102'), "
        "(1, to_date('11/03/2025', 'DD/MM/YYYY'), '1235', 'Cheque', 'CH 88', 'Centro de custo inativo')");
    FotografaSozinho(new TF_ProcessarContabilizacaoInconsistencia(ui::Application()),
                     "F_ProcessarContabilizacaoInconsistencia");
    admin->Execute("delete from korva_fis.inconsistencia_contabilizacao");
}

TEST_F(FotosTest, BordereauScreens) {
    ui::Application()->CreateForm(F_Bordero);
    frame::ExecutaFormulario(F_Bordero, false);
    TF_Bordero& lista = *F_Bordero;
    Fotografa(lista, "F_Bordero");
    janelas.Then([](ui::TForm& f) { Fotografa(f, "F_FiltroGlobal"); });
    lista.B_Filtro->Click();
    // An open bordereau and a released one, each with every tab.
    for (int bordero : {100, 101}) {
        ASSERT_TRUE(lista.Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{bordero})}));
        janelas.Then([bordero](ui::TForm& f) { Fotografa(f, "F_Bordero_Detalhe." + std::to_string(bordero)); });
        lista.B_Altera->Click();
    }
    EXPECT_EQ(janelas.Ran().size(), 3u) << "a screen did not open";
    ui::FreeAndNil(F_Bordero);
}

TEST_F(FotosTest, ParameterScreens) {
    ui::Application()->CreateForm(F_ParametroFinanceiro);
    F_ParametroFinanceiro->Show();
    TF_ParametroFinanceiro& lista = *F_ParametroFinanceiro;
    Fotografa(lista, "F_ParametroFinanceiro");
    janelas.Then([](ui::TForm& f) { Fotografa(f, "F_FiltroGlobal2"); });
    lista.B_Filtro->Click();
    ASSERT_TRUE(lista.MainTable.Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
    janelas.Then([](ui::TForm& f) {
        Fotografa(f, "F_ParametroFinanceiroDetalhe");
        // The row dialogs the editor made, each shown by itself over the editor's lists.
        for (ui::TForm* dialogo : std::initializer_list<ui::TForm*>{
                 F_ParametroFinanceiroDetalheEmpenho, F_ParametroFechamentoFreteComissao, F_ParametroDuplicataFactoring}) {
            ASSERT_NE(dialogo, nullptr);
            dialogo->Show();
            Fotografa(*dialogo, dialogo->Name());
            dialogo->Hide();
        }
    });
    lista.B_Altera->Click();
    EXPECT_EQ(janelas.Ran().size(), 2u) << "a screen did not open";
    ui::FreeAndNil(F_ParametroFinanceiro);
}

TEST_F(FotosTest, HostCustodyForms) {
    ui::TApplication* app = ui::Application();
    FotografaSozinho(new TF_RemessaCustodiaCheque(app, "HostDatabase"), "F_RemessaCustodiaCheque", true);
    FotografaSozinho(new TF_RetornoCustodiaCheque(app, "HostDatabase"), "F_RetornoCustodiaCheque", true);
    FotografaSozinho(new TF_RetornoCustodiaChequeDetalhe(app, "HostDatabase"), "F_RetornoCustodiaChequeDetalhe");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
