import QtQuick
import Tendwell.Views.Login

GreenHouseLoginView {
    id: view

    objectName: "GreenHouseLoginView"

    LoginPage {
        view: view
    }
}
