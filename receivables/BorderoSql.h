#pragma once
// The statements of the bordereau screens that the ERP stand-in's own tests run as well.

namespace korva::receivables {

/// Every column of the bordereau view with the product's, routine's and release's descriptions
/// (:EMPRESA, 0 for every company the user may work on).
extern const char* const kSqlBordero;
/// The bordereau row's insert, its 33 columns in the ERP's order.
extern const char* const kInsereBordero;
/// The titles of a bordereau with the values the interest needs (:BORDERO).
extern const char* const kSqlTitulos;
/// The companies the user may work on with their labels, and "<Todas>".
extern const char* const kSqlEmpresas;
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
