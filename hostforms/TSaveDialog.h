#pragma once
// The host's file-save dialog, a component of the host's custody remittance form.

#include <string>
#include <utility>

#include "ui/Component.h"

namespace korva::host {

/// The host's file-save dialog: the path the user picked for a text file.
class TSaveDialog final : public korva::ui::TComponent {
public:
    explicit TSaveDialog(korva::ui::TComponent* owner, std::string name = {})
        : TComponent(owner, std::move(name)) {}
    std::string ClassName() const override { return "TSaveDialog"; }
    /// Defined with the host's code (erp/host), which alone makes the dialog from a form resource.
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override;
    std::string DefaultExt = "txt";
    std::string Filter = "Arquivos texto (*.txt)|*.txt";
    std::string FileName;
};

}  // namespace korva::host
