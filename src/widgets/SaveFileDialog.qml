import QtQuick
import QtQuick.Dialogs
import Tendwell.Widgets

// The save dialog, with Chinese labels also where the platform has none.
FileDialog {
    required property SaveDialogReply reply

    fileMode: FileDialog.SaveFile
    acceptLabel: "保存"
    rejectLabel: "取消"
    onAccepted: reply.done(true, selectedFile)
    onRejected: reply.done(false, "")
}
