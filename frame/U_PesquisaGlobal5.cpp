#include "U_PesquisaGlobal5.h"

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(korva::ui::TComponent* owner) : TForm(owner, "F_PesquisaGlobal5") {
    SetCaption("Pesquisa ");
}
