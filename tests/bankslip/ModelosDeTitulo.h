#pragma once
// Titles of every bank rule, one template per bank (fields that fit the bank's widths) varied by
// a number: the bar-code benchmark reads a million of them, the fixed-output test of the
// collection files writes 512.

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>

#include "bankslip/qvCobranca.h"
#include "core/DateTime.h"

namespace korva::bankslip {

struct TModeloTitulo {
    const char* Banco;
    const char* Convenio;
    const char* Cedente;
    const char* Carteira;
    const char* Correspondente;
    int Registrada;
};

inline constexpr TModeloTitulo kModelosTitulo[] = {
    {"001", "1234567", "", "18", "", 1},   {"001", "123456", "87654321", "17", "", 1},
    {"004", "", "", "21", "", 1},          {"021", "", "", "", "", 1},
    {"033", "", "1234567", "101", "", 1},  {"094", "", "123456789012", "09", "", 1},
    {"104", "", "123456", "", "", 1},      {"212", "1234567", "", "110", "", 1},
    {"224", "7654321", "", "121", "", 1},  {"229", "", "7654321", "09", "707", 1},
    {"237", "", "", "09", "", 1},          {"237", "", "", "09", "422", 1},
    {"246", "1111111", "", "333", "", 1},  {"275", "", "", "", "", 1},
    {"329", "", "", "01", "", 1},          {"341", "", "", "109", "", 1},
    {"347", "", "7654321", "20", "", 1},   {"356", "", "", "", "", 1},
    {"399", "", "", "", "", 1},            {"399", "", "1234567", "", "", 0},
    {"409", "", "", "", "", 1},            {"422", "", "", "", "", 1},
    {"453", "", "", "", "", 1},            {"457", "", "", "12", "", 1},
    {"479", "", "123456789", "", "", 1},   {"604", "1234567", "", "100", "", 1},
    {"643", "1234567", "", "200", "", 1},  {"653", "", "", "", "", 1},
    {"707", "7070707", "", "101", "", 1},  {"745", "123456789", "", "112", "", 1},
    {"748", "", "12345", "1", "", 1},      {"756", "", "123456", "1", "", 1},
};

/// Title `i`: template i mod 32, with agency, account, nosso número, due date and value that
/// change with `i`.
inline std::unique_ptr<TqvTitulo> TituloDoModelo(int i) {
    const TModeloTitulo& m = kModelosTitulo[static_cast<size_t>(i) % std::size(kModelosTitulo)];
    auto t = std::make_unique<TqvTitulo>();
    TqvContaBancaria& c = t->Cedente.ContaBancaria;
    c.Banco.SetCodigo(m.Banco);
    c.CodigoAgencia = std::to_string(1000 + i % 9000).substr(1);  // three digits: fits every bank
    c.DigitoAgencia = "5";
    c.PostoAgencia = "07";
    c.NumeroConta = std::to_string(10000 + i % 90000);
    c.DigitoConta = "6";
    c.BancoCorrespondente = m.Correspondente;
    c.TipoContrato = "01";
    c.NumeroContrato = "1234567";
    c.DigitoContrato = "8";
    t->Cedente.CodigoConvenio = m.Convenio;
    t->Cedente.CodigoCedente = m.Cedente;
    t->Cedente.DigitoCodigoCedente = "7";
    t->Cedente.CodigoEmpresaBanco = "87654321";
    t->NossoNumero = std::to_string(100000 + i);  // six or seven digits
    t->Carteira = m.Carteira;
    t->CobrancaRegistrada = m.Registrada;
    t->DataJuliana = "0915";
    t->Parcela = "1";
    t->DataVencimento = EncodeDate(2026, 4, 1) + (i % 400);
    t->ValorDocumento = Currency::FromCents(100 + (i * 7919LL) % 10'000'000);
    return t;
}

}  // namespace korva::bankslip
