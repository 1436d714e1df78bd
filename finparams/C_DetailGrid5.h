#pragma once
// The record base form of the financial-parameter screens: a modal dialog that creates,
// changes, shows or deletes one row of its caller's query and saves it, with the query's
// cached updates, inside one database transaction. Without the update right it opens locked.
// Its operations are plain methods; descendants extend it through their handlers and the
// dataset events of the caller's query.

#include <cstdint>
#include <functional>
#include <string>

#include "EdicaoRegistro.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace korva::db {
class TQuery;
}
namespace korva::lang {
class TsiLang;
}
namespace korva::ui {
class TDBGrid;
class TMenuItem;
class TPopupMenu;
struct TColumn;
}  // namespace korva::ui

/// A plain procedure (a code address, no object), called with 0 after a save and 1 after a
/// delete, inside the transaction.
using TProcedimentoCommit = void (*)(std::uint8_t);

class TF_DetailGrid5 : public korva::ui::TForm {
public:
    explicit TF_DetailGrid5(korva::ui::TComponent* owner, std::string name = "F_DetailGrid5");
    ~TF_DetailGrid5() override;
    std::string ClassName() const override { return "TF_DetailGrid5"; }

    // Components of the form resource, in order (owned by the form).
    korva::ui::TPopupMenu* PopupMenu1 = nullptr;
    korva::ui::TMenuItem *Novo1 = nullptr, *Grava1 = nullptr, *N1 = nullptr, *Sair1 = nullptr;
    /// For descendants' detail grids; no handlers in the base.
    korva::ui::TPopupMenu* PopupMenu2 = nullptr;
    korva::ui::TMenuItem *Adiciona1 = nullptr, *Modifica1 = nullptr, *Exclui1 = nullptr;
    korva::ui::TPanel *Panel_ToolBar = nullptr, *Panel_TopToolBar = nullptr;
    korva::ui::TToolBar* ToolBar1 = nullptr;
    korva::ui::TBevel* Bevel_Panel = nullptr;
    korva::ui::TToolButton *Template_Separator1 = nullptr, *Template_Separator2 = nullptr;
    korva::ui::TSpeedButton *B_Novo = nullptr, *B_Grava = nullptr, *B_Sair = nullptr;
    korva::lang::TsiLang* siLang_F_DetailGrid5 = nullptr;

    // Fields, in order.
    std::string LogKorva;
    TSavedObjects SavedObjects;
    std::int32_t SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    /// The caller's query (borrowed; set by every operation).
    korva::db::TQuery* MainTable = nullptr;
    korva::ui::TModalResult ButtonResult = korva::ui::mrNone;
    /// Focused when the form is shown (borrowed).
    korva::ui::TWinControl* FirstTabField = nullptr;
    TProcedimentoCommit OnCommit = nullptr;
    /// Set at creation; nothing calls it.
    TProcedimentoCommit OnCancel = nullptr;
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    /// A descendant's checks, run first in every save (save and close, save and new, the close
    /// question's save, a save a sub-list asks for); raising stops the save, nothing written.
    std::function<void()> AntesDeGravar;

    void NovoRegistro(korva::db::TQuery& MTable);
    void AlteraRegistro(korva::db::TQuery& MTable);
    /// Deletes the current row, asking first when `Pergunta` (the answer becomes `Retorno`);
    /// only a `Retorno` of Yes deletes, and only with the delete right.
    void ExcluiRegistro(korva::db::TQuery& MTable, bool Pergunta, int Retorno);
    void ConsultaRegistro(korva::db::TQuery& MTable);

    void Novo();
    void Altera();
    /// Posts and applies in one transaction; a new row needs the insert right, a changed one the
    /// update right (a refusal shows a warning and changes nothing). On failure rolls back, puts
    /// the row back into edit as typed and lets the failure go on.
    void Grava();
    void Cancela();
    void ExecutaOnExit();
    /// Title-click ordering of a descendant's detail grid.
    void CliqueTitulo(korva::ui::TDBGrid& Grid, const korva::ui::TColumn& Column);

    void B_NovoClick(korva::ui::TComponent* Sender);
    void B_GravaClick(korva::ui::TComponent* Sender);
    void B_SairClick(korva::ui::TComponent* Sender);
    void Novo1Click(korva::ui::TComponent* Sender);
    void Grava1Click(korva::ui::TComponent* Sender);
    void Sair1Click(korva::ui::TComponent* Sender);
    void FormCreate(korva::ui::TComponent* Sender);
    void FormShow(korva::ui::TComponent* Sender);
    void FormKeyPress(korva::ui::TComponent* Sender, char& Key);
    void FormClose(korva::ui::TComponent* Sender, korva::ui::TCloseAction& Action);
    void FormActivate(korva::ui::TComponent* Sender);

private:
    void LeDireitos();
    void Restaura();
    bool RegistroNovo() const;
    void TrocaIdioma();
};
