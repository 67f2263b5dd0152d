#pragma once

namespace mark {

/// The mark was heard: this programme was at this time at that moment.
struct Fix {
    int contentId = 0;
    double programmeTime = 0;
    /// Seconds on the clock of whoever listens.
    double heardAt = 0;
};

}  // namespace mark
