// The five lists of the bank-slip API field map, from load to unload.

#include <string>

#include <gtest/gtest.h>

#include "bankslip/UDeDadosParaJSON.h"
#include "rtti/Rtti.h"

namespace korva::bankslip {
namespace {

// The lists are reached through global pointers, so each test loads them anew and unloads them
// afterwards; no test sees entries left by another, and TearDown also runs after a failed ASSERT.
class DeDadosParaJSON : public ::testing::Test {
protected:
    void SetUp() override { InicializarDeDadosParaJSON(); }
    void TearDown() override { FinalizarDeDadosParaJSON(); }
};

TEST_F(DeDadosParaJSON, ContagensDasListas) {
    EXPECT_EQ(ListaCamposTitulo->Count(), 58);
    EXPECT_EQ(ListaCamposImpressao->Count(), 1);
    EXPECT_EQ(ListaCamposCedente->Count(), 11);
    EXPECT_EQ(ListaCamposConta->Count(), 10);
    EXPECT_EQ(ListaCamposConvenio->Count(), 15);
}

TEST_F(DeDadosParaJSON, ValorEhMoney) {
    const int i = ListaCamposTitulo->IndexOf("VALOR");
    // IndexOf gives -1 for an unknown key, so the test stops here instead of passing a negative
    // index to Objects.
    ASSERT_GE(i, 0);
    const TDeDadosParaJSON& e = ListaCamposTitulo->Objects(i);
    EXPECT_EQ(e.NomeColunaAPI, "TituloValor");
    EXPECT_EQ(e.NomeColunaDataSet, "VALOR");
    EXPECT_EQ(e.TipoDoCampoJSON, TJSONTipoCampo::tpMoney);
}

// Entries without a dataset column are stored under an empty key. Several share it, so IndexOf("")
// reaches just the first and the rest can be read by position alone.
TEST_F(DeDadosParaJSON, ChaveVaziaAchaOPrimeiroSemColuna) {
    const int i = ListaCamposTitulo->IndexOf("");
    ASSERT_GE(i, 0);
    EXPECT_EQ(ListaCamposTitulo->Objects(i).NomeColunaAPI, "TituloCodDesconto");
    int vazias = 0;
    for (int k = 0; k < ListaCamposTitulo->Count(); ++k) {
        // Both branches check one rule: the key of an entry equals its NomeColunaDataSet, empty or
        // not.
        if (ListaCamposTitulo->Strings(k).empty()) {
            ++vazias;
            EXPECT_EQ(ListaCamposTitulo->Objects(k).NomeColunaDataSet, "");
        } else {
            EXPECT_EQ(ListaCamposTitulo->Strings(k), ListaCamposTitulo->Objects(k).NomeColunaDataSet);
        }
    }
    // 26 of the 58 entries have no column, which leaves 32 that can be found by name.
    EXPECT_EQ(vazias, 26);
    EXPECT_EQ(ListaCamposTitulo->Objects(0).NomeColunaAPI, "TituloLocalPagamento");
    EXPECT_EQ(ListaCamposTitulo->Objects(57).NomeColunaAPI, "TituloTipoCobranca");
}

TEST_F(DeDadosParaJSON, AsOutrasListas) {
    EXPECT_EQ(ListaCamposImpressao->Strings(0), "TIPO_IMPRESSAO_PLUGBOLETO");
    EXPECT_EQ(ListaCamposImpressao->Objects(0).NomeColunaAPI, "TipoImpressao");
    EXPECT_EQ(ListaCamposImpressao->Objects(0).TipoDoCampoJSON, TJSONTipoCampo::tpInteger);
    EXPECT_EQ(ListaCamposCedente->Strings(10), "CedenteEmail");
    // The reverse of the empty key: this entry has a key but no API name.
    EXPECT_EQ(ListaCamposCedente->Objects(10).NomeColunaAPI, "");
    EXPECT_EQ(ListaCamposConta->Objects(ListaCamposConta->IndexOf("ContaValidacaoAtiva")).TipoDoCampoJSON,
              TJSONTipoCampo::tpBoolean);
    EXPECT_EQ(ListaCamposConvenio->Objects(ListaCamposConvenio->IndexOf("Conta")).TipoDoCampoJSON,
              TJSONTipoCampo::tpInteger);
    EXPECT_EQ(ListaCamposConvenio->Objects(14).TipoDoCampoJSON, TJSONTipoCampo::tpBoolean);
    EXPECT_EQ(ListaCamposConvenio->IndexOf("naoexiste"), -1);
    // The list holds 15 entries, so 14 is the last index and 15 is one past the end. Reading by a
    // bad position raises, while searching for an unknown key just returns -1.
    EXPECT_THROW(ListaCamposConvenio->Strings(15), EListError);
}

// Uses TEST without the fixture, because the pointers must still be null before the first load and
// the test drives loading and unloading itself.
TEST(DeDadosParaJSONCiclo, DescarregarLiberaEZera) {
    EXPECT_EQ(ListaCamposTitulo, nullptr);
    InicializarDeDadosParaJSON();
    EXPECT_NE(ListaCamposConvenio, nullptr);
    FinalizarDeDadosParaJSON();
    EXPECT_EQ(ListaCamposTitulo, nullptr);
    EXPECT_EQ(ListaCamposConvenio, nullptr);
    FinalizarDeDadosParaJSON();  // nothing left: nothing happens
}

}  // namespace
}  // namespace korva::bankslip
