/*
 * Loads a tab-separated table of formula cases for tests to compare against. Blank lines and those
 * starting with '#' are skipped, and the others are split into columns, then into variables and
 * numbers. A malformed line fails the test and empties the result, so no partial table is used.
 */
#include "ReferenciaPlanilha.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace korva::testes {

// The first character is checked because from_chars would also accept "inf" and "nan". The whole
// text must be used: "12x" is refused, though `numero` may already hold 12 by then.
bool NumeroDaReferencia(const std::string& texto, double& numero) {
    if (texto.empty() || !(texto[0] == '-' || (texto[0] >= '0' && texto[0] <= '9'))) return false;
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
    return r.ec == std::errc() && r.ptr == texto.data() + texto.size();
}

namespace {

std::vector<std::string> Colunas(const std::string& linha) {
    std::vector<std::string> c;
    std::stringstream s(linha);
    for (std::string parte; std::getline(s, parte, '\t');) c.push_back(parte);
    // getline gives no last piece after a closing tab, so an empty final column is added here to
    // keep the count right.
    if (!linha.empty() && linha.back() == '\t') c.emplace_back();
    return c;
}

double Numero(const std::string& texto, const std::string& linha) {
    double d = 0;
    EXPECT_TRUE(NumeroDaReferencia(texto, d)) << "not a number: " << texto << " in: " << linha;
    return d;
}

}  // namespace

std::vector<TCasoReferencia> LeReferenciaPlanilha() {
    std::vector<TCasoReferencia> casos;
    std::ifstream in(KORVA_REFERENCIA_PLANILHA);
    EXPECT_TRUE(in) << KORVA_REFERENCIA_PLANILHA;
    for (std::string linha; std::getline(in, linha);) {
        if (linha.empty() || linha[0] == '#') continue;
        const std::vector<std::string> c = Colunas(linha);
        TCasoReferencia caso;
        // Column two decides the form: "S" means seven columns, the last two being Juros and
        // Liquido; otherwise five.
        caso.Tela = c.size() > 1 && c[1] == "S";
        if (c.size() != (caso.Tela ? 7u : 5u)) {
            ADD_FAILURE() << "a line not of the table's form: " << linha;
            return {};
        }
        caso.Nome = c[0];
        // Variables come as "B1=10;B2=0.5", giving two pairs in file order; an empty column gives
        // none.
        std::stringstream vs(c[2]);
        for (std::string v; std::getline(vs, v, ';');) {
            const size_t igual = v.find('=');
            if (igual == std::string::npos) {
                ADD_FAILURE() << "a variable without a value: " << v << " in: " << linha;
                return {};
            }
            caso.Variaveis.emplace_back(v.substr(0, igual), Numero(v.substr(igual + 1), linha));
        }
        caso.Formula = c[3];
        caso.Valor = c[4];
        if (caso.Tela) {
            caso.Juros = Numero(c[5], linha);
            caso.Liquido = Numero(c[6], linha);
        }
        casos.push_back(std::move(caso));
    }
    EXPECT_FALSE(casos.empty());
    return casos;
}

}  // namespace korva::testes
