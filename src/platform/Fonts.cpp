#include "Fonts.h"

#include <QFont>
#include <QGuiApplication>

void Fonts::install(int pixelSize)
{
    const QString base = QString::fromLatin1(bundled);
    // A system that knows the family by its Latin name has it under that one.
    const std::pair<const char *, const char *> named[]
        = {{"微软雅黑", "Microsoft YaHei"}, {"仿宋", "FangSong"}};
    for (const auto &[family, latin] : named)
        QFont::insertSubstitutions(QString::fromUtf8(family), {QString::fromLatin1(latin), base});
    QFont font(base);
    font.setPixelSize(pixelSize);
    QGuiApplication::setFont(font);
}
