#pragma once

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/QQmlEngine>

class QQuickWindow;

namespace kinu {

// Gives `videoOutput` (a VideoOutput item) one blank frame once its window has drawn its first
// frame, and is `done` when the window has drawn that one too. The window then has its video
// pipeline built (the material, its shaders and the frame's textures), which the first video
// of a process would otherwise build while it opens: some 5 ms of held frames on this machine.
// The first frame of the page is not held: the blank frame comes only after it.
class VideoPipelineWarmup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)
    Q_PROPERTY(bool done READ done NOTIFY doneChanged)

public:
    using QObject::QObject;

    QObject *videoOutput() const { return m_output; }
    void setVideoOutput(QObject *output);
    bool done() const { return m_step == Step::Done; }

signals:
    void videoOutputChanged();
    void doneChanged();

private:
    enum class Step { WaitingForWindow, WaitingForFirstFrame, FrameGiven, Done };
    void follow(QQuickWindow *window);
    void onFrameSwapped();

    QPointer<QObject> m_output;
    QMetaObject::Connection m_swaps;
    Step m_step = Step::WaitingForWindow;
};

} // namespace kinu
