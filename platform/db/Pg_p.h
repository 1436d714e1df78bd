#pragma once
// Private to the layer: the session record behind a TDBHandle, fetched results and statement
// execution on the client library.

#include <libpq-fe.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DBError.h"
#include "Params.h"
#include "SqlAdapter.h"
#include "Transaction.h"
#include "Value.h"

extern "C" {
/// An open cursor of the session, registered by whichever copy of the layer opened it, so that
/// any copy that ends a transaction can have its rows read first. Plain C layout.
struct KorvaDbCursor {
    struct KorvaDbCursor* Next;
    struct KorvaDbCursor* Prev;
    /// Reads the rows still on the server into the owner's memory, closes the cursor and takes
    /// it off the session's list. Never raises: a failure is kept by the owner and raised where
    /// its rows are next asked for.
    void (*ReadRest)(struct KorvaDbCursor* self);
    /// Takes the answer of the reading sent ahead (see KorvaDbSession::InFlight) into the
    /// owner's memory. Never raises.
    void (*Collect)(struct KorvaDbCursor* self);
    void* Owner;
    /// 0: held over a finished transaction (the server keeps its rows until it is closed);
    /// n > 0: declared in the transaction in progress, inside n - 1 of its savepoints.
    int32_t Level;
    uint32_t Reserved;
};

/// The shared session. Plain C layout: every library's copy of the layer reads it the same way.
struct KorvaDbSession {
    uint32_t Magic;       // kSessionMagic while open, 0 once closed
    uint32_t Version;     // kSessionVersion
    PGconn* Conn;
    uint64_t Generation;  // changes when the record is closed, so stale handles are recognised
    struct KorvaDbCursor* Cursors;  // the open cursors, newest first
    uint64_t CursorSerial;          // numbers the cursors' names
    int32_t Level;                  // 0: no transaction; n > 0: a transaction and n - 1 savepoints
    /// 1 while the transaction in progress is the layer's own, begun only to read selects
    /// through cursors on a session that had none: it ends before anything other than such a
    /// reading runs on the session.
    uint32_t OwnTransaction;
    /// The cursor whose next batch was asked for without waiting; its answer is taken before
    /// anything else runs on the session.
    struct KorvaDbCursor* InFlight;
    /// Cursors of the transaction in progress read to their end (or given up) but not closed
    /// yet: their CLOSE goes with the next exchange that opens a cursor, or before the
    /// transaction ends. `Level` as in KorvaDbCursor.
    uint32_t ToCloseCount;
    uint32_t Reserved;
    struct {
        uint64_t Serial;
        int32_t Level;
        uint32_t Reserved;
    } ToClose[16];
};
}

namespace korva::db {

constexpr uint32_t kSessionMagic = 0x4B564442u;  // "KVDB"
constexpr uint32_t kSessionVersion = 4;

/// The server's text of a date, a time or a timestamp ("YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS[.ffffff][+zz]",
/// "HH:MM:SS[.ffffff]" for `oid` time) as days; false when the text is no such date.
bool ParseServerDays(Oid oid, const char* text, int length, double& days);

/// The server's text of a number (numeric, integer, float) as std::from_chars reads it: the
/// value of the longest number it begins with; false when it begins with none.
bool ParseServerNumber(const char* text, int length, double& value);

/// Rows of one statement, converted on demand. The values are copied out of the client
/// library's result, which is freed at once: each takes its bytes and a NUL after them, a null
/// none, so a list holds its rows in about half the memory and the result of the next batch
/// takes the memory of the one before.
struct TResultSet {
    /// Takes `r` over and frees it, also when the copy fails (EDatabaseError for a row of 4 GiB
    /// or more).
    explicit TResultSet(PGresult* r);
    TResultSet(const TResultSet&) = delete;
    TResultSet& operator=(const TResultSet&) = delete;

    int Rows = 0, Cols = 0;
    std::vector<std::string> Names;
    std::vector<TFieldType> Types;
    std::vector<int> Sizes;
    /// Decimal places of a NUMBER column as declared (-1 when the server does not say).
    std::vector<int> Scales;
    std::vector<Oid> Oids;

    bool IsNull(int row, int col) const { return Begin(row, col) == End(row, col); }
    /// The value's text, ended by a NUL, and its length; "" and 0 for null.
    const char* Text(int row, int col, int& length) const {
        const size_t begin = Begin(row, col), end = End(row, col);
        length = begin == end ? 0 : static_cast<int>(end - begin - 1);
        return begin == end ? "" : text_.get() + begin;
    }
    const char* Text(int row, int col) const {
        int length = 0;
        return Text(row, col, length);
    }
    int Length(int row, int col) const {
        int length = 0;
        Text(row, col, length);
        return length;
    }
    TValue Value(int row, int col) const;
    /// A date or time column's value as days; false when it holds no date.
    bool Days(int row, int col, double& days) const {
        // A null (no bytes) is no date.
        int length = 0;
        const char* text = Text(row, col, length);
        return length > 0 && ParseServerDays(Oids[static_cast<size_t>(col)], text, length, days);
    }

private:
    size_t Begin(int row, int col) const {
        const size_t at = static_cast<size_t>(row) * static_cast<size_t>(Cols) + static_cast<size_t>(col);
        return rowStart_[static_cast<size_t>(row)] + (col > 0 ? ends_[at - 1] : 0);
    }
    size_t End(int row, int col) const {
        return rowStart_[static_cast<size_t>(row)] +
               ends_[static_cast<size_t>(row) * static_cast<size_t>(Cols) + static_cast<size_t>(col)];
    }

    std::unique_ptr<size_t[]> rowStart_;  // where each row's values begin in text_
    std::unique_ptr<uint32_t[]> ends_;    // where each value ends, from its row's beginning
    std::unique_ptr<char[]> text_;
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
/// false: the caller provides the unit. The layer's own transaction, when one holds cursors,
/// ends first. `readOnly`: the statements run in a unit of their own where the server refuses
/// any change (a read-only transaction, or inside a transaction in progress a savepoint made
/// read-only), rolled back once their rows are read.
TExecResult ExecAdapted(KorvaDbSession* session, const TAdaptedSql& sql, const std::vector<const TParam*>& params,
                        bool unit = true, bool readOnly = false);

/// Runs a command without parameters; raises EDatabaseError on failure.
void ExecCommand(PGconn* conn, const char* sql);

/// Raises the error of a failed result (or of the connection when there is no result).
[[noreturn]] void ThrowError(PGconn* conn, PGresult* res);

/// The session's connection once every command sent without waiting has been answered (a
/// batch asked for ahead goes to its list); nullptr for a closed session.
PGconn* Quiet(KorvaDbSession* session);
/// The transaction status of the session's connection, once it is quiet.
PGTransactionStatusType TransactionStatus(KorvaDbSession* session);
/// A transaction is in progress on the session, the layer's own included.
bool SessionInTransaction(KorvaDbSession* session);
/// A transaction that a program began (or the host's) is in progress: not the layer's own.
bool ProgramInTransaction(KorvaDbSession* session);
/// Ends the layer's own transaction when one is in progress: its cursors are held over, the
/// server keeping their rows, and the session is as the program left it. Before anything that
/// is no reading of a cursor runs on the session.
void LeaveOwnTransaction(KorvaDbSession* session);
/// Ends the layer's own transaction when it holds no cursor with rows still to read, without
/// waiting for the server's answer (for a session left idle).
void EndIdleOwnTransaction(KorvaDbSession* session);
/// Before a transaction (`level` 1) or a savepoint (`level` > 1) ends: every cursor declared in
/// it reads its remaining rows, so its list stays readable with the same rows.
void ReadCursorsOf(KorvaDbSession* session, int level);
/// The transaction in progress ends (its cursors' rows were read): what it held is forgotten.
void TransactionEnded(KorvaDbSession* session);
/// The layer's own transaction failed with a reading (it held no other cursor to read): it is
/// rolled back and forgotten.
void RollBackOwnTransaction(KorvaDbSession* session);
/// Every open cursor of the session reads its remaining rows (before the session closes).
void ReadAllCursors(KorvaDbSession* session);
/// A new session record: no cursors, no transaction.
void ResetSessionState(KorvaDbSession* session);

/// The layer's own units of work on a bare session (a block of several statements, a
/// statement inside a transaction in progress).
class TTransactionAccess {
public:
    static TTransaction Begin(KorvaDbSession* session) { return TTransaction(session, 0); }
    /// A unit where the server refuses every change: a read-only transaction, or a savepoint
    /// whose part of the transaction in progress is read-only until it is rolled back.
    static TTransaction BeginReadOnly(KorvaDbSession* session) { return TTransaction(session, 0, true); }
};

/// True when the connection is gone (the server stopped, the network failed, the session was
/// ended); an error then carries EDatabaseError::ConnectionLost.
bool ConnectionLost(PGconn* conn);

/// The rows of a select still on the server: a cursor read in batches that grow. Where the
/// session's transaction in progress (the program's, or the layer's own) is about to end, the
/// cursor reads its remaining rows ahead, so that the rows stay the same whatever the session
/// does next.
class TCursorReader {
public:
    /// Opens a cursor over `sql` and reads the first batch into `first`. Returns the cursor
    /// when rows remain, nullptr when the first batch held them all. `first` stays null when
    /// the statement cannot hold a cursor (no select, several statements, a form the server
    /// refuses for cursors): the caller then reads the whole result. `readOnly`: every row is
    /// read where the server refuses any change: outside a program's transaction the cursor's
    /// own transaction is read-only (a cursor held over it took its rows then); inside one,
    /// each reading runs in a savepoint made read-only and rolled back after it.
    static std::unique_ptr<TCursorReader> Open(KorvaDbSession* session, const TAdaptedSql& sql,
                                               const std::vector<const TParam*>& params,
                                               std::shared_ptr<TResultSet>& first, bool readOnly = false);
    ~TCursorReader();
    TCursorReader(const TCursorReader&) = delete;
    TCursorReader& operator=(const TCursorReader&) = delete;

    /// The next batch; nullptr once every row was read. Raises EDatabaseError when the rows
    /// cannot be read (a lost connection, an error of the statement in a later row, a reading
    /// cancelled). Such a failure ends the reading for good: it is kept (Failure) and every
    /// later call, once the batches read before it are taken, raises it again, never a short
    /// end. Only a cursor held over a transaction that failed is not ended: it can be read
    /// once that transaction is rolled back.
    std::shared_ptr<TResultSet> Next();
    /// Takes in, without waiting, what the server has sent of the batch asked for ahead.
    void Poll();
    /// Every row was read and taken: nothing is left, and no reading failed.
    bool Done() const { return aheadAt_ >= ahead_.size() && !open_ && !error_; }
    /// The failure that ended the reading before every row was read; nullptr while none did.
    const EDatabaseError* Failure() const { return error_ ? &*error_ : nullptr; }

    /// Rows a first batch holds, and the most a later one asks for (the server keeps the rows
    /// of one FETCH in memory before it sends them; larger ones go to disk there).
    static constexpr int kFirstBatch = 500;
    static constexpr int kMaxBatch = 8192;
    /// Bytes a batch asked for ahead takes at most: the list takes it in as it walks the
    /// batch before it (Poll), so the server sends it meanwhile.
    static constexpr int kAheadBytes = 512 * 1024;

    /// Sizes the later batches by the rows of the first one.
    void SizeBatches(const TResultSet& first);

private:
    TCursorReader(KorvaDbSession* session, uint64_t serial, int level, bool readOnly);
    static void ReadRestOf(KorvaDbCursor* self);
    static void CollectOf(KorvaDbCursor* self);
    void ReadRest() noexcept;
    std::shared_ptr<TResultSet> Fetch();
    /// The rows of a batch taken from the server (frees `r`); when they cannot be kept, the
    /// cursor is closed first, since it went past them.
    std::shared_ptr<TResultSet> Keep(PGresult* r);
    /// The answer of the batch asked for ahead; raises as Fetch does.
    std::shared_ptr<TResultSet> TakeInFlight(bool askAgain);
    /// Asks for the next batch without waiting, where a failure of it can touch no other list.
    void AskAhead(PGconn* conn);
    /// After a batch of `rows` of the `asked` rows: the cursor is closed when it gave fewer;
    /// else, when `askAgain`, the next batch is asked for ahead.
    void AfterBatch(PGconn* conn, int rows, int asked, bool askAgain);
    /// Closes the cursor on the server (and the layer's own transaction once it holds no other
    /// cursor); never raises.
    void CloseOnServer() noexcept;
    void Unregister() noexcept;
    PGconn* LiveConn() const;

    KorvaDbCursor rec_{};
    KorvaDbSession* session_;
    uint64_t generation_;
    std::string name_;
    uint64_t serial_ = 0;
    int batch_ = kFirstBatch * 2;
    int maxBatch_ = kMaxBatch;
    int inFlightAsked_ = 0;  // rows the batch asked for ahead asks for
    bool readOnly_ = false;  // its readings run where the server refuses any change
    bool open_ = true;  // the cursor exists on the server
    bool registered_ = false;
    std::vector<std::shared_ptr<TResultSet>> ahead_;  // read before a transaction ended
    size_t aheadAt_ = 0;
    std::optional<EDatabaseError> error_;  // the failure that ended the reading, raised after ahead_
};

}  // namespace korva::db
