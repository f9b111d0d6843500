/*
 * Flattens categories and their entries into one list of rows for a view. setCategories builds the
 * rows and swaps them in under a model reset, and the role table turns a row into the values that
 * data returns. The source categories are kept beside the rows so that an equal list can be
 * recognised later.
 */
#include "features/assessments/provider/assessment_list_rows.h"

#include "utils/extensions/string_extension.h"
#include "utils/helpers/row_roles.h"

namespace kinu {

namespace {

using Row = AssessmentListRows::Row;

// A row with a heading alone still answers the entry roles, with empty strings and false, so a
// delegate need not handle undefined values.
const RowRoles<Row, 6> kRoles({{
    {AssessmentListRows::HeadingRole, "heading",
     [](const Row &row) -> QVariant {
         return row.heading;
     }},
    {AssessmentListRows::IsEntryRole, "isEntry",
     [](const Row &row) -> QVariant {
         return row.entry.has_value();
     }},
    {AssessmentListRows::NameRole, "name",
     [](const Row &row) -> QVariant {
         return row.entry ? row.entry->name : QString();
     }},
    {AssessmentListRows::DescriptionRole, "description",
     [](const Row &row) -> QVariant {
         return row.entry ? row.entry->description : QString();
     }},
    {AssessmentListRows::ThumbnailRole, "thumbnail",
     [](const Row &row) -> QVariant {
         return row.entry ? row.entry->thumbnail : QString();
     }},
    {AssessmentListRows::IsCompletedRole, "isCompleted",
     [](const Row &row) -> QVariant {
         return row.entry && row.entry->isCompleted;
     }},
}});

} // namespace

void AssessmentListRows::setCategories(const QList<AssessmentCategory> &categories) {
    // While there are no rows, even an equal list goes on to the reset below.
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
            // Only the first entry takes the heading: a category "Sleep" with entries A and B
            // gives the rows ("Sleep", A) and ("", B).
            rows.push_back({first ? heading : QString(), info});
            first = false;
        }
    }
    // Views must hear of the reset before the rows change, so the new rows are built in full first
    // and both members are replaced between the two calls.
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
    return kRoles.rowCount(m_rows, parent);
}

QVariant AssessmentListRows::data(const QModelIndex &index, int role) const {
    return kRoles.data(m_rows, index, role);
}

QHash<int, QByteArray> AssessmentListRows::roleNames() const {
    return kRoles.roleNames();
}

} // namespace kinu
