import QtQuick
import Tendwell.Widgets
import Tendwell.Views.Map

DataSummaryView {
    id: view

    objectName: "DataSummaryView"

    ChartReportPage {
        view: view
        title: "月报表统计"

        MonthList {
            control: view.datalist
            width: parent.width
        }
    }
}
