#include "Pg_p.h"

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

int Digits(const char* s, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) v = v * 10 + (s[i] - '0');
    return v;
}

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS[.ffffff][+zz]" or "HH:MM:SS[.ffffff]".
TValue ParseDateTime(Oid oid, const char* s, int len) {
    double days = 0.0;
    int p = 0;
    if (oid != kTime) {
        if (len < 10 || s[4] != '-' || s[7] != '-') return TValue(std::string(s, static_cast<size_t>(len)));
        auto d = TryEncodeDate(Digits(s, 4), Digits(s + 5, 2), Digits(s + 8, 2));
        if (!d) return TValue(std::string(s, static_cast<size_t>(len)));
        days = d->Value();
        p = 10;
        if (p < len && s[p] == ' ') ++p;
    }
    if (p + 8 <= len && s[p + 2] == ':') {
        const int h = Digits(s + p, 2), m = Digits(s + p + 3, 2), sec = Digits(s + p + 6, 2);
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
        days += (((h * 60.0 + m) * 60.0 + sec) * 1000.0 + ms) / 86400000.0;
    }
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
        auto r = std::from_chars(s, s + len, d);
        if (r.ec == std::errc()) return TValue(d);
        if (std::strcmp(s, "NaN") == 0) return TValue(std::nan(""));
        return TValue(std::string(s, static_cast<size_t>(len)));
    }
    case ftDateTime:
    case ftTime: return ParseDateTime(oid, s, len);
    case ftBlob: return TValue(ParseBytea(s, len));
    default: return TValue(std::string(s, static_cast<size_t>(len)));
    }
}

TResultSet::TResultSet(PGresult* r) : res_(r) {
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
    }
}

TResultSet::~TResultSet() { PQclear(res_); }

TValue TResultSet::Value(int row, int col) const {
    if (PQgetisnull(res_, row, col)) return TValue();
    return ParseServerValue(Oids[static_cast<size_t>(col)], PQgetvalue(res_, row, col), PQgetlength(res_, row, col));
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

bool SessionInTransaction(PGconn* conn) {
    const auto ts = PQtransactionStatus(conn);
    return ts == PQTRANS_INTRANS || ts == PQTRANS_INERROR;
}

TTransaction::TTransaction(void* connection, int) : conn_(connection) {
    auto* conn = static_cast<PGconn*>(conn_);
    if (ConnectionLost(conn)) throw EDatabaseError("The connection to the database is closed", {}, {}, true);
    savepoint_ = SessionInTransaction(conn);
    ExecCommand(conn, savepoint_ ? "SAVEPOINT korva_unit" : "BEGIN");
}

TTransaction::TTransaction(TDatabase& database) : TTransaction((database.Open(), ConnOf(database.Handle())), 0) {}

TTransaction::TTransaction(TTransaction&& other) noexcept
    : conn_(other.conn_), savepoint_(other.savepoint_), done_(other.done_) {
    other.done_ = true;
}

void TTransaction::Commit() {
    if (done_) throw EDatabaseError("The transaction is already over");
    done_ = true;
    auto* conn = static_cast<PGconn*>(conn_);
    if (ConnectionLost(conn)) throw EDatabaseError("The connection to the database is closed", {}, {}, true);
    // A statement inside failed: the server would turn COMMIT into a rollback.
    if (PQtransactionStatus(conn) == PQTRANS_INERROR) {
        PQclear(PQexec(conn, savepoint_ ? "ROLLBACK TO SAVEPOINT korva_unit; RELEASE SAVEPOINT korva_unit" : "ROLLBACK"));
        throw EDatabaseError("The transaction failed and was rolled back");
    }
    ExecCommand(conn, savepoint_ ? "RELEASE SAVEPOINT korva_unit" : "COMMIT");
}

void TTransaction::Rollback() noexcept {
    if (done_) return;
    done_ = true;
    auto* conn = static_cast<PGconn*>(conn_);
    // A lost connection took the work with it; there is nothing to undo and nothing to say.
    if (ConnectionLost(conn) || !SessionInTransaction(conn)) return;
    PQclear(PQexec(conn, savepoint_ ? "ROLLBACK TO SAVEPOINT korva_unit; RELEASE SAVEPOINT korva_unit" : "ROLLBACK"));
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

std::string CommandWord(PGresult* r) {
    std::string tag = PQcmdStatus(r);
    return tag.substr(0, tag.find(' '));
}
}  // namespace

namespace {
// A backslash in a '...' literal is an ordinary character, as on the ERP's server; every check
// of typed SQL reads literals that way. A statement may turn the setting off (set_config in a
// criterion); it is turned on again before anything else runs.
void KeepStandardStrings(PGconn* conn) {
    const char* v = PQparameterStatus(conn, "standard_conforming_strings");
    if (v == nullptr || std::strcmp(v, "off") != 0) return;
    if (PQtransactionStatus(conn) == PQTRANS_INERROR) return;  // the failed transaction undoes it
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
TExecResult ExecBlock(PGconn* conn, const TAdaptedSql& sql, const std::vector<const TParam*>& params, bool unit,
                      bool textTyped) {
    // Its COMMIT would end the transaction another owner holds.
    if (sql.Commits && SessionInTransaction(conn))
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
    if (unit && !sql.Commits && SessionInTransaction(conn)) u.emplace(TTransactionAccess::Begin(conn));
    PGresult* r = PQexec(conn, text.c_str());
    const auto status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    KeepStandardStrings(conn);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) ThrowError(conn, r);
    PQclear(r);
    if (u) u->Commit();
    return {};
}

TExecResult ExecOnce(PGconn* conn, const TAdaptedSql& sql, const std::vector<const TParam*>& params, bool unit,
                     bool textTyped) {
    if (sql.IsAnonymousBlock) return ExecBlock(conn, sql, params, unit, textTyped);
    std::optional<TTransaction> u;
    if (unit && (sql.Statements.size() > 1 || SessionInTransaction(conn))) u.emplace(TTransactionAccess::Begin(conn));
    TExecResult out;
    for (const TAdaptedStatement& st : sql.Statements) {
        // The client library would end the statement at the byte and run what stands before it.
        if (st.Sql.find('\0') != std::string::npos)
            throw EDatabaseError("The statement holds a NUL character, which the database cannot take");
        TBound b;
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
        PGresult* r = PQexecParams(conn, st.Sql.c_str(), static_cast<int>(b.values.size()), b.types.data(),
                                   b.values.data(), b.lengths.data(), b.formats.data(), 0);
        const auto status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        KeepStandardStrings(conn);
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
    if (u) u->Commit();
    return out;
}
}  // namespace

TExecResult ExecAdapted(PGconn* conn, const TAdaptedSql& sql, const std::vector<const TParam*>& params, bool unit) {
    if (ConnectionLost(conn)) throw EDatabaseError("The connection to the database is closed", {}, {}, true);
    try {
        // Text parameters go untyped, so that the server converts them as the ERP's does
        // (a text key compared with a number column).
        return ExecOnce(conn, sql, params, unit, false);
    } catch (const EDatabaseError& e) {
        // Where the context gives no type ("select :p from dual") they are sent as text. The
        // failed attempt ran inside its own unit (or alone), so it left nothing behind.
        const bool retryable = unit || !SessionInTransaction(conn);
        // 42P18: type not determined; 42P08: no type agreed between the places that use it.
        if ((e.SqlState() != "42P18" && e.SqlState() != "42P08") || !retryable) throw;
    }
    return ExecOnce(conn, sql, params, unit, true);
}

}  // namespace korva::db
