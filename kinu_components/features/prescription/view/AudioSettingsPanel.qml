import QtQuick
import Kinu.Components

// The layout both audio settings contents share: the title, the explanation
// in a 240 box (the dialog's width when narrower), the three choice rows of
// `holder` and the confirm button, which closes the dialog as its close
// control does (the opener's close action). The two contents give it their
// own texts.
Column {
    id: root

    property int holder: AudioSettingsContentModel.Prescription
    property string explanation
    property string confirmText

    width: parent ? parent.width : 310
    // The dialog frame takes this name; the column is no node of its own.
    Accessible.name: qsTr("Audio Settings")
    Accessible.ignored: true

    AudioSettingsContentModel {
        id: settings

        holder: root.holder
    }

    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Audio Settings")
        Accessible.role: Accessible.Heading
        Accessible.name: text
        font: Theme.text.headlineMedium
        color: Theme.colors.kinuNavy
    }

    Item {
        width: 1
        height: 8
    }

    Text {
        objectName: "audioSettingsExplanation"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(240, parent.width)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.explanation
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font: Theme.text.bodyMedium
        color: Theme.text.bodyColor
    }

    Item {
        width: 1
        height: 48
    }

    Column {
        x: 24
        width: parent.width - 48
        spacing: 28

        CircleCheckboxListTile {
            objectName: "audioSettingsExerciseName"
            width: parent.width
            title: qsTr("Exercise Name")
            subtitle: qsTr("Exercise name at beginning of set")
            color: Theme.colors.kinuNavy
            value: settings.audioName
            onChanged: settings.setAudioName()
        }

        CircleCheckboxListTile {
            objectName: "audioSettingsTimingCues"
            width: parent.width
            title: qsTr("Timing Cues")
            subtitle: qsTr("Countdowns and half-way notifications")
            color: Theme.colors.kinuNavy
            value: settings.timingCues
            onChanged: settings.setTimingCues()
        }

        CircleCheckboxListTile {
            objectName: "audioSettingsFormTips"
            width: parent.width
            title: qsTr("Form Tips")
            subtitle: qsTr("Guidance on setting up each exercise ")
            color: Theme.colors.kinuNavy
            value: settings.formTips
            onChanged: settings.setFormTips()
        }
    }

    Item {
        width: 1
        height: 80
    }

    FilledButton {
        objectName: "audioSettingsConfirm"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.confirmText
        onClicked: KinuDialog.current()?.closePressed()
    }
}
