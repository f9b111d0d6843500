#pragma once

#include <QtCore/QObject>

class QGuiApplication;

namespace kinu::media {

// Whether the app is in the foreground or the background, from the application state the
// platform reports (QGuiApplication::applicationState and its applicationStateChanged signal).
// Hidden and suspended count as the background; active and inactive (a passing system overlay
// on a phone, another window focused on a desktop) as the foreground.
class AppLifecycle : public QObject {
    Q_OBJECT
    Q_PROPERTY(Qt::ApplicationState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool inBackground READ inBackground NOTIFY stateChanged)

public:
    // Follows `application` (the running QGuiApplication by default; none in a core-only
    // program, which then stays in the foreground).
    explicit AppLifecycle(QGuiApplication *application = nullptr, QObject *parent = nullptr);

    Qt::ApplicationState state() const { return m_state; }
    bool inBackground() const { return isBackground(m_state); }

    static bool isBackground(Qt::ApplicationState state);

public slots:
    // What the application's applicationStateChanged signal is connected to.
    void applyState(Qt::ApplicationState state);

signals:
    void stateChanged();
    // The app went from the foreground to the background, and back.
    void background();
    void foreground();

private:
    Qt::ApplicationState m_state = Qt::ApplicationActive;
};

} // namespace kinu::media
