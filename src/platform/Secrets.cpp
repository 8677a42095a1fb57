/*
 * Encrypts text for storage with libsodium's secretbox and decrypts it again. protect and reveal
 * share one key, which key() takes from memory, then from the keychain where that is built in and
 * enabled, then from a file. Either store gets a new random key when it holds none.
 */
#include "Secrets.h"

#include "Device.h"
#include "WholeFile.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <sodium.h>

#ifdef TENDWELL_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace {
// Marks a stored value as encrypted. With another prefix, reveal would hand existing values back
// undecrypted, as if they were plain text.
const QString kMark = QStringLiteral("enc1:");
const QString kService = QStringLiteral("Tendwell");
const QString kAccount = QStringLiteral("saved-sign-ins");

std::optional<QByteArray> &cachedKey()
{
    static std::optional<QByteArray> key;
    return key;
}

#ifdef TENDWELL_HAVE_KEYCHAIN
// Waits for an asynchronous job in a local event loop, for three seconds at most. The job lives on
// the caller's stack, so it must not delete itself.
template <typename Job> bool runJob(Job &job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.start();
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError;
}

std::optional<QByteArray> keychainKey()
{
    QKeychain::ReadPasswordJob read(kService);
    read.setKey(kAccount);
    if (runJob(read) && read.binaryData().size() == crypto_secretbox_KEYBYTES)
        return read.binaryData();
    // Only a clear "not found" leads to a new key; after another error, writing one could replace
    // a key that existing values need.
    if (read.error() != QKeychain::EntryNotFound)
        return std::nullopt;
    QByteArray key(crypto_secretbox_KEYBYTES, 0);
    randombytes_buf(key.data(), size_t(key.size()));
    QKeychain::WritePasswordJob write(kService);
    write.setKey(kAccount);
    write.setBinaryData(key);
    if (runJob(write))
        return key;
    return std::nullopt;
}
#endif

std::optional<QByteArray> fileKey()
{
    const QString folder = Device::keyFolder();
    const QString path = folder + QStringLiteral("/sign-ins.key");
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray key = file.readAll();
        if (key.size() == crypto_secretbox_KEYBYTES)
            return key;
        // A key file of the wrong size is left as it is and gives no key.
        return std::nullopt;
    }
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QByteArray key(crypto_secretbox_KEYBYTES, 0);
    randombytes_buf(key.data(), size_t(key.size()));
    // A key that was not stored is not used, since values encrypted with it could not be read
    // after a restart.
    if (!WholeFile::write(path, key, nullptr, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return std::nullopt;
    return key;
}

std::optional<QByteArray> key()
{
    if (cachedKey())
        return cachedKey();
    if (sodium_init() < 0)
        return std::nullopt;
    std::optional<QByteArray> k;
#ifdef TENDWELL_HAVE_KEYCHAIN
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
        && !qEnvironmentVariableIsSet("TENDWELL_NO_KEYCHAIN"))
        k = keychainKey();
#endif
    if (!k)
        k = fileKey();
    // A failure leaves the cache empty, so the next call tries again.
    cachedKey() = k;
    return k;
}
} // namespace

bool Secrets::isProtected(const QString &stored) { return stored.startsWith(kMark); }

QString Secrets::protect(const QString &plain)
{
    const auto k = key();
    if (!k)
        return {};
    const QByteArray message = plain.toUtf8();
    // Layout: nonce, authentication tag, ciphertext. "hello" takes 24 + 16 + 5 = 45 bytes, which
    // become 60 Base64 characters after the mark.
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), 0);
    auto *nonce = reinterpret_cast<unsigned char *>(box.data());
    // A new nonce for each value; reusing one under the same key would break the encryption.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
        reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()), nonce,
        reinterpret_cast<const unsigned char *>(k->constData()));
    return kMark
        + QString::fromLatin1(box.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Unmarked text comes back unchanged. No value means that there is no key, the box is too short,
// or it was altered or made with another key.
std::optional<QString> Secrets::reveal(const QString &stored)
{
    if (!isProtected(stored))
        return stored;
    const auto k = key();
    if (!k)
        return std::nullopt;
    const QByteArray box
        = QByteArray::fromBase64(stored.mid(kMark.size()).toLatin1(), QByteArray::Base64UrlEncoding);
    // Keeps the subtraction below from going negative; exactly 40 bytes is an empty text.
    if (box.size() < qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return std::nullopt;
    const auto *nonce = reinterpret_cast<const unsigned char *>(box.constData());
    QByteArray plain(box.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, 0);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()),
            nonce + crypto_secretbox_NONCEBYTES, size_t(box.size()) - crypto_secretbox_NONCEBYTES, nonce,
            reinterpret_cast<const unsigned char *>(k->constData()))
        != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

// Clears only the copy in memory; the next use reads the stored key again.
void Secrets::forgetKey() { cachedKey().reset(); }
