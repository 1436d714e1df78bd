#pragma once
// The cheque-custody return file of bank 237: checks its header against the return's agency and
// account, matches each cheque line with a custody item and stores one return item per cheque.

#include <string>

#include "core/SysUtils.h"

class TF_RetornoCustodiaChequeDetalhe;

namespace korva::receivables {

/// A line of the return file that can't be imported: its number in the file (the header is
/// line 1), the columns it was read from and the message.
class ERetornoCustodia : public korva::Exception {
public:
    ERetornoCustodia(const std::string& message, int linha, std::string colunas)
        : Exception(message), linha_(linha), colunas_(std::move(colunas)) {}
    int Linha() const { return linha_; }
    /// "132-144" (item number) or "1-53" (CMC7).
    const std::string& Colunas() const { return colunas_; }

private:
    int linha_;
    std::string colunas_;
};

}  // namespace korva::receivables

/// Imports the return file named by NOME_ARQUIVO of the host form's `MainTable` into its
/// `Q_RetornoCustodia`: one appended row per cheque line, all applied together at the end of the
/// file. All or nothing:
/// - a header that doesn't match (layout, agency, account): a warning box, `MainTable` back in
///   edit mode and the silent abort, before any row is appended;
/// - a cheque line that can't be imported: the error box of `FalhaImportacao` naming the line
///   (its cached rows cancelled, `MainTable` in edit mode), then the silent abort;
/// - any other failure (the file can't be read, a database error, a failed apply): the rows
///   appended so far are cancelled and the failure continues; the apply runs under a savepoint
///   of the shared session (or a transaction of its own when none is in progress), so a failure
///   part way leaves none of the rows in the database.
/// A cheque that stands twice in the file is stored once.
void LeRetornoCustodia(TF_RetornoCustodiaChequeDetalhe& form);

/// The text from its first character that is not '0' on ("" for a text of zeros).
std::string RemoveZerosEsquerda(const std::string& texto);

/// The error box "Não foi possível importar os dados do arquivo selecionado! " + `texto`, then
/// cancels the cached updates of `Q_RetornoCustodia` and puts `MainTable` into edit mode.
void FalhaImportacao(TF_RetornoCustodiaChequeDetalhe& form, const std::string& texto);
