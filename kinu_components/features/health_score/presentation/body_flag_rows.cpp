/*
 * Serves the body flags to QML from one role table, which rowCount(), data() and roleNames() all
 * consult, so names and values of a role stay together. The colour and the spoken text are not
 * stored: their table entries work them out from the flag's label and status. setFlags() swaps the
 * whole list under a model reset, while retranslate() leaves the rows in place and announces only
 * the text that depends on the language.
 */
#include "features/health_score/presentation/body_flag_rows.h"

#include "features/health_score/presentation/body_flag_status_color.h"
#include "features/health_score/presentation/health_score_spoken_texts.h"
#include "utils/extensions/id_text.h"
#include "utils/helpers/row_roles.h"

#include <QtGui/QColor>

namespace kinu {

namespace {

const RowRoles<UserBodyFlag, 5> kRoles({{
    {BodyFlagRows::BodySegmentIdRole, "bodySegmentId",
     [](const UserBodyFlag &flag) -> QVariant {
         return idText(flag.bodySegmentId);
     }},
    {BodyFlagRows::LabelRole, "label",
     [](const UserBodyFlag &flag) -> QVariant {
         return flag.label;
     }},
    {BodyFlagRows::StatusRole, "status",
     [](const UserBodyFlag &flag) -> QVariant {
         return flag.status;
     }},
    {BodyFlagRows::StatusColorRole, "statusColor",
     [](const UserBodyFlag &flag) -> QVariant {
         return QColor::fromRgba(bodyFlagStatusColor(flag.status));
     }},
    {BodyFlagRows::SpokenTextRole, "spokenText",
     [](const UserBodyFlag &flag) -> QVariant {
         return bodyFlagSpokenText(flag.label, flag.status);
     }},
}});

} // namespace

void BodyFlagRows::setFlags(const QList<UserBodyFlag> &flags) {
    // A reset makes attached views rebuild their rows, so an equal list returns before it.
    if (flags == m_flags) {
        return;
    }
    beginResetModel();
    m_flags = flags;
    endResetModel();
}

void BodyFlagRows::retranslate() {
    // With no rows the last index would be -1, which is invalid; three rows announce 0 to 2.
    if (!m_flags.isEmpty()) {
        emit dataChanged(index(0), index(int(m_flags.size()) - 1), {SpokenTextRole});
    }
}

int BodyFlagRows::rowCount(const QModelIndex &parent) const {
    return kRoles.rowCount(m_flags, parent);
}

QVariant BodyFlagRows::data(const QModelIndex &index, int role) const {
    return kRoles.data(m_flags, index, role);
}

QHash<int, QByteArray> BodyFlagRows::roleNames() const {
    return kRoles.roleNames();
}

} // namespace kinu
