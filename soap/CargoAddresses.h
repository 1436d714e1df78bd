/*
 * Supplies address and region records as macro lists that produce no code until a cargo binding
 * expands them. A binding passes a row macro as T; the row picks that binding's column, and the
 * namespace and XML name are pasted together to find the member list. With STD, Endereco yields
 * the complex-type class Endereco2 and the element class Endereco. All four bindings take every
 * record here, each getting its own separate classes. Both the class declaration and its
 * definition expand the same list, so a member is added in one place.
 */
#pragma once
// The cargo platform's address and region records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_Embarcador_Localidade_Endereco_MEMBERS(M, A)                                                \
    M(Bairro,               string,                                                  Optional | Nillable) \
    M(CEP,                  string,                                                  Optional | Nillable) \
    M(CEPSemFormato,        string,                                                  Optional | Nillable) \
    M(Cidade,               xs::Dominio_ObjetosDeValor::Localidade*,                 Optional | Nillable) \
    M(CodigoIntegracao,     string,                                                  Optional | Nillable) \
    M(CodigoTelefonicoPais, string,                                                  Optional | Nillable) \
    M(Complemento,          string,                                                  Optional | Nillable) \
    M(DDDTelefone,          string,                                                  Optional | Nillable) \
    M(DadosComplementares,  xs::Embarcador_Localidade::EnderecoDadosComplementares*, Optional | Nillable) \
    M(EnderecoConcatenado,  string,                                                  Optional | Nillable) \
    M(InscricaoEstadual,    string,                                                  Optional | Nillable) \
    M(Latitude,             string,                                                  Optional | Nillable) \
    M(Logradouro,           string,                                                  Optional | Nillable) \
    M(Longitude,            string,                                                  Optional | Nillable) \
    M(Numero,               string,                                                  Optional | Nillable) \
    M(Telefone,             string,                                                  Optional | Nillable) \
    M(Telefone2,            string,                                                  Optional | Nillable) \
    M(UF,                   string,                                                  Optional | Nillable)

// Endereco points to this record although its row comes first in the table; that works because
// record classes are forward-declared and aliased before the class bodies. Bairro and Complemento
// exist in both records as independent members.
#define CARGO_Embarcador_Localidade_EnderecoDadosComplementares_MEMBERS(M, A) \
    M(Bairro,      string, Optional | Nillable)                               \
    M(Complemento, string, Optional | Nillable)                               \
    M(Endereco,    string, Optional | Nillable)                               \
    M(NumeroLote,  string, Optional | Nillable)

// CodigoPais is a plain Integer, so it is Optional without Nillable, while the strings carry both
// flags.
#define CARGO_Embarcador_Localidade_Pais_MEMBERS(M, A) \
    M(CodigoPais, Integer, Optional)                   \
    M(NomePais,   string,  Optional | Nillable)        \
    M(SiglaPais,  string,  Optional | Nillable)

// The two codes are strings, so leading zeros survive, but IBGELocalidadePolo is an Integer and
// cannot keep them.
#define CARGO_Embarcador_Localidade_Regiao_MEMBERS(M, A)            \
    M(CodigoIntegracao,               string,  Optional | Nillable) \
    M(CodigoIntegracaoLocalidadePolo, string,  Optional | Nillable) \
    M(Descricao,                      string,  Optional | Nillable) \
    M(IBGELocalidadePolo,             Integer, Optional)

// The namespace here is WebService, not Embarcador_Localidade. The table row must spell both parts
// exactly as this macro does, since pasting WebService and MesoRegiao is what finds the list.
#define CARGO_WebService_MesoRegiao_MEMBERS(M, A)    \
    M(CodigoIntegracao, string, Optional | Nillable) \
    M(Descricao,        string, Optional | Nillable)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_ADDRESSES_RECORDS(T, W)                                            \
    T(W, Embarcador_Localidade, Endereco,                    STD, STD, STD, STD) \
    T(W, Embarcador_Localidade, EnderecoDadosComplementares, STD, STD, STD, STD) \
    T(W, Embarcador_Localidade, Pais,                        STD, STD, STD, STD) \
    T(W, Embarcador_Localidade, Regiao,                      STD, STD, STD, STD) \
    T(W, WebService,            MesoRegiao,                  STD, STD, STD, STD)
