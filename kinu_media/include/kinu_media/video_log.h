#pragma once

#include <QtCore/QLoggingCategory>

namespace kinu::media {

// What a video goes through, step by step, from the controller and from its player's thread
// (off unless asked for, as with QT_LOGGING_RULES="kinu.video.debug=true"). Controllers and
// players are named by address: a video's address may carry a signed query.
Q_DECLARE_LOGGING_CATEGORY(lcVideo)

} // namespace kinu::media
