#include "features/health_score/presentation/body_flag_rows.h"

#include "features/health_score/presentation/body_flag_status_color.h"
#include "features/health_score/presentation/health_score_spoken_texts.h"
#include "utils/extensions/id_text.h"

#include <QtGui/QColor>

namespace kinu {

void BodyFlagRows::setFlags(const QList<UserBodyFlag> &flags) {
    if (flags == m_flags) {
        return;
    }
    beginResetModel();
    m_flags = flags;
    endResetModel();
}

int BodyFlagRows::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_flags.size());
}

QVariant BodyFlagRows::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_flags.size()) {
        return {};
    }
    const UserBodyFlag &flag = m_flags[index.row()];
    switch (role) {
    case BodySegmentIdRole:
        return idText(flag.bodySegmentId);
    case LabelRole:
        return flag.label;
    case StatusRole:
        return flag.status;
    case StatusColorRole:
        return QColor::fromRgba(bodyFlagStatusColor(flag.status));
    case SpokenTextRole:
        return bodyFlagSpokenText(flag.label, flag.status);
    default:
        return {};
    }
}

QHash<int, QByteArray> BodyFlagRows::roleNames() const {
    return {{BodySegmentIdRole, "bodySegmentId"},
            {LabelRole, "label"},
            {StatusRole, "status"},
            {StatusColorRole, "statusColor"},
            {SpokenTextRole, "spokenText"}};
}

} // namespace kinu
