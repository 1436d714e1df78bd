#include "C_DetailGrid5.h"

#include <set>

#include <QDialog>

#include "BarraFerramentas.h"
#include "DataModule_Library.h"
#include "Direitos.h"
#include "PesquisaComum.h"
#include "RotinasGlobais.h"
#include "core/SysUtils.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "lang/SiLang.h"
#include "ui/Application.h"
#include "ui/DBCtrls.h"
#include "ui/Menus.h"

using namespace korva;
using korva::ui::TComponent;

namespace {

struct TTexto {
    const char* Componente;
    const char* Propriedade;
    const char* Textos[3];
};
const TTexto kTextos[] = {
    {"B_Novo", "Caption", {"&Novo", "&Nuevo", "&New"}},
    {"B_Novo", "Hint", {"Gravar e inserir um registro", "Grabar e insertar un registro", "Save and insert a record"}},
    {"B_Grava", "Caption", {"&Grava", "&Graba", "&Save"}},
    {"B_Grava", "Hint", {"Gravar e fechar a tela", "Grabar y cerrar la pantalla", "Save and close the screen"}},
    {"B_Sair", "Caption", {"&Sair", "&Salir", "&Exit"}},
    {"B_Sair", "Hint", {"Fechar a janela", "Cerrar la ventana", "Close the window"}},
    {"Novo1", "Caption", {"&Novo", "&Nuevo", "&New"}},
    {"Grava1", "Caption", {"&Grava", "&Graba", "&Save"}},
    {"Sair1", "Caption", {"&Sair", "&Salir", "&Exit"}},
    {"Adiciona1", "Caption", {"&Adiciona", "&Agrega", "&Add"}},
    {"Modifica1", "Caption", {"&Modifica", "&Modifica", "&Modify"}},
    {"Exclui1", "Caption", {"&Exclui", "&Elimina", "&Delete"}},
    {"IDS_0", "String", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"}},
    {"IDS_1", "String", {"Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?", "Do you save record?"}},
};

void Vazio(std::uint8_t) {}

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(TComponent* owner, std::string name) : TForm(owner, std::move(name)) {
    SetCaption("F_DetailGrid5");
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
    Modifica1 = PopupMenu2->Add("Modifica1", "&Modifica", "Enter");
    Exclui1 = PopupMenu2->Add("Exclui1", "&Exclui", "Ctrl+Del");
    SetPopupMenu(PopupMenu1);

    ToolBar1 = barra::CriaBarraFerramentas(this, "ToolBar1");
    Panel_ToolBar = Find<ui::TPanel>("Panel_ToolBar");
    Panel_TopToolBar = Find<ui::TPanel>("Panel_TopToolBar");
    Bevel_Panel = Find<ui::TBevel>("Bevel_Panel");
    ToolBar1->ButtonWidth = 67;
    B_Novo = barra::CriaBotaoBarra(this, ToolBar1, "B_Novo", "&Novo");
    B_Novo->SetHint("Gravar e inserir um registro");
    barra::CriaDivisorBarra(this, ToolBar1, "Template_Separator1");
    Template_Separator1 = Find<ui::TToolButton>("Template_Separator1");
    B_Grava = barra::CriaBotaoBarra(this, ToolBar1, "B_Grava", "&Grava");
    B_Grava->SetHint("Gravar e fechar a tela");
    barra::CriaDivisorBarra(this, ToolBar1, "Template_Separator2");
    Template_Separator2 = Find<ui::TToolButton>("Template_Separator2");
    B_Sair = barra::CriaBotaoBarra(this, ToolBar1, "B_Sair", "&Sair");
    B_Sair->SetHint("Fechar a janela");
    edicao::RealinhaAoRedimensionar(*this);

    siLang_F_DetailGrid5 = new lang::TsiLang(this, "siLang_F_DetailGrid5", {"Portuguese", "Spanish", "English"});
    for (const TTexto& t : kTextos)
        siLang_F_DetailGrid5->AddText(t.Componente, t.Propriedade, {t.Textos[0], t.Textos[1], t.Textos[2]});
    siLang_F_DetailGrid5->OnChangeLanguage = [this](lang::TsiLang&) { TrocaIdioma(); };
    if (DataModule_Library) siLang_F_DetailGrid5->SetDispatcher(DataModule_Library->siLangDispatcher_Main);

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
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

void TF_DetailGrid5::TrocaIdioma() {
    for (const TTexto& t : kTextos) {
        const std::string texto = siLang_F_DetailGrid5->Text(t.Componente, t.Propriedade);
        TComponent* c = FindComponent(t.Componente);
        if (auto* item = dynamic_cast<ui::TMenuItem*>(c)) {
            item->SetCaption(texto);
        } else if (auto* control = dynamic_cast<ui::TControl*>(c)) {
            if (std::string(t.Propriedade) == "Hint") control->SetHint(texto);
            else control->SetCaption(texto);
        }
    }
}

void TF_DetailGrid5::LeDireitos() {
    const direitos::TDireitos d = direitos::LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

bool TF_DetailGrid5::RegistroNovo() const {
    return MainTable && MainTable->Active() &&
           (MainTable->State() == db::dsInsert || MainTable->UpdateStatus() == db::usInserted);
}

void TF_DetailGrid5::Restaura() {
    if (SavedObjectsCount <= 0 || SavedObjects.empty()) return;
    OnShow = SavedObjects[0].OnShow;
    edicao::RestauraFormulario(*this, SavedObjects, SavedObjectsCount);
}

void TF_DetailGrid5::NovoRegistro(db::TQuery& MTable) {
    MainTable = &MTable;
    LeDireitos();
    Restaura();
    SavedObjectsCount = 0;
    SavedObjects.clear();
    SaveObjectsNow = false;
    if (NO_Insert) {
        B_Novo->SetEnabled(false);
        Novo1->SetEnabled(false);
    }
    Novo();
    ShowModal();
    if (MainTable->State() == db::dsInsert || MainTable->State() == db::dsEdit) MainTable->Cancel();
}

void TF_DetailGrid5::AlteraRegistro(db::TQuery& MTable) {
    MainTable = &MTable;
    LeDireitos();
    if (!OnShow && SavedObjectsCount > 0 && !SavedObjects.empty()) OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    if (NO_Insert) {
        B_Novo->SetEnabled(false);
        Novo1->SetEnabled(false);
    }
    Altera();
    ShowModal();
    if (MainTable->State() == db::dsInsert || MainTable->State() == db::dsEdit) MainTable->Cancel();
}

void TF_DetailGrid5::ExcluiRegistro(db::TQuery& MTable, bool Pergunta, int Retorno) {
    // Without the question, a caller's answer other than Yes ends here, silently.
    if (!Pergunta && Retorno != ui::mrYes) return;
    MainTable = &MTable;
    // The right is checked where the row is deleted, whoever calls.
    LeDireitos();
    if (NO_Delete) direitos::Recusa(direitos::kSemExclusao);
    if (Pergunta)
        Retorno = ui::MessageDlg(siLang_F_DetailGrid5->Text("IDS_0", "String"), ui::TMsgDlgType::mtConfirmation,
                                 ui::mbYes | ui::mbNo);
    if (Retorno != ui::mrYes) return;
    try {
        db::TTransaction transacao(MainTable->GetDatabase());
        MainTable->Delete();
        MainTable->ApplyUpdates();
        if (OnCommit) OnCommit(1);
        transacao.Commit();
    } catch (...) {
        try {
            Cancela();
        } catch (...) {
        }
        throw;
    }
    MainTable->CommitUpdates();
}

void TF_DetailGrid5::ConsultaRegistro(db::TQuery& MTable) {
    MainTable = &MTable;
    const bool grava = Grava1->Enabled();
    const bool novo = Novo1->Enabled();
    B_Grava->SetEnabled(false);
    B_Novo->SetEnabled(false);
    Grava1->SetEnabled(false);
    Novo1->SetEnabled(false);
    struct Devolve {
        TF_DetailGrid5* f;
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

void TF_DetailGrid5::Novo() { MainTable->Insert(); }

void TF_DetailGrid5::Altera() { MainTable->Edit(); }

void TF_DetailGrid5::Cancela() {
    if (MainTable) MainTable->CancelUpdates();
}

void TF_DetailGrid5::Grava() {
    if (!MainTable) throw Exception("Nenhum registro em edição para gravar.");
    // The rights are checked where the row is written.
    if (RegistroNovo()) {
        if (NO_Insert) direitos::Recusa(direitos::kSemInclusao);
    } else if (NO_Update) {
        direitos::Recusa(direitos::kSemAlteracao);
    }
    if (AntesDeGravar) AntesDeGravar();
    try {
        db::TTransaction transacao(MainTable->GetDatabase());
        MainTable->Post();
        MainTable->ApplyUpdates();
        if (OnCommit) OnCommit(0);
        transacao.Commit();
    } catch (...) {
        // The row stays as typed, in edit; the failure goes on as raised.
        try {
            if (MainTable->Active()) Altera();
        } catch (...) {
        }
        throw;
    }
    MainTable->CommitUpdates();
}

void TF_DetailGrid5::ExecutaOnExit() { edicao::ExecutaSaidaPendente(*this); }

void TF_DetailGrid5::CliqueTitulo(ui::TDBGrid& Grid, const ui::TColumn& Column) {
    auto* query = dynamic_cast<db::TQuery*>(Grid.DataSet());
    if (!query) return;
    ui::THourGlass espera;
    std::vector<std::string> linhas = query->SQL().Lines();
    const int ordem = pesquisa::UltimaLinhaCom(query->SQL(), pesquisa::kClausulaOrderBy);
    if (ordem > 0) linhas.resize(static_cast<size_t>(ordem));
    else linhas.push_back(pesquisa::kClausulaWhere);
    linhas.push_back(pesquisa::kClausulaOrderBy);
    linhas.push_back("ORDER BY " + IdentificadorSql(Column.FieldName));
    query->Close();
    query->SQL() = linhas;
    query->Open();
}

void TF_DetailGrid5::B_NovoClick(TComponent*) {
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow) OnShow(this);
}

void TF_DetailGrid5::B_GravaClick(TComponent*) {
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::B_SairClick(TComponent*) { Close(); }
void TF_DetailGrid5::Novo1Click(TComponent*) { B_Novo->Click(); }
void TF_DetailGrid5::Grava1Click(TComponent*) { B_Grava->Click(); }
void TF_DetailGrid5::Sair1Click(TComponent*) { B_Sair->Click(); }

void TF_DetailGrid5::FormCreate(TComponent*) {
    OnCommit = &Vazio;
    OnCancel = &Vazio;
    if (!FirstTabField) FirstTabField = dynamic_cast<ui::TWinControl*>(ActiveControl());
}

void TF_DetailGrid5::FormShow(TComponent*) {
    if (FirstTabField && FirstTabField->CanFocus()) FocusControl(FirstTabField);
}

void TF_DetailGrid5::FormKeyPress(TComponent*, char& Key) {
    if (Key != 13) return;
    ui::TControl* ativo = ActiveControl();
    if (auto* grid = dynamic_cast<ui::TDBGrid*>(ativo)) {
        const int colunas = static_cast<int>(grid->ShownColumns().size());
        grid->SetSelectedIndex(grid->SelectedIndex() >= colunas - 1 ? 0 : grid->SelectedIndex() + 1);
        return;
    }
    if (dynamic_cast<ui::TCustomMemo*>(ativo)) return;
    Key = 0;
    SelectNext(ativo, true);
}

void TF_DetailGrid5::FormClose(TComponent*, ui::TCloseAction& Action) {
    if (!MainTable) return;
    // A new row is never dropped without asking, whatever the update right says.
    if (NO_Update && !RegistroNovo()) return;
    if (MainTable->State() == db::dsInsert || MainTable->State() == db::dsEdit) {
        const ui::TCloseAction pedida = Action;
        Action = ui::TCloseAction::caNone;  // an exit handler that refuses keeps the dialog open
        ExecutaOnExit();
        Action = pedida;
    }
    if (!MainTable->CachedUpdates()) return;
    if (!MainTable->UpdatesPending() && !DadosAlterados(MainTable)) return;
    const ui::TModalResult resposta = ui::MessageDlg(siLang_F_DetailGrid5->Text("IDS_1", "String"),
                                                     ui::TMsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo | ui::mbCancel);
    if (resposta == ui::mrYes) {
        const ui::TCloseAction pedida = Action;
        Action = ui::TCloseAction::caNone;  // a failed save keeps the dialog open
        Grava();
        Action = pedida;
    } else if (resposta == ui::mrNo) {
        Cancela();
    } else {
        Action = ui::TCloseAction::caNone;
    }
}

void TF_DetailGrid5::FormActivate(TComponent*) {
    if (!SaveObjectsNow) return;
    Window()->raise();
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
