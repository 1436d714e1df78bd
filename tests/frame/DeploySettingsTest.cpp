// The deployment settings: the environment first, then the deployment file, which must be the
// user's and closed to everyone else.
#include "DeploySettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/SysUtils.h"

using namespace korva;

namespace {

namespace fs = std::filesystem;

// A deployment file of the test's own, and the environment as it was once the test ends.
class DeploySettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder;
        // remove_all then clears what an earlier process with the same id may have left.
        pasta_ = fs::path(::testing::TempDir()) / ("implantacao-" + std::to_string(::getpid()));
        fs::remove_all(pasta_);
        fs::create_directories(pasta_);
        // Both variables must be saved before the lines below overwrite them, or TearDown would
        // restore the test's own values.
        Guarda("KORVA_DEPLOY_FILE");
        Guarda(kNome);
        ::setenv("KORVA_DEPLOY_FILE", Arquivo().c_str(), 1);
        ::unsetenv(kNome);
    }
    void TearDown() override {
        // A variable that was unset is removed again rather than set to an empty string, which is
        // why the saved value is optional.
        for (const auto& [nome, valor] : antes_)
            if (valor) ::setenv(nome.c_str(), valor->c_str(), 1);
            else ::unsetenv(nome.c_str());
        fs::remove_all(pasta_);
    }
    // Copies the text at once, because a later setenv or unsetenv may invalidate the pointer
    // getenv returned.
    void Guarda(const std::string& nome) {
        const char* v = std::getenv(nome.c_str());
        antes_.emplace_back(nome, v ? std::optional<std::string>(v) : std::nullopt);
    }
    std::string Arquivo() const { return (pasta_ / "plugins.conf").string(); }
    void Escreve(const std::string& texto, fs::perms modo) {
        // The temporary stream is destroyed at the end of this statement, so the text is flushed
        // and the file closed before its mode changes.
        std::ofstream(Arquivo(), std::ios::trunc) << texto;
        fs::permissions(Arquivo(), modo);
    }

    static constexpr const char* kNome = "KORVA_TESTE_AJUSTE";
    fs::path pasta_;
    std::vector<std::pair<std::string, std::optional<std::string>>> antes_;
};

TEST_F(DeploySettingsTest, FileClosedToEveryoneElseIsRead) {
    using fs::perms;
    // Modes 600, 400 and 700: the owner's own rights may vary, even to execute, as long as group
    // and others have none.
    for (const perms modo : {perms::owner_read | perms::owner_write, perms::owner_read, perms::owner_all}) {
        SCOPED_TRACE(static_cast<int>(modo));
        // The wanted line comes after a comment and another key. Spaces around the name and the
        // value are dropped, while those inside the value stay.
        Escreve("# comentário\nOUTRO=1\n  KORVA_TESTE_AJUSTE = valor do arquivo  \n", modo);
        EXPECT_EQ(frame::DeploySetting(kNome), "valor do arquivo");
    }
}

TEST_F(DeploySettingsTest, FileThatOthersMayReadOrWriteIsRefused) {
    using fs::perms;
    const perms dono = perms::owner_read | perms::owner_write;
    // Each mode grants a single right to group or others: 640, 620, 604, 602, 610 and 401. Execute
    // alone is enough for refusal.
    for (const perms modo : {dono | perms::group_read, dono | perms::group_write, dono | perms::others_read,
                             dono | perms::others_write, dono | perms::group_exec, perms::owner_read | perms::others_exec}) {
        // The trace prints the mode in decimal, so 640 octal appears as 416.
        SCOPED_TRACE(static_cast<int>(modo));
        Escreve("KORVA_TESTE_AJUSTE=segredo\n", modo);
        try {
            frame::DeploySetting(kNome);
            // Reached only when nothing was thrown; the failure is non-fatal, so the remaining
            // modes are still tried.
            ADD_FAILURE() << "read";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "O arquivo de implantação " + Arquivo() +
                                       " deve pertencer ao usuário e não dar acesso a mais ninguém (nenhum direito "
                                       "para o grupo e os outros, como no modo 600)");
            // The error text may name the file but must not leak the value stored in it.
            EXPECT_EQ(e.Message().find("segredo"), std::string::npos);
        }
    }
}

TEST_F(DeploySettingsTest, EnvironmentFirstThenFileAndAMissingSettingIsNamed) {
    Escreve("KORVA_TESTE_AJUSTE=do arquivo\n", fs::perms::owner_read | fs::perms::owner_write);
    ::setenv(kNome, "do ambiente", 1);
    EXPECT_EQ(frame::DeploySetting(kNome), "do ambiente");
    ::setenv(kNome, "", 1);  // empty counts as unset
    EXPECT_EQ(frame::DeploySetting(kNome), "do arquivo");
    // The environment variable is still empty here, so with an empty value in the file as well
    // neither source counts, and the result is nullopt instead of an empty string.
    Escreve("KORVA_TESTE_AJUSTE=\n", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(frame::DeploySetting(kNome), std::nullopt);
    // A missing file is no error for DeploySetting, which just returns nullopt;
    // RequireDeploySetting turns the same absence into an exception carrying the name and the
    // given description.
    fs::remove(Arquivo());
    EXPECT_EQ(frame::DeploySetting(kNome), std::nullopt);
    try {
        frame::RequireDeploySetting(kNome, "um ajuste de teste");
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Configuração de implantação ausente: KORVA_TESTE_AJUSTE (um ajuste de teste)");
    }
}

}  // namespace
