/*
 * Describes each message record once, as a list macro of members, and each interface once, as a
 * list macro of operations; the declarations here and the definitions in the source file both
 * expand these lists. A caller fills a request record such as Viagem, passes it to an operation of
 * the SOAP interface and gets back an answer record or an array of them. The HTTP interfaces offer
 * only operations whose parameters can all be written as text. The order of the declarations
 * matters: forward declarations, then arrays, then records that hold arrays by value, then element
 * classes, then the interfaces that use them all. Initialization registers the types.
 */
#pragma once
// Binding of the fleet and route-monitoring service: one service published three ways, as the
// SOAP interface SiviraFullWebServiceSoap and as the HTTP GET and HTTP POST interfaces
// SiviraFullWebServiceHttpGet and SiviraFullWebServiceHttpPost, with the message types of its
// schema. Everything lies in the route-monitoring service namespace.
//
// Most types are one class of their XML name. Four types have a complex-type class with a "2"
// (the SOAP interface's results) and an element class of the XML name derived from it (the HTTP
// interfaces' results): Retorno, StatusVeiculo, sgrCancelaProgramacaoResult and
// sgrRetornaReservasClienteResult. The XML name ReturnDataset has two unrelated classes,
// ReturnDataset and ReturnDataset2, that hold the data set's schema document as a counted
// reference (never parsed here). Three answer arrays have a numbered twin for the SOAP interface.
//
// Every operation takes the caller's credentials first (Login, Senha): the service's own
// protocol, passed as given and never logged.

#include <cstdint>
#include <span>

#include "BindingRegistration.h"
#include "Namespaces.h"
#include "soap/Binding.h"

namespace korva::soap::WSIntegracaoRavex {

KORVA_SOAP_BINDING_ALIASES();

// The forward declarations let the arrays and records below name classes that are completed
// further down: ArrayOfTable1 needs Table1* long before Table1 is declared, and a pointer to an
// incomplete class is enough. The four element classes are left out because nothing names them
// before their own declaration near the end.
class sgrRetornaReservasClienteResult2;
class ReturnDataset;
class ReturnDataset2;
class sgrRetornaReservasCliente;
class sgrAdicionarProgramacaoResult;
class Retorno2;
class Table1;
class sgrCancelaProgramacaoResult2;
class sgrEditarProgramacaoResult;
class programacao;
class DestinatarioProgramacao;
class Viagem;
class Anomalia;
class CoordenadaRoteiro;
class Indicadores;
class RoteiroViagem;
class ViagemPlanejada;
class EntregaPlanejada;
class StatusVeiculo2;
class ItemAnomalia;
class NotaEntregue;
class Pessoa;
class Motorista;
class Item;
class Entrega;
class NotaFiscal;
class RetornoDevolucao;
class ItemDevolucao;
class Cliente;
class Transportadora;
class Produto;

// The numbered arrays are the SOAP interface's results, registered under the XML name of their
// unnumbered twins.
KORVA_SOAP_ARRAY(ArrayOfTable1, ns::RouteMonitoring, "ArrayOfTable1", Table1*);
// Arrays hold pointers to records, and they are declared ahead of the records because the records
// contain them by value: programacao has an ArrayOfDestinatarioProgramacao member, not a pointer
// to one, so that array type must already be known when programacao is declared.
KORVA_SOAP_ARRAY(ArrayOfDestinatarioProgramacao, ns::RouteMonitoring,
                 "ArrayOfDestinatarioProgramacao", DestinatarioProgramacao*);
KORVA_SOAP_ARRAY(ArrayOfEntrega, ns::RouteMonitoring, "ArrayOfEntrega", Entrega*);
// Together with ArrayOfEntrega and ArrayOfItem this forms the nesting of a trip: Viagem holds
// Entregas, each Entrega holds NotasFiscais, and each NotaFiscal holds Itens. A trip with 2
// deliveries of 3 invoices each thus has 6 NotaFiscal records, spread over 2 arrays.
KORVA_SOAP_ARRAY(ArrayOfNotaFiscal, ns::RouteMonitoring, "ArrayOfNotaFiscal", NotaFiscal*);
KORVA_SOAP_ARRAY(ArrayOfItem, ns::RouteMonitoring, "ArrayOfItem", Item*);
KORVA_SOAP_ARRAY(ArrayOfEntregaPlanejada, ns::RouteMonitoring, "ArrayOfEntregaPlanejada",
                 EntregaPlanejada*);
KORVA_SOAP_ARRAY(ArrayOfCoordenadaRoteiro, ns::RouteMonitoring, "ArrayOfCoordenadaRoteiro",
                 CoordenadaRoteiro*);
KORVA_SOAP_ARRAY(ArrayOfItemDevolucao, ns::RouteMonitoring, "ArrayOfItemDevolucao",
                 ItemDevolucao*);
KORVA_SOAP_ARRAY(ArrayOfItemAnomalia, ns::RouteMonitoring, "ArrayOfItemAnomalia", ItemAnomalia*);
// Has no numbered twin, because ConsultaIndicadores, the operation that returns it, exists only in
// the SOAP interface.
KORVA_SOAP_ARRAY(ArrayOfIndicadores, ns::RouteMonitoring, "ArrayOfIndicadores", Indicadores*);
// Both twins hold the same RetornoDevolucao* items, so code that works on one item serves the SOAP
// and the HTTP answers alike; only code that names the array type has to choose between the two.
KORVA_SOAP_ARRAY(ArrayOfRetornoDevolucao2, ns::RouteMonitoring, "ArrayOfRetornoDevolucao",
                 RetornoDevolucao*);
KORVA_SOAP_ARRAY(ArrayOfRetornoDevolucao, ns::RouteMonitoring, "ArrayOfRetornoDevolucao",
                 RetornoDevolucao*);
KORVA_SOAP_ARRAY(ArrayOfAnomalia2, ns::RouteMonitoring, "ArrayOfAnomalia", Anomalia*);
KORVA_SOAP_ARRAY(ArrayOfAnomalia, ns::RouteMonitoring, "ArrayOfAnomalia", Anomalia*);
KORVA_SOAP_ARRAY(ArrayOfNotaEntregue2, ns::RouteMonitoring, "ArrayOfNotaEntregue",
                 NotaEntregue*);
KORVA_SOAP_ARRAY(ArrayOfNotaEntregue, ns::RouteMonitoring, "ArrayOfNotaEntregue", NotaEntregue*);

// Member lists. Viagem.Entregas, Entrega.NotasFiscais and NotaFiscal.Itens register no item
// name: their items take the runtime's default element name.

// Loading schedules: the schedule sent by the import, add and edit operations, with its
// destinations; the answers of the schedule operations, each data-set answer with its schema
// document; the customer's reservations, one Table1 row each.

#define WSIntegracaoRavex_programacao_MEMBERS(M, A)                                                   \
    M(nrProgramacao,             string,                         Optional)                            \
    M(cdProduto,                 string,                         Optional)                            \
    M(vlPeso,                    TXSDecimal*,                    Nillable)                            \
    M(cdTipoCarga,               string,                         Optional)                            \
    M(nrCGCCPFLocalCarregamento, string,                         Optional)                            \
    M(dtPrevIniCarreg,           TXSDateTime*,                   Required)                            \
    M(dtPrevFimCarreg,           TXSDateTime*,                   Required)                            \
    M(dtConfirmacao,             TXSDateTime*,                   Required)                            \
    A(destinatarios,             ArrayOfDestinatarioProgramacao, Optional, "DestinatarioProgramacao")
// Each M entry gives a member's name, type and occurrence flag; an A entry adds the name of the
// array's item element. Two destinations therefore travel as one destinatarios element with two
// DestinatarioProgramacao children. M gets no separate XML name, so renaming a member in the list
// also changes the name handed to the registration.
KORVA_SOAP_CLASS(programacao, TRemotable, ns::RouteMonitoring, "programacao",
                 WSIntegracaoRavex_programacao_MEMBERS);

// The destination's dtPrevChegada is Required yet held through a pointer, as are the three dates
// of the schedule itself. The type therefore does not force a value: whoever builds the record has
// to set the date before sending it. The quantity vlProdutoDestinatario is Nillable, so it may
// stay without a value.
#define WSIntegracaoRavex_DestinatarioProgramacao_MEMBERS(M, A) \
    M(nrCGCCPFLocalDescarga,  string,       Optional)           \
    M(dsCliDestino,           string,       Optional)           \
    M(cdCidDestino,           string,       Optional)           \
    M(dtPrevChegada,          TXSDateTime*, Required)           \
    M(cdProdutoDestinatario,  string,       Optional)           \
    M(vlProdutoDestinatario,  TXSDecimal*,  Nillable)           \
    M(nrControleProgramacao1, string,       Optional)           \
    M(Observacao,             string,       Optional)           \
    M(flTrocaNota,            string,       Optional)
// One schedule can have several of these, each with its own nrControleProgramacao1. In the
// reservations answer the control numbers sit directly in the Table1 row instead, under upper-case
// names.
KORVA_SOAP_CLASS(DestinatarioProgramacao, TRemotable,
                 ns::RouteMonitoring, "DestinatarioProgramacao",
                 WSIntegracaoRavex_DestinatarioProgramacao_MEMBERS);

// Answers both sgrImportarProgramacao and sgrAdicionarProgramacao, so the answer's type does not
// tell which of the two was called. ReturnID is the one Required member; the description and the
// data set are Optional, so test the ReturnDataset pointer before reading its schema.
#define WSIntegracaoRavex_sgrAdicionarProgramacaoResult_MEMBERS(M, A) \
    M(ReturnID,          Integer,        Required)                    \
    M(ReturnDescription, string,         Optional)                    \
    M(ReturnDataset,     ReturnDataset*, Optional)
KORVA_SOAP_CLASS(sgrAdicionarProgramacaoResult, TRemotable,
                 ns::RouteMonitoring, "sgrAdicionarProgramacaoResult",
                 WSIntegracaoRavex_sgrAdicionarProgramacaoResult_MEMBERS);

// Has the same three member names as sgrAdicionarProgramacaoResult, but its data set is a
// ReturnDataset2*. The classes are unrelated, so a pointer taken from an edit answer cannot be
// passed to a function that expects the one from an add answer, although the contents are laid out
// alike.
#define WSIntegracaoRavex_sgrEditarProgramacaoResult_MEMBERS(M, A) \
    M(ReturnID,          Integer,         Required)                \
    M(ReturnDescription, string,          Optional)                \
    M(ReturnDataset,     ReturnDataset2*, Optional)
KORVA_SOAP_CLASS(sgrEditarProgramacaoResult, TRemotable,
                 ns::RouteMonitoring, "sgrEditarProgramacaoResult",
                 WSIntegracaoRavex_sgrEditarProgramacaoResult_MEMBERS);

// Reference is used for this member only: the document is an interface reference, not a record
// pointer or a plain value like the members of the other lists.
#define WSIntegracaoRavex_ReturnDataset_MEMBERS(M, A) \
    M(schema, IXMLDocument, Reference)
KORVA_SOAP_CLASS(ReturnDataset, TRemotable, ns::RouteMonitoring, "ReturnDataset",
                 WSIntegracaoRavex_ReturnDataset_MEMBERS);
// Shares both the XML name and the member list with ReturnDataset, so the XML name alone does not
// determine the class. The member that holds it does: sgrEditarProgramacaoResult names
// ReturnDataset2, sgrAdicionarProgramacaoResult names ReturnDataset.
KORVA_SOAP_CLASS(ReturnDataset2, TRemotable, ns::RouteMonitoring, "ReturnDataset",
                 WSIntegracaoRavex_ReturnDataset_MEMBERS);

// The cancellation answers with Codigo and Mensagem, where adding and editing answer with ReturnID
// and ReturnDescription. Code that handles the schedule operations together has to read the
// outcome from a different member for the cancellation.
#define WSIntegracaoRavex_sgrCancelaProgramacaoResult2_MEMBERS(M, A) \
    M(Codigo,   Integer, Required)                                   \
    M(Mensagem, string,  Optional)
// The class is registered under the XML name without the digit, which in C++ belongs to the
// element class derived from it below. Look for the XML name in the third argument, not in the
// class name.
KORVA_SOAP_CLASS(sgrCancelaProgramacaoResult2, TRemotable,
                 ns::RouteMonitoring, "sgrCancelaProgramacaoResult",
                 WSIntegracaoRavex_sgrCancelaProgramacaoResult2_MEMBERS);

// A wrapper with a single pointer. The rows are reached in two steps, first this pointer and then
// its Table array. The pointer is Optional, so a null here has to be handled before Table is
// touched; it is a different case from a wrapper that is present with no rows.
#define WSIntegracaoRavex_sgrRetornaReservasClienteResult2_MEMBERS(M, A) \
    M(sgrRetornaReservasCliente, sgrRetornaReservasCliente*, Optional)
KORVA_SOAP_CLASS(sgrRetornaReservasClienteResult2, TRemotable,
                 ns::RouteMonitoring, "sgrRetornaReservasClienteResult",
                 WSIntegracaoRavex_sgrRetornaReservasClienteResult2_MEMBERS);

// The array element is called Table and its item elements Table1. The names differ, so the item
// name must be given through A; taking it from the member name would look for the wrong element.
#define WSIntegracaoRavex_sgrRetornaReservasCliente_MEMBERS(M, A) \
    A(Table, ArrayOfTable1, Optional, "Table1")
KORVA_SOAP_CLASS(sgrRetornaReservasCliente, TRemotable,
                 ns::RouteMonitoring, "sgrRetornaReservasCliente",
                 WSIntegracaoRavex_sgrRetornaReservasCliente_MEMBERS);

// One flat row per reservation, with the city codes next to their names and the state code next to
// its text. All columns are strings except four dates, which are pointers. The numbered control
// columns run 1, 2, 3, 4 and 6, so code that builds the names in a loop must not assume an
// unbroken range.
#define WSIntegracaoRavex_Table1_MEMBERS(M, A)        \
    M(CDMONIT,                string,       Optional) \
    M(CDPROGRAMACAO,          string,       Optional) \
    M(NRPLACA,                string,       Optional) \
    M(CARRETA1,               string,       Optional) \
    M(NRCPFMOT,               string,       Optional) \
    M(DSMOT,                  string,       Optional) \
    M(FLSITUACAO,             string,       Optional) \
    M(DSFLSITUACAO,           string,       Optional) \
    M(CDCIDORIG,              string,       Optional) \
    M(DSNOMECIDORIG,          string,       Optional) \
    M(CDCIDDEST,              string,       Optional) \
    M(DSNOMECIDDEST,          string,       Optional) \
    M(NRCONTROLEPROGRAMACAO1, string,       Optional) \
    M(NRCONTROLEPROGRAMACAO2, string,       Optional) \
    M(NRCONTROLEPROGRAMACAO3, string,       Optional) \
    M(NRCONTROLEPROGRAMACAO4, string,       Optional) \
    M(NRCONTROLEPROGRAMACAO6, string,       Optional) \
    M(DTINCL,                 TXSDateTime*, Required) \
    M(CARACTERISTICAVEICULO,  string,       Optional) \
    M(DSNOMEDESTINATARIO,     string,       Optional) \
    M(DTPREVORIG,             TXSDateTime*, Required) \
    M(DTPREVCHEGADA,          TXSDateTime*, Required) \
    M(DTULTPOS,               TXSDateTime*, Required) \
    M(PROGRAMADORINCLUSAO,    string,       Optional)
// The upper-case names are kept as they are because XML names are case-sensitive: NRPLACA here and
// Placa in the trip records are different elements.
KORVA_SOAP_CLASS(Table1, TRemotable, ns::RouteMonitoring, "Table1",
                 WSIntegracaoRavex_Table1_MEMBERS);

// The generic answer of the authentication, the imports and the trip cancellations.

#define WSIntegracaoRavex_Retorno2_MEMBERS(M, A) \
    M(Id,            Integer, Required)          \
    M(Mensagem,      string,  Optional)          \
    M(Identificador, string,  Optional)
// Id is the one member that must occur; Mensagem and Identificador may be absent, so an empty text
// is not by itself an outcome. The HTTP interfaces return the derived Retorno, which can be
// handled through a Retorno2* as well.
KORVA_SOAP_CLASS(Retorno2, TRemotable, ns::RouteMonitoring, "Retorno",
                 WSIntegracaoRavex_Retorno2_MEMBERS);

// Trips with their deliveries, invoices and items; planned trips; routes.

#define WSIntegracaoRavex_Viagem_MEMBERS(M, A)           \
    M(Identificador,           string,         Optional) \
    M(EstimativaInicio,        TXSDateTime*,   Required) \
    M(EstimativaFim,           TXSDateTime*,   Required) \
    M(IdCliente,               Integer,        Nillable) \
    M(IdEmbarcador,            Integer,        Nillable) \
    M(IdUnidade,               Integer,        Nillable) \
    M(CNPJUnidade,             string,         Optional) \
    M(IdCooperativa,           Integer,        Nillable) \
    M(IdTransportadora,        Integer,        Nillable) \
    M(CodigoOrigem,            string,         Optional) \
    M(Origem,                  string,         Optional) \
    M(CodigoDestino,           string,         Optional) \
    M(Destino,                 string,         Optional) \
    M(TemperaturaMinima,       Integer,        Nillable) \
    M(TemperaturaMaxima,       Integer,        Nillable) \
    M(Produto,                 string,         Optional) \
    M(Observacoes,             string,         Optional) \
    M(Motorista,               string,         Optional) \
    M(Placa,                   string,         Optional) \
    M(FoneMotorista,           string,         Optional) \
    M(Tipo,                    string,         Optional) \
    M(Peso,                    TXSDecimal*,    Nillable) \
    M(Valor,                   TXSDecimal*,    Nillable) \
    M(Cubagem,                 TXSDecimal*,    Nillable) \
    M(ViagemPrioritaria,       Integer,        Required) \
    M(Entregas,                ArrayOfEntrega, Optional) \
    M(NumeroOrdemCarregamento, string,         Optional) \
    M(QtdCaixas,               Integer,        Required) \
    M(PossuiOrdemEspecial,     Boolean,        Required) \
    M(InicioCarregamento,      TXSDateTime*,   Nillable) \
    M(FimCarregamento,         TXSDateTime*,   Nillable) \
    M(InicioPreFrio,           TXSDateTime*,   Nillable)
// Motorista and Produto are plain strings here, not pointers to the records of the same names,
// which travel separately through ImportarMotorista and ImportarProduto. The temperature limits
// are Integers, so a limit of -18.5 cannot be expressed. ViagemPrioritaria is an Integer as well,
// while PossuiOrdemEspecial is a Boolean.
KORVA_SOAP_CLASS(Viagem, TRemotable, ns::RouteMonitoring, "Viagem",
                 WSIntegracaoRavex_Viagem_MEMBERS);

// Position, weight, volume and value are Nillable in a delivery, so a reader has to test those
// pointers; the two estimated times are Required. The four reception bounds are strings rather
// than time values, which leaves their format to the caller: neither the type nor the flag checks
// it.
#define WSIntegracaoRavex_Entrega_MEMBERS(M, A)      \
    M(Sequencia,        SmallInt,          Required) \
    M(Codigo,           string,            Optional) \
    M(Referencia,       string,            Optional) \
    M(Latitude,         TXSDecimal*,       Nillable) \
    M(Longitude,        TXSDecimal*,       Nillable) \
    M(EstimativaInicio, TXSDateTime*,      Required) \
    M(EstimativaFim,    TXSDateTime*,      Required) \
    M(Peso,             TXSDecimal*,       Nillable) \
    M(Cubagem,          TXSDecimal*,       Nillable) \
    M(Valor,            TXSDecimal*,       Nillable) \
    M(Endereco,         string,            Optional) \
    M(Bairro,           string,            Optional) \
    M(Cidade,           string,            Optional) \
    M(TipoCliente,      string,            Optional) \
    M(NotasFiscais,     ArrayOfNotaFiscal, Optional) \
    M(QtdCaixas,        Integer,           Required) \
    M(TempoEntrega,     Integer,           Nillable) \
    M(IniRecebManha,    string,            Optional) \
    M(FimRecebManha,    string,            Optional) \
    M(IniRecebTarde,    string,            Optional) \
    M(FimRecebTarde,    string,            Optional)
// Sequencia is a SmallInt, so it ends at 32767. The planned counterpart, EntregaPlanejada, uses an
// Integer for the same member, so a number copied from there into this record has to fit the
// smaller range.
KORVA_SOAP_CLASS(Entrega, TRemotable, ns::RouteMonitoring, "Entrega",
                 WSIntegracaoRavex_Entrega_MEMBERS);

// The invoice repeats the data of the sales staff as flat strings instead of referring to Pessoa
// records. Salesperson, promoter and manager each have a Codigo, an Id, a name, a phone and an
// e-mail member; the supervisor has no Id member, so a routine that fills the four roles alike
// needs an exception there.
#define WSIntegracaoRavex_NotaFiscal_MEMBERS(M, A) \
    M(Sequencia,          SmallInt,     Required)  \
    M(Numero,             string,       Optional)  \
    M(Serie,              Integer,      Nillable)  \
    M(TipoOperacao,       string,       Optional)  \
    M(Referencia,         string,       Optional)  \
    M(EstimativaInicio,   TXSDateTime*, Required)  \
    M(EstimativaFim,      TXSDateTime*, Required)  \
    M(Peso,               TXSDecimal*,  Nillable)  \
    M(PesoLiquido,        TXSDecimal*,  Nillable)  \
    M(Cubagem,            TXSDecimal*,  Nillable)  \
    M(Valor,              TXSDecimal*,  Nillable)  \
    M(Observacoes,        string,       Optional)  \
    M(CodigoVendedor,     string,       Optional)  \
    M(CodigoPromotor,     string,       Optional)  \
    M(CodigoSupervisor,   string,       Optional)  \
    M(CodigoGerente,      string,       Optional)  \
    M(IdVendedor,         string,       Optional)  \
    M(NomeVendedor,       string,       Optional)  \
    M(FoneVendedor,       string,       Optional)  \
    M(EmailVendedor,      string,       Optional)  \
    M(NomeSupervisor,     string,       Optional)  \
    M(FoneSupervisor,     string,       Optional)  \
    M(EmailSupervisor,    string,       Optional)  \
    M(IdPromotor,         string,       Optional)  \
    M(NomePromotor,       string,       Optional)  \
    M(FonePromotor,       string,       Optional)  \
    M(EmailPromotor,      string,       Optional)  \
    M(IdGerente,          string,       Optional)  \
    M(NomeGerente,        string,       Optional)  \
    M(FoneGerente,        string,       Optional)  \
    M(EmailGerente,       string,       Optional)  \
    M(Itens,              ArrayOfItem,  Optional)  \
    M(DivisaoEmpresarial, Integer,      Nillable)  \
    M(NumeroOrdem,        string,       Optional)  \
    M(QtdCaixas,          Integer,      Required)  \
    M(OrdemEspecial,      Boolean,      Required)  \
    M(NumeroPedido,       Integer,      Nillable)
// Serie, DivisaoEmpresarial and NumeroPedido are Nillable but typed as Integer, not as pointers,
// so the null test that suits Peso or Valor does not apply to them. NumeroOrdem, next to them, is
// a string and can hold letters or leading zeros that NumeroPedido cannot.
KORVA_SOAP_CLASS(NotaFiscal, TRemotable, ns::RouteMonitoring, "NotaFiscal",
                 WSIntegracaoRavex_NotaFiscal_MEMBERS);

// Sequencia is a Byte, with a range of 0 to 255. Numbered from 1, the items of one invoice fit up
// to the 255th; the number 256 would wrap to 0 when stored. The limit applies to each invoice,
// since every invoice has its own Itens array.
#define WSIntegracaoRavex_Item_MEMBERS(M, A)       \
    M(Sequencia,           Byte,         Required) \
    M(Codigo,              string,       Optional) \
    M(Descricao,           string,       Optional) \
    M(Unidade,             string,       Optional) \
    M(Quantidade,          TXSDecimal*,  Required) \
    M(ValorUnitario,       TXSDecimal*,  Required) \
    M(PesoUnitario,        TXSDecimal*,  Required) \
    M(PesoTotalBruto,      TXSDecimal*,  Required) \
    M(PesoTotalLiquido,    TXSDecimal*,  Required) \
    M(PesoLiquidoUnitario, TXSDecimal*,  Required) \
    M(CubagemUnitaria,     TXSDecimal*,  Required) \
    M(Lote,                string,       Optional) \
    M(ValidoAte,           TXSDateTime*, Nillable) \
    M(FabricadoEm,         TXSDateTime*, Nillable) \
    M(DiasValidade,        Integer,      Required)
// All quantities, prices, weights and volumes are Required pointers, unlike the Nillable ones of
// the invoice, delivery and trip above it. Code that leaves an unknown weight unset on those
// levels cannot do the same for an item. ValidoAte and FabricadoEm may be left without a value,
// but DiasValidade may not.
KORVA_SOAP_CLASS(Item, TRemotable, ns::RouteMonitoring, "Item", WSIntegracaoRavex_Item_MEMBERS);

// Totals and counts are members of their own beside the Entregas array, and nothing in the list
// ties them together. With three EntregaPlanejada items in the array, QtdEntregas is still
// whatever the sender assigned, so update both when a delivery is added or removed.
#define WSIntegracaoRavex_ViagemPlanejada_MEMBERS(M, A)                        \
    M(Id,               Integer,                 Required)                     \
    M(Identificador,    string,                  Optional)                     \
    M(DataCriacao,      TXSDateTime*,            Required)                     \
    M(DataEstimada,     TXSDateTime*,            Required)                     \
    M(CodigoRota,       string,                  Optional)                     \
    M(IdVeiculo,        Integer,                 Required)                     \
    M(PesoTotal,        TXSDecimal*,             Required)                     \
    M(PesoLiquidoTotal, TXSDecimal*,             Required)                     \
    M(CubagemTotal,     TXSDecimal*,             Required)                     \
    M(ValorTotal,       TXSDecimal*,             Required)                     \
    M(QtdCaixas,        Integer,                 Required)                     \
    M(QtdEntregas,      Integer,                 Required)                     \
    M(DataConfirmacao,  TXSDateTime*,            Nillable)                     \
    M(Observacoes,      string,                  Optional)                     \
    M(IdEmbarcador,     Integer,                 Nillable)                     \
    M(IdUnidade,        Integer,                 Nillable)                     \
    M(IdCooperativa,    Integer,                 Nillable)                     \
    M(IdTransportadora, Integer,                 Nillable)                     \
    M(Status,           Integer,                 Required)                     \
    M(Placa,            string,                  Optional)                     \
    M(CNPJUnidade,      string,                  Optional)                     \
    M(OrdemEmbarque,    string,                  Optional)                     \
    M(Doca,             string,                  Optional)                     \
    A(Entregas,         ArrayOfEntregaPlanejada, Optional, "EntregaPlanejada")
// Not interchangeable with Viagem: the vehicle appears both as the Required IdVeiculo and as the
// Optional Placa, and the totals are Required. Its Entregas member names its item element,
// EntregaPlanejada, explicitly, whereas the Entregas of Viagem has another item type and no
// registered item name.
KORVA_SOAP_CLASS(ViagemPlanejada, TRemotable, ns::RouteMonitoring, "ViagemPlanejada",
                 WSIntegracaoRavex_ViagemPlanejada_MEMBERS);

// Refers to the customer by the string CodigoCliente and carries no address or position, unlike
// Entrega. The weights, volume and value are Required pointers, so each has to be set even when
// the amount is zero.
#define WSIntegracaoRavex_EntregaPlanejada_MEMBERS(M, A) \
    M(Id,               Integer,      Required)          \
    M(DataCriacao,      TXSDateTime*, Required)          \
    M(CodigoCliente,    string,       Optional)          \
    M(IdReferencia,     Integer,      Required)          \
    M(PesoTotal,        TXSDecimal*,  Required)          \
    M(PesoLiquidoTotal, TXSDecimal*,  Required)          \
    M(CubagemTotal,     TXSDecimal*,  Required)          \
    M(ValorTotal,       TXSDecimal*,  Required)          \
    M(QtdCaixas,        Integer,      Required)          \
    M(Sequencia,        Integer,      Required)          \
    M(Observacoes,      string,       Optional)          \
    M(Status,           Integer,      Required)          \
    M(EstimativaInicio, TXSDateTime*, Required)          \
    M(EstimativaFim,    TXSDateTime*, Required)
// Sequencia and the position in the Entregas array are independent: sorting the array does not
// renumber the deliveries, so change Sequencia too when the order of the stops changes.
KORVA_SOAP_CLASS(EntregaPlanejada, TRemotable, ns::RouteMonitoring, "EntregaPlanejada",
                 WSIntegracaoRavex_EntregaPlanejada_MEMBERS);

// Identifies the trip by Identificador and Placa, both Optional strings, so the record type
// accepts a route with neither of them filled. Coordenadas is a wrapped array with an item name of
// its own; Observacoes follows it in the list, and the header and the source file both see the
// members in this order.
#define WSIntegracaoRavex_RoteiroViagem_MEMBERS(M, A)                         \
    M(Identificador, string,                   Optional)                      \
    M(Placa,         string,                   Optional)                      \
    A(Coordenadas,   ArrayOfCoordenadaRoteiro, Optional, "CoordenadaRoteiro") \
    M(Observacoes,   string,                   Optional)
KORVA_SOAP_CLASS(RoteiroViagem, TRemotable, ns::RouteMonitoring, "RoteiroViagem",
                 WSIntegracaoRavex_RoteiroViagem_MEMBERS);

#define WSIntegracaoRavex_CoordenadaRoteiro_MEMBERS(M, A) \
    M(Latitude,  TXSDecimal*, Required)                   \
    M(Longitude, TXSDecimal*, Required)                   \
    M(Orderm,    Integer,     Required)
// Orderm is a value separate from the point's index in Coordenadas. For three points the sender
// sets Orderm three times; appending them to the array does not assign it. Both coordinates are
// Required pointers and must be set for each point.
KORVA_SOAP_CLASS(CoordenadaRoteiro, TRemotable, ns::RouteMonitoring, "CoordenadaRoteiro",
                 WSIntegracaoRavex_CoordenadaRoteiro_MEMBERS);

// Master data: sales people, managers, supervisors and promoters (Pessoa), drivers, customers,
// carriers, products.

#define WSIntegracaoRavex_Pessoa_MEMBERS(M, A) \
    M(Cargo,   string, Optional)               \
    M(Celular, string, Optional)               \
    M(Codigo,  string, Optional)               \
    M(Email,   string, Optional)               \
    M(Fone,    string, Optional)               \
    M(Nome,    string, Optional)
// One record serves four import operations, for salespeople, managers, supervisors and promoters.
// The operation called decides the role, while Cargo is only text, so passing a manager to
// ImportarVendedor compiles without complaint.
KORVA_SOAP_CLASS(Pessoa, TRemotable, ns::RouteMonitoring, "Pessoa",
                 WSIntegracaoRavex_Pessoa_MEMBERS);

// Ativo and TempoServico are the only Required members, and both are held by value. There is no
// null to show that one was forgotten, so set them explicitly on a new record. The five dates are
// Nillable pointers and can be left without a value, for example DataDemissao for a driver still
// employed.
#define WSIntegracaoRavex_Motorista_MEMBERS(M, A)         \
    M(Apelido,                    string,       Optional) \
    M(Nome,                       string,       Optional) \
    M(Endereco,                   string,       Optional) \
    M(Complemento,                string,       Optional) \
    M(Cep,                        string,       Optional) \
    M(Cidade,                     string,       Optional) \
    M(Estado,                     string,       Optional) \
    M(RG,                         string,       Optional) \
    M(CPF,                        string,       Optional) \
    M(CNH,                        string,       Optional) \
    M(Categoria,                  string,       Optional) \
    M(TelefoneCasa,               string,       Optional) \
    M(Celular,                    string,       Optional) \
    M(Email,                      string,       Optional) \
    M(DataAdmissao,               TXSDateTime*, Nillable) \
    M(DataDemissao,               TXSDateTime*, Nillable) \
    M(Ativo,                      Boolean,      Required) \
    M(LicencaMotoristaVencimento, TXSDateTime*, Nillable) \
    M(DataLicenca,                TXSDateTime*, Nillable) \
    M(NomePai,                    string,       Optional) \
    M(NomeMae,                    string,       Optional) \
    M(TempoServico,               Integer,      Required) \
    M(DataValidadeCNH,            TXSDateTime*, Nillable) \
    M(TelefoneTrabalho,           string,       Optional)
// The postal code is spelt Cep here and in Cliente but CEP in Transportadora. XML names are
// case-sensitive, so the spellings must not be unified across the lists.
KORVA_SOAP_CLASS(Motorista, TRemotable, ns::RouteMonitoring, "Motorista",
                 WSIntegracaoRavex_Motorista_MEMBERS);

// Here the coordinates are Required, while the position in Entrega is Nillable. A customer without
// a known position therefore needs a decision by the caller, whereas a delivery can simply leave
// it out.
#define WSIntegracaoRavex_Cliente_MEMBERS(M, A) \
    M(Latitude,  TXSDecimal*, Required)         \
    M(Longitude, TXSDecimal*, Required)         \
    M(Nome,      string,      Optional)         \
    M(Cidade,    string,      Optional)         \
    M(Codigo,    string,      Optional)         \
    M(Endereco,  string,      Optional)         \
    M(Email,     string,      Optional)         \
    M(Telefone,  string,      Optional)         \
    M(Cep,       string,      Optional)         \
    M(Bairro,    string,      Optional)
KORVA_SOAP_CLASS(Cliente, TRemotable, ns::RouteMonitoring, "Cliente",
                 WSIntegracaoRavex_Cliente_MEMBERS);

// Unidade and Cooperativa are Boolean flags here. Elsewhere Unidade is a string, in Item and in
// Produto, so the same member name does not mean the same type across the records.
#define WSIntegracaoRavex_Transportadora_MEMBERS(M, A) \
    M(Nome,         string,  Optional)                 \
    M(NomeFantasia, string,  Optional)                 \
    M(CNPJ,         string,  Optional)                 \
    M(Endereco,     string,  Optional)                 \
    M(Complemento,  string,  Optional)                 \
    M(CEP,          string,  Optional)                 \
    M(Cidade,       string,  Optional)                 \
    M(Estado,       string,  Optional)                 \
    M(Fone,         string,  Optional)                 \
    M(Fax,          string,  Optional)                 \
    M(Celular,      string,  Optional)                 \
    M(Fone2,        string,  Optional)                 \
    M(Email,        string,  Optional)                 \
    M(Skype,        string,  Optional)                 \
    M(Email2,       string,  Optional)                 \
    M(EmailsPanico, string,  Optional)                 \
    M(Observacoes,  string,  Optional)                 \
    M(Website,      string,  Optional)                 \
    M(Unidade,      Boolean, Required)                 \
    M(Cooperativa,  Boolean, Required)
// Phone numbers and e-mail addresses have numbered second members, Fone2 and Email2, instead of
// arrays. A further number or address would need a new member, which the service's schema has to
// know as well.
KORVA_SOAP_CLASS(Transportadora, TRemotable, ns::RouteMonitoring, "Transportadora",
                 WSIntegracaoRavex_Transportadora_MEMBERS);

#define WSIntegracaoRavex_Produto_MEMBERS(M, A) \
    M(Codigo,    string,      Optional)         \
    M(Descricao, string,      Optional)         \
    M(Peso,      TXSDecimal*, Nillable)         \
    M(Cubagem,   TXSDecimal*, Nillable)         \
    M(Valor,     TXSDecimal*, Nillable)         \
    M(Unidade,   string,      Optional)         \
    M(Status,    Integer,     Required)
// Weight, volume and value are Nillable, so reading code has to test the three pointers; a missing
// weight is a different answer from a weight of zero. Status is a Required Integer held by value
// and has no such empty state.
KORVA_SOAP_CLASS(Produto, TRemotable, ns::RouteMonitoring, "Produto",
                 WSIntegracaoRavex_Produto_MEMBERS);

// Answers: trips with goods returned, anomalies, delivered invoices, indicators, vehicle status.

#define WSIntegracaoRavex_RetornoDevolucao_MEMBERS(M, A)                \
    M(TipoRetorno,     Integer,              Required)                  \
    M(SenhaControle,   string,               Optional)                  \
    M(CodigoMotivo,    string,               Optional)                  \
    M(Motivo,          string,               Optional)                  \
    M(NumeroViagem,    string,               Optional)                  \
    M(CNPJUnidade,     string,               Optional)                  \
    M(NumeroNF,        string,               Optional)                  \
    M(Placa,           string,               Optional)                  \
    M(IdViagem,        Integer,              Required)                  \
    A(ItensDevolvidos, ArrayOfItemDevolucao, Optional, "ItemDevolucao")
// One record describes one return together with the list of its goods. The trip appears twice, as
// the Optional text NumeroViagem and as the Required number IdViagem; only the second is certain
// to be present, which makes it the member to match records on.
KORVA_SOAP_CLASS(RetornoDevolucao, TRemotable, ns::RouteMonitoring, "RetornoDevolucao",
                 WSIntegracaoRavex_RetornoDevolucao_MEMBERS);

// All amounts are Nillable, so a sum over the returned items has to skip null pointers. With
// quantities 5, null and 2 the total is 7; reading the second pointer without a test would be
// undefined behaviour.
#define WSIntegracaoRavex_ItemDevolucao_MEMBERS(M, A) \
    M(Codigo,               string,      Optional)    \
    M(QtdeDevolvida,        TXSDecimal*, Nillable)    \
    M(ValorDevolvido,       TXSDecimal*, Nillable)    \
    M(PesoBrutoDevolvido,   TXSDecimal*, Nillable)    \
    M(PesoLiquidoDevolvido, TXSDecimal*, Nillable)    \
    M(CubagemDevolida,      TXSDecimal*, Nillable)    \
    M(NFDevolucao,          string,      Optional)    \
    M(SerieNFDevolucao,     string,      Optional)
KORVA_SOAP_CLASS(ItemDevolucao, TRemotable, ns::RouteMonitoring, "ItemDevolucao",
                 WSIntegracaoRavex_ItemDevolucao_MEMBERS);

// Carries everything RetornoDevolucao has, and adds the department, area, user and operator, a
// remark, the invoice series and the DevolucaoContabil flag. The classes are still unrelated, and
// ItensDevolvidos has the same name in both but holds ItemAnomalia records here, so code for one
// list does not fit the other.
#define WSIntegracaoRavex_Anomalia_MEMBERS(M, A)                        \
    M(TipoRetorno,       Integer,             Required)                 \
    M(SenhaControle,     string,              Optional)                 \
    M(CodigoMotivo,      string,              Optional)                 \
    M(Motivo,            string,              Optional)                 \
    M(IdSetor,           Integer,             Required)                 \
    M(Setor,             string,              Optional)                 \
    M(IdArea,            Integer,             Required)                 \
    M(Area,              string,              Optional)                 \
    M(Observacao,        string,              Optional)                 \
    M(IdUsuario,         Integer,             Required)                 \
    M(IdOperador,        Integer,             Required)                 \
    M(LoginUsuario,      string,              Optional)                 \
    M(Operador,          string,              Optional)                 \
    M(NumeroViagem,      string,              Optional)                 \
    M(CNPJUnidade,       string,              Optional)                 \
    M(NumeroNF,          string,              Optional)                 \
    M(SerieNF,           string,              Optional)                 \
    M(Placa,             string,              Optional)                 \
    M(IdViagem,          Integer,             Required)                 \
    M(DevolucaoContabil, Boolean,             Required)                 \
    A(ItensDevolvidos,   ArrayOfItemAnomalia, Optional, "ItemAnomalia")
// IdSetor, IdArea, IdUsuario and IdOperador are Required numbers, while the matching texts are
// Optional. Key on the numbers and use the texts for display, where they may be empty.
KORVA_SOAP_CLASS(Anomalia, TRemotable, ns::RouteMonitoring, "Anomalia",
                 WSIntegracaoRavex_Anomalia_MEMBERS);

// Repeats the reason, department and area of the enclosing Anomalia, so two items of one anomaly
// can have different reasons. Read them from the item when listing goods. Compared with
// ItemDevolucao, it has no members for the returned value and volume.
#define WSIntegracaoRavex_ItemAnomalia_MEMBERS(M, A) \
    M(Codigo,               string,      Optional)   \
    M(QtdeDevolvida,        TXSDecimal*, Nillable)   \
    M(PesoBrutoDevolvido,   TXSDecimal*, Nillable)   \
    M(PesoLiquidoDevolvido, TXSDecimal*, Nillable)   \
    M(NFDevolucao,          string,      Optional)   \
    M(SerieNFDevolucao,     string,      Optional)   \
    M(CodigoMotivo,         string,      Optional)   \
    M(Motivo,               string,      Optional)   \
    M(IdSetor,              Integer,     Required)   \
    M(Setor,                string,      Optional)   \
    M(IdArea,               Integer,     Required)   \
    M(Area,                 string,      Optional)
KORVA_SOAP_CLASS(ItemAnomalia, TRemotable, ns::RouteMonitoring, "ItemAnomalia",
                 WSIntegracaoRavex_ItemAnomalia_MEMBERS);

#define WSIntegracaoRavex_NotaEntregue_MEMBERS(M, A) \
    M(Identificador,    string,       Optional)      \
    M(IdViagem,         Integer,      Required)      \
    M(Placa,            string,       Optional)      \
    M(NotaFiscal,       string,       Optional)      \
    M(Serie,            Integer,      Required)      \
    M(InicioEntrega,    TXSDateTime*, Required)      \
    M(ConclusaoEntrega, TXSDateTime*, Required)      \
    M(EntregaManual,    Boolean,      Required)      \
    M(IdOperador,       Integer,      Required)      \
    M(Operador,         string,       Optional)
// NotaFiscal is the invoice's number as a string here, not a NotaFiscal record. Serie is a
// Required Integer, whereas Anomalia and ItemDevolucao carry the series as a string, so matching
// records across these answers needs a conversion first.
KORVA_SOAP_CLASS(NotaEntregue, TRemotable, ns::RouteMonitoring, "NotaEntregue",
                 WSIntegracaoRavex_NotaEntregue_MEMBERS);

// Every figure is a TXSDecimal*, not a floating-point value, so it must be read through the object
// and not compared as a pointer. TripId is the number that assigns a set of figures to its trip;
// ConsultaIndicadores returns one such record per array item.
#define WSIntegracaoRavex_Indicadores_MEMBERS(M, A) \
    M(TripId,               Integer,     Required)  \
    M(EfetividadeNF,        TXSDecimal*, Required)  \
    M(Devolucao,            TXSDecimal*, Required)  \
    M(Reentrega,            TXSDecimal*, Required)  \
    M(ViagensAprovadasFrio, TXSDecimal*, Required)  \
    M(Homologacao,          TXSDecimal*, Required)  \
    M(Largada,              TXSDecimal*, Required)  \
    M(Motivo,               string,      Optional)
KORVA_SOAP_CLASS(Indicadores, TRemotable, ns::RouteMonitoring, "Indicadores",
                 WSIntegracaoRavex_Indicadores_MEMBERS);

#define WSIntegracaoRavex_StatusVeiculo2_MEMBERS(M, A) \
    M(Placa,        string,  Optional)                 \
    M(Status,       string,  Optional)                 \
    M(CodigoStatus, Integer, Required)
// Returned by both RetornarStatusVeiculo and ConsultarPlacaDisponivel. CodigoStatus is Required
// and numeric, while the text in Status may be absent, so branch on the code and not on the text.
KORVA_SOAP_CLASS(StatusVeiculo2, TRemotable, ns::RouteMonitoring, "StatusVeiculo",
                 WSIntegracaoRavex_StatusVeiculo2_MEMBERS);

// Element classes: the HTTP interfaces' results.
KORVA_SOAP_ELEMENT(Retorno, Retorno2);
// An element class can only be declared after its base class, because deriving needs the complete
// type; that is why these four stand below all records. A StatusVeiculo* converts to
// StatusVeiculo2*, so one function taking the base pointer handles the answers of all three
// interfaces. The reverse does not hold.
KORVA_SOAP_ELEMENT(StatusVeiculo, StatusVeiculo2);
KORVA_SOAP_ELEMENT(sgrCancelaProgramacaoResult, sgrCancelaProgramacaoResult2);
// The wrapper inside is the same class as in the SOAP answer, so the path through
// sgrRetornaReservasCliente and its Table array is identical for both kinds of interface.
KORVA_SOAP_ELEMENT(sgrRetornaReservasClienteResult, sgrRetornaReservasClienteResult2);

// ---- interfaces ----
//
// No operation registers method or parameter information: return and parameter elements take
// the runtime's defaults. The SOAP interface passes numbers, Booleans and period bounds as
// such; the HTTP interfaces pass every parameter as text, formatted by the caller.

#define WSIntegracaoRavex_SiviraFullWebServiceSoap_OPERATIONS(OP)                            \
    OP(sgrImportarProgramacao, sgrAdicionarProgramacaoResult*, NoInfo, In(string, Login),    \
       In(string, Senha), In(string, CNPJUnidade), In(Integer, IdUnidade),                   \
       In(programacao*, programacao))                                                        \
    OP(sgrAdicionarProgramacao, sgrAdicionarProgramacaoResult*, NoInfo, In(string, Login),   \
       In(string, Senha), In(string, CNPJUnidade), In(Integer, IdUnidade),                   \
       In(programacao*, programacao))                                                        \
    OP(sgrCancelaProgramacao, sgrCancelaProgramacaoResult2*, NoInfo, In(string, Login),      \
       In(string, Senha), In(string, CNPJUnidade), In(Integer, IdUnidade),                   \
       In(string, cdProgramacao), In(string, cdMotivoCancelaProg),                           \
       In(string, dsDetalhamentoCancela), In(string, dsEmail))                               \
    OP(sgrEditarProgramacao, sgrEditarProgramacaoResult*, NoInfo, In(string, Login),         \
       In(string, Senha), In(string, CNPJUnidade), In(Integer, IdUnidade),                   \
       In(programacao*, programacao))                                                        \
    OP(sgrRetornaReservasCliente, sgrRetornaReservasClienteResult2*, NoInfo,                 \
       In(string, Login), In(string, Senha), In(string, CNPJUnidade),                        \
       In(Integer, IdUnidade), In(TXSDateTime*, dtInicial), In(TXSDateTime*, dtFinal))       \
    OP(Autenticar, Retorno2*, NoInfo, In(string, Login), In(string, Senha))                  \
    OP(ImportarViagem, Retorno2*, NoInfo, In(string, Login), In(string, Senha),              \
       In(Viagem*, Viagem))                                                                  \
    OP(ImportarVendedor, Retorno2*, NoInfo, In(string, Login), In(string, Senha),            \
       In(Pessoa*, Vendedor))                                                                \
    OP(ImportarGerente, Retorno2*, NoInfo, In(string, Login), In(string, Senha),             \
       In(Pessoa*, Gerente))                                                                 \
    OP(ImportarSupervisor, Retorno2*, NoInfo, In(string, Login), In(string, Senha),          \
       In(Pessoa*, Supervisor))                                                              \
    OP(ImportarPromotor, Retorno2*, NoInfo, In(string, Login), In(string, Senha),            \
       In(Pessoa*, Promotor))                                                                \
    OP(ImportarMotorista, Retorno2*, NoInfo, In(string, Login), In(string, Senha),           \
       In(Motorista*, Motorista))                                                            \
    OP(GravarLog, void, NoInfo, In(string, Login), In(string, Senha), In(string, Texto),     \
       In(string, Arquivo))                                                                  \
    OP(ImportarCliente, Retorno2*, NoInfo, In(string, Login), In(string, Senha),             \
       In(Cliente*, Cliente))                                                                \
    OP(ImportarTransportadora, Retorno2*, NoInfo, In(string, Login), In(string, Senha),      \
       In(Transportadora*, Transportadora))                                                  \
    OP(ImportarProduto, Retorno2*, NoInfo, In(string, Login), In(string, Senha),             \
       In(Produto*, Produto))                                                                \
    OP(RetornarViagemDevolucao, ArrayOfRetornoDevolucao2, NoInfo, In(string, Login),         \
       In(string, Senha), In(string, CNPJEmissor), In(Boolean, viagemFechadas),              \
       In(Boolean, viagensCanceladas), In(Integer, periodoHoras))                            \
    OP(CancelarViagem, Retorno2*, NoInfo, In(string, Login), In(string, Senha),              \
       In(Integer, IdViagem), In(string, Identificador), In(string, Cnpj),                   \
       In(string, Anomalia))                                                                 \
    OP(ConsultaIndicadores, ArrayOfIndicadores, NoInfo, In(string, Login),                   \
       In(string, Senha), In(Integer, IdUnidade), In(string, TipoRetorno),                   \
       In(string, CNPJTransportadora), In(TXSDateTime*, InicioPeriodo),                      \
       In(TXSDateTime*, FimPeriodo))                                                         \
    OP(ImportarRoteiroViagem, Retorno2*, NoInfo, In(string, Login), In(string, Senha),       \
       In(RoteiroViagem*, Roteiro))                                                          \
    OP(RetornarAnomalias, ArrayOfAnomalia2, NoInfo, In(string, Login), In(string, Senha),    \
       In(string, CNPJEmissor), In(Boolean, viagemFechadas), In(Boolean, viagensCanceladas), \
       In(Integer, periodoHoras))                                                            \
    OP(RetornarNFsEntregues, ArrayOfNotaEntregue2, NoInfo, In(string, Login),                \
       In(string, Senha), In(string, CNPJEmissor), In(Boolean, viagemFechadas),              \
       In(Integer, periodoHoras))                                                            \
    OP(RetornarStatusVeiculo, StatusVeiculo2*, NoInfo, In(string, Login), In(string, Senha), \
       In(string, Placa))                                                                    \
    OP(ConsultarPlacaDisponivel, StatusVeiculo2*, NoInfo, In(string, Login),                 \
       In(string, Senha), In(string, Placa))                                                 \
    OP(ImportarViagemFaturada, Retorno2*, NoInfo, In(string, Login), In(string, Senha),      \
       In(Viagem*, Viagem))                                                                  \
    OP(ImportarViagemPlanejada, Retorno2*, NoInfo, In(string, Login), In(string, Senha),     \
       In(ViagemPlanejada*, ViagemPlanejada))                                                \
    OP(CancelarViagemPlanejada, Retorno2*, NoInfo, In(string, Login), In(string, Senha),     \
       In(Integer, IdViagem), In(string, Identificador), In(string, Anomalia))

// With all parameters as strings the compiler cannot notice swapped arguments:
// sgrCancelaProgramacao takes eight strings in a row. The order has to be checked by hand against
// the list. A period of 24 hours is passed as the text "24" here and as the number 24 in the SOAP
// interface. Operations that take a record, such as ImportarViagem, do not appear, and neither
// does ConsultaIndicadores. Anomalia in the cancellations is a text, not the Anomalia record.
#define WSIntegracaoRavex_SiviraFullWebServiceHttp_OPERATIONS(OP)                            \
    OP(sgrCancelaProgramacao, sgrCancelaProgramacaoResult*, NoInfo, In(string, Login),       \
       In(string, Senha), In(string, CNPJUnidade), In(string, IdUnidade),                    \
       In(string, cdProgramacao), In(string, cdMotivoCancelaProg),                           \
       In(string, dsDetalhamentoCancela), In(string, dsEmail))                               \
    OP(sgrRetornaReservasCliente, sgrRetornaReservasClienteResult*, NoInfo,                  \
       In(string, Login), In(string, Senha), In(string, CNPJUnidade), In(string, IdUnidade), \
       In(string, dtInicial), In(string, dtFinal))                                           \
    OP(Autenticar, Retorno*, NoInfo, In(string, Login), In(string, Senha))                   \
    OP(GravarLog, void, NoInfo, In(string, Login), In(string, Senha), In(string, Texto),     \
       In(string, Arquivo))                                                                  \
    OP(RetornarViagemDevolucao, ArrayOfRetornoDevolucao, NoInfo, In(string, Login),          \
       In(string, Senha), In(string, CNPJEmissor), In(string, viagemFechadas),               \
       In(string, viagensCanceladas), In(string, periodoHoras))                              \
    OP(CancelarViagem, Retorno*, NoInfo, In(string, Login), In(string, Senha),               \
       In(string, IdViagem), In(string, Identificador), In(string, Cnpj),                    \
       In(string, Anomalia))                                                                 \
    OP(RetornarAnomalias, ArrayOfAnomalia, NoInfo, In(string, Login), In(string, Senha),     \
       In(string, CNPJEmissor), In(string, viagemFechadas), In(string, viagensCanceladas),   \
       In(string, periodoHoras))                                                             \
    OP(RetornarNFsEntregues, ArrayOfNotaEntregue, NoInfo, In(string, Login),                 \
       In(string, Senha), In(string, CNPJEmissor), In(string, viagemFechadas),               \
       In(string, periodoHoras))                                                             \
    OP(RetornarStatusVeiculo, StatusVeiculo*, NoInfo, In(string, Login), In(string, Senha),  \
       In(string, Placa))                                                                    \
    OP(ConsultarPlacaDisponivel, StatusVeiculo*, NoInfo, In(string, Login),                  \
       In(string, Senha), In(string, Placa))                                                 \
    OP(CancelarViagemPlanejada, Retorno*, NoInfo, In(string, Login), In(string, Senha),      \
       In(string, IdViagem), In(string, Identificador), In(string, Anomalia))

// The action is a pattern with the operation's name filled in, so Autenticar gets /Autenticar;
// renaming an operation in the list would change its action too. Records are passed and returned
// as pointers but arrays by value: RetornarStatusVeiculo gives a StatusVeiculo2* that may need a
// null test, RetornarAnomalias gives the array itself. GravarLog returns void, so its caller gets
// no answer record to inspect.
KORVA_SOAP_INTERFACE(SiviraFullWebServiceSoap, "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}",
                     ns::RouteMonitoring, "utf-8", "/%operationName%", ioDocument,
                     WSIntegracaoRavex_SiviraFullWebServiceSoap_OPERATIONS);
// The HTTP GET and HTTP POST forms declare the same eleven operations.
KORVA_SOAP_INTERFACE(SiviraFullWebServiceHttpGet, "{B967EE7D-5068-8102-A688-E873E4CF59D9}",
                     ns::RouteMonitoring, "utf-8", "", ioDefault,
                     WSIntegracaoRavex_SiviraFullWebServiceHttp_OPERATIONS);
// Expands the same operations list as the GET interface and differs from it in name and GUID. The
// GUID is an interface's identity, so it must stay unchanged and must not be copied to another
// interface.
KORVA_SOAP_INTERFACE(SiviraFullWebServiceHttpPost, "{6C49A10C-1583-6431-6EDC-3E776CC236E0}",
                     ns::RouteMonitoring, "utf-8", "", ioDefault,
                     WSIntegracaoRavex_SiviraFullWebServiceHttp_OPERATIONS);

/// Registers the interfaces and the types (first run only).
void Initialization();
// Counterpart of Initialization: call it once for each call of Initialization, so that the shared
// counter stays balanced.
void Finalization();
// Returns the counter's current value and changes nothing, which makes it suitable for checking
// that the calls of the other two are balanced.
std::int32_t InitCount();
/// Every type the binding declares.
std::span<const TDeclaredType> DeclaredTypes();
/// The initialization registers the binding's whole order.
inline constexpr bool kOrderComplete = true;

}  // namespace korva::soap::WSIntegracaoRavex
