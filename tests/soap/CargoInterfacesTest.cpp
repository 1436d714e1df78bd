// The service interfaces of the cargo bindings and their registration orders: what the registries
// read back after load, how each kind of parameter is registered (with every exception the
// services have), the procedures of the orders, every type registered once, and a second
// initialization.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "CargoCatalogue.h"
#include "RegistrationLog.h"
#include "WSCTe.h"
#include "WSCargas.h"
#include "WSMDFe.h"
#include "WSNFe.h"

namespace korva::soap {
namespace {

using Lines = std::vector<std::string>;

/// One cargo binding whose order is complete: its interface, its counts and its procedures.
struct TInterfaceCase {
    // Passed to testing::CargoBinding to find the binding's unit, and printed in the trace when a
    // check fails.
    const char* Binding;
    // A function rather than a descriptor, so the table can be built without asking for one; its
    // result is also compared by address with the interface that was registered.
    const TTypeInfo& (*Interface)();
    std::size_t Operations;
    // Counts the return elements as well as the parameters. For WSCargas, 187 is 101 return
    // elements plus 86 registered parameters; parameters that need no registration are absent from
    // the number.
    std::size_t ParamInfos;
    // The length of the whole registration log, not just its type lines: for WSCargas, 648 of the
    // 1056 lines register types.
    std::size_t LogLines;
    /// The procedures of its order and the types each registers; none for a binding that
    /// registers its types in the initialization itself.
    std::vector<std::pair<void (*)(), std::size_t>> Procedures;
};

const std::vector<TInterfaceCase>& Cases() {
    // Built once on the first call and returned by reference, so the loops below can hold
    // references into it. Adding an operation or a type to a binding means changing its numbers
    // here, including the share of the procedure that registers it.
    static const std::vector<TInterfaceCase> cases{
        {"WSCargas", &WSCargas::ICargas::TypeInfo, 101, 187, 1056,
         {{&WSCargas::RegisterTypes1, 100}, {&WSCargas::RegisterTypes2, 100},
          {&WSCargas::RegisterTypes3, 100}, {&WSCargas::RegisterTypes4, 100},
          {&WSCargas::RegisterTypes5, 100}, {&WSCargas::RegisterTypes6, 100},
          {&WSCargas::RegisterTypes7, 48}}},
        {"WSMDFe", &WSMDFe::IMDFe::TypeInfo, 11, 28, 206, {}},
        {"WSCTe", &WSCTe::ICTe::TypeInfo, 42, 110, 557,
         {{&WSCTe::RegisterTypes1, 100}, {&WSCTe::RegisterTypes2, 100},
          {&WSCTe::RegisterTypes3, 100}, {&WSCTe::RegisterTypes4, 49}}},
        {"WSNFe", &WSNFe::INFe::TypeInfo, 34, 82, 405,
         {{&WSNFe::RegisterTypes1, 100}, {&WSNFe::RegisterTypes2, 100},
          {&WSNFe::RegisterTypes3, 54}}},
    };
    return cases;
}

/// The invocation registrations of one binding's initialization alone, on cleared registries.
std::vector<TInvRegistration> InvocationRegistrationsOf(const TBindingUnit& unit) {
    // The unit has to be uninitialized on entry. A repeated initialization registers nothing, so
    // on an already initialized unit the cleared registry would stay empty and so would the
    // result.
    testing::ClearRegistries();
    unit.Initialization();
    // A copy, because the registries are cleared before the function returns.
    std::vector<TInvRegistration> out = InvRegistry().Registrations();
    // Balances the initialization above, so that the next call for the same unit registers again
    // instead of merely counting up.
    unit.Finalization();
    testing::ClearRegistries();
    return out;
}

class CargoInterfacesTest : public ::testing::Test {
protected:
    // A member rather than a local, so it exists before a test body starts and until after it
    // ends. The namespaces the tests expect are computed within that span, as are the
    // registrations they are compared with.
    testing::TScopedSettings settings_{NamespaceSettings()};
};

TEST_F(CargoInterfacesTest, TheInterfaceReadsBackAfterLoad) {
    for (const TInterfaceCase& c : Cases()) {
        SCOPED_TRACE(c.Binding);
        const TTypeInfo& intf = c.Interface();
        const std::vector<TInvRegistration> regs =
            InvocationRegistrationsOf(testing::CargoBinding(c.Binding));
        // The next checks index the first three entries, so a shorter list must end the test here.
        ASSERT_GE(regs.size(), 3u);
        // Position is part of the check: std::get throws if the entry is of another kind, so the
        // interface, its default action and its invoke option must come first and in this order.
        const auto& i = std::get<TInterfaceRegistration>(regs[0]);
        // Compares addresses: the registry must refer to the very descriptor the interface
        // returns, not to an equal one.
        EXPECT_EQ(i.Interface, &intf);
        EXPECT_EQ(i.Namespace, NamespaceUri(ns::DefaultService));
        EXPECT_EQ(i.WSDLEncoding, "utf-8");
        EXPECT_EQ(i.Doc, "");
        EXPECT_EQ(i.ExtName, "");
        // The interface name follows the URI directly, with no separator added between them;
        // %operationName% stays in the registered text as a literal placeholder.
        EXPECT_EQ(std::get<TDefaultSOAPActionRegistration>(regs[1]).DefSOAPAction,
                  NamespaceUri(ns::DefaultService) + std::string(intf.Name) + "/%operationName%");
        EXPECT_EQ(std::get<TInvokeOptionsRegistration>(regs[2]).InvokeOption, ioDocument);
        // Every operation in slot order: its method information, then its parameters and its
        // return element in the envelope namespace.
        Lines methods, slots;
        std::size_t params = 0, returns = 0;
        // The method registered last. The parameters that follow must name it, which proves that
        // each operation's registrations are contiguous; before the first method it is empty.
        std::string current;
        for (std::size_t k = 3; k < regs.size(); ++k) {
            if (const auto* m = std::get_if<TMethodInfoRegistration>(&regs[k])) {
                methods.push_back(m->InternalName);
                current = m->InternalName;
                EXPECT_EQ(m->ExternalName, "");
                // For BuscarMDFes this is [ReturnName="BuscarMDFesResult"], the same name under
                // which the return element is registered as a parameter.
                EXPECT_EQ(m->ReturnName, "[ReturnName=\"" + current + "Result\"]");
                EXPECT_EQ(m->XMLOptions, Optional | Nillable);
            } else if (const auto* p = std::get_if<TParamInfoRegistration>(&regs[k])) {
                ++params;
                EXPECT_EQ(p->MethodName, current);
                EXPECT_EQ(p->ExternalParamName, "");
                // A return element is registered like a parameter and is told apart by its name
                // alone. The namespaces and flags of the other parameters are left to the test of
                // the exceptions.
                if (p->InternalParamName == current + "Result") {
                    ++returns;
                    EXPECT_EQ(p->Namespace, NamespaceAttribute(NamespaceUri(ns::VUR_WebService)));
                    EXPECT_EQ(p->XMLOptions, Nillable);
                }
            } else {
                ADD_FAILURE() << "a registration of another kind among the operations";
            }
        }
        for (const TOperationInfo& op : intf.Operations) slots.emplace_back(op.Name);
        // Compares whole lists, so an operation that is left out, registered twice or out of slot
        // order fails, not just a wrong count.
        EXPECT_EQ(methods, slots);
        EXPECT_EQ(methods.size(), c.Operations);
        EXPECT_EQ(returns, c.Operations);
        // Includes the return elements counted above: for WSMDFe, 28 is 11 of them plus 17
        // parameters.
        EXPECT_EQ(params, c.ParamInfos);
        // Every operation is a function answering with the complex-type class of an envelope.
        for (const TOperationInfo& op : intf.Operations) {
            // Result is called on the following lines, so a null one must stop the test first.
            ASSERT_NE(op.Result, nullptr) << op.Name;
            EXPECT_TRUE(op.Result().XmlName.starts_with("RetornoOf")) << op.Name;
            // The descriptor carries two names: the XML name, and a type name that is the XML name
            // with a 2 appended.
            EXPECT_EQ(op.Result().Name, std::string(op.Result().XmlName) + "2") << op.Name;
            for (const TParamInfo& p : op.Params)
                EXPECT_EQ(p.Direction, TParamDirection::In) << op.Name << " " << p.Name;
        }
    }
}

/// The parameter information of a parameter, as "<attribute> <flags>", or nothing.
std::optional<std::string> ParamRegistration(const std::vector<TInvRegistration>& regs,
                                             std::string_view op, std::string_view param) {
    // Returns the first match. The space is written even when the namespace is empty, so a
    // nillable string without a namespace reads " 4", and a registration with neither namespace
    // nor flags would read " 0".
    for (const TInvRegistration& r : regs)
        if (const auto* p = std::get_if<TParamInfoRegistration>(&r))
            if (p->MethodName == op && p->InternalParamName == param)
                return p->Namespace + " " + std::to_string(p->XMLOptions);
    // Distinct from any registered text, so a case can require that a parameter has no
    // registration at all.
    return std::nullopt;
}

std::string Ns(const TNamespace& ns) { return NamespaceAttribute(NamespaceUri(ns)); }
// For arrays, whose attribute carries the item name besides the namespace, such as "int" for
// ProtocoloCargas.
std::string Ns(const TNamespace& ns, std::string_view item) {
    return NamespaceAttribute(NamespaceUri(ns), item);
}

TEST_F(CargoInterfacesTest, EachKindOfParameterAndEveryExceptionIsRegisteredAsTheServiceWants) {
    struct Case {
        const char* Binding;
        const char* Operation;
        const char* Parameter;
        std::optional<std::string> Registration;  // nothing: not registered
    };
    // Not static, so the namespaces are computed inside the test while the fixture's settings
    // exist. Several names appear twice with different outcomes: faixaInicial is registered for
    // AtualizarFaixaTemperatura but not for CriarFaixaTemperatura, so a registration cannot be
    // inferred from the parameter name.
    const std::vector<Case> cases{
        // Integers and the date of IMDFe are plain, never registered.
        {"WSMDFe", "BuscarMDFes", "protocoloIntegracaoCarga", std::nullopt},
        {"WSMDFe", "BuscarMDFes", "inicio", std::nullopt},
        {"WSMDFe", "AtualizarSituacaoMDFeAquaviario", "dataEvento", std::nullopt},
        // enumerations and the upload body: a namespace, no flags
        {"WSMDFe", "BuscarMDFes", "tipoDocumentoRetorno", Ns(ns::Embarcador_Enumeradores) + " 0"},
        {"WSMDFe", "AtualizarSituacaoMDFeAquaviario", "statusMDFe",
         Ns(ns::Dominio_Enumeradores) + " 0"},
        {"WSMDFe", "EnviarArquivoXMLMDFe", "arquivo", Ns(ns::Message) + " 0"},
        // strings nillable without a namespace; records nillable in their namespace
        {"WSMDFe", "SolicitarEncerramentoMDFePorChaveCTe", "chaveCTe", " 4"},
        {"WSMDFe", "AtualizarSituacaoMDFeAquaviario", "protocolo", " 4"},
        {"WSMDFe", "SolicitarEmissaoMDFe", "mdfeManual", Ns(ns::WebService_MDFe) + " 4"},
        {"WSMDFe", "EnviarMDFeAquaviario", "mdfeAquaviario", Ns(ns::WebService_MDFe) + " 4"},
        // ICargas: nillable Booleans and decimals registered, plain ones not
        {"WSCargas", "BuscarCargasPorTransportadorV2", "naoRetornarCargasComplementares", " 4"},
        {"WSCargas", "AtualizarFaixaTemperatura", "faixaInicial", " 4"},
        {"WSCargas", "AtualizarFaixaTemperatura", "faixaFinal", " 4"},
        {"WSCargas", "InformarSeparacaoMercadoria", "separacaoMercadoriaConfirmada", std::nullopt},
        {"WSCargas", "CriarFaixaTemperatura", "faixaInicial", std::nullopt},
        {"WSCargas", "CriarFaixaTemperatura", "faixaFinal", std::nullopt},
        {"WSCargas", "AverbarCarga", "novoValorMercadoria", std::nullopt},
        // the one enumeration of ICargas, registered without the nillable flag
        {"WSCargas", "AverbarCarga", "forma", Ns(ns::Dominio_Enumeradores) + " 0"},
        // protocolo: a protocol record in most operations, an Integer in some
        {"WSCargas", "InformarSeparacaoMercadoria", "protocolo", std::nullopt},
        {"WSCargas", "BuscarDocumentacao", "protocolo", Ns(ns::Embarcador_Documentos) + " 4"},
        {"WSCargas", "AgruparCargas", "ProtocoloCargas", Ns(ns::SerializationArrays, "int") + " 4"},
        {"WSCargas", "ConfirmarIntegracaoCargasAgrupadas", "ListaProtocoloCarga",
         Ns(ns::SerializationArrays, "int") + " 4"},
        {"WSCargas", "AdicionarAgrupamentoDeCargas", "Agrupador",
         Ns(ns::WebService_Carga_Agrupamento) + " 4"},
        {"WSCargas", "EncerrarCarga", "ObservacaoEncerramento", " 4"},
        // plain decimals are never registered, a nillable date is
        {"WSNFe", "EnvioNFeColeta", "taraContainer", std::nullopt},
        {"WSCTe", "QuitarTituloCTe", "valorAcrescimo", std::nullopt},
        {"WSCTe", "QuitarTituloCTe", "valorDesconto", std::nullopt},
        {"WSCTe", "AnularCTe", "valorCTeSustituicao", std::nullopt},
        {"WSCTe", "AnularCTe", "observacaoCTeSustituicao", " 4"},
        {"WSNFe", "EnviarImagemCanhoto", "dataEntregaNotaCliente", " 4"},
        // upload bodies
        {"WSNFe", "EnviarStreamImagemCanhoto", "imagem", Ns(ns::Message) + " 0"},
        {"WSCTe", "EnviarArquivoXMLCTe", "arquivo", Ns(ns::Message) + " 0"},
        // arrays: their namespace and item name
        {"WSNFe", "EnvioNFeColeta", "listaLacres", Ns(ns::SerializationArrays, "string") + " 4"},
        {"WSNFe", "EnvioNFeColeta", "listaChaves", Ns(ns::SerializationArrays, "string") + " 4"},
        {"WSCTe", "IntegrarDadosCTesAnteriores", "Ctes", Ns(ns::Embarcador_CTe, "CTe") + " 4"},
        {"WSCTe", "IntegrarCTesAnteriores", "TokensXMLCtes",
         Ns(ns::Embarcador_CTe, "TokenCte") + " 4"},
    };
    // Keeps each binding's registrations after its first case, so that a binding is initialized
    // once rather than for each of its rows.
    std::map<std::string, std::vector<TInvRegistration>> byBinding;
    for (const Case& c : cases) {
        auto& regs = byBinding[c.Binding];
        // The lookup above creates an empty entry for a new binding; empty therefore means not
        // loaded yet.
        if (regs.empty()) regs = InvocationRegistrationsOf(testing::CargoBinding(c.Binding));
        EXPECT_EQ(ParamRegistration(regs, c.Operation, c.Parameter), c.Registration)
            << c.Binding << " " << c.Operation << " " << c.Parameter;
    }
}

/// The names of the parameter informations registered for an operation, in order.
Lines RegisteredParams(const std::vector<TInvRegistration>& regs, std::string_view op) {
    // The return element is among the names, since it is registered as parameter information too.
    // An operation with nothing else to register gives a list of one name, not an empty list.
    Lines names;
    for (const TInvRegistration& r : regs)
        if (const auto* p = std::get_if<TParamInfoRegistration>(&r))
            if (p->MethodName == op) names.push_back(p->InternalParamName);
    return names;
}

TEST_F(CargoInterfacesTest, OperationsOfIntegersRegisterOnlyTheirMethodAndReturnElement) {
    // Counts the operations that were really checked; without the final comparison the test would
    // pass even if none qualified.
    std::size_t integerOnly = 0;
    for (const TInterfaceCase& c : Cases()) {
        SCOPED_TRACE(c.Binding);
        const std::vector<TInvRegistration> regs =
            InvocationRegistrationsOf(testing::CargoBinding(c.Binding));
        for (const TOperationInfo& op : c.Interface().Operations) {
            // Starts false for an operation without parameters, which would otherwise count as all
            // integers; one parameter of another kind is enough to clear it.
            bool allIntegers = !op.Params.empty();
            for (const TParamInfo& p : op.Params)
                allIntegers = allIntegers && p.Type().Kind == TTypeKind::Integer;
            if (!allIntegers) continue;
            ++integerOnly;
            EXPECT_EQ(RegisteredParams(regs, op.Name), Lines{std::string(op.Name) + "Result"})
                << op.Name;
        }
    }
    EXPECT_GT(integerOnly, 0u);
}

TEST_F(CargoInterfacesTest, OperationsWithoutParametersRegisterOnlyTheirMethodAndReturnElement) {
    const TTypeInfo& cargas = WSCargas::ICargas::TypeInfo();
    const std::vector<TInvRegistration> regs =
        InvocationRegistrationsOf(testing::CargoBinding("WSCargas"));
    // Gathered in slot order and compared as a whole below, so a fifth operation without
    // parameters, or a change of order, fails the test.
    Lines without;
    for (const TOperationInfo& op : cargas.Operations) {
        if (!op.Params.empty()) continue;
        without.emplace_back(op.Name);
        EXPECT_EQ(RegisteredParams(regs, op.Name), Lines{std::string(op.Name) + "Result"})
            << op.Name;
    }
    EXPECT_EQ(without, (Lines{"BuscarCargasPorTransportador", "BuscarCargasAgrupadasAguardandoIntegracao",
                              "BuscarCargasCanceladasPorTransportador", "BuscarCargaPedidoDestinado"}));
    // The protocol of most operations is the load-service protocol record; where it is an
    // Integer, it is never registered.
    std::size_t records = 0, integers = 0;
    for (const TOperationInfo& op : cargas.Operations)
        for (const TParamInfo& p : op.Params) {
            // An exact match: ProtocoloCargas and ListaProtocoloCarga are not counted.
            if (p.Name != "protocolo") continue;
            // Recognizes the record by the address of its descriptor. A protocolo of a further
            // type would be counted on neither side.
            if (&p.Type() == &WSCargas::Protocolos4::TypeInfo()) ++records;
            if (p.Type().Kind == TTypeKind::Integer) {
                ++integers;
                // Reads the flag in the interface's own description, whereas the tests above look
                // at what reached the registry.
                EXPECT_FALSE(p.Registration.Registered) << op.Name;
            }
        }
    EXPECT_GT(records, integers);
    // Together with the comparison before it, this requires at least 11 operations that take the
    // record.
    EXPECT_EQ(integers, 10u);
}

// The comparisons are exact, case included, so spellings such as numeroOrgemServico and
// ObservacaoEncerramento have to stay as they are in the interface descriptions. Tidying one there
// fails this test.
TEST_F(CargoInterfacesTest, NamesTravelLetterForLetter) {
    auto has = [](const TTypeInfo& intf, std::string_view op, std::string_view param) {
        for (const TOperationInfo& o : intf.Operations)
            if (o.Name == op) {
                // An empty parameter name asks only whether the operation exists.
                if (param.empty()) return true;
                for (const TParamInfo& p : o.Params)
                    if (p.Name == param) return true;
            }
        return false;
    };
    const TTypeInfo& cargas = WSCargas::ICargas::TypeInfo();
    EXPECT_TRUE(has(cargas, "AtualizarPLPeObejtoPostalCorreios", ""));
    EXPECT_TRUE(has(cargas, "InformarSinitroAvariaCarga", "numeroOrgemServico"));
    EXPECT_TRUE(has(cargas, "BuscaTiposDeOperacao", ""));
    EXPECT_TRUE(has(cargas, "EncerrarCarga", "ObservacaoEncerramento"));
    EXPECT_TRUE(has(cargas, "AdicionarAgrupamentoDeCargas", "Agrupador"));
    EXPECT_TRUE(has(cargas, "AgruparCargas", "ProtocoloCargas"));
    EXPECT_TRUE(has(cargas, "ConfirmarIntegracaoCargasAgrupadas", "ListaProtocoloCarga"));
    const TTypeInfo& cte = WSCTe::ICTe::TypeInfo();
    EXPECT_TRUE(has(cte, "AnularCTe", "valorCTeSustituicao"));
    EXPECT_TRUE(has(cte, "AnularCTe", "observacaoCTeSustituicao"));
    EXPECT_TRUE(has(cte, "IntegrarDadosCTesAnteriores", "Ctes"));
    EXPECT_TRUE(has(cte, "IntegrarCTesAnteriores", "TokensXMLCtes"));
    // This name and the next differ by a single letter, CTe against CTes, and both operations must
    // exist.
    EXPECT_TRUE(has(cte, "IntegrarDadosCTeAnteriores", ""));
    EXPECT_TRUE(has(cte, "IntegrarDadosCTesAnteriores", ""));
}

/// The type registrations of a log: the subjects of its RegisterXSClass and RegisterXSInfo lines.
Lines TypeSubjects(const Lines& log) {
    Lines out;
    for (const std::string& line : log)
        if (line.starts_with("RegisterXSClass(") || line.starts_with("RegisterXSInfo("))
            out.push_back(line.substr(line.find('(') + 1, line.find(',') - line.find('(') - 1));
    return out;
}

TEST_F(CargoInterfacesTest, TheOrderRegistersEveryDeclaredTypeOnceInItsProcedures) {
    for (const TInterfaceCase& c : Cases()) {
        SCOPED_TRACE(c.Binding);
        const TBindingUnit& unit = testing::CargoBinding(c.Binding);
        // Initialization and finalization go in together, and the log that comes back covers the
        // types as well as the invocation registrations.
        const Lines log = testing::LogOfInitialization(unit.Initialization, unit.Finalization);
        EXPECT_EQ(log.size(), c.LogLines);
        const Lines subjects = TypeSubjects(log);
        // A multiset, so a type registered twice differs from one declared once; a plain set would
        // hide the duplicate. The order of registration plays no part in this comparison.
        std::multiset<std::string> registered(subjects.begin(), subjects.end());
        // The interface is a declared type but has no type line in the log, so it is added by
        // hand. For WSCargas that makes 649 declared types against 648 type lines.
        registered.insert(std::string(c.Interface().Name));
        std::multiset<std::string> declared;
        for (const TDeclaredType& t : unit.DeclaredTypes())
            declared.insert(std::string(t.Type().Name));
        EXPECT_EQ(registered, declared);
        // Each procedure alone, on cleared registries, registers its share of the types; item
        // names do not count.
        std::size_t total = 0;
        for (const auto& [procedure, size] : c.Procedures) {
            // Cleared before each procedure, so that the log holds the share of this one and not a
            // running sum.
            testing::ClearRegistries();
            // Called directly, not through the initialization, so the unit's count is not involved
            // and no finalization follows.
            procedure();
            EXPECT_EQ(TypeSubjects(testing::RegistrationLog()).size(), size);
            total += size;
        }
        // WSMDFe lists no procedures, so its total stays 0 although it does register types. For
        // WSCTe the shares add up to 349: three times 100 and then 49.
        if (!c.Procedures.empty()) {
            EXPECT_EQ(total, subjects.size());
        }
        testing::ClearRegistries();
    }
}

TEST_F(CargoInterfacesTest, ASecondInitializationRegistersNothingAndAReloadRegistersAgain) {
    for (const TInterfaceCase& c : Cases()) {
        SCOPED_TRACE(c.Binding);
        const TBindingUnit& unit = testing::CargoBinding(c.Binding);
        testing::ClearRegistries();
        unit.Initialization();
        // A copy of the complete log, used as the reference twice below; the order of the lines
        // counts as well as their content.
        const Lines first = testing::RegistrationLog();
        EXPECT_EQ(first.size(), c.LogLines);
        unit.Initialization();
        // The registries are not cleared before this check, so anything the second initialization
        // added would make the log longer than the first.
        EXPECT_EQ(testing::RegistrationLog(), first);
        unit.Finalization();
        // Two initializations need two finalizations. With the count still above zero, the reload
        // below would register nothing.
        unit.Finalization();
        EXPECT_EQ(unit.InitCount(), 0);
        // Ensures that the lines compared next come from the reload and are not left over from the
        // first load.
        testing::ClearRegistries();
        unit.Initialization();
        EXPECT_EQ(testing::RegistrationLog(), first);
        // Returns the count to zero, which later tests on the same unit depend on to see its
        // registrations.
        unit.Finalization();
        testing::ClearRegistries();
    }
}

}  // namespace
}  // namespace korva::soap
