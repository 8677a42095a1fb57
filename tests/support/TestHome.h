/*
 * Gives a test its own throwaway home folder and clears the application's shared state around it.
 * The constructor redirects the environment before the resets, and the destructor repeats the
 * resets in reverse order; write() and read() work below the configuration folder.
 */
#pragma once
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "CommonInformation.h"
#include "Communication.h"
#include "Device.h"

// A configuration text ("^" between lines) as a map.
inline PropertyMap mapOf(const QString &text)
{
    Properties p;
    p.saveFromString(text, QStringLiteral("^"));
    return *p.readToObject();
}

// A fresh, temporary home with fresh application state, for one test.
class TestHome {
public:
    TestHome()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", dir.path().toUtf8());
        qputenv("XDG_DOCUMENTS_DIR", (dir.path() + QStringLiteral("/Documents")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (dir.path() + QStringLiteral("/.config")).toUtf8());
        qputenv("XDG_DATA_HOME", (dir.path() + QStringLiteral("/.local/share")).toUtf8());
        Device::reset();
        CommonInformation::reset();
        HostConnection::reset();
    }
    ~TestHome()
    {
        HostConnection::reset();
        CommonInformation::reset();
        Device::reset();
    }
    QString config() const { return Properties::configFolder(); }
    void write(const QString &name, const QByteArray &content) const
    {
        // The name is appended without a separator and may hold subfolders, which are created
        // first.
        const QString path = config() + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QByteArray read(const QString &name) const
    {
        QFile f(config() + name);
        // A file that cannot be opened reads the same as an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Removed after the destructor body, so the folder still exists during the resets.
    QTemporaryDir dir;
};
