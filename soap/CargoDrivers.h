/*
 * Describes drivers, vehicle models and staff as macro rows that a consumer expands with its own M
 * and A. Motorista reaches its contacts through an array, and ModeloVeicular leads through its
 * divisions to a unit of measure. Every record but Funcionario exists in all four bindings.
 * Motorista has two names in WSCargas and two in WSCTe, and its array is ArrayOfMotorista2 in
 * WSCargas alone, so references use schema identities, which stay the same. Bank data appears both
 * as a single DadosBancarios and as ListaDadosBancarios, and the list does not link them.
 * Motorista's dates are strings, so their types enforce no format.
 */
#pragma once
// The cargo platform's driver, vehicle-model and staff records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_Embarcador_Carga_Motorista_MEMBERS(M, A)                                                                   \
    M(Ativo,                     Boolean,                                       Optional | Nillable)                     \
    M(CPF,                       string,                                        Optional | Nillable)                     \
    M(CategoriaCNH,              string,                                        Optional | Nillable)                     \
    M(Codigo,                    Integer,                                       Optional)                                \
    M(CodigoIntegracao,          string,                                        Optional | Nillable)                     \
    M(DadosBancarios,            xs::Embarcador_Pessoas::DadosBancarios*,       Optional | Nillable)                     \
    M(DataAdmissao,              string,                                        Optional | Nillable)                     \
    M(DataEmissaoRG,             string,                                        Optional | Nillable)                     \
    M(DataHabilitacao,           string,                                        Optional | Nillable)                     \
    M(DataNascimento,            string,                                        Optional | Nillable)                     \
    M(DataSuspensaoFim,          string,                                        Optional | Nillable)                     \
    M(DataSuspensaoInicio,       string,                                        Optional | Nillable)                     \
    M(DataValidadeGR,            string,                                        Optional | Nillable)                     \
    M(DataVencimentoHabilitacao, string,                                        Optional | Nillable)                     \
    M(Email,                     string,                                        Optional | Nillable)                     \
    M(Endereco,                  xs::Embarcador_Localidade::Endereco*,          Optional | Nillable)                     \
    M(Escolaridade,              xs::Embarcador_Enumeradores::Escolaridade,     Optional | Nillable)                     \
    M(EstadoCivil,               xs::Embarcador_Enumeradores::EstadoCivil,      Optional | Nillable)                     \
    M(EstadoRG,                  string,                                        Optional | Nillable)                     \
    A(ListaContatos,             xs::Embarcador_Carga::ArrayOfMotoristaContato, Optional | Nillable, "MotoristaContato") \
    A(ListaDadosBancarios,       xs::Embarcador_Pessoas::ArrayOfDadosBancarios, Optional | Nillable, "DadosBancarios")   \
    M(MotivoBloqueio,            string,                                        Optional | Nillable)                     \
    M(Nome,                      string,                                        Optional | Nillable)                     \
    M(NumeroCartao,              string,                                        Optional | Nillable)                     \
    M(NumeroHabilitacao,         string,                                        Optional | Nillable)                     \
    M(NumeroPISPASEP,            string,                                        Optional | Nillable)                     \
    M(OrgaoEmissorRG,            xs::Enumerador::OrgaoEmissorRG,                Optional | Nillable)                     \
    M(RG,                        string,                                        Optional | Nillable)                     \
    M(Transportador,             xs::Embarcador_Pessoas::Empresa*,              Optional | Nillable)                     \
    M(tipoMotorista,             xs::Embarcador_Enumeradores::TipoMotorista,    Optional)

// Motorista reaches this record through ListaContatos, whose A row repeats the item name as
// "MotoristaContato". A rename therefore touches this macro, the record row, the array row with
// its element type, and that A row; the quoted text is the one place the compiler cannot check.
// TipoParentesco may be omitted but not nil, and its ordinal 0 is Nenhum, so a zero-initialised
// value reads as no relationship.
#define CARGO_Embarcador_Carga_MotoristaContato_MEMBERS(M, A)                           \
    M(CPF,            string,                                      Optional | Nillable) \
    M(DataNascimento, string,                                      Optional | Nillable) \
    M(Email,          string,                                      Optional | Nillable) \
    M(Nome,           string,                                      Optional | Nillable) \
    M(Telefone,       string,                                      Optional | Nillable) \
    M(TipoParentesco, xs::Embarcador_Enumeradores::TipoParentesco, Optional)

#define CARGO_Embarcador_Carga_ModeloVeicular_MEMBERS(M, A)                                                                                                   \
    M(CodigoAgrupamentoCarga,           string,                                                       Optional | Nillable)                                    \
    M(CodigoIntegracao,                 string,                                                       Optional | Nillable)                                    \
    M(CodigoInterno,                    Integer,                                                      Optional)                                               \
    M(Descricao,                        string,                                                       Optional | Nillable)                                    \
    A(DivisaoCapacidade,                xs::Embarcador_Carga::ArrayOfDivisaoCapacidadeModeloVeicular, Optional | Nillable, "DivisaoCapacidadeModeloVeicular") \
    M(QuantidadeExtraExcedenteTolerado, TXSDecimal*,                                                  Optional)                                               \
    M(TipoModeloVeicular,               xs::Embarcador_Enumeradores::TipoModeloVeicularCarga,         Optional)

// Coluna and Piso may be sent as nil, while Codigo, also an Integer, may only be left out. The two
// cases are different XML: an omitted element is absent, a nil one is present with xsi:nil.
// Capacidade is a bare decimal and carries no unit; the unit sits in the separate record behind
// UnidadeDeMedida, which may itself be missing, so a reader has to check that pointer before
// following it.
#define CARGO_Embarcador_Carga_DivisaoCapacidadeModeloVeicular_MEMBERS(M, A)        \
    M(Capacidade,      TXSDecimal*,                            Optional)            \
    M(Codigo,          Integer,                                Optional)            \
    M(Coluna,          Integer,                                Optional | Nillable) \
    M(Descricao,       string,                                 Optional | Nillable) \
    M(Piso,            Integer,                                Optional | Nillable) \
    M(UnidadeDeMedida, xs::Embarcador_Carga::UnidadeDeMedida*, Optional | Nillable)

// Two names one syllable apart meet here: UnidadeDeMedida is this record, and UnidadeMedida is
// both its last member and the enumeration that types it. The enumeration is called UnidadeMedida2
// in WSCargas and WSCTe, but this list still serves all four bindings because it refers to the
// schema identity instead of a binding's name. Ordinal 0 of the enumeration is M3, so a
// zero-initialised unit reads as a real one.
#define CARGO_Embarcador_Carga_UnidadeDeMedida_MEMBERS(M, A)                       \
    M(Codigo,        Integer,                                 Optional)            \
    M(Descricao,     string,                                  Optional | Nillable) \
    M(UnidadeMedida, xs::Dominio_Enumeradores::UnidadeMedida, Optional)

// Funcionario is marked for WSCargas only, and so is the TipoComercial enumeration it uses.
// Enabling the record in another binding means enabling that enumeration there too, and checking
// PerfilAcesso, which comes from the Embarcador_Usuarios namespace. CPF and CNPJ are strings
// because such numbers can begin with zeros, which an integer would drop.
#define CARGO_Embarcador_Carga_Funcionario_MEMBERS(M, A)                                 \
    M(CNPJ,             string,                                     Optional | Nillable) \
    M(CPF,              string,                                     Optional | Nillable) \
    M(CodigoIntegracao, string,                                     Optional | Nillable) \
    M(Email,            string,                                     Optional | Nillable) \
    M(Login,            string,                                     Optional | Nillable) \
    M(Nome,             string,                                     Optional | Nillable) \
    M(PerfilAcesso,     xs::Embarcador_Usuarios::PerfilAcesso*,     Optional | Nillable) \
    M(RG,               string,                                     Optional | Nillable) \
    M(Telefone,         string,                                     Optional | Nillable) \
    M(TipoComercial,    xs::Embarcador_Enumeradores::TipoComercial, Optional)

// Every member may be omitted or nil, so by its flags an Anexo with no name, extension or content
// is still well formed; code that reads one has to allow for that. No other list in this header
// refers to it, and ArrayOfAnexo is its only use here.
#define CARGO_Embarcador_Carga_Anexo_MEMBERS(M, A) \
    M(Arquivo,  string, Optional | Nillable)       \
    M(Extensao, string, Optional | Nillable)       \
    M(Nome,     string, Optional | Nillable)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_DRIVERS_RECORDS(T, W)                                                                                       \
    T(W, Embarcador_Carga, Motorista,                       (Motorista6, Motorista3), STD, (Motorista4, Motorista2), STD) \
    T(W, Embarcador_Carga, MotoristaContato,                STD,                      STD, STD,                      STD) \
    T(W, Embarcador_Carga, ModeloVeicular,                  STD,                      STD, STD,                      STD) \
    T(W, Embarcador_Carga, DivisaoCapacidadeModeloVeicular, STD,                      STD, STD,                      STD) \
    T(W, Embarcador_Carga, UnidadeDeMedida,                 STD,                      STD, STD,                      STD) \
    T(W, Embarcador_Carga, Funcionario,                     STD,                      NO,  NO,                       NO)  \
    T(W, Embarcador_Carga, Anexo,                           STD,                      STD, STD,                      STD)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_DRIVERS_ARRAYS(T, W)                                                                                                                             \
    T(W, Embarcador_Carga, ArrayOfMotorista,                       xs::Embarcador_Carga::Motorista*,                       (ArrayOfMotorista2), STD, STD, STD) \
    T(W, Embarcador_Carga, ArrayOfMotoristaContato,                xs::Embarcador_Carga::MotoristaContato*,                STD,                 STD, STD, STD) \
    T(W, Embarcador_Carga, ArrayOfModeloVeicular,                  xs::Embarcador_Carga::ModeloVeicular*,                  STD,                 STD, STD, STD) \
    T(W, Embarcador_Carga, ArrayOfDivisaoCapacidadeModeloVeicular, xs::Embarcador_Carga::DivisaoCapacidadeModeloVeicular*, STD,                 STD, STD, STD) \
    T(W, Embarcador_Carga, ArrayOfAnexo,                           xs::Embarcador_Carga::Anexo*,                           STD,                 STD, STD, STD)
