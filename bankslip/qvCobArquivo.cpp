/*
 * Builds, checks, writes and reads the fixed-width files exchanged with banks. On the way out,
 * records are assembled field by field and closed by a length check; the driver picks the bank
 * from the first title and either streams the records to disk or collects them in a list, checks
 * that and saves it. On the way in, the driver recognises the layout by the length and marks of
 * the first line, takes the bank code from it and hands the lines to that bank's reader. Lengths
 * and columns of file lines count characters, not UTF-8 bytes.
 */
#include "qvCobArquivo_p.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "qvCobArquivo.h"
#include "qvCobCodePage.h"
#include "qvCobrancaBancos.h"
#include "qvCobrancaCampos.h"
#include "qvCobrancaTexto_p.h"
#include "core/GravaArquivo.h"
#include "core/Windows1252.h"

namespace korva::bankslip {

namespace arquivo {

namespace {

// Keeps the last two digits of a value that must not be negative: 7 gives "07" and 2024 gives
// "24".
std::string Dois(int v) {
    return {static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
}

// An empty text passes, so callers for which a blank field is an error have to test for it
// themselves.
bool SoDigitos(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool SoAscii(std::string_view s) { return ComprimentoAscii(s) == s.size(); }


}  // namespace

std::string Troca(std::string_view formato, std::string_view a, std::string_view b, std::string_view c) {
    std::string out(formato);
    size_t de = 0;
    for (std::string_view v : {a, b, c}) {
        const size_t p = out.find("%s", de);
        if (p == std::string::npos) break;
        out.replace(p, 2, v);
        // The search resumes after the inserted value, so a "%s" inside a title's own text is not
        // taken for the next placeholder.
        de = p + v.size();
    }
    return out;
}

std::string_view CodigoInscricao(TTipoInscricao tipo) {
    switch (tipo) {
        case TTipoInscricao::tiPessoaFisica: return "01";
        case TTipoInscricao::tiPessoaJuridica: return "02";
        case TTipoInscricao::tiOutro: break;
    }
    return "03";
}

std::string IdentificarTitulo(const TqvTitulo& t, int indice) {
    return "título " + std::to_string(indice + 1) + " (Nosso número: " + t.NossoNumero +
           " / Seu número: " + t.SeuNumero + ")";
}

// ---- Remittance records --------------------------------------------------------------------------

TRegistroRemessa::TRegistroRemessa(size_t tamanho, TContextoRegistro contexto)
    : tamanho_(tamanho), contexto_(contexto) {
    registro_.reserve(tamanho);
}

TRegistroRemessa& TRegistroRemessa::Literal(std::string_view texto) {
    registro_ += texto;
    return *this;
}

TRegistroRemessa& TRegistroRemessa::Brancos(int n) {
    registro_.append(static_cast<size_t>(n), ' ');
    return *this;
}

TRegistroRemessa& TRegistroRemessa::Zeros(int n) {
    registro_.append(static_cast<size_t>(n), '0');
    return *this;
}

// The true flag keeps the leftmost characters and fills on the right; false, in the two methods
// below, keeps the rightmost and fills on the left.
TRegistroRemessa& TRegistroRemessa::Texto(std::string_view valor, int n) {
    AcrescentarCampo(registro_, valor, n, true, ' ');
    return *this;
}

TRegistroRemessa& TRegistroRemessa::TextoEsquerda(std::string_view valor, int n) {
    AcrescentarCampo(registro_, valor, n, false, ' ');
    return *this;
}

TRegistroRemessa& TRegistroRemessa::TextoZeros(std::string_view valor, int n) {
    AcrescentarCampo(registro_, valor, n, false, '0');
    return *this;
}

// The check runs on the trimmed text, but the message quotes the value as it was given. A blank
// value passes and fills the field with zeros. A number that is too long loses its leading digits
// without an error: 12345 at width 4 is written as 2345.
TRegistroRemessa& TRegistroRemessa::Numero(std::string_view valor, int n, std::string_view campo) {
    const std::string_view aparado = texto::Aparar(valor);
    ExigirDigitos(aparado, valor, campo);
    AcrescentarCampo(registro_, aparado, n, false, '0');
    return *this;
}

TRegistroRemessa& TRegistroRemessa::Digito(std::string_view valor, std::string_view campo) {
    const std::string_view aparado = texto::Aparar(valor);
    ExigirDigitos(aparado, valor, campo);
    if (aparado.size() > 1) Recusar(campo, valor, aparado.size(), "caracteres", 1);
    if (aparado.empty()) registro_ += '0';
    else registro_ += aparado;
    return *this;
}

TRegistroRemessa& TRegistroRemessa::Documento(std::string_view valor, int n, std::string_view campo) {
    // The punctuation goes first: what is fitted to the field is the number itself.
    const std::string digitos = SemPontuacao(valor);
    ExigirDigitos(digitos, valor, campo);
    // Leading zeros don't count against the width: 000123 has its first other digit at index 3, so
    // 6 - 3 = 3 digits matter. For a number of zeros alone, or an empty one, the search finds
    // nothing and min turns that into a count of 0.
    const size_t significativos = digitos.size() - std::min(digitos.find_first_not_of('0'), digitos.size());
    if (significativos > static_cast<size_t>(n)) Recusar(campo, valor, significativos, "dígitos significativos", n);
    AcrescentarCampo(registro_, digitos, n, false, '0');
    return *this;
}

TRegistroRemessa& TRegistroRemessa::Cep(std::string_view valor, int n, std::string_view campo) {
    // Filled on the right: every digit counts, a leading zero too.
    const std::string digitos = SemPontuacao(valor);
    ExigirDigitos(digitos, valor, campo);
    // Unlike Documento, this counts leading zeros, because cutting or moving them would give
    // another code. 01234-567 becomes 01234567, and a bare 01234 at width 8 becomes 01234000.
    if (digitos.size() > static_cast<size_t>(n)) Recusar(campo, valor, digitos.size(), "dígitos", n);
    AcrescentarCampo(registro_, digitos, n, true, '0');
    return *this;
}

// Tests the cleaned text but quotes the original value, so the message shows what the user typed
// in the title.
void TRegistroRemessa::ExigirDigitos(std::string_view digitos, std::string_view valor, std::string_view campo) const {
    if (!SoDigitos(digitos))
        throw Exception("Remessa: o campo " + std::string(campo) + " do " + contexto_.Texto() +
                        " deve ter só dígitos, mas contém \"" + std::string(valor) + "\"");
}

void TRegistroRemessa::Recusar(std::string_view campo, std::string_view valor, size_t k, std::string_view oque,
                               int n) const {
    throw Exception("Remessa: o campo " + std::string(campo) + " do " + contexto_.Texto() + " (\"" + std::string(valor) +
                    "\") tem " + std::to_string(k) + " " + std::string(oque) + "; o campo comporta " +
                    std::to_string(n));
}

TRegistroRemessa& TRegistroRemessa::Valor(Currency valor, int n, std::string_view campo) {
    // The sign is tested before rounding, so a negative fraction of a cent is refused too instead
    // of passing as zero.
    if (valor < Currency())
        throw Exception("Remessa: o valor " + std::string(campo) + " do " + contexto_.Texto() +
                        " é negativo (" + valor.FormatFixed(2, ',') + ")");
    const int64_t centavos = valor.RoundToCents();
    const std::string s = std::to_string(centavos);
    if (s.size() > static_cast<size_t>(n))
        throw Exception("Remessa: o valor " + std::string(campo) + " do " + contexto_.Texto() + " (" +
                        valor.FormatFixed(2, ',') + ") não cabe nas " + std::to_string(n) +
                        " posições do campo");
    // The width test above keeps this unsigned subtraction from wrapping round. An amount of 12.34
    // at width 13 is 1234 cents, written as nine zeros and 1234.
    registro_.append(static_cast<size_t>(n) - s.size(), '0');
    registro_ += s;
    return *this;
}

TRegistroRemessa& TRegistroRemessa::Inteiro(int64_t valor, int n, std::string_view campo) {
    const std::string s = std::to_string(valor);
    // Without the sign test, -5 at width 4 would be filled up to "00-5".
    if (valor < 0 || s.size() > static_cast<size_t>(n))
        throw Exception("Remessa: o número " + s + " (" + std::string(campo) + ", " + contexto_.Texto() +
                        ") não cabe nas " + std::to_string(n) + " posições do campo");
    registro_.append(static_cast<size_t>(n) - s.size(), '0');
    registro_ += s;
    return *this;
}

TRegistroRemessa& TRegistroRemessa::Data6(TDateTime data) {
    if (data.Value() == 0.0) return Zeros(6);
    const TDateParts p = DecodeDateTime(data);
    registro_ += Dois(p.Day);
    registro_ += Dois(p.Month);
    registro_ += Dois(p.Year % 100);
    return *this;
}

TRegistroRemessa& TRegistroRemessa::Data8(TDateTime data) {
    if (data.Value() == 0.0) return Zeros(8);
    const TDateParts p = DecodeDateTime(data);
    registro_ += Dois(p.Day);
    registro_ += Dois(p.Month);
    // The year is written as two pairs: 2024 gives "20" and then "24".
    registro_ += Dois(p.Year / 100);
    registro_ += Dois(p.Year % 100);
    return *this;
}

// There is no special case for the zero date here: it is written as midnight, 000000.
TRegistroRemessa& TRegistroRemessa::Hora6(TDateTime data) {
    const TDateParts p = DecodeDateTime(data);
    registro_ += Dois(p.Hour);
    registro_ += Dois(p.Minute);
    registro_ += Dois(p.Second);
    return *this;
}

// The last step of a record: the text is moved out, so the builder must not be used again
// afterwards. The length is compared in bytes, which equals characters as long as the fields are
// ASCII.
std::string TRegistroRemessa::Concluir() {
    if (registro_.size() != tamanho_)
        throw Exception("Remessa: o registro do " + contexto_.Texto() + " ficou com " +
                        std::to_string(registro_.size()) + " caracteres em vez de " +
                        std::to_string(tamanho_));
    return std::move(registro_);
}

void VerificarRegistro(std::string_view l, size_t i, size_t tamanho) {
    // The writers' fields are ASCII: then the bytes are the characters.
    if (l.size() == tamanho && SoAscii(l)) return;
    // The slower count of characters: a line of 401 bytes with one two-byte letter still passes as
    // 400.
    const size_t k = texto::Comprimento(l);
    if (k != tamanho)
        throw Exception("Remessa: o registro " + std::to_string(i + 1) + " tem " + std::to_string(k) +
                        " caracteres em vez de " + std::to_string(tamanho) + "; o arquivo não foi gravado");
}

void VerificarRegistros(const TStringList& linhas, size_t tamanho) {
    for (size_t i = 0; i < linhas.size(); ++i) VerificarRegistro(linhas[i], i, tamanho);
}

// ---- Return lines ----------------------------------------------------------------------------------

TLinhaRetorno::TLinhaRetorno(std::string_view texto, int numero) : texto_(texto), numero_(numero) {
    // Up to the first byte of another character each byte is a character: the table of byte
    // offsets starts there.
    ascii_ = ComprimentoAscii(texto);
    // A pure ASCII line leaves posicoes_ empty, which Vista takes as the sign that columns are
    // byte offsets.
    if (ascii_ == texto.size()) {
        tamanho_ = texto.size();
        return;
    }
    // One entry for each remaining byte plus the end mark is the upper bound, so the table is not
    // reallocated while it fills.
    posicoes_.reserve(texto.size() - ascii_ + 1);
    size_t i = ascii_;
    char32_t c;
    while (i < texto.size()) {
        posicoes_.push_back(static_cast<uint32_t>(i));
        texto::ProximoCaractere(texto, i, c);
    }
    tamanho_ = ascii_ + posicoes_.size();
    // The end mark gives the character after the last one an offset, so a field can run to the end
    // of the line. For "ação", one ASCII letter and then characters at bytes 1, 3 and 5, the table
    // is 1, 3, 5, 6 and the length 4.
    posicoes_.push_back(static_cast<uint32_t>(texto.size()));
}

// Must not be called for the end of an ASCII line, where the table has no entry to read; Vista
// branches off before that.
size_t TLinhaRetorno::Byte(size_t caractere) const {
    return caractere < ascii_ ? caractere : posicoes_[caractere - ascii_];
}

std::string_view TLinhaRetorno::Vista(int de, int ate) const {
    // A start column below 1, an inverted range or a start past the end gives an empty view, not
    // an error; the field readers decide what a blank means.
    if (de < 1 || ate < de || static_cast<size_t>(de) > tamanho_) return {};
    const size_t a = static_cast<size_t>(de) - 1;
    const size_t b = std::min(static_cast<size_t>(ate), tamanho_);
    if (posicoes_.empty()) return texto_.substr(a, b - a);
    // In "ação", columns 2 to 3 are characters 1 up to 3, bytes 1 up to 5: "çã".
    return texto_.substr(Byte(a), Byte(b) - Byte(a));
}

std::string TLinhaRetorno::Campo(int de, int ate) const { return std::string(Vista(de, ate)); }

std::string TLinhaRetorno::CampoAparado(int de, int ate) const { return std::string(texto::Aparar(Vista(de, ate))); }

// The width is taken from the byte length of texto, so texto has to be ASCII for the columns to
// match. A line that ends too early gives a shorter view and compares as different.
bool TLinhaRetorno::Contem(int de, std::string_view texto) const {
    return Vista(de, de + static_cast<int>(texto.size()) - 1) == texto;
}

void TLinhaRetorno::Falhar(int de, int ate, std::string_view campo, const std::string& motivo) const {
    std::string m = "Linha " + std::to_string(numero_) + " do arquivo retorno";
    // A start column of 0 means the whole record, and the columns are then left out of the
    // message.
    if (de > 0) m += ", colunas " + std::to_string(de) + " a " + std::to_string(ate);
    if (!campo.empty()) m += " (" + std::string(campo) + ")";
    m += ": " + motivo;
    throw ERetornoCobranca(numero_, de, ate, std::string(campo), m);
}

void TLinhaRetorno::ExigirTamanho(size_t tamanho, std::string_view layout) const {
    if (tamanho_ != tamanho)
        Falhar(0, 0, {}, "o registro tem " + std::to_string(tamanho_) + " caracteres; o layout " +
                             std::string(layout) + " exige " + std::to_string(tamanho));
}

namespace {

// The value of a text of decimal digits (checked by the caller, short enough not to overflow).
int64_t ValorDosDigitos(std::string_view digitos) {
    int64_t v = 0;
    for (char c : digitos) v = v * 10 + (c - '0');
    return v;
}

}  // namespace

// The digits are cents without a separator: 0000000001234 reads as 12.34.
Currency TLinhaRetorno::Valor(int de, int ate, std::string_view campo) const {
    const std::string_view v = texto::Aparar(Vista(de, ate));
    if (v.empty()) return Currency();
    if (!SoDigitos(v)) Falhar(de, ate, campo, "\"" + Campo(de, ate) + "\" não é um valor numérico");
    return Currency::FromCents(ValorDosDigitos(v));  // at most 15 digits: no overflow
}

int TLinhaRetorno::Inteiro(int de, int ate, std::string_view campo, bool brancoEhZero) const {
    const std::string_view v = texto::Aparar(Vista(de, ate));
    if (v.empty() && brancoEhZero) return 0;
    // Nine digits are the limit because 999999999 fits a 32-bit int. Zeros in front count as well,
    // so ten characters such as 0000000012 are refused.
    if (v.empty() || !SoDigitos(v) || v.size() > 9)
        Falhar(de, ate, campo, "\"" + Campo(de, ate) + "\" não é um número inteiro");
    return static_cast<int>(ValorDosDigitos(v));
}

TDateTime TLinhaRetorno::Data(int de, int ate, std::string_view campo) const {
    const std::string_view v = Vista(de, ate);
    const std::string_view aparado = texto::Aparar(v);
    if (aparado.empty() || aparado.find_first_not_of('0') == std::string_view::npos) return TDateTime();
    const size_t largura = static_cast<size_t>(ate - de + 1);
    // The untrimmed view is tested, so a date with blanks among or around its digits, or one
    // clipped by the end of the line, is refused. The width has to be 6 or 8, since the day and
    // month are cut at fixed places and the rest is the year.
    if (v.size() != largura || !SoDigitos(v)) Falhar(de, ate, campo, "\"" + std::string(v) + "\" não é uma data");
    const int dia = static_cast<int>(ValorDosDigitos(v.substr(0, 2)));
    const int mes = static_cast<int>(ValorDosDigitos(v.substr(2, 2)));
    int ano = static_cast<int>(ValorDosDigitos(v.substr(4)));
    // 69 becomes 2069 and 70 becomes 1970.
    if (largura == 6) ano += ano > 69 ? 1900 : 2000;
    const auto data = TryEncodeDate(ano, mes, dia);
    // Digits alone don't make a date: 310224 passes the test above but stops here, as February has
    // no day 31.
    if (!data) Falhar(de, ate, campo, "\"" + std::string(v) + "\" não é uma data válida");
    return *data;
}

// The pointers are moved in at the end, one after another, so the file's order is kept. The
// caller's vector is emptied because it holds nothing but null pointers by then.
void ConcluirRetorno(TqvCobranca& cobranca, std::vector<std::unique_ptr<TqvTitulo>>& titulos) {
    cobranca.Titulos.Clear();
    for (auto& t : titulos) cobranca.Titulos.Insert(cobranca.Titulos.Count(), std::move(t));
    titulos.clear();
}

}  // namespace arquivo

// ---- The collection-file driver ----------------------------------------------------------------------

namespace {

// Expected in columns 1 to 19 of a CNAB 400 return's first line.
constexpr std::string_view kCabecalhoRetorno400 = "02RETORNO01COBRANCA";

}  // namespace

namespace {

constexpr size_t kBloco = 1 << 20;

std::string NaoGravado(const std::string& arquivo, const std::string& motivo) {
    return "O arquivo " + arquivo + " não pôde ser gravado: " + motivo;
}

// Shared by the record path and the list path, so both refuse a wrong first record with the same
// words.
[[noreturn]] void PrimeiroRegistroInvalido(size_t tamanho) {
    throw Exception("Remessa: o primeiro registro tem " + std::to_string(tamanho) +
                    " caracteres em vez de 240 ou 400; o arquivo não foi gravado");
}

// The records of a remittance written to the file as they come: each checked against the
// first one's length (240 or 400), converted to Windows-1252 and ended by CR LF, the bytes
// handed on about a megabyte at a time. Only one block is ever held, never the whole file.
class TSaidaArquivo final : public TSaidaRemessa {
public:
    TSaidaArquivo(const std::string& arquivo, const TEscreveBytes& escreve) : arquivo_(arquivo), escreve_(escreve) {
        // The spare 4096 bytes hold the record that carries the block past kBloco, at most 400
        // characters and CR LF, without a reallocation.
        bloco_.reserve(kBloco + 4096);
    }

    void Registro(std::string registro) override {
        // Records after the first usually take the short way: the right number of bytes, all
        // ASCII, needs no character count. The first finds tamanho_ still 0 and so is counted.
        const size_t k = registro.size() == tamanho_ && arquivo::SoAscii(registro) ? tamanho_ : texto::Comprimento(registro);
        if (n_ == 0) {
            if (k != 240 && k != 400) PrimeiroRegistroInvalido(k);
            tamanho_ = k;
        } else if (k != tamanho_) {
            // Called for its message: the lengths are already known to differ, so this raises. n_
            // still counts the records before this one, which is the 0-based index it expects.
            arquivo::VerificarRegistro(registro, n_, tamanho_);
        }
        // Counted before the conversion so that the message below names the line from 1.
        ++n_;
        try {
            AcrescentarWindows1252(bloco_, registro);
        } catch (const ECaractereSemCodigo& e) {
            throw Exception(NaoGravado(arquivo_, "linha " + std::to_string(n_) + ": " + e.Message()));
        }
        bloco_ += "\r\n";
        // Tested after a whole record and its CR LF, so a block doesn't split a record.
        if (bloco_.size() >= kBloco) Escrever();
    }

    /// The last block; a remittance without records is refused as the list's check refuses it.
    void Concluir() {
        if (n_ == 0) PrimeiroRegistroInvalido(0);
        Escrever();
    }

private:
    void Escrever() {
        try {
            escreve_(bloco_);
        } catch (const EGravacaoArquivo& e) {
            throw Exception(NaoGravado(arquivo_, e.Motivo()));
        } catch (const Exception& e) {
            throw Exception(NaoGravado(arquivo_, e.Message()));
        }
        // Reached only when the write succeeded; the emptied block then takes the next records.
        bloco_.clear();
    }

    // Both references are borrowed: the file name and the write function must outlive this object.
    const std::string& arquivo_;
    const TEscreveBytes& escreve_;
    std::string bloco_;
    size_t tamanho_ = 0;
    size_t n_ = 0;
};

// Ends the file's writing without replacing the file: the writer answered false or raised.
struct TSemArquivo {};

// The remittance written record by record through the bank's GravarRemessa. The new file
// replaces the old one only when every record was made and written; what the writer raises
// goes on unchanged, as when the records come as a list.
bool GravarPorRegistro(TqvCobranca& cobranca, const TBancoRemessa& banco) {
    bool resultado = false;
    std::exception_ptr erro;
    try {
        GravaArquivoEmPartes(
            cobranca.NomeArquivo,
            [&](const TEscreveBytes& escreve) {
                try {
                    TSaidaArquivo saida(cobranca.NomeArquivo, escreve);
                    resultado = banco.Gravar(cobranca, saida);
                    // The last block goes out only after the writer answered true; otherwise the
                    // file is about to be dropped anyway.
                    if (resultado) saida.Concluir();
                } catch (...) {
                    // Kept aside instead of passing through GravaArquivoEmPartes, so the handlers
                    // below can't wrap a bank rule's own error as a failure to write the file.
                    erro = std::current_exception();
                }
                // Leaving by an exception is what stops the replacement: a normal return would
                // tell GravaArquivoEmPartes that the new file is complete.
                if (erro || !resultado) throw TSemArquivo{};
            },
            TAcessoArquivo::Comum);
    } catch (const TSemArquivo&) {
        // Raised from inside a handler, the kept error is not caught by the ones beside it and
        // reaches the caller with its own type and text.
        if (erro) std::rethrow_exception(erro);
        return false;
    } catch (const EGravacaoArquivo& e) {
        // What arrives here comes from the file handling around the callback, since errors inside
        // it were kept above.
        throw Exception(NaoGravado(cobranca.NomeArquivo, e.Motivo()));
    } catch (const Exception& e) {
        throw Exception(NaoGravado(cobranca.NomeArquivo, e.Message()));
    }
    return true;
}

}  // namespace

bool TqvCobranca::GerarRemessa() {
    // Must come first: the bank is read from Titulos[0] below.
    if (Titulos.empty())
        throw Exception("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
    // A collection last used to read a return is switched back to remittance, and the change stays
    // after the call; a test remittance is kept as it is.
    if (TipoMovimento != TTipoMovimento::tmRemessa && TipoMovimento != TTipoMovimento::tmRemessaTeste)
        TipoMovimento = TTipoMovimento::tmRemessa;
    // The first title's bank decides for the whole file; the other titles' banks are not compared
    // with it here.
    const std::string codigo = CodigoBancoNormalizado(Titulos[0].Cedente.ContaBancaria.Banco.Codigo());
    const TBancoRemessa banco(codigo);
    // Writing record by record needs a file name as well as a bank that supports it; otherwise the
    // whole list is built in memory.
    if (banco.PorRegistro() && !NomeArquivo.empty()) return GravarPorRegistro(*this, banco);
    TStringList linhas;
    if (!banco.Gerar(*this, linhas)) return false;
    // Nothing reaches the disk unless every record has its layout's length.
    const size_t tamanho = linhas.empty() ? 0 : texto::Comprimento(linhas.front());
    // An empty list counts as length 0 and is refused here too.
    if (tamanho != 240 && tamanho != 400) PrimeiroRegistroInvalido(tamanho);
    arquivo::VerificarRegistros(linhas, tamanho);
    SalvarArquivoTexto(NomeArquivo, linhas);
    return true;
}

bool TqvCobranca::LerRetorno() {
    // Cleared before the file is opened, so a failed read leaves the collection empty rather than
    // with the titles of an earlier one.
    Titulos.Clear();
    const TStringList linhas = CarregarArquivoTexto(NomeArquivo);
    // A file of fewer than three lines answers false without an error, unlike the wrong layouts
    // below, which raise.
    if (linhas.size() < 3) return false;
    // Only a view of the first line, so linhas has to stay alive and unchanged while it is used.
    const arquivo::TLinhaRetorno primeira(linhas.front(), 1);
    std::string codigo;
    if (primeira.Tamanho() == 240) {
        LayoutArquivo = TLayoutArquivo::laCNAB240;
        // In CNAB 240 the file header marks a return with 2 in column 143; the bank code stands in
        // columns 1 to 3, against 77 to 79 in CNAB 400.
        if (primeira.Campo(143, 143) != "2")
            throw Exception(NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240");
        codigo = primeira.Campo(1, 3);
    } else if (primeira.Tamanho() == 400) {
        LayoutArquivo = TLayoutArquivo::laCNAB400;
        if (!primeira.Contem(1, kCabecalhoRetorno400))
            throw Exception(NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB400");
        codigo = primeira.Campo(77, 79);
    } else {
        // Set before raising, so the collection shows laOutro after the refusal.
        LayoutArquivo = TLayoutArquivo::laOutro;
        throw Exception(NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400");
    }
    TipoMovimento = TTipoMovimento::tmRetorno;
    // A bank whose rules read nothing answers false: the file is refused, so that a return the
    // component cannot read never looks like a return without titles.
    if (!ChamarLerRetorno(codigo, *this, linhas)) {
        // Drops titles a reader may have added before it answered false.
        Titulos.Clear();
        throw Exception("Processamento de arquivo retorno não está disponível para o banco " + codigo + " - " +
                        ObterNomeBanco(codigo));
    }
    return true;
}

}  // namespace korva::bankslip
