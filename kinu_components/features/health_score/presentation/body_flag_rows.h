#pragma once

#include "features/health_score/domain/user_body_flag.h"

#include <QtCore/QAbstractListModel>
#include <QtQml/QQmlEngine>

namespace kinu {

// The listed body flags of the health score page, one row each in the order
// the backend sends them: the segment's id as decimal text, its label, its
// status, the status's colour and what a screen reader says of it
// (`spokenText`: "Hips: needs attention").
class BodyFlagRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the rows belong to the health score page")

public:
    enum Role {
        BodySegmentIdRole = Qt::UserRole + 1,
        LabelRole,
        StatusRole,
        StatusColorRole,
        SpokenTextRole,
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces the rows; nothing happens when the flags are the same.
    void setFlags(const QList<UserBodyFlag> &flags);
    // What a screen reader says of each row is read again, in the module's new language.
    void retranslate();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<UserBodyFlag> m_flags;
};

} // namespace kinu
