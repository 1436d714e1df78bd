/*
 * Saves the images tests take as PNG files and counts pixels to tell whether something was drawn.
 * Guarda writes into the folder PastaDoTeste picks for the running test, emptied on its first use
 * in the process and reused afterwards. The pixel counters clip the area to the image and share
 * one colour comparison, and the yes-or-no checks at the end apply thresholds to their results.
 */
#include "Fotos.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

namespace korva::testfoto {

namespace {

std::string NomeDoTeste() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string nome = info ? std::string(info->test_suite_name()) + "." + info->name() : "fora-de-teste";
    // A parameterised test has '/' in its name, which would otherwise nest folders.
    for (char& c : nome)
        if (c == '/' || c == ' ') c = '_';
    return nome;
}

// The process's temporary root, removed when the process ends: nothing is kept there.
// (Kept on the heap so that it is still there when the exit handler runs.)
const std::filesystem::path& PastaTemporaria() {
    static const std::filesystem::path* const raiz = [] {
        auto* p = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                            ("korva-fotos-" + std::to_string(getpid())));
        // atexit takes a plain function, so the lambda cannot capture p and asks PastaTemporaria
        // again; the error_code overload keeps a failed removal from throwing during exit.
        std::atexit([] {
            std::error_code ignorado;
            std::filesystem::remove_all(PastaTemporaria(), ignorado);
        });
        return p;
    }();
    return *raiz;
}

// Alpha is ignored, and a difference equal to the tolerance still matches.
bool Perto(QColor a, QColor b, int tolerancia) {
    return std::abs(a.red() - b.red()) <= tolerancia && std::abs(a.green() - b.green()) <= tolerancia &&
           std::abs(a.blue() - b.blue()) <= tolerancia;
}

}  // namespace

std::filesystem::path PastaDoTeste(const std::string& padrao) {
    std::filesystem::path raiz;
    // The variable wins over padrao; set but empty, it counts as unset.
    if (const char* d = std::getenv("KORVA_SCREENSHOT_DIR"); d && *d) raiz = d;
    else if (!padrao.empty()) raiz = padrao;
    else raiz = PastaTemporaria();
    const std::filesystem::path pasta = raiz / NomeDoTeste();
    // Emptied once per test and process: what is there comes from this run of this test.
    static std::set<std::string> prontas;
    if (prontas.insert(pasta.string()).second) {
        std::filesystem::remove_all(pasta);
        std::filesystem::create_directories(pasta);
    }
    return pasta;
}

std::filesystem::path Guarda(const QImage& foto, const std::string& nome, const std::string& padrao) {
    const std::filesystem::path arquivo = PastaDoTeste(padrao) / (nome + ".png");
    // A failed save fails the test without stopping it, and the path is returned anyway.
    EXPECT_TRUE(foto.save(QString::fromStdString(arquivo.string()))) << arquivo;
    return arquivo;
}

double FracaoDiferente(const QImage& foto, QRect area, QColor fundo, int tolerancia) {
    area = area.intersected(foto.rect());
    if (area.isEmpty()) return 0;
    long diferentes = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!Perto(foto.pixelColor(x, y), fundo, tolerancia)) ++diferentes;
    return static_cast<double>(diferentes) / (static_cast<double>(area.width()) * area.height());
}

int Conta(const QImage& foto, QRect area, QColor cor, int tolerancia) {
    area = area.intersected(foto.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Perto(foto.pixelColor(x, y), cor, tolerancia)) ++n;
    return n;
}

bool MostraAlgo(const QImage& foto) {
    if (foto.isNull()) return false;
    // The corner pixel stands for the background: a 100 x 100 image needs at least 11 differing
    // pixels.
    return FracaoDiferente(foto, foto.rect(), foto.pixelColor(0, 0), 8) > 0.001;
}

bool MostraLinhasDaLista(const QImage& lista) {
    // Tolerance 40 accepts red 0 to 50, green 0 to 76 and blue 66 to 146.
    return !lista.isNull() && Conta(lista, lista.rect(), QColor(10, 36, 106), 40) > 1000;
}

}  // namespace korva::testfoto
