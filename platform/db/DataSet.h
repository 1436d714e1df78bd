#pragma once
// The dataset: typed fields over the rows of a result, a current record, the edit states with
// their events, bookmarks and search, and cached updates applied through an update object.
//
// Records come from the server's result as fetched and are converted when a field is read;
// edited, inserted and deleted records are kept beside them until the changes are applied
// (cached updates) or, without cached updates, applied at once when posted.
//
// A select's rows are read in batches as they are needed: the first batch at the open, the
// next ones as a grid scrolls, Next walks past the rows read, or a caller needs more of them
// (RecordCount, Last, Locate, Append read on to the end). Every promise holds over the rows
// read so far as it would over the whole result: the same rows, in the same order. A reading
// that fails is raised again by every promise that needs rows past those read, until the
// dataset is closed.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Value.h"
#include "core/Event.h"

namespace korva::db {

class TDataSet;
class TDatabase;
class TUpdateSQL;
class TCursorReader;
struct TResultSet;

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum TUpdateKind { ukModify, ukInsert, ukDelete };
enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
/// What a dataset tells its observers (data sources, grids).
enum TDataEvent { deFieldChange, deRecordChange, deDataSetChange, deDataSetScroll, deUpdateState };

/// Observers of a dataset (a data source of the user interface). Borrowed: an observer removes
/// itself before it goes away.
class IDataSetObserver {
public:
    virtual ~IDataSetObserver() = default;
    /// `field` is set for deFieldChange only.
    virtual void DataEvent(TDataSet& dataSet, TDataEvent event, const class TField* field) = 0;
    /// The dataset is being destroyed: drop every reference to it.
    virtual void DataSetFreed(TDataSet& dataSet) { (void)dataSet; }
};

/// Horizontal alignment of a field's text.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

/// A value written as users see it: with `format` (numbers: FormatFloat, dates:
/// FormatDateTime) or, when it is empty, dates in the short date format (with the time when
/// there is one) and numbers with the decimal comma; empty for null.
std::string FormatFieldValue(const TValue& value, TFieldType type, const std::string& format);
/// Numbers, whole and not.
bool IsNumericType(TFieldType type);

class TField {
public:
    TField(TDataSet& dataSet, int index, std::string name, TFieldType type, int size, int scale = -1)
        : dataSet_(&dataSet), index_(index), name_(std::move(name)), type_(type), size_(size), scale_(scale) {}

    TDataSet& DataSet() const { return *dataSet_; }
    int Index() const { return index_; }
    /// As the server reports it, in upper case when the server reports it in lower case.
    const std::string& FieldName() const { return name_; }
    TFieldType DataType() const { return type_; }
    /// Declared length of a text column (0 when unknown or not text).
    int Size() const { return size_; }
    /// Decimal places of a number column as declared (NUMBER(4): 0, NUMBER(9,4): 4; whole-number
    /// types 0); -1 when unknown (an expression, a NUMBER without them, not a number).
    int Scale() const { return scale_; }
    std::string DisplayLabel;
    bool ReadOnly = false;

    /// How number and date fields are written where users see them (grids, data-aware edits,
    /// report fields): a number format of `FormatFloat` ("##,###,##0.00") or a date format of
    /// `FormatDateTime` ("dd/mm/yyyy"). Empty: the general text with the library's separators.
    /// Fields are made anew at every open, so screens set it in their after-open handler.
    std::string DisplayFormat;
    /// The format of the text an edit offers while the user types into it; empty: the plain
    /// number (decimal comma, no thousands separators), which reads back as typed.
    std::string EditFormat;
    /// Alignment of the field's text in grids and reports. Unset: numbers to the right, the
    /// rest to the left.
    std::optional<TAlignment> Alignment;
    TAlignment EffectiveAlignment() const;
    /// Width, in characters, a grid column of the field takes by default; 0: the grid fits the
    /// column to its title and contents.
    int DisplayWidth = 0;
    /// The value as users see it (`DisplayFormat`); empty for null.
    std::string DisplayText() const;
    /// The value as an edit offers it for typing (`EditFormat`); empty for null.
    std::string EditText() const;

    /// The value in the current record (the edit buffer while editing). Inactive datasets and
    /// empty ones give null.
    TValue Value() const;
    /// The value as fetched or as last applied and committed (null for an inserted record).
    TValue OldValue() const;
    bool IsNull() const;
    std::string AsString() const;
    double AsFloat() const;
    int64_t AsInteger() const;
    TDateTime AsDateTime() const;
    bool AsBoolean() const;
    TBytes AsBytes() const;

    /// Setters need the dataset in edit or insert state (EDatabaseError otherwise). The value is
    /// converted to the field's type; an empty text sets a text field to null, as the ERP's
    /// database stores it.
    void SetValue(const TValue& v);
    void SetAsString(std::string_view v);
    void SetAsFloat(double v) { SetValue(TValue(v)); }
    void SetAsInteger(int64_t v) { SetValue(TValue(v)); }
    void SetAsDateTime(TDateTime v) { SetValue(TValue(v)); }
    void SetAsBoolean(bool v) { SetValue(TValue(v)); }
    void SetAsBytes(TBytes v) { SetValue(TValue(std::move(v))); }
    void Clear() { SetValue(TValue()); }
    /// Set since the current edit began (blob fields: the modified flag).
    bool Modified() const;

    std::function<void(TField&)> OnChange;

private:
    TDataSet* dataSet_;
    int index_;
    std::string name_;
    TFieldType type_;
    int size_;
    int scale_;
};

using TBookmark = uint64_t;
/// Dataset events keep the name of the handler bound to them (`korva::TEvent`).
using TDataSetNotifyEvent = korva::TEvent<void(TDataSet&)>;

class TDataSet {
public:
    explicit TDataSet(std::string name = {});
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    std::string Name;

    // State.
    TDataSetState State() const { return state_; }
    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool active);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }

    // Navigation.
    void First();
    void Last();
    void Next();
    void Prior();
    /// Moves by `distance` records; the number of records actually moved.
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const;
    /// Every record: reads the rows still to come.
    int RecordCount() const;
    /// The records read so far (RecordCount once every row is read).
    int FetchedCount() const { return static_cast<int>(ShownCount()); }
    /// Every row of the statement has been read. Raises the failure of a reading that could not
    /// read them all (a lost connection, an error of the statement in a later row, a cancelled
    /// reading), as every call that needs rows past those read does from then on (Next past
    /// them, Last, RecordCount, Locate, FetchMore, ValueAt): the rows read stay readable, but
    /// never pass for the whole result. Close drops the failure; the next open reads afresh.
    bool AllFetched() const;
    /// Rows may come still: some are not read yet, or their reading failed (the next reading
    /// raises why). Never raises.
    bool MayFetchMore() const;
    /// The reading of the rows failed: the rows past those read cannot be read, and every call
    /// that needs them raises why. Never raises.
    bool ReadFailed() const;
    /// Reads the next batch of rows; false when every row was read already.
    bool FetchMore();
    /// Reads on until `count` records are read or no row is left; the records read, at most
    /// `count`.
    int FetchUpTo(int count) const;
    /// 1-based position of the current record; 0 when there is none.
    int RecNo() const;
    /// The value of a field in the record at a 1-based position, without moving to it (the
    /// edit buffer for the current record while editing); null outside the records.
    TValue ValueAt(int recNo, int field) const;
    /// The stored value of a field in the record at a 1-based position, never the edit buffer.
    TValue StoredValueAt(int recNo, int field) const;
    /// While inserting, the 0-based position among the records where the new record stands (the
    /// records from there on follow it); -1 in any other state.
    int InsertPosition() const;
    /// Replaces the current record's values by those read again from the database (one per
    /// field, in field order): they become its current and old values and the record holds no
    /// cached change. Other records and their cached changes are left as they are. Needs the
    /// browse state.
    void RefreshRecord(const std::vector<TValue>& values);
    void SetRecNo(int recNo);

    // Fields.
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TField& Fields(int index);
    /// Case-insensitive; the first field of that name; nullptr when absent.
    TField* FindField(std::string_view name);
    /// Raises EDatabaseError "Field '<name>' not found" when absent.
    TField& FieldByName(std::string_view name);

    // Editing. Without cached updates, Post and Delete apply the change at once through the
    // update object; a dataset with neither cannot be modified.
    void Insert();
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    /// Posts a pending edit (when changed; else cancels it).
    void CheckBrowseMode();
    /// A field was set since Edit/Insert.
    bool Modified() const { return modified_; }

    // Bookmarks and search.
    TBookmark GetBookmark() const;
    bool BookmarkValid(TBookmark bookmark) const;
    /// Raises EDatabaseError when the record is gone.
    void GotoBookmark(TBookmark bookmark);
    /// Finds the first record whose fields (names separated by ";") hold `values`; moves to it.
    bool Locate(std::string_view keyFields, const std::vector<TValue>& values, int options = 0);

    // Cached updates.
    bool CachedUpdates() const { return cachedUpdates_; }
    /// Only while the dataset is closed.
    void SetCachedUpdates(bool on);
    TUpdateSQL* UpdateObject() const { return updateObject_; }
    /// Borrowed: the update object outlives the dataset or is reset first.
    void SetUpdateObject(TUpdateSQL* updateObject);
    bool UpdatesPending() const;
    TUpdateStatus UpdateStatus() const;
    /// Runs the update statements of every cached change, in the order the changes were made,
    /// as one unit: all succeed, or none leaves a trace in the database and the cache is kept.
    void ApplyUpdates();
    /// Forgets the applied changes: the current values become the old values.
    void CommitUpdates();
    /// Drops every cached change: edited records get their old values back, inserted records
    /// go, deleted ones come back.
    void CancelUpdates();
    /// Undoes the cached change of the current record.
    void RevertRecord();

    // Events.
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll, OnNewRecord;

    void AddObserver(IDataSetObserver* observer);
    void RemoveObserver(IDataSetObserver* observer);
    void DisableControls() { ++disableCount_; }
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    /// The database that the dataset's statements run on (resolved by name for queries).
    virtual TDatabase& GetDatabase() = 0;

protected:
    /// Runs the statement and returns its rows (the first batch of them when the rest stays
    /// on the server: see SetRowsToCome); the fields are built from them.
    virtual std::shared_ptr<TResultSet> InternalOpenResult() = 0;
    /// Inside InternalOpenResult: the rows after the first batch, read as they are needed.
    void SetRowsToCome(std::unique_ptr<TCursorReader> rest);
    virtual void InternalAfterClose() {}
    /// Applies one record's change through the update object.
    virtual void ApplyRecord(TUpdateKind kind);

    void Notify(TDataEvent event, const TField* field = nullptr) {
        if (disableCount_ == 0 && !observers_.empty()) TellObservers(event, field);
    }
    /// Closes without events (for destructors of derived classes).
    void CloseQuietly();

private:
    friend class TField;
    friend class TUpdateSQL;
    struct TRecordData;
    struct TRecord {
        int Src = -1;          // row of the fetched result; -1 for an inserted record
        TBookmark Id = 0;
        std::shared_ptr<TRecordData> Data;  // values once edited, and the cache state
    };
    /// A record as it is read, whether it is listed or a row as fetched; good until the records
    /// change.
    struct TRecordRef {
        int Src = -1;
        TBookmark Id = 0;
        const TRecordData* Data = nullptr;
    };

    void DoOpen();
    void DoClose();
    /// The batch holding a fetched row, and the row's place in it.
    const TResultSet& Row(int src, int& row) const;
    /// Row, for a row outside the batch read last.
    const TResultSet& FindRow(int src, int& row) const;
    void AddBatch(std::shared_ptr<TResultSet> batch);
    /// Records for the rows read that have none yet.
    void MakeRecords();
    /// Lists every record read so far (all_, visible_), before the first change of a record or
    /// of their order.
    void ListRecords();
    /// Appends a record for each fetched row from `from` to before `to`, shown.
    void ListRows(int from, int to);
    /// The bookmark of a fetched row.
    TBookmark RowBookmark(int src) const { return marksBase_ + static_cast<TBookmark>(src) + 1; }
    size_t ShownCount() const { return rowsListed_ ? visible_.size() : static_cast<size_t>(nextSrc_); }
    /// The shown record at a 0-based position (below ShownCount).
    TRecordRef Shown(size_t k) const;
    /// The position in all_ of the shown record at `k` (all_'s size for k = ShownCount()).
    int AllIndexOf(size_t k) const;
    /// The position among the shown records of the record with that bookmark; -1 when none.
    int ShownIndexOf(TBookmark bookmark) const;
    static TRecordRef RefOf(const TRecord& rec) { return {rec.Src, rec.Id, rec.Data.get()}; }
    /// Makes records of the next batch; false when no row is left.
    bool ReadBatch();
    /// Reads on until `count` records are shown or no row is left.
    void EnsureVisible(size_t count);
    void ReadAll();
    void Scrolled(int oldRec);
    void TellObservers(TDataEvent event, const TField* field);
    void RebuildVisible();
    /// After the cache was committed or cancelled: drops the records of status `dropped`, makes
    /// the kept ones unmodified (their edited values become the old ones when `keepEdits`, else
    /// they are forgotten) and shows the rows again on the record that was current.
    void SettleCache(TUpdateStatus dropped, bool keepEdits);
    std::optional<TRecordRef> CurrentRecord() const;
    /// The current record, to be changed: the records are listed first.
    TRecord* CurrentRecordToChange();
    /// Browsing a record that reads as its row was fetched: the batch holding the row, and the
    /// row's place in it; nullptr otherwise.
    const TResultSet* CurrentRow(int& row) const;
    TValue RecordValue(const TRecordRef& rec, int field) const;
    TValue RecordOldValue(const TRecordRef& rec, int field) const;
    const TValue* BufferValue(int field) const;
    TValue FieldValue(int field) const;
    TValue FieldOldValue(int field) const;
    bool FieldIsNull(int field) const;
    std::string FieldText(int field) const;
    double FieldFloat(int field) const;
    TDateTime FieldDateTime(int field) const;
    void SetFieldValue(TField& field, const TValue& v);
    void CheckActive() const;
    void CheckModifiable();
    void DoInsert(bool append);
    void ApplyOne(TUpdateKind kind, const TRecord& rec);
    std::vector<TValue> ValuesOf(const TRecordRef& rec) const;
    std::vector<TValue> OldValuesOf(const TRecordRef& rec) const;

    TDataSetState state_ = dsInactive;
    bool cachedUpdates_ = false;
    TUpdateSQL* updateObject_ = nullptr;
    std::vector<std::shared_ptr<TResultSet>> batches_;  // the rows read, in order
    std::vector<int> batchEnd_;      // the number of rows up to the end of each batch
    // The batch of the row read last and the rows it holds, from its first to before its end.
    mutable const TResultSet* lastRows_ = nullptr;
    mutable int lastBegin_ = 0, lastEnd_ = 0;
    int rowsRead_ = 0;               // rows in batches_
    int nextSrc_ = 0;                // the first row read that has no record yet
    std::unique_ptr<TCursorReader> cursor_;   // the rows still on the server
    std::unique_ptr<TCursorReader> opening_;  // handed over by InternalOpenResult
    std::vector<std::unique_ptr<TField>> fields_;
    // Until a record or the order of the records changes, the records are the rows read, in
    // their order, and nothing lists them: the record at a position is the row there.
    bool rowsListed_ = false;
    std::vector<TRecord> all_;       // every record in display order, deleted ones included
    std::vector<int> visible_;       // indexes into all_ of the records shown
    int cur_ = -1;                   // index into visible_ (the row, while the records are not listed)
    bool eof_ = true, bof_ = true;
    // Bookmarks: a fetched row's is its row after the high half that numbers the opens; an
    // inserted record's has the top bit set above a number of its own.
    TBookmark marksBase_ = 0;
    uint64_t opens_ = 0;
    TBookmark nextId_ = 1;
    uint64_t changeSeq_ = 0;
    // The edit buffer while in dsEdit or dsInsert.
    std::vector<TValue> buffer_;
    std::vector<bool> bufferSet_;
    bool modified_ = false;
    int insertAt_ = -1;              // index into all_ for the record being inserted
    std::vector<IDataSetObserver*> observers_;
    int disableCount_ = 0;
    // The record that update statements bind from (during apply).
    const TRecord* applying_ = nullptr;
    TDatabase* openOn_ = nullptr;    // the database this dataset is registered with while open
};

}  // namespace korva::db
