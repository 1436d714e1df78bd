// The workbook's evaluator against the reference table: every case computed by our evaluator
// gives what a spreadsheet program that is not ours computed for it (the same double for a
// number, the same truth value or error code), rounding and comparing as it does.
#include "xls/Workbook.h"

#include "ReferenciaPlanilha.h"

#include <gtest/gtest.h>

#include <iomanip>

using namespace korva::xls;

namespace {

TEST(ReferenciaPlanilhaTest, CadaCasoComoAPlanilhaCalcula) {
    const auto casos = korva::testes::LeReferenciaPlanilha();
    int numeros = 0, verdades = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome + ": " + c.Formula);
        TWorkbook wb;
        int linha = 1;
        wb.AddName("RESULTADO_FORMULA", "Sheet1!$B$1");
        for (const auto& [nome, valor] : c.Variaveis) {
            wb.AddName(nome, "Sheet1!$B$" + std::to_string(++linha));
            wb.SetNameNumber(nome, valor);
        }
        wb.SetNameFormula("RESULTADO_FORMULA", c.Formula);
        wb.Recalculate();
        const TCell* resultado = wb.Sheet(0).Cell('B', 1);
        ASSERT_NE(resultado, nullptr);
        double esperado = 0;
        if (korva::testes::NumeroDaReferencia(c.Valor, esperado)) {
            ++numeros;
            ASSERT_TRUE(std::holds_alternative<double>(resultado->Value)) << ValueText(resultado->Value);
            // The same double, not only the same 15 digits.
            const double obtido = std::get<double>(resultado->Value);
            EXPECT_EQ(obtido, esperado) << std::setprecision(17) << obtido << " for " << esperado;
        } else {
            verdades += c.Valor == "TRUE" || c.Valor == "FALSE";
            EXPECT_EQ(ValueText(resultado->Value), c.Valor);
        }
    }
    EXPECT_GE(numeros, 30);
    EXPECT_GE(verdades, 30);
}

}  // namespace
