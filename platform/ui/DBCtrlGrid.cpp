/*
 * Drives a dataset from a row of buttons and shows several of its records at once as stacked rows.
 * Both controls are data links: a dataset event reaches DataChanged, where the navigator works out
 * its enabled buttons again and the grid lays its rows out anew. User actions go the other way,
 * through BtnClick or ClickRow into the dataset. The grid shows a window of records starting at
 * top_, with the live controls at the current record and plain labels elsewhere. Linking a source
 * raises no event, so both SetDataSource methods refresh by themselves.
 */
#include "DBCtrlGrid.h"

#include <algorithm>

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidget>

#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/Texto_p.h"

namespace korva::ui {

namespace {


struct TNavigatorButton {
    TNavigateBtn Button;
    const char* Text;
    const char* Hint;
};
// The order here is the order on screen, whatever order SetVisibleButtons was given: Rebuild walks
// this table and only asks whether a button is in visible_.
constexpr TNavigatorButton kNavigatorButtons[] = {
    {TNavigateBtn::nbFirst, "|<", "Primeiro"}, {TNavigateBtn::nbPrior, "<", "Anterior"},
    {TNavigateBtn::nbNext, ">", "Próximo"},    {TNavigateBtn::nbLast, ">|", "Último"},
    {TNavigateBtn::nbInsert, "+", "Inserir"},  {TNavigateBtn::nbDelete, "-", "Excluir"},
    {TNavigateBtn::nbEdit, "^", "Alterar"},    {TNavigateBtn::nbPost, "\u2713", "Gravar"},
    {TNavigateBtn::nbCancel, "x", "Cancelar"}, {TNavigateBtn::nbRefresh, "\u21BB", "Atualizar"},
};

// A click on a row place that shows another record.
class TRowClick final : public QObject {
public:
    // The row widget owns the filter, so both go together. It keeps a place, not a record number;
    // ClickRow works out the record when the press comes.
    TRowClick(QWidget* row, TDBCtrlGrid* grid, int place) : QObject(row), grid_(grid), place_(place) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress) return false;
        RunHandler(grid_, [this] { grid_->ClickRow(place_); });
        return true;
    }

private:
    TDBCtrlGrid* grid_;
    int place_;
};

bool Browsable(db::TDataSet* ds) { return ds && ds->Active(); }

}  // namespace

// ---- navigator -----------------------------------------------------------------------------------------

TDBNavigator::TDBNavigator(TComponent* owner, std::string name) : TWinControl(owner, std::move(name), new QFrame) {
    auto* layout = new QHBoxLayout(Widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    visible_ = {TNavigateBtn::nbFirst, TNavigateBtn::nbPrior, TNavigateBtn::nbNext,   TNavigateBtn::nbLast,
                TNavigateBtn::nbInsert, TNavigateBtn::nbDelete, TNavigateBtn::nbEdit, TNavigateBtn::nbPost,
                TNavigateBtn::nbCancel, TNavigateBtn::nbRefresh};
    // With no source linked yet, the buttons start out disabled.
    Rebuild();
}

void TDBNavigator::SetDataSource(TDataSource* source) {
    TDataLink::SetDataSource(source);
    UpdateEnabled();
}

void TDBNavigator::SetVisibleButtons(const std::vector<TNavigateBtn>& buttons) {
    visible_ = buttons;
    Rebuild();
}

void TDBNavigator::Rebuild() {
    auto* layout = static_cast<QHBoxLayout*>(Widget()->layout());
    // Deleting a button also takes it out of the Qt layout, so the new ones go into an empty row.
    for (QWidget* b : buttons_) delete b;
    buttons_.clear();
    for (const TNavigatorButton& nb : kNavigatorButtons) {
        if (std::find(visible_.begin(), visible_.end(), nb.Button) == visible_.end()) continue;
        auto* b = new QToolButton(Widget());
        b->setText(Q(nb.Text));
        b->setToolTip(Q(nb.Hint));
        // Button and UpdateEnabled read this value back to tell the widgets apart.
        b->setProperty("korvaButton", static_cast<int>(nb.Button));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        const TNavigateBtn which = nb.Button;
        // The button is the connection's context, so the connection ends when Rebuild deletes it.
        QObject::connect(b, &QToolButton::clicked, b, [this, which] {
            if (Enabled()) RunHandler(this, [this, which] { BtnClick(which); });
        });
        layout->addWidget(b);
        buttons_.push_back(b);
    }
    UpdateEnabled();
}

QWidget* TDBNavigator::Button(TNavigateBtn button) const {
    for (QWidget* b : buttons_)
        if (b->property("korvaButton").toInt() == static_cast<int>(button)) return b;
    return nullptr;
}

// Checks that the dataset is open, not that the button is enabled; the navigator's own Enabled()
// is tested in the widget's click handler.
void TDBNavigator::BtnClick(TNavigateBtn button) {
    db::TDataSet* ds = DataSet();
    if (!Browsable(ds)) return;
    switch (button) {
        case TNavigateBtn::nbFirst: ds->First(); break;
        case TNavigateBtn::nbPrior: ds->Prior(); break;
        case TNavigateBtn::nbNext: ds->Next(); break;
        case TNavigateBtn::nbLast: ds->Last(); break;
        case TNavigateBtn::nbInsert: ds->Insert(); break;
        case TNavigateBtn::nbDelete:
            // Nothing to delete, so no question is asked; a first record still being inserted does
            // count.
            if (ds->IsEmpty() && ds->State() != db::dsInsert) return;
            if (ConfirmDelete &&
                MessageDlg("Excluir registro?", TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
                return;
            // A record being inserted is not stored yet, so it is given up with Cancel instead of
            // deleted.
            if (ds->State() == db::dsInsert) ds->Cancel();
            else ds->Delete();
            break;
        case TNavigateBtn::nbEdit: ds->Edit(); break;
        case TNavigateBtn::nbPost: ds->Post(); break;
        case TNavigateBtn::nbCancel: ds->Cancel(); break;
        case TNavigateBtn::nbRefresh:
            ds->Close();
            ds->Open();
            break;
    }
}

void TDBNavigator::UpdateEnabled() {
    db::TDataSet* ds = DataSet();
    const bool open = Browsable(ds);
    const bool editing = open && (ds->State() == db::dsEdit || ds->State() == db::dsInsert);
    const bool rows = open && !ds->IsEmpty();
    for (QWidget* b : buttons_) {
        bool on = open;
        switch (static_cast<TNavigateBtn>(b->property("korvaButton").toInt())) {
            case TNavigateBtn::nbFirst:
            case TNavigateBtn::nbPrior: on = rows && !ds->Bof(); break;
            case TNavigateBtn::nbNext:
            case TNavigateBtn::nbLast: on = rows && !ds->Eof(); break;
            // Stays on while inserting into an empty dataset, where BtnClick turns the delete into
            // a cancel.
            case TNavigateBtn::nbDelete: on = rows || editing; break;
            case TNavigateBtn::nbEdit: on = rows && !editing; break;
            case TNavigateBtn::nbPost:
            case TNavigateBtn::nbCancel: on = editing; break;
            case TNavigateBtn::nbInsert:
            // These two need only an open dataset.
            case TNavigateBtn::nbRefresh: break;
        }
        b->setEnabled(on);
    }
}

void TDBNavigator::DataChanged(db::TDataEvent, const db::TField*) { UpdateEnabled(); }

// ---- grid of row panels --------------------------------------------------------------------------------

TDBCtrlGrid::TDBCtrlGrid(TComponent* owner, std::string name) : TWinControl(owner, std::move(name), new QFrame) {
    static_cast<QFrame*>(Widget())->setFrameShape(QFrame::StyledPanel);
    panel_ = new TPanel(owner, Name() + "Panel");
    panel_->SetParent(this);
    panel_->BevelOuter = false;
    SetTabStop(false);
}

// Calls the base version because the grid's own SetDataSource would build rows again during
// destruction.
TDBCtrlGrid::~TDBCtrlGrid() { TDataLink::SetDataSource(nullptr); }

void TDBCtrlGrid::SetDataSource(TDataSource* source) {
    TDataLink::SetDataSource(source);
    ShowRows();
}

void TDBCtrlGrid::SetRowCount(int rows) {
    // At least one row, which keeps the division in PanelHeight valid.
    rowCount_ = std::max(1, rows);
    ShowRows();
}

// Whole pixels: a height of 100 over 3 rows gives 33 each and leaves 1 at the bottom.
int TDBCtrlGrid::PanelHeight() const { return std::max(1, Height() / rowCount_); }

void TDBCtrlGrid::Layout() { ShowRows(); }

int TDBCtrlGrid::RecordAt(int row) const {
    db::TDataSet* ds = DataSet();
    if (!Browsable(ds) || row < 0 || row >= rowCount_) return 0;
    // With top_ at 4, place 2 is record 7; if reading up to 7 finds fewer records, the place is
    // empty.
    const int rec = top_ + row + 1;
    return rec <= ds->FetchUpTo(rec) ? rec : 0;
}

std::vector<TControl*> TDBCtrlGrid::BoundControls() const {
    std::vector<TControl*> out;
    // Controls on the panel that are not field links get no label in the other rows.
    for (int i = 0; i < panel_->ControlCount(); ++i)
        if (dynamic_cast<TFieldDataLink*>(panel_->Controls(i))) out.push_back(panel_->Controls(i));
    return out;
}

std::string TDBCtrlGrid::RowText(int row, const std::string& controlName) const {
    db::TDataSet* ds = DataSet();
    const int rec = RecordAt(row);
    if (!ds || rec == 0) return {};
    for (TControl* c : BoundControls()) {
        if (c->Name() != controlName) continue;
        // The live control may hold text not yet written to its field, so its caption is taken and
        // not the stored value.
        if (rec == ds->RecNo()) return c->Caption();
        db::TField* f = ds->FindField(dynamic_cast<TFieldDataLink*>(c)->DataField);
        if (!f) return {};
        return db::FormatFieldValue(ds->ValueAt(rec, f->Index()), f->DataType(), f->DisplayFormat);
    }
    return {};
}

void TDBCtrlGrid::ClickRow(int row) {
    db::TDataSet* ds = DataSet();
    const int rec = RecordAt(row);
    if (!ds || rec == 0 || rec == ds->RecNo()) return;
    ds->SetRecNo(rec);
}

// Throws the row widgets away and builds them again. top_ must be final before the labels are
// filled, since RowText finds its record through it.
void TDBCtrlGrid::ShowRows() {
    for (QWidget* w : rows_) delete w;
    rows_.clear();
    db::TDataSet* ds = DataSet();
    const int h = PanelHeight();
    const int cur = Browsable(ds) && ds->RecNo() > 0 ? ds->RecNo() - 1 : -1;
    if (cur >= 0) {
        // Scrolls just far enough to show the current record: with 3 rows and top_ at 0, moving to
        // index 4 sets top_ to 2.
        if (cur < top_) top_ = cur;
        if (cur >= top_ + rowCount_) top_ = cur - rowCount_ + 1;
    }
    // The records the rows show, read on as far as they need.
    const int count = Browsable(ds) ? ds->FetchUpTo(std::max(top_, 0) + rowCount_) : 0;
    // Pulls the window back when records have gone: top_ 2 with 4 records and 3 rows becomes 1.
    // With fewer records than rows it is 0.
    top_ = std::clamp(top_, 0, std::max(0, count - rowCount_));
    const int place = cur >= 0 ? cur - top_ : -1;
    panel_->SetVisible(place >= 0);
    if (place >= 0) panel_->SetBounds(0, place * h, Width(), h);
    const std::vector<TControl*> controls = BoundControls();
    for (int row = 0; row < rowCount_; ++row) {
        const int rec = top_ + row + 1;
        // The live panel fills the current place and places past the last record stay blank, so an
        // index into rows_ is not a place number.
        if (row == place || rec > count) continue;
        auto* w = new QWidget(Widget());
        w->setGeometry(0, row * h, Width(), h);
        for (TControl* c : controls) {
            auto* label = new QLabel(w);
            // A row widget has the panel's size and origin, so the control's position on the panel
            // fits here unchanged.
            label->setGeometry(c->Left(), c->Top(), c->Width(), c->Height());
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            label->setText(Q(RowText(row, c->Name())));
            label->setStyleSheet("background: white; padding-left: 2px;");
        }
        w->installEventFilter(new TRowClick(w, this, row));
        // Presses on a label must fall through to the row widget, the only one with the click
        // filter.
        for (QObject* child : w->children())
            if (auto* cw = qobject_cast<QWidget*>(child)) cw->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Qt keeps a child hidden when it is added to a parent already on screen, until it is
        // shown.
        w->show();
        rows_.push_back(w);
    }
}

void TDBCtrlGrid::DataChanged(db::TDataEvent event, const db::TField*) {
    // While a row is typed into, only the live panel changes.
    if (event == db::deFieldChange) return;
    ShowRows();
}

}  // namespace korva::ui
