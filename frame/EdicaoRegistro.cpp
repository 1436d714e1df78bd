#include "EdicaoRegistro.h"

#include <algorithm>
#include <set>
#include <utility>

#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QWidget>

#include "core/SysUtils.h"
#include "ui/DBCtrls.h"
#include "ui/Forms.h"
#include "ui/Menus.h"

using namespace korva;

namespace edicao {

namespace {

// Keeps the aligned strip across the window's width when a screen resizes the form.
class TRealinha final : public QObject {
public:
    TRealinha(QWidget* janela, ui::TWinControl* form) : QObject(janela), form_(form) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == parent()) form_->Realign();
        return false;
    }

private:
    ui::TWinControl* form_;
};

}  // namespace

bool EdicaoDeDados(ui::TComponent* c) {
    return dynamic_cast<ui::TFieldDataLink*>(c) != nullptr &&
           (dynamic_cast<ui::IReadOnlyControl*>(c) != nullptr || dynamic_cast<ui::IcxEditControl*>(c) != nullptr ||
            dynamic_cast<ui::TDBCheckBox*>(c) != nullptr);
}

bool SomenteLeitura(ui::TComponent* c) {
    if (auto* cx = dynamic_cast<ui::IcxEditControl*>(c)) return cx->Properties().ReadOnly;
    if (auto* ro = dynamic_cast<ui::IReadOnlyControl*>(c)) return ro->ReadOnly();
    return false;
}

namespace {

// An edit among the data-aware controls (a line, a memo, a combo, the pack's editors), whose
// colour says whether it takes typing; check boxes and radio groups say it otherwise.
bool TemCorDeEdicao(ui::TComponent* c) {
    if (dynamic_cast<ui::TCheckBox*>(c) || dynamic_cast<ui::TCustomRadioGroup*>(c)) return false;
    return dynamic_cast<ui::TCustomEdit*>(c) || dynamic_cast<ui::TComboBox*>(c) ||
           dynamic_cast<ui::IcxEditControl*>(c);
}

// The colour an edit shows now (one never painted by the screen shows the window colour).
ui::TColor CorDe(ui::TComponent* c) {
    if (auto* cx = dynamic_cast<ui::IcxEditControl*>(c)) return cx->Style().Color;
    const QWidget* w = static_cast<ui::TControl*>(c)->Widget();
    if (!w) return ui::clWindow;
    const QColor base = w->palette().color(QPalette::Base);
    return ui::TColor::FromRgb(base.red(), base.green(), base.blue());
}

void DefineCor(ui::TComponent* c, ui::TColor cor) {
    if (auto* cx = dynamic_cast<ui::IcxEditControl*>(c)) {
        cx->Style().Color = cor;
        cx->ApplyProperties();
    } else {
        static_cast<ui::TControl*>(c)->SetColor(cor);
    }
}

}  // namespace

void DefineSomenteLeitura(ui::TComponent* c, bool readOnly) {
    if (auto* cx = dynamic_cast<ui::IcxEditControl*>(c)) {
        cx->Properties().ReadOnly = readOnly;
        cx->ApplyProperties();
    } else if (auto* ro = dynamic_cast<ui::IReadOnlyControl*>(c)) {
        ro->SetReadOnly(readOnly);
    }
}

void TravaFormulario(ui::TForm& form, TSavedObjects& salvos, std::int32_t& contagem, const ui::TComponent* botaoSair,
                     const ui::TComponent* itemSair) {
    std::set<ui::TComponent*> gravados;
    for (size_t i = 1; i < salvos.size(); ++i) gravados.insert(salvos[i].SavedObject);
    auto grava = [&](ui::TComponent* c, bool enabled, bool readOnly) {
        if (gravados.count(c)) return;
        TSavedObject s;
        s.SavedObject = c;
        s.SavedClass = c->ClassName();
        s.Enabled = enabled;
        s.ReadOnly = readOnly;
        if (TemCorDeEdicao(c)) s.Color = CorDe(c);
        salvos.push_back(std::move(s));
        ++contagem;
    };
    for (int i = 0; i < form.ComponentCount(); ++i) {
        ui::TComponent* c = form.Components(i);
        const std::string classe = c->ClassName();
        if (classe == "TSpeedButton") {
            if (c == botaoSair) continue;
            auto* b = static_cast<ui::TControl*>(c);
            grava(c, b->Enabled(), false);
            b->SetEnabled(false);
        } else if (classe == "TMenuItem") {
            if (c == itemSair) continue;
            auto* item = static_cast<ui::TMenuItem*>(c);
            grava(c, item->Enabled(), false);
            item->SetEnabled(false);
        } else if (classe == "TDBGrid") {
            auto* grid = static_cast<ui::TDBGrid*>(c);
            grava(c, grid->Enabled(), grid->ReadOnly);
            grid->ReadOnly = true;
        } else if (auto* view = dynamic_cast<ui::TcxGridDBTableView*>(c)) {
            // The pack's grids are data grids too: their views take no changes.
            grava(c, true, !view->OptionsData.Editing);
            view->OptionsData.Editing = false;
        } else if (EdicaoDeDados(c)) {
            if (auto* check = dynamic_cast<ui::TDBCheckBox*>(c)) {
                grava(c, check->Enabled(), false);
                check->SetEnabled(false);
            } else {
                grava(c, static_cast<ui::TControl*>(c)->Enabled(), SomenteLeitura(c));
                DefineSomenteLeitura(c, true);
                if (TemCorDeEdicao(c)) DefineCor(c, ui::clBtnFace);
            }
        }
    }
}

void RestauraFormulario(ui::TForm& form, const TSavedObjects& salvos, std::int32_t contagem) {
    // Only components the form still owns are touched.
    std::set<ui::TComponent*> vivos;
    for (int i = 0; i < form.ComponentCount(); ++i) vivos.insert(form.Components(i));
    const size_t n = std::min(salvos.size(), static_cast<size_t>(std::max(contagem, 0)));
    for (size_t i = 1; i < n; ++i) {
        const TSavedObject& s = salvos[i];
        if (!vivos.count(s.SavedObject)) continue;
        if (s.SavedClass == "TSpeedButton") static_cast<ui::TControl*>(s.SavedObject)->SetEnabled(s.Enabled);
        else if (s.SavedClass == "TMenuItem") static_cast<ui::TMenuItem*>(s.SavedObject)->SetEnabled(s.Enabled);
        else if (s.SavedClass == "TDBGrid") static_cast<ui::TDBGrid*>(s.SavedObject)->ReadOnly = s.ReadOnly;
        else if (auto* view = dynamic_cast<ui::TcxGridDBTableView*>(s.SavedObject))
            view->OptionsData.Editing = !s.ReadOnly;
        else if (auto* check = dynamic_cast<ui::TDBCheckBox*>(s.SavedObject)) check->SetEnabled(s.Enabled);
        else {
            DefineSomenteLeitura(s.SavedObject, s.ReadOnly);
            if (TemCorDeEdicao(s.SavedObject)) DefineCor(s.SavedObject, s.Color);
        }
    }
}

void ExecutaSaidaPendente(ui::TForm& form) {
    ui::TControl* ativo = form.ActiveControl();
    auto* edit = dynamic_cast<ui::TDBEdit*>(ativo);
    if (!edit) {
        // Other data-aware controls write their pending text too, so nothing typed is lost.
        if (ativo && dynamic_cast<ui::TFieldDataLink*>(ativo)) ativo->BeforeExit();
        return;
    }
    struct Devolve {
        ui::TForm& f;
        ui::TDBEdit* e;
        ui::TNotifyEvent handler;
        ~Devolve() {
            e->OnExit = std::move(handler);
            if (e->CanFocus()) f.FocusControl(e);
        }
    } devolve{form, edit, std::move(edit->OnExit)};
    edit->OnExit = nullptr;
    // Leaving the edit writes its text into the field; when it cannot (the error was shown), the
    // save ends here.
    if (!form.FocusControl(nullptr)) Abort();
    if (devolve.handler) devolve.handler(edit);
}

void RealinhaAoRedimensionar(ui::TForm& form) { form.Window()->installEventFilter(new TRealinha(form.Window(), &form)); }

}  // namespace edicao
