/*
 * Describes a vehicle and what hangs off it as macro data: no type exists until a caller expands a
 * list with its own M and A, or a table with its own T. A row gives name, type and flags, and an A
 * row adds the name of the array's items. Veiculo reaches the other records directly or through
 * one another, and reaches itself through Reboques, so code that walks a vehicle must expect
 * nesting. The tables pass W unchanged to each row. Parentheses keep (Veiculo4, Veiculo2) one
 * macro argument; without them its comma would shift the later service columns.
 */
#pragma once
// The cargo platform's fleet records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_Embarcador_Frota_Veiculo_MEMBERS(M, A)                                                                             \
    A(Anexos,                      xs::Embarcador_Carga::ArrayOfAnexo,                       Optional | Nillable, "Anexo")       \
    M(AnoFabricacao,               Integer,                                                  Optional)                           \
    M(AnoModelo,                   Integer,                                                  Optional)                           \
    M(Ativo,                       Boolean,                                                  Optional)                           \
    M(CapacidadeKG,                Integer,                                                  Optional)                           \
    M(CapacidadeM3,                Integer,                                                  Optional)                           \
    M(CapacidadeMaximaTanque,      TXSDecimal*,                                              Optional)                           \
    M(CentroResultado,             xs::Embarcador_Financeiro::CentroResultado*,              Optional | Nillable)                \
    M(Codigo,                      Integer,                                                  Optional)                           \
    M(Cor,                         string,                                                   Optional | Nillable)                \
    M(DataAquisicao,               string,                                                   Optional | Nillable)                \
    M(DataRetiradaCtrn,            string,                                                   Optional | Nillable)                \
    M(DataSuspensaoFim,            string,                                                   Optional | Nillable)                \
    M(DataSuspensaoInicio,         string,                                                   Optional | Nillable)                \
    M(DataValidadeGR,              string,                                                   Optional | Nillable)                \
    M(DescricaoMarcaVeiculo,       string,                                                   Optional | Nillable)                \
    M(DescricaoModeloVeiculo,      string,                                                   Optional | Nillable)                \
    A(Equipamentos,                xs::Embarcador_Frota::ArrayOfEquipamento,                 Optional | Nillable, "Equipamento") \
    M(GrupoPessoaSegmento,         xs::Embarcador_Pessoas::GrupoPessoa*,                     Optional | Nillable)                \
    M(KilometragemAtual,           Integer,                                                  Optional)                           \
    M(MaxGross,                    Integer,                                                  Optional)                           \
    M(Modelo,                      xs::Embarcador_Frota::Modelo*,                            Optional | Nillable)                \
    M(ModeloVeicular,              xs::Embarcador_Carga::ModeloVeicular*,                    Optional | Nillable)                \
    M(MotivoBloqueio,              string,                                                   Optional | Nillable)                \
    A(Motoristas,                  xs::Embarcador_Carga::ArrayOfMotorista,                   Optional | Nillable, "Motorista")   \
    M(NumeroCartaoValePedagio,     string,                                                   Optional | Nillable)                \
    M(NumeroChassi,                string,                                                   Optional | Nillable)                \
    M(NumeroContainer,             string,                                                   Optional | Nillable)                \
    M(NumeroEquipamentoRastreador, string,                                                   Optional | Nillable)                \
    M(NumeroFrota,                 string,                                                   Optional | Nillable)                \
    M(NumeroMotor,                 string,                                                   Optional | Nillable)                \
    M(OrdemReboque,                Integer,                                                  Optional)                           \
    M(Placa,                       string,                                                   Optional | Nillable)                \
    M(PossuiRastreador,            Boolean,                                                  Optional)                           \
    M(PossuiTagValePedagio,        Boolean,                                                  Optional | Nillable)                \
    M(Proprietario,                xs::Embarcador_Frota::Proprietario*,                      Optional | Nillable)                \
    M(RNTC,                        string,                                                   Optional | Nillable)                \
    A(Reboques,                    xs::Embarcador_Frota::ArrayOfVeiculo,                     Optional | Nillable, "Veiculo")     \
    M(Renavam,                     string,                                                   Optional | Nillable)                \
    M(SegmentoVeiculo,             xs::Embarcador_Frota::SegmentoVeiculo*,                   Optional | Nillable)                \
    M(Tara,                        Integer,                                                  Optional)                           \
    M(TaraContainer,               Integer,                                                  Optional)                           \
    M(TecnologiaRastreador,        xs::Embarcador_Frota::TecnologiaRastreador*,              Optional | Nillable)                \
    M(TipoCarroceria,              xs::Embarcador_Enumeradores::TipoCarroceria,              Optional)                           \
    M(TipoComunicacaoRastreador,   xs::Embarcador_Frota::TipoComunicacaoRastreador*,         Optional | Nillable)                \
    M(TipoPropriedadeVeiculo,      xs::Embarcador_Enumeradores::TipoPropriedadeVeiculo,      Optional)                           \
    M(TipoRodado,                  xs::Embarcador_Enumeradores::TipoRodado,                  Optional)                           \
    M(TipoTagValePedagio,          xs::Embarcador_Enumeradores::ModoCompraValePedagioTarget, Optional | Nillable)                \
    M(TipoVeiculo,                 xs::Embarcador_Enumeradores::TipoVeiculo,                 Optional)                           \
    M(Transportador,               xs::Embarcador_Pessoas::Empresa*,                         Optional | Nillable)                \
    M(UF,                          string,                                                   Optional | Nillable)                \
    M(ValorContainerAverbacao,     TXSDecimal*,                                              Optional)                           \
    M(XCampo,                      string,                                                   Optional | Nillable)                \
    M(XTexto,                      string,                                                   Optional | Nillable)

// Reached from Veiculo through the Equipamentos array, whose elements are pointers to this record.
// It has no array member, yet the list still takes A, so that one pair of expander macros fits
// each list. Modelo is plain text here, while the member of the same name in Veiculo points to a
// Modelo record, so code can't be carried over between the two by name. The decimals are pointers
// because TXSDecimal is a class; their flags still lack Nillable, so a star in the type column
// doesn't imply that flag.
#define CARGO_Embarcador_Frota_Equipamento_MEMBERS(M, A)                                  \
    M(AnoFabricacao,    Integer,                                     Optional)            \
    M(AnoModelo,        Integer,                                     Optional)            \
    M(Ativo,            Boolean,                                     Optional)            \
    M(CapacidadeTanque, TXSDecimal*,                                 Optional)            \
    M(CentroResultado,  xs::Embarcador_Financeiro::CentroResultado*, Optional | Nillable) \
    M(Chassi,           string,                                      Optional | Nillable) \
    M(Codigo,           Integer,                                     Optional)            \
    M(Cor,              string,                                      Optional | Nillable) \
    M(DataAquisicao,    string,                                      Optional | Nillable) \
    M(Descricao,        string,                                      Optional | Nillable) \
    M(Hodometro,        TXSDecimal*,                                 Optional)            \
    M(Horimetro,        TXSDecimal*,                                 Optional)            \
    M(Marca,            string,                                      Optional | Nillable) \
    M(Modelo,           string,                                      Optional | Nillable) \
    M(Numero,           string,                                      Optional | Nillable) \
    M(Renavan,          string,                                      Optional | Nillable) \
    M(Segmento,         string,                                      Optional | Nillable)

// Second step of the chain from Veiculo through Modelo to Marca. Both links are Optional and
// Nillable pointers, so test each before following it: a vehicle may come without a model, and a
// model without a make. NumeroEixos and the Booleans are plain values with no null state, so a 0
// or false read from the member alone doesn't tell whether the sender gave it or left it out. Rows
// follow case-sensitive character order, as in the other lists, which puts CodigoFIPE before
// CodigoIntegracao because F sorts before I.
#define CARGO_Embarcador_Frota_Modelo_MEMBERS(M, A)                        \
    M(Ativo,            Boolean,                      Optional)            \
    M(CodigoFIPE,       string,                       Optional | Nillable) \
    M(CodigoIntegracao, string,                       Optional | Nillable) \
    M(Descricao,        string,                       Optional | Nillable) \
    M(Marca,            xs::Embarcador_Frota::Marca*, Optional | Nillable) \
    M(NumeroEixos,      Integer,                      Optional)            \
    M(PossuiArla32,     Boolean,                      Optional)

// TipoVeiculo has no star because an enumeration is held by value, so it has no null pointer to
// test. It uses the same enumeration as the member TipoVeiculo in Veiculo, but the two are
// separate values and nothing here ties them together. The flags follow the schema member and not
// the kind of type: this enumeration is only Optional, while TipoTagValePedagio in Veiculo, also
// an enumeration, is Optional and Nillable. Copy flags from the schema when adding a row, not from
// a neighbour of similar type.
#define CARGO_Embarcador_Frota_Marca_MEMBERS(M, A)                                     \
    M(Ativo,            Boolean,                                  Optional)            \
    M(CodigoIntegracao, string,                                   Optional | Nillable) \
    M(Descricao,        string,                                   Optional | Nillable) \
    M(TipoVeiculo,      xs::Embarcador_Enumeradores::TipoVeiculo, Optional)

// FornecedorValePedagio and ResponsavelValePedagio share the type Pessoa but are independent
// pointers, so either can be null while the other is set. TransportadorTerceiro has the type
// Empresa, as Transportador in Veiculo does, and is likewise a member of its own. TipoTACVeiculo
// takes its enumeration from Dominio_Enumeradores, whereas the other enumerations in these lists
// come from Embarcador_Enumeradores; the namespace is part of the schema identity, so the same XML
// name under another namespace would be a different type.
#define CARGO_Embarcador_Frota_Proprietario_MEMBERS(M, A)                                              \
    M(CIOT,                    string,                                            Optional | Nillable) \
    M(FornecedorValePedagio,   xs::Embarcador_Pessoas::Pessoa*,                   Optional | Nillable) \
    M(NumeroCompraValePedagio, string,                                            Optional | Nillable) \
    M(ResponsavelValePedagio,  xs::Embarcador_Pessoas::Pessoa*,                   Optional | Nillable) \
    M(TipoTACVeiculo,          xs::Dominio_Enumeradores::TipoProprietarioVeiculo, Optional)            \
    M(TransportadorTerceiro,   xs::Embarcador_Pessoas::Empresa*,                  Optional | Nillable) \
    M(ValorValePedagio,        TXSDecimal*,                                       Optional)

// The shortest example of how a list unfolds. With M(n, t, f) defined as "t n;" it becomes
// "Integer Codigo; string Descricao;", and with M defined to use only its first argument the same
// rows yield just the two names. Declarations and any code that must visit the members can thus
// come from one list and can't drift apart. The types are looked up where the list is expanded,
// not here, so they must be declared before that point.
#define CARGO_Embarcador_Frota_SegmentoVeiculo_MEMBERS(M, A) \
    M(Codigo,    Integer, Optional)                          \
    M(Descricao, string,  Optional | Nillable)

// Each row but the last ends in a backslash, which joins the rows into one macro. To add a row at
// the end, first give the present last row a backslash, or the new row falls outside the list.
// Don't put a // comment between rows: lines are joined before comments are removed, so it would
// swallow the rows after it. The backslash must also be the last character on its line.
#define CARGO_Embarcador_Frota_TecnologiaRastreador_MEMBERS(M, A) \
    M(CodigoIntegracao, string,  Optional | Nillable)             \
    M(CodigoInterno,    Integer, Optional)                        \
    M(Descricao,        string,  Optional | Nillable)

// Its two members also occur in TecnologiaRastreador, but the schema identity differs, so a
// pointer to one can't stand in for the other, and Veiculo holds a separate pointer to each. A new
// record needs both a list named in this pattern and a row in the table below, whose namespace and
// XML name must match the list's name exactly. An array type needs its own row in the array table,
// with its element type written as a pointer.
#define CARGO_Embarcador_Frota_TipoComunicacaoRastreador_MEMBERS(M, A) \
    M(CodigoIntegracao, string, Optional | Nillable)                   \
    M(Descricao,        string, Optional | Nillable)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_FLEET_RECORDS(T, W)                                                          \
    T(W, Embarcador_Frota, Veiculo,                   (Veiculo4, Veiculo2), STD, STD, STD) \
    T(W, Embarcador_Frota, Equipamento,               STD,                  STD, STD, STD) \
    T(W, Embarcador_Frota, Modelo,                    STD,                  STD, STD, STD) \
    T(W, Embarcador_Frota, Marca,                     STD,                  STD, STD, STD) \
    T(W, Embarcador_Frota, Proprietario,              STD,                  STD, STD, STD) \
    T(W, Embarcador_Frota, SegmentoVeiculo,           STD,                  STD, STD, STD) \
    T(W, Embarcador_Frota, TecnologiaRastreador,      STD,                  STD, STD, STD) \
    T(W, Embarcador_Frota, TipoComunicacaoRastreador, STD,                  STD, STD, STD)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_FLEET_ARRAYS(T, W)                                                                                     \
    T(W, Embarcador_Frota, ArrayOfVeiculo,     xs::Embarcador_Frota::Veiculo*,     (ArrayOfVeiculo2), STD, STD, STD) \
    T(W, Embarcador_Frota, ArrayOfEquipamento, xs::Embarcador_Frota::Equipamento*, STD,               STD, STD, STD)
