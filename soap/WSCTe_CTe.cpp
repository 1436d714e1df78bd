// Binding unit WSCTe, one of its sources (several, so that it builds in parallel): the type
// information and destructors of its CT-e and transport-document records.

#include "WSCTe.h"

namespace korva::soap::WSCTe {

KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_CTECARGO_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_CTEDOCUMENTS_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_CTEINSURANCE_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_TRANSPORTDOCUMENT_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_TRANSPORTDOCUMENTEVENTS_RECORDS);

}  // namespace korva::soap::WSCTe
