// The dump of every screen of both plug-ins, the host's custody forms, the frame's base forms,
// the library's own forms and its data module (DumpFormulario.h), compared with its fixture in
// tests/telas/dumps: what each form holds, component by component, held against a change that
// must not alter it (building a form from its resource instead of in code). Each screen is
// dumped while it is on the screen, as the product shows it (TodasAsTelas.h); the library's own
// forms and its data module also as the library made them. KORVA_GRAVA_DUMPS=1 records the
// fixtures from the forms as they are.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

#include <filesystem>
#include <string>

#include "DataModule_Library.h"
#include "DumpFormulario.h"
#include "JanelasModais.h"
#include "TodasAsTelas.h"
#include "U_Bordero.h"
#include "U_Bordero_Detalhe.h"
#include "U_Erro.h"
#include "U_PesquisaGlobal.h"
#include "U_PesquisaGlobal2.h"
#include "U_PesquisaGlobal5.h"
#include "U_PesquisaGlobal5Report.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "db/Database.h"
#include "db/Query.h"
#include "ui/Application.h"

using namespace korva;

namespace {

std::filesystem::path Fixture(const std::string& nome) {
    const char* fonte = std::getenv("KORVA_SOURCE_DIR");
    return std::filesystem::path(fonte ? fonte : ".") / "tests" / "telas" / "dumps" / (nome + ".txt");
}

// The datasets a form holds in code without a component (each once, wherever the dump finds it).
testdump::TObjetosDoBanco DoCodigo(ui::TComponent& c) {
    testdump::TObjetosDoBanco o;
    auto add = [&](const db::TDataSet* d) {
        if (d) o.Datasets.push_back(d);
    };
    if (auto* f = dynamic_cast<TPesquisaBase*>(&c)) add(&f->Query());
    if (auto* f = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia*>(&c)) add(f->Q_Inconsistencia);
    if (auto* m = dynamic_cast<TDataModule_Library*>(&c)) o.Databases.push_back(&*m->Database1);
    return o;
}

void Compara(ui::TComponent& form, const std::string& nome) {
    SCOPED_TRACE(nome);
    telas::Acomoda();
    testdump::ComparaComFixture(testdump::Dump(form, DoCodigo(form)), Fixture(nome));
}

class DumpTest : public telas::TTelas {
protected:
    static void SetUpTestSuite() { Prepara("dumpstest"); }
    static void TearDownTestSuite() { Encerra(); }
    // On the screen, active, as the pictures take it (the window's size settled).
    static void Dump(ui::TForm& form, const std::string& nome) {
        testui::Ativa(form.Window());
        Compara(form, nome);
    }
};

TEST_F(DumpTest, TheLibrarysOwnFormsAndDataModuleAsMade) {
    Compara(*DataModule_Library, "DataModule_Library");
    Compara(*F_Erro, "F_Erro.criado");
    Compara(*F_PesquisaGlobal, "F_PesquisaGlobal.criado");
    Compara(*F_PesquisaGlobal2, "F_PesquisaGlobal2.criado");
    Compara(*F_PesquisaGlobal5, "F_PesquisaGlobal5.criado");
    Compara(*F_PesquisaGlobal5Report, "F_PesquisaGlobal5Report.criado");
}

// The list and the record screen it makes, as made, before either is shown.
TEST_F(DumpTest, BordereauScreensAsMade) {
    ui::Application()->CreateForm(F_Bordero);
    Compara(*F_Bordero, "F_Bordero.criado");
    Compara(*F_Bordero->F_Bordero_Detalhe, "F_Bordero_Detalhe.criado");
    ui::FreeAndNil(F_Bordero);
}

TEST_F(DumpTest, BaseForms) { FormulariosBase(&Dump); }

TEST_F(DumpTest, SearchDialogs) { DialogosDePesquisa(&Dump); }

TEST_F(DumpTest, ErrorFormAndInconsistencyList) { ErroEInconsistencias(&Dump); }

TEST_F(DumpTest, BordereauScreens) { TelasDeBordero(&Dump); }

TEST_F(DumpTest, ParameterScreens) { TelasDeParametros(&Dump); }

TEST_F(DumpTest, HostCustodyForms) { FormulariosDoHost(&Dump); }

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
