#include "EdicaoRegistro.h"

#include <algorithm>
#include <set>
#include <utility>

#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QWidget>

#include "DataModule_Library.h"
#include "Direitos.h"
#include "RotinasGlobais.h"
#include "core/SysUtils.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "ui/DBCtrls.h"
#include "ui/FormResource.h"
#include "ui/Forms.h"
#include "ui/Menus.h"
#include "ui/Published.h"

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

// A control the user acts with that no field stands behind and that a lock disables: a plain
// button, box, radio button, radio group or combo.
bool SoDesliga(ui::TComponent* c) {
    if (EdicaoDeDados(c)) return false;
    return dynamic_cast<ui::TButton*>(c) || dynamic_cast<ui::TCheckBox*>(c) || dynamic_cast<ui::TRadioButton*>(c) ||
           dynamic_cast<ui::TCustomRadioGroup*>(c) || dynamic_cast<ui::TComboBox*>(c);
}

// A plain edit or memo, which a lock makes read-only.
bool EdicaoSimples(ui::TComponent* c) { return !EdicaoDeDados(c) && dynamic_cast<ui::TCustomEdit*>(c); }

// The handlers through which the user acts on a control: kept in its entry and taken away, or
// given back.
void GuardaEventos(ui::TControl& c, TSavedObject& s) {
    s.OnEnter = std::exchange(c.OnEnter, nullptr);
    s.OnExit = std::exchange(c.OnExit, nullptr);
    s.OnKeyDown = std::exchange(c.OnKeyDown, nullptr);
    s.OnKeyPress = std::exchange(c.OnKeyPress, nullptr);
    s.OnClick = std::exchange(c.OnClick, nullptr);
    s.OnDblClick = std::exchange(c.OnDblClick, nullptr);
}

void DevolveEventos(ui::TControl& c, const TSavedObject& s) {
    c.OnEnter = s.OnEnter;
    c.OnExit = s.OnExit;
    c.OnKeyDown = s.OnKeyDown;
    c.OnKeyPress = s.OnKeyPress;
    c.OnClick = s.OnClick;
    c.OnDblClick = s.OnDblClick;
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
        } else if (EdicaoDeDados(c) || EdicaoSimples(c)) {
            if (auto* check = dynamic_cast<ui::TDBCheckBox*>(c)) {
                grava(c, check->Enabled(), false);
                check->SetEnabled(false);
            } else {
                // Read-only, it still takes the focus: its handlers go, so that entering, leaving
                // or a key there runs nothing.
                if (!gravados.count(c)) {
                    grava(c, static_cast<ui::TControl*>(c)->Enabled(), SomenteLeitura(c));
                    GuardaEventos(*static_cast<ui::TControl*>(c), salvos.back());
                }
                DefineSomenteLeitura(c, true);
                if (TemCorDeEdicao(c)) DefineCor(c, ui::clBtnFace);
            }
        } else if (SoDesliga(c)) {
            auto* controle = static_cast<ui::TControl*>(c);
            grava(c, controle->Enabled(), false);
            controle->SetEnabled(false);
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
        else if (SoDesliga(s.SavedObject)) static_cast<ui::TControl*>(s.SavedObject)->SetEnabled(s.Enabled);
        else {
            DefineSomenteLeitura(s.SavedObject, s.ReadOnly);
            if (TemCorDeEdicao(s.SavedObject)) DefineCor(s.SavedObject, s.Color);
            DevolveEventos(*static_cast<ui::TControl*>(s.SavedObject), s);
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

// ---- the record base forms' shared body -----------------------------------------------------------------

namespace {

constexpr ui::TFieldInfo kCamposRegistro[] = {
    ui::Field<&TRegistroBase::PopupMenu1>("PopupMenu1"),
    ui::Field<&TRegistroBase::Novo1>("Novo1"),
    ui::Field<&TRegistroBase::Grava1>("Grava1"),
    ui::Field<&TRegistroBase::Sair1>("Sair1"),
    ui::Field<&TRegistroBase::N1>("N1"),
    ui::Field<&TRegistroBase::PopupMenu2>("PopupMenu2"),
    ui::Field<&TRegistroBase::Adiciona1>("Adiciona1"),
    ui::Field<&TRegistroBase::Modifica1>("Modifica1"),
    ui::Field<&TRegistroBase::Exclui1>("Exclui1"),
    ui::Field<&TRegistroBase::Panel_ToolBar>("Panel_ToolBar"),
    ui::Field<&TRegistroBase::Bevel_Panel>("Bevel_Panel"),
    ui::Field<&TRegistroBase::Panel_TopToolBar>("Panel_TopToolBar"),
    ui::Field<&TRegistroBase::ToolBar1>("ToolBar1"),
    ui::Field<&TRegistroBase::B_Novo>("B_Novo"),
    ui::Field<&TRegistroBase::B_Grava>("B_Grava"),
    ui::Field<&TRegistroBase::B_Sair>("B_Sair"),
};

}  // namespace

// No resource of its own: each record base form's resource declares the whole form, these
// components included.
const ui::TComponentClass TRegistroBase::Class{"TRegistroBase", &ui::TForm::Class, nullptr, {}, {}, kCamposRegistro};

TRegistroBase::TRegistroBase(ui::TComponent* owner, std::string name) : TForm(owner, std::move(name)) {}

void TRegistroBase::UsaTraducao(lang::TsiLang* traducao) {
    traducao_ = traducao;
    edicao::RealinhaAoRedimensionar(*this);
    // The texts in the active language: Portuguese until the dispatcher says otherwise.
    traducao_->Apply(*this);
    traducao_->OnChangeLanguage = [this](lang::TsiLang& t) { t.Apply(*this); };
    if (DataModule_Library) traducao_->SetDispatcher(DataModule_Library->siLangDispatcher_Main);
}

TRegistroBase::~TRegistroBase() = default;

void TRegistroBase::LeDireitos() {
    const direitos::TDireitos d = direitos::LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

bool TRegistroBase::RegistroNovo() const {
    return MainTable && MainTable->Active() &&
           (MainTable->State() == db::dsInsert || MainTable->UpdateStatus() == db::usInserted);
}

void TRegistroBase::RestauraObjetos() {
    if (SavedObjectsCount <= 0 || SavedObjects.empty()) return;
    OnShow = SavedObjects[0].OnShow;
    edicao::RestauraFormulario(*this, SavedObjects, SavedObjectsCount);
}

void TRegistroBase::PreparaNovo(db::TQuery& MTable) {
    RestauraObjetos();
    SavedObjectsCount = 0;
    SavedObjects.clear();
    MainTable = &MTable;
    SaveObjectsNow = false;
}

void TRegistroBase::PreparaAlteracao(db::TQuery& MTable) {
    MainTable = &MTable;
    LeDireitos();
    if (!OnShow && SavedObjectsCount > 0 && !SavedObjects.empty()) OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
}

void TRegistroBase::MostraECancelaPendente() {
    ShowModal();
    if (MainTable->State() == db::dsInsert || MainTable->State() == db::dsEdit) MainTable->Cancel();
}

void TRegistroBase::MostraSemGravar(bool grava, bool novo) {
    B_Grava->SetEnabled(false);
    B_Novo->SetEnabled(false);
    Grava1->SetEnabled(false);
    Novo1->SetEnabled(false);
    struct Devolve {
        TRegistroBase* f;
        bool grava, novo;
        ~Devolve() {
            f->B_Grava->SetEnabled(grava);
            f->Grava1->SetEnabled(grava);
            f->B_Novo->SetEnabled(novo);
            f->Novo1->SetEnabled(novo);
        }
    } devolve{this, grava, novo};
    ShowModal();
}

void TRegistroBase::Altera() { MainTable->Edit(); }

void TRegistroBase::Cancela() {
    if (MainTable) MainTable->CancelUpdates();
}

void TRegistroBase::ExecutaOnExit() { edicao::ExecutaSaidaPendente(*this); }

void TRegistroBase::ExigeGravacao() const {
    if (!MainTable) throw Exception("Nenhum registro em edição para gravar.");
    if (RegistroNovo()) {
        if (NO_Insert) direitos::Recusa(direitos::kSemInclusao);
    } else if (NO_Update) {
        direitos::Recusa(direitos::kSemAlteracao);
    }
}

void TRegistroBase::GravaNaTransacao(const std::function<void()>& aoGravar) {
    // The record stays as typed, in edit mode, when the save fails.
    NaTransacao([this] { MainTable->Post(); }, aoGravar, [this] {
        if (MainTable->Active()) Altera();
    });
}

void TRegistroBase::ExcluiNaTransacao(const std::function<void()>& aoExcluir) {
    NaTransacao([this] { MainTable->Delete(); }, aoExcluir, [this] { Cancela(); });
}

void TRegistroBase::NaTransacao(const std::function<void()>& muda, const std::function<void()>& aoAplicar,
                                const std::function<void()>& aoFalhar) {
    try {
        // One unit: a transaction, or a savepoint inside the host's.
        db::TTransaction transacao(MainTable->GetDatabase());
        muda();
        MainTable->ApplyUpdates();
        aoAplicar();
        transacao.Commit();
    } catch (...) {
        // The failure goes on as raised; a failing clean-up must not hide it.
        try {
            aoFalhar();
        } catch (...) {
        }
        throw;
    }
    MainTable->CommitUpdates();
}

void TRegistroBase::TravaParaLeitura() {
    // A second lock before the next new record keeps the states recorded by the first one, so
    // that the restore gives back the states from before any lock.
    if (SavedObjectsCount <= 0) {
        SavedObjects.assign(1, TSavedObject{});
        SavedObjectsCount = 1;
    }
    SavedObjects.resize(static_cast<size_t>(SavedObjectsCount));
    SavedObjects[0].OnShow = OnShow;
    OnShow = nullptr;
    edicao::TravaFormulario(*this, SavedObjects, SavedObjectsCount, B_Sair, Sair1);
    SaveObjectsNow = false;
}

void TRegistroBase::MantemTrava() {
    if (!Travado() || SavedObjects.empty() || mantendoTrava_) return;
    mantendoTrava_ = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{mantendoTrava_};
    edicao::TravaFormulario(*this, SavedObjects, SavedObjectsCount, B_Sair, Sair1);
}

void TRegistroBase::AfterHandler() { MantemTrava(); }

ui::TDBEdit* TRegistroBase::EditQueNaoCabe() const {
    auto* edit = dynamic_cast<ui::TDBEdit*>(ActiveControl());
    return edit && !edit->PendingTextFits() ? edit : nullptr;
}

void TRegistroBase::PerguntaAoFechar(ui::TCloseAction& Action, const std::string& pergunta,
                                     const std::function<void()>& grava, ui::TDBEdit* recusado) {
    if (!recusado && !MainTable->UpdatesPending() && !DadosAlterados(MainTable)) return;
    const ui::TModalResult resposta =
        ui::MessageDlg(pergunta, ui::TMsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo | ui::mbCancel);
    if (resposta == ui::mrYes) {
        const ui::TCloseAction pedida = Action;
        Action = ui::TCloseAction::caNone;  // a failed save keeps the form open
        grava();
        Action = pedida;
    } else if (resposta == ui::mrNo) {
        Cancela();
        if (recusado) recusado->Reset();  // goes with the record
    } else {
        Action = ui::TCloseAction::caNone;
    }
}

void TRegistroBase::AvancaComEnter(char& Key) {
    if (Key != 13) return;
    ui::TControl* ativo = ActiveControl();
    if (auto* grid = dynamic_cast<ui::TDBGrid*>(ativo)) {
        const int colunas = static_cast<int>(grid->ShownColumns().size());
        grid->SetSelectedIndex(grid->SelectedIndex() >= colunas - 1 ? 0 : grid->SelectedIndex() + 1);
        return;  // the grid still gets the key
    }
    if (dynamic_cast<ui::TCustomMemo*>(ativo)) return;
    Key = 0;
    SelectNext(ativo, true);
}
