#pragma once
#include <QString>
#include <optional>

// The client's settings: an INI file of key=value lines without sections.
struct Settings {
    QString edition = QStringLiteral("greenhouse"); // greenhouse, livestock-phone, livestock-desktop
    QString system_name; // stands for the operating system's name
    QString local_address = QStringLiteral("192.168.68.200");
    QString cloud_address;
    int cloud_web_port = 80;
    QString catalogue_url;
    QString map_url;
    // The controller checks these codes; a server is built with the same values.
    QString auth_code = QStringLiteral("583310");
    QString summary_auth_code = QStringLiteral("583311");
    QString demo_camera_url;
    QString demo_camera_stream;

    // Reads the file; on failure `error` names the key or line at fault.
    static std::optional<Settings> load(const QString &path, QString *error);
    static std::optional<Settings> parse(const QString &text, QString *error);
    // Whether a text is a plain host name or IP address.
    static bool isPlainHost(const QString &host);
};
