/*
 * Turns the calls recorded by the two registries into one list of text lines, so that tests can
 * compare whole registration sequences as strings. Each record goes through a visitor, InvLine or
 * RemLine, which pairs its text with its sequence number; RegistrationLog merges both lists by
 * that number and then drops it. The registries and the namespace settings are shared by the whole
 * process, so the remaining functions and the scope class empty or restore them around a run.
 */
#include "RegistrationLog.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "soap/InvokeRegistry.h"
#include "soap/RemotableRegistry.h"

namespace korva::soap::testing {

namespace {

// Quotes inside the text are not escaped: [ArrayItemName="Peca"] comes out as
// "[ArrayItemName="Peca"]", and expected lines must be written the same way.
std::string Q(std::string_view text) { return "\"" + std::string(text) + "\""; }
// A missing subject prints as <null> instead of being dereferenced, so the line still appears in
// the log.
std::string N(const TTypeInfo* subject) {
    return subject ? std::string(subject->Name) : std::string("<null>");
}

const char* OptionName(TIntfInvokeOption option) {
    switch (option) {
        case ioDefault: return "ioDefault";
        case ioDocument: return "ioDocument";
        case ioLiteral: return "ioLiteral";
        // Values without a case of their own still give a line, marked with a question mark.
        default: return "io?";
    }
}
const char* MultiRefName(TObjMultiOptions option) {
    switch (option) {
        case ocDefault: return "ocDefault";
        case ocMultiRef: return "ocMultiRef";
        case ocNoMultiRef: return "ocNoMultiRef";
    }
    // Reached only by a value outside the three cases. With no default label, a compiler can warn
    // when an enumerator is added but not handled.
    return "oc?";
}

// The number exists only for sorting; the text is what the tests see.
struct Line {
    std::uint64_t Sequence;
    std::string Text;
};

// std::visit needs an overload that accepts each alternative of the registry's variant, so a new
// kind of record without one stops the build instead of vanishing from the log.
struct InvLine {
    Line operator()(const TInterfaceRegistration& r) const {
        return {r.Sequence, "RegisterInterface(" + N(r.Interface) + ", " + Q(r.Namespace) + ", " +
                                Q(r.WSDLEncoding) + ", " + Q(r.Doc) + ", " + Q(r.ExtName) + ")"};
    }
    Line operator()(const TDefaultSOAPActionRegistration& r) const {
        return {r.Sequence,
                "RegisterDefaultSOAPAction(" + N(r.Interface) + ", " + Q(r.DefSOAPAction) + ")"};
    }
    Line operator()(const TInvokeOptionsRegistration& r) const {
        return {r.Sequence, "RegisterInvokeOptions(" + N(r.Interface) + ", " +
                                OptionName(r.InvokeOption) + ")"};
    }
    Line operator()(const TMethodInfoRegistration& r) const {
        return {r.Sequence, "RegisterMethodInfo(" + N(r.Interface) + ", " + Q(r.InternalName) +
                                ", " + Q(r.ExternalName) + ", " + Q(r.ReturnName) + ", " +
                                std::to_string(r.XMLOptions) + ")"};
    }
    Line operator()(const TParamInfoRegistration& r) const {
        return {r.Sequence, "RegisterParamInfo(" + N(r.Interface) + ", " + Q(r.MethodName) +
                                ", " + Q(r.InternalParamName) + ", " + Q(r.ExternalParamName) +
                                ", " + Q(r.Namespace) + ", " + std::to_string(r.XMLOptions) +
                                ")"};
    }
};

struct RemLine {
    Line operator()(const TXSClassRegistration& r) const {
        // The parentheses around the conditional are needed because + binds tighter than ?:.
        return {r.Sequence, "RegisterXSClass(" + N(r.Class) + ", " + Q(r.URI) + ", " + Q(r.Name) +
                                ", " + Q(r.ExtName) + ", " + (r.IsScalar ? "true" : "false") +
                                ", " + MultiRefName(r.MultiRefOpt) + ")"};
    }
    Line operator()(const TXSInfoRegistration& r) const {
        return {r.Sequence, "RegisterXSInfo(" + N(r.Type) + ", " + Q(r.URI) + ", " + Q(r.Name) +
                                ", " + Q(r.ExtName) + ")"};
    }
    Line operator()(const TExternalPropNameRegistration& r) const {
        return {r.Sequence, "RegisterExternalPropName(" + N(r.Class) + ", " + Q(r.InternalName) +
                                ", " + Q(r.ExternalName) + ")"};
    }
};

}  // namespace

std::vector<std::string> RegistrationLog() {
    std::vector<Line> lines;
    for (const auto& r : InvRegistry().Registrations()) lines.push_back(std::visit(InvLine{}, r));
    for (const auto& r : RemClassRegistry().Registrations())
        lines.push_back(std::visit(RemLine{}, r));
    // The numbers must run across both registries for this to restore the call order. With 4 and 6
    // in one registry and 5 in the other, the lines are collected as 4, 6, 5 and sorted to 4, 5,
    // 6.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.Sequence < b.Sequence; });
    std::vector<std::string> texts;
    for (Line& line : lines) texts.push_back(std::move(line.Text));
    return texts;
}

void ClearRegistries() {
    InvRegistry().Clear();
    RemClassRegistry().Clear();
}

std::vector<std::string> LogOfInitialization(void (*initialization)(), void (*finalization)()) {
    ClearRegistries();
    initialization();
    std::vector<std::string> log = RegistrationLog();
    // Counts the binding back so that a later initialization registers again; otherwise the next
    // run would add nothing to the emptied registries. The log was copied before this point.
    finalization();
    return log;
}

// The old settings are saved in the initializer list, before the body installs the new ones; in
// the other order the new settings would be restored at the end.
TScopedSettings::TScopedSettings(TNamespaceSettings settings) : saved_(NamespaceSettings()) {
    SetNamespaceSettings(std::move(settings));
    ClearRegistries();
}

// Nested scopes unwind in reverse, so the outer settings return, but the registries end up empty
// and not as they were before.
TScopedSettings::~TScopedSettings() {
    ClearRegistries();
    SetNamespaceSettings(saved_);
}

}  // namespace korva::soap::testing
