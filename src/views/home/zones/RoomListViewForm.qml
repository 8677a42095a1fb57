import QtQuick
import Tendwell.Views.Zones

RoomListView {
    id: view

    objectName: "RoomListView"

    RoomListPage {
        view: view
    }
}
