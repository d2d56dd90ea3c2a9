#pragma once
// Persistent player state: settings, progress and every unfinished game, by key.
//
// The game talks to the static Prefs facade; behind it sits one IPrefsStore, either the
// SQLite file in the data folder or, for headless runs and tests, a store in memory.
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A store of integer and string values by key.
class IPrefsStore {
public:
    virtual ~IPrefsStore() = default;
    /// Reads an int; false (and `out` untouched) when the key is missing or holds a string.
    virtual bool GetInt(const std::string& key, int& out) = 0;
    /// Reads a string; false (and `out` untouched) when the key is missing or holds an int.
    virtual bool GetString(const std::string& key, std::string& out) = 0;
    /// Stores an int, replacing whatever the key held.
    virtual void SetInt(const std::string& key, int value) = 0;
    /// Stores a string, replacing whatever the key held.
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    /// True when the key holds a value of either kind.
    virtual bool HasKey(const std::string& key) = 0;
    /// Removes the key; nothing happens when it is missing.
    virtual void DeleteKey(const std::string& key) = 0;
    /// Removes every key.
    virtual void DeleteAll() = 0;
    /// Makes everything written so far survive a power cut, not just a crash.
    virtual void Save() = 0;
    /// Every key, sorted bytewise (for tools and the drive protocol).
    virtual std::vector<std::string> Keys() = 0;
};

/// A store that lives only as long as the process.
std::shared_ptr<IPrefsStore> MakeMemoryPrefs();
/// Opens (creating folders as needed) the SQLite store at `path`. Never throws: an unreadable
/// file is moved aside and replaced by a fresh store; a path that cannot be used at all gives
/// a memory store. Either way one line on stderr says what happened.
std::shared_ptr<IPrefsStore> OpenSqlitePrefs(const std::string& path);

/// The static facade the game uses; it forwards to the installed store.
class Prefs {
public:
    /// Replaces the current store (null means: a fresh memory store on next use).
    static void Install(std::shared_ptr<IPrefsStore> store);
    /// The installed store; a memory store if none was installed.
    static IPrefsStore& Store();
    /// The int at `key`, or `defaultValue` when missing or not an int.
    static int GetInt(const std::string& key, int defaultValue = 0);
    /// Stores an int at `key`.
    static void SetInt(const std::string& key, int value);
    /// The float at `key`, or `defaultValue` when missing or not a string holding a number.
    static float GetFloat(const std::string& key, float defaultValue = 0);
    /// Stores a float as the shortest decimal string that reads back to the same float.
    static void SetFloat(const std::string& key, float value);
    /// The string at `key`, or `defaultValue` when missing or not a string.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    /// Stores a string at `key`.
    static void SetString(const std::string& key, const std::string& value);
    /// True when `key` holds a value.
    static bool HasKey(const std::string& key);
    /// Removes `key`.
    static void DeleteKey(const std::string& key);
    /// Removes every key.
    static void DeleteAll();
    /// Durable sync of the installed store.
    static void Save();
    /// Default location: $XDG_DATA_HOME/tessel (else $HOME/.local/share/tessel); the file is prefs.sqlite3 inside it.
    static std::string DefaultDataDir();
};

}  // namespace engine
