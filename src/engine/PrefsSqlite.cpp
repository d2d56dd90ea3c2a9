#include "engine/PrefsSqlite.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "engine/PrefsHealth.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kSchemaVersion = 1;
// SQLite keeps these beside the database; they belong to it and move with it.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

// Local time to the second, so two calls within one second give the same text; AsideName resolves
// such clashes.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Looks at the link itself, not its target, so a dangling symlink still counts as an existing
// name.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

constexpr const char* kAsideMark = ".corrupt-";

// A name beside `path` that is free for the file and each of its side files.
std::string AsideName(const std::string& path) {
    const std::string base = path + kAsideMark + Timestamp();
    auto taken = [](const std::string& name) {
        if (Exists(name)) return true;
        for (const char* side : kSideFiles)
            if (Exists(name + side)) return true;
        return false;
    };
    std::string name = base;
    for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Renames the file and its side files to `aside` (+ the same side suffixes), never deleting.
bool MoveAside(const std::string& path, std::string& aside, std::string& error) {
    aside = AsideName(path);
    std::error_code ec;
    // The database goes first: if this rename fails, nothing has moved and the side files still
    // sit beside their database.
    fs::rename(path, aside, ec);
    if (ec) {
        error = "renaming it to " + aside + " failed: " + ec.message();
        return false;
    }
    for (const char* side : kSideFiles) {
        if (!Exists(path + side)) continue;
        fs::rename(path + side, aside + side, ec);
        if (ec) {
            // A stale side file would be replayed into the fresh store: refuse to start one.
            error = "moved it to " + aside + " but renaming " + path + side + " failed: " + ec.message();
            return false;
        }
    }
    return true;
}

bool MakeParentFolder(const std::string& path, std::string& error) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name has no parent part and lands in the working folder, so there is nothing to
    // create. A folder that already exists is no error either.
    if (parent.empty()) return true;
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) {
        error = "the folder " + parent.string() + " cannot be created: " + ec.message();
        return false;
    }
    return true;
}

// `seeded`: the file is sound but cannot be written (a read-only folder), so its values are
// read into the memory store and the player's progress still shows.
std::shared_ptr<IPrefsStore> FallBack(const std::string& path, const std::string& error, bool seeded = false) {
    std::fprintf(stderr, "prefs: cannot use %s (%s); settings live in memory for this run and progress will not be kept\n",
                 path.c_str(), error.c_str());
    PrefsHealth::Report(PrefsTrouble::NotKept);
    std::string ignored;
    if (seeded)
        if (auto copy = PrefsSqlite::ReadCopy(path, ignored)) return copy;
    return MakeMemoryPrefs();
}

// `path` as the path of a file: URI, with the characters that mean something there escaped.
std::string UriPath(const std::string& path) {
    std::string out;
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string ColumnText(sqlite3_stmt* s, int column) {
    // The text call comes before the byte count because it may convert the value to UTF-8, and the
    // count must describe the converted form. Using the count also keeps embedded zero bytes. A
    // NULL column becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

// The first finding of an integrity check, on one line (the check lists one per line).
std::string FirstProblem(const std::string& verdict) {
    std::vector<std::string> lines;
    size_t start = 0;
    // With `<=`, an empty verdict still gets one pass, which adds no line. The loop ends because
    // the last line sets start to size + 1.
    while (start <= verdict.size()) {
        size_t end = verdict.find('\n', start);
        if (end == std::string::npos) end = verdict.size();
        std::string line = verdict.substr(start, end - start);
        // Lines starting with "***" are headings, not findings. A heading followed by "A" and "B"
        // gives "A (and 1 more problems)".
        if (!line.empty() && line.rfind("***", 0) != 0) lines.push_back(line);
        start = end + 1;
    }
    if (lines.empty()) return "no details";
    if (lines.size() == 1) return lines[0];
    return lines[0] + " (and " + std::to_string(lines.size() - 1) + " more problems)";
}

}  // namespace

void PrefsSqlite::StatementDeleter::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

PrefsSqlite::PrefsSqlite(std::string path) : path_(std::move(path)) {}

PrefsSqlite::~PrefsSqlite() {
    // Only a store that opened fully is saved; one that failed its checks must not be written to
    // on the way out.
    if (ready_) Save();
    CloseUntouched();
}

// Statements are finalized first, since sqlite3_close refuses to close a connection that still has
// some. Clearing db_ makes a second call harmless, which matters because the destructor calls this
// again after OpenSqlitePrefs has.
void PrefsSqlite::CloseUntouched() {
    upsert_.reset();
    delete_.reset();
    deleteAll_.reset();
    checkpoint_.reset();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    ready_ = false;
}

PrefsSqlite::OpenResult PrefsSqlite::Open(std::string& error) {
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails. It carries the message, which
        // has to be copied before the close, and it still has to be closed.
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        CloseUntouched();
        return OpenResult::CannotOpen;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to 1000 ms for another connection's lock before a call fails as busy.
    sqlite3_busy_timeout(db_, 1000);
    // Until the file has passed its checks, closing must not checkpoint into it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool isEmpty = false;
    // The order matters: the two checks run before Configure, which changes the file, and
    // LoadCache needs the table that Configure may just have created. The first failure skips the
    // rest and leaves the connection open for the caller or destructor to close.
    OpenResult result = CheckIntegrity(error);
    if (result == OpenResult::Ok) result = CheckSchema(isEmpty, error);
    if (result == OpenResult::Ok) result = Configure(isEmpty, error);
    if (result == OpenResult::Ok) result = LoadCache(error);
    if (result != OpenResult::Ok) return result;
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // Set last, because from here on the setters write to the file and need the prepared
    // statements.
    ready_ = true;
    return OpenResult::Ok;
}

PrefsSqlite::OpenResult PrefsSqlite::Classify(int code, const std::string& what, std::string& error) const {
    error = what + ": " + sqlite3_errmsg(db_);
    // Extended codes keep the primary code in the low byte. SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT, so it counts as damage. SQLITE_IOERR_READ is 266, which gives
    // 10, SQLITE_IOERR, and does not.
    const int primary = code & 0xff;
    // Only a file SQLite itself calls damaged is moved aside; busy or I/O trouble is not the file's fault.
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenResult::Unreadable : OpenResult::CannotOpen;
}

int PrefsSqlite::Prepare(const char* sql, Statement& out) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    // On failure `s` is still null, so `out` ends up empty. A statement it held before is
    // finalized here.
    out.reset(s);
    return rc;
}

bool PrefsSqlite::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Prepares `sql` and steps to its first row: SQLITE_ROW when there is one, else the error.
int PrefsSqlite::FirstRow(const char* sql, Statement& out) {
    int rc = Prepare(sql, out);
    return rc == SQLITE_OK ? sqlite3_step(out.get()) : rc;
}

PrefsSqlite::OpenResult PrefsSqlite::CheckIntegrity(std::string& error) {
    Statement s;
    // Opening does not prove that the file is a database; SQLite may first notice otherwise on
    // this read. Such an error goes through Classify, while a check that runs and finds problems
    // is always Unreadable.
    if (int rc = FirstRow("PRAGMA quick_check", s); rc != SQLITE_ROW) return Classify(rc, "reading it failed", error);
    const std::string verdict = ColumnText(s.get(), 0);
    if (verdict == "ok") return OpenResult::Ok;
    error = "the integrity check failed: " + FirstProblem(verdict);
    return OpenResult::Unreadable;
}

PrefsSqlite::OpenResult PrefsSqlite::CheckSchema(bool& isEmpty, std::string& error) {
    Statement s;
    if (int rc = FirstRow("SELECT count(*) FROM sqlite_schema", s); rc != SQLITE_ROW)
        return Classify(rc, "reading its tables failed", error);
    isEmpty = sqlite3_column_int(s.get(), 0) == 0;
    // A database without any schema entries is new, so there is no layout or version to compare;
    // Configure creates both.
    if (isEmpty) return OpenResult::Ok;

    // Builds one string from each column's name and primary key position, in column order. The
    // expected table gives "key:1,value:0,"; an extra, missing or reordered column changes the
    // string. A missing table yields no rows and so an empty layout.
    if (int rc = Prepare("SELECT name || ':' || pk FROM pragma_table_info('prefs') ORDER BY cid", s); rc != SQLITE_OK)
        return Classify(rc, "reading its tables failed", error);
    std::string layout;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) layout += ColumnText(s.get(), 0) + ",";
    if (rc != SQLITE_DONE) return Classify(rc, "reading its tables failed", error);
    if (layout != "key:1,value:0,") {
        error = layout.empty() ? "it has no prefs table" : "its prefs table has the columns " + layout;
        return OpenResult::Unreadable;
    }

    if (rc = FirstRow("PRAGMA user_version", s); rc != SQLITE_ROW) return Classify(rc, "reading its version failed", error);
    if (int version = sqlite3_column_int(s.get(), 0); version != kSchemaVersion) {
        error = "it has layout version " + std::to_string(version) + ", this game reads version " + std::to_string(kSchemaVersion);
        return OpenResult::Unreadable;
    }
    return OpenResult::Ok;
}

PrefsSqlite::OpenResult PrefsSqlite::Configure(bool isEmpty, std::string& error) {
    // WAL: a commit appends to the log and needs no sync of the database file, and a process
    // killed mid-commit leaves the log's torn tail ignored on the next open.
    Statement s;
    if (int rc = FirstRow("PRAGMA journal_mode=WAL", s); rc != SQLITE_ROW) return Classify(rc, "setting it up failed", error);
    // The statement stopped on its row and is still active, so it is finished before the
    // connection goes on.
    s.reset();
    if (!Exec("PRAGMA synchronous=NORMAL")) return Classify(sqlite3_errcode(db_), "setting it up failed", error);
    // The table and its version are committed together. A process killed in between leaves an
    // empty database that the next Open sets up again, not a table whose version CheckSchema would
    // reject.
    if (isEmpty) {
        // Without a declared type the value column keeps ints as ints and text as text, exactly.
        const std::string create = "BEGIN IMMEDIATE;"
                                   "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                                   "PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";COMMIT;";
        if (!Exec(create.c_str())) {
            // The message is read before the rollback, since running another statement replaces
            // it.
            OpenResult result = Classify(sqlite3_errcode(db_), "creating its table failed", error);
            EndFailedTransaction();
            return result;
        }
    }
    // These statements are compiled once and reused for every write. They can only be prepared now
    // that the table exists, and the first failure stops the chain with its code in rc.
    int rc = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     upsert_);
    if (rc == SQLITE_OK) rc = Prepare("DELETE FROM prefs WHERE key = ?1", delete_);
    if (rc == SQLITE_OK) rc = Prepare("DELETE FROM prefs", deleteAll_);
    if (rc == SQLITE_OK) rc = Prepare("PRAGMA wal_checkpoint(FULL)", checkpoint_);
    if (rc != SQLITE_OK) return Classify(rc, "preparing its statements failed", error);
    return OpenResult::Ok;
}

PrefsSqlite::OpenResult PrefsSqlite::LoadCache(std::string& error) {
    Statement s;
    if (int rc = Prepare("SELECT key, value FROM prefs", s); rc != SQLITE_OK) return Classify(rc, "reading its values failed", error);
    int rc;
    int skipped = 0;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        const std::string key = ColumnText(s.get(), 0);
        const int type = sqlite3_column_type(s.get(), 1);
        // Read as 64 bits so the range can be tested before narrowing: 3000000000 is skipped
        // instead of wrapping into a different int.
        const sqlite3_int64 number = type == SQLITE_INTEGER ? sqlite3_column_int64(s.get(), 1) : 0;
        if (type == SQLITE_INTEGER && number >= INT_MIN && number <= INT_MAX)
            cache_.SetInt(key, static_cast<int>(number));
        else if (type == SQLITE_TEXT)
            cache_.SetString(key, ColumnText(s.get(), 1));
        else
            ++skipped;
    }
    if (rc != SQLITE_DONE) {
        // A load that stops halfway must not leave a partial set of values that looks complete.
        cache_.DeleteAll();
        return Classify(rc, "reading its values failed", error);
    }
    // Such rows were not written by this game; they stay in the file untouched.
    if (skipped > 0)
        std::fprintf(stderr, "prefs: %s holds %d value(s) that are neither an int nor a string; they are left in the file and ignored\n",
                     path_.c_str(), skipped);
    return OpenResult::Ok;
}

void PrefsSqlite::SetInt(const std::string& key, int value) {
    // The cache must change before Commit, which receives only the key and looks the value up
    // there.
    cache_.SetInt(key, value);
    Commit(key);
}

void PrefsSqlite::SetString(const std::string& key, const std::string& value) {
    cache_.SetString(key, value);
    Commit(key);
}

void PrefsSqlite::DeleteKey(const std::string& key) {
    cache_.DeleteKey(key);
    Commit(key);
}

void PrefsSqlite::DeleteAll() {
    // The names are taken before the cache is cleared, because a failed delete has to remember
    // which rows are still in the file.
    std::vector<std::string> keys = cache_.Keys();
    cache_.DeleteAll();
    if (!ready_) return;
    int rc = sqlite3_step(deleteAll_.get());
    sqlite3_reset(deleteAll_.get());
    if (rc != SQLITE_DONE) {
        const std::string what = sqlite3_errmsg(db_);
        EndFailedTransaction();
        // Absent from the cache, these keys are deleted from the file once writes work.
        pending_.insert(keys.begin(), keys.end());
        ReportFailure(what);
        return;
    }
    // Every row is gone and the cache is empty, so earlier held writes have nothing left to do.
    pending_.clear();
    ReportRecovery();
}

// Makes the file match the cache for one key: a cached value is upserted, and an absent key is
// deleted. Outside a transaction the step commits by itself; within FlushPending it joins the open
// one.
bool PrefsSqlite::WriteKey(const std::string& key) {
    const PrefsMemory::Value* value = cache_.Find(key);
    sqlite3_stmt* s = value ? upsert_.get() : delete_.get();
    // SQLITE_STATIC means SQLite keeps the pointer without copying, so the key and the cached
    // string must stay unchanged until the bindings are cleared below.
    sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (value && std::holds_alternative<int>(*value)) {
        sqlite3_bind_int(s, 2, std::get<int>(*value));
    } else if (value) {
        const std::string& text = std::get<std::string>(*value);
        sqlite3_bind_text64(s, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int rc = sqlite3_step(s);
    // A statement must be reset before it can be bound again, whether or not the step worked.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
}

void PrefsSqlite::Commit(const std::string& key) {
    if (!ready_) return;
    if (!WriteKey(key)) {
        const std::string what = sqlite3_errmsg(db_);
        EndFailedTransaction();
        // Only the key is held. The retry reads the cache, so several failed writes to one key end
        // as a single write of the newest value.
        pending_.insert(key);
        ReportFailure(what);
        return;
    }
    // This key is now up to date and leaves the set before the others are retried. If SetInt("a",
    // 1) failed and SetInt("b", 2) works, the flush then writes a = 1 and recovery is reported.
    pending_.erase(key);
    if (FlushPending()) ReportRecovery();
}

bool PrefsSqlite::FlushPending() {
    if (pending_.empty()) return true;
    // One transaction covers all held keys, so they reach the file together or not at all.
    // pending_ is cleared only after COMMIT succeeds; on failure the whole set stays for the next
    // try.
    bool ok = Exec("BEGIN IMMEDIATE");
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) ok = WriteKey(*it);
    if (ok) ok = Exec("COMMIT");
    if (!ok) {
        const std::string what = sqlite3_errmsg(db_);
        EndFailedTransaction();
        ReportFailure(what);
        return false;
    }
    pending_.clear();
    return true;
}

void PrefsSqlite::EndFailedTransaction() {
    // Some errors make SQLite roll back by itself. Autocommit is then on again, and another
    // ROLLBACK would be an error.
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
}

void PrefsSqlite::Save() {
    // FlushPending has already reported its own failure, so nothing is added here.
    if (!ready_ || !FlushPending()) return;
    // A full checkpoint syncs the log, copies it into the database file and syncs that.
    int rc = sqlite3_step(checkpoint_.get());
    // The checkpoint can return a row without finishing. Its first column is nonzero when another
    // connection blocked it, so a row alone does not mean success.
    const bool blocked = rc == SQLITE_ROW && sqlite3_column_int(checkpoint_.get(), 0) != 0;
    std::string what = rc == SQLITE_ROW ? "the checkpoint was blocked" : sqlite3_errmsg(db_);
    sqlite3_reset(checkpoint_.get());
    if (rc != SQLITE_ROW || blocked) {
        ReportFailure(what);
        return;
    }
    SyncFolder();
    ReportRecovery();
}

void PrefsSqlite::SyncFolder() {
    // A new file is only durable once its folder entry is.
    const std::string parent = fs::path(path_).parent_path().string();
    // For a path such as "prefs.db" the parent is empty, and the entry lives in the working
    // folder.
    const std::string folder = parent.empty() ? std::string(".") : parent;
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Syncing the folder is best effort: failing to open it does not turn a finished checkpoint
    // into a failure.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void PrefsSqlite::ReportFailure(const std::string& what) {
    if (failing_) return;
    failing_ = true;
    PrefsHealth::Report(PrefsTrouble::WriteFailed);
    std::fprintf(stderr, "prefs: cannot write to %s (%s); values are kept for this run and written once that works again\n",
                 path_.c_str(), what.c_str());
}

void PrefsSqlite::ReportRecovery() {
    // A single working write is not enough; the message promises that all held values are saved,
    // so pending_ must be empty.
    if (!failing_ || !pending_.empty()) return;
    failing_ = false;
    std::fprintf(stderr, "prefs: writing to %s works again; every held value is saved\n", path_.c_str());
}

std::shared_ptr<PrefsMemory> PrefsSqlite::ReadCopy(const std::string& path, std::string& error) {
    if (path.empty() || !Exists(path)) {
        error = "there is no store";
        return nullptr;
    }
    auto read = [&path, &error](bool immutable) -> std::shared_ptr<PrefsMemory> {
        PrefsSqlite file(path);
        // Read-only, and no check or set-up that could write: the file is another's, or cannot be written.
        const std::string name = immutable ? "file:" + UriPath(path) + "?immutable=1" : path;
        const int rc = sqlite3_open_v2(name.c_str(), &file.db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        bool isEmpty = false;
        OpenResult result = rc == SQLITE_OK ? file.CheckSchema(isEmpty, error) : file.Classify(rc, "opening it failed", error);
        if (result == OpenResult::Ok && !isEmpty) result = file.LoadCache(error);
        file.CloseUntouched();
        return result == OpenResult::Ok ? std::make_shared<PrefsMemory>(std::move(file.cache_)) : nullptr;
    };
    if (auto copy = read(false)) return copy;
    // In a folder that cannot be written SQLite cannot make the log's index beside the file;
    // read as a file nobody changes, it needs none (a log left there by a crash goes unread).
    return read(true);
}

size_t PrefsSqlite::KeepLatestAsideCopies(const std::string& path, size_t keep) {
    // Names are the time of the move, then "-N" for a second move in the same second.
    struct Copy {
        std::string stamp;
        long n;
        fs::path file;
    };
    const fs::path file(path);
    const std::string prefix = file.filename().string() + kAsideMark;
    std::vector<Copy> copies;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        bool side = false;
        for (const char* suffix : kSideFiles) {
            const std::string sfx = suffix;
            side = side || (rest.size() > sfx.size() && rest.compare(rest.size() - sfx.size(), sfx.size(), sfx) == 0);
        }
        if (side) continue;
        const size_t dash = rest.find('-', rest.find('-') + 1);
        copies.push_back({rest.substr(0, dash), dash == std::string::npos ? 1 : std::atol(rest.c_str() + dash + 1), e.path()});
    }
    if (copies.size() <= keep) return 0;
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) { return a.stamp != b.stamp ? a.stamp < b.stamp : a.n < b.n; });
    const size_t removed = copies.size() - keep;
    for (size_t i = 0; i < removed; ++i) {
        fs::remove(copies[i].file, ec);
        for (const char* side : kSideFiles) fs::remove(copies[i].file.string() + side, ec);
    }
    return removed;
}

std::shared_ptr<IPrefsStore> OpenSqlitePrefs(const std::string& path) {
    std::string error;
    // SQLite would read "" as a throwaway temporary file and silently keep nothing.
    if (path.empty()) return FallBack("the store", "no file name was given");
    if (!MakeParentFolder(path, error)) return FallBack(path, error);
    auto store = std::make_shared<PrefsSqlite>(path);
    const PrefsSqlite::OpenResult result = store->Open(error);
    if (result == PrefsSqlite::OpenResult::Ok) return store;
    if (result == PrefsSqlite::OpenResult::CannotOpen) return FallBack(path, error, true);

    store->CloseUntouched();
    std::string aside, moveError;
    if (!MoveAside(path, aside, moveError)) return FallBack(path, "it is not a readable store (" + error + ") and " + moveError);
    std::fprintf(stderr, "prefs: %s was not a readable store (%s); moved it to %s and started a fresh one\n", path.c_str(),
                 error.c_str(), aside.c_str());
    PrefsHealth::Report(PrefsTrouble::Reset);
    store = std::make_shared<PrefsSqlite>(path);
    if (store->Open(error) == PrefsSqlite::OpenResult::Ok) return store;
    return FallBack(path, error);
}

}  // namespace engine
