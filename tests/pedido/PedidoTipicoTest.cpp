// The typical request, with Bordalis's own code linked into this program: the host leaves the
// session rows, the library loads, the host attaches it with DBSync, names the screen and calls
// ex_bordero modally; the user works on the list and its record screen (the modal runner and
// the message service scripted, since the built library hides them); closing the list ends the
// export, and LibExit shuts the library down. Then a bordereau's whole road, with the stored
// rows checked after each step.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdicionaTitulos.h"
#include "BordalisUnits.h"
#include "DataModule_Library.h"
#include "Exports.h"
#include "HostSession.h"
#include "PedidoFixture.h"
#include "U_Bordero.h"
#include "U_Bordero_Detalhe.h"
#include "U_Erro.h"
#include "U_PesquisaGlobal5.h"
#include "core/DateTime.h"
#include "db/Database.h"
#include "db/Query.h"
#include "Biblioteca.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "Localidade.h"

KORVA_EXPORT void ex_bordero(void* ignored, unsigned char Modal);

using namespace korva;

namespace {

void Clica(ui::TControl* botao) { static_cast<QAbstractButton*>(botao->Widget())->click(); }

class PedidoTipicoTest : public pedido::TPedidoFixture {
protected:
    PedidoTipicoTest() : TPedidoFixture("pedido_") {}
    void SetUp() override {
        ::setenv("KORVA_PLANILHA_JUROS", "0", 1);
        TPedidoFixture::SetUp();
    }

    // The host's part, in its order, around the user's work on the list (`lista`).
    void Pedido(const std::string& usuario, std::function<void(TF_Bordero&)> lista) {
        host::SetSessionCompany(*host, "1");
        host::SetSessionUser(*host, usuario);
        host::WriteSessionRows(*host, {{"USER NAME", "korva"}, {"LANGUAGE", "1"}, {"DEFAULT COMPANY", "1"}});
        ASSERT_EQ(Conferido("select count(*) from korva.korva_session_row"), "3");
        biblioteca = std::make_unique<libs::TLibraryLifetime>("Bordalis", libs::kBordalisUnits);  // the load
        ASSERT_TRUE(libs::Started());
        DBSync(nullptr, host->Handle(), nullptr);
        host::SetSessionProgram(*host, "BORDERO");
        runner.Then([&](ui::TForm& form) {
            ASSERT_EQ(&form, F_Bordero);
            lista(dynamic_cast<TF_Bordero&>(form));
        });
        ex_bordero(nullptr, 1);
        EXPECT_EQ(F_Bordero, nullptr);  // the runner freed the modal list
        LibExit();
        EXPECT_EQ(DataModule_Library, nullptr);
    }

    std::string Bordero(const std::string& chave, const std::string& colunas) {
        return Conferido("select " + colunas + " from korva_fin.bordero where sequencial_bordero = " + chave);
    }
};

TEST_F(PedidoTipicoTest, OHostAbreAListaModalEFechaABiblioteca) {
    std::vector<std::string> visto;
    Pedido("KORVA", [&](TF_Bordero& f) {
        // DBSync took the session rows; the list shows company 1's bordereaux with every right.
        visto.push_back(Conferido("select count(*) from korva.korva_session_row"));
        visto.push_back(f.Q_Bordero->Active() ? "aberta" : "fechada");
        visto.push_back(std::to_string(f.Q_Bordero->RecordCount()));
        visto.push_back(f.B_Novo->Enabled() && f.B_Exclui->Enabled() ? "direitos" : "sem direitos");
        Clica(f.B_Sair);
    });
    EXPECT_EQ(visto, (std::vector<std::string>{"0", "aberta", "5", "direitos"}));
    EXPECT_EQ(runner.Ran(), std::vector<std::string>{"TF_Bordero"});
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PedidoTipicoTest, UmUsuarioSemDireitosNaTelaDoBordero) {
    bool novo = true, exclui = true;
    std::string altera;
    Pedido("CONSULTA", [&](TF_Bordero& f) {
        novo = f.B_Novo->Enabled();
        exclui = f.B_Exclui->Enabled();
        altera = f.B_Altera->Caption();
        Clica(f.B_Sair);
    });
    EXPECT_FALSE(novo);
    EXPECT_FALSE(exclui);
    EXPECT_EQ(altera, "&Visualiza");
}

// A new bank-mode bordereau from the list: titles by remittance and by number, the totals on
// screen and in the row, saved, released, undone; back in the list, its delete refused while
// titles are attached. The stored rows after each step.
TEST_F(PedidoTipicoTest, UmBorderoDoComecoAoFim) {
    std::string chave, movimento;
    Pedido("KORVA", [&](TF_Bordero& f) {
        runner.Then([&](ui::TForm& form) {
            auto& d = dynamic_cast<TF_Bordero_Detalhe&>(form);
            db::TDataSet& b = *d.MainTable;
            db::TDataSet& t = *f.Q_Titulo_Receber;
            ASSERT_EQ(b.State(), db::dsInsert);
            chave = b.FieldByName("SEQUENCIAL_BORDERO").AsString();
            EXPECT_EQ(chave, "200");  // the sequence's first value
            // Bank mode, as typed field by field: the date, bank 237, account number 12345 (found as
            // 9101 for the bank and company), product 1 (its fees), portfolio 1.
            d.RadioButton2->SetChecked(true);
            b.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 3, 14));
            d.DBDateEdit1Exit(d.DBDateEdit1);
            b.FieldByName("CODIGO_BANCO").SetAsInteger(237);
            d.edtBancoExit(d.edtBanco);
            d.edtContaCorrenteEnter(d.edtContaCorrente);
            b.FieldByName("NUMERO_CONTA").SetAsInteger(12345);
            // Two agencies of the bank hold that number: the search offers both, the user takes 9101.
            runner.Then([](ui::TForm&) {
                TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
                for (int r = 1; r <= p.Query().RecordCount(); ++r) {
                    p.Query().SetRecNo(r);
                    if (p.Query().FieldByName("ID").AsInteger() == 9101) break;
                }
                Clica(p.B_OK);
            });
            d.edtContaCorrenteExit(d.edtContaCorrente);
            EXPECT_EQ(b.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsString(), "9101");
            b.FieldByName("ID_PRODUTO_FINANCEIRO").SetAsInteger(1);
            d.NumEditProdutoFinanceiroExit(d.NumEditProdutoFinanceiro);
            EXPECT_EQ(d.LabelProdutoFinanceiro->Caption(), "Desconto 237 CDI");
            b.FieldByName("CODIGO_CARTEIRA").SetAsInteger(1);
            EXPECT_TRUE(Mensagens().empty()) << Mensagens().front();
            EXPECT_EQ(Bordero(chave, "count(*)"), "0");

            // By remittance 2: its titles 1007 and 1008; the add stores the bordereau first.
            bordero::AdicionaTitulos(d, 1, d.edtRemessa, "2");
            EXPECT_TRUE(Mensagens().empty()) << Mensagens().front();
            EXPECT_EQ(Bordero(chave, "codigo_empresa || '|' || codigo_banco || '|' || sequencial_conta_corrente || '|' || "
                                     "id_produto_financeiro || '|' || to_char(data, 'DD/MM/YYYY')"),
                      "1|237|9101|1|14/03/2025");
            EXPECT_EQ(Conferido("select string_agg(sequencial_titulo_receber::text, ',' order by sequencial_titulo_receber) from "
                                "korva_fin.titulo_receber where sequencial_bordero = " + chave),
                      "1007,1008");
            // By number: NF2000 is 1006 and 1007, and 1007 is taken now.
            bordero::AdicionaTitulos(d, 0, d.edtTitulo, "NF2000");
            EXPECT_TRUE(Mensagens().empty()) << Mensagens().front();
            EXPECT_EQ(Conferido("select string_agg(sequencial_titulo_receber::text, ',' order by sequencial_titulo_receber) from "
                                "korva_fin.titulo_receber where sequencial_bordero = " + chave),
                      "1006,1007,1008");
            EXPECT_EQ(t.RecordCount(), 3);

            // The totals: gross of the three titles, the fees (3 × 2,50 + TAC 10 + the product's 5),
            // the interest of each title by the product's formula, the net; on screen and in the row.
            const double bruto = 900 + 950 + 1200;
            EXPECT_EQ(b.FieldByName("VALOR_BRUTO").AsFloat(), bruto);
            EXPECT_EQ(b.FieldByName("VALOR_TARIFA").AsFloat(), 22.5);
            double juros = 0;
            for (t.First(); !t.Eof(); t.Next()) {
                // The product's formula written out, with the CDI of 14/03/2025 (0,0418).
                const double j = t.FieldByName("VALOR").AsFloat() * ((0.0418 / 100) * (120.0 / 100) + 1.5 / 100) *
                                 t.FieldByName("ANTECIPACAO_DIAS_UTEIS").AsFloat() / 30;
                EXPECT_GT(j, 0);
                EXPECT_DOUBLE_EQ(t.FieldByName("VALOR_JUROS").AsFloat(), std::round(j * 100) / 100);
                juros += std::round(j * 100) / 100;
            }
            EXPECT_NEAR(b.FieldByName("VALOR_JUROS").AsFloat(), juros, 1e-9);
            EXPECT_NEAR(b.FieldByName("VALOR_LIQUIDO").AsFloat(), bruto - 22.5 - juros, 1e-9);
            EXPECT_EQ(d.edtValorBruto->Text(), "3.050,00");
            EXPECT_EQ(d.edtTarifa->Text(), "22,50");
            EXPECT_EQ(d.DBText1->Caption(), "3.050,00");
            EXPECT_EQ(d.edtJuros->Text(), b.FieldByName("VALOR_JUROS").DisplayText());
            EXPECT_EQ(d.txtValorLiquido->Text(), b.FieldByName("VALOR_LIQUIDO").DisplayText());
            std::string totais;
            for (const char* campo : {"VALOR_BRUTO", "VALOR_TARIFA", "VALOR_JUROS", "VALOR_LIQUIDO"})
                totais += (totais.empty() ? "" : "|") + b.FieldByName(campo).AsString();
            std::replace(totais.begin(), totais.end(), ',', '.');  // as the server writes them
            const char* colunasTotais = "valor_bruto || '|' || valor_tarifa || '|' || valor_juros || '|' || valor_liquido";
            EXPECT_EQ(Bordero(chave, colunasTotais), totais);

            // Saved.
            b.FieldByName("NUMERO_BORDERO_BANCO").SetAsString("B-2025-200");
            Clica(d.B_Grava);
            EXPECT_TRUE(Mensagens().empty()) << Mensagens().front();
            EXPECT_EQ(Bordero(chave, "numero_bordero_banco"), "B-2025-200");
            EXPECT_EQ(Bordero(chave, colunasTotais), totais);

            // Released: one movement of the net amount on the bordereau's account.
            b.FieldByName("CODIGO_HISTORICO").SetAsInteger(1);
            b.FieldByName("CONTA_CONTABIL_MOVIMENTO").SetAsInteger(3101);
            b.FieldByName("DATA_LIBERACAO_MOVIMENTO").SetAsDateTime(EncodeDate(2025, 3, 20));
            ASSERT_TRUE(d.B_Liberacao->Visible());
            const int movimentos = std::stoi(Conferido("select count(*) from korva_fin.movimento_bancario"));
            Clica(d.B_Liberacao);
            EXPECT_EQ(Mensagens(), std::vector<std::string>{"Deseja efetuar a Liberação do Crédito do Borderô?"});
            movimento = b.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsString();
            ASSERT_FALSE(movimento.empty());
            EXPECT_EQ(d.B_Liberacao->Caption(), "Desfazer Liberação");
            EXPECT_EQ(Bordero(chave, "sequencial_movimento_bancario || '|' || to_char(data_liberacao_usuario, "
                                     "'DD/MM/YYYY HH24:MI')"),
                      movimento + "|21/03/2025 10:00");
            EXPECT_EQ(Conferido("select sequencial_conta_corrente || '|' || to_char(data, 'DD/MM/YYYY') || '|' || "
                                "(valor = " + b.FieldByName("VALOR_LIQUIDO").AsString() + ") from "
                                "korva_fin.movimento_bancario where sequencial_movimento_bancario = " + movimento),
                      "9101|20/03/2025|true");
            EXPECT_EQ(std::stoi(Conferido("select count(*) from korva_fin.movimento_bancario")), movimentos + 1);

            // Undone: the movement gone, the three columns empty.
            messages.Clear();
            Clica(d.B_Liberacao);
            EXPECT_TRUE(b.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").IsNull()) << ::testing::PrintToString(Mensagens());
            EXPECT_EQ(d.B_Liberacao->Caption(), "Liberação Crédito");
            EXPECT_EQ(Conferido("select count(*) from korva_fin.movimento_bancario where sequencial_movimento_bancario = " +
                                movimento),
                      "0");
            EXPECT_EQ(Bordero(chave, "coalesce(sequencial_movimento_bancario::text, '') || coalesce(usuario_liberacao, "
                                     "'') || coalesce(data_liberacao_usuario::text, '')"),
                      "");
            EXPECT_EQ(Bordero(chave, colunasTotais), totais);
            Clica(d.B_Sair);
        });
        messages.Clear();
        Clica(f.B_Novo);
        ASSERT_FALSE(chave.empty());
        // Back in the list: the new row, its delete refused while its titles are attached.
        ASSERT_TRUE(f.Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(testlocale::Numero(chave))}));
        messages.Clear();
        Clica(f.B_Exclui);
        EXPECT_EQ(runner.Ran().back(), "TF_Erro");
        EXPECT_EQ(F_Erro->Memo1->Text(),
                  "O borderô possui títulos a receber. Retire os títulos do borderô antes de excluí-lo.");
        EXPECT_EQ(Bordero(chave, "count(*)"), "1");
        EXPECT_EQ(Conferido("select count(*) from korva_fin.titulo_receber where sequencial_bordero = " + chave), "3");
        Clica(f.B_Sair);
    });
    EXPECT_EQ(Bordero(chave, "numero_bordero_banco"), "B-2025-200");
    EXPECT_EQ(Conferido("select count(*) from korva_fin.titulo_receber where sequencial_bordero = " + chave), "3");
}

}  // namespace
