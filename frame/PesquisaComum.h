#pragma once
// What the search dialogs share: the search style, the statement pieces they write around the
// caller's query (quoted names and values, the comparison, the condition and order lines), the
// steps of their searches and title orderings.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RotinasGlobais.h"

namespace korva::db {
class TDataSet;
class TQuery;
class TStrings;
}  // namespace korva::db
namespace korva::ui {
class TControl;
class TForm;
class TPopupMenu;
class TRadioButton;
class TSpeedButton;
class TToolBar;
}  // namespace korva::ui

/// Search styles: list only, or with the search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

namespace pesquisa {

/// The comment lines after which the dialogs keep their condition and their order.
inline constexpr const char* kClausulaWhere = "/* Clausula WHERE */";
inline constexpr const char* kClausulaOrderBy = "/* Clausula ORDER BY */";

/// The operators of the field search, as the lists show them.
inline const std::vector<std::string>& OperadoresPesquisa() {
    static const std::vector<std::string> ops{"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"};
    return ops;
}

// Quoted names and literals, as every statement of the frame writes them.
using ::IdentificadorSql;
using ::LiteralSql;

/// Case changes of UTF-8 text one character for one, as the database's UPPER and LOWER make
/// them ("são" -> "SÃO", "straße" -> "STRAßE"), so that typed text finds what the column holds.
std::string Maiusculas(const std::string& texto);
std::string Minusculas(const std::string& texto);
/// Typed text with a NUL byte can't go into a statement whole: shows why (error box) and ends
/// the action silently.
void ExigeSemNul(const std::string& texto);
/// Blanks (space, tab, line breaks) removed from both ends.
std::string SemBrancos(const std::string& texto);

/// The comparison part of a search condition: the trimmed value enters only as a text literal.
/// An operator not in the list raises korva::Exception.
std::string PredicadoPesquisa(const std::string& operador, const std::string& valor);

/// A typed number read with the library's format settings and written from its own digits in
/// SQL number form, never through a double, the exponent written out ("1234,5" -> "1234.5",
/// "1e5" -> "100000", "2,5e-1" -> "0.25", "-0" -> "0"); nothing when it is not one, or when its
/// exponent puts it outside the server's numbers (from 1E126 on, or below 1E-130).
std::optional<std::string> NumeroSql(const std::string& texto);
/// A date as the filters write it: TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY').
std::string DataSql(korva::TDateTime data);

/// Case modes of the field searches.
enum class TModoCaixa { Maiusculas, Minusculas, Identico };
/// The column expression and the value as the case mode wants them: Upper("COL") with the
/// upper-cased value, Lower("COL") with the lower-cased value, or the bare quoted column with
/// the value as typed.
void ExpressaoPesquisa(TModoCaixa modo, const std::string& coluna, const std::string& texto,
                       std::string& expressao, std::string& valor);

/// The last line holding `marcador`, or 0 when none does.
int UltimaLinhaCom(const korva::db::TStrings& sql, const std::string& marcador);
/// The last line holding the comment `comentario` as a comment of the statement, read as the
/// server reads it (the same characters inside a literal, a quoted name or a longer comment do
/// not count), or 0 when none does.
int UltimaLinhaComComentario(const korva::db::TStrings& sql, const std::string& comentario);
/// Replaces the condition between the WHERE and ORDER BY comment lines by the WHERE comment line
/// and `condicao` (one line).
void TrocaCondicao(korva::db::TStrings& sql, const std::string& condicao);
/// Deletes the ORDER BY comment line and all after it, then appends the comment line and
/// "ORDER BY " with the quoted column.
void TrocaOrdem(korva::db::TStrings& sql, const std::string& coluna);

// ---- the steps the search dialogs share ----

/// Closes a dialog's query however the call ends (a failing close is no news then).
class TFechaQuery {
public:
    explicit TFechaQuery(korva::db::TQuery& query) : query_(query) {}
    ~TFechaQuery();
    TFechaQuery(const TFechaQuery&) = delete;
    TFechaQuery& operator=(const TFechaQuery&) = delete;

private:
    korva::db::TQuery& query_;
};

/// Closes the query and makes its statement the caller's one wrapped as a subquery: the line
/// `abertura`, the caller's statement, the line `fecho`, then the WHERE and ORDER BY comment
/// lines. It is not opened.
void EnvolveInstrucao(korva::db::TQuery& query, const std::string& abertura, const std::string& instrucao,
                      const std::string& fecho);

/// The names of the dataset's columns, in order.
std::vector<std::string> NomesDasColunas(korva::db::TDataSet& dataSet);

/// The case mode the dialog's radio buttons choose ("&Idêntico" when neither of the two).
TModoCaixa ModoCaixaEscolhido(const korva::ui::TRadioButton* maiusculas, const korva::ui::TRadioButton* minusculas);

/// The search of the field search dialogs, under the hourglass: the typed text refused when it
/// holds a NUL byte, the condition between the comment lines replaced by "WHERE " + the column
/// expression + the comparison, `acrescenta` (when given) adding its lines after it, and the
/// query opened again.
void Localiza(korva::db::TQuery& query, TModoCaixa modo, const std::string& coluna, const std::string& operador,
              const std::string& texto, const std::function<void(korva::db::TStrings&)>& acrescenta = {});

/// After a search: exactly one row picks it (clicks `ok`); two or more go to the first and end
/// the action silently; none leave the empty list.
void EscolheUnica(korva::db::TQuery& query, korva::ui::TControl* ok);

/// Clicks the search button, then focuses the grid, also when the search ended silently (the
/// user lands in the grid to choose among the rows left).
void LocalizaEFocaGrade(korva::ui::TForm* form, korva::ui::TControl* localiza, korva::ui::TControl* grade);

/// A title click of the field searches: the ORDER BY line replaced by the clicked column (always
/// ascending), the query opened again under the hourglass.
void OrdenaPorTitulo(korva::db::TQuery& query, const std::string& coluna);

/// Makes a control's pop-up menu work on it: its shortcuts act while the control has the focus,
/// and a right click there shows it.
void AnexaMenu(korva::ui::TPopupMenu* menu, korva::ui::TControl* control);

}  // namespace pesquisa
