// Data-aware controls over a real query of the stand-in.
#include "ui/DBCtrls.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "TestDb.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "ui/Application.h"
#include "ui/Forms.h"

using namespace korva;
using namespace korva::ui;

namespace {

class DBCtrlsTest : public testdb::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        CreateApplication();
        Application()->CreateForm(form);
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("select codigo_empresa, razao_social, nome_fantasia from korva_fis.empresa order by 1");
        q.SetCachedUpdates(true);
        q.Open();
        source = new TDataSource(form, "DS");
        source->SetDataSet(&q);
    }
    void TearDown() override {
        DestroyApplication();
        q.Close();
        DatabaseTest::TearDown();
    }
    db::TQuery q;
    TForm* form = nullptr;
    TDataSource* source = nullptr;
};

TEST_F(DBCtrlsTest, EditFollowsTheRecordAndWritesWhenTheFocusLeaves) {
    auto* edit = new TDBEdit(form, "E_Nome");
    edit->SetParent(form);
    edit->SetDataSource(source);
    edit->SetDataField("NOME_FANTASIA");
    auto* other = new TEdit(form, "Other");
    other->SetParent(form);
    EXPECT_EQ(edit->Text(), "Korva Demo");
    q.Next();
    EXPECT_EQ(edit->Text(), "São João");

    std::string seenAtExit;
    edit->OnExit = [&](TComponent*) { seenAtExit = q.FieldByName("NOME_FANTASIA").AsString(); };
    form->Show();
    form->FocusControl(edit);
    QTest::keyClicks(edit->Widget(), " Ltda");  // typing puts the dataset into edit mode
    EXPECT_EQ(q.State(), db::dsEdit);
    EXPECT_EQ(q.FieldByName("NOME_FANTASIA").AsString(), "São João");  // not yet written
    form->FocusControl(other);
    EXPECT_EQ(q.FieldByName("NOME_FANTASIA").AsString(), "São João Ltda");
    EXPECT_EQ(seenAtExit, "São João Ltda");  // written before the exit handler ran
    q.Cancel();
    EXPECT_EQ(edit->Text(), "São João");
    form->Hide();
}

TEST_F(DBCtrlsTest, GridShowsTheRowsWithoutMovingTheRecordAndFollowsIt) {
    auto* grid = new TDBGrid(form, "DBGrid1");
    grid->SetParent(form);
    grid->SetDataSource(source);
    ASSERT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->ShownColumns().size(), 3u);
    EXPECT_EQ(grid->CellText(1, 2), "São João");
    EXPECT_EQ(q.RecNo(), 1);
    int scrolls = 0;
    q.AfterScroll = [&](db::TDataSet&) { ++scrolls; };
    grid->Reload();
    EXPECT_EQ(scrolls, 0);  // reading the rows never scrolls
    std::string clicked;
    grid->OnTitleClick = [&](TDBGrid&, const TColumn& c) { clicked = c.FieldName; };
    grid->ClickTitle(1);
    EXPECT_EQ(clicked, "RAZAO_SOCIAL");
    q.Edit();
    q.FieldByName("NOME_FANTASIA").SetAsString("Editada");
    EXPECT_EQ(grid->CellText(0, 2), "Editada");  // the edit buffer of the current row
    q.Cancel();
}

TEST_F(DBCtrlsTest, LookupComboStoresTheChosenKey) {
    db::TQuery list;
    list.SetDatabaseName("Data_Base");
    list.SQL().Add("select codigo_empresa, nome_fantasia from korva_fis.empresa order by 1");
    list.Open();
    auto* listSource = new TDataSource(form, "DS_Lista");
    listSource->SetDataSet(&list);

    db::TQuery target;
    target.SetDatabaseName("Data_Base");
    target.SQL().Add("select id, empresa_padrao from korva.config_korva");
    target.SetCachedUpdates(true);
    target.Open();
    auto* targetSource = new TDataSource(form, "DS_Config");
    targetSource->SetDataSet(&target);

    auto* combo = new TDBLookupComboBox(form, "CB_Empresa");
    combo->ListSource = listSource;
    combo->KeyField = "CODIGO_EMPRESA";
    combo->ListField = "NOME_FANTASIA";
    combo->SetDataSource(targetSource);
    combo->SetDataField("EMPRESA_PADRAO");
    EXPECT_EQ(combo->Caption(), "Korva Demo");
    combo->SelectKey(db::TValue(int64_t{2}));
    EXPECT_EQ(target.State(), db::dsEdit);
    EXPECT_EQ(target.FieldByName("EMPRESA_PADRAO").AsInteger(), 2);
    EXPECT_EQ(combo->Caption(), "São João");
    target.Cancel();
    targetSource->SetDataSet(nullptr);
}

TEST_F(DBCtrlsTest, ADataSetFreedFirstLeavesTheSourceEmpty) {
    auto* s = new TDataSource(form, "DS_Temp");
    {
        db::TQuery temp;
        temp.SetDatabaseName("Data_Base");
        temp.SQL().Add("select 1 x from dual");
        temp.Open();
        s->SetDataSet(&temp);
    }
    EXPECT_EQ(s->DataSet(), nullptr);
}

}  // namespace
