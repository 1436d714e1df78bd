// The registration that the binding layer derives from a type's identity and lists:
// external names, item names, aliases, the registration column of operation lists, attribute
// texts and the customer segment.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BindingRegistration.h"
#include "Namespaces.h"
#include "RegistrationLog.h"
#include "TestSchema.h"
#include "soap/InvokeRegistry.h"

namespace korva::soap {
namespace {

using Lines = std::vector<std::string>;
using testing::Replace;

// Begins with the DataContract host that SetUp installs; change the two together.
constexpr const char* kTeste = "http://dc.test/2004/07/Dominio.ObjetosDeValor.Teste.Cargas";

// Installs short test hosts and a known segment, with empty registries, and restores the earlier
// settings afterwards.
class LayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = NamespaceSettings();
        // Starts from the defaults and not from the present settings, so the roles not set here
        // have known hosts. The attribute test relies on that for the Message role.
        TNamespaceSettings s = TNamespaceSettings::Defaults();
        s[TNamespaceRole::DataContract] = "http://dc.test";
        s[TNamespaceRole::DefaultService] = "http://svc.test";
        s[TNamespaceRole::SerializationArrays] = "http://arr.test";
        s.CustomerSegment = "Alfa";
        SetNamespaceSettings(s);
        testing::ClearRegistries();
    }
    void TearDown() override {
        testing::ClearRegistries();
        SetNamespaceSettings(saved_);
    }
    // Returns the log of one registration alone, since the registries are cleared first. It
    // doesn't touch the settings, so a test can change them and call it again.
    Lines LogOf(void (*registration)()) {
        testing::ClearRegistries();
        registration();
        return testing::RegistrationLog();
    }
    TNamespaceSettings saved_;
};

// Lines written with "NS" for the test schema's namespace.
Lines InTeste(Lines lines) {
    // Plain text replacement, so the letters NS must not occur elsewhere in an expected line, such
    // as in a type name.
    for (std::string& line : lines) line = Replace(line, "NS", kTeste);
    return lines;
}

// The last text argument is the external name. Peca2, whose XML name is Peca, gives "Peca"; the
// class Peca gives "", because nothing needs to be translated.
TEST_F(LayerTest, ExternalNameExactlyWhereTheNameDiffersFromTheXmlName) {
    // Register holds the instantiated template itself, so each case runs the same entry point that
    // a binding uses.
    struct Case {
        const char* Name;
        void (*Register)();
        std::string Line;
    };
    const std::vector<Case> cases{
        {"numbered complex-type class", &RegisterType<test_alpha::Peca2>,
         R"(RegisterXSClass(Peca2, "NS", "Peca2", "Peca", false, ocDefault))"},
        {"element class of the XML name", &RegisterType<test_alpha::Peca>,
         R"(RegisterXSClass(Peca, "NS", "Peca", "", false, ocDefault))"},
        {"numbered element class", &RegisterType<test_beta::Peca2>,
         R"(RegisterXSClass(Peca2, "NS", "Peca2", "Peca", false, ocDefault))"},
        {"array of the XML name", &RegisterType<test_alpha::ArrayOfPeca>,
         R"(RegisterXSInfo(ArrayOfPeca, "NS", "ArrayOfPeca", ""))"},
        {"numbered array", &RegisterType<test_beta::ArrayOfPeca2>,
         R"(RegisterXSInfo(ArrayOfPeca2, "NS", "ArrayOfPeca2", "ArrayOfPeca"))"},
        {"enumeration of the XML name", &RegisterType<test_alpha::Situacao>,
         R"(RegisterXSInfo(Situacao, "NS", "Situacao", ""))"},
        {"numbered enumeration", &RegisterType<test_beta::Situacao2>,
         R"(RegisterXSInfo(Situacao2, "NS", "Situacao2", "Situacao"))"},
        {"array of another role", &RegisterType<test_beta::ArrayOfstring>,
         R"(RegisterXSInfo(ArrayOfstring, "http://arr.test/2003/10/Serialization/Arrays", "ArrayOfstring", ""))"},
        {"named text type", &RegisterType<test_alpha::Observacao>,
         R"(RegisterXSInfo(Observacao, "NS", "Observacao", ""))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The whole log is compared, which also shows that each of these types makes a single
        // line.
        EXPECT_EQ(LogOf(c.Register), InTeste({c.Line}));
    }
}

// An item name can be set only for a class already registered, so it follows the class line; the
// last case shows that the next type comes after the item names.
TEST_F(LayerTest, ItemNamesFollowTheirClassInMemberOrderOwnMembersOnly) {
    struct Case {
        const char* Name;
        void (*Register)();
        Lines Log;
    };
    const std::vector<Case> cases{
        // Subcargas is an array member without an item name.
        {"class with two item names", &RegisterType<test_alpha::Carga2>,
         {R"(RegisterXSClass(Carga2, "NS", "Carga2", "Carga", false, ocDefault))",
          R"(RegisterExternalPropName(Carga2, "Pecas", "[ArrayItemName="Peca"]"))",
          R"(RegisterExternalPropName(Carga2, "Tags", "[ArrayItemName="string"]"))"}},
        // The derived class registers its own item name, not those of Carga2.
        {"derived class", &RegisterType<test_alpha::CargaEspecial2>,
         {R"(RegisterXSClass(CargaEspecial2, "NS", "CargaEspecial2", "CargaEspecial", false, ocDefault))",
          R"(RegisterExternalPropName(CargaEspecial2, "Pecas2", "[ArrayItemName="Peca"]"))"}},
        {"element class", &RegisterType<test_alpha::Carga>,
         {R"(RegisterXSClass(Carga, "NS", "Carga", "", false, ocDefault))"}},
        {"an order of several", &RegisterTypes<test_alpha::Peca, test_alpha::Carga2,
                                               test_alpha::ArrayOfCarga>,
         {R"(RegisterXSClass(Peca, "NS", "Peca", "", false, ocDefault))",
          R"(RegisterXSClass(Carga2, "NS", "Carga2", "Carga", false, ocDefault))",
          R"(RegisterExternalPropName(Carga2, "Pecas", "[ArrayItemName="Peca"]"))",
          R"(RegisterExternalPropName(Carga2, "Tags", "[ArrayItemName="string"]"))",
          R"(RegisterXSInfo(ArrayOfCarga, "NS", "ArrayOfCarga", ""))"}},
    };
    // Each case starts from an empty log, so Carga2 can appear in two of them without its lines
    // piling up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(LogOf(c.Register), InTeste(c.Log));
    }
    const TMemberInfo* tags = FindMember(test_alpha::Carga2::TypeInfo(), "Tags");
    // FindMember returns a pointer, so it is checked before use.
    ASSERT_NE(tags, nullptr);
    // The member keeps the bare name; the bracketed attribute text in the log is built from it.
    EXPECT_EQ(tags->ItemName, "string");
    EXPECT_EQ(FindMember(test_alpha::Carga2::TypeInfo(), "Subcargas")->ItemName, "");
}

// The interface's own three lines come first, then each operation followed by its parameters.
// Estado, a parameter of Gravar, has no line because the registration column leaves it out. The
// method line must precede its parameters, since it supplies the return name that a later line may
// use.
TEST_F(LayerTest, AnInterfaceRegistersItsOperationsFromTheRegistrationColumn) {
    EXPECT_EQ(LogOf(&RegisterType<test_alpha::IServico>),
              InTeste({
                  R"(RegisterInterface(IServico, "http://svc.test/", "utf-8", "", ""))",
                  R"(RegisterDefaultSOAPAction(IServico, "http://svc.test/IServico/%operationName%"))",
                  R"(RegisterInvokeOptions(IServico, ioDocument))",
                  R"(RegisterMethodInfo(IServico, "Gravar", "", "[ReturnName="GravarResult"]", 5))",
                  R"(RegisterParamInfo(IServico, "Gravar", "Peca2", "", "[Namespace="NS"]", 4))",
                  R"(RegisterParamInfo(IServico, "Gravar", "Pecas", "", "[Namespace="NS", ArrayItemName="Peca"]", 4))",
                  R"(RegisterParamInfo(IServico, "Gravar", "GravarResult", "", "[Namespace="NS"]", 4))",
                  R"(RegisterMethodInfo(IServico, "Contar", "", "[ReturnName="Total"]", 1))",
                  R"(RegisterParamInfo(IServico, "Contar", "Situacao", "", "[ArrayItemName="Situacao"]", 8))",
                  R"(RegisterParamInfo(IServico, "Contar", "Total", "", "", 0))",
              }));
}

// A parameter registration is accepted when the name is a parameter of that operation or the
// return name registered for it; otherwise it throws.
TEST_F(LayerTest, ParameterInformationNamesAParameterOrTheRegisteredReturnElement) {
    const TTypeInfo& intf = test_alpha::IServico::TypeInfo();
    TInvokableClassRegistry& inv = InvRegistry();
    // Only Gravar gets a method line before the cases run, so no other operation has a return name
    // yet.
    inv.RegisterMethodInfo(intf, "Gravar", "", ReturnNameAttribute("GravarResult"), 5);
    struct Case {
        const char* Method;
        const char* Param;
        bool Accepted;
    };
    // The last case checks that an empty name doesn't match an operation without a return name.
    // Listar gets its return name only after the loop, so that registration must stay below.
    const std::vector<Case> cases{
        {"Gravar", "Pecas", true},          // a parameter
        {"Gravar", "Estado", true},         // a parameter, though not a registered one
        {"Gravar", "GravarResult", true},   // the return name registered for it
        {"Gravar", "Result", false},        // neither
        {"Gravar", "Codigo", false},        // a parameter of another operation
        {"Peca2", "Peca2Result", false},    // no return name registered for this operation
        {"Peca2", "GravarResult", false},   // another operation's return name
        {"Listar", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Method) + "." + c.Param);
        if (c.Accepted)
            EXPECT_NO_THROW(inv.RegisterParamInfo(intf, c.Method, c.Param, "", "", 4));
        else
            EXPECT_THROW(inv.RegisterParamInfo(intf, c.Method, c.Param, "", "", 4),
                         ESOAPRegistryError);
    }
    // A return name in an attribute list among other attributes is found as well.
    inv.RegisterMethodInfo(intf, "Listar", "", "[Namespace=\"x\", ReturnName=\"Lista\"]", 5);
    // The list puts Namespace first, so the return name has to be looked up by key and not by
    // position.
    EXPECT_NO_THROW(inv.RegisterParamInfo(intf, "Listar", "Lista", "", "", 4));
}

TEST_F(LayerTest, AliasesPointAtTypesOfTheirNamespaceAndXmlName) {
    EXPECT_EQ(CheckAliases(test_alpha::Aliases()), Lines{});
    EXPECT_EQ(CheckAliases(test_beta::Aliases()), Lines{});
    // Guards against an empty list, for which CheckAliases would report nothing.
    EXPECT_EQ(test_alpha::Aliases().size(), 5u);
    // An alias record holds the namespace path, the XML name and the function that gives the type
    // it points at.
    struct Case {
        const char* Name;
        TAliasRecord Alias;
        Lines Problems;
    };
    // The C++ name plays no part: Peca3 is right because its XML name is Peca, while Carga4 fails
    // because its XML name is Carga. When both parts are wrong, the namespace problem is reported
    // first.
    const std::vector<Case> cases{
        {"right", {"Teste_Cargas", "Peca", &DeclaredTypeInfo<test_beta::Peca3>}, {}},
        {"another XML name", {"Teste_Cargas", "Peca", &DeclaredTypeInfo<test_beta::Carga4>},
         {"xs::Teste_Cargas::Peca: Carga4 is named Carga"}},
        {"another namespace",
         {"SerializationArrays", "ArrayOfPeca", &DeclaredTypeInfo<test_beta::ArrayOfPeca2>},
         {"xs::SerializationArrays::ArrayOfPeca: ArrayOfPeca2 is in Teste_Cargas"}},
        {"both", {"Message", "Situacao", &DeclaredTypeInfo<test_alpha::Peca>},
         {"xs::Message::Situacao: Peca is in Teste_Cargas",
          "xs::Message::Situacao: Peca is named Peca"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(CheckAliases({c.Alias}), c.Problems);
    }
}

// Dots become underscores, and a leading "Dominio.ObjetosDeValor." is dropped when something
// follows it: "Dominio.ObjetosDeValor.Embarcador.Frota" gives Embarcador_Frota, but the bare
// "Dominio.ObjetosDeValor" keeps both parts. The segment namespace is spelled Segment and not
// Alfa, so alias paths don't change with the setting.
TEST_F(LayerTest, AliasPathSpellsEachNamespaceByOneRule) {
    struct Case {
        TNamespace Namespace;
        const char* Path;
    };
    const std::vector<Case> cases{
        {{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.Frota"},
         "Embarcador_Frota"},
        {{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.WebService.Carga.Resumo"},
         "WebService_Carga_Resumo"},
        {{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor"}, "Dominio_ObjetosDeValor"},
        {{TNamespaceRole::DataContract, "Dominio.Enumeradores"}, "Dominio_Enumeradores"},
        {{TNamespaceRole::DataContract, "VUR.WebService"}, "VUR_WebService"},
        {ns::WebService_Rest_Segment, "WebService_Rest_Segment"},
        {ns::SerializationArrays, "SerializationArrays"},
        {ns::Message, "Message"},
    };
    for (const Case& c : cases) EXPECT_EQ(AliasPath(c.Namespace), c.Path) << c.Path;
}

TEST_F(LayerTest, AttributeTextsOfParametersAndMembers) {
    EXPECT_EQ(ReturnNameAttribute("InsereSMPResult"), R"([ReturnName="InsereSMPResult"])");
    EXPECT_EQ(ArrayItemNameAttribute("fields"), R"([ArrayItemName="fields"])");
    EXPECT_EQ(NamespaceAttribute("http://a.test/VUR.WebService"),
              R"([Namespace="http://a.test/VUR.WebService"])");
    EXPECT_EQ(NamespaceAttribute("http://a.test/Arrays", "string"),
              R"([Namespace="http://a.test/Arrays", ArrayItemName="string"])");
    // With neither a namespace nor an item name the text is empty, not a pair of brackets.
    EXPECT_EQ(ParamAttribute(R("", 4)), "");
    // Without a namespace only the item name is written; the number passed beside it doesn't show
    // in the text.
    EXPECT_EQ(ParamAttribute(R("", 8, "fields")), R"([ArrayItemName="fields"])");
    // The host here is the default one, as SetUp leaves the Message role alone.
    EXPECT_EQ(ParamAttribute(R(ns::Message, 0)), R"([Namespace="http://message.example.org/Message"])");
}

TEST_F(LayerTest, TheCustomerSegmentEndsItsNamespaceAndNamesTwoValues) {
    // The value passed only selects the enumeration's type. The type information is fetched once,
    // before the segment changes, so the checks below show that the names follow the setting when
    // they are read.
    const TTypeInfo& values = SoapEnumTypeInfo(test_alpha::Integracao{});
    struct Case {
        const char* Segment;
        const char* Namespace;
        std::vector<std::string> Values;
    };
    const std::vector<Case> cases{
        {"Alfa", "http://dc.test/2004/07/Dominio.ObjetosDeValor.WebService.Rest.Alfa",
         {"Nenhuma", "AlfaFourKites", "Alfa"}},
        {"Beta", "http://dc.test/2004/07/Dominio.ObjetosDeValor.WebService.Rest.Beta",
         {"Nenhuma", "BetaFourKites", "Beta"}},
    };
    // Holds views, not copies, so that the check after the loop really reads the text handed out
    // under the first segment.
    std::vector<std::string_view> earlier;
    earlier.reserve(cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Segment);
        // Copies the present settings and changes only the segment, so the DataContract host stays
        // that of SetUp.
        TNamespaceSettings s = NamespaceSettings();
        s.CustomerSegment = c.Segment;
        // Must come before LogOf, since the namespace is written with the settings in force at
        // registration.
        SetNamespaceSettings(s);
        EXPECT_EQ(LogOf(&RegisterType<test_alpha::Etapa2>),
                  (Lines{std::string("RegisterXSClass(Etapa2, \"") + c.Namespace +
                         "\", \"Etapa2\", \"Etapa\", false, ocDefault)"}));
        EXPECT_EQ(EnumValueNames(values), c.Values);
        // Index 1 is the value with the segment as prefix: AlfaFourKites in the first pass,
        // BetaFourKites in the second.
        earlier.push_back(values.Values[1].Name());
    }
    // A name read under the first setting stays readable after the second.
    EXPECT_EQ(earlier[0], "AlfaFourKites");
}

// Uses no fixture, because FromEnvironment() returns a settings object and the test installs none.
TEST(CustomerSegmentSettingTest, ReadFromTheEnvironmentWithAPlaceholderDefault) {
    const TNamespaceSettings defaults = TNamespaceSettings::Defaults();
    EXPECT_FALSE(defaults.CustomerSegment.empty());
    // The final 1 makes setenv replace a value that the variable may already have.
    setenv("KORVA_SOAP_CUSTOMER_SEGMENT", "Gama", 1);
    EXPECT_EQ(TNamespaceSettings::FromEnvironment().CustomerSegment, "Gama");
    setenv("KORVA_SOAP_CUSTOMER_SEGMENT", "", 1);  // empty: default kept
    EXPECT_EQ(TNamespaceSettings::FromEnvironment().CustomerSegment, defaults.CustomerSegment);
    // The environment belongs to the whole process, so the variable is removed to keep it from
    // reaching later tests. The checks above are EXPECTs, so a failed one doesn't skip this line.
    unsetenv("KORVA_SOAP_CUSTOMER_SEGMENT");
}

}  // namespace
}  // namespace korva::soap
