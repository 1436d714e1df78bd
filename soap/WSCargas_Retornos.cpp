// Binding unit WSCargas, one of its sources (several, so that it builds in parallel): the type
// information and destructors of its paging containers and result envelopes.

#include "WSCargas.h"

namespace korva::soap::WSCargas {

KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_PAGING_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_ENVELOPES_RECORDS);

}  // namespace korva::soap::WSCargas
