#include "U_Erro.h"

#include "ui/Dialogs.h"

TF_Erro* F_Erro = nullptr;

TF_Erro::TF_Erro(korva::ui::TComponent* owner) : TForm(owner, "F_Erro") { SetCaption("Mensagem"); }

void TF_Erro::Translate(korva::ui::TComponent*, const std::exception& e) {
    sMensagemTecnica = e.what();
    korva::ui::MessageDlg(sMensagemTecnica, korva::ui::TMsgDlgType::mtError, korva::ui::mbOK);
}
