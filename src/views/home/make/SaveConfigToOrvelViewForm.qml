import QtQuick
import Tendwell.Views.Make

SaveConfigToOrvelView {
    id: view

    objectName: "SaveConfigToOrvelView"

    ConfigSaveForm {
        view: view
    }
}
