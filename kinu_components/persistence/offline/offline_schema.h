#pragma once

#include <QtCore/QStringList>

#include <vector>

namespace kinu {

// One step of the offline database's schema: the statements that take a
// database of version `version - 1` to `version`. Steps run in order, each in
// a transaction of its own, so a database of any earlier version is brought
// up to date in place and keeps what it holds.
struct OfflineSchemaStep {
    int version = 0;
    QStringList statements;
};

// The module's schema, oldest step first. A table joins the database as a new
// step at the end; a step once shipped is never changed.
const std::vector<OfflineSchemaStep> &offlineSchemaSteps();

} // namespace kinu
