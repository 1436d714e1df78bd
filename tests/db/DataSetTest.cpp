// Dataset states and events, and editing that is applied at once through an update object.
#include <gtest/gtest.h>

#include "TestDb.h"
#include "db/DBError.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"

using namespace korva;
using namespace korva::db;

namespace {

// Drives one query through opening, moving, editing, posting, cancelling and deleting, and checks
// its state, its events and what reaches the table. The fixture prepares the SQL but leaves the
// query closed, without cache or update object, because each test chooses how changes are written:
// through the update object at once, into a cache, or not at all. Event handlers write into a
// shared log that Take empties, so each check sees just the events since the last one.
class DataSetTest : public testdb::DatabaseTest {
protected:
    // Created once for the suite; as this hides the base's function, the base has to be called
    // first.
    static void SetUpTestSuite() {
        DatabaseTest::SetUpTestSuite();
        Sql("create table korva.t_item (id numeric(6) primary key, nome varchar2(40) not null, valor numeric(12,2));"
            "insert into korva.t_item values (1, 'Um', 10), (2, 'Dois', 20);");
    }
    void SetUp() override {
        DatabaseTest::SetUp();
        // Brings the table back to two rows with values 10 and 20, since tests that post at once
        // really change it.
        Sql("delete from korva.t_item where id > 2; update korva.t_item set nome = case id when 1 then 'Um' else 'Dois' end, "
            "valor = id * 10");
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("select id, nome, valor from korva.t_item order by id");
        upd.InsertSQL().Add("insert into korva.t_item (id, nome, valor) values (:ID, :NOME, :VALOR)");
        // The new key is set and the old one searched for, so editing ID still finds the row.
        upd.ModifySQL().Add("update korva.t_item set id = :ID, nome = :NOME, valor = :VALOR where id = :OLD_ID");
        upd.DeleteSQL().Add("delete korva.t_item where id = :OLD_ID");
    }
    void Record(const char* what) { log.emplace_back(what); }
    // Must be called before Open to catch the opening events. OnNewRecord also fills in VALOR,
    // which lets a test see that values set there reach the new record.
    void Hook() {
        q.BeforeOpen = [this](TDataSet&) { Record("BeforeOpen"); };
        q.AfterOpen = [this](TDataSet&) { Record("AfterOpen"); };
        q.BeforeClose = [this](TDataSet&) { Record("BeforeClose"); };
        q.AfterClose = [this](TDataSet&) { Record("AfterClose"); };
        q.BeforeInsert = [this](TDataSet&) { Record("BeforeInsert"); };
        q.AfterInsert = [this](TDataSet&) { Record("AfterInsert"); };
        q.OnNewRecord = [this](TDataSet& d) {
            Record("OnNewRecord");
            d.FieldByName("VALOR").SetAsFloat(1.5);
        };
        q.BeforeEdit = [this](TDataSet&) { Record("BeforeEdit"); };
        q.AfterEdit = [this](TDataSet&) { Record("AfterEdit"); };
        q.BeforePost = [this](TDataSet&) { Record("BeforePost"); };
        q.AfterPost = [this](TDataSet&) { Record("AfterPost"); };
        q.BeforeCancel = [this](TDataSet&) { Record("BeforeCancel"); };
        q.AfterCancel = [this](TDataSet&) { Record("AfterCancel"); };
        q.BeforeDelete = [this](TDataSet&) { Record("BeforeDelete"); };
        q.AfterDelete = [this](TDataSet&) { Record("AfterDelete"); };
        q.BeforeScroll = [this](TDataSet&) { Record("BeforeScroll"); };
        q.AfterScroll = [this](TDataSet&) { Record("AfterScroll"); };
    }
    // Hands over the log and leaves an empty one in its place.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    TQuery q{"Q_Item"};
    TUpdateSQL upd;
    std::vector<std::string> log;
};

using Events = std::vector<std::string>;

TEST_F(DataSetTest, EventsComeInThePlatformsOrder) {
    Hook();
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&upd);
    q.Open();
    // Opening counts as arriving at the first record, so there is a scroll event after it but none
    // before.
    EXPECT_EQ(Take(), (Events{"BeforeOpen", "AfterOpen", "AfterScroll"}));
    q.Next();
    EXPECT_EQ(Take(), (Events{"BeforeScroll", "AfterScroll"}));
    q.Next();  // at the last record: no move, no after-scroll
    EXPECT_EQ(Take(), (Events{"BeforeScroll"}));
    q.Append();
    // The new record is filled by OnNewRecord before AfterInsert runs, so that handler already
    // sees the default values.
    EXPECT_EQ(Take(), (Events{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}));
    EXPECT_EQ(q.State(), dsInsert);
    // The value set in OnNewRecord is in the edit buffer.
    EXPECT_EQ(q.FieldByName("VALOR").AsFloat(), 1.5);
    q.FieldByName("ID").SetAsInteger(3);
    q.FieldByName("NOME").SetAsString("Três");
    q.Post();
    EXPECT_EQ(Take(), (Events{"BeforePost", "AfterPost"}));
    q.Edit();
    EXPECT_EQ(Take(), (Events{"BeforeEdit", "AfterEdit"}));
    q.Cancel();
    EXPECT_EQ(Take(), (Events{"BeforeCancel", "AfterCancel"}));
    q.Delete();
    // Deleting moves the cursor to another record, which is why the scroll events appear inside
    // the deletion's own pair.
    EXPECT_EQ(Take(), (Events{"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
    q.Close();
    EXPECT_EQ(Take(), (Events{"BeforeClose", "AfterClose"}));
}

// Assignments go to an edit buffer: the field reads the new value, OldValue keeps the loaded one,
// and Cancel throws the buffer away.
TEST_F(DataSetTest, StatesAndEditBuffer) {
    q.SetUpdateObject(&upd);
    EXPECT_EQ(q.State(), dsInactive);
    q.Open();
    EXPECT_EQ(q.State(), dsBrowse);
    EXPECT_THROW(q.FieldByName("NOME").SetAsString("x"), EDatabaseError);  // browse state
    q.Edit();
    EXPECT_EQ(q.State(), dsEdit);
    q.FieldByName("NOME").SetAsString("Uno");
    EXPECT_TRUE(q.Modified());
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Uno");
    EXPECT_EQ(q.FieldByName("NOME").OldValue().AsString(), "Um");
    q.Cancel();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Um");
    EXPECT_EQ(q.State(), dsBrowse);
}

TEST_F(DataSetTest, AbortInBeforePostKeepsTheEdit) {
    q.SetUpdateObject(&upd);
    q.Open();
    // The handler runs before anything is written, so an exception from it stops the post and
    // leaves the edit open with its values.
    q.BeforePost = [](TDataSet&) { Abort(); };
    q.Edit();
    q.FieldByName("NOME").SetAsString("Uno");
    EXPECT_THROW(q.Post(), EAbort);
    EXPECT_EQ(q.State(), dsEdit);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Uno");
    EXPECT_EQ(SqlValue("select nome from korva.t_item where id = 1"), "Um");
}

TEST_F(DataSetTest, WithoutCachedUpdatesPostAndDeleteApplyAtOnce) {
    q.SetUpdateObject(&upd);
    q.Open();
    q.Edit();
    // The text uses a decimal comma, and the table ends up with 12.50.
    q.FieldByName("VALOR").SetAsString("12,5");
    q.Post();
    EXPECT_EQ(SqlValue("select valor from korva.t_item where id = 1"), "12.50");
    EXPECT_FALSE(q.UpdatesPending());
    // With no cache, a successful post at once makes the new values the old ones, so nothing stays
    // pending.
    EXPECT_EQ(q.FieldByName("VALOR").OldValue().AsFloat(), 12.5);
    q.Append();
    q.FieldByName("ID").SetAsInteger(9);
    q.FieldByName("NOME").SetAsString("Nove");
    q.Post();
    EXPECT_EQ(SqlValue("select nome from korva.t_item where id = 9"), "Nove");
    EXPECT_EQ(q.RecordCount(), 3);
    // The cursor is on the record just appended, so this deletes row 9 on the server immediately.
    q.Delete();
    EXPECT_EQ(SqlValue("select count(*) from korva.t_item where id = 9"), "0");
    EXPECT_EQ(q.RecordCount(), 2);
}

TEST_F(DataSetTest, FailedImmediatePostStaysInEditAndChangesNothing) {
    q.SetUpdateObject(&upd);
    q.Open();
    q.Edit();
    q.FieldByName("NOME").Clear();  // not null in the table
    EXPECT_THROW(q.Post(), EDatabaseError);
    // The refused record stays in edit state, where the user can correct it and post again.
    EXPECT_EQ(q.State(), dsEdit);
    EXPECT_EQ(SqlValue("select nome from korva.t_item where id = 1"), "Um");
}

// Opening works without a way to write changes; the attempts to change something fail and leave
// the query browsing.
TEST_F(DataSetTest, ReadOnlyWithoutUpdateObjectOrCache) {
    q.Open();
    EXPECT_THROW(q.Edit(), EDatabaseError);
    EXPECT_THROW(q.Insert(), EDatabaseError);
    EXPECT_THROW(q.Delete(), EDatabaseError);
    EXPECT_EQ(q.State(), dsBrowse);
}

TEST_F(DataSetTest, InsertGoesBeforeTheCurrentRecordAppendAtTheEnd) {
    // The cache alone makes the query editable. An update object is needed only for applying,
    // which this test does not do.
    q.SetCachedUpdates(true);
    q.Open();
    q.Next();
    q.Insert();
    q.FieldByName("ID").SetAsInteger(5);
    // NOME is still null here, which the table would refuse, but the record goes no further than
    // the cache.
    q.Post();
    // Record numbers start at 1: inserting in front of the second record makes the new one number
    // 2.
    EXPECT_EQ(q.RecNo(), 2);
    q.Append();
    q.FieldByName("ID").SetAsInteger(6);
    q.Post();
    std::vector<int64_t> ids;
    for (q.First(); !q.Eof(); q.Next()) ids.push_back(q.FieldByName("ID").AsInteger());
    EXPECT_EQ(ids, (std::vector<int64_t>{1, 5, 2, 6}));
}

TEST_F(DataSetTest, NavigationPostsAPendingEdit) {
    q.SetCachedUpdates(true);
    q.Open();
    q.Edit();
    q.FieldByName("NOME").SetAsString("Uno");
    // Leaving a record with an open edit posts it first, so the change lands in the cache instead
    // of being lost.
    q.Next();
    EXPECT_EQ(q.State(), dsBrowse);
    q.First();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Uno");
    EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(DataSetTest, FieldConversionErrorChangesNothing) {
    q.SetCachedUpdates(true);
    q.Open();
    q.Edit();
    // The text is converted before the buffer is touched, so a failure leaves both the old value
    // and the unmodified flag.
    EXPECT_THROW(q.FieldByName("VALOR").SetAsString("doze"), EConvertError);
    EXPECT_EQ(q.FieldByName("VALOR").AsFloat(), 10.0);
    EXPECT_FALSE(q.Modified());
}

// Code may hold on to a field's address while the query is closed and opened again; the same
// object then reads the new data.
TEST_F(DataSetTest, FieldsKeepTheirIdentityAcrossReopen) {
    q.Open();
    TField* nome = &q.FieldByName("NOME");
    q.Close();
    q.Open();
    EXPECT_EQ(&q.FieldByName("NOME"), nome);
    EXPECT_EQ(nome->AsString(), "Um");
}

// A comparison adds 1 when it holds and 0 otherwise, so each event raises at most one counter.
struct CountingObserver : IDataSetObserver {
    int changes = 0, scrolls = 0, fields = 0;
    void DataEvent(TDataSet&, TDataEvent e, const TField*) override {
        changes += e == deDataSetChange;
        scrolls += e == deDataSetScroll;
        fields += e == deFieldChange;
    }
};

TEST_F(DataSetTest, ObserversHearChangesUnlessDisabled) {
    CountingObserver o;
    q.SetCachedUpdates(true);
    q.AddObserver(&o);
    q.Open();
    q.Next();
    // Only Next counts here; opening does not reach observers as a scroll.
    EXPECT_EQ(o.scrolls, 1);
    q.DisableControls();
    q.First();
    // The cursor did move to the first record, but the event was held back while controls were
    // disabled.
    EXPECT_EQ(o.scrolls, 1);
    q.EnableControls();
    q.Edit();
    q.FieldByName("NOME").SetAsString("x");
    EXPECT_EQ(o.fields, 1);
    // The observer is a local object and the query belongs to the fixture, which outlives it, so
    // it must be taken off before the test body ends.
    q.RemoveObserver(&o);
}

}  // namespace

namespace {

TEST_F(DataSetTest, ValueAtReadsAnyRowWithoutScrolling) {
    q.SetCachedUpdates(true);
    int scrolls = 0;
    q.AfterScroll = [&](TDataSet&) { ++scrolls; };
    q.Open();
    // Opening fires AfterScroll once, so the count restarts here.
    scrolls = 0;
    q.Edit();
    q.FieldByName("NOME").SetAsString("Uno");
    // Rows count from 1 and fields from 0, so 1, 1 is NOME of the first record.
    EXPECT_EQ(q.ValueAt(1, 1).AsString(), "Uno");  // the edit buffer of the current record
    EXPECT_EQ(q.ValueAt(2, 1).AsString(), "Dois");
    // A row past the end or before the first gives a null value instead of an exception.
    EXPECT_TRUE(q.ValueAt(3, 1).IsNull());
    EXPECT_TRUE(q.ValueAt(0, 1).IsNull());
    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(q.RecNo(), 1);
}

}  // namespace
