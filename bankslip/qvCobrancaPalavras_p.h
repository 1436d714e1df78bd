#pragma once
// Short runs of characters read and written a word at a time (private to the bank-slip code):
// the fields of a bar code are a few digits each and are read by the million, so they are
// checked, copied and filled by moves of eight, four or one bytes instead of one byte at a time
// or a call for each. Nothing outside the given characters is read.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace korva::bankslip::palavras {

/// One in each byte of a word.
inline constexpr uint64_t kUns = 0x0101010101010101;

/// Eight characters as the bytes of a word, the first one lowest (on any byte order).
inline uint64_t Bloco(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    return w;
}

inline uint32_t Quatro(const char* p) {
    uint32_t w;
    std::memcpy(&w, p, 4);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap32(w);
    return w;
}

/// The first `n` characters at `p` (up to eight) in the lowest bytes of a word, the others 0,
/// read by two overlapping reads of four, or three of one.
inline uint64_t Curto(const char* p, size_t n) {
    if (n >= 8) return Bloco(p);
    if (n >= 4) return Quatro(p) | static_cast<uint64_t>(Quatro(p + n - 4)) << (8 * (n - 4));
    if (n == 0) return 0;
    const auto b = [p](size_t i) { return static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i); };
    return b(0) | b(n / 2) | b(n - 1);
}

/// The digits of a word as the values 0-9 of its bytes. A byte that was no digit leaves a high
/// bit set in `invalido`: the lowest such byte is either above 0x7F after the subtraction (below
/// '0') or reaches 0x80 with 0x76 added (above '9'); a wrong value above it no longer matters.
inline uint64_t Valores(uint64_t w, uint64_t& invalido) {
    const uint64_t v = w - 0x30 * kUns;
    invalido |= v | (v + 0x76 * kUns);
    return v;
}

/// Whether a check of Valores met a non-digit.
inline bool Invalido(uint64_t invalido) { return (invalido & (0x80 * kUns)) != 0; }

/// Whether the `n` characters at `p` (up to sixteen) are all digits: read as two words, the
/// second overlapping the first, or as one with '0' in the bytes past the text.
inline bool SoDigitos(const char* p, size_t n) {
    uint64_t invalido = 0;
    if (n > 8) {
        Valores(Bloco(p), invalido);
        Valores(Bloco(p + n - 8), invalido);
    } else {
        Valores(Curto(p, n) | (n == 8 ? 0 : (0x30 * kUns) << (8 * n)), invalido);
    }
    return !Invalido(invalido);
}

// ---- Sums of digits by blocks ----------------------------------------------------------------
// A text of digits is read in blocks of eight from the right, each a word whose bytes are added
// to those of the blocks before: each byte then holds the sum of the digits in its place (at most
// kBlocosSomados blocks, 28 * 9 staying below 256). A text that does not fill its first block is
// read with '0' before it, which changes no sum.

inline constexpr size_t kBlocosSomados = 28;

/// The digit values of the block of eight that ends at `fim`.
inline uint64_t ValoresDoBloco(const char* fim, uint64_t& invalido) { return Valores(Bloco(fim - 8), invalido); }

/// The digit values of the first block of a text whose length is not a multiple of eight: its
/// `resto` characters (1 to 7) in the last bytes, '0' before them.
inline uint64_t ValoresDoInicio(const char* p, size_t resto, uint64_t& invalido) {
    const uint64_t zeros = (0x30 * kUns) >> (8 * resto);
    return Valores(Curto(p, resto) << (8 * (8 - resto)) | zeros, invalido);
}

/// The eight byte sums of a word added up.
inline unsigned SomaDosBytes(uint64_t somas) {
    const uint64_t pares = (somas & 0x00FF00FF00FF00FF) + ((somas >> 8) & 0x00FF00FF00FF00FF);
    return static_cast<unsigned>((pares * 0x0001000100010001) >> 48);
}

/// Modulo 10's parts of a block's digit values: weights 2, 1, 2, ... from the right, the digits
/// of each product added (a product 2d above 9 counts 2d - 9). In a block of eight from the right
/// the rightmost digit is doubled: the second, fourth, sixth and eighth bytes.
inline uint64_t ParcelasModulo10(uint64_t v) {
    constexpr uint64_t kDobrados = 0xFF00FF00FF00FF00;
    const uint64_t dobrados = v & kDobrados;
    const uint64_t acimaDe4 = ((dobrados + 0x7B * (kUns & kDobrados)) >> 7) & kUns;
    return (v & ~kDobrados) + (dobrados << 1) - 9 * acimaDe4;
}

/// Modulo 10's sum of the digits of `d` (at most 8 * kBlocosSomados of them); a non-digit leaves
/// `invalido` Invalido, and the sum of no use.
inline unsigned SomaModulo10(std::string_view d, uint64_t& invalido) {
    uint64_t somas = 0;
    size_t i = d.size();
    for (; i >= 8; i -= 8) somas += ParcelasModulo10(ValoresDoBloco(d.data() + i, invalido));
    if (i > 0) somas += ParcelasModulo10(ValoresDoInicio(d.data(), i, invalido));
    return SomaDosBytes(somas);
}

/// The same for a text of at most sixteen digits, read as one or two blocks (the fields of a
/// typeable line), laid out where it is called: with the length known there, it comes down to
/// the reads and sums of its blocks.
[[gnu::always_inline]] inline unsigned SomaModulo10Curta(std::string_view d, uint64_t& invalido) {
    const size_t n = d.size();
    if (n == 0) return 0;
    if (n <= 8) {
        const uint64_t v = n == 8 ? ValoresDoBloco(d.data() + 8, invalido) : ValoresDoInicio(d.data(), n, invalido);
        return SomaDosBytes(ParcelasModulo10(v));
    }
    const uint64_t inicio = n == 16 ? ValoresDoBloco(d.data() + 8, invalido) : ValoresDoInicio(d.data(), n - 8, invalido);
    return SomaDosBytes(ParcelasModulo10(ValoresDoBloco(d.data() + n, invalido)) + ParcelasModulo10(inicio));
}

// ---- Copies and fills ---------------------------------------------------------------------------

/// Copies `n` characters by moves of eight, four or one, the last overlapping the one before.
inline void CopiaCurta(char* destino, const char* origem, size_t n) {
    if (n >= 8) {
        for (size_t k = 0; k + 8 < n; k += 8) std::memcpy(destino + k, origem + k, 8);
        std::memcpy(destino + n - 8, origem + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(destino, origem, 4);
        std::memcpy(destino + n - 4, origem + n - 4, 4);
    } else if (n > 0) {
        destino[0] = origem[0];
        destino[n / 2] = origem[n / 2];
        destino[n - 1] = origem[n - 1];
    }
}

/// Writes `n` times the character `c` the same way; returns the position after them.
inline char* Encher(char* destino, char c, size_t n) {
    const uint64_t oito = static_cast<unsigned char>(c) * kUns;
    if (n >= 8) {
        for (size_t k = 0; k + 8 < n; k += 8) std::memcpy(destino + k, &oito, 8);
        std::memcpy(destino + n - 8, &oito, 8);
    } else if (n >= 4) {
        std::memcpy(destino, &oito, 4);
        std::memcpy(destino + n - 4, &oito, 4);
    } else if (n > 0) {
        destino[0] = destino[n / 2] = destino[n - 1] = c;
    }
    return destino + n;
}

/// The fill character of a field: 0-9 and A-Z as they are, a-z upper-cased, anything else a
/// blank.
constexpr char Preenchimento(char c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return c;
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 0x20);
    return ' ';
}

}  // namespace korva::bankslip::palavras
