#pragma once
// What the report bases and listings of both libraries share: the company logo and the names
// of reports opened twice.

#include <string>

namespace korva::report {
class TQRImage;
}  // namespace korva::report
namespace korva::ui {
class TComponent;
}  // namespace korva::ui

/// Loads the current company's logo into a report's logo image, once per report: only while
/// the image is enabled and its tag is 0, and then sets the tag to 1. Without a logo the
/// picture becomes empty. Never raises: a logo that cannot be read leaves the report as it is.
void CarregaLogotipoRelatorio(korva::report::TQRImage& imagem);

/// `nome`, or, when `owner` already holds a component of that name (a second listing open at
/// once), the first free of `nome`_1, `nome`_2, ..., as forms read from a resource are named.
std::string NomeUnicoRelatorio(korva::ui::TComponent* owner, const std::string& nome);
