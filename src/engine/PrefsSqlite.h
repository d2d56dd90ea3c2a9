#pragma once
// The store on disk: one SQLite file in WAL mode, read through a cache of every value.
//
// Each Set or Delete is one committed transaction, so a process killed at any moment leaves
// every key at its last committed value. Commits are not synced (synchronous=NORMAL keeps
// them cheap); Save() makes them durable against a power cut.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/PrefsMemory.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The SQLite-backed store; made through OpenSqlitePrefs.
class PrefsSqlite : public IPrefsStore {
public:
    /// How opening went: usable, not a readable store (move it aside), or not openable at all.
    enum class OpenResult { Ok, Unreadable, CannotOpen };

    explicit PrefsSqlite(std::string path);
    ~PrefsSqlite() override;
    PrefsSqlite(const PrefsSqlite&) = delete;
    PrefsSqlite& operator=(const PrefsSqlite&) = delete;

    /// Opens and checks the file, creating the table in a new one; `error` says why it failed.
    OpenResult Open(std::string& error);
    /// Closes the file without touching its contents (used before moving a bad file aside).
    void CloseUntouched();
    /// A store in memory holding what the file at `path` holds, read without writing a byte to
    /// it (its owner may be another process, or it cannot be written); null with `error` when
    /// there is no readable store there.
    static std::shared_ptr<PrefsMemory> ReadCopy(const std::string& path, std::string& error);
    /// Removes all but the `keep` latest unreadable stores moved aside from `path` (each with
    /// its side files), where the space they take is the player's (the browser's storage).
    /// Returns how many were removed.
    static size_t KeepLatestAsideCopies(const std::string& path, size_t keep);

    /// The int at `key`, from the cache.
    bool GetInt(const std::string& key, int& out) override { return cache_.GetInt(key, out); }
    /// The string at `key`, from the cache.
    bool GetString(const std::string& key, std::string& out) override { return cache_.GetString(key, out); }
    /// Stores an int and commits it.
    void SetInt(const std::string& key, int value) override;
    /// Stores a string and commits it.
    void SetString(const std::string& key, const std::string& value) override;
    /// True when `key` holds a value, from the cache.
    bool HasKey(const std::string& key) override { return cache_.HasKey(key); }
    /// Removes `key` and commits that.
    void DeleteKey(const std::string& key) override;
    /// Removes every key in one commit.
    void DeleteAll() override;
    /// Writes any held values, then checkpoints with syncs of the log, the file and its folder.
    void Save() override;
    /// Every key, sorted bytewise, from the cache.
    std::vector<std::string> Keys() override { return cache_.Keys(); }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    OpenResult Classify(int code, const std::string& what, std::string& error) const;
    OpenResult CheckIntegrity(std::string& error);
    OpenResult CheckSchema(bool& isEmpty, std::string& error);
    OpenResult Configure(bool isEmpty, std::string& error);
    OpenResult LoadCache(std::string& error);
    int Prepare(const char* sql, Statement& out);
    int FirstRow(const char* sql, Statement& out);
    bool Exec(const char* sql);
    bool WriteKey(const std::string& key);
    void Commit(const std::string& key);
    bool FlushPending();
    void EndFailedTransaction();
    void ReportFailure(const std::string& what);
    void ReportRecovery();
    void SyncFolder();

    std::string path_;
    sqlite3* db_ = nullptr;
    Statement upsert_, delete_, deleteAll_, checkpoint_;
    PrefsMemory cache_;
    // Keys whose last write did not reach the file; written again once writes work.
    std::set<std::string> pending_;
    bool ready_ = false;
    bool failing_ = false;
};

}  // namespace engine
