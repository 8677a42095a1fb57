#pragma once
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <functional>

class QQuickItem;

// The platform's save dialog: the user picks the folder and name for a file.
// The choice is final; an empty path means the user cancelled.
class SaveDialog {
public:
    using Chosen = std::function<void(const QString &path)>;
    // Opens the dialog over the window of `over` with a suggested name.
    static void choose(QQuickItem *over, const QString &title, const QString &suggested,
        const QString &filter, Chosen chosen);
    // Stands in for the dialog (a test, a desktop host); null restores the dialog.
    static void setChooser(std::function<void(const QString &suggested, Chosen)> chooser);
};

// What the dialog's layout reports back: the user's choice, once.
class SaveDialogReply : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by SaveDialog")
public:
    explicit SaveDialogReply(SaveDialog::Chosen chosen, QObject *parent = nullptr);
    Q_INVOKABLE void done(bool accepted, const QUrl &file);

private:
    SaveDialog::Chosen chosen_;
};
