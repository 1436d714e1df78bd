#pragma once
// The cheque-custody remittance file of bank 237: one header line, one detail line per cheque of
// the batch and one trailer line, each 250 characters of Windows-1252 text ending with CR LF.

#include <string>

class TF_RemessaCustodiaCheque;

/// Writes the remittance file of the batch on which the host form's queries stand to the path
/// in `ArquivoRemessa`. Moves `Q_RemessaChequesCustodia` (it ends on its last row) and changes
/// no data.
///
/// Refused with an error box and the silent abort, writing nothing: a file name (the part after
/// the last "/") that `NomeArquivoValido` refuses; a cheque whose CMC7 has fewer than 30
/// characters, a numeric value longer than its field or a character outside the code page (the
/// message names the cheque). Database errors propagate; a file that can't be written raises
/// receivables::EArquivoCustodia. The file is written beside the target first and renamed over
/// it only when complete, so no failure leaves a partial file.
void GeraRemessaCustodia(TF_RemessaCustodiaCheque& form);

/// True when the trimmed name is not empty and the untrimmed name has at most 21 characters.
bool NomeArquivoValido(const std::string& nome);

/// Trims the text (blanks and control characters); kind 'A' appends blanks and kind 'N' puts
/// zeros in front up to `tamanho` characters (any other kind adds nothing); with `corta`, keeps
/// the first `tamanho` characters.
std::string FormataCampo(const std::string& texto, char tipo, int tamanho, bool corta);
