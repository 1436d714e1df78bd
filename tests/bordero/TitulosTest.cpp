// The titles of a bordereau: adding by number, remittance and instruction, detaching in the grid's
// order, the selection, the returned titles in red, the check-box column, bad input.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <functional>

#include "AdicionaTitulos.h"
#include "BorderoTeste.h"
#include "Fotos.h"
#include "U_Erro.h"
#include "U_PesquisaGlobal5.h"
#include "core/DateTime.h"
#include "ui/Controls.h"
#include "ui/DBComponents.h"
#include "ui/DBCtrls.h"
#include "ui/Menus.h"

using namespace korva;
using namespace korva::bordero;

namespace {

class TitulosTest : public BorderoTeste {
protected:
    using TScript = std::function<void(TF_Bordero_Detalhe&, db::TDataSet&, db::TDataSet&)>;
    TF_Bordero& Lista() { return F_Bordero ? *F_Bordero : AbreLista(); }
    void Novo(TScript s) {
        TF_Bordero& f = Lista();
        runner.Then([s, &f](ui::TForm& form) {
            auto& d = dynamic_cast<TF_Bordero_Detalhe&>(form);
            s(d, *d.MainTable, *f.Q_Titulo_Receber);
        });
        Clica(f.B_Novo);
    }
    void Altera(int chave, TScript s) {
        TF_Bordero& f = Lista();
        VaiPara(chave);
        runner.Then([s, &f](ui::TForm& form) {
            auto& d = dynamic_cast<TF_Bordero_Detalhe&>(form);
            s(d, *d.MainTable, *f.Q_Titulo_Receber);
        });
        Clica(f.B_Altera);
    }
    std::string Bordero(int titulo) {
        const std::string v = Conferido("select coalesce(sequencial_bordero::text, 'livre') from korva_fin.titulo_receber "
                                        "where sequencial_titulo_receber = " + std::to_string(titulo));
        return v;
    }
    static void Adiciona(TF_Bordero_Detalhe& d, int opcao, ui::TEdit* edit, const std::string& texto) {
        AdicionaTitulos(d, opcao, edit, texto);
    }
};

// A new bank bordereau of company 1 that passes the save (bank 237, account 9101, product 1).
void Banco(TF_Bordero_Detalhe& d, db::TDataSet& b) {
    d.RadioButton2->SetChecked(true);
    b.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 3, 18));
    b.FieldByName("CODIGO_BANCO").SetAsInteger(237);
    b.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetAsInteger(9101);
    b.FieldByName("NUMERO_CONTA").SetAsInteger(12345);
    b.FieldByName("ID_PRODUTO_FINANCEIRO").SetAsInteger(1);
    b.FieldByName("CODIGO_CARTEIRA").SetAsInteger(1);
}

TEST_F(TitulosTest, AdicionaPorNumeroEmCadaModo) {
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet& t) {
        Factoring(d, b);
        const std::string chave = std::to_string(b.FieldByName("SEQUENCIAL_BORDERO").AsInteger());
        // Factoring: any free title of the company.
        Adiciona(d, 0, d.edtTitulo, "NF1007-1");  // title 1010
        EXPECT_TRUE(Mensagens().empty()) << Mensagens().front();
        EXPECT_EQ(Bordero(1010), chave);
        EXPECT_EQ(t.RecordCount(), 1);
        EXPECT_EQ(b.FieldByName("VALOR_BRUTO").AsFloat(), 300);
        EXPECT_EQ(Conferido("select valor_bruto from korva_fin.bordero where sequencial_bordero = " + chave), "300");
        EXPECT_EQ(d.edtTitulo->Text(), "");
        // A title not approved is refused (factoring's lookup finds it).
        messages.Clear();
        Adiciona(d, 0, d.edtTitulo, "NF1003-1");
        EXPECT_EQ(Mensagens(), std::vector<std::string>{
                                   "Não é permitdo incluir Títulos a Receber originados de Notas de Saída não autorizada!"});
        EXPECT_EQ(Bordero(1004), "livre");
        messages.Clear();
        // The same title again: no longer free.
        Adiciona(d, 0, d.edtTitulo, "NF1007-1");
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"Título inexistente ou título já foi baixado !"});
    });
    messages.Clear();
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet&) {
        Banco(d, b);
        // Bank: only titles registered in a remittance of the company.
        Adiciona(d, 0, d.edtTitulo, "NF1007-1");  // 1010, never sent
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"Título inexistente ou título já foi baixado !"});
        messages.Clear();
        Adiciona(d, 0, d.edtTitulo, "NF1003-1");  // sent, not approved: the bank's lookup leaves it out
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"Título inexistente ou título já foi baixado !"});
        EXPECT_EQ(Bordero(1004), "livre");
        messages.Clear();
        // Two titles of one number: the list, cancelled.
        runner.Then([](ui::TForm&) { F_PesquisaGlobal5->Cancela1->Click(); });
        Adiciona(d, 0, d.edtTitulo, "NF2000");
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"Operação cancelada! É necessário informar um título"});
        EXPECT_EQ(Bordero(1006), "livre");
        EXPECT_EQ(Bordero(1007), "livre");
        // A key chosen in the search is used until a key is pressed in the edit.
        d.Result2 = db::TValue(1007.0);
        Adiciona(d, 0, d.edtTitulo, "NF2000");
        EXPECT_EQ(Bordero(1007), std::to_string(b.FieldByName("SEQUENCIAL_BORDERO").AsInteger()));
        EXPECT_TRUE(d.Result2.IsNull());
    });
}

TEST_F(TitulosTest, TituloTomadoPorOutroBorderoDepoisDaPesquisa) {
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet&) {
        Factoring(d, b);
        d.Result2 = db::TValue(1010.0);
        Sql("update korva_fin.titulo_receber set sequencial_bordero = 101 where sequencial_titulo_receber = 1010");
        Adiciona(d, 0, d.edtTitulo, "NF1007-1");
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"Título inexistente ou título já foi baixado !"});
        EXPECT_EQ(Bordero(1010), "101");  // untouched
    });
}

TEST_F(TitulosTest, GuardaDaRemessaSoNoNumero) {
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet&, db::TDataSet& t) {
        const int antes = t.RecordCount();
        Adiciona(d, 0, d.edtTitulo, "NF1010-1");
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].Caption, "Atenção");
        EXPECT_EQ(Bordero(1010), "livre");
        EXPECT_EQ(t.RecordCount(), antes);
        // By remittance the guard plays no part.
        Adiciona(d, 1, d.edtRemessa, "2");
        EXPECT_EQ(Bordero(1007), "100");
        EXPECT_EQ(Bordero(1008), "100");  // code 9 stands for bank instruction 1
    });
}

TEST_F(TitulosTest, PorInstrucaoSoDaEmpresaDoBordero) {
    Sql("insert into korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
        "numero_titulo, codigo_especie, valor, juros, desconto, data_emissao, data_vencimento, situacao_aprovacao, "
        "retornado_carteira_cobranca) values (1011, 2, 2, 'NF9002-1', 'DM', 50, 0, 0, '2025-03-03', '2025-04-30', 'A', 0)");
    Sql("insert into korva_fin.instrucao_titulo (sequencial_instrucao_titulo, sequencial_titulo_receber, "
        "codigo_instrucao_cobranca, sequencial_remessa, sequencial_bordero, data) values (8, 1011, 1, 3, null, '2025-03-06')");
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet& t) {
        Factoring(d, b);
        Adiciona(d, 2, d.edtInstrucao, "1");
        const std::string chave = std::to_string(b.FieldByName("SEQUENCIAL_BORDERO").AsInteger());
        EXPECT_EQ(Bordero(1006), chave);
        EXPECT_EQ(Bordero(1007), chave);
        EXPECT_EQ(Bordero(1004), "livre");  // not approved
        EXPECT_EQ(Bordero(1011), "livre");  // company 2's
        EXPECT_EQ(t.RecordCount(), 2);
        EXPECT_EQ(d.edtInstrucao->Text(), "");
    });
}

// Ins in each of the three edits is their menu's "Adiciona": it clicks the add button when that is
// enabled (the edit holds text), before the form's own Ins ("Novo").
TEST_F(TitulosTest, InsNosTresCamposAdiciona) {
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet& t) {
        Factoring(d, b);
        const int64_t chave = b.FieldByName("SEQUENCIAL_BORDERO").AsInteger();
        EXPECT_EQ(d.Adiciona2->Caption(), "&Adiciona");
        EXPECT_EQ(d.Adiciona2->ShortCut(), "Ins");
        struct TCaso {
            int Opcao;
            ui::TEdit* Edit;
            const char* Texto;
            std::vector<int> Titulos;
        } casos[] = {
            {0, d.edtTitulo, "NF1007-1", {1010}},
            {1, d.edtRemessa, "2", {1007, 1008}},
            {2, d.edtInstrucao, "1", {1006}},
        };
        for (const TCaso& c : casos) {
            SCOPED_TRACE(c.Edit->Name());
            d.rgpOpcao->SetItemIndex(c.Opcao);
            d.rgpOpcaoPropertiesChange(d.rgpOpcao);
            d.FocusControl(c.Edit);
            QTest::keyClicks(c.Edit->Widget(), c.Texto);
            EXPECT_TRUE(d.b_adiciona->Enabled());
            // With the add button disabled Ins adds nothing.
            d.b_adiciona->SetEnabled(false);
            QTest::keyClick(c.Edit->Widget(), Qt::Key_Insert);
            for (int titulo : c.Titulos) EXPECT_EQ(Bordero(titulo), "livre") << titulo;
            d.b_adiciona->SetEnabled(true);
            QTest::keyClick(c.Edit->Widget(), Qt::Key_Insert);
            EXPECT_TRUE(Mensagens().empty()) << Mensagens().front();
            for (int titulo : c.Titulos) EXPECT_EQ(Bordero(titulo), std::to_string(chave)) << titulo;
            EXPECT_EQ(c.Edit->Text(), "");
        }
        // Still the same bordereau: the form's own Ins ("Novo") did not run.
        EXPECT_EQ(b.FieldByName("SEQUENCIAL_BORDERO").AsInteger(), chave);
        EXPECT_EQ(t.RecordCount(), 4);
    });
}

TEST_F(TitulosTest, AdicaoGravaOBorderoAntes) {
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet&) {
        Factoring(d, b);
        b.FieldByName("CODIGO_CARTEIRA").Clear();  // the save refuses it
        Adiciona(d, 0, d.edtTitulo, "NF1010-1");
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"Atenção! É Necessário Informar a Carteira!"});
        EXPECT_EQ(Bordero(1010), "livre");
    });
    EXPECT_EQ(Conferido("select count(*) from korva_fin.bordero"), "6");
}

TEST_F(TitulosTest, RetiraNaOrdemDaGradeAteUmaRemessa) {
    Sql("update korva_fin.titulo_receber set numero_titulo = 'NF9999' where sequencial_titulo_receber = 1001");
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet&, db::TDataSet& t) {
        d.MarcaTitulos(1);
        for (t.First(); !t.Eof(); t.Next()) EXPECT_EQ(t.FieldByName("SELECAO").AsInteger(), 1);
        Clica(d.b_exclui);
        // 1002 and 1003 go; 1001 went out in a remittance: the box, and it stays.
        EXPECT_EQ(Bordero(1002), "livre");
        EXPECT_EQ(Bordero(1003), "livre");
        EXPECT_EQ(Bordero(1001), "100");
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_NE(messages.Shown()[0].Text.find("Remessa: 1"), std::string::npos);
        // The loop ended at the refusal: the titles are not read again until the next add.
        EXPECT_EQ(d.MainTable->FieldByName("VALOR_BRUTO").AsFloat(), 1000);
    });
    EXPECT_EQ(Conferido("select valor_bruto from korva_fin.bordero where sequencial_bordero = 100"), "1000");
}

TEST_F(TitulosTest, SelecaoTodosNenhumEInverte) {
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet&, db::TDataSet& t) {
        auto selecao = [&t] {
            std::vector<int64_t> v;
            for (t.First(); !t.Eof(); t.Next()) v.push_back(t.FieldByName("SELECAO").AsInteger());
            return v;
        };
        t.First();
        t.Edit();
        t.FieldByName("SELECAO").SetAsInteger(1);
        t.Post();
        t.Last();
        t.Edit();
        t.FieldByName("SELECAO").SetAsInteger(1);
        t.Post();
        EXPECT_EQ(selecao(), (std::vector<int64_t>{1, 0, 1}));
        Clica(d.b_InverterSelecao);
        EXPECT_EQ(selecao(), (std::vector<int64_t>{0, 1, 0}));
        Clica(d.b_SelecionarTodos);
        EXPECT_EQ(selecao(), (std::vector<int64_t>{1, 1, 1}));
        Clica(d.b_DesmarcarTodos);
        EXPECT_EQ(selecao(), (std::vector<int64_t>{0, 0, 0}));
        EXPECT_FALSE(t.UpdatesPending());
    });
}

TEST_F(TitulosTest, GradeComRetornadoEmVermelhoECaixaMarcavel) {
    Altera(101, [&](TF_Bordero_Detalhe& d, db::TDataSet&, db::TDataSet& t) {
        d.PageControl1->SetActivePage(d.tbsTitulos);
        ASSERT_EQ(d.grdTitulos->RowCount(), 1);
        EXPECT_EQ(d.grdTitulos->CellDraw(0, 3).FontColor, ui::clRed);  // title 1005 returned
        // The check box, by click and by Space, through edit and post.
        d.grdTitulos->SetEnabled(true);  // released: the grid is off; this test edits it anyway
        auto* view = static_cast<QTableView*>(d.grdTitulos->Widget());
        emit view->clicked(view->model()->index(0, 0));
        EXPECT_EQ(t.FieldByName("SELECAO").AsInteger(), 1);
        EXPECT_EQ(t.State(), db::dsBrowse);
        EXPECT_TRUE(d.grdTitulos->CellDraw(0, 0).Checked);
        view->setCurrentIndex(view->model()->index(0, 0));
        QTest::keyClick(view, Qt::Key_Space);
        EXPECT_EQ(t.FieldByName("SELECAO").AsInteger(), 0);
        emit view->clicked(view->model()->index(0, 3));  // another column edits nothing
        EXPECT_EQ(t.FieldByName("SELECAO").AsInteger(), 0);
        emit view->clicked(view->model()->index(0, 0));
        d.Window()->show();
        QApplication::processEvents();
        const QImage foto = d.Window()->grab().toImage();
        testfoto::Guarda(foto, "titulos");
        const QRect grade(d.PageControl1->Left() + d.grdTitulos->Left(), 0, d.grdTitulos->Width(), foto.height());
        EXPECT_GT(testfoto::Conta(foto, grade, QColor(255, 0, 0), 60), 20);  // red text
        // The two bands over their columns (the hidden one not counted); the option group's
        // three items side by side, drawn while the released bordereau disables the group.
        EXPECT_EQ(d.grdTitulos->BandsShown(),
                  (std::vector<ui::TcxGridBandShown>{{"Título", 0, 15}, {"Retorno Carteira Cobrança", 15, 2}}));
        EXPECT_FALSE(d.rgpOpcao->Enabled());
        const QList<QAbstractButton*> itens = d.rgpOpcao->Widget()->findChildren<QAbstractButton*>();
        ASSERT_EQ(itens.size(), 3);
        for (QAbstractButton* i : itens) {
            EXPECT_EQ(i->y(), itens.front()->y());
            EXPECT_GE(i->height(), i->minimumSizeHint().height());
            const QRect area(i->mapToGlobal(QPoint(0, 0)) - d.Window()->mapToGlobal(QPoint(0, 0)), i->size());
            EXPECT_GT(testfoto::FracaoDiferente(foto, area, foto.pixelColor(area.topLeft()), 40), 0.02)
                << i->text().toStdString();
        }
        d.Window()->hide();
    });
}

TEST_F(TitulosTest, PesquisaDeTituloClienteDe40EValorBrasileiro) {
    std::vector<std::string> valores;
    size_t maior = 0;
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet&) {
        Factoring(d, b);
        runner.Then([&](ui::TForm&) {
            db::TQuery& q = F_PesquisaGlobal5->Query();
            for (q.First(); !q.Eof(); q.Next()) {
                valores.push_back(q.FieldByName("Valor Título").AsString());
                maior = std::max(maior, q.FieldByName("Cliente").AsString().size());
            }
            F_PesquisaGlobal5->Cancela1->Click();
        });
        d.b_tituloClick(d.b_titulo);
        EXPECT_TRUE(d.Result2.IsNull());
    });
    EXPECT_NE(std::find(valores.begin(), valores.end(), "1.200,00"), valores.end());
    EXPECT_LE(maior, 40u * 2);  // 40 characters (accented letters take two bytes)
}

// A code of 19 digits (or more than any number holds) finds no remittance and no instruction:
// the screen's own message, never the error form.
TEST_F(TitulosTest, CodigoDeDezenoveDigitosNaoExiste) {
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet& t) {
        Factoring(d, b);
        for (const char* codigo : {"1234567890123456789", "-1234567890123456789", "123456789012345678901234567"}) {
            SCOPED_TRACE(codigo);
            messages.Clear();
            const size_t antes = runner.Ran().size();
            Adiciona(d, 1, d.edtRemessa, codigo);
            EXPECT_EQ(runner.Ran().size(), antes) << runner.Ran().back();
            EXPECT_EQ(Mensagens(), std::vector<std::string>{"Remessa inexistente ou os títulos já foram baixados !"});
            messages.Clear();
            d.edtInstrucao->SetText(codigo);
            EXPECT_THROW(d.edtInstrucaoExit(d.edtInstrucao), EAbort);
            EXPECT_EQ(Mensagens(), std::vector<std::string>{"Instrução não encontrada. Por favor, verifique!"});
            EXPECT_EQ(runner.Ran().size(), antes);
        }
        EXPECT_EQ(t.RecordCount(), 0);
    });
}

// As OPERADOR, who may not work in company 2, company 2's remittance 3 leaves its title 1011 out
// of company 1's bordereau 100, and says so; the remittance's titles of company 1 go in.
TEST_F(TitulosTest, PorRemessaSoTitulosDeEmpresaPermitida) {
    Sql("insert into korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
        "numero_titulo, codigo_especie, valor, juros, desconto, data_emissao, data_vencimento, situacao_aprovacao, "
        "retornado_carteira_cobranca) values (1011, 2, 2, 'NF9002-1', 'DM', 50, 0, 0, '2025-03-03', '2025-04-30', 'A', 0), "
        "(1012, 1, 1, 'NF1012-1', 'DM', 70, 0, 0, '2025-03-03', '2025-04-30', 'A', 0)");
    Sql("insert into korva_fin.instrucao_titulo (sequencial_instrucao_titulo, sequencial_titulo_receber, "
        "codigo_instrucao_cobranca, sequencial_remessa, sequencial_bordero, data) values "
        "(8, 1011, 1, 3, null, '2025-03-06'), (9, 1012, 1, 3, null, '2025-03-06')");
    Usuario("OPERADOR");
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet& t) {
        messages.Clear();
        const int antes = t.RecordCount();
        Adiciona(d, 1, d.edtRemessa, "3");
        EXPECT_EQ(Bordero(1011), "livre");
        EXPECT_EQ(Bordero(1012), "100");
        EXPECT_EQ(t.RecordCount(), antes + 1);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].Text,
                  "Atenção! 1 título(s) da remessa não foram incluídos no borderô: usuário sem permissão para "
                  "trabalhar na empresa desses títulos.");
        EXPECT_EQ(messages.Shown()[0].Type, ui::TMsgDlgType::mtWarning);
        EXPECT_EQ(d.edtRemessa->Text(), "");
        EXPECT_EQ(Conferido("select valor_bruto from korva_fin.bordero where sequencial_bordero = 100"),
                  std::to_string(static_cast<int>(b.FieldByName("VALOR_BRUTO").AsFloat())));
    });
    // A user who may work in company 2 takes its title as before, without a word.
    Sql("update korva_fin.titulo_receber set sequencial_bordero = null where sequencial_titulo_receber = 1012");
    Usuario("KORVA");
    messages.Clear();
    ui::FreeAndNil(F_Bordero);
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet&, db::TDataSet&) {
        messages.Clear();
        Adiciona(d, 1, d.edtRemessa, "3");
        EXPECT_TRUE(Mensagens().empty()) << Mensagens().front();
        EXPECT_EQ(Bordero(1011), "100");
        EXPECT_EQ(Bordero(1012), "100");
    });
}

TEST_F(TitulosTest, EntradaInvalidaESemDireito) {
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet&) {
        Factoring(d, b);
        const size_t antes = runner.Ran().size();
        Adiciona(d, 1, d.edtRemessa, "dois");
        ASSERT_EQ(runner.Ran().size(), antes + 1);  // the error form
        EXPECT_EQ(runner.Ran().back(), "TF_Erro");
        d.edtInstrucao->SetText("77");
        EXPECT_THROW(d.edtInstrucaoExit(d.edtInstrucao), EAbort);
        EXPECT_EQ(Mensagens().back(), "Instrução não encontrada. Por favor, verifique!");
        EXPECT_EQ(d.edtInstrucao->Text(), "");
    });
    Usuario("CONSULTA");
    messages.Clear();
    Altera(101, [&](TF_Bordero_Detalhe& d, db::TDataSet&, db::TDataSet&) {
        d.rgpOpcao->SetItemIndex(0);
        d.edtTitulo->SetText("NF1010-1");
        EXPECT_THROW(d.b_adicionaClick(d.b_adiciona), EAbort);
        EXPECT_THROW(d.RetiraTitulosSelecionados(), EAbort);
    });
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Usuário sem permissão para alterar registros nesta tela.",
                                                     "Usuário sem permissão para alterar registros nesta tela."}));
    EXPECT_EQ(Bordero(1010), "livre");
    EXPECT_EQ(Bordero(1005), "101");
}

// The rows a search dialog lists, as "<column>=<value>" of the named columns, one text a row;
// then the row whose `chave` column reads `escolha` is picked with OK (none: cancelled).
std::vector<std::string> LinhasDaPesquisa(const std::vector<std::string>& colunas, const std::string& chave,
                                          const std::string& escolha) {
    std::vector<std::string> linhas;
    db::TQuery& q = F_PesquisaGlobal5->Query();
    for (q.First(); !q.Eof(); q.Next()) {
        std::string linha;
        for (const std::string& c : colunas) linha += (linha.empty() ? "" : " ") + c + "=" + q.FieldByName(c).AsString();
        linhas.push_back(linha);
    }
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(chave).AsString() == escolha) {
            F_PesquisaGlobal5->B_OK->Click();
            return linhas;
        }
    F_PesquisaGlobal5->Cancela1->Click();
    return linhas;
}

// The remittance search: remittances holding a free, approved title with an entry instruction
// (code 1, or linked to the bank's instruction 1), newest first, with the count of such titles;
// only the bordereau's bank when it has one; a null approval state counts as approved.
TEST_F(TitulosTest, PesquisaDeRemessaDoBancoComTitulosLivresEAprovados) {
    const std::vector<std::string> colunas = {"Sequencial Remessa", "Número Remessa", "Títulos"};
    std::vector<std::string> linhas, nomes;
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet&) {
        Factoring(d, b);  // no bank: every bank's remittances
        runner.Then([&](ui::TForm&) {
            db::TQuery& q = F_PesquisaGlobal5->Query();
            for (int i = 0; i < q.FieldCount(); ++i) nomes.push_back(q.Fields(i).FieldName());
            linhas = LinhasDaPesquisa(colunas, "Sequencial Remessa", "2");
        });
        d.b_remessaClick(d.b_remessa);
        EXPECT_EQ(d.edtRemessa->Text(), "2");
        EXPECT_EQ(d.Result2.AsString(), "2");
    });
    EXPECT_EQ(nomes, (std::vector<std::string>{"Sequencial Remessa", "Número Remessa", "Data Remessa", "Títulos"}));
    // 502 (bank 341): 1007 with code 1 and 1008 with code 9, linked to bank 341's instruction 1;
    // 501: 1006 (1001 is in a bordereau, 1004 not approved); 601: its only title is in a bordereau.
    EXPECT_EQ(linhas, (std::vector<std::string>{"Sequencial Remessa=2 Número Remessa=502 Títulos=2",
                                                "Sequencial Remessa=1 Número Remessa=501 Títulos=1"}));
    Sql("update korva_fin.titulo_receber set situacao_aprovacao = null where sequencial_titulo_receber = 1004");
    messages.Clear();
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet&) {
        Banco(d, b);  // bank 237
        runner.Then([&](ui::TForm&) { linhas = LinhasDaPesquisa(colunas, "Sequencial Remessa", ""); });
        d.b_remessaClick(d.b_remessa);
        EXPECT_TRUE(d.Result2.IsNull());
        EXPECT_EQ(d.edtRemessa->Text(), "");
    });
    EXPECT_EQ(linhas, (std::vector<std::string>{"Sequencial Remessa=1 Número Remessa=501 Títulos=2"}));
}

// The title search of a bank bordereau lists the company's free titles sent with instruction 1
// in a remittance; the one picked is added by its key.
TEST_F(TitulosTest, PesquisaDeTituloNoModoBanco) {
    std::vector<std::string> linhas, nomes;
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet&) {
        Banco(d, b);
        runner.Then([&](ui::TForm&) {
            db::TQuery& q = F_PesquisaGlobal5->Query();
            for (int i = 0; i < q.FieldCount(); ++i) nomes.push_back(q.Fields(i).FieldName());
            linhas = LinhasDaPesquisa({"Chave", "Número", "Valor Título"}, "Chave", "1007");
        });
        d.b_tituloClick(d.b_titulo);
        EXPECT_EQ(d.Result2.AsString(), "1007");
        EXPECT_EQ(d.edtTitulo->Text(), "NF2000");
        d.b_adiciona->SetEnabled(true);
        Clica(d.b_adiciona);  // two titles of that number, but the key picked decides
        EXPECT_TRUE(Mensagens().empty()) << Mensagens().front();
        EXPECT_EQ(Bordero(1007), std::to_string(b.FieldByName("SEQUENCIAL_BORDERO").AsInteger()));
        EXPECT_EQ(Bordero(1006), "livre");
    });
    EXPECT_EQ(nomes, (std::vector<std::string>{"Cliente", "Número", "Chave", "Vencimento", "Valor Título"}));
    // 1004 is not approved, 1008 went with code 9, 1010 was never sent, 1001 is in a bordereau.
    std::sort(linhas.begin(), linhas.end());
    EXPECT_EQ(linhas, (std::vector<std::string>{"Chave=1006 Número=NF2000 Valor Título=900,00",
                                                "Chave=1007 Número=NF2000 Valor Título=950,00"}));
}

// A title without an approval state counts as approved: added by number (factoring) and by
// remittance (bank).
TEST_F(TitulosTest, SemSituacaoDeAprovacaoContaComoAprovado) {
    Sql("update korva_fin.titulo_receber set situacao_aprovacao = null where sequencial_titulo_receber in (1004, 1010)");
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet&) {
        Factoring(d, b);
        Adiciona(d, 0, d.edtTitulo, "NF1007-1");  // 1010
        EXPECT_TRUE(Mensagens().empty()) << Mensagens().front();
        EXPECT_EQ(Bordero(1010), std::to_string(b.FieldByName("SEQUENCIAL_BORDERO").AsInteger()));
    });
    messages.Clear();
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet& t) {
        Banco(d, b);
        Adiciona(d, 1, d.edtRemessa, "1");  // 1004 (no state) and 1006
        EXPECT_TRUE(Mensagens().empty()) << Mensagens().front();
        const std::string chave = std::to_string(b.FieldByName("SEQUENCIAL_BORDERO").AsInteger());
        EXPECT_EQ(Bordero(1004), chave);
        EXPECT_EQ(Bordero(1006), chave);
        EXPECT_EQ(t.RecordCount(), 2);
    });
}

}  // namespace
