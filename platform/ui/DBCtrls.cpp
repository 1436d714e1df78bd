#include "DBCtrls.h"

#include <algorithm>
#include <exception>

#include <QAbstractTableModel>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QComboBox>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "core/DateTime.h"
#include "core/SysUtils.h"
#include "db/Value.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/Texto_p.h"

namespace korva::ui {

namespace {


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
    return db::FormatFieldValue(v, type, std::string());
}

std::string FieldDisplayText(const db::TField& field) { return field.DisplayText(); }

// ---- What an edit takes -----------------------------------------------------------------------------

TFieldInput FieldInputOf(db::TFieldType type, int scale, const std::string& editFormat) {
    using K = TFieldInput::TKind;
    switch (type) {
        case db::ftSmallint:
        case db::ftInteger:
        case db::ftLargeint: return {K::Integer, false};
        case db::ftFloat:
        case db::ftCurrency:
        case db::ftBCD: {
            if (scale == 0) return {K::Integer, false};
            // A format groups thousands with a comma before its decimal point ("#,##0.00").
            const std::string inteira = editFormat.substr(0, editFormat.find('.'));
            return {K::Number, inteira.find(',') != std::string::npos};
        }
        case db::ftDate:
        case db::ftTime:
        case db::ftDateTime: return {K::Date, false};
        default: return {K::Text, false};
    }
}

TFieldInput FieldInputOf(const db::TField& field) {
    return FieldInputOf(field.DataType(), field.Scale(), field.EditFormat);
}

namespace {

bool Digito(char c) { return c >= '0' && c <= '9'; }

// Text without the thousands points a grouped number is shown with.
std::string SemMilhares(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != db::FormatSettings().ThousandSeparator) out += c;
    return out;
}

}  // namespace

bool InputFits(const TFieldInput& input, std::string_view text) {
    using K = TFieldInput::TKind;
    const TFormatSettings& fs = db::FormatSettings();
    size_t i = 0;
    switch (input.Kind) {
        case K::Text: return true;
        case K::Integer:
        case K::Number: {
            if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
            bool virgula = false;
            for (; i < text.size(); ++i) {
                const char c = text[i];
                if (Digito(c)) continue;
                if (input.Kind == K::Number && c == fs.DecimalSeparator && !virgula) {
                    virgula = true;
                    continue;
                }
                if (input.Kind == K::Number && input.Grouped && c == fs.ThousandSeparator && !virgula) continue;
                return false;
            }
            return true;
        }
        case K::Date:
            return std::all_of(text.begin(), text.end(), [&fs](char c) {
                return Digito(c) || c == fs.DateSeparator || c == fs.TimeSeparator || c == ' ';
            });
    }
    return true;
}

std::string InputRefusal(const TFieldInput& input, std::string_view text) {
    using K = TFieldInput::TKind;
    const std::string t = Trim(text);
    if (t.empty()) return {};
    switch (input.Kind) {
        case K::Text: return {};
        case K::Integer:
            if (TryStrToInt64(t)) return {};
            return "'" + t + "' is not a valid integer value";
        case K::Number:
            if (TryStrToFloat(input.Grouped ? SemMilhares(t) : t, db::FormatSettings())) return {};
            return "'" + t + "' is not a valid floating point value";
        case K::Date:
            if (TryStrToDate(t, db::FormatSettings())) return {};
            return "'" + t + "' is not a valid date";
    }
    return {};
}

namespace {

// Takes a change of the edit's text only when the whole text then fits (Qt undoes a key, a paste
// or a drop that does not).
class TFiltroDeEntrada final : public QValidator {
public:
    using QValidator::QValidator;
    TFieldInput Entrada;
    State validate(QString& text, int&) const override {
        return InputFits(Entrada, text.toStdString()) ? Acceptable : Invalid;
    }
};

// A masked edit's mask takes, of a text put into it, what fits its places and drops the rest; a
// text that is not all digits and the mask's separators is refused whole before it gets there,
// however it comes (the paste key, the context menu, the middle button's selection, a drop).
class TColagemNaMascara final : public QObject {
public:
    TColagemNaMascara(QLineEdit* edit) : QObject(edit), edit_(edit) {}
    TFieldInput Entrada;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != edit_ || Entrada.Kind == TFieldInput::TKind::Text) return false;
        switch (event->type()) {
            case QEvent::KeyPress:
                if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) || Cabe(QGuiApplication::clipboard()->text()))
                    return false;
                event->accept();
                return true;
            case QEvent::MouseButtonRelease: {
                const auto* me = static_cast<QMouseEvent*>(event);
                QClipboard* c = QGuiApplication::clipboard();
                return me->button() == Qt::MiddleButton && c->supportsSelection() && !Cabe(c->text(QClipboard::Selection));
            }
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop: {
                auto* de = static_cast<QDropEvent*>(event);
                if (!de->mimeData() || Cabe(de->mimeData()->text())) return false;
                de->ignore();
                return true;
            }
            case QEvent::ContextMenu: {
                // The edit's own menu, its paste item taking only what fits.
                QMenu* menu = edit_->createStandardContextMenu();
                for (QAction* a : menu->actions()) {
                    if (a->objectName() != QStringLiteral("edit-paste")) continue;
                    QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
                    QObject::connect(a, &QAction::triggered, edit_, [this] {
                        if (Cabe(QGuiApplication::clipboard()->text())) edit_->paste();
                    });
                }
                menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
                delete menu;
                return true;
            }
            default: return false;
        }
    }

private:
    // Digits and the separators the mask writes itself ("/" of "00/00/0000;_").
    bool Cabe(const QString& text) const {
        const QString t = text.trimmed();
        const QString mascara = edit_->inputMask().section(QChar(';'), 0, 0);
        return std::all_of(t.begin(), t.end(), [&](QChar c) {
            return c.isDigit() || (!c.isLetterOrNumber() && mascara.contains(c));
        });
    }
    QLineEdit* edit_;
};

}  // namespace

void RestrictInput(QLineEdit* edit, const TFieldInput& input) {
    if (!edit) return;
    // The edit's own filter, found by its name (the classes carry no meta-object of their own).
    const QString nome = QStringLiteral("korva-entrada");
    QObject* proprio = edit->findChild<QObject*>(nome, Qt::FindDirectChildrenOnly);
    if (!edit->inputMask().isEmpty()) {
        auto* guarda = dynamic_cast<TColagemNaMascara*>(proprio);
        if (!guarda) {
            if (input.Kind == TFieldInput::TKind::Text) return;
            guarda = new TColagemNaMascara(edit);
            guarda->setObjectName(nome);
            edit->installEventFilter(guarda);
        }
        guarda->Entrada = input;
        return;
    }
    auto* filtro = dynamic_cast<TFiltroDeEntrada*>(proprio);
    if (input.Kind == TFieldInput::TKind::Text) {
        if (filtro && edit->validator() == filtro) edit->setValidator(nullptr);
        return;
    }
    if (!filtro) {
        filtro = new TFiltroDeEntrada(edit);
        filtro->setObjectName(nome);
    }
    filtro->Entrada = input;
    if (edit->validator() != filtro) edit->setValidator(filtro);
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

void TDBEdit::SetReadOnly(bool readOnly) {
    TEdit::SetReadOnly(readOnly);
    if (Focused() && !typing_) Refresh();  // the text for the focus it has, edited or not
}

void TDBEdit::Refresh() {
    refreshing_ = true;
    db::TField* f = Field();
    // The display format while the edit is left alone, the plain value while the user types;
    // an edit that takes no typing keeps the display format.
    SetCaption(f ? FieldText(*f, Focused() && !ReadOnly()) : std::string());
    auto* e = static_cast<QLineEdit*>(Widget());
    // A text field takes no more characters than it holds; what is already there is shown whole.
    const int limite = f && f->DataType() == db::ftString && f->Size() > 0 ? f->Size() : MaxLength;
    if (e->inputMask().isEmpty()) e->setMaxLength(limite > 0 ? std::max(limite, static_cast<int>(e->text().size())) : 32767);
    // Typed into, the edit takes only what its field can hold.
    RestrictInput(e, f && Focused() && !ReadOnly() ? Input(*f) : TFieldInput{});
    const db::TAlignment a = f ? f->EffectiveAlignment() : db::TAlignment::taLeftJustify;
    e->setAlignment((a == db::TAlignment::taRightJustify ? Qt::AlignRight
                     : a == db::TAlignment::taCenter     ? Qt::AlignHCenter
                                                         : Qt::AlignLeft) |
                    Qt::AlignVCenter);
    refreshing_ = false;
    typing_ = false;
}

void TDBEdit::FocusEntered() {
    if (!typing_) Refresh();
}

void TDBEdit::FocusLeft() {
    if (!typing_) Refresh();
}

std::string TDBEdit::FieldText(const db::TField& field, bool editing) const {
    return editing ? field.EditText() : field.DisplayText();
}

void TDBEdit::WriteText(db::TField& field, const std::string& text) {
    if (field.DataType() == db::ftDateTime || field.DataType() == db::ftDate) {
        if (Trim(text).empty()) field.Clear();
        else field.SetAsDateTime(StrToDate(text, db::FormatSettings()));
    } else {
        field.SetAsString(Input(field).Grouped ? SemMilhares(text) : text);
    }
}

TFieldInput TDBEdit::Input(const db::TField& field) const { return FieldInputOf(field); }

std::string TDBEdit::FieldCaption() const {
    const db::TField* f = Field();
    if (!f) return DataField;
    return f->DisplayLabel.empty() ? f->FieldName() : f->DisplayLabel;
}

std::string TDBEdit::Refusal(const db::TField& field, const std::string& text) const {
    const std::string motivo = InputRefusal(Input(field), text);
    return motivo.empty() ? motivo : "Valor inválido no campo \"" + FieldCaption() + "\": " + motivo;
}

bool TDBEdit::PendingTextFits() const {
    const db::TField* f = Field();
    return !typing_ || !f || Refusal(*f, Caption()).empty();
}

void TDBEdit::Reset() {
    Refresh();
    if (Focused()) static_cast<QLineEdit*>(Widget())->selectAll();
}

bool TDBEdit::KeepsKey(int key, unsigned shift) const {
    if (key != VK_ESCAPE || shift != 0 || !typing_) return false;
    const db::TField* f = Field();
    return f && Caption() != FieldText(*f, true);
}

void TDBEdit::KeyKept(int key, unsigned) {
    if (key == VK_ESCAPE) Reset();
}

void TDBEdit::UpdateRecord() {
    if (!typing_) return;
    // Said already: the focus moves the message makes on its way leave it at that.
    if (refusing_) Abort();
    typing_ = false;
    db::TField* f = Field();
    if (!f) return;
    if (!Edit()) return;
    const std::string texto = Caption();
    if (const std::string motivo = Refusal(*f, texto); !motivo.empty()) {
        typing_ = true;  // refused: the text stays as typed, to be mended
        refusing_ = true;
        struct Fim {
            bool& f;
            ~Fim() { f = false; }
        } fim{refusing_};
        // Said where the user sees the edit: its page shown, the edit focused, its text selected.
        BringIntoView(*this);
        auto* e = static_cast<QLineEdit*>(Widget());
        if (CanFocus()) e->setFocus(Qt::OtherFocusReason);
        e->selectAll();
        MessageDlg(motivo, TMsgDlgType::mtError, mbOK);
        Abort();
    }
    try {
        WriteText(*f, texto);
    } catch (...) {
        typing_ = true;  // refused: the text stays as typed, to be mended
        throw;
    }
}

void TDBEdit::DataChanged(db::TDataEvent event, const db::TField* field) {
    if (event == db::deFieldChange && field && Field() != field) return;
    if (typing_ && Editing(DataSet()) && event != db::deDataSetScroll) return;  // keep what is typed
    Refresh();
}

void NameFieldsByLabels(const std::vector<std::pair<const TDBEdit*, const TControl*>>& edits) {
    for (const auto& [edit, rotulo] : edits) {
        if (!edit || !rotulo) continue;
        db::TField* f = edit->Field();
        const std::string legenda = Trim(ShownCaption(rotulo->Caption()));
        if (f && !legenda.empty()) f->DisplayLabel = legenda;
    }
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

TDBText::TDBText(TComponent* owner, std::string name) : TLabel(owner, std::move(name)) {}

void TDBText::Refresh() {
    db::TField* f = Field();
    // The text as it stands: no accelerator mark in a field's value.
    std::string texto = f ? f->DisplayText() : std::string();
    std::string marcado;
    for (char c : texto) {
        marcado += c;
        if (c == '&') marcado += '&';
    }
    TLabel::SetCaption(marcado);
}

void TDBText::DataChanged(db::TDataEvent event, const db::TField* field) {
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
    if (const db::TValue chosen = KeyValue(); !chosen.IsNull()) {
        const std::string v = chosen.AsString();
        for (size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i].AsString() == v) current = static_cast<int>(i);
    }
    c->setCurrentIndex(current);
    refreshing_ = false;
}

db::TValue TDBLookupComboBox::KeyValue() const {
    if (DataSource() || !DataField.empty()) {
        const db::TField* f = Field();
        return f ? f->Value() : db::TValue();
    }
    return keyValue_;
}

void TDBLookupComboBox::SetKeyValue(const db::TValue& key) {
    if (DataSource() || !DataField.empty()) {
        if (db::TField* f = Field(); f && Edit()) f->SetValue(key);
    } else {
        keyValue_ = key;
    }
    Refresh();
}

void TDBLookupComboBox::SelectKey(const db::TValue& key) {
    SetKeyValue(key);
    if (OnClick) OnClick(this);
}

void TDBLookupComboBox::DataChanged(db::TDataEvent event, const db::TField* field) {
    if (event == db::deFieldChange && field && Field() != field) return;
    Refresh();
}

// ---- Masked date input ---------------------------------------------------------------------------

namespace {

// The mask of a date: two digits, two digits, four digits; '_' marks a place not typed yet.
const char* const kMascaraData = "00/00/0000;_";

// A click in an empty mask starts typing at its first place, wherever it fell.
class InicioDaMascara final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            if (auto* e = qobject_cast<QLineEdit*>(watched); e && !TemDigito(e->text())) e->setCursorPosition(0);
        return false;
    }
    static bool TemDigito(const QString& t) {
        return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
    }
};

void Mascara(QLineEdit* e) {
    e->setInputMask(kMascaraData);
    e->installEventFilter(new InicioDaMascara(e));
}

// The mask as it stands ("14/03/20__"), or "" while no digit is in it.
std::string TextoDaMascara(const QLineEdit* e) {
    return InicioDaMascara::TemDigito(e->text()) ? e->displayText().toStdString() : std::string();
}

void MostraNaMascara(TEdit& edit, QLineEdit* e, const std::string& text) {
    if (TextoDaMascara(e) == text) return;
    e->setText(QString::fromStdString(text));
    if (edit.OnChange) edit.OnChange(&edit);
}

}  // namespace

TDBDateEdit::TDBDateEdit(TComponent* owner, std::string name) : TDBEdit(owner, std::move(name)) {
    Mascara(static_cast<QLineEdit*>(Widget()));
}

std::string TDBDateEdit::Caption() const { return TextoDaMascara(static_cast<QLineEdit*>(Widget())); }

void TDBDateEdit::SetCaption(const std::string& text) {
    MostraNaMascara(*this, static_cast<QLineEdit*>(Widget()), text);
}

void TDBDateEdit::FocusEntered() {
    TDBEdit::FocusEntered();
    // Typing starts at the mask's first place, or over the whole date.
    auto* e = static_cast<QLineEdit*>(Widget());
    if (Caption().empty()) e->setCursorPosition(0);
    else e->selectAll();
}

std::string TDBDateEdit::FieldText(const db::TField& field, bool) const {
    return field.IsNull() ? std::string() : DateToStr(DateOf(field.AsDateTime()), db::FormatSettings());
}

namespace {

// The date the mask holds: whether it is one (no digit, which empties the field, or a whole,
// possible date) and which (none for an empty mask).
struct TDataNaMascara {
    bool Valida = false;
    std::optional<TDateTime> Data;
};

TDataNaMascara DataDaMascara(const std::string& text) {
    std::string digitos;
    for (char c : text)
        if (c >= '0' && c <= '9') digitos += c;
    if (digitos.empty()) return {true, std::nullopt};
    if (digitos.size() != 8) return {};
    const std::optional<TDateTime> data =
        TryEncodeDate(std::stoi(digitos.substr(4, 4)), std::stoi(digitos.substr(2, 2)), std::stoi(digitos.substr(0, 2)));
    return {data.has_value(), data};
}

}  // namespace

TFieldInput TDBDateEdit::Input(const db::TField&) const { return {TFieldInput::TKind::Date, false}; }

std::string TDBDateEdit::Refusal(const db::TField&, const std::string& text) const {
    if (DataDaMascara(text).Valida) return {};
    return "A data \"" + text + "\" do campo \"" + FieldCaption() + "\" não é válida. Informe dia, mês e ano (dd/mm/aaaa).";
}

void TDBDateEdit::WriteText(db::TField& field, const std::string& text) {
    const TDataNaMascara data = DataDaMascara(text);
    if (!data.Valida) throw EConvertError(Refusal(field, text));
    if (!data.Data) field.Clear();
    else field.SetAsDateTime(*data.Data);
}

void TcxDBDateEdit::ApplyProperties() {
    SetReadOnly(properties_.ReadOnly);
    SetColor(style_.Color);
}

void TcxDBCalcEdit::ApplyProperties() {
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

TcxDateEdit::TcxDateEdit(TComponent* owner, std::string name) : TEdit(owner, std::move(name)) {
    Mascara(static_cast<QLineEdit*>(Widget()));
}

std::optional<TDateTime> TcxDateEdit::Date() const {
    return TryStrToDate(Caption(), db::FormatSettings());
}

void TcxDateEdit::SetDate(std::optional<TDateTime> date) {
    SetCaption(date ? DateToStr(*date, db::FormatSettings()) : std::string());
}

// ---- Grids ---------------------------------------------------------------------------------------

namespace {

Qt::Alignment ToQt(TAlignment a) {
    switch (a) {
        case TAlignment::taRightJustify: return Qt::AlignRight;
        case TAlignment::taCenter: return Qt::AlignHCenter;
        case TAlignment::taLeftJustify: break;
    }
    return Qt::AlignLeft;
}

// What a grid column shows, whatever grid it belongs to.
struct TGridColumnInfo {
    std::string Field, Title;
    int Width = 0;
    std::optional<TAlignment> Alignment;
    TAlignment TitleAlignment = TAlignment::taLeftJustify;
    TCheckBoxColumn CheckBox;
};

// The rows of a dataset as a table: display text in the display role, the raw text in the
// user role, the cells' alignment. Rows are read where they stand, without moving the
// dataset's current record.
class DataSetModel final : public QAbstractTableModel {
public:
    using ColumnsFn = std::function<std::vector<TGridColumnInfo>()>;
    DataSetModel(QObject* parent, std::function<db::TDataSet*()> dataSet, ColumnsFn columns,
                 std::function<TGridDrawCellEvent()> hook, std::function<bool()> focused)
        : QAbstractTableModel(parent), dataSet_(std::move(dataSet)), columns_(std::move(columns)),
          hook_(std::move(hook)), focused_(std::move(focused)) {}

    void Reload() {
        beginResetModel();
        readFailed_ = false;
        cols_ = columns_();
        shown_ = Rows();
        insertShown_ = InsertRow() >= 0;
        endResetModel();
    }
    const std::vector<TGridColumnInfo>& Columns() const { return cols_; }
    db::TDataSet* DataSet() const { return dataSet_(); }
    // The field of a column; null when the column names none of the open dataset.
    const db::TField* FieldAt(int column) const {
        db::TDataSet* ds = dataSet_();
        if (!ds || !ds->Active() || column < 0 || column >= static_cast<int>(cols_.size())) return nullptr;
        return ds->FindField(cols_[static_cast<size_t>(column)].Field);
    }
    // The rows the view was told of: a record inserted or given up changes the dataset's rows
    // before the view hears of it, so the count is the model's own, kept in step by `Follow`.
    int rowCount(const QModelIndex& parent = {}) const override {
        if (parent.isValid()) return 0;
        return shown_;
    }
    // Tells the view of the rows read on since (a walk past the rows shown, Last, Locate: at the
    // end) and of the row of a record being inserted as a row of its own, so no row of the
    // dataset drops out of sight while it is typed; false when the rows changed otherwise (the
    // caller reloads).
    bool Follow() {
        const int now = Rows();
        if (now == shown_) return true;
        if (now < shown_) return false;
        const int ins = InsertRow();
        if (ins >= 0 && !insertShown_) {
            if (now - 1 > shown_) AddAtEnd(now - 1);
            if (ins > shown_) return false;
            beginInsertRows(QModelIndex(), ins, ins);
            shown_ = now;
            insertShown_ = true;
            endInsertRows();
            return true;
        }
        if ((ins >= 0) != insertShown_) return false;
        AddAtEnd(now);
        return true;
    }
    // The records read so far, and the new one while inserting. The rest is read as the view
    // scrolls to the last row (fetchMore).
    int Rows() const {
        db::TDataSet* ds = dataSet_();
        if (!ds || !ds->Active()) return 0;
        return ds->FetchedCount() + (ds->InsertPosition() >= 0 ? 1 : 0);
    }
    // Rows whose reading failed may still come: the view goes on asking for them (and the
    // user hears why they do not come), never taking the rows read for the list.
    bool canFetchMore(const QModelIndex& parent) const override {
        db::TDataSet* ds = dataSet_();
        return !parent.isValid() && ds && ds->Active() && (ds->MayFetchMore() || Rows() > shown_);
    }
    // Reads on as the view asks (its last row came into view), and says why it cannot once for
    // each action of the user on the grid: while the grid follows the record the program moves
    // to (the program's own reading says why), and once a reading failed until the user acts on
    // the grid again, the view's asking reads nothing.
    void fetchMore(const QModelIndex& parent) override {
        db::TDataSet* ds = dataSet_();
        if (parent.isValid() || !ds || !ds->Active()) return;
        if (Rows() == shown_ && !Following && (userActed_ || !(readFailed_ || ds->ReadFailed()))) {
            userActed_ = false;
            readFailed_ = Guard && !Guard([ds] { ds->FetchMore(); });
        }
        if (!Follow()) Reload();
    }
    // The user acted on the grid: a key, a click, the wheel.
    void UserActed() { userActed_ = true; }
    // The grid is showing the dataset's current record as its own.
    bool Following = false;
    // Every row of the dataset, read on to the end and shown. A reading that fails is raised to
    // the caller, once the rows read before it are shown.
    int AllRows() {
        if (db::TDataSet* ds = dataSet_(); ds && ds->Active() && ds->MayFetchMore()) {
            std::exception_ptr failed;
            try {
                ds->RecordCount();
            } catch (...) {
                failed = std::current_exception();
            }
            if (!Follow()) Reload();
            if (failed) std::rethrow_exception(failed);
        }
        return shown_;
    }
    // Runs the reading of more rows the view asks for (its failure goes to the application's
    // handler, never into Qt); false when it failed.
    std::function<bool(const std::function<void()>&)> Guard;
    // The row of the record being inserted; -1 when none is.
    int InsertRow() const {
        db::TDataSet* ds = dataSet_();
        return ds && ds->Active() ? ds->InsertPosition() : -1;
    }
    // A field's value in a row: the edit buffer for the current row while editing or inserting.
    db::TValue Value(int row, const db::TField* f) const {
        db::TDataSet* ds = dataSet_();
        if (!ds || !ds->Active() || !f || row < 0 || row >= Rows()) return {};
        const int ins = InsertRow();
        if (ins < 0) return ds->ValueAt(row + 1, f->Index());
        if (row == ins) return f->Value();
        return ds->StoredValueAt(row < ins ? row + 1 : row, f->Index());
    }
    // What a typed cell may do: whether a cell takes typing, writing the typed text, and
    // Escape in its editor.
    std::function<bool(int column)> Editable;
    std::function<bool(int row, int column, const std::string& text)> Write;
    std::function<void()> Revert;
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (index.isValid() && Editable && Editable(index.column())) f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || role != Qt::EditRole || !Write) return false;
        return Write(index.row(), index.column(), value.toString().toStdString());
    }
    // Enter in a cell's editor gives the text to the field; the row posts when it is left.
    bool submit() override { return true; }
    void revert() override {
        if (Revert) Revert();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(cols_.size());
    }
    int CurrentRow() const {
        db::TDataSet* ds = dataSet_();
        if (const int ins = InsertRow(); ins >= 0) return ins;
        return ds && ds->Active() && ds->RecNo() > 0 ? ds->RecNo() - 1 : -1;
    }
    // The cell with its defaults, then the drawing hook.
    TGridCellDraw Draw(int row, int column) const {
        TGridCellDraw d;
        d.Row = row;
        d.Column = column;
        db::TDataSet* ds = dataSet_();
        if (column >= 0 && column < static_cast<int>(cols_.size())) {
            const TGridColumnInfo& c = cols_[static_cast<size_t>(column)];
            const db::TField* f = ds && ds->Active() ? ds->FindField(c.Field) : nullptr;
            d.Field = f;
            if (f && row >= 0 && row < Rows()) {
                d.Value = Value(row, f);
                d.Text = db::FormatFieldValue(d.Value, f->DataType(), f->DisplayFormat);
            }
            d.Alignment = c.Alignment ? *c.Alignment : f ? f->EffectiveAlignment() : TAlignment::taLeftJustify;
            if (c.CheckBox.Active) {
                d.CheckBox = true;
                d.Checked = !d.Value.IsNull() && d.Value.AsString() == c.CheckBox.ValueChecked;
                d.Alignment = TAlignment::taCenter;
            }
        }
        d.Selected = row == CurrentRow();
        d.Focused = focused_ && focused_();
        d.Color = d.Selected ? clHighlight : clWindow;
        d.FontColor = d.Selected ? clWhite : clBlack;
        if (const TGridDrawCellEvent hook = hook_ ? hook_() : TGridDrawCellEvent(); hook) hook(d);
        return d;
    }
    std::string Text(int row, int column) const {
        db::TDataSet* ds = dataSet_();
        if (!ds || !ds->Active() || column < 0 || column >= static_cast<int>(cols_.size())) return {};
        db::TField* f = ds->FindField(cols_[static_cast<size_t>(column)].Field);
        if (!f || row < 0 || row >= Rows()) return {};
        return db::FormatFieldValue(Value(row, f), f->DataType(), f->DisplayFormat);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole) return Q(Text(index.row(), index.column()));
        if (role == Qt::UserRole || role == Qt::EditRole) {
            db::TDataSet* ds = dataSet_();
            db::TField* f = ds ? ds->FindField(cols_[static_cast<size_t>(index.column())].Field) : nullptr;
            return f ? Q(Value(index.row(), f).AsString()) : QVariant();
        }
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(ToQt(Draw(index.row(), index.column()).Alignment) | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o == Qt::Vertical) {
            // The row indicator: a triangle on the current row.
            if (role == Qt::DisplayRole) return section == CurrentRow() ? QString(QChar(0x25B8)) : QString();
            return {};
        }
        if (section < 0 || section >= static_cast<int>(cols_.size())) return {};
        const TGridColumnInfo& c = cols_[static_cast<size_t>(section)];
        if (role == Qt::DisplayRole) return Q(c.Title);
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(ToQt(c.TitleAlignment) | Qt::AlignVCenter);
        return {};
    }

private:
    std::function<db::TDataSet*()> dataSet_;
    ColumnsFn columns_;
    std::function<TGridDrawCellEvent()> hook_;
    std::function<bool()> focused_;
    // Rows read on go at the end, after the row of a record being inserted, if any.
    void AddAtEnd(int now) {
        if (now <= shown_) return;
        beginInsertRows(QModelIndex(), shown_, now - 1);
        shown_ = now;
        endInsertRows();
    }

    std::vector<TGridColumnInfo> cols_;
    int shown_ = 0;
    bool insertShown_ = false;
    bool userActed_ = false;
    bool readFailed_ = false;  // the last reading the view asked for
};

// Paints a cell as the model's `Draw` says: background, text cut at the cell's edge (or wrapped,
// in a table that wraps its words), or a check box. The selection colours come from the model (the current record), not from Qt's
// selection.
class CellDelegate final : public QStyledItemDelegate {
public:
    CellDelegate(QObject* parent, const DataSetModel* model) : QStyledItemDelegate(parent), model_(model) {}
    // A cell's editor takes what its field can hold, as the field's edit does.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* e = qobject_cast<QLineEdit*>(editor))
            if (const db::TField* f = model_->FieldAt(index.column())) RestrictInput(e, FieldInputOf(*f));
        return editor;
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const TGridCellDraw d = model_->Draw(index.row(), index.column());
        const QRect r = option.rect;
        p->save();
        p->setClipRect(r);
        p->fillRect(r, ToQColor(d.Color));
        if (d.CheckBox) {
            const int side = std::min({13, r.width() - 2, r.height() - 2});
            const QRect box(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
            p->fillRect(box, Qt::white);
            p->setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
            p->drawRect(box.adjusted(0, 0, -1, -1));
            if (d.Checked) {
                p->setRenderHint(QPainter::Antialiasing);
                p->setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                const QPointF pts[] = {QPointF(box.left() + side * 0.22, box.top() + side * 0.50),
                                       QPointF(box.left() + side * 0.42, box.top() + side * 0.72),
                                       QPointF(box.left() + side * 0.78, box.top() + side * 0.28)};
                p->drawPolyline(pts, 3);
            }
        } else {
            QFont font = option.font;
            font.setBold(d.Bold);
            p->setFont(font);
            p->setPen(ToQColor(d.FontColor));
            // One line, unless the table wraps its words (its rows then as high as their text).
            const auto* view = qobject_cast<const QTableView*>(option.widget);
            const Qt::TextFlag linhas = view && view->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
            p->drawText(r.adjusted(3, 0, -3, 0), static_cast<int>(ToQt(d.Alignment) | Qt::AlignVCenter | linhas), Q(d.Text));
        }
        p->restore();
    }

private:
    const DataSetModel* model_;
};

// Tells of each action of the user on a grid's view: a key, a click, the wheel.
class AcaoDoUsuario final : public QObject {
public:
    AcaoDoUsuario(QObject* parent, std::function<void()> agiu) : QObject(parent), agiu_(std::move(agiu)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel: agiu_(); break;
            default: break;
        }
        return false;
    }

private:
    std::function<void()> agiu_;
};

// One line of the grid's font per row, a narrow row indicator, no wrapping.
void SetUpTable(QTableView* view, DataSetModel* model, bool indicator) {
    view->setModel(model);
    view->setItemDelegate(new CellDelegate(view, model));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideNone);
    view->horizontalHeader()->setSectionsClickable(true);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setMinimumSectionSize(16);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setVisible(indicator);
    view->verticalHeader()->setFixedWidth(12);
    auto* acao = new AcaoDoUsuario(view, [model] { model->UserActed(); });
    for (QObject* o : {static_cast<QObject*>(view), static_cast<QObject*>(view->viewport()),
                       static_cast<QObject*>(view->verticalScrollBar()), static_cast<QObject*>(view->horizontalScrollBar())})
        o->installEventFilter(acao);
}

void SetRowHeight(QTableView* view) {
    const int h = QFontMetrics(view->font()).height() + 4;
    view->verticalHeader()->setMinimumSectionSize(std::min(h, 16));
    view->verticalHeader()->setDefaultSectionSize(h);
}

// Widths of the columns: a set width; else the field's display width in characters (at least
// the title); else as wide as the title and the first rows need.
std::vector<int> FitWidths(const QTableView* view, const DataSetModel* model, bool ignoreSet) {
    const auto& cols = model->Columns();
    db::TDataSet* ds = model->DataSet();
    const QFontMetrics cell(view->font());
    // Titles are measured in bold, as the printed listing of the grid writes them.
    QFont bold = view->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    const int margin = view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view) * 2 + 8;
    const int rows = ds && ds->Active() ? ds->FetchUpTo(200) : 0;
    std::vector<int> out;
    for (size_t i = 0; i < cols.size(); ++i) {
        const TGridColumnInfo& c = cols[i];
        if (c.Width > 0 && !ignoreSet) {
            out.push_back(c.Width);
            continue;
        }
        int w = title.horizontalAdvance(Q(c.Title)) + margin;
        const db::TField* f = ds && ds->Active() ? ds->FindField(c.Field) : nullptr;
        if (c.CheckBox.Active) {
            w = std::max(w, 24);
        } else if (f && f->DisplayWidth > 0 && !ignoreSet) {
            w = std::max(w, f->DisplayWidth * cell.horizontalAdvance(QChar('0')) + 8);
        } else if (f) {
            for (int r = 0; r < rows; ++r) {
                const std::string text = db::FormatFieldValue(ds->ValueAt(r + 1, f->Index()), f->DataType(), f->DisplayFormat);
                w = std::max(w, cell.horizontalAdvance(Q(text)) + 16);
            }
        }
        out.push_back(std::clamp(w, 16, 400));
    }
    return out;
}

// What the fitted widths were computed for: the columns and whether the dataset was open. A
// reopen passes through closed, so every open fits again; a post or a cancel does not.
std::string FitKey(const DataSetModel* model) {
    std::string key;
    for (const TGridColumnInfo& c : model->Columns()) key += c.Field + '\x1f' + c.Title + '\x1f' + std::to_string(c.Width) + '\x1e';
    db::TDataSet* ds = model->DataSet();
    key += ds && ds->Active() ? "open" : "closed";
    return key;
}

void ApplyWidths(QTableView* view, const std::vector<int>& widths) {
    for (size_t i = 0; i < widths.size(); ++i) view->setColumnWidth(static_cast<int>(i), widths[i]);
}

// The widths after a reload: fitted again when the columns changed or the dataset opened,
// else the ones the grid had (a post or a cancel leaves the widths alone).
std::vector<int> WidthsAfterReload(const QTableView* view, const DataSetModel* model, std::string& key,
                                   const std::vector<int>& previous) {
    const std::string now = FitKey(model);
    if (now == key && previous.size() == model->Columns().size()) return previous;
    key = now;
    return FitWidths(view, model, false);
}

// A click on a check-box cell, or Space on it, ticks or clears it through edit and post.
void MarcaCaixa(const DataSetModel* model, const QModelIndex& index) {
    if (!index.isValid()) return;
    const auto& cols = model->Columns();
    if (index.column() < 0 || index.column() >= static_cast<int>(cols.size())) return;
    const TGridColumnInfo& c = cols[static_cast<size_t>(index.column())];
    if (!c.CheckBox.Active || !c.CheckBox.Editable) return;
    db::TDataSet* ds = model->DataSet();
    if (!ds || !ds->Active() || index.row() >= ds->FetchUpTo(index.row() + 1)) return;
    db::TField* f = ds->FindField(c.Field);
    if (!f || f->ReadOnly) return;
    if (ds->RecNo() != index.row() + 1) ds->SetRecNo(index.row() + 1);
    const bool marcado = !f->IsNull() && f->AsString() == c.CheckBox.ValueChecked;
    ds->Edit();
    f->SetAsString(marcado ? c.CheckBox.ValueUnchecked : c.CheckBox.ValueChecked);
    ds->Post();
}

class EspacoMarca final : public QObject {
public:
    EspacoMarca(QTableView* view, std::function<void()> marca) : QObject(view), marca_(std::move(marca)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space) return false;
        marca_();
        return true;
    }

private:
    std::function<void()> marca_;
};

// Escape in a typed grid with a row being edited cancels the row's changes (with the cell's
// editor open, the editor's own Escape does it); it is not the form's Escape then.
class EscapeCancela final : public QObject {
public:
    EscapeCancela(QObject* parent, std::function<bool()> pendente, std::function<void()> cancela)
        : QObject(parent), pendente_(std::move(pendente)), cancela_(std::move(cancela)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() != Qt::Key_Escape || ke->modifiers() != Qt::NoModifier || !pendente_()) return false;
        event->accept();
        if (event->type() == QEvent::KeyPress) cancela_();
        return true;
    }

private:
    std::function<bool()> pendente_;
    std::function<void()> cancela_;
};

void LigaCaixas(TControl* grade, QTableView* view, const DataSetModel* model, std::function<bool()> pode) {
    QObject::connect(view, &QTableView::clicked, view, [grade, model, pode](const QModelIndex& i) {
        if (pode()) RunHandler(grade, [model, i] { MarcaCaixa(model, i); });
    });
    view->installEventFilter(new EspacoMarca(view, [grade, view, model, pode] {
        if (pode()) RunHandler(grade, [model, view] { MarcaCaixa(model, view->currentIndex()); });
    }));
}

// The header of a banded view: the band captions in a row of their own above the column
// captions, each spanning the sections of its run of columns.
class BandedHeader final : public QHeaderView {
public:
    explicit BandedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    void SetBands(std::vector<TcxGridBandShown> bands) {
        if (bands == bands_) return;
        bands_ = std::move(bands);
        updateGeometry();
        viewport()->update();
    }
    const std::vector<TcxGridBandShown>& Bands() const { return bands_; }

    QSize sizeHint() const override {
        QSize s = QHeaderView::sizeHint();
        if (!bands_.empty()) s.setHeight(s.height() * 2);
        return s;
    }

protected:
    int BandRow() const { return bands_.empty() ? 0 : height() / 2; }

    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        QHeaderView::paintSection(painter, rect.adjusted(0, BandRow(), 0, 0), logicalIndex);
    }

    void paintEvent(QPaintEvent* event) override {
        QHeaderView::paintEvent(event);
        if (bands_.empty()) return;
        QPainter painter(viewport());
        for (const TcxGridBandShown& b : bands_) {
            const int first = b.FirstColumn, last = b.FirstColumn + b.ColumnCount - 1;
            if (first < 0 || last >= count()) continue;
            const int left = sectionViewportPosition(first);
            const int right = sectionViewportPosition(last) + sectionSize(last);
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            opt.rect = QRect(left, 0, right - left, BandRow());
            opt.section = first;
            opt.text = Q(b.Caption);
            opt.textAlignment = Qt::AlignCenter;
            opt.position = QStyleOptionHeader::Middle;
            opt.state |= QStyle::State_Raised;
            if (isEnabled()) opt.state |= QStyle::State_Enabled;
            style()->drawControl(QStyle::CE_Header, &opt, &painter, this);
        }
    }

private:
    std::vector<TcxGridBandShown> bands_;
};

// The band runs of a view's shown columns: neighbouring columns of one band share a caption.
std::vector<TcxGridBandShown> BandRuns(const TcxGridDBTableView* view) {
    std::vector<TcxGridBandShown> out;
    const auto* banded = dynamic_cast<const TcxGridDBBandedTableView*>(view);
    if (!banded || banded->Bands.empty()) return out;
    int shown = -1, band = -1;
    for (const TcxGridDBColumn& c : banded->Columns) {
        if (!c.Visible) continue;
        ++shown;
        if (!out.empty() && c.BandIndex == band) {
            ++out.back().ColumnCount;
            continue;
        }
        band = c.BandIndex;
        const bool known = band >= 0 && band < static_cast<int>(banded->Bands.size());
        out.push_back({known ? banded->Bands[static_cast<size_t>(band)].Caption : std::string(), shown, 1});
    }
    return out;
}

void ShowCurrent(QTableView* view, DataSetModel* model, int column, bool& syncing) {
    const int row = model->CurrentRow();
    syncing = true;
    model->Following = true;
    if (row >= 0) view->setCurrentIndex(model->index(row, std::max(column, 0)));
    model->Following = false;
    syncing = false;
    view->viewport()->update();
    view->verticalHeader()->viewport()->update();
}

}  // namespace

TDBGrid::TDBGrid(TComponent* owner, std::string name) : TWinControl(owner, std::move(name), new QTableView) {
    SetTabStop(true);
    auto* view = static_cast<QTableView*>(Widget());
    auto* model = new DataSetModel(
        view, [this] { return DataSet(); },
        [this] {
            std::vector<TGridColumnInfo> out;
            const std::vector<TColumn> shown = Columns.empty() ? ShownColumns() : Columns;
            for (const TColumn& c : shown) {
                if (!c.Visible) continue;
                TGridColumnInfo i;
                i.Field = c.FieldName;
                i.Title = c.Title.empty() ? c.FieldName : c.Title;
                i.Width = Columns.empty() ? 0 : c.Width;
                i.Alignment = c.Alignment;
                i.TitleAlignment = c.TitleAlignment;
                i.CheckBox = c.CheckBox;
                out.push_back(std::move(i));
            }
            return out;
        },
        [this] { return OnDrawColumnCell; }, [view] { return view->hasFocus(); });
    model_ = model;
    model->Guard = [this](const std::function<void()>& read) { return RunHandler(this, read); };
    SetUpTable(view, model, true);
    SetRowHeight(view);
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionClicked, view,
                     [this](int section) { RunHandler(this, [this, section] { ClickTitle(section); }); });
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, view, [this](int index, int, int size) {
        if (index >= 0 && index < static_cast<int>(fitted_.size())) fitted_[static_cast<size_t>(index)] = size;
    });
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                     [this, view, model](const QModelIndex& now, const QModelIndex&) {
                         if (syncing_ || !now.isValid()) return;
                         selectedIndex_ = now.column();
                         RunHandler(this, [this, model, now] {
                             db::TDataSet* ds = DataSet();
                             if (!ds || !ds->Active()) return;
                             const int ins = model->InsertRow();
                             if (ins >= 0 && now.row() == ins) return;
                             int alvo = now.row();
                             if (ds->State() == db::dsEdit || ds->State() == db::dsInsert) {
                                 // Leaving the row posts it (an untouched new row goes away).
                                 const bool novaIntacta = ins >= 0 && !ds->Modified();
                                 ds->CheckBrowseMode();
                                 if (novaIntacta && alvo > ins) --alvo;
                             }
                             if (alvo >= 0 && ds->RecNo() != alvo + 1) ds->SetRecNo(alvo + 1);
                         });
                         // A refused post keeps the row being edited current.
                         if (model->CurrentRow() != now.row()) ShowCurrent(view, model, selectedIndex_, syncing_);
                     });
    model->Editable = [this, model](int column) {
        if (!Editing || ReadOnly || !Enabled()) return false;
        const auto& cols = model->Columns();
        if (column < 0 || column >= static_cast<int>(cols.size())) return false;
        const TGridColumnInfo& c = cols[static_cast<size_t>(column)];
        if (c.CheckBox.Active) return false;
        db::TDataSet* ds = DataSet();
        const db::TField* f = ds && ds->Active() ? ds->FindField(c.Field) : nullptr;
        return f && !f->ReadOnly;
    };
    model->Write = [this, model](int row, int column, const std::string& texto) {
        bool escrito = false;
        RunHandler(this, [&] {
            if (!model->Editable(column)) return;
            db::TDataSet* ds = DataSet();
            db::TField* f = ds->FindField(model->Columns()[static_cast<size_t>(column)].Field);
            if (row != model->InsertRow() && ds->RecNo() != row + 1) ds->SetRecNo(row + 1);
            if (ds->State() == db::dsBrowse) {
                if (!ds->IsEmpty() && f->AsString() == texto) return;  // nothing typed
                ds->Edit();
            }
            // An emptied cell empties the field, whatever its type.
            if (texto.empty()) f->Clear();
            else f->SetAsString(texto);
            escrito = true;
        });
        return escrito;
    };
    model->Revert = [this] {
        RunHandler(this, [this] {
            if (db::TDataSet* ds = DataSet(); ds && (ds->State() == db::dsEdit || ds->State() == db::dsInsert))
                ds->Cancel();
        });
    };
    view->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    view->installEventFilter(new EscapeCancela(view, [this] {
        if (!Editing) return false;
        db::TDataSet* ds = DataSet();
        return ds && ds->Active() && (ds->State() == db::dsEdit || ds->State() == db::dsInsert);
    }, [model] { model->revert(); }));
    QObject::connect(view, &QTableView::doubleClicked, view, [this](const QModelIndex&) {
        if (OnDblClick) RunHandler(this, [this] { OnDblClick(this); });
    });
    LigaCaixas(this, view, model, [this] { return !ReadOnly && Enabled(); });
}

TDBGrid::~TDBGrid() { SetDataSource(nullptr); }

void TDBGrid::SetDataSource(TDataSource* source) {
    TDataLink::SetDataSource(source);
    Reload();
}

bool TDBGrid::TitleBold() const { return static_cast<QTableView*>(Widget())->horizontalHeader()->font().bold(); }

void TDBGrid::SetTitleBold(bool bold) {
    auto* header = static_cast<QTableView*>(Widget())->horizontalHeader();
    QFont f = header->font();
    f.setBold(bold);
    header->setFont(f);
}

std::vector<TColumn> TDBGrid::AllColumns() const {
    std::vector<TColumn> out;
    if (Columns.empty()) return ShownColumns();
    size_t shown = 0;
    for (TColumn c : Columns) {
        if (c.Visible) {
            if (c.Width <= 0 && shown < fitted_.size()) c.Width = fitted_[shown];
            ++shown;
        }
        if (c.Width <= 0) c.Width = kDefaultColumnWidth;
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<TColumn> TDBGrid::ShownColumns() const {
    std::vector<TColumn> out;
    if (!Columns.empty()) {
        for (const TColumn& c : AllColumns())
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
        if (static_cast<size_t>(i) < fitted_.size()) c.Width = fitted_[static_cast<size_t>(i)];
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

TGridCellDraw TDBGrid::CellDraw(int row, int column) const {
    return static_cast<DataSetModel*>(model_)->Draw(row, column);
}

int TDBGrid::RowCount() const { return static_cast<DataSetModel*>(model_)->AllRows(); }

void TDBGrid::ClickTitle(int column) {
    const auto shown = ShownColumns();
    if (column < 0 || column >= static_cast<int>(shown.size())) return;
    if (OnTitleClick) OnTitleClick(*this, shown[static_cast<size_t>(column)]);
}

void TDBGrid::Reload() {
    auto* model = static_cast<DataSetModel*>(model_);
    auto* view = static_cast<QTableView*>(Widget());
    const std::vector<int> widths = fitted_;
    fitted_.clear();
    model->Reload();
    SetRowHeight(view);
    fitted_ = WidthsAfterReload(view, model, fitKey_, widths);
    ApplyWidths(view, fitted_);
    ShowCurrent(view, model, selectedIndex_, syncing_);
}

void TDBGrid::DataChanged(db::TDataEvent event, const db::TField*) {
    auto* view = static_cast<QTableView*>(Widget());
    auto* model = static_cast<DataSetModel*>(model_);
    if (event == db::deDataSetScroll) {
        // A walk past the rows shown read on: they are shown before the current row is.
        if (!model->Follow()) Reload();
        else ShowCurrent(view, model, selectedIndex_, syncing_);
        return;
    }
    if (event == db::deDataSetChange) {
        Reload();
        return;
    }
    // A record changed in place, or a new one is being inserted: painted again, the new record
    // as a row of its own.
    if (!model->Follow()) Reload();
    else ShowCurrent(view, model, selectedIndex_, syncing_);
}

TcxGridDBTableView::TcxGridDBTableView(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {}

void TcxGridDBTableView::SetDataSource(TDataSource* source) {
    TDataLink::SetDataSource(source);
    if (Changed) Changed();
}

std::vector<TcxGridDBColumn> TcxGridDBTableView::VisibleColumns() const {
    std::vector<TcxGridDBColumn> out;
    const std::vector<int> widths = ShownWidths ? ShownWidths() : std::vector<int>();
    for (const auto& c : Columns)
        if (c.Visible) {
            out.push_back(c);
            const size_t i = out.size() - 1;
            if (i < widths.size()) out.back().Width = widths[i];
            if (out.back().Width <= 0) out.back().Width = kDefaultColumnWidth;
        }
    return out;
}

std::vector<TcxGridDBColumn> TcxGridDBTableView::AllColumns() const {
    std::vector<TcxGridDBColumn> out;
    const std::vector<int> widths = ShownWidths ? ShownWidths() : std::vector<int>();
    size_t shown = 0;
    for (TcxGridDBColumn c : Columns) {
        if (c.Visible) {
            if (shown < widths.size()) c.Width = widths[shown];
            ++shown;
        }
        if (c.Width <= 0) c.Width = kDefaultColumnWidth;
        out.push_back(std::move(c));
    }
    return out;
}

TcxGridDBColumn* TcxGridDBTableView::ClickedColumn() {
    const int i = Controller.ClickedColumnIndex;
    return i >= 0 && i < static_cast<int>(Columns.size()) ? &Columns[static_cast<size_t>(i)] : nullptr;
}

void TcxGridDBTableView::ClickHeader(int visibleColumn) {
    int shown = -1;
    for (size_t i = 0; i < Columns.size(); ++i) {
        if (!Columns[i].Visible || ++shown != visibleColumn) continue;
        Controller.ClickedColumnIndex = static_cast<int>(i);
        if (OnColumnHeaderClick) OnColumnHeaderClick(*this, Columns[i]);
        return;
    }
}

int TcxGridDBTableView::RowCount() const {
    const db::TDataSet* d = DataSet();
    return d && d->Active() ? d->RecordCount() : 0;
}

int TcxGridDBTableView::FocusedRowIndex() const {
    const db::TDataSet* d = DataSet();
    return d && d->Active() && !d->IsEmpty() ? d->RecNo() - 1 : -1;
}

void TcxGridDBTableView::SetFocusedRowIndex(int row) {
    db::TDataSet* d = DataSet();
    if (!d || !d->Active() || row < 0 || row >= d->FetchUpTo(row + 1)) return;
    d->SetRecNo(row + 1);
}

void TcxGridDBTableView::ApplyBestFit() {
    if (BestFit) BestFit();
}

void TcxGridDBTableView::DataChanged(db::TDataEvent event, const db::TField*) {
    if (event == db::deDataSetScroll) {
        if (Scrolled) Scrolled();
        return;
    }
    if (event == db::deDataSetChange) {
        if (Changed) Changed();
    } else if (Scrolled) {
        Scrolled();
    }
}

namespace {

// Runs a step whenever the watched widget is resized.
class TAoRedimensionar final : public QObject {
public:
    TAoRedimensionar(QObject* parent, std::function<void()> passo) : QObject(parent), passo_(std::move(passo)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) passo_();
        return false;
    }

private:
    std::function<void()> passo_;
};

// The pack's table: paints the view's text for no rows over an empty data area.
class TTabelaPacote final : public QTableView {
public:
    std::function<std::string()> TextoVazio;

protected:
    void paintEvent(QPaintEvent* event) override {
        QTableView::paintEvent(event);
        const std::string texto = TextoVazio ? TextoVazio() : std::string();
        if (texto.empty()) return;
        QPainter p(viewport());
        p.setPen(QColor(128, 128, 128));
        p.drawText(viewport()->rect().adjusted(4, 8, -4, 0), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromStdString(texto));
    }
};

}  // namespace

TcxGrid::TcxGrid(TComponent* owner, std::string name) : TWinControl(owner, std::move(name), new TTabelaPacote) {
    SetTabStop(true);
    auto* view = static_cast<QTableView*>(Widget());
    // Columns fitted to the width follow the data area's width.
    view->viewport()->installEventFilter(new TAoRedimensionar(view, [this] { FitToWidth(); }));
    view->setHorizontalHeader(new BandedHeader(view));
    static_cast<TTabelaPacote*>(view)->TextoVazio = [this] { return EmptyTextShown(); };
    auto* model = new DataSetModel(
        view, [this] { return view_ ? view_->DataSet() : nullptr; },
        [this] {
            std::vector<TGridColumnInfo> out;
            if (!view_) return out;
            for (const auto& c : view_->Columns) {
                if (!c.Visible) continue;
                TGridColumnInfo i;
                i.Field = c.FieldName;
                i.Title = c.Caption;
                i.Width = c.Width;
                i.Alignment = c.Alignment;
                i.TitleAlignment = c.HeaderAlignment;
                i.CheckBox = c.CheckBox;
                out.push_back(std::move(i));
            }
            return out;
        },
        [this] { return view_ ? view_->OnCustomDrawCell : TGridDrawCellEvent(); },
        [view] { return view->hasFocus(); });
    model_ = model;
    model->Guard = [this](const std::function<void()>& read) { return RunHandler(this, read); };
    SetUpTable(view, model, false);
    SetRowHeight(view);
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, view, [this](int index, int, int size) {
        if (index >= 0 && index < static_cast<int>(fitted_.size())) fitted_[static_cast<size_t>(index)] = size;
    });
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                     [this](const QModelIndex& now, const QModelIndex&) {
                         if (syncing_ || !now.isValid() || !view_) return;
                         RunHandler(this, [this, now] {
                             if (db::TDataSet* ds = view_->DataSet(); ds && ds->Active() && ds->RecNo() != now.row() + 1)
                                 ds->SetRecNo(now.row() + 1);
                         });
                     });
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionClicked, view, [this](int section) {
        if (view_) RunHandler(this, [this, section] { view_->ClickHeader(section); });
    });
    QObject::connect(view, &QTableView::doubleClicked, view, [this](const QModelIndex& index) {
        if (!view_) return;
        RunHandler(this, [this, index] {
            if (db::TDataSet* ds = view_->DataSet(); ds && ds->Active()) ds->SetRecNo(index.row() + 1);
            if (view_->OnDblClick) view_->OnDblClick(*view_);
        });
    });
    LigaCaixas(this, view, model, [this] { return view_ && view_->OptionsData.Editing && Enabled(); });
}

void TcxGrid::SetView(TcxGridDBTableView* view) {
    view_ = view;
    if (view_) {
        view_->Changed = [this] { Reload(); };
        view_->Scrolled = [this] {
            auto* model = static_cast<DataSetModel*>(model_);
            if (!model->Follow()) Reload();
            else ShowCurrent(static_cast<QTableView*>(Widget()), model, 0, syncing_);
        };
        view_->BestFit = [this] {
            auto* table = static_cast<QTableView*>(Widget());
            fitted_ = FitWidths(table, static_cast<DataSetModel*>(model_), true);
            table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
            ApplyWidths(table, fitted_);
        };
        view_->ShownWidths = [this] { return fitted_; };
    }
    Reload();
}

void TcxGrid::Reload() {
    auto* model = static_cast<DataSetModel*>(model_);
    auto* table = static_cast<QTableView*>(Widget());
    const std::vector<int> widths = fitted_;
    fitted_.clear();
    model->Reload();
    SetRowHeight(table);
    static_cast<BandedHeader*>(table->horizontalHeader())->SetBands(BandRuns(view_));
    if (!view_) return;
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    fitted_ = WidthsAfterReload(table, model, fitKey_, widths);
    if (view_->OptionsView.ColumnAutoWidth) FitToWidth();
    else ApplyWidths(table, fitted_);
    // The header shows the order of the sorted column.
    int shown = -1, sorted = -1;
    TcxDataSortOrder order = TcxDataSortOrder::soNone;
    for (const TcxGridDBColumn& c : view_->Columns) {
        if (!c.Visible) continue;
        ++shown;
        if (c.SortOrder != TcxDataSortOrder::soNone && sorted < 0) {
            sorted = shown;
            order = c.SortOrder;
        }
    }
    table->horizontalHeader()->setSortIndicatorShown(sorted >= 0);
    if (sorted >= 0)
        table->horizontalHeader()->setSortIndicator(
            sorted, order == TcxDataSortOrder::soAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    ShowCurrent(table, model, 0, syncing_);
}

void TcxGrid::FitToWidth() {
    auto* table = static_cast<QTableView*>(Widget());
    auto* model = static_cast<DataSetModel*>(model_);
    if (!view_ || !view_->OptionsView.ColumnAutoWidth) return;
    // What each column needs (its own width, else its title and rows), then the room left by the
    // columns with a width of their own shared among the others in proportion to their need, so
    // the columns fill the data area and none runs past its edge.
    const std::vector<int> need = FitWidths(table, model, false);
    std::vector<bool> own;
    for (const TcxGridDBColumn& c : view_->Columns)
        if (c.Visible) own.push_back(c.Width > 0);
    if (own.size() != need.size()) return;
    const int room = table->viewport()->width();
    int fixed = 0, shared = 0, last = -1;
    for (size_t i = 0; i < need.size(); ++i) {
        if (own[i]) {
            fixed += need[i];
        } else {
            shared += need[i];
            last = static_cast<int>(i);
        }
    }
    std::vector<int> out = need;
    if (shared > 0 && room > fixed) {
        int left = room - fixed;
        for (size_t i = 0; i < need.size(); ++i) {
            if (own[i]) continue;
            const int w = static_cast<int>(i) == last ? left
                                                       : static_cast<int>(static_cast<long long>(need[i]) * (room - fixed) / shared);
            out[i] = std::max(w, 16);
            left -= out[i];
        }
    }
    fitted_ = out;
    ApplyWidths(table, fitted_);
}

std::string TcxGrid::CellText(int row, int column) const {
    return static_cast<DataSetModel*>(model_)->Text(row, column);
}

TGridCellDraw TcxGrid::CellDraw(int row, int column) const {
    return static_cast<DataSetModel*>(model_)->Draw(row, column);
}

int TcxGrid::RowCount() const { return static_cast<DataSetModel*>(model_)->AllRows(); }

std::vector<TcxGridBandShown> TcxGrid::BandsShown() const {
    return static_cast<const BandedHeader*>(static_cast<QTableView*>(Widget())->horizontalHeader())->Bands();
}

std::string TcxGrid::EmptyTextShown() const {
    if (!view_ || model_->rowCount() > 0) return {};
    return view_->OptionsView.NoDataToDisplayInfoText;
}

}  // namespace korva::ui
