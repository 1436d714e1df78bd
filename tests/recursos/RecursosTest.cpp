// The form resources of the libraries reach a program that links them without a call of its own:
// this program registers nothing and references no code of the libraries, so each resource it
// finds was registered before main by what the build linked into it, whatever the configuration
// (each unit on its own or in batches) and the order in which the linker takes the libraries.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ResourceText.h"

namespace {

namespace fs = std::filesystem;

// Where each library keeps the form resources it compiles in.
const char* const kPastas[] = {"frame", "receivables", "finparams", "erp/host"};

std::string Fonte() {
    const char* dir = std::getenv("KORVA_SOURCE_DIR");
    return dir && *dir ? dir : KORVA_SOURCE_DIR_DEFAULT;
}

// Reads the file `caminho` (a resource when it starts with ":/") into `texto`; false when it is not there.
bool Le(const QString& caminho, std::string& texto) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    texto.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

// The resource `nome` of the program's form folder.
bool LeRecurso(const std::string& nome, std::string& texto) {
    return Le(QStringLiteral(":/korva/forms/") + QString::fromStdString(nome), texto);
}

TEST(FormResourcesTest, EveryFormOfEachLibraryIsInAProgramThatRegistersNothing) {
    int formularios = 0;
    for (const char* pasta : kPastas) {
        const fs::path dir = fs::path(Fonte()) / pasta;
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        for (const auto& entrada : fs::directory_iterator(dir)) {
            if (entrada.path().extension() != ".frm") continue;
            const std::string nome = entrada.path().filename().string();
            SCOPED_TRACE(std::string(pasta) + "/" + nome);
            std::string texto;
            if (!LeRecurso(nome, texto)) {
                ADD_FAILURE() << "the form resource is missing from the program";
                continue;
            }
            std::string fonte;
            ASSERT_TRUE(Le(QString::fromStdString(entrada.path().string()), fonte));
            EXPECT_EQ(texto, fonte) << "the program holds another text than the source's";
            ++formularios;

            // Read as the forms read it: it declares the form of its name, its base form (when it
            // has one) is in the program too, and so is every picture it names.
            const std::vector<korva::TResourceStatement> linhas = korva::ReadResourceText(texto, nome);
            ASSERT_FALSE(linhas.empty());
            const std::vector<std::string>& cabecalho = linhas.front().Words;
            ASSERT_GE(cabecalho.size(), 3u);
            EXPECT_EQ(cabecalho[0], "form");
            EXPECT_EQ(cabecalho[1] + ".frm", nome);
            std::string outro;
            if (cabecalho.size() == 5 && cabecalho[3] == "inherits") {
                EXPECT_TRUE(LeRecurso(cabecalho[4] + ".frm", outro)) << "its base form " << cabecalho[4] << " is missing";
            }
            for (const korva::TResourceStatement& s : linhas) {
                for (const korva::TResourceValue& v : s.Values) {
                    if (v.Quoted && v.Text.size() > 4 && v.Text.ends_with(".png")) {
                        EXPECT_TRUE(LeRecurso(v.Text, outro)) << "line " << s.Line << ": the picture " << v.Text
                                                              << " is missing";
                    }
                }
            }
        }
    }
    // The frame's, Bordalis's, Paramira's and the host's forms: as many as the sources hold.
    EXPECT_GE(formularios, 28);
    EXPECT_EQ(QDir(QStringLiteral(":/korva/forms")).entryList({QStringLiteral("*.frm")}).size(), formularios)
        << "the program holds forms that are not the libraries'";
}

}  // namespace
