#include "assessment_list_rows.h"

#include "utils/extensions/string_extension.h"

namespace kinu {

void AssessmentListRows::setCategories(const QList<AssessmentCategory> &categories) {
    if (categories == m_categories && !m_rows.isEmpty()) {
        return;
    }
    QList<Row> rows;
    for (const AssessmentCategory &category : categories) {
        const QString heading = category.name.isEmpty() ? QString() : toTitleCase(category.name);
        if (category.assessmentInfos.isEmpty()) {
            rows.push_back({heading, std::nullopt});
            continue;
        }
        bool first = true;
        for (const AssessmentInfo &info : category.assessmentInfos) {
            rows.push_back({first ? heading : QString(), info});
            first = false;
        }
    }
    if (!m_rows.isEmpty() && rows.size() == m_rows.size()) {
        // The same rows with new texts or marks (fresh content over stored
        // content): changed in place, so the list keeps where it was scrolled.
        m_categories = categories;
        m_rows = std::move(rows);
        emit dataChanged(index(0), index(static_cast<int>(m_rows.size()) - 1));
        return;
    }
    beginResetModel();
    m_categories = categories;
    m_rows = std::move(rows);
    endResetModel();
}

std::optional<AssessmentInfo> AssessmentListRows::entryAt(int row) const {
    if (row < 0 || row >= m_rows.size()) {
        return std::nullopt;
    }
    return m_rows[row].entry;
}

int AssessmentListRows::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant AssessmentListRows::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size()) {
        return {};
    }
    const Row &row = m_rows[index.row()];
    switch (role) {
    case HeadingRole:
        return row.heading;
    case IsEntryRole:
        return row.entry.has_value();
    case NameRole:
        return row.entry ? row.entry->name : QString();
    case DescriptionRole:
        return row.entry ? row.entry->description : QString();
    case ThumbnailRole:
        return row.entry ? row.entry->thumbnail : QString();
    case IsCompletedRole:
        return row.entry && row.entry->isCompleted;
    default:
        return {};
    }
}

QHash<int, QByteArray> AssessmentListRows::roleNames() const {
    return {{HeadingRole, "heading"},     {IsEntryRole, "isEntry"},
            {NameRole, "name"},           {DescriptionRole, "description"},
            {ThumbnailRole, "thumbnail"}, {IsCompletedRole, "isCompleted"}};
}

} // namespace kinu
