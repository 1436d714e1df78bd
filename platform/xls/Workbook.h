#pragma once
// A workbook in memory with named cells: worksheets of cells (text with a font colour, number or
// formula), workbook-level names defined as "<Sheet>!$B$<n>", recalculation of the formulas by
// our own evaluator, a name's cell read as a number, and the workbook written to a file through
// a writer.
//
// Formulas use spreadsheet syntax and precedence (highest first): unary minus, percent ("%"),
// power ("^"), "*" and "/", "+" and "-", "&" (text), the comparisons "=", "<>", "<", "<=", ">",
// ">=". Names are found in any case. A formula may start with "=". The functions, with the
// number of arguments each takes: IF (2 or 3), AND, OR (1 to 255), NOT (1), ROUND, ROUNDUP,
// ROUNDDOWN (2), TRUNC (1 or 2), INT, ABS (1), MIN, MAX, SUM (1 to 255), POWER (2), SQRT, EXP,
// LN (1), LOG (1 or 2), MOD (2); none has side effects. Arguments are separated by "," or ";".
//
// The arithmetic is a spreadsheet's, rule for rule (tests/xls/referencia-planilha.tsv holds what
// one computes):
// - Two numbers compare equal when they differ by less than 2^-48 of each (they agree to 15
//   significant digits: 0.1+0.2 = 0.3 and 100*1.1 <= 110 are TRUE), except two different whole
//   numbers below 2^53, which stay different; otherwise by value.
// - An addition or subtraction whose operands cancel by that rule gives exactly 0 (0.1+0.2-0.3,
//   10.3-10-0.3); SUM adds compensated, its last value first, and is exactly 0 when its first
//   value cancels the others (the SUM of ten 0.1s is 1, SUM(10.3; -10; -0.3) is 0).
// - Rounding is decimal (ROUND(2.675; 2) = 2.68, halves away from zero), on the number scaled
//   by the power of ten in binary and taken at 15 significant digits, so ROUND(1.005; 2) is
//   1.01; numbers of 15 and 16 digits round too (ROUND(1000000000000000.5; 0) is
//   1000000000000001), to no more decimals than they have bits after the binary point; a count
//   of digits past that leaves the number as it is (ROUND(1.5; 400) = 1.5), a negative count
//   past its first digit leaves 0 (ROUND(1.5; -400) = 0). INT and TRUNC take the number at 15
//   digits (INT(9.9999999999999982) = 10) unless it has at most 11 bits after the binary point
//   (TRUNC(999999999999999.5) = 999999999999999); MOD takes its quotient so (MOD(0.3; 0.1) = 0).
// - A negative number has a power that is not whole only when it is an odd root
//   ((-8)^(1/3) = -2); 0 to a negative power and a power below the smallest normal double are
//   #NUM!.
//
// Values: an empty cell reads as 0 with a number and as "" with a text (so an empty VAZIO gives
// VAZIO = "" TRUE and VAZIO = 0 TRUE); MIN and MAX leave out a named cell that is empty. A text
// reads as a number only when it is a decimal number as a formula writes one (optional sign,
// digits with an optional "." and decimals, an optional exponent, blanks around it), within the
// range of numbers: "12.5" is 12.5, while "nan", "inf", "1e400" or "0x1A" are texts that are no
// number, which give #VALUE! where a number or a condition is needed.
//
// An invalid formula raises EFormula when it is set: bad syntax, an unknown name or function, a
// function given another number of arguments than it takes (the message names the function and
// the count), a number too large, longer than `kMaxFormula` characters, or nested deeper than
// `kMaxDepth` levels (each open parenthesis and each function call is one level). What fails
// while calculating (division by zero, a square root of a negative number, a text where a
// number is needed, a circular reference) gives an error value ("#DIV/0!", "#NUM!", "#VALUE!",
// "#REF!") that the formulas using it pass on; read as a number, an error value reads as 0 and
// `NameError` tells it.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/SysUtils.h"

namespace korva::xls {

class EFormula : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EFormula"; }
};

constexpr size_t kMaxFormula = 8192;
constexpr int kMaxDepth = 64;

/// A font colour as red, green, blue.
struct TFontColor {
    unsigned char R = 0, G = 0, B = 0;
    bool operator==(const TFontColor&) const = default;
};
constexpr TFontColor kBlack{0, 0, 0};
constexpr TFontColor kBlue{0, 0, 255};

/// A value a cell or formula gives.
struct TError {
    std::string Code;  // "#DIV/0!"
    bool operator==(const TError&) const = default;
};
using TValor = std::variant<std::monostate, double, std::string, bool, TError>;

struct TExpr;  // a parsed formula

/// One cell: its text, number or formula, its font colour and, after recalculation, its value.
struct TCell {
    std::optional<std::string> Text;
    std::optional<double> Number;
    std::string Formula;  // as set (joined lines)
    std::shared_ptr<const TExpr> Parsed;
    TFontColor Font = kBlack;
    TValor Value;
};

class TWorkbook;

class TWorksheet {
public:
    explicit TWorksheet(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    /// Removes every cell.
    void Clear() { cells_.clear(); }
    void SetText(char column, int row, const std::string& text, TFontColor font = kBlack);
    void SetNumber(char column, int row, double value);
    /// The cell, or null when it holds nothing.
    const TCell* Cell(char column, int row) const;
    TCell* Find(char column, int row);
    TCell& At(char column, int row);
    /// Cells by (column, row), in order.
    const std::map<std::pair<char, int>, TCell>& Cells() const { return cells_; }
    std::map<std::pair<char, int>, TCell>& Cells() { return cells_; }

private:
    std::string name_;
    std::map<std::pair<char, int>, TCell> cells_;
};

/// Writes a workbook to a file; raises on failure.
class IWorkbookWriter {
public:
    virtual ~IWorkbookWriter() = default;
    virtual void Write(const TWorkbook& workbook, const std::string& fileName) = 0;
};

/// A plain text listing of the workbook: UTF-8 text, one line per cell, "<Sheet>!<Column><Row>\t<content>", where
/// the content is the number, the text in double quotes, or "=" + formula + " -> " + value;
/// then one line per name, "<NAME>\t=<definition>".
class TTextWorkbookWriter final : public IWorkbookWriter {
public:
    void Write(const TWorkbook& workbook, const std::string& fileName) override;
};

class TWorkbook {
public:
    /// One worksheet, "Sheet1".
    TWorkbook();
    int SheetCount() const { return static_cast<int>(sheets_.size()); }
    TWorksheet& Sheet(int index) { return sheets_.at(static_cast<size_t>(index)); }
    const TWorksheet& Sheet(int index) const { return sheets_.at(static_cast<size_t>(index)); }

    /// Adds (or redefines) a workbook-level name; the definition is "<Sheet>!$<Column>$<Row>".
    /// Raises EFormula for another form or an unknown sheet.
    void AddName(const std::string& name, const std::string& definition);
    bool HasName(const std::string& name) const;
    /// The definition as given, e.g. "Sheet1!$B$7" (empty when the name is unknown).
    std::string NameDefinition(const std::string& name) const;
    /// The name's cell takes a number (its formula goes).
    void SetNameNumber(const std::string& name, double value);
    /// The name's cell takes a formula; raises EFormula when it is invalid (the cell unchanged).
    void SetNameFormula(const std::string& name, const std::string& formula);
    /// Computes every formula cell.
    void Recalculate();
    /// The name's cell as a number: its value, 0 for an empty cell or an error value.
    double NameAsNumber(const std::string& name) const;
    /// The error value of the name's cell ("#DIV/0!"), or empty.
    std::string NameError(const std::string& name) const;
    /// Names and definitions, in upper case, in order.
    const std::map<std::string, std::string>& Names() const { return names_; }

    /// Writes through `writer`; when null, as a spreadsheet file (TXlsxWorkbookWriter).
    void SaveToFile(const std::string& fileName, IWorkbookWriter* writer = nullptr) const;

    /// Evaluates a formula on its own, over this workbook's names (for tests and checks).
    TValor Evaluate(const std::string& formula);

private:
    struct TRef {
        int Sheet;
        char Column;
        int Row;
    };
    TRef Ref(const std::string& name) const;
    TCell& CellOf(const std::string& name);
    TValor ValueOfName(const std::string& upperName, std::vector<std::string>& visiting);
    friend struct TEvaluator;

    std::vector<TWorksheet> sheets_;
    std::map<std::string, std::string> names_;  // upper-case name -> definition
    std::map<std::string, TRef> refs_;
};

/// Parses a formula; raises EFormula when it is invalid. `known` tells whether a name exists.
std::shared_ptr<const TExpr> ParseFormula(const std::string& formula, const std::function<bool(const std::string&)>& known);

/// A value as a formula's "&" writes it (numbers in the shortest form up to 15 digits).
std::string ValueText(const TValor& value);

}  // namespace korva::xls
