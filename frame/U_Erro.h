#pragma once

#include <exception>
#include <string>

#include "ui/Forms.h"

/// The error form: every exception that escapes an event handler of the library ends here.
class TF_Erro : public korva::ui::TForm {
public:
    explicit TF_Erro(korva::ui::TComponent* owner);
    std::string ClassName() const override { return "TF_Erro"; }

    /// The application object's exception handler.
    void Translate(korva::ui::TComponent* sender, const std::exception& e);

    /// The message of the last ordinary exception, as raised.
    std::string sMensagemTecnica;
};

extern TF_Erro* F_Erro;
