#pragma once
// TDataSet: rows of fields, one current record, and the states, navigation
// and editing shared by every data set. A concrete data set (in memory,
// SQLite) supplies the rows through the small engine interface at the end.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/Event.h"
#include "framework/core/Set.h"
#include "framework/db/FieldDef.h"
#include "framework/db/Fields.h"
#include "framework/db/Variant.h"

namespace fw {

class TDataSource;
class TField;

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

// What a data set tells its data sources, and they their data links.
enum TDataEvent {
    deFieldChange,   // one field of the current record changed
    deRecordChange,  // the current record's values changed
    deDataSetChange, // the rows changed: reopened, posted, cancelled, deleted
    deDataSetScroll, // the cursor moved to another record
    deLayoutChange,  // fields were added or removed
    deUpdateRecord,  // before a post: links write their pending edits
    deUpdateState,   // the state changed (opened, closed, editing)
};

enum TLocateOption { loCaseInsensitive, loPartialKey };
using TLocateOptions = TSet<TLocateOption>;

// One row: a value per field definition, in definition order.
using TRecordBuffer = std::vector<TVariant>;

// A search: the rows whose `columns` (field-definition indexes) hold
// `values` (of the columns' types).
struct TLocateKey {
    std::vector<int> columns;
    std::vector<TVariant> values;
    TLocateOptions options;
};

enum TMove { mvFirst, mvLast, mvNext, mvPrior };
enum TPostMode { pmEdit, pmInsert, pmAppend };

class TDataSet : public TComponent {
    FW_CLASS(TDataSet, TComponent)
public:
    explicit TDataSet(TComponent* owner);
    ~TDataSet() override;

    // --- Fields ---
    TFieldDefs* FieldDefs() const { return fieldDefs_.get(); }
    TFields* Fields() const { return fields_.get(); }
    int FieldCount() const { return fields_->Count(); }
    // The field named `name` ignoring case, or nullptr.
    TField* FindField(const std::string& name) const { return fields_->FindField(name); }
    // Raises EDatabaseError "Field 'X' not found".
    TField* FieldByName(const std::string& name) const;
    // The names in a list separated by ';' ("Id;Name"), unless the whole
    // text names one field (a column may have ';' in its name).
    std::vector<std::string> FieldNames(const std::string& names) const;
    // True while the fields are the ones the data set made from its field
    // definitions when it opened; false with persistent fields.
    bool DefaultFields() const { return defaultFields_; }

    // --- Opening and closing ---
    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool active);
    // Without persistent fields, makes one field per definition.
    void Open() { SetActive(true); }
    // Posts a pending edit first (a failed post keeps the data set open).
    void Close() { SetActive(false); }
    TDataSetState State() const { return state_; }

    // --- Navigation ---
    // Each first posts a pending edit (CheckBrowseMode).
    void First();
    void Last();
    void Next();
    void Prior();
    // Moves up to `distance` records; returns how far it moved.
    int MoveBy(int distance);
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    bool IsEmpty() const { return !hasRecord_; }
    // 1-based number of the current record; 0 when there is none.
    int RecNo() const;
    void SetRecNo(int recNo);
    int RecordCount() const;
    // Moves to the first record whose `keyFields` (separated by ';') hold
    // `keyValues`; false, without moving, when there is none.
    bool Locate(const std::string& keyFields, const std::vector<TVariant>& keyValues, TLocateOptions options = {});
    bool Locate(const std::string& keyField, const TVariant& keyValue, TLocateOptions options = {}) {
        return Locate(keyField, std::vector<TVariant>{keyValue}, options);
    }
    // The `resultFields` of the first record whose `keyFields` hold
    // `keyValues`, without moving; false when there is none.
    bool LookupValues(const std::string& keyFields, const std::vector<TVariant>& keyValues,
                      const std::string& resultFields, std::vector<TVariant>& results) const;
    // One result field; null when no record matches.
    TVariant Lookup(const std::string& keyFields, const std::vector<TVariant>& keyValues,
                    const std::string& resultField) const;

    // Whether integer fields (ftInteger, ftAutoInc) hold 64-bit values, as
    // every integer of a SQLite database is; else they hold 32 bits.
    virtual bool WideIntegers() const { return false; }

    // --- Editing ---
    // The data set takes changes: open, and the engine allows it.
    virtual bool CanModify() const;
    bool Modified() const { return modified_; }
    // Edit on an empty data set inserts.
    void Edit();
    // A new record before the current one (Insert) or at the end (Append).
    void Insert() { BeginInsert(pmInsert); }
    void Append() { BeginInsert(pmAppend); }
    // Writes the record. On failure the data set stays in its edit or insert
    // state with every value as it was, and the error passes on.
    void Post();
    void Cancel();
    void Delete();
    // In the edit or insert state: posts when modified, else cancels.
    void CheckBrowseMode();
    // Asks the data links to write the edits they hold into the fields.
    void UpdateRecord();

    // --- Values of the current record (through TField) ---
    TVariant GetFieldValue(const TField& field) const;
    // Stores a field's value: the data set must be in the edit or insert
    // state and the field modifiable (EDatabaseError otherwise).
    void SetFieldValue(TField& field, const TVariant& value);

    // Tells the data sources, and through them their data links.
    void DataEvent(TDataEvent event, TField* field = nullptr, int distance = 0);

    static void Publish(TPublisher<TDataSet>& p);

protected:
    // --- The engine: what a concrete data set provides ---
    // Readies the rows; fills FieldDefs when the source defines them.
    virtual void InternalOpen() = 0;
    virtual void InternalClose() = 0;
    // Moves the cursor and copies the row it lands on into `row`. False,
    // with the cursor where it was, when there is no such row.
    virtual bool InternalMove(TMove move, TRecordBuffer& row) = 0;
    // Moves up to |distance| rows (toward the end when positive), copies the
    // row it lands on, returns the signed number of rows moved. The default
    // steps with InternalMove; engines that can jump override it.
    virtual int InternalMoveBy(int distance, TRecordBuffer& row);
    // Finds the first row matching `key` and copies it into `row`; moves
    // the cursor there when `moveCursor`.
    virtual bool InternalLocate(const TLocateKey& key, bool moveCursor, TRecordBuffer& row) = 0;
    virtual int InternalRecordCount() = 0;
    // 1-based position of the cursor's row.
    virtual int InternalRecNo() = 0;
    // Writes `row` over the cursor's row (pmEdit; `original` holds the values
    // read), before it (pmInsert) or at the end (pmAppend). On return the
    // cursor is on the written row and `row` holds what was stored; when the
    // database took the row away again (a trigger), on the nearest row, and
    // false when no row is left. On failure it raises EDatabaseError and
    // nothing has changed.
    virtual bool InternalPost(TPostMode mode, const TRecordBuffer& original, TRecordBuffer& row) = 0;
    // Deletes the cursor's row; the cursor goes to the row after it, else
    // the one before, copied into `row`. False when no row is left.
    virtual bool InternalDelete(TRecordBuffer& row) = 0;
    // Raises EDatabaseError saying why the data set cannot be modified.
    virtual void CheckCanModify() const;

    // Concrete data sets call this first in their destructors, while their
    // engine still exists: closes without posting and detaches the sources.
    void ShutDown();
    void Loaded() override;
    // Raises EDatabaseError unless the data set is closed.
    void CheckInactive() const;

private:
    friend class TDataSource;
    friend class TField;
    void AddDataSource(TDataSource* source);
    void RemoveDataSource(TDataSource* source);

    void DoOpen();
    void DoClose();
    void BindFields();
    void DestroyFields();
    void CheckActive() const;
    void CheckRequiredFields() const;
    void BeginInsert(TPostMode mode);
    void SetState(TDataSetState state);
    void Scrolled(int distance);
    TLocateKey MakeLocateKey(const std::string& keyFields, const std::vector<TVariant>& keyValues,
                             TLocateOptions options) const;

    std::unique_ptr<TFieldDefs> fieldDefs_;
    std::unique_ptr<TFields> fields_;
    std::vector<TDataSource*> dataSources_;
    TDataSetState state_ = dsInactive;
    bool defaultFields_ = false;
    bool streamedActive_ = false;
    bool bof_ = true, eof_ = true, hasRecord_ = false;
    bool hadRecord_ = false; // there was a current record before Insert
    bool modified_ = false;
    TPostMode postMode_ = pmEdit;
    TRecordBuffer buffer_;   // the current record, as shown and edited
    TRecordBuffer original_; // the record as read, while editing or inserting
};

} // namespace fw
