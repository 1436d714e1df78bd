/*
 * Builds and runs the searches of the dialogs by editing the text of a query's statement.
 * EnvolveInstrucao lays out the caller's statement followed by two comment lines, and those lines
 * are the anchors by which TrocaCondicao and TrocaOrdem later find what to replace, so they must
 * stay in the statement between searches. Localiza joins the column expression and the comparison
 * into one condition line, while OrdenaPorTitulo rewrites only the order. Both close the query
 * before touching its SQL and open it afterwards.
 */
#include "PesquisaComum.h"

#include <algorithm>

#include <QAction>
#include <QString>
#include <QWidget>

#include "core/SysUtils.h"
#include "db/DataSet.h"
#include "db/Query.h"
#include "db/SqlReader.h"
#include "db/Strings.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Menus.h"

using namespace korva;

namespace pesquisa {

std::string Maiusculas(const std::string& texto) { return UnicodeUpper(texto); }

std::string Minusculas(const std::string& texto) { return UnicodeLower(texto); }

void ExigeSemNul(const std::string& texto) {
    if (texto.find('\0') == std::string::npos) return;
    ui::MessageDlg("O texto digitado contém um caractere nulo (NUL), que não pode ser usado na pesquisa.",
                   ui::TMsgDlgType::mtError, ui::mbOK);
    // Abort leaves by the silent EAbort exception, so callers such as Localiza never reach their
    // query.
    Abort();
}

std::string SemBrancos(const std::string& texto) {
    const char* blanks = " \t\r\n";
    const size_t b = texto.find_first_not_of(blanks);
    // Text of blanks alone must end here: without a first character to keep, the positions below
    // would be npos.
    if (b == std::string::npos) return {};
    const size_t e = texto.find_last_not_of(blanks);
    return texto.substr(b, e - b + 1);
}

// The operator is matched against fixed texts before it enters the statement, and the value enters
// through LiteralSql. "Contendo" with " ana " gives LIKE '%ana%', and "<=" with "10" gives <=
// '10', a comparison with text.
std::string PredicadoPesquisa(const std::string& operador, const std::string& valor) {
    const std::string v = SemBrancos(valor);
    if (operador == "Contendo") return "LIKE " + LiteralSql("%" + v + "%");
    if (operador == "Iniciado") return "LIKE " + LiteralSql(v + "%");
    if (operador == "Finalizado") return "LIKE " + LiteralSql("%" + v);
    for (const char* op : {"=", "<", "<=", ">", ">=", "<>"})
        if (operador == op) return operador + " " + LiteralSql(v);
    throw Exception("Operador de pesquisa inválido: " + operador);
}

// Column and value must get the same case change, or the comparison would miss rows that differ
// only in case. For column NOME and text "são", Maiusculas gives Upper("NOME") and "SÃO".
void ExpressaoPesquisa(TModoCaixa modo, const std::string& coluna, const std::string& texto, std::string& expressao,
                       std::string& valor) {
    const std::string quoted = IdentificadorSql(coluna);
    switch (modo) {
        case TModoCaixa::Maiusculas:
            expressao = "Upper(" + quoted + ")";
            valor = Maiusculas(texto);
            break;
        case TModoCaixa::Minusculas:
            expressao = "Lower(" + quoted + ")";
            valor = Minusculas(texto);
            break;
        case TModoCaixa::Identico:
            expressao = quoted;
            valor = texto;
            break;
    }
}

namespace {

// The ERP's server holds numbers from 1E-130 up to (not including) 1E126, zero aside.
constexpr long long kMaiorPosicao = 126, kMenorPosicao = -129;

}  // namespace

// Text without an exponent goes back just as the library read it. Otherwise the digits are
// gathered without their point and posicao records where the point belongs, so no digit passes
// through a floating value. For 123.4E-1 the digits are 1234 and posicao is 3 - 1 = 2, which gives
// 12.34.
std::optional<std::string> NumeroSql(const std::string& texto) {
    std::optional<std::string> exato = TryStrToDecimalText(texto, db::FormatSettings());
    if (!exato) return std::nullopt;
    const size_t e = exato->find('E');
    if (e == std::string::npos) return exato;
    // The exponent is written out: the value in digits (1E5 -> 100000, 2.5E-1 -> 0.25), as a
    // number the user sees on the screen.
    std::string mantissa = exato->substr(0, e);
    const std::string expoente = exato->substr(e + 1);
    const bool negativo = !mantissa.empty() && mantissa[0] == '-';
    if (negativo) mantissa.erase(0, 1);
    const size_t ponto = mantissa.find('.');
    const std::string inteiro = mantissa.substr(0, ponto);
    std::string digitos = inteiro + (ponto == std::string::npos ? std::string() : mantissa.substr(ponto + 1));
    // The value is 0.<digitos> x 10^posicao.
    const size_t primeiro = digitos.find_first_not_of('0');
    // Zero has no first significant digit to count from, and it loses its sign here.
    if (primeiro == std::string::npos) return std::string("0");
    const bool expoenteNegativo = expoente[0] == '-';
    const std::string grandeza = expoenteNegativo ? expoente.substr(1) : expoente;
    // The length limit also keeps std::stoll within range, so it can't throw on a huge exponent.
    if (grandeza.size() > 6) return std::nullopt;  // far outside the server's numbers
    // Leading zeros of the mantissa move the point left: 0.005E3 has one integer digit, three
    // leading zeros and exponent 3, so posicao is 1 - 3 + 3 = 1 and the result is 5.
    long long posicao = static_cast<long long>(inteiro.size()) - static_cast<long long>(primeiro) +
                        (expoenteNegativo ? -std::stoll(grandeza) : std::stoll(grandeza));
    digitos.erase(0, primeiro);
    digitos.erase(digitos.find_last_not_of('0') + 1);
    // 1E125 has posicao 126 and is kept, 1E126 has 127 and is refused; at the other end 1E-130 has
    // -129 and is kept.
    if (posicao > kMaiorPosicao || posicao < kMenorPosicao) return std::nullopt;
    const long long n = static_cast<long long>(digitos.size());
    std::string out = negativo ? "-" : "";
    // Zeros fill the gap between the point and the first digit: 5E-3 has posicao -2 and becomes
    // 0.005.
    if (posicao <= 0)
        out += "0." + std::string(static_cast<size_t>(-posicao), '0') + digitos;
    else if (posicao >= n)
        out += digitos + std::string(static_cast<size_t>(posicao - n), '0');
    else
        out += digitos.substr(0, static_cast<size_t>(posicao)) + "." + digitos.substr(static_cast<size_t>(posicao));
    return out;
}

// Only the day is written, the time of `data` is dropped. The slashes match the hyphens of the
// mask because Oracle accepts other punctuation there unless the mask asks for an exact match.
std::string DataSql(TDateTime data) {
    return "TO_DATE('" + FormatDateTime("dd/mm/yyyy", data, db::FormatSettings()) + "', 'DD-MM-YYYY')";
}

int UltimaLinhaCom(const db::TStrings& sql, const std::string& marcador) {
    for (int i = sql.Count() - 1; i >= 0; --i)
        if (sql[i].find(marcador) != std::string::npos) return i;
    return 0;
}

// The lines are joined into one text so that a literal or comment running over several lines is
// read whole, and each line's starting offset is kept to map a token back to its line.
int UltimaLinhaComComentario(const db::TStrings& sql, const std::string& comentario) {
    std::string texto;
    std::vector<size_t> inicios;
    for (int i = 0; i < sql.Count(); ++i) {
        inicios.push_back(texto.size());
        texto += sql[i];
        texto += '\n';
    }
    int linha = 0;
    for (const db::TSqlToken& t : db::ReadSql(texto)) {
        if (t.Kind != db::TSqlTokenKind::Comment || t.Text != comentario) continue;
        linha = static_cast<int>(std::upper_bound(inicios.begin(), inicios.end(), t.Offset) - inicios.begin()) - 1;
    }
    return linha;
}

namespace {

bool TemLinhaCom(const db::TStrings& sql, const std::string& marcador) {
    for (const auto& l : sql.Lines())
        if (l.find(marcador) != std::string::npos) return true;
    return false;
}

}  // namespace

void TrocaCondicao(db::TStrings& sql, const std::string& condicao) {
    // The dialogs always write both comment lines; should one be missing, the condition goes
    // before the order line (or at the end) instead of cutting the caller's statement.
    const bool temWhere = TemLinhaCom(sql, kClausulaWhere);
    const bool temOrder = TemLinhaCom(sql, kClausulaOrderBy);
    const int order = temOrder ? UltimaLinhaCom(sql, kClausulaOrderBy) : sql.Count();
    int where = temWhere ? UltimaLinhaCom(sql, kClausulaWhere) : order;
    if (where > order) where = order;
    for (int i = where; i < order; ++i) sql.Delete(where);
    sql.Insert(where, kClausulaWhere);
    sql.Insert(where + 1, condicao);
}

void TrocaOrdem(db::TStrings& sql, const std::string& coluna) {
    if (TemLinhaCom(sql, kClausulaOrderBy)) {
        const int order = UltimaLinhaCom(sql, kClausulaOrderBy);
        while (sql.Count() > order) sql.Delete(order);
    }
    sql.Add(kClausulaOrderBy);
    sql.Add("ORDER BY " + IdentificadorSql(coluna));
}

TFechaQuery::~TFechaQuery() {
    try {
        // An exception leaving a destructor would end the program, so a failing close is
        // swallowed.
        query_.Close();
    } catch (...) {
    }
}

void EnvolveInstrucao(db::TQuery& query, const std::string& abertura, const std::string& instrucao,
                      const std::string& fecho) {
    // The order of these lines matters: the condition must follow `fecho` to filter the wrapped
    // result, and the ORDER BY line must come last because TrocaOrdem deletes everything from it
    // on.
    query.Close();
    db::TStrings& sql = query.SQL();
    sql.Clear();
    sql.Add(abertura);
    sql.Add(instrucao);
    sql.Add(fecho);
    sql.Add(kClausulaWhere);
    sql.Add(kClausulaOrderBy);
}

std::vector<std::string> NomesDasColunas(db::TDataSet& dataSet) {
    std::vector<std::string> nomes;
    for (int i = 0; i < dataSet.FieldCount(); ++i) nomes.push_back(dataSet.Fields(i).FieldName());
    return nomes;
}

TModoCaixa ModoCaixaEscolhido(const ui::TRadioButton* maiusculas, const ui::TRadioButton* minusculas) {
    if (maiusculas->Checked()) return TModoCaixa::Maiusculas;
    if (minusculas->Checked()) return TModoCaixa::Minusculas;
    return TModoCaixa::Identico;
}

void Localiza(db::TQuery& query, TModoCaixa modo, const std::string& coluna, const std::string& operador,
              const std::string& texto, const std::function<void(db::TStrings&)>& acrescenta) {
    ExigeSemNul(texto);
    ui::THourGlass hourGlass;
    std::string expressao, valor;
    ExpressaoPesquisa(modo, coluna, texto, expressao, valor);
    // Built before the query is closed, so an invalid operator raises while the current rows are
    // still open and the statement unchanged.
    const std::string predicado = PredicadoPesquisa(operador, valor);
    query.Close();
    TrocaCondicao(query.SQL(), "WHERE " + expressao + " " + predicado);
    if (acrescenta) acrescenta(query.SQL());
    query.Open();
}

void EscolheUnica(db::TQuery& query, ui::TControl* ok) {
    const int rows = query.RecordCount();
    if (rows == 1) {
        ok->Click();
    } else if (rows > 1) {
        query.First();
        // Ends the whole action, so that steps the caller has after the search don't run while the
        // user still has to choose a row.
        Abort();
    }
}

void LocalizaEFocaGrade(ui::TForm* form, ui::TControl* localiza, ui::TControl* grade) {
    try {
        localiza->Click();
    } catch (const EAbort&) {
        form->FocusControl(grade);
        throw;
    }
    form->FocusControl(grade);
}

void OrdenaPorTitulo(db::TQuery& query, const std::string& coluna) {
    ui::THourGlass hourGlass;
    query.Close();
    TrocaOrdem(query.SQL(), coluna);
    query.Open();
}

void AnexaMenu(ui::TPopupMenu* menu, ui::TControl* control) { menu->AttachWhileFocused(control->Widget()); }

}  // namespace pesquisa
