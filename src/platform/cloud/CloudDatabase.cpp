/*
 * Keeps JSON texts in one SQLite table that several games may have open at once. Each request
 * first goes through `Connect`, which waits for the service and opens the file at first use, and
 * then runs its statement through `Patiently`, which tries again while the file is held elsewhere.
 * A purge counter lets a waiting write find out that it was called off.
 */
#include "platform/cloud/CloudDatabase.h"

#include "engine/Engine.h"
#include "platform/storage/Database.h"

using namespace Engine;

namespace Platform {

namespace {

/// Between two tries while another game holds the file, in real time.
constexpr TimeSpan RetryInterval{TimeSpan::TicksPerSecond / 20};
/// How long a read or a write keeps trying before it fails.
constexpr TimeSpan MostPatience{30 * TimeSpan::TicksPerSecond};

} // namespace

CloudDatabase::CloudDatabase() = default;
CloudDatabase::~CloudDatabase() = default;

// `work` runs at least once and may run many times, so it must start afresh on each try. Errors
// other than `BusyDatabase` end the wait at once.
Task<> CloudDatabase::Patiently(std::function<void()> work) {
    const TimeSpan giveUp = Time::RealSinceStart() + MostPatience;
    while (true) {
        try {
            work();
            co_return;
        } catch (const BusyDatabase& busy) {
            if (Time::RealSinceStart() >= giveUp) {
                throw ServiceError(Format("The cloud stays in use by another game ({0}).", busy.what()));
            }
        }
        // This wait stands after the handler because C++ allows no `co_await` inside a `catch`
        // block.
        co_await Delay(RetryInterval);
    }
}

Task<> CloudDatabase::Connect() {
    if (!co_await Reach()) {
        throw ServiceError("The cloud cannot be reached.");
    }
    if (!m_Database) {
        const std::filesystem::path& chosen = Runtime::Current().Options().CloudFile;
        const std::filesystem::path file = chosen.empty() ? Application::DataFolder() / "cloud.db" : chosen;
        std::unique_ptr<Database> opened;
        co_await Patiently([&opened, file] {
            // The connection stays local until all its statements have run. If one finds the file
            // busy, it is closed and the next try opens a new one.
            auto database = std::make_unique<Database>(file);
            // Several games may share the file: none waits for another within a frame.
            database->SetPatience(0);
            database->Run("PRAGMA journal_mode = WAL");
            database->Run("PRAGMA synchronous = NORMAL");
            database->Run("CREATE TABLE IF NOT EXISTS records (path TEXT PRIMARY KEY, json TEXT)");
            opened = std::move(database);
        });
        // Another request may have connected during the wait. The first connection is kept, and
        // this one closes with `opened`.
        if (!m_Database) {
            m_Database = std::move(opened);
        }
    }
}

Task<bool> CloudDatabase::CheckDependencies() {
    try {
        co_await Connect();
        co_return true;
    } catch (const Error& failure) {
        Console::Warning(failure.what());
        co_return false;
    }
}

Task<std::optional<std::string>> CloudDatabase::Read(std::string path) {
    co_await Connect();
    std::optional<std::string> json;
    co_await Patiently([this, &json, path] {
        // Clears what an earlier try may have left, so that the answer comes from the last one
        // alone.
        json.reset();
        m_Database->Run("SELECT json FROM records WHERE path = ?", {path},
                        [&](const Database::Row& row) { json = row.Text(0); });
    });
    co_return json;
}

Task<> CloudDatabase::Write(std::string path, std::string json) {
    // Noted before the waits below, so that a purge during any of them counts. If it is 2 here and
    // a purge makes it 3, the next try throws instead of writing.
    const int purgesBefore = m_Purges;
    co_await Connect();
    co_await Patiently([this, purgesBefore, path, json] {
        if (m_Purges != purgesBefore) {
            throw ServiceError("The write was purged.");
        }
        m_Database->Run("REPLACE INTO records VALUES (?, ?)", {path, json});
    });
}

} // namespace Platform
