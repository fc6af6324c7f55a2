#pragma once
// The workshop's papers of orders cut together: their work orders, a label for every cut piece and the
// supplier's list of panels to cut to size, each saved as a file or printed on the printer the user picked for it, all
// of one plan of those orders made for them. Made on a worker thread: the request and the outcome travel by value, and
// nothing here touches a widget.

#include "calc/MaterialCatalogue.h"
#include "plan/model/LabelLayout.h"
#include "plan/model/WorkOrder.h"
#include "quote/WorkshopPrices.h"
#include "ui/CuttingSettings.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Where one document goes: a file, whole or not at all, or a job on a printer.
struct DocumentTarget {
    QString file;   // the supplier's list as a spreadsheet's CSV when the name ends in .csv, else PDF
    QString queue;  // when named, the document is printed there instead
};

struct DocumentsRequest {
    std::vector<IdentifiedOrder> orders;     // each identified by its number in the book, where it has one
    std::vector<WorkOrderHeading> headings;  // the book's fields of each order, in the same order; may be short
    MaterialCatalogue materials;             // the orders' designs were calculated with it
    std::optional<WorkshopPrices> prices;    // whose hardware rows the work orders list; nullopt: it cannot be read
    CuttingSettings settings;                // the cutting tab's, as the orders are planned there
    std::optional<DocumentTarget> workOrders = {};
    std::optional<DocumentTarget> labels = {};
    LabelLayout labelLayout = {};
    std::optional<DocumentTarget> supplierList = {};
};

// What became of each document, in Russian: «Заказ-наряды: /home/anna/Заказ-наряды.pdf».
struct DocumentsOutcome {
    QStringList made;
    QStringList failed;  // why a document, or an order's part of them, is not there
};

// Plans the orders together and delivers each document asked for. Never throws; safe on any thread.
DocumentsOutcome MakeDocuments(const DocumentsRequest& request);
