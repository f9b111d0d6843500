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

    // One of the three layouts at a time (a Repeater, as Qt 6.4's Loader
    // cannot make bound components).
    Repeater {
        model: assessments.ready ? 1 : 0

        delegate: AssessmentsContentList {
            width: page.width
            height: page.height
            rows: assessments.rows
            onEntryTapped: row => assessments.openEntry(row)
        }
    }

    Repeater {
        model: assessments.loading ? 1 : 0

        delegate: AssessmentsLoadingList {
            width: page.width
            height: page.height
        }
    }

    Repeater {
        model: assessments.failed ? 1 : 0

        delegate: ErrorScreen {
            width: page.width
            height: page.height
        }
    }
}
