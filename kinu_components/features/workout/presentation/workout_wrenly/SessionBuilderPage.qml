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

    SessionBuilderLoading {
        anchors.fill: parent
        visible: builder.status === "loading"
    }

    // One layout at a time (a Repeater, as Qt 6.4's Loader cannot make
    // bound components).
    Repeater {
        model: builder.status === "data" ? 1 : 0

        delegate: SessionBuilderInput {
            width: page.width
            height: page.height
            builder: builder
        }
    }

    Repeater {
        model: builder.status === "error" ? 1 : 0

        delegate: ErrorScreen {
            width: page.width
            height: page.height
        }
    }
}
