// The preferences store: one committed 4 KB write (the board is saved after every move) and
// one read through the cache (some values are read every frame).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Prefs.h"

namespace {

// A scratch folder for one benchmark, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : ".";
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string File() const { return path_ + "/prefs.sqlite3"; }

private:
    std::string path_;
};

}  // namespace

static void BM_PrefsCommittedWrite4K(benchmark::State& state) {
    ScratchDir dir;
    auto store = engine::OpenSqlitePrefs(dir.File());
    std::string board(4096, 'x');
    size_t n = 0;
    for (auto _ : state) {
        board[n++ % board.size()] ^= 1;
        store->SetString("board", board);
    }
}
BENCHMARK(BM_PrefsCommittedWrite4K)->Unit(benchmark::kMicrosecond);

static void BM_PrefsCachedRead(benchmark::State& state) {
    ScratchDir dir;
    engine::Prefs::Install(engine::OpenSqlitePrefs(dir.File()));
    engine::Prefs::SetInt("level", 12);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::GetInt("level"));
    engine::Prefs::Install(nullptr);
}
BENCHMARK(BM_PrefsCachedRead);
