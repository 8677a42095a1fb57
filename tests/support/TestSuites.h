#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QtTest>
#include <functional>
#include <vector>

// Under the sanitizers the same work takes several times as long: waits for an
// outcome give it that much more room.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kSlowdown = 5;
#else
inline constexpr int kSlowdown = 1;
#endif

// Each test class registers itself; one program runs them all.
inline std::vector<std::function<QObject *()>> &testSuites()
{
    static std::vector<std::function<QObject *()>> all;
    return all;
}

template <typename T> struct RegisterSuite {
    RegisterSuite()
    {
        testSuites().push_back([] { return new T; });
    }
};

#define TW_TEST_SUITE(Class) static RegisterSuite<Class> register_##Class

// A test program started from any folder writes under its build folder, never
// into the folder it was started from: tests name their folders by these two.
inline void locateFolders()
{
    const QString build = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
    if (qEnvironmentVariableIsEmpty("TENDWELL_BINARY_DIR"))
        qputenv("TENDWELL_BINARY_DIR", QFile::encodeName(build));
    // Screenshots go here whichever suite runs first, or alone.
    QDir().mkpath(qEnvironmentVariable("TENDWELL_BINARY_DIR") + QStringLiteral("/screens"));
    if (qEnvironmentVariableIsEmpty("TENDWELL_SOURCE_DIR")) {
        QFile cache(build + QStringLiteral("/CMakeCache.txt"));
        const QByteArray key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
        if (cache.open(QIODevice::ReadOnly))
            while (!cache.atEnd()) {
                const QByteArray line = cache.readLine().trimmed();
                if (line.startsWith(key))
                    qputenv("TENDWELL_SOURCE_DIR", line.mid(key.size()));
            }
    }
}

inline int runSuites(int argc, char **argv)
{
    locateFolders();
    int failed = 0;
    // TW_SUITE=Name runs one suite only.
    const QByteArray only = qgetenv("TW_SUITE");
    for (auto &make : testSuites()) {
        std::unique_ptr<QObject> suite(make());
        if (!only.isEmpty() && only != suite->metaObject()->className())
            continue;
        failed += QTest::qExec(suite.get(), argc, argv);
    }
    return failed;
}
