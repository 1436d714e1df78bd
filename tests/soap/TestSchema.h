#pragma once
// A small schema declared the way the cargo bindings declare theirs: member lists written once
// and expanded by two bindings, each with its own class names. Every class is traced: its
// destructor writes its tag to a log, so tests can read the order in which a message tree is
// freed.

#include <string>
#include <string_view>
#include <vector>

#include "soap/Binding.h"

namespace korva::soap::testing {
/// A value name that is a setting (read when the enumeration's type information is built).
std::string_view SegmentName();

/// Tags of freed objects, in the order they were freed.
std::vector<std::string>& FreedLog();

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

#define TESTSCHEMA_Peca_MEMBERS(M)                              \
    M(Codigo, Integer, Optional)                                \
    M(Nome,   string,  Optional | Nillable)

// An object member is declared before the array members: the arrays are still freed first.
#define TESTSCHEMA_Carga_MEMBERS(M)                             \
    M(Data,      TXSDateTime*,      Optional)                   \
    M(Peca,      xs::Peca*,         Optional | Nillable)        \
    M(Pecas,     xs::ArrayOfPeca,   Optional | Nillable)        \
    M(Tags,      xs::ArrayOfstring, Optional | Nillable)        \
    M(Valor,     TXSDecimal*,       Optional)                   \
    M(Subcargas, xs::ArrayOfCarga,  Optional | Nillable)        \
    M(Situacao,  xs::Situacao,      Optional)                   \
    M(Peso,      Double,            Required)                   \
    M(Ativa,     Boolean,           Nillable)

// Derived from Carga. In binding alpha the member `Peca2` carries the name of its own class.
#define TESTSCHEMA_CargaEspecial_MEMBERS(M)                     \
    M(Peca2,   xs::Peca*,    Optional)                          \
    M(schema,  IXMLDocument, Reference)

#define TESTSCHEMA_Situacao_VALUES(V, VT)                       \
    V(Aberta) V(EmAntamento) V(Poupança) VT(Cliente_FourKites, "Cliente FourKites") \
    VT(Segmento, ::korva::soap::testing::SegmentName())

// ---- binding alpha ----
namespace korva::soap::test_alpha {
class Peca2;
class Carga2;
KORVA_SOAP_ARRAY(ArrayOfPeca, Peca2*);
KORVA_SOAP_ARRAY(ArrayOfCarga, Carga2*);
KORVA_SOAP_ARRAY(ArrayOfstring, string);
KORVA_SOAP_ENUM(Situacao, TESTSCHEMA_Situacao_VALUES);
KORVA_SOAP_TEXT_TYPE(Observacao, string);
namespace xs {
using Peca = Peca2;
using ArrayOfPeca = test_alpha::ArrayOfPeca;
using ArrayOfCarga = test_alpha::ArrayOfCarga;
using ArrayOfstring = test_alpha::ArrayOfstring;
using Situacao = test_alpha::Situacao;
}  // namespace xs

KORVA_SOAP_CLASS(Peca2, TRemotable, TESTSCHEMA_Peca_MEMBERS);
KORVA_SOAP_ELEMENT(Peca, Peca2);
KORVA_SOAP_CLASS(Carga2, TRemotable, TESTSCHEMA_Carga_MEMBERS);
KORVA_SOAP_ELEMENT(Carga, Carga2);
KORVA_SOAP_CLASS(CargaEspecial2, Carga2, TESTSCHEMA_CargaEspecial_MEMBERS);
KORVA_SOAP_ELEMENT(CargaEspecial, CargaEspecial2);

// The first operation carries the name of a class that later operations take and return; a
// parameter carries the name of its own type.
#define TESTSCHEMA_IServico_OPERATIONS(OP)                                              \
    OP(Peca2, Peca2*, In(Integer, Codigo))                                              \
    OP(Gravar, void, In(Peca2*, Peca2), In(ArrayOfPeca, Pecas), Var(Variant, Estado))   \
    OP(Contar, Integer, Out(Integer, Total), In(Situacao, Situacao))                    \
    OP(Listar, ArrayOfPeca)
KORVA_SOAP_INTERFACE(IServico, "{00112233-4455-6677-8899-AABBCCDDEEFF}",
                     TESTSCHEMA_IServico_OPERATIONS);
}  // namespace korva::soap::test_alpha

// ---- binding beta: the same schema under other class names ----
namespace korva::soap::test_beta {
class Peca3;
class Carga4;
KORVA_SOAP_ARRAY(ArrayOfPeca2, Peca3*);
KORVA_SOAP_ARRAY(ArrayOfCarga, Carga4*);
KORVA_SOAP_ARRAY(ArrayOfstring, string);
KORVA_SOAP_ENUM(Situacao2, TESTSCHEMA_Situacao_VALUES);
namespace xs {
using Peca = Peca3;
using ArrayOfPeca = test_beta::ArrayOfPeca2;
using ArrayOfCarga = test_beta::ArrayOfCarga;
using ArrayOfstring = test_beta::ArrayOfstring;
using Situacao = test_beta::Situacao2;
}  // namespace xs

KORVA_SOAP_CLASS(Peca3, TRemotable, TESTSCHEMA_Peca_MEMBERS);
KORVA_SOAP_ELEMENT(Peca2, Peca3);
KORVA_SOAP_CLASS(Carga4, TRemotable, TESTSCHEMA_Carga_MEMBERS);
KORVA_SOAP_ELEMENT(Carga, Carga4);
}  // namespace korva::soap::test_beta
