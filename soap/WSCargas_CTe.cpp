// Binding unit WSCargas, one of its sources (several, so that it builds in parallel): the type
// information and destructors of its CT-e and transport-document records.

#include "WSCargas.h"

namespace korva::soap::WSCargas {

KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_CTECARGO_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_CTEDOCUMENTS_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_CTEINSURANCE_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_TRANSPORTDOCUMENT_RECORDS);

}  // namespace korva::soap::WSCargas
