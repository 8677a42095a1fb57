#pragma once
#include "AutomationConfig.h"

// Configurations written as their own text form, for tests of the model.
namespace ConfigText {

// A configuration from "k=v^k=v" text.
inline AutomationConfig of(const QString &text)
{
    Properties p;
    p.saveFromString(text, QStringLiteral("^"));
    return AutomationConfig(std::make_shared<PropertyMap>(*p.readToObject()));
}

// The keys below a prefix, as key-ordered "k=v^k=v" text.
inline QString below(const AutomationConfig &c, const QString &prefix)
{
    QStringList out;
    for (auto it = c.ptr()->cbegin(); it != c.ptr()->cend(); ++it)
        if (it.key().startsWith(prefix))
            out << it.key() + QLatin1Char('=') + it.value();
    return out.join(QLatin1Char('^'));
}

} // namespace ConfigText
