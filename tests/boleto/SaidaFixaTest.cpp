// The slip PDF files of a fixed set of titles (one per bank, the unregistered one of bank 399,
// and titles with both optional copies), against what was written for the same set before, and
// written under a Brazilian desktop's locale as under the C locale. A PDF carries its moment of
// writing and a document id made from it; those are blanked before the bytes are compared,
// everything else must stay byte for byte. The fixture holds a digest (so blanked) and the size
// of each file, which no time zone changes.
//
// After a change that is meant to change the slips, the fixture is written again with
//   KORVA_GRAVAR_SAIDA_FIXA=1 build/tests/boleto/test_boleto --gtest_filter='SaidaFixa*'
// and the slips are looked at before the commit.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "BoletoTeste.h"
#include "Localidade.h"
#include "bankslip/slip/qvBoletoSaida.h"

namespace korva::bankslip::teste {
namespace {

namespace fs = std::filesystem;

fs::path FixturePdfs() {
    const char* raiz = std::getenv("KORVA_SOURCE_DIR");
    const fs::path pasta = raiz ? fs::path(raiz) / "tests" / "boleto" : fs::path(__FILE__).parent_path();
    return pasta / "fixtures" / "pdfs.txt";
}

std::string Ler(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The PDF without what changes from one writing to the next: its dates and its document id.
std::string SemCarimbos(std::string pdf) {
    static const std::regex kData(R"(D:\d{14}[^)]*)");
    static const std::regex kIso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[^<"]*)");
    static const std::regex kUuid(R"(uuid:[0-9a-fA-F-]{36})");
    static const std::regex kId(R"(/ID \[<[0-9a-fA-F]+> ?<[0-9a-fA-F]+>\])");
    pdf = std::regex_replace(pdf, kData, "D:-");
    pdf = std::regex_replace(pdf, kIso, "-");
    pdf = std::regex_replace(pdf, kUuid, "uuid:-");
    return std::regex_replace(pdf, kId, "/ID -");
}

uint64_t Fnv1a(std::string_view bytes) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

class SaidaFixa : public SlipTest {};

// Each case's PDF, in the order of the fixture.
std::vector<std::pair<std::string, std::string>> Pdfs() {
    std::vector<std::pair<std::string, std::unique_ptr<TqvTitulo>>> casos;
    for (const TSemente& s : Sementes()) casos.emplace_back(s.Banco, Titulo(s));
    casos.emplace_back("399 sem registro", Titulo(Semente399SemRegistro()));
    for (const char* banco : {"341", "104", "021"}) {
        auto t = Titulo(SementeDe(banco));
        t->ImprimeComprovanteEntrega = TImprimeComprovanteEntrega::aSim;
        t->ImprimeFichaRegistro = TImprimeFichaRegistro::tSim;
        t->Cedente.EnderecoCedente = "Av. Central, 1000 - Vitória - ES";
        t->Cedente.LinhaDigitavelRecibPagador = "1";
        t->SacadoAvalista.Nome = "Avalista Garantidor S.A.";
        t->SacadoAvalista.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
        t->SacadoAvalista.NumeroCPFCGC = "12345678000195";
        t->GeraObsevacaoPadraoVariaveis = 1;
        t->ValorMoraJuros = Currency::FromCents(41);
        t->ValorDesconto = Currency::FromCents(1000);
        t->DataDesconto = EncodeDate(2026, 4, 20);
        t->Instrucoes.push_back("Após o vencimento cobrar multa de 2% e juros de mora de 0,033% ao dia, conforme o contrato");
        casos.emplace_back(std::string(banco) + " com as duas vias", std::move(t));
    }
    std::vector<std::pair<std::string, std::string>> pdfs;
    for (auto& [nome, t] : casos) {
        TStringList mensagens;
        pdfs.emplace_back(nome, Ler(GerarPDF(*t, "", "A", mensagens)));
    }
    return pdfs;
}

TEST_F(SaidaFixa, PdfsDosBoletos) {
    const auto [c, brasil] = testlocale::NoCENoBrasil(Pdfs);
    std::ostringstream obtido;
    for (const auto& [nome, pdf] : c)
        obtido << nome << ": " << std::hex << Fnv1a(SemCarimbos(pdf)) << std::dec << ' ' << pdf.size() << '\n';
    // The numbers of a PDF never follow the process's locale.
    ASSERT_EQ(brasil.size(), c.size());
    for (size_t i = 0; i < c.size(); ++i)
        EXPECT_TRUE(SemCarimbos(brasil[i].second) == SemCarimbos(c[i].second))
            << c[i].first << ": written otherwise under " << testlocale::kBrasil;
    if (std::getenv("KORVA_GRAVAR_SAIDA_FIXA")) {
        fs::create_directories(FixturePdfs().parent_path());
        std::ofstream(FixturePdfs(), std::ios::binary) << obtido.str();
        return;
    }
    ASSERT_TRUE(fs::exists(FixturePdfs())) << FixturePdfs();
    std::istringstream esperado(Ler(FixturePdfs())), linhas(obtido.str());
    for (;;) {
        std::string e, o;
        const bool haEsperado = static_cast<bool>(std::getline(esperado, e));
        const bool haObtido = static_cast<bool>(std::getline(linhas, o));
        if (!haEsperado && !haObtido) break;
        EXPECT_EQ(o, e);
    }
}

}  // namespace
}  // namespace korva::bankslip::teste
