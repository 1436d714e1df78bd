#include "DBCtrls.h"

#include <algorithm>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QCheckBox>
#include <QTableView>
#include <QVBoxLayout>

#include "db/Value.h"
#include "ui/Application.h"

namespace korva::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool Editing(const db::TDataSet* ds) {
    return ds && (ds->State() == db::dsEdit || ds->State() == db::dsInsert);
}

}  // namespace

// ---- Data links and sources ---------------------------------------------------------------------

TDataLink::~TDataLink() { SetDataSource(nullptr); }

void TDataLink::SetDataSource(TDataSource* source) {
    if (source_ == source) return;
    if (source_) {
        auto& links = source_->links_;
        links.erase(std::remove(links.begin(), links.end(), this), links.end());
    }
    source_ = source;
    if (source_) source_->links_.push_back(this);
}

db::TDataSet* TDataLink::DataSet() const { return source_ ? source_->DataSet() : nullptr; }

TDataSource::TDataSource(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {}

TDataSource::~TDataSource() {
    if (dataSet_) dataSet_->RemoveObserver(this);
    for (TDataLink* l : links_) l->source_ = nullptr;
}

void TDataSource::SetDataSet(db::TDataSet* dataSet) {
    if (dataSet_ == dataSet) return;
    if (dataSet_) dataSet_->RemoveObserver(this);
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->AddObserver(this);
    Broadcast(db::deDataSetChange, nullptr);
}

void TDataSource::DataEvent(db::TDataSet&, db::TDataEvent event, const db::TField* field) {
    Broadcast(event, field);
}

void TDataSource::DataSetFreed(db::TDataSet&) {
    dataSet_ = nullptr;
    Broadcast(db::deDataSetChange, nullptr);
}

void TDataSource::Broadcast(db::TDataEvent event, const db::TField* field) {
    const db::TDataSetState state = State();
    if (state != lastState_) {
        lastState_ = state;
        if (OnStateChange) OnStateChange(*this);
    }
    if (event != db::deUpdateState && OnDataChange) OnDataChange(*this, field);
    const auto links = links_;
    for (TDataLink* l : links) l->DataChanged(event, field);
}

db::TField* TFieldDataLink::Field() const {
    db::TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || DataField.empty()) return nullptr;
    return ds->FindField(DataField);
}

bool TFieldDataLink::CanModify() const {
    db::TField* f = Field();
    return f && !f->ReadOnly && DataSource() && DataSource()->AutoEdit;
}

bool TFieldDataLink::Edit() {
    db::TDataSet* ds = DataSet();
    if (!ds || !ds->Active()) return false;
    if (ds->State() == db::dsBrowse) ds->Edit();
    return ds->State() == db::dsEdit || ds->State() == db::dsInsert;
}

std::string ValueDisplayText(const db::TValue& v, db::TFieldType type) {
    if (v.IsNull()) return {};
    if (type == db::ftDate) return DateToStr(v.AsDateTime(), db::FormatSettings());
    if (type == db::ftDateTime && v.GetKind() == db::TValue::Kind::DateTime)
        return DateTimeToStr(v.AsDateTime(), db::FormatSettings());
    return v.AsString();
}

std::string FieldDisplayText(const db::TField& field) {
    return ValueDisplayText(field.Value(), field.DataType());
}

// ---- Edits ---------------------------------------------------------------------------------------

TDBEdit::TDBEdit(TComponent* owner, std::string name) : TEdit(owner, std::move(name)) {
    auto* e = static_cast<QLineEdit*>(Widget());
    QObject::connect(e, &QLineEdit::textEdited, e, [this](const QString&) {
        if (refreshing_) return;
        typing_ = true;
        RunHandler(this, [this] {
            if (!Edit()) Refresh();  // a field that can't change shows its value again
        });
    });
}

bool TDBEdit::ReadOnly() const { return TEdit::ReadOnly(); }

void TDBEdit::Refresh() {
    refreshing_ = true;
    db::TField* f = Field();
    TEdit::SetCaption(f ? FieldDisplayText(*f) : std::string());
    refreshing_ = false;
    typing_ = false;
}

void TDBEdit::UpdateRecord() {
    if (!typing_) return;
    typing_ = false;
    db::TField* f = Field();
    if (!f) return;
    if (!Edit()) return;
    const std::string text = TEdit::Caption();
    if (f->DataType() == db::ftDateTime || f->DataType() == db::ftDate) {
        if (Trim(text).empty()) f->Clear();
        else f->SetAsDateTime(StrToDate(text, db::FormatSettings()));
    } else {
        f->SetAsString(text);
    }
}

void TDBEdit::DataChanged(db::TDataEvent event, const db::TField* field) {
    if (event == db::deFieldChange && field && Field() != field) return;
    if (typing_ && Editing(DataSet()) && event != db::deDataSetScroll) return;  // keep what is typed
    Refresh();
}

TDBMemo::TDBMemo(TComponent* owner, std::string name) : TMemo(owner, std::move(name)) {
    auto* e = static_cast<QPlainTextEdit*>(Widget());
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [this] {
        if (refreshing_) return;
        typing_ = true;
        RunHandler(this, [this] {
            if (!Edit()) Refresh();
        });
    });
}

void TDBMemo::Refresh() {
    refreshing_ = true;
    db::TField* f = Field();
    TMemo::SetCaption(f ? f->AsString() : std::string());
    refreshing_ = false;
    typing_ = false;
}

void TDBMemo::UpdateRecord() {
    if (!typing_) return;
    typing_ = false;
    if (db::TField* f = Field(); f && Edit()) f->SetAsString(TMemo::Caption());
}

void TDBMemo::DataChanged(db::TDataEvent event, const db::TField* field) {
    if (event == db::deFieldChange && field && Field() != field) return;
    if (typing_ && Editing(DataSet()) && event != db::deDataSetScroll) return;
    Refresh();
}

TDBCheckBox::TDBCheckBox(TComponent* owner, std::string name) : TCheckBox(owner, std::move(name)) {}

void TDBCheckBox::Refresh() {
    refreshing_ = true;
    db::TField* f = Field();
    static_cast<QCheckBox*>(Widget())->setChecked(f && f->AsString() == ValueChecked);
    refreshing_ = false;
}

void TDBCheckBox::Click() {
    if (!refreshing_) {
        if (db::TField* f = Field(); f && Edit()) {
            const bool checked = static_cast<QCheckBox*>(Widget())->isChecked();
            f->SetAsString(checked ? ValueChecked : ValueUnchecked);
        }
    }
    TCheckBox::Click();
}

void TDBCheckBox::DataChanged(db::TDataEvent event, const db::TField* field) {
    if (event == db::deFieldChange && field && Field() != field) return;
    Refresh();
}

TDBComboBox::TDBComboBox(TComponent* owner, std::string name) : TComboBox(owner, std::move(name)) {
    auto* c = static_cast<QComboBox*>(Widget());
    QObject::connect(c, QOverload<int>::of(&QComboBox::activated), c, [this](int) {
        if (refreshing_ || readOnly_) return;
        RunHandler(this, [this] {
            if (db::TField* f = Field(); f && Edit()) f->SetAsString(TComboBox::Caption());
        });
    });
}

void TDBComboBox::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    static_cast<QComboBox*>(Widget())->setEnabled(Enabled() && !readOnly);
}

void TDBComboBox::Refresh() {
    refreshing_ = true;
    auto* c = static_cast<QComboBox*>(Widget());
    db::TField* f = Field();
    c->setCurrentIndex(f ? c->findText(Q(f->AsString())) : -1);
    refreshing_ = false;
}

void TDBComboBox::DataChanged(db::TDataEvent event, const db::TField* field) {
    if (event == db::deFieldChange && field && Field() != field) return;
    Refresh();
}

TDBLookupComboBox::TDBLookupComboBox(TComponent* owner, std::string name)
    : TComboBox(owner, std::move(name)) {
    auto* c = static_cast<QComboBox*>(Widget());
    QObject::connect(c, QOverload<int>::of(&QComboBox::activated), c, [this](int index) {
        if (refreshing_ || readOnly_ || index < 0 || index >= static_cast<int>(keys_.size())) return;
        const db::TValue key = keys_[static_cast<size_t>(index)];
        RunHandler(this, [this, key] { SelectKey(key); });
    });
}

void TDBLookupComboBox::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    static_cast<QComboBox*>(Widget())->setEnabled(Enabled() && !readOnly);
}

void TDBLookupComboBox::Refresh() {
    refreshing_ = true;
    auto* c = static_cast<QComboBox*>(Widget());
    c->clear();
    keys_.clear();
    db::TDataSet* list = ListSource ? ListSource->DataSet() : nullptr;
    if (list && list->Active()) {
        db::TField* key = list->FindField(KeyField);
        db::TField* text = list->FindField(ListField);
        const int k = key ? key->Index() : -1, t = text ? text->Index() : -1;
        for (int r = 1; k >= 0 && r <= list->RecordCount(); ++r) {
            keys_.push_back(list->ValueAt(r, k));
            c->addItem(Q(t >= 0 ? list->ValueAt(r, t).AsString() : std::string()));
        }
    }
    int current = -1;
    if (db::TField* f = Field(); f && !f->IsNull()) {
        const std::string v = f->AsString();
        for (size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i].AsString() == v) current = static_cast<int>(i);
    }
    c->setCurrentIndex(current);
    refreshing_ = false;
}

void TDBLookupComboBox::SelectKey(const db::TValue& key) {
    if (db::TField* f = Field(); f && Edit()) f->SetValue(key);
    Refresh();
}

void TDBLookupComboBox::DataChanged(db::TDataEvent event, const db::TField* field) {
    if (event == db::deFieldChange && field && Field() != field) return;
    Refresh();
}

void TcxDBDateEdit::ApplyProperties() {
    SetReadOnly(properties_.ReadOnly);
    SetColor(style_.Color);
}

void TcxDBMemo::ApplyProperties() {
    SetReadOnly(properties_.ReadOnly);
    SetColor(style_.Color);
}

void TcxDateEdit::ApplyProperties() {
    SetReadOnly(properties_.ReadOnly);
    SetColor(style_.Color);
}

std::optional<TDateTime> TcxDateEdit::Date() const {
    return TryStrToDate(Caption(), db::FormatSettings());
}

void TcxDateEdit::SetDate(std::optional<TDateTime> date) {
    SetCaption(date ? DateToStr(*date, db::FormatSettings()) : std::string());
}

// ---- Grids ---------------------------------------------------------------------------------------

namespace {

// The rows of a dataset as a table: raw values in the user role, display text in the display
// role. Rows are read where they stand, without moving the dataset's current record.
class DataSetModel final : public QAbstractTableModel {
public:
    using ColumnsFn = std::function<std::vector<std::pair<std::string, std::string>>()>;  // field, title
    DataSetModel(QObject* parent, std::function<db::TDataSet*()> dataSet, ColumnsFn columns)
        : QAbstractTableModel(parent), dataSet_(std::move(dataSet)), columns_(std::move(columns)) {}

    void Reload() {
        beginResetModel();
        cols_ = columns_();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        if (parent.isValid()) return 0;
        db::TDataSet* ds = dataSet_();
        return ds && ds->Active() ? ds->RecordCount() : 0;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(cols_.size());
    }
    std::string Text(int row, int column) const {
        db::TDataSet* ds = dataSet_();
        if (!ds || !ds->Active() || column < 0 || column >= static_cast<int>(cols_.size())) return {};
        db::TField* f = ds->FindField(cols_[static_cast<size_t>(column)].first);
        if (!f) return {};
        return ValueDisplayText(ds->ValueAt(row + 1, f->Index()), f->DataType());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::UserRole)) return {};
        return Q(Text(index.row(), index.column()));
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole || section >= static_cast<int>(cols_.size())) return {};
        return Q(cols_[static_cast<size_t>(section)].second);
    }

private:
    std::function<db::TDataSet*()> dataSet_;
    ColumnsFn columns_;
    std::vector<std::pair<std::string, std::string>> cols_;
};

}  // namespace

TDBGrid::TDBGrid(TComponent* owner, std::string name) : TWinControl(owner, std::move(name), new QTableView) {
    SetTabStop(true);
    auto* view = static_cast<QTableView*>(Widget());
    auto* model = new DataSetModel(
        view, [this] { return DataSet(); },
        [this] {
            std::vector<std::pair<std::string, std::string>> out;
            for (const TColumn& c : ShownColumns()) out.emplace_back(c.FieldName, c.Title.empty() ? c.FieldName : c.Title);
            return out;
        });
    model_ = model;
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->setSectionsClickable(true);
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionClicked, view,
                     [this](int section) { RunHandler(this, [this, section] { ClickTitle(section); }); });
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                     [this](const QModelIndex& now, const QModelIndex&) {
                         if (syncing_ || !now.isValid()) return;
                         selectedIndex_ = now.column();
                         RunHandler(this, [this, now] {
                             if (db::TDataSet* ds = DataSet(); ds && ds->Active() && ds->RecNo() != now.row() + 1)
                                 ds->SetRecNo(now.row() + 1);
                         });
                     });
    QObject::connect(view, &QTableView::doubleClicked, view, [this](const QModelIndex&) {
        if (OnDblClick) RunHandler(this, [this] { OnDblClick(this); });
    });
}

TDBGrid::~TDBGrid() { SetDataSource(nullptr); }

void TDBGrid::SetDataSource(TDataSource* source) {
    TDataLink::SetDataSource(source);
    Reload();
}

std::vector<TColumn> TDBGrid::ShownColumns() const {
    std::vector<TColumn> out;
    if (!Columns.empty()) {
        for (const TColumn& c : Columns)
            if (c.Visible) out.push_back(c);
        return out;
    }
    db::TDataSet* ds = DataSet();
    if (!ds || !ds->Active()) return out;
    for (int i = 0; i < ds->FieldCount(); ++i) {
        db::TField& f = ds->Fields(i);
        TColumn c;
        c.FieldName = f.FieldName();
        c.Title = f.DisplayLabel.empty() ? f.FieldName() : f.DisplayLabel;
        out.push_back(c);
    }
    return out;
}

void TDBGrid::SetSelectedIndex(int index) {
    const int count = static_cast<int>(ShownColumns().size());
    selectedIndex_ = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    auto* view = static_cast<QTableView*>(Widget());
    const QModelIndex cur = view->currentIndex();
    syncing_ = true;
    view->setCurrentIndex(model_->index(cur.isValid() ? cur.row() : 0, selectedIndex_));
    syncing_ = false;
}

std::string TDBGrid::CellText(int row, int column) const {
    return static_cast<DataSetModel*>(model_)->Text(row, column);
}

int TDBGrid::RowCount() const { return model_->rowCount(); }

void TDBGrid::ClickTitle(int column) {
    const auto shown = ShownColumns();
    if (column < 0 || column >= static_cast<int>(shown.size())) return;
    if (OnTitleClick) OnTitleClick(*this, shown[static_cast<size_t>(column)]);
}

void TDBGrid::Reload() {
    static_cast<DataSetModel*>(model_)->Reload();
    auto* view = static_cast<QTableView*>(Widget());
    const auto shown = ShownColumns();
    for (size_t i = 0; i < shown.size(); ++i) view->setColumnWidth(static_cast<int>(i), shown[i].Width);
    db::TDataSet* ds = DataSet();
    if (ds && ds->Active() && ds->RecNo() > 0) {
        syncing_ = true;
        view->setCurrentIndex(model_->index(ds->RecNo() - 1, std::max(selectedIndex_, 0)));
        syncing_ = false;
    }
}

void TDBGrid::DataChanged(db::TDataEvent event, const db::TField*) {
    auto* view = static_cast<QTableView*>(Widget());
    if (event == db::deDataSetScroll) {
        db::TDataSet* ds = DataSet();
        if (ds && ds->RecNo() > 0) {
            syncing_ = true;
            view->setCurrentIndex(model_->index(ds->RecNo() - 1, std::max(selectedIndex_, 0)));
            syncing_ = false;
        }
        return;
    }
    Reload();
}

TcxGridDBTableView::TcxGridDBTableView(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {}

void TcxGridDBTableView::SetDataSource(TDataSource* source) {
    TDataLink::SetDataSource(source);
    if (Changed) Changed();
}

std::vector<TcxGridDBColumn> TcxGridDBTableView::VisibleColumns() const {
    std::vector<TcxGridDBColumn> out;
    for (const auto& c : Columns)
        if (c.Visible) out.push_back(c);
    return out;
}

void TcxGridDBTableView::DataChanged(db::TDataEvent event, const db::TField*) {
    if (event != db::deDataSetScroll && Changed) Changed();
}

TcxGrid::TcxGrid(TComponent* owner, std::string name) : TWinControl(owner, std::move(name), new QTableView) {
    SetTabStop(true);
    auto* view = static_cast<QTableView*>(Widget());
    auto* model = new DataSetModel(
        view, [this] { return view_ ? view_->DataSet() : nullptr; },
        [this] {
            std::vector<std::pair<std::string, std::string>> out;
            if (view_)
                for (const auto& c : view_->VisibleColumns()) out.emplace_back(c.FieldName, c.Caption);
            return out;
        });
    model_ = model;
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QObject::connect(view, &QTableView::doubleClicked, view, [this](const QModelIndex& index) {
        if (!view_) return;
        RunHandler(this, [this, index] {
            if (db::TDataSet* ds = view_->DataSet(); ds && ds->Active()) ds->SetRecNo(index.row() + 1);
            if (view_->OnDblClick) view_->OnDblClick(*view_);
        });
    });
}

void TcxGrid::SetView(TcxGridDBTableView* view) {
    view_ = view;
    if (view_) view_->Changed = [this] { Reload(); };
    Reload();
}

void TcxGrid::Reload() {
    static_cast<DataSetModel*>(model_)->Reload();
    if (!view_) return;
    auto* table = static_cast<QTableView*>(Widget());
    const auto cols = view_->VisibleColumns();
    for (size_t i = 0; i < cols.size(); ++i) table->setColumnWidth(static_cast<int>(i), cols[i].Width);
}

std::string TcxGrid::CellText(int row, int column) const {
    return static_cast<DataSetModel*>(model_)->Text(row, column);
}

int TcxGrid::RowCount() const { return model_->rowCount(); }

}  // namespace korva::ui
