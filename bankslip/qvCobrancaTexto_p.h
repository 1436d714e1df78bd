#pragma once
// UTF-8 helpers of the bank-slip code (private).

#include <string>
#include <string_view>

namespace korva::bankslip::texto {

/// Reads the character at byte `i` and moves `i` past it; a byte that starts no valid UTF-8
/// sequence counts as one character U+FFFD. False at the end of the text.
bool ProximoCaractere(std::string_view s, size_t& i, char32_t& c);
std::u32string Decodificar(std::string_view s);
std::string Codificar(std::u32string_view s);
void Acrescentar(std::string& out, char32_t c);
/// Number of characters.
size_t Comprimento(std::string_view s);
/// Without leading and trailing blanks and control characters (bytes up to U+0020).
inline std::string_view Aparar(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= 0x20) ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= 0x20) --b;
    return s.substr(a, b - a);
}

}  // namespace korva::bankslip::texto
