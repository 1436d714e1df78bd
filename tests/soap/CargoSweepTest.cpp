// Sweeps over the type information of every class of the four cargo bindings: a schema type is
// the same in every binding that holds it, members stand in the ordinal order of their names,
// objects start empty and only setters specify a member, a record frees what it owns once, and
// every type a binding's types name is the binding's own.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "CargoCatalogue.h"
#include "Census.h"
#include "RegistrationLog.h"
#include "soap/Remotable.h"

namespace korva::soap {
namespace {

using Lines = std::vector<std::string>;
using testing::CargoBindings;

// True when the names stand in ordinal order of their UTF-16 code units, capitals first.
bool InOrdinalOrder(const std::vector<std::u16string>& names) {
    for (std::size_t i = 1; i < names.size(); ++i)
        if (!(names[i - 1] < names[i])) return false;
    return true;
}

std::vector<std::u16string> UnicodeMemberNames(const TTypeInfo& cls) {
    std::vector<std::u16string> names;
    for (const TMemberInfo& m : cls.Members) names.emplace_back(m.Name.begin(), m.Name.end());
    return names;
}

TEST(CargoSweepTest, EverySchemaTypeIsTheSameInEveryBindingThatHoldsIt) {
    // identity -> binding -> member signature
    std::map<std::string, std::map<std::string, Lines>> copies;
    std::size_t classes = 0;
    for (const TBindingUnit* unit : CargoBindings()) {
        for (const TTypeInfo* cls : testing::ComplexTypeClasses(*unit)) {
            ++classes;
            Lines& signature = copies[testing::Identity(*cls)][std::string(unit->Name)];
            EXPECT_TRUE(signature.empty())
                << unit->Name << " declares " << testing::Identity(*cls) << " twice";
            signature = testing::MemberSignature(*cls);
        }
        // Arrays of one identity hold elements of one identity.
        for (const TTypeInfo* array : testing::DeclaredOfKind(*unit, TTypeKind::DynArray))
            copies["array " + testing::Identity(*array)][std::string(unit->Name)] = {
                testing::Identity(array->ElementType())};
    }
    std::size_t shared = 0;
    for (const auto& [identity, byBinding] : copies) {
        if (byBinding.size() > 1) ++shared;
        const auto& [first, expected] = *byBinding.begin();
        for (const auto& [binding, signature] : byBinding)
            EXPECT_EQ(signature, expected) << identity << ": " << binding << " against " << first;
    }
    EXPECT_GT(classes, 0u);
    EXPECT_GT(shared, 0u);
}

TEST(CargoSweepTest, ElementClassesStandForTheirComplexTypeAndDeclareNothing) {
    for (const TBindingUnit* unit : CargoBindings()) {
        const auto complexTypes = testing::ComplexTypeClasses(*unit);
        const auto elements = testing::ElementClasses(*unit);
        EXPECT_EQ(elements.size(), complexTypes.size()) << unit->Name;
        for (const TTypeInfo* element : elements) {
            SCOPED_TRACE(std::string(unit->Name) + " " + std::string(element->Name));
            EXPECT_TRUE(element->Members.empty());
            EXPECT_EQ(&element->Base().Base(), &TRemotable::TypeInfo());
            EXPECT_EQ(element->Namespace, element->Base().Namespace);
            EXPECT_EQ(element->XmlName, element->Base().XmlName);
        }
    }
}

// What is wrong with the order of a class's members: they must stand as the data lists them,
// and, in every record but those of the booking family (the records none of whose members is
// optional), in the ordinal order of their names.
Lines OrderProblems(const std::string& cls, const std::vector<std::u16string>& names,
                    const std::vector<std::u16string>& data, bool bookingFamily) {
    Lines problems;
    if (names != data) problems.push_back(cls + ": not in the order of the data");
    if (!bookingFamily && !InOrdinalOrder(names)) problems.push_back(cls + ": not in ordinal order");
    return problems;
}

bool HasNoOptionalMember(const TTypeInfo& cls) {
    for (const TMemberInfo& m : cls.Members)
        if (m.Flags & Optional) return false;
    return !cls.Members.empty();
}

std::vector<std::u16string> DataOrder(const Lines& lines) {
    std::vector<std::u16string> names;
    for (const std::string& line : lines) {
        const std::size_t from = line.find(' ') + 1;
        const std::string name = line.substr(from, line.find(' ', from) - from);
        names.emplace_back(name.begin(), name.end());
    }
    return names;
}

TEST(CargoSweepTest, MembersStandInTheOrderOfTheDataOrdinalOutsideTheBookingFamily) {
    std::size_t booking = 0;
    for (const TBindingUnit* unit : CargoBindings()) {
        const auto data = testing::ExpectedMembersByClass(std::string(unit->Name));
        for (const TTypeInfo* cls : testing::ComplexTypeClasses(*unit)) {
            const std::string name = std::string(unit->Name) + " " + std::string(cls->Name);
            const auto lines = data.find(std::string(cls->Name));
            const bool family = HasNoOptionalMember(*cls);
            booking += family ? 1 : 0;
            EXPECT_EQ(OrderProblems(name, UnicodeMemberNames(*cls),
                                    lines == data.end() ? std::vector<std::u16string>{}
                                                        : DataOrder(lines->second),
                                    family),
                      Lines{});
        }
    }
    // The order is by code unit: capitals before small letters, whatever the word.
    EXPECT_TRUE(InOrdinalOrder({u"CEP", u"CEPSemFormato", u"Cidade", u"DDDTelefone",
                                u"DadosComplementares", u"protocoloIntegracaoCarga"}));
    EXPECT_FALSE(InOrdinalOrder({u"Cidade", u"CEPSemFormato"}));
    EXPECT_FALSE(InOrdinalOrder({u"tipoMotorista", u"Transportador"}));
    // A moved member fails in a record of either kind.
    const std::vector<std::u16string> table{u"ProtocolReferenceIntegration", u"ClientReference",
                                            u"Reference"};
    const std::vector<std::u16string> moved{u"ClientReference", u"ProtocolReferenceIntegration",
                                            u"Reference"};
    EXPECT_EQ(OrderProblems("Booking2", table, table, true), Lines{});
    EXPECT_EQ(OrderProblems("Booking2", moved, table, true),
              Lines{"Booking2: not in the order of the data"});
    EXPECT_EQ(OrderProblems("Pais2", {u"NomePais", u"CodigoPais"}, {u"CodigoPais", u"NomePais"},
                            false),
              (Lines{"Pais2: not in the order of the data", "Pais2: not in ordinal order"}));
    // A record whose data were not ordinal either would still fail.
    EXPECT_EQ(OrderProblems("Pais2", {u"NomePais", u"CodigoPais"}, {u"NomePais", u"CodigoPais"},
                            false),
              Lines{"Pais2: not in ordinal order"});
    // The booking family: ten records of WSCargas.
    EXPECT_EQ(booking, 10u);
}

TEST(CargoSweepTest, ObjectsStartEmptyAndOnlyTheSetterSpecifiesAMember) {
    for (const TBindingUnit* unit : CargoBindings()) {
        for (const TTypeInfo* cls : testing::ComplexTypeClasses(*unit)) {
            SCOPED_TRACE(std::string(unit->Name) + " " + std::string(cls->Name));
            std::unique_ptr<TRemotable> object(cls->Create());
            for (const TMemberInfo* m : AllMembers(*cls)) {
                SCOPED_TRACE(std::string(m->Name));
                void* member = m->Address(*object);
                const bool optional = (m->Flags & Optional) != 0;
                EXPECT_TRUE(m->Ops->HoldsInitialValue(member));
                // Members without bit 1 are always written; optional ones only once set.
                EXPECT_EQ(m->IsStored(*object), !optional);
                m->Ops->WriteInitialValue(member);
                EXPECT_EQ(m->IsStored(*object), !optional);
                m->Ops->SetInitialValue(member);
                EXPECT_TRUE(m->IsStored(*object));
                EXPECT_TRUE(m->Ops->HoldsInitialValue(member));
            }
        }
    }
}

// Fills every object member of a fresh object with a fresh object of the member's class, and
// every array of objects with [object, nil, object]; freeing the object then frees each of them
// once (the sanitized build reports a double free or a leak).
std::size_t FillOwned(TRemotable& object, const TTypeInfo& cls) {
    std::size_t filled = 0;
    for (const TMemberInfo* m : AllMembers(cls)) {
        const TTypeInfo& type = m->Type();
        std::vector<TRemotable*> objects;
        if (type.Kind == TTypeKind::Class)
            objects = {type.Create()};
        else if (type.Kind == TTypeKind::DynArray && type.ElementType().Kind == TTypeKind::Class)
            objects = {type.ElementType().Create(), nullptr, type.ElementType().Create()};
        else
            continue;
        EXPECT_TRUE(m->Ops->SetObjects(m->Address(object), objects)) << m->Name;
        filled += objects.size();
    }
    return filled;
}

TEST(CargoSweepTest, FreeingARecordFreesEveryObjectItOwnsOnce) {
    std::size_t owners = 0;
    for (const TBindingUnit* unit : CargoBindings()) {
        for (const TTypeInfo* cls : testing::DeclaredOfKind(*unit, TTypeKind::Class)) {
            TRemotable* object = cls->Create();
            if (FillOwned(*object, *cls) > 0) ++owners;
            delete object;
        }
    }
    EXPECT_GT(owners, 0u);
}

TEST(CargoSweepTest, OnlyTheMembersOfLaterGroupsWaitForTheirType) {
    for (const TBindingUnit* unit : CargoBindings()) {
        const testing::TCensusResult census = testing::RunCensus(*unit);
        EXPECT_EQ(census.Failures, Lines{}) << unit->Name;
        for (const std::string& member : census.PendingMembersOfDeclaredClasses)
            EXPECT_TRUE(testing::MembersWaitingForTheirType().count(member))
                << unit->Name << " " << member;
    }
}

TEST(CargoSweepTest, EveryTypeIsDeclaredWhereverTheFilesHoldIt) {
    // For every schema type some binding declares (records by their complex-type class; the
    // service interfaces are no schema types): exactly the bindings whose files hold it.
    std::set<std::pair<std::string, TTypeKind>> identities;
    for (const TBindingUnit* unit : CargoBindings()) {
        for (const TDeclaredType& t : unit->DeclaredTypes()) {
            const TTypeInfo& type = t.Type();
            if (type.Kind == TTypeKind::Interface) continue;
            if (type.Kind != TTypeKind::Class || &type.Base() == &TRemotable::TypeInfo())
                identities.insert({testing::Identity(type), type.Kind});
        }
    }
    for (const auto& [identity, kind] : identities) {
        std::set<std::string> declaring;
        for (const TBindingUnit* unit : CargoBindings())
            if (testing::FindDeclared(*unit, identity, kind)) declaring.insert(std::string(unit->Name));
        EXPECT_EQ(declaring, testing::BindingsWhoseFilesHold(identity, kind)) << identity;
    }
}

TEST(CargoSweepTest, EveryTypeABindingNamesIsItsOwn) {
    for (const TBindingUnit* unit : CargoBindings()) {
        EXPECT_EQ(testing::ClosureProblems(unit->DeclaredTypes(), unit->Aliases()), Lines{})
            << unit->Name;
        EXPECT_EQ(CheckAliases(unit->Aliases()), Lines{}) << unit->Name;
    }
}

TEST(CargoSweepTest, AnAliasIntoAnotherBindingBreaksTheClosure) {
    const TBindingUnit& nfe = testing::CargoBinding("WSNFe");
    ASSERT_NE(testing::FindDeclared(testing::CargoBinding("WSCargas"),
                                    "Embarcador_Localidade::Endereco"),
              nullptr);
    // WSCargas's copy of a schema type WSNFe holds as well: right namespace and XML name, so the
    // alias check passes, but it is not WSNFe's class.
    TAliasList aliases = nfe.Aliases();
    aliases.push_back(TAliasRecord{"Embarcador_Localidade", "Endereco", [] () -> const TTypeInfo& {
        return *testing::FindDeclared(testing::CargoBinding("WSCargas"),
                                      "Embarcador_Localidade::Endereco");
    }});
    EXPECT_EQ(CheckAliases(aliases), Lines{});
    EXPECT_EQ(testing::ClosureProblems(nfe.DeclaredTypes(), aliases),
              (Lines{"xs::Embarcador_Localidade::Endereco: Endereco2 (Embarcador_Localidade::"
                     "Endereco) is not a type of the binding"}));
}

}  // namespace
}  // namespace korva::soap
