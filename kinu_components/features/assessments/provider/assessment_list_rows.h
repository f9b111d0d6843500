#pragma once

#include <assessments_repository/assessment_display.h>

#include <QtCore/QAbstractListModel>
#include <QtQml/QQmlEngine>

#include <optional>

namespace kinu {

// The rows of the assessments list, one per entry in category order. The
// first row of a category carries the category's heading: its name in title
// case, or nothing for the catch-all category. A category without entries is
// one row with its heading alone.
class AssessmentListRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the rows belong to the assessments page")

public:
    struct Row {
        QString heading;
        std::optional<AssessmentInfo> entry;
    };

    enum Role {
        HeadingRole = Qt::UserRole + 1,
        IsEntryRole,
        NameRole,
        DescriptionRole,
        ThumbnailRole,
        IsCompletedRole,
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces the rows; nothing happens when the list is the same.
    void setCategories(const QList<AssessmentCategory> &categories);

    // The entry of `row`, or none for a heading alone or a row out of range.
    std::optional<AssessmentInfo> entryAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<AssessmentCategory> m_categories;
    QList<Row> m_rows;
};

} // namespace kinu
