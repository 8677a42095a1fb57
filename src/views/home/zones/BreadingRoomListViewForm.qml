import QtQuick
import Tendwell.Views.Zones

BreadingRoomListView {
    id: view

    objectName: "BreadingRoomListView"

    RoomListPage {
        view: view
    }
}
