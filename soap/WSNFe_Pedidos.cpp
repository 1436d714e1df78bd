// Binding unit WSNFe, one of its sources (several, so that it builds in parallel): the type
// information and destructors of its order, product, load, invoice and documentation records.

#include "WSNFe.h"

namespace korva::soap::WSNFe {

KORVA_CARGO_DEFINE_RECORDS(WSNFe, CARGO_ORDERSPRODUCTS_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSNFe, CARGO_LOADS_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSNFe, CARGO_INVOICES_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSNFe, CARGO_DOCUMENTATION_RECORDS);

}  // namespace korva::soap::WSNFe
