#pragma once
// The one owner of a transaction: a scope that starts a transaction on a database's session, or
// a savepoint when one is already in progress there (the host's), commits only when told to and
// rolls back when it ends uncommitted.
//
//   db::TTransaction t(database);
//   query.ApplyUpdates();
//   t.Commit();            // a failure before this line leaves nothing behind
//
// Inside the host's transaction, Commit releases the savepoint: the work becomes part of the
// host's transaction, which the host commits or rolls back. A rollback never raises: on a lost
// connection the server has already dropped the work, and the error that ended the scope is
// the one that goes on.

#include <cstdint>

namespace korva::db {

class TDatabase;
class TTransactionAccess;

class TTransaction {
public:
    /// Starts on `database` (opened by itself when closed). Raises EDatabaseError when the
    /// session cannot start one.
    explicit TTransaction(TDatabase& database);
    ~TTransaction();
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;
    TTransaction(TTransaction&& other) noexcept;
    TTransaction& operator=(TTransaction&&) = delete;

    /// Commits (or releases the savepoint). Raises EDatabaseError when the server refuses, and
    /// when a statement inside failed and the server already rolled it back; either way the
    /// scope is over.
    void Commit();
    /// Rolls back now (also what the destructor does). Never raises.
    void Rollback() noexcept;

    /// True when this is a savepoint inside a transaction that was already in progress.
    bool IsSavepoint() const { return savepoint_; }
    /// True until Commit or Rollback.
    bool Active() const { return !done_; }

private:
    friend class TTransactionAccess;
    TTransaction(void* session, int, bool readOnly = false);

    void* session_ = nullptr;  // the session record (libpq stays out of this header)
    uint64_t generation_ = 0;  // of the record when the scope began
    int level_ = 0;            // the session's transaction level this scope opened
    bool savepoint_ = false;
    bool done_ = false;
};

}  // namespace korva::db
