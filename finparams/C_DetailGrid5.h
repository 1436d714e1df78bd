#pragma once
// The record base form of the financial-parameter screens: a modal dialog that creates,
// changes, shows or deletes one row of its caller's query and saves it, with the query's
// cached updates, inside one database transaction. Without the update right it opens locked.
// Its operations are plain methods; descendants extend it through their handlers and the
// dataset events of the caller's query. Its body is the one both libraries' record base forms
// share (EdicaoRegistro.h).

#include <cstdint>
#include <functional>
#include <string>

#include "EdicaoRegistro.h"

namespace korva::ui {
class TDBGrid;
class TToolButton;
struct TColumn;
}  // namespace korva::ui

/// A plain procedure (a code address, no object), called with 0 after a save and 1 after a
/// delete, inside the transaction.
using TProcedimentoCommit = void (*)(std::uint8_t);

class TF_DetailGrid5 : public TRegistroBase {
public:
    /// Built from the form resource `F_DetailGrid5`, which binds its handlers.
    explicit TF_DetailGrid5(korva::ui::TComponent* owner, std::string name = "F_DetailGrid5");
    ~TF_DetailGrid5() override;
    std::string ClassName() const override { return "TF_DetailGrid5"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    // Components of the form resource besides those of the record body (owned by the form).
    korva::ui::TToolButton *Template_Separator1 = nullptr, *Template_Separator2 = nullptr;
    /// Its texts `IDS_0` (the delete question) and `IDS_1` (the close question) too.
    korva::lang::TsiLang* siLang_F_DetailGrid5 = nullptr;

    // Fields, in order (after those of the record body).
    TProcedimentoCommit OnCommit = nullptr;
    /// Set at creation; nothing calls it.
    TProcedimentoCommit OnCancel = nullptr;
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
    /// Posts and applies in one transaction; a new row needs the insert right, a changed one the
    /// update right (a refusal shows a warning and changes nothing). On failure rolls back, puts
    /// the row back into edit as typed and lets the failure go on.
    void Grava();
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
    /// Without the insert right, New and its menu item are disabled.
    void TravaNovoSemDireito();
};
