#pragma once

#include "engine/core/Error.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

/// The file is not a database, or not a whole one. Other errors, such as a full disk, say nothing about the file.
class DamagedDatabase : public Engine::Error {
public:
    using Error::Error;
};

/// Another connection holds the lock that a statement needs. Trying again later may work.
class BusyDatabase : public Engine::Error {
public:
    using Error::Error;
};

/// One SQLite file, which is made if it is missing. Every failure throws.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;

    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : m_Statement(statement) {}

        std::int64_t Integer(int column) const;
        std::string Text(int column) const;

    private:
        sqlite3_stmt* m_Statement;
    };

    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Runs one statement with a parameter for each "?".
    void Run(const char* sql, std::initializer_list<Parameter> parameters = {},
             const std::function<void(const Row&)>& eachRow = {});
    /// Keeps either all that `work` writes or, if anything throws, none of it.
    void Transact(const std::function<void()>& work);
    /// Whether closing folds the write-ahead log into the file, as it does by default.
    void SetTidiesOnClose(bool tidies);
    /// How long a statement waits for a lock that another connection holds before it throws `BusyDatabase`: 2 s
    /// unless set. 0 does not wait at all.
    void SetPatience(int milliseconds);
    /// Whether a read of the file or its log has failed since it was opened. SQLite reports some of those as damage:
    /// a page that could not be read is a row of `PRAGMA integrity_check`, as a broken one is.
    bool HasFailedToRead() const;

private:
    class ReadWatch;

    void Check(int status) const;

    std::string m_Name;
    std::unique_ptr<ReadWatch> m_Watch; ///< Outlives the connection, whose files go through it.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

} // namespace Platform
