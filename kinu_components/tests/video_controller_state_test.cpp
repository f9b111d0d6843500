// The video controller's life as one state moved on by events: every (state, event) pair and
// the state it leads to.

#include "kinu_media/video_controller_state.h"

#include <gtest/gtest.h>

#include <string>

using kinu::media::nextVideoControllerState;
using kinu::media::VideoControllerEvent;
using kinu::media::VideoControllerState;

namespace {

TEST(VideoControllerState, EachEventLeadsWhereTheControllerCanGo) {
    using S = VideoControllerState;
    using E = VideoControllerEvent;
    const E events[] = {E::Open, E::Loaded, E::Buffered, E::Reopen, E::Fail, E::Release};
    struct Row {
        S from;
        // The state after each event of `events`, in its order.
        S to[std::size(events)];
    } rows[] = {
        // Each row: from, then after open, loaded, buffered, reopen, fail, release.
        {S::Unopened, {S::Opening, S::Unopened, S::Unopened, S::Unopened, S::Failed, S::Released}},
        // A broken-off download going to the network, or a damaged file fetched again, before
        // the first load is still the first opening.
        {S::Opening, {S::Opening, S::Ready, S::Ready, S::Opening, S::Failed, S::Released}},
        // Once initialised, an error is the video's: it stays initialised.
        {S::Ready, {S::Ready, S::Ready, S::Ready, S::Reopening, S::Ready, S::Released}},
        // Only the load of the new opening ends a reopening.
        {S::Reopening,
         {S::Reopening, S::Ready, S::Reopening, S::Reopening, S::Reopening, S::Released}},
        {S::Failed, {S::Failed, S::Failed, S::Failed, S::Failed, S::Failed, S::Released}},
        {S::Released,
         {S::Released, S::Released, S::Released, S::Released, S::Released, S::Released}},
    };
    for (const Row &row : rows) {
        for (std::size_t i = 0; i < std::size(events); ++i) {
            EXPECT_EQ(nextVideoControllerState(row.from, events[i]), row.to[i])
                << name(row.from) << " on " << name(events[i]) << " gave "
                << name(nextVideoControllerState(row.from, events[i]));
        }
    }
}

} // namespace
