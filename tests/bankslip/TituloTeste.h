#pragma once
// Test titles: one row of a bank table becomes a filled TqvTitulo. Every row shares the due
// date 2026-04-30 (factor 1432) and the value 1234.56; the tests fix today at 2026-03-15.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "bankslip/qvCobranca.h"
#include "bankslip/qvCobrancaBancos.h"
#include "core/DateTime.h"

namespace korva::bankslip::teste {

struct TCasoBanco {
    const char* Banco = "";
    const char* Caso = "";
    const char* Agencia = "1234";
    const char* DigitoAgencia = "5";
    const char* PostoAgencia = "07";
    const char* Conta = "0012345";
    const char* DigitoConta = "6";
    const char* Correspondente = "";
    const char* AgenciaCorrespondente = "";
    const char* TipoContrato = "";
    const char* NumeroContrato = "";
    const char* DigitoContrato = "";
    const char* Convenio = "";
    const char* Cedente = "";
    const char* DigitoCedente = "";
    const char* EmpresaBanco = "";
    bool Cedente7 = false;
    const char* NossoNumero = "";
    const char* Carteira = "";
    int Registrada = 1;
    const char* DataJuliana = "";
    const char* Parcela = "";
    // Expected: the nosso-número digit, the free field written as its pieces joined by "+",
    // the 44 digits and the typeable line.
    const char* Digito = "";
    const char* CampoLivre = "";
    const char* Codigo = "";
    const char* Linha = "";
};

inline std::string SemMais(std::string s) {
    std::erase(s, '+');
    return s;
}

inline std::unique_ptr<TqvTitulo> NovoTitulo(const TCasoBanco& c) {
    auto t = std::make_unique<TqvTitulo>();
    TqvContaBancaria& conta = t->Cedente.ContaBancaria;
    conta.Banco.SetCodigo(c.Banco);
    conta.CodigoAgencia = c.Agencia;
    conta.DigitoAgencia = c.DigitoAgencia;
    conta.PostoAgencia = c.PostoAgencia;
    conta.NumeroConta = c.Conta;
    conta.DigitoConta = c.DigitoConta;
    conta.BancoCorrespondente = c.Correspondente;
    conta.CodigoAgenciaCorrespondente = c.AgenciaCorrespondente;
    conta.TipoContrato = c.TipoContrato;
    conta.NumeroContrato = c.NumeroContrato;
    conta.DigitoContrato = c.DigitoContrato;
    t->Cedente.CodigoConvenio = c.Convenio;
    t->Cedente.CodigoCedente = c.Cedente;
    t->Cedente.DigitoCodigoCedente = c.DigitoCedente;
    t->Cedente.CodigoEmpresaBanco = c.EmpresaBanco;
    t->Cedente.Cedente7posicoes = c.Cedente7;
    t->NossoNumero = c.NossoNumero;
    t->Carteira = c.Carteira;
    t->CobrancaRegistrada = c.Registrada;
    t->DataJuliana = c.DataJuliana;
    t->Parcela = c.Parcela;
    t->DataVencimento = EncodeDate(2026, 4, 30);
    t->ValorDocumento = Currency::FromCents(123456);
    return t;
}

/// Registers the bank classes for the suite and fixes today at 2026-03-15.
class BancosRegistrados : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterBankRuleClasses(); }
    BancosRegistrados() : relogio_(EncodeDate(2026, 3, 15)), escopo_(relogio_) {}

    TFixedClock relogio_;
    TRelogioTemporario escopo_;
};

}  // namespace korva::bankslip::teste
