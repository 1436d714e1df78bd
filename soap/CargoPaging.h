/*
 * Describes the paged results of the cargo services as macro lists, to which including code
 * applies its own macros. Expanding a container's list calls A once for the page's array and then
 * M once for the total; both calls come from CARGO_PAGING, so a change there reaches every
 * container. CARGO_PAGING_RECORDS calls T once per container and hands W through untouched, with
 * one column per binding. A new container needs a list and a table row under the same XML name.
 * Nothing is expanded here, so Optional, Nillable, Integer and the xs types have to be visible
 * where the lists are used.
 */
#pragma once
// The cargo platform's paging containers (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

// Every paging container has the same two members: the page's items, an array written with
// the item name of its elements, and the total number of records. A container of records owns
// its items (Binding.h); the container of Integers owns nothing.
#define CARGO_PAGING(M, A, Items, Item)                          \
    A(Itens,                 Items,   Optional | Nillable, Item) \
    M(NumeroTotalDeRegistro, Integer, Optional)

// One line per container: its array of items.

#define CARGO_VUR_WebService_PaginacaoOfCTeAverbacaopIzbOyUQ_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::WebService_CTe::ArrayOfCTeAverbacao, "CTeAverbacao")
// Expands to A(Itens, xs::WebService_CTe::ArrayOfCTeComplementar, Optional | Nillable,
// "CTeComplementar") and then M(NumeroTotalDeRegistro, Integer, Optional). Itens is the fixed
// member name while Items is a parameter of CARGO_PAGING, so the two spellings must not be
// swapped.
#define CARGO_VUR_WebService_PaginacaoOfCTeComplementarpIzbOyUQ_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::WebService_CTe::ArrayOfCTeComplementar, "CTeComplementar")
#define CARGO_VUR_WebService_PaginacaoOfCTeFaturapIzbOyUQ_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::WebService_CTe::ArrayOfCTeFatura, "CTeFatura")
// The ending pIzbOyUQ is part of the XML name and must be spelled alike here and in the table row.
// In this file it goes with items from WebService_CTe, as 6G1AQy_Sx goes with Embarcador_NFe.
#define CARGO_VUR_WebService_PaginacaoOfCTepIzbOyUQ_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::WebService_CTe::ArrayOfCTe, "CTe")
#define CARGO_VUR_WebService_PaginacaoOfCanhoto6G1AQy_Sx_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::Embarcador_NFe::ArrayOfCanhoto, "Canhoto")
#define CARGO_VUR_WebService_PaginacaoOfCanhotoAvulso6G1AQy_Sx_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::Embarcador_NFe::ArrayOfCanhotoAvulso, "CanhotoAvulso")
#define CARGO_VUR_WebService_PaginacaoOfCarregamentoYCIsJlsP_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::Embarcador_Carga::ArrayOfCarregamento, "Carregamento")
#define CARGO_VUR_WebService_PaginacaoOfDadosNotaFiscalgj5B5PAD_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::WebService_NFe::ArrayOfDadosNotaFiscal, "DadosNotaFiscal")
#define CARGO_VUR_WebService_PaginacaoOfMDFeUBGeyIFJ_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::WebService_MDFe::ArrayOfMDFe, "MDFe")
#define CARGO_VUR_WebService_PaginacaoOfModeloVeicularYCIsJlsP_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::Embarcador_Carga::ArrayOfModeloVeicular, "ModeloVeicular")
#define CARGO_VUR_WebService_PaginacaoOfNotaFiscal6G1AQy_Sx_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::Embarcador_NFe::ArrayOfNotaFiscal, "NotaFiscal")
// Two containers hold items called Protocolos, and only the ending of the XML name tells them
// apart. This one takes them from WebService_Carga and has STD under both WSCargas and WSNFe; the
// next takes them from Embarcador_Documentos and has STD under WSCargas alone.
#define CARGO_VUR_WebService_PaginacaoOfProtocolosVQbIXuKl_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::WebService_Carga::ArrayOfProtocolos, "Protocolos")
#define CARGO_VUR_WebService_PaginacaoOfProtocolosoGuvdyq5_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::Embarcador_Documentos::ArrayOfProtocolos, "Protocolos")
// The namespace of the items does not decide the binding: these come from WebService_Pedido, yet
// the row has STD under WSCargas.
#define CARGO_VUR_WebService_PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::WebService_Pedido::ArrayOfRetornoAlteracaoPedido, "RetornoAlteracaoPedido")
#define CARGO_VUR_WebService_PaginacaoOfTipoCargaEmbarcadorYCIsJlsP_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::Embarcador_Carga::ArrayOfTipoCargaEmbarcador, "TipoCargaEmbarcador")
#define CARGO_VUR_WebService_PaginacaoOfTipoOperacaoYCIsJlsP_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::Embarcador_Carga::ArrayOfTipoOperacao, "TipoOperacao")
#define CARGO_VUR_WebService_PaginacaoOfTitulopIzbOyUQ_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::WebService_CTe::ArrayOfTitulo, "Titulo")
#define CARGO_VUR_WebService_PaginacaoOfValePedagioVQbIXuKl_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::WebService_Carga::ArrayOfValePedagio, "ValePedagio")
// The item name is the lower-case "int", and XML names are case-sensitive, so "Int" would name a
// different element.
#define CARGO_VUR_WebService_PaginacaoOfint_MEMBERS(M, A) \
    CARGO_PAGING(M, A, xs::SerializationArrays::ArrayOfint, "int")

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_PAGING_RECORDS(T, W)                                                      \
    T(W, VUR_WebService, PaginacaoOfCTeAverbacaopIzbOyUQ,           NO,  NO,  STD, NO)  \
    T(W, VUR_WebService, PaginacaoOfCTeComplementarpIzbOyUQ,        NO,  NO,  STD, NO)  \
    T(W, VUR_WebService, PaginacaoOfCTeFaturapIzbOyUQ,              NO,  NO,  STD, NO)  \
    T(W, VUR_WebService, PaginacaoOfCTepIzbOyUQ,                    NO,  NO,  STD, NO)  \
    T(W, VUR_WebService, PaginacaoOfCanhoto6G1AQy_Sx,               NO,  STD, NO,  NO)  \
    T(W, VUR_WebService, PaginacaoOfCanhotoAvulso6G1AQy_Sx,         NO,  STD, NO,  NO)  \
    T(W, VUR_WebService, PaginacaoOfCarregamentoYCIsJlsP,           STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, PaginacaoOfDadosNotaFiscalgj5B5PAD,        NO,  STD, NO,  NO)  \
    T(W, VUR_WebService, PaginacaoOfMDFeUBGeyIFJ,                   NO,  NO,  NO,  STD) \
    T(W, VUR_WebService, PaginacaoOfModeloVeicularYCIsJlsP,         STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, PaginacaoOfNotaFiscal6G1AQy_Sx,            NO,  STD, NO,  NO)  \
    T(W, VUR_WebService, PaginacaoOfProtocolosVQbIXuKl,             STD, STD, NO,  NO)  \
    T(W, VUR_WebService, PaginacaoOfProtocolosoGuvdyq5,             STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H, STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP,    STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, PaginacaoOfTipoOperacaoYCIsJlsP,           STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, PaginacaoOfTitulopIzbOyUQ,                 NO,  NO,  STD, NO)  \
    T(W, VUR_WebService, PaginacaoOfValePedagioVQbIXuKl,            STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, PaginacaoOfint,                            STD, NO,  STD, NO)
