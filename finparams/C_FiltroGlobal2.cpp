/*
 * Turns rows of criteria typed by the user into the WHERE part of another query. Filtro is the way
 * in: it shows the dialog, splits the caller's statement at its comment lines into working_ and
 * tail_, has MontaCriterios check and write the rows, tries the result on QryTeste and only then
 * changes and reopens the caller's query. Parameter values travel through ParametersValues,
 * because both the test query and the rewritten one need them. OK tells the caller whether the new
 * criteria took effect.
 */
#include "C_FiltroGlobal2.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "PesquisaComum.h"
#include "RotinasGlobais.h"
#include "core/DateTime.h"
#include "core/SysUtils.h"
#include "db/DataSet.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBCtrlGrid.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/FormResource.h"
#include "ui/Published.h"

using namespace korva;
using namespace korva::ui;

namespace {

// The criteria rows: five blank-padded text columns of fixed widths, opened empty.
const char* const kSqlCriterio =
    "SELECT CAST(RPAD(' ', 2) AS VARCHAR(2)) CONECTOR, CAST(RPAD(' ', 30) AS VARCHAR(30)) CAMPO, "
    "CAST(RPAD(' ', 15) AS VARCHAR(15)) OPERADOR, CAST(RPAD(' ', 40) AS VARCHAR(40)) VALOR1, "
    "CAST(RPAD(' ', 40) AS VARCHAR(40)) VALOR2 FROM DUAL where 1 = 0";

const char* const kErroCriterio = "Erro no Critério de Seleção!";
const char* const kDataInvalida = "Data Inválida!\n\rFormato válido : DD/MM/AAAA";

// Pairs the word stored in a criteria row with its SQL operator. CONTENDO, INICIADO and FINALIZADO
// share LIKE and differ only in where MontaCriterios puts the percent signs.
struct TOperador {
    const char* Nome;
    const char* Sql;
};
// In the list's (sorted) order.
const TOperador kOperadores[] = {
    {"CONTENDO", "LIKE"}, {"DENTRO", "IN"},      {"DIFERENTE", "<>"},  {"ENTRE", "BETWEEN"},
    {"FINALIZADO", "LIKE"}, {"IGUAL", "="},      {"INICIADO", "LIKE"}, {"MAIOR", ">"},
    {"MAIOR IGUAL", ">="}, {"MENOR", "<"},       {"MENOR IGUAL", "<="}, {"NULO", "IS NULL"},
};

// The match is exact, case included; an unknown name gives null, which makes MontaCriterios refuse
// the row.
const TOperador* AchaOperador(const std::string& nome) {
    for (const TOperador& op : kOperadores)
        if (nome == op.Nome) return &op;
    return nullptr;
}

enum class TTipoValor { Texto, Data, Numero };

TTipoValor TipoDoCampo(const db::TField& f) {
    switch (f.DataType()) {
        case db::ftString:
        case db::ftMemo: return TTipoValor::Texto;
        case db::ftDate:
        case db::ftDateTime: return TTipoValor::Data;
        // Any other field type counts as a number, so its values have to pass NumeroSql.
        default: return TTipoValor::Numero;
    }
}

// d/m/yyyy only: one or two digits for day and month, four for the year, a real calendar date.
std::optional<TDateTime> LeData(const std::string& texto) {
    int partes[3] = {0, 0, 0};
    size_t i = 0;
    // Reads three runs of digits with a slash after the first two. For "5/3/2024" partes becomes
    // 5, 3, 2024.
    for (int p = 0; p < 3; ++p) {
        const size_t inicio = i;
        while (i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i]))) partes[p] = partes[p] * 10 + (texto[i++] - '0');
        const size_t digitos = i - inicio;
        // Counts digits, not the value, so "05" and "5" are both a day, while a year written "24"
        // is refused.
        if (p < 2 ? (digitos < 1 || digitos > 2) : digitos != 4) return std::nullopt;
        if (p < 2) {
            if (i >= texto.size() || texto[i] != '/') return std::nullopt;
            ++i;
        }
    }
    // Text left over after the year, such as a time or a blank, refuses the whole value.
    if (i != texto.size()) return std::nullopt;
    // The parts were read as day, month, year and are passed on as year, month, day.
    return TryEncodeDate(partes[2], partes[1], partes[0]);
}

// Why a value can't go into the statement.
enum class TRecusa { Nenhuma, Criterio, Data };

// One value written for SQL by the field's kind; the pattern of the LIKE operators goes with
// text values (the only ones they take).
std::string ValorSql(TTipoValor tipo, const std::string& valor, const std::string& antes, const std::string& depois,
                     TRecusa& recusa) {
    // A refusal is reported through recusa, which is set here but never reset, so a caller can
    // write several values and test once at the end. The returned text is then empty and must not
    // be used.
    switch (tipo) {
        // The pattern is joined to the value before quoting, so the percent signs end up inside
        // the literal: CONTENDO with SUL quotes %SUL%.
        case TTipoValor::Texto: return LiteralSql(antes + valor + depois);
        case TTipoValor::Data: {
            const auto data = LeData(valor);
            if (!data) {
                recusa = TRecusa::Data;
                return {};
            }
            return pesquisa::DataSql(*data);
        }
        case TTipoValor::Numero: {
            // A value with a NUL character in it is refused without being handed to NumeroSql.
            const auto numero = valor.find('\0') == std::string::npos ? pesquisa::NumeroSql(valor) : std::nullopt;
            if (!numero) {
                recusa = TRecusa::Criterio;
                return {};
            }
            return *numero;
        }
    }
    return {};
}

// Splits at every comma and trims each piece: "1, 2,3" gives 1, 2 and 3. Empty pieces are kept, so
// "1," gives two items and an empty text gives one empty item. There is no way to write a comma
// inside an item.
std::vector<std::string> PartesDaLista(const std::string& texto) {
    std::vector<std::string> out;
    size_t inicio = 0;
    for (;;) {
        const size_t virgula = texto.find(',', inicio);
        out.push_back(Trim(texto.substr(inicio, virgula == std::string::npos ? std::string::npos : virgula - inicio)));
        if (virgula == std::string::npos) return out;
        inicio = virgula + 1;
    }
}

}  // namespace

const std::vector<std::string>& TF_FiltroGlobal2::Operadores() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> nomes = [] {
        std::vector<std::string> v;
        for (const TOperador& op : kOperadores) v.push_back(op.Nome);
        return v;
    }();
    return nomes;
}

// Makes a query that returns no rows usable as an editable table in memory: the rows the user adds
// stay in the update cache. The SQL lines are added, not replaced, so it expects queries whose
// texts are still empty.
void PreparaCriterios(db::TQuery& criterios, db::TUpdateSQL& atualizacao, const std::string& nome) {
    criterios.Name = nome;
    criterios.SetDatabaseName("Data_Base");
    criterios.SQL().Add(kSqlCriterio);
    criterios.SetCachedUpdates(true);
    // These statements hold nothing but a comment; their presence gives the query an update object
    // for each kind of change, with no table behind it.
    atualizacao.ModifySQL().Add("/* inserido para permitir alterar */");
    atualizacao.InsertSQL().Add("/* inserido para permitir inserir */");
    atualizacao.DeleteSQL().Add("/* inserido para permitir excluir */");
    criterios.SetUpdateObject(&atualizacao);
}

namespace {

constexpr TMethodInfo kHandlersFiltro2[] = {
    Publish<&TF_FiltroGlobal2::Q_CriterioAfterInsert>("Q_CriterioAfterInsert"),
    Publish<&TF_FiltroGlobal2::DBComboBox2Change>("DBComboBox2Change"),
    Publish<&TF_FiltroGlobal2::DBEdit1Click>("DBEdit1Click"),
    Publish<&TF_FiltroGlobal2::DBEdit2Click>("DBEdit2Click"),
    Publish<&TF_FiltroGlobal2::B_OK1Click>("B_OK1Click"),
    Publish<&TF_FiltroGlobal2::B_Cancela1Click>("B_Cancela1Click"),
};
constexpr TFieldInfo kCamposFiltro2[] = {
    Field<&TF_FiltroGlobal2::DS_Criterio>("DS_Criterio"),
    Field<&TF_FiltroGlobal2::Q_Criterio>("Q_Criterio"),
    Field<&TF_FiltroGlobal2::Upd_Criterio>("Upd_Criterio"),
    Field<&TF_FiltroGlobal2::Panel1>("Panel1"),
    Field<&TF_FiltroGlobal2::Panel2>("Panel2"),
    Field<&TF_FiltroGlobal2::Label5>("Label5"),
    Field<&TF_FiltroGlobal2::Label1>("Label1"),
    Field<&TF_FiltroGlobal2::Label2>("Label2"),
    Field<&TF_FiltroGlobal2::Label3>("Label3"),
    Field<&TF_FiltroGlobal2::DBCtrlGrid1>("DBCtrlGrid1"),
    Field<&TF_FiltroGlobal2::DBComboBox3>("DBComboBox3"),
    Field<&TF_FiltroGlobal2::DBComboBox1>("DBComboBox1"),
    Field<&TF_FiltroGlobal2::DBComboBox2>("DBComboBox2"),
    Field<&TF_FiltroGlobal2::DBEdit1>("DBEdit1"),
    Field<&TF_FiltroGlobal2::DBEdit2>("DBEdit2"),
    Field<&TF_FiltroGlobal2::DBNavigator1>("DBNavigator1"),
    Field<&TF_FiltroGlobal2::QryTeste>("QryTeste"),
    Field<&TF_FiltroGlobal2::Panel_ToolBar>("Panel_ToolBar"),
    Field<&TF_FiltroGlobal2::Panel_TopToolBar>("Panel_TopToolBar"),
    Field<&TF_FiltroGlobal2::Bevel_Panel>("Bevel_Panel"),
    Field<&TF_FiltroGlobal2::ToolBar1>("ToolBar1"),
    Field<&TF_FiltroGlobal2::B_OK>("B_OK"),
    Field<&TF_FiltroGlobal2::B_Cancela>("B_Cancela"),
};

}  // namespace

const TComponentClass TF_FiltroGlobal2::Class{"TF_FiltroGlobal2", &TForm::Class, nullptr, {}, kHandlersFiltro2, kCamposFiltro2};

TF_FiltroGlobal2::TF_FiltroGlobal2(TComponent* owner) : TForm(owner, "F_FiltroGlobal2") {
    ReadFormResource(*this, Class, "F_FiltroGlobal2");
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() {
    // Detached here, while the data source and its query both still exist; the owned components go
    // later, in the base class destructor.
    DS_Criterio->SetDataSet(nullptr);
}

// Gives a new row a usable start: joined by E, compared with IGUAL, and on the first field of the
// filtered query when no field is chosen. Filtro must have set CampoDefault before a row is
// inserted.
void TF_FiltroGlobal2::Q_CriterioAfterInsert(db::TDataSet& ds) {
    ds.FieldByName("CONECTOR").SetAsString("E");
    ds.FieldByName("OPERADOR").SetAsString("IGUAL");
    if (DBComboBox1->Caption().empty()) ds.FieldByName("CAMPO").SetAsString(CampoDefault);
}

void TF_FiltroGlobal2::DBComboBox2Change(TComponent*) {
    const std::string operador = DBComboBox2->Caption();
    // With no row to change there is nothing to clear; a row still being inserted counts even
    // though the set may look empty.
    if (!Q_Criterio->Active() || (Q_Criterio->IsEmpty() && Q_Criterio->State() != db::dsInsert)) return;
    // The clears below need a row in edit state; one already in edit or insert is left as it is.
    if (Q_Criterio->State() == db::dsBrowse) Q_Criterio->Edit();
    if (operador == "NULO") Q_Criterio->FieldByName("VALOR1").Clear();
    // ENTRE is the only operator with a second value. NULO takes none, so it passes both tests and
    // loses both values.
    if (operador != "ENTRE") Q_Criterio->FieldByName("VALOR2").Clear();
}

void TF_FiltroGlobal2::DBEdit1Click(TComponent*) {
    // The state is worked out at the click from the operator shown at that moment, so a change of
    // operator takes effect the next time the edit is clicked.
    const bool nulo = DBComboBox2->Caption() == "NULO";
    DBEdit1->SetReadOnly(nulo);
    DBEdit1->SetCursor(nulo ? crNo : crIBeam);
}

void TF_FiltroGlobal2::DBEdit2Click(TComponent*) {
    const bool entre = DBComboBox2->Caption() == "ENTRE";
    DBEdit2->SetReadOnly(!entre);
    DBEdit2->SetCursor(entre ? crIBeam : crNo);
}

void TF_FiltroGlobal2::B_OK1Click(TComponent*) { SetModalResult(mrOk); }

void TF_FiltroGlobal2::B_Cancela1Click(TComponent*) { SetModalResult(mrCancel); }

// Walks the criteria rows and appends their SQL to linhas. It returns false after showing one
// message for the first refused row, and linhas may by then hold the lines of earlier rows, so the
// caller must drop it. With no rows it returns true and adds nothing.
bool TF_FiltroGlobal2::MontaCriterios(db::TQuery& MTable, std::vector<std::string>& linhas) {
    // Every row is checked before any line is written: a refused row leaves everything as it was.
    TRecusa recusa = TRecusa::Nenhuma;
    bool primeira = true;
    for (Q_Criterio->First(); !Q_Criterio->Eof() && recusa == TRecusa::Nenhuma; Q_Criterio->Next()) {
        const std::string conector = Trim(Q_Criterio->FieldByName("CONECTOR").AsString());
        const std::string campo = Trim(Q_Criterio->FieldByName("CAMPO").AsString());
        const std::string nomeOperador = Trim(Q_Criterio->FieldByName("OPERADOR").AsString());
        const std::string a = Trim(Q_Criterio->FieldByName("VALOR1").AsString());
        const std::string b = Trim(Q_Criterio->FieldByName("VALOR2").AsString());
        const TOperador* op = AchaOperador(nomeOperador);
        db::TField* f = campo.empty() ? nullptr : MTable.FindField(campo);
        // The field must exist in the filtered query under exactly this spelling, since the name
        // goes into the statement. The connector of the first row is not checked because it is not
        // written.
        if (!op || !f || f->FieldName() != campo || (!primeira && conector != "E" && conector != "OU")) {
            recusa = TRecusa::Criterio;
            break;
        }
        const TTipoValor tipo = TipoDoCampo(*f);
        const std::string nome(op->Nome);
        // A pattern matches text only: on a date or a number it is refused before any statement.
        if ((nome == "CONTENDO" || nome == "INICIADO" || nome == "FINALIZADO") && tipo != TTipoValor::Texto) {
            // The kind of refusal only picks the message: a date field gets the one about the date
            // format.
            recusa = tipo == TTipoValor::Data ? TRecusa::Data : TRecusa::Criterio;
            break;
        }
        std::string valor;
        if (nome == "NULO") {
        } else if (nome == "DENTRO") {
            // Each item is written by the field's kind and the items are joined by commas inside
            // brackets. One bad item refuses the row, even if the others are fine.
            std::string lista;
            for (const std::string& item : PartesDaLista(a)) {
                if (!lista.empty()) lista += ",";
                lista += ValorSql(tipo, item, "", "", recusa);
            }
            valor = "(" + lista + ")";
        } else if (nome == "ENTRE") {
            valor = ValorSql(tipo, a, "", "", recusa);
            // The second bound is skipped when the first was refused; an empty VALOR2 is refused
            // by itself on a date field.
            if (recusa == TRecusa::Nenhuma) valor += " AND " + ValorSql(tipo, b, "", "", recusa);
        } else if (nome == "CONTENDO") {
            valor = ValorSql(tipo, a, "%", "%", recusa);
        } else if (nome == "INICIADO") {
            valor = ValorSql(tipo, a, "", "%", recusa);
        } else if (nome == "FINALIZADO") {
            valor = ValorSql(tipo, a, "%", "", recusa);
        } else {
            valor = ValorSql(tipo, a, "", "", recusa);
        }
        // Tested before the row's line is added, so no line is built from an empty value.
        if (recusa != TRecusa::Nenhuma) break;
        // The comment line goes in with the first accepted row; the next filter finds it and cuts
        // there.
        if (primeira) {
            linhas.push_back(pesquisa::kClausulaWhere);
            linhas.push_back("WHERE ");
        }
        // The first row has no connector; afterwards E gives AND, and the check above leaves OU as
        // the only other case. Rows are not bracketed, so SQL's precedence holds: row 1, OU row 2,
        // E row 3 means 1 OR (2 AND 3).
        const std::string prefixo = primeira ? "" : conector == "E" ? "AND" : "OR";
        linhas.push_back(prefixo + "  " + IdentificadorSql(campo) + " " + op->Sql + " " + valor);
        primeira = false;
    }
    if (recusa == TRecusa::Data) {
        MessageDlg(kDataInvalida, TMsgDlgType::mtError, mbOK);
        return false;
    }
    if (recusa == TRecusa::Criterio) {
        MessageDlg(kErroCriterio, TMsgDlgType::mtError, mbOK);
        return false;
    }
    return true;
}

// MTable must be open or at least have its fields, as they fill the field list and the first one
// becomes the default. Cancelling, a refused row or a failed test all return with MTable untouched
// and OK false.
void TF_FiltroGlobal2::Filtro(db::TQuery& MTable) {
    std::vector<std::string> campos;
    for (int i = 0; i < MTable.FieldCount(); ++i) campos.push_back(MTable.Fields(i).FieldName());
    DBComboBox1->SetItems(campos);
    CampoDefault = campos.empty() ? std::string() : campos.front();
    // Taken while the old statement is still in place. TestaCriterio gives these values to the
    // test query, and they are put back by position after the text of MTable changes.
    ParametersValues.clear();
    for (int i = 0; i < MTable.ParamCount(); ++i)
        ParametersValues.push_back({MTable.Params()[i].Value(), MTable.Params()[i].DataType()});
    // Empties the stored values on every way out, exceptions included.
    struct EsvaziaAoSair {
        std::vector<TValorParametro>& v;
        ~EsvaziaAoSair() { v.clear(); }
    } esvazia{ParametersValues};

    working_ = MTable.SQL().Lines();
    tail_.clear();
    if (!Q_Criterio->Active()) Q_Criterio->Open();
    Q_Criterio->First();
    OK = false;
    if (ShowModal() != mrOk) return;
    // A row still being typed is posted first, so that it counts as a criterion.
    if (Q_Criterio->State() == db::dsEdit || Q_Criterio->State() == db::dsInsert) Q_Criterio->Post();

    // The comment lines, each the last line holding it; on the first line it does not count.
    // Read as the server reads the text: the comment's words in a value of a criterion are no
    // comment line.
    db::TStrings sql;
    sql = working_;
    const int ordem = pesquisa::UltimaLinhaComComentario(sql, pesquisa::kClausulaOrderBy);
    if (ordem > 0) {
        tail_.assign(working_.begin() + ordem, working_.end());
        working_.resize(static_cast<size_t>(ordem));
    }
    sql = working_;
    const int onde = pesquisa::UltimaLinhaComComentario(sql, pesquisa::kClausulaWhere);
    if (onde > 0) working_.resize(static_cast<size_t>(onde));

    std::vector<std::string> linhas;
    // Without any criteria rows linhas stays empty, so the statement goes on without the old
    // criteria: this is how a filter is removed.
    if (!MontaCriterios(MTable, linhas)) return;
    working_.insert(working_.end(), linhas.begin(), linhas.end());

    QryTeste->Close();
    // The test runs without tail_, because TestaCriterio adds its condition at the end and that
    // has to stand before any ORDER BY.
    QryTeste->SQL() = working_;
    if (!TestaCriterio(*QryTeste)) {
        MessageDlg(kErroCriterio, TMsgDlgType::mtError, mbOK);
        return;
    }

    // Kept before MTable is touched, for the way back if the new statement does not open.
    const std::vector<std::string> anterior = MTable.SQL().Lines();
    const std::vector<TValorParametro> parametros = ParametersValues;
    auto poeParametros = [&MTable](const std::vector<TValorParametro>& valores) {
        // Stops at the shorter of the two lists, so a statement with fewer parameters is filled as
        // far as it goes. The type is set before the value.
        for (int i = 0; i < MTable.ParamCount() && i < static_cast<int>(valores.size()); ++i) {
            MTable.Params()[i].SetDataType(valores[static_cast<size_t>(i)].Tipo);
            MTable.Params()[i].SetValue(valores[static_cast<size_t>(i)].Valor);
        }
    };
    THourGlass espera;
    MTable.Close();
    std::vector<std::string> novo = working_;
    novo.insert(novo.end(), tail_.begin(), tail_.end());
    MTable.SQL() = novo;
    // Comes after the new text is set and before the open, which needs the values.
    poeParametros(parametros);
    try {
        MTable.Open();
    } catch (...) {
        // The list shows its rows as before; the failure goes on to the caller.
        try {
            // Puts back text and parameters in the same order as above. A failure in here is
            // swallowed, so that the throw below passes on the first error, the one that explains
            // what went wrong.
            MTable.Close();
            MTable.SQL() = anterior;
            poeParametros(parametros);
            MTable.Open();
        } catch (...) {
        }
        throw;
    }
    // Set last, after a successful open; the list form keeps the criteria only when it sees this.
    OK = true;
}

// Tries to open the statement and reports whether the database took it, without letting an
// exception out of the open or the close. It changes the SQL of Query, so it is meant for a query
// loaded just for the test.
bool TF_FiltroGlobal2::TestaCriterio(db::TQuery& Query) {
    const bool comCriterios = Q_Criterio->Active() && !Q_Criterio->IsEmpty();
    // With criteria rows the text already ends in a WHERE part and the condition is joined to it;
    // without any it has to bring its own WHERE.
    Query.SQL().Add(comCriterios ? "AND 1 = 0" : "WHERE 1 = 0");
    for (int i = 0; i < Query.ParamCount() && i < static_cast<int>(ParametersValues.size()); ++i) {
        Query.Params()[i].SetDataType(ParametersValues[static_cast<size_t>(i)].Tipo);
        Query.Params()[i].SetValue(ParametersValues[static_cast<size_t>(i)].Valor);
    }
    bool aberta = false;
    try {
        Query.Open();
        aberta = Query.Active();
    } catch (...) {
        // A criterion the database refuses is only a failed test.
    }
    try {
        Query.Close();
    } catch (...) {
    }
    return aberta;
}
