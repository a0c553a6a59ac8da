#pragma once
// A real SQLite file in the temporary folder for one test, made from SQL,
// and a second connection to it that sees only what was committed.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

class TempDatabase {
public:
    explicit TempDatabase(const std::string& sql) {
        char name[] = "/tmp/nv_sqlite_XXXXXX";
        int fd = mkstemp(name);
        if (fd < 0) throw std::runtime_error("no temporary file");
        close(fd);
        path_ = name;
        std::remove(path_.c_str()); // SQLite creates it
        if (sqlite3_open(path_.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("cannot create " + path_);
        Exec(sql);
    }
    ~TempDatabase() {
        sqlite3_close_v2(db_);
        std::remove(path_.c_str());
        std::remove((path_ + "-journal").c_str());
    }

    const std::string& Path() const { return path_; }
    sqlite3* Handle() const { return db_; }

    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(message + " in: " + sql);
        }
    }

    // Rows of a query, each value as text, NULL as "NULL", columns joined by '|'.
    std::vector<std::string> Rows(const std::string& sql) const {
        std::vector<std::string> rows;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                const unsigned char* t = sqlite3_column_text(stmt, i);
                row += (i ? "|" : "") + (t ? std::string(reinterpret_cast<const char*>(t)) : std::string("NULL"));
            }
            rows.push_back(row);
        }
        sqlite3_finalize(stmt);
        return rows;
    }
    std::string Value(const std::string& sql) const {
        auto rows = Rows(sql);
        return rows.empty() ? "(none)" : rows[0];
    }

    // The file's bytes: a failed write must leave them as they were.
    std::string Bytes() const {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::string path_;
    sqlite3* db_ = nullptr;
};
