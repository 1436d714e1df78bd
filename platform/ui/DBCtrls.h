#pragma once
// Data sources and data-aware controls: edits, memos, check and combo boxes, date and number
// editors and grids bound to a field or a dataset through a data source.
//
// An edit shows its field's text and follows the dataset (scrolls, edits, refreshes); typing puts
// the dataset into edit mode; the text goes into the field when the focus leaves the control (or
// `UpdateRecord` is called), before the control's exit handler runs.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "db/DataSet.h"
#include "ui/Controls.h"

class QAbstractItemModel;

namespace korva::ui {

class TDataSource;

/// Something that follows a data source (data-aware controls).
class TDataLink {
public:
    virtual ~TDataLink();
    TDataSource* DataSource() const { return source_; }
    void SetDataSource(TDataSource* source);
    /// The dataset of the source, or null.
    db::TDataSet* DataSet() const;
    /// Called for every change of the dataset (also when the source gets another dataset).
    virtual void DataChanged(db::TDataEvent event, const db::TField* field) = 0;

private:
    friend class TDataSource;
    TDataSource* source_ = nullptr;
};

/// Connects controls to a dataset. The dataset is borrowed; when it is freed first, the source
/// simply has none.
class TDataSource final : public TComponent, private db::IDataSetObserver {
public:
    explicit TDataSource(TComponent* owner, std::string name = {});
    ~TDataSource() override;
    std::string ClassName() const override { return "TDataSource"; }

    db::TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(db::TDataSet* dataSet);
    db::TDataSetState State() const { return dataSet_ ? dataSet_->State() : db::dsInactive; }
    /// True while the dataset is open and can be put into edit mode.
    bool AutoEdit = true;

    std::function<void(TDataSource&, const db::TField*)> OnDataChange;
    std::function<void(TDataSource&)> OnStateChange;

private:
    friend class TDataLink;
    void DataEvent(db::TDataSet& dataSet, db::TDataEvent event, const db::TField* field) override;
    void DataSetFreed(db::TDataSet& dataSet) override;
    void Broadcast(db::TDataEvent event, const db::TField* field);

    db::TDataSet* dataSet_ = nullptr;
    std::vector<TDataLink*> links_;
    db::TDataSetState lastState_ = db::dsInactive;
};

/// Shared behaviour of the controls bound to one field.
class TFieldDataLink : public TDataLink {
public:
    std::string DataField;
    /// The bound field, or null (closed dataset, unknown name).
    db::TField* Field() const;
    /// The control may change the field: an open dataset in browse/edit/insert, a field that
    /// exists and is not read-only.
    bool CanModify() const;
    /// Puts the dataset into edit mode when it is browsing (as typing does).
    bool Edit();
};

/// Text of a field as the controls show it (dates in the short date format, numbers with the
/// decimal comma, empty for null).
std::string FieldDisplayText(const db::TField& field);
std::string ValueDisplayText(const db::TValue& value, db::TFieldType type);

class TDBEdit : public TEdit, public TFieldDataLink {
public:
    TDBEdit(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TDBEdit"; }
    void SetDataSource(TDataSource* source) { TDataLink::SetDataSource(source); Refresh(); }
    void SetDataField(std::string field) { DataField = std::move(field); Refresh(); }
    bool ReadOnly() const override;
    /// Writes the text into the field (when it was changed since the field was shown).
    void UpdateRecord();
    void DataChanged(db::TDataEvent event, const db::TField* field) override;
    void BeforeExit() override { UpdateRecord(); }
    void Refresh();

private:
    bool typing_ = false;
    bool refreshing_ = false;
};

class TDBMemo : public TMemo, public TFieldDataLink {
public:
    TDBMemo(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TDBMemo"; }
    void SetDataSource(TDataSource* source) { TDataLink::SetDataSource(source); Refresh(); }
    void SetDataField(std::string field) { DataField = std::move(field); Refresh(); }
    void UpdateRecord();
    void DataChanged(db::TDataEvent event, const db::TField* field) override;
    void BeforeExit() override { UpdateRecord(); }
    void Refresh();

private:
    bool typing_ = false;
    bool refreshing_ = false;
};

class TDBCheckBox : public TCheckBox, public TFieldDataLink {
public:
    TDBCheckBox(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TDBCheckBox"; }
    void SetDataSource(TDataSource* source) { TDataLink::SetDataSource(source); Refresh(); }
    void SetDataField(std::string field) { DataField = std::move(field); Refresh(); }
    std::string ValueChecked = "1";
    std::string ValueUnchecked = "0";
    void DataChanged(db::TDataEvent event, const db::TField* field) override;
    void Click() override;
    void Refresh();

private:
    bool refreshing_ = false;
};

/// A combo box whose text is the field's value.
class TDBComboBox : public TComboBox, public TFieldDataLink, public IReadOnlyControl {
public:
    TDBComboBox(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TDBComboBox"; }
    void SetDataSource(TDataSource* source) { TDataLink::SetDataSource(source); Refresh(); }
    void SetDataField(std::string field) { DataField = std::move(field); Refresh(); }
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly) override;
    void DataChanged(db::TDataEvent event, const db::TField* field) override;
    void Refresh();

private:
    bool readOnly_ = false;
    bool refreshing_ = false;
};

/// A combo box that lists the rows of another data source and stores the chosen row's key.
class TDBLookupComboBox : public TComboBox, public TFieldDataLink, public IReadOnlyControl {
public:
    TDBLookupComboBox(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TDBLookupComboBox"; }
    void SetDataSource(TDataSource* source) { TDataLink::SetDataSource(source); Refresh(); }
    void SetDataField(std::string field) { DataField = std::move(field); Refresh(); }
    /// Borrowed; its dataset is read for the list when it is refreshed.
    TDataSource* ListSource = nullptr;
    std::string KeyField, ListField;
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly) override;
    /// Re-reads the list and shows the current key's entry.
    void Refresh();
    /// Chooses the list row with that key (as a user's choice does).
    void SelectKey(const db::TValue& key);
    void DataChanged(db::TDataEvent event, const db::TField* field) override;

private:
    std::vector<db::TValue> keys_;
    bool readOnly_ = false;
    bool refreshing_ = false;
};

/// Date edit bound to a field; the text is typed in the short date format.
class TDBDateEdit : public TDBEdit {
public:
    using TDBEdit::TDBEdit;
    std::string ClassName() const override { return "TDBDateEdit"; }
};

/// Editors of the grid and editor pack: read-only through their properties, colour through
/// their style.
class TcxDBDateEdit : public TDBEdit, public IcxEditControl {
public:
    using TDBEdit::TDBEdit;
    std::string ClassName() const override { return "TcxDBDateEdit"; }
    TcxEditProperties& Properties() override { return properties_; }
    TcxEditStyle& Style() override { return style_; }
    void ApplyProperties() override;

private:
    TcxEditProperties properties_;
    TcxEditStyle style_;
};

class TcxDBCalcEdit : public TcxDBDateEdit {
public:
    using TcxDBDateEdit::TcxDBDateEdit;
    std::string ClassName() const override { return "TcxDBCalcEdit"; }
};

class TcxDBMemo : public TDBMemo, public IcxEditControl {
public:
    using TDBMemo::TDBMemo;
    std::string ClassName() const override { return "TcxDBMemo"; }
    TcxEditProperties& Properties() override { return properties_; }
    TcxEditStyle& Style() override { return style_; }
    void ApplyProperties() override;

private:
    TcxEditProperties properties_;
    TcxEditStyle style_;
};

/// A date editor not bound to a field.
class TcxDateEdit : public TEdit, public IcxEditControl {
public:
    using TEdit::TEdit;
    std::string ClassName() const override { return "TcxDateEdit"; }
    TcxEditProperties& Properties() override { return properties_; }
    TcxEditStyle& Style() override { return style_; }
    void ApplyProperties() override;
    /// The typed date; nothing when the text is empty or not a date.
    std::optional<TDateTime> Date() const;
    void SetDate(std::optional<TDateTime> date);

private:
    TcxEditProperties properties_;
    TcxEditStyle style_;
};

class TcxRadioGroup : public TRadioGroup {
public:
    using TRadioGroup::TRadioGroup;
    std::string ClassName() const override { return "TcxRadioGroup"; }
};

/// Horizontal alignment of a grid column's cells or title.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

/// A column of a data grid.
struct TColumn {
    std::string FieldName;
    std::string Title;   // empty: the field's display label or name
    int Width = 64;      // pixels
    bool Visible = true;
    /// Alignment of the cells; unset: the field's own (numbers to the right, the rest left).
    std::optional<TAlignment> Alignment{};
    TAlignment TitleAlignment = TAlignment::taLeftJustify;
};

/// A grid over the rows of a data source, one column per field (or the given columns). The
/// current row follows the dataset's current record and the other way round.
class TDBGrid : public TWinControl, public TDataLink {
public:
    TDBGrid(TComponent* owner, std::string name = {});
    ~TDBGrid() override;
    std::string ClassName() const override { return "TDBGrid"; }

    void SetDataSource(TDataSource* source);
    /// Columns as set; empty: every field of the dataset.
    std::vector<TColumn> Columns;
    /// The columns shown now (the set ones, or one per field).
    std::vector<TColumn> ShownColumns() const;
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    bool ReadOnly = false;
    /// A title was clicked (its column).
    std::function<void(TDBGrid&, const TColumn&)> OnTitleClick;
    /// The text shown in a cell (row from 0).
    std::string CellText(int row, int column) const;
    int RowCount() const;
    /// Clicks a title as a user does.
    void ClickTitle(int column);
    void DataChanged(db::TDataEvent event, const db::TField* field) override;
    /// Rebuilds the view from the dataset.
    void Reload();

private:
    QAbstractItemModel* model_ = nullptr;
    int selectedIndex_ = 0;
    bool syncing_ = false;
};

/// The pack's grid: a container of views; the first view is the one shown.
class TcxGridDBColumn {
public:
    std::string Caption;
    std::string FieldName;  // DataBinding.FieldName
    int Width = 64;
    bool Visible = true;
    /// Position of the column inside its band (banded views).
    int BandIndex = 0;
};

class TcxGridDBTableView : public TComponent, public TDataLink {
public:
    TcxGridDBTableView(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TcxGridDBTableView"; }
    std::vector<TcxGridDBColumn> Columns;
    void SetDataSource(TDataSource* source);  // DataController.DataSource
    /// The visible columns in order.
    std::vector<TcxGridDBColumn> VisibleColumns() const;
    std::function<void(TcxGridDBTableView&)> OnDblClick;
    void DataChanged(db::TDataEvent event, const db::TField* field) override;
    /// Set by the grid that shows the view.
    std::function<void()> Changed;
};

struct TcxGridBand {
    std::string Caption;
    int Width = 64;
    bool Visible = true;
};

class TcxGridDBBandedTableView : public TcxGridDBTableView {
public:
    using TcxGridDBTableView::TcxGridDBTableView;
    std::string ClassName() const override { return "TcxGridDBBandedTableView"; }
    std::vector<TcxGridBand> Bands;
};

class TcxGrid : public TWinControl {
public:
    TcxGrid(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TcxGrid"; }
    /// Shows the view (borrowed).
    void SetView(TcxGridDBTableView* view);
    TcxGridDBTableView* View() const { return view_; }
    std::string CellText(int row, int column) const;
    int RowCount() const;

private:
    void Reload();
    TcxGridDBTableView* view_ = nullptr;
    QAbstractItemModel* model_ = nullptr;
};

}  // namespace korva::ui
