// The binding pattern on a schema shared by two bindings: members and their type
// information, specified flags, ownership and the order in which a message tree is freed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSchema.h"

namespace korva::soap {
namespace {

using testing::FreedLog;
using testing::Traced;
using testing::TracedDateTime;
using testing::TracedDecimal;
using Log = std::vector<std::string>;

struct MemberRow {
    std::string Name;
    int Flags;
    std::string Type;
};

std::vector<MemberRow> Rows(const TTypeInfo& cls) {
    std::vector<MemberRow> rows;
    for (const TMemberInfo* m : AllMembers(cls))
        rows.push_back({std::string(m->Name), m->Flags, std::string(m->Type().Name)});
    return rows;
}

bool operator==(const MemberRow& a, const MemberRow& b) {
    return a.Name == b.Name && a.Flags == b.Flags && a.Type == b.Type;
}
void PrintTo(const MemberRow& r, std::ostream* os) {
    *os << r.Name << "/" << r.Flags << "/" << r.Type;
}

class PatternTest : public ::testing::Test {
protected:
    void SetUp() override { FreedLog().clear(); }
};

TEST_F(PatternTest, EachBindingGetsItsOwnClassesFromOneMemberList) {
    // Same names, flags and order in both bindings; the member types are each binding's own.
    const std::vector<MemberRow> alpha{
        {"Data", 1, "TXSDateTime"},        {"Peca", 5, "Peca2"},
        {"Pecas", 5, "ArrayOfPeca"},       {"Tags", 5, "ArrayOfstring"},
        {"Valor", 1, "TXSDecimal"},        {"Subcargas", 5, "ArrayOfCarga"},
        {"Situacao", 1, "Situacao"},       {"Peso", 0, "Double"},
        {"Ativa", 4, "Boolean"},
    };
    std::vector<MemberRow> beta = alpha;
    beta[1].Type = "Peca3";
    beta[2].Type = "ArrayOfPeca2";
    beta[6].Type = "Situacao2";
    EXPECT_EQ(Rows(test_alpha::Carga2::TypeInfo()), alpha);
    EXPECT_EQ(Rows(test_beta::Carga4::TypeInfo()), beta);
    EXPECT_NE(&test_alpha::Carga2::TypeInfo(), &test_beta::Carga4::TypeInfo());
    EXPECT_EQ(&test_beta::ArrayOfPeca2::TypeInfo().ElementType(), &test_beta::Peca3::TypeInfo());
}

TEST_F(PatternTest, DerivedAndElementClassesListInheritedMembersFirst) {
    const auto derived = Rows(test_alpha::CargaEspecial2::TypeInfo());
    ASSERT_EQ(derived.size(), 12u);
    EXPECT_EQ(derived[0].Name, "Data");
    EXPECT_EQ(derived[9], (MemberRow{"Peca2", 1, "Peca2"}));
    EXPECT_EQ(derived[10], (MemberRow{"Pecas2", 1, "ArrayOfPeca"}));
    EXPECT_EQ(derived[11], (MemberRow{"schema", 128, "IXMLDocument"}));

    // An element class declares nothing: its members are those of its complex-type class.
    const TTypeInfo& element = test_alpha::Carga::TypeInfo();
    EXPECT_TRUE(element.Members.empty());
    EXPECT_EQ(&element.Base(), &test_alpha::Carga2::TypeInfo());
    EXPECT_EQ(Rows(element), Rows(test_alpha::Carga2::TypeInfo()));
    EXPECT_TRUE(InheritsFrom(element, TRemotable::TypeInfo()));
}

TEST_F(PatternTest, EnumerationValueNamesAreKeptLetterForLetter) {
    const TTypeInfo& info = SoapEnumTypeInfo(test_alpha::Situacao{});
    EXPECT_EQ(EnumValueNames(info), (std::vector<std::string>{"Aberta", "EmAntamento", "Poupança",
                                                              "Cliente FourKites",
                                                              "ClienteSegmento"}));
    EXPECT_EQ(static_cast<int>(test_alpha::Situacao::Poupança), 2);
    static_assert(sizeof(test_alpha::Situacao) == 1);
}

TEST_F(PatternTest, NamedTextTypesKeepTheKindOfTheirText) {
    EXPECT_EQ(test_alpha::Observacao::TypeInfo().Kind, TTypeKind::String);
    EXPECT_EQ(test_alpha::Observacao::TypeInfo().Name, "Observacao");
    const test_alpha::Observacao text = string(u"nota");
    EXPECT_EQ(text, u"nota");
}

TEST_F(PatternTest, OptionalMembersAreStoredExactlyWhenTheirSetterRan) {
    std::unique_ptr<TRemotable> created(test_alpha::Carga2::TypeInfo().Create());
    auto& carga = static_cast<test_alpha::Carga2&>(*created);
    EXPECT_EQ(&carga.ClassType(), &test_alpha::Carga2::TypeInfo());

    std::vector<std::string> stored;
    auto storedMembers = [&] {
        stored.clear();
        for (const TMemberInfo* m : AllMembers(carga.ClassType()))
            if (m->IsStored(carga)) stored.push_back(std::string(m->Name));
        return stored;
    };
    // A fresh object: only the members without bit 1 are written.
    EXPECT_EQ(storedMembers(), (std::vector<std::string>{"Peso", "Ativa"}));
    EXPECT_EQ(carga.Peca.Get(), nullptr);
    EXPECT_EQ(carga.Pecas.Get().Length(), 0u);

    // Nil, zero, an empty array and the first enumeration value are written once assigned.
    carga.Peca.Set(nullptr);
    carga.Situacao.Set(test_alpha::Situacao::Aberta);
    carga.Tags.Set({});
    EXPECT_EQ(storedMembers(), (std::vector<std::string>{"Peca", "Tags", "Situacao", "Peso",
                                                         "Ativa"}));
}

TEST_F(PatternTest, FreesArraysBeforeObjectsThenTheBaseClassMembers) {
    auto* carga = new Traced<test_alpha::CargaEspecial2>("carga");
    carga->Data.Set(new TracedDateTime("Data"));
    carga->Peca.Set(new Traced<test_alpha::Peca2>("Peca"));
    test_alpha::ArrayOfPeca pecas(3);
    pecas[0] = new Traced<test_alpha::Peca2>("Pecas[0]");
    pecas[2] = new Traced<test_alpha::Peca2>("Pecas[2]");  // slot 1 stays nil
    carga->Pecas.Set(pecas);
    carga->Valor.Set(new TracedDecimal("Valor"));
    auto* sub = new Traced<test_alpha::Carga>("Subcargas[0]");  // an element class
    sub->Valor.Set(new TracedDecimal("Subcargas[0].Valor"));
    carga->Subcargas.Set(test_alpha::ArrayOfCarga{sub});
    carga->Peca2.Set(new Traced<test_alpha::Peca2>("Peca2"));
    IXMLDocument schema = NewXMLDocument("<xs:schema/>");
    carga->schema.Field() = schema;

    delete carga;

    // The derived class's own members first, then those of its base: arrays (elements in index
    // order, nil skipped), then objects in declaration order although `Data` and `Peca` are
    // declared before the arrays.
    EXPECT_EQ(FreedLog(), (Log{"carga", "Peca2", "Pecas[0]", "Pecas[2]", "Subcargas[0]",
                               "Subcargas[0].Valor", "Data", "Peca", "Valor"}));
    // The caller's own reference to the array sees nil in every slot.
    ASSERT_EQ(pecas.Length(), 3u);
    for (std::size_t i = 0; i < pecas.Length(); ++i) EXPECT_EQ(pecas[i], nullptr);
    // The document reference was released.
    EXPECT_EQ(schema.use_count(), 1);
}

TEST_F(PatternTest, ASecondObjectReplacesTheFirstWithoutFreeingIt) {
    auto* first = new Traced<test_alpha::Peca2>("first");
    first->Codigo.Set(7);
    {
        auto* carga = new test_alpha::Carga2;
        carga->Peca.Set(first);
        carga->Peca.Set(new Traced<test_alpha::Peca2>("second"));
        delete carga;
    }
    EXPECT_EQ(FreedLog(), Log{"second"});
    EXPECT_EQ(first->Codigo.Get(), 7);  // neither freed nor changed
    delete first;
}

TEST_F(PatternTest, AMessageWithNothingAssignedFreesNothing) {
    delete new test_alpha::CargaEspecial;
    auto* carga = new test_alpha::Carga2;
    carga->Pecas.Set(test_alpha::ArrayOfPeca(2));  // nil slots only
    delete carga;
    EXPECT_TRUE(FreedLog().empty());
}

// A service implemented the ordinary way: the interface's pure virtual operations take their
// parameters as the lists declare them.
class Servico final : public test_alpha::IServico {
public:
    test_alpha::Peca2* Peca2(Integer Codigo) override {
        auto* peca = new test_alpha::Peca2;
        peca->Codigo.Set(Codigo);
        return peca;
    }
    void Gravar(test_alpha::Peca2* peca, const test_alpha::ArrayOfPeca& pecas,
                Variant& estado) override {
        estado = Variant(static_cast<Integer>(pecas.Length() + (peca ? 1 : 0)));
    }
    Integer Contar(Integer& total, test_alpha::Situacao situacao) override {
        total = static_cast<Integer>(situacao);
        return total;
    }
    test_alpha::ArrayOfPeca Listar() override { return test_alpha::ArrayOfPeca(1); }
};

TEST_F(PatternTest, InterfacesDeclareTheirOperationsInSlotOrder) {
    const TTypeInfo& info = test_alpha::IServico::TypeInfo();
    ASSERT_EQ(info.Operations.size(), 4u);
    std::vector<std::string> names;
    for (const TOperationInfo& op : info.Operations) names.emplace_back(op.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Peca2", "Gravar", "Contar", "Listar"}));
    const TOperationInfo& gravar = info.Operations[1];
    EXPECT_EQ(gravar.Result, nullptr);  // a procedure
    ASSERT_EQ(gravar.Params.size(), 3u);
    EXPECT_EQ(gravar.Params[0].Name, "Peca2");
    EXPECT_EQ(&gravar.Params[0].Type(), &test_alpha::Peca2::TypeInfo());
    EXPECT_EQ(gravar.Params[2].Direction, TParamDirection::Var);
    EXPECT_EQ(info.Operations[2].Params[0].Direction, TParamDirection::Out);
    EXPECT_EQ(info.Operations[2].Params[1].Type().Name, "Situacao");
    EXPECT_TRUE(info.Operations[3].Params.empty());

    Servico servico;
    test_alpha::IServico& intf = servico;
    std::unique_ptr<test_alpha::Peca2> peca(intf.Peca2(5));
    Variant estado;
    intf.Gravar(peca.get(), test_alpha::ArrayOfPeca(2), estado);
    EXPECT_EQ(estado, Variant(Integer{3}));
    Integer total = 0;
    EXPECT_EQ(intf.Contar(total, test_alpha::Situacao::Poupança), 2);
}

}  // namespace
}  // namespace korva::soap
