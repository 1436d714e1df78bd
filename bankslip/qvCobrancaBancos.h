#pragma once
// The bank rule classes and the dispatch to them. Everything that differs from bank to bank
// lives in one class per bank, TqvBanco<code> (units qvCob<code>), registered by name in the
// library's class registry. Each bank-specific step builds the class name from a bank code,
// finds the class, creates a fresh instance, finds the wanted published method by name, calls
// it and frees the instance (also when the method raises). A missing class or method fails
// with a message that names the code and the missing service.
//
// The six published methods of every rule class, with the signatures they are published with:
//   GetNomeBanco               std::string()
//   GetCampoLivreCodigoBarra   std::string(const TqvTitulo&)          25 characters
//   CalcularDigitoNossoNumero  std::string(const TqvTitulo&)
//   FormatarBoleto             void(const TqvTitulo&, std::string& agenciaCodigoCedente,
//                                   std::string& nossoNumero, std::string& carteira,
//                                   std::string& especieDocumento, std::string& usoBanco)
//   LerRetorno                 bool(TqvCobranca&, const TStringList& retorno)
//   GerarRemessa               bool(TqvCobranca&, TStringList& remessa)
// Bank 399's class also publishes DataJuliano: int(TDateTime). The classes of banks 341 and 653
// also publish GravarRemessa: bool(TqvCobranca&, TSaidaRemessa&), the same remittance handed
// over record by record instead of as a list (the driver writes each to the file as it comes).
//
// What the banks do with them:
//   GetNomeBanco, GetCampoLivreCodigoBarra, CalcularDigitoNossoNumero, FormatarBoleto: every
//     bank. A nosso número, agency, account or beneficiary code with more significant digits
//     than its place in the free field raises (the bar code would belong to another title); the
//     digit and the slip texts read the part of a value that their rules give, never raising
//     for its length.
//   GerarRemessa / LerRetorno: banks 341 and 653 write and read CNAB 400, bank 104 CNAB 240 and
//     CNAB 400; banks 001 004 021 033 212 246 275 347 356 399 409 422 453 479 604 643 745 refuse
//     ("Geração de arquivo remessa não está disponível para o banco %s - %s",
//     "Processamento de arquivo retorno não está disponível para o banco %s - %s", code and
//     name); banks 094 224 237 329 457 707 748 756 do nothing and return false (so no remittance
//     file is written).

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "qvCobranca.h"
#include "rtti/Rtti.h"

namespace korva::bankslip {

using TGetNomeBanco = std::string();
using TGetCampoLivreCodigoBarra = std::string(const TqvTitulo&);
using TCalcularDigitoNossoNumero = std::string(const TqvTitulo&);
using TFormatarBoleto = void(const TqvTitulo&, std::string&, std::string&, std::string&,
                             std::string&, std::string&);
using TLerRetorno = bool(TqvCobranca&, const TStringList&);
using TGerarRemessa = bool(TqvCobranca&, TStringList&);

/// Where a remittance writer hands its records, one after the other, in file order.
class TSaidaRemessa {
public:
    virtual ~TSaidaRemessa() = default;
    virtual void Registro(std::string registro) = 0;
};
using TGravarRemessa = bool(TqvCobranca&, TSaidaRemessa&);
using TDataJuliano = int(TDateTime);

// ---- Registration (the libraries' unit-initialization table calls these) ----------------------

/// The 28 rule classes in their load order: 707, 237, 001, 004, 275, 356, 033, 341, 453, 422,
/// 399, 479, 409, 347, 653, 745, 748, 756, 104, 246, 212, 643, 224, 021, 604, 329, 457, 094.
std::span<const TClass* const> BankRuleClasses();
/// Registers the 28 classes in that order in this library's registry.
void RegisterBankRuleClasses();
/// The reverse, for unload.
void UnregisterBankRuleClasses();

// ---- Bank codes ------------------------------------------------------------------------------

/// A bank code as the lookups use it: three characters, upper-cased, trimmed, zero-padded on
/// the left or cut to the rightmost three; an empty code becomes "000".
std::string CodigoBancoNormalizado(std::string_view codigo);
/// The code that serves a title's digit, bar code and slip texts: the normalised code of
/// Cedente.ContaBancaria.Banco, with 229 mapped to 237 (a title of bank 229 is served by the
/// 237 rules). The bank's name is not mapped.
std::string CodigoBancoRegras(const TqvTitulo& titulo);
/// The same three characters written at `destino`, which has room for them.
void EscreverCodigoBancoRegras(const TqvTitulo& titulo, char* destino);

// ---- Dispatch ---------------------------------------------------------------------------------
// In every message %s is the three-digit code used for the lookup. Each raises Exception.

/// GetNomeBanco of the normalised code. "O banco %s não está disponível" /
/// "O nome do banco %s não está disponível".
std::string ObterNomeBanco(std::string_view codigo);
/// CalcularDigitoNossoNumero of the title's rules. "Os boletos para o banco %s não estão
/// disponíveis" / "O cálculo do dígito do nosso número para o banco %s não está disponível".
std::string ObterDigitoNossoNumero(const TqvTitulo& titulo);
/// GetCampoLivreCodigoBarra of the title's rules. "Os boletos para o banco %s não estão
/// disponíveis" / "A geração de código de barras para títulos do banco %s não está
/// disponível".
std::string ObterCampoLivreCodigoBarra(const TqvTitulo& titulo);
/// The same for a caller that holds the title's code already (`codigoRegras`, as
/// CodigoBancoRegras gives it).
std::string ObterCampoLivreCodigoBarra(const TqvTitulo& titulo, std::string_view codigoRegras);
/// FormatarBoleto of the title's rules on the five texts (which hold the slip filler's
/// defaults). A missing class or method is no error: the call is skipped and false returned.
bool ChamarFormatarBoleto(const TqvTitulo& titulo, std::string& agenciaCodigoCedente,
                          std::string& nossoNumero, std::string& carteira,
                          std::string& especieDocumento, std::string& usoBanco);
/// GerarRemessa of the bank `codigoBanco` (normalised): returns the method's result.
/// "Processamento de arquivos remessa / retorno para o banco %s não está disponível" /
/// "A geração de arquivo remessa para o banco %s não está disponível".
bool ChamarGerarRemessa(std::string_view codigoBanco, TqvCobranca& cobranca, TStringList& remessa);

/// The remittance writer of a bank, looked up once (class and GerarRemessa, with the messages of
/// ChamarGerarRemessa), for a caller that can take the records one at a time.
class TBancoRemessa {
public:
    explicit TBancoRemessa(std::string_view codigoBanco);
    /// True when the class also publishes GravarRemessa.
    bool PorRegistro() const { return gravar_ != nullptr; }
    /// GerarRemessa: the records as a list.
    bool Gerar(TqvCobranca& cobranca, TStringList& remessa) const;
    /// GravarRemessa (only when PorRegistro): each record handed to `saida` as it is made.
    bool Gravar(TqvCobranca& cobranca, TSaidaRemessa& saida) const;

private:
    std::unique_ptr<TObject> banco_;
    const TMethodInfo* gerar_ = nullptr;
    const TMethodInfo* gravar_ = nullptr;
};
/// LerRetorno of the bank whose code was read from a return file, used as it stands (no
/// filling). "Processamento de arquivos remessa / retorno para o banco %s não está disponível" /
/// "O processamento de arquivo retorno do banco %s não está disponível".
bool ChamarLerRetorno(std::string_view codigoLido, TqvCobranca& cobranca, const TStringList& retorno);

// ---- Today's date -------------------------------------------------------------------------------

/// Today as the bank rules read it (the year of today enters the digit and free field of bank
/// 237 with correspondent 422). Read from the clock set with DefinirRelogio, else the wall clock.
TDateTime Hoje();
/// Sets the clock that Hoje reads (borrowed: it must outlive its use); nullptr restores the
/// wall clock. One clock per library.
void DefinirRelogio(const TClock* relogio);

/// Sets a clock for a scope and restores the previous one when the scope ends.
class TRelogioTemporario {
public:
    explicit TRelogioTemporario(const TClock& relogio);
    ~TRelogioTemporario();
    TRelogioTemporario(const TRelogioTemporario&) = delete;
    TRelogioTemporario& operator=(const TRelogioTemporario&) = delete;

private:
    const TClock* anterior_;
};

}  // namespace korva::bankslip
