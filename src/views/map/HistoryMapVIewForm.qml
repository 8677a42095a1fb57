import QtQuick
import Tendwell.Widgets
import Tendwell.Views.Map

HistoryMapVIew {
    id: view

    objectName: "HistoryMapVIew"

    ChartReportPage {
        view: view
        title: "日报表统计"

        DateList {
            control: view.datalist
            width: parent.width
        }
    }
}
