/*
 * Takes a query from its caller and drives one dialog over the current or a new row of it. The
 * entry points set up the state shared with TRegistroBase, the query in MainTable and the NO_
 * rights flags, before they show the dialog or delete. The save buttons and the close question all
 * write through Grava, which checks the right, runs the descendant's checks and then opens the
 * transaction. Menu handlers click the matching buttons, and leaving passes through FormClose,
 * which decides whether the user has to be asked.
 */
#include "C_DetailGrid5.h"

#include <utility>

#include <QDialog>

#include "Direitos.h"
#include "PesquisaComum.h"
#include "RotinasGlobais.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/DBCtrls.h"
#include "ui/FormResource.h"
#include "ui/Menus.h"
#include "ui/Published.h"

using namespace korva;
using korva::ui::TComponent;

namespace {

// FormCreate puts this in OnCommit and OnCancel, so both hold a callable address even when nobody
// sets a procedure.
void Vazio(std::uint8_t) {}

constexpr korva::TMethodInfo kHandlersDetailGrid5[] = {
    korva::Publish<&TF_DetailGrid5::B_NovoClick>("B_NovoClick"),
    korva::Publish<&TF_DetailGrid5::B_GravaClick>("B_GravaClick"),
    korva::Publish<&TF_DetailGrid5::B_SairClick>("B_SairClick"),
    korva::Publish<&TF_DetailGrid5::Novo1Click>("Novo1Click"),
    korva::Publish<&TF_DetailGrid5::Grava1Click>("Grava1Click"),
    korva::Publish<&TF_DetailGrid5::Sair1Click>("Sair1Click"),
    korva::Publish<&TF_DetailGrid5::FormCreate>("FormCreate"),
    korva::Publish<&TF_DetailGrid5::FormShow>("FormShow"),
    korva::Publish<&TF_DetailGrid5::FormKeyPress>("FormKeyPress"),
    korva::Publish<&TF_DetailGrid5::FormClose>("FormClose"),
    korva::Publish<&TF_DetailGrid5::FormActivate>("FormActivate"),
};
constexpr ui::TFieldInfo kCamposDetailGrid5[] = {
    ui::Field<&TF_DetailGrid5::Template_Separator1>("Template_Separator1"),
    ui::Field<&TF_DetailGrid5::Template_Separator2>("Template_Separator2"),
    ui::Field<&TF_DetailGrid5::siLang_F_DetailGrid5>("siLang_F_DetailGrid5"),
};

}  // namespace

const ui::TComponentClass TF_DetailGrid5::Class{"TF_DetailGrid5", &TRegistroBase::Class, nullptr, {}, kHandlersDetailGrid5, kCamposDetailGrid5};

TF_DetailGrid5::TF_DetailGrid5(TComponent* owner, std::string name) : TRegistroBase(owner, std::move(name)) {
    // Reading the resource comes first because it fills the component pointers, and the next line
    // passes one of them on.
    ui::ReadFormResource(*this, Class, "F_DetailGrid5");
    UsaTraducao(siLang_F_DetailGrid5);
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

// Relies on NO_Insert having been read already. It disables and does not enable again, and it
// covers the menu item too because Novo1Click leads to the same button.
void TF_DetailGrid5::TravaNovoSemDireito() {
    if (!NO_Insert) return;
    B_Novo->SetEnabled(false);
    Novo1->SetEnabled(false);
}

void TF_DetailGrid5::NovoRegistro(db::TQuery& MTable) {
    MainTable = &MTable;
    LeDireitos();
    PreparaNovo(MTable);
    TravaNovoSemDireito();
    // The row is put into insert state before the dialog is shown, so the controls open on the new
    // row.
    Novo();
    MostraECancelaPendente();
}

void TF_DetailGrid5::AlteraRegistro(db::TQuery& MTable) {
    PreparaAlteracao(MTable);
    // The dialog can start a new row while changing an old one (B_NovoClick), so the insert right
    // matters here as well.
    TravaNovoSemDireito();
    Altera();
    MostraECancelaPendente();
}

void TF_DetailGrid5::ExcluiRegistro(db::TQuery& MTable, bool Pergunta, int Retorno) {
    // Without the question, a caller's answer other than Yes ends here, silently.
    if (!Pergunta && Retorno != ui::mrYes) return;
    MainTable = &MTable;
    // The right is checked where the row is deleted, whoever calls.
    LeDireitos();
    // No return follows, so the steps below count on Recusa leaving this method by itself.
    if (NO_Delete) direitos::Recusa(direitos::kSemExclusao);
    // When the question is asked, its answer replaces whatever Retorno the caller passed.
    if (Pergunta)
        Retorno = ui::MessageDlg(siLang_F_DetailGrid5->Text("IDS_0", "String"), ui::TMsgDlgType::mtConfirmation,
                                 ui::mbYes | ui::mbNo);
    if (Retorno != ui::mrYes) return;
    ExcluiNaTransacao([this] {
        if (OnCommit) OnCommit(1);
    });
}

void TF_DetailGrid5::ConsultaRegistro(db::TQuery& MTable) {
    MainTable = &MTable;
    MostraSemGravar(Grava1->Enabled(), Novo1->Enabled());
}

void TF_DetailGrid5::Novo() { MainTable->Insert(); }

void TF_DetailGrid5::Grava() {
    // The rights are checked where the row is written.
    ExigeGravacao();
    // Runs before the transaction is opened, so a check that raises leaves nothing to roll back.
    if (AntesDeGravar) AntesDeGravar();
    GravaNaTransacao([this] {
        if (OnCommit) OnCommit(0);
    });
}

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
    // The focused control's exit handler runs before the save, so what it does to the row is part
    // of what gets written. If it or Grava raises, no new row is started.
    ExecutaOnExit();
    Grava();
    Novo();
    // Runs the show handler again for the new row; with FormShow bound there, the focus goes back
    // to the first field.
    if (OnShow) OnShow(this);
}

void TF_DetailGrid5::B_GravaClick(TComponent*) {
    ExecutaOnExit();
    Grava();
    // Reached only when the save did not raise, so a failed save leaves the dialog open.
    Close();
}

void TF_DetailGrid5::B_SairClick(TComponent*) { Close(); }
void TF_DetailGrid5::Novo1Click(TComponent*) { B_Novo->Click(); }
void TF_DetailGrid5::Grava1Click(TComponent*) { B_Grava->Click(); }
void TF_DetailGrid5::Sair1Click(TComponent*) { B_Sair->Click(); }

void TF_DetailGrid5::FormCreate(TComponent*) {
    OnCommit = &Vazio;
    OnCancel = &Vazio;
    // A field chosen earlier is kept. Otherwise the active control is taken, or null when it is no
    // TWinControl, which FormShow allows for.
    if (!FirstTabField) FirstTabField = dynamic_cast<ui::TWinControl*>(ActiveControl());
}

void TF_DetailGrid5::FormShow(TComponent*) {
    if (FirstTabField && FirstTabField->CanFocus()) FocusControl(FirstTabField);
}

void TF_DetailGrid5::FormKeyPress(TComponent*, char& Key) { AvancaComEnter(Key); }

// The early returns leave Action as it came in, so the form closes without a question.
void TF_DetailGrid5::FormClose(TComponent*, ui::TCloseAction& Action) {
    if (!MainTable) return;
    // A new row is never dropped without asking, whatever the update right says.
    if (NO_Update && !RegistroNovo()) return;
    // A text the focused edit's field cannot take is not converted on the way out: the question
    // asks about it, Yes says why it cannot be saved, No drops it with the record.
    ui::TDBEdit* recusado = EditQueNaoCabe();
    if (!recusado && (MainTable->State() == db::dsInsert || MainTable->State() == db::dsEdit)) {
        const ui::TCloseAction pedida = Action;
        Action = ui::TCloseAction::caNone;  // an exit handler that refuses keeps the dialog open
        ExecutaOnExit();
        // Restored only when the exit handler came back normally; after an exception Action stays
        // caNone.
        Action = pedida;
    }
    if (!MainTable->CachedUpdates()) return;
    PerguntaAoFechar(
        Action, siLang_F_DetailGrid5->Text("IDS_1", "String"),
        [this, recusado] {
            if (recusado) ExecutaOnExit();
            Grava();
        },
        recusado);
}

void TF_DetailGrid5::FormActivate(TComponent*) {
    if (!SaveObjectsNow) return;
    Window()->raise();
    TravaParaLeitura();
}
