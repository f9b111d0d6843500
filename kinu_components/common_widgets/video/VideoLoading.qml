import QtQuick
import Kinu.Components

// The placeholder of a video that is not ready yet: the module's shimmer over a white block
// with the medium corner radius, filling the space it is given.
LoadingShapes {
    objectName: "videoLoading"

    ShimmerBlock {
        width: parent.width
        height: parent.height
        radius: Theme.mediumRadius
    }
}
