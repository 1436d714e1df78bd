#include "core/Windows1252.h"

#include <array>
#include <cstdio>

namespace korva {

namespace {

// The characters of the bytes 0x80-0x9F; 0xA0-0xFF are those of the same value. The five bytes
// the code page leaves undefined stand for the control characters of their value.
constexpr std::array<char32_t, 32> kFaixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The byte of a character, or -1 when the code page has none.
int ByteDe(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (size_t k = 0; k < kFaixa80.size(); ++k)
        if (kFaixa80[k] == c) return static_cast<int>(0x80 + k);
    return -1;
}

}  // namespace

std::string NomeDoCaractere(char32_t caractere) {
    char nome[16];
    std::snprintf(nome, sizeof nome, "U+%04X", static_cast<unsigned>(caractere));
    return nome;
}

void AcrescentarWindows1252(std::string& out, std::string_view texto) {
    size_t i = 0, posicao = 0;
    while (i < texto.size()) {
        // A run of ASCII goes across as it is.
        const size_t fim = i + ComprimentoAscii(texto.substr(i));
        if (fim > i) {
            out.append(texto, i, fim - i);
            posicao += fim - i;
            i = fim;
            if (i == texto.size()) break;
        }
        ++posicao;
        const size_t inicio = i;
        char32_t c = 0;
        if (!NextUtf8(texto, i, c))
            throw ECaractereSemCodigo(
                "Texto com bytes que não formam UTF-8 válido na posição " + std::to_string(inicio + 1), 0, posicao);
        const int byte = ByteDe(c);
        if (byte < 0)
            throw ECaractereSemCodigo("O caractere " + NomeDoCaractere(c) + " (posição " + std::to_string(posicao) +
                                          " do texto) não existe na página de código Windows-1252",
                                      c, posicao);
        out += static_cast<char>(byte);
    }
}

std::string Utf8ParaWindows1252(std::string_view texto) {
    std::string out;
    out.reserve(texto.size());
    AcrescentarWindows1252(out, texto);
    return out;
}

std::string Windows1252ParaUtf8(std::string_view texto) {
    std::string out;
    out.reserve(texto.size() + texto.size() / 8);
    size_t i = 0;
    while (i < texto.size()) {
        const size_t fim = i + ComprimentoAscii(texto.substr(i));
        out.append(texto, i, fim - i);
        if (fim == texto.size()) break;
        const auto b = static_cast<unsigned char>(texto[fim]);
        AppendUtf8(out, b < 0xA0 ? kFaixa80[b - 0x80] : static_cast<char32_t>(b));
        i = fim + 1;
    }
    return out;
}

}  // namespace korva
