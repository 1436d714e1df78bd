#pragma once
// The navigator of a data source and the grid of row panels: one panel per row of the dataset,
// the current row's panel holding the live data-aware controls, the other rows showing their
// values at the same places.

#include <string>
#include <vector>

#include "ui/Controls.h"
#include "ui/DBCtrls.h"

class QWidget;

namespace korva::ui {

/// The buttons of a navigator.
enum class TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };

/// Buttons that act on a data source's dataset. Only the buttons in `VisibleButtons` are shown.
class TDBNavigator : public TWinControl, public TDataLink {
public:
    TDBNavigator(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TDBNavigator"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    void SetDataSource(TDataSource* source);
    void SetVisibleButtons(const std::vector<TNavigateBtn>& buttons);
    const std::vector<TNavigateBtn>& VisibleButtons() const { return visible_; }
    /// Ask "Excluir registro?" before a delete (off: deletes at once).
    bool ConfirmDelete = true;
    /// Acts as a click on the button (also on one that is not shown).
    void BtnClick(TNavigateBtn button);
    /// The button's widget (for screenshots and tests); null when not shown.
    QWidget* Button(TNavigateBtn button) const;
    void DataChanged(db::TDataEvent event, const db::TField* field) override;

private:
    void Rebuild();
    void UpdateEnabled();
    std::vector<TNavigateBtn> visible_;
    std::vector<QWidget*> buttons_;
};

/// A grid of row panels over a data source. The screen puts its data-aware controls on
/// `Panel()`, bound to the same source; the panel stands at the current row's place, and each
/// other row shows its record's values where those controls stand. Clicking another row makes
/// its record current. The rows are as high as the grid's height divided by `RowCount`.
class TDBCtrlGrid : public TWinControl, public TDataLink {
public:
    TDBCtrlGrid(TComponent* owner, std::string name = {});
    ~TDBCtrlGrid() override;
    std::string ClassName() const override { return "TDBCtrlGrid"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    void SetDataSource(TDataSource* source);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int rows);
    /// The current row's panel, where the screen's controls go. Owned by the grid's owner.
    TPanel* Panel() const { return panel_; }
    int PanelHeight() const;
    /// Places the panel and the other rows again (after the grid was sized).
    void Layout();
    /// The record (1-based) shown in a row place (0 = top), or 0 when the place is empty.
    int RecordAt(int row) const;
    /// The text a row place shows for the control of that name (the live control's text for the
    /// current row).
    std::string RowText(int row, const std::string& controlName) const;
    /// A click on a row place, as a user's: its record becomes current.
    void ClickRow(int row);
    void DataChanged(db::TDataEvent event, const db::TField* field) override;

private:
    void ShowRows();
    std::vector<TControl*> BoundControls() const;
    int rowCount_ = 3;
    int top_ = 0;  // 0-based index of the record in the top place
    TPanel* panel_ = nullptr;
    std::vector<QWidget*> rows_;  // one per place; the current one is hidden under the panel
};

}  // namespace korva::ui
