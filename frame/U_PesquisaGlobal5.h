#pragma once

#include <string>

#include "ui/Forms.h"

/// The search dialog; one instance, created at load and reused by every caller.
class TF_PesquisaGlobal5 : public korva::ui::TForm {
public:
    explicit TF_PesquisaGlobal5(korva::ui::TComponent* owner);
    std::string ClassName() const override { return "TF_PesquisaGlobal5"; }
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
