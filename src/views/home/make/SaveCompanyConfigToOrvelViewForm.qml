import QtQuick
import Tendwell.Views.Make

SaveCompanyConfigToOrvelView {
    id: view

    objectName: "SaveCompanyConfigToOrvelView"

    ConfigSaveForm {
        view: view
    }
}
