#pragma once

#include <boost/json.hpp>

#include <QtCore/QString>

namespace kinu {

// The host's "clearUserData" call: the user whose stored data goes, and
// whether that user's answers not yet delivered go with it.
struct UserDataErasure {
    QString userId;
    bool discardPending = false;

    // Reads {"userId": text, "discardPending": true or false (optional)};
    // throws std::invalid_argument for anything else or an empty user id.
    static UserDataErasure fromArguments(const boost::json::value &arguments);
};

} // namespace kinu
