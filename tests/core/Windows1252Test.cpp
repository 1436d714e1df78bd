// The Windows-1252 code page of the files exchanged with the banks: every byte reads as a
// character and is written back as the same byte; a character without a byte is refused by its code.

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

#include "core/Windows1252.h"

namespace korva {
namespace {

// The system's own converter, for the bytes it knows (it refuses the five undefined ones).
std::string PeloIconv(unsigned char byte) {
    iconv_t cd = iconv_open("UTF-8", "WINDOWS-1252");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << "iconv has no WINDOWS-1252";
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* pin = in;
    char* pout = out;
    size_t nin = 1, nout = sizeof out;
    const bool convertido = iconv(cd, &pin, &nin, &pout, &nout) != static_cast<size_t>(-1);
    iconv_close(cd);
    return convertido ? std::string(out, static_cast<size_t>(pout - out)) : std::string();
}

TEST(Windows1252, CadaUmDos256BytesVoltaComoFoiLido) {
    std::string todos;
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        todos += byte;
        const std::string utf8 = Windows1252ParaUtf8(byte);
        EXPECT_EQ(Utf8ParaWindows1252(utf8), byte) << "byte " << b;
        size_t i = 0;
        char32_t c = 0;
        ASSERT_TRUE(NextUtf8(utf8, i, c)) << "byte " << b;
        EXPECT_EQ(i, utf8.size()) << "one character for byte " << b;
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            EXPECT_EQ(c, static_cast<char32_t>(b)) << "an undefined byte reads as the control character of its value";
        else
            EXPECT_EQ(utf8, PeloIconv(static_cast<unsigned char>(b))) << "byte " << b;
    }
    EXPECT_EQ(Utf8ParaWindows1252(Windows1252ParaUtf8(todos)), todos);
}

TEST(Windows1252, LetrasESinaisDaPagina) {
    EXPECT_EQ(Utf8ParaWindows1252("JOSÉ ç € – Š ÿ"), "JOS\xC9 \xE7 \x80 \x96 \x8A \xFF");
    EXPECT_EQ(Windows1252ParaUtf8("JOS\xC9 \xE7 \x80 \x96 \x8A \xFF"), "JOSÉ ç € – Š ÿ");
    EXPECT_EQ(Utf8ParaWindows1252("ABC 123"), "ABC 123");
    EXPECT_EQ(Utf8ParaWindows1252(""), "");
}

TEST(Windows1252, CaractereSemByteEhRecusadoPeloCodigo) {
    struct Caso {
        const char* texto;
        char32_t caractere;
        size_t posicao;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"AB中", 0x4E2D, 3, "O caractere U+4E2D (posição 3 do texto)"},
        {"seta → aqui", 0x2192, 6, "O caractere U+2192 (posição 6 do texto)"},
        // A control character that shows nothing: 0x80 is the euro sign's byte, so U+0080 has none.
        {"x\xC2\x80", 0x0080, 2, "O caractere U+0080 (posição 2 do texto)"},
        {"\xF0\x9F\x98\x80", 0x1F600, 1, "O caractere U+1F600 (posição 1 do texto)"},
    };
    for (const Caso& c : casos) {
        try {
            Utf8ParaWindows1252(c.texto);
            ADD_FAILURE() << "accepted " << c.texto;
        } catch (const ECaractereSemCodigo& e) {
            EXPECT_EQ(e.Message(), std::string(c.mensagem) + " não existe na página de código Windows-1252");
            EXPECT_EQ(e.Caractere(), c.caractere);
            EXPECT_EQ(e.Posicao(), c.posicao);
        }
    }
    EXPECT_EQ(NomeDoCaractere(0x4E2D), "U+4E2D");
    EXPECT_EQ(NomeDoCaractere(0x81), "U+0081");
}

TEST(Windows1252, TextoQueNaoEhUtf8EhRecusado) {
    for (const char* texto : {"AB\xC3", "\xFF", "\xC0\x80", "\xED\xA0\x80"}) {
        try {
            Utf8ParaWindows1252(texto);
            ADD_FAILURE() << "accepted";
        } catch (const ECaractereSemCodigo& e) {
            EXPECT_EQ(e.Message().rfind("Texto com bytes que não formam UTF-8 válido na posição ", 0), 0u)
                << e.Message();
        }
    }
}

}  // namespace
}  // namespace korva
