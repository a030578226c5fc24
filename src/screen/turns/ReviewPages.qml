import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// One page of the review. Next keeps its place, so that a run of reports can be turned without looking.
ColumnLayout {
    id: pages

    required property TurnReview review

    spacing: Theme.gap

    PageView {
        objectName: "reviewPage"
        Layout.fillWidth: true
        Layout.fillHeight: true
        page: pages.review.page
    }

    RowLayout {
        Layout.fillHeight: false
        Layout.rightMargin: Theme.scrollGutter
        spacing: Theme.gap

        Button {
            objectName: "replayBattle"
            visible: pages.review.showsReport
            text: "Replay"
            iconName: "play"
            onClicked: pages.review.replayAction()
        }

        Button {
            objectName: "showLog"
            visible: pages.review.showsReport
            text: "Log"
            iconName: "log"
            onClicked: pages.review.showLog()
        }

        Item { Layout.fillWidth: true }

        PrimaryButton {
            objectName: "reviewNext"
            Layout.preferredWidth: Theme.px(190)
            text: "Next"
            iconName: "next"
            onClicked: pages.review.reviewNext()
        }
    }
}
