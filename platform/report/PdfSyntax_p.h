#pragma once
// What the parts of the PDF writer share of the file's syntax: the compression of its streams,
// its numbers and its four-digit hexadecimal codes.

#include <cstdint>
#include <string>
#include <string_view>

namespace korva::report {

/// `bytes` deflated, with the zlib header and checksum (what the FlateDecode filter reads).
std::string PdfCompressed(std::string_view bytes);

/// Appends `v` as the file writes numbers: at most `decimals` places (0 to 6), no trailing
/// zeros, no sign for a value that rounds to zero; 0 for a value that is not finite or too large
/// for the file's numbers.
void AppendPdfNumber(std::string& out, double v, int decimals = 2);

/// Appends the lowest sixteen bits of `v` as four hexadecimal digits (capitals).
void AppendPdfHex4(std::string& out, uint32_t v);

}  // namespace korva::report
