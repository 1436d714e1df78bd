/*
 * Describes shipping and booking records as macro lists that become classes only in the WSCargas
 * binding. Its column is STD in every row of the table, while the NO columns make the same rows
 * expand to nothing in WSNFe, WSCTe and WSMDFe. The 19 rows therefore give WSCargas 38 declared
 * types, a complex-type class and an element class for each. Booking is the root of a tree that
 * branches into status, portage and container records, linked by pointers. Members of that tree
 * are Required or Nillable and never Optional, whereas the records outside it mark every member
 * Optional.
 */
#pragma once
// The cargo platform's maritime and booking records of the load service (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_WebService_Carga_DadosTransporteMaritimo_MEMBERS(M, A)                                        \
    M(CodigoContratoFOB,                    string,                                    Optional | Nillable) \
    M(CodigoIdentificacaoCarga,             string,                                    Optional | Nillable) \
    M(CodigoNCM,                            string,                                    Optional | Nillable) \
    M(CodigoPortoCarregamentoTransbordo,    string,                                    Optional | Nillable) \
    M(CodigoPortoDestinoTransbordo,         string,                                    Optional | Nillable) \
    M(CodigoRota,                           string,                                    Optional | Nillable) \
    M(CodigoViagem,                         string,                                    Optional | Nillable) \
    M(DataBooking,                          string,                                    Optional | Nillable) \
    M(DataDepositoContainer,                string,                                    Optional | Nillable) \
    M(DataETADestino,                       string,                                    Optional | Nillable) \
    M(DataETADestinoFinal,                  string,                                    Optional | Nillable) \
    M(DataETASegundaOrigem,                 string,                                    Optional | Nillable) \
    M(DataETASegundoDestino,                string,                                    Optional | Nillable) \
    M(DataETATransbordo,                    string,                                    Optional | Nillable) \
    M(DataETSTransbordo,                    string,                                    Optional | Nillable) \
    M(DataRetiradaContainerDestino,         string,                                    Optional | Nillable) \
    M(DescricaoIdentificacaoCarga,          string,                                    Optional | Nillable) \
    M(DescricaoPortoCarregamentoTransbordo, string,                                    Optional | Nillable) \
    M(DescricaoPortoDestinoTransbordo,      string,                                    Optional | Nillable) \
    M(FretePrepaid,                         xs::Embarcador_Enumeradores::FretePrepaid, Optional)            \
    M(Halal,                                string,                                    Optional | Nillable) \
    M(Incoterm,                             string,                                    Optional | Nillable) \
    M(MensagemTransbordo,                   string,                                    Optional | Nillable) \
    M(MetragemCarga,                        string,                                    Optional | Nillable) \
    M(NomeNavioTransbordo,                  string,                                    Optional | Nillable) \
    M(NumeroBL,                             string,                                    Optional | Nillable) \
    M(NumeroViagem,                         string,                                    Optional | Nillable) \
    M(NumeroViagemTransbordo,               string,                                    Optional | Nillable) \
    M(SegundaDataDeadLineCarga,             string,                                    Optional | Nillable) \
    M(SegundaDataDeadLineDraf,              string,                                    Optional | Nillable) \
    M(TipoEnvio,                            string,                                    Optional | Nillable) \
    M(Transbordo,                           string,                                    Optional | Nillable)

// Both deadline members are strings, not TXSDateTime, so this type does nothing to check or
// convert a date; callers must supply the text in the form the service expects. Codigo is also
// text, so a value such as 007 keeps its zeros.
#define CARGO_WebService_Carga_NavioViagem_MEMBERS(M, A) \
    M(Codigo,         string, Optional | Nillable)       \
    M(DataDeadLCarga, string, Optional | Nillable)       \
    M(DataDeadLine,   string, Optional | Nillable)       \
    M(Nome,           string, Optional | Nillable)

// Pais is a plain string here, not a pointer to the Pais record of Embarcador_Localidade, so the
// country's text and SiglaPais are set directly on this object.
#define CARGO_WebService_Carga_PortoViagem_MEMBERS(M, A) \
    M(Codigo,    string, Optional | Nillable)            \
    M(Descricao, string, Optional | Nillable)            \
    M(Pais,      string, Optional | Nillable)            \
    M(SiglaPais, string, Optional | Nillable)

// The row yields Despachante2 as the complex-type class and Despachante as the element class, with
// Despachante as the XML name. BookingPortageFreight has a member of the same name, but that one
// is a string and does not use this record.
#define CARGO_WebService_Carga_Despachante_MEMBERS(M, A) \
    M(Codigo,    string, Optional | Nillable)            \
    M(Descricao, string, Optional | Nillable)

// The members equal those of Despachante, yet the list cannot be shared: KORVA_CARGO_CLASS builds
// the macro name from the row's own XML name, so each record needs a list under its own name.
#define CARGO_WebService_Carga_Especie_MEMBERS(M, A) \
    M(Codigo,    string, Optional | Nillable)        \
    M(Descricao, string, Optional | Nillable)

// Token pasting is case-sensitive, so the capital L must match in this macro and in the table row.
// The same spelling also becomes the XML name and the class names InLand2 and InLand.
#define CARGO_WebService_Carga_InLand_MEMBERS(M, A) \
    M(Codigo,    string, Optional | Nillable)       \
    M(Descricao, string, Optional | Nillable)

// Another code and description pair, but a distinct class derived directly from TRemotable. It
// cannot be assigned to or from Especie or InLand objects, even though the members match.
#define CARGO_WebService_Carga_ViaTransporte_MEMBERS(M, A) \
    M(Codigo,    string, Optional | Nillable)              \
    M(Descricao, string, Optional | Nillable)

// The record types come from Embarcador_Carga, so the binding that expands this list must hold
// Container, Porto, TerminalPorto and Viagem under their xs:: aliases. Bindings with NO in the row
// never expand it and need none of them. Transbordo uses A rather than M because it is an array:
// its type has no asterisk, and the extra argument is the item name, registered as
// [ArrayItemName="Transbordo"].
#define CARGO_WebService_Carga_CargaAtualizacaoRolagem_MEMBERS(M, A)                                    \
    M(Container,            xs::Embarcador_Carga::Container*,        Optional | Nillable)               \
    M(Lacre1,               string,                                  Optional | Nillable)               \
    M(Lacre2,               string,                                  Optional | Nillable)               \
    M(Lacre3,               string,                                  Optional | Nillable)               \
    M(NumeroCarga,          string,                                  Optional | Nillable)               \
    M(PortoDestino,         xs::Embarcador_Carga::Porto*,            Optional | Nillable)               \
    M(PortoOrigem,          xs::Embarcador_Carga::Porto*,            Optional | Nillable)               \
    M(ProtocoloCarga,       Integer,                                 Optional)                          \
    M(TerminalPortoDestino, xs::Embarcador_Carga::TerminalPorto*,    Optional | Nillable)               \
    M(TerminalPortoOrigem,  xs::Embarcador_Carga::TerminalPorto*,    Optional | Nillable)               \
    A(Transbordo,           xs::Embarcador_Carga::ArrayOfTransbordo, Optional | Nillable, "Transbordo") \
    M(Viagem,               xs::Embarcador_Carga::Viagem*,           Optional | Nillable)

// Root of the booking tree. Its list is not alphabetical like those above, so a new member should
// go where the schema places it rather than in sorted position. The two transport members are
// Required Integers with no nil state, while the three branches are Nillable pointers. Container
// here is a BookingContainer, not the Embarcador_Carga Container used by CargaAtualizacaoRolagem.
#define CARGO_WebService_Carga_Booking_MEMBERS(M, A)                                   \
    M(ProtocolReferenceIntegration, string,                                  Nillable) \
    M(ClientReference,              string,                                  Nillable) \
    M(Reference,                    string,                                  Nillable) \
    M(ModeOfTransport,              Integer,                                 Required) \
    M(TypeOfTransport,              Integer,                                 Required) \
    M(Status,                       xs::WebService_Carga::BookingStatus*,    Nillable) \
    M(Portage,                      xs::WebService_Carga::BookingPortage*,   Nillable) \
    M(Container,                    xs::WebService_Carga::BookingContainer*, Nillable)

// ShipmentStatus is Required, but the maritime and air details are separate Nillable pointers.
// Nothing in the list makes them exclusive, so code reading a status must be ready for one, both
// or neither to be set.
#define CARGO_WebService_Carga_BookingStatus_MEMBERS(M, A)                   \
    M(ShipmentStatus, Integer,                                     Required) \
    M(StatusMaritme,  xs::WebService_Carga::BookingStatusMaritme*, Nillable) \
    M(StatusAir,      xs::WebService_Carga::BookingStatusAir*,     Nillable)

// The spelling BookingStatusMaritme has to agree in this macro, the table row and the xs::
// reference in BookingStatus. It also becomes the XML name through #Xml, so changing it alters the
// schema identity and not just a C++ name.
#define CARGO_WebService_Carga_BookingStatusMaritme_MEMBERS(M, A) \
    M(StatusCode,        string,       Nillable)                  \
    M(StatusDateTime,    TXSDateTime*, Required)                  \
    M(UTCTimeDifference, string,       Nillable)                  \
    M(StatusLocation,    string,       Nillable)                  \
    M(StatusRemarks,     string,       Nillable)

// Repeats the maritime status members except StatusRemarks. The two records share no base beyond
// TRemotable, so code that handles both kinds must read each through its own type, and a change to
// a common member has to be made in both lists.
#define CARGO_WebService_Carga_BookingStatusAir_MEMBERS(M, A) \
    M(StatusCode,        string,       Nillable)              \
    M(StatusDateTime,    TXSDateTime*, Required)              \
    M(UTCTimeDifference, string,       Nillable)              \
    M(StatusLocation,    string,       Nillable)

// Groups the three parts of the shipment, each a Nillable pointer. Check each one before following
// it: a path such as Portage, Freight, BookingDate passes through three pointers starting from a
// Booking.
#define CARGO_WebService_Carga_BookingPortage_MEMBERS(M, A)                                  \
    M(Freight,            xs::WebService_Carga::BookingPortageFreight*,            Nillable) \
    M(RoutingInformation, xs::WebService_Carga::BookingPortageRoutingInformation*, Nillable) \
    M(CargoDetails,       xs::WebService_Carga::BookingPortageCargoDetails*,       Nillable)

// Ten of the 18 members are TXSDateTime pointers marked Required. The flag describes the XML
// element; it does not prove that the C++ pointer is set, so fill every date before sending.
// BookingNumber is an Integer and cannot hold letters or leading zeros, while VoyageNo and
// OceanBLNo are strings and can.
#define CARGO_WebService_Carga_BookingPortageFreight_MEMBERS(M, A) \
    M(BookingDate,          TXSDateTime*, Required)                \
    M(BookingNumber,        Integer,      Required)                \
    M(Despachante,          string,       Nillable)                \
    M(PortOfLoading,        string,       Nillable)                \
    M(PortOfLoadingETS,     TXSDateTime*, Required)                \
    M(PortOfDischargeETA,   TXSDateTime*, Required)                \
    M(RevisionOfDeparture,  TXSDateTime*, Required)                \
    M(Departure,            TXSDateTime*, Required)                \
    M(RevisionArrival,      TXSDateTime*, Required)                \
    M(FinalArrival,         TXSDateTime*, Required)                \
    M(GateOutDestination,   TXSDateTime*, Required)                \
    M(ShippingLineSCACCode, string,       Nillable)                \
    M(OceanBLNo,            string,       Nillable)                \
    M(VoyageNo,             string,       Nillable)                \
    M(VesselName,           string,       Nillable)                \
    M(ShipmentMovement,     Integer,      Required)                \
    M(CargoDeadline,        TXSDateTime*, Required)                \
    M(DraftDeadline,        TXSDateTime*, Required)

// Two names change type compared with BookingPortageFreight. VoyageNo is a string there and an
// Integer here, and PortOfLoading is a string there but a TXSDateTime here, with the place kept in
// PortOfoadingLocation. Copying between the records by member name therefore needs a conversion
// for the voyage and a different target for the port.
#define CARGO_WebService_Carga_BookingPortageRoutingInformation_MEMBERS(M, A) \
    M(RoutingCode,            Integer,      Required)                         \
    M(VoyageNo,               Integer,      Required)                         \
    M(VesselName,             string,       Nillable)                         \
    M(PortOfoadingLocation,   string,       Nillable)                         \
    M(PortOfLoading,          TXSDateTime*, Required)                         \
    M(PortOfDischargLocation, string,       Nillable)                         \
    M(PortOfDischarge,        TXSDateTime*, Required)

// The only member is a Required Integer, so a record that is present has no way to mark the count
// as unknown; zero is an ordinary value.
#define CARGO_WebService_Carga_BookingPortageCargoDetails_MEMBERS(M, A) \
    M(TotalNumberOfPackages, Integer, Required)

// A level with a single member, kept because the schema nests the details inside their own
// element. Both this object and its ContainerDetails must exist before any container data can be
// carried.
#define CARGO_WebService_Carga_BookingContainer_MEMBERS(M, A)                     \
    M(ContainerDetails, xs::WebService_Carga::BookingContainerDetails*, Nillable)

// The three strings are Nillable but the three dates are Required, so the flags offer no nil form
// for a gate or yard date that has not happened yet.
#define CARGO_WebService_Carga_BookingContainerDetails_MEMBERS(M, A) \
    M(EmptyGate,              TXSDateTime*, Required)                \
    M(TerminalName,           string,       Nillable)                \
    M(ContainerAtCY,          TXSDateTime*, Required)                \
    M(ContainerNumber,        string,       Nillable)                \
    M(SealNumber,             string,       Nillable)                \
    M(EmptyGateInDestination, TXSDateTime*, Required)

// Status is a Boolean here, unlike the record pointer of the same name in Booking. CodigoMensagem
// and Status are Optional without Nillable, so they may be left out of the XML but have no nil
// form; the two strings allow both.
#define CARGO_WebService_Carga_RetornoBooking_MEMBERS(M, A) \
    M(CodigoMensagem,      Integer, Optional)               \
    M(Mensagem,            string,  Optional | Nillable)    \
    M(ProtocoloReferencia, string,  Optional | Nillable)    \
    M(Status,              Boolean, Optional)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_BOOKING_RECORDS(T, W)                                           \
    T(W, WebService_Carga, DadosTransporteMaritimo,          STD, NO, NO, NO) \
    T(W, WebService_Carga, NavioViagem,                      STD, NO, NO, NO) \
    T(W, WebService_Carga, PortoViagem,                      STD, NO, NO, NO) \
    T(W, WebService_Carga, Despachante,                      STD, NO, NO, NO) \
    T(W, WebService_Carga, Especie,                          STD, NO, NO, NO) \
    T(W, WebService_Carga, InLand,                           STD, NO, NO, NO) \
    T(W, WebService_Carga, ViaTransporte,                    STD, NO, NO, NO) \
    T(W, WebService_Carga, CargaAtualizacaoRolagem,          STD, NO, NO, NO) \
    T(W, WebService_Carga, Booking,                          STD, NO, NO, NO) \
    T(W, WebService_Carga, BookingStatus,                    STD, NO, NO, NO) \
    T(W, WebService_Carga, BookingStatusMaritme,             STD, NO, NO, NO) \
    T(W, WebService_Carga, BookingStatusAir,                 STD, NO, NO, NO) \
    T(W, WebService_Carga, BookingPortage,                   STD, NO, NO, NO) \
    T(W, WebService_Carga, BookingPortageFreight,            STD, NO, NO, NO) \
    T(W, WebService_Carga, BookingPortageRoutingInformation, STD, NO, NO, NO) \
    T(W, WebService_Carga, BookingPortageCargoDetails,       STD, NO, NO, NO) \
    T(W, WebService_Carga, BookingContainer,                 STD, NO, NO, NO) \
    T(W, WebService_Carga, BookingContainerDetails,          STD, NO, NO, NO) \
    T(W, WebService_Carga, RetornoBooking,                   STD, NO, NO, NO)
