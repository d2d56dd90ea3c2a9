// The game's commands: each part of the game adds its own to the drive, so the protocol itself
// (parsing, the reply, the loop) knows none of them.
#include "app/Drive.h"
#include "app/DriveAds.h"
#include "app/DriveCampaign.h"
#include "app/DriveCore.h"
#include "app/DriveGems.h"
#include "app/DriveLocate.h"
#include "app/DriveMenus.h"
#include "app/DriveReplays.h"
#include "app/DriveSave.h"
#include "app/DriveScreens.h"
#include "app/DriveSessions.h"
#include "app/DriveShapes.h"
#include "app/DriveTutorial.h"
#include "app/DriveWordsAndSound.h"

namespace tessel::app {

void AddGameCommands(Drive& drive) {
    AddWordsAndSoundCommands(drive);
    AddCoreCommands(drive);
    AddGemsCommands(drive);
    AddSaveCommands(drive);
    AddShapesCommands(drive);
    AddMenusCommands(drive);
    AddTutorialCommands(drive);
    AddScreensCommands(drive);
    AddAdsCommands(drive);
    AddCampaignCommands(drive);
    AddSessionsCommands(drive);
    AddLocateCommands(drive);
    AddReplaysCommands(drive);
}

}  // namespace tessel::app
