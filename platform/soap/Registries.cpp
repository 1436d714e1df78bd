/*
 * Checks each registration call against the type information of its subject, then appends the
 * call's arguments to the log of one of two registries, one for invokable interfaces and one for
 * remotable types. A call that fails its check raises ESOAPRegistryError before anything is stored
 * or numbered. Both logs draw their numbers from one counter, so merging them by Sequence restores
 * the overall call order. Order matters in one place: a return element can be registered as a
 * parameter only after the method information that names it.
 */
#include "soap/InvokeRegistry.h"
#include "soap/RemotableRegistry.h"

namespace korva::soap {

namespace {

// This library's registries and their shared call count. Plain globals of the library: a
// second library that links the runtime has its own.
TInvokableClassRegistry gInvRegistry;
TRemotableClassRegistry gRemClassRegistry;
// Incremented before use, so the first registration gets 1 and 0 stays the value of a record that
// was never numbered. Clearing the interface registry does not reset it, so later numbers continue
// upwards.
std::uint64_t gRegistrationCount = 0;

// Serves the error messages only. Kinds without a case of their own are all reported as "scalar
// type".
const char* KindName(TTypeKind kind) {
    switch (kind) {
        case TTypeKind::Class: return "class";
        case TTypeKind::Interface: return "interface";
        case TTypeKind::DynArray: return "dynamic array";
        case TTypeKind::Enumeration: return "enumeration";
        default: return "scalar type";
    }
}

// `call` is the name of the registering method and becomes the prefix of the message.
void Expect(const TTypeInfo& subject, TTypeKind kind, std::string_view call) {
    if (subject.Kind != kind)
        throw ESOAPRegistryError(std::string(call) + ": " + std::string(subject.Name) +
                                 " is a " + KindName(subject.Kind) + ", not a " +
                                 KindName(kind));
}

// The kind is checked first, so a class passed by mistake is reported as a class and not as an
// interface that lacks the operation.
void ExpectOperation(const TTypeInfo& intf, std::string_view method, std::string_view call) {
    Expect(intf, TTypeKind::Interface, call);
    if (FindOperation(intf, method) == nullptr)
        throw ESOAPRegistryError(std::string(call) + ": " + std::string(intf.Name) +
                                 " has no operation " + std::string(method));
}

// The return element's name in a method's attribute text `[ReturnName="name"]`; empty when the
// text names none.
std::string ReturnNameOf(std::string_view attribute) {
    // The key includes the opening quote, so the name starts right after the match. For
    // `[ReturnName="Total"]` the key is found at 1 and is 12 long, so `from` is 13, `end` is 18
    // and the result is the 5 characters `Total`.
    constexpr std::string_view key = "ReturnName=\"";
    const std::size_t start = attribute.find(key);
    if (start == std::string_view::npos) return {};
    const std::size_t from = start + key.size();
    const std::size_t end = attribute.find('"', from);
    // A name without its closing quote counts as no name.
    if (end == std::string_view::npos) return {};
    return std::string(attribute.substr(from, end - from));
}

}  // namespace

namespace detail {
std::uint64_t NextRegistrationSequence() { return ++gRegistrationCount; }
}  // namespace detail

TInvokableClassRegistry& InvRegistry() { return gInvRegistry; }
TRemotableClassRegistry& RemClassRegistry() { return gRemClassRegistry; }

void TInvokableClassRegistry::RegisterInterface(const TTypeInfo& intf, std::string_view Namespace,
                                                std::string_view WSDLEncoding,
                                                std::string_view Doc, std::string_view ExtName) {
    Expect(intf, TTypeKind::Interface, "RegisterInterface");
    // The texts are copied, so the caller's views need to last only for the call. The type
    // information is kept by address and must outlive the record.
    registrations_.push_back(TInterfaceRegistration{detail::NextRegistrationSequence(), &intf,
                                                    std::string(Namespace),
                                                    std::string(WSDLEncoding), std::string(Doc),
                                                    std::string(ExtName)});
}

void TInvokableClassRegistry::RegisterDefaultSOAPAction(const TTypeInfo& intf,
                                                        std::string_view DefSOAPAction) {
    Expect(intf, TTypeKind::Interface, "RegisterDefaultSOAPAction");
    // Nothing is looked up or replaced: a second call for the same interface adds a second record,
    // and readers of the log see both.
    registrations_.push_back(TDefaultSOAPActionRegistration{
        detail::NextRegistrationSequence(), &intf, std::string(DefSOAPAction)});
}

void TInvokableClassRegistry::RegisterInvokeOptions(const TTypeInfo& intf,
                                                    TIntfInvokeOption InvokeOption) {
    Expect(intf, TTypeKind::Interface, "RegisterInvokeOptions");
    registrations_.push_back(
        TInvokeOptionsRegistration{detail::NextRegistrationSequence(), &intf, InvokeOption});
}

void TInvokableClassRegistry::RegisterMethodInfo(const TTypeInfo& intf,
                                                 std::string_view InternalName,
                                                 std::string_view ExternalName,
                                                 std::string_view ReturnName, int XMLOptions) {
    ExpectOperation(intf, InternalName, "RegisterMethodInfo");
    // Keeps the extracted name for RegisterParamInfo to check against, even when it is empty. The
    // record below keeps the whole attribute text instead.
    returnNames_.push_back(
        TReturnName{&intf, std::string(InternalName), ReturnNameOf(ReturnName)});
    registrations_.push_back(TMethodInfoRegistration{
        detail::NextRegistrationSequence(), &intf, std::string(InternalName),
        std::string(ExternalName), std::string(ReturnName), XMLOptions});
}

void TInvokableClassRegistry::RegisterParamInfo(const TTypeInfo& intf,
                                                std::string_view MethodName,
                                                std::string_view InternalParamName,
                                                std::string_view ExternalParamName,
                                                std::string_view Namespace, int XMLOptions) {
    ExpectOperation(intf, MethodName, "RegisterParamInfo");
    // Cannot be null here, because ExpectOperation has just made the same lookup and raises when
    // it finds nothing.
    const TOperationInfo& op = *FindOperation(intf, MethodName);
    bool known = false;
    for (const TParamInfo& param : op.Params) known = known || param.Name == InternalParamName;
    // Falls back on the return names stored by earlier RegisterMethodInfo calls, matching the
    // interface by address and the method by exact text. The empty test is needed because methods
    // without a return name are stored too, and an empty `InternalParamName` would otherwise match
    // them.
    for (const TReturnName& r : returnNames_)
        known = known || (r.Interface == &intf && r.Method == MethodName &&
                          !r.Name.empty() && r.Name == InternalParamName);
    if (!known)
        throw ESOAPRegistryError("RegisterParamInfo: " + std::string(MethodName) + " of " +
                                 std::string(intf.Name) + " has no parameter " +
                                 std::string(InternalParamName) +
                                 " and registered no return element of that name");
    registrations_.push_back(TParamInfoRegistration{
        detail::NextRegistrationSequence(), &intf, std::string(MethodName),
        std::string(InternalParamName), std::string(ExternalParamName), std::string(Namespace),
        XMLOptions});
}

void TRemotableClassRegistry::RegisterXSClass(const TTypeInfo& cls, std::string_view URI,
                                              std::string_view Name, std::string_view ExtName,
                                              bool IsScalar, TObjMultiOptions MultiRefOpt) {
    Expect(cls, TTypeKind::Class, "RegisterXSClass");
    registrations_.push_back(TXSClassRegistration{detail::NextRegistrationSequence(), &cls,
                                                  std::string(URI), std::string(Name),
                                                  std::string(ExtName), IsScalar, MultiRefOpt});
}

void TRemotableClassRegistry::RegisterXSInfo(const TTypeInfo& type, std::string_view URI,
                                             std::string_view Name, std::string_view ExtName) {
    // Rejects two kinds instead of requiring one, so Expect does not fit: enumerations, dynamic
    // arrays and scalars all pass. Classes go through RegisterXSClass.
    if (type.Kind == TTypeKind::Class || type.Kind == TTypeKind::Interface)
        throw ESOAPRegistryError("RegisterXSInfo: " + std::string(type.Name) + " is a " +
                                 KindName(type.Kind));
    registrations_.push_back(TXSInfoRegistration{detail::NextRegistrationSequence(), &type,
                                                 std::string(URI), std::string(Name),
                                                 std::string(ExtName)});
}

void TRemotableClassRegistry::RegisterExternalPropName(const TTypeInfo& cls,
                                                       std::string_view InternalName,
                                                       std::string_view ExternalName) {
    Expect(cls, TTypeKind::Class, "RegisterExternalPropName");
    // Runs after the kind check, so the member lookup only ever sees a class.
    if (FindMember(cls, InternalName) == nullptr)
        throw ESOAPRegistryError("RegisterExternalPropName: " + std::string(cls.Name) +
                                 " has no member " + std::string(InternalName));
    registrations_.push_back(TExternalPropNameRegistration{detail::NextRegistrationSequence(),
                                                           &cls, std::string(InternalName),
                                                           std::string(ExternalName)});
}

}  // namespace korva::soap
