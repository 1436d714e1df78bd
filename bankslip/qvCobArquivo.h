#pragma once
// Errors of the collection files. The driver itself (TqvCobranca::GerarRemessa, LerRetorno and
// GerarRelatorio) is declared with the collection in qvCobranca.h.

#include <string>

#include "core/SysUtils.h"

namespace korva::bankslip {

/// A line of a return file that cannot be read: a record of the wrong length, or a field that
/// should hold digits or a date and does not. Carries the line (1-based), the columns (1-based,
/// inclusive; 0 when the whole record is meant) and the field's name; the message says all
/// three in the system's words. Derives from the platform's conversion error.
class ERetornoCobranca : public EConvertError {
public:
    ERetornoCobranca(int linha, int colunaInicial, int colunaFinal, std::string campo,
                     const std::string& mensagem)
        : EConvertError(mensagem), linha_(linha), colunaInicial_(colunaInicial),
          colunaFinal_(colunaFinal), campo_(std::move(campo)) {}
    const char* ClassName() const noexcept override { return "ERetornoCobranca"; }

    int Linha() const { return linha_; }
    int ColunaInicial() const { return colunaInicial_; }
    int ColunaFinal() const { return colunaFinal_; }
    const std::string& Campo() const { return campo_; }

private:
    int linha_;
    int colunaInicial_;
    int colunaFinal_;
    std::string campo_;
};

}  // namespace korva::bankslip
