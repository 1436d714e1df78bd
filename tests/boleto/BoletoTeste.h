/*
 * Turns a bank's seed into a complete title and lets a test inspect the slip made from it without
 * a screen or printer. A test takes a seed, builds the title with Titulo and runs the slip code
 * from a SlipTest fixture, whose hooks store a copy of the page model in Previews or Impressoes.
 * Itens, Texto and Imprime then search that model by component name. The hooks, the printer list,
 * the clock and the environment variable are shared by the whole process, so the fixture saves or
 * scopes them and restores them when the test ends.
 */
#pragma once
// Slip test support: seeded titles of the 28 banks, the preview and print hooks replaced by
// recorders, today fixed at 2026-03-15 10:20:30, PDF files in the test's own folder.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>


#include <gtest/gtest.h>

#include "bankslip/qvCobranca.h"
#include "bankslip/qvCobrancaBancos.h"
#include "core/DateTime.h"
#include "report/QuickRep.h"
#include "report/ReportPainter.h"
#include "tests/bankslip/ApoioTeste.h"

namespace korva::bankslip::teste {

// The rows rely on designated initialisers, which must follow the declaration order, so moving a
// field here breaks rows that name it. Fields left out of a row take the defaults below.
struct TSemente {
    const char* Banco;
    const char* Agencia = "1234";
    const char* Conta = "0012345";
    const char* DigitoConta = "6";
    const char* Convenio = "";
    const char* Cedente = "";
    const char* DigitoCedente = "";
    const char* EmpresaBanco = "";
    const char* NossoNumero = "";
    const char* Carteira = "";
    int Registrada = 1;
    const char* DataJuliana = "";
    const char* Parcela = "";
    const char* TipoContrato = "";
    const char* NumeroContrato = "";
    const char* DigitoContrato = "";
};

/// One title per bank whose numbers make a valid bar code (the values of the core's tests).
inline const std::vector<TSemente>& Sementes() {
    // The table is built on the first call and lives until the program ends, so references to its
    // rows stay valid.
    static const std::vector<TSemente> s = {
        {.Banco = "001", .Convenio = "1234567", .NossoNumero = "1234567000000123", .Carteira = "18"},
        {.Banco = "004", .NossoNumero = "1234567", .Carteira = "21"},
        {.Banco = "021", .Conta = "123456789", .DigitoConta = "0", .NossoNumero = "12345678"},
        {.Banco = "033", .Cedente = "1234567", .NossoNumero = "1234567", .Carteira = "101"},
        {.Banco = "094", .Cedente = "123456789012", .NossoNumero = "1234567890", .Carteira = "9"},
        {.Banco = "104", .Cedente = "123456", .DigitoCedente = "7", .NossoNumero = "14000000000012345"},
        {.Banco = "212", .Convenio = "1234567", .NossoNumero = "1234567890", .Carteira = "110"},
        {.Banco = "224", .Convenio = "7654321", .NossoNumero = "55", .Carteira = "121"},
        {.Banco = "237", .NossoNumero = "12345678901", .Carteira = "09"},
        {.Banco = "246", .Convenio = "1111111", .NossoNumero = "2222222222", .Carteira = "333"},
        {.Banco = "275", .DigitoConta = "4", .NossoNumero = "1234567890123"},
        {.Banco = "329", .NossoNumero = "12345678901", .Carteira = "1"},
        {.Banco = "341", .Agencia = "0057", .Conta = "12345", .NossoNumero = "12345678", .Carteira = "110"},
        {.Banco = "347", .Cedente = "7654321", .NossoNumero = "123456", .Carteira = "20"},
        {.Banco = "356", .NossoNumero = "1234567"},
        {.Banco = "399", .Conta = "12345", .DigitoConta = "67", .NossoNumero = "1234567890"},
        {.Banco = "409", .NossoNumero = "1234567890"},
        {.Banco = "422", .Agencia = "12345", .Conta = "12345678", .DigitoCedente = "9", .NossoNumero = "12345678"},
        {.Banco = "453", .Agencia = "123", .NossoNumero = "1234567", .TipoContrato = "01", .NumeroContrato = "1234567",
         .DigitoContrato = "8"},
        {.Banco = "457", .NossoNumero = "98765432109", .Carteira = "12"},
        {.Banco = "479", .Cedente = "123456789", .NossoNumero = "12345678"},
        {.Banco = "604", .Convenio = "1234567", .NossoNumero = "1234567890", .Carteira = "100"},
        {.Banco = "643", .Convenio = "1234567", .NossoNumero = "1", .Carteira = "200"},
        {.Banco = "653", .EmpresaBanco = "87654321", .NossoNumero = "12345678"},
        {.Banco = "707", .Convenio = "7070707", .NossoNumero = "1234567890", .Carteira = "101"},
        {.Banco = "745", .Convenio = " 123456789 ", .NossoNumero = "1234567890", .Carteira = "112"},
        {.Banco = "748", .Cedente = "12345", .NossoNumero = "26123456", .Carteira = "1"},
        {.Banco = "756", .Agencia = "3069", .Cedente = "0000123456", .NossoNumero = "1234567", .Carteira = "1", .Parcela = "1"},
    };
    return s;
}

/// gtest prints a seed by its bank (and its registration when unregistered).
inline void PrintTo(const TSemente& s, std::ostream* os) {
    *os << "bank " << s.Banco << (s.Registrada == 0 ? " unregistered" : "");
}

// The seed is returned by value, so a test can alter its copy without affecting others. The first
// row with the code wins.
inline TSemente SementeDe(const std::string& banco) {
    for (const TSemente& s : Sementes())
        if (banco == s.Banco) return s;
    // ADD_FAILURE marks the test as failed but does not leave the function, so a value still has
    // to be returned.
    ADD_FAILURE() << "no seed for " << banco;
    return {};
}

/// The unregistered title of bank 399.
inline TSemente Semente399SemRegistro() {
    // This seed stays outside the table because SementeDe searches by bank code alone and would
    // stop at the registered 399 row.
    return {.Banco = "399", .Cedente = "1234567", .NossoNumero = "1234567890123456", .Registrada = 0, .DataJuliana = "0535"};
}

// Fields that depend on the bank come from the seed; the parties, dates, amount and instruction
// are the same for each title, so tests can expect fixed text. Anything not set here keeps the
// default of a new TqvTitulo.
inline std::unique_ptr<TqvTitulo> Titulo(const TSemente& c) {
    auto t = std::make_unique<TqvTitulo>();
    TqvContaBancaria& conta = t->Cedente.ContaBancaria;
    conta.Banco.SetCodigo(c.Banco);
    conta.CodigoAgencia = c.Agencia;
    // The agency digit and post are constants because the seeds have no field for them.
    conta.DigitoAgencia = "5";
    conta.PostoAgencia = "07";
    conta.NumeroConta = c.Conta;
    conta.DigitoConta = c.DigitoConta;
    conta.TipoContrato = c.TipoContrato;
    conta.NumeroContrato = c.NumeroContrato;
    conta.DigitoContrato = c.DigitoContrato;
    t->Cedente.CodigoConvenio = c.Convenio;
    t->Cedente.CodigoCedente = c.Cedente;
    t->Cedente.DigitoCodigoCedente = c.DigitoCedente;
    t->Cedente.CodigoEmpresaBanco = c.EmpresaBanco;
    // The accents matter: they take characters of more than one byte through the slip's text,
    // while RazaoSocial is plain ASCII and tells the two names apart.
    t->Cedente.Nome = "Comércio de Peças Ltda";
    t->Cedente.NumeroCPFCGC = "12345678000195";
    t->Cedente.RazaoSocial = "Comercio de Pecas Ltda";
    t->Sacado.Nome = "José da Silva";
    t->Sacado.TipoInscricao = TTipoInscricao::tiPessoaFisica;
    t->Sacado.NumeroCPFCGC = "12345678909";
    t->Sacado.Endereco.Rua = "Rua das Flores";
    t->Sacado.Endereco.Numero = "100";
    t->Sacado.Endereco.Complemento = "ap 12";
    t->Sacado.Endereco.Bairro = "Centro";
    t->Sacado.Endereco.Cidade = "Vitória";
    t->Sacado.Endereco.Estado = "ES";
    t->Sacado.Endereco.CEP = "29010120";
    t->NossoNumero = c.NossoNumero;
    t->NumeroDocumento = "NF4471";
    t->Carteira = c.Carteira;
    t->CobrancaRegistrada = c.Registrada;
    t->DataJuliana = c.DataJuliana;
    t->Parcela = c.Parcela;
    t->DataDocumento = EncodeDate(2026, 3, 10);
    // The due date lies 46 days after the fixture's fixed today, so the title is not overdue.
    t->DataVencimento = EncodeDate(2026, 4, 30);
    // 123456 cents are 1234.56.
    t->ValorDocumento = Currency::FromCents(123456);
    t->Instrucoes = {"Não receber após 30 dias do vencimento"};
    return t;
}

/// What a replaced preview or print hook saw.
struct TSaidaCapturada {
    // Everything is held by value, so a test can look at the output after the report is gone. The
    // hooks fill this struct by position, so the field order must match their brace lists.
    std::string Formulario;
    std::string Titulo;
    report::TQRPrinterSettings Impressora;
    report::TPageModel Paginas;
};

/// Today fixed at 2026-03-15 10:20:30, the bank classes registered, preview and print recorded,
/// the private PDF folder under this test's temporary folder.
class SlipTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterBankRuleClasses(); }

    // Members are initialised in declaration order, which this list depends on: the clock exists
    // before the scope that installs it, and the folder before its path is read. The time is added
    // as a fraction of a day, 37230 / 86400 or about 0.431 for 10:20:30.
    SlipTest()
        : relogio_(EncodeDate(2026, 3, 15) + EncodeTime(10, 20, 30).Value()), escopo_(relogio_),
          temporaria_(true), pasta_(temporaria_.Caminho()) {
        // A runtime directory is expected to be accessible to its owner alone, so the mode is
        // replaced with 0700 before the variable points here.
        std::filesystem::permissions(pasta_, std::filesystem::perms::owner_all);
        // The old value is copied before setenv, which may invalidate the pointer from getenv. A
        // missing variable is null and is stored as an empty string.
        const char* antigo = std::getenv("XDG_RUNTIME_DIR");
        runtimeAnterior_ = antigo ? antigo : "";
        ::setenv("XDG_RUNTIME_DIR", pasta_.c_str(), 1);
        // Each setter returns the hook it replaces, kept for the destructor. The lambda captures
        // this fixture, so it must not stay installed after the fixture is gone.
        previewAnterior_ = report::SetDefaultPreviewHook([this](report::TQuickRep& r, const report::TPageModel& p) {
            Previews.push_back({r.Name, r.ReportTitle, r.PrinterSettings, p});
        });
        printAnterior_ = report::SetDefaultPrintHook([this](report::TQuickRep& r, const report::TPageModel& p) {
            Impressoes.push_back({r.Name, r.ReportTitle, r.PrinterSettings, p});
        });
        // A fixed list makes the choice of printer independent of the machine; two of the three
        // names contain "PDF".
        impressorasAnterior_ = report::SetSystemPrinterNamesSource([] {
            return std::vector<std::string>{"Laser do Financeiro", "Gerador de PDF", "Outra PDF"};
        });
    }
    // The body runs before the members are destroyed, so the hooks are withdrawn while the vectors
    // they write to still exist.
    ~SlipTest() override {
        report::SetDefaultPreviewHook(std::move(previewAnterior_));
        report::SetDefaultPrintHook(std::move(printAnterior_));
        report::SetSystemPrinterNamesSource(std::move(impressorasAnterior_));
        // Unset and empty were stored alike, so both end as unset.
        if (runtimeAnterior_.empty()) ::unsetenv("XDG_RUNTIME_DIR");
        else ::setenv("XDG_RUNTIME_DIR", runtimeAnterior_.c_str(), 1);
    }

    std::vector<TSaidaCapturada> Previews, Impressoes;

private:
    TFixedClock relogio_;
    TRelogioTemporario escopo_;
    PastaTemporaria temporaria_;  // kept when the test fails, to look at what it wrote

protected:
    /// The test's own folder (also $XDG_RUNTIME_DIR while it runs, so PDFs land there).
    const std::filesystem::path pasta_;

private:
    std::string runtimeAnterior_;
    report::TPreviewHook previewAnterior_;
    report::TPrintHook printAnterior_;
    std::function<std::vector<std::string>()> impressorasAnterior_;
};

// ---- page-model helpers (positions in form pixels) ----

inline double Px(double mm) { return mm / (25.4 / 96.0); }

// The pointers refer to items inside the page, so the page model must outlive the result and stay
// unchanged. Text is the default kind; shapes and images need theirs named.
inline std::vector<const report::TPageItem*> Itens(const report::TReportPage& page, const std::string& nome,
                                                   report::TItemKind kind = report::TItemKind::Text) {
    std::vector<const report::TPageItem*> out;
    for (const report::TPageItem& item : page.Items)
        if (item.Name == nome && item.Kind == kind) out.push_back(&item);
    return out;
}

/// The printed text of a component on any page, its wrapped lines joined by one blank; empty
/// when it prints no text.
inline std::string Texto(const report::TPageModel& model, const std::string& nome) {
    std::string out;
    for (const report::TReportPage& page : model.Pages)
        for (const report::TPageItem* item : Itens(page, nome)) {
            // The blank goes in only once there is text before it. A component printed several
            // times also has its texts joined: "A" on two pages gives "A A".
            if (!out.empty()) out += ' ';
            out += item->Text;
        }
    return out;
}

// The kind has no default here, so the caller must state it. The search ends at the first page
// with a match.
inline bool Imprime(const report::TPageModel& model, const std::string& nome, report::TItemKind kind) {
    for (const report::TReportPage& page : model.Pages)
        if (!Itens(page, nome, kind).empty()) return true;
    return false;
}

}  // namespace korva::bankslip::teste
