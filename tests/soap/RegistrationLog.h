#pragma once
// Reads both registries of this library back as one list of call lines, in call order, e.g.
//   RegisterInterface(WSTransacional, "http://pc.test", "", "", "")
//   RegisterXSClass(requestTO, "http://pc.test", "requestTO", "", false, ocDefault)
// The first argument is the subject's type name.

#include <string>
#include <vector>

namespace korva::soap::testing {

std::vector<std::string> RegistrationLog();
/// Clears both registries.
void ClearRegistries();

}  // namespace korva::soap::testing
