import QtQuick
import Tendwell.Views.User

OrvelChangePasswordView {
    id: view

    objectName: "OrvelChangePasswordView"

    PasswordForm {
        view: view
    }
}
