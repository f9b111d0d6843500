#pragma once

#ifndef Q_MOC_RUN // moc cannot parse the C++20 headers behind these
#include <kinu_state/kinu_state.h>
#endif

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlParserStatus>

namespace kinu {

// The companion of AssessmentCounter: watches assessmentsCounterProvider and
// gives the count as the counter reads it ("3/10 complete").
class AssessmentCounterModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int completed READ completed NOTIFY countChanged)
    Q_PROPERTY(int total READ total NOTIFY countChanged)
    Q_PROPERTY(QString text READ text NOTIFY countChanged)

public:
    using QObject::QObject;

    int completed() const { return m_completed; }
    int total() const { return m_total; }
    QString text() const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void countChanged();

private:
    state::Subscription m_subscription;
    int m_completed = 0;
    int m_total = 0;
};

} // namespace kinu
