// The evaluator's fuzz entry over its seed corpus, in the normal build (and so in the sanitized
// one): each seed goes through the same entry that scripts/fuzz-xls.sh fuzzes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

TEST(FuzzReplayTest, CadaSementeDoCorpusPassaPelaEntrada) {
    const std::filesystem::path pasta = KORVA_FUZZ_SEEDS;
    ASSERT_TRUE(std::filesystem::is_directory(pasta)) << pasta;
    int sementes = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
        std::ifstream in(entrada.path(), std::ios::binary);
        std::ostringstream conteudo;
        conteudo << in.rdbuf();
        const std::string bytes = conteudo.str();
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0)
            << entrada.path();
        ++sementes;
    }
    EXPECT_GE(sementes, 10);
}

}  // namespace
