import QtQuick
import Tendwell.Style

// The short notice of a refused house password, shown over the password box.
Rectangle {
    objectName: "OrvelLoginTitle"
    width: 260
    height: 130
    radius: 14
    color: Theme.chip
    Accessible.role: Accessible.AlertMessage
    Accessible.name: "登录提示：密码错误"

    Text {
        x: 16
        y: 10
        text: "登录提示"
        color: "#CFE3D5"
        font.family: Theme.font
        font.pixelSize: 20
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        text: "密码错误"
        color: Theme.inverse
        font.family: Theme.font
        font.pixelSize: 32
        font.bold: true
    }
}
