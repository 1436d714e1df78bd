#pragma once
// The process's locale as a desktop sets it: the application object reads LANG when it is made
// (setlocale(LC_ALL, "")), and from then on every C number routine of the process follows it (a
// Brazilian desktop: a decimal comma). Tests run what the system writes under such a locale and
// under the C locale and compare the two.

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korva::testlocale {

/// A number as programs write it into files ("1.55", "-2e-07"), read alike under every locale
/// (std::stod follows the process's: under a decimal comma it reads "1.55" as 1). A text that is
/// no such number, whole, fails the test and reads NaN.
inline double Numero(std::string_view texto) {
    double v = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    if (erro == std::errc() && fim == texto.data() + texto.size()) return v;
    ADD_FAILURE() << "not a number: \"" << texto << "\"";
    return std::numeric_limits<double>::quiet_NaN();
}

/// The locale of a Brazilian desktop.
inline constexpr const char* kBrasil = "pt_BR.UTF-8";

/// While it lives, the process's locale is the one LANG=`lang` gives (every LC_ variable unset),
/// set as the application object sets it; then the locale and the variables come back as they
/// were. A locale the machine lacks fails the test that asked for it, naming it.
class TLocalidade {
public:
    explicit TLocalidade(const std::string& lang) : antes_(std::setlocale(LC_ALL, nullptr)) {
        for (const char* nome : kVariaveis) {
            const char* v = std::getenv(nome);
            variaveis_.emplace_back(nome, v ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(nome);
        }
        setenv("LANG", lang.c_str(), 1);
        ativa_ = std::setlocale(LC_ALL, "") != nullptr;
        if (!ativa_)
            ADD_FAILURE() << "the locale " << lang << " is missing: run scripts/install-deps.sh (it generates "
                          << kBrasil << ")";
    }
    ~TLocalidade() {
        for (const auto& [nome, valor] : variaveis_) {
            if (valor) setenv(nome, valor->c_str(), 1);
            else unsetenv(nome);
        }
        std::setlocale(LC_ALL, antes_.c_str());
    }
    TLocalidade(const TLocalidade&) = delete;
    TLocalidade& operator=(const TLocalidade&) = delete;

    bool Ativa() const { return ativa_; }
    /// The decimal separator of the C number routines now.
    static std::string SeparadorDecimal() { return std::localeconv()->decimal_point; }

private:
    static constexpr const char* kVariaveis[] = {"LANG",       "LC_ALL",     "LC_NUMERIC", "LC_CTYPE",
                                                 "LC_COLLATE", "LC_MONETARY", "LC_TIME",   "LC_MESSAGES"};
    std::string antes_;
    std::vector<std::pair<const char*, std::optional<std::string>>> variaveis_;
    bool ativa_ = false;
};

/// What `gera` gives under the C locale and under a Brazilian desktop's, in this order. The
/// Brazilian one is checked to write a decimal comma, so the comparison means something.
template <class F>
auto NoCENoBrasil(F&& gera) {
    auto c = [&] {
        TLocalidade l("C");
        return gera();
    }();
    auto brasil = [&] {
        TLocalidade l(kBrasil);
        EXPECT_EQ(TLocalidade::SeparadorDecimal(), ",") << "the locale " << kBrasil << " writes no decimal comma";
        return gera();
    }();
    return std::make_pair(std::move(c), std::move(brasil));
}

}  // namespace korva::testlocale
