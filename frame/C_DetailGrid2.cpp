#include "C_DetailGrid2.h"

#include <utility>

#include "Direitos.h"
#include "db/Query.h"
#include "ui/DBCtrls.h"
#include "ui/FormResource.h"
#include "ui/Menus.h"
#include "ui/Published.h"

using namespace korva;
using korva::ui::TComponent;

namespace {

constexpr korva::TMethodInfo kHandlersDetailGrid2[] = {
    korva::Publish<&TF_DetailGrid2::B_NovoClick>("B_NovoClick"),
    korva::Publish<&TF_DetailGrid2::B_GravaClick>("B_GravaClick"),
    korva::Publish<&TF_DetailGrid2::B_SairClick>("B_SairClick"),
    korva::Publish<&TF_DetailGrid2::Novo1Click>("Novo1Click"),
    korva::Publish<&TF_DetailGrid2::Grava1Click>("Grava1Click"),
    korva::Publish<&TF_DetailGrid2::Sair1Click>("Sair1Click"),
    korva::Publish<&TF_DetailGrid2::FormCreate>("FormCreate"),
    korva::Publish<&TF_DetailGrid2::FormShow>("FormShow"),
    korva::Publish<&TF_DetailGrid2::FormActivate>("FormActivate"),
    korva::Publish<&TF_DetailGrid2::FormClose>("FormClose"),
    korva::Publish<&TF_DetailGrid2::FormKeyPress>("FormKeyPress"),
};
constexpr ui::TFieldInfo kCamposDetailGrid2[] = {ui::Field<&TF_DetailGrid2::siLang_F_DetailGrid2>("siLang_F_DetailGrid2")};

}  // namespace

const ui::TComponentClass TF_DetailGrid2::Class{"TF_DetailGrid2", &TRegistroBase::Class, nullptr, {}, kHandlersDetailGrid2, kCamposDetailGrid2};

TF_DetailGrid2::TF_DetailGrid2(TComponent* owner, std::string name) : TRegistroBase(owner, std::move(name)) {
    ui::ReadFormResource(*this, Class, "F_DetailGrid2");
    UsaTraducao(siLang_F_DetailGrid2);
}

TF_DetailGrid2::~TF_DetailGrid2() = default;

// ---- operations called by the list screens -------------------------------------------------------------

void TF_DetailGrid2::NovoRegistro(db::TQuery& MTable) {
    LeDireitos();
    PreparaNovo(MTable);
    Novo();
    MostraECancelaPendente();
}

void TF_DetailGrid2::AlteraRegistro(db::TQuery& MTable) {
    PreparaAlteracao(MTable);
    Altera();
    MostraECancelaPendente();
}

void TF_DetailGrid2::ExcluiRegistro(db::TQuery& MTable) {
    LeDireitos();
    if (NO_Delete) direitos::Recusa(direitos::kSemExclusao);
    if (ui::MessageDlg("Deseja excluir registro?", ui::TMsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    MainTable = &MTable;
    ExcluiNaTransacao([this] {
        if (OnCommit) OnCommit(1);
    });
}

void TF_DetailGrid2::ConsultaRegistro(db::TQuery& MTable) {
    MainTable = &MTable;
    MostraSemGravar(true, true);
}

// ---- the record --------------------------------------------------------------------------------------

void TF_DetailGrid2::Novo() { MainTable->Insert(); }

void TF_DetailGrid2::Grava() {
    ExecutaOnExit();
    ExigeGravacao();
    GravaNaTransacao([this] {
        if (OnCommit) OnCommit(0);
    });
}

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
    if (SaveObjectsNow) TravaParaLeitura();
}

void TF_DetailGrid2::FormClose(TComponent*, ui::TCloseAction& Action) {
    if (!MainTable) return;
    // A new row is never dropped without asking, whatever the update right says.
    if (NO_Update && !RegistroNovo()) return;
    if (!MainTable->CachedUpdates()) return;
    // Text typed into the focused control and not yet written to its field is a change too:
    // it is written first, so the question sees it and nothing typed is dropped. A text the
    // field cannot take is not converted: it is a change the question asks about, saved only
    // through `Grava` (which says why it cannot be) and dropped with the record on No.
    ui::TDBEdit* recusado = EditQueNaoCabe();
    if (ui::TControl* ativo = ActiveControl(); !recusado && ativo && dynamic_cast<ui::TFieldDataLink*>(ativo)) {
        const ui::TCloseAction pedida = Action;
        Action = ui::TCloseAction::caNone;
        ativo->BeforeExit();
        Action = pedida;
    }
    PerguntaAoFechar(Action, "Dados alterados. Deseja gravar o registro?", [this] { Grava(); }, recusado);
}

void TF_DetailGrid2::FormKeyPress(TComponent*, char& Key) { AvancaComEnter(Key); }
