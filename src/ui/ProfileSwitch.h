#pragma once
// The player's on/off controls as a table: what each reads, what a press or a pick changes and
// which events carry the new state. The named controls are the two control kinds (a button with
// an on and an off picture, a pair of exclusive toggles) each set to one row of this table.
#include <array>

#include "engine/Event.h"
#include "profile/ProfileManager.h"

namespace Tessel {

struct ProfileSwitch {
    /// The state shown when the control becomes active.
    bool (ProfileManager::*read)() const = nullptr;
    /// A button's press: the switches it flips, each on its own, in order.
    std::array<void (ProfileManager::*)(), 2> flip{};
    /// A pair's pick: the switches it sets to the side picked, in order.
    std::array<void (ProfileManager::*)(bool), 2> set{};
    /// The events that carry the new state; the one heard last shows.
    std::array<engine::Event<bool>*, 2> events{};
};

namespace ProfileSwitches {

using P = ProfileManager;
inline const ProfileSwitch kMusic{&P::IsMusicEnabled, {&P::ToggleMusicStatus}, {}, {&P::OnMusicStatusChangedEvent}};
inline const ProfileSwitch kSound{&P::IsSoundEnabled, {&P::ToggleSoundStatus}, {}, {&P::OnSoundStatusChangedEvent}};
inline const ProfileSwitch kVibration{
    &P::IsVibrationEnabled, {&P::TogglVibrationStatus}, {}, {&P::OnVibrationStatusChangedEvent}};
inline const ProfileSwitch kNotification{
    &P::IsNotificationEnabled, {&P::ToggleNotificationStatus}, {}, {&P::OnNotificationStatusChangedEvent}};
// Music and sound flipped one by one, so two switches that differ stay different; the picture
// follows whichever changed last. It reads the music switch.
inline const ProfileSwitch kAllSounds{&P::IsMusicEnabled,
                                      {&P::ToggleMusicStatus, &P::ToggleSoundStatus},
                                      {},
                                      {&P::OnMusicStatusChangedEvent, &P::OnSoundStatusChangedEvent}};
// Music and sound on one pair: both take the side picked (sound first).
inline const ProfileSwitch kAllSoundsPair{&P::IsMusicEnabled, {}, {&P::SetSoundStatus, &P::SetMusicStatus}, {}};
inline const ProfileSwitch kVibrationPair{&P::IsVibrationEnabled, {}, {&P::SetVibrationStatus}, {}};

}  // namespace ProfileSwitches

}  // namespace Tessel
