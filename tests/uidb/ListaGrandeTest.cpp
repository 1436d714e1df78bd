// A list of 100,000 rows read as it is needed, beside the same list read whole at the open: a
// grid that reads on as it scrolls to the end, Locate, a bookmark and cached updates give the
// same rows in the same order.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>

#include <string>

#include "GradeNaTela.h"
#include "TestDb.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/DBCtrls.h"
#include "ui/Forms.h"

using namespace korva;
using namespace korva::ui;

namespace {

constexpr int kLinhas = 100000;

class ListaGrandeTest : public testdb::DatabaseTest {
protected:
    static void SetUpTestSuite() {
        DatabaseTest::SetUpTestSuite();
        Sql("create table korva.t_grande (id numeric(8) primary key, nome varchar2(30), valor numeric(12,2))");
        Sql("insert into korva.t_grande select g, 'Cliente ' || g, g * 0.5 from generate_series(1, " +
            std::to_string(kLinhas) + ") g");
        Sql("analyze korva.t_grande");
    }
    void SetUp() override {
        DatabaseTest::SetUp();
        CreateApplication();
        Application()->CreateForm(form);
        for (db::TQuery* q : {&lista, &inteira}) {
            q->SetDatabaseName("Data_Base");
            q->SQL().Add("select id, nome, valor from korva.t_grande order by id");
            q->SetCachedUpdates(true);
        }
        inteira.FetchAllOnOpen = true;
        inteira.Open();
        ASSERT_EQ(inteira.FetchedCount(), kLinhas);
        lista.Open();
    }
    void TearDown() override {
        DestroyApplication();
        lista.Close();
        inteira.Close();
        DatabaseTest::TearDown();
    }
    // The current record of both lists holds the same values.
    void MesmoRegistro() {
        ASSERT_EQ(lista.RecNo(), inteira.RecNo());
        for (int f = 0; f < inteira.FieldCount(); ++f)
            EXPECT_EQ(lista.Fields(f).AsString(), inteira.Fields(f).AsString()) << inteira.Fields(f).FieldName();
    }
    // Every record of both lists, in order.
    void MesmasLinhas() {
        ASSERT_EQ(lista.RecordCount(), inteira.RecordCount());
        int diferentes = 0;
        for (int r = 1; r <= inteira.RecordCount(); ++r)
            for (int f = 0; f < inteira.FieldCount(); ++f)
                if (!(lista.ValueAt(r, f) == inteira.ValueAt(r, f))) ++diferentes;
        EXPECT_EQ(diferentes, 0);
    }
    db::TQuery lista, inteira;
    TForm* form = nullptr;
};

TEST_F(ListaGrandeTest, LocateAndBookmarkReadOnAsTheWholeList) {
    EXPECT_LT(lista.FetchedCount(), 1000);
    for (db::TQuery* q : {&lista, &inteira}) ASSERT_TRUE(q->Locate("NOME", {db::TValue("Cliente 60000")}));
    MesmoRegistro();
    EXPECT_LT(lista.FetchedCount(), kLinhas);  // read on only as far as the key
    const db::TBookmark marca = lista.GetBookmark();
    lista.Last();
    inteira.Last();
    MesmoRegistro();
    lista.First();
    lista.GotoBookmark(marca);
    inteira.Locate("ID", {db::TValue(int64_t{60000})});
    MesmoRegistro();
    for (db::TQuery* q : {&lista, &inteira}) EXPECT_FALSE(q->Locate("ID", {db::TValue(int64_t{kLinhas + 1})}));
}

TEST_F(ListaGrandeTest, CachedUpdatesAsTheWholeList) {
    for (db::TQuery* q : {&lista, &inteira}) {
        q->SetRecNo(5);
        q->Edit();
        q->FieldByName("NOME").SetAsString("Alterado");
        q->Post();
        q->SetRecNo(50000);  // past the rows read
        q->Delete();
        q->SetRecNo(70000);
        q->Insert();
        q->FieldByName("ID").SetAsInteger(70000);
        q->FieldByName("NOME").SetAsString("Inserido");
        q->Post();
    }
    MesmoRegistro();
    EXPECT_TRUE(lista.UpdatesPending());
    MesmasLinhas();
    lista.CancelUpdates();
    inteira.CancelUpdates();
    MesmoRegistro();
    MesmasLinhas();
    EXPECT_EQ(lista.RecordCount(), kLinhas);
}

TEST_F(ListaGrandeTest, GridReadsOnAsItScrollsToTheEnd) {
    const auto [fonte, grade] = uidb_test::MostraGrade(*form, lista);
    auto* vista = static_cast<QTableView*>(grade->Widget());
    QAbstractItemModel* modelo = vista->model();
    const int primeiras = modelo->rowCount();
    EXPECT_EQ(primeiras, lista.FetchedCount());
    EXPECT_LT(primeiras, 1000);
    int passos = 0;
    while (modelo->canFetchMore({}) && passos++ < 200) {
        vista->scrollToBottom();
        QApplication::processEvents();
    }
    EXPECT_EQ(modelo->rowCount(), kLinhas);
    EXPECT_GT(passos, 2);  // batch by batch
    EXPECT_EQ(lista.RecNo(), 1);  // reading the rows never moved the record
    int diferentes = 0;
    for (int r = 0; r < kLinhas; r += 997)
        for (int c = 0; c < 3; ++c)
            if (grade->CellText(r, c) !=
                db::FormatFieldValue(inteira.ValueAt(r + 1, c), inteira.Fields(c).DataType(), inteira.Fields(c).DisplayFormat))
                ++diferentes;
    EXPECT_EQ(diferentes, 0);
    EXPECT_EQ(grade->CellText(kLinhas - 1, 1), "Cliente 100000");
    // The walk of the list past the rows the grid shows moves the grid along.
    db::TQuery outra;
    outra.SetDatabaseName("Data_Base");
    outra.SQL().Add("select id, nome, valor from korva.t_grande order by id");
    fonte->SetDataSet(&outra);
    outra.Open();
    outra.SetRecNo(5000);
    QApplication::processEvents();
    EXPECT_GE(modelo->rowCount(), 5000);
    EXPECT_EQ(vista->currentIndex().row(), 4999);
    EXPECT_EQ(grade->RowCount(), kLinhas);  // every row, read on
    fonte->SetDataSet(nullptr);
}

}  // namespace
