#pragma once

#include <string>

#include "ui/Forms.h"

/// The search dialog; one instance, created at load and reused by every caller.
class TF_PesquisaGlobal5Report : public korva::ui::TForm {
public:
    explicit TF_PesquisaGlobal5Report(korva::ui::TComponent* owner);
    std::string ClassName() const override { return "TF_PesquisaGlobal5Report"; }
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
