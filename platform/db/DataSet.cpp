/*
 * Keeps the rows of an opened query as records to walk, search, edit and write back. DoOpen takes
 * the first batch, and ReadBatch pulls later ones as callers need them. Records are mere row
 * numbers until the first change; then ListRecords builds all_, deleted records included, and
 * visible_, the indexes into all_ of those shown, where cur_ is the current place. Edits live in
 * buffer_ until Post, which caches the change for ApplyUpdates or sends it at once. Either way
 * ApplyOne points applying_ at the record, so that field reads give its values to the update
 * object.
 */
#include "DataSet.h"

#include <algorithm>
#include <exception>

#include "DBError.h"
#include "Database.h"
#include "Pg_p.h"
#include "UpdateSQL.h"
#include "core/NumberFormat.h"
#include "core/SysUtils.h"

namespace korva::db {

// Made only for records that were changed, refreshed or inserted; others read straight from the
// result. RecordValue looks in Cur first, then in Old, then in the fetched row.
struct TDataSet::TRecordData {
    std::vector<TValue> Cur;  // current values; empty: the old values
    std::vector<TValue> Old;  // values as fetched or last committed; empty: from the result
    TUpdateStatus Status = usUnmodified;
    uint64_t Seq = 0;         // order of the cached change
};

namespace {
bool IsTextType(TFieldType t) { return t == ftString || t == ftMemo || t == ftUnknown; }

// The bookmarks of inserted records, apart from those of fetched rows.
constexpr TBookmark kInsertedMarks = TBookmark(1) << 63;

TValue ConvertTo(TFieldType t, const TValue& v) {
    if (v.IsNull()) return v;
    switch (t) {
    case ftString:
    case ftMemo:
    case ftUnknown: {
        std::string s = v.AsString();
        return s.empty() ? TValue() : TValue(std::move(s));
    }
    case ftSmallint:
    case ftInteger:
    case ftLargeint: return TValue(v.AsInteger());
    case ftFloat:
    case ftCurrency:
    case ftBCD: return TValue(v.AsFloat());
    case ftDate:
    case ftTime:
    case ftDateTime: return TValue(v.AsDateTime());
    case ftBoolean: return TValue(v.AsBoolean());
    case ftBlob:
    case ftBytes: return TValue(v.AsBytes());
    }
    return v;
}

// Classic values of a scroll guard: runs the after-scroll work only when the move happened.
}  // namespace

// ---- TField ------------------------------------------------------------------------------

bool IsNumericType(TFieldType type) {
    switch (type) {
        case ftSmallint:
        case ftInteger:
        case ftLargeint:
        case ftFloat:
        case ftCurrency:
        case ftBCD: return true;
        default: return false;
    }
}

// Null gives an empty text before any format is looked at. A format applies to numbers, dates and
// times only and is passed over on other types. Without one, dates and date-times follow the
// format settings and the rest give the value's own text.
std::string FormatFieldValue(const TValue& v, TFieldType type, const std::string& format) {
    if (v.IsNull()) return {};
    const bool date = type == ftDate || type == ftDateTime || type == ftTime;
    if (!format.empty()) {
        if (IsNumericType(type)) {
            if (v.GetKind() == TValue::Kind::Integer) return FormatFloat(format, v.AsInteger(), FormatSettings());
            return FormatFloat(format, v.AsFloat(), FormatSettings());
        }
        if (date) return FormatDateTime(format, v.AsDateTime(), FormatSettings());
    }
    if (type == ftDate) return DateToStr(v.AsDateTime(), FormatSettings());
    if (type == ftDateTime && v.GetKind() == TValue::Kind::DateTime) return DateTimeToStr(v.AsDateTime(), FormatSettings());
    return v.AsString();
}

TAlignment TField::EffectiveAlignment() const {
    if (Alignment) return *Alignment;
    return IsNumericType(type_) ? TAlignment::taRightJustify : TAlignment::taLeftJustify;
}

std::string TField::DisplayText() const { return FormatFieldValue(Value(), type_, DisplayFormat); }

// Numbers use EditFormat or else the plain value, so DisplayFormat does not reach an editor. Other
// types are formatted as if they had no format of their own.
std::string TField::EditText() const {
    const TValue v = Value();
    if (IsNumericType(type_) && !EditFormat.empty()) return FormatFieldValue(v, type_, EditFormat);
    if (IsNumericType(type_) || v.IsNull()) return v.AsString();
    return FormatFieldValue(v, type_, std::string());
}

// A field holds no value of its own: each read goes to the dataset by index and gives the record
// being applied, the edit buffer or the current record, in that order. A TField therefore stays
// usable while the dataset moves.
TValue TField::Value() const { return dataSet_->FieldValue(index_); }
TValue TField::OldValue() const { return dataSet_->FieldOldValue(index_); }
bool TField::IsNull() const { return dataSet_->FieldIsNull(index_); }
std::string TField::AsString() const { return dataSet_->FieldText(index_); }
double TField::AsFloat() const { return dataSet_->FieldFloat(index_); }
int64_t TField::AsInteger() const { return Value().AsInteger(); }
TDateTime TField::AsDateTime() const { return dataSet_->FieldDateTime(index_); }
bool TField::AsBoolean() const { return Value().AsBoolean(); }
TBytes TField::AsBytes() const { return Value().AsBytes(); }
void TField::SetValue(const TValue& v) { dataSet_->SetFieldValue(*this, v); }
void TField::SetAsString(std::string_view v) { SetValue(TValue(v)); }

bool TField::Modified() const {
    const TDataSet& d = *dataSet_;
    return (d.state_ == dsEdit || d.state_ == dsInsert) && static_cast<size_t>(index_) < d.bufferSet_.size() &&
           d.bufferSet_[static_cast<size_t>(index_)];
}

// ---- TDataSet: values ----------------------------------------------------------------------

TDataSet::TDataSet(std::string name) : Name(std::move(name)) {}

TDataSet::~TDataSet() {
    // Observers may call RemoveObserver while they are told, so the walk runs over a copy and the
    // list is emptied first.
    const std::vector<IDataSetObserver*> copy = observers_;
    observers_.clear();
    for (IDataSetObserver* o : copy) o->DataSetFreed(*this);
    CloseQuietly();
}

// Replaces the current record's values by the given ones, as committed values. The new data starts
// as usUnmodified, so a cached change on this record is replaced along with them.
void TDataSet::RefreshRecord(const std::vector<TValue>& values) {
    CheckActive();
    if (state_ != dsBrowse) throw EDatabaseError("Dataset not in browse mode");
    if (!CurrentRecord()) throw EDatabaseError("No current record");
    if (values.size() != fields_.size()) throw EDatabaseError("Refresh values do not match the fields");
    auto data = std::make_shared<TRecordData>();
    data->Old.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i) data->Old.push_back(ConvertTo(fields_[i]->DataType(), values[i]));
    CurrentRecordToChange()->Data = std::move(data);
    Notify(deRecordChange);
}

TValue TDataSet::ValueAt(int recNo, int field) const {
    // recNo counts from 1. Rows not read yet are fetched until that record exists; the const_cast
    // treats reading ahead as no change to the dataset's contents.
    if (recNo > static_cast<int>(ShownCount())) const_cast<TDataSet*>(this)->EnsureVisible(static_cast<size_t>(recNo));
    if (recNo < 1 || recNo > static_cast<int>(ShownCount()) || field < 0 || field >= FieldCount())
        return TValue();
    // The buffer stands in at the current place, so callers see values not posted yet. During an
    // insert this is the new record's buffer, although the list holds another record there;
    // StoredValueAt gives that one.
    if (recNo - 1 == cur_ && (state_ == dsEdit || state_ == dsInsert)) return FieldValue(field);
    return RecordValue(Shown(static_cast<size_t>(recNo - 1)), field);
}

TValue TDataSet::StoredValueAt(int recNo, int field) const {
    if (recNo > static_cast<int>(ShownCount())) const_cast<TDataSet*>(this)->EnsureVisible(static_cast<size_t>(recNo));
    if (recNo < 1 || recNo > static_cast<int>(ShownCount()) || field < 0 || field >= FieldCount())
        return TValue();
    return RecordValue(Shown(static_cast<size_t>(recNo - 1)), field);
}

int TDataSet::InsertPosition() const {
    if (state_ != dsInsert) return -1;
    if (!rowsListed_) return std::clamp(insertAt_, 0, nextSrc_);
    // insertAt_ indexes all_, deleted records included, so it is turned into a place among the
    // visible ones: with visible_ {0, 2, 3} and insertAt_ 3, two entries lie below it and the
    // answer is 2.
    return static_cast<int>(std::count_if(visible_.begin(), visible_.end(), [this](int i) { return i < insertAt_; }));
}

// Drops rows, cached changes and any open edit without handlers or events. fields_ is kept, so a
// later opening with the same layout can reuse the field objects.
void TDataSet::CloseQuietly() {
    state_ = dsInactive;
    cursor_.reset();
    opening_.reset();
    batches_.clear();
    batchEnd_.clear();
    // lastRows_ is a plain pointer into batches_ and would dangle once they are gone.
    lastRows_ = nullptr;
    lastBegin_ = lastEnd_ = 0;
    rowsRead_ = nextSrc_ = 0;
    rowsListed_ = false;
    all_.clear();
    visible_.clear();
    cur_ = -1;
    eof_ = bof_ = true;
    buffer_.clear();
    bufferSet_.clear();
    if (openOn_ != nullptr) {
        openOn_->UnregisterDataSet(this);
        openOn_ = nullptr;
    }
}

inline const TResultSet& TDataSet::Row(int src, int& row) const {
    // The last batch used is tried first, as the half-open range from lastBegin_ to lastEnd_.
    // After a reset both are 0, so the next read goes to FindRow.
    if (src < lastBegin_ || src >= lastEnd_) return FindRow(src, row);
    row = src - lastBegin_;
    return *lastRows_;
}

TDataSet::TRecordRef TDataSet::Shown(size_t k) const {
    if (!rowsListed_) return {static_cast<int>(k), RowBookmark(static_cast<int>(k)), nullptr};
    return RefOf(all_[static_cast<size_t>(visible_[k])]);
}

int TDataSet::AllIndexOf(size_t k) const {
    if (!rowsListed_) return static_cast<int>(k);
    return k < visible_.size() ? visible_[k] : static_cast<int>(all_.size());
}

int TDataSet::ShownIndexOf(TBookmark bookmark) const {
    if (!rowsListed_) {
        // Row bookmarks run from marksBase_ + 1 to marksBase_ + nextSrc_, so the index is plain
        // arithmetic. A bookmark of an earlier opening lies at or below marksBase_, and one of an
        // inserted record far above the range; both give -1.
        if (bookmark <= marksBase_ || bookmark - marksBase_ > static_cast<TBookmark>(nextSrc_)) return -1;
        return static_cast<int>(bookmark - marksBase_ - 1);
    }
    // Once records were inserted or removed, a place no longer follows from the bookmark, so the
    // list is searched. Deleted records are not in visible_ and are not found.
    for (size_t k = 0; k < visible_.size(); ++k)
        if (all_[static_cast<size_t>(visible_[k])].Id == bookmark) return static_cast<int>(k);
    return -1;
}

std::optional<TDataSet::TRecordRef> TDataSet::CurrentRecord() const {
    if (cur_ < 0 || cur_ >= static_cast<int>(ShownCount())) return std::nullopt;
    return Shown(static_cast<size_t>(cur_));
}

// A change needs a TRecord to hang on, so this forces the list to be built. The pointer is good
// only until all_ grows or shrinks.
TDataSet::TRecord* TDataSet::CurrentRecordToChange() {
    if (cur_ < 0 || cur_ >= static_cast<int>(ShownCount())) return nullptr;
    ListRecords();
    return &all_[static_cast<size_t>(visible_[static_cast<size_t>(cur_)])];
}

// Gives the result row behind the current record when that row alone decides its values, so the
// typed readers below can skip building a TValue. Null sends them to FieldValue: during an edit or
// an apply, or when the record carries its own data.
inline const TResultSet* TDataSet::CurrentRow(int& row) const {
    if (applying_ != nullptr || state_ != dsBrowse || cur_ < 0) return nullptr;
    if (!rowsListed_) return cur_ < nextSrc_ ? &Row(cur_, row) : nullptr;
    if (cur_ >= static_cast<int>(visible_.size())) return nullptr;
    const TRecord& rec = all_[static_cast<size_t>(visible_[static_cast<size_t>(cur_)])];
    if (rec.Data || rec.Src < 0) return nullptr;
    return &Row(rec.Src, row);
}

const TResultSet& TDataSet::FindRow(int src, int& row) const {
    // batchEnd_ holds running totals, so the first end above src names the batch. With ends {100,
    // 250}, row 100 falls in batch 1, which begins at 100, and becomes its row 0. src must be
    // below rowsRead_.
    const auto b = static_cast<size_t>(std::upper_bound(batchEnd_.begin(), batchEnd_.end(), src) - batchEnd_.begin());
    lastRows_ = batches_[b].get();
    lastBegin_ = b > 0 ? batchEnd_[b - 1] : 0;
    lastEnd_ = batchEnd_[b];
    row = src - lastBegin_;
    return *lastRows_;
}

TValue TDataSet::RecordValue(const TRecordRef& rec, int f) const {
    const auto i = static_cast<size_t>(f);
    if (rec.Data) {
        // Newest first: the cached edit, then the values last committed or refreshed, then the
        // fetched row. A record with neither data nor a row gives null.
        if (!rec.Data->Cur.empty()) return rec.Data->Cur[i];
        if (!rec.Data->Old.empty()) return rec.Data->Old[i];
    }
    if (rec.Src < 0) return TValue();
    int row = 0;
    const TResultSet& r = Row(rec.Src, row);
    return r.Value(row, f);
}

TValue TDataSet::RecordOldValue(const TRecordRef& rec, int f) const {
    if (rec.Data && !rec.Data->Old.empty()) return rec.Data->Old[static_cast<size_t>(f)];
    if (rec.Src < 0) return TValue();
    int row = 0;
    const TResultSet& r = Row(rec.Src, row);
    return r.Value(row, f);
}

std::vector<TValue> TDataSet::ValuesOf(const TRecordRef& rec) const {
    std::vector<TValue> v;
    v.reserve(fields_.size());
    for (int f = 0; f < FieldCount(); ++f) v.push_back(RecordValue(rec, f));
    return v;
}

std::vector<TValue> TDataSet::OldValuesOf(const TRecordRef& rec) const {
    std::vector<TValue> v;
    v.reserve(fields_.size());
    for (int f = 0; f < FieldCount(); ++f) v.push_back(RecordOldValue(rec, f));
    return v;
}

const TValue* TDataSet::BufferValue(int f) const {
    if ((state_ == dsEdit || state_ == dsInsert) && static_cast<size_t>(f) < buffer_.size())
        return &buffer_[static_cast<size_t>(f)];
    return nullptr;
}

TValue TDataSet::FieldValue(int f) const {
    // applying_ goes first because Post applies a record while state_ is still dsEdit or dsInsert;
    // the update object must read the record it was given and not the buffer.
    if (applying_ != nullptr) return RecordValue(RefOf(*applying_), f);
    if (const TValue* b = BufferValue(f)) return *b;
    const auto rec = CurrentRecord();
    return rec ? RecordValue(*rec, f) : TValue();
}

TValue TDataSet::FieldOldValue(int f) const {
    if (applying_ != nullptr) return RecordOldValue(RefOf(*applying_), f);
    if (state_ == dsInsert) return TValue();
    const auto rec = CurrentRecord();
    return rec ? RecordOldValue(*rec, f) : TValue();
}

bool TDataSet::FieldIsNull(int f) const {
    int row = 0;
    if (const TResultSet* r = CurrentRow(row)) return r->IsNull(row, f);
    return FieldValue(f).IsNull();
}

std::string TDataSet::FieldText(int f) const {
    int row = 0;
    const TResultSet* r = IsTextType(fields_[static_cast<size_t>(f)]->DataType()) ? CurrentRow(row) : nullptr;
    if (r != nullptr) {
        // A null text has no bytes, as an empty one (which the database stores as null).
        int length = 0;
        const char* text = r->Text(row, f, length);
        if (length == 0) return {};
        return std::string(text, static_cast<size_t>(length));
    }
    return FieldValue(f).AsString();
}

double TDataSet::FieldFloat(int f) const {
    int row = 0;
    const TResultSet* r = fields_[static_cast<size_t>(f)]->DataType() == ftFloat ? CurrentRow(row) : nullptr;
    if (r != nullptr) {
        // A number has digits: no bytes is a null.
        int length = 0;
        const char* text = r->Text(row, f, length);
        if (length == 0) return 0.0;
        double d = 0.0;
        if (ParseServerNumber(text, length, d)) return d;
    }
    return FieldValue(f).AsFloat();
}

TDateTime TDataSet::FieldDateTime(int f) const {
    int row = 0;
    const TFieldType t = fields_[static_cast<size_t>(f)]->DataType();
    const TResultSet* r = t == ftDateTime || t == ftTime ? CurrentRow(row) : nullptr;
    double days = 0.0;
    if (r != nullptr && r->Days(row, f, days)) return TDateTime(days);
    return FieldValue(f).AsDateTime();
}

void TDataSet::SetFieldValue(TField& field, const TValue& v) {
    if (state_ != dsEdit && state_ != dsInsert)
        throw EDatabaseError("Dataset not in edit or insert mode");
    if (field.ReadOnly) throw EDatabaseError("Field '" + field.FieldName() + "' cannot be modified");
    TValue converted = ConvertTo(field.DataType(), v);  // may raise EConvertError: nothing changes
    const auto i = static_cast<size_t>(field.Index());
    buffer_[i] = std::move(converted);
    bufferSet_[i] = true;
    // CheckBrowseMode reads this flag to choose between posting and cancelling, so one assignment
    // is enough to have the edit posted.
    modified_ = true;
    if (field.OnChange) field.OnChange(field);
    Notify(deFieldChange, &field);
}

// ---- fields ----------------------------------------------------------------------------------

TField& TDataSet::Fields(int index) {
    if (index < 0 || index >= FieldCount()) throw EDatabaseError("Field index out of range");
    return *fields_[static_cast<size_t>(index)];
}

TField* TDataSet::FindField(std::string_view name) {
    for (auto& f : fields_)
        if (SameTextAscii(f->FieldName(), name)) return f.get();
    return nullptr;
}

TField& TDataSet::FieldByName(std::string_view name) {
    if (TField* f = FindField(name)) return *f;
    throw EDatabaseError(Name.empty() ? "Field '" + std::string(name) + "' not found"
                                      : Name + ": Field '" + std::string(name) + "' not found");
}

// ---- open and close ----------------------------------------------------------------------------

void TDataSet::SetActive(bool active) {
    if (active == Active()) return;
    if (active)
        DoOpen();
    else
        DoClose();
}

// To be called from within InternalOpenResult: DoOpen clears opening_ just before that call and
// takes it right after.
void TDataSet::SetRowsToCome(std::unique_ptr<TCursorReader> rest) { opening_ = std::move(rest); }

void TDataSet::AddBatch(std::shared_ptr<TResultSet> batch) {
    // Leaving out empty batches keeps batchEnd_ strictly rising, which FindRow's search relies on.
    if (!batch || batch->Rows == 0) return;
    rowsRead_ += batch->Rows;
    batches_.push_back(std::move(batch));
    batchEnd_.push_back(rowsRead_);
}

// Turns rows read into records. Before the list exists it is enough to raise nextSrc_, so walking
// an unchanged result builds no TRecord at all.
void TDataSet::MakeRecords() {
    if (rowsListed_) ListRows(nextSrc_, rowsRead_);
    nextSrc_ = rowsRead_;
}

// Builds the per-record list at the first change. At that moment all_ and visible_ run in step
// with the rows; inserts and deletes then drive them apart, and only visible_ gives the shown
// order.
void TDataSet::ListRecords() {
    if (rowsListed_) return;
    all_.clear();
    visible_.clear();
    all_.reserve(static_cast<size_t>(nextSrc_));
    visible_.reserve(static_cast<size_t>(nextSrc_));
    ListRows(0, nextSrc_);
    rowsListed_ = true;
}

void TDataSet::ListRows(int from, int to) {
    for (int src = from; src < to; ++src) {
        all_.push_back({src, RowBookmark(src), nullptr});
        visible_.push_back(static_cast<int>(all_.size()) - 1);
    }
}

bool TDataSet::ReadBatch() {
    if (nextSrc_ < rowsRead_) {
        MakeRecords();
        return true;
    }
    if (!cursor_) return false;
    // A reading that fails keeps the cursor, which raises its failure again at every later
    // reading: the rows read so far never pass for the whole list.
    std::shared_ptr<TResultSet> batch = cursor_->Next();
    if (!batch) {
        cursor_.reset();
        return false;
    }
    AddBatch(std::move(batch));
    MakeRecords();
    if (cursor_->Done()) cursor_.reset();
    return true;
}

// Reads until count records are shown or the rows run out, so callers must check ShownCount again
// afterwards. A failed reading is raised from here.
void TDataSet::EnsureVisible(size_t count) {
    while (ShownCount() < count && ReadBatch()) {
    }
}

void TDataSet::ReadAll() {
    while (ReadBatch()) {
    }
}

bool TDataSet::AllFetched() const {
    if (ReadFailed()) throw *cursor_->Failure();
    return !MayFetchMore();
}

bool TDataSet::MayFetchMore() const { return cursor_ != nullptr || nextSrc_ < rowsRead_; }

bool TDataSet::ReadFailed() const { return cursor_ != nullptr && cursor_->Failure() != nullptr; }

bool TDataSet::FetchMore() {
    const size_t before = ShownCount();
    while (ShownCount() == before && ReadBatch()) {
    }
    return ShownCount() > before;
}

int TDataSet::FetchUpTo(int count) const {
    if (count > static_cast<int>(ShownCount())) const_cast<TDataSet*>(this)->EnsureVisible(static_cast<size_t>(count));
    return std::min(count, static_cast<int>(ShownCount()));
}

// The rows and the state change only once the result is here, so a query that fails leaves the
// dataset closed with its fields in place.
void TDataSet::DoOpen() {
    if (BeforeOpen) BeforeOpen(*this);
    opening_.reset();
    std::shared_ptr<TResultSet> res = InternalOpenResult();
    std::unique_ptr<TCursorReader> rest = std::move(opening_);
    if (!res) throw EDatabaseError("The statement returned no result set");
    // Keep the field objects when the layout is unchanged, so references to them stay good.
    bool same = static_cast<int>(fields_.size()) == res->Cols;
    for (int c = 0; same && c < res->Cols; ++c)
        same = fields_[static_cast<size_t>(c)]->FieldName() == res->Names[static_cast<size_t>(c)] &&
               fields_[static_cast<size_t>(c)]->DataType() == res->Types[static_cast<size_t>(c)];
    if (!same) {
        fields_.clear();
        for (int c = 0; c < res->Cols; ++c)
            fields_.push_back(std::make_unique<TField>(*this, c, res->Names[static_cast<size_t>(c)],
                                                       res->Types[static_cast<size_t>(c)], res->Sizes[static_cast<size_t>(c)],
                                                       res->Scales[static_cast<size_t>(c)]));
    }
    batches_.clear();
    batchEnd_.clear();
    lastRows_ = nullptr;
    lastBegin_ = lastEnd_ = 0;
    rowsRead_ = nextSrc_ = 0;
    rowsListed_ = false;
    all_.clear();
    visible_.clear();
    // The counter goes into the bits above the low 32 and the rows are counted below it, so each
    // opening has its own range. A bookmark kept from before a reopening is refused instead of
    // pointing at another row.
    marksBase_ = ++opens_ << 32;
    AddBatch(std::move(res));
    MakeRecords();
    cursor_ = std::move(rest);
    const int n = static_cast<int>(ShownCount());
    cur_ = n > 0 ? 0 : -1;
    bof_ = true;
    eof_ = n == 0;
    changeSeq_ = 0;
    state_ = dsBrowse;
    // The database is remembered because CloseQuietly must unregister from this same one.
    openOn_ = &GetDatabase();
    openOn_->RegisterDataSet(this);
    if (AfterOpen) AfterOpen(*this);
    Notify(deDataSetChange);
    if (AfterScroll) AfterScroll(*this);
}

void TDataSet::DoClose() {
    // An exception from BeforeClose keeps the dataset open. After it, an edit in progress and
    // cached changes go without being posted or applied.
    if (BeforeClose) BeforeClose(*this);
    CloseQuietly();
    InternalAfterClose();
    if (AfterClose) AfterClose(*this);
    Notify(deDataSetChange);
}

void TDataSet::CheckActive() const {
    if (!Active()) throw EDatabaseError(Name.empty() ? std::string("Cannot perform this operation on a closed dataset")
                                                     : Name + ": Cannot perform this operation on a closed dataset");
}

// ---- navigation --------------------------------------------------------------------------------

bool TDataSet::IsEmpty() const {
    if (ShownCount() == 0) const_cast<TDataSet*>(this)->EnsureVisible(1);
    return ShownCount() == 0 && state_ != dsInsert;
}

int TDataSet::RecordCount() const {
    const_cast<TDataSet*>(this)->ReadAll();
    return static_cast<int>(ShownCount());
}
int TDataSet::RecNo() const { return (state_ == dsInactive || cur_ < 0) ? 0 : cur_ + 1; }

void TDataSet::SetRecNo(int recNo) {
    CheckActive();
    MoveBy(recNo - RecNo());
}

inline void TDataSet::Scrolled(int oldRec) {
    if (cur_ == oldRec) return;
    if (AfterScroll) AfterScroll(*this);
    Notify(deDataSetScroll);
}

void TDataSet::First() {
    CheckActive();
    // This may post a record and so shift cur_, which is why the old place is read only after it.
    CheckBrowseMode();
    if (BeforeScroll) BeforeScroll(*this);
    const int old = cur_;
    cur_ = ShownCount() == 0 ? -1 : 0;
    bof_ = true;
    eof_ = ShownCount() == 0;
    if (AfterScroll) AfterScroll(*this);
    if (old != cur_) Notify(deDataSetScroll);
}

void TDataSet::Last() {
    CheckActive();
    CheckBrowseMode();
    ReadAll();
    if (BeforeScroll) BeforeScroll(*this);
    const int old = cur_;
    cur_ = static_cast<int>(ShownCount()) - 1;
    eof_ = true;
    bof_ = ShownCount() == 0;
    if (AfterScroll) AfterScroll(*this);
    if (old != cur_) Notify(deDataSetScroll);
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

// Moves by up to distance records and returns the distance really covered: from record 2 of 10,
// MoveBy(-5) lands on record 1 and returns -1.
int TDataSet::MoveBy(int distance) {
    if (state_ != dsBrowse) {
        CheckActive();
        CheckBrowseMode();
    }
    if (distance == 0) return 0;
    // Reads on only when the target is not shown yet: from cur_ 99 with 100 shown, a step of 1
    // asks for 101 records. The 64-bit sum keeps a huge distance from overflowing this test.
    if (distance > 0 && static_cast<int64_t>(std::max(cur_, 0)) + distance >= static_cast<int64_t>(ShownCount()))
        EnsureVisible(static_cast<size_t>(std::max(cur_, 0)) + static_cast<size_t>(distance) + 1);
    // A walk takes in what the server has sent of the batch asked for ahead now and then, so
    // the server goes on sending it while the rows read so far are walked.
    if (cursor_ && (cur_ & 255) == 0) cursor_->Poll();
    if (BeforeScroll) BeforeScroll(*this);
    const int n = static_cast<int>(ShownCount());
    const int old = cur_;
    if (n == 0) {
        bof_ = eof_ = true;
        return 0;
    }
    if (distance > 0) {
        bof_ = false;
        // eof_ is set by a step that would pass the last record, not by landing on it, so a loop
        // of Next until eof still handles the last one.
        if (cur_ + distance > n - 1) {
            cur_ = n - 1;
            eof_ = true;
        } else {
            cur_ += distance;
            eof_ = false;
        }
    } else {
        eof_ = false;
        if (cur_ + distance < 0) {
            cur_ = 0;
            bof_ = true;
        } else {
            cur_ += distance;
            bof_ = false;
        }
    }
    Scrolled(old);
    return cur_ - old;
}

// ---- editing -------------------------------------------------------------------------------------

void TDataSet::CheckModifiable() {
    // Either a cache to keep the change or an update object to send it is enough. With the cache
    // alone, the missing update object is reported only when the changes are applied.
    if (!cachedUpdates_ && updateObject_ == nullptr)
        throw EDatabaseError(Name.empty() ? std::string("Cannot modify a read-only dataset")
                                          : Name + ": Cannot modify a read-only dataset");
}

void TDataSet::CheckBrowseMode() {
    // Ends an edit before the dataset does something else: one with assignments is posted, an
    // untouched one is dropped. Post may raise, and then the caller's own step does not happen.
    if (state_ == dsEdit || state_ == dsInsert) {
        if (modified_)
            Post();
        else
            Cancel();
    }
}

void TDataSet::Insert() { DoInsert(false); }
void TDataSet::Append() { DoInsert(true); }

void TDataSet::DoInsert(bool append) {
    CheckActive();
    CheckBrowseMode();
    CheckModifiable();
    // A record appended goes after every row, and so does one inserted into no rows.
    if (append || IsEmpty()) ReadAll();
    if (BeforeInsert) BeforeInsert(*this);
    if (BeforeScroll) BeforeScroll(*this);
    // insertAt_ is a place in all_, since deleted records still take up room there. The new record
    // goes before the current one, or at the end for an append or an empty dataset.
    if (append || !CurrentRecord())
        insertAt_ = AllIndexOf(ShownCount());
    else
        insertAt_ = AllIndexOf(static_cast<size_t>(cur_));
    // No record is listed until Post; the new values live in the buffer and cur_ stays, so Cancel
    // returns to the record left.
    buffer_.assign(fields_.size(), TValue());
    bufferSet_.assign(fields_.size(), false);
    state_ = dsInsert;
    modified_ = false;
    Notify(deUpdateState);
    try {
        if (OnNewRecord) OnNewRecord(*this);
    } catch (...) {
        state_ = dsBrowse;
        buffer_.clear();
        bufferSet_.clear();
        Notify(deUpdateState);
        throw;
    }
    if (AfterInsert) AfterInsert(*this);
    if (AfterScroll) AfterScroll(*this);
}

void TDataSet::Edit() {
    CheckActive();
    if (state_ == dsEdit || state_ == dsInsert) return;
    EnsureVisible(1);
    if (ShownCount() == 0) {
        Insert();
        return;
    }
    CheckModifiable();
    if (BeforeEdit) BeforeEdit(*this);
    buffer_ = ValuesOf(*CurrentRecord());
    bufferSet_.assign(fields_.size(), false);
    state_ = dsEdit;
    modified_ = false;
    if (AfterEdit) AfterEdit(*this);
    Notify(deUpdateState);
}

void TDataSet::ApplyOne(TUpdateKind kind, const TRecord& rec) {
    if (updateObject_ == nullptr)
        throw EDatabaseError(Name.empty() ? std::string("No update object to apply the changes")
                                          : Name + ": No update object to apply the changes");
    // Resets applying_ on an exception as well. It may point at a local record of Post, and later
    // field reads would then go to a record that no longer exists.
    struct Guard {
        const TRecord*& slot;
        ~Guard() { slot = nullptr; }
    } guard{applying_};
    applying_ = &rec;
    ApplyRecord(kind);
}

void TDataSet::ApplyRecord(TUpdateKind kind) { updateObject_->Apply(*this, kind); }

void TDataSet::Post() {
    CheckActive();
    if (state_ != dsEdit && state_ != dsInsert) return;
    if (BeforePost) BeforePost(*this);
    if (state_ == dsEdit) {
        const TRecordRef shown = *CurrentRecord();
        if (buffer_ != ValuesOf(shown)) {
            if (cachedUpdates_) {
                TRecord& rec = *CurrentRecordToChange();
                if (!rec.Data) rec.Data = std::make_shared<TRecordData>();
                rec.Data->Cur = buffer_;
                // Only the first change sets status and order. A record inserted in the cache and
                // then edited stays usInserted and goes out as one insert with its latest values.
                if (rec.Data->Status == usUnmodified) {
                    rec.Data->Status = usModified;
                    rec.Data->Seq = ++changeSeq_;
                }
            } else {
                // Applied at once; the record changes only when the statement succeeded.
                TRecord temp;
                // The temporary record shows the update object the buffer as current values and
                // the stored ones as old. If applying raises, the stored record and the open edit
                // are untouched, so the edit can be corrected and posted again.
                temp.Src = shown.Src;
                temp.Id = shown.Id;
                temp.Data = std::make_shared<TRecordData>();
                temp.Data->Old = OldValuesOf(shown);
                temp.Data->Cur = buffer_;
                ApplyOne(ukModify, temp);
                TRecord& rec = *CurrentRecordToChange();
                if (!rec.Data) rec.Data = std::make_shared<TRecordData>();
                rec.Data->Old = buffer_;
                rec.Data->Cur.clear();
            }
        }
    } else {
        TRecord rec;
        rec.Id = kInsertedMarks | nextId_++;
        rec.Data = std::make_shared<TRecordData>();
        rec.Data->Cur = buffer_;
        rec.Data->Status = usInserted;
        if (cachedUpdates_) {
            rec.Data->Seq = ++changeSeq_;
        } else {
            // Applied before the record is listed, so a failed insert leaves the list unchanged
            // and the edit open.
            ApplyOne(ukInsert, rec);
            rec.Data->Old = buffer_;
            rec.Data->Cur.clear();
            rec.Data->Status = usUnmodified;
        }
        ListRecords();
        const int at = std::clamp(insertAt_, 0, static_cast<int>(all_.size()));
        all_.insert(all_.begin() + at, std::move(rec));
        RebuildVisible();
        // Places in all_ and visible_ differ once something is deleted. With four records, the
        // second deleted and the new one at 2, visible_ becomes {0, 2, 3, 4} and cur_ becomes 1.
        cur_ = static_cast<int>(std::find(visible_.begin(), visible_.end(), at) - visible_.begin());
        eof_ = bof_ = false;
    }
    state_ = dsBrowse;
    buffer_.clear();
    bufferSet_.clear();
    modified_ = false;
    if (AfterPost) AfterPost(*this);
    Notify(deDataSetChange);
}

void TDataSet::Cancel() {
    if (state_ != dsEdit && state_ != dsInsert) return;
    if (BeforeCancel) BeforeCancel(*this);
    state_ = dsBrowse;
    buffer_.clear();
    bufferSet_.clear();
    modified_ = false;
    if (AfterCancel) AfterCancel(*this);
    Notify(deDataSetChange);
}

void TDataSet::Delete() {
    CheckActive();
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (state_ == dsEdit) Cancel();
    EnsureVisible(1);
    if (ShownCount() == 0)
        throw EDatabaseError(Name.empty() ? std::string("Cannot perform this operation on an empty dataset")
                                          : Name + ": Cannot perform this operation on an empty dataset");
    CheckModifiable();
    if (BeforeDelete) BeforeDelete(*this);
    if (BeforeScroll) BeforeScroll(*this);
    ListRecords();
    const size_t at = static_cast<size_t>(visible_[static_cast<size_t>(cur_)]);
    TRecord& rec = all_[at];
    if (cachedUpdates_) {
        // An insert still pending and its deletion cancel out: the record goes and leaves nothing
        // to apply.
        if (rec.Data && rec.Data->Status == usInserted) {
            all_.erase(all_.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
            if (!rec.Data) rec.Data = std::make_shared<TRecordData>();
            // The record stays in all_ and is only left out of visible_, so ApplyUpdates can still
            // send the delete. It takes a new place in the order of changes.
            rec.Data->Status = usDeleted;
            rec.Data->Seq = ++changeSeq_;
        }
    } else {
        ApplyOne(ukDelete, rec);
        all_.erase(all_.begin() + static_cast<std::ptrdiff_t>(at));
    }
    RebuildVisible();
    // The record after the deleted one becomes current, read on when it was the last read; a
    // reading that fails leaves the one before it current, and is raised once the record is
    // gone.
    std::exception_ptr failed;
    try {
        EnsureVisible(static_cast<size_t>(cur_) + 1);
    } catch (...) {
        failed = std::current_exception();
    }
    const int n = static_cast<int>(visible_.size());
    // Deleting the last of three leaves cur_ at 2 with n at 2, so it steps back to 1; with none
    // left it becomes -1.
    if (cur_ >= n) cur_ = n - 1;
    bof_ = n == 0 || cur_ == 0;
    eof_ = n == 0;
    if (failed) {
        Notify(deDataSetChange);
        std::rethrow_exception(failed);
    }
    if (AfterDelete) AfterDelete(*this);
    if (AfterScroll) AfterScroll(*this);
    Notify(deDataSetChange);
}

// Inserting or erasing in all_ shifts the indexes after that place, so visible_ is made anew
// rather than patched.
void TDataSet::RebuildVisible() {
    visible_.clear();
    for (size_t i = 0; i < all_.size(); ++i)
        if (!(all_[i].Data && all_[i].Data->Status == usDeleted)) visible_.push_back(static_cast<int>(i));
}

// ---- bookmarks and search ----------------------------------------------------------------------------

TBookmark TDataSet::GetBookmark() const {
    const auto rec = CurrentRecord();
    return rec ? rec->Id : 0;
}

bool TDataSet::BookmarkValid(TBookmark bookmark) const {
    if (bookmark == 0) return false;
    return ShownIndexOf(bookmark) >= 0;
}

void TDataSet::GotoBookmark(TBookmark bookmark) {
    CheckActive();
    CheckBrowseMode();
    // Looked up after CheckBrowseMode, since a post can shift places. Only records read so far are
    // searched.
    const int k = ShownIndexOf(bookmark);
    if (k < 0) throw EDatabaseError("Record not found");
    if (BeforeScroll) BeforeScroll(*this);
    const int old = cur_;
    cur_ = k;
    bof_ = eof_ = false;
    Scrolled(old);
}

// Searches from the first record, wherever the dataset stands, and reads further batches only as
// long as nothing matches. Without a match the dataset does not move.
bool TDataSet::Locate(std::string_view keyFields, const std::vector<TValue>& values, int options) {
    CheckActive();
    CheckBrowseMode();
    std::vector<int> idx;
    size_t start = 0;
    while (start <= keyFields.size()) {
        size_t end = keyFields.find(';', start);
        if (end == std::string_view::npos) end = keyFields.size();
        const std::string name = Trim(keyFields.substr(start, end - start));
        if (!name.empty()) idx.push_back(FieldByName(name).Index());
        start = end + 1;
    }
    if (idx.empty() || idx.size() != values.size())
        throw EDatabaseError("Locate: the number of key fields and of values differ");
    auto matches = [&](const TRecordRef& rec) {
        for (size_t k = 0; k < idx.size(); ++k) {
            const TValue have = RecordValue(rec, idx[k]);
            const TValue& want = values[k];
            // Null matches null only; it is not taken as an empty text or as zero.
            if (have.IsNull() || want.IsNull()) {
                if (have.IsNull() != want.IsNull()) return false;
                continue;
            }
            const TFieldType t = fields_[static_cast<size_t>(idx[k])]->DataType();
            try {
                // Either option has every type compared as text, so with loPartialKey the value 12
                // also finds 123.
                if ((options & (loCaseInsensitive | loPartialKey)) != 0 || IsTextType(t) || t == ftBoolean) {
                    std::string a = have.AsString(), b = want.AsString();
                    if (options & loCaseInsensitive) {
                        a = AsciiUpper(a);
                        b = AsciiUpper(b);
                    }
                    if (options & loPartialKey ? a.compare(0, b.size(), b) != 0 : a != b) return false;
                } else if (t == ftDate || t == ftDateTime || t == ftTime) {
                    // Whole milliseconds are compared, since day fractions kept as doubles can
                    // differ in their last bits for the same time.
                    if (DateTimeToMilliseconds(have.AsDateTime()) != DateTimeToMilliseconds(want.AsDateTime())) return false;
                } else if (t == ftBlob || t == ftBytes) {
                    if (have.AsBytes() != want.AsBytes()) return false;
                } else if (have.AsFloat() != want.AsFloat()) {
                    return false;
                }
            } catch (const EConvertError&) {
                return false;
            }
        }
        return true;
    };
    for (size_t k = 0;; ++k) {
        if (k >= ShownCount()) {
            EnsureVisible(k + 1);
            if (k >= ShownCount()) break;
        }
        if (matches(Shown(k))) {
            if (BeforeScroll) BeforeScroll(*this);
            const int old = cur_;
            cur_ = static_cast<int>(k);
            bof_ = eof_ = false;
            Scrolled(old);
            return true;
        }
    }
    return false;
}

// ---- cached updates ------------------------------------------------------------------------------------

void TDataSet::SetCachedUpdates(bool on) {
    if (on == cachedUpdates_) return;
    if (Active() && UpdatesPending())
        throw EDatabaseError("Cannot change CachedUpdates while updates are pending");
    cachedUpdates_ = on;
}

void TDataSet::SetUpdateObject(TUpdateSQL* updateObject) { updateObject_ = updateObject; }

bool TDataSet::UpdatesPending() const {
    // Walks all_ and not visible_, so that deletions count. Before the first change all_ is empty
    // and the answer is no.
    for (const TRecord& r : all_)
        if (r.Data && r.Data->Status != usUnmodified) return true;
    return false;
}

TUpdateStatus TDataSet::UpdateStatus() const {
    if (state_ == dsInsert) return usInserted;
    const auto rec = CurrentRecord();
    return rec && rec->Data ? rec->Data->Status : usUnmodified;
}

void TDataSet::ApplyUpdates() {
    CheckActive();
    CheckBrowseMode();
    std::vector<const TRecord*> pending;
    // The pointers lead into all_, so nothing may be inserted or erased there until the loop below
    // is done.
    for (const TRecord& r : all_)
        if (r.Data && r.Data->Status != usUnmodified) pending.push_back(&r);
    if (pending.empty()) return;
    // Statements go out in the order of the changes, not of the records, so a row inserted first
    // is there for a later one that refers to it.
    std::sort(pending.begin(), pending.end(), [](const TRecord* a, const TRecord* b) { return a->Data->Seq < b->Data->Seq; });
    // All rows or none: a transaction of its own, or a savepoint inside one in progress.
    TTransaction unit(GetDatabase());
    for (const TRecord* r : pending) {
        const TUpdateKind kind = r->Data->Status == usInserted ? ukInsert : r->Data->Status == usDeleted ? ukDelete : ukModify;
        ApplyOne(kind, *r);
    }
    // Not reached when ApplyOne raises. Either way the cache keeps its statuses: CommitUpdates
    // settles them afterwards, and until then the changes still count as pending.
    unit.Commit();
}

void TDataSet::CommitUpdates() {
    CheckActive();
    // Accepts the cache: deleted records go for good, edited values become old values, and
    // inserted records turn into ordinary ones.
    SettleCache(usDeleted, true);
}

void TDataSet::CancelUpdates() {
    CheckActive();
    Cancel();
    // Undoes the cache: inserted records go, edits are thrown away and deleted records come back
    // into view.
    SettleCache(usInserted, false);
}

void TDataSet::SettleCache(TUpdateStatus dropped, bool keepEdits) {
    const TBookmark keep = GetBookmark();
    if (rowsListed_) {
        std::vector<TRecord> kept;
        kept.reserve(all_.size());
        for (TRecord& r : all_) {
            if (r.Data) {
                if (r.Data->Status == dropped) continue;
                // With keepEdits false Cur is just cleared, and Old or the fetched row shows
                // through again.
                if (keepEdits && !r.Data->Cur.empty()) r.Data->Old = std::move(r.Data->Cur);
                r.Data->Cur.clear();
                r.Data->Status = usUnmodified;
                r.Data->Seq = 0;
            }
            kept.push_back(std::move(r));
        }
        all_ = std::move(kept);
        RebuildVisible();
    }
    EnsureVisible(1);
    const int at = keep != 0 ? ShownIndexOf(keep) : -1;
    // Back to the same record if it survived, otherwise to the first one, or to -1 when none is
    // left.
    cur_ = at >= 0 ? at : ShownCount() == 0 ? -1 : 0;
    eof_ = bof_ = ShownCount() == 0;
    Notify(deDataSetChange);
}

void TDataSet::RevertRecord() {
    CheckActive();
    Cancel();
    const auto shown = CurrentRecord();
    if (!shown || shown->Data == nullptr || shown->Data->Status == usUnmodified) return;
    TRecord* rec = CurrentRecordToChange();
    // Reverting an insert means removing it; the record after it takes its place, or the one
    // before when it was last. For an edit, clearing Cur brings back the old values.
    if (rec->Data->Status == usInserted) {
        all_.erase(all_.begin() + visible_[static_cast<size_t>(cur_)]);
        RebuildVisible();
        if (cur_ >= static_cast<int>(visible_.size())) cur_ = static_cast<int>(visible_.size()) - 1;
    } else {
        rec->Data->Cur.clear();
        rec->Data->Status = usUnmodified;
        rec->Data->Seq = 0;
    }
    Notify(deDataSetChange);
}

// ---- observers -----------------------------------------------------------------------------------------

void TDataSet::AddObserver(IDataSetObserver* observer) {
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) observers_.push_back(observer);
}

void TDataSet::RemoveObserver(IDataSetObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void TDataSet::EnableControls() {
    // Only the call that brings the count down to 0 tells the observers, with one full change
    // event; calls beyond that do nothing.
    if (disableCount_ > 0 && --disableCount_ == 0) Notify(deDataSetChange);
}

void TDataSet::TellObservers(TDataEvent event, const TField* field) {
    // An observer may add or remove observers while it is told, so the walk uses a copy; such
    // changes count from the next event on.
    const std::vector<IDataSetObserver*> copy = observers_;
    for (IDataSetObserver* o : copy) o->DataEvent(*this, event, field);
}

}  // namespace korva::db
