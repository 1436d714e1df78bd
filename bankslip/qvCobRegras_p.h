#pragma once
// Shared pieces of the bank rule classes (private to the bank-slip code).
//
// Notation of the rules, as the banks' tables write it:
//   X[n]          Z(X, n): X as a field of n characters, zero-padded on the left, or its
//                 rightmost n characters.
//   X[n, right]   ZDireita(X, n): zero-padded on the right, or its first n characters.
//   X[n, blank]   ZBranco(X, n): blank-filled on the left.
// Where a value goes into the bar code (the free field, and so the typeable line), it is read
// through the checked forms (NossoNumero(t, n, banco), Agencia, Conta, Cedente): a value with
// more significant characters than that field holds raises instead of losing its left end, which
// would make a valid-looking code of another title. The digit routines and the slip texts read
// the part their tables give (ParteNossoNumero(t, n), ...): a narrower width there takes the
// rightmost n characters, as the bank's rule says, and never raises.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "qvCobranca.h"
#include "qvCobrancaBancos.h"
#include "qvCobrancaCampos.h"
#include "rtti/Rtti.h"

namespace korva::bankslip::regras {

inline std::string Z(std::string_view valor, int n) { return PreencherCampo(valor, n, false, '0'); }
inline std::string ZDireita(std::string_view valor, int n) { return PreencherCampo(valor, n, true, '0'); }
inline std::string ZBranco(std::string_view valor, int n) { return PreencherCampo(valor, n, false, ' '); }

/// X[n] for a field whose significant characters must fit: raises Exception
/// "O campo <campo> (\"<valor>\") tem <k> caracteres significativos; o banco <banco> aceita no
/// máximo <n>" when the trimmed value without its leading zeros is longer than n.
std::string CampoVerificado(std::string_view valor, int n, std::string_view campo,
                            std::string_view banco);
/// The first `n` characters of a text, which must not be longer than n once trimmed (raises as
/// CampoVerificado, for fields cut at their right end).
std::string PrimeirosVerificados(std::string_view valor, int n, std::string_view campo,
                                 std::string_view banco);

inline const TqvContaBancaria& ContaDe(const TqvTitulo& t) { return t.Cedente.ContaBancaria; }

inline std::string NossoNumero(const TqvTitulo& t, int n, std::string_view banco) {
    return CampoVerificado(t.NossoNumero, n, "NossoNumero", banco);
}
inline std::string Agencia(const TqvTitulo& t, int n, std::string_view banco) {
    return CampoVerificado(ContaDe(t).CodigoAgencia, n, "CodigoAgencia", banco);
}
inline std::string Conta(const TqvTitulo& t, int n, std::string_view banco) {
    return CampoVerificado(ContaDe(t).NumeroConta, n, "NumeroConta", banco);
}
inline std::string Cedente(const TqvTitulo& t, int n, std::string_view banco) {
    return CampoVerificado(t.Cedente.CodigoCedente, n, "CodigoCedente", banco);
}
inline std::string ParteNossoNumero(const TqvTitulo& t, int n) { return Z(t.NossoNumero, n); }
inline std::string ParteAgencia(const TqvTitulo& t, int n) { return Z(ContaDe(t).CodigoAgencia, n); }
inline std::string ParteConta(const TqvTitulo& t, int n) { return Z(ContaDe(t).NumeroConta, n); }
inline std::string ParteCedente(const TqvTitulo& t, int n) { return Z(t.Cedente.CodigoCedente, n); }

inline std::string Carteira(const TqvTitulo& t, int n) { return Z(t.Carteira, n); }

/// Number of characters of a text as stored.
size_t Caracteres(std::string_view s);

/// The letter rule of banks 094, 237, 329 and 457: r = Modulo11(entrada, 7, remainder); 1 gives
/// "P", 0 gives "0", any other r gives 11 - r.
std::string DigitoLetraP(std::string_view entrada);
/// Today's year in two digits.
std::string AnoHoje2();

/// The refusals of the banks that exchange no collection files.
[[noreturn]] void RecusarRemessa(std::string_view codigo, std::string_view nome);
[[noreturn]] void RecusarRetorno(std::string_view codigo, std::string_view nome);

/// Banks 212, 224, 246, 604, 643 and 707 share their digit and free field.
std::string DigitoAgenciaCarteiraNossoNumero(const TqvTitulo& t);
std::string CampoLivreAgenciaCarteiraConvenio(const TqvTitulo& t, std::string_view banco);

/// The operations every bank's rule class publishes, by the names the bank dispatch calls them
/// by, followed by the bank's own `mais`:
///     constexpr auto kMetodos = MetodosDoBanco<TqvBanco341>();
template <class TBanco, size_t N = 0>
constexpr std::array<TMethodInfo, 6 + N> MetodosDoBanco(const std::array<TMethodInfo, N>& mais = {}) {
    std::array<TMethodInfo, 6 + N> metodos{{
        Publish<&TBanco::GetNomeBanco>("GetNomeBanco"),
        Publish<&TBanco::GetCampoLivreCodigoBarra>("GetCampoLivreCodigoBarra"),
        Publish<&TBanco::CalcularDigitoNossoNumero>("CalcularDigitoNossoNumero"),
        Publish<&TBanco::FormatarBoleto>("FormatarBoleto"),
        Publish<&TBanco::LerRetorno>("LerRetorno"),
        Publish<&TBanco::GerarRemessa>("GerarRemessa"),
    }};
    for (size_t i = 0; i < N; ++i) metodos[6 + i] = mais[i];
    return metodos;
}

}  // namespace korva::bankslip::regras
