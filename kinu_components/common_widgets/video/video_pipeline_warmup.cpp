/*
 * Pushes one tiny black frame through a video output, a step at a time: a window, its first drawn
 * frame, the media backend, an output, the frame given, done. moveTo() makes each change of step
 * and signals it. The window and the output may be set in either order, since watchOutput() goes
 * on only when step, window and output are all in place.
 */
#include "common_widgets/video/video_pipeline_warmup.h"

#include "common_widgets/after_frame_drawn.h"

#include <kinu_media/media_backend_preload.h>

#include <QtMultimedia/QVideoFrame>
#include <QtMultimedia/QVideoFrameFormat>
#include <QtMultimedia/QVideoSink>

#include <cstring>

namespace kinu {

void VideoPipelineWarmup::setWindow(QQuickWindow *window) {
    if (window == m_window) {
        return;
    }
    m_window = window;
    emit windowChanged();
    // Only the first non-null window starts the sequence; a later one just replaces the stored
    // pointer.
    if (window == nullptr || m_step != Step::WaitingForWindow) {
        return;
    }
    moveTo(Step::WaitingForFirstFrame);
    afterFrameDrawn(window, this, [this] {
        moveTo(Step::WaitingForBackend);
        media::afterMediaBackendLoaded(this, [this] { moveTo(Step::WantingOutput); });
    });
}

void VideoPipelineWarmup::setVideoOutput(QObject *output) {
    if (output == m_output) {
        return;
    }
    m_output = output;
    emit videoOutputChanged();
    watchOutput();
}

void VideoPipelineWarmup::watchOutput() {
    if (m_step != Step::WantingOutput || !m_output || !m_window || m_swaps) {
        return;
    }
    // Given once the window has drawn the output's first frame (its sink is made by then).
    // Swaps are reported on the render thread; the steps run on this one.
    m_swaps = connect(m_window, &QQuickWindow::frameSwapped, this,
                      &VideoPipelineWarmup::onFrameSwapped, Qt::QueuedConnection);
    // An idle window may swap no frames, so one is asked for.
    m_window->update();
}

void VideoPipelineWarmup::onFrameSwapped() {
    switch (m_step) {
    case Step::WantingOutput:
        giveFrame();
        return;
    case Step::FrameGiven:
        disconnect(m_swaps);
        moveTo(Step::Done);
        return;
    // A swap queued before the disconnect can still arrive once the step is Done; it is ignored
    // here.
    default:
        return;
    }
}

void VideoPipelineWarmup::giveFrame() {
    QVideoSink *sink = m_output ? m_output->property("videoSink").value<QVideoSink *>() : nullptr;
    // The step stays as it is, so the next swap tries again.
    if (sink == nullptr) {
        return;
    }
    // The pixel format of the module's videos (H.264 and the others decode to YUV 4:2:0),
    // black.
    QVideoFrame frame(QVideoFrameFormat(QSize(16, 16), QVideoFrameFormat::Format_YUV420P));
    if (frame.map(QVideoFrame::WriteOnly)) {
        // In video-range YUV, black is luma 16 with neutral chroma 128; zeroes in all three planes
        // would show as green.
        std::memset(frame.bits(0), 16, size_t(frame.mappedBytes(0)));
        std::memset(frame.bits(1), 128, size_t(frame.mappedBytes(1)));
        std::memset(frame.bits(2), 128, size_t(frame.mappedBytes(2)));
        frame.unmap();
    }
    moveTo(Step::FrameGiven);
    sink->setVideoFrame(frame);
}

void VideoPipelineWarmup::moveTo(Step step) {
    const bool wasWanted = wanted();
    m_step = step;
    if (wanted() != wasWanted) {
        emit wantedChanged();
    }
    // A wantedChanged handler may already have set the output and connected the swaps, in which
    // case watchOutput() returns at once; an output set earlier is picked up here.
    if (step == Step::WantingOutput) {
        watchOutput();
    }
    if (step == Step::Done) {
        emit doneChanged();
    }
}

} // namespace kinu
