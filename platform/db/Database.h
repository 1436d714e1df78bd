#pragma once
// The database object: a name that datasets find it by, a parameter list, a connection that it
// opens by itself or a host's session that it attaches to, and the transactions of that
// session.
//
// Opening by itself maps the parameter list to the server's connection parameters:
//   SERVER NAME  the database name (empty: $KORVA_PGDATABASE, else "korva"); a value holding
//                "=" is taken as a full connection string
//   USER NAME    the account (empty: $KORVA_PGUSER, else the client library's default)
//   PASSWORD     the account's password (never shown in errors)
// The socket folder comes from $KORVA_PGHOST and the port from $KORVA_PGPORT (the client
// library's defaults when unset). The other parameters (NET PROTOCOL, LANGDRIVER, ...) have no
// meaning for the stand-in and are ignored. Every session gets the ERP's settings: orafce's
// functions ahead of the built-in ones, Brazilian numeric characters, ISO date output.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DBError.h"
#include "core/Event.h"
#include "Strings.h"

namespace korva::db {

class TDataSet;
class TParams;

/// Opaque handle of a database session, passed across library boundaries. It points to a plain
/// C-layout record (client connection and a check mark), never to a C++ object, so that each
/// library's own copy of this layer can use it.
using TDBHandle = void*;

class TDatabase {
public:
    explicit TDatabase(std::string databaseName = {});
    ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    /// The name datasets use; compared without regard to case. Raises EDatabaseError when
    /// another database of this library already has it.
    const std::string& DatabaseName() const { return name_; }
    void SetDatabaseName(std::string name);

    /// name=value lines (SERVER NAME, USER NAME, PASSWORD, DEFAULT COMPANY, ...).
    TStrings& Params() { return params_; }
    std::string DriverName = "ORACLE";
    bool LoginPrompt = false;
    std::string SessionName = "Default";

    bool Connected() const;
    void SetConnected(bool on) { on ? Open() : Close(); }
    /// Connects by itself from the parameters, then runs AfterConnect. Nothing when connected.
    /// A failed connection raises EDatabaseError with the server's reason; a failing
    /// AfterConnect closes the connection again and lets the failure continue.
    void Open();
    /// Closes the datasets, then the connection (only detaches from a session it does not own).
    void Close();

    korva::TEvent<void(TDatabase&)> BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;

    /// The session; nullptr when closed.
    TDBHandle Handle() const;
    /// Attaches to another database object's session without owning it and without running
    /// AfterConnect (closing first what this object had open); nullptr detaches. The owner
    /// keeps the session alive; once the owner closes it, an attached object reports itself not
    /// connected, and attaching a closed session raises EDatabaseError.
    /// Precondition: `handle` is null or a value that `Handle()` of a database object returned,
    /// in this library or in another copy of this layer that is still loaded (the record behind
    /// it stays readable while that copy is loaded). Any other pointer is a caller's fault that
    /// this layer cannot detect.
    void SetHandle(TDBHandle handle);
    /// True when this object opened its session itself.
    bool OwnsHandle() const { return owns_; }

    /// Transactions of the session, shared with every database object attached to it.
    /// StartTransaction raises when one is in progress; Commit and Rollback when none is.
    /// Rollback on a lost connection does nothing (the server dropped the work). Code that
    /// writes uses a TTransaction scope (Transaction.h) instead of these three.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;

    /// Applies the cached updates of the datasets inside one TTransaction (a savepoint when a
    /// transaction is in progress), then commits them in their caches. On failure nothing of
    /// them stays in the database and every cache is kept.
    void ApplyUpdates(const std::vector<TDataSet*>& dataSets);

    /// Runs one statement (adapted as queries are) with optional parameters; the number of
    /// rows it touched.
    int Execute(std::string_view sql, TParams* params = nullptr);

    /// Open datasets on this database.
    int DataSetCount() const { return static_cast<int>(dataSets_.size()); }
    TDataSet& DataSets(int index) { return *dataSets_.at(static_cast<size_t>(index)); }
    void CloseDataSets();

    // Used by the datasets of this layer.
    void RegisterDataSet(TDataSet* dataSet);
    void UnregisterDataSet(TDataSet* dataSet);
    bool IsPackage(std::string_view schema, std::string_view package);

private:
    void Detach();
    void CheckConnected() const;

    std::string name_;
    TStrings params_;
    void* session_ = nullptr;  // the C-layout session record
    uint64_t generation_ = 0;  // of the record when this object took it
    bool owns_ = false;
    std::vector<TDataSet*> dataSets_;
    std::vector<std::string> packages_;  // "schema.package", lower case
    bool packagesLoaded_ = false;
};

/// Ends the units of reading that the layer began by itself on the sessions of this library's
/// databases and that no list needs any more (their rows are all read), without waiting for
/// the server: for an event loop about to wait for the user.
void EndIdleTransactions();

/// The database of this library with that name (case-insensitive); nullptr when none.
TDatabase* FindDatabase(std::string_view name);
/// As FindDatabase, raising EDatabaseError "Unknown database: <name>" when none.
TDatabase& DatabaseByName(std::string_view name);

}  // namespace korva::db
