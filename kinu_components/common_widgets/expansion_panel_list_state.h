#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlListProperty>

#include <optional>

namespace kinu {

// The state of a `KinuExpansionPanelList` in radio mode: which panel value is
// open (none at first). A panel is open when its value equals the open value;
// an open panel has a gap of 16 before it (unless it is first or follows an
// open panel) and after it (unless it is last).
class KinuExpansionPanelListState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The panels (objects with a text `value`, such as a record's id as its
    // decimal text), in order, and their values.
    Q_PROPERTY(QQmlListProperty<QObject> panels READ panels NOTIFY valuesChanged)
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(int count READ count NOTIFY valuesChanged)
    Q_PROPERTY(bool hasOpenPanel READ hasOpenPanel NOTIFY openChanged)
    // The open panel's value; empty while none is open (`hasOpenPanel` tells
    // that apart from an open panel whose value is empty).
    Q_PROPERTY(QString openValue READ openValue NOTIFY openChanged)
    Q_PROPERTY(QList<bool> openStates READ openStates NOTIFY openChanged)
    Q_PROPERTY(QList<int> gapsBefore READ gapsBefore NOTIFY openChanged)
    Q_PROPERTY(QList<int> gapsAfter READ gapsAfter NOTIFY openChanged)

public:
    static constexpr int kGap = 16;

    using QObject::QObject;

    QQmlListProperty<QObject> panels();
    void setPanels(const QList<QObject *> &panels);
    QStringList values() const { return m_values; }
    int count() const { return static_cast<int>(m_panels.size()); }
    Q_INVOKABLE QObject *panelAt(int index) const { return m_panels.value(index); }
    void setValues(const QStringList &values);
    bool hasOpenPanel() const { return m_openValue.has_value(); }
    QString openValue() const { return m_openValue.value_or(QString()); }
    QList<bool> openStates() const;
    QList<int> gapsBefore() const;
    QList<int> gapsAfter() const;

    // A tap on the header of panel `index`: the panels open with it are
    // reported closed, then the open value becomes none (it was open) or its
    // value, then the panel is reported with its new state.
    Q_INVOKABLE void tapHeader(int index);

signals:
    void valuesChanged();
    void openChanged();
    // The list's `expansionCallback`.
    void expansionChanged(int panelIndex, bool isExpanded);

private:
    bool isOpen(int index) const;
    Q_SLOT void readPanelValues();
    void watch(QObject *panel);

    static void appendPanel(QQmlListProperty<QObject> *list, QObject *panel);
    static qsizetype panelCount(QQmlListProperty<QObject> *list);
    static QObject *panelAt(QQmlListProperty<QObject> *list, qsizetype index);
    static void clearPanels(QQmlListProperty<QObject> *list);

    QList<QObject *> m_panels;
    QStringList m_values;
    std::optional<QString> m_openValue;
};

} // namespace kinu
