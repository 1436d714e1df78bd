// The cargo platform's paging containers and result envelopes: what each binding declares, their
// fixed members, the flags their payload kind gives Objeto, the schema's suffixes, what they own,
// one identity for one name in several bindings; and the census of the whole type catalogue of
// the four cargo bindings, in which only the service interfaces are left.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CargoCatalogue.h"
#include "Census.h"
#include "TestSchema.h"
#include "WSCTe.h"
#include "WSCargas.h"
#include "WSMDFe.h"
#include "WSNFe.h"

namespace korva::soap {
namespace {

using Lines = std::vector<std::string>;
using testing::Traced;

/// The complex-type classes of one family (XML names beginning with the prefix) of a binding.
std::vector<const TTypeInfo*> Family(const TBindingUnit& unit, std::string_view prefix) {
    std::vector<const TTypeInfo*> out;
    // The prefix is matched at the start of the XML name, so an envelope such as
    // RetornoOfPaginacaoOfint51p1vPsU belongs to the RetornoOf family and not to the containers.
    for (const TTypeInfo* cls : testing::ComplexTypeClasses(unit))
        if (cls->XmlName.starts_with(prefix)) out.push_back(cls);
    return out;
}

// Collects the identities in a set, so a type declared by several bindings appears once, and the
// result comes out sorted whatever order the bindings are visited in.
std::vector<std::string> FamilyIdentities(std::string_view prefix) {
    std::set<std::string> ids;
    for (const TBindingUnit* unit : testing::CargoBindings())
        for (const TTypeInfo* cls : Family(*unit, prefix)) ids.insert(testing::Identity(*cls));
    return {ids.begin(), ids.end()};
}

// The figures of a subject are its distinct members, its declarations per binding and the members
// over all declarations. A container has 2 members: 19 types give 38, and 9 + 5 + 6 + 1 = 21
// declarations give 42. An envelope has 5: 49 types give 245, and 29 + 10 + 14 + 6 = 59
// declarations give 295. A new envelope therefore changes several numbers at once.
TEST(CargoEnvelopesTest, EachBindingDeclaresItsContainersAndEnvelopes) {
    const testing::TSubject containers{"paging containers", FamilyIdentities("PaginacaoOf"), 38,
                                       {9, 5, 6, 1}, 42};
    const testing::TSubject envelopes{"result envelopes", FamilyIdentities("RetornoOf"), 245,
                                      {29, 10, 14, 6}, 295};
    EXPECT_EQ(containers.Types.size(), 19u);
    EXPECT_EQ(envelopes.Types.size(), 49u);
    for (const testing::TSubject* subject : {&containers, &envelopes}) {
        EXPECT_EQ(testing::SubjectProblems(*subject), Lines{}) << subject->Name;
        for (const std::string& identity : subject->Types)
            EXPECT_TRUE(identity.starts_with("VUR_WebService::")) << identity;
    }
}

// The item name an array of this element type registers: its XML name, or the schema's name of
// a scalar.
std::string ItemNameOf(const TTypeInfo& element) {
    // Integer and String are the two scalar kinds translated to schema names here; an element of
    // another kind falls through to its own XML name. A new scalar array payload may need a branch
    // of its own.
    if (element.Kind == TTypeKind::Integer) return "int";
    if (element.Kind == TTypeKind::String) return "string";
    return std::string(element.XmlName);
}

// "<member> <type identity> <flags> <item name or ->" of each own member.
Lines Members(const TTypeInfo& cls) {
    // A dash stands for an empty item name, so each line has four fields and a lost item name
    // shows as a difference in the text.
    Lines out;
    for (const TMemberInfo& m : cls.Members)
        out.push_back(std::string(m.Name) + " " + testing::Identity(m.Type()) + " " +
                      std::to_string(m.Flags) + " " +
                      (m.ItemName.empty() ? std::string("-") : std::string(m.ItemName)));
    return out;
}

// Each class is turned into text lines by Members and compared as a whole, so a wrong order, type,
// flag or item name fails alike. The type of Objeto is taken from the class itself, and the test
// then checks that the flags and the item name agree with that type's kind.
TEST(CargoEnvelopesTest, FixedMembersInOrderAndTheFlagsOfTheirPayloadKind) {
    std::map<TTypeKind, std::size_t> payloadKinds;
    for (const TBindingUnit* unit : testing::CargoBindings()) {
        for (const TTypeInfo* cls : Family(*unit, "RetornoOf")) {
            const std::string where = std::string(unit->Name) + " " + std::string(cls->Name);
            // Members[3] is read next, so the count is asserted and not merely expected.
            ASSERT_EQ(cls->Members.size(), 5u) << where;
            const TMemberInfo& objeto = cls->Members[3];
            const TTypeKind kind = objeto.Type().Kind;
            // Counts declarations and not distinct types: RetornoOfstring is declared in four
            // bindings and adds 4 to String. The sum below is 34 + 12 + 4 + 2 + 4 + 3 = 59.
            ++payloadKinds[kind];
            // Integer, Boolean and enumeration payloads get Optional alone. The other kinds met
            // here, which are records, arrays and text, get Nillable as well.
            const bool valueOnly = kind == TTypeKind::Integer || kind == TTypeKind::Boolean ||
                                   kind == TTypeKind::Enumeration;
            // ElementType is asked for an array payload alone; for the other kinds the item name
            // stays empty and is printed as a dash.
            const std::string item =
                kind == TTypeKind::DynArray ? ItemNameOf(objeto.Type().ElementType()) : "";
            const Lines expected{
                "CodigoMensagem Integer 1 -", "DataRetorno string 5 -", "Mensagem string 5 -",
                "Objeto " + testing::Identity(objeto.Type()) + " " +
                    std::to_string(valueOnly ? Optional : Optional | Nillable) + " " +
                    (item.empty() ? "-" : item),
                "Status Boolean 1 -"};
            EXPECT_EQ(Members(*cls), expected) << where;
        }
        for (const TTypeInfo* cls : Family(*unit, "PaginacaoOf")) {
            ASSERT_EQ(cls->Members.size(), 2u) << cls->Name;
            const TMemberInfo& itens = cls->Members[0];
            // The element type of Itens is needed for the expected item name, so a first member
            // that is not an array has to end the test here.
            ASSERT_EQ(itens.Type().Kind, TTypeKind::DynArray) << cls->Name;
            EXPECT_EQ(Members(*cls),
                      (Lines{"Itens " + testing::Identity(itens.Type()) + " 5 " +
                                 ItemNameOf(itens.Type().ElementType()),
                             "NumeroTotalDeRegistro Integer 1 -"}))
                << unit->Name << " " << cls->Name;
        }
    }
    // 59 declarations: records and containers, arrays, text, and the Integer, Boolean and
    // enumeration payloads.
    EXPECT_EQ(payloadKinds, (std::map<TTypeKind, std::size_t>{{TTypeKind::Class, 34},
                                                              {TTypeKind::DynArray, 12},
                                                              {TTypeKind::String, 4},
                                                              {TTypeKind::Integer, 2},
                                                              {TTypeKind::Boolean, 4},
                                                              {TTypeKind::Enumeration, 3}}));
}

TEST(CargoEnvelopesTest, EachPayloadNamespaceHasOneSuffixAsTheSchemaWritesIt) {
    // Envelope and container names are the schema's, suffix included: the suffix that follows
    // the payload's name goes with the payload's namespace, one suffix per namespace.
    std::map<std::string, std::set<std::string>> suffixes;  // payload namespace -> suffixes
    std::set<std::string> unsuffixed;
    for (const TBindingUnit* unit : testing::CargoBindings()) {
        // Pairs each prefix with the position of the member that carries the payload: Objeto is
        // member 3 of an envelope, Itens is member 0 of a container. These positions rest on the
        // fixed order checked in the test above.
        for (const auto& [prefix, member] : {std::pair{"RetornoOf", 3}, std::pair{"PaginacaoOf", 0}}) {
            for (const TTypeInfo* cls : Family(*unit, prefix)) {
                const TTypeInfo& payload = cls->Members[member].Type();
                // A container is named after the element of its array, an envelope after its
                // payload as it stands, even when that is an array. For PaginacaoOfCTepIzbOyUQ the
                // element is CTe, which leaves pIzbOyUQ as the suffix; for
                // RetornoOfArrayOfProtocolosVQbIXuKl the name to remove is ArrayOfProtocolos.
                const TTypeInfo& named = member == 0 ? payload.ElementType() : payload;
                const std::string rest(cls->XmlName.substr(std::string_view(prefix).size()));
                // Built-in types take no suffix, so their names are collected apart. An array of
                // strings is not built in: its envelope, RetornoOfArrayOfstringuHEDJ7Dj, carries
                // the suffix of the namespace SerializationArrays.
                if (testing::IsBuiltIn(named)) {
                    unsuffixed.insert(std::string(cls->XmlName));
                    continue;
                }
                const std::string name(named.XmlName);
                // The suffix is cut off by length, so the name must really stand at the front;
                // otherwise the remainder would be a meaningless piece of text.
                ASSERT_TRUE(rest.starts_with(name)) << cls->XmlName;
                // A set keeps a second, differing suffix of the same namespace beside the first,
                // so the comparison at the end would show both.
                suffixes[AliasPath(named.Namespace)].insert(rest.substr(name.size()));
            }
        }
    }
    EXPECT_EQ(unsuffixed, (std::set<std::string>{"PaginacaoOfint", "RetornoOfboolean",
                                                 "RetornoOfint", "RetornoOfstring"}));
    const std::map<std::string, std::set<std::string>> expected{
        {"Dominio_Enumeradores", {"CgwIm_SdB"}},     {"Embarcador_CTe", {"_S2VakUsz"}},
        {"Embarcador_Carga", {"YCIsJlsP"}},          {"Embarcador_Documentos", {"oGuvdyq5"}},
        {"Embarcador_Enumeradores", {"TRAZTvlX"}},   {"Embarcador_NFe", {"6G1AQy_Sx"}},
        {"Embarcador_Pedido", {"knUzgH84"}},         {"SerializationArrays", {"uHEDJ7Dj"}},
        {"VUR_WebService", {"51p1vPsU"}},            {"WebService_CTe", {"pIzbOyUQ"}},
        {"WebService_Carga", {"VQbIXuKl"}},          {"WebService_CargaCancelamento", {"g6I2ue_Sm"}},
        {"WebService_Carga_Resumo", {"pqvO6z3K"}},   {"WebService_MDFe", {"UBGeyIFJ"}},
        {"WebService_NFe", {"gj5B5PAD"}},            {"WebService_Pedido", {"R2jBdO9H"}},
    };
    EXPECT_EQ(suffixes, expected);
}

// Each case has a label, a function that builds an object, and the names expected in the log once
// it has been freed. Traced logs the name it was given when the object goes, and the holder's name
// comes before those of what it holds.
TEST(CargoEnvelopesTest, WhatAnEnvelopeOwnsFollowsItsPayloadKind) {
    EXPECT_EQ(testing::FreeCaseProblems({
        {"a record", [] () -> TRemotable* {
             auto* r = new Traced<WSCargas::RetornoOfCargaVQbIXuKl2>("Retorno");
             r->Objeto.Set(new Traced<WSCargas::Carga4>("Carga"));
             r->Mensagem.Set(u"ok");
             return r;
         }, {"Retorno", "Carga"}},
        {"an array of records: items in index order, nil slots skipped", [] () -> TRemotable* {
             auto* r = new Traced<WSCargas::RetornoOfArrayOfProtocolosVQbIXuKl2>("Retorno");
             r->Objeto.Set(WSCargas::ArrayOfProtocolos2{new Traced<WSCargas::Protocolos4>("P1"),
                                                        nullptr,
                                                        new Traced<WSCargas::Protocolos4>("P3")});
             return r;
         }, {"Retorno", "P1", "P3"}},
        {"a paging container with its items", [] () -> TRemotable* {
             // Ownership runs through two levels: the envelope frees the page, and the page frees
             // the items of its array. The total of 40 is a plain number and leaves no line.
             auto* r = new Traced<WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>("Retorno");
             auto* page = new Traced<WSCTe::PaginacaoOfCTepIzbOyUQ2>("Pagina");
             page->Itens.Set(WSCTe::ArrayOfCTe{new Traced<WSCTe::CTe4>("CTe1"), nullptr,
                                               new Traced<WSCTe::CTe4>("CTe3")});
             page->NumeroTotalDeRegistro.Set(40);
             r->Objeto.Set(page);
             return r;
         }, {"Retorno", "Pagina", "CTe1", "CTe3"}},
        {"the container of Integers", [] () -> TRemotable* {
             // Integers lie in the array by value, so the page is the only name in the log.
             auto* page = new Traced<WSCargas::PaginacaoOfint2>("Pagina");
             page->Itens.Set(WSCargas::ArrayOfint{3, 4});
             return page;
         }, {"Pagina"}},
        {"an array of strings", [] () -> TRemotable* {
             auto* r = new Traced<WSCargas::RetornoOfArrayOfstringuHEDJ7Dj2>("Retorno");
             r->Objeto.Set(WSCargas::ArrayOfstring{u"a", u"b"});
             return r;
         }, {"Retorno"}},
        {"a text", [] () -> TRemotable* {
             auto* r = new Traced<WSMDFe::RetornoOfstring2>("Retorno");
             r->Objeto.Set(u"texto");
             return r;
         }, {"Retorno"}},
        {"an Integer, a Boolean, an enumeration", [] () -> TRemotable* {
             // Three envelopes share one case. Two are deleted inside the builder, so Boolean and
             // Enumeracao are logged before Retorno, which is returned and freed last.
             auto* r = new Traced<WSNFe::RetornoOfint2>("Retorno");
             r->Objeto.Set(7);
             delete new Traced<WSCTe::RetornoOfboolean2>("Boolean");
             auto* e = new Traced<WSMDFe::RetornoOfStatusMDFeCgwIm_SdB2>("Enumeracao");
             e->Objeto.Set(WSMDFe::StatusMDFe::Todos);
             delete e;
             return r;
         }, {"Boolean", "Enumeracao", "Retorno"}},
    }),
              Lines{});
}

// Pins down who frees a payload: the envelope frees the one it holds at its own end, and neither
// replacing a payload nor setting nil frees the earlier one. Code that replaces a payload must
// therefore keep the old pointer and delete it itself.
TEST(CargoEnvelopesTest, ASetterNeitherCopiesNorFreesAndAFreshEnvelopeIsEmpty) {
    testing::FreedLog().clear();
    auto* first = new Traced<WSCargas::Protocolos4>("first");
    {
        // The envelope is a plain local and not Traced, so the log shows payloads alone, and the
        // closing brace is the moment they are freed.
        WSCargas::RetornoOfProtocolosVQbIXuKl2 r;
        for (const TMemberInfo& m : WSCargas::RetornoOfProtocolosVQbIXuKl2::TypeInfo().Members)
            EXPECT_FALSE(m.IsStored(r)) << m.Name;
        EXPECT_EQ(r.Objeto.Get(), nullptr);
        EXPECT_EQ(r.CodigoMensagem.Get(), 0);
        EXPECT_FALSE(r.Status.Get());
        r.Objeto.Set(first);
        // Replaces first without freeing it; the empty log on the next line proves that. From here
        // on the envelope has no hold on first.
        r.Objeto.Set(new Traced<WSCargas::Protocolos4>("second"));
        EXPECT_EQ(testing::FreedLog(), Lines{});
        EXPECT_TRUE(r.Objeto.Stored());
    }
    // The envelope freed the payload it held last; the first one is still the caller's.
    EXPECT_EQ(testing::FreedLog(), Lines{"second"});
    // A payload detached before the envelope goes outlives it.
    {
        WSCargas::RetornoOfProtocolosVQbIXuKl2 r;
        r.Objeto.Set(first);
        r.Objeto.Set(nullptr);
    }
    // The log has not been cleared since the first block, so a single entry means that the second
    // envelope freed nothing.
    EXPECT_EQ(testing::FreedLog(), Lines{"second"});
    // After the nil was set nobody else owns first, so the test deletes it. The log is emptied
    // afterwards because this deletion adds a line to it that another test could find.
    delete first;
    testing::FreedLog().clear();
}

TEST(CargoEnvelopesTest, OneNameInSeveralBindingsIsOneSchemaType) {
    struct Case {
        const char* Xml;
        std::set<std::string> Bindings;
    };
    const std::vector<Case> cases{
        {"RetornoOfboolean", {"WSCargas", "WSNFe", "WSCTe", "WSMDFe"}},
        {"RetornoOfstring", {"WSCargas", "WSNFe", "WSCTe", "WSMDFe"}},
        {"RetornoOfint", {"WSCargas", "WSNFe"}},
        {"RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", {"WSCargas", "WSNFe"}},
        {"RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", {"WSCargas", "WSNFe"}},
        {"RetornoOfPaginacaoOfint51p1vPsU", {"WSCargas", "WSCTe"}},
        {"PaginacaoOfProtocolosVQbIXuKl", {"WSCargas", "WSNFe"}},
        {"PaginacaoOfint", {"WSCargas", "WSCTe"}},
    };
    // The declaring bindings are gathered from the type tables and compared with the expected set,
    // and the same set must come from the bindings' files. All member signatures go into one set,
    // so its size is 1 when the bindings agree, 2 or more when they differ and 0 when none
    // declares the type.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Xml);
        const std::string identity = std::string("VUR_WebService::") + c.Xml;
        std::set<std::string> declaring;
        std::set<Lines> signatures;
        for (const TBindingUnit* unit : testing::CargoBindings()) {
            const TTypeInfo* cls = testing::FindDeclared(*unit, identity);
            if (cls == nullptr) continue;
            declaring.insert(std::string(unit->Name));
            signatures.insert(testing::MemberSignature(*cls));
            EXPECT_EQ(cls->Name, std::string(c.Xml) + "2");
        }
        EXPECT_EQ(declaring, c.Bindings);
        EXPECT_EQ(signatures.size(), 1u);
        EXPECT_EQ(testing::BindingsWhoseFilesHold(identity, TTypeKind::Class), c.Bindings);
    }
    // The two bindings of one container name its array differently; the schema type is one.
    EXPECT_EQ(FindMember(WSCargas::PaginacaoOfProtocolosVQbIXuKl2::TypeInfo(), "Itens")->Type().Name,
              "ArrayOfProtocolos2");
    EXPECT_EQ(FindMember(WSNFe::PaginacaoOfProtocolosVQbIXuKl2::TypeInfo(), "Itens")->Type().Name,
              "ArrayOfProtocolos");
}

// Runs the census over each binding. Failures and pending members must be empty in all cases,
// while pending registrations may remain for the service interface alone: as many as the table
// says while the binding's order is incomplete, none once it is complete.
TEST(CargoEnvelopesTest, EveryTypeOfTheCargoBindingsIsThereOnlyInterfacesNotYetInTheirOrderWait) {
    const std::map<std::string, std::pair<std::string, std::size_t>> interfaces{
        {"WSCargas", {"ICargas", 291}}, {"WSNFe", {"INFe", 119}},
        {"WSCTe", {"ICTe", 155}},       {"WSMDFe", {"IMDFe", 42}}};
    for (const TBindingUnit* unit : testing::CargoBindings()) {
        SCOPED_TRACE(std::string(unit->Name));
        const testing::TCensusResult census = testing::RunCensus(*unit);
        EXPECT_EQ(census.Failures, Lines{});
        EXPECT_EQ(census.PendingMembers, Lines{});
        EXPECT_EQ(census.PendingMembersOfDeclaredClasses, Lines{});
        const auto& [interface, lines] = interfaces.at(std::string(unit->Name));
        // A binding whose order is complete has nothing left.
        EXPECT_EQ(census.PendingRegistrations.size(), unit->OrderComplete ? 0u : lines);
        for (const std::string& line : census.PendingRegistrations) {
            // Cuts out the first argument of the registration together with its comma. For INFe
            // that is 4 + 1 = 5 characters after the bracket, "INFe,"; the comma keeps a longer
            // name with the same beginning from matching. A line without a bracket is read from
            // its start, because npos + 1 is 0.
            const std::string subject = line.substr(line.find('(') + 1, interface.size() + 1);
            EXPECT_EQ(subject, interface + ",") << line;
        }
        EXPECT_EQ(testing::ClosureProblems(unit->DeclaredTypes(), unit->Aliases()), Lines{});
    }
}

}  // namespace
}  // namespace korva::soap
