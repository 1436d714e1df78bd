#include "Database.h"

#include <algorithm>
#include <cstdlib>

#include "DataSet.h"
#include "Params.h"
#include "Pg_p.h"
#include "core/SysUtils.h"

namespace korva::db {

namespace {
// The databases of this library copy (each shared library links its own).
std::vector<TDatabase*>& Registry() {
    static std::vector<TDatabase*> list;
    return list;
}

// Session records are never freed while the library is loaded: a closed one is marked and
// reused, so an object still attached to it reads a closed record, never freed memory.
struct TSessionPool {
    std::vector<std::unique_ptr<KorvaDbSession>> all;
    std::vector<KorvaDbSession*> free;
};
TSessionPool& Pool() {
    static TSessionPool pool;
    return pool;
}

KorvaDbSession* NewSession(PGconn* conn) {
    TSessionPool& p = Pool();
    KorvaDbSession* s = nullptr;
    if (!p.free.empty()) {
        s = p.free.back();
        p.free.pop_back();
    } else {
        p.all.push_back(std::make_unique<KorvaDbSession>());
        s = p.all.back().get();
        s->Generation = 1;
    }
    s->Version = kSessionVersion;
    s->Conn = conn;
    ResetSessionState(s);
    s->Magic = kSessionMagic;
    return s;
}

void ReleaseSession(KorvaDbSession* s) {
    s->Magic = 0;
    s->Conn = nullptr;
    ResetSessionState(s);
    ++s->Generation;
    Pool().free.push_back(s);
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The client library's reason, without the socket path it was trying.
std::string ConnectReason(PGconn* conn) {
    std::string m = conn ? PQerrorMessage(conn) : "out of memory";
    const std::string marker = "failed: ";
    const auto at = m.find(marker);
    if (m.rfind("connection to server", 0) == 0 && at != std::string::npos) m = m.substr(at + marker.size());
    if (m.rfind("FATAL:  ", 0) == 0) m = m.substr(8);
    return TrimRight(m);
}

// The ERP's session settings: orafce's functions ahead of the built-in ones (and the one-row
// table DUAL of the public schema ahead of orafce's view), Brazilian numeric characters, ISO
// dates that the layer reads back, null-safe concatenation of texts.
constexpr const char* kSessionOptions =
    "-c search_path=public,oracle,pg_catalog -c lc_numeric=pt_BR.UTF-8 -c datestyle=ISO,DMY "
    "-c orafce.varchar2_null_safe_concat=on -c intervalstyle=postgres";
}  // namespace

void EndIdleTransactions() {
    for (TDatabase* d : Registry())
        if (KorvaDbSession* s = SessionOf(d->Handle())) EndIdleOwnTransaction(s);
}

TDatabase* FindDatabase(std::string_view name) {
    for (TDatabase* d : Registry())
        if (!d->DatabaseName().empty() && SameTextAscii(d->DatabaseName(), name)) return d;
    return nullptr;
}

TDatabase& DatabaseByName(std::string_view name) {
    if (TDatabase* d = FindDatabase(name)) return *d;
    throw EDatabaseError("Unknown database: " + std::string(name));
}

TDatabase::TDatabase(std::string databaseName) {
    SetDatabaseName(std::move(databaseName));
    Registry().push_back(this);
}

TDatabase::~TDatabase() {
    try {
        Close();
    } catch (...) {
        // A destructor reports nothing; the session is gone either way.
    }
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void TDatabase::SetDatabaseName(std::string name) {
    if (!name.empty()) {
        TDatabase* other = FindDatabase(name);
        if (other != nullptr && other != this) throw EDatabaseError("Duplicate database name '" + name + "'");
    }
    name_ = std::move(name);
}

bool TDatabase::Connected() const {
    const KorvaDbSession* s = SessionOf(session_);
    return s != nullptr && s->Generation == generation_;
}

TDBHandle TDatabase::Handle() const { return Connected() ? session_ : nullptr; }

void TDatabase::Open() {
    if (Connected()) return;
    if (session_ != nullptr) Close();  // a session closed by its owner
    if (BeforeConnect) BeforeConnect(*this);
    std::string dbname = Trim(params_.Values("SERVER NAME"));
    if (dbname.empty()) dbname = Env("KORVA_PGDATABASE");
    if (dbname.empty()) dbname = "korva";
    std::string user = Trim(params_.Values("USER NAME"));
    if (user.empty()) user = Env("KORVA_PGUSER");
    const std::string password = params_.Values("PASSWORD");
    const std::string host = Env("KORVA_PGHOST"), port = Env("KORVA_PGPORT");

    std::vector<const char*> keys, values;
    auto add = [&](const char* k, const std::string& v) {
        if (!v.empty()) {
            keys.push_back(k);
            values.push_back(v.c_str());
        }
    };
    add("dbname", dbname);  // a connection string when it holds "=" (expand_dbname below)
    add("host", host);
    add("port", port);
    add("user", user);
    add("password", password);
    const std::string options = kSessionOptions;
    add("options", options);
    const std::string appName = "korva", encoding = "UTF8";
    add("application_name", appName);
    add("client_encoding", encoding);
    keys.push_back(nullptr);
    values.push_back(nullptr);

    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 1);
    if (conn == nullptr || PQstatus(conn) != CONNECTION_OK) {
        const std::string reason = ConnectReason(conn);
        PQfinish(conn);
        throw EDatabaseError("Cannot connect to database '" + name_ + "': " + reason);
    }
    KorvaDbSession* s = NewSession(conn);
    session_ = s;
    generation_ = s->Generation;
    owns_ = true;
    packagesLoaded_ = false;
    try {
        if (AfterConnect) AfterConnect(*this);
    } catch (...) {
        Close();
        throw;
    }
}

void TDatabase::Close() {
    if (session_ == nullptr) return;
    if (BeforeDisconnect) BeforeDisconnect(*this);
    CloseDataSets();
    Detach();
    if (AfterDisconnect) AfterDisconnect(*this);
}

void TDatabase::Detach() {
    auto* s = static_cast<KorvaDbSession*>(session_);
    session_ = nullptr;
    packagesLoaded_ = false;
    packages_.clear();
    if (owns_ && s != nullptr && s->Generation == generation_) {
        // The lists of every copy of the layer on this session keep their rows.
        if (SessionOf(s) != nullptr) ReadAllCursors(s);
        PGconn* conn = s->Conn;
        ReleaseSession(s);
        PQfinish(conn);
    }
    owns_ = false;
    generation_ = 0;
}

void TDatabase::SetHandle(TDBHandle handle) {
    if (handle != nullptr && SessionOf(handle) == nullptr)
        throw EDatabaseError("Invalid database handle: not an open session");
    // The same record again is the same session only while its generation is: a record freed
    // when its session closed holds the next session opened.
    if (handle != nullptr && handle == session_ && static_cast<KorvaDbSession*>(handle)->Generation == generation_)
        return;
    CloseDataSets();
    Detach();
    session_ = handle;
    generation_ = handle ? static_cast<KorvaDbSession*>(handle)->Generation : 0;
    owns_ = false;
}

void TDatabase::CheckConnected() const {
    if (!Connected()) throw EDatabaseError("Database '" + name_ + "' is not connected");
}

void TDatabase::StartTransaction() {
    CheckConnected();
    KorvaDbSession* s = SessionOf(Handle());
    LeaveOwnTransaction(s);
    if (SessionInTransaction(s)) throw EDatabaseError("A transaction is already in progress");
    ExecCommand(Quiet(s), "BEGIN");
    s->Level = 1;
}

void TDatabase::Commit() {
    CheckConnected();
    KorvaDbSession* s = SessionOf(Handle());
    LeaveOwnTransaction(s);
    PGconn* c = s->Conn;
    if (!SessionInTransaction(s)) throw EDatabaseError("No transaction in progress");
    // A transaction that failed cannot commit; the server turns COMMIT into a rollback.
    const bool failed = TransactionStatus(s) == PQTRANS_INERROR;
    // Either way the transaction ends: the lists opened in it read their rows first.
    ReadCursorsOf(s, 1);
    TransactionEnded(s);
    ExecCommand(c, "COMMIT");
    if (failed) throw EDatabaseError("The transaction failed and was rolled back");
}

void TDatabase::Rollback() {
    CheckConnected();
    KorvaDbSession* s = SessionOf(Handle());
    PGconn* c = s->Conn;
    // A lost connection took its transaction with it: nothing to undo, and no error to put in
    // the place of the one that led here.
    if (ConnectionLost(c)) return;
    LeaveOwnTransaction(s);
    if (!SessionInTransaction(s)) throw EDatabaseError("No transaction in progress");
    ReadCursorsOf(s, 1);
    TransactionEnded(s);
    ExecCommand(c, "ROLLBACK");
}

bool TDatabase::InTransaction() const { return ProgramInTransaction(SessionOf(Handle())); }

void TDatabase::ApplyUpdates(const std::vector<TDataSet*>& dataSets) {
    TTransaction transaction(*this);
    for (TDataSet* d : dataSets) d->ApplyUpdates();
    transaction.Commit();
    for (TDataSet* d : dataSets) d->CommitUpdates();
}

int TDatabase::Execute(std::string_view sql, TParams* params) {
    Open();
    const TAdaptedSql adapted = AdaptSql(sql, [this](std::string_view s, std::string_view p) { return IsPackage(s, p); });
    std::vector<const TParam*> bound;
    for (const auto& name : adapted.ParamNames) {
        const TParam* p = params ? params->FindParam(name) : nullptr;
        if (p == nullptr) throw EDatabaseError("Parameter '" + name + "' not found");
        bound.push_back(p);
    }
    return ExecAdapted(SessionOf(Handle()), adapted, bound).Affected;
}

bool TDatabase::IsPackage(std::string_view schema, std::string_view package) {
    PGconn* c = ConnOf(Handle());
    if (c == nullptr) return false;
    if (!packagesLoaded_) {
        // Packages are the prefixes of the functions named PACKAGE__ROUTINE.
        TAdaptedSql q;
        q.Statements.push_back({"select distinct n.nspname || '.' || split_part(p.proname, '__', 1) from pg_proc p "
                                "join pg_namespace n on n.oid = p.pronamespace "
                                "where p.proname like '%\\_\\_%' and n.nspname not in ('pg_catalog', 'information_schema')",
                                {},
                                {},
                                {}});
        const TExecResult r = ExecAdapted(SessionOf(Handle()), q, {});
        packages_.clear();
        if (r.Rows)
            for (int i = 0; i < r.Rows->Rows; ++i) packages_.emplace_back(r.Rows->Text(i, 0));
        packagesLoaded_ = true;
    }
    const std::string key = AsciiLower(schema) + "." + AsciiLower(package);
    return std::find(packages_.begin(), packages_.end(), key) != packages_.end();
}

void TDatabase::RegisterDataSet(TDataSet* dataSet) {
    if (std::find(dataSets_.begin(), dataSets_.end(), dataSet) == dataSets_.end()) dataSets_.push_back(dataSet);
}

void TDatabase::UnregisterDataSet(TDataSet* dataSet) {
    dataSets_.erase(std::remove(dataSets_.begin(), dataSets_.end(), dataSet), dataSets_.end());
}

void TDatabase::CloseDataSets() {
    // Closing unregisters, so work on a copy.
    const std::vector<TDataSet*> open = dataSets_;
    for (TDataSet* d : open) d->Close();
    dataSets_.clear();
}

}  // namespace korva::db
