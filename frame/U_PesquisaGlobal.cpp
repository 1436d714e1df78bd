#include "U_PesquisaGlobal.h"

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(korva::ui::TComponent* owner) : TForm(owner, "F_PesquisaGlobal") {
    SetCaption("Pesquisa ");
}
