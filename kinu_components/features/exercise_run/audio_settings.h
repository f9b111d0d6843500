#pragma once

namespace kinu {

// Which parts of the exercise audio play; held in memory for the run.
struct AudioSettings {
    bool audioName = true;  // the spoken exercise name at the start of each run
    bool timingCues = true; // the half-way and countdown sounds
    bool formTips = true;   // the spoken form tips after the name

    bool operator==(const AudioSettings &) const = default;
};

} // namespace kinu
