// Binding unit WSCargas, one of its sources (several, so that it builds in parallel): the type
// information and destructors of its order, product, load, invoice and documentation records.

#include "WSCargas.h"

namespace korva::soap::WSCargas {

KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_ORDERSPRODUCTS_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_LOADS_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_INVOICES_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_DOCUMENTATION_RECORDS);

}  // namespace korva::soap::WSCargas
