#include "qvCobrancaCampos.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/SysUtils.h"
#include "qvCobrancaPalavras_p.h"
#include "qvCobrancaTexto_p.h"

namespace korva::bankslip {

namespace {

// ASCII characters of a field: lower-case letters upper-cased; '?', DEL and control characters
// (outside the 94 allowed ones) become blanks.
constexpr auto kAscii = [] {
    std::array<char, 128> t{};
    for (int c = 0; c < 128; ++c) {
        char m = static_cast<char>(c);
        if (c >= 'a' && c <= 'z') m = static_cast<char>(c - 0x20);
        if (c < 0x20 || c == 0x7F || c == '?') m = ' ';
        t[static_cast<size_t>(c)] = m;
    }
    return t;
}();

// One character of a field, upper-cased and then mapped onto the 94 allowed ones.
char MapearCaractere(char32_t c) {
    if (c < 0x80) return kAscii[c];
    if (c > 0xFF) return ' ';
    // Latin-1 lower-case letters become their capitals first (the division sign is no letter;
    // y with diaeresis becomes a capital above U+00FF, so a blank).
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c -= 0x20;
    if (c >= 0xC0 && c <= 0xC4) return 'A';
    if (c == 0xC7) return 'C';
    if (c >= 0xC8 && c <= 0xCB) return 'E';
    if (c >= 0xCC && c <= 0xCF) return 'I';
    if (c == 0xD1) return 'N';
    if (c >= 0xD2 && c <= 0xD6) return 'O';
    if (c >= 0xD9 && c <= 0xDC) return 'U';
    return ' ';
}

[[noreturn]] void NaoDigito(const char* rotina, std::string_view texto, size_t pos) {
    // Name the whole character, also when the scan met one of its continuation bytes first.
    while (pos > 0 && (static_cast<unsigned char>(texto[pos]) & 0xC0) == 0x80) --pos;
    size_t len = 1;
    const auto b = static_cast<unsigned char>(texto[pos]);
    if (b >= 0xC0) {
        while (pos + len < texto.size() && (static_cast<unsigned char>(texto[pos + len]) & 0xC0) == 0x80)
            ++len;
    }
    throw EConvertError(std::string(rotina) + ": o texto '" + std::string(texto) + "' contém '" +
                        std::string(texto.substr(pos, len)) + "', que não é um dígito");
}

void ExigirDigitos(const char* rotina, std::string_view texto) {
    for (size_t i = 0; i < texto.size(); ++i)
        if (texto[i] < '0' || texto[i] > '9') NaoDigito(rotina, texto, i);
}

// The weighted sums below read the text from the left with the weights laid out from the right
// in a table (no step depends on the one before, so the compiler can take several digits at a
// time), for texts of up to kPesos digits; a longer text takes the plain loop. A non-digit is
// looked for again only when one was met, so that the message names the first one from the
// right, as the check from the right meets it.
constexpr size_t kPesos = 64;

// kPesosModulo11[m][kPesos - 1 - k] is the weight of the k-th digit from the right (2, 3, ...,
// m, 2, ...), for a maximum weight m of 2 to 10.
constexpr auto kPesosModulo11 = [] {
    std::array<std::array<unsigned char, kPesos>, 11> t{};
    for (size_t m = 2; m < t.size(); ++m)
        for (size_t k = 0; k < kPesos; ++k) t[m][kPesos - 1 - k] = static_cast<unsigned char>(2 + k % (m - 1));
    return t;
}();

[[noreturn]] void NaoDigitoDaDireita(const char* rotina, std::string_view d) {
    size_t i = d.size();
    while (i-- > 0 && static_cast<unsigned>(static_cast<unsigned char>(d[i]) - '0') <= 9) {}
    NaoDigito(rotina, d, i);
}

// The sums below take a text a block of eight digits at a time (palavras); a text of more blocks
// than a word's bytes can sum is taken a digit at a time, the doubled digit's sum from a table.
constexpr unsigned char kDobroModulo10[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};

int SomaModulo10(const char* rotina, std::string_view d) {
    unsigned soma = 0;
    if (d.size() <= 8 * palavras::kBlocosSomados) {
        uint64_t invalido = 0;
        soma = palavras::SomaModulo10(d, invalido);
        if (palavras::Invalido(invalido)) NaoDigitoDaDireita(rotina, d);
    } else {
        unsigned invalido = 0;
        bool dobrar = true;
        for (size_t i = d.size(); i-- > 0; dobrar = !dobrar) {
            const unsigned v = static_cast<unsigned>(static_cast<unsigned char>(d[i])) - '0';
            invalido |= v > 9;
            soma += v > 9 ? 0 : dobrar ? kDobroModulo10[v] : v;
        }
        if (invalido) NaoDigitoDaDireita(rotina, d);
    }
    return static_cast<int>(soma);
}

int RestoModulo11(const char* rotina, std::string_view d, int pesoMaximo) {
    unsigned soma = 0, invalido = 0;
    const size_t n = d.size();
    if (pesoMaximo == 9 && n <= 8 * palavras::kBlocosSomados) {
        // The weights 2 to 9 come back every eight digits: the digits of one weight are added
        // first, a block at a time, and each byte's sum weighed once (the first byte of a block
        // weighs 9, its last 2).
        uint64_t somas = 0, invalidos = 0;
        size_t i = n;
        for (; i >= 8; i -= 8) somas += palavras::ValoresDoBloco(d.data() + i, invalidos);
        if (i > 0) somas += palavras::ValoresDoInicio(d.data(), i, invalidos);
        if (palavras::Invalido(invalidos)) NaoDigitoDaDireita(rotina, d);
        // The sum of (9 - j) times the j-th byte's sum is 9 times their sum less the sum of j
        // times each: the bytes of even and odd j apart in four places of 16 bits, where one
        // product with 3, 2, 1, 0 in its places gathers k times the k-th place in the highest.
        const uint64_t pares = somas & 0x00FF00FF00FF00FF, impares = (somas >> 8) & 0x00FF00FF00FF00FF;
        const auto vezesLugar = [](uint64_t x) { return static_cast<unsigned>((x * 0x0000000100020003) >> 48); };
        const unsigned vezesJ = 2 * vezesLugar(pares) + 2 * vezesLugar(impares) + palavras::SomaDosBytes(impares);
        soma = 9 * palavras::SomaDosBytes(somas) - vezesJ;
    } else if (pesoMaximo >= 2 && static_cast<size_t>(pesoMaximo) < kPesosModulo11.size() && n <= kPesos) {
        const unsigned char* pesos = kPesosModulo11[static_cast<size_t>(pesoMaximo)].data() + (kPesos - n);
        for (size_t j = 0; j < n; ++j) {
            const unsigned v = static_cast<unsigned>(static_cast<unsigned char>(d[j]) - '0');
            invalido |= v > 9;
            soma += v * pesos[j];
        }
    } else {
        int peso = 2;
        for (size_t i = n; i-- > 0;) {
            const unsigned v = static_cast<unsigned>(static_cast<unsigned char>(d[i]) - '0');
            invalido |= v > 9;
            soma += v * static_cast<unsigned>(peso);
            peso = peso >= pesoMaximo ? 2 : peso + 1;
        }
    }
    if (invalido) NaoDigitoDaDireita(rotina, d);
    return static_cast<int>(soma % 11);
}

std::string Digito(int d) { return std::string(1, static_cast<char>('0' + d)); }

}  // namespace

namespace texto {

bool ProximoCaractere(std::string_view s, size_t& i, char32_t& c) {
    if (i >= s.size()) return false;
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        c = b0;
        ++i;
        return true;
    }
    int n = 0;
    char32_t v = 0;
    if ((b0 & 0xE0) == 0xC0 && b0 >= 0xC2) {
        n = 1;
        v = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 2;
        v = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0 && b0 <= 0xF4) {
        n = 3;
        v = b0 & 0x07;
    } else {
        c = 0xFFFD;  // a byte that starts no character counts as one unknown character
        ++i;
        return true;
    }
    if (i + static_cast<size_t>(n) >= s.size()) {  // cut short
        c = 0xFFFD;
        ++i;
        return true;
    }
    for (int k = 1; k <= n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            c = 0xFFFD;
            ++i;
            return true;
        }
        v = (v << 6) | (b & 0x3F);
    }
    c = v;
    i += static_cast<size_t>(n) + 1;
    return true;
}

std::u32string Decodificar(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    char32_t c;
    while (ProximoCaractere(s, i, c)) out.push_back(c);
    return out;
}

void Acrescentar(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Codificar(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) Acrescentar(out, c);
    return out;
}

size_t Comprimento(std::string_view s) {
    size_t n = 0, i = 0;
    char32_t c;
    while (ProximoCaractere(s, i, c)) ++n;
    return n;
}

}  // namespace texto

std::string PrimeirosCaracteres(std::string_view text, size_t count) {
    size_t i = 0, n = 0;
    char32_t c;
    while (n < count && texto::ProximoCaractere(text, i, c)) ++n;
    return std::string(text.substr(0, i));
}

char* EscreverCampo(char* destino, std::string_view valor, int largura, bool direita, char preenchimento) {
    if (largura <= 0) return destino;
    const char fill = palavras::Preenchimento(preenchimento);
    const size_t w = static_cast<size_t>(largura);
    const std::string_view v = texto::Aparar(valor);
    if (v.size() <= 16 && palavras::SoDigitos(v.data(), v.size())) {
        // Digits map onto themselves: the part is copied as it stands.
        const size_t tomar = std::min(v.size(), w);
        char* p = direita ? destino : palavras::Encher(destino, fill, w - tomar);
        palavras::CopiaCurta(p, v.data() + (direita ? 0 : v.size() - tomar), tomar);
        return direita ? palavras::Encher(p + tomar, fill, w - tomar) : p + tomar;
    }
    unsigned char outros = 0;
    for (char ch : v) outros |= static_cast<unsigned char>(ch);
    char* p = destino;
    if (outros < 0x80) {
        // A value of ASCII has one byte per character: its part is mapped straight into place.
        const size_t tomar = std::min(v.size(), w);
        const char* de = v.data() + (direita ? 0 : v.size() - tomar);
        if (!direita) p = palavras::Encher(p, fill, w - tomar);
        for (size_t k = 0; k < tomar; ++k) *p++ = kAscii[static_cast<unsigned char>(de[k])];
        if (direita) p = palavras::Encher(p, fill, w - tomar);
        return p;
    }
    // One ASCII character for each character of the value: the first `w` of them, or the last.
    const size_t n = texto::Comprimento(v);
    const size_t pular = direita || n <= w ? 0 : n - w;
    const size_t tomar = std::min(n, w);
    if (!direita) p = palavras::Encher(p, fill, w - tomar);
    size_t i = 0;
    char32_t c;
    for (size_t k = 0; k < pular; ++k) texto::ProximoCaractere(v, i, c);
    for (size_t k = 0; k < tomar; ++k) {
        texto::ProximoCaractere(v, i, c);
        *p++ = MapearCaractere(c);
    }
    if (direita) p = palavras::Encher(p, fill, w - tomar);
    return p;
}

void AcrescentarCampo(std::string& out, std::string_view valor, int largura, bool direita, char preenchimento) {
    if (largura <= 0) return;
    const size_t inicio = out.size();
    out.resize(inicio + static_cast<size_t>(largura));
    EscreverCampo(out.data() + inicio, valor, largura, direita, preenchimento);
}

std::string PreencherCampo(std::string_view valor, int largura, bool direita, char preenchimento) {
    if (largura <= 0) return {};
    std::string out(static_cast<size_t>(largura), ' ');
    EscreverCampo(out.data(), valor, largura, direita, preenchimento);
    return out;
}

// ---- Edit masks ------------------------------------------------------------------------------

namespace {

enum class TipoMascara { Nenhum, Literal, LiteralIntl, Diretiva, Mascara, MascaraOpcional, Separador, Campo };

TipoMascara TipoNaMascara(const std::u32string& m, size_t pos1) {
    const size_t len = m.size();
    if (pos1 > len || pos1 == 0) return TipoMascara::Nenhum;
    const char32_t c = m[pos1 - 1];
    auto at = [&](size_t p1) { return m[p1 - 1]; };
    const bool escapado = pos1 > 1 && at(pos1 - 1) == U'\\' && !(pos1 > 2 && at(pos1 - 2) == U'\\');
    if (escapado) return TipoMascara::Literal;
    if (c == U';' && len >= 4 && pos1 + 4 > len) return TipoMascara::Separador;
    if (len >= 4 && pos1 + 4 > len && pos1 > 1 && at(pos1 - 1) == U';' &&
        !(pos1 > 2 && at(pos1 - 2) == U'\\'))
        return TipoMascara::Campo;
    switch (c) {
    case U'!': case U'>': case U'<': case U'\\': return TipoMascara::Diretiva;
    case U'l': case U'a': case U'c': case U'#': case U'9': return TipoMascara::MascaraOpcional;
    case U'L': case U'A': case U'C': case U'0': return TipoMascara::Mascara;
    case U':': case U'/': return TipoMascara::LiteralIntl;
    default: return TipoMascara::Literal;
    }
}

}  // namespace

std::string AplicarMascara(std::string_view mascara, std::string_view valor) {
    const std::u32string m = texto::Decodificar(mascara);
    std::u32string r = texto::Decodificar(valor);
    const size_t len = m.size();
    bool inverso = false;
    for (size_t p = 1; p <= len; ++p)
        if (m[p - 1] == U'!' && TipoNaMascara(m, p) == TipoMascara::Diretiva) inverso = true;
    auto literal = [](TipoMascara t) { return t == TipoMascara::Literal || t == TipoMascara::LiteralIntl; };
    auto posicao = [](TipoMascara t) { return t == TipoMascara::Mascara || t == TipoMascara::MascaraOpcional; };
    if (!inverso) {
        size_t off = 0;  // where the next character of the value stands
        for (size_t p = 1; p <= len; ++p) {
            const TipoMascara t = TipoNaMascara(m, p);
            if (literal(t)) {
                r.insert(r.begin() + static_cast<std::ptrdiff_t>(off), m[p - 1]);
                ++off;
            } else if (posicao(t)) {
                if (off >= r.size()) r.push_back(U' ');
                ++off;
            }
        }
    } else {
        size_t off = r.size();  // characters of the value not yet laid
        for (size_t p = len; p >= 1; --p) {
            const TipoMascara t = TipoNaMascara(m, p);
            if (literal(t)) {
                r.insert(r.begin() + static_cast<std::ptrdiff_t>(off), m[p - 1]);
            } else if (posicao(t)) {
                if (off < 1) r.insert(r.begin(), U' ');
                else --off;
            }
        }
    }
    return texto::Codificar(r);
}

std::string SemPontuacao(std::string_view valor) {
    const auto pontuacao = [](char c) { return c == '.' || c == '-' || c == '/' || c == ' '; };
    std::string out(valor.size() - static_cast<size_t>(std::count_if(valor.begin(), valor.end(), pontuacao)), '\0');
    std::copy_if(valor.begin(), valor.end(), out.begin(), [&](char c) { return !pontuacao(c); });
    return out;
}

std::string SemZerosAEsquerda(std::string_view valor) {
    for (size_t i = 0; i < valor.size(); ++i) {
        const char c = valor[i];
        if (c == '-' || (c >= '1' && c <= '9')) return std::string(valor.substr(i));
    }
    return {};
}

int FatorVencimento(TDateTime vencimento) {
    if (vencimento.Value() == 0.0)
        throw Exception("Título sem data de vencimento: o fator de vencimento não pode ser calculado");
    static const TDateTime base = EncodeDate(1997, 10, 7);
    const double diff = std::trunc(vencimento - base);
    if (diff < 1.0)
        throw Exception("Data de vencimento " + FormatDateTime("dd/mm/yyyy", vencimento, TFormatSettings{}) +
                        " anterior a 08/10/1997: o fator de vencimento não pode ser calculado");
    auto dias = static_cast<int64_t>(diff);
    if (dias >= 10000) dias = (dias - 10000) % 9000 + 1000;
    return static_cast<int>(dias);
}

std::string CalcularFatorVencimento(TDateTime vencimento) {
    int dias = FatorVencimento(vencimento);
    std::string fator(4, '0');  // four digits, zero-padded on the left
    for (size_t i = 4; i-- > 0 && dias > 0; dias /= 10) fator[i] = static_cast<char>('0' + dias % 10);
    return fator;
}

// ---- Check digits -------------------------------------------------------------------------------

int DigitoModulo10(std::string_view digitos) {
    const int r = SomaModulo10("Modulo10", digitos) % 10;
    return r == 0 ? 0 : 10 - r;
}

std::string Modulo10(std::string_view digitos) { return Digito(DigitoModulo10(digitos)); }

int DigitoModulo11(std::string_view digitos, int pesoMaximo, bool somenteResto) {
    const int r = RestoModulo11("Modulo11", digitos, pesoMaximo);
    if (somenteResto) return r;
    return r <= 1 ? 0 : 11 - r;
}

std::string Modulo11(std::string_view digitos, int pesoMaximo, bool somenteResto) {
    const int r = DigitoModulo11(digitos, pesoMaximo, somenteResto);
    return somenteResto ? std::to_string(r) : Digito(r);
}

std::string Modulo11Base9(std::string_view digitos) { return Modulo11(digitos, 9, false); }

std::string Modulo11Alternativo(std::string_view digitos, int pesoMaximo, bool somenteResto) {
    const int r = RestoModulo11("Modulo11Alternativo", digitos, pesoMaximo);
    if (somenteResto) return std::to_string(r);
    if (r == 0) return "1";
    if (r == 1) return "0";
    return Digito(11 - r);
}

std::string Modulo10Ponderado(std::string_view digitos) {
    static constexpr std::string_view kPesos = "019731973197319731973";
    ExigirDigitos("Modulo10Ponderado", digitos);
    if (digitos.size() != kPesos.size())
        throw EConvertError("Modulo10Ponderado: o texto '" + std::string(digitos) + "' tem " +
                            std::to_string(digitos.size()) + " dígitos; são exigidos 21");
    int soma = 0;
    for (size_t i = 0; i < kPesos.size(); ++i) soma += (digitos[i] - '0') * (kPesos[i] - '0');
    return Digito(soma % 10);
}

std::string PrimeiroDigitoAsbace(std::string_view digitos) {
    ExigirDigitos("PrimeiroDigitoAsbace", digitos);
    int soma = 0, peso = 2;
    for (size_t i = digitos.size(); i-- > 0;) {
        int p = (digitos[i] - '0') * peso;
        if (p > 9) p -= 9;
        soma += p;
        peso = 3 - peso;
    }
    const int r = soma % 10;
    return Digito(r == 0 ? 0 : 10 - r);
}

std::string SegundoDigitoAsbace(std::string_view digitos, std::string& primeiroDigito) {
    ExigirDigitos("SegundoDigitoAsbace", digitos);
    ExigirDigitos("SegundoDigitoAsbace", primeiroDigito);
    if (primeiroDigito.size() != 1)
        throw EConvertError("SegundoDigitoAsbace: o primeiro dígito '" + primeiroDigito +
                            "' não é um só dígito");
    // The digits and d1, in place for the usual lengths.
    char curta[64];
    std::string longa;
    char* entrada = curta;
    if (digitos.size() >= sizeof(curta)) {
        longa.resize(digitos.size() + 1);
        entrada = longa.data();
    }
    std::copy(digitos.begin(), digitos.end(), entrada);
    char& d1 = entrada[digitos.size()];
    d1 = primeiroDigito[0];
    // Appending d1 with weight 2 gives ten distinct remainders for d1 = 0..9, so at most one
    // of them is 1 and the loop ends after at most one raise.
    for (;;) {
        const int r = RestoModulo11("SegundoDigitoAsbace", std::string_view(entrada, digitos.size() + 1), 7);
        if (r != 1) return Digito(r > 1 ? 11 - r : 0);
        primeiroDigito[0] = primeiroDigito[0] == '9' ? '0' : static_cast<char>(primeiroDigito[0] + 1);
        d1 = primeiroDigito[0];
    }
}

std::string DigitosAsbace(std::string_view digitos) {
    std::string d1 = PrimeiroDigitoAsbace(digitos);
    std::string d2 = SegundoDigitoAsbace(digitos, d1);
    return d1 + d2;
}

std::string CalcularDigitoSicoob(std::string_view agencia, std::string_view cliente,
                                 std::string_view nossoNumero) {
    char campos[21];
    EscreverCampo(EscreverCampo(EscreverCampo(campos, agencia, 4, false, '0'), cliente, 10, false, '0'), nossoNumero,
                  7, false, '0');
    const std::string_view s(campos, sizeof(campos));
    ExigirDigitos("CalcularDigitoSicoob", s);
    static constexpr int kPesos[] = {3, 1, 9, 7};
    int soma = 0;
    for (size_t i = 0; i < s.size(); ++i) soma += (s[i] - '0') * kPesos[i % 4];
    const int r = soma % 11;
    return Digito(r <= 1 ? 0 : 11 - r);
}

void VerificarNossoNumeroBoleto(std::string_view nossoNumero) {
    const std::string_view t = texto::Aparar(nossoNumero);
    bool todosZeros = true;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') NaoDigito("Nosso Número", t, i);
        if (t[i] != '0') todosZeros = false;
    }
    if (todosZeros)
        throw Exception("Nosso Número em branco ou Inválido (" + std::string(nossoNumero) + ")!");
}

}  // namespace korva::bankslip
