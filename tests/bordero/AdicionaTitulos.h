#pragma once
// What a user does to add titles to the open bordereau: the option (0 by number, 1 by
// remittance, 2 by instruction), the text in its edit, the add button.

#include <string>

#include <QAbstractButton>

#include "U_Bordero_Detalhe.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"

namespace korva::bordero {

inline void AdicionaTitulos(TF_Bordero_Detalhe& d, int opcao, korva::ui::TEdit* edit, const std::string& texto) {
    d.rgpOpcao->SetItemIndex(opcao);
    d.rgpOpcaoPropertiesChange(d.rgpOpcao);
    edit->SetText(texto);
    d.b_adiciona->SetEnabled(true);
    static_cast<QAbstractButton*>(d.b_adiciona->Widget())->click();
}

}  // namespace korva::bordero
