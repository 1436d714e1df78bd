/*
 * Binds a radio group, a spin edit and a check box to dataset fields, in both directions. User
 * input goes through Edit() before the field is written. For the radio group and the check box,
 * data events arrive in DataChanged, which calls Refresh to copy the field into the widget.
 * Refresh holds refreshing_ true meanwhile, so a Click caused by that update doesn't write back to
 * the field. The spin edit leaves most of this to TDBEdit and adds arrows, stepping and bounds.
 */
#include "DBEditors.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include "core/SysUtils.h"
#include "ui/Application.h"

namespace korva::ui {

TDBRadioGroup::TDBRadioGroup(TComponent* owner, std::string name) : TRadioGroup(owner, std::move(name)) {}

void TDBRadioGroup::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    for (QAbstractButton* b : Widget()->findChild<QButtonGroup*>("buttons")->buttons()) b->setEnabled(!readOnly);
}

void TDBRadioGroup::Click() {
    if (!refreshing_ && !readOnly_) {
        const int i = ItemIndex();
        // The index is checked before Values is read, and Edit() is reached only if CanModify()
        // agrees. The comparison comes last, so choosing the value already stored calls Edit() but
        // doesn't set the field again.
        if (db::TField* f = Field(); f && i >= 0 && i < static_cast<int>(Values.size()) && CanModify() && Edit() &&
                                     f->AsString() != Values[static_cast<size_t>(i)])
            f->SetAsString(Values[static_cast<size_t>(i)]);
    }
    TRadioGroup::Click();
}

void TDBRadioGroup::Refresh() {
    refreshing_ = true;
    db::TField* f = Field();
    // Stays -1, meaning no button selected, when the field is missing, null or holds a text not in
    // Values. With Values {"A", "B"}, "B" gives 1 and "X" gives -1.
    int indice = -1;
    if (f && !f->IsNull()) {
        const auto it = std::find(Values.begin(), Values.end(), f->AsString());
        if (it != Values.end()) indice = static_cast<int>(it - Values.begin());
    }
    SetItemIndex(indice);
    refreshing_ = false;
}

void TDBRadioGroup::DataChanged(db::TDataEvent event, const db::TField* field) {
    // Only a change to some other field is skipped; a change naming no field, or any other event,
    // refreshes.
    if (event == db::deFieldChange && field && Field() != field) return;
    Refresh();
}

namespace {

constexpr int kLarguraDaSeta = 15;

// Keeps a spin edit's two arrows stacked on the right inside its frame, whatever its size.
class TSetasDoSpin final : public QObject {
public:
    // The edit is the parent, so it deletes this filter along with itself.
    TSetasDoSpin(QLineEdit* edit, QToolButton* sobe, QToolButton* desce) : QObject(edit), edit_(edit), sobe_(sobe), desce_(desce) {
        // Keeps typed text from running under the arrows.
        edit->setTextMargins(0, 0, kLarguraDaSeta + 2, 0);
        edit->installEventFilter(this);
        Coloca();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == edit_ && event->type() == QEvent::Resize) Coloca();
        // False lets the edit go on to handle the event itself.
        return false;
    }

private:
    void Coloca() {
        // For a 100 by 22 edit the inside is 98 by 20, from x 1 to 98. Both arrows start at x 84
        // and are 10 high. With an odd inner height the lower arrow takes the spare pixel.
        // QRect::right() is the last pixel inside, hence the + 1.
        const QRect dentro = edit_->rect().adjusted(1, 1, -1, -1);
        const int metade = dentro.height() / 2;
        sobe_->setGeometry(dentro.right() + 1 - kLarguraDaSeta, dentro.top(), kLarguraDaSeta, metade);
        desce_->setGeometry(dentro.right() + 1 - kLarguraDaSeta, dentro.top() + metade, kLarguraDaSeta, dentro.height() - metade);
    }
    QLineEdit* edit_;
    QToolButton* sobe_;
    QToolButton* desce_;
};

}  // namespace

TDBSpinEdit::TDBSpinEdit(TComponent* owner, std::string name) : TDBEdit(owner, std::move(name)) {
    auto* e = static_cast<QLineEdit*>(Widget());
    QToolButton* setas[2] = {};
    for (const int delta : {1, -1}) {
        auto* b = new QToolButton(e);
        b->setObjectName(delta > 0 ? QStringLiteral("sobe") : QStringLiteral("desce"));
        b->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
        // Pressing an arrow leaves keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::ArrowCursor);
        b->setAutoRepeat(true);
        b->setIconSize(QSize(7, 4));
        QObject::connect(b, &QToolButton::clicked, b, [this, delta] { RunHandler(this, [this, delta] { Step(delta); }); });
        setas[delta > 0 ? 0 : 1] = b;
    }
    new TSetasDoSpin(e, setas[0], setas[1]);
}

QWidget* TDBSpinEdit::Arrow(int delta) const {
    return Widget()->findChild<QToolButton*>(delta > 0 ? QStringLiteral("sobe") : QStringLiteral("desce"),
                                             Qt::FindDirectChildrenOnly);
}

void TDBSpinEdit::SetReadOnly(bool readOnly) {
    TDBEdit::SetReadOnly(readOnly);
    for (const int delta : {1, -1}) Arrow(delta)->setEnabled(!readOnly);
}

// Counts from the text shown, not from the field's value, so typed digits are included. Empty or
// unparsable text counts as MinValue. With bounds 0 to 10, stepping up from "10" stays at 10, and
// from empty text gives 1.
void TDBSpinEdit::Step(int delta) {
    db::TField* f = Field();
    if (ReadOnly() || !Enabled() || !f) return;
    const std::string texto = Trim(TEdit::Caption());
    long long atual = MinValue;
    if (long long v = 0; !texto.empty()) {
        const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
        if (erro == std::errc() && fim == texto.data() + texto.size()) atual = v;
    }
    if (!CanModify() || !Edit()) {
        Refresh();  // a field that can't change shows its value again
        return;
    }
    f->SetAsInteger(std::clamp<long long>(atual + delta, MinValue, MaxValue));
}

TFieldInput TDBSpinEdit::Input(const db::TField&) const { return {TFieldInput::TKind::Integer, false}; }

// An empty result means the text is accepted. Bounds aren't checked here because BeforeExit clamps
// the number.
std::string TDBSpinEdit::Refusal(const db::TField&, const std::string& text) const {
    const std::string texto = Trim(text);
    if (texto.empty() || TryStrToInt64(texto)) return {};
    return "Valor inválido: " + texto;
}

void TDBSpinEdit::BeforeExit() {
    if (!HasPendingText()) return;
    // A whole number outside the bounds is stored as the nearer one; any other text is refused
    // (`Refusal`) as the field's edit refuses it.
    if (const std::optional<int64_t> v = TryStrToInt64(Trim(TEdit::Caption()))) {
        const long long limitado = std::clamp<long long>(*v, MinValue, MaxValue);
        // Must precede the base call, so that it works on the clamped text: with MaxValue 100,
        // "150" becomes "100".
        if (limitado != *v) TEdit::SetCaption(std::to_string(limitado));
    }
    TDBEdit::BeforeExit();
}

TcxDBCheckBox::TcxDBCheckBox(TComponent* owner, std::string name) : TCheckBox(owner, std::move(name)) {}

void TcxDBCheckBox::Refresh() {
    refreshing_ = true;
    db::TField* f = Field();
    // Only exactly 1 shows as checked; null, 0 or 2 leave the box clear.
    static_cast<QCheckBox*>(Widget())->setChecked(f && !f->IsNull() && f->AsFloat() == 1.0);
    refreshing_ = false;
}

void TcxDBCheckBox::Click() {
    if (!refreshing_ && !properties_.ReadOnly) {
        if (db::TField* f = Field(); f && Edit()) f->SetAsInteger(static_cast<QCheckBox*>(Widget())->isChecked() ? 1 : 0);
    } else if (!refreshing_) {
        Refresh();  // a read-only box keeps its value
    }
    TCheckBox::Click();
}

void TcxDBCheckBox::DataChanged(db::TDataEvent event, const db::TField* field) {
    if (event == db::deFieldChange && field && Field() != field) return;
    Refresh();
}

void TcxDBCheckBox::ApplyProperties() {
    // A read-only box is disabled even when Enabled() is true.
    Widget()->setEnabled(Enabled() && !properties_.ReadOnly);
}

// Changes only how the text is displayed; the edit's content stays the same.
void MascaraTexto(TEdit& edit, bool mascara) {
    static_cast<QLineEdit*>(edit.Widget())->setEchoMode(mascara ? QLineEdit::Password : QLineEdit::Normal);
}

}  // namespace korva::ui
