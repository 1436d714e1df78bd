/*
 * Describes records as macro lists that yield no code until a caller passes in macros of its own:
 * M receives a member's name, type and flags, and A is for array members, which the lists here do
 * not have. The two tables work likewise, handing W on unchanged to T in every row. The types
 * named need to be declared only where a list is expanded. Rows carry no separators, so M and T
 * supply any semicolon or comma. Members stand in ordinal name order, the default order of a data
 * contract, so a new one goes in at its sorted place.
 */
#pragma once
// The cargo platform's order-change, branch, logistics, product-address and access-profile records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_WebService_Pedido_AlteracaoPedido_MEMBERS(M, A)                          \
    M(Companhia,                 string,                          Optional | Nillable) \
    M(DataPrevisaoEntrega,       string,                          Optional | Nillable) \
    M(Destinatario,              xs::Embarcador_Pessoas::Pessoa*, Optional | Nillable) \
    M(ETA,                       string,                          Optional | Nillable) \
    M(Navio,                     string,                          Optional | Nillable) \
    M(Ordem,                     string,                          Optional | Nillable) \
    M(PesoBrutoTotal,            TXSDecimal*,                     Optional)            \
    M(PortoChegada,              string,                          Optional | Nillable) \
    M(PortoSaida,                string,                          Optional | Nillable) \
    M(ProtocoloIntegracaoPedido, Integer,                         Optional)            \
    M(Recebedor,                 xs::Embarcador_Pessoas::Pessoa*, Optional | Nillable) \
    M(Remetente,                 xs::Embarcador_Pessoas::Pessoa*, Optional | Nillable) \
    M(Reserva,                   string,                          Optional | Nillable) \
    M(Resumo,                    string,                          Optional | Nillable) \
    M(Temperatura,               string,                          Optional | Nillable) \
    M(TipoEmbarque,              string,                          Optional | Nillable) \
    M(Vendedor,                  string,                          Optional | Nillable)

// ProtocoloIntegracaoPedido is the one member shared with AlteracaoPedido, with the same type and
// flags. It is Optional, so code that pairs a result with its order by this number must allow for
// its absence. Situacao may be left out too but, lacking Nillable, may not be sent as nil.
#define CARGO_WebService_Pedido_RetornoAlteracaoPedido_MEMBERS(M, A)                                        \
    M(MotivoRejeicao,            string,                                               Optional | Nillable) \
    M(ProtocoloIntegracaoPedido, Integer,                                              Optional)            \
    M(Situacao,                  xs::Embarcador_Enumeradores::SituacaoAlteracaoPedido, Optional)

// One record is one entry, despite the plural name. ArrayOfFiliais holds pointers to these, and
// Produto has a member Filiais of that array type, so in the XML a Filiais element contains
// Filiais elements. Record and array are in WSNFe as well as WSCargas, as is Produto, which needs
// them in both.
#define CARGO_WebService_Pedido_Filiais_MEMBERS(M, A)                                     \
    M(CodigoIntegracao, string,                                      Optional | Nillable) \
    M(NCM,              string,                                      Optional | Nillable) \
    M(Situacao,         xs::Embarcador_Enumeradores::SituacaoFilial, Optional)            \
    M(UsoMaterial,      xs::Embarcador_Enumeradores::UsoMaterial,    Optional)

// Nivel is text like the rest, so comparing two levels compares characters: "10" sorts before "9".
// All six members may be absent, nil or an empty string, which are three different messages.
#define CARGO_WebService_Pedido_Organizacao_MEMBERS(M, A) \
    M(Canal,               string, Optional | Nillable)   \
    M(CodigoIntegracao,    string, Optional | Nillable)   \
    M(DescricaoHierarquia, string, Optional | Nillable)   \
    M(Hierarquia,          string, Optional | Nillable)   \
    M(Nivel,               string, Optional | Nillable)   \
    M(Setor,               string, Optional | Nillable)

// EnderecoProduto, LinhaSeparacao, CanalEntrega and CanalVenda all point to this record, so a
// change here reaches them. Its table row gives WSCargas the pair (Filial4, Filial2) in place of
// STD; the parentheses keep that comma from splitting the argument, so T still receives seven.
// CNPJ precedes CodigoAtividade because capital N sorts before small o.
#define CARGO_Embarcador_Filial_Filial_MEMBERS(M, A)                                  \
    M(Ativo,            Boolean,                                 Optional)            \
    M(CNPJ,             string,                                  Optional | Nillable) \
    M(CodigoAtividade,  Integer,                                 Optional)            \
    M(CodigoIntegracao, string,                                  Optional | Nillable) \
    M(Descricao,        string,                                  Optional | Nillable) \
    M(Endereco,         xs::Embarcador_Localidade::Endereco*,    Optional | Nillable) \
    M(TipoFilial,       xs::Embarcador_Enumeradores::TipoFilial, Optional)

// FronteiraOutroLado points to the record's own type. It has to be a pointer, since a class cannot
// contain itself by value, and the type must be declared before the member is. The list sets no
// limit on the depth, so a walk along the chain has to stop at null.
#define CARGO_Embarcador_Logistica_Fronteira_MEMBERS(M, A)                                     \
    M(CodigoFronteiraEmbarcador, string,                                  Optional | Nillable) \
    M(CodigoIntegracao,          string,                                  Optional | Nillable) \
    M(Descricao,                 string,                                  Optional | Nillable) \
    M(FronteiraOutroLado,        xs::Embarcador_Logistica::Fronteira*,    Optional | Nillable) \
    M(Localidade,                xs::Dominio_ObjetosDeValor::Localidade*, Optional | Nillable)

// CodigoCliente is a Double, not an Integer like Codigo. Whole numbers are exact up to
// 9007199254740992 (2 to the power 53), so 14 digits fit, but leading zeros are lost:
// 00012345678901 becomes 12345678901.
#define CARGO_Embarcador_Logistica_SubareaCliente_MEMBERS(M, A)                                \
    M(Area,          string,                                              Optional | Nillable) \
    M(Codigo,        Integer,                                             Optional)            \
    M(CodigoCliente, Double,                                              Optional)            \
    M(Descricao,     string,                                              Optional | Nillable) \
    M(TipoSubarea,   xs::Embarcador_Enumeradores::TipoTipoSubareaCliente, Optional)

// Produto refers to this record and is in both WSCargas and WSNFe, so this record and the Filial
// it points to must be in both as well.
#define CARGO_Embarcador_Produtos_EnderecoProduto_MEMBERS(M, A)              \
    M(CodigoIntegracao, string,                         Optional | Nillable) \
    M(Descricao,        string,                         Optional | Nillable) \
    M(Filial,           xs::Embarcador_Filial::Filial*, Optional | Nillable) \
    M(NivelPrioridade,  Integer,                        Optional)

// The two access times are text, so their type rejects no malformed value and code that compares
// them must parse them first. Situacao is text here, whereas in Filiais and RetornoAlteracaoPedido
// it is an enumeration.
#define CARGO_Embarcador_Usuarios_PerfilAcesso_MEMBERS(M, A) \
    M(CodigoIntegracao,    string,  Optional | Nillable)     \
    M(Descricao,           string,  Optional | Nillable)     \
    M(HorarioFinalAcesso,  string,  Optional | Nillable)     \
    M(HorarioInicioAcesso, string,  Optional | Nillable)     \
    M(Protocolo,           Integer, Optional)                \
    M(Situacao,            string,  Optional | Nillable)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_ORDERCHANGEBRANCH_RECORDS(T, W)                                           \
    T(W, WebService_Pedido,    AlteracaoPedido,        STD,                NO,  NO, NO) \
    T(W, WebService_Pedido,    RetornoAlteracaoPedido, STD,                NO,  NO, NO) \
    T(W, WebService_Pedido,    Filiais,                STD,                STD, NO, NO) \
    T(W, WebService_Pedido,    Organizacao,            STD,                STD, NO, NO) \
    T(W, Embarcador_Filial,    Filial,                 (Filial4, Filial2), STD, NO, NO) \
    T(W, Embarcador_Logistica, Fronteira,              STD,                NO,  NO, NO) \
    T(W, Embarcador_Logistica, SubareaCliente,         STD,                NO,  NO, NO) \
    T(W, Embarcador_Produtos,  EnderecoProduto,        STD,                STD, NO, NO) \
    T(W, Embarcador_Usuarios,  PerfilAcesso,           STD,                NO,  NO, NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_ORDERCHANGEBRANCH_ARRAYS(T, W)                                                                                    \
    T(W, WebService_Pedido,    ArrayOfFiliais,                xs::WebService_Pedido::Filiais*,                STD, STD, NO, NO) \
    T(W, WebService_Pedido,    ArrayOfOrganizacao,            xs::WebService_Pedido::Organizacao*,            STD, STD, NO, NO) \
    T(W, WebService_Pedido,    ArrayOfRetornoAlteracaoPedido, xs::WebService_Pedido::RetornoAlteracaoPedido*, STD, NO,  NO, NO) \
    T(W, Embarcador_Logistica, ArrayOfSubareaCliente,         xs::Embarcador_Logistica::SubareaCliente*,      STD, NO,  NO, NO)
