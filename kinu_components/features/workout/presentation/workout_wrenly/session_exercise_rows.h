#pragma once

#include <QtCore/QAbstractListModel>
#include <QtQml/QQmlEngine>

namespace kinu {

// The exercises of one block on the session overview, each once whatever the
// block's repetitions: its name, its picture and its video.
class SessionExerciseRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the rows belong to a session overview block")

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        ImageUrlRole,
        VideoUrlRole,
    };

    struct Exercise {
        QString name;
        QString imageUrl;
        QString videoUrl;
    };

    SessionExerciseRows(QList<Exercise> exercises, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Exercise> m_exercises;
};

} // namespace kinu
