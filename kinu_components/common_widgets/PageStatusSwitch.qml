pragma ComponentBehavior: Bound
import QtQuick
import Kinu.Components

// One of a page's three layouts by the state of its data (a `PageStatus`):
// `placeholder` while it loads, `content` with data, and `error` when it
// failed, the common error screen by default (its "GO BACK" goes one page
// back, or out of the module on the first page). Only the layout of the
// current state exists: each is made when its state comes and destroyed when
// it goes (a Repeater, as Qt 6.4's Loader cannot make bound components), and
// fills this item.
Item {
    id: root

    property int status: PageStatus.Loading
    property Component placeholder
    property Component content
    property Component error: Component {
        ErrorScreen {}
    }

    function fill(item: Item) {
        item.anchors.fill = root;
    }

    Repeater {
        model: root.status === PageStatus.Loading && root.placeholder ? 1 : 0
        delegate: root.placeholder
        onItemAdded: (index, item) => root.fill(item)
    }

    Repeater {
        model: root.status === PageStatus.Data && root.content ? 1 : 0
        delegate: root.content
        onItemAdded: (index, item) => root.fill(item)
    }

    Repeater {
        model: root.status === PageStatus.Error && root.error ? 1 : 0
        delegate: root.error
        onItemAdded: (index, item) => root.fill(item)
    }
}
