/*
 * Routes each bank-specific step of a slip, remittance or return file to the class that holds that
 * bank's rules. A bank code is brought to three characters, appended to a fixed prefix to form a
 * class name, and looked up in the registry, so RegisterBankRuleClasses must have run before any
 * dispatch. Most entry points then go through one template that creates an instance, calls one
 * method by name and frees it; TBancoRemessa keeps its instance instead, for several calls. The
 * file also holds the replaceable clock behind Hoje, a single pointer shared by everything that
 * asks for today's date.
 */
#include "qvCobrancaBancos.h"

#include <algorithm>
#include <array>

#include "qvCob001.h"
#include "qvCob004.h"
#include "qvCob021.h"
#include "qvCob033.h"
#include "qvCob094.h"
#include "qvCob104.h"
#include "qvCob212.h"
#include "qvCob224.h"
#include "qvCob237.h"
#include "qvCob246.h"
#include "qvCob275.h"
#include "qvCob329.h"
#include "qvCob341.h"
#include "qvCob347.h"
#include "qvCob356.h"
#include "qvCob399.h"
#include "qvCob409.h"
#include "qvCob422.h"
#include "qvCob453.h"
#include "qvCob457.h"
#include "qvCob479.h"
#include "qvCob604.h"
#include "qvCob643.h"
#include "qvCob653.h"
#include "qvCob707.h"
#include "qvCob745.h"
#include "qvCob748.h"
#include "qvCob756.h"
#include "qvCobrancaCampos.h"

namespace korva::bankslip {

namespace {

// The load order of the bank units.
const std::array<const TClass*, 28> kClasses = {
    &TqvBanco707::Class, &TqvBanco237::Class, &TqvBanco001::Class, &TqvBanco004::Class,
    &TqvBanco275::Class, &TqvBanco356::Class, &TqvBanco033::Class, &TqvBanco341::Class,
    &TqvBanco453::Class, &TqvBanco422::Class, &TqvBanco399::Class, &TqvBanco479::Class,
    &TqvBanco409::Class, &TqvBanco347::Class, &TqvBanco653::Class, &TqvBanco745::Class,
    &TqvBanco748::Class, &TqvBanco756::Class, &TqvBanco104::Class, &TqvBanco246::Class,
    &TqvBanco212::Class, &TqvBanco643::Class, &TqvBanco224::Class, &TqvBanco021::Class,
    &TqvBanco604::Class, &TqvBanco329::Class, &TqvBanco457::Class, &TqvBanco094::Class,
};

// Replaces only the first %s, and a format without one comes back unchanged. The code is inserted
// as plain text, so a %s inside it is not expanded.
std::string Mensagem(std::string_view formato, std::string_view codigo) {
    std::string out(formato);
    const auto p = out.find("%s");
    if (p != std::string::npos) out.replace(p, 2, codigo);
    return out;
}

// The two failures of a dispatch: SemClasse when the registry has no class for the code, SemMetodo
// when the class exists but does not publish the method. The views point at string literals, so
// they stay valid for the whole run.
struct TMensagens {
    std::string_view SemClasse;
    std::string_view SemMetodo;
};

constexpr TMensagens kNome{"O banco %s não está disponível", "O nome do banco %s não está disponível"};
constexpr TMensagens kDigito{"Os boletos para o banco %s não estão disponíveis",
                             "O cálculo do dígito do nosso número para o banco %s não está disponível"};
constexpr TMensagens kCodigoBarra{"Os boletos para o banco %s não estão disponíveis",
                                  "A geração de código de barras para títulos do banco %s não está disponível"};
constexpr TMensagens kRemessa{"Processamento de arquivos remessa / retorno para o banco %s não está disponível",
                              "A geração de arquivo remessa para o banco %s não está disponível"};
constexpr TMensagens kRetorno{"Processamento de arquivos remessa / retorno para o banco %s não está disponível",
                              "O processamento de arquivo retorno do banco %s não está disponível"};

// Finds the class of `codigo` and makes a fresh instance; nullptr when no class is registered.
// The class name is laid in place for a code of a few characters (the lookups' three, or what a
// return file holds).
std::unique_ptr<TObject> Instancia(std::string_view codigo) {
    constexpr std::string_view kPrefixo = "TqvBanco";
    char nome[32];
    const TClass* cls = nullptr;
    // The buffer of 32 less the 8 characters of the prefix leaves room for a code of up to 24; a
    // longer one takes the string branch. No terminator is written, because the view passed on
    // carries its own length: "341" gives the 11 characters of TqvBanco341.
    if (codigo.size() <= sizeof(nome) - kPrefixo.size()) {
        std::copy(kPrefixo.begin(), kPrefixo.end(), nome);
        std::copy(codigo.begin(), codigo.end(), nome + kPrefixo.size());
        cls = GetClass(std::string_view(nome, kPrefixo.size() + codigo.size()));
    } else {
        cls = GetClass(std::string(kPrefixo) + std::string(codigo));
    }
    return cls ? cls->Create() : nullptr;
}

// The dispatch of every bank-specific step: class by name, fresh instance, method by name,
// call, and the instance freed on every path (the unique_ptr), the method's own exceptions
// passing through unchanged.
template <class Sig, class... Args>
decltype(auto) Despachar(std::string_view codigo, std::string_view metodo, const TMensagens& msg,
                         Args&&... args) {
    // Owned here until the call returns or raises. The signatures dispatched through this template
    // return by value, so no result refers to the freed instance.
    const std::unique_ptr<TObject> banco = Instancia(codigo);
    if (!banco) throw Exception(Mensagem(msg.SemClasse, codigo));
    const TMethodInfo* m = banco->ClassType().MethodAddress(metodo);
    if (!m) throw Exception(Mensagem(msg.SemMetodo, codigo));
    return Invoke<Sig>(*banco, *m, std::forward<Args>(args)...);
}

// Borrowed, never freed here; null means the system clock.
const TClock* gRelogio = nullptr;

}  // namespace

std::span<const TClass* const> BankRuleClasses() { return kClasses; }

// Instancia finds classes by name in the registry, not in kClasses, so listing a class in the
// table has no effect on lookups until this runs.
void RegisterBankRuleClasses() {
    for (const TClass* c : kClasses) RegisterClass(*c);
}

void UnregisterBankRuleClasses() {
    for (auto it = kClasses.rbegin(); it != kClasses.rend(); ++it) UnRegisterClass(**it);
}

namespace {

// A stored bank code is already three digits (TqvBanco::SetCodigo): it is copied as it is, with
// no need to go through the field routine again.
void EscreverCodigoBanco(std::string_view codigo, char* destino) {
    // The size is tested first, so the three index reads stay in range. Other codes are aligned
    // right and padded with zeros: "1" gives "001", "0341" gives "341" and an empty code "000".
    if (codigo.size() == 3 && codigo[0] >= '0' && codigo[0] <= '9' && codigo[1] >= '0' && codigo[1] <= '9' &&
        codigo[2] >= '0' && codigo[2] <= '9')
        std::copy_n(codigo.data(), 3, destino);
    else
        EscreverCampo(destino, codigo, 3, false, '0');
}

}  // namespace

std::string CodigoBancoNormalizado(std::string_view codigo) {
    std::string c(3, '0');
    EscreverCodigoBanco(codigo, c.data());
    return c;
}

// The mapping is tested on the normalised characters, so a stored "0229" also ends as 237. Exactly
// three characters are written, with no terminator.
void EscreverCodigoBancoRegras(const TqvTitulo& titulo, char* destino) {
    EscreverCodigoBanco(titulo.Cedente.ContaBancaria.Banco.Codigo(), destino);
    if (std::string_view(destino, 3) == "229") std::copy_n("237", 3, destino);
}

std::string CodigoBancoRegras(const TqvTitulo& titulo) {
    std::string c(3, '0');
    EscreverCodigoBancoRegras(titulo, c.data());
    return c;
}

// Uses the plain normalised code, so 229 looks for its own class here, whereas the digit, bar code
// and slip texts of the same bank go to 237.
std::string ObterNomeBanco(std::string_view codigo) {
    return Despachar<TGetNomeBanco>(CodigoBancoNormalizado(codigo), "GetNomeBanco", kNome);
}

std::string ObterDigitoNossoNumero(const TqvTitulo& titulo) {
    return Despachar<TCalcularDigitoNossoNumero>(CodigoBancoRegras(titulo), "CalcularDigitoNossoNumero",
                                                 kDigito, titulo);
}

std::string ObterCampoLivreCodigoBarra(const TqvTitulo& titulo) {
    return ObterCampoLivreCodigoBarra(titulo, CodigoBancoRegras(titulo));
}

// The code goes to the lookup as given, neither padded nor mapped: passing 229 would look for
// TqvBanco229 and not for the 237 rules.
std::string ObterCampoLivreCodigoBarra(const TqvTitulo& titulo, std::string_view codigoRegras) {
    return Despachar<TGetCampoLivreCodigoBarra>(codigoRegras, "GetCampoLivreCodigoBarra", kCodigoBarra, titulo);
}

bool ChamarFormatarBoleto(const TqvTitulo& titulo, std::string& agenciaCodigoCedente,
                          std::string& nossoNumero, std::string& carteira,
                          std::string& especieDocumento, std::string& usoBanco) {
    // Does not use Despachar, which raises when the class or method is missing. Here the five
    // texts are then left as the caller filled them; an exception from the method itself still
    // passes through.
    const std::unique_ptr<TObject> banco = Instancia(CodigoBancoRegras(titulo));
    if (!banco) return false;
    const TMethodInfo* m = banco->ClassType().MethodAddress("FormatarBoleto");
    if (!m) return false;
    Invoke<TFormatarBoleto>(*banco, *m, titulo, agenciaCodigoCedente, nossoNumero, carteira,
                            especieDocumento, usoBanco);
    return true;
}

bool ChamarGerarRemessa(std::string_view codigoBanco, TqvCobranca& cobranca, TStringList& remessa) {
    return Despachar<TGerarRemessa>(CodigoBancoNormalizado(codigoBanco), "GerarRemessa", kRemessa,
                                    cobranca, remessa);
}

// Does the lookups of Despachar once and keeps their results, so later Gerar and Gravar calls
// share one instance and any state it holds. Raising here leaves no object behind, which is why
// Gerar can use banco_ and gerar_ without testing them.
TBancoRemessa::TBancoRemessa(std::string_view codigoBanco) {
    const std::string codigo = CodigoBancoNormalizado(codigoBanco);
    banco_ = Instancia(codigo);
    if (!banco_) throw Exception(Mensagem(kRemessa.SemClasse, codigo));
    gerar_ = banco_->ClassType().MethodAddress("GerarRemessa");
    if (!gerar_) throw Exception(Mensagem(kRemessa.SemMetodo, codigo));
    // Stays null without raising when the class lacks the method; PorRegistro reports that.
    gravar_ = banco_->ClassType().MethodAddress("GravarRemessa");
}

bool TBancoRemessa::Gerar(TqvCobranca& cobranca, TStringList& remessa) const {
    return Invoke<TGerarRemessa>(*banco_, *gerar_, cobranca, remessa);
}

// Dereferences gravar_ untested, so the caller must have seen PorRegistro return true.
bool TBancoRemessa::Gravar(TqvCobranca& cobranca, TSaidaRemessa& saida) const {
    return Invoke<TGravarRemessa>(*banco_, *gravar_, cobranca, saida);
}

// Because the code is not normalised, "1" looks for TqvBanco1 rather than TqvBanco001, and the
// error message shows the code just as it was read.
bool ChamarLerRetorno(std::string_view codigoLido, TqvCobranca& cobranca, const TStringList& retorno) {
    return Despachar<TLerRetorno>(codigoLido, "LerRetorno", kRetorno, cobranca, retorno);
}

TDateTime Hoje() { return gRelogio ? gRelogio->Now() : TSystemClock().Now(); }

void DefinirRelogio(const TClock* relogio) { gRelogio = relogio; }

// The previous clock is saved in the initializer, before the body overwrites the global. The given
// clock is borrowed and must outlive this object.
TRelogioTemporario::TRelogioTemporario(const TClock& relogio) : anterior_(gRelogio) { gRelogio = &relogio; }

// Nested scopes must end in reverse order: with B set inside A, the end of B brings A back, and
// the end of A brings back what stood before.
TRelogioTemporario::~TRelogioTemporario() { gRelogio = anterior_; }

}  // namespace korva::bankslip
