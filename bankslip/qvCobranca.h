#pragma once
// The collection model: one title (`TqvTitulo`) with its beneficiary, payer, guarantor, bank
// account and bank; the owning list of titles (`TqvTituloList`); the collection file
// (`TqvCobranca`); and the bar code of a title (`TqvCobCodBar`).
//
// How a caller uses it:
//   1. Create a TqvTitulo and fill Cedente (name, CPF/CNPJ, codes, ContaBancaria with agency,
//      account and Banco: SetCodigo selects the bank rules), Sacado, SacadoAvalista, the numbers
//      (NossoNumero, NumeroDocumento, SeuNumero, Carteira), the dates, the values and Instrucoes.
//   2. Read CodigoBarra() (Codigo, LinhaDigitavel) and DigitoNossoNumero().
//   3. For a collection file: a TqvCobranca, Titulos.Add(title) for each title (a copy is
//      stored), then the file operations of the collection-file driver.
//
// Ownership is single and visible in the types: a title holds its parties and instruction lines
// as members, a party its address and account, an account its bank; the list owns its titles
// (std::unique_ptr); the collection owns its list. Reads that hand out an object (CodigoBarra)
// return a new value owned by the reader. The model checks no field contents: the bank rules
// report bad contents when they use them. Model objects have identity and are not copied by
// C++ copies; `Assign` copies exactly the fields it documents.
//
// Texts are UTF-8. Money is korva::Currency (four decimals), dates korva::TDateTime (0 = none).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Currency.h"
#include "core/DateTime.h"
#include "core/SysUtils.h"
#include "qvCobrancaTipos.h"
#include "rtti/Rtti.h"

namespace korva::bankslip {

/// A list of text lines (instructions, the lines of a collection file).
using TStringList = std::vector<std::string>;

/// The first `count` characters (code points) of a UTF-8 text.
std::string PrimeirosCaracteres(std::string_view text, size_t count);

/// A short text of at most N characters: a longer value assigned to it keeps only its first N.
template <size_t N>
class TTextoCurto {
public:
    TTextoCurto() = default;
    TTextoCurto(std::string_view value) : value_(PrimeirosCaracteres(value, N)) {}  // NOLINT
    TTextoCurto(const char* value) : TTextoCurto(std::string_view(value)) {}        // NOLINT
    TTextoCurto(const std::string& value) : TTextoCurto(std::string_view(value)) {} // NOLINT

    const std::string& str() const { return value_; }
    operator const std::string&() const { return value_; }  // NOLINT
    operator std::string_view() const { return value_; }    // NOLINT
    bool empty() const { return value_.empty(); }
    friend bool operator==(const TTextoCurto& a, std::string_view b) { return a.value_ == b; }

private:
    std::string value_;
};

/// State (UF): at most 2 characters.
using TEstado = TTextoCurto<2>;
/// Postal code, as given ("01310-935" or "01310935"). It is not cut to the eight digits of a
/// CEP here: cutting "01310-935" would keep "01310-93", another valid-looking postcode. Whoever
/// writes it drops the punctuation first and then fits the digits (the remittances refuse a
/// CEP of more than eight digits).
using TCEP = std::string;

class TqvCobCodBar;

/// Postal address.
class TqvEndereco {
public:
    TqvEndereco() = default;
    TqvEndereco(const TqvEndereco&) = delete;
    TqvEndereco& operator=(const TqvEndereco&) = delete;

    std::string Rua;
    std::string Numero;
    std::string Complemento;
    std::string Bairro;
    std::string Cidade;
    TEstado Estado;
    TCEP CEP;
    std::string EMail;

    /// Copies all eight fields.
    void Assign(const TqvEndereco& source);
};

/// The bank of an account. Its code selects the bank rule class.
class TqvBanco {
public:
    TqvBanco() = default;
    TqvBanco(const TqvBanco&) = delete;
    TqvBanco& operator=(const TqvBanco&) = delete;

    /// Three digits, or empty.
    const std::string& Codigo() const { return codigo_; }
    /// Normalises the value as a three-character field (upper-cased, trimmed, zero-padded on the
    /// left, or its rightmost three kept): 1 is stored as 001, 12345 as 345; a result of "000"
    /// (from 0 or an empty text) empties the code.
    void SetCodigo(std::string_view value);
    /// The code's check digit (modulo 11, maximum weight 9); empty when the code is empty.
    /// Raises EConvertError when the code holds a non-digit.
    std::string Digito() const;
    /// The bank rule class's display name. Raises Exception "O banco %s não está disponível"
    /// (no class for the code; an empty code is named 000) or "O nome do banco %s não está
    /// disponível" (the class lacks GetNomeBanco).
    std::string Nome() const;

    /// Sets Codigo from the source's code, through SetCodigo.
    void Assign(const TqvBanco& source);

private:
    std::string codigo_;
};

/// A bank account.
class TqvContaBancaria {
public:
    TqvContaBancaria() = default;
    TqvContaBancaria(const TqvContaBancaria&) = delete;
    TqvContaBancaria& operator=(const TqvContaBancaria&) = delete;

    // The fields the bar code reads come last, side by side, next to the beneficiary's codes
    // that follow the account in a title (the order of the fields is their order in memory).
    std::string DigitoAgenciaCorrespondente;  ///< stored only
    std::string NumeroContaCorrespondente;    ///< stored only
    std::string DigitoContaCorrespondente;    ///< stored only
    std::string CIP;                          ///< text of the slip's CIP box
    std::string NomeCliente;                  ///< account holder's name
    std::string UsoBanco;                     ///< text of the "uso do banco" box
    std::string BoletoResponsabilidade;       ///< "S" switches a text block of the slip
    int ImprimirDigitoBoleto = 0;             ///< 1 = show the nosso número with its digit
    int NossoNumeroRegraPadrao = 0;           ///< 1 = standard nosso-número display of bank 237
    std::string TipoContrato;                 ///< contract type (bank 453)
    std::string NumeroContrato;               ///< contract number (bank 453)
    std::string DigitoContrato;               ///< contract check digit (bank 453)
    std::string TipoConta;                    ///< account type (bank 453)
    TqvBanco Banco;                           ///< the bank code selects the bank rules
    std::string CodigoAgencia;                ///< agency number
    std::string DigitoAgencia;                ///< agency check digit
    std::string PostoAgencia;                 ///< agency post (bank 748)
    std::string NumeroConta;                  ///< account number
    std::string DigitoConta;                  ///< account check digit
    std::string BancoCorrespondente;          ///< rules act on 229, 320, 422, 637, 707
    std::string CodigoAgenciaCorrespondente;  ///< agency at the correspondent (237 with 320)

    /// Copies Banco (by its Assign), CodigoAgencia, DigitoAgencia, PostoAgencia, NumeroConta,
    /// DigitoConta, NomeCliente, TipoConta, UsoBanco, TipoContrato, NumeroContrato and
    /// DigitoContrato. The five correspondent fields, CIP, ImprimirDigitoBoleto,
    /// NossoNumeroRegraPadrao and BoletoResponsabilidade keep this account's values (stored data
    /// relies on this).
    void Assign(const TqvContaBancaria& source);
};

/// A party: payer, guarantor, and the base of the beneficiary.
class TqvPessoa {
public:
    TqvPessoa() = default;
    TqvPessoa(const TqvPessoa&) = delete;
    TqvPessoa& operator=(const TqvPessoa&) = delete;

    TTipoInscricao TipoInscricao = TTipoInscricao::tiPessoaFisica;
    std::string NumeroCPFCGC;     ///< CPF or CNPJ digits
    std::string Nome;
    std::string EnderecoCedente;  ///< one-line address text used by the slip forms
    std::string RazaoSocial;
    TqvEndereco Endereco;
    TqvContaBancaria ContaBancaria;

    /// Copies the five values, then Endereco and ContaBancaria through their Assign.
    void Assign(const TqvPessoa& source);
};

/// The beneficiary.
class TqvCedente : public TqvPessoa {
public:
    // The codes the bar code reads first, right after the account.
    std::string CodigoConvenio;              ///< agreement number
    std::string CodigoCedente;               ///< beneficiary code
    std::string DigitoCodigoCedente;         ///< its check digit
    std::string CodigoEmpresaBanco;          ///< company code at the bank (bank 653)
    bool Cedente7posicoes = false;           ///< the beneficiary code has 7 positions (bank 104)
    std::string IdentificacaoEmpresa;        ///< stored only
    std::string LinhaDigitavelRecibPagador;  ///< "1" = the payer's receipt shows the line

    /// Runs the party copy, then copies CodigoConvenio, CodigoCedente, DigitoCodigoCedente,
    /// LinhaDigitavelRecibPagador and Cedente7posicoes; IdentificacaoEmpresa and
    /// CodigoEmpresaBanco keep this beneficiary's values. Hides TqvPessoa::Assign: a copy made
    /// through a TqvPessoa reference copies the party fields only.
    void Assign(const TqvCedente& source);
};

/// One title, printed as one slip.
class TqvTitulo : public TPersistent {
public:
    static const TClass Class;
    const TClass& ClassType() const override { return Class; }

    TqvTitulo() = default;

    /// The component's name and tag (not copied by Assign).
    std::string Name;
    intptr_t Tag = 0;

    TTipoOcorrencia TipoOcorrencia = TTipoOcorrencia::toRemessaRegistrar;
    std::string OcorrenciaOriginal;     ///< set only by the caller
    std::string MotivoRejeicaoComando;  ///< rejection reason, filled by the return readers
    std::string LocalPagamento = "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO";
    TqvCedente Cedente;
    // What the bar code reads of the title itself, right after the beneficiary's account and codes.
    std::string NossoNumero;
    std::string Carteira;
    TDateTime DataVencimento;
    Currency ValorDocumento;
    int CobrancaRegistrada = 1;        ///< 0 = unregistered collection (bank 399)
    std::string Parcela;               ///< parcel number (free field of bank 756)
    std::string DataJuliana;           ///< Julian due date of bank 399 unregistered slips
    std::string ChaveASBACE;           ///< written by every CodigoBarra read
    TqvPessoa Sacado;
    TqvPessoa SacadoAvalista;
    std::string SeuNumero;
    std::string NumeroDocumento;
    TAceiteDocumento AceiteDocumento = TAceiteDocumento::adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = TImprimeComprovanteEntrega::aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = TImprimeFichaRegistro::tNao;
    TEspecieDocumento EspecieDocumento = TEspecieDocumento::edRecibo;
    TDateTime DataProcessamento;
    TDateTime DataDocumento;
    TDateTime DataOcorrencia;
    TDateTime DataCredito;
    TDateTime DataAbatimento;
    TDateTime DataDesconto;
    TDateTime DataMoraJuros;
    TDateTime DataProtesto;
    TDateTime DataBaixa;
    Currency ValorDespesaCobranca;
    Currency ValorAbatimento;
    Currency ValorDesconto;
    Currency ValorMoraJuros;
    Currency ValorIOF;
    Currency ValorOutrasDespesas;
    Currency ValorOutrosCreditos;
    /// The title's own lines; assigning a list copies it.
    TStringList Instrucoes;
    TEmissaoBoleto EmissaoBoleto = TEmissaoBoleto::ebClienteEmite;
    Currency DescontoAbatimento;
    Currency ValorCobrado;
    int TipoIdentificadorBoleto = 4;
    int GeraObsevacaoPadraoVariaveis = 0;  ///< spelt so in the system

    /// Copies, in this order: OcorrenciaOriginal, TipoOcorrencia, MotivoRejeicaoComando,
    /// Cedente, Sacado, SacadoAvalista (through their Assign), LocalPagamento, SeuNumero,
    /// NossoNumero, NumeroDocumento, Carteira, AceiteDocumento, ImprimeComprovanteEntrega,
    /// ImprimeFichaRegistro, EspecieDocumento, the ten dates, ValorDocumento, the seven values
    /// from ValorDespesaCobranca to ValorOutrosCreditos, the lines of Instrucoes, EmissaoBoleto,
    /// DescontoAbatimento, ValorCobrado, Parcela, TipoIdentificadorBoleto, CobrancaRegistrada,
    /// GeraObsevacaoPadraoVariaveis. DataJuliana, ChaveASBACE, Name and Tag keep this title's
    /// values.
    void Assign(const TqvTitulo& source);

    /// The title's bar code, a new value on every read. Sets ChaveASBACE: the free field for a
    /// title of bank 021, empty for every other bank. Raises Exception
    ///   "Os boletos para o banco %s não estão disponíveis" (no rule class),
    ///   "A geração de código de barras para títulos do banco %s não está disponível" (the
    ///   class lacks GetCampoLivreCodigoBarra), both naming the mapped code (229 is served by
    ///   237); a due date that is zero or before 1997-10-08, or a value that is negative or
    ///   100,000,000.00 or more, raises before anything is built; the rules' own errors (a field
    ///   too long for its width, a non-digit reaching a check digit) pass through. ChaveASBACE
    ///   changes only when the bar code is built.
    TqvCobCodBar CodigoBarra();

    /// The bank's check digit of the nosso número, as the rule returns it (one digit, "P" for
    /// banks 237, 329, 457 and 094, two digits for bank 021). Raises Exception
    ///   "Os boletos para o banco %s não estão disponíveis" or "O cálculo do dígito do nosso
    ///   número para o banco %s não está disponível", with the mapped code.
    std::string CalcularDigitoNossoNumero() const;
    /// The same as a read-only property.
    std::string DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }

    /// Reads the three texts as numbers with the given settings, adds them and writes the sum
    /// with the same settings. Raises EConvertError for a text that is not a number.
    std::string ModuloHsbc(std::string_view valor1, std::string_view valor2,
                           std::string_view valor3, const TFormatSettings& fs) const;
};

/// The titles of one collection file. Owns its titles.
class TqvTituloList {
public:
    TqvTituloList() = default;
    TqvTituloList(const TqvTituloList&) = delete;
    TqvTituloList& operator=(const TqvTituloList&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }

    /// Stores a new title assigned from `titulo` (TqvTitulo::Assign) and returns its index; the
    /// caller keeps `titulo`.
    int Add(const TqvTitulo& titulo);
    /// Inserts the title itself at `index` (0 to Count); the list now owns it. Raises
    /// EListError for another index.
    void Insert(int index, std::unique_ptr<TqvTitulo> titulo);
    /// Removes and frees that very title; returns its former index, -1 when it is absent.
    int Remove(const TqvTitulo* titulo);
    /// Removes and frees the title at `index`; raises EListError for an index outside the list.
    void Delete(int index);
    /// Frees every title.
    void Clear() { items_.clear(); }
    /// Index of that very title, -1 when absent.
    int IndexOf(const TqvTitulo* titulo) const;
    /// From `startAt` on, the index of the first title whose class is `cls` (exact) or is
    /// `cls` or derives from it (not exact); -1 when `startAt` is past the last item or none
    /// matches.
    int FindInstanceOf(const TClass& cls, bool exact, int startAt) const;

    /// The title at `index`; raises EListError "List index out of bounds (<index>)" for an
    /// index outside the list. (Every item is a TqvTitulo by type, so the invalid-cast failure
    /// of an untyped list cannot happen here.)
    TqvTitulo& Items(int index);
    const TqvTitulo& Items(int index) const;
    TqvTitulo& operator[](int index) { return Items(index); }
    const TqvTitulo& operator[](int index) const { return Items(index); }
    /// Puts the title at `index`, freeing the one it replaces; raises EListError for an index
    /// outside the list.
    void SetItem(int index, std::unique_ptr<TqvTitulo> titulo);

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    void CheckIndex(int index) const;
    std::vector<std::unique_ptr<TqvTitulo>> items_;
};

/// A collection file: remittance or return. The file operations (remittance, return, report)
/// belong to the collection-file driver and work on these fields.
class TqvCobranca : public TPersistent {
public:
    static const TClass Class;
    const TClass& ClassType() const override { return Class; }

    TqvCobranca() = default;

    /// The component's name and tag.
    std::string Name;
    intptr_t Tag = 0;

    std::string NomeArquivo;  ///< full file name
    int NumeroArquivo = 0;    ///< file sequence number
    TDateTime DataArquivo;    ///< file date
    TLayoutArquivo LayoutArquivo = TLayoutArquivo::laCNAB400;
    TTipoMovimento TipoMovimento = TTipoMovimento::tmRetorno;
    /// The titles, owned by the collection.
    TqvTituloList Titulos;

    /// Writes the remittance file NomeArquivo (Windows-1252, CR LF) for the titles, through the
    /// GerarRemessa of the first title's bank; a kind other than tmRemessa or tmRemessaTeste
    /// becomes tmRemessa. Returns the bank's answer: false writes nothing. Raises Exception for
    /// an empty list, a bank without rule class or without the operation, the bank's own
    /// refusals and field errors; no file is written then, and an existing one stays as it was.
    bool GerarRemessa();
    /// Reads the return file NomeArquivo into Titulos through the LerRetorno of the bank named
    /// in its first line. Titulos is emptied first and filled only when the whole file was
    /// read. False for a file of fewer than 3 lines; otherwise true or raises (Exception for a
    /// missing file, a file of another layout or bank, ERetornoCobranca for a bad line).
    bool LerRetorno();
    /// The text report of the file and its titles, one line per item (dates and amounts with
    /// the given settings). Raises what the bank registry raises for a bank line or a
    /// nosso-número digit.
    TStringList GerarRelatorio(const TFormatSettings& fs = TFormatSettings()) const;
    /// The same report, a new list on every read.
    TStringList Relatorio(const TFormatSettings& fs = TFormatSettings()) const { return GerarRelatorio(fs); }
};

/// A bar code: its 44 digits, and what derives from them.
class TqvCobCodBar {
public:
    /// Height of the bar picture in pixels.
    static constexpr int kAlturaImagem = 50;

    TqvCobCodBar() = default;
    explicit TqvCobCodBar(std::string codigo) : Codigo(std::move(codigo)) {}

    /// The digits of the code (44 for a title's bar code).
    std::string Codigo;

    /// The typeable line: for 44 digits, 54 characters laid out as 5+"."+5, 5+"."+6, 5+"."+6, 1
    /// and 14, joined by single blanks. A shorter code gives shorter fields without an error; a
    /// non-digit in one of the three checked fields raises EConvertError from Modulo10.
    std::string LinhaDigitavel() const;
    /// The interleaved 2 of 5 elements of Codigo ("1" wide, "0" narrow; bars and spaces
    /// alternate, a bar first): start "0000", the pairs of digits, stop "100"; an odd number of
    /// digits gets a leading 0. "Erro" when Codigo holds a non-digit.
    std::string PadraoBarras() const;
    /// Width of the bar picture in pixels: 1 for each narrow and 3 for each wide element; 0 for
    /// the "Erro" pattern.
    int LarguraImagem() const;
};

}  // namespace korva::bankslip
