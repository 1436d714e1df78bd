#pragma once
// The freight and commission closing periods of a company on the editor's tab "Fluxo de Caixa":
// the company-wide rules and the exceptions per entity (one table, the exceptions being the rows
// with an entity), their display texts, the overlap check and the copy of exceptions to another
// entity.

#include <memory>
#include <string>
#include <vector>

#include "db/Query.h"
#include "ui/DBComponents.h"

namespace korva::ui {
class TComponent;
class TDataSource;
class TDBGrid;
class TcxGrid;
class TcxGridDBTableView;
class TGroupBox;
class TMenuItem;
class TPopupMenu;
class TSpeedButton;
class TWinControl;
}  // namespace korva::ui

class IEditorParametro;
class TF_DetailGrid5;

namespace fechamento {

/// A closing type: its code and its name.
struct TTipoFechamento {
    const char* Codigo;
    const char* Nome;
};
const std::vector<TTipoFechamento>& Tipos();
/// Days above this one mean the last day of the month.
constexpr int kUltimoDiaComum = 29;

/// The three display columns of a row.
struct TTextos {
    std::string DescricaoTipo, PeriodoFechamento, DataExibirFluxo;
};
/// The display texts by the one rule (null days read as empty text); the lists' statements in the
/// editor's resource compute the same texts in their select lists.
TTextos Textos(const std::string& tipo, const korva::db::TValue& diaInicial, const korva::db::TValue& diaFinal,
               const korva::db::TValue& diaExibir, const std::string& mes);
/// Writes the three display columns of the dataset's current row from its values.
void CalculaExibicao(korva::db::TDataSet& linha);

/// The entity search of the copy and of the row dialog.
std::string InstrucaoPesquisaEntidade();

}  // namespace fechamento

/// The row dialog of the two lists as the tab uses it. The dialog implements it; the editor makes
/// the dialog after the tab (the dialog binds to the tab's data sources) and hands it over.
class IDialogoFechamento {
public:
    virtual ~IDialogoFechamento() = default;
    /// True: the dialog edits an exception row (the entity shows); false: a company-wide rule.
    virtual void habilitaExcecao(bool Habilita) = 0;
    /// The dialog's record form, whose NovoRegistro, AlteraRegistro and ExcluiRegistro run a row.
    virtual TF_DetailGrid5& Formulario() = 0;
};

/// The two lists of the tab "Fluxo de Caixa" and the handlers of their queries, buttons and menus;
/// made by the editor (the queries with their statements and update objects, the data sources,
/// grids, buttons and menu are the editor's, from its resource; its handlers call these).
class TFechamentoFluxoCaixa {
public:
    /// `editor` is borrowed: it owns the tab's components and outlives the tab.
    explicit TFechamentoFluxoCaixa(IEditorParametro& editor);
    ~TFechamentoFluxoCaixa();

    /// The row dialog the lists' rows are added, changed and deleted in (borrowed; null until the
    /// editor has made it, and again once the editor releases it).
    void UsaDialogo(IDialogoFechamento* dialogo) { dialogo_ = dialogo; }

    /// The company-wide rules and the exceptions (each with its update object), the overlap check
    /// and the copy block of an exception: the editor's components.
    korva::ui::TQueryComponent &Q_FechamentoFreteComissao, &Q_ExcecaoFechamento, &Q_ValidaFechamento, &Q_CopiarExcecao;
    korva::ui::TDataSource *DS_FechamentoFreteComissao = nullptr, *ds_ExcecaoFechamento = nullptr;
    korva::ui::TGroupBox *gbFechamento = nullptr, *gbExcecao = nullptr;
    korva::ui::TDBGrid* DBGrid2 = nullptr;
    korva::ui::TcxGrid* grdExcecao = nullptr;
    korva::ui::TcxGridDBTableView* grdExcecaoDBTableView1 = nullptr;
    korva::ui::TSpeedButton *btnAdicionaFechamento = nullptr, *btnAlteraFechamento = nullptr,
                           *btnExcluiFechamento = nullptr;
    korva::ui::TSpeedButton *btnAdicionaExcecao = nullptr, *btnAlteraExcecao = nullptr, *btnExcluiExcecao = nullptr,
                           *btnCopiarExcecao = nullptr;
    korva::ui::TPopupMenu* PopupMenu3 = nullptr;
    korva::ui::TMenuItem *Adiciona3 = nullptr, *Modifica3 = nullptr, *Exclui3 = nullptr;

    /// Reopens both lists for the row's company (the ticks are lost).
    void Reabre();
    /// False (warning shown) when another row of the query's company, type and entity has an
    /// overlapping period.
    bool validarExcecao(korva::db::TQuery& query);
    /// Copies the ticked exceptions to an entity the user searches for.
    void copiarExcecao();

    void AdicionaFechamento();
    void AlteraFechamento();
    void ExcluiFechamento();
    void AdicionaExcecao();
    void AlteraExcecao();
    void ExcluiExcecao();

    // The lists' dataset events, which the resource binds to the editor's handlers of these names.
    void Q_FechamentoFreteComissaoAfterInsert(korva::db::TDataSet& DataSet);
    void Q_FechamentoFreteComissaoBeforePost(korva::db::TDataSet& DataSet);
    void Q_FechamentoFreteComissaoBeforeDelete(korva::db::TDataSet& DataSet);
    void Q_ExcecaoFechamentoAfterInsert(korva::db::TDataSet& DataSet);
    void Q_ExcecaoFechamentoBeforePost(korva::db::TDataSet& DataSet);
    void Q_ExcecaoFechamentoAfterPost(korva::db::TDataSet& DataSet);
    void Q_ExcecaoFechamentoBeforeDelete(korva::db::TDataSet& DataSet);

private:
    enum class TOperacao { Inclusao, Alteracao, Exclusao };
    /// Refuses (message, silent stop) what the rights or the editor's read-only mode deny.
    void Permite(TOperacao operacao) const;
    /// A row operation of either list through the row dialog, after the rights.
    void Opera(TOperacao operacao, korva::db::TQuery& lista, bool excecao);
    void AposInserir(korva::db::TDataSet& linha, bool excecao);
    void AntesDeGravar(korva::db::TQuery& query, bool excecao);
    void AposGravar(korva::db::TDataSet& linha);
    /// A row of either list is deleted only for companies the user may enter.
    void AntesDeExcluir(korva::db::TDataSet& linha);
    double Empresa() const;
    /// The editor's record form: the parameter row and its read-only showing.
    TF_DetailGrid5& formulario_;
    IDialogoFechamento* dialogo_ = nullptr;
};
