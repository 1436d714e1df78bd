#include "U_PesquisaGlobal5Report.h"

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(korva::ui::TComponent* owner) : TForm(owner, "F_PesquisaGlobal5Report") {
    SetCaption("Pesquisa ");
}
