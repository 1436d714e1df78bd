// The dispatch to bank rule classes: a missing class, a missing method, the 229 mapping, code
// normalisation, and instances that never outlive their call.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "TituloTeste.h"
#include "bankslip/qvCobranca.h"
#include "bankslip/qvCobrancaBancos.h"

namespace korva::bankslip::teste {
namespace {

// Test-only rule classes. 998 publishes a name and a digit that raises, and counts its live
// instances; 997 publishes nothing.
int gVivos998 = 0;

// Stands in for a bank that has a rule class but lacks most methods. It has no bar code,
// remittance, return or slip text method, so calls for those reach the missing-method path, while
// the name and digit calls do run.
class TqvBanco998 final : public TPersistent {
public:
    static const TClass Class;
    const TClass& ClassType() const override { return Class; }
    // The constructor and destructor keep gVivos998 equal to the number of live instances, so a
    // count of 0 after a call proves that the dispatcher released what it created.
    TqvBanco998() { ++gVivos998; }
    ~TqvBanco998() override { --gVivos998; }
    std::string GetNomeBanco() const { return "Banco de teste"; }
    // Raises every time, to show that an error from inside a rule method reaches the caller with
    // its own message.
    std::string CalcularDigitoNossoNumero(const TqvTitulo&) const { throw Exception("falha do banco 998"); }
};

// Pairs each published name with its member function. A method that is not listed here counts as
// missing for the dispatch, even if the class has it.
constexpr TMethodInfo kMetodos998[] = {
    Publish<&TqvBanco998::GetNomeBanco>("GetNomeBanco"),
    Publish<&TqvBanco998::CalcularDigitoNossoNumero>("CalcularDigitoNossoNumero"),
};
// The name matters: the dispatch finds a rule class as TqvBanco followed by the three-digit code.
// The method table must be defined above this line because it is passed in here.
const TClass TqvBanco998::Class{"TqvBanco998", &TPersistent::Class, &CreateInstance<TqvBanco998>, kMetodos998};

class TqvBanco997 final : public TPersistent {
public:
    static const TClass Class;
    const TClass& ClassType() const override { return Class; }
};
// No method table is given, so the class is found but every rule method is reported as missing.
const TClass TqvBanco997::Class{"TqvBanco997", &TPersistent::Class, &CreateInstance<TqvBanco997>};

class Despacho : public BancosRegistrados {
protected:
    // This static function hides the one of the base class, so the base version must be called by
    // hand; without it the real bank classes would not be registered for this suite.
    static void SetUpTestSuite() {
        BancosRegistrados::SetUpTestSuite();
        RegisterClass(TqvBanco998::Class);
        RegisterClass(TqvBanco997::Class);
    }
    // Takes the test classes out of the shared registry, so that suites running later in the same
    // process do not find banks 997 and 998.
    static void TearDownTestSuite() {
        UnRegisterClass(TqvBanco997::Class);
        UnRegisterClass(TqvBanco998::Class);
    }
};

// Turns a raised Exception into its text, so one comparison checks both that the call failed and
// why. A call that succeeds gives "(no error)", which matches none of the expected messages.
std::string Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(no error)";
}

std::unique_ptr<TqvTitulo> TituloDoBanco(const char* banco) {
    return NovoTitulo({.Banco = banco, .NossoNumero = "1", .Carteira = "09"});
}

// The wording depends on which operation was asked for: slips, the bank's name, or remittance and
// return files. All of them fail at the class lookup, before any method is searched.
TEST_F(Despacho, ClasseAusente) {
    auto t = TituloDoBanco("999");
    EXPECT_EQ(Mensagem([&] { t->CodigoBarra(); }), "Os boletos para o banco 999 não estão disponíveis");
    EXPECT_EQ(Mensagem([&] { t->CalcularDigitoNossoNumero(); }), "Os boletos para o banco 999 não estão disponíveis");
    EXPECT_EQ(Mensagem([&] { t->Cedente.ContaBancaria.Banco.Nome(); }), "O banco 999 não está disponível");
    TqvCobranca c;
    TStringList l;
    EXPECT_EQ(Mensagem([&] { ChamarGerarRemessa("999", c, l); }),
              "Processamento de arquivos remessa / retorno para o banco 999 não está disponível");
    EXPECT_EQ(Mensagem([&] { ChamarLerRetorno("999", c, l); }),
              "Processamento de arquivos remessa / retorno para o banco 999 não está disponível");
}

TEST_F(Despacho, MetodoAusente) {
    auto t = TituloDoBanco("998");
    EXPECT_EQ(Mensagem([&] { t->CodigoBarra(); }),
              "A geração de código de barras para títulos do banco 998 não está disponível");
    TqvCobranca c;
    TStringList l;
    EXPECT_EQ(Mensagem([&] { ChamarGerarRemessa("998", c, l); }),
              "A geração de arquivo remessa para o banco 998 não está disponível");
    EXPECT_EQ(Mensagem([&] { ChamarLerRetorno("998", c, l); }),
              "O processamento de arquivo retorno do banco 998 não está disponível");
    // Bank 997 is needed for these two messages because 998 does publish the digit and the name.
    auto semNada = TituloDoBanco("997");
    EXPECT_EQ(Mensagem([&] { semNada->CalcularDigitoNossoNumero(); }),
              "O cálculo do dígito do nosso número para o banco 997 não está disponível");
    EXPECT_EQ(Mensagem([&] { semNada->Cedente.ContaBancaria.Banco.Nome(); }),
              "O nome do banco 997 não está disponível");
    EXPECT_EQ(t->Cedente.ContaBancaria.Banco.Nome(), "Banco de teste");
    // The slip texts are skipped without a message, the texts as they were.
    std::string a = "a", n = "n", k = "k", e = "e", u = "u";
    EXPECT_FALSE(ChamarFormatarBoleto(*t, a, n, k, e, u));
    // Each text starts as a different letter, so the joined string shows that none of the five was
    // cleared, changed or swapped.
    EXPECT_EQ(a + n + k + e + u, "ankeu");
    EXPECT_EQ(gVivos998, 0);
}

TEST_F(Despacho, ExcecaoDoBancoPassaEAInstanciaEhLiberada) {
    auto t = TituloDoBanco("998");
    EXPECT_EQ(Mensagem([&] { t->CalcularDigitoNossoNumero(); }), "falha do banco 998");
    // The digit method raised, so the instance had to be destroyed while the exception was passing
    // through the dispatcher; the check further down covers the normal return.
    EXPECT_EQ(gVivos998, 0);
    EXPECT_EQ(ObterNomeBanco("998"), "Banco de teste");
    EXPECT_EQ(gVivos998, 0);
}

TEST_F(Despacho, Banco229UsaAsRegrasDo237) {
    auto t229 = NovoTitulo({.Banco = "229", .NossoNumero = "12345678901", .Carteira = "09"});
    auto t237 = NovoTitulo({.Banco = "237", .NossoNumero = "12345678901", .Carteira = "09"});
    // The mapping applies to the choice of rules only; the title itself keeps reporting 229.
    EXPECT_EQ(t229->Cedente.ContaBancaria.Banco.Codigo(), "229");
    EXPECT_EQ(CodigoBancoRegras(*t229), "237");
    // The buffer starts as four '#' and a terminator. Three characters are written and no
    // terminator, so the fourth '#' survives and the result reads "237#"; a written terminator
    // would give "237".
    char codigo[5] = "####";
    EscreverCodigoBancoRegras(*t229, codigo);
    EXPECT_STREQ(codigo, "237#");
    EXPECT_EQ(t229->CalcularDigitoNossoNumero(), t237->CalcularDigitoNossoNumero());
    const TqvCobCodBar cb = t229->CodigoBarra();
    EXPECT_EQ(cb.Codigo, t237->CodigoBarra().Codigo);
    // The bar code carries the mapped code in its first three digits, not 229.
    EXPECT_TRUE(cb.Codigo.starts_with("237"));
    // The slip texts too: the 237 rule answers, with the same texts as for a title of 237.
    std::string a, n, k, e, u, a7, n7, k7, e7, u7;
    EXPECT_TRUE(ChamarFormatarBoleto(*t229, a, n, k, e, u));
    EXPECT_TRUE(ChamarFormatarBoleto(*t237, a7, n7, k7, e7, u7));
    EXPECT_EQ(a + "|" + n + "|" + k + "|" + e + "|" + u, a7 + "|" + n7 + "|" + k7 + "|" + e7 + "|" + u7);
    // Guards the comparison above, which would also hold if both titles had left every text empty.
    EXPECT_FALSE(n.empty());
    // The bank's own name is not mapped: there is no class for 229.
    EXPECT_EQ(Mensagem([&] { t229->Cedente.ContaBancaria.Banco.Nome(); }), "O banco 229 não está disponível");
}

TEST_F(Despacho, Banco229SemClasse237AsMensagensNomeiam237) {
    // The registry is shared by the whole suite, so 237 has to be registered again before this
    // test ends. The checks in between are EXPECT, not ASSERT, so that a failed one does not skip
    // the restoring call.
    UnRegisterClass(*GetClass("TqvBanco237"));
    auto t = NovoTitulo({.Banco = "229", .NossoNumero = "1", .Carteira = "09"});
    EXPECT_EQ(Mensagem([&] { t->CodigoBarra(); }), "Os boletos para o banco 237 não estão disponíveis");
    EXPECT_EQ(Mensagem([&] { t->CalcularDigitoNossoNumero(); }), "Os boletos para o banco 237 não estão disponíveis");
    RegisterBankRuleClasses();  // brings 237 back (the others are already there)
    EXPECT_NE(GetClass("TqvBanco237"), nullptr);
}

// Short codes are filled with zeros on the left to three digits, and the filled form is used for
// the lookup as well as in the messages.
TEST_F(Despacho, CodigoDoze) {
    auto t = TituloDoBanco("12");
    EXPECT_EQ(t->Cedente.ContaBancaria.Banco.Codigo(), "012");
    EXPECT_EQ(Mensagem([&] { t->CodigoBarra(); }), "Os boletos para o banco 012 não estão disponíveis");
    TqvCobranca c;
    TStringList l;
    EXPECT_EQ(Mensagem([&] { ChamarGerarRemessa("12", c, l); }),
              "Processamento de arquivos remessa / retorno para o banco 012 não está disponível");
}

// An empty code goes through the same filling and becomes 000, both for a default TqvBanco and for
// a title created with an empty bank.
TEST_F(Despacho, CodigoVazioEhBanco000) {
    TqvBanco b;
    EXPECT_EQ(Mensagem([&] { b.Nome(); }), "O banco 000 não está disponível");
    auto t = TituloDoBanco("");
    EXPECT_EQ(CodigoBancoRegras(*t), "000");
    EXPECT_EQ(Mensagem([&] { t->CodigoBarra(); }), "Os boletos para o banco 000 não estão disponíveis");
}

TEST_F(Despacho, RetornoUsaOCodigoComoFoiLido) {
    TqvCobranca c;
    TStringList l;
    // The three characters of a return file are not filled: "41 " names no class.
    EXPECT_EQ(Mensagem([&] { ChamarLerRetorno("41 ", c, l); }),
              "Processamento de arquivos remessa / retorno para o banco 41  não está disponível");
    // The remittance fills the code: 41 becomes 041.
    EXPECT_EQ(Mensagem([&] { ChamarGerarRemessa("41", c, l); }),
              "Processamento de arquivos remessa / retorno para o banco 041 não está disponível");
}

}  // namespace
}  // namespace korva::bankslip::teste
