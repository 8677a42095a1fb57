/*
 * Shows a loading message box and takes it down once replied() is called or the notice is
 * destroyed.
 */
#include "Poll.h"

#include "CommonInformation.h"

void LoadingNotice::show()
{
    if (auto *boxes = CommonInformation::get().messageBoxes)
        box_ = boxes->show(QStringLiteral("数据正在加载中..."), QStringLiteral("提示"));
}

void LoadingNotice::replied()
{
    if (box_ && box_->shown())
        box_->remove();
    box_.reset();
}

LoadingNotice::~LoadingNotice()
{
    if (box_)
        box_->remove();
}
