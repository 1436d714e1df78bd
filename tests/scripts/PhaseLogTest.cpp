// The phase log the test scripts write (scripts/phase.sh): one line a phase, its name, wall and
// CPU seconds with a decimal point, read alike by whoever sums it (benchmarks/ci-cost.sh), in the
// machine's locale and in the Brazilian desktop's that the plain suite runs under.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

#include "Processo.h"

namespace fs = std::filesystem;

namespace {

using korva::testproc::Quote;

// Read with a point whatever the test program's own locale.
double Segundos(const std::string& texto) {
    double v = -1;
    std::from_chars(texto.data(), texto.data() + texto.size(), v);
    return v;
}

class PhaseLogTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PhaseLogTest, SecondsAreWrittenWithADecimalPoint) {
    const char* fontes = std::getenv("KORVA_SOURCE_DIR");
    const fs::path script = fs::path(fontes ? fontes : ".") / "scripts/phase.sh";
    const fs::path log = fs::temp_directory_path() / ("korva_phase_" + std::to_string(::getpid()) + ".tsv");
    fs::remove(log);
    // A phase that takes a little over a fifth of a second of wall time and some CPU time.
    const auto [status, saida] = korva::testproc::Executa(
        "env " + std::string(GetParam()) + " KORVA_PHASE_LOG=" + Quote(log.string()) + " bash -c " +
        Quote("source " + script.string() +
              "; phase espera bash -c \"sleep 0.25; x=0; for i in \\$(seq 50000); do x=\\$((x+i)); done\"") +
        " 2>&1");
    ASSERT_EQ(status, 0) << saida;
    std::ifstream in(log);
    std::stringstream linhas;
    linhas << in.rdbuf();
    fs::remove(log);
    std::smatch m;
    const std::string texto = linhas.str();
    ASSERT_TRUE(std::regex_match(texto, m, std::regex("espera\t([0-9]+\\.[0-9])\t([0-9]+\\.[0-9])\n"))) << texto;
    EXPECT_GE(Segundos(m[1].str()), 0.2) << texto;
    EXPECT_GT(Segundos(m[2].str()), 0.0) << texto;
}

INSTANTIATE_TEST_SUITE_P(Locales, PhaseLogTest,
                         ::testing::Values("LANG=C.UTF-8", "LANG=pt_BR.UTF-8", "LC_ALL=pt_BR.UTF-8"));

}  // namespace
