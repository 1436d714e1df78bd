#pragma once
// The census of a binding's registrations and members against the expected data in
// tests/soap/expected/ (plain text, derived apart from the code):
//
//   <binding>.registrations  every registration call of the binding in load order, one per
//                            line in the form of RegistrationLog(); the hosts of the namespace
//                            roles stand as {DC}, {DEF}, {SA}, {MSG}, {RM}, {PC}, {TR} and the
//                            customer segment as {SEG}
//   <binding>.members        one line per own member of each class, in member order:
//                            "<class> <member> <type name> <flags> <item name or ->"
//   <binding>.interfaces     one line per interface, in declaration order: "<interface> <GUID>"
//                            (the braced form, upper-case digits)
//
// A binding whose order is complete runs its initialization and its whole log must equal the
// file, line for line. Before that, each declared type is registered alone and its block (the
// type's line and the item names that follow it; for an interface, every line of it) must
// equal the file's block for that type, wherever it stands. Members are compared per declared
// class. An entry whose subject, or whose member's type, the binding does not declare yet is
// pending: counted, not compared. A declared type missing from the file, or a line of the
// binding that the file lacks or has otherwise, is a failure. Every declared interface's GUID is
// compared with its line of the interfaces file; a GUID that differs, an interface without a
// line or a line without an interface is a failure.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "BindingRegistration.h"
#include "Bindings.h"

namespace korva::soap::testing {

struct TCensusInput {
    std::string Binding;
    std::span<const TDeclaredType> Declared;
    /// Set when the binding's order is complete: runs its whole registration.
    void (*Initialization)() = nullptr;
    std::vector<std::string> Registrations;  ///< expected lines, placeholders replaced
    std::vector<std::string> Members;        ///< expected member lines
    std::vector<std::string> Interfaces;     ///< expected interface lines
};

struct TCensusResult {
    std::vector<std::string> Failures;
    std::vector<std::string> PendingRegistrations;
    std::vector<std::string> PendingMembers;
    /// "class member" of the pending member lines whose class the binding declares: members
    /// that wait for their type.
    std::vector<std::string> PendingMembersOfDeclaredClasses;
    std::size_t ComparedRegistrations = 0;
    std::size_t ComparedMembers = 0;
    std::size_t ComparedInterfaces = 0;

    /// "WSCargas: 12 calls and 40 member lines compared, 1044 calls and 2163 member lines
    /// pending" and, below it, the pending subjects and the members that wait for their type.
    std::string Report(const std::string& binding) const;
};

TCensusResult RunCensus(const TCensusInput& input);

/// The census of one binding unit against its files under tests/soap/expected/, with this
/// library's settings; a binding whose order is complete runs its initialization (and its
/// finalization after).
TCensusResult RunCensus(const TBindingUnit& unit);
/// The input of that census: the unit's declared types and initialization and its files.
TCensusInput CensusInput(const TBindingUnit& unit);
/// The census of the unit with `input` in place of its files (the finalization runs after an
/// initialization).
TCensusResult RunCensus(const TBindingUnit& unit, const TCensusInput& input);

/// The member lines of a class's own members, in the form of the .members files.
std::vector<std::string> MemberLines(const TTypeInfo& cls);
/// The line of an interface in the form of the .interfaces files.
std::string InterfaceLine(const TTypeInfo& intf);

/// Lines of a file under tests/soap/expected/ (found through KORVA_SOURCE_DIR); raises
/// std::runtime_error when the file cannot be read. Blank lines and lines starting with '#'
/// are left out.
std::vector<std::string> ExpectedFile(const std::string& name);
/// Replaces {DC}, {DEF}, {SA}, {MSG}, {RM}, {PC}, {TR} and {SEG} with this library's settings.
std::string WithSettings(std::string line);

}  // namespace korva::soap::testing
