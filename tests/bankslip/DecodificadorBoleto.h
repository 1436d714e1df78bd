#pragma once
// A second, separately written reading of bar codes and typeable lines, used to check the
// component's output: it parses a typeable line back into the 44 digits, recomputes the three
// field digits and the general digit by its own arithmetic (not the component's routines), and
// decodes an interleaved 2 of 5 element string back into digits.

#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korva::bankslip::teste {

/// Mod 10 (FEBRABAN field digit) computed by table lookup of the doubled digits.
inline int DvCampo(std::string_view digits) {
    // Digit sum of 2*d for d = 0..9.
    static constexpr int kDobro[] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    int total = 0;
    bool dobra = true;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, dobra = !dobra)
        total += dobra ? kDobro[*it - '0'] : *it - '0';
    return (10 - total % 10) % 10;
}

/// General digit of a 44-digit code: mod 11 with weights 2..9 over every position but the 5th;
/// 0, 10 and 11 are written 1.
inline int DvGeral(std::string_view code44) {
    std::string semDv = std::string(code44.substr(0, 4)) + std::string(code44.substr(5));
    std::vector<int> pesos(semDv.size());
    for (size_t i = 0; i < pesos.size(); ++i) pesos[pesos.size() - 1 - i] = 2 + static_cast<int>(i % 8);
    int total = 0;
    for (size_t i = 0; i < semDv.size(); ++i) total += (semDv[i] - '0') * pesos[i];
    const int d = 11 - total % 11;
    return d >= 10 ? 1 : d;
}

struct TLinhaLida {
    std::string Codigo;    // the 44 digits rebuilt from the line
    bool CamposOk = false; // the three field digits agree
    bool GeralOk = false;  // the general digit agrees
};

/// Reads a 54-character typeable line ("AAAAA.AAAAA BBBBB.BBBBBB CCCCC.CCCCCC D EEEEEEEEEEEEEE").
inline std::optional<TLinhaLida> LerLinha(std::string_view linha) {
    if (linha.size() != 54) return std::nullopt;
    std::string d;
    for (char c : linha)
        if (c >= '0' && c <= '9') d += c;
        else if (c != '.' && c != ' ') return std::nullopt;
    if (d.size() != 47) return std::nullopt;
    const std::string c1 = d.substr(0, 10), c2 = d.substr(10, 11), c3 = d.substr(21, 11);
    TLinhaLida r;
    r.CamposOk = DvCampo(c1.substr(0, 9)) == c1[9] - '0' && DvCampo(c2.substr(0, 10)) == c2[10] - '0' &&
                 DvCampo(c3.substr(0, 10)) == c3[10] - '0';
    // bank+currency | general digit | factor+value | free field (5 + 10 + 10)
    r.Codigo = c1.substr(0, 4) + d.substr(32, 1) + d.substr(33, 14) + c1.substr(4, 5) + c2.substr(0, 10) +
               c3.substr(0, 10);
    r.GeralOk = DvGeral(r.Codigo) == r.Codigo[4] - '0';
    return r;
}

/// Decodes an interleaved 2 of 5 element string (start 0000, pairs, stop 100) into digits;
/// nullopt when the string is not a valid symbol.
inline std::optional<std::string> DecodificarI25(std::string_view elementos) {
    static const std::vector<std::string> kTabela = {"00110", "10001", "01001", "11000", "00101",
                                                     "10100", "01100", "00011", "10010", "01010"};
    if (elementos.size() < 7 || elementos.substr(0, 4) != "0000" ||
        elementos.substr(elementos.size() - 3) != "100")
        return std::nullopt;
    const std::string_view meio = elementos.substr(4, elementos.size() - 7);
    if (meio.size() % 10 != 0) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < meio.size(); i += 10) {
        std::string barras, espacos;
        for (size_t k = 0; k < 10; k += 2) {
            barras += meio[i + k];
            espacos += meio[i + k + 1];
        }
        int a = -1, b = -1;
        for (int v = 0; v < 10; ++v) {
            if (kTabela[static_cast<size_t>(v)] == barras) a = v;
            if (kTabela[static_cast<size_t>(v)] == espacos) b = v;
        }
        if (a < 0 || b < 0) return std::nullopt;
        out += static_cast<char>('0' + a);
        out += static_cast<char>('0' + b);
    }
    return out;
}

}  // namespace korva::bankslip::teste
