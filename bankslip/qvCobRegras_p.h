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

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "qvCobranca.h"
#include "qvCobrancaBancos.h"
#include "qvCobrancaCampos.h"
#include "qvCobrancaPalavras_p.h"
#include "qvCobrancaTexto_p.h"
#include "rtti/Rtti.h"

namespace korva::bankslip::regras {

/// A field of a bar code, or fields joined, held in place: at most kCapacidade characters (a
/// free field has 25, the longest input of a bank's check digit 26). The rules join their fields
/// with `+` as the tables write them, and no text is made for each piece: a field joined with a
/// field or a literal is a field; joined with a std::string (a text of any length, as the slip
/// texts join the account's digits) it is a std::string. A field becomes a std::string where a
/// rule returns it, and a std::string_view where a check digit or a field routine reads it.
/// A field or a join longer than kCapacidade raises Exception (no rule makes one).
class TCampo {
public:
    static constexpr size_t kCapacidade = 32;

    TCampo() = default;
    /// The characters of `texto` as they are.
    explicit TCampo(std::string_view texto) { Acrescentar(texto); }

    /// The field of PreencherCampo(valor, largura, kDireita, kPreenchimento), written in place.
    /// A value of sixteen digits or fewer (the usual one) is laid here, over the fill written
    /// across the whole buffer; any other goes through EscreverCampo.
    template <bool kDireita, char kPreenchimento>
    static TCampo Preencher(std::string_view valor, int largura) {
        TCampo c;
        if (largura <= 0) return c;
        const auto w = static_cast<size_t>(largura);
        if (w > kCapacidade) Excedido(w);
        c.n_ = static_cast<unsigned char>(w);
        const std::string_view v = texto::Aparar(valor);
        if (v.size() <= 16 && palavras::SoDigitos(v.data(), v.size())) {
            std::memset(c.c_, palavras::Preenchimento(kPreenchimento), kCapacidade);
            const size_t tomar = std::min(v.size(), w);
            palavras::CopiaCurta(c.c_ + (kDireita ? 0 : w - tomar), v.data() + (kDireita ? 0 : v.size() - tomar), tomar);
        } else {
            EscreverCampo(c.c_, valor, largura, kDireita, kPreenchimento);
        }
        return c;
    }

    size_t size() const { return n_; }
    std::string_view Texto() const { return {c_, n_}; }
    operator std::string_view() const { return Texto(); }  // NOLINT
    operator std::string() const { return std::string(c_, n_); }  // NOLINT
    /// The characters from `pos` (0-based), at most `count` of them, as std::string::substr.
    TCampo substr(size_t pos, size_t count = std::string_view::npos) const {
        return TCampo(Texto().substr(pos, count));
    }

    friend bool operator==(const TCampo& a, std::string_view b) { return a.Texto() == b; }

    friend TCampo operator+(const TCampo& a, const TCampo& b) {
        TCampo r = a;
        r.AcrescentarCampo(b);
        return r;
    }
    template <size_t K>
    friend TCampo operator+(const TCampo& a, const char (&b)[K]) {
        TCampo r = a;
        r.Acrescentar(std::string_view(b, K - 1));
        return r;
    }
    template <size_t K>
    friend TCampo operator+(const char (&a)[K], const TCampo& b) {
        TCampo r(std::string_view(a, K - 1));
        r.AcrescentarCampo(b);
        return r;
    }
    friend std::string operator+(const TCampo& a, const std::string& b) {
        std::string r;
        r.reserve(a.size() + b.size());
        r.append(a.Texto()).append(b);
        return r;
    }
    friend std::string operator+(const std::string& a, const TCampo& b) {
        std::string r;
        r.reserve(a.size() + b.size());
        r.append(a).append(b.Texto());
        return r;
    }

private:
    [[noreturn]] static void Excedido(size_t tamanho);

    void Acrescentar(std::string_view s) {
        if (n_ + s.size() > kCapacidade) Excedido(n_ + s.size());
        std::copy(s.begin(), s.end(), c_ + n_);
        n_ = static_cast<unsigned char>(n_ + s.size());
    }
    // Another field's characters copied sixteen at a time: both buffers have room for the
    // rounding up past the capacity.
    void AcrescentarCampo(const TCampo& b) {
        if (n_ + b.n_ > kCapacidade) Excedido(n_ + b.n_);
        for (size_t k = 0; k < b.n_; k += 16) std::memcpy(c_ + n_ + k, b.c_ + k, 16);
        n_ = static_cast<unsigned char>(n_ + b.n_);
    }

    char c_[kCapacidade + 16] = {};
    unsigned char n_ = 0;
};

inline TCampo Z(std::string_view valor, int n) { return TCampo::Preencher<false, '0'>(valor, n); }
inline TCampo ZDireita(std::string_view valor, int n) { return TCampo::Preencher<true, '0'>(valor, n); }
inline TCampo ZBranco(std::string_view valor, int n) { return TCampo::Preencher<false, ' '>(valor, n); }

/// Raises the error of CampoVerificado when `aparado` (the value trimmed, longer than n) has
/// more than n characters once its leading zeros are dropped.
void VerificarSignificativos(std::string_view valor, std::string_view aparado, int n, std::string_view campo,
                             std::string_view banco);

/// X[n] for a field whose significant characters must fit: raises Exception
/// "O campo <campo> (\"<valor>\") tem <k> caracteres significativos; o banco <banco> aceita no
/// máximo <n>" when the trimmed value without its leading zeros is longer than n.
inline TCampo CampoVerificado(std::string_view valor, int n, std::string_view campo, std::string_view banco) {
    const std::string_view aparado = texto::Aparar(valor);
    // Only a value longer than n can have more than n significant characters.
    if (aparado.size() > static_cast<size_t>(n)) VerificarSignificativos(valor, aparado, n, campo, banco);
    return Z(aparado, n);
}
/// The first `n` characters of a text, which must not be longer than n once trimmed (raises as
/// CampoVerificado, for fields cut at their right end).
std::string PrimeirosVerificados(std::string_view valor, int n, std::string_view campo,
                                 std::string_view banco);

inline const TqvContaBancaria& ContaDe(const TqvTitulo& t) { return t.Cedente.ContaBancaria; }

inline TCampo NossoNumero(const TqvTitulo& t, int n, std::string_view banco) {
    return CampoVerificado(t.NossoNumero, n, "NossoNumero", banco);
}
inline TCampo Agencia(const TqvTitulo& t, int n, std::string_view banco) {
    return CampoVerificado(ContaDe(t).CodigoAgencia, n, "CodigoAgencia", banco);
}
inline TCampo Conta(const TqvTitulo& t, int n, std::string_view banco) {
    return CampoVerificado(ContaDe(t).NumeroConta, n, "NumeroConta", banco);
}
inline TCampo Cedente(const TqvTitulo& t, int n, std::string_view banco) {
    return CampoVerificado(t.Cedente.CodigoCedente, n, "CodigoCedente", banco);
}
inline TCampo ParteNossoNumero(const TqvTitulo& t, int n) { return Z(t.NossoNumero, n); }
inline TCampo ParteAgencia(const TqvTitulo& t, int n) { return Z(ContaDe(t).CodigoAgencia, n); }
inline TCampo ParteConta(const TqvTitulo& t, int n) { return Z(ContaDe(t).NumeroConta, n); }
inline TCampo ParteCedente(const TqvTitulo& t, int n) { return Z(t.Cedente.CodigoCedente, n); }
/// The beneficiary code of a slip text, of any width (`n` is its own length for a long code).
inline std::string TextoCedente(const TqvTitulo& t, int n) {
    return PreencherCampo(t.Cedente.CodigoCedente, n, false, '0');
}

inline TCampo Carteira(const TqvTitulo& t, int n) { return Z(t.Carteira, n); }

/// Number of characters of a text as stored.
size_t Caracteres(std::string_view s);

/// The letter rule of banks 094, 237, 329 and 457: r = Modulo11(entrada, 7, remainder); 1 gives
/// "P", 0 gives "0", any other r gives 11 - r.
std::string DigitoLetraP(std::string_view entrada);
/// Today's year in two digits.
TCampo AnoHoje2();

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
