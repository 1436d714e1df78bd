#pragma once
// The statements of the bordereau screens that the ERP stand-in's own tests run as well.

namespace korva::receivables {

/// An account of the bank and the company (:CONTA, :BANCO, :EMPRESA).
extern const char* const kContaPertence;

}  // namespace korva::receivables
