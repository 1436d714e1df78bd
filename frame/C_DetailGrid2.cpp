#include "C_DetailGrid2.h"

#include <set>
#include <utility>

#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include "DataModule_Library.h"
#include "Direitos.h"
#include "EdicaoRegistro.h"
#include "RotinasGlobais.h"
#include "core/SysUtils.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "lang/SiLang.h"
#include "ui/Application.h"
#include "ui/DBCtrls.h"
#include "ui/Menus.h"

using namespace korva;
using korva::ui::TComponent;

namespace {

using direitos::kSemAlteracao;
using direitos::kSemExclusao;
using direitos::kSemInclusao;
using direitos::Recusa;

// Texts of the form in the three interface languages: component, property, Portuguese,
// Spanish, English.
struct TTexto {
    const char* Componente;
    const char* Propriedade;
    const char* Textos[3];
};
const TTexto kTextos[] = {
    {"B_Novo", "Caption", {"&Novo", "&Nuevo", "&New"}},
    {"B_Novo", "Hint", {"Grava e insere um novo registro", "Graba e inserta un nuevo registro", "Saves and inserts a new record"}},
    {"B_Grava", "Caption", {"&Grava", "&Graba", "&Save"}},
    {"B_Grava", "Hint", {"Grava e fecha a tela", "Graba y cierra la pantalla", "Saves and closes the screen"}},
    {"B_Sair", "Caption", {"&Sair", "&Salir", "&Exit"}},
    {"B_Sair", "Hint", {"Fechar a tela", "Cerrar la pantalla", "Closes the screen"}},
    {"Novo1", "Caption", {"&Novo", "&Nuevo", "&New"}},
    {"Grava1", "Caption", {"&Grava", "&Graba", "&Save"}},
    {"Sair1", "Caption", {"&Sair", "&Salir", "&Exit"}},
    {"Adiciona1", "Caption", {"&Adiciona", "&Agrega", "&Add"}},
    {"Modifica1", "Caption", {"&Modifica", "&Modifica", "&Modify"}},
    {"Exclui1", "Caption", {"&Exclui", "&Elimina", "&Delete"}},
};


}  // namespace

TF_DetailGrid2::TF_DetailGrid2(TComponent* owner, std::string name) : TForm(owner, std::move(name)) {
    SetCaption("F_DetailGrid2");
    SetClientSize(420, 260);
    KeyPreview = true;
    Window()->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    PopupMenu1 = new ui::TPopupMenu(this, "PopupMenu1");
    Novo1 = PopupMenu1->Add("Novo1", "&Novo", "Ins");
    Grava1 = PopupMenu1->Add("Grava1", "&Grava", "Ctrl+S");
    N1 = PopupMenu1->Add("N1", "-");
    Sair1 = PopupMenu1->Add("Sair1", "&Sair", "Esc");
    PopupMenu2 = new ui::TPopupMenu(this, "PopupMenu2");
    Adiciona1 = PopupMenu2->Add("Adiciona1", "&Adiciona", "Ins");
    Modifica1 = PopupMenu2->Add("Modifica1", "&Modifica", "Alt+Enter");
    Exclui1 = PopupMenu2->Add("Exclui1", "&Exclui", "Ctrl+Del");

    siLang_F_DetailGrid2 = new lang::TsiLang(this, "siLang_F_DetailGrid2", {"Portuguese", "Spanish", "English"});
    for (const TTexto& t : kTextos)
        siLang_F_DetailGrid2->AddText(t.Componente, t.Propriedade, {t.Textos[0], t.Textos[1], t.Textos[2]});

    // The white tool-bar strip.
    Panel_ToolBar = new ui::TPanel(this, "Panel_ToolBar");
    Panel_ToolBar->SetParent(this);
    Panel_ToolBar->BevelOuter = false;
    Panel_ToolBar->SetBounds(0, 0, 420, 37);
    Panel_ToolBar->SetAlign(ui::TAlign::alTop);
    Panel_ToolBar->SetColor(ui::clWhite);
    Bevel_Panel = new ui::TBevel(this, "Bevel_Panel");
    Bevel_Panel->SetParent(Panel_ToolBar);
    Bevel_Panel->SetBounds(0, 34, 420, 3);
    Bevel_Panel->SetAlign(ui::TAlign::alBottom);
    Panel_TopToolBar = new ui::TPanel(this, "Panel_TopToolBar");
    Panel_TopToolBar->SetParent(Panel_ToolBar);
    Panel_TopToolBar->BevelOuter = false;
    Panel_TopToolBar->SetBounds(0, 0, 420, 5);
    Panel_TopToolBar->SetAlign(ui::TAlign::alTop);
    Panel_TopToolBar->SetColor(ui::clWhite);
    ToolBar1 = new ui::TToolBar(this, "ToolBar1");
    ToolBar1->SetParent(Panel_ToolBar);
    ToolBar1->ButtonWidth = 67;
    ToolBar1->ButtonHeight = 26;
    ToolBar1->SetBounds(0, 5, 420, 30);
    ToolBar1->SetAlign(ui::TAlign::alTop);
    ToolBar1->SetColor(ui::clWhite);
    auto botao = [this](const char* nome, int posicao) {
        auto* b = new ui::TSpeedButton(this, nome);
        b->SetParent(ToolBar1);
        b->SetBounds(posicao * ToolBar1->ButtonWidth, 2, ToolBar1->ButtonWidth, ToolBar1->ButtonHeight);
        b->Widget()->setStyleSheet("color: navy; font-weight: bold;");
        return b;
    };
    B_Novo = botao("B_Novo", 0);
    B_Grava = botao("B_Grava", 1);
    B_Sair = botao("B_Sair", 2);
    B_Novo->SetCaption("&Novo");
    B_Novo->SetHint("Grava e insere um novo registro");
    B_Grava->SetCaption("&Grava");
    B_Grava->SetHint("Grava e fecha a tela");
    B_Sair->SetCaption("&Sair");
    B_Sair->SetHint("Fechar a tela");
    SetPopupMenu(PopupMenu1);
    edicao::RealinhaAoRedimensionar(*this);

    // Handlers of the form resource, bound by name.
    B_Novo->OnClick = [this](TComponent* s) { B_NovoClick(s); };
    B_Grava->OnClick = [this](TComponent* s) { B_GravaClick(s); };
    B_Sair->OnClick = [this](TComponent* s) { B_SairClick(s); };
    Novo1->OnClick = [this](TComponent* s) { Novo1Click(s); };
    Grava1->OnClick = [this](TComponent* s) { Grava1Click(s); };
    Sair1->OnClick = [this](TComponent* s) { Sair1Click(s); };
    OnCreate = [this](TComponent* s) { FormCreate(s); };
    OnShow = [this](TComponent* s) { FormShow(s); };
    OnActivate = [this](TComponent* s) { FormActivate(s); };
    OnClose = [this](TComponent* s, ui::TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TComponent* s, char& k) { FormKeyPress(s, k); };

    siLang_F_DetailGrid2->OnChangeLanguage = [this](lang::TsiLang&) { TrocaIdioma(); };
    if (DataModule_Library) siLang_F_DetailGrid2->SetDispatcher(DataModule_Library->siLangDispatcher_Main);
}

TF_DetailGrid2::~TF_DetailGrid2() = default;

void TF_DetailGrid2::TrocaIdioma() {
    for (const TTexto& t : kTextos) {
        const std::string texto = siLang_F_DetailGrid2->Text(t.Componente, t.Propriedade);
        TComponent* c = FindComponent(t.Componente);
        if (auto* item = dynamic_cast<ui::TMenuItem*>(c)) {
            item->SetCaption(texto);
        } else if (auto* control = dynamic_cast<ui::TControl*>(c)) {
            if (std::string(t.Propriedade) == "Hint") control->SetHint(texto);
            else control->SetCaption(texto);
        }
    }
}

// ---- rights and state ----------------------------------------------------------------------------------

void TF_DetailGrid2::LeDireitos() {
    const direitos::TDireitos d = direitos::LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

// A row that the database does not have yet: being inserted, or inserted in the cache and put
// back into edit mode after a failed save.
bool TF_DetailGrid2::RegistroNovo() const {
    return MainTable && MainTable->Active() &&
           (MainTable->State() == db::dsInsert || MainTable->UpdateStatus() == db::usInserted);
}

void TF_DetailGrid2::RestauraObjetos() {
    if (SavedObjectsCount <= 0 || SavedObjects.empty()) return;
    OnShow = SavedObjects[0].OnShow;
    edicao::RestauraFormulario(*this, SavedObjects, SavedObjectsCount);
}

// ---- operations called by the list screens -------------------------------------------------------------

void TF_DetailGrid2::NovoRegistro(db::TQuery& MTable) {
    LeDireitos();
    RestauraObjetos();
    SavedObjectsCount = 0;
    SavedObjects.clear();
    MainTable = &MTable;
    SaveObjectsNow = false;
    Novo();
    ShowModal();
    if (MainTable->State() == db::dsInsert || MainTable->State() == db::dsEdit) MainTable->Cancel();
}

void TF_DetailGrid2::AlteraRegistro(db::TQuery& MTable) {
    MainTable = &MTable;
    LeDireitos();
    if (!OnShow && SavedObjectsCount > 0 && !SavedObjects.empty()) OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    Altera();
    ShowModal();
    if (MainTable->State() == db::dsInsert || MainTable->State() == db::dsEdit) MainTable->Cancel();
}

void TF_DetailGrid2::ExcluiRegistro(db::TQuery& MTable) {
    LeDireitos();
    if (NO_Delete) Recusa(kSemExclusao);
    if (ui::MessageDlg("Deseja excluir registro?", ui::TMsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    MainTable = &MTable;
    try {
        // One unit: a transaction, or a savepoint inside the host's.
        db::TTransaction transacao(MainTable->GetDatabase());
        MainTable->Delete();
        MainTable->ApplyUpdates();
        if (OnCommit) OnCommit(1);
        transacao.Commit();
    } catch (...) {
        // The failure goes on as raised; a failing clean-up must not hide it.
        try {
            Cancela();
        } catch (...) {
        }
        throw;
    }
    MainTable->CommitUpdates();
}

void TF_DetailGrid2::ConsultaRegistro(db::TQuery& MTable) {
    MainTable = &MTable;
    B_Grava->SetEnabled(false);
    B_Novo->SetEnabled(false);
    Grava1->SetEnabled(false);
    Novo1->SetEnabled(false);
    struct Reabilita {
        TF_DetailGrid2* f;
        ~Reabilita() {
            f->B_Grava->SetEnabled(true);
            f->B_Novo->SetEnabled(true);
            f->Grava1->SetEnabled(true);
            f->Novo1->SetEnabled(true);
        }
    } reabilita{this};
    ShowModal();
}

// ---- the record --------------------------------------------------------------------------------------

void TF_DetailGrid2::Novo() { MainTable->Insert(); }

void TF_DetailGrid2::Altera() { MainTable->Edit(); }

void TF_DetailGrid2::Cancela() {
    if (MainTable) MainTable->CancelUpdates();
}

void TF_DetailGrid2::Grava() {
    ExecutaOnExit();
    if (!MainTable) throw Exception("Nenhum registro em edição para gravar.");
    if (RegistroNovo()) {
        if (NO_Insert) Recusa(kSemInclusao);
    } else if (NO_Update) {
        Recusa(kSemAlteracao);
    }
    try {
        // One unit: a transaction, or a savepoint inside the host's.
        db::TTransaction transacao(MainTable->GetDatabase());
        MainTable->Post();
        MainTable->ApplyUpdates();
        if (OnCommit) OnCommit(0);
        transacao.Commit();
    } catch (...) {
        // The record stays as typed, in edit mode; the failure goes on as raised.
        try {
            if (MainTable->Active()) MainTable->Edit();
        } catch (...) {
        }
        throw;
    }
    MainTable->CommitUpdates();
}

void TF_DetailGrid2::ExecutaOnExit() { edicao::ExecutaSaidaPendente(*this); }

// ---- handlers ------------------------------------------------------------------------------------------

void TF_DetailGrid2::B_NovoClick(TComponent*) {
    Grava();
    Novo();
    FormShow(this);
}

void TF_DetailGrid2::B_GravaClick(TComponent*) {
    Grava();
    Close();
}

void TF_DetailGrid2::B_SairClick(TComponent*) { Close(); }
void TF_DetailGrid2::Novo1Click(TComponent*) { B_Novo->Click(); }
void TF_DetailGrid2::Grava1Click(TComponent*) { B_Grava->Click(); }
void TF_DetailGrid2::Sair1Click(TComponent*) { B_Sair->Click(); }

void TF_DetailGrid2::FormCreate(TComponent*) {
    OnCommit = [](std::uint8_t) {};
    OnCancel = [](std::uint8_t) {};
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::FormShow(TComponent*) {
    try {
        if (FirstTabField && FirstTabField->Enabled() && FirstTabField->CanFocus()) FocusControl(FirstTabField);
    } catch (...) {
    }
}

void TF_DetailGrid2::FormActivate(TComponent*) {
    if (!SaveObjectsNow) return;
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

void TF_DetailGrid2::MantemTrava() {
    if (!Travado() || SavedObjects.empty()) return;
    edicao::TravaFormulario(*this, SavedObjects, SavedObjectsCount, B_Sair, Sair1);
}

void TF_DetailGrid2::FormClose(TComponent*, ui::TCloseAction& Action) {
    if (!MainTable) return;
    // A new row is never dropped without asking, whatever the update right says.
    if (NO_Update && !RegistroNovo()) return;
    if (!MainTable->CachedUpdates()) return;
    // Text typed into the focused control and not yet written to its field is a change too:
    // it is written first, so the question sees it and nothing typed is dropped. A text the
    // field refuses keeps the form open, with the error shown.
    if (ui::TControl* ativo = ActiveControl(); ativo && dynamic_cast<ui::TFieldDataLink*>(ativo)) {
        const ui::TCloseAction pedida = Action;
        Action = ui::TCloseAction::caNone;
        ativo->BeforeExit();
        Action = pedida;
    }
    if (!MainTable->UpdatesPending() && !DadosAlterados(MainTable)) return;
    const ui::TModalResult resposta =
        ui::MessageDlg("Dados alterados. Deseja gravar o registro?", ui::TMsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo | ui::mbCancel);
    if (resposta == ui::mrYes) {
        const ui::TCloseAction pedida = Action;
        Action = ui::TCloseAction::caNone;  // a failed save keeps the form open
        Grava();
        Action = pedida;
    } else if (resposta == ui::mrNo) {
        Cancela();
    } else {
        Action = ui::TCloseAction::caNone;
    }
}

void TF_DetailGrid2::FormKeyPress(TComponent*, char& Key) {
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
