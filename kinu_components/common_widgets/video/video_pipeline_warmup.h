#pragma once

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>

namespace kinu {

// Builds the window's video pipeline (the material, its shaders and the frame's textures) before
// the first video of a process opens, which would otherwise build it while it opens: some 5 ms
// of held frames on this machine. Nothing of it is on the way to the window's first frame: once
// `window` has drawn that frame, the media backend is loaded off the UI thread (where the
// application has not loaded it already), and only then is a video output `wanted`. The
// VideoOutput item given as `videoOutput` then gets one blank frame, and the warm-up is `done`
// when the window has drawn that one too.
class VideoPipelineWarmup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool wanted READ wanted NOTIFY wantedChanged)
    Q_PROPERTY(QObject *videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)
    Q_PROPERTY(bool done READ done NOTIFY doneChanged)

public:
    using QObject::QObject;

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    bool wanted() const { return m_step == Step::WantingOutput || m_step == Step::FrameGiven; }
    QObject *videoOutput() const { return m_output; }
    void setVideoOutput(QObject *output);
    bool done() const { return m_step == Step::Done; }

signals:
    void windowChanged();
    void wantedChanged();
    void videoOutputChanged();
    void doneChanged();

private:
    enum class Step {
        WaitingForWindow,
        WaitingForFirstFrame,
        WaitingForBackend,
        WantingOutput,
        FrameGiven,
        Done
    };
    void watchOutput();
    void onFrameSwapped();
    void giveFrame();
    void moveTo(Step step);

    QPointer<QQuickWindow> m_window;
    QPointer<QObject> m_output;
    QMetaObject::Connection m_swaps;
    Step m_step = Step::WaitingForWindow;
};

} // namespace kinu
