// The session handle crosses into a library that carries its own copy of the layer (loaded
// with RTLD_LOCAL, as the host loads plug-ins): both copies work in one session and one
// transaction.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "TestDb.h"

namespace {

using InsertFn = int (*)(void*, int, int*);
using OpenListFn = int (*)(void*);
using WalkListFn = long (*)(int*);

class SecondCopyTest : public korva::testdb::DatabaseTest {
protected:
    static void SetUpTestSuite() {
        DatabaseTest::SetUpTestSuite();
        Sql("create table korva.t_copia (id numeric(6) primary key)");
        Sql("create table korva.t_copia_lista as select g id from generate_series(1, 2000) g");
    }
};

TEST_F(SecondCopyTest, BothCopiesShareOneTransaction) {
    void* lib = dlopen(KORVA_SECOND_COPY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto insert = reinterpret_cast<InsertFn>(dlsym(lib, "korva_second_copy_insert"));
    ASSERT_NE(insert, nullptr);
    int inTransaction = -1;

    Db().StartTransaction();
    EXPECT_EQ(insert(Db().Handle(), 1, &inTransaction), 1);
    EXPECT_EQ(inTransaction, 1);
    Db().Rollback();
    EXPECT_EQ(SqlValue("select count(*) from korva.t_copia"), "0");

    EXPECT_EQ(insert(Db().Handle(), 2, &inTransaction), 1);
    EXPECT_EQ(inTransaction, 0);
    EXPECT_EQ(SqlValue("select count(*) from korva.t_copia"), "1");
    EXPECT_TRUE(Db().Connected());  // the library's detach left the owner's session open

    // A session its owner closed: the other copy reads the record as closed and refuses it.
    auto closed = Fresh().OpenDatabase("ClosedDB");
    void* const stale = closed->Handle();
    closed->Close();
    EXPECT_EQ(insert(stale, 3, &inTransaction), -1);
    dlclose(lib);
}

// A list of the other copy, opened inside this copy's transaction, reads its rows before this
// copy ends the transaction: the same rows afterwards.
TEST_F(SecondCopyTest, AListOfTheOtherCopyOutlivesTheTransaction) {
    void* lib = dlopen(KORVA_SECOND_COPY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto open = reinterpret_cast<OpenListFn>(dlsym(lib, "korva_second_copy_open_list"));
    auto walk = reinterpret_cast<WalkListFn>(dlsym(lib, "korva_second_copy_walk_list"));
    ASSERT_NE(open, nullptr);
    ASSERT_NE(walk, nullptr);
    long expected = 0;
    for (long k = 2; k <= 2000; ++k) expected += k * (k - 1);  // key k at position k - 1
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        Db().StartTransaction();
        Db().Execute("delete from korva.t_copia_lista where id = 1");
        EXPECT_EQ(open(Db().Handle()), 500);
        if (commit) Db().Commit();
        else Db().Rollback();
        int rows = 0;
        EXPECT_EQ(walk(&rows), expected);
        EXPECT_EQ(rows, 1999);
        if (commit) Sql("insert into korva.t_copia_lista values (1)");
    }
    dlclose(lib);
}

}  // namespace
