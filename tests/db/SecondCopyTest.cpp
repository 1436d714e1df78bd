// The session handle crosses into a library that carries its own copy of the layer (loaded
// with RTLD_LOCAL, as the host loads plug-ins): both copies work in one session and one
// transaction.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "TestDb.h"

namespace {

using InsertFn = int (*)(void*, int, int*);

class SecondCopyTest : public korva::testdb::DatabaseTest {
protected:
    static void SetUpTestSuite() {
        DatabaseTest::SetUpTestSuite();
        Sql("create table korva.t_copia (id numeric(6) primary key)");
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

}  // namespace
