#pragma once
// The criteria filter of the financial-parameter list base form: rows of connector, field,
// operator and values, turned into a WHERE part of the list's statement, tested against the
// database and only then put into the list query, which is opened again.

#include <string>
#include <vector>

#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "db/Value.h"
#include "ui/Forms.h"

namespace korva::ui {
class TBevel;
class TDataSource;
class TDBComboBox;
class TDBCtrlGrid;
class TDBEdit;
class TDBNavigator;
class TLabel;
class TPanel;
class TSpeedButton;
class TToolBar;
}  // namespace korva::ui

/// Makes `criterios` a list of criteria rows (CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2, blank-
/// padded texts of fixed widths): the query named `nome` on "Data_Base", opened empty, whose rows
/// live in its cache through `atualizacao`, whose statements change nothing. The filter keeps its
/// rows in one, the list base form keeps the last filter's rows in another.
void PreparaCriterios(korva::db::TQuery& criterios, korva::db::TUpdateSQL& atualizacao, const std::string& nome);

/// A parameter value of the list query, kept by position while the filter runs.
struct TValorParametro {
    korva::db::TValue Valor;
    korva::db::TFieldType Tipo = korva::db::ftUnknown;
};

class TF_FiltroGlobal2 : public korva::ui::TForm {
public:
    /// Built from its form resource F_FiltroGlobal2.
    explicit TF_FiltroGlobal2(korva::ui::TComponent* owner);
    ~TF_FiltroGlobal2() override;
    std::string ClassName() const override { return "TF_FiltroGlobal2"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    // Components of the form resource (owned by the form).
    korva::ui::TDataSource* DS_Criterio = nullptr;
    /// The criteria rows; they live in its cache only.
    korva::db::TQuery* Q_Criterio = nullptr;
    korva::db::TUpdateSQL* Upd_Criterio = nullptr;
    korva::ui::TPanel* Panel1 = nullptr;
    korva::ui::TPanel* Panel2 = nullptr;
    korva::ui::TLabel *Label5 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    korva::ui::TDBCtrlGrid* DBCtrlGrid1 = nullptr;
    korva::ui::TDBComboBox *DBComboBox3 = nullptr, *DBComboBox1 = nullptr, *DBComboBox2 = nullptr;
    korva::ui::TDBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;
    korva::ui::TDBNavigator* DBNavigator1 = nullptr;
    korva::db::TQuery* QryTeste = nullptr;
    korva::ui::TPanel *Panel_ToolBar = nullptr, *Panel_TopToolBar = nullptr;
    korva::ui::TBevel* Bevel_Panel = nullptr;
    korva::ui::TToolBar* ToolBar1 = nullptr;
    korva::ui::TSpeedButton *B_OK = nullptr, *B_Cancela = nullptr;

    /// The list query's parameter values, by position, while `Filtro` runs.
    std::vector<TValorParametro> ParametersValues;
    /// The list query's first field.
    std::string CampoDefault;
    /// The last `Filtro` replaced the list query's statement.
    bool OK = false;

    /// Shows the criteria (the caller fills `Q_Criterio` first) over the caller's open query;
    /// on OK with valid criteria rewrites and reopens it and sets `OK`. A refused criterion
    /// shows its message and leaves the query as it was. When the reopen fails, the query gets
    /// its statement and parameters back, is opened again, and the error goes on.
    void Filtro(korva::db::TQuery& MTable);

    void Q_CriterioAfterInsert(korva::db::TDataSet& DataSet);
    void DBComboBox2Change(korva::ui::TComponent* Sender);
    void DBEdit1Click(korva::ui::TComponent* Sender);
    void DBEdit2Click(korva::ui::TComponent* Sender);
    void B_OK1Click(korva::ui::TComponent* Sender);
    void B_Cancela1Click(korva::ui::TComponent* Sender);

    /// The twelve operators, as the operator list offers them.
    static const std::vector<std::string>& Operadores();

private:
    bool TestaCriterio(korva::db::TQuery& Query);
    /// The WHERE lines of the criteria rows; false (message shown) for a refused criterion.
    bool MontaCriterios(korva::db::TQuery& MTable, std::vector<std::string>& linhas);
    std::vector<std::string> working_;
    std::vector<std::string> tail_;
};
