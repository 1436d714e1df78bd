#pragma once
// Shared pieces of the collection-file writers and readers (private to the bank-slip code):
// a fixed-width record under construction, a line of a return file read by columns, and the
// layouts that the bank rule classes hand their files to.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Currency.h"
#include "core/DateTime.h"
#include "qvCobranca.h"
#include "qvCobrancaBancos.h"

namespace korva::bankslip::arquivo {

/// `formato` with its first, second and third "%s" replaced by `a`, `b` and `c` (the system's
/// messages are formats with %s).
std::string Troca(std::string_view formato, std::string_view a, std::string_view b = {}, std::string_view c = {});

/// The inscription kind as the CNAB 400 layouts write it: "01" natural person, "02" company,
/// "03" other.
std::string_view CodigoInscricao(TTipoInscricao tipo);

/// "título N (Nosso número: X / Seu número: Y)", for the writers' messages (N 1-based).
std::string IdentificarTitulo(const TqvTitulo& titulo, int indice);

/// What a record of a remittance is about, as its messages name it: a fixed text ("cabeçalho do
/// arquivo") or a title and its index (IdentificarTitulo), written out only for a message.
class TContextoRegistro {
public:
    TContextoRegistro(const char* texto) : texto_(texto) {}  // NOLINT: a literal names a record
    TContextoRegistro(const TqvTitulo& titulo, int indice) : titulo_(&titulo), indice_(indice) {}

    std::string Texto() const { return titulo_ ? IdentificarTitulo(*titulo_, indice_) : std::string(texto_); }

private:
    std::string_view texto_;
    const TqvTitulo* titulo_ = nullptr;
    int indice_ = 0;
};

/// One record of a remittance, built field by field from the left. Every field is written at
/// its width as PreencherCampo gives it; the record must come out at its layout's length. Each
/// field that can be wrong raises Exception naming the field and `contexto` (the title or the
/// header being written).
class TRegistroRemessa {
public:
    TRegistroRemessa(size_t tamanho, TContextoRegistro contexto);

    TRegistroRemessa& Literal(std::string_view texto);
    TRegistroRemessa& Brancos(int n);
    TRegistroRemessa& Zeros(int n);
    /// Text cut to the width or filled with blanks on the right.
    TRegistroRemessa& Texto(std::string_view valor, int n);
    /// Text whose rightmost characters stay, filled with blanks on the left.
    TRegistroRemessa& TextoEsquerda(std::string_view valor, int n);
    /// Text whose rightmost characters stay, filled with zeros on the left (a field the bank
    /// reads as text, such as the beneficiary's document number).
    TRegistroRemessa& TextoZeros(std::string_view valor, int n);
    /// Digits only (blanks around them ignored): the rightmost characters stay, filled with
    /// zeros on the left, as the layouts cut an account or a number that is too long.
    TRegistroRemessa& Numero(std::string_view valor, int n, std::string_view campo);
    /// One digit (an empty value writes "0"); a longer value raises, naming the field.
    TRegistroRemessa& Digito(std::string_view valor, std::string_view campo);
    /// A CPF or CNPJ: its punctuation (. - / and blanks) dropped first, then zero-filled on the
    /// left. More significant digits than the field holds raise, naming the field.
    TRegistroRemessa& Documento(std::string_view valor, int n, std::string_view campo);
    /// A CEP: its punctuation dropped first, then zero-filled on the right. More digits than the
    /// field holds raise, naming the field.
    TRegistroRemessa& Cep(std::string_view valor, int n, std::string_view campo);
    /// An amount in whole cents (rounded), zero-filled. Negative, or too large for the width:
    /// raises.
    TRegistroRemessa& Valor(Currency valor, int n, std::string_view campo);
    /// A count or number, zero-filled. Negative, or too large for the width: raises.
    TRegistroRemessa& Inteiro(int64_t valor, int n, std::string_view campo);
    /// "ddmmyy", or six zeros for the zero date.
    TRegistroRemessa& Data6(TDateTime data);
    /// "ddmmyyyy", or eight zeros for the zero date.
    TRegistroRemessa& Data8(TDateTime data);
    /// "hhmmss".
    TRegistroRemessa& Hora6(TDateTime data);

    /// The finished record. Raises Exception when it is not exactly the layout's length.
    std::string Concluir();

private:
    void ExigirDigitos(std::string_view digitos, std::string_view valor, std::string_view campo) const;
    [[noreturn]] void Recusar(std::string_view campo, std::string_view valor, size_t k, std::string_view oque,
                              int n) const;

    std::string registro_;
    size_t tamanho_;
    TContextoRegistro contexto_;
};

/// Raises Exception unless every line holds exactly `tamanho` characters.
void VerificarRegistros(const TStringList& linhas, size_t tamanho);
/// The same check of one record, the `indice`-th (0-based) of its file.
void VerificarRegistro(std::string_view linha, size_t indice, size_t tamanho);

/// One line of a return file, read by 1-based inclusive columns. Texts come back as UTF-8;
/// columns count characters (one byte each in the file's code page).
class TLinhaRetorno {
public:
    /// `numero` is the 1-based line number used in the messages.
    TLinhaRetorno(std::string_view texto, int numero);

    int Numero() const { return numero_; }
    size_t Tamanho() const { return tamanho_; }
    /// The characters of the columns, clipped to the line (empty past its end).
    std::string Campo(int de, int ate) const;
    /// The same characters as a view into the line (valid while the line's text is).
    std::string_view Vista(int de, int ate) const;
    std::string CampoAparado(int de, int ate) const;
    /// True when the columns from `de` on hold exactly `texto`.
    bool Contem(int de, std::string_view texto) const;

    /// Raises ERetornoCobranca unless the record holds exactly `tamanho` characters.
    void ExigirTamanho(size_t tamanho, std::string_view layout) const;
    /// An amount written in cents; a blank field reads as 0. Digits only otherwise.
    Currency Valor(int de, int ate, std::string_view campo) const;
    /// A whole number; blanks around it are ignored. A blank field reads as 0 when
    /// `brancoEhZero`, else raises.
    int Inteiro(int de, int ate, std::string_view campo, bool brancoEhZero) const;
    /// "ddmmyy" (6 columns: yy above 69 is 19yy, else 20yy) or "ddmmyyyy" (8 columns). All
    /// zeros or all blanks mean no date (the zero date); anything else must be a real date.
    TDateTime Data(int de, int ate, std::string_view campo) const;

    [[noreturn]] void Falhar(int de, int ate, std::string_view campo, const std::string& motivo) const;

private:
    std::string_view texto_;
    int numero_;
    size_t tamanho_;
    /// The byte offset of a character (0 to Tamanho).
    size_t Byte(size_t caractere) const;

    size_t ascii_ = 0;                // characters before the first that is not ASCII
    std::vector<uint32_t> posicoes_;  // byte offset of each character from there; empty for ASCII lines
};

/// Hands the titles read to the collection: they replace its titles only now that the whole
/// file was read.
void ConcluirRetorno(TqvCobranca& cobranca, std::vector<std::unique_ptr<TqvTitulo>>& titulos);

// ---- Layouts -------------------------------------------------------------------------------------
// `codigo` and `nome` are those of the bank class that calls.

/// CNAB 400 of banks 341 and 653.
bool GerarRemessaCNAB400Banco341(std::string_view codigo, std::string_view nome,
                                 const TqvCobranca& cobranca, TStringList& remessa);
/// The same remittance handed record by record to `saida`, each checked for its length first.
bool GravarRemessaCNAB400Banco341(std::string_view codigo, std::string_view nome,
                                  const TqvCobranca& cobranca, TSaidaRemessa& saida);
bool LerRetornoCNAB400Banco341(std::string_view codigo, std::string_view nome,
                               TqvCobranca& cobranca, const TStringList& retorno);

/// Bank 104.
bool GerarRemessaCNAB240Banco104(const TqvCobranca& cobranca, TStringList& remessa);
bool LerRetornoCNAB240Banco104(TqvCobranca& cobranca, const TStringList& retorno);
bool GerarRemessaCNAB400Banco104(const TqvCobranca& cobranca, TStringList& remessa);
bool LerRetornoCNAB400Banco104(TqvCobranca& cobranca, const TStringList& retorno);

}  // namespace korva::bankslip::arquivo
