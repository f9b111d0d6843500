import QtQuick
import QtQuick.Controls.Basic
import Kinu.Components

// A picture from the network at `url`, `width` by `height`, scaled by `fit`
// (an Image.fillMode): a spinner while it loads, an error mark when it fails,
// EmptyImage when there is no address. Loads through the engine's network
// access (the module's image cache). `description` names it for accessibility.
// With a `radius`, the picture is drawn once with rounded corners (its
// corners then show whatever lies beneath, whatever its colour).
Item {
    id: root

    property string url
    property int fit: Image.PreserveAspectFit
    property string description
    property real radius: 0
    readonly property int status: url === "" ? Image.Null : image.status

    implicitWidth: 160
    implicitHeight: 120
    Accessible.role: Accessible.Graphic
    Accessible.name: description
    // A picture without words is decoration a screen reader passes over.
    Accessible.ignored: description === ""

    // The parts of the other states are made only in them, so that a list of
    // pictures makes little per row.
    Loader {
        anchors.fill: parent
        active: root.url === ""
        sourceComponent: EmptyImage {}
    }

    Image {
        id: image

        objectName: "cachedImagePicture"
        anchors.fill: parent
        source: root.url
        fillMode: root.fit
        asynchronous: true
        visible: status === Image.Ready && root.radius <= 0
        onStatusChanged: {
            if (status === Image.Ready && root.radius > 0)
                (rounded.item as Canvas)?.loadImage(source);
        }
    }

    Loader {
        id: rounded

        anchors.fill: parent
        active: root.radius > 0
        visible: image.status === Image.Ready
        onLoaded: {
            if (image.status === Image.Ready)
                (item as Canvas).loadImage(image.source);
        }

        sourceComponent: Canvas {
            objectName: "cachedImageRounded"
            onImageLoaded: requestPaint()
            onVisibleChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()

            onPaint: {
                const ctx = getContext("2d");
                ctx.reset();
                const iw = image.implicitWidth;
                const ih = image.implicitHeight;
                const picture = image.source;
                if (!isImageLoaded(picture) || iw <= 0 || ih <= 0 || width <= 0 || height <= 0)
                    return;
                const r = Math.min(root.radius, width / 2, height / 2);
                ctx.beginPath();
                ctx.roundedRect(0, 0, width, height, r, r);
                ctx.clip();
                if (root.fit === Image.PreserveAspectCrop) {
                    // Cover: the middle of the picture at the box's proportions.
                    const scale = Math.max(width / iw, height / ih);
                    const sw = width / scale;
                    const sh = height / scale;
                    ctx.drawImage(picture, (iw - sw) / 2, (ih - sh) / 2, sw, sh, 0, 0, width, height);
                } else if (root.fit === Image.PreserveAspectFit) {
                    const scale = Math.min(width / iw, height / ih);
                    const dw = iw * scale;
                    const dh = ih * scale;
                    ctx.drawImage(picture, 0, 0, iw, ih, (width - dw) / 2, (height - dh) / 2, dw, dh);
                } else {
                    ctx.drawImage(picture, 0, 0, iw, ih, 0, 0, width, height);
                }
            }
        }
    }

    BusyIndicator {
        objectName: "cachedImageLoading"
        anchors.centerIn: parent
        width: Math.min(36, root.width, root.height)
        height: width
        running: image.status === Image.Loading
        visible: running
        Accessible.name: qsTr("Loading")
        palette.dark: Theme.app.primary
    }

    Loader {
        anchors.centerIn: parent
        width: Math.min(24, root.width, root.height)
        height: width
        active: image.status === Image.Error

        sourceComponent: GlyphIcon {
            objectName: "cachedImageError"
            glyph: "error"
            color: Theme.colors.kinuBlack
        }
    }
}
