#pragma once

#include <string>

#include "ui/Forms.h"

/// The search dialog; one instance, created at load and reused by every caller.
class TF_PesquisaGlobal2 : public korva::ui::TForm {
public:
    explicit TF_PesquisaGlobal2(korva::ui::TComponent* owner);
    std::string ClassName() const override { return "TF_PesquisaGlobal2"; }
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
