import QtQuick
import Tendwell.Views.Make

QueryCompanyConfigToOrvelView {
    id: view

    objectName: "QueryCompanyConfigToOrvelView"

    ConfigListForm {
        view: view
    }
}
