#pragma once
// The workbook as a spreadsheet file (Office Open XML, ".xlsx" inside): every worksheet with its
// cells (texts in their font colour, numbers, and each formula with the value our evaluator
// computed for it, so a spreadsheet program shows the same results before it recalculates) and
// every workbook-level name.

#include "xls/Workbook.h"

namespace korva::xls {

class TXlsxWorkbookWriter final : public IWorkbookWriter {
public:
    /// Writes `fileName` whole; raises Exception (the file's name and the library's reason) when
    /// it cannot. Temporary parts go to the folder of `fileName`.
    void Write(const TWorkbook& workbook, const std::string& fileName) override;
};

/// A formula in the file's notation: arguments separated by "," (a ";" outside quoted text
/// becomes ","), without a leading "=".
std::string FormulaDoArquivo(const std::string& formula);

}  // namespace korva::xls
