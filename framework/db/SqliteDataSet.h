#pragma once
// TSqliteDataSet: a data set on a SQLite table (TableName) or query (SQL,
// with named parameters) in the database file DatabaseName (":memory:" and
// "file:" URIs allowed). Field definitions come from the schema when it
// opens. It reads only a small window of rows around the current record,
// whatever the size of the table, and posts every change in a transaction.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/db/DataSet.h"
#include "framework/db/SqliteSchema.h"

namespace fw {

class TSqliteConnection;
class TSqliteCursor;
class TSqliteTableCursor;
class TSqliteTableWriter;

class TSqliteDataSet : public TDataSet {
    FW_CLASS(TSqliteDataSet, TDataSet)
public:
    explicit TSqliteDataSet(TComponent* owner);
    ~TSqliteDataSet() override;

    // Each of these raises EDatabaseError while the data set is open.
    std::string DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const std::string& name);
    std::string TableName() const { return tableName_; }
    void SetTableName(const std::string& name);
    // A SELECT; used when TableName is empty. Its results cannot be edited.
    std::string SQL() const { return sql_; }
    void SetSQL(const std::string& sql);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // How long to wait for another connection's lock before failing, in ms.
    int BusyTimeout() const { return busyTimeout_; }
    void SetBusyTimeout(int ms);

    // The value of the SQL's parameter `name` (":name" in the SQL).
    void SetParam(const std::string& name, const TVariant& value);
    TVariant Param(const std::string& name) const;

    // Why the open data set cannot be modified; empty when it can.
    std::string ReadOnlyReason() const { return readOnlyReason_; }
    // Runs a statement on the open data set's connection (a PRAGMA, a
    // statement of the application's own).
    void ExecSQL(const std::string& sql);
    // The tables and views of DatabaseName.
    std::vector<std::string> TableNames() const;
    // The single-column foreign keys of TableName.
    std::vector<TSqliteForeignKey> ForeignKeys() const;

    static void Publish(TPublisher<TSqliteDataSet>& p);

protected:
    void InternalOpen() override;
    void InternalClose() override;
    bool InternalMove(TMove move, TRecordBuffer& row) override;
    int InternalMoveBy(int distance, TRecordBuffer& row) override;
    bool InternalLocate(const TLocateKey& key, bool moveCursor, TRecordBuffer& row) override;
    int InternalRecordCount() override;
    int InternalRecNo() override;
    bool InternalPost(TPostMode mode, const TRecordBuffer& original, TRecordBuffer& row) override;
    bool InternalDelete(TRecordBuffer& row) override;
    void CheckCanModify() const override;
    bool WideIntegers() const override { return true; }

private:
    void OpenTable();
    void OpenQuery();
    std::vector<TFieldType> DefinedTypes() const;
    std::string QueryText() const;
    std::string SourceName() const;

    std::string databaseName_, tableName_, sql_;
    bool readOnly_ = false;
    int busyTimeout_ = 5000;
    std::vector<std::pair<std::string, TVariant>> params_;

    std::unique_ptr<TSqliteConnection> db_;
    std::unique_ptr<TSqliteCursor> cursor_;
    TSqliteTableCursor* tableCursor_ = nullptr; // cursor_, when on a table with a key
    std::unique_ptr<TSqliteTableWriter> writer_;
    std::string readOnlyReason_;
};

} // namespace fw
