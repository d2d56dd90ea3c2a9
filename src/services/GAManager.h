#pragma once
// Starts the analytics client and is the one door the game's events go through. With no
// service reachable the client is local: events of the run are kept in memory and, when the
// game has a data folder, appended to "analytics.jsonl" there.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Statics.h"
#include "services/IAnalyticsClient.h"

class LocalAnalyticsClient;

class GAManager : public engine::Component {
public:
    /// Name of the file the local client appends to, in the data folder.
    static constexpr const char* kFileName = "analytics.jsonl";
    /// The progression name of the tutorial's start and end.
    static constexpr const char* kTutorialProgression = "Tutorial";

    /// The one GAManager, set when it is created.
    static inline engine::Static<GAManager*> instance{nullptr};
    /// The game's data folder; "" keeps events in memory (tests, driven sessions). Set once by the program.
    static inline std::string dataDirectory;

    /// Stores itself in `instance`.
    void Awake() override;
    /// Initialises the analytics client.
    void Start() override;
    void OnDestroy() override;

    /// A progression event with a status and a name.
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression);
    /// A progression event with a status, a name and a score.
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression, int score);

    /// The client in use; a local one for this run is made on first use.
    static IAnalyticsClient& Client();
    /// The local client when that is the one in use, else null.
    static LocalAnalyticsClient* Local();
    /// Replaces the client for this run (null: back to a fresh local one).
    static void InstallClient(std::shared_ptr<IAnalyticsClient> client);

private:
    static engine::Static<std::shared_ptr<IAnalyticsClient>>& Installed();
};
