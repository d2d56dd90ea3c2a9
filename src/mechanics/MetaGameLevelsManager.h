#pragma once
// The campaign of meta levels. Stages are numbered across all meta levels by one running
// index (a mode's current level): the first meta level owns indices 0 … stageAmount₀ − 1, the
// next the following stageAmount₁, and so on. The manager answers which meta level and stage
// an index belongs to, keeps the passed stages of every meta level, and fills the
// level-select list with one panel per meta level.
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Media.h"
#include "mechanics/MetaLevelList.h"
#include "utils/GameMode.h"
#include "utils/Singleton.h"

class MetaGameLevelsManager : public Tessel::Singleton<MetaGameLevelsManager> {
public:
    /// The meta levels in play order (from the "MetaLevels" resource unless the scene gave them).
    std::vector<MetaLevel> allLevels;
    /// Panel picture of a locked meta level.
    engine::SpriteRef lockedImage;
    /// Template of one level-select panel: child 0 the picture (its child 0 the in-progress
    /// marker), child 1 the play button. Carries a MetaLevelPanel.
    engine::Template panelTemplate;
    /// Where the panels are placed.
    engine::Ref<engine::GameObject> contentTransform;
    /// The level-select screen the panels live on.
    engine::Ref<engine::GameObject> levelSelectScreen;
    /// The panels made, one per meta level, in order.
    std::vector<engine::Ref<engine::GameObject>> allPanels;
    /// Passed stages per meta level, index = meta level index.
    std::vector<int> passedStages;

    /// Loads the meta levels when the scene gave none.
    void Awake() override;
    /// Reads the passed stages, makes the panels and brings them up to date.
    void Start() override;

    /// The meta level that owns the MetaGame mode's current level; null beyond the last one.
    const MetaLevel* GetCurrentMetaLevel();
    /// Index of the meta level owning the current mode's level; −1 beyond the last one.
    int GetCurrentMetaLevelId();
    /// Index of the meta level owning the MetaGame mode's current level (the campaign's own
    /// place, whatever mode is being played); −1 beyond the last one.
    int GetCampaignMetaLevelId();
    /// Level index of the first stage of `metaLevel` (matched by name); −1 when none matches.
    int GetFirstLevelIdOfMetaLevel(const MetaLevel& metaLevel);
    /// 1-based stage of the current mode's level within its meta level; 0 beyond the last one.
    int GetCurrentStage();

    /// The meta level owning level index `level`, or −1.
    int OwnerOf(int level);
    /// The 1-based stage of level index `level` within its meta level, or 0.
    int StageOf(int level);
    /// Level index of the first stage of meta level `id` not yet passed; a fully passed meta
    /// level gives its last stage (it is replayed until its picture is complete).
    int FirstOpenLevelOf(int id);
    /// Whether meta level `id` has every stage passed and its picture complete.
    bool IsFinished(int id, const std::vector<int>& opened);
    /// Whether meta level `id` can be played: the first always, the others once the one before is finished.
    bool IsOpen(int id, const std::vector<int>& opened);
    /// Passed stages of meta level `id` (0 for an unknown id).
    int PassedOf(int id) const;

    /// The stage just completed is passed: one more passed stage for the meta level owning the
    /// MetaGame mode's current level (never more than its stages), stored; then UpdateUI.
    void StagePassed();
    /// The passed stages meta level `id` has with one more stage passed: never more than its
    /// stages (0 for an unknown id).
    int PassedWithOneMore(int id) const;
    /// Meta level `id` (and any of the same name) has at least `passed` stages passed, never
    /// more than its stages; stored when that raises it, then UpdateUI. Counting a stage this
    /// way twice counts it once.
    void PassStagesUpTo(int id, int passed);
    /// On the play button of the meta screen: a finished meta level moves the MetaGame mode on
    /// to the first stage of the next one. Then UpdateUI.
    void CanUnclockNextMetaLevel();
    /// Brings the panels' pictures, play buttons, markers and stars up to date.
    void UpdateUI();
    /// Reads "PassedMetaLevels"; absent or unreadable, every meta level has 0 passed stages.
    void LoadMetaLevelsData();
    /// Writes "PassedMetaLevels".
    void SaveMetaLevelData();
    /// Opens the level-select screen over whatever is showing.
    void ShowMetaLevels();
    /// Closes the level-select screen.
    void HideMetaLevels();

    /// Parses a stored list of decimal numbers joined by `sep`. Anything that is not such a
    /// list (stray characters, empty parts, negative or out-of-range numbers) reads as the
    /// default: `count` zeros. A shorter list is padded with zeros to `count` entries.
    static std::vector<int> ParseList(const std::string& text, char sep, size_t count);
    /// The stored list at `key`, parsed as ParseList does. A value that is no such list, or
    /// holds an entry above `highest`, reads as missing (`count` zeros) and is named once on
    /// standard error; it stays in the store until the game next writes the key.
    static std::vector<int> ReadStoredList(const std::string& key, char sep, size_t count,
                                           int highest = std::numeric_limits<int>::max());
    /// Joins numbers with `sep`, no separator before the first or after the last.
    static std::string JoinList(const std::vector<int>& values, char sep);
    /// The stored uncovered tiles per meta level ("PuzzlesOpened"), at least `count` entries;
    /// zeros when absent or unreadable.
    static std::vector<int> ReadOpenedPuzzles(size_t count);
    /// Stores the uncovered tiles per meta level.
    static void StoreOpenedPuzzles(const std::vector<int>& opened);

private:
    void EnsureLoaded();
    void CreatePanels();
    void UpdatePanel(size_t k, const std::vector<int>& opened);
    static int CurrentLevelOf(GameMode mode);
    static GameMode CurrentMode();
    bool loaded_ = false;
};
