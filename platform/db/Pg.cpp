#include "Pg_p.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "DBError.h"
#include "Database.h"
#include "core/SysUtils.h"

namespace korva::db {

namespace {
// Built-in type identifiers of the server.
constexpr Oid kBool = 16, kBytea = 17, kChar = 18, kName = 19, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25,
              kOid = 26, kFloat4 = 700, kFloat8 = 701, kMoney = 790, kBpchar = 1042, kVarchar = 1043, kDate = 1082,
              kTime = 1083, kTimestamp = 1114, kTimestamptz = 1184, kNumeric = 1700, kUnknown = 705;

bool ParseInt(const char* s, int len, int64_t& out) {
    auto r = std::from_chars(s, s + len, out);
    return r.ec == std::errc() && r.ptr == s + len;
}

// Two digits as a number.
int Digits2(const char* s) { return (s[0] - '0') * 10 + (s[1] - '0'); }

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
}  // namespace

bool ParseServerNumber(const char* s, int len, double& out) {
    // Up to 15 digits, with a sign and a decimal point: the digits as a whole number and the
    // power of ten are both exact doubles, so their quotient is the value of the text rounded
    // once, as from_chars gives it.
    const char* p = s;
    const char* const end = s + len;
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    uint64_t digits = 0;
    int count = 0, scale = 0;
    const auto readDigits = [&] {
        for (; p < end && static_cast<unsigned>(*p - '0') < 10; ++p, ++count)
            digits = digits * 10 + static_cast<unsigned>(*p - '0');
    };
    readDigits();
    if (p < end && *p == '.') {
        const char* const point = ++p;
        readDigits();
        scale = static_cast<int>(p - point);
    }
    if (p == end && count > 0 && count <= 15) {
        const double v = static_cast<double>(digits) / kPowersOfTen[scale];
        out = negative ? -v : v;
        return true;
    }
    return std::from_chars(s, end, out).ec == std::errc();
}

bool ParseServerDays(Oid oid, const char* s, int len, double& out) {
    double days = 0.0;
    int p = 0;
    if (oid != kTime) {
        if (len < 10 || s[4] != '-' || s[7] != '-') return false;
        auto d = TryEncodeDate(Digits2(s) * 100 + Digits2(s + 2), Digits2(s + 5), Digits2(s + 8));
        if (!d) return false;
        days = d->Value();
        p = 10;
        if (p < len && s[p] == ' ') ++p;
    }
    if (p + 8 <= len && s[p + 2] == ':') {
        const int h = Digits2(s + p), m = Digits2(s + p + 3), sec = Digits2(s + p + 6);
        int ms = 0;
        p += 8;
        if (p < len && s[p] == '.') {
            ++p;
            int scale = 100;
            while (p < len && s[p] >= '0' && s[p] <= '9') {
                ms += (s[p] - '0') * scale;
                scale /= 10;
                ++p;
            }
        }
        // Whole milliseconds, exact as integers and as doubles alike.
        days += static_cast<double>(((h * 60LL + m) * 60 + sec) * 1000 + ms) / 86400000.0;
    }
    out = days;
    return true;
}

namespace {

TValue ParseDateTime(Oid oid, const char* s, int len) {
    double days = 0.0;
    if (!ParseServerDays(oid, s, len, days)) return TValue(std::string(s, static_cast<size_t>(len)));
    return TValue(TDateTime(days));
}

TBytes ParseBytea(const char* s, int len) {
    TBytes out;
    if (len >= 2 && s[0] == '\\' && s[1] == 'x') {
        auto hex = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
        out.reserve(static_cast<size_t>((len - 2) / 2));
        for (int i = 2; i + 1 < len; i += 2) out.push_back(static_cast<uint8_t>(hex(s[i]) * 16 + hex(s[i + 1])));
    } else {
        out.assign(s, s + len);
    }
    return out;
}
}  // namespace

TFieldType FieldTypeOfOid(Oid oid) {
    switch (oid) {
    case kBool: return ftBoolean;
    case kInt2: return ftSmallint;
    case kInt4:
    case kOid: return ftInteger;
    case kInt8: return ftLargeint;
    case kFloat4:
    case kFloat8:
    case kNumeric:
    case kMoney: return ftFloat;
    case kDate:
    case kTimestamp:
    case kTimestamptz: return ftDateTime;
    case kTime: return ftTime;
    case kBytea: return ftBlob;
    default: return ftString;
    }
}

TValue ParseServerValue(Oid oid, const char* s, int len) {
    switch (FieldTypeOfOid(oid)) {
    case ftBoolean: return TValue(len > 0 && s[0] == 't');
    case ftSmallint:
    case ftInteger:
    case ftLargeint: {
        int64_t v = 0;
        if (ParseInt(s, len, v)) return TValue(v);
        return TValue(std::string(s, static_cast<size_t>(len)));
    }
    case ftFloat: {
        double d = 0.0;
        if (ParseServerNumber(s, len, d)) return TValue(d);
        if (std::strcmp(s, "NaN") == 0) return TValue(std::nan(""));
        return TValue(std::string(s, static_cast<size_t>(len)));
    }
    case ftDateTime:
    case ftTime: return ParseDateTime(oid, s, len);
    case ftBlob: return TValue(ParseBytea(s, len));
    default: return TValue(std::string(s, static_cast<size_t>(len)));
    }
}

TResultSet::TResultSet(PGresult* r) {
    const std::unique_ptr<PGresult, decltype(&PQclear)> owned(r, &PQclear);
    Rows = PQntuples(r);
    Cols = PQnfields(r);
    for (int c = 0; c < Cols; ++c) {
        std::string name = PQfname(r, c);
        // The server folds unquoted names to lower case where the ERP's folds them to upper case.
        bool hasUpper = false;
        for (char ch : name) hasUpper = hasUpper || (ch >= 'A' && ch <= 'Z');
        if (!hasUpper) name = AsciiUpper(name);
        Names.push_back(std::move(name));
        const Oid oid = PQftype(r, c);
        Oids.push_back(oid);
        Types.push_back(FieldTypeOfOid(oid));
        const int mod = PQfmod(r, c);
        Sizes.push_back(Types.back() == ftString && mod > 4 ? mod - 4 : 0);
        // NUMERIC(p, s) carries ((p << 16) | s) + 4; whole-number types have no decimals.
        Scales.push_back(oid == kNumeric && mod >= 4 ? (mod - 4) & 0xFFFF
                         : oid == kInt2 || oid == kInt4 || oid == kInt8 ? 0
                                                                         : -1);
    }
    // Where the values go, then the values themselves. (Locals throughout: the compiler
    // cannot keep members in registers across the client library's calls.)
    const auto rows = static_cast<size_t>(Rows), cols = static_cast<size_t>(Cols);
    size_t* const starts = new size_t[rows];
    rowStart_.reset(starts);
    uint32_t* const ends = new uint32_t[rows * cols];
    ends_.reset(ends);
    size_t total = 0;
    for (size_t row = 0; row < rows; ++row) {
        starts[row] = total;
        uint32_t* const rowEnds = ends + row * cols;
        const int tuple = static_cast<int>(row);
        size_t at = 0;
        for (size_t c = 0; c < cols; ++c) {
            const int length = PQgetlength(r, tuple, static_cast<int>(c));
            if (length > 0 || PQgetisnull(r, tuple, static_cast<int>(c)) == 0) at += static_cast<size_t>(length) + 1;
            rowEnds[c] = static_cast<uint32_t>(at);
        }
        if (at > UINT32_MAX) throw EDatabaseError("A row of the result is too large to be read");
        total += at;
    }
    char* const text = new char[total];
    text_.reset(text);
    for (size_t row = 0; row < rows; ++row) {
        // A row's values lie one after the other in the client library's memory as a rule:
        // each run of them is copied at once.
        char* const out = text + starts[row];
        const uint32_t* const rowEnds = ends + row * cols;
        const int tuple = static_cast<int>(row);
        const char* run = nullptr;
        uint32_t runFrom = 0, from = 0;
        for (size_t c = 0; c < cols; ++c) {
            const uint32_t to = rowEnds[c];
            if (to > from) {
                const char* value = PQgetvalue(r, tuple, static_cast<int>(c));
                if (run == nullptr || value != run + (from - runFrom)) {
                    if (run != nullptr) std::memcpy(out + runFrom, run, from - runFrom);
                    run = value;
                    runFrom = from;
                }
            }
            from = to;
        }
        if (run != nullptr) std::memcpy(out + runFrom, run, from - runFrom);
    }
}

TValue TResultSet::Value(int row, int col) const {
    if (IsNull(row, col)) return TValue();
    int length = 0;
    const char* text = Text(row, col, length);
    return ParseServerValue(Oids[static_cast<size_t>(col)], text, length);
}

// A handle is null or a record some copy of this layer handed out (see TDatabase::SetHandle);
// the record stays readable while that copy is loaded, so reading its fields is safe.
KorvaDbSession* SessionOf(void* handle) {
    auto* s = static_cast<KorvaDbSession*>(handle);
    if (s == nullptr || s->Magic != kSessionMagic || s->Version != kSessionVersion || s->Conn == nullptr) return nullptr;
    return s;
}

PGconn* ConnOf(void* handle) {
    KorvaDbSession* s = SessionOf(handle);
    return s ? s->Conn : nullptr;
}

bool ConnectionLost(PGconn* conn) { return conn == nullptr || PQstatus(conn) != CONNECTION_OK; }

void ThrowError(PGconn* conn, PGresult* res) {
    std::string message, state, detail;
    if (res != nullptr) {
        if (const char* m = PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY)) message = m;
        if (const char* s = PQresultErrorField(res, PG_DIAG_SQLSTATE)) state = s;
        if (const char* d = PQresultErrorField(res, PG_DIAG_MESSAGE_DETAIL)) detail = d;
        if (message.empty()) message = PQresultErrorMessage(res);
        PQclear(res);
    }
    if (message.empty()) message = conn ? PQerrorMessage(conn) : "no connection";
    message = TrimRight(message);
    if (message.empty()) message = "Database error";
    // Class 08 (connection exception), the server shutting down or ending the session, or a
    // connection the client library has given up.
    const bool lost = ConnectionLost(conn) || state.rfind("08", 0) == 0 || state == "57P01" || state == "57P02" ||
                      state == "57P03";
    throw EDatabaseError(message, state, detail, lost);
}

void ExecCommand(PGconn* conn, const char* sql) {
    PGresult* r = PQexec(conn, sql);
    const auto st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) ThrowError(conn, r);
    PQclear(r);
}

PGconn* Quiet(KorvaDbSession* s) {
    if (s == nullptr || s->Conn == nullptr) return nullptr;
    // A batch asked for ahead goes to its list first.
    if (KorvaDbCursor* c = s->InFlight) c->Collect(c);
    PGconn* conn = s->Conn;
    // A command sent without waiting for its answer (the close of a cursor, the end of the
    // layer's own transaction) is answered first.
    if (PQtransactionStatus(conn) == PQTRANS_ACTIVE)
        while (PGresult* r = PQgetResult(conn)) PQclear(r);
    return conn;
}

PGTransactionStatusType TransactionStatus(KorvaDbSession* s) {
    PGconn* conn = Quiet(s);
    return conn ? PQtransactionStatus(conn) : PQTRANS_UNKNOWN;
}

bool SessionInTransaction(KorvaDbSession* s) {
    const auto ts = TransactionStatus(s);
    return ts == PQTRANS_INTRANS || ts == PQTRANS_INERROR;
}

namespace {
std::string CursorName(uint64_t serial) { return "korva_c" + std::to_string(serial); }

// The cursors still to close whose transaction (or savepoint, from `level` on) ended: the
// server dropped them.
void DropToClose(KorvaDbSession* s, int level) {
    uint32_t kept = 0;
    for (uint32_t i = 0; i < s->ToCloseCount; ++i)
        if (s->ToClose[i].Level < level) s->ToClose[kept++] = s->ToClose[i];
    s->ToCloseCount = kept;
}

// A savepoint at `level` was released: what was declared in it belongs to the level above.
void ToCloseUp(KorvaDbSession* s, int level) {
    for (uint32_t i = 0; i < s->ToCloseCount; ++i)
        if (s->ToClose[i].Level >= level) s->ToClose[i].Level = level - 1;
}

// "CLOSE a; CLOSE b; " for the cursors still to close.
std::string ToCloseSql(const KorvaDbSession* s) {
    std::string sql;
    for (uint32_t i = 0; i < s->ToCloseCount; ++i) sql += "CLOSE " + CursorName(s->ToClose[i].Serial) + "; ";
    return sql;
}

// The level of the session follows the server: a transaction that ended (or began) other than
// through this layer is counted as the server has it.
void SyncLevel(KorvaDbSession* s) {
    if (!SessionInTransaction(s)) {
        TransactionEnded(s);
    } else if (s->Level == 0) {
        s->Level = 1;
    }
}

// Closes the cursors still to close now, inside a savepoint of their transaction, so that a
// failure (a cursor the server dropped already) touches nothing else.
void CloseNow(KorvaDbSession* s) {
    if (s->ToCloseCount == 0) return;
    PGconn* conn = Quiet(s);
    const std::string sql = "SAVEPOINT korva_close; " + ToCloseSql(s) + "RELEASE SAVEPOINT korva_close";
    s->ToCloseCount = 0;
    PGresult* r = PQexec(conn, sql.c_str());
    const bool ok = r != nullptr && PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!ok && PQtransactionStatus(conn) == PQTRANS_INERROR)
        PQclear(PQexec(conn, "ROLLBACK TO SAVEPOINT korva_close; RELEASE SAVEPOINT korva_close"));
}

// A cursor of the transaction in progress (`level` > 0) to close with the next exchange.
void AddToClose(KorvaDbSession* s, uint64_t serial, int level) {
    constexpr uint32_t capacity = sizeof(s->ToClose) / sizeof(s->ToClose[0]);
    if (s->ToCloseCount == capacity) CloseNow(s);
    s->ToClose[s->ToCloseCount].Serial = serial;
    s->ToClose[s->ToCloseCount].Level = level;
    s->ToClose[s->ToCloseCount].Reserved = 0;
    ++s->ToCloseCount;
}

// The cursors of the session (collected first: reading one takes it off the list).
std::vector<KorvaDbCursor*> CursorsAt(KorvaDbSession* s, int level) {
    std::vector<KorvaDbCursor*> out;
    for (KorvaDbCursor* c = s->Cursors; c != nullptr; c = c->Next)
        if (c->Level >= level) out.push_back(c);
    return out;
}

// A savepoint at `level` was released: what was declared in it belongs to the level above.
void CursorsUp(KorvaDbSession* s, int level) {
    for (KorvaDbCursor* c = s->Cursors; c != nullptr; c = c->Next)
        if (c->Level >= level) c->Level = level - 1;
    ToCloseUp(s, level);
}

// Another cursor than `self` with rows to read was declared in the transaction in progress.
bool OtherCursorAt(KorvaDbSession* s, int level, const KorvaDbCursor* self) {
    for (KorvaDbCursor* c = s->Cursors; c != nullptr; c = c->Next)
        if (c != self && c->Level >= level) return true;
    return false;
}

KorvaDbSession* LiveSession(void* record, uint64_t generation) {
    KorvaDbSession* s = SessionOf(record);
    return s != nullptr && s->Generation == generation ? s : nullptr;
}
}  // namespace

bool ProgramInTransaction(KorvaDbSession* session) {
    return session != nullptr && session->Conn != nullptr && SessionInTransaction(session) &&
           session->OwnTransaction == 0;
}

void LeaveOwnTransaction(KorvaDbSession* s) {
    if (s == nullptr || s->OwnTransaction == 0) return;
    PGconn* conn = Quiet(s);
    s->OwnTransaction = 0;
    // The cursors declared in it are held over: the server keeps their rows. Those read to
    // their end are closed with it.
    const std::vector<KorvaDbCursor*> held = CursorsAt(s, 1);
    const std::string sql = ToCloseSql(s) + "COMMIT";
    s->ToCloseCount = 0;
    PGresult* r = PQexec(conn, sql.c_str());
    // A transaction that failed answers COMMIT with a rollback.
    const bool ok = r != nullptr && PQresultStatus(r) == PGRES_COMMAND_OK && std::strcmp(PQcmdStatus(r), "COMMIT") == 0;
    PQclear(r);
    if (!ok && PQtransactionStatus(conn) == PQTRANS_INERROR) PQclear(PQexec(conn, "ROLLBACK"));
    s->Level = 0;
    if (ok) {
        for (KorvaDbCursor* c : held) c->Level = 0;
    } else {
        // Only readings of selects ran in it; should it fail all the same, its cursors are gone
        // and say so where their rows are next asked for.
        for (KorvaDbCursor* c : held) c->ReadRest(c);
    }
}

void EndIdleOwnTransaction(KorvaDbSession* s) {
    if (s == nullptr || s->OwnTransaction == 0 || OtherCursorAt(s, 1, nullptr)) return;
    PGconn* conn = Quiet(s);
    if (conn == nullptr || ConnectionLost(conn)) return;
    const std::string sql = ToCloseSql(s) + "COMMIT";
    s->ToCloseCount = 0;
    s->OwnTransaction = 0;
    s->Level = 0;
    // Sent without waiting: the answer is read before the next command of the session. It held
    // only readings whose rows are all read, so nothing depends on it.
    if (PQsendQuery(conn, sql.c_str()) != 1) PQclear(PQexec(conn, sql.c_str()));
}

void ReadCursorsOf(KorvaDbSession* s, int level) {
    if (s == nullptr) return;
    for (KorvaDbCursor* c : CursorsAt(s, std::max(level, 1))) c->ReadRest(c);
}

void TransactionEnded(KorvaDbSession* s) {
    s->Level = 0;
    s->OwnTransaction = 0;
    DropToClose(s, 1);
}

void RollBackOwnTransaction(KorvaDbSession* s) {
    PQclear(PQexec(s->Conn, "ROLLBACK"));
    TransactionEnded(s);
}

void ReadAllCursors(KorvaDbSession* s) {
    if (s == nullptr) return;
    for (KorvaDbCursor* c : CursorsAt(s, 0)) c->ReadRest(c);
}

void ResetSessionState(KorvaDbSession* s) {
    s->Cursors = nullptr;
    s->CursorSerial = 0;
    s->Level = 0;
    s->OwnTransaction = 0;
    s->InFlight = nullptr;
    s->ToCloseCount = 0;
    s->Reserved = 0;
}

TTransaction::TTransaction(void* session, int, bool readOnly) : session_(session) {
    auto* s = SessionOf(session);
    PGconn* conn = s ? Quiet(s) : nullptr;
    if (ConnectionLost(conn)) throw EDatabaseError("The connection to the database is closed", {}, {}, true);
    generation_ = s->Generation;
    LeaveOwnTransaction(s);
    SyncLevel(s);
    savepoint_ = SessionInTransaction(s);
    // Read-only inside a transaction in progress holds until the savepoint is rolled back; a
    // release would keep it for the rest of that transaction.
    if (readOnly)
        ExecCommand(conn, savepoint_ ? "SAVEPOINT korva_unit; SET LOCAL transaction_read_only = on" : "BEGIN READ ONLY");
    else
        ExecCommand(conn, savepoint_ ? "SAVEPOINT korva_unit" : "BEGIN");
    level_ = ++s->Level;
}

TTransaction::TTransaction(TDatabase& database) : TTransaction((database.Open(), database.Handle()), 0) {}

TTransaction::TTransaction(TTransaction&& other) noexcept
    : session_(other.session_), generation_(other.generation_), level_(other.level_), savepoint_(other.savepoint_),
      done_(other.done_) {
    other.done_ = true;
}

void TTransaction::Commit() {
    if (done_) throw EDatabaseError("The transaction is already over");
    done_ = true;
    KorvaDbSession* s = LiveSession(session_, generation_);
    PGconn* conn = s ? Quiet(s) : nullptr;
    if (ConnectionLost(conn)) throw EDatabaseError("The connection to the database is closed", {}, {}, true);
    // A statement inside failed: the server would turn COMMIT into a rollback.
    if (TransactionStatus(s) == PQTRANS_INERROR) {
        ReadCursorsOf(s, level_);
        PQclear(PQexec(conn, savepoint_ ? "ROLLBACK TO SAVEPOINT korva_unit; RELEASE SAVEPOINT korva_unit" : "ROLLBACK"));
        DropToClose(s, savepoint_ ? level_ : 1);
        s->Level = level_ - 1;
        SyncLevel(s);
        throw EDatabaseError("The transaction failed and was rolled back");
    }
    // A commit ends the transaction, and a failing one rolls it back: the lists read on first.
    if (!savepoint_) ReadCursorsOf(s, 1);
    try {
        ExecCommand(conn, savepoint_ ? "RELEASE SAVEPOINT korva_unit" : "COMMIT");
    } catch (...) {
        SyncLevel(s);
        throw;
    }
    if (savepoint_) CursorsUp(s, level_);
    else DropToClose(s, 1);
    s->Level = level_ - 1;
    SyncLevel(s);
}

void TTransaction::Rollback() noexcept {
    if (done_) return;
    done_ = true;
    KorvaDbSession* s = LiveSession(session_, generation_);
    PGconn* conn = s ? Quiet(s) : nullptr;
    // A lost connection took the work with it; there is nothing to undo and nothing to say.
    if (ConnectionLost(conn) || !SessionInTransaction(s)) return;
    ReadCursorsOf(s, savepoint_ ? level_ : 1);
    PQclear(PQexec(conn, savepoint_ ? "ROLLBACK TO SAVEPOINT korva_unit; RELEASE SAVEPOINT korva_unit" : "ROLLBACK"));
    DropToClose(s, savepoint_ ? level_ : 1);
    s->Level = level_ - 1;
    SyncLevel(s);
}

TTransaction::~TTransaction() { Rollback(); }

namespace {
struct TBound {
    std::vector<std::string> text;
    std::vector<TBytes> bytes;
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
    std::vector<Oid> types;
};

std::string FloatText(double d) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, r.ptr);
}

std::string DateTimeText(TDateTime v, bool withDate, bool withTime) {
    const TDateParts p = DecodeDateTime(v);
    char buf[48];
    if (withDate && withTime)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", p.Year, p.Month, p.Day, p.Hour, p.Minute,
                      p.Second, p.MSec);
    else if (withDate)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", p.Hour, p.Minute, p.Second, p.MSec);
    return buf;
}

void Bind(TBound& b, const TParam* p, bool textTyped) {
    const size_t i = b.values.size();
    b.values.push_back(nullptr);
    b.lengths.push_back(0);
    b.formats.push_back(0);
    b.types.push_back(0);
    if (p == nullptr) return;
    const TValue& v = p->Value();
    TFieldType t = p->DataType();
    if (t == ftUnknown) {
        switch (v.GetKind()) {
        case TValue::Kind::Integer: t = ftLargeint; break;
        case TValue::Kind::Float: t = ftFloat; break;
        case TValue::Kind::DateTime: t = ftDateTime; break;
        case TValue::Kind::Boolean: t = ftBoolean; break;
        case TValue::Kind::Bytes: t = ftBlob; break;
        default: t = ftString; break;
        }
    }
    switch (t) {
    case ftSmallint: b.types[i] = kInt2; break;
    case ftInteger: b.types[i] = kInt4; break;
    case ftLargeint: b.types[i] = kInt8; break;
    case ftFloat:
    case ftCurrency:
    case ftBCD: b.types[i] = kNumeric; break;
    case ftBoolean: b.types[i] = kBool; break;
    case ftDate:
    case ftDateTime: b.types[i] = kTimestamp; break;
    case ftTime: b.types[i] = kTime; break;
    case ftBlob:
    case ftBytes: b.types[i] = kBytea; break;
    default: b.types[i] = textTyped ? kText : 0; break;  // text: the server infers the type from the context
    }
    if (v.IsNull()) return;
    std::string s;
    switch (t) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint: s = std::to_string(v.AsInteger()); break;
    case ftFloat:
    case ftCurrency:
    case ftBCD: {
        // A number that comes as digits goes as those digits, never through a double.
        if (v.GetKind() == TValue::Kind::Integer) {
            s = std::to_string(v.AsInteger());
            break;
        }
        if (v.GetKind() == TValue::Kind::Text) {
            if (auto exact = TryStrToDecimalText(v.AsString(), FormatSettings())) {
                s = *exact;
                break;
            }
        }
        const double d = v.AsFloat();
        if (!std::isfinite(d)) throw EDatabaseError("Parameter '" + p->Name() + "' holds no finite number");
        s = FloatText(d);
        break;
    }
    case ftBoolean: s = v.AsBoolean() ? "t" : "f"; break;
    case ftDate: s = DateTimeText(DateOf(v.AsDateTime()), true, false); break;
    case ftDateTime: s = DateTimeText(v.AsDateTime(), true, true); break;
    case ftTime: s = DateTimeText(v.AsDateTime(), false, true); break;
    case ftBlob:
    case ftBytes: {
        b.bytes.push_back(v.AsBytes());
        const TBytes& bytes = b.bytes.back();
        b.formats[i] = 1;
        b.lengths[i] = static_cast<int>(bytes.size());
        b.values[i] = bytes.empty() ? "" : reinterpret_cast<const char*>(bytes.data());
        return;
    }
    default:
        s = v.AsString();
        // The ERP's database stores an empty text as null.
        if (s.empty()) return;
        // The client library would cut the text at the byte; nothing is cut silently.
        if (s.find('\0') != std::string::npos)
            throw EDatabaseError("Parameter '" + p->Name() + "' holds a NUL character, which the database cannot store");
        break;
    }
    b.text.push_back(std::move(s));
    b.lengths[i] = static_cast<int>(b.text.back().size());
}

// The values of a statement's parameters, by the statement's indexes.
void BindStatement(TBound& b, const TAdaptedStatement& st, const std::vector<const TParam*>& params, bool textTyped) {
    // Stable storage: reserve so that pointers into the vectors stay valid.
    b.text.reserve(st.ParamIndex.size());
    b.bytes.reserve(st.ParamIndex.size());
    for (int idx : st.ParamIndex)
        Bind(b, idx >= 0 && static_cast<size_t>(idx) < params.size() ? params[static_cast<size_t>(idx)] : nullptr,
             textTyped);
    // Text values point into b.text, filled in order: fix the pointers now.
    size_t ti = 0;
    for (size_t k = 0; k < b.values.size(); ++k)
        if (b.formats[k] == 0 && b.lengths[k] > 0) b.values[k] = b.text[ti++].c_str();
}

std::string CommandWord(PGresult* r) {
    std::string tag = PQcmdStatus(r);
    return tag.substr(0, tag.find(' '));
}
}  // namespace

namespace {
// A backslash in a '...' literal is an ordinary character, as on the ERP's server; every check
// of typed SQL reads literals that way. A statement may turn the setting off (set_config in a
// criterion); it is turned on again before anything else runs.
void KeepStandardStrings(KorvaDbSession* s) {
    PGconn* conn = s->Conn;
    const char* v = PQparameterStatus(conn, "standard_conforming_strings");
    if (v == nullptr || std::strcmp(v, "off") != 0) return;
    if (TransactionStatus(s) == PQTRANS_INERROR) return;  // the failed transaction undoes it
    PQclear(PQexec(conn, "SET standard_conforming_strings TO on"));
}

// A parameter's value as a literal the layer writes itself: NULL, a quoted number or date with
// its type, a quoted text with its quotes doubled (untyped, as a bound text goes).
std::string Literal(const TParam* p, bool textTyped) {
    TBound b;
    b.text.reserve(1);
    b.bytes.reserve(1);
    Bind(b, p, textTyped);
    if (b.formats[0] == 1)
        throw EDatabaseError("Parameter '" + p->Name() + "' holds binary data, which an anonymous block cannot take");
    if (b.text.empty()) return "NULL";
    const std::string quoted = "'" + ReplaceAll(b.text.back(), "'", "''") + "'";
    switch (b.types[0]) {
    case kInt2:
    case kInt4:
    case kInt8:
    case kNumeric: return "(" + quoted + "::numeric)";
    case kBool: return "(" + quoted + "::boolean)";
    case kTimestamp: return "(" + quoted + "::timestamp)";
    case kTime: return "(" + quoted + "::time)";
    case kText: return "(" + quoted + "::text)";
    default: return quoted;
    }
}

// An anonymous block: its values written in, sent as one DO block (which takes no parameters).
TExecResult ExecBlock(KorvaDbSession* session, const TAdaptedSql& sql, const std::vector<const TParam*>& params,
                      bool unit, bool textTyped) {
    PGconn* conn = session->Conn;
    // Its COMMIT would end the transaction another owner holds.
    if (sql.Commits && SessionInTransaction(session))
        throw EDatabaseError("A block that commits its own work cannot run inside a transaction in progress");
    const TAdaptedStatement& st = sql.Statements.at(0);
    std::string body;
    size_t pos = 0;
    for (const auto& [offset, idx] : st.Literals) {
        body.append(st.Sql, pos, offset - pos);
        body += Literal(idx >= 0 && static_cast<size_t>(idx) < params.size() ? params[static_cast<size_t>(idx)] : nullptr,
                        textTyped);
        pos = offset;
    }
    body.append(st.Sql, pos, std::string::npos);
    std::string tag = "$korva$";
    for (int n = 1; body.find(tag) != std::string::npos; ++n) tag = "$korva" + std::to_string(n) + "$";
    const std::string text = "DO " + tag + "\n" + body + "\n" + tag;
    if (text.find('\0') != std::string::npos)
        throw EDatabaseError("The statement holds a NUL character, which the database cannot take");
    std::optional<TTransaction> u;
    if (unit && !sql.Commits && SessionInTransaction(session)) u.emplace(TTransactionAccess::Begin(session));
    PGresult* r = PQexec(conn, text.c_str());
    const auto status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    KeepStandardStrings(session);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) ThrowError(conn, r);
    PQclear(r);
    if (u) u->Commit();
    return {};
}

TExecResult ExecOnce(KorvaDbSession* session, const TAdaptedSql& sql, const std::vector<const TParam*>& params,
                     bool unit, bool textTyped, bool readOnly) {
    if (sql.IsAnonymousBlock) return ExecBlock(session, sql, params, unit, textTyped);
    PGconn* conn = session->Conn;
    std::optional<TTransaction> u;
    if (readOnly) u.emplace(TTransactionAccess::BeginReadOnly(session));
    else if (unit && (sql.Statements.size() > 1 || SessionInTransaction(session))) u.emplace(TTransactionAccess::Begin(session));
    TExecResult out;
    for (const TAdaptedStatement& st : sql.Statements) {
        // The client library would end the statement at the byte and run what stands before it.
        if (st.Sql.find('\0') != std::string::npos)
            throw EDatabaseError("The statement holds a NUL character, which the database cannot take");
        TBound b;
        BindStatement(b, st, params, textTyped);
        PGresult* r = PQexecParams(conn, st.Sql.c_str(), static_cast<int>(b.values.size()), b.types.data(),
                                   b.values.data(), b.lengths.data(), b.formats.data(), 0);
        const auto status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        KeepStandardStrings(session);
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) ThrowError(conn, r);
        const std::string word = CommandWord(r);
        out.DmlCommand = word == "INSERT" || word == "UPDATE" || word == "DELETE";
        const char* n = PQcmdTuples(r);
        out.Affected = (n && *n) ? std::atoi(n) : 0;
        if (status == PGRES_TUPLES_OK) {
            out.Rows = std::make_shared<TResultSet>(r);
            if (!out.DmlCommand) out.Affected = out.Rows->Rows;
        } else {
            PQclear(r);
        }
    }
    // A read-only unit keeps nothing: rolled back, it also takes back what it set.
    if (u && readOnly) u->Rollback();
    else if (u) u->Commit();
    return out;
}
}  // namespace

// ---- cursors ---------------------------------------------------------------------------------

namespace {
// A statement that a cursor can hold: a select (or a query that begins as one), by its first
// word after blanks, comments and opening parentheses.
bool IsQuery(const std::string& sql) {
    size_t i = 0;
    const size_t n = sql.size();
    while (i < n) {
        const char c = sql[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '(') {
            ++i;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const size_t end = sql.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 2;
        } else {
            break;
        }
    }
    std::string word;
    while (i < n && ((sql[i] >= 'a' && sql[i] <= 'z') || (sql[i] >= 'A' && sql[i] <= 'Z'))) word += sql[i++];
    word = AsciiLower(word);
    if (word != "select" && word != "with" && word != "values") return false;
    // One row by its form: a select from the one-row table, or one that draws from a sequence
    // (the value is taken at once, as when the statement ran alone).
    const std::string lower = AsciiLower(sql);
    if (lower.find("nextval(") != std::string::npos) return false;
    for (size_t at = lower.find("dual"); at != std::string::npos; at = lower.find("dual", at + 4)) {
        const auto part = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; };
        if ((at == 0 || !part(lower[at - 1])) && (at + 4 >= lower.size() || !part(lower[at + 4]))) return false;
    }
    return true;
}

struct TStep {
    const char* Sql;
    const TBound* Bound;
};

bool Succeeded(PGresult* r) {
    const auto st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
}

// Sends the steps at once and reads their results: one exchange with the server. A step after
// a failing one does not run (its result says so). A result per step, null where none came.
std::vector<PGresult*> RunSteps(KorvaDbSession* s, const std::vector<TStep>& steps) {
    std::vector<PGresult*> out(steps.size(), nullptr);
    PGconn* conn = Quiet(s);
    if (PQenterPipelineMode(conn) != 1) {
        // The client library cannot send them together: one after the other, up to a failure.
        for (size_t i = 0; i < steps.size(); ++i) {
            const TBound* b = steps[i].Bound;
            out[i] = b ? PQexecParams(conn, steps[i].Sql, static_cast<int>(b->values.size()), b->types.data(),
                                      b->values.data(), b->lengths.data(), b->formats.data(), 0)
                       : PQexec(conn, steps[i].Sql);
            if (!Succeeded(out[i])) break;
        }
        return out;
    }
    size_t sent = 0;
    for (const TStep& st : steps) {
        const TBound* b = st.Bound;
        const int ok = b ? PQsendQueryParams(conn, st.Sql, static_cast<int>(b->values.size()), b->types.data(),
                                             b->values.data(), b->lengths.data(), b->formats.data(), 0)
                         : PQsendQueryParams(conn, st.Sql, 0, nullptr, nullptr, nullptr, nullptr, 0);
        if (ok != 1) break;
        ++sent;
    }
    PQpipelineSync(conn);
    for (size_t i = 0; i < sent; ++i) {
        while (PGresult* r = PQgetResult(conn)) {
            if (out[i] == nullptr) out[i] = r;
            else PQclear(r);
        }
    }
    // Up to the end of the exchange.
    for (int nulls = 0; nulls < 2;) {
        PGresult* r = PQgetResult(conn);
        if (r == nullptr) {
            if (ConnectionLost(conn)) break;
            ++nulls;
            continue;
        }
        const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
        if (sync) break;
    }
    while (PQexitPipelineMode(conn) != 1) {
        bool any = false;
        while (PGresult* r = PQgetResult(conn)) {
            PQclear(r);
            any = true;
        }
        if (!any) break;
    }
    return out;
}

void ClearAll(std::vector<PGresult*>& results) {
    for (PGresult*& r : results) {
        PQclear(r);
        r = nullptr;
    }
}

size_t FirstFailure(const std::vector<PGresult*>& results) {
    for (size_t i = 0; i < results.size(); ++i)
        if (!Succeeded(results[i])) return i;
    return results.size();
}

std::string StateOf(PGresult* r) {
    const char* s = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    return s ? s : "";
}

constexpr const char* kUndoFetch = "ROLLBACK TO SAVEPOINT korva_fetch; RELEASE SAVEPOINT korva_fetch";
// The part of a program's transaction where a reading that may change nothing runs: made
// read-only after its savepoint, and rolled back after the reading, which takes the setting back
// (a cursor declared before the savepoint keeps its place). One statement a step: the steps of
// an exchange go as statements with parameters.
constexpr const char* kReadOnly = "SET LOCAL transaction_read_only = on";
}  // namespace

std::unique_ptr<TCursorReader> TCursorReader::Open(KorvaDbSession* s, const TAdaptedSql& sql,
                                                   const std::vector<const TParam*>& params,
                                                   std::shared_ptr<TResultSet>& first, bool readOnly) {
    first.reset();
    if (sql.IsAnonymousBlock || sql.Statements.size() != 1 || !IsQuery(sql.Statements[0].Sql)) return nullptr;
    PGconn* conn = s ? Quiet(s) : nullptr;
    if (ConnectionLost(conn)) throw EDatabaseError("The connection to the database is closed", {}, {}, true);
    SyncLevel(s);
    const TAdaptedStatement& st = sql.Statements[0];
    // A failed transaction refuses the cursor as it would the statement; a NUL is refused
    // before anything is sent. The whole reading says so as it always did.
    if (TransactionStatus(s) == PQTRANS_INERROR || st.Sql.find('\0') != std::string::npos) return nullptr;
    bool textTyped = false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The layer's own transaction in progress (its cursors read to their end, or one still
        // to read, which it holds over) ends with this exchange, so that each reading sees the
        // database as a statement of its own would; a program's transaction holds the cursor
        // only while it lasts.
        const bool leave = s->OwnTransaction != 0;
        const bool begin = leave || !SessionInTransaction(s);
        const std::vector<KorvaDbCursor*> held = leave ? CursorsAt(s, 1) : std::vector<KorvaDbCursor*>();
        const uint64_t serial = ++s->CursorSerial;
        const std::string name = CursorName(serial);
        const std::string declare =
            "DECLARE " + name + (begin ? " NO SCROLL CURSOR WITH HOLD FOR " : " NO SCROLL CURSOR FOR ") + st.Sql;
        const std::string fetch = "FETCH FORWARD " + std::to_string(kFirstBatch) + " FROM " + name;
        std::vector<std::string> closes;
        for (uint32_t i = 0; i < s->ToCloseCount; ++i) closes.push_back("CLOSE " + CursorName(s->ToClose[i].Serial));
        TBound b;
        BindStatement(b, st, params, textTyped);
        // One exchange: the cursors read to their end are closed (and the layer's own
        // transaction ended), the new one is declared and its first batch read, and (in the
        // layer's own transaction) whether the statement wrote is asked. Inside a program's
        // transaction a savepoint keeps a failure to this reading.
        // Read-only: the cursor's own transaction is; inside a program's transaction the first
        // batch is read in a savepoint made read-only and rolled back after it (the cursor,
        // declared outside it, stays; declaring runs none of the statement's functions).
        std::vector<TStep> steps;
        if (!begin) steps.push_back({"SAVEPOINT korva_fetch", nullptr});
        const size_t atCloses = steps.size();
        for (const std::string& c : closes) steps.push_back({c.c_str(), nullptr});
        if (leave) steps.push_back({"COMMIT", nullptr});
        const size_t atBegin = steps.size();
        if (begin) steps.push_back({readOnly ? "BEGIN READ ONLY" : "BEGIN", nullptr});
        const size_t atDeclare = steps.size();
        steps.push_back({declare.c_str(), &b});
        const bool guard = readOnly && !begin;
        if (guard) {
            steps.push_back({"SAVEPOINT korva_read", nullptr});
            steps.push_back({kReadOnly, nullptr});
        }
        const size_t atFetch = steps.size();
        steps.push_back({fetch.c_str(), nullptr});
        if (guard) {
            steps.push_back({"ROLLBACK TO SAVEPOINT korva_read", nullptr});
            steps.push_back({"RELEASE SAVEPOINT korva_read", nullptr});
        }
        if (!begin) steps.push_back({"RELEASE SAVEPOINT korva_fetch", nullptr});
        const size_t atWrote = steps.size();
        if (begin) steps.push_back({"SELECT pg_catalog.pg_current_xact_id_if_assigned() IS NOT NULL", nullptr});
        std::vector<PGresult*> res = RunSteps(s, steps);
        const size_t failed = FirstFailure(res);
        // The layer's own transaction ended: its cursors still to read are held over.
        const bool left = leave && failed >= atBegin && std::strcmp(PQcmdStatus(res[atBegin - 1]), "COMMIT") == 0;
        if (leave) {
            TransactionEnded(s);
            if (left) {
                for (KorvaDbCursor* c : held) c->Level = 0;
            } else if (failed < atBegin && PQtransactionStatus(conn) == PQTRANS_INERROR) {
                PQclear(PQexec(conn, "ROLLBACK"));
            }
        }
        if (failed == res.size() && (!leave || left)) {
            PGresult* rows = res[atFetch];
            res[atFetch] = nullptr;
            // A statement that wrote (a routine it calls) has its writes go in now, as when it
            // ran alone.
            const bool wrote = begin && PQntuples(res[atWrote]) == 1 && PQgetvalue(res[atWrote], 0, 0)[0] == 't';
            ClearAll(res);
            s->ToCloseCount = 0;
            if (begin) {
                s->OwnTransaction = 1;
                s->Level = 1;
            }
            KeepStandardStrings(s);
            first = std::make_shared<TResultSet>(rows);
            if (first->Rows < kFirstBatch) {
                // Every row came: the cursor closes with the next exchange, or with the end of
                // the layer's own transaction, which is sent now without waiting for the answer
                // (so the session holds nothing on the server once the open returns).
                AddToClose(s, serial, s->Level);
                if (wrote) LeaveOwnTransaction(s);
                else if (begin) EndIdleOwnTransaction(s);
                return nullptr;
            }
            std::unique_ptr<TCursorReader> c(new TCursorReader(s, serial, s->Level, readOnly));
            c->SizeBatches(*first);
            if (wrote) LeaveOwnTransaction(s);
            return c;
        }
        PGresult* error = failed < res.size() ? res[failed] : nullptr;
        if (failed < res.size()) res[failed] = nullptr;
        ClearAll(res);
        if (ConnectionLost(conn)) ThrowError(conn, error);
        if (leave && !left) {
            // The end of the layer's own transaction failed: its cursors are gone, and say so
            // where their rows are next asked for; the opening runs again on its own.
            for (KorvaDbCursor* c : held) c->ReadRest(c);
            PQclear(error);
            continue;
        }
        if (begin) {
            if (failed > atBegin) PQclear(PQexec(conn, "ROLLBACK"));
        } else if (failed > 0) {
            PQclear(PQexec(conn, kUndoFetch));
        }
        SyncLevel(s);
        KeepStandardStrings(s);
        const std::string state = StateOf(error);
        PQclear(error);
        if (!begin && failed >= atCloses && failed < atDeclare && s->ToCloseCount > 0) {
            // A cursor to close was gone already: none is closed now, and the opening runs again.
            s->ToCloseCount = 0;
            continue;
        }
        // Refused as a cursor, or failed in its first rows (the savepoint or the rollback undid
        // what it did): a type to give to the parameters, else the whole reading runs it as it
        // always did, and reports what fails there.
        if (textTyped || failed != atDeclare || (state != "42P18" && state != "42P08")) return nullptr;
        textTyped = true;
    }
    return nullptr;
}

TCursorReader::TCursorReader(KorvaDbSession* s, uint64_t serial, int level, bool readOnly)
    : session_(s), generation_(s->Generation), name_(CursorName(serial)), serial_(serial), readOnly_(readOnly) {
    rec_.ReadRest = &TCursorReader::ReadRestOf;
    rec_.Collect = &TCursorReader::CollectOf;
    rec_.Owner = this;
    rec_.Level = level;
    rec_.Next = s->Cursors;
    rec_.Prev = nullptr;
    if (s->Cursors != nullptr) s->Cursors->Prev = &rec_;
    s->Cursors = &rec_;
    registered_ = true;
}

TCursorReader::~TCursorReader() {
    CloseOnServer();
    Unregister();
}

PGconn* TCursorReader::LiveConn() const {
    KorvaDbSession* s = LiveSession(session_, generation_);
    return s != nullptr && !ConnectionLost(s->Conn) ? s->Conn : nullptr;
}

void TCursorReader::Unregister() noexcept {
    if (!registered_) return;
    registered_ = false;
    KorvaDbSession* s = LiveSession(session_, generation_);
    if (s == nullptr) return;
    if (s->InFlight == &rec_) s->InFlight = nullptr;
    if (rec_.Prev != nullptr) rec_.Prev->Next = rec_.Next;
    else if (s->Cursors == &rec_) s->Cursors = rec_.Next;
    if (rec_.Next != nullptr) rec_.Next->Prev = rec_.Prev;
    rec_.Next = rec_.Prev = nullptr;
}

void TCursorReader::CloseOnServer() noexcept {
    KorvaDbSession* s = LiveSession(session_, generation_);
    // The batch asked for ahead is answered first; its rows are not wanted any more.
    if (s != nullptr && s->InFlight == &rec_) {
        try {
            TakeInFlight(false);
        } catch (...) {
        }
    }
    if (!open_) return;
    open_ = false;
    Unregister();
    PGconn* conn = LiveConn();
    if (conn == nullptr) return;
    // In a failed transaction nothing runs: a cursor of that transaction goes with it, and one
    // held over it stays on the server until the session ends.
    if (TransactionStatus(s) == PQTRANS_INERROR) return;
    if (rec_.Level > 0) {
        // Closed with the next exchange, or by the end of its transaction; the layer's own
        // transaction, holding no other cursor to read, ends now without waiting.
        AddToClose(s, serial_, rec_.Level);
        EndIdleOwnTransaction(s);
        return;
    }
    // Held over a transaction: sent without waiting, the answer is read before the next
    // command of the session.
    const std::string sql = "CLOSE " + name_;
    if (PQsendQuery(conn, sql.c_str()) != 1) PQclear(PQexec(conn, sql.c_str()));
}

void TCursorReader::Poll() {
    KorvaDbSession* s = LiveSession(session_, generation_);
    if (s == nullptr || s->InFlight != &rec_) return;
    // The rows that came are made part of the batch at once, so that taking the batch leaves
    // little to do and the next one is asked for sooner; once all of it came, nothing is read.
    if (PQisBusy(s->Conn) && PQconsumeInput(s->Conn) == 1) PQisBusy(s->Conn);
}

void TCursorReader::SizeBatches(const TResultSet& first) {
    // The bytes of a row on the wire: its values, a length before each and the row's header.
    const int sample = std::min(first.Rows, 64);
    if (sample == 0) return;
    int64_t bytes = 0;
    for (int r = 0; r < sample; ++r)
        for (int c = 0; c < first.Cols; ++c) bytes += first.Length(r, c) + 4;
    const int64_t perRow = std::max<int64_t>(1, bytes / sample + 7);
    maxBatch_ = static_cast<int>(std::clamp<int64_t>(kAheadBytes / perRow, 256, kMaxBatch));
    batch_ = std::min(batch_, maxBatch_);
}

void TCursorReader::AskAhead(PGconn* conn) {
    KorvaDbSession* s = LiveSession(session_, generation_);
    if (s == nullptr || !open_ || s->InFlight != nullptr) return;
    // Only where a failure of the reading touches nothing else: the layer's own transaction
    // holding no other cursor to read, or a cursor held over read outside any transaction.
    const auto ts = PQtransactionStatus(conn);
    const bool alone = (s->OwnTransaction != 0 && rec_.Level >= 1 && !OtherCursorAt(s, 1, &rec_)) ||
                       (rec_.Level == 0 && ts == PQTRANS_IDLE);
    if (!alone) return;
    const std::string fetch = "FETCH FORWARD " + std::to_string(batch_) + " FROM " + name_;
    if (PQsendQuery(conn, fetch.c_str()) != 1) return;
    s->InFlight = &rec_;
    inFlightAsked_ = batch_;
}

void TCursorReader::AfterBatch(PGconn* conn, int rows, int asked, bool askAgain) {
    if (rows < asked) {
        CloseOnServer();
    } else if (askAgain) {
        // The next batch, larger up to the most the first batch's rows allow, is asked for
        // before this one is copied out, so the server sends it meanwhile.
        batch_ = std::min(batch_ * 2, maxBatch_);
        AskAhead(conn);
    }
}

std::shared_ptr<TResultSet> TCursorReader::TakeInFlight(bool askAgain) {
    KorvaDbSession* s = LiveSession(session_, generation_);
    PGconn* conn = s != nullptr ? s->Conn : nullptr;
    if (s != nullptr) s->InFlight = nullptr;
    PGresult* r = nullptr;
    if (conn != nullptr)
        while (PGresult* x = PQgetResult(conn)) {
            if (r == nullptr) r = x;
            else PQclear(x);
        }
    if (conn == nullptr || ConnectionLost(conn)) {
        PQclear(r);
        open_ = false;
        Unregister();
        throw EDatabaseError("The connection to the database is closed", {}, {}, true);
    }
    if (!Succeeded(r)) {
        // The transaction the reading ran in failed with it: the layer's own (which held no
        // other cursor to read), or the reading's own outside any transaction.
        open_ = false;
        Unregister();
        if (PQtransactionStatus(conn) == PQTRANS_INERROR && s->OwnTransaction != 0) RollBackOwnTransaction(s);
        ThrowError(conn, r);
    }
    KeepStandardStrings(s);
    AfterBatch(conn, PQntuples(r), inFlightAsked_, askAgain);
    return Keep(r);
}

std::shared_ptr<TResultSet> TCursorReader::Fetch() {
    KorvaDbSession* s = LiveSession(session_, generation_);
    if (s != nullptr && s->InFlight == &rec_) return TakeInFlight(true);
    PGconn* conn = LiveConn();
    if (conn == nullptr) {
        open_ = false;
        Unregister();
        throw EDatabaseError("The connection to the database is closed", {}, {}, true);
    }
    Quiet(s);
    const int asked = batch_;
    const std::string fetch = "FETCH FORWARD " + std::to_string(asked) + " FROM " + name_;
    PGresult* r = nullptr;
    const auto ts = TransactionStatus(s);
    // Inside a transaction that holds other work a failure stays with this cursor.
    const bool guard = ts == PQTRANS_INTRANS && !(s->OwnTransaction != 0 && !OtherCursorAt(s, 1, &rec_));
    if (guard) {
        // A reading that may change nothing runs in the savepoint made read-only, which is rolled
        // back after it.
        std::vector<TStep> steps{{"SAVEPOINT korva_fetch", nullptr}};
        if (readOnly_) steps.push_back({kReadOnly, nullptr});
        const size_t atFetch = steps.size();
        steps.push_back({fetch.c_str(), nullptr});
        if (readOnly_) steps.push_back({"ROLLBACK TO SAVEPOINT korva_fetch", nullptr});
        steps.push_back({"RELEASE SAVEPOINT korva_fetch", nullptr});
        std::vector<PGresult*> res = RunSteps(s, steps);
        const size_t failed = FirstFailure(res);
        if (failed < res.size()) {
            PGresult* error = res[failed];
            res[failed] = nullptr;
            ClearAll(res);
            if (!ConnectionLost(conn) && failed > 0) PQclear(PQexec(conn, kUndoFetch));
            KeepStandardStrings(s);
            // A cursor whose reading failed cannot be read on.
            CloseOnServer();
            ThrowError(conn, error);
        }
        r = res[atFetch];
        res[atFetch] = nullptr;
        ClearAll(res);
    } else {
        r = PQexec(conn, fetch.c_str());
        if (!Succeeded(r)) {
            if (ts == PQTRANS_INTRANS && s->OwnTransaction != 0 && PQtransactionStatus(conn) == PQTRANS_INERROR) {
                // The layer's own transaction held no other cursor to read: it goes with this one.
                open_ = false;
                Unregister();
                RollBackOwnTransaction(s);
            } else if (ConnectionLost(conn) || !(ts == PQTRANS_INERROR && rec_.Level == 0)) {
                // Held over a transaction that failed, it can be read once that is rolled back
                // (on a session still there).
                CloseOnServer();
            }
            ThrowError(conn, r);
        }
    }
    KeepStandardStrings(s);
    AfterBatch(conn, PQntuples(r), asked, true);
    return Keep(r);
}

std::shared_ptr<TResultSet> TCursorReader::Keep(PGresult* r) {
    try {
        return std::make_shared<TResultSet>(r);
    } catch (...) {
        // The cursor went past rows the list could not take: its reading ends here.
        CloseOnServer();
        throw;
    }
}

void TCursorReader::ReadRestOf(KorvaDbCursor* self) { static_cast<TCursorReader*>(self->Owner)->ReadRest(); }

void TCursorReader::CollectOf(KorvaDbCursor* self) {
    auto* reader = static_cast<TCursorReader*>(self->Owner);
    try {
        reader->ahead_.push_back(reader->TakeInFlight(false));
    } catch (const EDatabaseError& e) {
        reader->error_ = e;
    } catch (const std::exception& e) {
        reader->error_ = EDatabaseError(e.what());
    } catch (...) {
        reader->error_ = EDatabaseError("The rows of the list could not be read");
    }
}

void TCursorReader::ReadRest() noexcept {
    batch_ = kMaxBatch;
    try {
        while (open_) ahead_.push_back(Fetch());
    } catch (const EDatabaseError& e) {
        error_ = e;
    } catch (const std::exception& e) {
        error_ = EDatabaseError(e.what());
    } catch (...) {
        error_ = EDatabaseError("The rows of the list could not be read");
    }
    // Whatever happened, the cursor is off the session now.
    if (open_) {
        open_ = false;
        Unregister();
    }
}

std::shared_ptr<TResultSet> TCursorReader::Next() {
    if (aheadAt_ < ahead_.size()) {
        std::shared_ptr<TResultSet> b = std::move(ahead_[aheadAt_++]);
        if (aheadAt_ == ahead_.size()) {
            ahead_.clear();
            aheadAt_ = 0;
        }
        return b;
    }
    if (error_) throw *error_;
    if (!open_) return nullptr;
    try {
        return Fetch();
    } catch (const EDatabaseError& e) {
        // A reading that ended the cursor is the end of the list's reading: kept, and raised
        // again wherever rows past those read are asked for.
        if (!open_) error_ = e;
        throw;
    } catch (const std::exception& e) {
        if (open_) throw;
        error_ = EDatabaseError(e.what());
        throw *error_;
    }
}

TExecResult ExecAdapted(KorvaDbSession* session, const TAdaptedSql& sql, const std::vector<const TParam*>& params,
                        bool unit, bool readOnly) {
    PGconn* conn = session ? Quiet(session) : nullptr;
    if (ConnectionLost(conn)) throw EDatabaseError("The connection to the database is closed", {}, {}, true);
    LeaveOwnTransaction(session);
    SyncLevel(session);
    try {
        // Text parameters go untyped, so that the server converts them as the ERP's does
        // (a text key compared with a number column).
        return ExecOnce(session, sql, params, unit, false, readOnly);
    } catch (const EDatabaseError& e) {
        // Where the context gives no type ("select :p from dual") they are sent as text. The
        // failed attempt ran inside its own unit (or alone), so it left nothing behind.
        const bool retryable = unit || !SessionInTransaction(session);
        // 42P18: type not determined; 42P08: no type agreed between the places that use it.
        if ((e.SqlState() != "42P18" && e.SqlState() != "42P08") || !retryable) throw;
    }
    return ExecOnce(session, sql, params, unit, true, readOnly);
}

}  // namespace korva::db
