import QtQuick
import Tendwell.Views.Login

BreedingLogin {
    id: view

    objectName: "BreedingLogin"

    LoginPage {
        view: view
    }
}
