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
#include <map>
#include <string>

#include "Fotos.h"
#include "JanelasModais.h"
#include "TodasAsTelas.h"
#include "ui/Controls.h"
#include "ui/Forms.h"

using namespace korva;
using korva::telas::Acomoda;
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

class FotosTest : public telas::TTelas {
protected:
    static void SetUpTestSuite() {
        Prepara("fotostest");
        std::filesystem::remove_all(PastaDasFotos());
    }
    static void TearDownTestSuite() {
        std::filesystem::create_directories(PastaDasFotos());
        std::ofstream lista(PastaDasFotos() / "fotos.txt");
        for (const auto& [nome, foto] : Lista()) lista << nome << ' ' << foto << '\n';
        Encerra();
    }
    // The host's forms that only hold datasets show nothing.
    static void Foto(ui::TForm& form, const std::string& nome) { Fotografa(form, nome, form.ControlCount() == 0); }
};

TEST_F(FotosTest, BaseForms) { FormulariosBase(&Foto); }

TEST_F(FotosTest, SearchDialogs) { DialogosDePesquisa(&Foto); }

TEST_F(FotosTest, ErrorFormAndInconsistencyList) { ErroEInconsistencias(&Foto); }

TEST_F(FotosTest, BordereauScreens) { TelasDeBordero(&Foto); }

TEST_F(FotosTest, ParameterScreens) { TelasDeParametros(&Foto); }

TEST_F(FotosTest, HostCustodyForms) { FormulariosDoHost(&Foto); }

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
