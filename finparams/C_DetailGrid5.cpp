#include "C_DetailGrid5.h"

#include <utility>

#include <QDialog>

#include "Direitos.h"
#include "PesquisaComum.h"
#include "RotinasGlobais.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/DBCtrls.h"
#include "ui/Menus.h"

using namespace korva;
using korva::ui::TComponent;

namespace {

// The form's own texts in the three interface languages: the buttons' hints and its questions.
const lang::TsiLang::TEntry kTextosDetalhe[] = {
    {"B_Novo", "Hint", {"Gravar e inserir um registro", "Grabar e insertar un registro", "Save and insert a record"}},
    {"B_Grava", "Hint", {"Gravar e fechar a tela", "Grabar y cerrar la pantalla", "Save and close the screen"}},
    {"B_Sair", "Hint", {"Fechar a janela", "Cerrar la ventana", "Close the window"}},
    {"IDS_0", "String", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"}},
    {"IDS_1", "String", {"Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?", "Do you save record?"}},
};

void Vazio(std::uint8_t) {}

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(TComponent* owner, std::string name)
    : TRegistroBase(owner, std::move(name),
                    {.Recurso = "F_DetailGrid5", .AtalhoModifica = "Enter", .Divisores = true, .Destaque = false,
                     .Textos = kTextosDetalhe}) {
    Template_Separator1 = Find<ui::TToolButton>("Template_Separator1");
    Template_Separator2 = Find<ui::TToolButton>("Template_Separator2");
    siLang_F_DetailGrid5 = Traducao();
    LigaEventos(*this);
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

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
    Novo();
    MostraECancelaPendente();
}

void TF_DetailGrid5::AlteraRegistro(db::TQuery& MTable) {
    PreparaAlteracao(MTable);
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
    if (NO_Delete) direitos::Recusa(direitos::kSemExclusao);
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

void TF_DetailGrid5::FormKeyPress(TComponent*, char& Key) { AvancaComEnter(Key); }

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
    PerguntaAoFechar(Action, siLang_F_DetailGrid5->Text("IDS_1", "String"), [this] { Grava(); });
}

void TF_DetailGrid5::FormActivate(TComponent*) {
    if (!SaveObjectsNow) return;
    Window()->raise();
    TravaParaLeitura();
}
