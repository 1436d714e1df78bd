// Binding unit WSCargas, one of its sources (several, so that it builds in parallel): the type
// information and destructors of its order-change, driver, fleet, maritime and freight records.

#include "WSCargas.h"

namespace korva::soap::WSCargas {

KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_ORDERCHANGEBRANCH_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_DRIVERS_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_FLEET_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_MARITIME_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_FREIGHT_RECORDS);

}  // namespace korva::soap::WSCargas
