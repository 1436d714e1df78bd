#pragma once
// Reads both registries of this library back as one list of call lines, in call order, e.g.
//   RegisterInterface(WSTransacional, "http://pc.test", "", "", "")
//   RegisterXSClass(requestTO, "http://pc.test", "requestTO", "", false, ocDefault)
// The first argument is the subject's type name.

#include <string>
#include <vector>

#include "Namespaces.h"

namespace korva::soap::testing {

std::vector<std::string> RegistrationLog();

/// The text with every `from` replaced by `to` (expected lines written with placeholders).
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
        text.replace(at, from.size(), to), at += to.size();
    return text;
}

/// A call line's call name: "RegisterXSClass" of "RegisterXSClass(requestTO, ...)".
inline std::string Kind(const std::string& line) { return line.substr(0, line.find('(')); }
/// A call line's first argument, the subject's type name: "requestTO" above.
inline std::string Subject(const std::string& line) {
    const std::size_t open = line.find('(');
    return line.substr(open + 1, line.find(", ", open) - open - 1);
}
/// Clears both registries.
void ClearRegistries();

/// The calls of one binding's initialization alone: clears the registries, runs the
/// initialization, reads the log, then runs the finalization (the registries keep the calls).
std::vector<std::string> LogOfInitialization(void (*initialization)(), void (*finalization)());

/// For the life of a test: the given namespace settings and empty registries; the previous
/// settings come back and the registries are cleared again at the end.
class TScopedSettings {
public:
    explicit TScopedSettings(TNamespaceSettings settings);
    ~TScopedSettings();
    TScopedSettings(const TScopedSettings&) = delete;
    TScopedSettings& operator=(const TScopedSettings&) = delete;

private:
    TNamespaceSettings saved_;
};

}  // namespace korva::soap::testing
