#pragma once
// The compression of a PDF file's streams.

#include <string>
#include <string_view>

namespace korva::report {

/// `bytes` deflated, with the zlib header and checksum (what the FlateDecode filter reads).
std::string PdfCompressed(std::string_view bytes);

}  // namespace korva::report
