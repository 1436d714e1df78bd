#pragma once
// Slip output: a title previewed, printed, written as a PDF file or drawn as a picture. Each
// operation creates the slip form of the title's bank, fills it, uses it and frees it before
// returning (also when it fails); nothing stays on the title but the ChaveASBACE that the bar
// code sets. These are the output operations of TqvTitulo, kept here as free functions so that
// the bank-slip core needs no Qt.
//
// Form choice (Visualizar, Imprimir, GerarPDF): bank 399 with CobrancaRegistrada 0 ->
// TBoletoSemRegistro; bank 104 -> TBoleto104; bank 021 -> TBoleto021; any other -> TBoleto.
// The pictures always use the general form TBoleto.
//
// Errors of the fillers and bank rules propagate unchanged; report and file errors are
// report::EReportError or Exception with the system's reason.

#include <memory>
#include <string>
#include <string_view>

#include <QImage>

#include "bankslip/qvCobranca.h"
#include "core/SysUtils.h"
#include "report/QuickRep.h"

namespace korva::bankslip {

/// The slip form of the title's bank, filled. Owned by the caller.
std::unique_ptr<report::TQuickRep> CriarBoletoPreenchido(TqvTitulo& titulo, const TFormatSettings& fs = TFormatSettings());

/// Shows the slip's preview (the report's preview hook); returns when it is closed.
void Visualizar(TqvTitulo& titulo);
/// Prints the slip to the report's printer, without a dialog (the report's print hook).
void Imprimir(TqvTitulo& titulo);

/// Writes the slip as a PDF file in the user's private slip folder (`PastaArquivosPDF`) under
/// the name `NomeArquivoPDF` gives, and returns its full path. `mensagemInstrucao` is replaced
/// by the instruction lines of the payer's receipt. `operacao` starting with "I" then prints the
/// slip, with "V" shows its preview, anything else does neither; printing goes to the printer
/// the report had before the export (never to a PDF printer that the export chose).
/// `origemGeracao` other than exactly "A" makes the export choose a PDF printer for the report
/// (`SelecionarImpressoraPDF`). An existing file of that name is replaced; a link in its place
/// is refused and left as it is (the write fails).
std::string GerarPDF(TqvTitulo& titulo, std::string_view operacao, std::string_view origemGeracao,
                     TStringList& mensagemInstrucao);

/// The slip's first page at 96 dpi (794 x 1123 pixels), black and white, from the general form.
QImage ImagemBoleto(TqvTitulo& titulo);
/// The clearing form cut from the slip's picture, from 5 pixels above its top at its laid-out
/// place (whatever copies print; 720 in the layout with only the registration copy on) to the
/// page's foot, columns 35 to 762 widened to the page's width.
QImage ImagemFichaCompensacao(TqvTitulo& titulo);

/// The interleaved 2 of 5 picture of a bar code: 1 pixel per narrow and 3 per wide element,
/// bars black, TqvCobCodBar::kAlturaImagem high, 1 bit per pixel; a null picture for a code
/// with a non-digit.
QImage ImagemCodigoBarras(const TqvCobCodBar& codigo);

/// "Tit" + NossoNumero + NumeroDocumento (without the characters a file name cannot hold) +
/// the digits of `agora` written with the short date and long time formats + ".pdf".
std::string NomeArquivoPDF(const TqvTitulo& titulo, TDateTime agora, const TFormatSettings& fs = TFormatSettings());

/// The user's private folder for slip PDF files: `PastaPrivada` "korva-boletos" ("korva-boletos"
/// under $XDG_RUNTIME_DIR, else "korva-boletos-<uid>" under the temporary folder), created 0700,
/// refused when it is a link or not a directory of this user.
std::string PastaArquivosPDF();

/// Makes the first system printer whose upper-cased name contains "PDF" the report's printer
/// (its index in report::SystemPrinterNames()); without one the report keeps its printer.
void SelecionarImpressoraPDF(report::TQuickRep& relatorio);

/// Prepares `relatorio` and writes its pages, A4 portrait each, to the PDF file `arquivo`, mode
/// 0600, through the file writer (core/GravaArquivo.h: an existing file is replaced only by a
/// complete one, a link at the name is refused). With
/// `origemGeracao` other than exactly "A" the report's printer is first switched by
/// `SelecionarImpressoraPDF`. Raises Exception when the file cannot be written.
void ExportarRelatorioPDF(report::TQuickRep& relatorio, const std::string& arquivo, std::string_view origemGeracao);

}  // namespace korva::bankslip
