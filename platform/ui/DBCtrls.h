#pragma once
// Data sources and data-aware controls: edits, memos, check and combo boxes, date and number
// editors and grids bound to a field or a dataset through a data source.
//
// An edit shows its field's text and follows the dataset (scrolls, edits, refreshes); typing puts
// the dataset into edit mode; the text goes into the field when the focus leaves the control (or
// `UpdateRecord` is called), before the control's exit handler runs.
//
// While it is typed into, an edit takes only what its field can hold (`FieldInputOf`): a number
// field digits, a sign and (with decimals) the decimal comma, a date field what its mask allows;
// a key that does not fit is refused, a pasted text that does not fit is refused whole. Escape
// puts the field's value back while the text differs from it. A text the field still cannot take
// (set by code, a sign alone) is said once each time the edit is left, where the user sees it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/DataSet.h"
#include "ui/Controls.h"

class QAbstractItemModel;
class QLineEdit;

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
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    db::TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(db::TDataSet* dataSet);
    db::TDataSetState State() const { return dataSet_ ? dataSet_->State() : db::dsInactive; }
    /// True while the dataset is open and can be put into edit mode.
    bool AutoEdit = true;

    korva::TEvent<void(TDataSource&, const db::TField*)> OnDataChange;
    korva::TEvent<void(TDataSource&)> OnStateChange;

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

/// Text of a field as the controls show it: its display format, else dates in the short date
/// format and numbers with the decimal comma; empty for null.
std::string FieldDisplayText(const db::TField& field);
std::string ValueDisplayText(const db::TValue& value, db::TFieldType type);

/// What an edit takes as it is typed into, by the field it edits.
struct TFieldInput {
    enum class TKind {
        Text,     ///< any text
        Integer,  ///< a whole number: digits and a leading sign
        Number,   ///< digits, a leading sign and one decimal comma
        Date,     ///< digits and the separators of a date and a time of day
    };
    TKind Kind = TKind::Text;
    /// A number that the edit shows with thousands points (its edit format groups them): the
    /// points are taken too.
    bool Grouped = false;
    friend bool operator==(const TFieldInput&, const TFieldInput&) = default;
};

/// The input of a field of that type: whole-number types, and a number column declared without
/// decimals (`scale` 0), take whole numbers; floating point, currency and BCD take numbers
/// (grouped when `editFormat` groups thousands); dates and times take dates; the rest any text.
TFieldInput FieldInputOf(db::TFieldType type, int scale = -1, const std::string& editFormat = {});
TFieldInput FieldInputOf(const db::TField& field);
/// Whether an edit of that input may hold `text` while it is typed: a value of its kind or the
/// beginning of one ("-", "12,").
bool InputFits(const TFieldInput& input, std::string_view text);
/// Why `text` cannot be stored through an edit of that input: the run-time's message of the
/// kind ("'12x' is not a valid integer value", "... floating point value", "... date"); empty
/// when it can (an empty or blank text included: it empties the field).
std::string InputRefusal(const TFieldInput& input, std::string_view text);
/// Makes a line edit take only what `input` allows, as a data-aware edit does while it is typed
/// into: a key that does not fit is refused, a text pasted, dropped or inserted that does not
/// fit is refused whole (a masked edit's own mask first takes what fits its places, so what is
/// pasted into one must be digits and the mask's separators). `Text`: no restriction.
void RestrictInput(QLineEdit* edit, const TFieldInput& input);

class TDBEdit : public TEdit, public TFieldDataLink {
public:
    TDBEdit(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TDBEdit"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    void SetDataSource(TDataSource* source) { TDataLink::SetDataSource(source); Refresh(); }
    void SetDataField(std::string field) { DataField = std::move(field); Refresh(); }
    bool ReadOnly() const override;
    void SetReadOnly(bool readOnly) override;
    /// Writes the text into the field (when it was changed since the field was shown). A text
    /// the field cannot hold is said once (`Refusal`), where the user sees it: the page holding
    /// the edit made active (`BringIntoView`), the edit focused with its text selected; then the
    /// silent abort, the text staying as typed.
    void UpdateRecord();
    void DataChanged(db::TDataEvent event, const db::TField* field) override;
    void BeforeExit() override { UpdateRecord(); }
    /// Shows the field's display text (`DisplayFormat`), or its edit text while the edit has the
    /// focus and takes typing; aligned as the field is.
    void Refresh();
    /// True while typed text is not yet written into the field.
    bool HasPendingText() const { return typing_; }
    /// The text typed can be written into the field: nothing is pending, or the field takes it.
    bool PendingTextFits() const;
    /// Puts the field's value back into the edit, dropping what was typed (selected, when the
    /// edit has the focus).
    void Reset();
    /// How messages name the field: its display label, else its name.
    std::string FieldCaption() const;
    void FocusEntered() override;
    void FocusLeft() override;
    /// Escape while the text differs from the field's value: the edit keeps it and puts the
    /// value back (`Reset`); otherwise Escape is the form's.
    bool KeepsKey(int key, unsigned shift) const override;
    void KeyKept(int key, unsigned shift) override;

protected:
    /// What the edit takes while it is typed into (its field's input, `FieldInputOf`).
    virtual TFieldInput Input(const db::TField& field) const;
    /// The message that says why `text` cannot be written into the field ("Valor inválido no
    /// campo ...: " and the run-time's message of its kind); empty when it can.
    virtual std::string Refusal(const db::TField& field, const std::string& text) const;
    /// The text shown for the field: its edit text while the edit has the focus, else its
    /// display text.
    virtual std::string FieldText(const db::TField& field, bool editing) const;
    /// Writes the typed text into the field; raising keeps the text as typed.
    virtual void WriteText(db::TField& field, const std::string& text);

private:
    bool typing_ = false;
    bool refreshing_ = false;
    bool refusing_ = false;  // a refusal is being said
};

/// Names the field of each edit by the caption of its label (an accelerator's '&' left out,
/// blanks trimmed): its display label, by which the edit's refusals name it. An edit without a
/// field, or a label without a caption, changes nothing.
void NameFieldsByLabels(const std::vector<std::pair<const TDBEdit*, const TControl*>>& edits);

class TDBMemo : public TMemo, public TFieldDataLink {
public:
    TDBMemo(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TDBMemo"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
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
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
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

/// A label that shows its field's display text (`DisplayFormat`) and follows the dataset.
class TDBText : public TLabel, public TFieldDataLink {
public:
    TDBText(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TDBText"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    void SetDataSource(TDataSource* source) { TDataLink::SetDataSource(source); Refresh(); }
    void SetDataField(std::string field) { DataField = std::move(field); Refresh(); }
    void DataChanged(db::TDataEvent event, const db::TField* field) override;
    void Refresh();
};

/// A combo box whose text is the field's value.
class TDBComboBox : public TComboBox, public TFieldDataLink, public IReadOnlyControl {
public:
    TDBComboBox(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TDBComboBox"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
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
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    void SetDataSource(TDataSource* source) { TDataLink::SetDataSource(source); Refresh(); }
    void SetDataField(std::string field) { DataField = std::move(field); Refresh(); }
    /// Borrowed; its dataset is read for the list when it is refreshed.
    TDataSource* ListSource = nullptr;
    std::string KeyField, ListField;
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly) override;
    /// Re-reads the list and shows the current key's entry.
    void Refresh();
    /// The chosen key: the bound field's value, or, with no bound field, the key the combo keeps
    /// itself (null when none).
    db::TValue KeyValue() const;
    /// Shows the entry of that key (none when the list lacks it) without running the click
    /// handler; with a bound field, writes the field.
    void SetKeyValue(const db::TValue& key);
    /// Chooses the list row with that key as a user's choice does: `SetKeyValue`, then the click
    /// handler.
    void SelectKey(const db::TValue& key);
    void DataChanged(db::TDataEvent event, const db::TField* field) override;

private:
    std::vector<db::TValue> keys_;
    db::TValue keyValue_;
    bool readOnly_ = false;
    bool refreshing_ = false;
};

/// Masked date input bound to a field: the field's date shows as "dd/mm/yyyy" and, while the
/// field is empty, the mask "__/__/____"; typed digits fill the mask (its separators are
/// skipped), and a text pasted into it is taken only when it is digits and separators. Leaving
/// the edit with a partial or impossible date is refused with a message that names the field
/// (its display label, else its name), and the focus stays in the edit; an edit left empty
/// clears the field.
class TDBDateEdit : public TDBEdit {
public:
    TDBDateEdit(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TDBDateEdit"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    /// The date as it stands in the mask ("14/03/20__"); "" while no digit is in it.
    std::string Caption() const override;
    void SetCaption(const std::string& text) override;
    void FocusEntered() override;

protected:
    std::string FieldText(const db::TField& field, bool editing) const override;
    TFieldInput Input(const db::TField& field) const override;
    std::string Refusal(const db::TField& field, const std::string& text) const override;
    void WriteText(db::TField& field, const std::string& text) override;
};

/// Editors of the grid and editor pack: read-only through their properties, colour through
/// their style. The pack's date edit is masked as `TDBDateEdit` is.
class TcxDBDateEdit : public TDBDateEdit, public IcxEditControl {
public:
    using TDBDateEdit::TDBDateEdit;
    std::string ClassName() const override { return "TcxDBDateEdit"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    TcxEditProperties& Properties() override { return properties_; }
    TcxEditStyle& Style() override { return style_; }
    void ApplyProperties() override;

private:
    TcxEditProperties properties_;
    TcxEditStyle style_;
};

class TcxDBCalcEdit : public TDBEdit, public IcxEditControl {
public:
    using TDBEdit::TDBEdit;
    std::string ClassName() const override { return "TcxDBCalcEdit"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    TcxEditProperties& Properties() override { return properties_; }
    TcxEditStyle& Style() override { return style_; }
    void ApplyProperties() override;

private:
    TcxEditProperties properties_;
    TcxEditStyle style_;
};

class TcxDBMemo : public TDBMemo, public IcxEditControl {
public:
    using TDBMemo::TDBMemo;
    std::string ClassName() const override { return "TcxDBMemo"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    TcxEditProperties& Properties() override { return properties_; }
    TcxEditStyle& Style() override { return style_; }
    void ApplyProperties() override;

private:
    TcxEditProperties properties_;
    TcxEditStyle style_;
};

/// A date editor not bound to a field, masked as `TDBDateEdit` is.
class TcxDateEdit : public TEdit, public IcxEditControl {
public:
    TcxDateEdit(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TcxDateEdit"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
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
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
};

/// Horizontal alignment of a grid column's cells or title, of an edit's text.
using TAlignment = db::TAlignment;

/// A column that shows its field as a drawn check box: ticked when the field's text equals
/// `ValueChecked`, empty otherwise. With `Editable`, a click on the box, or Space on its cell,
/// writes the other value through edit and post (not in a read-only or disabled grid, nor for a
/// read-only field); it is the only cell a grid edits. Without it, clicks are the screen's
/// business.
struct TCheckBoxColumn {
    bool Active = false;
    std::string ValueChecked = "1";
    std::string ValueUnchecked = "0";
    bool Editable = false;
};

/// One cell as a grid is about to paint it. The drawing hooks of the grids (`TDBGrid::
/// OnDrawColumnCell`, `TcxGridDBTableView::OnCustomDrawCell`) get it filled with the defaults
/// and may change the colours, the weight and the text; they run for every painted cell, so
/// they must only read the dataset (through `ValueAt`, never moving its record).
struct TGridCellDraw {
    int Row = 0;                      ///< record number minus one
    int Column = 0;                   ///< index among the shown columns
    const db::TField* Field = nullptr;  ///< null when the column names no field of the dataset
    db::TValue Value;                 ///< the cell's raw value
    std::string Text;                 ///< the field's display text (`DisplayFormat`)
    bool Selected = false;            ///< the row of the dataset's current record
    bool Focused = false;             ///< the grid has the keyboard focus
    bool CheckBox = false;            ///< drawn as a check box (see `TCheckBoxColumn`)
    bool Checked = false;
    TColor FontColor = clBlack;       ///< defaults: black on white, white on clHighlight
    TColor Color = clWindow;
    bool Bold = false;
    TAlignment Alignment = TAlignment::taLeftJustify;  ///< the column's, else the field's
};
using TGridDrawCellEvent = korva::TEvent<void(TGridCellDraw&)>;

/// The classic selection colour (red 10, green 36, blue 106) the grids paint the current row in.
constexpr TColor clHighlight{0x006A240A};

/// The width, in pixels, of a column that has none of its own and is not on screen to be
/// fitted (a hidden column that a listing prints).
constexpr int kDefaultColumnWidth = 64;

/// A column of a data grid.
struct TColumn {
    std::string FieldName;
    std::string Title;   // empty: the field's display label or name
    /// Pixels; 0: the field's display width in characters when it has one, else as wide as the
    /// title and the contents need (fitted when the dataset opens).
    int Width = 0;
    bool Visible = true;
    /// Alignment of the cells; unset: the field's own (numbers to the right, the rest left).
    std::optional<TAlignment> Alignment{};
    TAlignment TitleAlignment = TAlignment::taLeftJustify;
    TCheckBoxColumn CheckBox{};
};

/// A grid over the rows of a data source, one column per field (or the given columns). The
/// current row follows the dataset's current record and the other way round; it is painted in
/// the selection colours whether or not the grid has the focus. Rows are one line of the
/// grid's font high; text longer than its cell is cut at the cell's edge.
class TDBGrid : public TWinControl, public TDataLink {
public:
    TDBGrid(TComponent* owner, std::string name = {});
    ~TDBGrid() override;
    std::string ClassName() const override { return "TDBGrid"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    void SetDataSource(TDataSource* source);
    /// Columns as set; empty: every field of the dataset.
    std::vector<TColumn> Columns;
    /// The columns shown now (the set ones, or one per field), with the widths they have on
    /// screen.
    std::vector<TColumn> ShownColumns() const;
    /// Every column, hidden ones too, with the widths the shown ones have on screen (a hidden
    /// column without a width of its own: `kDefaultColumnWidth`).
    std::vector<TColumn> AllColumns() const;
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    bool ReadOnly = false;
    /// Cells take typed values (off by default): a key on a cell opens its editor (F2 too), the
    /// text goes to the field when the editor closes (Enter, another cell, the focus leaving),
    /// the row posts when another row becomes current, and Escape cancels the row's changes.
    /// Never in a read-only or disabled grid, a check-box column or a read-only field; a value
    /// the field refuses shows its error and changes nothing. While a row is inserted it shows
    /// as a row of its own.
    bool Editing = false;
    /// Titles in bold.
    void SetTitleBold(bool bold);
    bool TitleBold() const;
    /// A title was clicked (its column).
    korva::TEvent<void(TDBGrid&, const TColumn&)> OnTitleClick;
    /// The drawing hook: runs for every cell before it is painted (see `TGridCellDraw`).
    TGridDrawCellEvent OnDrawColumnCell;
    /// The text shown in a cell (row from 0).
    std::string CellText(int row, int column) const;
    /// The cell as it would be painted now (defaults, then the drawing hook).
    TGridCellDraw CellDraw(int row, int column) const;
    /// Every row: the rows the list has not read yet are read and shown (the grid itself reads
    /// them as it scrolls). A reading that fails raises its error (the rows read before it
    /// stay shown), never a count of the rows read.
    int RowCount() const;
    /// Clicks a title as a user does.
    void ClickTitle(int column);
    void DataChanged(db::TDataEvent event, const db::TField* field) override;
    /// Rebuilds the view from the dataset (and fits the columns again).
    void Reload();

private:
    QAbstractItemModel* model_ = nullptr;
    int selectedIndex_ = 0;
    bool syncing_ = false;
    std::vector<int> fitted_;  // widths of the shown columns as laid out
    std::string fitKey_;
};

/// The sort order a column of the pack's views shows in its header.
enum class TcxDataSortOrder { soNone, soAscending, soDescending };

/// The pack's grid: a container of views; the first view is the one shown.
class TcxGridDBColumn {
public:
    std::string Caption;
    std::string FieldName;  // DataBinding.FieldName
    /// Pixels; 0: fitted as in `TColumn`.
    int Width = 0;
    bool Visible = true;
    /// The band the column belongs to (banded views: an index into `Bands`).
    int BandIndex = 0;
    TAlignment HeaderAlignment = TAlignment::taLeftJustify;
    /// Alignment of the cells; unset: the field's own.
    std::optional<TAlignment> Alignment{};
    /// Properties of a check-box column (checked "1", unchecked "0").
    TCheckBoxColumn CheckBox{};
    /// The order the column is sorted in, as its header shows it (the screens keep it).
    TcxDataSortOrder SortOrder = TcxDataSortOrder::soNone;
};

/// What the user is doing in a view: the column whose header was clicked last.
struct TcxGridTableController {
    /// Index into the view's `Columns`; -1 when no header was clicked.
    int ClickedColumnIndex = -1;
};

/// Display options of a table view.
struct TcxGridTableOptionsView {
    /// The columns fill the grid's width, each in proportion to what its title and rows need (a
    /// column with a width of its own keeps it); otherwise each keeps its own (fitted) width.
    bool ColumnAutoWidth = false;
    /// Shown in grey at the top of the data area while the view has no rows (none: nothing).
    std::string NoDataToDisplayInfoText;
};

/// Data options of a table view.
struct TcxGridTableOptionsData {
    /// The editable cells (check-box columns) take the user's changes; off, the view is read-only.
    bool Editing = true;
};

class TcxGridDBTableView : public TComponent, public TDataLink {
public:
    TcxGridDBTableView(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TcxGridDBTableView"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    std::vector<TcxGridDBColumn> Columns;
    TcxGridTableOptionsView OptionsView;
    TcxGridTableOptionsData OptionsData;
    void SetDataSource(TDataSource* source);  // DataController.DataSource
    /// The visible columns in order, with the widths they have on screen.
    std::vector<TcxGridDBColumn> VisibleColumns() const;
    /// Every column, with the widths the visible ones have on screen (a hidden column without a
    /// width of its own: `kDefaultColumnWidth`).
    std::vector<TcxGridDBColumn> AllColumns() const;
    /// Fits every column to its caption and contents (a set width included).
    void ApplyBestFit();
    korva::TEvent<void(TcxGridDBTableView&)> OnDblClick;
    /// The drawing hook: runs for every cell before it is painted (see `TGridCellDraw`).
    TGridDrawCellEvent OnCustomDrawCell;
    TcxGridTableController Controller;
    /// The column the controller names as clicked, or null.
    TcxGridDBColumn* ClickedColumn();
    /// A column header was clicked (the view's column).
    korva::TEvent<void(TcxGridDBTableView&, TcxGridDBColumn&)> OnColumnHeaderClick;
    /// Clicks the header of a visible column (counted among the visible ones) as a user does:
    /// the controller names it, then the handler runs.
    void ClickHeader(int visibleColumn);
    void DataChanged(db::TDataEvent event, const db::TField* field) override;
    /// The view's data rows: one per record of the dataset, in its order (the view groups
    /// nothing, so every row is expanded already); 0 without an open dataset.
    int RowCount() const;
    /// Expands every grouped row (nothing to do here: the rows are the records).
    void FullExpand() {}
    /// The focused row (from 0), the dataset's current record; -1 when there is none.
    int FocusedRowIndex() const;
    /// Focuses a row as a user's click does: its record becomes the dataset's current one.
    void SetFocusedRowIndex(int row);
    /// Set by the grid that shows the view: the columns or rows changed, the record moved, the
    /// widths on screen.
    std::function<void()> Changed;
    std::function<void()> Scrolled;
    std::function<void()> BestFit;
    std::function<std::vector<int>()> ShownWidths;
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
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    std::vector<TcxGridBand> Bands;
};

/// A band caption as the grid draws it over the column headers: the shown columns it spans.
struct TcxGridBandShown {
    std::string Caption;
    int FirstColumn = 0;  ///< index among the shown columns
    int ColumnCount = 0;
    bool operator==(const TcxGridBandShown&) const = default;
};

/// The pack's grid; paints as `TDBGrid` does (current row, drawing hook, check boxes, fitted
/// columns, one-line rows). A banded view gets a second header row above the column headers:
/// each band's caption, centred over the shown columns of that band (one caption per run of
/// neighbouring columns of one band).
class TcxGrid : public TWinControl {
public:
    TcxGrid(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TcxGrid"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    /// Shows the view (borrowed).
    void SetView(TcxGridDBTableView* view);
    TcxGridDBTableView* View() const { return view_; }
    std::string CellText(int row, int column) const;
    /// The cell as it would be painted now (defaults, then the view's drawing hook).
    TGridCellDraw CellDraw(int row, int column) const;
    /// Every row: the rows the list has not read yet are read and shown (the grid itself reads
    /// them as it scrolls). A reading that fails raises its error (the rows read before it
    /// stay shown), never a count of the rows read.
    int RowCount() const;
    /// The band captions drawn now, left to right (none for a view without bands).
    std::vector<TcxGridBandShown> BandsShown() const;
    /// The text the data area shows now: the view's text for no rows while it has none, else "".
    std::string EmptyTextShown() const;

private:
    void Reload();
    /// With the view's columns fitted to the width: the columns share the data area's width.
    void FitToWidth();
    TcxGridDBTableView* view_ = nullptr;
    QAbstractItemModel* model_ = nullptr;
    std::vector<int> fitted_;
    std::string fitKey_;
    bool syncing_ = false;
};

}  // namespace korva::ui
