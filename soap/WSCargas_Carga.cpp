// Binding unit WSCargas, one of its sources (several, so that it builds in parallel): the type
// information and destructors of its load-service records.

#include "WSCargas.h"

namespace korva::soap::WSCargas {

KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_BOOKING_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_LOADORDERS_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_LOADINTEGRATION_RECORDS);

}  // namespace korva::soap::WSCargas
