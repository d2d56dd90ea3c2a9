#pragma once
// Frame timing, as the game reads it. The runtime writes these once per frame.

namespace engine {

struct Time {
    static inline float deltaTime = 0;          ///< scaled seconds of this frame
    static inline float unscaledDeltaTime = 0;  ///< real seconds of this frame
    static inline float time = 0;               ///< scaled seconds since start
    static inline float unscaledTime = 0;       ///< real seconds since start
    static inline double timeAsDouble = 0;
    static inline double unscaledTimeAsDouble = 0;
    static inline float timeScale = 1;
    static inline int frameCount = 0;
    /// Frames per second the loop aims for; -1 lets the platform decide.
    static inline int targetFrameRate = -1;

    /// Back to the start of a run.
    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = 0;
        timeAsDouble = unscaledTimeAsDouble = 0;
        timeScale = 1;
        frameCount = 0;
        targetFrameRate = -1;
    }
};

}  // namespace engine
