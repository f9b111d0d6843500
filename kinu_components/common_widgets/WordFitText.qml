import QtQuick

// A text that wraps at its words, drawn in `textStyle`. Where one word is wider
// than the line (large text, a long word), the whole text is drawn smaller,
// just enough for that word to keep whole on its line.
Text {
    id: root

    property font textStyle

    // The advance of the text's widest word in `textStyle`.
    readonly property real widestWord: {
        // Measured again whenever the style changes (the text scale does).
        if (styleMetrics.font.pixelSize <= 0)
            return 0;
        let widest = 0;
        for (const word of text.split(/\s+/))
            widest = Math.max(widest, styleMetrics.advanceWidth(word));
        return widest;
    }
    readonly property bool fits: width <= 0 || widestWord <= width

    // Breaks inside a word only where it cannot be measured (a style without
    // a pixel size).
    wrapMode: Text.Wrap
    font: fits ? textStyle : Qt.font({
        "family": textStyle.family,
        "pixelSize": Math.max(1, Math.floor(textStyle.pixelSize * (width - 1) / widestWord)),
        "weight": textStyle.weight
    })

    FontMetrics {
        id: styleMetrics

        font: root.textStyle
    }
}
