import QtQuick
import Tendwell.Views.User

ChangePasswordView {
    id: view

    objectName: "ChangePasswordView"

    PasswordForm {
        view: view
    }
}
