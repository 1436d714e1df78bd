#pragma once
// Private to the layer: the session record behind a TDBHandle, fetched results and statement
// execution on the client library.

#include <libpq-fe.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Params.h"
#include "SqlAdapter.h"
#include "Transaction.h"
#include "Value.h"

extern "C" {
/// The shared session. Plain C layout: every library's copy of the layer reads it the same way.
struct KorvaDbSession {
    uint32_t Magic;       // kSessionMagic while open, 0 once closed
    uint32_t Version;     // kSessionVersion
    PGconn* Conn;
    uint64_t Generation;  // changes when the record is closed, so stale handles are recognised
};
}

namespace korva::db {

constexpr uint32_t kSessionMagic = 0x4B564442u;  // "KVDB"
constexpr uint32_t kSessionVersion = 2;

/// Rows of one statement, converted on demand.
struct TResultSet {
    explicit TResultSet(PGresult* r);
    ~TResultSet();
    TResultSet(const TResultSet&) = delete;
    TResultSet& operator=(const TResultSet&) = delete;

    int Rows = 0, Cols = 0;
    std::vector<std::string> Names;
    std::vector<TFieldType> Types;
    std::vector<int> Sizes;
    std::vector<Oid> Oids;

    bool IsNull(int row, int col) const { return PQgetisnull(res_, row, col) != 0; }
    const char* Text(int row, int col) const { return PQgetvalue(res_, row, col); }
    int Length(int row, int col) const { return PQgetlength(res_, row, col); }
    TValue Value(int row, int col) const;
    PGresult* Raw() const { return res_; }

private:
    PGresult* res_;
};

/// Parses the server's text form of a column of type `oid` into a value.
TValue ParseServerValue(Oid oid, const char* text, int length);
TFieldType FieldTypeOfOid(Oid oid);

KorvaDbSession* SessionOf(void* handle);  // nullptr when not a live session
PGconn* ConnOf(void* handle);

struct TExecResult {
    std::shared_ptr<TResultSet> Rows;  // the last statement's result when it returned rows
    int Affected = 0;
    bool DmlCommand = false;           // INSERT, UPDATE or DELETE
};

/// Runs the statements of `sql` with the parameters by index. Several statements, or one
/// inside a transaction in progress, run as one unit: a failure leaves nothing behind and,
/// inside a transaction, leaves the transaction usable (as the ERP's server does). `unit`
/// false: the caller provides the unit.
TExecResult ExecAdapted(PGconn* conn, const TAdaptedSql& sql, const std::vector<const TParam*>& params, bool unit = true);

/// Runs a command without parameters; raises EDatabaseError on failure.
void ExecCommand(PGconn* conn, const char* sql);

/// Raises the error of a failed result (or of the connection when there is no result).
[[noreturn]] void ThrowError(PGconn* conn, PGresult* res);

bool SessionInTransaction(PGconn* conn);

/// The layer's own units of work on a bare connection (a block of several statements, a
/// statement inside a transaction in progress).
class TTransactionAccess {
public:
    static TTransaction Begin(PGconn* conn) { return TTransaction(conn, 0); }
};

/// True when the connection is gone (the server stopped, the network failed, the session was
/// ended); an error then carries EDatabaseError::ConnectionLost.
bool ConnectionLost(PGconn* conn);

}  // namespace korva::db
