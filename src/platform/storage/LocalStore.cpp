#include "platform/storage/LocalStore.h"

#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/storage/Database.h"

#include <fmt/format.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace Platform {

namespace {

constexpr TimeSpan RetryDelay{2 * TimeSpan::TicksPerSecond};

/// Moves a database and its log to a name that nothing has yet.
fs::path KeepAside(const fs::path& file) {
    fs::path kept;
    for (int number = 1; kept.empty() || fs::exists(kept); ++number) {
        kept = file.parent_path() / Format("save-damaged-{0}.db", number);
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (const fs::path part = file.string() + suffix; fs::exists(part)) {
            fs::rename(part, kept.string() + suffix);
        }
    }
    return kept;
}

} // namespace

/// Keeps other games out of a folder. The system lets go of it however this process ends.
class LocalStore::FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : m_File(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (m_File < 0) {
            throw Error("Cannot write to the data folder " + folder.string() + ". Choose another with --data-dir.");
        }
        if (flock(m_File, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(m_File);
            throw Error("The game is already running on the data folder " + folder.string() +
                        ". Close it, or choose another folder with --data-dir.");
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(m_File); }

private:
    int m_File;
};

LocalStore::LocalStore() {
    const fs::path folder = Application::DataFolder();
    std::error_code reportedByTheLock;
    fs::create_directories(folder, reportedByTheLock);
    m_Lock = std::make_unique<FolderLock>(folder);
    // Before the save is made, by which a folder would look as if it had been in use before its id was kept.
    Device::UniqueId();

    try {
        OpenOrBeginAnew(folder / "save.db");
    } catch (const std::exception& failure) {
        throw Error(Format("Cannot open the save ({0}). Nothing is lost: see that the disk has room and that the data "
                           "folder can be written, and start the game again.",
                           failure.what()));
    }
}

void LocalStore::OpenOrBeginAnew(const fs::path& file) {
    try {
        Open(file);
    } catch (const DamagedDatabase& damage) {
        m_Database.reset();
        m_Entries.clear();
        m_Changed.clear();
        m_SetAside.clear();
        m_DamagedFile = KeepAside(file);
        Console::Warning(
            Format("The save is damaged ({0}). It is kept as {1}.", damage.what(), m_DamagedFile->string()));
        Open(file);
    }
}

LocalStore::~LocalStore() {
    Flush();
    EndFrame();
}

void LocalStore::Open(const fs::path& file) {
    m_Database = std::make_unique<Database>(file);
    m_Database->SetTidiesOnClose(false); // Nothing may write to the file before it has proved sound.
    m_Database->Run("PRAGMA integrity_check", {}, [](const Database::Row& row) {
        if (row.Text(0) != "ok") {
            throw DamagedDatabase(row.Text(0));
        }
    });
    bool isNew = true;
    m_Database->Run("SELECT 1 FROM sqlite_schema", {}, [&](const Database::Row&) { isNew = false; });
    if (isNew) {
        m_Database->Run("PRAGMA journal_mode = WAL");
        m_Database->Run("CREATE TABLE entries (key TEXT PRIMARY KEY, kind INTEGER, value TEXT, checksum INTEGER)");
    }
    std::vector<std::pair<std::string, Entry>> failed;
    m_Database->Run("SELECT key, kind, value, checksum FROM entries", {}, [&](const Database::Row& row) {
        const Entry entry{static_cast<Kind>(row.Integer(1)), row.Text(2)};
        if (Checksum(row.Text(0), entry) != row.Integer(3)) {
            failed.emplace_back(row.Text(0), entry);
        } else {
            m_Entries[row.Text(0)] = entry;
        }
    });
    // An entry that fails its check is set aside by itself, as a record that cannot be read is: its owner starts from
    // its defaults, and all else stays.
    // All are taken out before any is kept, so that a damaged KEY.unreadable cannot take the place of KEY's copy.
    for (const auto& [key, entry] : failed) {
        Console::Warning(Format("The saved entry {0} does not match its checksum. It is kept as {0}.unreadable.", key));
        m_Entries.erase(key);
        m_Changed.insert(key);
        m_SetAside.push_back(key);
    }
    for (auto& [key, entry] : failed) {
        Set(key + ".unreadable", {Kind::Text, std::move(entry.Text)});
    }
    m_Database->Run("PRAGMA synchronous = NORMAL");
    m_Database->SetTidiesOnClose(true);
}

std::int64_t LocalStore::Checksum(const std::string& key, const Entry& entry) {
    const std::string bytes = key + '\0' + entry.Text;
    const auto seed = static_cast<std::uint32_t>(entry.Type);
    return static_cast<std::int64_t>(crc32_z(seed, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::vector<std::string> LocalStore::Keys() const {
    const std::lock_guard lock(m_Mutex);
    std::vector<std::string> keys;
    for (const auto& [key, entry] : m_Entries) {
        keys.push_back(key);
    }
    return keys;
}

bool LocalStore::HasKey(const std::string& key) const {
    const std::lock_guard lock(m_Mutex);
    return m_Entries.contains(key);
}

std::optional<std::string> LocalStore::Find(const std::string& key, Kind kind) const {
    const std::lock_guard lock(m_Mutex);
    const auto found = m_Entries.find(key);
    return found != m_Entries.end() && found->second.Type == kind ? std::optional(found->second.Text) : std::nullopt;
}

std::string LocalStore::GetString(const std::string& key, std::string fallback) const {
    return FindString(key).value_or(std::move(fallback));
}

int LocalStore::GetInt(const std::string& key, int fallback) const {
    return ParseInt(Find(key, Kind::Int).value_or("")).value_or(fallback);
}

float LocalStore::GetFloat(const std::string& key, float fallback) const {
    return ParseFloat(Find(key, Kind::Float).value_or("")).value_or(fallback);
}

void LocalStore::Set(const std::string& key, Entry entry) {
    const std::lock_guard lock(m_Mutex);
    if (const auto found = m_Entries.find(key); found == m_Entries.end() || found->second != entry) {
        m_Entries[key] = std::move(entry);
        m_Changed.insert(key);
    }
}

void LocalStore::SetString(const std::string& key, std::string value) {
    Set(key, {Kind::Text, std::move(value)});
}

void LocalStore::SetInt(const std::string& key, int value) {
    Set(key, {Kind::Int, std::to_string(value)});
}

void LocalStore::SetFloat(const std::string& key, float value) {
    Set(key, {Kind::Float, fmt::to_string(value)});
}

void LocalStore::DeleteKey(const std::string& key) {
    const std::lock_guard lock(m_Mutex);
    if (m_Entries.erase(key) > 0) {
        m_Changed.insert(key);
    }
}

void LocalStore::DeleteAll() {
    const std::lock_guard lock(m_Mutex);
    for (const auto& [key, entry] : m_Entries) {
        m_Changed.insert(key);
    }
    m_Entries.clear();
}

void LocalStore::Flush() {
    const std::lock_guard lock(m_Mutex);
    m_FlushWanted = true;
}

void LocalStore::PauseChanged(bool paused) {
    if (paused) {
        Flush();
    }
}

void LocalStore::Freeze() {
    const std::lock_guard lock(m_Mutex);
    m_Frozen = true;
}

bool LocalStore::IsFailing() const {
    const std::lock_guard lock(m_Mutex);
    return m_RetryAt.has_value();
}

bool LocalStore::IsCommitDue() const {
    const std::lock_guard lock(m_Mutex);
    return !m_Frozen && (m_FlushWanted || (m_RetryAt ? Time::RealSinceStart() >= *m_RetryAt : !m_Changed.empty()));
}

void LocalStore::EndFrame() {
    if (!IsCommitDue()) {
        return;
    }
    Catching("a save", [this] { OnCommitting.Raise(); });
    const std::lock_guard lock(m_Mutex);
    try {
        Commit();
        m_RetryAt.reset();
    } catch (const Error& failure) {
        if (!m_RetryAt) {
            Console::Error(Format("Cannot save ({0}). The last good save stays.", failure.what()));
        }
        m_RetryAt = Time::RealSinceStart() + RetryDelay;
    }
}

void LocalStore::Commit() {
    if (m_Frozen) {
        return;
    }
    const bool waitForDisk = std::exchange(m_FlushWanted, false);
    m_Database->Transact([&] {
        for (const std::string& key : m_Changed) {
            if (const auto found = m_Entries.find(key); found == m_Entries.end()) {
                m_Database->Run("DELETE FROM entries WHERE key = ?", {key});
            } else {
                const Entry& entry = found->second;
                m_Database->Run("REPLACE INTO entries VALUES (?, ?, ?, ?)",
                                {key, static_cast<std::int64_t>(entry.Type), entry.Text, Checksum(key, entry)});
            }
        }
    });
    m_Changed.clear();
    if (waitForDisk) {
        m_Database->Run("PRAGMA wal_checkpoint");
    }
}

} // namespace Platform
