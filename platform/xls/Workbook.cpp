#include "xls/Workbook.h"

#include "xls/XlsxWorkbookWriter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>

namespace korva::xls {

namespace {

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// ---- parsed formulas ------------------------------------------------------------------------------------

struct TExpr {
    enum Kind { Number, Text, Bool, Name, Unary, Percent, Binary, Call } Kind;
    double Num = 0;
    std::string Str;  // text, name (upper case), operator or function name
    std::vector<std::shared_ptr<const TExpr>> Args;
};

namespace {

using PExpr = std::shared_ptr<const TExpr>;

// The functions and how many arguments each takes.
struct TFuncao {
    const char* Nome;
    size_t Minimo, Maximo;
};
constexpr size_t kMuitos = 255;  // a spreadsheet's limit of arguments
constexpr TFuncao kFuncoes[] = {{"IF", 2, 3},    {"AND", 1, kMuitos},  {"OR", 1, kMuitos},    {"NOT", 1, 1},
                                {"ROUND", 2, 2}, {"ROUNDUP", 2, 2},    {"ROUNDDOWN", 2, 2},   {"TRUNC", 1, 2},
                                {"INT", 1, 1},   {"ABS", 1, 1},        {"MIN", 1, kMuitos},   {"MAX", 1, kMuitos},
                                {"SUM", 1, kMuitos}, {"POWER", 2, 2},  {"SQRT", 1, 1},        {"EXP", 1, 1},
                                {"LN", 1, 1},    {"LOG", 1, 2},        {"MOD", 2, 2}};

const TFuncao* Funcao(const std::string& nome) {
    for (const TFuncao& f : kFuncoes)
        if (nome == f.Nome) return &f;
    return nullptr;
}

std::string Argumentos(size_t n) { return std::to_string(n) + (n == 1 ? " argumento" : " argumentos"); }

// "1 argumento", "2 ou 3 argumentos", "de 1 a 255 argumentos".
std::string QuantosArgumentos(const TFuncao& f) {
    if (f.Minimo == f.Maximo) return Argumentos(f.Minimo);
    if (f.Maximo == f.Minimo + 1) return std::to_string(f.Minimo) + " ou " + Argumentos(f.Maximo);
    return "de " + std::to_string(f.Minimo) + " a " + Argumentos(f.Maximo);
}

class TParser {
public:
    TParser(const std::string& text, const std::function<bool(const std::string&)>& known) : s_(text), known_(known) {}

    PExpr Parse() {
        Espacos();
        if (Aqui() == '=') ++pos_;
        PExpr e = Comparacao();
        Espacos();
        if (pos_ < s_.size()) Falha("sinal inesperado '" + std::string(1, s_[pos_]) + "'");
        return e;
    }

private:
    [[noreturn]] void Falha(const std::string& motivo) const { Falha(motivo, pos_); }
    [[noreturn]] static void Falha(const std::string& motivo, size_t pos) {
        throw EFormula("Fórmula inválida: " + motivo + " na posição " + std::to_string(pos + 1));
    }
    char Aqui() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
    void Espacos() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    bool Le(const char* op) {
        Espacos();
        const size_t n = std::char_traits<char>::length(op);
        if (s_.compare(pos_, n, op) != 0) return false;
        pos_ += n;
        return true;
    }
    // One level for each parenthesis and each function call that is open.
    struct TNivel {
        int& nivel;
        explicit TNivel(int& n) : nivel(n) {
            if (++nivel > kMaxDepth)
                throw EFormula("Fórmula aninhada demais (máximo " + std::to_string(kMaxDepth) + " níveis)");
        }
        ~TNivel() { --nivel; }
        TNivel(const TNivel&) = delete;
        TNivel& operator=(const TNivel&) = delete;
    };
    static PExpr Bin(const std::string& op, PExpr a, PExpr b) {
        auto e = std::make_shared<TExpr>();
        e->Kind = TExpr::Binary;
        e->Str = op;
        e->Args = {std::move(a), std::move(b)};
        return e;
    }

    PExpr Comparacao() {
        PExpr e = Concatena();
        for (;;) {
            std::string op;
            if (Le("<=")) op = "<=";
            else if (Le(">=")) op = ">=";
            else if (Le("<>")) op = "<>";
            else if (Le("<")) op = "<";
            else if (Le(">")) op = ">";
            else if (Le("=")) op = "=";
            else return e;
            e = Bin(op, e, Concatena());
        }
    }
    PExpr Concatena() {
        PExpr e = Soma();
        while (Le("&")) e = Bin("&", e, Soma());
        return e;
    }
    PExpr Soma() {
        PExpr e = Produto();
        for (;;) {
            if (Le("+")) e = Bin("+", e, Produto());
            else if (Le("-")) e = Bin("-", e, Produto());
            else return e;
        }
    }
    PExpr Produto() {
        PExpr e = Potencia();
        for (;;) {
            if (Le("*")) e = Bin("*", e, Potencia());
            else if (Le("/")) e = Bin("/", e, Potencia());
            else return e;
        }
    }
    // Power is left-associative in spreadsheets (2^3^2 = 64).
    PExpr Potencia() {
        PExpr e = Porcento();
        while (Le("^")) e = Bin("^", e, Porcento());
        return e;
    }
    PExpr Porcento() {
        PExpr e = Unario();
        while (Le("%")) {
            auto p = std::make_shared<TExpr>();
            p->Kind = TExpr::Percent;
            p->Args = {e};
            e = p;
        }
        return e;
    }
    // Unary minus binds tighter than power (-2^2 = 4). A run of signs is one node: "-" when the
    // minus signs are odd, "--" (the value as a number) when they are even; a plus changes nothing.
    PExpr Unario() {
        int menos = 0;
        for (;;) {
            if (Le("-")) ++menos;
            else if (!Le("+")) break;
        }
        PExpr e = Primario();
        if (menos == 0) return e;
        auto u = std::make_shared<TExpr>();
        u->Kind = TExpr::Unary;
        u->Str = menos % 2 ? "-" : "--";
        u->Args = {std::move(e)};
        return u;
    }
    PExpr Primario() {
        Espacos();
        const char c = Aqui();
        if (c == '(') {
            TNivel nivel(nivel_);
            ++pos_;
            PExpr e = Comparacao();
            if (!Le(")")) Falha("falta ')'");
            return e;
        }
        if (c == '"') {
            ++pos_;
            std::string t;
            for (;;) {
                if (pos_ >= s_.size()) Falha("texto sem '\"' de fim");
                if (s_[pos_] == '"') {
                    if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '"') {
                        t += '"';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                t += s_[pos_++];
            }
            auto e = std::make_shared<TExpr>();
            e->Kind = TExpr::Text;
            e->Str = t;
            return e;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            const size_t inicio = pos_;
            while (std::isdigit(static_cast<unsigned char>(Aqui()))) ++pos_;
            if (Aqui() == '.') {
                ++pos_;
                while (std::isdigit(static_cast<unsigned char>(Aqui()))) ++pos_;
            }
            if ((Aqui() == 'e' || Aqui() == 'E') &&
                (std::isdigit(static_cast<unsigned char>(pos_ + 1 < s_.size() ? s_[pos_ + 1] : '\0')) ||
                 ((pos_ + 1 < s_.size() && (s_[pos_ + 1] == '+' || s_[pos_ + 1] == '-')) && pos_ + 2 < s_.size() &&
                  std::isdigit(static_cast<unsigned char>(s_[pos_ + 2]))))) {
                pos_ += 2;
                while (std::isdigit(static_cast<unsigned char>(Aqui()))) ++pos_;
            }
            const std::string num = s_.substr(inicio, pos_ - inicio);
            if (num == ".") Falha("número inválido");
            auto e = std::make_shared<TExpr>();
            e->Kind = TExpr::Number;
            const auto lido = std::from_chars(num.data(), num.data() + num.size(), e->Num);
            // Too small is 0; too large is no number.
            if (lido.ec == std::errc::result_out_of_range) {
                const size_t expoente = num.find_first_of("eE");
                if (expoente == std::string::npos || num[expoente + 1] != '-') Falha("número grande demais", inicio);
                e->Num = 0;
            }
            if (!std::isfinite(e->Num)) Falha("número grande demais", inicio);
            return e;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const size_t inicio = pos_;
            while (std::isalnum(static_cast<unsigned char>(Aqui())) || Aqui() == '_' || Aqui() == '.') ++pos_;
            const std::string nome = Upper(s_.substr(inicio, pos_ - inicio));
            Espacos();
            if (Aqui() == '(') {
                const TFuncao* funcao = Funcao(nome);
                if (!funcao) throw EFormula("Função desconhecida: " + s_.substr(inicio, nome.size()));
                TNivel nivel(nivel_);
                ++pos_;
                auto call = std::make_shared<TExpr>();
                call->Kind = TExpr::Call;
                call->Str = nome;
                Espacos();
                if (Aqui() != ')') {
                    for (;;) {
                        call->Args.push_back(Comparacao());
                        if (Le(",") || Le(";")) continue;
                        break;
                    }
                }
                if (!Le(")")) Falha("falta ')'");
                const size_t n = call->Args.size();
                if (n < funcao->Minimo || n > funcao->Maximo)
                    Falha("a função " + nome + " recebe " + QuantosArgumentos(*funcao) + " (recebeu " +
                              std::to_string(n) + ")",
                          inicio);
                return call;
            }
            auto e = std::make_shared<TExpr>();
            if (nome == "TRUE" || nome == "FALSE") {
                e->Kind = TExpr::Bool;
                e->Num = nome == "TRUE" ? 1 : 0;
                return e;
            }
            if (!known_(nome)) throw EFormula("Nome desconhecido: " + s_.substr(inicio, nome.size()));
            e->Kind = TExpr::Name;
            e->Str = nome;
            return e;
        }
        if (c == '\0') Falha("fim inesperado");
        Falha("sinal inesperado '" + std::string(1, c) + "'");
    }

    const std::string& s_;
    const std::function<bool(const std::string&)>& known_;
    size_t pos_ = 0;
    int nivel_ = 0;
};

// ---- values ---------------------------------------------------------------------------------------------

bool EhErro(const TValor& v) { return std::holds_alternative<TError>(v); }

TValor Erro(const char* code) { return TError{code}; }

// Numbers as text in the formulas' own notation, whatever the process's locale: "." before the
// decimals, the shortest form up to 15 significant digits.
std::string Texto15(double x) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

// A decimal number written as a formula writes it: optional sign, digits with an optional "."
// and decimals, an optional exponent; blanks around it are allowed. Nothing else is a number
// ("nan", "inf", "0x1A"), nor one beyond the range of numbers ("1e400").
std::optional<double> NumeroDoTexto(const std::string& s) {
    size_t i = 0, fim = s.size();
    while (i < fim && s[i] == ' ') ++i;
    while (fim > i && s[fim - 1] == ' ') --fim;
    const size_t inicio = i;
    if (i < fim && (s[i] == '+' || s[i] == '-')) ++i;
    const auto digitos = [&] {
        const size_t de = i;
        while (i < fim && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        return i - de;
    };
    size_t n = digitos();
    if (i < fim && s[i] == '.') {
        ++i;
        n += digitos();
    }
    if (n == 0) return std::nullopt;
    if (i < fim && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < fim && (s[i] == '+' || s[i] == '-')) ++i;
        if (digitos() == 0) return std::nullopt;
    }
    if (i != fim) return std::nullopt;
    // from_chars takes no "+" of its own.
    const size_t de = s[inicio] == '+' ? inicio + 1 : inicio;
    double d = 0;
    const auto r = std::from_chars(s.data() + de, s.data() + fim, d);
    // Out of range: too large is no number; too small is 0.
    if (r.ec == std::errc::result_out_of_range) {
        const size_t e = s.find_first_of("eE", de);
        if (e == std::string::npos || s[e + 1] != '-') return std::nullopt;
        return 0.0;
    }
    if (r.ec != std::errc() || r.ptr != s.data() + fim || !std::isfinite(d)) return std::nullopt;
    return d;
}

// A value as a number; a text that is no number gives #VALUE!.
std::optional<double> Numero(const TValor& v) {
    if (std::holds_alternative<std::monostate>(v)) return 0.0;
    if (const double* d = std::get_if<double>(&v)) return *d;
    if (const bool* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
    if (const std::string* s = std::get_if<std::string>(&v)) return NumeroDoTexto(*s);
    return std::nullopt;
}

// A value as a condition; none for a text that is no number.
std::optional<bool> Verdade(const TValor& v) {
    if (const bool* b = std::get_if<bool>(&v)) return *b;
    const auto n = Numero(v);
    if (!n) return std::nullopt;
    return *n != 0;
}

// ---- the spreadsheet's arithmetic -----------------------------------------------------------------------
// Each rule below is one of the spreadsheet's, found by computing cases with a spreadsheet program
// and reading its doubles back (tests/xls/referencia-planilha.tsv keeps them); each has this one
// place.

// Two numbers agree as a spreadsheet compares them: when they are the same, or when they differ
// by less than 2^-48 of each (their first 15 significant digits), so 0.1+0.2 = 0.3 and 100*1.1 =
// 110; but two whole numbers below 2^53, where every whole number is exact, agree only when the
// same (1000000000000000 <> 1000000000000002). Zero agrees only with zero.
bool Iguais(double a, double b) {
    if (a == b) return true;
    if (a == 0 || b == 0) return false;
    const double diferenca = std::fabs(a - b);
    constexpr double kPrecisao = 1.0 / (16777216.0 * 16777216.0);  // 2^-48
    if (!std::isfinite(diferenca) || diferenca >= std::fabs(a) * kPrecisao || diferenca >= std::fabs(b) * kPrecisao)
        return false;
    constexpr double kInteirosExatos = 9007199254740992.0;  // 2^53
    const auto inteiro = [](double x) { return std::fabs(x) < kInteirosExatos && x == std::trunc(x); };
    return !(inteiro(a) && inteiro(b));
}

// Two numbers of opposite signs that cancel: -b agrees with a as the comparison has it.
bool Cancelam(double a, double b) { return ((a < 0 && b > 0) || (a > 0 && b < 0)) && Iguais(a, -b); }

// a + b as the spreadsheet adds (and a - b, as a + -b): exactly 0 when the two cancel to within
// the comparison's tolerance, so 0.1+0.2-0.3 and 10.3-10-0.3 are 0 and "X-Y=0" holds for amounts
// that are equal to the cent; otherwise the plain sum (1-0.99999999999999 stays 1E-14).
double Soma(double a, double b) { return Cancelam(a, b) ? 0.0 : a + b; }

// Many values added as the spreadsheet's SUM adds them: from the last to the first, zeros left
// out, the rounding error of each addition kept apart and added in at the end (so ten 0.1s and a
// hundred 0.01s give 1); and when the value added last, the first one, cancels (see Cancelam)
// the total of all the others, the sum is exactly 0.
double SomaCompensada(const std::vector<double>& valores) {
    double soma = 0, erro = 0;
    // The larger operand keeps its digits; what rounding took from the smaller goes to `erro`.
    const auto acumula = [&](double x) {
        const double t = soma + x;
        erro += std::fabs(soma) >= std::fabs(x) ? (soma - t) + x : (x - t) + soma;
        soma = t;
    };
    const double* ultimo = nullptr;  // the value to add next, held back until another comes
    for (auto v = valores.rbegin(); v != valores.rend(); ++v) {
        if (*v == 0) continue;
        if (ultimo) acumula(*ultimo);
        ultimo = &*v;
    }
    if (!ultimo) return soma + erro;
    if (Cancelam(soma + erro, *ultimo)) return 0;
    acumula(*ultimo);
    return soma + erro;
}

// x as the spreadsheet takes it where a whole number is asked of it (INT, TRUNC, MOD's quotient,
// the digits ROUND keeps): at its first 15 significant digits, so 9.9999999999999982 is 10;
// unless it has at most 11 bits after the binary point (whole numbers, halves and the like, and
// every number from 2^41 on, 999999999999999.5 among them), which it takes as they are. The 15
// digits are found in binary, as the spreadsheet finds them: x scaled by a power of ten to 15
// digits before the point, rounded to a whole number, scaled back.
double Aproximado(double x) {
    const double a = std::fabs(x);
    if (!std::isfinite(a) || a * 2048 == std::trunc(a * 2048)) return x;  // 0 too
    // Below 2^41, so at least 2 decimals are scaled in; a tiny x takes no scale (none fits).
    const double escala = std::pow(10.0, 14 - std::floor(std::log10(a)));
    const double v = a * escala;
    if (!std::isfinite(v)) return x;
    return std::copysign(std::floor(v + 0.5) / escala, x);
}

enum class TModoArredonda { Metade, Cima, Baixo };

// x rounded to `casas` decimals (tens, hundreds... when negative; a fractional count is cut to
// a whole one) as the spreadsheet rounds (ROUND halves away from zero, ROUNDUP away from zero,
// ROUNDDOWN and TRUNC towards it):
// - a whole number, or any number from 2^52 on, keeps its value at 0 decimals or more;
// - ROUND to 0 decimals rounds x as it is (2.4999999999999996 gives 2), while every other
//   rounding scales x by 10^casas in binary, takes it at 15 digits (Aproximado: ROUND(2.675; 2)
//   is 2.68, ROUNDDOWN(2.9999999999999996; 0) is 3), rounds and scales back, so the result can
//   lie a unit in the last place away from the decimal (ROUND(123456789012345.67; 2) is
//   123456789012345.69);
// - no more decimals are kept than x has bits after its binary point (ROUND(4503599627370495.5; 2)
//   is 4503599627370495, ROUND(1.5; 400) is 1.5);
// - a result past the largest number leaves x as it is; a scale past it (a count beyond 308)
//   leaves nothing: x for a positive count, 0 for a negative one, and NaN for a rounding up away
//   from zero, whose result does not fit (there the spreadsheet gives 0).
// ROUNDUP, ROUNDDOWN and TRUNC with a count below 12 do not follow the spreadsheet program of the
// reference table, which takes a number that is not whole at 12 significant digits first there
// (ROUNDUP(123456789012345.67; 0) is 123456789012000 to it, TRUNC(13.57999999999; 2) 13.58):
// they round as ROUND does, never on the wrong side of x, and TRUNC(x; 0) is TRUNC(x).
double Arredonda(double x, double casas, TModoArredonda modo) {
    if (!std::isfinite(x) || std::isnan(casas)) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0) return 0;
    casas = std::trunc(casas);
    const double a = std::fabs(x);
    constexpr double kSemFracao = 4503599627370496.0;  // 2^52
    if (casas >= 0 && (a >= kSemFracao || a == std::trunc(a))) return x;
    if (modo == TModoArredonda::Metade && casas == 0) return std::round(x) + 0.0;
    if (casas > 0) {
        int expoente = 0;
        std::frexp(a, &expoente);  // a = m * 2^expoente, 1/2 <= m < 1
        casas = std::min(casas, 53.0 - expoente);
    }
    const double escala = std::pow(10.0, std::fabs(casas));
    if (casas < 0 && !std::isfinite(escala))
        return modo == TModoArredonda::Cima ? std::numeric_limits<double>::quiet_NaN() : 0.0;
    const double v = casas >= 0 ? a * escala : a / escala;
    if (!std::isfinite(v)) return x;
    const double p = Aproximado(v);
    double r = std::floor(p);
    switch (modo) {
    case TModoArredonda::Metade: r += p - r >= 0.5 ? 1 : 0; break;
    // Away from zero x is at least one unit, also when its scale is too small for a double.
    case TModoArredonda::Cima: r = std::max(std::ceil(p), 1.0); break;
    case TModoArredonda::Baixo: break;
    }
    r = casas >= 0 ? r / escala : r * escala;
    if (!std::isfinite(r)) return x;
    return std::copysign(r, x) + 0.0;
}

TValor Resultado(double d) {
    if (std::isnan(d) || std::isinf(d)) return Erro("#NUM!");
    return d;
}

// MOD(x; y): x less y times the whole quotient taken at 15 digits, the difference as the
// spreadsheet subtracts (MOD(0.3; 0.1) is 0, MOD(-0.3; 0.1) too); the result has the divisor's
// sign. A remainder that comes out as large as the divisor (MOD(-1E-20; 1), where the quotient
// is all but 0) or is no number is the spreadsheet's #VALUE!.
TValor Resto(double x, double y) {
    if (y == 0) return Erro("#DIV/0!");
    const double r = Soma(x, -(y * std::floor(Aproximado(x / y))));
    if (!(std::fabs(r) < std::fabs(y))) return Erro("#VALUE!");
    return r + 0.0;
}

// x^y as the spreadsheet raises: 0 to a negative power is #NUM!; a negative number to a power
// that is not whole has a value only when the power is one over an odd whole number, to within
// the comparison's tolerance (the odd root: (-8)^(1/3) is -2, (-8)^(2/3) is #NUM!); a result
// below the smallest normal double (0.1^400) is #NUM! too.
TValor Potencia(double x, double y) {
    if (x == 0 && y < 0) return Erro("#NUM!");
    double r = 0;
    if (x < 0 && y != std::trunc(y)) {
        const double n = std::round(1 / y);
        if (!std::isfinite(n) || n == 0 || !Iguais(y, 1 / n) || std::fmod(n, 2) == 0) return Erro("#NUM!");
        r = -std::pow(-x, y);
    } else {
        r = std::pow(x, y);
    }
    if (x != 0 && std::isfinite(r) && std::fabs(r) < std::numeric_limits<double>::min()) return Erro("#NUM!");
    return Resultado(r);
}

}  // namespace

std::string ValueText(const TValor& v) {
    if (const double* d = std::get_if<double>(&v)) return Texto15(*d);
    if (const bool* b = std::get_if<bool>(&v)) return *b ? "TRUE" : "FALSE";
    if (const std::string* s = std::get_if<std::string>(&v)) return *s;
    if (const TError* e = std::get_if<TError>(&v)) return e->Code;
    return {};
}

struct TEvaluator {
    TWorkbook& wb;
    std::vector<std::string>& visiting;

    TValor Eval(const TExpr& e) {
        switch (e.Kind) {
        case TExpr::Number: return e.Num;
        case TExpr::Text: return e.Str;
        case TExpr::Bool: return e.Num != 0;
        case TExpr::Name: return wb.ValueOfName(e.Str, visiting);
        case TExpr::Unary: {
            const TValor a = Eval(*e.Args[0]);
            if (EhErro(a)) return a;
            const auto n = Numero(a);
            if (!n) return Erro("#VALUE!");
            return e.Str == "-" ? TValor(-*n + 0.0) : TValor(*n);
        }
        case TExpr::Percent:
        case TExpr::Binary: return Cadeia(e);
        case TExpr::Call: return Chama(e);
        }
        return {};
    }

    // Operators of one level chain to the left (1+2+3 is (1+2)+3), as long as the formula is: the
    // chain is walked in a loop, its left end first, so its length never deepens the stack.
    TValor Cadeia(const TExpr& e) {
        std::vector<const TExpr*> elos;
        const TExpr* p = &e;
        while (p->Kind == TExpr::Binary || p->Kind == TExpr::Percent) {
            elos.push_back(p);
            p = p->Args[0].get();
        }
        TValor v = Eval(*p);
        for (auto it = elos.rbegin(); it != elos.rend() && !EhErro(v); ++it) {
            const TExpr& elo = **it;
            if (elo.Kind == TExpr::Percent) {
                const auto n = Numero(v);
                v = n ? TValor(*n / 100) : Erro("#VALUE!");
                continue;
            }
            const TValor b = Eval(*elo.Args[1]);
            v = EhErro(b) ? b : Binario(elo.Str, v, b);
        }
        return v;
    }

    static TValor Binario(const std::string& op, const TValor& a, const TValor& b) {
        if (op == "&") return ValueText(a) + ValueText(b);
        if (op == "=" || op == "<>" || op == "<" || op == "<=" || op == ">" || op == ">=") {
            int cmp = 0;
            // An empty cell compares as "" with a text, as 0 with anything else.
            const bool vazioA = std::holds_alternative<std::monostate>(a), vazioB = std::holds_alternative<std::monostate>(b);
            const bool textoA = std::holds_alternative<std::string>(a) || (vazioA && std::holds_alternative<std::string>(b));
            const bool textoB = std::holds_alternative<std::string>(b) || (vazioB && std::holds_alternative<std::string>(a));
            if (textoA || textoB) {
                // Texts compare without regard to case; a text is greater than any number.
                if (textoA && textoB) {
                    const std::string x = vazioA ? std::string() : Upper(std::get<std::string>(a));
                    const std::string y = vazioB ? std::string() : Upper(std::get<std::string>(b));
                    cmp = x < y ? -1 : x > y ? 1 : 0;
                } else {
                    cmp = textoA ? 1 : -1;
                }
            } else {
                const double x = *Numero(a), y = *Numero(b);
                cmp = Iguais(x, y) ? 0 : x < y ? -1 : 1;
            }
            if (op == "=") return cmp == 0;
            if (op == "<>") return cmp != 0;
            if (op == "<") return cmp < 0;
            if (op == "<=") return cmp <= 0;
            if (op == ">") return cmp > 0;
            return cmp >= 0;
        }
        const auto x = Numero(a), y = Numero(b);
        if (!x || !y) return Erro("#VALUE!");
        if (op == "+") return Resultado(Soma(*x, *y));
        if (op == "-") return Resultado(Soma(*x, -*y));
        if (op == "*") return Resultado(*x * *y);
        if (op == "/") return *y == 0 ? Erro("#DIV/0!") : Resultado(*x / *y);
        if (op == "^") return Potencia(*x, *y);
        return Erro("#VALUE!");
    }

    // The argument counts were checked when the formula was read.
    TValor Chama(const TExpr& e) {
        const std::string& f = e.Str;
        const size_t n = e.Args.size();
        if (f == "IF") {
            const TValor c = Eval(*e.Args[0]);
            if (EhErro(c)) return c;
            const auto verdade = Verdade(c);
            if (!verdade) return Erro("#VALUE!");
            if (*verdade) return Eval(*e.Args[1]);
            return n == 3 ? Eval(*e.Args[2]) : TValor(false);
        }
        // Every other function takes its arguments' values.
        std::vector<double> num;
        for (const auto& a : e.Args) {
            const TValor v = Eval(*a);
            if (EhErro(v)) return v;
            // MIN and MAX leave out a named cell that is empty.
            if ((f == "MIN" || f == "MAX") && a->Kind == TExpr::Name && std::holds_alternative<std::monostate>(v)) continue;
            const auto d = Numero(v);
            if (!d) return Erro("#VALUE!");
            num.push_back(*d);
        }
        if (f == "AND" || f == "OR") {
            bool r = f == "AND";
            for (double d : num) r = f == "AND" ? (r && d != 0) : (r || d != 0);
            return r;
        }
        if (f == "NOT") return num[0] == 0;
        if (f == "SUM") return Resultado(SomaCompensada(num));
        if (f == "MIN" || f == "MAX") {
            if (num.empty()) return 0.0;  // only empty cells
            double r = num[0];
            for (double d : num) r = f == "MIN" ? std::min(r, d) : std::max(r, d);
            return r;
        }
        if (f == "ROUND" || f == "ROUNDUP" || f == "ROUNDDOWN" || f == "TRUNC") {
            const double casas = n == 2 ? num[1] : 0;
            const TModoArredonda modo = f == "ROUND" ? TModoArredonda::Metade
                                        : f == "ROUNDUP" ? TModoArredonda::Cima
                                                         : TModoArredonda::Baixo;
            return Resultado(Arredonda(num[0], casas, modo));
        }
        const double x = num[0];
        if (f == "INT") return Resultado(std::floor(Aproximado(x)) + 0.0);
        if (f == "ABS") return Resultado(std::fabs(x));
        if (f == "SQRT") return x < 0 ? Erro("#NUM!") : Resultado(std::sqrt(x));
        if (f == "EXP") return Resultado(std::exp(x));
        if (f == "LN") return x <= 0 ? Erro("#NUM!") : Resultado(std::log(x));
        if (f == "LOG") {
            const double base = n == 2 ? num[1] : 10;
            if (x <= 0 || base <= 0) return Erro("#NUM!");
            if (base == 1) return Erro("#DIV/0!");
            return Resultado(std::log(x) / std::log(base));
        }
        const double y = num[1];
        if (f == "POWER") return Potencia(x, y);
        if (f == "MOD") return Resto(x, y);
        return Erro("#VALUE!");
    }
};

std::shared_ptr<const TExpr> ParseFormula(const std::string& formula,
                                          const std::function<bool(const std::string&)>& known) {
    if (formula.size() > kMaxFormula)
        throw EFormula("Fórmula longa demais (" + std::to_string(formula.size()) + " caracteres; máximo " +
                       std::to_string(kMaxFormula) + ")");
    return TParser(formula, known).Parse();
}

// ---- worksheets and the workbook ---------------------------------------------------------------------------

void TWorksheet::SetText(char column, int row, const std::string& text, TFontColor font) {
    TCell& c = At(column, row);
    c = TCell{};
    c.Text = text;
    c.Font = font;
    c.Value = text;
}

void TWorksheet::SetNumber(char column, int row, double value) {
    TCell& c = At(column, row);
    const TFontColor font = c.Font;
    c = TCell{};
    c.Number = value;
    c.Font = font;
    c.Value = value;
}

const TCell* TWorksheet::Cell(char column, int row) const {
    const auto it = cells_.find({column, row});
    return it == cells_.end() ? nullptr : &it->second;
}

TCell* TWorksheet::Find(char column, int row) {
    const auto it = cells_.find({column, row});
    return it == cells_.end() ? nullptr : &it->second;
}

TCell& TWorksheet::At(char column, int row) { return cells_[{column, row}]; }

TWorkbook::TWorkbook() { sheets_.emplace_back("Sheet1"); }

void TWorkbook::AddName(const std::string& name, const std::string& definition) {
    const size_t bang = definition.find('!');
    const std::string sheet = bang == std::string::npos ? std::string() : definition.substr(0, bang);
    const std::string cell = bang == std::string::npos ? std::string() : definition.substr(bang + 1);
    int indice = -1;
    for (size_t i = 0; i < sheets_.size(); ++i)
        if (sheets_[i].Name() == sheet) indice = static_cast<int>(i);
    // "$B$7"
    if (indice < 0 || cell.size() < 4 || cell[0] != '$' || !std::isalpha(static_cast<unsigned char>(cell[1])) ||
        cell[2] != '$' || !std::all_of(cell.begin() + 3, cell.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        throw EFormula("Definição de nome inválida: " + definition);
    const std::string chave = Upper(name);
    if (chave.empty()) throw EFormula("Nome vazio");
    names_[chave] = definition;
    refs_[chave] = TRef{indice, static_cast<char>(std::toupper(static_cast<unsigned char>(cell[1]))), std::atoi(cell.c_str() + 3)};
}

bool TWorkbook::HasName(const std::string& name) const { return refs_.count(Upper(name)) > 0; }

std::string TWorkbook::NameDefinition(const std::string& name) const {
    const auto it = names_.find(Upper(name));
    return it == names_.end() ? std::string() : it->second;
}

TWorkbook::TRef TWorkbook::Ref(const std::string& name) const {
    const auto it = refs_.find(Upper(name));
    if (it == refs_.end()) throw EFormula("Nome desconhecido: " + name);
    return it->second;
}

TCell& TWorkbook::CellOf(const std::string& name) {
    const TRef r = Ref(name);
    return sheets_[static_cast<size_t>(r.Sheet)].At(r.Column, r.Row);
}

void TWorkbook::SetNameNumber(const std::string& name, double value) {
    const TRef r = Ref(name);
    sheets_[static_cast<size_t>(r.Sheet)].SetNumber(r.Column, r.Row, value);
}

void TWorkbook::SetNameFormula(const std::string& name, const std::string& formula) {
    Ref(name);  // an unknown name raises before anything changes
    auto parsed = ParseFormula(formula, [this](const std::string& n) { return refs_.count(n) > 0; });
    TCell& c = CellOf(name);
    const TFontColor font = c.Font;
    c = TCell{};
    c.Font = font;
    c.Formula = formula;
    c.Parsed = std::move(parsed);
}

TValor TWorkbook::ValueOfName(const std::string& upperName, std::vector<std::string>& visiting) {
    const auto it = refs_.find(upperName);
    if (it == refs_.end()) return Erro("#NAME?");
    const TRef r = it->second;
    TCell* c = sheets_[static_cast<size_t>(r.Sheet)].Find(r.Column, r.Row);
    if (!c) return {};
    if (!c->Parsed) return c->Value;
    if (std::find(visiting.begin(), visiting.end(), upperName) != visiting.end()) return Erro("#REF!");
    visiting.push_back(upperName);
    c->Value = TEvaluator{*this, visiting}.Eval(*c->Parsed);
    visiting.pop_back();
    return c->Value;
}

void TWorkbook::Recalculate() {
    for (TWorksheet& s : sheets_)
        for (auto& [pos, c] : s.Cells()) {
            if (!c.Parsed) continue;
            std::vector<std::string> visiting;
            // A formula cell without a name is evaluated on its own.
            std::string nome;
            for (const auto& [n, r] : refs_)
                if (&sheets_[static_cast<size_t>(r.Sheet)] == &s && r.Column == pos.first && r.Row == pos.second) nome = n;
            if (!nome.empty()) visiting.push_back(nome);
            c.Value = TEvaluator{*this, visiting}.Eval(*c.Parsed);
        }
}

double TWorkbook::NameAsNumber(const std::string& name) const {
    const TRef r = Ref(name);
    const TCell* c = sheets_[static_cast<size_t>(r.Sheet)].Cell(r.Column, r.Row);
    if (!c) return 0;
    const auto n = Numero(c->Value);
    return n ? *n : 0;
}

std::string TWorkbook::NameError(const std::string& name) const {
    const TRef r = Ref(name);
    const TCell* c = sheets_[static_cast<size_t>(r.Sheet)].Cell(r.Column, r.Row);
    if (!c) return {};
    if (const TError* e = std::get_if<TError>(&c->Value)) return e->Code;
    if (!Numero(c->Value)) return "#VALUE!";
    return {};
}

TValor TWorkbook::Evaluate(const std::string& formula) {
    auto parsed = ParseFormula(formula, [this](const std::string& n) { return refs_.count(n) > 0; });
    std::vector<std::string> visiting;
    return TEvaluator{*this, visiting}.Eval(*parsed);
}

void TWorkbook::SaveToFile(const std::string& fileName, IWorkbookWriter* writer) const {
    TXlsxWorkbookWriter planilha;
    (writer ? *writer : static_cast<IWorkbookWriter&>(planilha)).Write(*this, fileName);
}

void TTextWorkbookWriter::Write(const TWorkbook& workbook, const std::string& fileName) {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out) throw Exception("Não foi possível gravar o arquivo " + fileName);
    for (int i = 0; i < workbook.SheetCount(); ++i) {
        const TWorksheet& s = workbook.Sheet(i);
        for (const auto& [pos, c] : s.Cells()) {
            out << s.Name() << '!' << pos.first << pos.second << '\t';
            if (!c.Formula.empty()) out << '=' << c.Formula << " -> " << ValueText(c.Value);
            else if (c.Text) out << '"' << *c.Text << '"';
            else if (c.Number) out << ValueText(*c.Number);
            out << '\n';
        }
    }
    for (const auto& [n, d] : workbook.Names()) out << n << "\t=" << d << '\n';
    out.flush();
    if (!out) throw Exception("Não foi possível gravar o arquivo " + fileName);
}

}  // namespace korva::xls
