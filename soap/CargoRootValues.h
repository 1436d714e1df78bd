/*
 * Holds data for macro walkers and declares nothing itself: a caller passes in the macros to
 * apply, and each line of a member list becomes one call of M(name, type, flags), or of A for an
 * array, which adds the item name. A table row repeats the namespace and XML name found inside the
 * macro name of a member list, so both spellings must agree. The last four cells of a row read
 * STD, NO or a list such as (Empresa4, Empresa2), whose parentheses stop its comma from splitting
 * the argument. The xs:: types must be declared where a list is expanded, not here.
 */
#pragma once
// The cargo platform's the root value types of Dominio.ObjetosDeValor (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_Dominio_ObjetosDeValor_Cliente_MEMBERS(M, A)                                                               \
    M(Area,                      string,                                          Optional | Nillable)                   \
    M(Bairro,                    string,                                          Optional | Nillable)                   \
    M(CEP,                       string,                                          Optional | Nillable)                   \
    M(CPFCNPJ,                   string,                                          Optional | Nillable)                   \
    M(Cidade,                    string,                                          Optional | Nillable)                   \
    A(Cidades,                   xs::SerializationArrays::ArrayOfanyType,         Optional | Nillable, "anyType")        \
    M(ClassificacaoPessoaCor,    string,                                          Optional | Nillable)                   \
    M(Codigo,                    Double,                                          Optional)                              \
    M(CodigoAtividade,           Integer,                                         Optional)                              \
    M(CodigoIntegracao,          string,                                          Optional | Nillable)                   \
    M(CodigoPais,                Integer,                                         Optional)                              \
    M(Complemento,               string,                                          Optional | Nillable)                   \
    M(DataCadastro,              string,                                          Optional | Nillable)                   \
    M(DescricaoAtividade,        string,                                          Optional | Nillable)                   \
    M(DescricaoPais,             string,                                          Optional | Nillable)                   \
    M(Emails,                    string,                                          Optional | Nillable)                   \
    M(EmailsContador,            string,                                          Optional | Nillable)                   \
    M(EmailsContato,             string,                                          Optional | Nillable)                   \
    M(EmailsTransportador,       string,                                          Optional | Nillable)                   \
    M(Endereco,                  string,                                          Optional | Nillable)                   \
    M(Exportacao,                Boolean,                                         Optional)                              \
    M(IM,                        string,                                          Optional | Nillable)                   \
    M(InscricaoSuframa,          string,                                          Optional | Nillable)                   \
    M(Latitude,                  Double,                                          Optional)                              \
    M(Localidade,                Integer,                                         Optional)                              \
    M(Longitude,                 Double,                                          Optional)                              \
    M(Nome,                      string,                                          Optional | Nillable)                   \
    M(NomeFantasia,              string,                                          Optional | Nillable)                   \
    M(Numero,                    string,                                          Optional | Nillable)                   \
    M(NumeroDocumentoExportacao, string,                                          Optional | Nillable)                   \
    M(PontoTransbordo,           Boolean,                                         Optional)                              \
    M(RGIE,                      string,                                          Optional | Nillable)                   \
    M(Raio,                      Integer,                                         Optional)                              \
    M(RazaoSocial,               string,                                          Optional | Nillable)                   \
    M(SalvarEndereco,            Boolean,                                         Optional)                              \
    M(SiglaPais,                 string,                                          Optional | Nillable)                   \
    M(StatusEmails,              Boolean,                                         Optional)                              \
    M(StatusEmailsContador,      Boolean,                                         Optional)                              \
    M(StatusEmailsContato,       Boolean,                                         Optional)                              \
    M(StatusEmailsTransportador, Boolean,                                         Optional)                              \
    A(Subareas,                  xs::Embarcador_Logistica::ArrayOfSubareaCliente, Optional | Nillable, "SubareaCliente") \
    M(Telefone1,                 string,                                          Optional | Nillable)                   \
    M(Telefone2,                 string,                                          Optional | Nillable)                   \
    M(Tipo,                      string,                                          Optional | Nillable)                   \
    M(TipoArea,                  xs::Embarcador_Enumeradores::TipoArea,           Optional)                              \
    M(UF,                        string,                                          Optional | Nillable)

// OptanteSimplesNacional is the one member here that is not a string and still carries Nillable:
// it may be left out or sent as an explicit nil, while StatusEmail and the other Booleans may only
// be left out. A walker that chose nil handling by type alone would miss it. The Data members are
// plain strings, so nothing in the list fixes or checks a date format. The last line has no
// backslash; to add a member after it, first give that line one, or the macro ends too early.
// TransportadoraEmitente in the CTe record uses the Empresa of Embarcador_Pessoas, which is a
// different type from this one.
#define CARGO_Dominio_ObjetosDeValor_Empresa_MEMBERS(M, A)                                                                      \
    M(ANTT,                               string,                                                          Optional | Nillable) \
    M(Bairro,                             string,                                                          Optional | Nillable) \
    M(CEP,                                string,                                                          Optional | Nillable) \
    M(CNAE,                               string,                                                          Optional | Nillable) \
    M(CNPJ,                               string,                                                          Optional | Nillable) \
    M(CodigoIBGECidade,                   Integer,                                                         Optional)            \
    M(CodigoIntegracao,                   string,                                                          Optional | Nillable) \
    M(Complemento,                        string,                                                          Optional | Nillable) \
    M(Contato,                            string,                                                          Optional | Nillable) \
    M(DataEmissaoANTT,                    string,                                                          Optional | Nillable) \
    M(DataFinalCertificado,               string,                                                          Optional | Nillable) \
    M(DataInicialCertificado,             string,                                                          Optional | Nillable) \
    M(DataValidadeANTT,                   string,                                                          Optional | Nillable) \
    M(Email,                              string,                                                          Optional | Nillable) \
    M(EmailAdministrativo,                string,                                                          Optional | Nillable) \
    M(EmailContador,                      string,                                                          Optional | Nillable) \
    M(Endereco,                           string,                                                          Optional | Nillable) \
    M(Fax,                                string,                                                          Optional | Nillable) \
    M(InscricaoEstadual,                  string,                                                          Optional | Nillable) \
    M(Inscricao_ST,                       string,                                                          Optional | Nillable) \
    M(NomeContador,                       string,                                                          Optional | Nillable) \
    M(NomeFantasia,                       string,                                                          Optional | Nillable) \
    M(Numero,                             string,                                                          Optional | Nillable) \
    M(OptanteSimplesNacional,             Boolean,                                                         Optional | Nillable) \
    M(RazaoSocial,                        string,                                                          Optional | Nillable) \
    M(Responsavel,                        string,                                                          Optional | Nillable) \
    M(SenhaCertificado,                   string,                                                          Optional | Nillable) \
    M(SerieCertificado,                   string,                                                          Optional | Nillable) \
    M(Status,                             string,                                                          Optional | Nillable) \
    M(StatusEmail,                        Boolean,                                                         Optional)            \
    M(StatusEmailAdministrativo,          Boolean,                                                         Optional)            \
    M(StatusEmailContador,                Boolean,                                                         Optional)            \
    M(Suframa,                            string,                                                          Optional | Nillable) \
    M(Telefone,                           string,                                                          Optional | Nillable) \
    M(TelefoneContador,                   string,                                                          Optional | Nillable) \
    M(TelefoneContato,                    string,                                                          Optional | Nillable) \
    M(TipoInclusaoPedagioBaseCalculoICMS, xs::Embarcador_Enumeradores::TipoInclusaoPedagioBaseCalculoICMS, Optional)

// The body does not use A, as the record has no array member, but the parameter stays so that each
// member list can be expanded with the same two arguments; without it such a call has one argument
// too many. Codigo is an Integer, as in Localidade and Motorista, while Cliente has a Double under
// the same name. Integer ends at 2147483647 and a Double holds whole numbers exactly up to
// 9007199254740992, so 12345678901234 fits the second and not the first. Code that copies a Codigo
// from Cliente into one of the others must check the range first.
#define CARGO_Dominio_ObjetosDeValor_Filial_MEMBERS(M, A) \
    M(CNPJ,         string,  Optional | Nillable)         \
    M(Codigo,       Integer, Optional)                    \
    M(NomeFantasia, string,  Optional | Nillable)         \
    M(RazaoSocial,  string,  Optional | Nillable)

// Pais and Regiao point to other records, so test them for null before following them. Codigo and
// IBGE are held by value and have no null state: a 0 alone cannot show whether the element was
// sent as 0 or left out. This is the one record in this header with STD under all four bindings,
// so a change to its list reaches each of them, whereas Cliente has STD under WSCargas alone.
// Cliente also has a member called Localidade, but that is an Integer and not this record. The CTe
// record points here twice, through LocalidadeInicioPrestacao and LocalidadeFimPrestacao.
#define CARGO_Dominio_ObjetosDeValor_Localidade_MEMBERS(M, A)                    \
    M(Atualizar,        Boolean,                            Optional)            \
    M(Codigo,           Integer,                            Optional)            \
    M(CodigoDocumento,  string,                             Optional | Nillable) \
    M(CodigoIntegracao, string,                             Optional | Nillable) \
    M(Descricao,        string,                             Optional | Nillable) \
    M(IBGE,             Integer,                            Optional)            \
    M(Pais,             xs::Embarcador_Localidade::Pais*,   Optional | Nillable) \
    M(Regiao,           xs::Embarcador_Localidade::Regiao*, Optional | Nillable) \
    M(SiglaUF,          string,                             Optional | Nillable)

// The class names change with the binding: (Motorista5, Motorista2) under WSCargas and
// (Motorista3, Motorista) under WSCTe. ArrayOfMotorista holds pointers to this record and has
// names in the same two columns; keep the rows in step, since an array needs its element type
// declared. Its single name is in parentheses too, so a cell with one name has the same shape as a
// cell with two. CTe uses another ArrayOfMotorista, from Embarcador_Carga, so give the namespace
// when naming the type. Members stand in character order with capitals before small letters, which
// is why CPF comes before Codigo; put a new member at its sorted place.
#define CARGO_Dominio_ObjetosDeValor_Motorista_MEMBERS(M, A) \
    M(Ativo,   Boolean, Optional)                            \
    M(CPF,     string,  Optional | Nillable)                 \
    M(Codigo,  Integer, Optional)                            \
    M(Excluir, Boolean, Optional)                            \
    M(Nome,    string,  Optional | Nillable)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_ROOTVALUES_RECORDS(T, W)                                                                                                     \
    T(W, Dominio_ObjetosDeValor, Cliente,    STD,                      NO,                   NO,                      NO)                  \
    T(W, Dominio_ObjetosDeValor, Empresa,    (Empresa4, Empresa2),     (Empresa4, Empresa2), NO,                      (Empresa3, Empresa)) \
    T(W, Dominio_ObjetosDeValor, Filial,     (Filial3, Filial),        NO,                   NO,                      NO)                  \
    T(W, Dominio_ObjetosDeValor, Localidade, STD,                      STD,                  STD,                     STD)                 \
    T(W, Dominio_ObjetosDeValor, Motorista,  (Motorista5, Motorista2), NO,                   (Motorista3, Motorista), NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_ROOTVALUES_ARRAYS(T, W)                                                                                                        \
    T(W, Dominio_ObjetosDeValor, ArrayOfMotorista, xs::Dominio_ObjetosDeValor::Motorista*, (ArrayOfMotorista3), NO, (ArrayOfMotorista2), NO)
