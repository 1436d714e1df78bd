#pragma once
// The bank's side of the cheque custody, for the stand-in: the return file that the bank would
// answer a remittance with.

#include <string>

namespace korva::host {

/// Reads the remittance file `remessa` and writes the return file `retorno` for it: a header
/// with the agency (columns 48-51), the account (56-65) and "COMPE" (78-82), one cheque line per
/// detail with the CMC7 parts at the return's positions and, when `comItem`, the custody item
/// number in columns 132-144 (blank otherwise, so the reader goes by the CMC7), and a trailer
/// of nines. Lines of 250 characters ending with CR LF. Raises std::runtime_error when the
/// remittance can't be read or holds no header, and when the return can't be written.
void MontaRetornoCustodia(const std::string& remessa, const std::string& retorno, bool comItem = true);

}  // namespace korva::host
