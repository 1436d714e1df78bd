/*
 * Checks translated texts loaded from ini-style files, and the pack's global initialized flag. The
 * localizer tests write a small file, load it and look texts up by key, with the caller's own text
 * as the fallback.
 */
#include "ui/Pack.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "core/SysUtils.h"

using namespace korva;
using namespace korva::ui;

namespace {

// Binary mode keeps the bytes as given. The unnamed stream closes at the end of its statement, so
// the file is complete before the path is used.
std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(Localizer, LanguagesInFileOrderAndIndexClamped) {
    const auto path = WriteFile("loc_ok.ini",
                                "; grid texts\n[English]\nsGridGroupByBox=Drag a column here\n"
                                "[Português]\nsGridGroupByBox=Arraste uma coluna aqui\n");
    TcxLocalizer loc;
    loc.LoadFromFile(path);
    ASSERT_EQ(loc.LanguageCount(), 2);
    EXPECT_EQ(loc.LanguageName(1), "Português");
    loc.SetLanguageIndex(1);
    EXPECT_EQ(loc.Text("sGridGroupByBox", "builtin"), "builtin");  // not active yet
    loc.SetActive(true);
    EXPECT_EQ(loc.Text("sGridGroupByBox", "builtin"), "Arraste uma coluna aqui");
    EXPECT_EQ(loc.Text("sOther", "builtin"), "builtin");
    // Indexes count from 0, so with two languages 5 is clamped to 1.
    loc.SetLanguageIndex(5);
    EXPECT_EQ(loc.LanguageIndex(), 1);
}

TEST(Localizer, MalformedOrMissingFileRaises) {
    TcxLocalizer loc;
    const auto bad = WriteFile("loc_bad.ini", "[English]\nno equals sign here\n");
    try {
        loc.LoadFromFile(bad);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Arquivo de tradução inválido: " + bad + ", linha 2");
    }
    EXPECT_THROW(loc.LoadFromFile(testing::TempDir() + "does_not_exist.ini"), Exception);
    EXPECT_EQ(loc.LanguageCount(), 0);
}

TEST(Pack, InitializedFromItsInitializeToItsFinalize) {
    // The flag is shared by the whole process, so start from a known state.
    dxFinalize();
    EXPECT_FALSE(dxInitialized());
    dxInitialize();
    EXPECT_TRUE(dxInitialized());
    dxFinalize();
    EXPECT_FALSE(dxInitialized());
}

}  // namespace
