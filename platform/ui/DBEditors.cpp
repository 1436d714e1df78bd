#include "DBEditors.h"

#include <algorithm>
#include <charconv>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

#include "core/SysUtils.h"

namespace korva::ui {

TDBRadioGroup::TDBRadioGroup(TComponent* owner, std::string name) : TRadioGroup(owner, std::move(name)) {}

void TDBRadioGroup::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    for (QAbstractButton* b : Widget()->findChild<QButtonGroup*>("buttons")->buttons()) b->setEnabled(!readOnly);
}

void TDBRadioGroup::Click() {
    if (!refreshing_ && !readOnly_) {
        const int i = ItemIndex();
        if (db::TField* f = Field(); f && i >= 0 && i < static_cast<int>(Values.size()) && CanModify() && Edit() &&
                                     f->AsString() != Values[static_cast<size_t>(i)])
            f->SetAsString(Values[static_cast<size_t>(i)]);
    }
    TRadioGroup::Click();
}

void TDBRadioGroup::Refresh() {
    refreshing_ = true;
    db::TField* f = Field();
    int indice = -1;
    if (f && !f->IsNull()) {
        const auto it = std::find(Values.begin(), Values.end(), f->AsString());
        if (it != Values.end()) indice = static_cast<int>(it - Values.begin());
    }
    SetItemIndex(indice);
    refreshing_ = false;
}

void TDBRadioGroup::DataChanged(db::TDataEvent event, const db::TField* field) {
    if (event == db::deFieldChange && field && Field() != field) return;
    Refresh();
}

void TDBSpinEdit::BeforeExit() {
    if (!HasPendingText()) return;
    const std::string texto = Trim(TEdit::Caption());
    if (texto.empty()) {
        TDBEdit::BeforeExit();
        return;
    }
    long long v = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    if (erro != std::errc() || fim != texto.data() + texto.size()) throw Exception("Valor inválido: " + texto);
    const long long limitado = std::clamp<long long>(v, MinValue, MaxValue);
    if (limitado != v) TEdit::SetCaption(std::to_string(limitado));
    TDBEdit::BeforeExit();
}

TcxDBCheckBox::TcxDBCheckBox(TComponent* owner, std::string name) : TCheckBox(owner, std::move(name)) {}

void TcxDBCheckBox::Refresh() {
    refreshing_ = true;
    db::TField* f = Field();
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
    Widget()->setEnabled(Enabled() && !properties_.ReadOnly);
}

void MascaraTexto(TEdit& edit, bool mascara) {
    static_cast<QLineEdit*>(edit.Widget())->setEchoMode(mascara ? QLineEdit::Password : QLineEdit::Normal);
}

}  // namespace korva::ui
