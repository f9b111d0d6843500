/*
 * Hands a video sink to a controller and takes it back as the pair changes. link() undoes the old
 * pair before it stores the new one, and unlink() forgets both, so linking the same pair again
 * later takes effect.
 */
#include "common_widgets/video/video_output_link.h"

#include "kinu_media/video_controller.h"

#include <QtMultimedia/QVideoSink>

namespace kinu {

static QVideoSink *sinkOf(QObject *output) {
    return output != nullptr ? output->property("videoSink").value<QVideoSink *>() : nullptr;
}

VideoOutputLink::~VideoOutputLink() {
    unlink();
}

void VideoOutputLink::link(media::VideoController *controller, QObject *output) {
    if (controller == m_controller && output == m_output) {
        return;
    }
    unlink();
    m_controller = controller;
    m_output = output;
    if (m_controller) {
        m_controller->addOutput(sinkOf(output));
        if (output != nullptr) {
            const auto turn = [controller, output] {
                output->setProperty("orientation", controller->orientation());
            };
            turn();
            // With the controller as sender and the output as context, Qt drops the connection
            // when either is destroyed, so the lambda's raw pointers are not used after that.
            m_orientation = QObject::connect(
                controller, &media::VideoController::orientationChanged, output, turn);
        }
    }
}

void VideoOutputLink::unlink() {
    if (m_controller && m_output) {
        m_controller->removeOutput(sinkOf(m_output));
    }
    QObject::disconnect(m_orientation);
    m_controller.clear();
    m_output.clear();
}

} // namespace kinu
