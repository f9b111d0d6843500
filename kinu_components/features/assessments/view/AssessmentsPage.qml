pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// The assessments start page: the user's categories with their series and
// single assessments, by the state of the list: the loading placeholder, the
// common error screen, or the list (which stays while it reloads).
KinuPage {
    id: page

    background: null

    AssessmentsPageModel {
        id: assessments
    }

    OfflineNotice {
        id: offlineNotice

        active: assessments.status === PageStatus.Data
    }

    PageStatusSwitch {
        anchors.top: offlineNotice.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        status: assessments.status

        placeholder: AssessmentsLoadingList {}

        content: AssessmentsContentList {
            rows: assessments.rows
            onEntryTapped: row => assessments.openEntry(row)
        }
    }
}
