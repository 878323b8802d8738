/*
 * Wraps one SQLite connection so that each failure becomes an exception. `Run` takes a statement
 * from compiling through binding to its last row, and `Transact` brackets several such runs. Their
 * status codes go to `Check`, which sorts them into busy, damaged and other errors. Beneath, the
 * connection opens its files through a `ReadWatch` of its own, so a caller that is told of damage
 * can ask whether a read had failed instead.
 */
#include "platform/storage/Database.h"

#include "platform/storage/VfsLayer.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <atomic>

namespace Platform {

namespace {

/// How long to wait for another game that is writing the same file.
constexpr int BusyMilliseconds = 2000;

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must stay alive
// until `Run` has finished with the statement.
int Bind(sqlite3_stmt* statement, int position, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter)) {
        return sqlite3_bind_int64(statement, position, *number);
    }
    const std::string_view text = std::get<std::string_view>(parameter);
    // An empty view may have a null pointer, which SQLite would bind as NULL; "" keeps it an empty
    // text.
    return sqlite3_bind_text64(statement, position, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

} // namespace

/// Counts the reads of one connection's files that failed. A short read, at the end of a file, is no failure.
class Database::ReadWatch final : public VfsLayer {
public:
    // The address in the name keeps connections that are open together from registering under the
    // same one.
    ReadWatch() : VfsLayer(fmt::format("read watch {}", fmt::ptr(this))) {}

    bool HasFailed() const { return m_Failures > 0; }

private:
    int Read(const char* path, sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset) override {
        const int status = VfsLayer::Read(path, file, buffer, size, offset);
        if (status != SQLITE_OK && status != SQLITE_IOERR_SHORT_READ) {
            ++m_Failures;
        }
        return status;
    }

    std::atomic<int> m_Failures = 0;
};

std::int64_t Database::Row::Integer(int column) const {
    return sqlite3_column_int64(m_Statement, column);
}

// The bytes are copied because SQLite's pointer lasts only until the next step. NULL and an empty
// value both come back as an empty string.
std::string Database::Row::Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_Statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(m_Statement, column)) : std::string();
}

Database::Database(const std::filesystem::path& file)
    : m_Name(file.string()), m_Watch(std::make_unique<ReadWatch>()), m_Connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(std::filesystem::absolute(file).c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, m_Watch->Name());
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that it is closed if `Check` throws, and `Check` takes its message from it.
    m_Connection.reset(connection);
    Check(status);
    sqlite3_busy_timeout(connection, BusyMilliseconds);
}

Database::~Database() = default;

bool Database::HasFailedToRead() const {
    return m_Watch->HasFailed();
}

void Database::Run(const char* sql, std::initializer_list<Parameter> parameters,
                   const std::function<void(const Row&)>& eachRow) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(m_Connection.get(), sql, -1, &prepared, nullptr));
    // Finalizes the statement on every way out, including a throw from `Check` or `eachRow`.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, &sqlite3_finalize);
    int position = 0;
    // SQLite counts parameters from 1, hence the increment before use.
    for (const Parameter& parameter : parameters) {
        Check(Bind(prepared, ++position, parameter));
    }
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        if (eachRow) {
            eachRow(Row(prepared));
        }
    }
    Check(status);
}

void Database::Transact(const std::function<void()>& work) {
    // Takes the write lock at once, so a busy file is reported before `work` has run. It stands
    // outside the try because a failed BEGIN leaves nothing to roll back.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Called directly, not by `Run`: a failure here must not replace the exception that is
        // being passed on.
        sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::SetTidiesOnClose(bool tidies) {
    // SQLite's option is the negative one, so `tidies` false passes 1.
    Check(sqlite3_db_config(m_Connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int{!tidies}, nullptr));
}

void Database::SetPatience(int milliseconds) {
    Check(sqlite3_busy_timeout(m_Connection.get(), milliseconds));
}

void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) {
        return;
    }
    const std::string message = m_Name + ": " + sqlite3_errmsg(m_Connection.get());
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, is 2 * 256 + 5 and so counts as
    // SQLITE_BUSY, 5.
    if ((status & 0xff) == SQLITE_BUSY || (status & 0xff) == SQLITE_LOCKED) {
        throw BusyDatabase(message);
    }
    // Our statements are sound, so a plain error means that the tables are not the ones that we made.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
        throw DamagedDatabase(message);
    }
    throw Engine::Error(message);
}

} // namespace Platform
