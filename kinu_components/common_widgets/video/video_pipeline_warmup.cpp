#include "common_widgets/video/video_pipeline_warmup.h"

#include <QtMultimedia/QVideoFrame>
#include <QtMultimedia/QVideoFrameFormat>
#include <QtMultimedia/QVideoSink>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <cstring>

namespace kinu {

void VideoPipelineWarmup::setVideoOutput(QObject *output) {
    if (output == m_output) {
        return;
    }
    m_output = output;
    emit videoOutputChanged();
    if (auto *item = qobject_cast<QQuickItem *>(output)) {
        connect(item, &QQuickItem::windowChanged, this, &VideoPipelineWarmup::follow);
        follow(item->window());
    }
}

void VideoPipelineWarmup::follow(QQuickWindow *window) {
    if (window == nullptr || m_step != Step::WaitingForWindow) {
        return;
    }
    m_step = Step::WaitingForFirstFrame;
    // Swaps are reported on the render thread; the steps run on this one.
    m_swaps = connect(window, &QQuickWindow::frameSwapped, this,
                      &VideoPipelineWarmup::onFrameSwapped, Qt::QueuedConnection);
    window->update();
}

void VideoPipelineWarmup::onFrameSwapped() {
    QVideoSink *sink = m_output ? m_output->property("videoSink").value<QVideoSink *>() : nullptr;
    if (m_step == Step::WaitingForFirstFrame && sink != nullptr) {
        // The pixel format of the module's videos (H.264 and the others decode to YUV 4:2:0),
        // black.
        QVideoFrame frame(QVideoFrameFormat(QSize(16, 16), QVideoFrameFormat::Format_YUV420P));
        if (frame.map(QVideoFrame::WriteOnly)) {
            std::memset(frame.bits(0), 16, size_t(frame.mappedBytes(0)));
            std::memset(frame.bits(1), 128, size_t(frame.mappedBytes(1)));
            std::memset(frame.bits(2), 128, size_t(frame.mappedBytes(2)));
            frame.unmap();
        }
        m_step = Step::FrameGiven;
        sink->setVideoFrame(frame);
        return;
    }
    if (m_step == Step::FrameGiven || sink == nullptr) {
        disconnect(m_swaps);
        m_step = Step::Done;
        emit doneChanged();
    }
}

} // namespace kinu
