#pragma once
// The field routines with which the bank rules, the file writers and readers and the slip
// fillers build every field: fixed-width text fields, edit masks, leading zeros, the due-date
// factor and the check digits. All take and return text and keep no state.
//
// The check-digit routines read digits only. A character that is not a decimal digit raises
// EConvertError whose message names the routine and the offending text, for example
//   Modulo11: o texto '12A4' contém 'A', que não é um dígito

#include <string>
#include <string_view>

#include "core/DateTime.h"

namespace korva::bankslip {

/// A text field of exactly `largura` characters. The fill becomes a blank unless it is 0-9,
/// A-Z or a-z. The value is upper-cased (accented letters too), trimmed of blanks and control
/// characters, and every character outside the 94 allowed ones (blank, digits, letters and
/// `~'"!@#$%^&*()_-+=|/\{}[]:;,.<>) is replaced in place: accented vowels, Ç and Ñ by their
/// plain letter, anything else (º, ª, ?, ß, every character above U+00FF, ...) by a blank.
/// Padded on the right (`direita`) the result is the first `largura` characters followed by
/// fill; on the left it is fill followed by the last `largura` characters. The result is ASCII
/// and upper-cased once more. A width of 0 or less gives an empty text.
std::string PreencherCampo(std::string_view valor, int largura, bool direita, char preenchimento);
/// The same field appended to `out` (a record or a code built field by field).
void AcrescentarCampo(std::string& out, std::string_view valor, int largura, bool direita, char preenchimento);
/// The same field written at `destino`, which has room for `largura` characters; returns the
/// position after it (`destino` itself for a width of 0 or less).
char* EscreverCampo(char* destino, std::string_view valor, int largura, bool direita, char preenchimento);

/// Lays `valor` into an edit mask (`mask;0;blank`, the literal characters being inserted
/// between the value's characters): "0 9 # L l A a C c" are character positions, a backslash
/// makes the next character a literal, "!" anywhere fills from the right (literals counted from
/// the value's end, missing leading positions become the blank character), other characters
/// are literals, "/" and ":" being the date and time separators ("/" and ":"). Directives
/// "<" ">" are accepted and ignored. Without "!" the value is laid from the left and missing
/// trailing positions become blanks. Characters of the value beyond the mask's positions are
/// kept (after the mask, or before it when filling from the right).
std::string AplicarMascara(std::string_view mascara, std::string_view valor);

/// A CPF, CNPJ or CEP without its punctuation: the value with every ".", "-", "/" and blank
/// dropped (other characters kept, so that a letter is still seen by whoever wants digits).
std::string SemPontuacao(std::string_view valor);

/// The value from its first "-" or digit 1-9 to its end; empty when there is none.
std::string SemZerosAEsquerda(std::string_view valor);

/// The four-digit due-date factor: the days from 1997-10-07, while below 10000; from 10000 on
/// ((days - 10000) mod 9000) + 1000, so 2025-02-22 gives 1000 again. Raises Exception for a
/// zero date ("Título sem data de vencimento: ...") and for a date before 1997-10-08.
std::string CalcularFatorVencimento(TDateTime vencimento);
/// The same factor as a number (1 to 9999), with the same errors.
int FatorVencimento(TDateTime vencimento);

/// Modulo 10 with weights 2, 1, 2, ... from the right, adding the digits of each product; the
/// digit is 10 - (sum mod 10), 0 for a multiple of 10.
std::string Modulo10(std::string_view digitos);
/// Modulo 11 with weights 2..pesoMaximo from the right, cycling; r = sum mod 11. With
/// `somenteResto` the result is r (0-10); otherwise 11 - r, with 10 and 11 giving 0.
std::string Modulo11(std::string_view digitos, int pesoMaximo = 9, bool somenteResto = false);
/// The same two digits as numbers (Modulo11's remainder, 0-10, with `somenteResto`), for a
/// caller that lays them into a text of its own.
int DigitoModulo10(std::string_view digitos);
int DigitoModulo11(std::string_view digitos, int pesoMaximo = 9, bool somenteResto = false);
/// Modulo11(digitos, 9, false).
std::string Modulo11Base9(std::string_view digitos);
/// As Modulo11, except that r = 0 gives 1, r = 1 gives 0 and any other r gives 11 - r.
std::string Modulo11Alternativo(std::string_view digitos, int pesoMaximo = 9,
                                bool somenteResto = false);
/// Exactly 21 digits, the i-th multiplied by the i-th weight of "019731973197319731973"; the
/// result is the sum mod 10. Another length raises EConvertError naming the routine.
std::string Modulo10Ponderado(std::string_view digitos);
/// Weights 2, 1, 2, ... from the right, a product above 9 reduced by 9; 10 - (sum mod 10), or 0.
std::string PrimeiroDigitoAsbace(std::string_view digitos);
/// r = Modulo11(digitos + d1, 7, remainder); r = 1 raises d1 by one (9 becomes 0) and repeats;
/// else 11 - r (r > 1) or 0 (r = 0). `primeiroDigito` holds d1 and comes back raised.
std::string SegundoDigitoAsbace(std::string_view digitos, std::string& primeiroDigito);
/// The two ASBACE digits (bank 021): d1 as raised, then d2.
std::string DigitosAsbace(std::string_view digitos);
/// Bank 756's digit: agency[4] + client[10] + nosso número[7] (zero-padded on the left,
/// rightmost kept), weights 3, 1, 9, 7 from the left, r = sum mod 11, 11 - r or 0 for r 0 or 1.
std::string CalcularDigitoSicoob(std::string_view agencia, std::string_view cliente,
                                 std::string_view nossoNumero);

/// The check of a nosso número before a slip is filled: digits only (blanks around it
/// ignored), never converted to a machine integer. Empty or all zeros raises Exception
/// "Nosso Número em branco ou Inválido (<value>)!"; another non-digit raises EConvertError
/// naming the text.
void VerificarNossoNumeroBoleto(std::string_view nossoNumero);

}  // namespace korva::bankslip
