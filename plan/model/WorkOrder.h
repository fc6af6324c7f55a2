#pragma once
// What the work order the workshop builds an order's doors from says: the order as the book knows it, its profile
// pieces and panels grouped as they are cut, each piece's door and, where the order was planned with others, its
// bar or sheet, and what to take from the shelf. Texts are UTF-8.

#include "calc/Order.h"
#include "plan/model/PieceLabels.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The order book's fields; each empty where the order has none.
struct WorkOrderHeading {
    std::string number;
    std::string date;  // «03.12.2026»
    std::string customer;
    std::string phone;
    std::string status;
    std::string due;   // when the order is to be ready, as the date
    std::string note;  // the order's free note
};

// A line of the hardware list: «Комплект колёс», «4 шт.».
struct HardwareLine {
    std::string name;
    std::string quantity;
};

// Pieces alike: the same part in the same colour or material and of the same size.
struct WorkOrderPieces {
    std::string part;      // «направляющая верхняя», «профиль Н», «панель»
    std::string material;  // a profile piece's colour or profile, a panel's material
    std::string size;      // «2450 мм», «560 × 2400 мм»
    int count = 0;
    std::string plan;  // the part of the plan they are cut in: «Верхняя рамка двери»; empty without a plan
    // Where they go: without a plan, each door's count («Д1: 2»); with one, each piece's door and place in the plan
    // («Д1: брус 2, деталь 1», a panel's «Д2, панель 1: лист 1, деталь 3»).
    std::vector<std::string> places;
};

struct WorkOrder {
    WorkOrderHeading heading;
    std::string profile;   // «Н», «С, цвет белый»
    std::string schlegel;  // «да, 6490 мм» or «нет»
    std::vector<WorkOrderPieces> profilePieces;
    bool profilePlanned = false;  // their places name the plan's bars
    std::vector<WorkOrderPieces> panels;
    bool panelsPlanned = false;          // their places name the plan's sheets
    std::vector<HardwareLine> hardware;  // the wheels, schlegel and seal of the cut list, then the price list's
};

// The work order of `order`, whose pieces `labels` are in the order of its cut list: OrderLabels(order), or its
// labels with their places in a plan (PlacedInPlan). Its heading has the order's id and customer.
WorkOrder MakeWorkOrder(const IdentifiedOrder& order, const std::vector<PieceLabel>& labels);

// A plan's labels by their orders' ids; pieces no order gave are left out.
std::map<std::string, std::vector<PieceLabel>> LabelsByOrder(const std::vector<PieceLabel>& planLabels);

// The order's labels in the order of its cut list, each with its place in the plan where one of `planned`, the
// plan's labels of the order, gives it: a plan of the bars alone leaves the panels without one.
std::vector<PieceLabel> PlacedInPlan(const IdentifiedOrder& order, const std::vector<PieceLabel>& planned);

// One order's work order and the order its sketch draws.
struct WorkOrderDocument {
    WorkOrder work;
    IdentifiedOrder sketch;
};

// The next order's work order; nullopt after the last.
using NextWorkOrder = std::function<std::optional<WorkOrderDocument>()>;
