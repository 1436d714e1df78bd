#include "qvCobranca.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "qvCobrancaBancos.h"
#include "qvCobrancaCampos.h"
#include "qvCobrancaPalavras_p.h"

namespace korva::bankslip {

const TClass TqvTitulo::Class{"TqvTitulo", &TPersistent::Class, &CreateInstance<TqvTitulo>};
const TClass TqvCobranca::Class{"TqvCobranca", &TPersistent::Class, &CreateInstance<TqvCobranca>};

// ---- Parties and accounts ---------------------------------------------------------------------

void TqvEndereco::Assign(const TqvEndereco& s) {
    Rua = s.Rua;
    Numero = s.Numero;
    Complemento = s.Complemento;
    Bairro = s.Bairro;
    Cidade = s.Cidade;
    Estado = s.Estado;
    CEP = s.CEP;
    EMail = s.EMail;
}

void TqvBanco::SetCodigo(std::string_view value) {
    std::string c = PreencherCampo(value, 3, false, '0');
    if (c == "000") c.clear();
    codigo_ = std::move(c);
}

std::string TqvBanco::Digito() const {
    if (codigo_.empty()) return {};
    return Modulo11(codigo_, 9, false);
}

std::string TqvBanco::Nome() const { return ObterNomeBanco(codigo_); }

void TqvBanco::Assign(const TqvBanco& s) { SetCodigo(s.Codigo()); }

void TqvContaBancaria::Assign(const TqvContaBancaria& s) {
    Banco.Assign(s.Banco);
    CodigoAgencia = s.CodigoAgencia;
    DigitoAgencia = s.DigitoAgencia;
    PostoAgencia = s.PostoAgencia;
    NumeroConta = s.NumeroConta;
    DigitoConta = s.DigitoConta;
    NomeCliente = s.NomeCliente;
    TipoConta = s.TipoConta;
    UsoBanco = s.UsoBanco;
    TipoContrato = s.TipoContrato;
    NumeroContrato = s.NumeroContrato;
    DigitoContrato = s.DigitoContrato;
    // The correspondent fields, CIP, ImprimirDigitoBoleto, NossoNumeroRegraPadrao and
    // BoletoResponsabilidade are not copied: stored titles rely on the copy leaving them alone.
}

void TqvPessoa::Assign(const TqvPessoa& s) {
    TipoInscricao = s.TipoInscricao;
    NumeroCPFCGC = s.NumeroCPFCGC;
    Nome = s.Nome;
    EnderecoCedente = s.EnderecoCedente;
    RazaoSocial = s.RazaoSocial;
    Endereco.Assign(s.Endereco);
    ContaBancaria.Assign(s.ContaBancaria);
}

void TqvCedente::Assign(const TqvCedente& s) {
    TqvPessoa::Assign(s);
    CodigoConvenio = s.CodigoConvenio;
    CodigoCedente = s.CodigoCedente;
    DigitoCodigoCedente = s.DigitoCodigoCedente;
    LinhaDigitavelRecibPagador = s.LinhaDigitavelRecibPagador;
    Cedente7posicoes = s.Cedente7posicoes;
}

// ---- Title ------------------------------------------------------------------------------------

void TqvTitulo::Assign(const TqvTitulo& s) {
    OcorrenciaOriginal = s.OcorrenciaOriginal;
    TipoOcorrencia = s.TipoOcorrencia;
    MotivoRejeicaoComando = s.MotivoRejeicaoComando;
    Cedente.Assign(s.Cedente);
    Sacado.Assign(s.Sacado);
    SacadoAvalista.Assign(s.SacadoAvalista);
    LocalPagamento = s.LocalPagamento;
    SeuNumero = s.SeuNumero;
    NossoNumero = s.NossoNumero;
    NumeroDocumento = s.NumeroDocumento;
    Carteira = s.Carteira;
    AceiteDocumento = s.AceiteDocumento;
    ImprimeComprovanteEntrega = s.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = s.ImprimeFichaRegistro;
    EspecieDocumento = s.EspecieDocumento;
    DataProcessamento = s.DataProcessamento;
    DataDocumento = s.DataDocumento;
    DataVencimento = s.DataVencimento;
    DataOcorrencia = s.DataOcorrencia;
    DataCredito = s.DataCredito;
    DataAbatimento = s.DataAbatimento;
    DataDesconto = s.DataDesconto;
    DataMoraJuros = s.DataMoraJuros;
    DataProtesto = s.DataProtesto;
    DataBaixa = s.DataBaixa;
    ValorDocumento = s.ValorDocumento;
    ValorDespesaCobranca = s.ValorDespesaCobranca;
    ValorAbatimento = s.ValorAbatimento;
    ValorDesconto = s.ValorDesconto;
    ValorMoraJuros = s.ValorMoraJuros;
    ValorIOF = s.ValorIOF;
    ValorOutrasDespesas = s.ValorOutrasDespesas;
    ValorOutrosCreditos = s.ValorOutrosCreditos;
    Instrucoes = s.Instrucoes;
    EmissaoBoleto = s.EmissaoBoleto;
    DescontoAbatimento = s.DescontoAbatimento;
    ValorCobrado = s.ValorCobrado;
    Parcela = s.Parcela;
    TipoIdentificadorBoleto = s.TipoIdentificadorBoleto;
    CobrancaRegistrada = s.CobrancaRegistrada;
    GeraObsevacaoPadraoVariaveis = s.GeraObsevacaoPadraoVariaveis;
    // DataJuliana and ChaveASBACE stay as they are, as do the component's Name and Tag.
}

namespace {

// 100,000,000.00 in cents: the first value that no longer fits the ten positions.
constexpr int64_t kLimiteCentavos = 10'000'000'000;

// The hundred pairs of digits "00" to "99", side by side.
constexpr auto kPares = [] {
    std::array<char, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        t[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// Writes `x` (below 10^n) as its `n` digits at `p`, zeros on the left, two at a time.
void EscreverDigitos(char* p, uint32_t x, int n) {
    for (; n >= 2; n -= 2, x /= 100) std::memcpy(p + n - 2, &kPares[2 * (x % 100)], 2);
    if (n == 1) p[0] = static_cast<char>('0' + x % 10);
}

// Writes the value in cents as its ten digits at `p`.
void ValorEmCentavos(Currency valor, char* p) {
    if (valor < Currency())
        throw Exception("O valor do documento (" + valor.FormatFixed(2, ',') +
                        ") é negativo: o código de barras não pode ser gerado");
    int64_t centavos = valor.RoundToCents();
    if (centavos >= kLimiteCentavos)
        throw Exception("O valor do documento (" + valor.FormatFixed(2, ',') +
                        ") não cabe no código de barras: o máximo é 99999999,99");
    EscreverDigitos(p, static_cast<uint32_t>(centavos / 100000), 5);  // in two halves of five digits
    EscreverDigitos(p + 5, static_cast<uint32_t>(centavos % 100000), 5);
}

// Asks for the lines of memory from `de` to `ate` at once: a title that is not in the caches
// then waits for memory about once instead of once for each field the rules read in turn.
void Antecipar(const void* de, const void* ate) {
    for (const char* p = static_cast<const char*>(de); p < static_cast<const char*>(ate); p += 64)
        __builtin_prefetch(p);
    __builtin_prefetch(static_cast<const char*>(ate) - 1);
}

}  // namespace

TqvCobCodBar TqvTitulo::CodigoBarra() {
    // The account's fields the rules read, the beneficiary's codes and the title's own fields
    // lie side by side from TipoContrato (the contract that bank 453 reads) to ChaveASBACE.
    Antecipar(&Cedente.ContaBancaria.TipoContrato, &ChaveASBACE + 1);
    // The 43 digits without the general digit: bank (the code of the title's rules), currency 9,
    // due-date factor, value in cents, free field.
    char digitos[43];
    EscreverCodigoBancoRegras(*this, digitos);
    const std::string_view banco(digitos, 3);
    digitos[3] = '9';
    EscreverDigitos(digitos + 4, static_cast<uint32_t>(FatorVencimento(DataVencimento)), 4);
    ValorEmCentavos(ValorDocumento, digitos + 8);
    std::string livre = ObterCampoLivreCodigoBarra(*this, banco);
    if (livre.size() != 25)
        throw Exception("O campo livre do código de barras do banco " + std::string(banco) + " tem " +
                        std::to_string(livre.size()) + " caracteres em vez de 25");
    std::copy_n(livre.data(), 25, digitos + 18);
    const int dv = DigitoModulo11(std::string_view(digitos, 43), 9, false);
    char codigo[44];
    std::copy_n(digitos, 4, codigo);
    codigo[4] = static_cast<char>('0' + (dv == 0 ? 1 : dv));  // never 0
    std::copy_n(digitos + 4, 39, codigo + 5);
    // Only bank 021 keeps its free field (229, the only code mapped, is served by 237); an empty
    // key is left untouched.
    if (banco == "021") ChaveASBACE = std::move(livre);
    else if (!ChaveASBACE.empty()) ChaveASBACE.clear();
    return TqvCobCodBar(std::string(codigo, 44));
}

std::string TqvTitulo::CalcularDigitoNossoNumero() const { return ObterDigitoNossoNumero(*this); }

std::string TqvTitulo::ModuloHsbc(std::string_view valor1, std::string_view valor2,
                                  std::string_view valor3, const TFormatSettings& fs) const {
    return FloatToStr(StrToFloat(valor1, fs) + StrToFloat(valor2, fs) + StrToFloat(valor3, fs), fs);
}

// ---- Title list ---------------------------------------------------------------------------------

void TqvTituloList::CheckIndex(int index) const {
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

int TqvTituloList::Add(const TqvTitulo& titulo) {
    auto copia = std::make_unique<TqvTitulo>();
    copia->Assign(titulo);
    items_.push_back(std::move(copia));
    return Count() - 1;
}

void TqvTituloList::Insert(int index, std::unique_ptr<TqvTitulo> titulo) {
    if (index < 0 || index > Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    items_.insert(items_.begin() + index, std::move(titulo));
}

int TqvTituloList::Remove(const TqvTitulo* titulo) {
    const int i = IndexOf(titulo);
    if (i >= 0) items_.erase(items_.begin() + i);
    return i;
}

void TqvTituloList::Delete(int index) {
    CheckIndex(index);
    items_.erase(items_.begin() + index);
}

int TqvTituloList::IndexOf(const TqvTitulo* titulo) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<size_t>(i)].get() == titulo) return i;
    return -1;
}

int TqvTituloList::FindInstanceOf(const TClass& cls, bool exact, int startAt) const {
    for (int i = startAt < 0 ? 0 : startAt; i < Count(); ++i) {
        const TClass& c = items_[static_cast<size_t>(i)]->ClassType();
        if (exact ? &c == &cls : c.InheritsFrom(cls)) return i;
    }
    return -1;
}

TqvTitulo& TqvTituloList::Items(int index) {
    CheckIndex(index);
    return *items_[static_cast<size_t>(index)];
}

const TqvTitulo& TqvTituloList::Items(int index) const {
    CheckIndex(index);
    return *items_[static_cast<size_t>(index)];
}

void TqvTituloList::SetItem(int index, std::unique_ptr<TqvTitulo> titulo) {
    CheckIndex(index);
    items_[static_cast<size_t>(index)] = std::move(titulo);
}

// ---- Bar code -------------------------------------------------------------------------------------

namespace {

// Copy(s, from, count) with 1-based `from`, clipped to the text.
std::string_view Copia(std::string_view s, size_t from, size_t count) {
    if (from < 1 || from > s.size()) return {};
    return s.substr(from - 1, count);
}

// One field of the typeable line: its digits (ten at the most), their Modulo10, laid as first
// part "." rest.
void CampoLinha(std::string& out, std::string_view digitos, size_t primeiraParte, size_t resto) {
    char campo[11];
    const size_t n = digitos.copy(campo, 10);
    campo[n] = static_cast<char>('0' + DigitoModulo10(digitos.substr(0, n)));
    const std::string_view c(campo, n + 1);
    out.append(Copia(c, 1, primeiraParte));
    out += '.';
    out.append(Copia(c, primeiraParte + 1, resto));
}

constexpr std::array<std::string_view, 10> kPadroes = {"00110", "10001", "01001", "11000", "00101",
                                                       "10100", "01100", "00011", "10010", "01010"};

}  // namespace

std::string TqvCobCodBar::LinhaDigitavel() const {
    const std::string_view c = Codigo;
    if (c.size() == 44) {
        // A whole code: the 54 characters laid straight into their places. The three fields'
        // sums are taken a block at a time; a non-digit in any of them sends the fields to
        // Modulo10 in their order (the first field, C1..4 and C20..24, first), which raises for
        // the first field that holds one.
        char campo1[9];
        std::copy_n(c.data(), 4, campo1);
        std::copy_n(c.data() + 19, 5, campo1 + 4);
        const std::string_view campos[3] = {{campo1, 9}, {c.data() + 24, 10}, {c.data() + 34, 10}};
        uint64_t invalido = 0;
        const unsigned soma1 = palavras::SomaModulo10Curta(campos[0], invalido);
        const unsigned soma2 = palavras::SomaModulo10Curta(campos[1], invalido);
        const unsigned soma3 = palavras::SomaModulo10Curta(campos[2], invalido);
        if (palavras::Invalido(invalido))
            for (const std::string_view campo : campos) DigitoModulo10(campo);
        const auto digito = [](unsigned soma) { return soma % 10 == 0 ? 0 : static_cast<int>(10 - soma % 10); };
        const int dv1 = digito(soma1), dv2 = digito(soma2), dv3 = digito(soma3);
        char l[54];
        std::copy_n(campo1, 5, l);  // 5 "." 4 and its digit
        l[5] = '.';
        std::copy_n(campo1 + 5, 4, l + 6);
        l[10] = static_cast<char>('0' + dv1);
        l[11] = ' ';
        std::copy_n(c.data() + 24, 5, l + 12);  // 5 "." 5 and its digit
        l[17] = '.';
        std::copy_n(c.data() + 29, 5, l + 18);
        l[23] = static_cast<char>('0' + dv2);
        l[24] = ' ';
        std::copy_n(c.data() + 34, 5, l + 25);  // the same
        l[30] = '.';
        std::copy_n(c.data() + 39, 5, l + 31);
        l[36] = static_cast<char>('0' + dv3);
        l[37] = ' ';
        l[38] = c[4];  // the general digit
        l[39] = ' ';
        std::memcpy(l + 40, c.data() + 5, 14);  // factor and value
        return std::string(l, 54);
    }
    std::string linha;
    linha.reserve(54);
    char campo1[9];  // C1..4 and C20..24
    const size_t n1 = Copia(c, 1, 4).copy(campo1, 4);
    const size_t n2 = Copia(c, 20, 5).copy(campo1 + n1, 5);
    CampoLinha(linha, std::string_view(campo1, n1 + n2), 5, 5);
    linha += ' ';
    CampoLinha(linha, Copia(c, 25, 10), 5, 6);
    linha += ' ';
    CampoLinha(linha, Copia(c, 35, 10), 5, 6);
    linha += ' ';
    linha.append(Copia(c, 5, 1));
    linha += ' ';
    linha.append(Copia(c, 6, 14));
    return linha;
}

std::string TqvCobCodBar::PadraoBarras() const {
    std::string trabalho;
    trabalho.reserve(Codigo.size() * 5 + 5);
    if (Codigo.size() % 2 != 0) trabalho.append(kPadroes[0]);  // a leading zero digit
    for (char ch : Codigo) {
        if (ch < '0' || ch > '9') return "Erro";
        trabalho.append(kPadroes[static_cast<size_t>(ch - '0')]);
    }
    std::string out;
    out.reserve(trabalho.size() + 7);
    out += "0000";
    // Two digits at a time: the first digit's elements are the bars, the second's the spaces.
    for (size_t i = 0; i + 10 <= trabalho.size(); i += 10)
        for (size_t k = 0; k < 5; ++k) {
            out += trabalho[i + k];
            out += trabalho[i + 5 + k];
        }
    out += "100";
    return out;
}

int TqvCobCodBar::LarguraImagem() const {
    const std::string padrao = PadraoBarras();
    if (padrao == "Erro") return 0;
    int largura = 0;
    for (char e : padrao) largura += e == '1' ? 3 : 1;
    return largura;
}

}  // namespace korva::bankslip
