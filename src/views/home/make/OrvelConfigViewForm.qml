import QtQuick
import Tendwell.Views.Make

OrvelConfigView {
    id: view

    objectName: "OrvelConfigView"

    ConfigListForm {
        view: view
    }
}
