pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The session builder (route "workout"): the placeholder while the questions
// load, the questions with "BUILD SESSION", or the error screen.
KinuPage {
    id: page

    background: null

    SessionBuilderModel {
        id: builder
    }

    PageStatusSwitch {
        anchors.fill: parent
        status: builder.status

        placeholder: SessionBuilderLoading {}

        content: SessionBuilderInput {
            builder: builder
        }
    }
}
