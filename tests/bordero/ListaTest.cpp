// The bordereau list through its seams: the company combo, the rows per company, New and Change
// opening the record screen, the mode set on change, Delete and its guards, Print, failures.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "BorderoTeste.h"
#include "Biblioteca.h"
#include "Fotos.h"
#include "U_Erro.h"
#include "report/PageModel.h"
#include "report/QuickRep.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBComponents.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"

using namespace korva;
using namespace korva::bordero;

namespace {

// A user's click: nothing happens on a disabled button; failures go to the error form.
std::vector<std::string> Rotulos(TF_Bordero& f) {
    // Reads the labels from the Qt combo itself, which is what the user sees, in display order.
    // The cast is unchecked and relies on the control being built on a QComboBox.
    std::vector<std::string> out;
    auto* box = static_cast<QComboBox*>(f.DBLookupComboBox1->Widget());
    for (int i = 0; i < box->count(); ++i) out.push_back(box->itemText(i).toStdString());
    return out;
}

// Adds nothing to the common fixture. It gives the list's tests a suite name of their own.
class ListaTest : public BorderoTeste {};

TEST_F(ListaTest, ComboMostraAsEmpresasPermitidasComORotuloDoServidor) {
    // What one user may see: the labels in the combo, in order, and the keys listed when all the
    // companies are chosen.
    struct Caso {
        const char* usuario;
        std::vector<std::string> rotulos;
        std::vector<int> todas;  // bordereaux under "<Todas>"
    };
    // OPERADOR has no access to company 2. Its label is missing from the combo, and bordereau 102,
    // which belongs to it, is missing even under "<Todas>".
    const Caso casos[] = {
        {"KORVA", {"( 01) Korva Demonstração Ltda", "( 02) Comércio São João S.A.", "<Todas>"}, {100, 101, 102, 103, 104, 105}},
        {"OPERADOR", {"( 01) Korva Demonstração Ltda", "<Todas>"}, {100, 101, 103, 104, 105}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usuario);
        // The user is set before the list opens, because the permitted companies and their rows
        // are read at that point.
        Usuario(c.usuario);
        TF_Bordero& f = AbreLista();
        EXPECT_EQ(Rotulos(f), c.rotulos);
        // The list opens on the session's company.
        EXPECT_EQ(f.DBLookupComboBox1->KeyValue().AsInteger(), 1);
        EXPECT_EQ(f.DBLookupComboBox1->Caption(), "( 01) Korva Demonstração Ltda");
        // Company 1 owns five of the six bordereaux. The sixth, 102, belongs to company 2.
        EXPECT_EQ(Chaves(), (std::vector<int>{100, 101, 103, 104, 105}));
        // Key 0 is the "<Todas>" entry. The key is passed as a 64-bit integer value, the same type
        // used for real companies.
        f.DBLookupComboBox1->SelectKey(db::TValue(int64_t{0}));
        EXPECT_EQ(Chaves(), c.todas);
        // Frees the list so that the next user gets a newly opened one instead of the rows and
        // labels read for this one.
        ui::Free(F_Bordero);
    }
}

TEST_F(ListaTest, EscolhaNoComboReabreALista) {
    TF_Bordero& f = AbreLista();
    // Choosing a company has to reopen the query with the new EMPRESA parameter, so the rows and
    // the parameter are both checked below.
    f.DBLookupComboBox1->SelectKey(db::TValue(int64_t{2}));
    EXPECT_EQ(Chaves(), std::vector<int>{102});
    EXPECT_EQ(f.Q_Bordero->ParamByName("EMPRESA").AsFloat(), 2.0);
    // The grid shows the list's columns with their captions.
    ASSERT_EQ(f.grdBordero->RowCount(), 1);
    // The row as text, column by column. The first two are the company and the bordereau's key,
    // and the last two have no value here and must show as empty cells.
    const std::vector<std::string> esperado = {"2", "102", "11/03/2025", "Banco", "Banco 237", "", ""};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(f.grdBordero->CellText(0, c), esperado[static_cast<size_t>(c)]) << c;
    EXPECT_EQ(f.grdBorderoDBTableView1->Columns[6].Caption, "Número Borderô Banco");
}

TEST_F(ListaTest, AlteraAbreALinhaEscolhidaNaGradeNoModoDela) {
    TF_Bordero& f = AbreLista();
    // The Qt table behind the grid, needed to choose a row the way a user does. The cast is
    // unchecked and relies on the grid being built on a QTableView.
    auto* tabela = static_cast<QTableView*>(f.grdBordero->Widget());
    struct Caso {
        int chave;
        bool banco;  // the mode the record screen shows
    };
    // 104 has an associated company: the record screen keeps the mode it had (factoring, from 101).
    for (const Caso c : {Caso{101, false}, Caso{100, true}, Caso{105, false}, Caso{104, false}}) {
        SCOPED_TRACE(c.chave);
        // The row is searched by the key in column 1, so the test does not depend on the list's
        // order. If no row matches, the value stays at -1 and the assertion below stops before a
        // wrong row is picked.
        int linha = -1;
        for (int r = 0; r < f.grdBordero->RowCount(); ++r)
            if (f.grdBordero->CellText(r, 1) == std::to_string(c.chave)) linha = r;
        ASSERT_GE(linha, 0);
        if (c.chave == 104) {
            // Back to factoring first, so that the kept mode shows.
            f.F_Bordero_Detalhe->RadioButton3->SetChecked(true);
        }
        // Picking the row in the view has to move the query to the same record, since the Change
        // button opens the query's current row. Column 2 has no special role; the row is what
        // matters.
        tabela->setCurrentIndex(tabela->model()->index(linha, 2));  // the user picks the row
        // Zero is not a bordereau key in this data, so if the script does not run the comparison
        // after the click fails.
        int visto = 0;
        std::string bruto, brutoFactoring;
        bool banco = false;
        // The locals are captured by reference, which works because Clica returns after the record
        // screen has closed, while they are still alive.
        runner.Then([&](ui::TForm& form) {
            auto& d = dynamic_cast<TF_Bordero_Detalhe&>(form);
            visto = static_cast<int>(d.MainTable->FieldByName("SEQUENCIAL_BORDERO").AsInteger());
            banco = d.RadioButton2->Checked();
            bruto = d.edtValorBruto->DataField;
            // The two gross value edits exchange their fields with the mode. In bank mode the
            // bank's edit shows VALOR_BRUTO and the factoring one VALOR_BRUTO_ZERO; in factoring
            // mode it is the other way round.
            brutoFactoring = d.edtValorBrutoFactoring->DataField;
            EXPECT_EQ(d.MainTable->State(), db::dsEdit);
        });
        Clica(f.B_Altera);
        EXPECT_EQ(visto, c.chave);
        EXPECT_EQ(banco, c.banco);
        EXPECT_EQ(bruto, c.banco ? "VALOR_BRUTO" : "VALOR_BRUTO_ZERO");
        EXPECT_EQ(brutoFactoring, c.banco ? "VALOR_BRUTO_ZERO" : "VALOR_BRUTO");
        EXPECT_EQ(f.Q_Bordero->State(), db::dsBrowse);  // reopened, nothing pending
        EXPECT_FALSE(f.Q_Bordero->UpdatesPending());
    }
    // A double click on a row changes it as well.
    runner.Then([](ui::TForm&) {});
    // The event is fired on the view directly. The empty step queued before it stands in for a
    // user who opens the record screen and changes nothing.
    f.grdBorderoDBTableView1->OnDblClick(*f.grdBorderoDBTableView1);
    EXPECT_EQ(runner.Ran().back(), "TF_Bordero_Detalhe");
}

TEST_F(ListaTest, NovoBorderoTemOsValoresIniciais) {
    // The company chosen in the combo and the one a new bordereau must receive. With "<Todas>",
    // key 0, there is no company to take, so the session's company 1 is used.
    struct Caso {
        int64_t combo;
        int64_t empresa;
    };
    TF_Bordero& f = AbreLista();
    // In factoring mode the record screen keeps TAXA and CUSTO_REGISTRO (bank mode clears them).
    f.F_Bordero_Detalhe->RadioButton3->SetChecked(true);
    // Each pass takes one number although nothing is saved, because a database sequence does not
    // give numbers back. The three cases therefore see 200, 201 and 202.
    int64_t chaveEsperada = 200;  // the sequence's first value
    for (const Caso c : {Caso{1, 1}, Caso{2, 2}, Caso{0, 1}}) {
        SCOPED_TRACE(c.combo);
        f.DBLookupComboBox1->SelectKey(db::TValue(c.combo));
        // The values are copied as text while the screen is open, since the inserted row is gone
        // once it closes. A null is written as "nulo" so that it cannot be mistaken for a zero.
        std::map<std::string, std::string> visto;
        db::TDataSetState estado = db::dsInactive;
        runner.Then([&](ui::TForm& form) {
            auto& d = dynamic_cast<TF_Bordero_Detalhe&>(form);
            // Read inside the script, since the state is back to browse by the time the click
            // returns.
            estado = d.MainTable->State();
            for (const char* campo : {"SEQUENCIAL_BORDERO", "CODIGO_EMPRESA", "TAXA", "CUSTO_REGISTRO", "VALOR_TAXA_BANCO",
                                      "VALOR_JUROS", "VALOR_TARIFA", "RECOMPRA", "OUTRAS_TAXAS", "VALOR_BRUTO"})
                visto[campo] = d.MainTable->FieldByName(campo).IsNull() ? "nulo" : d.MainTable->FieldByName(campo).AsString();
            // As the screen shows them: every amount of the bank's negotiation with a value.
            for (ui::TcxDBCalcEdit* e : {d.edtRecompra, d.edtOutrasTaxas}) visto[e->Name()] = e->Text();
        });
        Clica(f.B_Novo);
        EXPECT_EQ(estado, db::dsInsert);
        // The counter advances within the comparison, so this line must run exactly once in each
        // pass.
        EXPECT_EQ(visto["SEQUENCIAL_BORDERO"], std::to_string(chaveEsperada++));
        EXPECT_EQ(visto["CODIGO_EMPRESA"], std::to_string(c.empresa));
        for (const char* zero : {"TAXA", "CUSTO_REGISTRO", "VALOR_TAXA_BANCO", "VALOR_JUROS", "VALOR_TARIFA", "RECOMPRA", "OUTRAS_TAXAS"})
            EXPECT_EQ(visto[zero], "0") << zero;
        // The stored zero reads "0", while the edit shows it with two decimals and a comma.
        EXPECT_EQ(visto["edtRecompra"], "0,00");
        EXPECT_EQ(visto["edtOutrasTaxas"], "0,00");
        EXPECT_EQ(visto["VALOR_BRUTO"], "0");  // the totals ran when the record screen showed
        // Closed without saving: nothing stored, the list as it was.
        EXPECT_EQ(f.Q_Bordero->State(), db::dsBrowse);
        // The fixture's six bordereaux, of both companies, counted in the database and not in the
        // filtered list.
        EXPECT_EQ(Conferido("select count(*) from korva_fin.bordero"), "6");
    }
}

TEST_F(ListaTest, FormatosDaListaIguaisNaGradeENaListagem) {
    TF_Bordero& f = AbreLista();
    VaiPara(100);
    for (const char* campo : {"CUSTO_REGISTRO", "TAXA", "VALOR_BRUTO", "VALOR_JUROS", "VALOR_TARIFA", "RECOMPRA",
                              "OUTRAS_TAXAS", "VALOR_LIQUIDO", "TARIFA_TITULO", "TAC", "VALOR_TAXA_BANCO",
                              "VALOR_BRUTO_ZERO", "VALOR_LIQUIDO_ZERO"})
        EXPECT_EQ(f.Q_Bordero->FieldByName(campo).DisplayFormat, "##,###,##0.00") << campo;
    // The pattern is written with a comma for thousands and a dot for decimals, but the text
    // follows the local marks: 3300 becomes 3.300,00.
    EXPECT_EQ(f.Q_Bordero->FieldByName("VALOR_BRUTO").DisplayText(), "3.300,00");
    EXPECT_EQ(f.Q_Bordero->FieldByName("VALOR_JUROS").DisplayText(), "25,50");

    int previas = 0;
    report::TPageModel paginas;
    // The hook receives the pages in place of a preview window. It is a global setting and
    // captures two local variables by reference, so it has to be removed before the test ends.
    report::SetDefaultPreviewHook([&](report::TQuickRep&, const report::TPageModel& p) {
        ++previas;
        // Keeps a copy, since the model arrives by reference and is examined after the hook has
        // returned.
        paginas = p;
    });
    Clica(f.B_Print);
    // Removed straight after the click and before the first assertion, which could leave the test
    // early with the hook still pointing at its locals.
    report::SetDefaultPreviewHook(nullptr);
    ASSERT_EQ(previas, 1);
    // The texts of every page are collected in one list, so the checks do not depend on where the
    // pages break.
    std::vector<std::string> textos;
    for (const auto& pagina : paginas.Pages)
        for (const auto& item : pagina.Items) textos.push_back(item.Text);
    // Compares whole texts. A cell that was cut or formatted in another way does not count as
    // found.
    auto tem = [&](const std::string& t) { return std::find(textos.begin(), textos.end(), t) != textos.end(); };
    EXPECT_TRUE(tem("Listagem Borderô"));
    // The number and date columns print as the grid shows them (long texts are cut to the
    // printed column's width).
    for (int r = 0; r < f.grdBordero->RowCount(); ++r)
        for (int c = 0; c < 4; ++c) {
            const std::string celula = f.grdBordero->CellText(r, c);
            // An empty cell gives no text to look for on the page.
            if (!celula.empty()) {
                EXPECT_TRUE(tem(celula)) << celula;
            }
        }
    EXPECT_TRUE(tem("10/03/2025"));
    EXPECT_TRUE(tem("Entidade Financeira"));
}

TEST_F(ListaTest, TitulosAbertosDaoAQuantidadeAoBordero) {
    TF_Bordero& f = AbreLista();
    VaiPara(100);
    // The steps run while the record screen is open on bordereau 100. Each time the titles query
    // opens, it puts its number of rows into QTD_TITULOS of the current bordereau.
    runner.Then([&](ui::TForm&) {
        f.Q_Titulo_Receber->Close();
        // The query is closed before its parameter changes and opened again afterwards, because
        // the new value takes effect when the query runs.
        f.Q_Titulo_Receber->ParamByName("BORDERO").SetAsFloat(100);
        f.Q_Titulo_Receber->Open();
        EXPECT_EQ(f.Q_Bordero->FieldByName("QTD_TITULOS").AsInteger(), 3);
        EXPECT_EQ(f.Q_Titulo_Receber->FieldByName("VALOR").DisplayFormat, "##,###,##0.00");
        EXPECT_EQ(f.Q_Titulo_Receber->FieldByName("ANTECIPACAO_DIAS_UTEIS").DisplayFormat, "##,###,##0");
        f.Q_Titulo_Receber->Close();
        f.Q_Titulo_Receber->ParamByName("BORDERO").SetAsFloat(999);  // not stored: no titles
        f.Q_Titulo_Receber->Open();
        // The count went from 3 to 0, so an empty result is written as well and does not leave the
        // earlier number standing.
        EXPECT_EQ(f.Q_Bordero->FieldByName("QTD_TITULOS").AsInteger(), 0);
        f.Q_Titulo_Receber->Close();
    });
    Clica(f.B_Altera);
    EXPECT_EQ(runner.Ran().back(), "TF_Bordero_Detalhe");
}

// ---- delete ----------------------------------------------------------------------------------

TEST_F(ListaTest, ExcluiRecusadoPelaRemessaComACaixaDela) {
    TF_Bordero& f = AbreLista();
    VaiPara(100);
    Clica(f.B_Exclui);
    // The question comes first and the refusal second. The assertion protects the two index
    // accesses that follow.
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].Text, "Deseja excluir registro?");
    const ui::TMessageRequest& caixa = messages.Shown()[1];
    EXPECT_EQ(caixa.Text,
              "Atenção!\r\rFoi gerada uma Remessa a partir desse Borderô!\rRemessa: 1\rData: 05/03/2025 14:30:00\r"
              "Banco: 237-Banco 237\r\rPara prosseguir exclua a remessa.");
    EXPECT_EQ(caixa.Caption, "Atenção");
    EXPECT_EQ(caixa.Type, ui::TMsgDlgType::mtWarning);
    // The message stores its buttons as a set, so the single OK is converted to that type.
    // Equality means that no second button is offered.
    EXPECT_EQ(caixa.Buttons, static_cast<ui::TMsgDlgButtons>(ui::mbOK));
    EXPECT_EQ(Conferido("select count(*) from korva_fin.bordero where sequencial_bordero = 100"), "1");
    EXPECT_EQ(Chaves(), (std::vector<int>{100, 101, 103, 104, 105}));
    EXPECT_FALSE(f.Q_Bordero->UpdatesPending());
    EXPECT_TRUE(runner.Ran().empty());  // no error form after the box
    // The guard for one title: only that title's instructions count.
    EXPECT_FALSE(f.verificaRemessa(1001, 100));
    EXPECT_TRUE(f.verificaRemessa(1002, 100));
    EXPECT_TRUE(f.verificaRemessa(0, 101));
}

TEST_F(ListaTest, ExcluiRespondidoNaoNaoMudaNada) {
    TF_Bordero& f = AbreLista();
    VaiPara(103);
    // The answer is prepared before the click, since the question is shown and answered within it.
    messages.Answer(ui::mrNo);
    Clica(f.B_Exclui);
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"Deseja excluir registro?"});
    EXPECT_EQ(Conferido("select count(*) from korva_fin.bordero where sequencial_bordero = 103"), "1");
    EXPECT_EQ(Chaves(), (std::vector<int>{100, 101, 103, 104, 105}));
}

TEST_F(ListaTest, ExcluiComTitulosChegaAoFormularioDeErro) {
    // A bordereau neither released nor sent in a remittance, with one title.
    Sql("update korva_fin.titulo_receber set sequencial_bordero = 103 where sequencial_titulo_receber = 1010");
    TF_Bordero& f = AbreLista();
    VaiPara(103);
    Clica(f.B_Exclui);
    // The delete was accepted by the user but refused on the way to the database, so the failure
    // ends in the error form, which must be the one form that ran.
    ASSERT_EQ(runner.Ran(), std::vector<std::string>{"TF_Erro"});
    EXPECT_EQ(F_Erro->Memo1->Text(),
              "O borderô possui títulos a receber. Retire os títulos do borderô antes de excluí-lo.");
    EXPECT_EQ(Conferido("select count(*) from korva_fin.bordero where sequencial_bordero = 103"), "1");
    // The title must still point to the bordereau. A delete that detached its titles first would
    // show here.
    EXPECT_EQ(Conferido("select sequencial_bordero from korva_fin.titulo_receber where sequencial_titulo_receber = 1010"),
              "103");
    // The failed delete must be rolled back, and the row removed from the list must be restored
    // with no change waiting to be sent.
    EXPECT_FALSE(Biblioteca().InTransaction());
    EXPECT_EQ(Chaves(), (std::vector<int>{100, 101, 103, 104, 105}));  // the row is back
    EXPECT_FALSE(f.Q_Bordero->UpdatesPending());
}

TEST_F(ListaTest, ExcluiUmBorderoSimples) {
    TF_Bordero& f = AbreLista();
    // Bordereau 103 has no titles, remittance or release in the starting data, so none of the
    // guards applies.
    VaiPara(103);
    Clica(f.B_Exclui);
    EXPECT_TRUE(runner.Ran().empty());
    EXPECT_EQ(Conferido("select count(*) from korva_fin.bordero where sequencial_bordero = 103"), "0");
    EXPECT_EQ(Chaves(), (std::vector<int>{100, 101, 104, 105}));
}

// A released bordereau stands behind its bank movement: Exclui refuses it before its question.
// The release is stored (or undone) by another session after the list was read, so the list's row
// shows the bordereau as it was: the refusal follows the stored row.
struct TCasoLiberado {
    // Also the last part of the test's name, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* nome;
    int bordero;
    // Run in order, after the list has been read. A movement is inserted before the bordereau
    // refers to it, and the link is cleared before the movement is deleted.
    std::vector<std::string> depoisDeAbrir;  // what another session stores meanwhile
    bool recusado;
    const char* movimento;  // the movement that stays with the bordereau (none: no movement of it)
};

// The first two cases set one mark of a release at a time, the user with the time or the movement
// key, and either is enough to refuse. The last one goes the other way: the list still shows 105
// as released, but the stored row no longer is, so the delete goes ahead.
const TCasoLiberado kCasosLiberado[] = {
    {"LiberadoSoPelaData", 103,
     {"update korva_fin.bordero set usuario_liberacao = 'KORVA', data_liberacao_usuario = '2025-03-20 10:00:00' "
      "where sequencial_bordero = 103"},
     true, nullptr},
    {"LiberadoSoPelaChaveDoMovimento", 103,
     {"insert into korva_fin.movimento_bancario values (960, 1, 9101, 1, 1003, null, '2025-03-20', 10, 'Borderô 103', "
      "'N')",
      "update korva_fin.bordero set sequencial_movimento_bancario = 960 where sequencial_bordero = 103"},
     true, "960"},
    {"LiberadoNumMovimentoConciliado", 105, {}, true, "901"},
    {"LiberadoComUmTitulo", 101, {}, true, "900"},
    {"NaoLiberado", 103, {}, false, nullptr},
    {"LiberacaoDesfeitaPorOutraSessao", 105,
     {"update korva_fin.bordero set sequencial_movimento_bancario = null, usuario_liberacao = null, "
      "data_liberacao_usuario = null where sequencial_bordero = 105",
      "delete from korva_fin.movimento_bancario where sequencial_movimento_bancario = 901"},
     false, nullptr},
};

// GoogleTest finds this function through the namespace of the type and prints the case's name in
// its reports instead of the bytes of the struct.
void PrintTo(const TCasoLiberado& c, std::ostream* os) { *os << c.nome; }

// The common fixture already is a test class, so only the parameter interface is added to it.
class ExcluiLiberadoTest : public BorderoTeste, public ::testing::WithParamInterface<TCasoLiberado> {};

TEST_P(ExcluiLiberadoTest, RecusadoAntesDaPerguntaEnquantoOBancoODizLiberado) {
    const TCasoLiberado& c = GetParam();
    TF_Bordero& f = AbreLista();
    // These changes must come after the list has opened. Done earlier, they would be part of what
    // it read, and the row on screen would agree with the stored one.
    for (const std::string& sql : c.depoisDeAbrir) Sql(sql);
    VaiPara(c.bordero);
    const std::string chave = std::to_string(c.bordero);
    // The keys before the click, used as the base for both outcomes: unchanged after a refusal,
    // one fewer after a delete.
    const std::vector<int> antes = Chaves();
    Clica(f.B_Exclui);
    EXPECT_TRUE(runner.Ran().empty());  // no error form
    EXPECT_FALSE(Biblioteca().InTransaction());
    EXPECT_FALSE(f.Q_Bordero->UpdatesPending());
    const std::string guardado = Conferido("select count(*) from korva_fin.bordero where sequencial_bordero = " + chave);
    if (c.recusado) {
        // One message and no more: the refusal has taken the place of the question, so the user is
        // not asked about a delete that cannot happen.
        ASSERT_EQ(messages.Shown().size(), 1u) << ::testing::PrintToString(Mensagens());
        const ui::TMessageRequest& caixa = messages.Shown()[0];
        EXPECT_EQ(caixa.Text, "O Borderô está liberado! Desfaça a Liberação de Crédito antes de excluí-lo.");
        EXPECT_EQ(caixa.Type, ui::TMsgDlgType::mtWarning);
        EXPECT_EQ(caixa.Buttons, static_cast<ui::TMsgDlgButtons>(ui::mbOK));
        EXPECT_EQ(guardado, "1");
        EXPECT_EQ(Chaves(), antes);
    } else {
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"Deseja excluir registro?"});
        EXPECT_EQ(guardado, "0");
        std::vector<int> sem = antes;
        // Takes the deleted key out of the earlier list. For 103 the keys 100, 101, 103, 104, 105
        // become 100, 101, 104, 105.
        sem.erase(std::remove(sem.begin(), sem.end(), c.bordero), sem.end());
        EXPECT_EQ(Chaves(), sem);
    }
    // Movements are found by their document text, because after a delete there is no bordereau
    // left to follow to them. Without rows string_agg gives null, which coalesce turns into the
    // empty text expected when no movement should remain.
    const std::string movimentos =
        Conferido("select coalesce(string_agg(sequencial_movimento_bancario::text, ','), '') from "
                  "korva_fin.movimento_bancario where documento = 'Borderô " + chave + "'");
    EXPECT_EQ(movimentos, c.movimento ? c.movimento : "");
}

// The generator takes each test's name from its case, so a failure names the situation instead of
// an index.
INSTANTIATE_TEST_SUITE_P(Casos, ExcluiLiberadoTest, ::testing::ValuesIn(kCasosLiberado),
                         [](const ::testing::TestParamInfo<TCasoLiberado>& i) { return std::string(i.param.nome); });

// A release stored by another session while the question is open: the delete itself refuses it,
// and nothing is deleted.
TEST_F(ListaTest, ExcluiDeUmBorderoLiberadoDuranteAPerguntaNaoExcluiNada) {
    // A message service that wraps the fixture's own. It runs one action when the delete question
    // appears and passes each message on, so recording and answering work as usual.
    class TLiberaAoPerguntar final : public ui::IMessageService {
    public:
        TLiberaAoPerguntar(ui::IMessageService& registra, std::function<void()> libera)
            : registra_(registra), libera_(std::move(libera)) {}
        ui::TModalResult Show(const ui::TMessageRequest& r) override {
            // The action is taken out of the member before it is called, so it runs once even if
            // the question comes again. The release is therefore stored after the first check has
            // passed and before the answer is given.
            if (r.Text == "Deseja excluir registro?" && libera_) std::exchange(libera_, nullptr)();
            return registra_.Show(r);
        }

    private:
        // Borrowed, not owned: the wrapped service has to outlive this object.
        ui::IMessageService& registra_;
        std::function<void()> libera_;
    } servico(messages, [this] {
        Sql("update korva_fin.bordero set usuario_liberacao = 'OUTRO', data_liberacao_usuario = '2025-03-20 10:00:00' "
            "where sequencial_bordero = 103");
    });
    TF_Bordero& f = AbreLista();
    VaiPara(103);
    // Installed just before the click and replaced right after it, because the object is local and
    // must not remain the service once the test is over.
    ui::SetMessageService(&servico);
    Clica(f.B_Exclui);
    ui::SetMessageService(&messages);
    // The question in first place shows that the check before it found no release. The refusal in
    // second place therefore comes from the delete itself.
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Deseja excluir registro?",
                                                     "O Borderô está liberado! Desfaça a Liberação de Crédito antes de "
                                                     "excluí-lo."}));
    EXPECT_TRUE(runner.Ran().empty());
    EXPECT_EQ(Conferido("select count(*) from korva_fin.bordero where sequencial_bordero = 103"), "1");
    EXPECT_FALSE(Biblioteca().InTransaction());
    EXPECT_FALSE(f.Q_Bordero->UpdatesPending());
    EXPECT_EQ(Chaves(), (std::vector<int>{100, 101, 103, 104, 105}));  // the row is back
}

// ---- failures --------------------------------------------------------------------------------

TEST_F(ListaTest, SequenciaQueFalhaChegaAoFormularioDeErroSemGravar) {
    TF_Bordero& f = AbreLista();
    // Dropped after the list is open, so the failure falls on the request for a new key and not on
    // opening the list.
    Sql("drop sequence korva_fin.sq_bordero");
    Clica(f.B_Novo);
    ASSERT_EQ(runner.Ran(), std::vector<std::string>{"TF_Erro"});  // the record screen never opened
    // The insert that had begun must be cancelled, leaving no half-made row in the list.
    EXPECT_EQ(f.Q_Bordero->State(), db::dsBrowse);
    EXPECT_FALSE(f.Q_Bordero->UpdatesPending());
    EXPECT_EQ(Conferido("select count(*) from korva_fin.bordero"), "6");
    EXPECT_EQ(Chaves(), (std::vector<int>{100, 101, 103, 104, 105}));
}

TEST_F(ListaTest, ConsultaQueFalhaChegaAoFormularioDeErro) {
    TF_Bordero& f = AbreLista();
    // The view is renamed after the first read has succeeded, so the query fails when the choice
    // of another company reopens it.
    Sql("alter view korva_fin.v_bordero rename to v_bordero_fora");
    auto* box = static_cast<QComboBox*>(f.DBLookupComboBox1->Widget());
    box->setCurrentIndex(1);
    // Qt emits activated for a user's choice but not when the index is set from code, so the
    // signal is sent by hand.
    emit box->activated(1);  // the user picks company 2
    ASSERT_EQ(runner.Ran(), std::vector<std::string>{"TF_Erro"});
    EXPECT_NE(F_Erro->sMensagemTecnica.find("v_bordero"), std::string::npos) << F_Erro->sMensagemTecnica;
    // The query was closed to be reopened and the open failed. It must stay closed instead of
    // showing the previous company's rows.
    EXPECT_FALSE(f.Q_Bordero->Active());
}

// ---- picture ---------------------------------------------------------------------------------

TEST_F(ListaTest, FotoDaListaComBorderosDeDuasEmpresas) {
    TF_Bordero& f = AbreLista();
    f.DBLookupComboBox1->SelectKey(db::TValue(int64_t{0}));
    VaiPara(102);
    // A fixed size keeps the pixel counts below comparable from one run to the next.
    f.Window()->resize(760, 420);
    f.Window()->show();
    QApplication::processEvents();
    const QImage foto = f.Window()->grab().toImage();
    testfoto::Guarda(foto, "lista_bordero");
    ASSERT_TRUE(testfoto::MostraAlgo(foto));
    // The current row (102, company 2) in the selection colour, the rows of company 1 on white.
    const QRect grade(f.grdBordero->Left(), f.grdBordero->Top(), f.grdBordero->Width(), f.grdBordero->Height());
    // More than 500 pixels in the selection colour inside the grid's rectangle, enough for a
    // painted row and not just a few stray points.
    EXPECT_GT(testfoto::Conta(foto, grade, QColor(10, 36, 106)), 500);
    EXPECT_GT(testfoto::FracaoDiferente(foto, grade, Qt::white), 0.05);
    EXPECT_EQ(f.grdBordero->RowCount(), 6);
    // With all companies shown the rows follow the keys 100, 101, 102, so the third one, at index
    // 2, is company 2's.
    EXPECT_EQ(f.grdBordero->CellText(2, 0), "2");
    EXPECT_EQ(f.grdBordero->CellText(0, 0), "1");
}

}  // namespace
