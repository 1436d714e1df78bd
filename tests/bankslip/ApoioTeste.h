#pragma once
// Support shared by the bank-slip test programs (bank rules, collection files, slips): a scratch
// folder of each test's own, the outside programs the tests read their output with, and running
// them.

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace korva::bankslip::teste {

/// A new folder of its own for a test, under the temporary folder, removed afterwards (kept
/// when `manterSeFalhar` and the test failed, to look at what it wrote).
class PastaTemporaria {
public:
    explicit PastaTemporaria(bool manterSeFalhar = false) : manter_(manterSeFalhar) {
        std::string modelo = (std::filesystem::temp_directory_path() / "korva-teste-XXXXXX").string();
        if (!mkdtemp(modelo.data())) throw std::runtime_error("mkdtemp: " + modelo);
        pasta_ = modelo;
    }
    ~PastaTemporaria() {
        if (manter_ && ::testing::Test::HasFailure()) return;
        std::error_code ec;
        std::filesystem::remove_all(pasta_, ec);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    std::filesystem::path operator/(const std::string& nome) const { return pasta_ / nome; }
    const std::filesystem::path& Caminho() const { return pasta_; }

private:
    std::filesystem::path pasta_;
    bool manter_;
};

/// Passes when the program is on the PATH. Otherwise fails, naming the program, its package and
/// the script that installs it: a machine set up by the project has it, so a missing one is a
/// broken machine, not a reason to skip.
inline ::testing::AssertionResult FerramentaInstalada(const char* programa, const char* pacote) {
    if (std::system(("command -v " + std::string(programa) + " >/dev/null 2>&1").c_str()) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << programa << " is not installed (package " << pacote
                                         << "): run scripts/install-deps.sh as root";
}

/// Runs a command and returns its standard output.
inline std::string Executar(const std::string& comando) {
    std::string saida;
    if (FILE* p = ::popen(comando.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) saida.append(buf, n);
        ::pclose(p);
    }
    return saida;
}

/// The text zbarimg reads from an interleaved 2 of 5 bar code in the picture (empty when none).
inline std::string LerCodigoDeBarras(const std::filesystem::path& imagem) {
    std::string s = Executar("zbarimg --quiet --raw -Sdisable -Si25.enable '" + imagem.string() + "' 2>/dev/null");
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

}  // namespace korva::bankslip::teste
