#pragma once
// The statements of the bordereau screens that the ERP stand-in's own tests run as well.

namespace korva::receivables {

/// An account of the bank and the company (:CONTA, :BANCO, :EMPRESA).
extern const char* const kContaPertence;
/// The company's credit-release parameter (:codigo_empresa).
extern const char* const kSqlParametroFinanceiro;
/// A ledger account by number for the company and the companies that are its branches' heads
/// (:numero_conta, :codigo_empresa).
extern const char* const kSqlValidaConta;

/// A bank account by key, active accounts only (:sequencial_conta_corrente).
extern const char* const kSqlConta;
/// The newest discount product fitting :DATA, :CODIGO_BANCO, :SEQUENCIAL_CONTA_CORRENTE and, when
/// neither null nor 0, :ID_PRODUTO_FINANCEIRO.
extern const char* const kSqlProdutoFinanceiro;

}  // namespace korva::receivables
