/*
 * Joins the tables of the separate headers into three walks, one each for enumerations, arrays and
 * records. The caller supplies X, which receives the bare macro name of a table; the preprocessor
 * leaves that name alone until an opening parenthesis follows it, so X can call the table with a
 * row macro of its own. B and W pass through unchanged, which lets a caller carry its own context
 * down to the rows. A new table needs its header in the include block and one line in the list of
 * its kind: without the line no walk reaches its rows, and with two lines they are visited twice.
 */
#pragma once
// The cargo platform's schema: the headers of its lists and the lists of its tables, by kind
// (see CargoBinding.h). TABLES(X, B, W) calls X(TABLE, B, W) for each table.

#include "CargoAddresses.h"
#include "CargoBooking.h"
#include "CargoCTeCargo.h"
#include "CargoCTeDocuments.h"
#include "CargoCTeInsurance.h"
#include "CargoDocumentation.h"
#include "CargoDrivers.h"
#include "CargoEnumerations.h"
#include "CargoEnvelopes.h"
#include "CargoFleet.h"
#include "CargoFreight.h"
#include "CargoInvoices.h"
#include "CargoLoadCancellation.h"
#include "CargoLoadGrouping.h"
#include "CargoLoadIntegration.h"
#include "CargoLoadOrders.h"
#include "CargoLoadStatus.h"
#include "CargoLoads.h"
#include "CargoManifests.h"
#include "CargoMaritime.h"
#include "CargoOrderChangeBranch.h"
#include "CargoOrdersProducts.h"
#include "CargoPaging.h"
#include "CargoPersons.h"
#include "CargoPickupYard.h"
#include "CargoRootValues.h"
#include "CargoScalarArrays.h"
#include "CargoTaxFinance.h"
#include "CargoTransportDocument.h"
#include "CargoTransportDocumentEvents.h"

// A list with one entry, in the same shape as the two longer lists, so that one X can serve all
// three. The preprocessor does not expand a macro again inside its own expansion, so X cannot
// start a walk of the list it is being called from; this holds for the other two lists as well.
#define CARGO_ENUM_TABLES(X, B, W) \
    X(CARGO_ENUMERATIONS, B, W)

// Arrays and records refer to each other: ArrayOfDocumentosCTe has elements of type
// DocumentosCTe*, and the CTe record has a member of type ArrayOfDocumentosCTe. A walk that
// declares C++ types therefore needs the record classes declared first, then these arrays, then
// the record bodies. Two tables here have no partner among the record tables:
// CARGO_ENUMERATIONS_ARRAYS and CARGO_SCALAR_ARRAYS, whose elements are Integer, string, Variant
// and Byte.
#define CARGO_ARRAY_TABLES(X, B, W)               \
    X(CARGO_ENUMERATIONS_ARRAYS, B, W)            \
    X(CARGO_SCALAR_ARRAYS, B, W)                  \
    X(CARGO_TAXFINANCE_ARRAYS, B, W)              \
    X(CARGO_ROOTVALUES_ARRAYS, B, W)              \
    X(CARGO_PERSONS_ARRAYS, B, W)                 \
    X(CARGO_ORDERCHANGEBRANCH_ARRAYS, B, W)       \
    X(CARGO_DRIVERS_ARRAYS, B, W)                 \
    X(CARGO_FLEET_ARRAYS, B, W)                   \
    X(CARGO_MARITIME_ARRAYS, B, W)                \
    X(CARGO_FREIGHT_ARRAYS, B, W)                 \
    X(CARGO_ORDERSPRODUCTS_ARRAYS, B, W)          \
    X(CARGO_LOADS_ARRAYS, B, W)                   \
    X(CARGO_INVOICES_ARRAYS, B, W)                \
    X(CARGO_DOCUMENTATION_ARRAYS, B, W)           \
    X(CARGO_CTECARGO_ARRAYS, B, W)                \
    X(CARGO_CTEDOCUMENTS_ARRAYS, B, W)            \
    X(CARGO_CTEINSURANCE_ARRAYS, B, W)            \
    X(CARGO_TRANSPORTDOCUMENT_ARRAYS, B, W)       \
    X(CARGO_TRANSPORTDOCUMENTEVENTS_ARRAYS, B, W) \
    X(CARGO_LOADORDERS_ARRAYS, B, W)              \
    X(CARGO_LOADINTEGRATION_ARRAYS, B, W)         \
    X(CARGO_LOADSTATUS_ARRAYS, B, W)              \
    X(CARGO_LOADGROUPING_ARRAYS, B, W)            \
    X(CARGO_LOADCANCELLATION_ARRAYS, B, W)        \
    X(CARGO_PICKUPYARD_ARRAYS, B, W)              \
    X(CARGO_MANIFESTS_ARRAYS, B, W)

// The address, booking, paging and envelope tables stand here and have no line in the array list,
// so a header need not supply both kinds. Tables found in both lists keep the same relative order.
// A pointer member such as the Localidade* in CTe needs only a declared class, so a first walk
// that declares the class of each row frees the later walk over the bodies from depending on this
// order.
#define CARGO_RECORD_TABLES(X, B, W)               \
    X(CARGO_TAXFINANCE_RECORDS, B, W)              \
    X(CARGO_ROOTVALUES_RECORDS, B, W)              \
    X(CARGO_ADDRESSES_RECORDS, B, W)               \
    X(CARGO_PERSONS_RECORDS, B, W)                 \
    X(CARGO_ORDERCHANGEBRANCH_RECORDS, B, W)       \
    X(CARGO_DRIVERS_RECORDS, B, W)                 \
    X(CARGO_FLEET_RECORDS, B, W)                   \
    X(CARGO_MARITIME_RECORDS, B, W)                \
    X(CARGO_FREIGHT_RECORDS, B, W)                 \
    X(CARGO_ORDERSPRODUCTS_RECORDS, B, W)          \
    X(CARGO_LOADS_RECORDS, B, W)                   \
    X(CARGO_INVOICES_RECORDS, B, W)                \
    X(CARGO_DOCUMENTATION_RECORDS, B, W)           \
    X(CARGO_CTECARGO_RECORDS, B, W)                \
    X(CARGO_CTEDOCUMENTS_RECORDS, B, W)            \
    X(CARGO_CTEINSURANCE_RECORDS, B, W)            \
    X(CARGO_TRANSPORTDOCUMENT_RECORDS, B, W)       \
    X(CARGO_TRANSPORTDOCUMENTEVENTS_RECORDS, B, W) \
    X(CARGO_BOOKING_RECORDS, B, W)                 \
    X(CARGO_LOADORDERS_RECORDS, B, W)              \
    X(CARGO_LOADINTEGRATION_RECORDS, B, W)         \
    X(CARGO_LOADSTATUS_RECORDS, B, W)              \
    X(CARGO_LOADGROUPING_RECORDS, B, W)            \
    X(CARGO_LOADCANCELLATION_RECORDS, B, W)        \
    X(CARGO_PICKUPYARD_RECORDS, B, W)              \
    X(CARGO_MANIFESTS_RECORDS, B, W)               \
    X(CARGO_PAGING_RECORDS, B, W)                  \
    X(CARGO_ENVELOPES_RECORDS, B, W)
