#include "ConfigurationView.h"

#include "CommonInformation.h"
#include "ConfigMessages.h"
#include "Platform.h"
#include "SaveAndApply.h"

ConfigurationView::ConfigurationView(QQuickItem *parent) : View(parent)
{
    // The host's header stands for its tabs' headers.
    ttv->setFramed(true);
    return_detail->setIcon(QStringLiteral("back"));
    orvel_funs->setIcon(QStringLiteral("download"));
    submit_config->setIcon(QStringLiteral("download"));
    bt_exit->setIcon(QStringLiteral("exit"));
    connect(submit_config, &ActionValue::triggered, this, &ConfigurationView::submit);
    connect(return_detail, &ActionValue::triggered, this, [this] { open(QStringLiteral("RoomDetailView")); });
    connect(orvel_funs, &ActionValue::triggered, this, [this] { orvel_panel->show(true); });
    connect(orvel_panel, &ConfigCopies::reload, this, [] { QueryConfigMessage::reload(); });
    connect(bt_exit, &ActionValue::triggered, this, [this] { quit(); });
}

void ConfigurationView::created()
{
    if (navData().isValid())
        isOrvelConfig_ = navData().toBool();
    if (CommonInformation::get().housetype == HouseType::TORVANE)
        ttv->remove(QStringLiteral("light_conf"));
    bt_exit->setVisible(CommonInformation::get().showExit());
}

void ConfigurationView::submit()
{
    // The check without its clean-up, and the weather flags as the map holds them.
    SaveAndApply::Steps steps;
    steps.cleanUp = false;
    steps.checkTitle = QStringLiteral("警告");
    steps.replyDetail = false;
    SaveAndApply::start(this, steps, &isOrvelConfig_, &UpdateConfigMessage::upload);
}
