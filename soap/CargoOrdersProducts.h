/*
 * Describes the product record, the records it refers to and further order records as macro lists,
 * which a caller expands with its own M and A. M takes name, type and flags; A adds the element
 * name of one item, so ProdutoLotes holds Lote elements. Expansion needs types from other headers,
 * since Produto refers to product addresses, branches and lots. Names stand in ordinal order,
 * capitals first: CSTICMS precedes Camada, and CodigocEAN follows CodigoProduto. Strings, arrays
 * and record pointers are Nillable, while numbers mostly are not; Produto's Imuno is an Integer
 * that is, so its flags cannot be inferred from its type.
 */
#pragma once
// The cargo platform's order and product records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_Embarcador_Pedido_Produto_MEMBERS(M, A)                                                                                            \
    M(Altura,                           TXSDecimal*,                                            Optional)                                        \
    M(AlturaCM,                         TXSDecimal*,                                            Optional)                                        \
    M(Atualizar,                        Boolean,                                                Optional)                                        \
    M(CSTICMS,                          string,                                                 Optional | Nillable)                             \
    M(Camada,                           TXSDecimal*,                                            Optional)                                        \
    M(Canal,                            string,                                                 Optional | Nillable)                             \
    M(CanalDistribuicao,                string,                                                 Optional | Nillable)                             \
    M(ClasseLogistica,                  string,                                                 Optional | Nillable)                             \
    M(Codigo,                           Integer,                                                Optional)                                        \
    M(CodigoDocumentacao,               string,                                                 Optional | Nillable)                             \
    M(CodigoEAN,                        string,                                                 Optional | Nillable)                             \
    M(CodigoGrupoProduto,               string,                                                 Optional | Nillable)                             \
    M(CodigoNCM,                        string,                                                 Optional | Nillable)                             \
    M(CodigoNFCI,                       string,                                                 Optional | Nillable)                             \
    M(CodigoOrganizacao,                string,                                                 Optional | Nillable)                             \
    M(CodigoProduto,                    string,                                                 Optional | Nillable)                             \
    M(CodigocEAN,                       string,                                                 Optional | Nillable)                             \
    M(Comprimento,                      TXSDecimal*,                                            Optional)                                        \
    M(ComprimentoCM,                    TXSDecimal*,                                            Optional)                                        \
    M(DescricaoGrupoProduto,            string,                                                 Optional | Nillable)                             \
    M(DescricaoProduto,                 string,                                                 Optional | Nillable)                             \
    M(EnderecoProduto,                  xs::Embarcador_Produtos::EnderecoProduto*,              Optional | Nillable)                             \
    A(Filiais,                          xs::WebService_Pedido::ArrayOfFiliais,                  Optional | Nillable, "Filiais")                  \
    M(FinalidadeProduto,                xs::Embarcador_Pedido::FinalidadeProduto*,              Optional | Nillable)                             \
    M(IdDemanda,                        string,                                                 Optional | Nillable)                             \
    M(Imuno,                            Integer,                                                Optional | Nillable)                             \
    M(InativarCadastro,                 Boolean,                                                Optional)                                        \
    M(Largura,                          TXSDecimal*,                                            Optional)                                        \
    M(LarguraCM,                        TXSDecimal*,                                            Optional)                                        \
    M(Lastro,                           TXSDecimal*,                                            Optional)                                        \
    M(LinhaSeparacao,                   xs::Embarcador_Pedido::LinhaSeparacao*,                 Optional | Nillable)                             \
    M(MarcaProduto,                     xs::Embarcador_Pedido::MarcaProduto*,                   Optional | Nillable)                             \
    M(MetroCubito,                      TXSDecimal*,                                            Optional)                                        \
    M(Observacao,                       string,                                                 Optional | Nillable)                             \
    M(ObservacaoCarga,                  string,                                                 Optional | Nillable)                             \
    A(Organizacao,                      xs::WebService_Pedido::ArrayOfOrganizacao,              Optional | Nillable, "Organizacao")              \
    M(OrigemMercadoria,                 string,                                                 Optional | Nillable)                             \
    M(PalletFechado,                    Boolean,                                                Optional)                                        \
    M(PesoLiquidoUnitario,              TXSDecimal*,                                            Optional)                                        \
    M(PesoTotalEmbalagem,               TXSDecimal*,                                            Optional)                                        \
    M(PesoUnitario,                     TXSDecimal*,                                            Optional)                                        \
    A(ProdutoDivisoesCapacidade,        xs::Embarcador_Pedido::ArrayOfProdutoDivisaoCapacidade, Optional | Nillable, "ProdutoDivisaoCapacidade") \
    A(ProdutoLotes,                     xs::Embarcador_NFe::ArrayOfLote,                        Optional | Nillable, "Lote")                     \
    M(QtdPalet,                         TXSDecimal*,                                            Optional)                                        \
    M(Quantidade,                       TXSDecimal*,                                            Optional)                                        \
    M(QuantidadeCaixa,                  Integer,                                                Optional)                                        \
    M(QuantidadeCaixaPorPallet,         Integer,                                                Optional)                                        \
    M(QuantidadeCaixasVazias,           Integer,                                                Optional)                                        \
    M(QuantidadeCaixasVaziasPlanejadas, Integer,                                                Optional)                                        \
    M(QuantidadeEmbalagem,              TXSDecimal*,                                            Optional)                                        \
    M(QuantidadePallet,                 TXSDecimal*,                                            Optional)                                        \
    M(QuantidadePlanejada,              TXSDecimal*,                                            Optional)                                        \
    M(QuantidadePorCaixa,               Integer,                                                Optional)                                        \
    M(Setor,                            string,                                                 Optional | Nillable)                             \
    M(SetorLogistica,                   string,                                                 Optional | Nillable)                             \
    M(SiglaModalidade,                  string,                                                 Optional | Nillable)                             \
    M(SiglaUnidade,                     string,                                                 Optional | Nillable)                             \
    M(TemperaturaTransporte,            string,                                                 Optional | Nillable)                             \
    M(TipoEmbalagem,                    xs::Embarcador_Pedido::TipoEmbalagem*,                  Optional | Nillable)                             \
    M(UnidadeMedida,                    string,                                                 Optional | Nillable)                             \
    M(ValorDesconto,                    TXSDecimal*,                                            Optional)                                        \
    M(ValorTotal,                       TXSDecimal*,                                            Optional)                                        \
    M(ValorUnitario,                    TXSDecimal*,                                            Optional)

// Coluna and Piso are Integers that may be nil, so a reader must keep "no value" apart from the
// number 0. The three TXSDecimal members are the reverse case: they are pointers, yet not
// Nillable, so an amount without a value is left out of the message and not sent as nil.
// UnidadeDeMedida points to a record, unlike Produto's UnidadeMedida, which is plain text. Produto
// holds these entries in ProdutoDivisoesCapacidade, whose items are named
// ProdutoDivisaoCapacidade; the member and its items differ in spelling, and both spellings are
// part of the XML.
#define CARGO_Embarcador_Pedido_ProdutoDivisaoCapacidade_MEMBERS(M, A)                  \
    M(Capacidade,          TXSDecimal*,                            Optional)            \
    M(Coluna,              Integer,                                Optional | Nillable) \
    M(Descricao,           string,                                 Optional | Nillable) \
    M(Piso,                Integer,                                Optional | Nillable) \
    M(Quantidade,          TXSDecimal*,                            Optional)            \
    M(QuantidadePlanejada, TXSDecimal*,                            Optional)            \
    M(UnidadeDeMedida,     xs::Embarcador_Carga::UnidadeDeMedida*, Optional | Nillable)

// Both account members point to the same type, PlanoDeConta, so the compiler does not notice if
// credit and debit are exchanged; only the member name tells them apart. Each is optional and
// nillable by itself, so one may be present without the other and code has to test both. The
// record is in WSCargas and WSNFe, which means PlanoDeConta has to be available in those two
// bindings as well.
#define CARGO_Embarcador_Pedido_FinalidadeProduto_MEMBERS(M, A)                         \
    M(CodigoIntegracao,  string,                                   Optional | Nillable) \
    M(Descricao,         string,                                   Optional | Nillable) \
    M(PlanoContaCredito, xs::Embarcador_Financeiro::PlanoDeConta*, Optional | Nillable) \
    M(PlanoContaDebito,  xs::Embarcador_Financeiro::PlanoDeConta*, Optional | Nillable)

// The first four members repeat those of EnderecoProduto, with the same types and flags, and
// Roteiriza comes on top. The two lists are written out separately, so a change to the common part
// in one does not reach the other. NivelPrioridade and Roteiriza may be omitted but not nil. A
// message without Roteiriza differs from one that says false, and code that treats the two alike
// loses that difference.
#define CARGO_Embarcador_Pedido_LinhaSeparacao_MEMBERS(M, A)                 \
    M(CodigoIntegracao, string,                         Optional | Nillable) \
    M(Descricao,        string,                         Optional | Nillable) \
    M(Filial,           xs::Embarcador_Filial::Filial*, Optional | Nillable) \
    M(NivelPrioridade,  Integer,                        Optional)            \
    M(Roteiriza,        Boolean,                        Optional)

// The same two members make up TipoEmbalagem and Deposito, but a schema type is identified by its
// namespace and name, not by its shape, so each keeps a list of its own; merging them would change
// the type names in the contract. The last row has no backslash. To add a member after Descricao,
// first continue that row with one, or the new row falls outside the macro and is compiled as
// ordinary code.
#define CARGO_Embarcador_Pedido_MarcaProduto_MEMBERS(M, A) \
    M(CodigoIntegracao, string, Optional | Nillable)       \
    M(Descricao,        string, Optional | Nillable)

// Holds the code and description of the packaging and no figures. PesoTotalEmbalagem and
// QuantidadeEmbalagem are members of Produto itself, so two products can point to equal
// TipoEmbalagem records and still differ in packaging weight and quantity. The record is in WSNFe
// as well as WSCargas because Produto, which points to it, is in both.
#define CARGO_Embarcador_Pedido_TipoEmbalagem_MEMBERS(M, A) \
    M(CodigoIntegracao, string, Optional | Nillable)        \
    M(Descricao,        string, Optional | Nillable)

// In WSCargas alone, although the Filial it points to is also in WSNFe. The dependency runs one
// way: a record may be in fewer bindings than the types it uses, but not in more. LinhaSeparacao
// shows the other case: it is in both bindings, so Filial has to be in both. Produto's members
// Canal and CanalDistribuicao are text and do not point to this record.
#define CARGO_Embarcador_Pedido_CanalEntrega_MEMBERS(M, A)                   \
    M(CodigoIntegracao, string,                         Optional | Nillable) \
    M(Descricao,        string,                         Optional | Nillable) \
    M(Filial,           xs::Embarcador_Filial::Filial*, Optional | Nillable)

// Has the same three members as CanalEntrega but is a type of its own, so a pointer to one is not
// accepted where the other is expected. That keeps the two kinds of channel apart at compile time.
// The price is that a change meant for both has to be made in both lists. Filial is optional and
// nillable, so a channel may come without a branch, and code has to check before it follows the
// pointer.
#define CARGO_Embarcador_Pedido_CanalVenda_MEMBERS(M, A)                     \
    M(CodigoIntegracao, string,                         Optional | Nillable) \
    M(Descricao,        string,                         Optional | Nillable) \
    M(Filial,           xs::Embarcador_Filial::Filial*, Optional | Nillable)

// Unlike the two channel records, it has no Filial member, so the record itself does not say which
// branch it belongs to. Both members may be absent or nil, which makes a Deposito without code and
// description valid by this list; code that looks one up by CodigoIntegracao has to check that it
// is there. When editing a list, do not put a line comment inside it: lines are joined at the
// backslashes before comments are removed, so the comment would swallow all the rows after it.
#define CARGO_Embarcador_Pedido_Deposito_MEMBERS(M, A) \
    M(CodigoIntegracao, string, Optional | Nillable)   \
    M(Descricao,        string, Optional | Nillable)

// ListaRateioComponentes holds the breakdown: in the XML its items are elements named
// RateioFreteProdutoComponentes, not named after the member. The list states no relation between
// ValorRateado and the three more specific amounts, so do not assume from it that one is the sum
// of the others. NumeroCarga and NumeroPedido are text in spite of their names, which preserves
// leading zeros: "000123" stays as it is, where an Integer would give 123. The amounts are
// TXSDecimal, which holds decimal text, so a value such as 0.10 is not replaced by the nearest
// binary fraction.
#define CARGO_Embarcador_Pedido_RateioFreteProduto_MEMBERS(M, A)                                                                                   \
    M(ChaveNFe,                 string,                                                      Optional | Nillable)                                  \
    M(CodigoProduto,            string,                                                      Optional | Nillable)                                  \
    M(DescricaoProduto,         string,                                                      Optional | Nillable)                                  \
    A(ListaRateioComponentes,   xs::Embarcador_Pedido::ArrayOfRateioFreteProdutoComponentes, Optional | Nillable, "RateioFreteProdutoComponentes") \
    M(NumeroCarga,              string,                                                      Optional | Nillable)                                  \
    M(NumeroPedido,             string,                                                      Optional | Nillable)                                  \
    M(ValorRateado,             TXSDecimal*,                                                 Optional)                                             \
    M(ValorRateadoFreteLiquido, TXSDecimal*,                                                 Optional)                                             \
    M(ValorRateadoICMS,         TXSDecimal*,                                                 Optional)                                             \
    M(ValorRateadoValePedagio,  TXSDecimal*,                                                 Optional)

// One record is one component, despite the plural name; the plural comes from the schema and is
// also the item name in ListaRateioComponentes. It has no reference back to its
// RateioFreteProduto, so a component taken out of that array no longer tells its product, order or
// load. Rounded shares need not add up to their total: 10.00 split evenly into three at two
// decimals gives 3.33 each and 9.99 together. Code that compares a sum of components with a total
// has to allow for that.
#define CARGO_Embarcador_Pedido_RateioFreteProdutoComponentes_MEMBERS(M, A) \
    M(CodigoIntegracaoComponente, string,      Optional | Nillable)         \
    M(DescricaoComponente,        string,      Optional | Nillable)         \
    M(ValorRateadoComponete,      TXSDecimal*, Optional)

// The A row comes first because rows follow name order, not kind: array and plain members may be
// mixed, and a caller's M and A have to produce members in the order they are met. Data nests on
// two levels: ArrayOfBlocosPedidosCarregamento holds these records, and each has one
// ProtocoloPedido and an array of blocks of its own. In the tables that follow, Produto's
// (Produto3, Produto) is a single argument thanks to its parentheses. Each array there is in the
// same bindings as its element type, so moving a record into another binding means checking its
// array row too.
#define CARGO_Embarcador_Pedido_BlocosPedidosCarregamento_MEMBERS(M, A)                                                           \
    A(BlocosCarregamento, xs::Embarcador_Carga_MontagemCarga::ArrayOfBlocoCarregamento, Optional | Nillable, "BlocoCarregamento") \
    M(ProtocoloPedido,    Integer,                                                      Optional)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_ORDERSPRODUCTS_RECORDS(T, W)                                                   \
    T(W, Embarcador_Pedido, Produto,                       (Produto3, Produto), STD, NO, NO) \
    T(W, Embarcador_Pedido, ProdutoDivisaoCapacidade,      STD,                 STD, NO, NO) \
    T(W, Embarcador_Pedido, FinalidadeProduto,             STD,                 STD, NO, NO) \
    T(W, Embarcador_Pedido, LinhaSeparacao,                STD,                 STD, NO, NO) \
    T(W, Embarcador_Pedido, MarcaProduto,                  STD,                 STD, NO, NO) \
    T(W, Embarcador_Pedido, TipoEmbalagem,                 STD,                 STD, NO, NO) \
    T(W, Embarcador_Pedido, CanalEntrega,                  STD,                 NO,  NO, NO) \
    T(W, Embarcador_Pedido, CanalVenda,                    STD,                 NO,  NO, NO) \
    T(W, Embarcador_Pedido, Deposito,                      STD,                 NO,  NO, NO) \
    T(W, Embarcador_Pedido, RateioFreteProduto,            STD,                 NO,  NO, NO) \
    T(W, Embarcador_Pedido, RateioFreteProdutoComponentes, STD,                 NO,  NO, NO) \
    T(W, Embarcador_Pedido, BlocosPedidosCarregamento,     STD,                 NO,  NO, NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_ORDERSPRODUCTS_ARRAYS(T, W)                                                                                                  \
    T(W, Embarcador_Pedido, ArrayOfProduto,                       xs::Embarcador_Pedido::Produto*,                       STD, STD, NO, NO) \
    T(W, Embarcador_Pedido, ArrayOfProdutoDivisaoCapacidade,      xs::Embarcador_Pedido::ProdutoDivisaoCapacidade*,      STD, STD, NO, NO) \
    T(W, Embarcador_Pedido, ArrayOfRateioFreteProduto,            xs::Embarcador_Pedido::RateioFreteProduto*,            STD, NO,  NO, NO) \
    T(W, Embarcador_Pedido, ArrayOfRateioFreteProdutoComponentes, xs::Embarcador_Pedido::RateioFreteProdutoComponentes*, STD, NO,  NO, NO) \
    T(W, Embarcador_Pedido, ArrayOfBlocosPedidosCarregamento,     xs::Embarcador_Pedido::BlocosPedidosCarregamento*,     STD, NO,  NO, NO)
