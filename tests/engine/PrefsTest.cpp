// The preferences store: values of both kinds in both backends, the static facade and its
// floats, damaged files moved aside, unusable paths, failed writes, a writer killed at
// random moments, the data folder's one owner, a copy that only reads, and the troubles the
// player is told of.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <csignal>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/DataFolderLock.h"
#include "engine/Prefs.h"
#include "engine/PrefsHealth.h"
#include "engine/PrefsSqlite.h"
#include "support/FileSizeCap.h"

using namespace engine;
namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// A fresh folder for one test, removed afterwards.
class TempDir {
public:
    // mkdtemp replaces the six X's in place, so it gets the string's own writable buffer, and
    // `pattern` then holds the name of the folder it created.
    TempDir() {
        std::string pattern = testing::TempDir() + "prefs-XXXXXX";
        path_ = mkdtemp(pattern.data()) ? pattern : "";
    }
    // Uses the error_code form of remove_all so that a failed removal cannot throw out of a
    // destructor.
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Reads in binary so that tests can compare files byte for byte. A file that cannot be opened
// yields an empty string, because the iterator of a failed stream already equals the end iterator.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the store
// can open the file right after the call.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Counts newline characters rather than pieces of text. The tests use it to check that a trouble
// printed one line and not one per failed call.
int CountLines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Opens the store with stderr captured; `messages` receives what it printed.
std::shared_ptr<IPrefsStore> OpenQuietly(const std::string& path, std::string& messages) {
    // GoogleTest allows one stderr capture at a time, so this must not be called while a test has
    // its own capture running.
    testing::internal::CaptureStderr();
    auto store = OpenSqlitePrefs(path);
    messages = testing::internal::GetCapturedStderr();
    return store;
}

// ------------------------------------------------------------------ both backends

struct MemoryBackend {
    static std::shared_ptr<IPrefsStore> Open(const TempDir&) { return MakeMemoryPrefs(); }
    // Memory has nothing to close or load, so the same store comes back. The shared tests then
    // hold for it without a separate version.
    static std::shared_ptr<IPrefsStore> Reopen(const TempDir&, std::shared_ptr<IPrefsStore> store) { return store; }
};

// Reopening closes the file first, so every read after it comes from disk, not the cache.
struct SqliteBackend {
    static std::shared_ptr<IPrefsStore> Open(const TempDir& dir) { return OpenSqlitePrefs(dir / "prefs.sqlite3"); }
    static std::shared_ptr<IPrefsStore> Reopen(const TempDir& dir, std::shared_ptr<IPrefsStore> store) {
        // The caller has moved its reference in, so this drops the last one and closes the
        // database before the same path is opened again.
        store.reset();
        return Open(dir);
    }
};

template <class Backend>
struct StoreTest : testing::Test {
    // Declared before `store`, so it is destroyed after it: the database is closed by the time its
    // folder is removed.
    TempDir dir;
    std::shared_ptr<IPrefsStore> store = Backend::Open(dir);
    // The move matters. A copy would leave this member holding the old store open while the
    // backend opens the new one, and reads could then pass without the first connection ever
    // having closed.
    void Reopen() { store = Backend::Reopen(dir, std::move(store)); }
};
using Backends = testing::Types<MemoryBackend, SqliteBackend>;
// Instantiates the StoreTest cases once per backend. Inside them members need `this->`, because
// the base class depends on the template parameter.
TYPED_TEST_SUITE(StoreTest, Backends);

TYPED_TEST(StoreTest, ValuesOfEveryShapeRoundTrip) {
    // The `s` suffix keeps the literal's full length, so the NULs are part of the data: "a\0b\0"s
    // has four characters, while a plain literal would be cut to "a". Other entries try SQL
    // quoting, an empty key and a value longer than 4096 bytes.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"plain", "hello"},
        {"empty", ""},
        {"", "the empty key"},
        {"unicode ключ 🧩", "Grüße, 世界 ✓"},
        {"nul\0inside"s, "a\0b\0"s},
        {"'; DROP TABLE prefs; --", "\"quoted\" 'and' ?1 :name"},
        {"digits", "42"},
        {"board", std::string(4096, 'x') + "end"},
    };
    const std::vector<std::pair<std::string, int>> ints = {{"zero", 0}, {"minus", -1}, {"min", INT_MIN}, {"max", INT_MAX}};
    for (const auto& [key, value] : strings) this->store->SetString(key, value);
    for (const auto& [key, value] : ints) this->store->SetInt(key, value);
    this->Reopen();

    for (const auto& [key, value] : strings) {
        std::string s;
        // A marker value. The failed GetInt below must leave its output as it was, and 7 is none
        // of the integers stored here.
        int i = 7;
        EXPECT_TRUE(this->store->GetString(key, s)) << key;
        EXPECT_EQ(s, value) << key;
        EXPECT_FALSE(this->store->GetInt(key, i)) << key << " is a string, even when it reads like a number";
        EXPECT_EQ(i, 7);
    }
    for (const auto& [key, value] : ints) {
        std::string s = "untouched";
        int i = 7;
        EXPECT_TRUE(this->store->GetInt(key, i)) << key;
        EXPECT_EQ(i, value) << key;
        EXPECT_FALSE(this->store->GetString(key, s)) << key;
        EXPECT_EQ(s, "untouched");
    }
    // Eight strings and four integers make 12 keys. A lost key, or two keys folded into one, such
    // as a name cut at its NUL, would change the count or fail a lookup above.
    EXPECT_EQ(this->store->Keys().size(), strings.size() + ints.size());
}

TYPED_TEST(StoreTest, SettingTheOtherKindReplacesTheValue) {
    // This reference is good only until the first Reopen, which destroys the SQLite store behind
    // it. The code after that point goes through `this->store` again.
    IPrefsStore& s = *this->store;
    int i = 0;
    std::string text;
    s.SetString("k", "12");
    s.SetInt("k", 5);
    this->Reopen();
    EXPECT_TRUE(this->store->GetInt("k", i));
    EXPECT_EQ(i, 5);
    EXPECT_FALSE(this->store->GetString("k", text));

    this->store->SetString("k", "back to text");
    this->Reopen();
    EXPECT_FALSE(this->store->GetInt("k", i));
    EXPECT_TRUE(this->store->GetString("k", text));
    EXPECT_EQ(text, "back to text");
    // One key in the list shows that changing the kind replaced the entry, instead of leaving a
    // string and an integer side by side under the same name.
    EXPECT_EQ(this->store->Keys(), std::vector<std::string>{"k"});
}

TYPED_TEST(StoreTest, DeletingKeysAndEverything) {
    this->store->SetInt("b", 2);
    this->store->SetString("a", "1");
    this->store->SetInt("c", 3);
    this->store->DeleteKey("b");
    // Deleting a key that does not exist must be harmless and leave the other entries alone.
    this->store->DeleteKey("never there");
    this->Reopen();
    EXPECT_FALSE(this->store->HasKey("b"));
    EXPECT_TRUE(this->store->HasKey("a"));
    EXPECT_EQ(this->store->Keys(), (std::vector<std::string>{"a", "c"}));

    // No Save follows, so the reopened store shows whether DeleteAll reaches the disk by itself.
    // The write after it checks that the emptied store is still usable.
    this->store->DeleteAll();
    this->Reopen();
    EXPECT_TRUE(this->store->Keys().empty());
    this->store->SetInt("after", 1);
    this->store->Save();
    this->Reopen();
    EXPECT_EQ(this->store->Keys(), std::vector<std::string>{"after"});
}

// ------------------------------------------------------------------ the facade

struct PrefsFacadeTest : testing::Test {
    // Prefs is a static facade, so its store outlives a test. A fresh memory store before each
    // test and a reset after it keep values from leaking into the next one.
    void SetUp() override { Prefs::Install(MakeMemoryPrefs()); }
    void TearDown() override { Prefs::Install(nullptr); }
};

// A value of the other kind counts as missing: the caller's default comes back, with no
// conversion. GetFloat on the integer 3 gives 1.5 because floats are kept as text, so an integer
// entry is the wrong kind for them too.
TEST_F(PrefsFacadeTest, DefaultsWhenMissingOrOfTheOtherKind) {
    Prefs::SetInt("count", 3);
    Prefs::SetString("name", "ada");
    EXPECT_EQ(Prefs::GetInt("missing", 9), 9);
    EXPECT_EQ(Prefs::GetInt("name", 9), 9);
    EXPECT_EQ(Prefs::GetString("count", "none"), "none");
    EXPECT_EQ(Prefs::GetFloat("count", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetInt("count"), 3);
    EXPECT_EQ(Prefs::GetString("name"), "ada");
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("count"));
}

// Floats are stored as the shortest text that reads back to the same float. One third becomes
// "0.33333334", since fewer digits would read back as a neighbouring value, while 0.1f needs just
// "0.1".
TEST_F(PrefsFacadeTest, FloatsAreShortestRoundTripText) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0.1f, "0.1"},          {-2.5f, "-2.5"},   {3.0f, "3"},     {1.0f / 3.0f, "0.33333334"},
                          {FLT_MAX, "3.4028235e+38"}, {1e-45f, "1e-45"}, {-0.0f, "-0"}};
    for (const Case& c : cases) {
        Prefs::SetFloat("f", c.value);
        EXPECT_EQ(Prefs::GetString("f"), c.text);
        // The default 99 is not among the cases, so text that fails to parse cannot pass for a
        // successful round trip.
        const float back = Prefs::GetFloat("f", 99);
        // Compares bits, not values: -0.0f == 0.0f is true, so an ordinary comparison would miss a
        // lost minus sign.
        EXPECT_EQ(std::memcmp(&back, &c.value, sizeof back), 0) << c.text;
    }
    // The whole text has to be a plain decimal number. "1.5x" must not be read as 1.5, nor "0x10"
    // as 16 or as the 0 before the x, and a leading space is refused as well.
    for (const char* notANumber : {"", "abc", "1.5x", " 2", "0x10"}) {
        Prefs::SetString("f", notANumber);
        EXPECT_EQ(Prefs::GetFloat("f", 7.25f), 7.25f) << '"' << notANumber << '"';
    }
}

TEST_F(PrefsFacadeTest, InstallReplacesTheStoreAndNoneMeansMemory) {
    // The test keeps its own reference, so the first store survives being replaced and can be
    // asked afterwards whether it still holds "k".
    auto first = MakeMemoryPrefs();
    Prefs::Install(first);
    Prefs::SetInt("k", 1);
    Prefs::Install(MakeMemoryPrefs());
    EXPECT_FALSE(Prefs::HasKey("k"));
    EXPECT_TRUE(first->HasKey("k"));

    Prefs::Install(nullptr);
    Prefs::SetString("k", "v");
    EXPECT_EQ(Prefs::Store().Keys(), std::vector<std::string>{"k"});
}

// Sets or clears environment variables for one test and puts them back afterwards.
class EnvGuard {
public:
    void Set(const char* name, const char* value) {
        // Saves the old value on the first Set of a name alone. XDG_DATA_HOME is set three times
        // in the test below; saving again on the second call would record the test's "/data" as
        // the value to restore.
        if (!saved_.count(name)) {
            // nullopt means the variable was not set at all, which differs from being set to an
            // empty string, so the destructor knows whether to set or unset it.
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvGuard() {
        for (const auto& [name, value] : saved_) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(PrefsDataDirTest, FollowsXdgThenHome) {
    EnvGuard env;
    env.Set("HOME", "/home/ada");
    env.Set("XDG_DATA_HOME", "/data");
    EXPECT_EQ(Prefs::DefaultDataDir(), "/data/tessel");
    // A relative XDG_DATA_HOME is treated as if it were unset, so the folder under HOME is used.
    // Otherwise the data folder would depend on the directory the program was started from.
    env.Set("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(Prefs::DefaultDataDir(), "/home/ada/.local/share/tessel");
    env.Set("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Prefs::DefaultDataDir(), "/home/ada/.local/share/tessel");
}

// ------------------------------------------------------------------ the file

TEST(PrefsSqliteTest, CreatesMissingFoldersAndKeepsValuesWithoutSave) {
    TempDir dir;
    const std::string path = dir / "a/b/prefs.sqlite3";
    std::string messages;
    auto store = OpenQuietly(path, messages);
    EXPECT_EQ(messages, "");
    // No Save follows. The second connection below can see this value only if SetInt has committed
    // it by itself.
    store->SetInt("moves", 12);
    // A second store on the same file sees the commit while the first is still open.
    auto other = OpenSqlitePrefs(path);
    int moves = 0;
    EXPECT_TRUE(other->GetInt("moves", moves));
    EXPECT_EQ(moves, 12);
}

// A real store file holding `rows` values, closed cleanly.
std::string MakeStoreBytes(const TempDir& dir, int rows) {
    // Named differently from the tests' "prefs.sqlite3", so building the sample leaves nothing at
    // the path where the damaged bytes are then written.
    const std::string path = dir / "source.sqlite3";
    {
        // The inner scope closes the store before the file is read. SQLite folds its write-ahead
        // log into the main file when the last connection closes; read earlier, the main file
        // could lack recent rows.
        auto store = OpenSqlitePrefs(path);
        // With 200 rows the values alone take 60,000 bytes, far more than the 12,288 that the
        // truncated case keeps, so that cut surely loses data.
        for (int i = 0; i < rows; ++i) store->SetString("key" + std::to_string(i), std::string(300, char('a' + i % 26)));
    }
    return ReadFile(path);
}

// A valid SQLite database made with plain SQL, not by the store.
std::string MakeDatabaseBytes(const TempDir& dir, const char* sql) {
    const std::string path = dir / "foreign.sqlite3";
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ReadFile(path);
}

struct UnreadableCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing. The
    // bytes are built when the test runs, inside that test's own folder.
    std::string (*make)(const TempDir&);
    const char* reason;  // a piece of the message
};

const UnreadableCase kUnreadable[] = {
    {"Garbage", [](const TempDir&) {
         // The generator has a fixed seed, so the garbage is the same on every run and a failure
         // can be repeated.
         std::string bytes(5000, '\0');
         std::mt19937 rng(1);
         for (char& c : bytes) c = static_cast<char>(rng());
         return bytes;
     }, "not a database"},
    {"CutInsideTheHeader", [](const TempDir& dir) { return MakeStoreBytes(dir, 1).substr(0, 60); }, ""},
    {"CutAfterTheFirstPages", [](const TempDir& dir) { return MakeStoreBytes(dir, 200).substr(0, 3 * 4096); }, ""},
    {"DamagedPage", [](const TempDir& dir) {
         // Overwrites bytes 4096 to 8191 and leaves the file header intact, so the damage cannot
         // be noticed from the header alone.
         std::string bytes = MakeStoreBytes(dir, 200);
         for (size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
         return bytes;
     }, ""},
    {"ForeignDatabase", [](const TempDir& dir) { return MakeDatabaseBytes(dir, "CREATE TABLE scores(x); INSERT INTO scores VALUES(1);"); },
     "no prefs table"},
    {"WrongColumns", [](const TempDir& dir) { return MakeDatabaseBytes(dir, "CREATE TABLE prefs(a, b);"); }, "columns"},
    {"NewerLayout", [](const TempDir& dir) {
         // The columns are those of a proper store, so the version number is the one thing left to
         // object to.
         return MakeDatabaseBytes(dir, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value); PRAGMA user_version=2;");
     }, "version 2"},
};

struct PrefsUnreadableTest : testing::TestWithParam<UnreadableCase> {};

// Plants a damaged database with a log beside it and opens the store there. Both files must turn
// up unchanged under the new name, and a working empty store must take their place, with one line
// of output naming the old and the new path.
TEST_P(PrefsUnreadableTest, IsMovedAsideIntactAndAFreshStoreStarts) {
    TempDir dir;
    const std::string path = dir / "prefs.sqlite3";
    const std::string bytes = GetParam().make(dir);
    const std::string walBytes = "a stray log that belongs to the damaged file";
    WriteFile(path, bytes);
    // SQLite looks for a log by the database's name. A log left behind here would sit beside the
    // fresh store as if it were its own, so it has to move along with the damaged file.
    WriteFile(path + "-wal", walBytes);

    std::string messages;
    auto store = OpenQuietly(path, messages);
    EXPECT_EQ(CountLines(messages), 1) << messages;
    EXPECT_NE(messages.find(GetParam().reason), std::string::npos) << messages;
    std::smatch m;
    // An ASSERT, because the rest of the test depends on the captured name. The pattern expects a
    // stamp of eight and six digits, directly followed by a space.
    ASSERT_TRUE(std::regex_search(messages, m, std::regex("moved it to (\\S+\\.corrupt-\\d{8}-\\d{6}) "))) << messages;
    // Copied out at once: the match refers into `messages`, which the second OpenQuietly below
    // overwrites.
    const std::string aside = m[1];
    EXPECT_NE(messages.find(path + " "), std::string::npos) << messages;
    EXPECT_EQ(ReadFile(aside), bytes);
    EXPECT_EQ(ReadFile(aside + "-wal"), walBytes);

    EXPECT_TRUE(store->Keys().empty());
    store->SetString("fresh", "start");
    store.reset();
    // Opening quietly the second time shows that the fresh file is accepted as a proper store and
    // is not moved aside in its turn.
    store = OpenQuietly(path, messages);
    EXPECT_EQ(messages, "");
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"fresh"});
    EXPECT_EQ(ReadFile(aside), bytes) << "the moved file must never be touched again";
}

// GoogleTest builds the test names from these strings, so a case's name must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, PrefsUnreadableTest, testing::ValuesIn(kUnreadable),
                         [](const testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

TEST(PrefsSqliteTest, TwoDamagedFilesInOneSecondGetTheirOwnNames) {
    TempDir dir;
    const std::string path = dir / "prefs.sqlite3";
    std::string messages;
    WriteFile(path, "first bad file, long enough to be read as a header...................................end");
    // The returned store is released immediately, which closes the database before the next
    // WriteFile puts bad bytes over the same path.
    OpenQuietly(path, messages).reset();
    WriteFile(path, "second bad file, long enough to be read as a header..................................end");
    OpenQuietly(path, messages).reset();
    std::vector<std::string> contents;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().string().find(".corrupt-") != std::string::npos && entry.path().string().find("-wal") == std::string::npos &&
            entry.path().string().find("-shm") == std::string::npos)
            contents.push_back(ReadFile(entry.path()));
    // Directory iteration has no defined order, so the contents are sorted; "first" comes before
    // "second".
    std::sort(contents.begin(), contents.end());
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[0].substr(0, 5), "first");
    EXPECT_EQ(contents[1].substr(0, 6), "second");
}

// Damaged stores moved aside add up where the player pays for the space (the browser's
// storage): only the latest few are kept, each whole with its side files, the store untouched.
TEST(PrefsSqliteTest, OnlyTheLatestDamagedCopiesAreKept) {
    TempDir dir;
    const std::string path = dir / "prefs.sqlite3";
    std::string messages;
    // Moved aside within one second: their names differ by their "-N" alone, 2 to 12 (past 9
    // sorted by number, not by letter). Renamed to later seconds, they order by time first.
    for (int i = 1; i <= 12; ++i) {
        // Each round overwrites the fresh store that the previous open left behind, so the next
        // open finds a damaged file again.
        WriteFile(path, "bad file " + std::to_string(i) + std::string(200, '.'));
        OpenQuietly(path, messages).reset();
    }
    auto aside = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().rfind("prefs.sqlite3.corrupt-", 0) == 0) names.push_back(e.path().filename().string());
        // This sort goes by letter, so "-10" comes before "-2". The name without a suffix is a
        // prefix of its numbered siblings and therefore lands at index 0, which the lines below
        // rely on.
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> all = aside();
    ASSERT_EQ(all.size(), 12u);
    WriteFile(dir / (all[0] + "-wal"), "its log");  // the first one moved, with no "-N"
    // Found by content, since its place in the letter-sorted list is not 2. The dot in the search
    // text marks the end of the number.
    const auto second = std::find_if(all.begin(), all.end(), [&](const std::string& n) { return ReadFile(dir / n).rfind("bad file 2.", 0) == 0; });
    ASSERT_NE(second, all.end());
    fs::rename(dir / *second, dir / "prefs.sqlite3.corrupt-29991231-235959");
    OpenSqlitePrefs(path)->SetInt("kept", 7);

    // Twelve copies less the three kept gives nine. The "-wal" file planted above goes too but is
    // not counted, as the number covers copies and not files.
    EXPECT_EQ(PrefsSqlite::KeepLatestAsideCopies(path, 3), 9u);
    std::vector<std::string> contents;
    // Eleven characters are just enough to tell the copies apart: "bad file 11" fills them, and
    // "bad file 2." includes the first filler dot.
    for (const std::string& name : aside()) contents.push_back(ReadFile(dir / name).substr(0, 11));
    EXPECT_EQ(contents, (std::vector<std::string>{"bad file 11", "bad file 12", "bad file 2."})) << "the -11 and -12 copies and the one renamed later";
    EXPECT_FALSE(fs::exists(dir / (all[0] + "-wal"))) << "a removed copy takes its side files along";
    EXPECT_EQ(PrefsSqlite::KeepLatestAsideCopies(path, 3), 0u);
    int kept = 0;
    EXPECT_TRUE(OpenSqlitePrefs(path)->GetInt("kept", kept));
    EXPECT_EQ(kept, 7);
}

// Tries a path below a plain file and a path that is itself a folder, among others. The store must
// still work for the session, say in one line that nothing will be kept, and leave what it found
// as it was.
TEST(PrefsSqliteTest, UnusablePathFallsBackToMemoryAndTouchesNothing) {
    TempDir dir;
    WriteFile(dir / "plain-file", "not a folder");
    fs::create_directory(dir / "a-folder");
    for (const std::string& path : {dir / "plain-file/prefs.sqlite3", dir / "a-folder", std::string()}) {
        std::string messages;
        auto store = OpenQuietly(path, messages);
        EXPECT_EQ(CountLines(messages), 1) << messages;
        EXPECT_NE(messages.find(path), std::string::npos) << messages;
        EXPECT_NE(messages.find("progress will not be kept"), std::string::npos) << messages;
        store->SetInt("k", 4);
        int k = 0;
        EXPECT_TRUE(store->GetInt("k", k));
        EXPECT_EQ(k, 4);
        store->Save();
    }
    EXPECT_EQ(ReadFile(dir / "plain-file"), "not a folder");
    EXPECT_TRUE(fs::is_directory(dir / "a-folder"));
    // Being empty shows that no database or side file was created inside the folder while the open
    // was failing.
    EXPECT_TRUE(fs::is_empty(dir / "a-folder"));
}

TEST(PrefsSqliteTest, FailedWritesAreKeptReportedOnceAndWrittenLater) {
    TempDir dir;
    const std::string path = dir / "prefs.sqlite3";
    auto store = OpenSqlitePrefs(path);
    store->SetInt("before", 1);
    std::string messages;
    {
        // Each value is 100 KB against a cap of 64 KB, so none of them fits. The cap ends with
        // this scope, after which writing can succeed again.
        FileSizeCap cap(64 * 1024);
        testing::internal::CaptureStderr();
        for (int i = 0; i < 5; ++i) store->SetString("big" + std::to_string(i), std::string(100 * 1024, char('a' + i)));
        store->DeleteKey("before");
        store->Save();
        messages = testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(CountLines(messages), 1) << messages;
    EXPECT_NE(messages.find("cannot write to " + path), std::string::npos) << messages;
    std::string big;
    // Reads must answer from what the caller last set, not from what reached the disk: the
    // unwritten value is there and the deleted key is gone.
    EXPECT_TRUE(store->GetString("big4", big));
    EXPECT_EQ(big, std::string(100 * 1024, 'e'));
    EXPECT_FALSE(store->HasKey("before"));

    testing::internal::CaptureStderr();
    // One small write after the cap is lifted is enough to bring out the held changes as well, and
    // the recovery is reported.
    store->SetInt("after", 2);
    messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("works again"), std::string::npos) << messages;
    store.reset();
    store = OpenSqlitePrefs(path);
    // Read from a newly opened file, so the held values and the held deletion of "before" did
    // reach the disk. "after" was set last yet stands first, since the list is in key order.
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"after", "big0", "big1", "big2", "big3", "big4"}));
    EXPECT_TRUE(store->GetString("big2", big));
    EXPECT_EQ(big, std::string(100 * 1024, 'c'));
}

// ------------------------------------------------------------------ killed mid-write

constexpr int kSlots = 8;

// Unsigned arithmetic wraps at 64 bits by definition, and going through unsigned char keeps bytes
// above 127 from being sign-extended. The hash is compared solely with hashes from this same
// function.
uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
    return h;
}

// "n:<n>:<filler>:<hash>" of a few kilobytes, so a value spans several pages.
std::string SlotValue(int n) {
    // The length and letter of the filler follow from n, so n alone is enough to rebuild the
    // value. For n = 37 the filler is 2037 times 'l', since 37 % 26 is 11.
    const std::string body = "n:" + std::to_string(n) + ":" + std::string(2000 + n % 3000, char('a' + n % 26));
    return body + ":" + std::to_string(Fnv1a(body));
}

// The n of a whole, valid slot value; nullopt for anything torn or foreign.
std::optional<int> ParseSlot(const std::string& value) {
    int n = -1;
    // The number is read from the front, then the complete value is rebuilt from it and compared.
    // A cut tail, or a mix of two writes, therefore fails even though its beginning looks right.
    if (std::sscanf(value.c_str(), "n:%d:", &n) != 1 || n < 0) return std::nullopt;
    return value == SlotValue(n) ? std::optional<int>(n) : std::nullopt;
}

// Runs in the forked child. The order of the steps is what the parent's checks rest on: first the
// slot, then the counter "last", then the shared number, so the shared number does not run ahead
// of the database.
[[noreturn]] void WriteUntilKilled(const std::string& path, std::atomic<int>* committed, int from) {
    auto store = OpenSqlitePrefs(path);
    for (int n = from;; ++n) {
        store->SetString("slot" + std::to_string(n % kSlots), SlotValue(n));
        store->SetInt("last", n);
        committed->store(n);
        // 37 shares no factor with the eight slots, so the explicit saves fall after different
        // slots over time.
        if (n % 37 == 0) store->Save();
    }
}

// Forks a writer, kills it after a random delay and examines the file, 20 times over on the same
// database. Each round continues from the counter found in the file, so the damage a kill might do
// could also show up in later rounds.
TEST(PrefsSqliteTest, KilledWriterLeavesEveryKeyWholeAndNoCommitLost) {
    TempDir dir;
    const std::string path = dir / "prefs.sqlite3";
    // Shared memory, because after fork ordinary memory is copied per process: the parent would
    // not see the child's progress. The mapping stays with the parent when the child is killed.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* committed = new (shared) std::atomic<int>(-1);
    std::mt19937 rng(20261222);
    int last = -1;
    for (int round = 0; round < 20; ++round) {
        committed->store(last);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child does not come back from this call, so it runs neither the checks below nor the
        // TempDir destructor, which would delete the folder under the parent.
        if (child == 0) WriteUntilKilled(path, committed, last + 1);
        usleep(std::uniform_int_distribution<int>(0, 60000)(rng));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // The child must have died from the signal. Had it ended by itself, the round would have
        // tested a crash or an exit instead of a kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
        const int reported = committed->load();

        std::string messages;
        auto store = OpenQuietly(path, messages);
        EXPECT_EQ(messages, "") << "round " << round;
        int stored = -1;
        store->GetInt("last", stored);
        // The kill may fall between the commit of "last" and the update of the shared number, so
        // the file may be one ahead. With 41 reported, the stored counter may be 41 or 42; 40
        // would mean a lost commit.
        ASSERT_GE(stored, reported) << "a committed counter was lost in round " << round;
        ASSERT_LE(stored, reported + 1) << "round " << round;
        for (const std::string& key : store->Keys()) {
            if (key == "last") continue;
            std::string value;
            ASSERT_TRUE(store->GetString(key, value)) << key;
            const std::optional<int> n = ParseSlot(value);
            ASSERT_TRUE(n.has_value()) << key << " holds a torn value in round " << round;
            EXPECT_EQ(key, "slot" + std::to_string(*n % kSlots));
            // A slot is written before its counter, so one slot may already hold the next number.
            // Anything higher would mean the writes were kept out of order.
            EXPECT_LE(*n, stored + 1);
        }
        // Numbers 0 to 7 fill the eight slots once, so from a counter of 7 on there must be nine
        // keys: the slots and "last".
        if (stored >= kSlots - 1) {
            EXPECT_EQ(store->Keys().size(), kSlots + 1u) << "a slot went missing in round " << round;
        }
        if (stored >= 0) {
            std::string value;
            // Still holds the number the counter names, even if the writer had begun the next one:
            // stored + 1 goes to the neighbouring slot, and this one is reused eight numbers
            // later.
            store->GetString("slot" + std::to_string(stored % kSlots), value);
            EXPECT_EQ(ParseSlot(value), stored) << "the slot written just before the counter is not the one it names";
        }
        last = stored;
    }
    // Guards against an empty success. If the writer had hardly started before the kills, the
    // checks above would have had almost nothing to examine.
    EXPECT_GT(last, 50) << "the writer hardly ran; the kills proved little";
    munmap(shared, sizeof(std::atomic<int>));
}

}  // namespace

// ------------------------------------------------------------------ one owner, and copies

TEST(DataFolderLockTest, OneOwnerAtATimeAndAKilledOwnerNeverBlocksTheNext) {
    TempDir dir;
    int ready[2];
    // The pipe puts the two processes in order: the parent's read blocks until the child has made
    // its claim, so the second claim cannot come first.
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        DataFolderLock owner = DataFolderLock::Claim(dir.path(), 0);
        const char state = owner.owned() ? 'y' : 'n';
        [[maybe_unused]] const ssize_t sent = write(ready[1], &state, 1);
        // Keeps the child, and with it the lock, alive until the parent kills it. It also stops
        // the child from running on into the parent's part of the test.
        for (;;) pause();
    }
    char state = 0;
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    ASSERT_EQ(state, 'y');
    DataFolderLock second = DataFolderLock::Claim(dir.path(), 0);
    EXPECT_EQ(second.state(), DataFolderLock::State::HeldElsewhere);
    EXPECT_EQ(second.holder(), child) << "the owner is named";

    kill(child, SIGKILL);
    // Waits until the child is really gone. The next claim is made with a wait of 0, so it would
    // fail if the dying process still held the lock.
    waitpid(child, nullptr, 0);
    DataFolderLock next = DataFolderLock::Claim(dir.path(), 0);
    EXPECT_TRUE(next.owned()) << "the kernel let go of the killed owner's lock";
    // Another claim in this very process is refused too: the lock belongs to the open file.
    EXPECT_EQ(DataFolderLock::Claim(dir.path(), 0).state(), DataFolderLock::State::HeldElsewhere);
    close(ready[0]);
    close(ready[1]);
}

TEST(DataFolderLockTest, AClaimWaitsForAnOwnerThatIsLettingGoAndNamesAFolderItCannotUse) {
    TempDir dir;
    // Held by pointer so that the other thread can release the lock at a chosen moment by
    // destroying the object.
    auto owner = std::make_unique<DataFolderLock>(DataFolderLock::Claim(dir.path(), 0));
    ASSERT_TRUE(owner->owned());
    std::thread closing([&owner] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        owner.reset();
    });
    // The owner lets go after 300 ms, within the time this claim is allowed to wait. With 0, as in
    // the other claims, it would be refused while the owner still holds the folder.
    EXPECT_TRUE(DataFolderLock::Claim(dir.path(), 10).owned());
    // Must be joined before `owner` goes out of scope, since the thread holds a reference to it.
    closing.join();

    WriteFile(dir / "plain-file", "not a folder");
    DataFolderLock none = DataFolderLock::Claim(dir / "plain-file", 0);
    // A folder that cannot be used is told apart from one that is taken: Unavailable comes with an
    // error text naming the path, HeldElsewhere with a holder.
    EXPECT_EQ(none.state(), DataFolderLock::State::Unavailable);
    EXPECT_NE(none.error().find(dir / "plain-file"), std::string::npos) << none.error();
    EXPECT_EQ(ReadFile(dir / "plain-file"), "not a folder");
}

TEST(PrefsSqliteTest, ACopyReadsTheStoreWhileItsOwnerHasItOpenAndNeverWritesIt) {
    TempDir dir;
    const std::string path = dir / "prefs.sqlite3";
    auto owner = OpenSqlitePrefs(path);
    owner->SetInt("currentBalance", 600);
    owner->SetString("currentThemeName", "Ocean");
    // Both files are recorded while the owner is open, because fresh commits may still sit in the
    // log and not in the main file. Comparing one of them would miss a write to the other.
    const std::string file = ReadFile(path), log = ReadFile(path + "-wal");

    std::string error;
    auto copy = PrefsSqlite::ReadCopy(path, error);
    ASSERT_TRUE(copy) << error;
    EXPECT_EQ(copy->Keys(), (std::vector<std::string>{"currentBalance", "currentThemeName"}));
    int balance = 0;
    EXPECT_TRUE(copy->GetInt("currentBalance", balance));
    EXPECT_EQ(balance, 600);
    // Changes to the copy are accepted, but they belong to the copy: the owner must still find 600
    // and not 507 below.
    copy->SetInt("currentBalance", 507);
    copy->DeleteKey("currentThemeName");
    copy->Save();
    // Released before the comparison, so that a write made on closing would be caught too.
    copy.reset();

    EXPECT_EQ(ReadFile(path), file);
    EXPECT_EQ(ReadFile(path + "-wal"), log);
    owner.reset();
    owner = OpenSqlitePrefs(path);
    EXPECT_TRUE(owner->GetInt("currentBalance", balance));
    EXPECT_EQ(balance, 600);

    // Neither a missing file nor a folder can be copied. Each gives a null store and an error
    // text, which is cleared first so that an old message cannot satisfy the check.
    for (const std::string& bad : {dir / "missing.sqlite3", dir.path()}) {
        error.clear();
        EXPECT_FALSE(PrefsSqlite::ReadCopy(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(PrefsSqliteTest, AStoreInAFolderThatCannotBeWrittenIsReadIntoMemory) {
    TempDir dir;
    // A subfolder, so that taking write permission away does not touch the TempDir itself.
    const std::string folder = dir / "kept";
    const std::string path = folder + "/prefs.sqlite3";
    // The temporary store is closed at the end of this statement, so the value is on disk and the
    // database shut before the permissions change.
    OpenSqlitePrefs(path)->SetInt("currentBalance", 600);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Gives the permissions back on every way out, the skip included. Being declared after `dir`,
    // it is destroyed before it, and remove_all then finds a folder it may empty.
    struct Restore {
        std::string folder;
        ~Restore() { fs::permissions(folder, fs::perms::owner_all); }
    } restore{folder};
    // Root passes permission checks, so the folder would still be writable and the case under test
    // would not arise.
    if (access(folder.c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes into read-only folders (root)";
    const std::string file = ReadFile(path);

    std::string messages;
    auto store = OpenQuietly(path, messages);
    EXPECT_EQ(CountLines(messages), 1) << messages;
    EXPECT_NE(messages.find("progress will not be kept"), std::string::npos) << messages;
    int balance = 0;
    EXPECT_TRUE(store->GetInt("currentBalance", balance)) << "the player's progress still shows";
    EXPECT_EQ(balance, 600);
    // A change after the fallback stays in memory; the byte comparison at the end shows that it
    // did not reach the file.
    store->SetInt("currentBalance", 607);
    store.reset();
    EXPECT_EQ(ReadFile(path), file);
}

// ------------------------------------------------------------------ what the player is told

TEST(PrefsHealthTest, EachTroubleOfTheStoreIsReportedOnceAndHandedOutOnce) {
    // Runs each case in its own folder and compares the troubles recorded. Reported keeps its list
    // while TakeUnshown empties its own, so the second call must find nothing. The full disk fails
    // in two rounds, yet one WriteFailed is expected.
    const struct {
        const char* what;
        void (*run)(const TempDir&);
        std::vector<PrefsTrouble> expected;
    } cases[] = {
        {"a sound store", [](const TempDir& dir) { OpenSqlitePrefs(dir / "prefs.sqlite3")->SetInt("k", 1); }, {}},
        {"a damaged store", [](const TempDir& dir) {
             WriteFile(dir / "prefs.sqlite3", std::string(5000, 'x'));
             OpenSqlitePrefs(dir / "prefs.sqlite3")->SetInt("k", 1);
         }, {PrefsTrouble::Reset}},
        {"a data path that is a file", [](const TempDir& dir) {
             WriteFile(dir / "plain-file", "not a folder");
             OpenSqlitePrefs(dir / "plain-file/prefs.sqlite3")->SetInt("k", 1);
         }, {PrefsTrouble::NotKept}},
        {"a disk that fills up, twice", [](const TempDir& dir) {
             auto store = OpenSqlitePrefs(dir / "prefs.sqlite3");
             for (int round = 0; round < 2; ++round) {
                 {
                     FileSizeCap cap(64 * 1024);
                     // Three values of 100 KB each against the 64 KB cap, so the writes of both
                     // rounds fail.
                     for (int i = 0; i < 3; ++i) store->SetString("big" + std::to_string(i), std::string(100 * 1024, 'a'));
                 }
                 store->DeleteAll();  // room again: the held values are written, and the next fill fails anew
             }
         }, {PrefsTrouble::WriteFailed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // The record of troubles is static and shared by the whole test program, so what earlier
        // cases or tests left there must go first.
        PrefsHealth::Clear();
        // The captured text is dropped. This test looks at the recorded troubles and merely keeps
        // the expected messages out of the test output.
        testing::internal::CaptureStderr();
        c.run(dir);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(PrefsHealth::Reported(), c.expected);
        EXPECT_EQ(PrefsHealth::TakeUnshown(), c.expected);
        EXPECT_TRUE(PrefsHealth::TakeUnshown().empty()) << "each is handed out once";
    }
    // Leaves no troubles behind for tests that run later in the same process.
    PrefsHealth::Clear();
}
