#pragma once

#include "engine/app/Runtime.h"
#include "engine/core/Event.h"

#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace Platform {

class Database;

/// The device's key-value store: `save.db` in the data folder.
///
/// All writes of one frame commit together at its end. If that fails, the last good save stays and they are tried
/// again. Once it exists, any thread may use it. A key read as another kind of value than it holds reads as the
/// fallback, and is set aside as an entry that fails its check is: its owner cannot have written it so.
class LocalStore final : public Engine::Module {
public:
    /// Throws if another game is using the data folder, or if the folder cannot be used.
    LocalStore();
    ~LocalStore() override;
    static LocalStore& Get() { return Engine::Runtime::Get<LocalStore>(); }

    bool HasKey(const std::string& key) const;
    /// Sorted.
    std::vector<std::string> Keys() const;
    /// Each entry as the number of its kind, a colon and its text, by key: what two stores are compared by.
    std::map<std::string, std::string> Contents() const;
    std::optional<std::string> FindString(const std::string& key) { return Find(key, Kind::Text); }
    std::string GetString(const std::string& key, std::string fallback = {});
    int GetInt(const std::string& key, int fallback = 0);
    float GetFloat(const std::string& key, float fallback = 0);

    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Has this frame's commit wait for the disk. Every commit survives a crash; this one also survives a power cut.
    void Flush();

    /// Keeps the file as the last frame left it: this frame's writes, and all later ones, stay in memory.
    void Freeze();

    /// Whether the last commit failed, as on a full disk.
    bool IsFailing() const;

    /// Where a file that was found damaged at launch has been put. The store then began empty.
    const std::optional<std::filesystem::path>& DamagedFile() const { return m_DamagedFile; }
    /// The player has been told, and need not be again after a restart.
    void ForgetDamagedFile() { m_DamagedFile.reset(); }
    /// The keys whose entries failed their check at launch, or were read as another kind, and have each been kept as
    /// KEY.unreadable.
    std::vector<std::string> SetAside() const;

    void EndFrame() override;
    void PauseChanged(bool paused) override;

    /// Something has changed in this frame. What a handler writes is committed with it.
    Engine::Event<> OnCommitting;

private:
    /// The numbers are stored.
    enum class Kind { Text = 0, Int = 1, Float = 2 };
    struct Entry {
        Kind Type;
        std::string Text;

        bool operator==(const Entry&) const = default;
    };
    class FolderLock;

    static std::int64_t Checksum(const std::string& key, const Entry& entry);
    void OpenOrBeginAnew(const std::filesystem::path& file);
    void Open(const std::filesystem::path& file);
    /// Checks the file, and takes in its entries.
    void ReadAll();
    bool IsCommitDue() const;
    void Commit();
    std::optional<std::string> Find(const std::string& key, Kind kind);
    void Set(const std::string& key, Entry entry);

    std::unique_ptr<FolderLock> m_Lock;
    std::unique_ptr<Database> m_Database;
    std::optional<std::filesystem::path> m_DamagedFile;
    std::vector<std::string> m_SetAside;

    mutable std::mutex m_Mutex;
    std::map<std::string, Entry> m_Entries;
    std::set<std::string> m_Changed; ///< Keys that were set or deleted since the last commit.
    bool m_FlushWanted = false;
    bool m_Frozen = false;
    std::optional<Engine::TimeSpan> m_RetryAt; ///< Real time since launch; set while commits fail.
};

} // namespace Platform
