// The formula evaluator as a fuzz target: the input is a formula, set on the result cell of a
// workbook laid out as the bordereau's interest workbook, then calculated and read back. A
// refused formula is a clear error (EFormula); anything else that escapes, a crash or a report of
// the sanitizers is a fault. Built for libFuzzer by scripts/fuzz-xls.sh; the unit test replays
// the seed corpus through the same entry in the normal build.
#include <cstddef>
#include <cstdint>
#include <string>

#include "xls/Workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace korva::xls;
    const std::string formula(reinterpret_cast<const char*>(data), size);
    TWorkbook wb;
    TWorksheet& folha = wb.Sheet(0);
    const char* const nomes[] = {"RESULTADO_FORMULA", "VALOR", "DIAS", "TAXA", "VAZIO", "GRANDE", "MINIMO", "CICLO"};
    int linha = 0;
    for (const char* nome : nomes) {
        ++linha;
        folha.SetText('A', linha, std::string(nome) + ":", kBlue);
        wb.AddName(nome, folha.Name() + "!$B$" + std::to_string(linha));
    }
    wb.SetNameNumber("VALOR", 1000);
    wb.SetNameNumber("DIAS", 30);
    wb.SetNameNumber("TAXA", -1.5);
    wb.SetNameNumber("GRANDE", 1.7e308);
    wb.SetNameNumber("MINIMO", 4.9e-324);
    // A formula cell that names the result: a formula naming CICLO is a circular reference.
    wb.SetNameFormula("CICLO", "RESULTADO_FORMULA+1");
    try {
        wb.SetNameFormula("RESULTADO_FORMULA", formula);
    } catch (const EFormula&) {
        return 0;
    }
    wb.Recalculate();
    volatile double numero = wb.NameAsNumber("RESULTADO_FORMULA");
    (void)numero;
    const std::string erro = wb.NameError("RESULTADO_FORMULA");
    const TCell* celula = folha.Cell('B', 1);
    if (celula) {
        const std::string texto = ValueText(celula->Value);
        (void)texto;
    }
    (void)erro;
    return 0;
}
