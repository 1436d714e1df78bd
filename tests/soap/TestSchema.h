#pragma once
// A small schema declared the way the cargo bindings declare theirs: member lists written once
// and expanded by two bindings, each with its own class names, naming each other's types
// through the bindings' aliases. Every class is traced: its
// destructor writes its tag to a log, so tests can read the order in which a message tree is
// freed.

#include <string>
#include <string_view>
#include <vector>

#include "Namespaces.h"
#include "soap/Binding.h"

namespace korva::soap::ns {
/// The test schema's namespace (alias path `Teste_Cargas`).
inline constexpr TNamespace Teste_Cargas{TNamespaceRole::DataContract,
                                         "Dominio.ObjetosDeValor.Teste.Cargas"};
}  // namespace korva::soap::ns

namespace korva::soap::testing {
/// A value name that is a setting (read each time the name is read).
std::string_view SegmentName();

/// Tags of freed objects, in the order they were freed.
std::vector<std::string>& FreedLog();

/// The names of the members the serializer would write now (stored test true), inherited
/// members first.
std::vector<std::string> StoredMembers(const TRemotable& object);

/// A value object that logs its tag when freed.
class TracedDecimal : public TXSDecimal {
public:
    explicit TracedDecimal(std::string tag) : tag_(std::move(tag)) {}
    ~TracedDecimal() override { FreedLog().push_back(tag_); }

private:
    std::string tag_;
};
class TracedDateTime : public TXSDateTime {
public:
    explicit TracedDateTime(std::string tag) : tag_(std::move(tag)) {}
    ~TracedDateTime() override { FreedLog().push_back(tag_); }

private:
    std::string tag_;
};

/// A message object of class C that logs its tag when freed.
template <class C>
class Traced : public C {
public:
    explicit Traced(std::string tag) : tag_(std::move(tag)) {}
    ~Traced() override { FreedLog().push_back(tag_); }

private:
    std::string tag_;
};
}  // namespace korva::soap::testing

// ---- the shared schema: one list per type ----

#define TESTSCHEMA_Peca_MEMBERS(M, A)                           \
    M(Codigo, Integer, Optional)                                \
    M(Nome,   string,  Optional | Nillable)

// An object member is declared before the array members: the arrays are still freed first.
// `Subcargas` has no item name.
#define TESTSCHEMA_Carga_MEMBERS(M, A)                                                  \
    M(Data,      TXSDateTime*,                         Optional)                        \
    M(Peca,      xs::Teste_Cargas::Peca*,              Optional | Nillable)             \
    A(Pecas,     xs::Teste_Cargas::ArrayOfPeca,        Optional | Nillable, "Peca")     \
    A(Tags,      xs::SerializationArrays::ArrayOfstring, Optional | Nillable, "string") \
    M(Valor,     TXSDecimal*,                          Optional)                        \
    M(Subcargas, xs::Teste_Cargas::ArrayOfCarga,       Optional | Nillable)             \
    M(Situacao,  xs::Teste_Cargas::Situacao,           Optional)                        \
    M(Peso,      Double,                               Required)                        \
    M(Ativa,     Boolean,                              Nillable)

// Derived from Carga. In binding alpha the member `Peca2` carries the name of its own class.
#define TESTSCHEMA_CargaEspecial_MEMBERS(M, A)                  \
    M(Peca2,   xs::Teste_Cargas::Peca*, Optional)               \
    A(Pecas2,  xs::Teste_Cargas::ArrayOfPeca, Optional, "Peca") \
    M(schema,  IXMLDocument, Reference)

#define TESTSCHEMA_Situacao_VALUES(V, VT)                       \
    V(Aberta) V(EmAntamento) V(Poupança) VT(Cliente_FourKites, "Cliente FourKites") \
    VT(Segmento, ::korva::soap::testing::SegmentName())

// ---- binding alpha ----
namespace korva::soap::test_alpha {
KORVA_SOAP_BINDING_ALIASES();
class Peca2;
class Carga2;
KORVA_SOAP_ARRAY(ArrayOfPeca, ns::Teste_Cargas, "ArrayOfPeca", Peca2*);
KORVA_SOAP_ARRAY(ArrayOfCarga, ns::Teste_Cargas, "ArrayOfCarga", Carga2*);
KORVA_SOAP_ARRAY(ArrayOfstring, ns::SerializationArrays, "ArrayOfstring", string);
KORVA_SOAP_ENUM(Situacao, ns::Teste_Cargas, "Situacao", TESTSCHEMA_Situacao_VALUES);
KORVA_SOAP_TEXT_TYPE(Observacao, ns::Teste_Cargas, "Observacao", string);
KORVA_SOAP_ALIAS(Teste_Cargas, Peca, Peca2);
KORVA_SOAP_ALIAS(Teste_Cargas, ArrayOfPeca, test_alpha::ArrayOfPeca);
KORVA_SOAP_ALIAS(Teste_Cargas, ArrayOfCarga, test_alpha::ArrayOfCarga);
KORVA_SOAP_ALIAS(SerializationArrays, ArrayOfstring, test_alpha::ArrayOfstring);
KORVA_SOAP_ALIAS(Teste_Cargas, Situacao, test_alpha::Situacao);

KORVA_SOAP_CLASS(Peca2, TRemotable, ns::Teste_Cargas, "Peca", TESTSCHEMA_Peca_MEMBERS);
KORVA_SOAP_ELEMENT(Peca, Peca2);
KORVA_SOAP_CLASS(Carga2, TRemotable, ns::Teste_Cargas, "Carga", TESTSCHEMA_Carga_MEMBERS);
KORVA_SOAP_ELEMENT(Carga, Carga2);
KORVA_SOAP_CLASS(CargaEspecial2, Carga2, ns::Teste_Cargas, "CargaEspecial",
                 TESTSCHEMA_CargaEspecial_MEMBERS);
KORVA_SOAP_ELEMENT(CargaEspecial, CargaEspecial2);

// A type of the customer namespace, and an enumeration whose value names follow the customer
// segment setting.
#define TESTSCHEMA_Etapa_MEMBERS(M, A) M(Codigo, Integer, Optional)
KORVA_SOAP_CLASS(Etapa2, TRemotable, ns::WebService_Rest_Segment, "Etapa",
                 TESTSCHEMA_Etapa_MEMBERS);
#define TESTSCHEMA_Integracao_VALUES(V, VT)                                             \
    V(Nenhuma) VT(SegmentoFourKites, ::korva::soap::CustomerSegmentFollowedBy("FourKites")) \
    VT(Segmento, ::korva::soap::CustomerSegment())
KORVA_SOAP_ENUM(Integracao, ns::Teste_Cargas, "Integracao", TESTSCHEMA_Integracao_VALUES);

// The first operation carries the name of a class that later operations take and return; a
// parameter carries the name of its own type. `Gravar` and `Contar` register method
// information, the other two none.
#define TESTSCHEMA_IServico_OPERATIONS(OP)                                              \
    OP(Peca2, Peca2*, NoInfo, In(Integer, Codigo))                                      \
    OP(Gravar, void, Ret(Optional | Nillable, R(ns::Teste_Cargas, Nillable)),           \
       In(Peca2*, Peca2, R(ns::Teste_Cargas, Nillable)),                                \
       In(ArrayOfPeca, Pecas, R(ns::Teste_Cargas, Nillable, "Peca")),                   \
       Var(Variant, Estado))                                                            \
    OP(Contar, Integer, RetAs("Total", Optional, R("", 0)), Out(Integer, Total),        \
       In(Situacao, Situacao, R("", Unqualified, "Situacao")))                          \
    OP(Listar, ArrayOfPeca, NoInfo)
KORVA_SOAP_INTERFACE(IServico, "{00112233-4455-6677-8899-AABBCCDDEEFF}", ns::DefaultService,
                     "utf-8", "IServico/%operationName%", ioDocument,
                     TESTSCHEMA_IServico_OPERATIONS);
}  // namespace korva::soap::test_alpha

// ---- binding beta: the same schema under other class names ----
namespace korva::soap::test_beta {
KORVA_SOAP_BINDING_ALIASES();
class Peca3;
class Carga4;
KORVA_SOAP_ARRAY(ArrayOfPeca2, ns::Teste_Cargas, "ArrayOfPeca", Peca3*);
KORVA_SOAP_ARRAY(ArrayOfCarga, ns::Teste_Cargas, "ArrayOfCarga", Carga4*);
KORVA_SOAP_ARRAY(ArrayOfstring, ns::SerializationArrays, "ArrayOfstring", string);
KORVA_SOAP_ENUM(Situacao2, ns::Teste_Cargas, "Situacao", TESTSCHEMA_Situacao_VALUES);
KORVA_SOAP_ALIAS(Teste_Cargas, Peca, Peca3);
KORVA_SOAP_ALIAS(Teste_Cargas, ArrayOfPeca, ArrayOfPeca2);
KORVA_SOAP_ALIAS(Teste_Cargas, ArrayOfCarga, test_beta::ArrayOfCarga);
KORVA_SOAP_ALIAS(SerializationArrays, ArrayOfstring, test_beta::ArrayOfstring);
KORVA_SOAP_ALIAS(Teste_Cargas, Situacao, Situacao2);

KORVA_SOAP_CLASS(Peca3, TRemotable, ns::Teste_Cargas, "Peca", TESTSCHEMA_Peca_MEMBERS);
KORVA_SOAP_ELEMENT(Peca2, Peca3);
KORVA_SOAP_CLASS(Carga4, TRemotable, ns::Teste_Cargas, "Carga", TESTSCHEMA_Carga_MEMBERS);
KORVA_SOAP_ELEMENT(Carga, Carga4);
}  // namespace korva::soap::test_beta
