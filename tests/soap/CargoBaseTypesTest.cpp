// The cargo platform's scalar arrays and upload body, and its tax, accounting and finance,
// root value, address and region, person and company records, in the four cargo bindings: what
// each binding declares, under which names, and how a record frees what it owns.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CargoCatalogue.h"
#include "Census.h"
#include "Namespaces.h"
#include "RegistrationLog.h"
#include "TestSchema.h"
#include "WSCTe.h"
#include "WSCargas.h"
#include "WSMDFe.h"
#include "WSNFe.h"

namespace korva::soap {
namespace {

using Lines = std::vector<std::string>;
using testing::FreedLog;
using testing::Traced;
using testing::TracedDateTime;
using testing::TracedDecimal;

// CargoBinding accepts just these four names and throws std::invalid_argument for another, so a
// misspelt entry fails the test instead of skipping a binding.
const char* const kBindings[] = {"WSCargas", "WSNFe", "WSCTe", "WSMDFe"};

// After the identities, each row gives the members of the group, the records declared per binding
// in the order WSCargas, WSNFe, WSCTe, WSMDFe, and the member lines over all four. A record counts
// once in the first number and once per declaring binding in the last: the address group has 31
// members, is complete in each binding, and so has 4 x 31 = 124 lines.
TEST(CargoBaseTypesTest, EachBindingDeclaresTheRecordsOfEachGroup) {
    const std::vector<testing::TSubject> subjects{
        {"tax, accounting and finance",
         {"Embarcador_ICMS::ICMS", "Embarcador_ISS::ISS",
          "Embarcador_ConfiguracaoContabil::CentroResultado",
          "Embarcador_ConfiguracaoContabil::ContaContabil", "Embarcador_Financeiro::CentroResultado",
          "Embarcador_Financeiro::Justificativa", "Embarcador_Financeiro::PlanoDeConta",
          "Embarcador_Escrituracao::RetornoIntegracaoPagamento"},
         33, {7, 4, 6, 1}, 82},
        {"root values",
         {"Dominio_ObjetosDeValor::Cliente", "Dominio_ObjetosDeValor::Empresa",
          "Dominio_ObjetosDeValor::Filial", "Dominio_ObjetosDeValor::Localidade",
          "Dominio_ObjetosDeValor::Motorista"},
         101, {5, 2, 2, 2}, 207},
        {"addresses and regions",
         {"Embarcador_Localidade::Endereco", "Embarcador_Localidade::EnderecoDadosComplementares",
          "Embarcador_Localidade::Pais", "Embarcador_Localidade::Regiao", "WebService::MesoRegiao"},
         31, {5, 5, 5, 5}, 124},
        {"persons and companies",
         {"Embarcador_Pessoas::Pessoa", "Embarcador_Pessoas::Empresa",
          "Embarcador_Pessoas::GrupoPessoa", "Embarcador_Pessoas::DadosBancarios",
          "Embarcador_Pessoas::Banco", "Embarcador_Pessoas::Certificado"},
         77, {6, 6, 6, 6}, 308},
    };
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // text of each problem. EXPECT lets the remaining groups run.
    for (const testing::TSubject& subject : subjects)
        EXPECT_EQ(testing::SubjectProblems(subject), Lines{}) << subject.Name;
}

TEST(CargoBaseTypesTest, ScalarArraysAndTheUploadBody) {
    struct Case {
        const char* Identity;
        TTypeKind Element;
        // The exact set of declaring bindings. A binding left out of it must not declare the array
        // at all.
        std::set<std::string> Bindings;
    };
    const std::vector<Case> cases{
        {"SerializationArrays::ArrayOfint", TTypeKind::Integer, {"WSCargas", "WSCTe", "WSMDFe"}},
        {"SerializationArrays::ArrayOfstring", TTypeKind::String,
         {"WSCargas", "WSNFe", "WSCTe", "WSMDFe"}},
        {"SerializationArrays::ArrayOfanyType", TTypeKind::Variant, {"WSCargas"}},
        // the upload body: a byte array of the message namespace
        {"Message::StreamBody", TTypeKind::Byte, {"WSNFe", "WSCTe", "WSMDFe"}},
    };
    for (const Case& c : cases) {
        for (const char* binding : kBindings) {
            SCOPED_TRACE(std::string(c.Identity) + " in " + binding);
            // The kind has to be passed, because FindDeclared looks for a record class by default
            // and would not consider arrays.
            const TTypeInfo* array = testing::FindDeclared(testing::CargoBinding(binding),
                                                           c.Identity, TTypeKind::DynArray);
            // Checks presence and absence in one step: for ArrayOfint in WSNFe the count is 0, so
            // the lookup has to return nullptr. ASSERT also guards the dereferences below, since a
            // null array gets past it only where none is expected.
            ASSERT_EQ(array != nullptr, c.Bindings.count(binding) == 1);
            if (array == nullptr) continue;
            EXPECT_EQ(array->ElementType().Kind, c.Element);
            // These arrays keep their schema name unnumbered, unlike ArrayOfMotorista3 further
            // down, whose XML name is ArrayOfMotorista.
            EXPECT_EQ(array->Name, array->XmlName);
        }
    }
    // An empty file is a body of length zero.
    WSNFe::StreamBody body;
    EXPECT_EQ(body.Length(), 0u);
    // Growing the body must leave the new bytes zero; index 2 is the last of the three.
    body.SetLength(3);
    EXPECT_EQ(body[2], 0);
}

// The number behind a class name depends on the binding, so code may not carry it over from one to
// another: the root company is Empresa4 in WSCargas and Empresa3 in WSMDFe. Each row therefore
// starts from the schema identity and checks both names that the binding gives it.
TEST(CargoBaseTypesTest, OneXmlNameTwoTypesKeptApartByNamespace) {
    struct Case {
        const char* Binding;
        const char* Identity;
        // The class that holds the members and derives directly from TRemotable.
        const char* ComplexType;
        // The class derived from the complex-type class, found through its base and not by its
        // name.
        const char* Element;
    };
    const std::vector<Case> cases{
        // the two companies: swapped numbers in WSMDFe
        {"WSCargas", "Dominio_ObjetosDeValor::Empresa", "Empresa4", "Empresa2"},
        {"WSCargas", "Embarcador_Pessoas::Empresa", "Empresa3", "Empresa"},
        {"WSNFe", "Dominio_ObjetosDeValor::Empresa", "Empresa4", "Empresa2"},
        {"WSNFe", "Embarcador_Pessoas::Empresa", "Empresa3", "Empresa"},
        {"WSCTe", "Embarcador_Pessoas::Empresa", "Empresa2", "Empresa"},
        {"WSMDFe", "Dominio_ObjetosDeValor::Empresa", "Empresa3", "Empresa"},
        {"WSMDFe", "Embarcador_Pessoas::Empresa", "Empresa4", "Empresa2"},
        // the two result centres: swapped numbers between WSCargas and WSCTe
        {"WSCargas", "Embarcador_ConfiguracaoContabil::CentroResultado", "CentroResultado4",
         "CentroResultado2"},
        {"WSCargas", "Embarcador_Financeiro::CentroResultado", "CentroResultado3",
         "CentroResultado"},
        {"WSCTe", "Embarcador_ConfiguracaoContabil::CentroResultado", "CentroResultado3",
         "CentroResultado"},
        {"WSCTe", "Embarcador_Financeiro::CentroResultado", "CentroResultado4",
         "CentroResultado2"},
        {"WSNFe", "Embarcador_Financeiro::CentroResultado", "CentroResultado2", "CentroResultado"},
        // the drivers of the root namespace
        {"WSCargas", "Dominio_ObjetosDeValor::Motorista", "Motorista5", "Motorista2"},
        {"WSCTe", "Dominio_ObjetosDeValor::Motorista", "Motorista3", "Motorista"},
        {"WSCargas", "Dominio_ObjetosDeValor::Filial", "Filial3", "Filial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Binding) + " " + c.Identity);
        const TBindingUnit& unit = testing::CargoBinding(c.Binding);
        // The default kind restricts the search to complex-type classes, so the result can serve
        // as the base to look for among the element classes.
        const TTypeInfo* cls = testing::FindDeclared(unit, c.Identity);
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(cls->Name, c.ComplexType);
        // Stays false both when no element class derives from the record and when the one that
        // does has another name. For Empresa4 in WSCargas the loop has to meet a class based on
        // Empresa4 that is called Empresa2.
        bool found = false;
        for (const TTypeInfo* element : testing::ElementClasses(unit))
            if (&element->Base() == cls) found = element->Name == c.Element;
        EXPECT_TRUE(found) << "element class " << c.Element;
    }
    // The same swap stands in the data: WSMDFe's Empresa3 has the 37 members of the root
    // company (ANTT first), its Empresa4 the 19 of the party company.
    const auto mdfe = testing::ExpectedMembersByClass("WSMDFe");
    // at() throws when the class has no lines, and an entry exists only once a line has been added
    // to it, so front() has a line to return. Lines keep the order of the file, which makes
    // front() the first member listed.
    ASSERT_EQ(mdfe.at("Empresa3").size(), 37u);
    EXPECT_EQ(mdfe.at("Empresa3").front(), "Empresa3 ANTT string 5 -");
    ASSERT_EQ(mdfe.at("Empresa4").size(), 19u);
    EXPECT_EQ(mdfe.at("Empresa4").front(), "Empresa4 Atividade Integer 1 -");
    const auto cargas = testing::ExpectedMembersByClass("WSCargas");
    // The counterpart of the WSMDFe check above: the same first member, ANTT, stands under
    // Empresa4 here and under Empresa3 there.
    EXPECT_EQ(cargas.at("Empresa4").front(), "Empresa4 ANTT string 5 -");
    // The arrays of the root driver.
    EXPECT_EQ(WSCargas::ArrayOfMotorista3::TypeInfo().XmlName, "ArrayOfMotorista");
    // Compares addresses, so the element must be the very type information of this binding's
    // Motorista5. A driver class of another binding would fail even with equal names.
    EXPECT_EQ(&WSCargas::ArrayOfMotorista3::TypeInfo().ElementType(),
              &WSCargas::Motorista5::TypeInfo());
    EXPECT_EQ(&WSCTe::ArrayOfMotorista2::TypeInfo().ElementType(),
              &WSCTe::Motorista3::TypeInfo());
}

// Members whose type or flags are easy to assume wrongly. Latitude is a Double in the client of
// WSCargas but a string in the address of WSCTe, and DataCadastro is a string, not a date object.
// The flags must match exactly, so a row with Optional alone fails if the member is Nillable too.
TEST(CargoBaseTypesTest, MemberTypesAndFlagsTheCatalogueWarnsAbout) {
    EXPECT_EQ(testing::MemberCaseProblems({
        {WSCargas::Cliente2::TypeInfo(), "Codigo", "Double", Optional},
        {WSCargas::Cliente2::TypeInfo(), "CodigoAtividade", "Integer", Optional},
        {WSCargas::Cliente2::TypeInfo(), "Latitude", "Double", Optional},
        {WSCargas::Cliente2::TypeInfo(), "DataCadastro", "string", Optional | Nillable},
        {WSCargas::Cliente2::TypeInfo(), "Cidades", "ArrayOfanyType", Optional | Nillable},
        {WSNFe::Empresa4::TypeInfo(), "DataValidadeANTT", "string", Optional | Nillable},
        {WSNFe::Empresa4::TypeInfo(), "OptanteSimplesNacional", "Boolean", Optional | Nillable},
        {WSNFe::Empresa4::TypeInfo(), "StatusEmail", "Boolean", Optional},
        {WSNFe::Empresa4::TypeInfo(), "SenhaCertificado", "string", Optional | Nillable},
        {WSCTe::Endereco2::TypeInfo(), "Latitude", "string", Optional | Nillable},
        {WSCTe::Endereco2::TypeInfo(), "Numero", "string", Optional | Nillable},
        {WSCTe::Pais2::TypeInfo(), "CodigoPais", "Integer", Optional},
        {WSMDFe::Empresa4::TypeInfo(), "Ativo", "Boolean", Optional | Nillable},
        {WSMDFe::Pessoa2::TypeInfo(), "GerarCIOT", "Boolean", Optional | Nillable},
        {WSMDFe::Pessoa2::TypeInfo(), "IndicadorIE", "IndicadorIE", Optional | Nillable},
        {WSMDFe::Pessoa2::TypeInfo(), "TipoPessoa", "TipoPessoa", Optional},
        {WSMDFe::Pessoa2::TypeInfo(), "RegimeTributario", "RegimeTributario", Optional},
        {WSCargas::Justificativa2::TypeInfo(), "CodigoIntegradao", "string", Optional | Nillable},
        {WSCTe::RetornoIntegracaoPagamento2::TypeInfo(), "ProtolocoIntegracao", "Integer", Optional},
        {WSCTe::CentroResultado3::TypeInfo(), "Valor", "TXSDecimal", Optional},
        {WSCTe::CentroResultado4::TypeInfo(), "Descricao", "string", Optional | Nillable},
              }),
              Lines{});
    // A member named like its type keeps both names.
    WSMDFe::Pessoa2 pessoa;
    // Inside the class the member hides the enumeration of the same name, so the value is written
    // with its namespace, WSMDFe::TipoPessoa, while pessoa.TipoPessoa means the member.
    pessoa.TipoPessoa.Set(WSMDFe::TipoPessoa::Juridica);
    EXPECT_EQ(pessoa.TipoPessoa.Get(), WSMDFe::TipoPessoa::Juridica);
}

class CargoOwnershipTest : public ::testing::Test {
protected:
    // The log is shared by all traced objects, so tags left by an earlier test would otherwise
    // appear in the exact comparisons of this one.
    void SetUp() override { FreedLog().clear(); }
};

// In each expected list an owner's tag comes before the tags of what it frees, and an owned
// object's whole subtree comes before its next sibling. The trees set their members in the reverse
// of the expected order, so a destructor that followed the order of the Set calls would fail.
TEST_F(CargoOwnershipTest, RecordsFreeTheirObjectsInTheirOrder) {
    // Build is a plain function pointer, so the lambdas capture nothing and must spell out the
    // return type TRemotable*; a deduced Traced pointer type would not convert. FreeCaseProblems
    // takes over each returned tree and deletes it.
    EXPECT_EQ(testing::FreeCaseProblems({
        {"locality: country, then region",
         [] () -> TRemotable* {
             // The region is set first but must be freed second, after the country.
             auto* l = new Traced<WSCargas::Localidade2>("Localidade");
             l->Regiao.Set(new Traced<WSCargas::Regiao2>("Regiao"));
             l->Pais.Set(new Traced<WSCargas::Pais2>("Pais"));
             return l;
         },
         {"Localidade", "Pais", "Regiao"}},
        {"locality without country and region", [] () -> TRemotable* {
             // Members that were never set must add nothing to the log, so one tag is the whole
             // result.
             return new Traced<WSMDFe::Localidade2>("Localidade");
         },
         {"Localidade"}},
        {"address: city with its country, then complementary data",
         [] () -> TRemotable* {
             auto* e = new Traced<WSNFe::Endereco2>("Endereco");
             e->DadosComplementares.Set(
                 new Traced<WSNFe::EnderecoDadosComplementares2>("DadosComplementares"));
             // The city gets a country of its own to show the depth-first order: Cidade.Pais has
             // to be logged before DadosComplementares, the next member of the address.
             auto* cidade = new Traced<WSNFe::Localidade2>("Cidade");
             cidade->Pais.Set(new Traced<WSNFe::Pais2>("Cidade.Pais"));
             e->Cidade.Set(cidade);
             return e;
         },
         {"Endereco", "Cidade", "Cidade.Pais", "DadosComplementares"}},
        {"person: bank data (bank, holder), address, group, meso-region",
         [] () -> TRemotable* {
             auto* p = new Traced<WSCTe::Pessoa2>("Pessoa");
             p->MesoRegiao.Set(new Traced<WSCTe::MesoRegiao2>("MesoRegiao"));
             p->GrupoPessoa.Set(new Traced<WSCTe::GrupoPessoa2>("GrupoPessoa"));
             p->Endereco.Set(new Traced<WSCTe::Endereco2>("Endereco"));
             auto* dados = new Traced<WSCTe::DadosBancarios2>("DadosBancarios");
             // The account holder is a person inside a person's bank data, so the destructor of
             // Pessoa2 runs again two levels down. It ends there because the holder's own members
             // are unset.
             dados->PortadorConta.Set(new Traced<WSCTe::Pessoa2>("PortadorConta"));
             dados->Banco.Set(new Traced<WSCTe::Banco2>("Banco"));
             p->DadosBancarios.Set(dados);
             return p;
         },
         {"Pessoa", "DadosBancarios", "Banco", "PortadorConta", "Endereco", "GrupoPessoa",
          "MesoRegiao"}},
        {"company: certificate (its two dates), bank data, address",
         [] () -> TRemotable* {
             auto* e = new Traced<WSMDFe::Empresa4>("Empresa");
             e->Endereco.Set(new Traced<WSMDFe::Endereco2>("Endereco"));
             e->DadosBancarios.Set(new Traced<WSMDFe::DadosBancarios2>("DadosBancarios"));
             auto* certificado = new Traced<WSMDFe::Certificado2>("Certificado");
             // The dates are held as objects, so the certificate must free them, and the end date
             // goes before the start date.
             certificado->DataInicio.Set(new TracedDateTime("DataInicio"));
             certificado->DataFim.Set(new TracedDateTime("DataFim"));
             e->Certificado.Set(certificado);
             return e;
         },
         {"Empresa", "Certificado", "DataFim", "DataInicio", "DadosBancarios", "Endereco"}},
        {"ICMS: its seven decimals in member order",
         [] () -> TRemotable* {
             auto* icms = new Traced<WSCargas::ICMS2>("ICMS");
             icms->ValorTotalTributos.Set(new TracedDecimal("ValorTotalTributos"));
             icms->ValorICMS.Set(new TracedDecimal("ValorICMS"));
             icms->ValorCreditoPresumido.Set(new TracedDecimal("ValorCreditoPresumido"));
             icms->ValorBaseCalculoICMS.Set(new TracedDecimal("ValorBaseCalculoICMS"));
             icms->PercentualReducaoBC.Set(new TracedDecimal("PercentualReducaoBC"));
             icms->PercentualInclusaoBC.Set(new TracedDecimal("PercentualInclusaoBC"));
             icms->Aliquota.Set(new TracedDecimal("Aliquota"));
             // A Boolean is stored as a value and leaves no tag. The log has eight entries, the
             // record and its seven decimals.
             icms->SimplesNacional.Set(false);
             return icms;
         },
         {"ICMS", "Aliquota", "PercentualInclusaoBC", "PercentualReducaoBC",
          "ValorBaseCalculoICMS", "ValorCreditoPresumido", "ValorICMS", "ValorTotalTributos"}},
        {"element class: its complex-type class's destructor",
         [] () -> TRemotable* {
             // Localidade without a number is the element class, which declares no members itself.
             // The tag of the region shows that deleting it through TRemotable* still reaches the
             // destructor that frees the inherited members.
             auto* l = new Traced<WSCTe::Localidade>("Localidade");
             l->Regiao.Set(new Traced<WSCTe::Regiao>("Regiao"));
             return l;
         },
         {"Localidade", "Regiao"}},
        {"justification and ledger account own nothing",
         [] () -> TRemotable* {
             auto* j = new Traced<WSCargas::Justificativa2>("Justificativa");
             // The text is a value inside the record, so freeing it logs nothing and only the
             // record's tag is expected.
             j->Descricao.Set(u"texto");
             return j;
         },
         {"Justificativa"}},
              }),
              Lines{});
}

TEST_F(CargoOwnershipTest, TheVariantArrayOfAClientIsNotWalked) {
    WSCargas::ArrayOfanyType cidades{Variant(u"Curitiba"), Variant(Integer{4106902})};
    // Created on the heap so that the test can end its life before it looks at the array again.
    auto* cliente = new WSCargas::Cliente2;
    cliente->Cidades.Set(cidades);
    // The member must refer to the same array as the caller's variable, not to a copy with equal
    // values. That is what gives the checks after the delete their meaning: if the destructor
    // touched the elements, the caller would see it.
    EXPECT_TRUE(cliente->Cidades.Get().SameArray(cidades));
    delete cliente;
    // The caller's array keeps its values: a Variant is a value, not an owned object.
    ASSERT_EQ(cidades.Length(), 2u);
    EXPECT_EQ(cidades[0], Variant(u"Curitiba"));
    EXPECT_EQ(cidades[1], Variant(Integer{4106902}));
}

// Set does not free the object it replaces. Whoever calls it a second time still owns the first
// object and has to delete it, or it leaks.
TEST_F(CargoOwnershipTest, AnObjectTheSetterReplacedStaysWithItsHolder) {
    auto* first = new Traced<WSCargas::Pais2>("first");
    first->NomePais.Set(u"Brasil");
    auto* localidade = new WSCargas::Localidade2;
    localidade->Pais.Set(first);
    localidade->Pais.Set(new Traced<WSCargas::Pais2>("second"));
    delete localidade;
    // Only the object held at the time of deletion is freed; a "first" here would mean that the
    // record had also freed the one it gave up.
    EXPECT_EQ(FreedLog(), Lines{"second"});
    // Reads the replaced object after its former owner is gone, which is valid only because the
    // ownership went back to the test.
    EXPECT_EQ(first->NomePais.Get(), u"Brasil");
    // Frees the object the test still holds. It comes after the log check, since it may add a tag
    // of its own.
    delete first;
}

// Stored() tells whether Set was called, not whether the value differs from the default. Code that
// wants an optional member left out must therefore not call Set at all, not even with false or
// nullptr.
TEST_F(CargoOwnershipTest, ASetterSpecifiesWhateverItStores) {
    WSCargas::ICMS2 icms;
    EXPECT_FALSE(icms.SimplesNacional.Stored());
    icms.SimplesNacional.Set(false);
    EXPECT_TRUE(icms.SimplesNacional.Stored());
    EXPECT_FALSE(icms.ValorICMS.Stored());
    // A null object still counts as specified, and at the end of the test the record's destructor
    // has to cope with that null.
    icms.ValorICMS.Set(nullptr);
    EXPECT_TRUE(icms.ValorICMS.Stored());
    // A credential of the service is a plain member; only fake values here.
    WSNFe::Empresa4 empresa;
    empresa.SenhaCertificado.Set(u"senha-de-teste");
    EXPECT_TRUE(empresa.SenhaCertificado.Stored());
}

}  // namespace
}  // namespace korva::soap
