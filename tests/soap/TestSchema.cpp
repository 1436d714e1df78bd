/*
 * Holds the state shared by the tracing tests and the definitions behind two bindings made from
 * one set of member lists. Traced objects add their tags to a single process-wide log, so a test
 * clears it before it frees anything. The macros expand the same TESTSCHEMA lists under different
 * class names, such as Peca2 and Peca3, which gives two distinct sets of types over one schema.
 */
#include "TestSchema.h"

namespace korva::soap::testing {
std::string_view SegmentName() {
    // Static storage keeps the returned view valid after the call.
    static const std::string segment = std::string("Cliente") + "Segmento";
    return segment;
}
std::vector<std::string>& FreedLog() {
    static std::vector<std::string> log;
    return log;
}

std::vector<std::string> StoredMembers(const TRemotable& object) {
    std::vector<std::string> names;
    // Names come out in member order, whatever order the members were assigned in.
    for (const TMemberInfo* m : AllMembers(object.ClassType()))
        if (m->IsStored(object)) names.push_back(std::string(m->Name));
    return names;
}
}  // namespace korva::soap::testing

namespace korva::soap::test_alpha {
KORVA_SOAP_DEFINE_ARRAY(ArrayOfPeca);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfCarga);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfstring);
KORVA_SOAP_DEFINE_ENUM(Situacao, TESTSCHEMA_Situacao_VALUES);
KORVA_SOAP_DEFINE_TEXT_TYPE(Observacao);
KORVA_SOAP_DEFINE_CLASS(Peca2, TESTSCHEMA_Peca_MEMBERS);
KORVA_SOAP_DEFINE_ELEMENT(Peca);
KORVA_SOAP_DEFINE_CLASS(Carga2, TESTSCHEMA_Carga_MEMBERS);
KORVA_SOAP_DEFINE_ELEMENT(Carga);
KORVA_SOAP_DEFINE_CLASS(CargaEspecial2, TESTSCHEMA_CargaEspecial_MEMBERS);
KORVA_SOAP_DEFINE_ELEMENT(CargaEspecial);
KORVA_SOAP_DEFINE_CLASS(Etapa2, TESTSCHEMA_Etapa_MEMBERS);
KORVA_SOAP_DEFINE_ENUM(Integracao, TESTSCHEMA_Integracao_VALUES);
KORVA_SOAP_DEFINE_INTERFACE(IServico, TESTSCHEMA_IServico_OPERATIONS);
}  // namespace korva::soap::test_alpha

namespace korva::soap::test_beta {
KORVA_SOAP_DEFINE_ARRAY(ArrayOfPeca2);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfCarga);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfstring);
KORVA_SOAP_DEFINE_ENUM(Situacao2, TESTSCHEMA_Situacao_VALUES);
KORVA_SOAP_DEFINE_CLASS(Peca3, TESTSCHEMA_Peca_MEMBERS);
KORVA_SOAP_DEFINE_ELEMENT(Peca2);
KORVA_SOAP_DEFINE_CLASS(Carga4, TESTSCHEMA_Carga_MEMBERS);
KORVA_SOAP_DEFINE_ELEMENT(Carga);
}  // namespace korva::soap::test_beta
