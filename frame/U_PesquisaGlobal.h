#pragma once

#include <string>

#include "ui/Forms.h"

/// The search dialog; one instance, created at load and reused by every caller.
class TF_PesquisaGlobal : public korva::ui::TForm {
public:
    explicit TF_PesquisaGlobal(korva::ui::TComponent* owner);
    std::string ClassName() const override { return "TF_PesquisaGlobal"; }
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;
