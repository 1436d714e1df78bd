// A shared library with its own copy of the dataset layer, as a plug-in has: it attaches to a
// session handle made by another copy and works inside that session's transaction.
#include <exception>
#include <memory>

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

namespace {
std::unique_ptr<korva::db::TQuery>& List() {
    static std::unique_ptr<korva::db::TQuery> q;
    return q;
}
}  // namespace

// Opens a list of the rows of korva.t_copia_lista in this copy; the rows it read at the open.
extern "C" __attribute__((visibility("default"))) int korva_second_copy_open_list(void* handle) {
    try {
        Library().SetHandle(handle);
        auto& q = List();
        q = std::make_unique<korva::db::TQuery>();
        q->SetDatabaseName("data_base");
        q->SQL().Add("select id from korva.t_copia_lista order by id");
        q->Open();
        return q->FetchedCount();
    } catch (const std::exception&) {
        return -1;
    }
}

// Walks the list to its end and closes it; the keys seen, in order, summed by position.
extern "C" __attribute__((visibility("default"))) long korva_second_copy_walk_list(int* rows) {
    try {
        auto& q = List();
        long sum = 0;
        *rows = 0;
        while (!q->Eof()) {
            sum += q->FieldByName("ID").AsInteger() * ++*rows;
            q->Next();
        }
        q.reset();
        Library().SetHandle(nullptr);
        return sum;
    } catch (const std::exception&) {
        List().reset();
        return -1;
    }
}
