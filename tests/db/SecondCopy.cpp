// A shared library with its own copy of the dataset layer, as a plug-in has: it attaches to a
// session handle made by another copy and works inside that session's transaction.
#include <exception>

#include "db/Database.h"
#include "db/Query.h"

namespace {
korva::db::TDatabase& Library() {
    static korva::db::TDatabase db("Data_Base");
    return db;
}
}  // namespace

extern "C" __attribute__((visibility("default"))) int korva_second_copy_insert(void* handle, int id, int* inTransaction) {
    try {
        korva::db::TDatabase& db = Library();
        db.SetHandle(handle);
        *inTransaction = db.InTransaction() ? 1 : 0;
        korva::db::TQuery q;
        q.SetDatabaseName("data_base");
        q.SQL().Add("insert into korva.t_copia (id) values (:id)");
        q.ParamByName("id").SetAsInteger(id);
        q.ExecSQL();
        const int affected = q.RowsAffected();
        db.SetHandle(nullptr);
        return affected;
    } catch (const std::exception&) {
        return -1;
    }
}
